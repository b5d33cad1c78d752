// The solution of a pass against the system in double precision: the single-precision solution
// corrected with the single-precision factor, the double-precision band factorized only where that
// factor cannot correct it.
#pragma once

#include <vector>

namespace pave::slab {

class PreciseBand;
class SlabRun;

enum class Correction { Refined, Factored };

// A correction (a product with the band and a solution with the factor) costs about 1 / 8 NB of a
// factorization of the band.
inline constexpr long kCorrectionShare = 8;
// The corrections after which factorizing the double band costs less than going on: NB / 8, at
// least 2.
long CorrectionsForAFactor(long nb);

// Corrects x[1 .. neq], a solution of b[1 .. neq] found with the single-precision factor that the
// band elimination left in sk, against the double-precision band (conjugate gradients with that
// factor as the preconditioner) until the factor's correction no longer shows in single precision
// (below half the last digit of the largest displacement). Where the factor or the band is not
// positive definite along a correction, or the corrections would cost more than a factorization, the
// double band is factorized and solved instead.
Correction RefineSolution(PreciseBand& band, const float* sk, const double* b, std::vector<double>& x, long neq,
                          long nb);
// The same for a right-hand side held in single precision.
Correction RefineSolution(PreciseBand& band, const float* sk, const float* b, std::vector<double>& x, long neq,
                          long nb);

// The pass under way in double precision (the right-hand side kept in check.rhs, the solution into
// F): the single-precision solution in F refined (direct modes); a cut band's pass as a correction of
// the last pass's solution, which its iteration carries on.
void SolvePrecisely(SlabRun& r);

}  // namespace pave::slab
