/*
 * Reads and checks the damage input, finds how far each layer's fatigue or rutting has gone over
 * each load pass, and sums it up as a design life. DAMINP reads the layer counts, layer numbers,
 * repetitions per period and load group, and damage coefficients. It echoes them to the report and
 * the layer graph file, stops the problem on any value out of range, and sets the NZ damage depths
 * ZC. DamageStep runs for each pass of a load group, turning the strain at each depth into
 * allowable repetitions and a damage ratio, and adds that ratio to SUMDR, which builds up across
 * calls. DamageSummary prints those sums and the design life.
 */
#include "layered_analysis/damage_analysis.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/layered_limits.h"
#include "common/number_format.h"
#include "layered_analysis/collocation.h"
#include "layered_analysis/damage_arithmetic.h"
#include "layered_analysis/extended_analyses.h"
#include "layered_analysis/problem_fault.h"
#include "layered_analysis/response_tables.h"

namespace pave::layered {

namespace {

// The design life with the mask "####.##". A life below 0.005 years comes out of that mask as a bare
// point; there alone it is shown as 0 with its two decimals.
std::string LifeInYears(float years) {
  const std::string text = FormatMask(years, "####.##");
  return text == "." ? FormatMask(years, "0.00") : text;
}

// Stops when the layer number of a damage depth is not a whole number from 1 to `last`; true when it
// stopped.
bool LayerNumberStop(RunContext& c, const std::string& what, int index, const i16& layer, int last) {
  const StopLine item = StopLine().Text(what).Num(static_cast<i16>(index));
  if (FractionStop(c, item, layer)) return true;
  if (layer >= 1 && layer <= last) return false;
  // The rule depends on the last layer allowed. With last = 3 it reads "BE A LAYER FROM 1 TO 3".
  // Bottom tension passes NL - 1, so a single-layer system gives last = 0 and the third text.
  const std::string rule = last > 1    ? "BE A LAYER FROM 1 TO " + std::to_string(last)
                           : last == 1 ? std::string("BE 1")
                                       : std::string("BE A LAYER WITH A BOTTOM, WHICH THE ONLY LAYER IS NOT");
  ValueStop(c, item, layer, rule);
  return true;
}

}  // namespace

void DAMINP(RunContext& c) {
  ProblemState& s = c.s;
  FreeFormatReader& in = c.in;
  LineWriter& rep = c.report;
  LineWriter& lay = c.graph;
  in.BeginRecord(46, "NLBT NLTC");
  in.Read(s.NLBT);
  in.Read(s.NLTC);
  in.EndRecord(46);
  rep.End();
  rep.Text("NUMBER OF LAYERS FOR BOTTOM TENSION (NLBT)---- = ").Num(s.NLBT).End();
  rep.Text("NUMBER OF LAYERS FOR TOP COMPRESSION (NLTC)--- = ").Num(s.NLTC).End();
  // The graph file gets both counts on one line, before they are checked.
  lay.Num(s.NLBT).Num(s.NLTC).End();
  // Fractions are tested before signs, and signs before the sum limit, so each stop names the
  // first rule broken.
  if (FractionStop(c, StopLine().Text("THE NUMBER OF LAYERS FOR BOTTOM TENSION (NLBT)"), s.NLBT) ||
      FractionStop(c, StopLine().Text("THE NUMBER OF LAYERS FOR TOP COMPRESSION (NLTC)"), s.NLTC))
    return;
  if (s.NLBT < 0) return ValueStop(c, "THE NUMBER OF LAYERS FOR BOTTOM TENSION (NLBT)", s.NLBT, "NOT BE NEGATIVE");
  if (s.NLTC < 0) return ValueStop(c, "THE NUMBER OF LAYERS FOR TOP COMPRESSION (NLTC)", s.NLTC, "NOT BE NEGATIVE");
  // Every per-depth array (LNBT, LNTC, ZC, ALR, DR, SUMDR) holds NLBT + NLTC entries, so the sum
  // is held to the limit. The stop points at the line of NLBT.
  if (s.NLBT + s.NLTC > kMaxDamageAllowable) {
    return LimitStop(c, "THE NUMBER OF DAMAGE LAYERS (NLBT + NLTC)", s.NLBT + s.NLTC, kMaxDamageAllowable,
                     in.LineOf(&s.NLBT));
  }
  // The loops below use these copies, taken once the counts have passed their checks.
  const int nlbt = s.NLBT, nltc = s.NLTC;
  // These record numbers match the BeginRecord calls that read those records below.
  ListCount(c, 47, "NLBT", s.NLBT);
  ListCount(c, 48, "NLTC", s.NLTC);
  ListCount(c, 49, "NLG", s.NLG);
  RepeatCount(c, 49, "NPY", s.NPY);
  RepeatCount(c, 50, "NLBT", s.NLBT);
  RepeatCount(c, 51, "NLTC", s.NLTC);

  if (nlbt != 0) {
    rep.Text("LAYER NO. FOR BOTTOM TENSION (LNBT) ARE:");
    in.BeginRecord(47, "* LNBT");
    for (int k = 1; k <= nlbt; ++k) {
      in.Read(s.LNBT(k));
      rep.Num(s.LNBT(k));
    }
    in.EndRecord(47);
    rep.End();
  }
  if (nltc != 0) {
    rep.Text("LAYER NO. FOR TOP COMPRESSION (LNTC) ARE:");
    in.BeginRecord(48, "* LNTC");
    for (int i = 1; i <= nltc; ++i) {
      in.Read(s.LNTC(i));
      rep.Num(s.LNTC(i));
    }
    in.EndRecord(48);
    rep.End();
  }
  rep.End();
  for (int p = 1; p <= s.NPY; ++p) {
    rep.Text("LOAD REPETITIONS (TNLR) IN PERIOD").Num(p).Text(" FOR EACH LOAD GROUP ARE :");
    in.BeginRecord(49, "* TNLR");
    for (int g = 1; g <= s.NLG; ++g) {
      in.Read(s.TNLR(p, g));
      rep.Num(s.TNLR(p, g));
      // Only the first two groups share the heading line. With NLG = 3 the third value goes on a
      // line of its own; with NLG = 2 both end at the next End.
      if (g == 2 && s.NLG != 2) rep.End();
    }
    if (s.NLG > 0) in.EndRecord(49);
    rep.End();
    for (int g = 1; g <= s.NLG; ++g) lay.Num(s.TNLR(p, g));
    lay.End();
  }
  // Every period is read and echoed before any is tested, so the report shows them all. The
  // negated comparison also stops on a value that is not a number.
  for (int p = 1; p <= s.NPY; ++p)
    for (int g = 1; g <= s.NLG; ++g) {
      const std::string what = "THE LOAD REPETITIONS (TNLR) OF LOAD GROUP" + Str(g) + " IN PERIOD" + Str(p);
      if (!(s.TNLR(p, g) >= 0)) return ValueStop(c, what, s.TNLR(p, g), "NOT BE NEGATIVE");
      if (RangeStop(c, StopLine().Text(what), s.TNLR(p, g), range::kRepetitions)) return;
    }
  if (nlbt != 0) {
    rep.End();
    for (int k = 1; k <= nlbt; ++k) {
      in.BeginRecord(50, "FT1 FT2 FT3");
      // Column k of FT holds both a bottom-tension layer's FT1 to FT3 and, in rows 4 and 5, the
      // k-th top-compression layer's FT4 and FT5.
      for (int m = 1; m <= 3; ++m) in.Read(s.FT(m, k));
      in.EndRecord(50);
      rep.Text("DAMAGE COEF.'S (FT) FOR BOTTOM TENSION OF LAYER").Num(s.LNBT(k)).Text(" ARE:");
      rep.Num(s.FT(1, k)).Num(s.FT(2, k)).Num(s.FT(3, k)).End();
    }
    for (int k = 1; k <= nlbt; ++k) {
      const auto of = [&](const char* what) { return StopLine().Text(what).Num(s.LNBT(k)); };
      if (RangeStop(c, of("THE DAMAGE COEFFICIENT (FT1) FOR BOTTOM TENSION OF LAYER"), s.FT(1, k),
                    range::kFatigueCoefficient) ||
          RangeStop(c, of("THE DAMAGE COEFFICIENT (FT2) FOR BOTTOM TENSION OF LAYER"), s.FT(2, k),
                    range::kStrainExponent) ||
          RangeStop(c, of("THE DAMAGE COEFFICIENT (FT3) FOR BOTTOM TENSION OF LAYER"), s.FT(3, k),
                    range::kModulusExponent))
        return;
    }
  }
  if (nltc != 0) {
    rep.End();
    for (int i = 1; i <= nltc; ++i) {
      in.BeginRecord(51, "FT4 FT5");
      in.Read(s.FT(4, i));
      in.Read(s.FT(5, i));
      in.EndRecord(51);
      rep.Text("DAMAGE COEFICIENTS (FT) FOR TOP COMPRESSION OF LAYER").Num(s.LNTC(i)).Text(" ARE:");
      rep.Text(LnUp(s.FT(4, i), 11, "0.000E+00")).Num(s.FT(5, i)).End();
    }
    for (int i = 1; i <= nltc; ++i)
      if (RangeStop(c, StopLine().Text("THE DAMAGE COEFFICIENT (FT4) FOR TOP COMPRESSION OF LAYER").Num(s.LNTC(i)),
                    s.FT(4, i), range::kDeformationCoefficient) ||
          RangeStop(c, StopLine().Text("THE DAMAGE COEFFICIENT (FT5) FOR TOP COMPRESSION OF LAYER").Num(s.LNTC(i)),
                    s.FT(5, i), range::kStrainExponent))
        return;
  }

  // Damage depths: the bottom of each bottom-tension layer, just below the top of each
  // top-compression layer.
  // A bottom-tension layer has a bottom: the last layer, which has none, is not one.
  for (int k = 1; k <= nlbt; ++k)
    if (LayerNumberStop(c, "THE LAYER NUMBER FOR BOTTOM TENSION (LNBT) NO.", k, s.LNBT(k), s.NL - 1)) return;
  // A top-compression layer may be the last layer, so its bound is NL.
  for (int i = 1; i <= nltc; ++i)
    if (LayerNumberStop(c, "THE LAYER NUMBER FOR TOP COMPRESSION (LNTC) NO.", i, s.LNTC(i), s.NL)) return;
  // Depths are ordered with the bottom-tension ones first, then the top-compression ones at nlbt +
  // i. DamageStep and DamageSummary index ALR, DR and SUMDR the same way.
  s.NZ = static_cast<i16>(nlbt + nltc);
  // The sum of the thicknesses down to the layer's bottom. With TH = 4, 6 and LNBT = 2, z = 10.
  for (int k = 1; k <= nlbt; ++k) {
    float z = 0;
    for (int l = 1; l <= s.LNBT(k); ++l) z = z + s.TH(l);
    s.ZC(k) = z;
  }
  for (int i = 1; i <= nltc; ++i) {
    // The thicknesses above the layer plus 0.0001. With TH(1) = 4 and LNTC = 2, z = 4.0001; for
    // LNTC = 1, z = 0.0001.
    float z = 0.0001f;
    for (int l = 1; l <= s.LNTC(i) - 1; ++l) z = z + s.TH(l);
    s.ZC(nlbt + i) = z;
  }
  // Thicknesses whose sum single precision cannot hold end the run through the data-error path
  // before the depths are written.
  for (int k = 1; k <= s.NZ; ++k)
    if (!std::isfinite(s.ZC(k))) throw NumericFault("damage depth out of range");
  lay.Num(s.NZ).End();
  for (int k = 1; k <= s.NZ; ++k) lay.Num(s.ZC(k));
  lay.End();
  // Runs last, once NZ and the depths are set.
  CollocationLimitStop(c);
}

namespace {

// Allowable repetitions beyond what a double holds (0 or an infinity) cannot be printed in the
// report, nor give a damage ratio.
void CheckAllowable(double alr, const char* where, int layer) {
  if (!AllowableHeld(alr)) {
    throw ProblemFault(std::string("THE ALLOWABLE LOAD REPETITIONS AT THE ") + where + " OF LAYER " + Str(layer) +
                            " ARE OUT OF RANGE, SO THIS PROBLEM STOPS.");
  }
}

// The damage of response k from its allowable repetitions ALR(k): the damage ratio (doubled for the
// halfway pass of a multiple-axle group), added to its sum and written to the graph file. A ratio
// or a sum that single precision cannot hold (many repetitions, few allowed) stops the problem: the
// report and the layer graph file hold them in single precision.
void AddDamage(RunContext& c, int k, float strain, bool halfway, const char* where, int layer) {
  ProblemState& s = c.s;
  // The ratio comes from the current repetitions TNLRC, the allowable ALR(k) and the strain.
  s.DR(k) = DamageRatio(s.TNLRC, s.ALR(k), strain);
  if (s.LOAD(s.LG) == 3 && halfway) s.DR(k) = s.DR(k) + s.DR(k);
  s.SUMDR(k) = s.SUMDR(k) + s.DR(k);
  // The check follows the addition, so a finite ratio that pushes the running sum past single
  // precision stops the problem too.
  if (!std::isfinite(s.DR(k)) || !std::isfinite(s.SUMDR(k))) {
    throw ProblemFault(std::string("THE DAMAGE RATIO AT THE ") + where + " OF LAYER " + Str(layer) +
                       " IS OUT OF RANGE, SO THIS PROBLEM STOPS.");
  }
  c.graph.Num(s.DR(k)).End();
}

// The halfway pass: the strain of pass 1 less that of pass 2, from points not converged if either is.
void Differential(ProblemState& s, int k) {
  // DMSTR is overwritten in place, so this must run just once per second pass. With 3e-4 in pass 1
  // and 1e-4 in pass 2, DMSTR becomes 2e-4.
  s.DMSTR(k) = s.DMSTR1(k) - s.DMSTR(k);
  s.DMOPEN(k) = s.DMOPEN1(k) != 0 || s.DMOPEN(k) != 0 ? 1 : 0;
}

// The report lines of response k: where it is and its strain, then its allowable repetitions and
// damage ratio.
void DamageLines(RunContext& c, int k, const char* where, int layer, const char* strainLabel, float strain) {
  LineWriter& rep = c.report;
  rep.Text(where).Num(layer).Text(strainLabel).Text(LnUp(strain, 11, "0.000E+00"));
  // EndRow marks the row by whether either pass's point was left open.
  EndRow(rep, c.s, c.s.DMOPEN(k) != 0);
  const double alr = c.s.ALR(k);
  // Allowable repetitions that AllowableSingle accepts are printed through single precision, the
  // rest from the double itself.
  const std::string allowable =
      AllowableSingle(alr) ? LnUp(static_cast<float>(alr), 11, "0.000E+00") : LnUp(alr, 11, "0.000E+00");
  rep.Text("ALLOWABLE LOAD REPETITIONS = ").Text(allowable);
  rep.Text("  DAMAGE RATIO = ").Text(LnUp(c.s.DR(k), 11, "0.000E+00")).End();
}

}  // namespace

void DamageStep(RunContext& c) {
  ProblemState& s = c.s;
  LineWriter& rep = c.report;
  const int LG = s.LG;
  // Both passes add damage. The differential labels are used only where the load type has a
  // halfway pass.
  const bool halfway = s.IPASS == 2;
  const bool differential = HalfwayPassOf(s.LOAD(LG)) && halfway;
  const int nlbt = s.NLBT;
  for (int k = 1; k <= nlbt; ++k) {
    const int L = s.LNBT(k);
    // For MATL > 2, a layer listed in LNV takes EMOD(k) as its modulus. This overwrites E(L) in
    // the problem state, not just for this step.
    if (s.MATL > 2) {
      for (int j = 1; j <= s.NVL; ++j)
        if (s.LNV(j) == L) s.E(L) = s.EMOD(k);
    }
    if (halfway) Differential(s, k);
    const float strain = s.DMSTR(k);
    // A zero strain passes whatever the modulus, so only a nonzero strain needs E(L) > 0.
    if (strain != 0.0f && !(s.E(L) > 0.0f)) {
      throw ProblemFault("THE MODULUS AT THE BOTTOM OF LAYER " + Str(L) +
                              " IS NOT GREATER THAN 0, SO ITS ALLOWABLE LOAD REPETITIONS CANNOT BE COMPUTED AND THIS "
                              "PROBLEM STOPS.");
    }
    s.ALR(k) = AllowableTension(s.FT(1, k), s.FT(2, k), s.FT(3, k), strain, s.E(L));
    CheckAllowable(s.ALR(k), "BOTTOM", L);
    AddDamage(c, k, strain, halfway, "BOTTOM", L);
    // Bottom-tension lines get a blank line first only for load type 0; top-compression lines
    // always get one.
    if (s.LOAD(LG) == 0) rep.End();
    DamageLines(c, k, "AT BOTTOM OF LAYER ", s.LNBT(k),
                differential ? "  DIFFERENTIAL TENSILE STRAIN = " : "  TENSILE STRAIN = ", strain);
  }
  for (int i = 1; i <= s.NLTC; ++i) {
    const int k = nlbt + i;
    if (halfway) Differential(s, k);
    const float strain = s.DMSTR(k);
    // The compression allowable uses only FT4, FT5 and the strain, not the modulus.
    s.ALR(k) = AllowableCompression(s.FT(4, i), s.FT(5, i), strain);
    CheckAllowable(s.ALR(k), "TOP", s.LNTC(i));
    AddDamage(c, k, strain, halfway, "TOP", s.LNTC(i));
    rep.End();
    DamageLines(c, k, "AT TOP OF LAYER ", s.LNTC(i),
                differential ? "  DIFFERENTIAL COMPRESSIVE STRAIN = " : "  COMPRESSIVE STRAIN = ", strain);
  }
}

void DamageSummary(RunContext& c) {
  ProblemState& s = c.s;
  LineWriter& rep = c.report;
  LineWriter& lay = c.graph;
  ProgressLog& log = c.log;
  const int nlbt = s.NLBT, nltc = s.NLTC;
  rep.End();
  rep.Text("******************************").End();
  rep.Text("* SUMMARY OF DAMAGE ANALYSIS *").End();
  rep.Text("******************************").End();
  for (int k = 1; k <= nlbt; ++k) {
    const std::string sum = FormatMask(s.SUMDR(k), "0.000E+00");
    rep.Text("AT BOTTOM OF LAYER ").Num(s.LNBT(k)).Text("    SUM OF DAMAGE RATIO = ").Text(sum).End();
    log.Line("AT BOTTOM OF LAYER " + Str(s.LNBT(k)) + "    SUM OF DAMAGE RATIO = " + sum);
    log.Display();
  }
  for (int i = 1; i <= nltc; ++i) {
    const std::string sum = FormatMask(s.SUMDR(nlbt + i), "0.000E+00");
    rep.Text("AT TOP OF LAYER ").Num(s.LNTC(i)).Text("       SUM OF DAMAGE RATIO = ").Text(sum).End();
    log.Line("AT TOP OF LAYER " + Str(s.LNTC(i)) + "       SUM OF DAMAGE RATIO = " + sum);
    log.Display();
    // Once its own line is printed, the first top-compression slot takes the largest
    // top-compression sum. With sums 0.2 and 0.5 it becomes 0.5, which the graph file later gets.
    if (i > 1 && s.SUMDR(nlbt + 1) < s.SUMDR(nlbt + i)) s.SUMDR(nlbt + 1) = s.SUMDR(nlbt + i);
  }
  std::vector<float> sums;
  for (int k = 1; k <= s.NZ; ++k) sums.push_back(s.SUMDR(k));
  // The design life is judged from every depth's sum, taken after that fold.
  const DesignLife life = DesignLifeOf(sums);
  // The progress log is added to directly, ending lines with CR LF and counting the one summary
  // line.
  log.text += "\r\n\r\n";
  std::string line = "MAXIMUM DAMAGE RATO = " + LnUp(life.largest, 11, "0.000E+00") + "   DESIGN LIFE IN YEARS = ";
  line += life.unlimited ? std::string("UNLIMITED (NO DAMAGE)") : LifeInYears(life.years);
  rep.End();
  rep.Text(line).End();
  log.text += line + "\r\n";
  log.lines += 1;
  log.Display();
  // Only the first bottom-tension sum and the folded top-compression sum go to the graph file.
  if (nlbt != 0) lay.Num(s.SUMDR(1)).End();
  if (nltc != 0) lay.Num(s.SUMDR(nlbt + 1)).End();
  // An unlimited life is written as kUnlimitedLife in place of a number of years.
  lay.Num(life.unlimited ? kUnlimitedLife : life.years).End();
}

}  // namespace pave::layered
