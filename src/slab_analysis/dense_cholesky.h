// Cholesky's factor of a small dense symmetric matrix, for the contact's complementarity problem.
#pragma once

#include <cstddef>
#include <vector>

namespace pave::slab {

// Replaces the lower triangle of the symmetric n by n matrix `a` (row by row) with its Cholesky
// factor L, A = L L^T; the upper triangle is left as it was. False where a pivot is not positive (the
// matrix is not definite).
bool CholeskyFactor(std::vector<double>& a, std::size_t n);

}  // namespace pave::slab
