#include "slab_analysis/liquid_contact.h"

#include <algorithm>
#include <cmath>

#include "common/number_format.h"
#include "slab_analysis/contact_cycles.h"
#include "slab_analysis/contact_finish.h"
#include "slab_analysis/free_slabs.h"
#include "slab_analysis/joint_pairs.h"
#include "slab_analysis/least_lift_rest.h"
#include "slab_analysis/nil_held_rest.h"
#include "slab_analysis/numbering.h"
#include "slab_analysis/report_helpers.h"
#include "slab_analysis/solution_check.h"

namespace pave::slab {

namespace {

long Eq(const SlabState& s, int n, int d) { return 3L * (s.NEWNO(n) - 1) + d; }

// The largest change, since the last comparison, of the relative deflection of a pair of nodes
// across a joint whose dowels bear only beyond a gap (GDC), which the iteration of the solution passes
// carries; 0 without such a joint. A pair with a node on a slab held by nothing is passed over: that
// slab is set at rest anew once the contact settles. Read before the solution becomes the one
// compared with next.
float DowelGapChange(const SlabRun& r) {
  const SlabState& s = r.s;
  const std::vector<double>& before = r.check.compared;
  double change = 0;
  const std::vector<char> resting = NodesOfSlabsHeldByNothing(s);
  for (int J = 1; J <= Count(s.NJOINT) && s.NSLAB != 1; ++J) {
    if (s.GDC(J) == 0) continue;
    for (const NodePair& n : PairsOf(s, J)) {
      if (resting[static_cast<std::size_t>(n.p)] || resting[static_cast<std::size_t>(n.q)]) continue;
      const long p = Eq(s, n.p, 1), q = Eq(s, n.q, 1);
      const double now = static_cast<double>(s.F(p)) - s.F(q);
      const double then = before[static_cast<std::size_t>(p)] - before[static_cast<std::size_t>(q)];
      if (std::fabs(now - then) > std::fabs(change)) change = now - then;
    }
  }
  return static_cast<float>(change);
}

// Whether the initial gap or precompression of node n acts in this load group.
bool GapActs(const SlabState& s, int n) { return s.NTEMP != 0 || s.NUDL(s.LG) == 0 || s.CURL(n) > 0; }

// The first node, in node order, whose contact breaks a condition of contact: in contact, the subgrade
// pulls it by more than the tables show, or out of contact, it lies below the subgrade by more than
// they show; 0 where none does. A node in contact whose leaving would free a slab (of the contact
// `flags`) is not taken: it touches, and its pull is that of the rounding along the slab's free motion.
// `from` the first node looked at.
int FirstBrokenContact(SlabRun& r, const std::vector<std::int16_t>& flags, int from = 1) {
  SlabState& s = r.s;
  const std::vector<double>& solution = ReactionSolution(r.check);
  for (int n = from; n <= Count(s.NNODE); ++n) {
    if (s.NCON(n) == 0) {
      if (s.SUBR(n) > -NilForce(s)) continue;
      s.NCON(n) = 1;
      const std::vector<int> hold = NodesThatHold(s, flags);
      s.NCON(n) = 0;
      if (std::find(hold.begin(), hold.end(), n) == hold.end()) return n;
    } else {
      const double w = SolvedDeflection(s, solution, Eq(s, n, 1));
      if (w - (GapActs(s, n) ? s.CURL(n) : 0.0) > kUnseenDeflection) return n;
    }
  }
  return 0;
}

// Every node whose contact breaks a condition (from `first`, the first such node, on) changed at once,
// where that makes a contact not solved before in the period, and each node has not had its change yet
// (a change at once counts as one); returns whether it was. Many nodes in contact that the gap rule
// kept pulling leave together so, where a node a cycle would take a cycle each.
bool ChangeEveryBroken(SlabRun& r, const std::vector<std::int16_t>& flags, int first) {
  SlabState& s = r.s;
  SecondChances& c = ChancesOf(r);
  std::vector<int> broken;
  for (int n = first; n != 0; n = FirstBrokenContact(r, flags, n + 1)) broken.push_back(n);
  if (broken.size() < 2 || c.flips >= Count(s.NNODE)) return false;
  r.check.contact.solved.push_back(flags);
  for (const int n : broken) s.NCON(n) = s.NCON(n) == 0 ? 1 : 0;
  if (ComesBack(r)) {
    for (const int n : broken) s.NCON(n) = flags[static_cast<std::size_t>(n)];
    return false;
  }
  for (int n = 1; n <= Count(s.NNODE); ++n) s.NCONP(n) = flags[static_cast<std::size_t>(n)];
  ++c.flips;
  return true;
}

// Whether a node in contact pulls where its leaving would free a slab: with dowels of a gap, the slab
// may hang on them, which the dowels bearing otherwise would hold without a pull.
bool PullsWhereItHolds(const SlabState& s) {
  for (int n = 1; n <= Count(s.NNODE); ++n)
    if (s.NCON(n) == 0 && s.SUBR(n) <= -NilForce(s)) return true;
  return false;
}

// Where the contact of slabs joined by dowels with a gap first settles (by the cycles, or by the
// conditions alone) with a node in contact that pulls where its leaving would free a slab: the contact
// is taken from the answer of its complementarity problem, where it can be formed and its answer
// differs, and the cycles go on from it in double precision (a slab the answer leaves carrying nothing
// is put at rest once they settle). Returns whether it was.
bool TakeComplementaryAnswer(SlabRun& r) {
  SlabState& s = r.s;
  SecondChances& c = ChancesOf(r);
  if (c.complementary || !LiquidGapComplementarityApplies(r) || !PullsWhereItHolds(s)) return false;
  c.complementary = true;
  c.finishedAt = std::max(c.finishedAt, static_cast<int>(s.NCY));
  r.check.precise = true;
  const ComplementaryAnswer answer = ComplementaryContact(r);
  if (answer.flags.empty() || answer.flags == ContactFlags(r)) return false;
  c.byConditions = false;
  r.log.Line("THE CONTACT CYCLES END IN A CONTACT THAT BREAKS A CONDITION OF CONTACT, SO THEY GO ON FROM THE ANSWER "
             "OF ITS COMPLEMENTARITY PROBLEM, IN DOUBLE PRECISION.");
  r.Display();
  for (int n = 1; n <= Count(s.NNODE); ++n) {
    s.NCONP(n) = s.NCON(n);
    s.NCON(n) = answer.flags[static_cast<std::size_t>(n)];
  }
  c.answerRests.assign(static_cast<std::size_t>(Count(s.NNODE)) + 1, 0);
  const LooseSlab loose = SlabHeldByNothing(s, answer.jointBears);
  if (loose.slab != 0)
    for (int n = s.INITNP(loose.slab); n <= s.LASTNP(loose.slab); ++n) c.answerRests[static_cast<std::size_t>(n)] = 1;
  return true;
}

// A slab that the answer of the complementarity problem leaves carrying nothing lies wherever its
// dowels' gaps let it, and cycles that judged its nodes would carry it along their path, a node a
// cycle: its nodes keep the contact the answer left them (`before`, the flags the cycle was solved
// with) until the contact settles, and it is then put at rest.
void KeepTheAnswersRest(SlabRun& r, const std::vector<std::int16_t>& before) {
  const std::vector<char>& rests = ChancesOf(r).answerRests;
  for (std::size_t n = 1; n < rests.size(); ++n)
    if (rests[n]) r.s.NCON(static_cast<int>(n)) = before[n];
}

// Whether the cycle under way is the last the contact cycles may take: NCYCLE, or the cycles after a
// contact taken from the answer of its complementarity problem.
bool LastCycle(SlabRun& r) {
  const SecondChances& c = ChancesOf(r);
  return c.complementary && c.finishedAt != 0 ? r.s.NCY >= c.finishedAt + kCyclesAfterTheAnswer
                                              : r.s.NCY == r.s.NCYCLE;
}

// Where the contact settles in a state that breaks a condition (the gap rule keeps a node whose gap is
// within 1E-5 in contact, and the pull that gap makes may show), or once it is so judged: the contact
// is changed by the conditions alone, in double precision, until it meets them: every broken node at
// once while that leads somewhere new, else the first in node order alone, which ends by construction.
// Returns whether it changed.
bool ChangeByConditions(SlabRun& r) {
  SecondChances& c = ChancesOf(r);
  const std::vector<std::int16_t> flags = ContactFlags(r);
  const int n = FirstBrokenContact(r, flags);
  if (n == 0 && TakeComplementaryAnswer(r)) return true;
  if (!c.byConditions) {
    if (n == 0) return false;
    c.byConditions = true;
    c.finishedAt = std::max(c.finishedAt, static_cast<int>(r.s.NCY));
    r.check.precise = true;
    r.log.Line("THE CONTACT CYCLES END IN A CONTACT THAT BREAKS A CONDITION OF CONTACT, SO IT IS CHANGED BY "
               "THE CONDITIONS ALONE, IN DOUBLE PRECISION.");
    r.Display();
  }
  if (n != 0 && ChangeEveryBroken(r, flags, n)) return true;
  return ChangeFirstBroken(r, n);
}

// Whether a slab that no load presses down at any of its nodes (the weight left out) has most of its
// nodes out of contact: it hangs on its joints and turns about them on the few nodes that bear, and
// the liquid under those nodes, a spring far softer than the plates, alone holds the turn. The
// rounding of single precision then decides how far it turns and whether a node that touches bears
// (a weightless slab beyond a doweled joint, resting on one line of nodes: its far edge 0.6 % apart as
// far as the mesh was numbered).
bool ASlabLiftedTooCoarsely(const SlabState& s) {
  for (int k = 1; k <= Count(s.NSLAB); ++k) {
    int lifted = 0, nodes = 0;
    bool pressed = false;
    for (int n = s.INITNP(k); n <= s.LASTNP(k); ++n) {
      ++nodes;
      pressed = pressed || s.RLOAD(3 * (n - 1) + 1) > 0;
      if (s.NCON(n) != 0) ++lifted;
    }
    if (!pressed && 2 * lifted > nodes) return true;
  }
  return false;
}

// Whether the contact the step's solution was found with (NCON) stands on a solution too coarse to
// judge it by: most nodes lifted, or a slab that carries nothing of its own.
bool TooCoarseToJudge(const SlabRun& r) {
  return !r.check.precise && (LiftedTooCoarsely(r.s) || ASlabLiftedTooCoarsely(r.s));
}

// The contact step judged again on the solution in double precision, or after the passes that bring
// the cut band's iteration there; the system is that of the contact `before` it was solved with.
void JudgeAgainInDoublePrecision(SlabRun& r, const std::vector<std::int16_t>& before) {
  for (int n = 1; n <= Count(r.s.NNODE); ++n) r.s.NCON(n) = before[static_cast<std::size_t>(n)];
  if (ContactInDoublePrecision(r) == Precision::Refined) LiqCon(r);
}

// Whether node n, in contact, carries a nil reaction (SUBR): in double precision, one the tables do
// not show; in single precision, one whose release would move the node on its spring by less than
// half the last digit of the deflections (on a stiff liquid under large nodes, a rounding of the
// deflection far below what the tables show is a reaction of tens of pounds).
bool NilOnTheLiquid(const SlabRun& r, int n) {
  const SlabState& s = r.s;
  const double reaction = std::fabs(s.SUBR(n));
  if (r.check.precise) return reaction < NilForce(s);
  return reaction <= static_cast<double>(s.SUBMOD(n)) * s.AREA(n) * s.FSAF(s.IPER) * kUnseenDeflection;
}

// After slabs were moved to rest in the last contact cycle allowed (NCYCLE): the cycles go on, the
// contact judged by the conditions alone, a node a cycle, which ends by construction.
void GoOnAfterTheLastCycle(SlabRun& r) {
  SecondChances& c = ChancesOf(r);
  if (c.finishedAt != 0 || r.s.NCY < r.s.NCYCLE) return;
  c.finishedAt = static_cast<int>(r.s.NCY);
  c.byConditions = true;
}

// A node that leaves contact (in contact in `before`, out of it in NCON) whose leaving would free a
// slab, where the statics has it pull: the loads do work along the motion it alone holds, lifting it.
// It touches in no answer: the slabs tip along that motion, about the nodes that stay, until the first
// node out of contact that the motion brings down reaches the liquid's surface, and that node comes
// into contact in its place (returns whether one did). Else, with nothing to stop the motion or a pull
// the statics does not give, the node stays, as one whose pull is the rounding's.
bool TipsOver(SlabRun& r, const std::vector<std::int16_t>& before, int n) {
  SlabState& s = r.s;
  std::vector<std::int16_t> now = ContactFlags(r);
  for (int m = 1; m <= Count(s.NNODE); ++m) s.NCON(m) = before[static_cast<std::size_t>(m)];
  double pull = 0;
  for (const Pin& pin : NodesHoldingAlone(s))
    if (pin.node == n && std::isfinite(pin.reaction)) pull = -pin.reaction;
  for (int m = 1; m <= Count(s.NNODE); ++m) s.NCON(m) = now[static_cast<std::size_t>(m)];
  if (!(pull >= NilForce(s))) return false;
  const std::vector<double> along = MotionHeldAloneBy(s, before, n);
  if (along.empty()) return false;
  const std::vector<double>& solution = ReactionSolution(r.check);
  int first = 0;
  double least = 0;
  for (int m = 1; m <= Count(s.NNODE); ++m) {
    // Along the tip, node n lifts by one and node m comes down by -along[m].
    const double down = -along[static_cast<std::size_t>(m)];
    if (before[static_cast<std::size_t>(m)] == 0 || s.NCON(m) == 0 || !(down > 1e-9)) continue;
    const double lift = (GapActs(s, m) ? s.CURL(m) : 0.0) - SolvedDeflection(s, solution, Eq(s, m, 1));
    const double reach = std::max(lift, 0.0) / down;
    if (first == 0 || reach < least) first = m, least = reach;
  }
  if (first == 0) return false;
  s.NCON(first) = 0;
  return true;
}

// The nodes that move along the motions that only nodes at nil reaction hold (nil_held_rest.h), from
// the contact of NCON and the reactions SUBR; a node that alone holds a motion of a slab counts as one
// at nil reaction where the statics gives it none. A node's lift is that above the liquid's surface
// (the initial gap counted as in the reactions). No node moves where none is at nil reaction.
NilHeldNodes NilHeldOnTheLiquid(SlabRun& r) {
  SlabState& s = r.s;
  const std::vector<std::int16_t> flags = ContactFlags(r);
  std::vector<char> nil(flags.size(), 0);
  for (std::size_t n = 1; n < flags.size(); ++n)
    nil[n] = flags[n] == 0 && NilOnTheLiquid(r, static_cast<int>(n));
  for (const Pin& pin : NodesHoldingAlone(s))
    if (std::isfinite(pin.reaction) && std::fabs(pin.reaction) < NilForce(s)) nil[static_cast<std::size_t>(pin.node)] = 1;
  if (std::find(nil.begin(), nil.end(), 1) == nil.end()) return {};
  const std::vector<double>& solution = ReactionSolution(r.check);
  const SecondChances& c = ChancesOf(r);
  NilHeldNodes h{NilHeldMotions(s, flags, nil), std::vector<double>(flags.size(), 0.0), {}, {},
                 std::vector<double>(flags.size(), kTouchingAtRest)};
  for (int n = 1; n < static_cast<int>(flags.size()); ++n) {
    const auto i = static_cast<std::size_t>(n);
    if (h.along[i].empty()) continue;
    h.moving.push_back(n);
    h.pen[i] = SolvedDeflection(s, solution, Eq(s, n, 1)) - (GapActs(s, n) ? s.CURL(n) : 0.0);
    if (!c.refused[i]) h.resting.push_back(n);
    // A node in contact on its spring pulls by what it lies above the liquid's surface: it touches
    // at rest only within a lift whose pull is nil.
    const double spring = static_cast<double>(s.SUBMOD(n)) * s.AREA(n) * s.FSAF(s.IPER);
    if (spring > 0) h.touching[i] = std::min(kTouchingAtRest, NilForce(s) / spring);
  }
  return h;
}

void NodeTable(SlabRun& r, const char* heading, const std::function<float(int)>& value) {
  LineWriter& w = r.Rep();
  const int nnode = Count(r.s.NNODE);
  w.End();
  w.Text(heading).End();
  NodeValues(w, nnode, 5, "###", "#0.00000", value);
}

}  // namespace

void LiqMod(SlabRun& r) {
  SlabState& s = r.s;
  const int nnode = Count(s.NNODE);
  // 1. Previous solution to node order; the load vector.
  for (int n = 1; n <= nnode; ++n)
    for (int d = 1; d <= 3; ++d) {
      s.FPREV(3 * (n - 1) + d) = s.F(Eq(s, n, d));
      s.F(Eq(s, n, d)) = s.RLOAD(3 * (n - 1) + d);
    }
  // 2. Gap forces.
  const float fsaf = s.FSAF(s.IPER);
  std::vector<double>& rounding = r.check.rhsRounding;
  rounding.assign(static_cast<std::size_t>(s.NEQ) + 1, 0.0);
  for (int n = 1; n <= nnode; ++n)
    if (s.NCON(n) == 0 && GapActs(s, n)) {
      const long eq = Eq(s, n, 1);
      const double whole = s.F(eq) + static_cast<double>(s.AREA(n)) * s.CURL(n) * s.SUBMOD(n) * fsaf;
      s.F(eq) = static_cast<float>(whole);
      rounding[static_cast<std::size_t>(eq)] = whole - static_cast<double>(s.F(eq));
    }
  // 3. The dowels' gaps, iterated on (ISOLVE 0). The band holds every joint's springs (see
  // PlanStorage), so no coupling is carried here.
  if (s.ISOLVE != 0 || s.NJOINT == 0) return;
  const int njoint = Count(s.NJOINT);
  for (int J = 1; J <= njoint; ++J) {
    const bool alongY = s.KSIDE(J) <= 2;
    const int s1 = s.NSJ(1, J), s2 = s.NSJ(2, J);
    const int count = alongY ? s.NY(s2) : s.NX(s2);
    const int step1 = alongY ? 1 : s.NY(s1), step2 = alongY ? 1 : s.NY(s2);
    for (int K = 1; K <= count; ++K) {
      const int p = s.ISNN(1, J) + (K - 1) * step1, q = s.ISNN(2, J) + (K - 1) * step2;
      const int m = s.NJN(J) + K;
      const float d = s.FPREV(3 * (p - 1) + 1) - s.FPREV(3 * (q - 1) + 1);
      for (int side = 1; side <= 2; ++side) {
        const float sign = side == 1 ? 1.0f : -1.0f;
        const int node = side == 1 ? p : q;
        float add;
        // The dowel bears on what exceeds the gap, in the direction of the relative deflection.
        if (std::fabs(d) >= s.GDC(J))
          add = sign * (d >= 0 ? s.GDC(J) : -s.GDC(J)) * s.JNT(1, m) * s.SPCON(1, J);
        else
          add = sign * d * s.SPCON(1, J) * s.JNT(1, m);
        s.F(Eq(s, node, 1)) += add;
      }
    }
  }
}

void DisChe(SlabRun& r) {
  SlabState& s = r.s;
  s.ITFLAG = 0;
  if (s.ISOLVE != 0) return;
  if (s.IC % 2 == 0) {
    s.ITFLAG = 1;
    return;
  }
  // A switch of precision starts the divergence test afresh: its first change holds the switch, as
  // the first change of the iteration holds the whole deflection. The changes of an iteration
  // carried on by extrapolation are judged with those before the move.
  const bool restart = r.check.restartDivergence || s.IC == 1;
  s.DIFF0 = restart || r.check.extrapolated ? 1000000.0f : s.DIFF;
  r.check.restartDivergence = false;
  const float w = CheckNodeDeflection(s);
  s.DIFF = w - s.FOLD;
  s.FOLD = w;
  if (restart)
    r.check.changes.clear();
  else
    r.check.changes.push_back(s.DIFF);
  if (s.NDAMA == 0)
    r.Rep().Text("ITERATION NO. (IC) =").Text(LnUpFirst(s.IC, 2, "#0")).Text(" DIFFERENCE IN DEFLECTION = ")
        .Text(LnUp(s.DIFF, 12, "##0.00000000")).End();
  // An iteration carried on by extrapolation is judged by the change of every deflection: the check
  // node alone may have arrived where others have not. One that carries the gap of a joint's dowels
  // is judged by the change of the joints' relative deflections as well: the edges of a joint move
  // apart slowly where the check node may not see it.
  const float gapChange = DowelGapChange(r);
  const ComparedChange compared = CompareSolution(r);
  float change = r.check.extrapolated ? compared.change : s.DIFF;
  const float scale = r.check.extrapolated ? compared.scale : w;
  if (std::fabs(gapChange) > std::fabs(change)) change = gapChange;
  // The test of the change: absolute, or relative to the deflection (the absolute change decides at a
  // check node that does not move).
  const bool small = std::fabs(change) < 0.00001f ||
                     (scale == 0.0f ? !(std::fabs(change) > s.DEL) : !(std::fabs(change / scale) > s.DEL));
  IterationWatch& watch = r.check.iteration;
  if (!small) {
    // A change that grows once on its way down is no divergence: the test judges the trend. Nor is
    // one that the tolerance as read accepts: the tightened tolerance asks for more than the answer
    // needs, and the change may be the last of a dowel's gap closing or opening.
    const bool readTolerance = std::fabs(s.DIFF) < 0.00001f || (w != 0.0f && !(std::fabs(s.DIFF / w) > s.DEL0));
    if (s.IC % 10 == 1 && s.IC != 1 && !readTolerance && Diverging(r.check.changes, s.FMAX)) {
      if (SolveWholeWhereItDiverges(r)) return;
      // Solved whole already: where the dowels with a gap turn it away, it goes on from their fixed point.
      if (GoOnFromSettledGapDowels(r)) return;
      r.host.Message(" DF= " + LnUp(s.DIFF, 12, "0.0000E+00") +
                     "  ITERATION DOES NOT CONVERGE TO THE DESIRED ACCURACY, SO COMPUTATION IS STOPPED." +
                     (r.check.largeSolvesWhole ? kLargeSolvesWhole : ""));
      s.ISTOP = 1;
    }
    JudgeIteration(watch, change, false, scale, s.DEL, s.DEL0, s.IC);
    s.ITFLAG = 1;
    return;
  }
  // A small change may still leave much to come when the iteration contracts slowly; and once it
  // is small, its growth is the noise of single precision, not a divergence.
  if (JudgeIteration(watch, change, true, scale, s.DEL, s.DEL0, s.IC) == IterationEnd::Continue) s.ITFLAG = 1;
}

void LiquidReactions(SlabState& s, const std::vector<double>& solution) {
  const int nnode = Count(s.NNODE);
  const float fsaf = s.FSAF(s.IPER);
  s.FOSUM = 0;
  s.SUBSUM = 0;
  for (int n = 1; n <= nnode; ++n) {
    s.FOSUM += s.RLOAD(3 * (n - 1) + 1);
    const double w = SolvedDeflection(s, solution, Eq(s, n, 1));
    if (s.NCON(n) != 0)
      s.SUBR(n) = 0;
    else if (GapActs(s, n))
      s.SUBR(n) = static_cast<float>(static_cast<double>(s.SUBMOD(n)) * fsaf * (w - s.CURL(n)) * s.AREA(n));
    else
      s.SUBR(n) = static_cast<float>(static_cast<double>(s.SUBMOD(n)) * fsaf * w * s.AREA(n));
    s.SUBSUM += s.SUBR(n);
  }
}

void LiqCon(SlabRun& r) {
  SlabState& s = r.s;
  const int nnode = Count(s.NNODE);
  // 1. Reactions.
  LiquidReactions(s, ReactionSolution(r.check));
  const bool updates = s.NCYCLE != 1 || s.NWT != 0;
  bool skipUpdate = false;
  // 2. Force balance.
  if (s.ISOLVE == 0 && std::fabs(s.DIFF) >= 0.00001f && s.FOSUM >= 1.0f) {
    const float ratio = std::fabs((s.FOSUM - s.SUBSUM) / s.FOSUM);
    if (s.NSTAGE != 0 || ratio > s.DEL0) {
      s.ITFLAG = 1;
      s.DEL = static_cast<float>(s.DEL * 0.01);
      skipUpdate = true;
    }
  }
  if (!skipUpdate) {
    // 3. Contact update.
    s.CHG = 0;
    bool changed = false;
    if (updates && ChancesOf(r).byConditions) {
      for (int n = 1; n <= nnode; ++n) s.GAP(n) = s.CURL(n) - s.F(Eq(s, n, 1));
      changed = ChangeByConditions(r);
      if (changed) s.CHG = 1;
    } else if (updates) {
      const std::vector<std::int16_t> before = ContactFlags(r);
      for (int n = 1; n <= nnode; ++n) {
        s.GAP(n) = s.CURL(n) - s.F(Eq(s, n, 1));
        s.NCON(n) = s.GAP(n) > 0.00001f ? 1 : 0;
      }
      KeepTheAnswersRest(r, before);
      // A node whose leaving would free a slab stays in contact: it touches. Its gap, which shows
      // in the table, is then the rounding of single precision.
      bool doubt = false;
      for (const int n : NodesThatHold(s, before)) {
        if (TipsOver(r, before, n)) continue;
        s.NCON(n) = 0;
        doubt = doubt || s.GAP(n) >= kUnseenDeflection;
      }
      // Cycles that would go round may owe it to the rounding as well, and so may a contact that
      // settles on a node that alone holds a slab: it carries what the loads do along the slab's
      // free motion, often nothing.
      if (!r.check.precise) doubt = doubt || RoundingMayDecide(r, before);
      // So may a contact that settles with most of the slabs lifted, or most of a slab that carries
      // nothing of its own, nothing pressing them down.
      if (ContactFlags(r) == before && TooCoarseToJudge(r)) doubt = true;
      if (doubt && !r.check.precise) {
        JudgeAgainInDoublePrecision(r, before);
        return;
      }
      changed = ContactChanged(r, before);
      if (changed && s.NCYCLE != 1 && LastCycle(r)) {
        // The last cycle allowed, and the contact still changes: the contact it was solved with stands
        // where it meets every condition; else it is changed a node a cycle by the conditions alone.
        for (int n = 1; n <= nnode; ++n) s.NCON(n) = before[static_cast<std::size_t>(n)];
        // That contact stands on the step's solution: where single precision is too coarse to judge
        // it, the step is judged again in double precision.
        if (TooCoarseToJudge(r)) {
          JudgeAgainInDoublePrecision(r, before);
          return;
        }
        changed = ChangeByConditions(r);
      }
      if (changed) s.CHG = 1;
    }
    // 4. Final tightening.
    if (!changed && s.NSTAGE != 1 && s.ISOLVE == 0 && s.DIFF != 0) {
      s.NSTAGE += 1;
      s.DEL = static_cast<float>(s.DEL * 0.01);
      s.ITFLAG = 1;
    }
    // The contact settled: where it breaks a condition, it is changed by the conditions alone.
    if (updates && !changed && s.ITFLAG == 0 && !ChancesOf(r).byConditions && ChangeByConditions(r)) s.CHG = 1;
    // The contact settled and meets every condition: slabs that only nodes at nil reaction hold are
    // moved to the position of least lift at which they rest, a change of the contact.
    if (updates && s.CHG == 0 && s.ITFLAG == 0 && !ChancesOf(r).moved && MoveToLeastLift(r, NilHeldOnTheLiquid(r))) {
      s.CHG = 1;
      GoOnAfterTheLastCycle(r);
    }
  }
  // The contact settled: slabs held by nothing are put at rest.
  if (updates && s.CHG == 0 && s.ITFLAG == 0) {
    RestSlabsHeldByNothing(r);
    NameSlabsAtRest(r, NilHeldOnTheLiquid(r));
  }
  // 5. Gap table.
  if (updates)
    NodeTable(r, "THE GAP (GAP) AT EACH NODE IS: (GAP IS POSITIVE,PRECOMPRESSION NEGATIVE)",
              [&](int n) { return s.GAP(n); });
  // 6. Deflections.
  if (s.ITFLAG == 1 || s.CHG == 1) return;
  if (s.NDAMA == 0)
    NodeTable(r, "DEFLECTIONS OF SLABS (F) ARE: (DOWNWARD POSITIVE)",
              [&](int n) { return s.F(Eq(s, n, 1)) - s.CURL(n); });
}

}  // namespace pave::slab
