// Slabs that only nodes at nil reaction hold (free_slabs.h, NilHeldMotions): a slab without weight
// that hangs on a joint's springs and turns about the joint line until its far corners touch, or that
// rests on a line and turns until nodes beyond it touch, or a row of such slabs hinged to each other.
// Where they rest along those motions is not fixed by the balance, which is the same wherever their
// nodes keep off the foundation, nor which of the nodes that touch there carry the nil reaction; left
// to the cycles, the rounding, the first guess and the numbering would decide both. Once the contact
// is settled, the slabs are moved along the motions to the position of least lift at which they rest:
// of the sets of nodes that can hold the motions and whose touching keeps every node off the
// foundation, the one whose nodes lift least (the sum of the squares of their lifts). The measure does
// not depend on the numbering, and a problem symmetric about an axis has its least lift at a symmetric
// position. Every foundation shares this; each says what a node's reaction and lift are.
#pragma once

#include <vector>

namespace pave::slab {

class SlabRun;

// The nodes that move along the motions that only nodes at nil reaction hold, and how.
struct NilHeldNodes {
  std::vector<std::vector<double>> along;  // by node (index 0..NNODE): its deflection along each motion
  std::vector<double> pen;                 // by node: how far it lies below the foundation's surface
  std::vector<int> moving;                 // the nodes that move, in node order
  std::vector<int> resting;                // of them, those that may rest on the foundation
  std::vector<double> touching;            // by node: the lift at rest within which it touches; empty:
                                           // kTouchingAtRest for every node
};

// The penetration of node n once the slabs moved by d along the motions.
double PenetrationMoved(const NilHeldNodes& h, int n, const std::vector<double>& d);

// The motion d that brings the slabs to the resting position of least lift; false where none is found.
bool LeastLiftRestingSet(const NilHeldNodes& h, std::vector<double>& d);

// Once the contact is settled, once a load group: the slabs of `h` are moved to the position of least
// lift, every node that may rest and touches there in contact, the others out (NCON). Returns whether
// the contact changed.
bool MoveToLeastLift(SlabRun& r, const NilHeldNodes& h);

// The report names every slab that a node of `h` lies on: the loads do not fix its position.
void NameSlabsAtRest(SlabRun& r, const NilHeldNodes& h);

}  // namespace pave::slab
