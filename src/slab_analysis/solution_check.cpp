#include "slab_analysis/solution_check.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/number_format.h"
#include "slab_analysis/band_solver.h"
#include "common/value_ranges.h"
#include "slab_analysis/foundation_steps.h"
#include "slab_analysis/free_slabs.h"
#include "slab_analysis/gap_dowel_settle.h"
#include "slab_analysis/liquid_contact.h"
#include "slab_analysis/precise_solution.h"
#include "slab_analysis/slab_input.h"
#include "slab_analysis/slab_run.h"
#include "slab_analysis/stop_items.h"

namespace pave::slab {

namespace {

// Comparisons without a new smallest change after which the iteration is taken to have come as near
// as single precision lets it.
constexpr int kStaleComparisons = 3;

std::string Percent(double share) { return FormatMask(100 * share, "##0.0") + " %"; }

std::string LoadGroupName(const SlabState& s) {
  return "LOAD GROUP" + Str(s.LG) + " OF PERIOD" + Str(s.IPER);
}

}  // namespace

IterationEnd JudgeIteration(IterationWatch& watch, float change, bool small, float w, double del, double del0,
                            int pass) {
  if (change == 0.0f) return IterationEnd::Converged;  // the check node no longer moves
  const double size = std::fabs(static_cast<double>(change));
  if (!watch.started || watch.last == 0.0f) {
    watch.started = true;
    watch.last = change;
    watch.best = static_cast<float>(size);
    watch.stale = 0;
    return IterationEnd::Continue;
  }
  const double q = std::fabs(static_cast<double>(change) / watch.last);
  watch.last = change;
  // The slowest contraction seen rules what is left: a faster one soon dies out.
  if (q < 1) watch.ratio = std::max(watch.ratio, q);
  const double left = watch.ratio >= 0 ? size * watch.ratio / (1 - watch.ratio) : -1;
  if (size < watch.best) {
    watch.best = static_cast<float>(size);
    watch.stale = 0;
  } else {
    ++watch.stale;
  }
  if (!small) {
    watch.stale = 0;
    return IterationEnd::Continue;
  }
  const double scale = std::fabs(static_cast<double>(w));
  if (left >= 0 && left <= std::max(del * scale, kUnseenDeflection)) return IterationEnd::Converged;
  if (watch.stale < kStaleComparisons && pass < kIterationBudget) return IterationEnd::Continue;
  // No nearer: what the smallest change leaves at the slowest contraction measured.
  const double end = watch.ratio >= 0 ? watch.best * watch.ratio / (1 - watch.ratio) : watch.best;
  if (end <= std::max(del0 * scale, kUnseenDeflection)) return IterationEnd::Converged;
  watch.shortBy = end;
  return IterationEnd::StoppedShort;
}

bool Diverging(const std::vector<float>& changes, double fmax) {
  const std::size_t n = changes.size();
  if (n == 0) return false;
  const double last = std::fabs(static_cast<double>(changes[n - 1]));
  if (last > fmax) return true;
  // The change kept its sign, and no change before it was larger.
  if (n <= kTrendKnown || !(static_cast<double>(changes[n - 1]) * changes[n - 2] > 0)) return false;
  for (std::size_t i = 0; i + 1 < n; ++i)
    if (std::fabs(static_cast<double>(changes[i])) > last) return false;
  return true;
}

double NilForce(const SlabState& s) {
  return s.NUNIT != 0 ? kShownForce * unit::kForce.siPerEnglish : kShownForce;
}

long SolvedBand(const SlabRun& r) {
  return r.check.wholeBand ? static_cast<long>(r.s.NEQ) : static_cast<long>(r.s.NB);
}

bool JudgedAgainstLoads(const SlabState& s) { return std::fabs(s.FOSUM) >= 1.0f; }

double Imbalance(const SlabState& s) {
  const double fosum = s.FOSUM, subsum = s.SUBSUM;
  double scale = std::fabs(fosum);
  if (!JudgedAgainstLoads(s)) {
    scale = 0;
    for (int n = 1; n <= Count(s.NNODE); ++n) scale += std::fabs(static_cast<double>(s.SUBR(n)));
  }
  if (scale < 1.0) return 0;
  return std::fabs(fosum - subsum) / scale;
}

const std::vector<double>& ReactionSolution(const SolutionCheck& c) {
  static const std::vector<double> none;
  return c.wholeRhs ? c.solution : none;
}

bool BalanceHolds(SlabRun& r) {
  if (r.s.NFOUND == 0)
    LiquidReactions(r.s, ReactionSolution(r.check));
  else
    SolidReactions(r.s, ReactionSolution(r.check));
  return Imbalance(r.s) <= kBalanceTolerance;
}

namespace {

// Whether the rounding of the foundation terms of the right-hand side took anything.
bool RoundingTook(const SolutionCheck& c) {
  return std::any_of(c.rhsRounding.begin(), c.rhsRounding.end(), [](double d) { return d != 0; });
}

// Adds to the right-hand side what the rounding of its foundation terms took.
void TakeRoundingBack(SolutionCheck& c) {
  for (std::size_t i = 1; i < c.rhsRounding.size() && i < c.rhs.size(); ++i) c.rhs[i] += c.rhsRounding[i];
}

// The share of the reactions' magnitudes that the rounding of the gap forces may take before they
// are taken whole; the examples' rounding takes at most 2E-06 of it.
constexpr double kRoundingShare = 1e-5;

// Whether the rounding of the foundation terms of the right-hand side took more than kRoundingShare
// of the reactions' magnitudes (SUBR, as the balance check left them).
bool RoundingShows(const SlabRun& r) {
  const SlabState& s = r.s;
  double lost = 0, reactions = 0;
  for (const double d : r.check.rhsRounding) lost += std::fabs(d);
  if (lost == 0) return false;
  for (int n = 1; n <= Count(s.NNODE); ++n) reactions += std::fabs(static_cast<double>(s.SUBR(n)));
  return lost > kRoundingShare * reactions;
}

void TakeWholeRhs(SlabRun& r) {
  SolutionCheck& c = r.check;
  c.precise = true;
  c.wholeRhs = true;
  TakeRoundingBack(c);
  r.log.Line("THE FOUNDATION'S FORCES ON THE CURLING AND GAPS LOSE TOO MUCH TO THE ROUNDING OF SINGLE PRECISION, SO "
             "THE EQUATIONS ARE SOLVED IN DOUBLE PRECISION.");
  r.Display();
}

void GoPrecise(SlabRun& r) {
  r.check.precise = true;
  r.log.Line("THE SINGLE-PRECISION SOLUTION DOES NOT BALANCE THE LOADS, SO THE EQUATIONS ARE SOLVED IN DOUBLE PRECISION.");
  r.Display();
}

// A cut band's iteration goes on in double precision: the changes start afresh from the
// single-precision deflections, and so does the divergence test; the contraction stays.
void IterateOnPrecisely(SlabRun& r) {
  SolutionCheck& c = r.check;
  c.iteration.started = false;
  c.iteration.shortBy = 0;
  c.restartDivergence = true;
  c.extrapolation = Extrapolation{};
  r.s.ITFLAG = 1;
}

// From now on the equations are solved whole in double precision: the cut band's iteration could
// not bring its solution within its tolerance (or, `why`, what else it could not do).
void SolveWhole(SlabRun& r,
                const std::string& why = "THE DEFLECTION ITERATION CANNOT BRING THE SOLUTION WITHIN ITS TOLERANCE (DEL)") {
  SolutionCheck& c = r.check;
  c.wholeBand = true;
  c.resolve = true;
  c.bandCycle = -1;
  r.log.Line(why + ", SO THE EQUATIONS ARE SOLVED WHOLE IN DOUBLE PRECISION.");
  r.Display();
}

// Whether the band leaves couplings out of the system it solves: the foundation's of a solid or
// layered foundation beyond the cut band, which enter with the solution of the pass before.
bool LeavesCouplingsOut(const SlabRun& r) {
  return r.s.NFOUND != 0 && r.s.ISOLVE == 0 && !r.check.wholeBand && SolvedBand(r) < static_cast<long>(r.s.NEQ);
}

}  // namespace

bool SolveWholeFromTheNextCycle(SlabRun& r, const std::string& why) {
  if (!LeavesCouplingsOut(r)) return false;
  r.check.precise = true;
  SolveWhole(r, why);
  return true;
}

bool SolveWholeWhereItDiverges(SlabRun& r) {
  if (!LeavesCouplingsOut(r)) return false;
  SlabState& s = r.s;
  SolutionCheck& c = r.check;
  c.precise = true;
  const bool firstPass = s.IC == 1;
  SolveWhole(r, firstPass ? "THE FIRST SOLUTION PASS, WITH THE FOUNDATION'S COUPLINGS BEYOND THE BAND LEFT OUT, PUTS THE "
                            "CHECK NODE (NNCK) BEYOND ITS LIMIT (FMAX)"
                          : "THE DEFLECTION ITERATION DIVERGES");
  if (firstPass) s.IC = 0;
  // What the divergence left is no start: the load group starts again from nothing.
  const long neq = static_cast<long>(s.NEQ);
  for (long i = 1; i <= neq; ++i) s.F(i) = 0;
  s.FOLD = 0;
  c.last.assign(static_cast<std::size_t>(neq) + 1, 0.0);
  c.compared.assign(static_cast<std::size_t>(neq) + 1, 0.0);
  c.extrapolated = false;
  c.changes.clear();
  IterateOnPrecisely(r);
  return true;
}

double Displacement(const SlabRun& r, int n, int d, bool nodeOrder) {
  const SlabState& s = r.s;
  const SolutionCheck& c = r.check;
  const long eq = 3L * (s.NEWNO(n) - 1) + d;
  if (c.resolve && !c.solution.empty()) return c.solution.at(static_cast<std::size_t>(eq));
  return s.F(nodeOrder ? 3L * (n - 1) + d : eq);
}

void SolvePass(SlabRun& r) {
  SlabState& s = r.s;
  SolutionCheck& c = r.check;
  const long neq = static_cast<long>(s.NEQ);
  c.rhs.assign(s.F.data(), s.F.data() + neq + 1);
  if (c.wholeRhs) TakeRoundingBack(c);
  c.solution.clear();
  const bool factored = c.precise && c.bandCycle == c.cycle && c.band.Factored();
  if (c.precise && (s.ISOLVE == 0 || factored || c.resolve)) {
    SolvePrecisely(r);
  } else {
    // The single-precision routines show their progress in either case.
    if (s.ISOLVE == 1)
      GESB(r);
    else
      LoadMa(r);
    // A pass of the iteration is judged once the iteration has converged.
    if (!c.precise && !(s.ISOLVE == 0 || BalanceHolds(r)))
      GoPrecise(r);
    else if (!c.precise && s.ISOLVE == 1 && RoundingShows(r))
      // Under a stiff foundation the rounding of the gap forces shows in the reactions before it
      // shows in their balance: they are taken whole at once.
      TakeWholeRhs(r);
    if (c.precise) SolvePrecisely(r);
  }
  // Where the double-precision solution misses the balance on the rounded right-hand side, or the
  // rounding shows in its reactions, the terms the rounding took are given back, for this pass and
  // the rest of the problem. A pass of the cut band's iteration misses the balance by what the
  // iteration has still to bring: its balance is judged once the iteration has converged.
  if (c.precise && !c.wholeRhs && RoundingTook(c) && ((!BalanceHolds(r) && s.ISOLVE != 0) || RoundingShows(r))) {
    c.wholeRhs = true;
    TakeRoundingBack(c);
    SolvePrecisely(r);
  }
  c.last.assign(s.F.data(), s.F.data() + neq + 1);
}

bool IterationEnds(SlabRun& r) {
  SolutionCheck& c = r.check;
  if (c.precise) {
    // A converged iteration that misses the balance on the rounded right-hand side goes on with the
    // terms the rounding took given back, for the rest of the problem.
    if ((c.iteration.shortBy == 0 || c.wholeBand) && !c.wholeRhs && RoundingTook(c) && !BalanceHolds(r)) {
      c.wholeRhs = true;
      IterateOnPrecisely(r);
      return false;
    }
    // Nor on one that misses the balance in double precision while the band leaves couplings out:
    // the iteration's tolerance may leave more than the balance allows under a stiff foundation.
    if (c.iteration.shortBy == 0 && LeavesCouplingsOut(r) && !BalanceHolds(r)) {
      SolveWhole(r, "THE DEFLECTION ITERATION CONVERGES WHERE THE REACTIONS STILL MISS THE LOADS");
      IterateOnPrecisely(r);
      return false;
    }
    // No contact is judged on a solution short of its limit: the iteration goes on with the whole
    // system, which it then solves at once; where the dowels with a gap still keep it short, from
    // their fixed point.
    if (c.iteration.shortBy > 0 && c.wholeBand && GoOnFromSettledGapDowels(r)) return false;
    if (c.iteration.shortBy == 0 || c.wholeBand) return true;
    SolveWhole(r);
    IterateOnPrecisely(r);
    return false;
  }
  // The noise of single precision may hold a slowly contracting iteration short of its limit, and
  // a converged one may still miss the balance.
  if (c.iteration.shortBy == 0 && BalanceHolds(r)) return true;
  GoPrecise(r);
  IterateOnPrecisely(r);
  return false;
}

// The times in a load group the dowels with a gap may be put at their fixed point: once settles a
// contact that holds still; the rest let a solution moved by the rounding settle again.
constexpr int kGapSettles = 3;

bool GoOnFromSettledGapDowels(SlabRun& r) {
  IterationWatch& watch = r.check.iteration;
  if (watch.gapSettles >= kGapSettles || !SettleGapDowels(r)) return false;
  ++watch.gapSettles;
  IterateOnPrecisely(r);
  return true;
}

Precision ContactInDoublePrecision(SlabRun& r) {
  SolutionCheck& c = r.check;
  if (c.precise) return Precision::AlreadyDouble;
  c.precise = true;
  r.log.Line("THE CONTACT OF A NODE HANGS ON THE ROUNDING OF SINGLE PRECISION, SO THE EQUATIONS ARE SOLVED IN DOUBLE PRECISION.");
  r.Display();
  if (r.s.ISOLVE != 0) {
    // The factor of the pass is still in SK: the solution is corrected against the double band.
    SolvePrecisely(r);
    c.last.assign(r.s.F.data(), r.s.F.data() + static_cast<long>(r.s.NEQ) + 1);
    return Precision::Refined;
  }
  IterateOnPrecisely(r);
  return Precision::PassesAgain;
}

void StopWhereASlabIsHeldByNothing(SlabRun& r) { StopWhereASlabIsHeldByNothing(r, SlabHeldByNothing(r.s)); }

void StopWhereASlabIsHeldByNothing(SlabRun& r, const LooseSlab& loose) {
  const SlabState& s = r.s;
  if (loose.slab == 0) return;
  const int J = loose.joint;
  const std::string unit = UnitName(range::kLength, s.NUNIT != 0);
  r.LimitStop("SLAB NO." + Str(loose.slab) + " CARRIES NO LOAD IN " + LoadGroupName(s) +
              (s.NWT == 0 ? " (ITS WEIGHT IS NOT COUNTED, NWT = 0)" : " (ITS UNIT WEIGHT GAMA IS 0)") +
              " AND THE DOWELS OF JOINT NO." + Str(J) + " DO NOT BEAR WITHIN " +
              PlacedItem(r, "THE GAP BETWEEN DOWEL AND CONCRETE (GDC)", &r.s.GDC(J)) + " OF " +
              FormatMask(s.GDC(J), "0.00000") + " " + unit +
              ": NOTHING PRESSES THE SLAB ON THE FOUNDATION OR HOLDS IT, SO WHERE IT LIES AND WHICH OF ITS NODES "
              "TOUCH ARE NOT DETERMINED. COUNT THE SLABS' WEIGHT, LOAD THE SLAB OR JOIN IT BY DOWELS WITHOUT A GAP, "
              "SO COMPUTATION STOPS.");
}


[[noreturn]] void FreeSlabStop(SlabRun& r, const FreeSlab& free) {
  r.LimitStop(FreeSlabItems(r, free) + " AND THE LOADS OF " + LoadGroupName(r.s) +
              " FIND NO BALANCE, SO COMPUTATION STOPS.");
}

namespace {

// Solved in double precision, the reactions miss the loads where a slab is free to move, or where the
// loads (and the reactions they stand against) are too far apart for the solution to carry the
// smaller beside the larger: a load far beyond the others, or the foundation's forces on the curling
// of a slab that follows it so closely that its reactions are their small differences.
[[noreturn]] void UnbalancedEvenInDouble(SlabRun& r) {
  SlabState& s = r.s;
  const FreeSlab free = FirstFreeSlab(s, true);
  if (free.slab != 0) FreeSlabStop(r, free);
  const std::string sums = "THE REACTIONS DO NOT BALANCE THE LOADS OF " + LoadGroupName(s) +
                           " EVEN IN DOUBLE PRECISION: SUM OF FORCES (FOSUM) = " + FormatMask(s.FOSUM, "#########0.0") +
                           ", SUM OF REACTIONS (SUBSUM) = " + FormatMask(s.SUBSUM, "#########0.0") + ". ";
  const LargestLoad load = LargestLoadOf(r);
  if (load.gapNode == 0)
    r.LimitStop(sums + load.item +
                ", TOO LARGE FOR THE SOLUTION TO CARRY THE SMALLER LOADS AND REACTIONS BESIDE IT, SO COMPUTATION STOPS.");
  const int n = load.gapNode;
  const double plate = r.check.plate.degree[1].at(static_cast<std::size_t>(n));
  const double ratio = plate > 0 ? FoundationDiagonal(r, n) / plate : std::numeric_limits<double>::infinity();
  r.LimitStop(sums + "AT NODE" + Str(n) + " THE FOUNDATION IS " + FormatMask(ratio, "0.0E+00") +
              " TIMES AS STIFF AS THE SLAB (" + FoundationItems(r) + "; " +
              SlabLayerItems(r, std::max(r.check.plate.layer.at(static_cast<std::size_t>(n)), 1), n) + "; " +
              SlabSpanItem(r, n) + "), SO THE SLAB FOLLOWS ITS CURLING AND GAPS (" + load.item +
              ") SO CLOSELY THAT ITS REACTIONS ARE TOO SMALL BESIDE THE FOUNDATION'S FORCES ON THEM FOR THE SOLUTION "
              "TO RESOLVE, SO COMPUTATION STOPS.");
}

}  // namespace

void CheckLoadGroup(SlabRun& r) {
  SlabState& s = r.s;
  SolutionCheck& c = r.check;
  c.notes.clear();
  // Sums beyond single precision: the load group's loads leave its range (the driver names them).
  Finite(s.FOSUM);
  Finite(s.SUBSUM);
  const std::string large = c.largeSolvesWhole ? kLargeSolvesWhole : "";
  if (c.iteration.shortBy > 0) {
    const float w = CheckNodeDeflection(s);
    const double share = w != 0.0f ? c.iteration.shortBy / std::fabs(static_cast<double>(w)) : 1.0;
    c.notes.push_back("THE DEFLECTION ITERATION OF " + LoadGroupName(s) +
                      " STOPPED SHORT OF ITS LIMIT: THE DEFLECTION AT THE CHECK NODE (NNCK)" + Str(s.NNCK) +
                      " MAY STILL CHANGE BY ABOUT " + FormatMask(c.iteration.shortBy, "#0.00000") + " (" + Percent(share) +
                      "), MORE THAN THE TOLERANCE (DEL) ALLOWS." + large);
  }
  if (s.CHG == 1) {
    const int changes = c.contact.changes;
    c.notes.push_back("THE CONTACT OF " + LoadGroupName(s) + " HAD NOT SETTLED AFTER" + Str(s.NCY) +
                      (s.NCY == 1 ? " CONTACT CYCLE (NCYCLE):" : " CONTACT CYCLES (NCYCLE):") + Str(changes) +
                      (changes == 1 ? " NODE STILL CHANGED" : " NODES STILL CHANGED") +
                      " BETWEEN CONTACT AND NO CONTACT. A LARGER NCYCLE MAY SETTLE IT" +
                      (s.NPY == 1 && s.NLG == 1 ? "." : " (WITH ONE PERIOD AND ONE LOAD GROUP)."));
  }
  // Where the contact is found by the cycles, a foundation that is not elastic leaves it open.
  if (c.indefiniteFoundation && s.NCYCLE != 1)
    c.notes.push_back("THE FLEXIBILITY MATRIX OF THE FOUNDATION OVER THE NODES IN CONTACT IS NOT POSITIVE DEFINITE, "
                      "SO SOME PATTERNS OF NODAL FORCES WOULD DRAW ENERGY FROM IT: THE CONTACT OF " + LoadGroupName(s) +
                      " MAY DEPEND ON THE NODES FIRST OUT OF CONTACT (NOTCON) AND ITS RESULTS ARE NOT RELIABLE. "
                      "NODES FARTHER APART MAY AVOID IT.");
  const double imbalance = Imbalance(s);
  // Solved in double precision, the reactions miss the loads only where the loads (and the reactions
  // they stand against) are too far apart for the solution to carry the smaller beside the larger.
  if (imbalance > kBalanceTolerance && c.precise && c.iteration.shortBy == 0) UnbalancedEvenInDouble(r);
  if (imbalance > kBalanceTolerance) {
    c.notes.push_back("THE REACTIONS DO NOT BALANCE THE LOADS OF " + LoadGroupName(s) +
                      ": SUM OF FORCES (FOSUM) = " + FormatMask(s.FOSUM, "#########0.0") +
                      ", SUM OF REACTIONS (SUBSUM) = " + FormatMask(s.SUBSUM, "#########0.0") + ", A DIFFERENCE OF " +
                      Percent(imbalance) +
                      (JudgedAgainstLoads(s) ? " OF THE APPLIED FORCES." : " OF THE REACTIVE FORCES.") +
                      " THE RESULTS OF THIS LOAD GROUP ARE NOT RELIABLE." + (s.ISOLVE == 0 ? large : ""));
  }
  for (const std::string& note : c.notes) {
    r.host.Message(note);
    r.log.Line(note);
    r.Display();
  }
}

void WriteNotes(SlabRun& r) {
  for (const std::string& note : r.check.notes) {
    r.Rep().End();
    r.Rep().Text(note).End();
  }
}

}  // namespace pave::slab
