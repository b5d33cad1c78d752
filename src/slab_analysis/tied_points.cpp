#include "slab_analysis/tied_points.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "slab_analysis/contact_cycles.h"
#include "slab_analysis/contact_finish.h"
#include "slab_analysis/foundation_steps.h"
#include "slab_analysis/free_slabs.h"
#include "slab_analysis/slab_run.h"
#include "slab_analysis/slabs_set_aside.h"
#include "slab_analysis/solution_check.h"

namespace pave::slab {

namespace {

// By how much the slabs' whole solution of an answer may miss the answer's deflections for it to be
// shown: a tenth of what the tables show.
constexpr double kShownWithin = 0.1 * kUnseenDeflection;

// Whether an answer was found and the slabs' whole solution under its reactions bears out its
// deflections.
bool BorneOut(const ComplementaryAnswer& answer) { return !answer.flags.empty() && answer.missed <= kShownWithin; }

// The most problems of anchored springs solved for an answer that is shown: its deflections are
// printed, so the sequence is taken to its end where a slab turns against little but the springs.
constexpr int kShownRounds = 5000;

// The slab's deflection at node n less the gap that counts: where the surface under it lies in contact.
double Lowered(const SlabState& s, int n) {
  const double curl = GapCounts(s, n) ? s.CURL(n) : 0.0;
  return static_cast<double>(s.F(3 * (n - 1) + 1)) - curl;
}

int PointOf(const SlabState& s, int n) { return s.NDTY(n) != 0 ? n : s.NPOP(n); }

// Whether node n lies in contact over a point that nodes of other slabs share.
bool SharesInContact(const SlabState& s, int n) { return s.NCON(n) == 0 && s.NPOP(n) != 0; }

}  // namespace

int FirstApartFromItsPoint(const SlabState& s) {
  const int nnode = Count(s.NNODE);
  std::vector<double> sum(static_cast<std::size_t>(nnode) + 1, 0.0);
  std::vector<int> count(static_cast<std::size_t>(nnode) + 1, 0);
  for (int n = 1; n <= nnode; ++n) {
    if (!SharesInContact(s, n)) continue;
    const auto p = static_cast<std::size_t>(PointOf(s, n));
    sum[p] += Lowered(s, n);
    ++count[p];
  }
  for (int n = 1; n <= nnode; ++n) {
    if (!SharesInContact(s, n)) continue;
    const auto p = static_cast<std::size_t>(PointOf(s, n));
    if (count[p] > 1 && std::fabs(Lowered(s, n) - sum[p] / count[p]) > kUnseenDeflection) return n;
  }
  return 0;
}

bool TieThePointsAfterSettling(SlabRun& r) {
  SlabState& s = r.s;
  SecondChances& c = ChancesOf(r);
  if (s.NFOUND != 1 || s.NCYCLE == 1 || c.tiedAt != 0 || c.byConditions) return false;
  if (FirstApartFromItsPoint(s) == 0) return false;
  // The cut band carries the joints' couplings beyond it by its passes: the contact is solved whole
  // first, and judged so once it settles.
  if (!ComplementarityApplies(r)) {
    if (!SolveWholeFromTheNextCycle(r, "THE NODES OF A POINT OF THE FOUNDATION IN CONTACT PART FROM ITS ONE SURFACE")) return false;
    c.finishedAt = std::max(c.finishedAt, static_cast<int>(s.NCY));
    return true;
  }
  r.check.precise = true;
  // An answer whose deflections the slabs' whole solution does not bear out is not shown: the
  // settled contact stands.
  const ComplementaryAnswer answer = ComplementaryContact(r, kShownRounds);
  if (!BorneOut(answer)) {
    c.tiedAt = -1;
    return false;
  }
  // As where the cycles end in a contact that breaks a condition: a slab the answer leaves carrying
  // nothing lies wherever the gaps let it.
  const std::vector<LooseSlab> loose = NotSetAside(r, SlabsHeldByNothing(s, answer.jointBears));
  if (!loose.empty()) StopWhereASlabIsHeldByNothing(r, loose.front());
  r.log.Line("THE NODES OF A POINT OF THE FOUNDATION IN CONTACT PART FROM ITS ONE SURFACE, SO THE CONTACT IS TAKEN AS "
             "THE ANSWER OF ITS COMPLEMENTARITY PROBLEM, IN DOUBLE PRECISION.");
  r.Display();
  for (int n = 1; n <= Count(s.NNODE); ++n) {
    s.NCONP(n) = s.NCON(n);
    s.NCON(n) = answer.flags[static_cast<std::size_t>(n)];
  }
  c.tiedAt = static_cast<int>(s.NCY) + 1;
  c.finishedAt = std::max(c.finishedAt, static_cast<int>(s.NCY));
  return true;
}

bool ShowTheTiedAnswer(SlabRun& r) {
  SlabState& s = r.s;
  SecondChances& c = ChancesOf(r);
  if (c.tiedAt <= 0 || c.tiedAt != static_cast<int>(s.NCY)) return false;
  // Solved again on the system of this cycle, whose contact is the answer's: where a slab rests on
  // nothing but the springs of its joints, the answer found on the system of the settled contact may
  // rest it elsewhere.
  const ComplementaryAnswer answer = ComplementaryContact(r, kShownRounds);
  if (!BorneOut(answer)) {
    c.tiedAt = -1;
    return false;
  }
  const int nnode = Count(s.NNODE);
  const long neq = static_cast<long>(s.NEQ);
  for (int n = 1; n <= nnode; ++n) s.NCON(n) = answer.flags[static_cast<std::size_t>(n)];
  for (long i = 1; i <= neq; ++i) s.F(i) = Single(answer.solution[static_cast<std::size_t>(i)]);
  if (!r.check.solution.empty()) r.check.solution = answer.solution;
  s.FOSUM = 0;
  s.SUBSUM = 0;
  for (int n = 1; n <= nnode; ++n) {
    s.FOSUM = static_cast<float>(static_cast<double>(s.FOSUM) + s.RLOAD(3 * (n - 1) + 1));
    s.SUBR(n) = s.NCON(n) == 0 ? Single(answer.reactions[static_cast<std::size_t>(n)]) : 0.0f;
    s.SUBSUM = static_cast<float>(static_cast<double>(s.SUBSUM) + s.SUBR(n));
  }
  return true;
}

}  // namespace pave::slab
