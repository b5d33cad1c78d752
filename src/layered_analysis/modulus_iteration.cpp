/*
 * Carries out one modulus update of the nonlinear layers and reports it. ENOLIN passes each
 * layer's three values at its modulus point, RESP(1, i, 1..3), to UpdateModulus with the old
 * modulus and the relaxation of period IP. Any fault stops the problem; otherwise the new modulus
 * goes into E. It then writes the report and progress lines and sets NOCONV when another iteration
 * is needed. WriteModulusPairs and StressTable format the per-layer report lines.
 */
#include "layered_analysis/modulus_iteration.h"

#include <cmath>
#include <string>

#include "common/number_format.h"
#include "common/value_ranges.h"
#include "layered_analysis/nonlinear_input.h"
#include "layered_analysis/nonlinear_law_items.h"
#include "layered_analysis/nonlinear_modulus.h"

namespace pave::layered {

void WriteModulusPairs(const ProblemState& s, LineWriter& rep) {
  for (int i = 1; i <= s.NOLAY; ++i) {
    const int L = s.LAYNO(i);
    rep.Text(LnUp(L, 4, "##")).Text(LnUp(s.E(L), 11, "0.000E+00"));
    if (i == 2 && i != s.NOLAY) rep.End();
  }
  rep.End();
}

namespace {

void StressTable(const ProblemState& s, LineWriter& rep, const float (*st)[3]) {
  for (int i = 1; i <= s.NOLAY; ++i) {
    rep.Text(LnUp(s.LAYNO(i), 5, "##"));
    for (int k = 0; k < 3; ++k) rep.Text(LnUp(st[i][k], 11, "####0.000"));
    // Two layers per line: with NOLAY 5 the lines hold layers 1 and 2, 3 and 4, then 5, and the
    // last line is ended once, not twice.
    if (i % 2 == 0 && i != s.NOLAY) rep.End();
  }
  rep.End();
}

}  // namespace

void ENOLIN(ProblemState& s, LineWriter& rep, ProgressLog& log, const FreeFormatReader& in) {
  s.NOCONV = 0;
  const int p = s.IP;
  const int nolay = s.NOLAY;
  float eold[kMaxNonlinear + 1];
  float total[kMaxNonlinear + 1][3];
  float used[kMaxNonlinear + 1][3];
  for (int i = 1; i <= nolay; ++i) {
    const int L = s.LAYNO(i);
    // The modulus before the update is kept for the progress line and the convergence test.
    eold[i] = s.E(L);
    const ModulusUpdate u = UpdateModulus(LawOf(s, i, p), s.GEOS(i), s.RESP(1, i, 1), s.RESP(1, i, 2),
                                          s.RESP(1, i, 3), eold[i], s.RELAX(p));
    const bool si = s.NUNIT != 0;
    const std::string modulus = "THE NEW MODULUS OF NONLINEAR LAYER " + Str(L);
    // Why the layer stops, then the values of its law: coefficients far out of any material's range
    // (an earth-pressure coefficient or a unit weight among them) drive the modulus or the stresses
    // beyond what a layer has.
    const auto stop = [&](const std::string& why) {
      // Every stop throws, so the layers after the faulty one keep their old moduli while earlier
      // layers already hold their new E.
      throw ProblemFault(why + ": " + LawItems(s, in, i, p) + ", SO THIS PROBLEM STOPS.");
    };
    if (u.fault == ModulusFault::NegativeBulkStress)
      stop("THE BULK STRESS OF NONLINEAR LAYER " + Str(L) + " IS NEGATIVE, SO ITS MODULUS CANNOT BE COMPUTED");
    if (u.fault == ModulusFault::ModulusBeyondSingle) stop(modulus + " LEAVES THE RANGE OF SINGLE PRECISION");
    const std::string unit = UnitName(range::kModulus, si);
    if (u.fault == ModulusFault::NonPositiveModulus)
      stop(modulus + " IS" + Str(u.e) + " " + unit + ", NOT GREATER THAN 0");
    // A modulus that UpdateModulus returns without fault is still checked against the moduli's
    // range in the units NUNIT selects.
    if (!range::kModulus.Holds(u.e, si))
      stop(modulus + " IS" + Str(u.e) + " " + unit + ", OUTSIDE THE RANGE OF MODULI " + RangeRule(range::kModulus, si));
    for (const float v : {u.sz, u.sx, u.sy, u.sxa, u.sya})
      if (!std::isfinite(v)) stop("THE STRESSES OF NONLINEAR LAYER " + Str(L) + " LEAVE THE RANGE OF SINGLE PRECISION");
    // The total stresses are kept only for the report; the adjusted ones, with sxa and sya as the
    // horizontal pair, replace the responses in RESP.
    s.E(L) = u.e;
    total[i][0] = u.sz;
    total[i][1] = u.sx;
    total[i][2] = u.sy;
    used[i][0] = u.sz;
    used[i][1] = u.sxa;
    used[i][2] = u.sya;
    s.RESP(1, i, 1) = u.sz;
    s.RESP(1, i, 2) = u.sxa;
    s.RESP(1, i, 3) = u.sya;
  }

  rep.Text("AT ITERATION").Num(s.IT).Text("LAYER NO. AND MODULUS ARE :   ");
  WriteModulusPairs(s, rep);

  log.Line("AT ITERATION " + Str(s.IT) + "  LAYER NO., PREVIOUS ELASTIC MODULUS AND NEW MODULUS ARE:");
  log.Display();
  for (int i = 1; i <= nolay; ++i) {
    const int L = s.LAYNO(i);
    log.text += LnUp(L, 3, "##") + LnUp(eold[i], 10, "0.000E+00") + LnUp(s.E(L), 10, "0.000E+00");
    // Three layers per progress line; each full line is shown before the next one starts.
    if (i % 3 == 0 && i != nolay) {
      log.text += "\r\n";
      log.Display();
    }
  }
  // The last progress line is ended and counted in lines without a Display call.
  log.text += "\r\n";
  log.lines += 1;

  for (int i = 1; i <= nolay; ++i) {
    const int L = s.LAYNO(i);
    // The first layer whose relative change exceeds DELNOL sets NOCONV and returns before the
    // stress tables. Once IT reaches ITENOL, NOCONV stays 0 and the tables are printed.
    if (RelativeChange(s.E(L), eold[i]) > s.DELNOL && s.IT < s.ITENOL) {
      s.NOCONV = 1;
      return;
    }
  }
  rep.End();
  rep.Text("LAYER NUMBER AND THREE NORMAL STRESSES INCLUDING GEOSTATIC STRESSES").End();
  StressTable(s, rep, total);
  rep.End();
  rep.Text("LAYER NUMBER AND ADJUSTED THREE NORMAL STRESSES INCLUDING GEOSTATIC").End();
  rep.Text("STRESSES FOR COMPUTING ELASTIC MODULUS ARE:").End();
  StressTable(s, rep, used);
}

}  // namespace pave::layered
