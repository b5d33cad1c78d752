#include "slab_analysis/solution_check.h"

#include <algorithm>
#include <cmath>

#include "common/number_format.h"
#include "slab_analysis/band_solver.h"
#include "slab_analysis/foundation_steps.h"
#include "slab_analysis/liquid_contact.h"
#include "slab_analysis/slab_run.h"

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

double Imbalance(const SlabState& s) {
  double magnitude = 0;
  for (int n = 1; n <= Count(s.NNODE); ++n) magnitude += std::fabs(static_cast<double>(s.SUBR(n)));
  const double fosum = s.FOSUM, subsum = s.SUBSUM;
  const double scale = std::max(std::fabs(fosum), magnitude);
  if (scale < 1.0) return 0;
  return std::fabs(fosum - subsum) / scale;
}

bool BalanceHolds(SlabRun& r) {
  if (r.s.NFOUND == 0)
    LiquidReactions(r.s);
  else
    SolidReactions(r.s);
  return Imbalance(r.s) <= kBalanceTolerance;
}

namespace {

void GoPrecise(SlabRun& r) {
  r.check.precise = true;
  r.log.Line("THE SINGLE-PRECISION SOLUTION DOES NOT BALANCE THE LOADS, SO THE EQUATIONS ARE SOLVED IN DOUBLE PRECISION.");
  r.Display();
}

void SolvePrecisely(SlabRun& r) {
  std::copy(r.check.rhs.begin(), r.check.rhs.end(), r.s.F.data());
  r.check.band.Solve(r.s.F.data());
}

}  // namespace

void SolvePass(SlabRun& r) {
  SlabState& s = r.s;
  SolutionCheck& c = r.check;
  c.rhs.assign(s.F.data(), s.F.data() + static_cast<long>(s.NEQ) + 1);
  // The single-precision routines show their progress in either case.
  if (s.ISOLVE == 1)
    GESB(r);
  else if (!c.precise)
    LoadMa(r);
  if (!c.precise) {
    // A pass of the iteration is judged once the iteration has converged.
    if (s.ISOLVE == 0 || BalanceHolds(r)) return;
    GoPrecise(r);
  }
  SolvePrecisely(r);
}

bool IterationEnds(SlabRun& r) {
  SolutionCheck& c = r.check;
  if (c.precise) return true;
  // The noise of single precision may hold a slowly contracting iteration short of its limit, and
  // a converged one may still miss the balance.
  if (c.iteration.shortBy == 0 && BalanceHolds(r)) return true;
  GoPrecise(r);
  // The changes start afresh from the single-precision deflections; the contraction stays.
  c.iteration.started = false;
  c.iteration.shortBy = 0;
  r.s.ITFLAG = 1;
  return false;
}

void CheckLoadGroup(SlabRun& r) {
  SlabState& s = r.s;
  SolutionCheck& c = r.check;
  c.notes.clear();
  const std::string large = c.largeSolvesWhole ? kLargeSolvesWhole : "";
  if (c.iteration.shortBy > 0) {
    const float w = s.F(3L * (s.NEWNO(Count(s.NNCK)) - 1) + 1);
    const double share = w != 0.0f ? c.iteration.shortBy / std::fabs(static_cast<double>(w)) : 1.0;
    c.notes.push_back("THE DEFLECTION ITERATION OF " + LoadGroupName(s) +
                      " STOPPED SHORT OF ITS LIMIT: THE DEFLECTION AT THE CHECK NODE (NNCK)" + Str(s.NNCK) +
                      " MAY STILL CHANGE BY ABOUT " + FormatMask(c.iteration.shortBy, "#0.00000") + " (" + Percent(share) +
                      "), MORE THAN THE TOLERANCE (DEL) ALLOWS." + large);
  }
  const double imbalance = Imbalance(s);
  if (imbalance > kBalanceTolerance) {
    c.notes.push_back("THE REACTIONS DO NOT BALANCE THE LOADS OF " + LoadGroupName(s) +
                      ": SUM OF FORCES (FOSUM) = " + FormatMask(s.FOSUM, "#########0.0") +
                      ", SUM OF REACTIONS (SUBSUM) = " + FormatMask(s.SUBSUM, "#########0.0") + ", A DIFFERENCE OF " +
                      Percent(imbalance) + " OF THE REACTIVE FORCES. THE RESULTS OF THIS LOAD GROUP ARE NOT RELIABLE." +
                      (s.ISOLVE == 0 ? large : ""));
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
