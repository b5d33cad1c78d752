// Whether the contact and the joints hold the slabs: a slab moves as a rigid plate (it lifts, and
// turns about either axis) where nothing resists it, and the foundation resists such a motion only
// at its nodes in contact, a joint only through its springs. A slab that rests on a line alone, free
// to turn about it, or that hangs on a joint's dowels with nothing under it, can so move: its
// equations are singular, and their solution along the free motion is the rounding of the arithmetic.
//
// A node whose leaving would free a slab so carries, in the exact solution, what the loads do along
// the free motion, which is no pull where the loads press down: it stays in contact, and touches.
#pragma once

#include <cstdint>
#include <vector>

namespace pave::slab {

struct SlabState;

// The nodes that leave contact in a contact step (in contact in `before`, index 1..NNODE, and out of
// it in NCON) and must stay for no slab to be freed that the nodes in contact and the joints held
// before: in node order, each one that holds a motion those before it and the nodes that stay leave
// free. The dowels of a joint with a gap (GDC) hold nothing: they may bear or not; nor does a node
// that comes back in the step, which may not stay.
std::vector<int> NodesThatHold(const SlabState& s, const std::vector<std::int16_t>& before);

// A node in contact (NCON) that alone holds a motion of a slab: without it the nodes in contact and
// the joints would leave a slab free. Its reaction in the exact solution is what the loads (RLOAD) do
// along that motion, per unit of the motion at the node, whatever the arithmetic: NaN where the
// dowels of a joint with a gap may bear and do work along the motion as well (it moves the nodes of
// one of their pairs apart).
struct Pin {
  int node;
  double reaction;
};
// The nodes that alone hold a motion of a slab; none where a slab is free already.
std::vector<Pin> NodesHoldingAlone(const SlabState& s);

// The motion that node `node`, in contact in `flags` (index 1..NNODE), alone holds: the one the nodes
// in contact on a foundation that bears under them, the joints and the axes of symmetry leave free once
// it leaves, scaled to move it down by one. By node (index 0..NNODE), its deflection along it; empty
// where the others hold every motion it holds.
std::vector<double> MotionHeldAloneBy(const SlabState& s, const std::vector<std::int16_t>& flags, int node);

// The motions of the slabs that the nodes in contact in `flags` (index 1..NNODE) whose reaction shows,
// those not marked `nil`, and the joints and axes of symmetry leave free: motions that only nodes at
// nil reaction hold, if any. The loads must do no work along them, as the nodes that hold them carry
// nothing. By node (index 0..NNODE), its deflection along each motion of an orthonormal basis of them
// (in the slabs' motions scaled to their size); empty for a node that does not move along them, or
// whose foundation does not bear. All empty where no such motion is left, where the loads do work along
// one, or where the dowels of a joint with a gap may bear and do work along it.
std::vector<std::vector<double>> NilHeldMotions(const SlabState& s, const std::vector<std::int16_t>& flags,
                                                const std::vector<char>& nil);

// A slab that nothing holds once the deflections are solved: it carries no load (no weight, wheel,
// force or moment at its nodes, no precompression or curl under them) and every joint it has is one
// of dowels with a gap and no moment spring, whose dowels bear at none of its nodes, and the contact
// is found by cycles (NCYCLE not 1: without them every node is held on the foundation). Nothing then
// presses it on the foundation, so every reaction under it is nil in any answer, and where it lies
// (above the subgrade, within its dowels' gap) is not fixed by the loads: the solution puts it where
// the rounding and the first guess of contact leave it. Slabs tied by joints that hold are judged
// together. Its number, the first of its joints that does not hold, and whether it is alone in its
// group (no joint that holds ties it to another slab that carries nothing); slab 0 where every slab
// is held.
struct LooseSlab {
  int slab = 0;
  int joint = 0;
  bool alone = true;
};
// Every such slab, in slab order; `F` is the solution in equation order (NEWNO), `RLOAD` the loads
// by node.
std::vector<LooseSlab> SlabsHeldByNothing(const SlabState& s);
// The first of them.
LooseSlab SlabHeldByNothing(const SlabState& s);
// Every such slab of an answer whose dowels of joints with a gap bear where `bears` (index 0..NJOINT)
// says.
std::vector<LooseSlab> SlabsHeldByNothing(const SlabState& s, const std::vector<char>& bears);
// The first of them.
LooseSlab SlabHeldByNothing(const SlabState& s, const std::vector<char>& bears);

// A slab that the nodes in contact on a foundation that bears under them, the joints and the axes of
// symmetry leave free to move as a rigid plate, and the nodes that hold it as far as they do. With
// `loaded`, only a motion that the loads (RLOAD) do work along counts: along any other the slab is in
// balance all the same, and its stresses are those of a held slab.
struct FreeSlab {
  int slab = 0;              // 0: none
  std::vector<int> holding;  // its nodes in contact whose foundation bears
};
FreeSlab FirstFreeSlab(const SlabState& s, bool loaded);

}  // namespace pave::slab
