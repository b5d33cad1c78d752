#include "slab_analysis/liquid_contact.h"

#include <algorithm>
#include <cmath>

#include "common/number_format.h"
#include "slab_analysis/contact_cycles.h"
#include "slab_analysis/free_slabs.h"
#include "slab_analysis/joint_pairs.h"
#include "slab_analysis/least_lift_rest.h"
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

// Where the contact settles in a state that breaks a condition (the gap rule keeps a node whose gap is
// within 1E-5 in contact, and the pull that gap makes may show), or once it is so judged: the contact
// is changed by the conditions alone, in double precision, until it meets them: every broken node at
// once while that leads somewhere new, else the first in node order alone, which ends by construction.
// Returns whether it changed.
bool ChangeByConditions(SlabRun& r) {
  SecondChances& c = ChancesOf(r);
  const std::vector<std::int16_t> flags = ContactFlags(r);
  const int n = FirstBrokenContact(r, flags);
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
      // A node whose leaving would free a slab stays in contact: it touches. Its gap, which shows
      // in the table, is then the rounding of single precision.
      bool doubt = false;
      for (const int n : NodesThatHold(s, before)) {
        s.NCON(n) = 0;
        doubt = doubt || s.GAP(n) >= kUnseenDeflection;
      }
      // Cycles that would go round may owe it to the rounding as well, and so may a contact that
      // settles on a node that alone holds a slab: it carries what the loads do along the slab's
      // free motion, often nothing.
      if (!r.check.precise) doubt = doubt || RoundingMayDecide(r, before);
      // So may a contact that settles with most of the slabs lifted, nothing pressing them down.
      if (!r.check.precise && ContactFlags(r) == before && LiftedTooCoarsely(s)) doubt = true;
      if (doubt && !r.check.precise) {
        // The step is judged again on the solution in double precision, or after the passes that
        // bring the cut band's iteration there; the system is that of the contact it was solved with.
        for (int n = 1; n <= nnode; ++n) s.NCON(n) = before[static_cast<std::size_t>(n)];
        if (ContactInDoublePrecision(r) == Precision::Refined) LiqCon(r);
        return;
      }
      changed = ContactChanged(r, before);
      if (changed && s.NCYCLE != 1 && s.NCY == s.NCYCLE) {
        // The last cycle allowed, and the contact still changes: the contact it was solved with stands
        // where it meets every condition; else it is changed a node a cycle by the conditions alone.
        for (int n = 1; n <= nnode; ++n) s.NCON(n) = before[static_cast<std::size_t>(n)];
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
  }
  // The contact settled: slabs held by nothing are put at rest.
  if (updates && s.CHG == 0 && s.ITFLAG == 0) RestSlabsHeldByNothing(r);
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
