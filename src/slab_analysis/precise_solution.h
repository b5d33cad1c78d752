// The solution of a pass against the system in double precision: the single-precision solution
// corrected with the single-precision factor, the double-precision band factorized only where that
// factor cannot correct it.
#pragma once

#include <vector>

namespace pave::slab {

class PreciseBand;
class SlabRun;

enum class Correction { Refined, Factored };

// Corrects x[1 .. neq], a solution of b[1 .. neq] found with the single-precision factor that the
// band elimination left in sk, against the double-precision band, until a correction no longer shows
// in single precision. A correction that is not at most half the one before means the factor cannot
// correct this system: the double band is then factorized and solved instead.
Correction RefineSolution(PreciseBand& band, const float* sk, const float* b, std::vector<double>& x, long neq,
                          long nb);

// The pass under way in double precision (the right-hand side kept in check.rhs, the solution into
// F): the single-precision solution in F refined (direct modes); a cut band's pass as a correction of
// the last pass's solution, which its iteration carries on.
void SolvePrecisely(SlabRun& r);

}  // namespace pave::slab
