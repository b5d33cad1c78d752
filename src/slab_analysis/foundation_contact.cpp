// Stiffness and contact of a solid or layered foundation: the foundation stiffness of a contact
// cycle, the right-hand side of a solution pass and the contact step of a load group.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "common/number_format.h"
#include "slab_analysis/contact_cycles.h"
#include "slab_analysis/contact_finish.h"
#include "slab_analysis/foundation_steps.h"
#include "slab_analysis/free_slabs.h"
#include "slab_analysis/joint_geometry.h"
#include "slab_analysis/least_lift_rest.h"
#include "slab_analysis/matrix_inversion.h"
#include "slab_analysis/nil_held_rest.h"
#include "slab_analysis/numbering.h"
#include "slab_analysis/report_helpers.h"
#include "slab_analysis/slabs_set_aside.h"
#include "slab_analysis/tied_points.h"

namespace pave::slab {

namespace {

// Packed symmetric matrix at an offset of SK: entry of the smaller and the larger node number.
struct Packed {
  float* base;
  float& operator()(long i, long j) const {
    if (i > j) std::swap(i, j);
    return base[j * (j - 1) / 2 + i];
  }
};

Packed FoundationMatrix(SlabState& s) { return {s.SK.data() + static_cast<long>(s.AVAIL)}; }
Packed FlexibilityCopy(SlabState& s) { return {s.SK.data() + static_cast<long>(s.NSK3)}; }

// The nodes that lie at the point of node P (P first), and how many of them are in contact.
struct Group {
  int members[5] = {};
  int size = 0;
  int contact = 0;
};

Group GroupOf(const SlabState& s, int P) {
  Group g;
  const int type = s.NDTY(P);
  if (type == 1) {
    g.members[g.size++] = P;
    g.contact = 1;
    return g;
  }
  if (type == 2) {
    g.members[g.size++] = P;
    g.members[g.size++] = s.NPOP(P);
  } else if (type == 3) {
    for (int k = 1; k <= s.NTSM3; ++k) {
      if (s.NPSM3(1, k) != P) continue;
      for (int R = 1; R <= 3; ++R) g.members[g.size++] = s.NPSM3(R, k);
      break;
    }
  } else {
    for (int k = 1; k <= static_cast<int>(s.NTSM); ++k) {
      if (static_cast<int>(s.NPSM(1, k)) != P) continue;
      for (int R = 1; R <= 4; ++R) g.members[g.size++] = static_cast<int>(s.NPSM(R, k));
      break;
    }
  }
  for (int i = 0; i < g.size; ++i)
    if (s.NCON(g.members[i]) == 0) ++g.contact;
  return g;
}

// Whether a node out of contact is taken out of the foundation.
bool TakenOut(const SlabState& s, int J) {
  if (s.NCON(J) == 0) return false;
  if (s.NPOP(J) == 0) return true;
  const int type = s.NDTY(J);
  if (type == 2) return s.NCON(s.NPOP(J)) != 0;
  if (type == 3) {
    for (int k = 1; k <= s.NTSM3; ++k)
      if (s.NPSM3(1, k) == J) return !(s.NCON(s.NPSM3(2, k)) == 0 || s.NCON(s.NPSM3(3, k)) == 0);
    return true;
  }
  if (type == 4) {
    for (int k = 1; k <= static_cast<int>(s.NTSM); ++k)
      if (static_cast<int>(s.NPSM(1, k)) == J) {
        for (int R = 2; R <= 4; ++R)
          if (s.NCON(static_cast<long>(s.NPSM(R, k))) == 0) return false;
        return true;
      }
    return true;
  }
  return true;
}

// How far the slab at node n, out of contact, lies below the deflected subgrade surface SUBD (the
// initial gap or precompression counted as in the reactions).
double Penetration(const SlabState& s, int n) {
  const double curl = GapCounts(s, n) ? s.CURL(n) : 0.0;
  return static_cast<double>(s.F(3 * (n - 1) + 1)) - curl - s.SUBD(n);
}

// Whether the pull of node n, in contact, shows in the table of SUMP: beyond half its last digit.
bool PullShows(const SlabState& s, int n) { return s.SUMP(n) <= -NilForce(s); }

// Whether node n, in contact, touches the subgrade without a pull that the tables could show. In
// double precision its pull does not show in the table of SUMP; in single precision, where the
// rounding may well show there, its pull released would move the subgrade's surface under it by less
// than half the last digit of the deflections.
bool Touches(SlabState& s, Packed Fl, int n, bool precise) {
  if (precise) return !PullShows(s, n);
  const int a = s.NDTY(n) != 0 ? n : s.NPOP(n);
  return -static_cast<double>(s.SUMP(n)) * Fl(a, a) <= kUnseenDeflection;
}

// Whether node n, out of contact, may be kept out only by its leaving: it holds a precompression,
// which it dropped, or another node of its point is in contact and took the point's whole stiffness.
bool KeptOutByLeaving(const SlabState& s, int n) {
  if (s.NCON(n) == 0) return false;
  if (s.PCOMP(n) > 0) return true;
  if (s.NPOP(n) == 0) return false;
  const Group g = GroupOf(s, s.NDTY(n) != 0 ? n : s.NPOP(n));
  for (int a = 0; a < g.size; ++a)
    if (g.members[a] != n && s.NCON(g.members[a]) == 0) return true;
  return false;
}

// Nodes at nil reaction may hold a motion of a slab that the nodes whose reaction shows and the joints
// leave free: a slab without weight that hangs on a joint's springs and turns about the joint line
// until its far corners touch, or that rests on its joint line and turns until nodes of its second
// column touch, or two such slabs in a row, hinged to each other. Where it rests along that motion is
// not determined by the balance, which is the same wherever its nodes keep off the subgrade, nor which
// of the nodes that touch there carry the nil reaction; left to the cycles, the rounding and the first
// guess would decide both. So a node at nil reaction that holds such a motion stays in contact, even
// where it pulls by less than the tables show, and once the contact is settled the slabs are moved
// along the motion to the position of least lift at which they rest: of the sets of nodes that can
// hold the motion and whose touching keeps every node off the subgrade, the one whose nodes lift least.
// Every node that touches there is in contact (its mirror image too). They are moved once a load
// group, and the report says that the loads do not fix the position of those slabs.

// The nodes in contact in `flags` (index 1..NNODE) whose reaction (SUMP) is nil: it does not show in
// the tables. Nodes that share their point with nodes of other slabs, or that hold a precompression,
// are left out: their contact moves the stiffness of the point or drops the precompression.
std::vector<char> NilReactions(const SlabState& s, const std::vector<std::int16_t>& flags) {
  std::vector<char> nil(flags.size(), 0);
  const double nilForce = NilForce(s);
  for (int n = 1; n < static_cast<int>(flags.size()); ++n)
    nil[static_cast<std::size_t>(n)] = flags[static_cast<std::size_t>(n)] == 0 && s.NPOP(n) == 0 && s.PCOMP(n) == 0 &&
                                       std::fabs(s.SUMP(n)) < nilForce;
  return nil;
}

// The nodes at nil reaction in `flags` that hold, together, a motion that the others leave free.
std::vector<int> NilHolders(const SlabState& s, const std::vector<std::int16_t>& flags) {
  const std::vector<char> nil = NilReactions(s, flags);
  if (std::find(nil.begin(), nil.end(), 1) == nil.end()) return {};
  const std::vector<std::vector<double>> along = NilHeldMotions(s, flags, nil);
  std::vector<int> holders;
  for (std::size_t n = 1; n < nil.size(); ++n)
    if (nil[n] && !along[n].empty()) holders.push_back(static_cast<int>(n));
  return holders;
}

// The nodes that move along the motions that only nodes at nil reaction hold, from the contact of
// NCON; a node that alone holds a motion of a slab counts as one at nil reaction where the statics
// gives it none. No node moves where none is at nil reaction.
NilHeldNodes NilHeld(SlabRun& r, const std::vector<Pin>& pins) {
  SlabState& s = r.s;
  const std::vector<std::int16_t> flags = ContactFlags(r);
  std::vector<char> nil = NilReactions(s, flags);
  for (const Pin& pin : pins)
    if (std::isfinite(pin.reaction) && std::fabs(pin.reaction) < NilForce(s) && s.PCOMP(pin.node) == 0)
      nil[static_cast<std::size_t>(pin.node)] = 1;
  if (std::find(nil.begin(), nil.end(), 1) == nil.end()) return {};
  const SecondChances& c = ChancesOf(r);
  NilHeldNodes h{NilHeldMotions(s, flags, nil), std::vector<double>(flags.size(), 0.0), {}, {}, {}};
  for (int n = 1; n < static_cast<int>(flags.size()); ++n) {
    const auto i = static_cast<std::size_t>(n);
    if (h.along[i].empty()) continue;
    h.moving.push_back(n);
    h.pen[i] = Penetration(s, n);
    if (s.NPOP(n) == 0 && s.PCOMP(n) == 0 && !c.refused[i]) h.resting.push_back(n);
  }
  return h;
}

// Once the contact is settled: the slabs that only nodes at nil reaction hold are moved to the
// position of least lift at which they rest, and every node that touches there is in contact (returns
// whether the contact changed).
bool RestAtLeastLift(SlabRun& r, const std::vector<Pin>& pins) {
  if (ChancesOf(r).moved) return false;
  return MoveToLeastLift(r, NilHeld(r, pins));
}

// A node that alone holds a motion of a slab carries what the loads do along it, whatever the
// arithmetic: the plates' stiffness, held in single precision, does not quite vanish along a rigid
// motion, and what it leaves over shows as a reaction at the node (a slab that hangs on a joint's
// springs and turns about the joint line on one node pulls on it by a fraction of a pound where the
// loads leave it nothing). Once the contact is settled, and the slabs rest where they are, such a
// node's reaction is the statics' one.
void ShowTheStaticsAtPins(SlabState& s, const std::vector<Pin>& pins) {
  for (const Pin& pin : pins)
    if (std::isfinite(pin.reaction))
      s.SUMP(pin.node) = static_cast<float>(static_cast<double>(s.PCOMP(pin.node)) + pin.reaction);
}

void SettlePins(SlabRun& r) {
  SlabState& s = r.s;
  const std::vector<Pin> pins = NodesHoldingAlone(s);
  if (RestAtLeastLift(r, pins)) return;
  ShowTheStaticsAtPins(s, pins);
}

// How far a node out of contact may lie below the subgrade without its contact counting it: what the
// tables of deflections cannot show, and no more than a thousandth of the slabs' largest deflection.
// On a stiff foundation the deflections are small against the tables' last digit: a node left below
// the subgrade by a share of them that the tables hide still moves the slab's bending.
double UnseenPenetration(const SlabState& s) {
  double largest = 0;
  for (int n = 1; n <= Count(s.NNODE); ++n) largest = std::max(largest, std::fabs(static_cast<double>(s.F(3 * (n - 1) + 1))));
  return std::min(kUnseenDeflection, kUnseenShareOfTheDeflection * largest);
}

// The first node, in node order, whose contact breaks a condition of contact: in contact, it pulls by
// more than the tables show, or out of contact, it lies below the subgrade by more than they show (or
// than its share of the deflections, UnseenPenetration); 0 where none does.
int FirstBrokenContact(const SlabState& s) {
  const double unseen = UnseenPenetration(s);
  for (int n = 1; n <= Count(s.NNODE); ++n)
    if (s.NCON(n) == 0 ? PullShows(s, n) : Penetration(s, n) > unseen) return n;
  return 0;
}

bool MeetsConditions(const SlabState& s) { return FirstBrokenContact(s) == 0; }

// Whether the cycle under way is the last the contact cycles may take: NCYCLE, or the cycles after a
// contact taken from the answer of its complementarity problem.
bool LastCycle(SlabRun& r) {
  const SecondChances& c = ChancesOf(r);
  return c.finishedAt != 0 ? r.s.NCY >= c.finishedAt + kCyclesAfterTheAnswer : r.s.NCY == r.s.NCYCLE;
}

// Where the cycles end in a contact that breaks a condition (NCON the contact the step was solved
// with): the first time, the contact is taken from the answer of its complementarity problem, where the
// problem can be formed and its answer differs, and the cycles go on from it; where that answer is the
// contact itself, the contact stands (`held`): what it breaks is the rounding of the cycle's solution.
// Else, and where they end so once more, the contact is judged by the conditions alone. Either way in
// double precision. Returns whether the contact changed.
bool Finish(SlabRun& r, bool& held) {
  held = false;
  SlabState& s = r.s;
  SecondChances& c = ChancesOf(r);
  c.finishedAt = std::max(c.finishedAt, static_cast<int>(s.NCY));
  r.check.precise = true;
  if (!c.complementary && ComplementarityApplies(r)) {
    c.complementary = true;
    const ComplementaryAnswer answer = ComplementaryContact(r);
    const std::vector<std::int16_t>& flags = answer.flags;
    // A slab that the answer leaves carrying nothing, with no dowel of its joints bearing, lies
    // wherever the gaps let it, and the cycles that would go on from the answer carry it along their
    // path: nothing in the problem places it. (A slab set aside is no part of the problem.)
    if (!flags.empty()) {
      const std::vector<LooseSlab> loose = NotSetAside(r, SlabsHeldByNothing(s, answer.jointBears));
      if (!loose.empty()) StopWhereASlabIsHeldByNothing(r, loose.front());
    }
    if (!flags.empty() && flags != ContactFlags(r)) {
      r.log.Line("THE CONTACT CYCLES END IN A CONTACT THAT BREAKS A CONDITION OF CONTACT, SO THEY GO ON FROM THE ANSWER "
                 "OF ITS COMPLEMENTARITY PROBLEM, IN DOUBLE PRECISION.");
      r.Display();
      for (int n = 1; n <= Count(s.NNODE); ++n) {
        s.NCONP(n) = s.NCON(n);
        s.NCON(n) = NodeSetAside(r, n) ? 1 : flags[static_cast<std::size_t>(n)];
      }
      return true;
    }
    held = !flags.empty();
    if (held) return false;
  }
  c.byConditions = true;
  r.log.Line("THE CONTACT CYCLES END IN A CONTACT THAT BREAKS A CONDITION OF CONTACT, SO IT IS CHANGED A NODE A CYCLE BY "
             "THE CONDITIONS ALONE, IN DOUBLE PRECISION.");
  r.Display();
  return ChangeFirstBroken(r, FirstBrokenContact(s));
}

}  // namespace

bool GapCounts(const SlabState& s, int J) {
  return s.NTEMP != 0 || s.NUDL(s.LG) == 0 || s.CURL(J) > 0;
}

void SolSti(SlabRun& r) {
  SlabState& s = r.s;
  SetAsideAtTheStart(r);
  const int nnode = static_cast<int>(s.NNODE);
  const long ntri = static_cast<long>(s.NTRI);
  Packed K = FoundationMatrix(s);
  const float* copy = s.SK.data() + static_cast<long>(s.NSK3);
  for (long k = 1; k <= ntri; ++k) K.base[k] = copy[k];

  std::vector<char> out(static_cast<std::size_t>(nnode) + 1, 0);
  for (int J = 1; J <= nnode; ++J) out[static_cast<std::size_t>(J)] = TakenOut(s, J) ? 1 : 0;
  for (int I = 1; I <= nnode; ++I) {
    for (int J = I; J <= nnode; ++J)
      if (out[static_cast<std::size_t>(J)]) K(I, J) = 0;
    if (out[static_cast<std::size_t>(I)]) K(I, I) = 1.0e20f;
  }

  try {
    r.check.indefiniteFoundation = MatInv(K.base, nnode, r.log) > 0;
  } catch (const std::domain_error& e) {
    throw ArithmeticError(e.what());
  }

  const float fsaf = s.FSAF(s.IPER);
  for (long k = 1; k <= ntri; ++k) K.base[k] = static_cast<float>(static_cast<double>(fsaf) * K.base[k]);

  if (s.NSLAB == 1) return;
  for (int I = 1; I <= nnode; ++I) {
    if (s.NDTY(I) == 0) continue;
    const Group gi = GroupOf(s, I);
    if (gi.contact == 0) continue;
    for (int J = I; J <= nnode; ++J) {
      if (s.NDTY(J) == 0 || (s.NDTY(I) == 1 && s.NDTY(J) == 1)) continue;
      const Group gj = J == I ? gi : GroupOf(s, J);
      if (gj.contact == 0) continue;
      const float v = static_cast<float>(static_cast<double>(K(I, J)) / (gi.contact * gj.contact));
      if (J == I) {
        const float diag = static_cast<float>(static_cast<double>(gi.contact) * v);
        for (int a = 0; a < gi.size; ++a) K(gi.members[a], gi.members[a]) = diag;
      } else {
        for (int a = 0; a < gi.size; ++a)
          for (int b = 0; b < gj.size; ++b) K(gi.members[a], gj.members[b]) = v;
      }
    }
  }
}

void SolMod(SlabRun& r) {
  SlabState& s = r.s;
  const int nnode = static_cast<int>(s.NNODE);
  const int neq = static_cast<int>(s.NEQ);
  for (int i = 1; i <= neq; ++i) {
    s.FPREV(i) = s.F(i);
    s.F(i) = s.RLOAD(i);
  }
  Packed K = FoundationMatrix(s);
  const long bandNodes = SolvedBand(r) / 3;
  std::vector<char> gapCounts(static_cast<std::size_t>(nnode) + 1);
  for (int J = 1; J <= nnode; ++J) gapCounts[static_cast<std::size_t>(J)] = GapCounts(s, J);
  std::vector<double>& rounding = r.check.rhsRounding;
  rounding.assign(static_cast<std::size_t>(neq) + 1, 0.0);
  for (int I = 1; I <= nnode; ++I) {
    if (s.NCON(I) != 0) continue;
    double f = s.F(3 * (I - 1) + 1);
    double whole = f;  // the same sum in double precision
    for (int J = 1; J <= nnode; ++J) {
      if (s.NCON(J) != 0) continue;
      const float k = K(I, J);
      const bool gc = gapCounts[static_cast<std::size_t>(J)];
      if (std::labs(J - I) < bandNodes) {
        if (gc) {
          f = static_cast<float>(f + static_cast<double>(k) * s.CURL(J));
          whole += static_cast<double>(k) * s.CURL(J);
        }
      } else {
        const float wprev = s.FPREV(3 * (J - 1) + 1);
        const double w = gc ? static_cast<double>(wprev) - s.CURL(J) : wprev;
        f = static_cast<float>(f - static_cast<double>(k) * static_cast<float>(w));
        whole -= static_cast<double>(k) * w;
      }
    }
    s.F(3 * (I - 1) + 1) = static_cast<float>(f);
    rounding[static_cast<std::size_t>(3 * (I - 1) + 1)] = whole - static_cast<double>(s.F(3 * (I - 1) + 1));
  }

  if (s.ISOLVE != 0 || s.NJOINT == 0) return;
  for (int J = 1; J <= static_cast<int>(s.NJOINT); ++J) {
    if (JointOpen(r, J)) continue;
    const JointLine line = JointLineOf(s.KSIDE(J), s.NY(s.NSJ(1, J)), s.NY(s.NSJ(2, J)), s.NX(s.NSJ(2, J)));
    const float gdc = s.GDC(J);
    const float sp1 = s.SPCON(1, J);
    for (int Kp = 1; Kp <= line.pairs; ++Kp) {
      const int p = s.ISNN(1, J) + (Kp - 1) * line.step1;
      const int q = s.ISNN(2, J) + (Kp - 1) * line.step2;
      const int m = s.NJN(J) + Kp;
      const float d = static_cast<float>(static_cast<double>(s.FPREV(3 * (p - 1) + 1)) - s.FPREV(3 * (q - 1) + 1));
      // The spring in the matrix acts on the whole relative deflection d; the dowel bears only on
      // what exceeds the gap, with the sign of d.
      const double gap = d >= 0 ? gdc : -static_cast<double>(gdc);
      for (int side = 1; side <= 2; ++side) {
        const int node = side == 1 ? p : q;
        const double sign = side == 1 ? 1.0 : -1.0;
        float& fr = s.F(3 * (node - 1) + 1);
        if (std::fabs(d) >= gdc)
          fr = static_cast<float>(fr + sign * gap * s.JNT(1, m) * sp1);
        else
          fr = static_cast<float>(fr + sign * d * sp1 * s.JNT(1, m));
      }
    }
    for (int Kp = 1; Kp <= line.pairs; ++Kp) {
      const int p = s.ISNN(1, J) + (Kp - 1) * line.step1;
      const int q = s.ISNN(2, J) + (Kp - 1) * line.step2;
      const int m = s.NJN(J) + Kp;
      if (q < p + bandNodes) continue;
      for (int M : {1, line.momentDegree}) {
        const double k = static_cast<double>(s.SPCON(M, J)) * s.JNT(M, m);
        s.F(3 * (p - 1) + M) = static_cast<float>(s.F(3 * (p - 1) + M) + k * s.FPREV(3 * (q - 1) + M));
        s.F(3 * (q - 1) + M) = static_cast<float>(s.F(3 * (q - 1) + M) + k * s.FPREV(3 * (p - 1) + M));
      }
    }
  }
}

void SolidReactions(SlabState& s, const std::vector<double>& solution) {
  const int nnode = static_cast<int>(s.NNODE);
  Packed K = FoundationMatrix(s);
  // The nodes in contact and the compression of the foundation under each.
  std::vector<int> inContact;
  std::vector<float> pressed;
  for (int J = 1; J <= nnode; ++J) {
    if (s.NCON(J) != 0) continue;
    inContact.push_back(J);
    const double w = SolvedDeflection(s, solution, 3L * (J - 1) + 1);
    pressed.push_back(static_cast<float>(GapCounts(s, J) ? w - s.CURL(J) : w));
  }
  s.FOSUM = 0;
  s.SUBSUM = 0;
  for (int I = 1; I <= nnode; ++I) {
    s.FOSUM = static_cast<float>(static_cast<double>(s.FOSUM) + s.RLOAD(3 * (I - 1) + 1));
    // A node out of contact bears nothing, even where it shares the stiffness of a point with nodes
    // of other slabs that are in contact: the equations hold that stiffness for those nodes only.
    if (s.NCON(I) != 0) {
      s.SUBR(I) = 0;
      continue;
    }
    double sub = 0;
    for (std::size_t j = 0; j < inContact.size(); ++j) sub += static_cast<double>(K(I, inContact[j])) * pressed[j];
    s.SUBR(I) = static_cast<float>(Finite(sub));
    s.SUBSUM = static_cast<float>(static_cast<double>(s.SUBSUM) + s.SUBR(I));
  }
}

void SubgradeDeflections(SlabState& s) {
  const int nnode = static_cast<int>(s.NNODE);
  Packed Fl = FlexibilityCopy(s);
  std::vector<int> inContact;
  for (int J = 1; J <= nnode; ++J)
    if (s.NCON(J) == 0) inContact.push_back(J);
  for (int I = 1; I <= nnode; ++I) {
    const int aI = s.NDTY(I) != 0 ? I : s.NPOP(I);
    double d = 0;
    for (int J : inContact) {
      const int aJ = s.NDTY(J) != 0 ? J : s.NPOP(J);
      d += static_cast<double>(s.SUBR(J)) * Fl(aI, aJ);
    }
    s.SUBD(I) = static_cast<float>(Finite(d));
  }
}

void SolCon(SlabRun& r) {
  SlabState& s = r.s;
  const int nnode = static_cast<int>(s.NNODE);
  Packed Fl = FlexibilityCopy(s);
  auto w = [&](int n) { return s.F(3 * (n - 1) + 1); };

  // The cycle due to show the answer with the points tied shows it in place of its own solution.
  const bool shown = ShowTheTiedAnswer(r);
  if (!shown) SolidReactions(s, ReactionSolution(r.check));
  std::vector<int> inContact;
  for (int J = 1; J <= nnode; ++J)
    if (s.NCON(J) == 0) inContact.push_back(J);
  r.Append(kCrLf);
  r.Append("SUM OF APPLIED FORCES    = " + LnUp(s.FOSUM, 15, "##########0.0") + kCrLf);
  r.Append("SUM OF TOTAL REACTIONS = " + LnUp(s.SUBSUM, 15, "##########0.0") + kCrLf);
  r.log.lines += 2;
  r.Display();

  if (s.ISOLVE == 0 && std::fabs(s.DIFF) >= 0.00001f && s.FOSUM >= 1.0f) {
    const float ratio = static_cast<float>(std::fabs((static_cast<double>(s.FOSUM) - s.SUBSUM) / s.FOSUM));
    const float del0 = static_cast<float>(s.DEL0);
    const bool accepted = (s.NSTAGE == 0 && ratio < del0) || (s.NSTAGE == 1 && ratio < 0.1f * del0);
    if (!accepted) {
      s.ITFLAG = 1;
      s.DEL = static_cast<float>(0.01 * s.DEL);
      return;
    }
  }

  SubgradeDeflections(s);
  for (int I = 1; I <= nnode; ++I)
    s.SUMP(I) = s.NCON(I) == 0 ? static_cast<float>(static_cast<double>(s.PCOMP(I)) + s.SUBR(I)) : 0.0f;

  s.CHG = 0;
  bool changed = false;
  // The answer shown in place of the cycle's solution is printed in either stage.
  const auto printSump = [&] {
    if (r.variant.large || s.NSTAGE == 0 || shown) {
      LineWriter& wr = r.Rep();
      wr.End();
      wr.Text("SUM OF REACTION FORCE AND PRECOMPRESSION (SUMP) IS:(COMPRESSION +, TENSION 0)").End();
      NodeValues(wr, nnode, 5, "###0", "######0.0", [&](int n) { return s.SUMP(n); });
    }
  };
  // A contact judged by the conditions alone.
  if (s.NCYCLE != 1 && !shown && ChancesOf(r).byConditions) {
    printSump();
    changed = ChangeFirstBroken(r, FirstBrokenContact(s));
    if (changed) s.CHG = 1;
  }
  if (s.NCYCLE != 1 && !shown && !ChancesOf(r).byConditions) {
    const std::vector<std::int16_t> before = ContactFlags(r);
    std::vector<char> secondChance(static_cast<std::size_t>(nnode) + 1, 0);
    // A node of a slab set aside is no part of the problem: no second chance at a point it shares.
    const auto chance = [&](int n) { return KeptOutByLeaving(s, n) && !NodeSetAside(r, n) ? 1 : 0; };
    for (int n = 1; n <= nnode; ++n) {
      s.NCONP(n) = s.NCON(n);
      secondChance[static_cast<std::size_t>(n)] = static_cast<char>(chance(n));
    }
    // A node in contact stays while the subgrade pushes it, or, once it came back, while it touches;
    // a node out of contact returns once its slab would pass below the deflected subgrade surface by
    // more than the tables can show, unless it came back before and pulled.
    const SecondChances& chances = ChancesOf(r);
    std::vector<char> pulls(static_cast<std::size_t>(nnode) + 1, 0);
    // A node kept in contact whose pull shows may owe it to the rounding of single precision.
    bool doubt = false;
    const double unseen = UnseenPenetration(s);
    for (int n = 1; n <= nnode; ++n) {
      const auto i = static_cast<std::size_t>(n);
      if (s.NCON(n) == 0) {
        const bool touches = s.SUMP(n) <= 0 && chances.returned[i] && Touches(s, Fl, n, r.check.precise);
        doubt = doubt || (touches && PullShows(s, n));
        pulls[i] = s.SUMP(n) > 0 || touches ? 0 : 1;
        s.NCON(n) = pulls[i];
      } else {
        s.NCON(n) = !chances.refused[i] && !NodeSetAside(r, n) && Penetration(s, n) > unseen ? 0 : 1;
      }
    }
    // A node whose leaving would free a slab stays in contact: it touches.
    for (const int n : NodesThatHold(s, before)) {
      s.NCON(n) = 0;
      pulls[static_cast<std::size_t>(n)] = 0;
      doubt = doubt || PullShows(s, n);
    }
    // Nodes at nil reaction that together hold a slab stay, whatever the sign of their nil reaction.
    for (const int n : NilHolders(s, before)) {
      s.NCON(n) = 0;
      pulls[static_cast<std::size_t>(n)] = 0;
    }
    // A node taken back on trial that pulls is refused for good: not on a pull that the rounding of
    // the solution may make, as far as its reactions miss the loads.
    const double rounding = std::max(NilForce(s), std::fabs(static_cast<double>(s.FOSUM) - s.SUBSUM));
    for (std::size_t i = 1; i < chances.trial.size(); ++i)
      doubt = doubt || (chances.trial[i] && pulls[i] && -static_cast<double>(s.SUMP(static_cast<int>(i))) <= rounding);
    // Cycles that would go round may owe it to the rounding as well, and so may a contact that
    // settles on a node that alone holds a slab: it carries what the loads do along the slab's free
    // motion, often nothing.
    if (chances.trial.empty() && !r.check.precise) doubt = doubt || RoundingMayDecide(r, before);
    // So may a contact that settles with most of the slabs lifted, nothing pressing them down.
    if (!r.check.precise && ContactFlags(r) == before && LiftedTooCoarsely(s)) doubt = true;
    if (doubt && !r.check.precise) {
      // The step is judged again on the solution in double precision, or after the passes that
      // bring the cut band's iteration there; the system is that of the contact it was solved with.
      for (int n = 1; n <= nnode; ++n) s.NCON(n) = before[static_cast<std::size_t>(n)];
      if (ContactInDoublePrecision(r) == Precision::Refined) SolCon(r);
      return;
    }
    // A settled contact, a trial's too where none of its nodes pulls (it is kept): slabs that only nodes
    // at nil reaction hold are moved to the position of least lift at which they rest, a change of the
    // contact; else the pins show the statics' reactions.
    bool trialPulls = false;
    for (std::size_t i = 1; i < chances.trial.size(); ++i) trialPulls = trialPulls || (chances.trial[i] && pulls[i]);
    if (!trialPulls && ContactFlags(r) == before) SettlePins(r);
    const bool undone = TrialUndone(r, pulls);
    // The contact the step's solution stands for: after an undone trial, the settled contact.
    const std::vector<std::int16_t> solvedWith = undone ? ContactFlags(r) : before;
    if (undone) {
      // Back at the settled contact and its solution: the nodes of the trial that did not pull are
      // tried again.
      for (int n = 1; n <= nnode; ++n) secondChance[static_cast<std::size_t>(n)] = static_cast<char>(chance(n));
      s.CHG = 0;
      changed = SecondChance(r, ContactFlags(r), secondChance, std::vector<char>(pulls.size(), 0), false);
    } else {
      changed = ContactChanged(r, before);
      changed = SecondChance(r, before, secondChance, pulls, changed) || changed;
    }
    // Printed once the step is judged: an undone trial's cycle shows the settled contact's.
    printSump();
    if (changed && LastCycle(r)) {
      // The last cycle allowed, and the contact still changes: the contact it was solved with (the
      // settled one, where a trial was undone) stands where it meets every condition; else it is
      // finished as the answer of its complementarity problem.
      const std::vector<std::int16_t> next = ContactFlags(r);
      for (int n = 1; n <= nnode; ++n) s.NCON(n) = solvedWith[static_cast<std::size_t>(n)];
      if (MeetsConditions(s)) {
        changed = false;
      } else if (bool held = false; !Finish(r, held)) {
        if (held)
          changed = false;
        else
          for (int n = 1; n <= nnode; ++n) s.NCON(n) = next[static_cast<std::size_t>(n)];
      }
    }
    if (changed) s.CHG = 1;
  }
  if (!changed) {
    if (s.NSTAGE != 1 && s.ISOLVE == 0 && s.DIFF != 0) {
      s.NSTAGE += 1;
      s.DEL = static_cast<float>(0.01 * s.DEL);
      s.ITFLAG = 1;
    }
  }
  // The contact settled: where it breaks a condition, it is finished as the answer of its
  // complementarity problem.
  bool held = false;
  if (!shown && s.CHG == 0 && s.ITFLAG == 0 && s.NCYCLE != 1 && !ChancesOf(r).byConditions && !MeetsConditions(s) &&
      Finish(r, held))
    s.CHG = 1;
  // The answer shown is not judged again; its reactions are printed once its stages are done, a
  // node that alone holds a slab's with the statics' reaction.
  if (shown && s.ITFLAG == 0) {
    ShowTheStaticsAtPins(s, NodesHoldingAlone(s));
    printSump();
  }
  // Settled where it meets every condition, it may still part the nodes of a shared point.
  if (!shown && s.CHG == 0 && s.ITFLAG == 0 && TieThePointsAfterSettling(r)) s.CHG = 1;
  if (s.CHG == 1 || s.ITFLAG == 1) return;

  if (RestSlabsHeldByNothing(r)) {
    s.CHG = 1;
    return;
  }
  NameSlabsAtRest(r, NilHeld(r, NodesHoldingAlone(s)));
  if (s.NDAMA == 0) {
    LineWriter& wr = r.Rep();
    wr.End();
    wr.Text("NODAL NUMBERS AND DEFLECTIONS OF SLABS (F) ARE: (DOWNWARD POSITIVE)").End();
    NodeValues(wr, nnode, 5, "###0", "##0.00000",
               [&](int n) { return static_cast<float>(static_cast<double>(w(n)) - s.CURL(n)); });
    wr.End();
    wr.Text("NODAL NUMBERS AND DEFLECTIONS OF SUBGRADE (SUBD) ARE:(DOWNWARD POSITIVE)").End();
    NodeValues(wr, nnode, 5, "###0", "##0.00000", [&](int n) { return s.SUBD(n); });
  }
  if (s.NCYCLE != 1 || s.NWT != 0) {
    for (int n = 1; n <= nnode; ++n) {
      if (s.NCON(n) == 1) {
        float g = static_cast<float>(static_cast<double>(s.CURL(n)) - w(n) + s.SUBD(n));
        s.GAP(n) = g < 0 ? 0.0f : g;
      } else {
        s.GAP(n) = 0;
      }
    }
  }
}

}  // namespace pave::slab
