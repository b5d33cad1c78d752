// How finely the solution resolves what the report prints. The deflections of a slab far stiffer
// than its foundation are a rigid movement plus a bending that is a small part of it, and the
// deflections on both sides of a joint far stiffer than the slab differ by a small part of either;
// the stresses and the joint forces are those small parts. The ratio of the stiffnesses says how
// many digits of a deflection they take: single precision keeps about seven, double precision
// sixteen.
#pragma once

#include <vector>

namespace pave::slab {

class SlabRun;
struct SlabState;

// The ratios up to which each precision gives the stresses and joint forces within half a percent
// (the share of the reactive forces by which single precision may miss the balance), found by
// sweeping the moduli, thicknesses and spring constants of the examples against the answers their
// neighbours converge to in double precision. The examples lie below the single-precision reach of
// the slab (their largest ratio is 1.5E+04) and of the joints.
inline constexpr double kSlabSingleReach = 2e4;
inline constexpr double kSlabDoubleReach = 1e13;
inline constexpr double kJointSingleReach = 30;
inline constexpr double kJointDoubleReach = 1e11;
// The largest stiffness on a degree of freedom the band takes: a symmetry restraint holds
// kRestraintMargin times the plate's own, within the range of single precision (3.4E+38).
inline constexpr double kLargestStiffness = 1e28;
// The largest flexibility of a solid or layered foundation under a node: a node out of contact is
// taken out by a flexibility of 1E+20, which must overwhelm it.
inline constexpr double kLargestFlexibility = 1e10;

// The plate's own stiffness on each degree of freedom of each node (index node, from 1), and, for
// the vertical deflection, the element and slab layer that give the most of it.
struct PlateDiagonals {
  std::vector<double> degree[4];  // degree[1] deflection, degree[2] and degree[3] the rotations
  std::vector<int> element, layer;
};
PlateDiagonals PlateDiagonalsOf(const SlabState& s);
// The foundation's own stiffness on node n's deflection in the cycle under way (0 out of contact).
double FoundationDiagonal(SlabRun& r, int n);

// A ratio of stiffnesses and where it is largest.
struct StiffnessRatio {
  double ratio = 0;
  int node = 0;    // the node of the slab's stiffness
  int joint = 0;   // for a joint: the joint and its degree of freedom (1 shear, 2 moment)
  int degree = 0;
  int contact = 0;  // for the foundation: the nodes in contact
};

// The slab's stiffness on a node's deflection against the foundation's under each node in contact:
// the foundation's stiffness against a deflection of every node in contact alike (the springs of a
// liquid foundation, the whole packed stiffness of a solid or layered one), shared among them. Its
// ratio is infinite when no node is in contact, or the foundation under them carries nothing.
StiffnessRatio SlabAgainstFoundation(SlabRun& r);
// The stiffest joint spring of a node pair against the slab's own stiffness on that degree of either
// node.
StiffnessRatio JointsAgainstSlab(SlabRun& r);

// Before the equations of a contact cycle are solved: where single precision cannot resolve the
// slab's bending or its joint forces, they are solved in double precision, and the stresses and joint
// forces taken from that solution; where double precision cannot either, the run stops, naming the
// values that make it so.
void ChooseResolution(SlabRun& r);

// At the start of a period, before the stiffness of a solid or layered foundation is formed from its
// flexibility: a flexibility so large that a node out of contact could not be taken out, or a
// stiffness beyond kLargestStiffness, stops the run, naming the foundation's values.
void CheckFoundationScale(SlabRun& r);

}  // namespace pave::slab
