// The run driver: files, the problem loop, the period, contact-cycle and load-group loops, the end and
// error paths.
#include "slab_analysis/slab_driver.h"

#include <cmath>

#include "common/data_file_name.h"
#include "common/data_set_title.h"
#include "common/number_format.h"
#include "common/numeric_value.h"
#include "common/slab_codes.h"
#include "slab_analysis/band_assembly.h"
#include "slab_analysis/band_solver.h"
#include "slab_analysis/contact_cycles.h"
#include "slab_analysis/fatigue.h"
#include "slab_analysis/free_slabs.h"
#include "slab_analysis/liquid_contact.h"
#include "slab_analysis/numbering.h"
#include "slab_analysis/plate_element.h"
#include "slab_analysis/resolution.h"
#include "slab_analysis/slab_input.h"
#include "slab_analysis/solution_check.h"
#include "slab_analysis/stop_items.h"
#include "slab_analysis/storage_plan.h"
#include "slab_analysis/stress_output.h"

namespace pave::slab {

namespace {

[[noreturn]] void Missing(SlabRun& r, const std::string& what) {
  r.LimitStop(what + " ARE NOT AVAILABLE IN THIS VERSION OF THE PROGRAM, SO COMPUTATION STOPS.");
}

void LoadVector(SlabRun& r) {
  SlabState& s = r.s;
  const int nnode = Count(s.NNODE);
  const long neq = static_cast<long>(s.NEQ);
  for (long i = 1; i <= neq; ++i) {
    s.F(i) = 0;
    s.RLOAD(i) = 0;
  }
  for (int n = 1; n <= nnode; ++n) s.RLOAD(3 * (n - 1) + 1) = s.FL((s.LG - 1) * nnode + n);
  for (int i = 1; i <= Count(s.NCNF); ++i) s.RLOAD(3 * (s.NN(i, 1) - 1) + 1) += s.FF(i, 1);
  for (int i = 1; i <= Count(s.NCMX); ++i) s.RLOAD(3 * s.NN(i, 2)) += s.FF(i, 2);
  for (int i = 1; i <= Count(s.NCMY); ++i) s.RLOAD(3 * (s.NN(i, 3) - 1) + 2) += s.FF(i, 3);
}

// The deflection of the check node beyond its limit (FMAX). At the first pass no iteration has run:
// the loads themselves deflect the slab so far, and the stop names the load that pushes hardest
// against the stiffness that carries it, and the limit.
[[noreturn]] void DisplacementStop(SlabRun& r, float w) {
  SlabState& s = r.s;
  const std::string stop = "VERTICAL DISPLACEMENT AT NODE NNCK IS " + FormatMask(w, "#0.000") +
                           " SO COMPUTATION IS TERMINATED. THE DIVERGENCE MAY BE CORRECTED BY REDUCING THE TOTAL "
                           "NUMBER OF NODES.";
  if (s.IC != 1) r.LimitStop(stop + (r.check.largeSolvesWhole ? kLargeSolvesWhole : ""));
  const bool si = s.NUNIT != 0;
  r.LimitStop(stop + " NO ITERATION HAS RUN YET: THE LOADS THEMSELVES DEFLECT THE SLAB BEYOND " +
              PlacedItem(r, "THE MAXIMUM ALLOWABLE VERTICAL DISPLACEMENT (FMAX)", &s.FMAX) + " OF " +
              BareStr(static_cast<float>(s.FMAX)) + " " + UnitName(range::kDisplacementLimit, si) + ": " +
              LargestLoadItem(r) + ", AGAINST THE STIFFNESS OF THE SLAB (" + SlabLayerItems(r, 1, Count(s.NNCK)) +
              ") AND OF ITS FOUNDATION (" + FoundationItems(r) + ").");
}

// Solution passes of one load group until the contact step is satisfied. Returns true when the
// contact state changed and another contact cycle is due.
bool SolveLoadGroup(SlabRun& r) {
  SlabState& s = r.s;
  const bool liquid = s.NFOUND == 0;
  // A run without a cycle limit, or an iteration that does not settle, is capped.
  constexpr int kMaxPasses = 1000;
  if (s.ISOLVE == 0) {
    s.IC = 0;
    s.FOLD = 0;
    s.DIFF0 = 1000000;
  }
  r.check.iteration = IterationWatch{};
  r.check.changes.clear();
  r.check.extrapolation = Extrapolation{};
  r.check.extrapolated = false;
  r.check.compared.assign(static_cast<std::size_t>(s.NEQ) + 1, 0.0);
  for (int pass = 1;; ++pass) {
    if (pass > kMaxPasses)
      r.LimitStop("THE DEFLECTION ITERATION DID NOT SETTLE IN" + Str(kMaxPasses) +
                  " SOLUTION PASSES, SO COMPUTATION IS STOPPED.");
    if (s.ISOLVE == 0) s.IC += 1;
    if (liquid)
      LiqMod(r);
    else
      r.ext.SolMod(r);
    SolvePass(r);
    if (s.ISOLVE == 0) {
      const float w = CheckNodeDeflection(s);
      // A divergence where the band leaves couplings out starts the iteration again, solved whole.
      const bool whole = r.check.wholeBand;
      if (std::fabs(w) > s.FMAX && !SolveWholeWhereItDiverges(r)) DisplacementStop(r, w);
      if (r.check.wholeBand == whole) DisChe(r);
      if (s.ISTOP == 1) throw EndPath{};
      if (r.check.wholeBand != whole) continue;
      if (s.IC % 2 == 0) continue;
      r.Append("ITERATION NO. " + Str(s.IC) + " DIFFERENCE IN DEFLECTION " + FormatMask(s.DIFF, "##0.00000000") + kCrLf);
      r.Display();
      if (s.ITFLAG != 0) {
        Extrapolate(r);
        continue;
      }
      if (!IterationEnds(r)) continue;
    }
    if (liquid)
      LiqCon(r);
    else
      r.ext.SolCon(r);
    if (s.ITFLAG == 1) continue;
    return s.CHG == 1;
  }
}

// One load group of a contact cycle, from its load vector to its stresses and damage. Returns true
// when its contact changed and another contact cycle is due.
bool LoadGroup(SlabRun& r, bool joints) {
  SlabState& s = r.s;
  const int nnode = Count(s.NNODE);
  s.ISTOP = 0;
  LoadVector(r);
  // A slab free to move where its loads do work has no answer in balance.
  const FreeSlab free = FirstFreeSlab(s, true);
  if (free.slab != 0 && StartAgainFromFullContact(r, free.slab)) return true;
  if (free.slab != 0) FreeSlabStop(r, free);
  r.check.last.assign(static_cast<std::size_t>(s.NEQ) + 1, 0.0);
  r.check.restedLoose = false;
  const bool changed = SolveLoadGroup(r);
  if (changed && CyclesGoOn(r)) return true;
  // A slab held by nothing that the settled contact did not put at rest: where it lies is the path's.
  if (joints && !r.check.restedLoose) StopWhereASlabIsHeldByNothing(r);
  CheckLoadGroup(r);
  if (joints) r.ext.DowOut(r);
  if (s.NFOUND == 0) {
    const long neq = static_cast<long>(s.NEQ);
    for (long i = 1; i <= neq; ++i) s.RLOAD(i) = s.F(i);
    for (int n = 1; n <= nnode; ++n)
      for (int d = 1; d <= 3; ++d) s.F(3 * (n - 1) + d) = s.RLOAD(3L * (s.NEWNO(n) - 1) + d);
  }
  StrOut(r);
  if (s.NDAMA != 0) FatigueStep(r);
  return false;
}

// A load group whose deflections, reactions or stresses leave the range of single precision: its
// largest load is too large against the stiffness that carries it.
[[noreturn]] void LoadsBeyondReach(SlabRun& r) {
  SlabState& s = r.s;
  r.LimitStop("THE DEFLECTIONS, REACTIONS OR STRESSES OF LOAD GROUP" + Str(s.LG) + " OF PERIOD" + Str(s.IPER) +
              " LEAVE THE RANGE OF SINGLE PRECISION: " + LargestLoadItem(r) +
              ", TOO LARGE AGAINST THE STIFFNESS OF THE SLAB (" + SlabLayerItems(r, 1, 1) + ") AND OF ITS FOUNDATION (" +
              FoundationItems(r) + "), SO COMPUTATION STOPS.");
}

// A flexibility of a solid or layered foundation that single precision cannot invert: the element
// farthest from a square, whose own flexibility falls below its couplings.
[[noreturn]] void FoundationBeyondReach(SlabRun& r) {
  SlabState& s = r.s;
  const ElongatedElement e = MostElongatedElement(r);
  r.LimitStop("THE FLEXIBILITY OF THE FOUNDATION UNDER THE NODES IN CONTACT CANNOT BE INVERTED IN SINGLE PRECISION: "
              "ELEMENT" + Str(e.element) + " OF SLAB" + Str(e.slab) + " IS " + BareStr(e.width) + " BY " +
              BareStr(e.height) + (s.NUNIT != 0 ? " CM" : " IN.") + " (RECORD (9), LINE " + std::to_string(e.line) +
              "), ON " + FoundationItems(r) + ", SO COMPUTATION STOPS.");
}

// A pivot of the equations that is 0 or overflows: the slab and the foundation at its node.
[[noreturn]] void PivotBeyondReach(SlabRun& r, const PivotError& e) {
  SlabState& s = r.s;
  // A slab free to move has no pivot for its free motion.
  const FreeSlab free = FirstFreeSlab(s, false);
  if (free.slab != 0) FreeSlabStop(r, free);
  const int position = static_cast<int>((e.equation - 1) / 3 + 1);
  int node = 1;
  for (int n = 1; n <= Count(s.NNODE); ++n)
    if (s.NEWNO(n) == position) node = n;
  r.LimitStop("THE EQUATIONS OF THE SLABS AND THEIR FOUNDATION CANNOT BE SOLVED: THEIR PIVOT AT NODE" + Str(node) +
              " IS 0 OR OVERFLOWS, WHERE " + SlabLayerItems(r, 1, node) + ", ON " + FoundationItems(r) +
              ", SO COMPUTATION STOPS.");
}

void Periods(SlabRun& r) {
  SlabState& s = r.s;
  const int npy = Count(s.NPY), nlg = Count(s.NLG);
  const int nnode = Count(s.NNODE);
  const bool joints = s.NSLAB != 1 && s.NJOINT != 0;
  // NCYCLE = 0 sets no limit on the contact cycles; the cap stops a contact state that keeps flipping.
  constexpr int kMaxCycles = 200;
  for (s.IPER = 1; s.IPER <= npy; ++s.IPER) {
    CheckFoundationScale(r);
    s.NSTAGE = 0;
    s.NCY = 0;
    r.check.contact = ContactWatch{};
    bool nextCycle = true;
    while (nextCycle) {
      nextCycle = false;
      s.NCY += 1;
      if (s.NCY > kMaxCycles)
        r.LimitStop("THE CONTACT STATE STILL CHANGES AFTER" + Str(kMaxCycles) + " CONTACT CYCLES, SO COMPUTATION STOPS.");
      s.DIFF = 0;
      s.ITFLAG = 0;
      // Once single precision has lost the balance, the cycle's band is assembled in double
      // precision as well.
      SolutionCheck& c = r.check;
      c.cycle += 1;
      if (c.precise && !c.wholeBand) {
        c.band.Start(static_cast<long>(s.NEQ), static_cast<long>(s.NB));
        c.target = BandTarget{true, &c.band};
        c.bandCycle = c.cycle;
      }
      StartFromContactThatHolds(r);
      if (s.NFOUND != 0) {
        try {
          r.ext.SolSti(r);
        } catch (const ArithmeticError&) {
          FoundationBeyondReach(r);
        }
        r.log.Line("COMPLETE STIFFNESS MATRIX OF FOUNDATION");
      }
      Stiffn(r);
      ChooseResolution(r);
      r.log.Line("COMPLETE STIFFNESS MATRIX OF SLAB AND FOUNDATION");
      r.Display();
      FoundationTerms(r);
      if (joints) r.ext.DowSti(r);
      c.target = BandTarget{};
      r.log.Line("COMPLETE STIFFNESS MATRIX OF THE PAVEMENT SYSTEM");
      if (s.NB > 500) {
        r.log.Line("THE MATRIX IS QUITE LARGE AND IT MAY TAKE SOME TIME TO SOLVE THE SIMULTANEOUS EQUATIONS.");
        r.log.Line("PLEASE BE PATIENT AND WAIT!");
        r.Display();
      }
      if (s.ISOLVE != 1 && !c.resolve) {
        Triang(r);
        r.log.Line("COMPLETE UPPER TRIANGULAR MATRIX");
        r.Display();
      }
      // Every load group of the cycle starts from the contact the matrix was assembled for, whatever
      // the contact step of the group before it found.
      const std::vector<std::int16_t> cycleContact = ContactFlags(r);
      for (s.LG = 1; s.LG <= nlg; ++s.LG) {
        for (int n = 1; n <= nnode; ++n) s.NCON(n) = cycleContact[static_cast<std::size_t>(n)];
        r.log.Line("PERIOD " + Str(s.IPER) + "  LOAD GROUP " + Str(s.LG) + "  AND CYCLE NO. " + Str(s.NCY));
        r.Display();
        r.Rep().End();
        r.Rep().Text("PERIOD").Num(s.IPER).Text("LOAD GROUP").Num(s.LG).Text("AND CYCLE NO.").Num(s.NCY).End();
        bool changed = false;
        try {
          changed = LoadGroup(r, joints);
        } catch (const PivotError&) {
          throw;
        } catch (const ArithmeticError&) {
          LoadsBeyondReach(r);
        }
        if (changed) {
          nextCycle = true;
          break;
        }
      }
    }
  }
}

// The heading of the run, before its first problem: the report and the graph file are started, with
// the number of problems, and the progress text begins.
void RunHeading(SlabRun& r) {
  r.CreateOutputs();
  r.log.text.clear();
  r.Append(std::string("BRUNTOLA: ANALYSIS OF RIGID PAVEMENTS BY THE FINITE ELEMENT METHOD") + kCrLf + kCrLf);
  r.Append("FILENAME: " + r.dataName + kCrLf + kCrLf);
  r.log.lines = 3;
  r.Display();
  r.Rep().End();
  r.Rep().Text("INPUT FILE NAME  -" + r.dataName).End();
  r.Rep().End();
  r.Rep().Text("NUMBER OF PROBLEMS TO BE SOLVED = ").Num(r.s.NPROB).End();
  r.Gra().Num(r.s.NPROB).End();
  r.PassGraphLines();
}

void Problem(SlabRun& r, int iprob) {
  SlabState& s = r.s;
  // 1, 2. Records (2) to (4). A title that cannot be analysed is told once the problem's heading
  // stands in the report; the records after it are not read.
  // The counts of the problem before hold no more; that of the problems themselves does.
  r.In().Counts().Forget(2);
  r.BeginRecord(2);
  const TitleRecord titleRecord = ReadTitleRecord(r.In());
  s.TITLE = titleRecord.title;
  std::string ident;
  int identLine = 0;
  if (titleRecord.refusal.empty()) {
    r.BeginRecord(3);
    const int nfoundLine = r.In().Line();
    const Value nfound = r.In().ReadValue();
    if (!nfound.IsNumber()) {
      const std::string item = nfound.Text().substr(0, nfound.Text().find_first_of(" \t"));
      throw DataError("line " + std::to_string(nfoundLine) + ": " + QuotedItem(item) + " is not a number");
    }
    s.NFOUND = nfound.Number();
    r.In().Keep(s.NFOUND);
    r.ReadNumber(s.NDAMA);
    r.ReadNumber(s.NPY);
    r.ReadNumber(s.NLG);
    r.EndRecord(3);
    r.BeginRecord(4);
    r.ReadNumber(s.NSLAB);
    r.ReadNumber(s.NJOINT);
    ident = r.In().ReadText();
    identLine = r.In().LastLine();
  }
  // 3, 4. Headings.
  if (iprob == 1) {
    r.Append("TITLE: " + s.TITLE + kCrLf + kCrLf);
    r.Display();
  } else {
    r.log.Line("PROBLEM NO. " + Str(iprob));
    r.Display();
    r.log.Line("TITLE: " + s.TITLE + kCrLf);
    r.Display();
    r.Rep().End();
    r.Rep().Text("PROBLEM NO.").Num(iprob).End();
  }
  // 5. Title and codes. The large build holds the title as a general value: one that reads as a
  // number is written to the report and the graph file as that number, with its blanks.
  const std::optional<double> titleNumber = r.variant.large ? ParseNumber(s.TITLE) : std::nullopt;
  const bool titleIsNumber = titleNumber.has_value();
  const double titleValue = titleNumber.value_or(0.0);
  const auto title = [&](LineWriter& w) -> LineWriter& {
    return titleIsNumber ? w.Num(titleValue) : w.Text(s.TITLE);
  };
  r.Rep().End();
  title(r.Rep().Text("TITLE -")).End();
  r.Rep().End();
  if (!titleRecord.refusal.empty()) r.LimitStop(titleRecord.refusal);
  // A record cut short or run long shifts what follows: record (4) no longer ends with its identifier.
  if (ident.size() < 6 || ident.substr(ident.size() - 6) != "NJOINT")
    r.LimitStop("FILE IS WRONG AND DOES NOT FIT WITH BRUNTOLA FORMAT (LINE " + std::to_string(identLine) + ")");
  r.In().CheckIdentifier(ident, 0, 4);
  title(r.Gra()).End();
  r.Gra().Num(s.NFOUND).Num(s.NDAMA).Num(s.NPY).Num(s.NLG).End();
  r.Rep().Text("TYPE OF FOUNDATION (NFOUND)             = ").Zone().Num(s.NFOUND).End();
  // A damage code other than 0, 1, 2 and 3 is echoed as typed and taken as 2.
  LineWriter& ndama = r.Rep().Text("TYPE OF DAMAGE ANALYSIS (NDAMA)         = ").Zone().Num(s.NDAMA);
  if (slab_code::HeldWhole(s.NDAMA) && slab_code::DamageAnalysis(s.NDAMA) != s.NDAMA) ndama.Text("(TAKEN AS" + Str(slab_code::DamageAnalysis(s.NDAMA)) + ")");
  ndama.End();
  r.Rep().Text("NUMBER OF PERIODS PER YEAR (NPY)        = ").Zone().Num(s.NPY).End();
  r.Rep().Text("NUMBER OF LOAD GROUPS (NLG)             = ").Zone().Num(s.NLG).End();
  // The codes of records (3) and (4).
  if (s.NFOUND != 0 && s.NFOUND != 1 && s.NFOUND != 2)
    r.LimitStop(ValueMessage(PlacedItem(r, "THE TYPE OF FOUNDATION (NFOUND)", &s.NFOUND), s.NFOUND, "BE 0, 1 OR 2"));
  // Any whole number the editor holds is a damage code: from here on the run knows it by the code it
  // stands for.
  if (!slab_code::HeldWhole(s.NDAMA))
    r.LimitStop(ValueMessage(PlacedItem(r, "THE TYPE OF DAMAGE ANALYSIS (NDAMA)", &s.NDAMA), s.NDAMA,
                             "BE A WHOLE NUMBER FROM -32768 TO 32767 (0 NONE, 1 OR 3 THE PCA CRITERIA, ANY OTHER "
                             "THE FATIGUE COEFFICIENTS F1 AND F2)"));
  s.NDAMATYPED = s.NDAMA;
  s.NDAMA = slab_code::DamageAnalysis(s.NDAMA);
  if (!(s.NPY >= 1 && s.NPY == std::floor(s.NPY)))
    r.LimitStop(ValueMessage(PlacedItem(r, "THE NUMBER OF PERIODS PER YEAR (NPY)", &s.NPY), s.NPY, "BE A WHOLE NUMBER OF AT LEAST 1"));
  if (!(s.NLG >= 0 && s.NLG == std::floor(s.NLG)))
    r.LimitStop(ValueMessage(PlacedItem(r, "THE NUMBER OF LOAD GROUPS (NLG)", &s.NLG), s.NLG, "BE A WHOLE NUMBER OF AT LEAST 0"));
  // Periods and load groups must fit their tables.
  if (s.NPY > kMaxPeriods)
    r.LimitStop(PlacedItem(r, "THE NUMBER OF PERIODS PER YEAR (NPY)", &s.NPY) + " IS" + Str(s.NPY) + " WHICH IS GREATER THAN THE LIMIT OF 12, SO COMPUTATION STOPS.");
  if (s.NLG > kMaxLoadGroups)
    r.LimitStop(PlacedItem(r, "THE NUMBER OF LOAD GROUPS (NLG)", &s.NLG) + " IS" + Str(s.NLG) + " WHICH IS GREATER THAN THE LIMIT OF 12, SO COMPUTATION STOPS.");
  r.check.precise = r.variant.precise;
  r.check.resolve = false;
  r.check.wholeBand = false;
  r.check.wholeRhs = false;
  r.check.indefiniteFoundation = false;
  r.check.band.Release();
  r.check.cycle = 0;
  r.check.bandCycle = -1;
  // 6. Slab input.
  SlaInp(r);
  if (s.ISTOP == 1) throw EndPath{};
  // 7, 8.
  if (s.NFOUND > 0) ReserveFoundation(r);
  if (s.NNODE > kMaxNodes)
    r.LimitStop("THE TOTAL NUMBER OF NODES IS " + Str(s.NNODE) +
                " WHICH IS GREATER THAN THE LIMIT OF 420 FOR SOLID OR LAYER FOUNDATION, SO COMPUTATION STOPS.");
  // 9.
  // The contact cycles of one period and load group: the message names the count that breaks the rule.
  if (s.NCYCLE != 1 && (s.NPY != 1 || s.NLG != 1)) {
    const bool periods = s.NPY != 1;
    const double& count = periods ? s.NPY : s.NLG;
    const std::string item =
        PlacedItem(r, periods ? "THE NUMBER OF PERIODS PER YEAR (NPY)" : "THE NUMBER OF LOAD GROUPS (NLG)", &count);
    r.LimitStop("WHEN NCYCLE>1, NPY or NLG MUST BE LIMITED TO 1: " +
                ValueMessage(item, count, "BE 1 WHILE " + PlacedItem(r, "NCYCLE", &s.NCYCLE) + " IS" + Str(s.NCYCLE)));
  }
  // 10. Record (22).
  const int npy = Count(s.NPY);
  r.ListCount(22, "NPY", s.NPY);
  r.BeginRecord(22);
  for (int p = 1; p <= npy; ++p) {
    r.ReadSingle(s.FSAF(p));
    r.Gra().Num(s.FSAF(p));
  }
  r.EndRecord(22);
  for (int p = 1; p <= npy; ++p) {
    CheckRange(r, "THE FOUNDATION ADJUSTMENT FACTOR (FSAF) OF PERIOD" + Str(p), s.FSAF(p), range::kFactor);
  }
  r.Rep().End();
  r.Gra().End();
  r.Rep().Text("FOUNDATION ADJUSTMENT FACTOR (FSAF) FOR EACH PERIOD ARE:");
  for (int p = 1; p <= npy; ++p) {
    r.Rep().Num(s.FSAF(p));
    if (p == 4 && npy != 4) r.Rep().End();
  }
  r.Rep().End();
  // 11. Foundation input.
  const int nnode = Count(s.NNODE);
  if (s.NFOUND == 0) {
    LiqInp(r);
  } else {
    for (int n = 1; n <= nnode; ++n) s.PCOMP(n) = s.INPUT == 1 ? s.SUMP(n) : 0.0f;
    if (s.NFOUND == 1)
      BouInp(r);
    else
      BurInp(r);
  }
  // 12. Numbering, curling, loads, rigidities.
  Identi(r);
  if (s.ISTOP == 1) throw EndPath{};
  r.check.plate = PlateDiagonalsOf(s);
  // 13. Joint input.
  if (s.NSLAB != 1) DowInp(r);
  // 14. Load repetitions.
  const int nlg = Count(s.NLG);
  if (s.NDAMA != 0) {
    if (s.NPY * s.NLG > 72)
      r.LimitStop("THE TOTAL NUMBER OF LOAD GROUPS OVER ALL PERIODS IS" + Str(s.NPY * s.NLG) +
                  " WHICH IS GREATER THAN THE LIMIT OF 72, SO COMPUTATION STOPS.");
    r.ListCount(37, "NLG", s.NLG);
    r.RepeatCount(37, "NPY", s.NPY);
    for (int p = 1; p <= npy; ++p) {
      r.BeginRecord(37);
      for (int gr = 1; gr <= nlg; ++gr) {
        r.ReadSingle(s.TNLR((p - 1) * nlg + gr));
        r.Gra().Num(s.TNLR((p - 1) * nlg + gr));
      }
      r.EndRecord(37);
      for (int gr = 1; gr <= nlg; ++gr)
        if (!(s.TNLR((p - 1) * nlg + gr) >= 0))
          RefuseValue(r, "THE LOAD REPETITIONS (TNLR) OF LOAD GROUP" + Str(gr) + " IN PERIOD" + Str(p),
                      s.TNLR((p - 1) * nlg + gr), "NOT BE NEGATIVE");
      r.Gra().End();
    }
    for (int p = 1; p <= npy; ++p) {
      r.Rep().End();
      r.Rep().Text("FOR PERIOD").Num(p).Text("TOTAL NO. OF LOAD REPETITIONS (TNLR) FOR EACH LOAD GROUP ARE:");
      for (int gr = 1; gr <= nlg; ++gr) r.Rep().Num(s.TNLR((p - 1) * nlg + gr));
      r.Rep().End();
    }
  }
  // 15. Dowel springs.
  const bool joints = s.NSLAB != 1 && s.NJOINT != 0;
  if (joints) {
    if (!r.ext.HasJoints()) Missing(r, "JOINTS BETWEEN SLABS (NJOINT > 0)");
    r.ext.DowGeo(r);
  }
  // 16.
  r.Append(std::string("COMPLETE ALL THE DATA INPUT") + kCrLf);
  r.Display();
  // 17. The element limit was tested right after the numbering, which stops the problem.
  // 18. Foundation flexibility.
  if (s.NFOUND == 1 || s.NFOUND == 2) {
    if (!r.ext.HasSolidLayered()) Missing(r, "SOLID AND LAYERED FOUNDATIONS (NFOUND = 1 OR 2)");
    r.ext.SolCor(r);
    if (s.NFOUND == 1) {
      r.ext.SolFle(r);
    } else {
      r.ext.BurDef(r);
      r.ext.LaySla(r);
      s.YMS = 1;
      r.ext.SolFle(r);
    }
    r.log.Line("COMPLETE FLEXIBILITY MATRIX OF FOUNDATION");
    r.Display();
  }
  // 19. Storage plan.
  PlanStorage(r);
  // 20, 21, 22.
  for (int L = 1; L <= Count(s.NLAYER); ++L) s.SUMCI(L) = 0;
  try {
    Periods(r);
  } catch (const PivotError& e) {
    PivotBeyondReach(r, e);
  }
  if (s.NDAMA != 0) DesignLife(r);
}

void EndText(SlabRun& r) {
  r.Append(kCrLf);
  r.Append("YOUR TEXT OUTPUT IS STORED IN A FILE CALLED " + r.reportName +
           (r.variant.large ? ".  YOY CAN CLICK THE EDITOR BUTTON TO OPEN THE FILE FOR INSPECTION."
                            : ".  YOU CAN CLICK THE EDITOR BUTTON TO OPEN THE FILE FOR INSPECTION.") +
           kCrLf);
  r.log.lines++;
  r.Display();
  r.host.Message(kExitText);
}

}  // namespace

RunEnd RunSlabProgram(const std::string& argument, const SlabVariant& variant, AnalysisHost& host,
                      SlabExtensions extensions) {
  host.SetBusy(true);
  const std::string base = BaseName(argument);
  host.SetCaption("BRUNTOL - " + base);
  SlabRun r(variant, host, std::move(extensions), WorkArray::WithTheDataFile);
  r.reportName = base + ".TXT";
  r.graphName = base + ".SLA";
  RunEnd end = RunEnd::Normal;
  // The end path: the files take the place of those of an earlier run, then the end text.
  auto finish = [&](RunEnd reached) {
    if (const std::string failure = r.CommitOutputs(); !failure.empty()) {
      host.Message(failure);
      return RunEnd::DataError;
    }
    EndText(r);
    return reached;
  };
  try {
    r.dataName = DataFileOf(argument);
    r.in.emplace(FreeFormatReader::FromFile(r.dataName));
    r.ReserveWorkArray();
    r.BeginRecord(1);
    r.ReadNumber(r.s.NPROB);
    if (!(r.s.NPROB >= -32768.5 && r.s.NPROB <= 32767.5)) {
      throw DataError("line " + std::to_string(r.In().LastLine()) + ": NPROB " + QuotedItem(r.In().LastItem()) +
                      " is outside -32768..32767");
    }
    r.EndRecord(1);
    r.RepeatCount(2, "NPROB", r.s.NPROB);
    const int nprob = Count(r.s.NPROB);
    RunHeading(r);
    if (r.s.NPROB != std::floor(r.s.NPROB))
      r.LimitStop(ValueMessage(PlacedItem(r, "THE NUMBER OF PROBLEMS (NPROB)", &r.s.NPROB), r.s.NPROB, "BE A WHOLE NUMBER"));
    if (nprob <= 0) r.LimitStop(NoProblemMessage(r.s.NPROB, r.In().LineOf(&r.s.NPROB)));
    for (r.problem = 1; r.problem <= nprob; ++r.problem) {
      Problem(r, r.problem);
      r.PassGraphLines();
    }
    // A line doubled (or a count too small) leaves data after the last problem, read out of step.
    r.In().ExpectEnd("the last of the " + std::to_string(nprob) + " problems that NPROB (line " +
                     std::to_string(r.In().LineOf(&r.s.NPROB)) + ") declares");
    end = finish(RunEnd::Normal);
  } catch (const EndPath&) {
    // Every input stop: the report ends with its message after the problems before it, and the
    // graph file marks the stopped problem.
    r.RecordStop();
    end = finish(RunEnd::InputStop);
  } catch (const OutputError& e) {
    host.Message(e.what());
    end = RunEnd::DataError;
  } catch (const StorageError&) {
    // Only here is the work array the cause, and only BRUNTOLA has a larger build to advise.
    host.Message((variant.large ? std::string(kDataErrorText) : std::string(kStorageErrorText)) + "\n" +
                 "The problem needs more storage than the work array of " + std::to_string(variant.nstore) +
                 " values holds.");
    end = RunEnd::DataError;
  } catch (const DataError& e) {
    host.Message(DataErrorMessage(kDataErrorText, r.dataName, e.what()));
    end = RunEnd::DataError;
  } catch (const std::exception& e) {
    // CapacityError, ArithmeticError, CountError and anything else a run-time error raises: they know
    // no place of their own.
    host.Message(DataErrorMessage(kDataErrorText, r.dataName,
                                  UnplacedFault(r.dataName, r.in ? r.in->LastLine() : 0, r.problem, e.what())));
    end = RunEnd::DataError;
  }
  host.SetBusy(false);
  return end;
}

}  // namespace pave::slab
