// The dowels of joints with a gap in the deflection iteration of a solid or layered foundation.
//
// Each pass takes a dowel's force from the relative deflection of its pair in the pass before: the
// spring in the system acts on the whole relative deflection d, and the right-hand side gives back
// k e, e = d held within the gap (-GDC <= e <= GDC). Where slabs are held softly across a joint that
// fixed point creeps, or flips a dowel across the kink at the gap, and the iteration does not settle.
// With the contact and every other term of the pass fixed, the dowels' states then follow from a
// complementarity problem of the dowels alone, solved in double precision (complementarity.h):
//   M x = c0 + sum_a k_a b_a e_a,  d = B x,  t = K (d - e),
//   t+ >= 0, GDC - e >= 0, t+ (GDC - e) = 0;  t- >= 0, GDC + e >= 0, t- (GDC + e) = 0,  t = t+ - t-,
// M the system as solved whole (springs of the dowels included), b_a the pair's unit difference. Its
// answer is the iteration's fixed point, so the passes after it change nothing but the rounding.
#pragma once

#include <vector>

namespace pave::slab {

class SlabRun;

// A dowel with a gap: its spring, its gap, and the e the pass before gave back (which side of the
// kink the problem starts from).
struct GapDowelSpring {
  double k, gap, e;
};

// The e of every dowel at the fixed point, from G = B M^-1 B^T (m by m, row by row) and d0 = B M^-1 c0;
// empty where the problem cannot be formed (the slabs do not hold a relative motion of the joints
// without the dowels) or was not solved.
std::vector<double> SlackAtTheFixedPoint(const std::vector<double>& g, const std::vector<double>& d0,
                                         const std::vector<GapDowelSpring>& dowels);

// Puts the solution of the pass just solved (its right-hand side in the check's rhs, the pass before
// in FPREV) at the fixed point of the dowels with a gap, decided by their complementarity problem, in
// double precision. False, and nothing changed, where it does not apply: no dowel with a gap, the
// slabs' weight not counted or a slab that carries nothing, the band left couplings out, the
// iteration is not the cut band's, or the problem cannot be formed.
bool SettleGapDowels(SlabRun& r);

}  // namespace pave::slab
