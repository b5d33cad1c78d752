// Nodes of several slabs over one point of a solid or layered foundation: those of them in contact
// lie on the point's surface together. Each is tied to the first of them in contact, on their
// vertical deflections less the initial gaps that count; the force of the tie parts the point's
// reaction among the slabs as they press on it.
//
// A tie the band holds is a spring in the band together with a force that the solution passes carry
// on until the two deflections meet. A tie beyond a cut band is held exactly at every pass of the
// band's iteration: the solution moves by the cut band's own response to the ties' forces, so far
// that every such pair meets.
#pragma once

#include <vector>

namespace pave::slab {

class SlabRun;
struct SlabState;

struct PointTie {
  int a = 0, b = 0;   // the first node of the point in contact and another one in contact
  float k = 0;        // the spring of a tie the band holds: set when the cycle's band is assembled in SK
  double force = 0;   // what the tie carries, upward on a and downward on b
};

// The spring of a tie, in multiples of the larger vertical stiffness its two nodes have in the band
// (plate and foundation): stiff enough that a pass or two bring the deflections together, not so
// stiff that single precision loses the rest of the band beside it.
inline constexpr double kTieStiffness = 10;

// Whether the band holds the coupling of the tie's two nodes.
bool InBand(const SlabState& s, const PointTie& t);

// Into the band of the cycle: each tie's spring (set from SK when SK is assembled, else kept) on the
// diagonals of its nodes and between them.
void TieTerms(SlabRun& r);
// Into the right-hand side F of a pass: the forces of the ties the band holds and their share of the
// initial gaps.
void TieLoads(SlabState& s);
// After a pass: each tie the band holds takes up in its force what its spring carries for the
// deflections in F. Returns whether such a tie still holds its two deflections apart by more than
// shows.
bool CarryTies(SlabState& s);
// The forces of the ties by node (index 1..NNODE); they sum to nothing.
std::vector<double> TieForces(const SlabState& s);

// The response of a cut band to the ties beyond it: the band's solution under a unit pair of forces
// on each such tie, and how far each pair's deflections then move apart (its factors, with the
// pivots' order), for the cycle whose factor they come from.
struct LooseTies {
  int cycle = -1;
  std::vector<int> ties;                      // their places in SlabState::ties
  std::vector<std::vector<double>> response;  // per tie, the band's solution, 1-based
  std::vector<double> apart;                  // n x n, row major, factorized
  std::vector<int> pivot;
};
// After a pass of a cut band's iteration: the solution in F (the band's factor in SK) moved so that
// the ties beyond the band hold, and their forces.
void HoldLooseTies(SlabRun& r);

}  // namespace pave::slab
