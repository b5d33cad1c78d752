// The rest of slabs that carry nothing and that nothing holds (free_slabs.h, SlabsHeldByNothing): no
// force bends such a slab, so it stays a plane, w = a + b x + c y, and any plane that keeps its nodes
// off the foundation's surface and the dowels of its joints within their gap is in balance. The loads
// do not choose among them; the slab is shown where its nodes lift least: the plane of least sum of
// squared lifts (the surface's deflection under a node less the slab's) with every lift >= 0 and every
// relative deflection at a dowel of its joints within the gap. The sum does not depend on the
// numbering, and it is strictly convex in the planes, so a problem symmetric about an axis rests
// symmetrically.
#pragma once

#include <vector>

namespace pave::slab {

class SlabRun;
struct SlabState;

// A node of a resting slab: its slab (from 0), its coordinates (scaled to the slab's size) and the
// deflection of the foundation's surface under it (downward positive).
struct RestingNode {
  int slab;
  double x, y, surface;
};

// A dowel of a joint with a gap at a node of a resting slab (index into the nodes): its pair's other
// node, resting too (index), or -1 with the deflection `fixed` of the held slab's node.
struct RestingDowel {
  int node, other;
  double fixed, gap;
};

struct RestingProblem {
  int slabs = 0;
  std::vector<RestingNode> nodes;
  std::vector<RestingDowel> dowels;
  // By slab: the turn of the plane with x (b) and with y (c) that an axis of symmetry holds at 0.
  std::vector<char> holdX, holdY;
};

// The planes (a, b, c of each slab, in the nodes' coordinates), or none where the nodes of a slab lie
// on one line (no plane is fixed by them) or no plane meets the conditions. Solved exactly by the dual
// method of active sets (a condition taken in at a time, the others let go as their multipliers ask),
// which many conditions meeting at the optimum do not mislead.
std::vector<double> LeastLiftPlanes(const RestingProblem& p);

// By node (index 0..NNODE): whether it lies on a slab held by nothing in the solution F (equation
// order). Such a slab drifts along its free motions as the passes go, and the rest sets it anew: its
// drift is no part of the iteration's convergence.
std::vector<char> NodesOfSlabsHeldByNothing(const SlabState& s);

// At the settled end of a load group (NCON, F and, on a solid or layers, SUBR and SUBD as the contact
// step left them): every slab held by nothing is put at rest where its nodes lift least, its nodes at
// nil reaction, in contact where they touch, and the report says that its position is not fixed by
// its loads. The run stops, naming the slab (solution_check.h), where it cannot be so rested: slabs
// held by nothing tied to each other by joints that hold, nodes of a slab on one line, no plane within
// the conditions, or an iteration that ended short of its limit. On a solid or layers the slabs rested
// are those set aside (slabs_set_aside.h), and any other slab held by nothing stops the run; where no
// plane keeps their dowels within the gap, those joined to the loaded slabs are taken back, the
// contact changed and another cycle is due (returns true).
bool RestSlabsHeldByNothing(SlabRun& r);

}  // namespace pave::slab
