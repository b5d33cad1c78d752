// The finish of the contact of a solid or layered foundation (and of a liquid one with dowels that have a
// gap) where its cycles end in a contact that
// breaks a condition of contact (a node in contact pulls by more than the tables show, or one out of
// contact lies below the subgrade), or do not settle at all: the contact is then taken as the answer
// of its complementarity problem, whatever path the cycles took.
//
// At every node, the reaction p >= 0, the gap g >= 0 between the subgrade and the slab, and p g = 0.
// The gaps follow from the reactions through the flexibility of the foundation and the compliance of
// the slabs condensed on their vertical deflections (the dowels of joints with a gap join the reactions
// as unknowns, contact_problem.h):
//   g = c + F p - w,  w = C (f - p),
// c the initial gaps that count, F the flexibility of the foundation (by the points where slabs meet,
// over the foundation factor), f the loads condensed on the vertical deflections. C is found from the
// system the cycle solved (slabs, joints and foundation under the nodes in contact), whose inverse
// less the foundation's stiffness (as far as the band solved holds it) is the slabs' own condensed
// stiffness S (without the springs of the dowels with a gap, whose forces are unknowns); a slab free
// to move along a rigid motion leaves S singular there, and a resting spring at every node (a share
// of the largest diagonal) makes it definite: along such a motion the slabs rest where they lift
// least. The springs are anchored in turn at the deflections of the problem before until they carry
// nothing (contact_problem.h). The problem is solved in double precision (complementarity.h), from the
// contact the cycles stopped in.
#pragma once

#include <cstdint>
#include <vector>

namespace pave::slab {

class SlabRun;
struct SlabState;

// Whether the contact of the problem can be finished so: a solid or layered foundation whose contact
// is found by cycles, without precompressions, and with every joint's coupling in the band of the
// equations as they are solved.
bool ComplementarityApplies(const SlabRun& r);

// Whether the contact of a liquid foundation whose slabs are joined by dowels with a gap (GDC) can be
// finished so: each node is its own spring (the flexibility 1 / (SUBMOD AREA) at every node, none
// without one), the dowels' gaps are iterated on (ISOLVE 0), and the contact is found by cycles. The
// cycles carry a dowel's bearing from pass to pass, and a slab its dowels would hang on with nothing
// under it is kept by a node that then pulls; the problem decides which dowels bear.
bool LiquidGapComplementarityApplies(const SlabRun& r);

// The cycles after a contact taken from the answer of its complementarity problem that settle it as
// any contact is settled.
inline constexpr int kCyclesAfterTheAnswer = 20;

// The answer of the complementarity problem. The dowels of a joint with a gap (GDC) are unknowns of
// it as the reactions are: each bears only on what the relative deflection of its pair exceeds the
// gap by, and the problem decides which bear (contact_problem.h).
struct ComplementaryAnswer {
  std::vector<std::int16_t> flags;  // the contact flags (index 0..NNODE); empty where there is no answer
  std::vector<double> reactions;    // by node (index 0..NNODE)
  std::vector<char> jointBears;     // by joint (index 0..NJOINT): a dowel of it bears by the nil force or more
  // The slabs' whole solution (index 1..NEQ, in the order of the equations) under the loads, the
  // reactions and the dowels' forces of the answer, solved on the system of the cycle; and by how much
  // its deflections miss those of the answer at most.
  std::vector<double> solution;
  double missed = 0;
};

// The answer, started from the flags NCON that the system of the cycle was assembled with and the
// dowels that bear in its solution; no flags where the problem cannot be formed (a system that is not
// definite) or was not solved. At most `rounds` problems of anchored springs are solved (the sequence
// ends slowly where a slab turns against little more than the springs themselves).
ComplementaryAnswer ComplementaryContact(SlabRun& r, int rounds = 500);

// The spring at every node, as a share of the slabs' largest condensed stiffness, that holds a free
// motion of a slab.
inline constexpr double kRestingSpringShare = 1e-9;

// The resting spring, as a share of the slabs' largest condensed stiffness, of the problems whose
// springs are anchored in turn at the deflections of the one before (contact_problem.h): stiff enough
// to keep each problem well conditioned, soft enough that the sequence ends in a few tens of problems.
inline constexpr double kAnchoredSpringShare = 1e-3;

}  // namespace pave::slab
