// Small dense matrices of the contact's problems: Cholesky's factor of a symmetric one, and a product.
#pragma once

#include <cstddef>
#include <vector>

namespace pave::slab {

// Replaces the lower triangle of the symmetric n by n matrix `a` (row by row) with its Cholesky
// factor L, A = L L^T; the upper triangle is left as it was. False where a pivot is not positive (the
// matrix is not definite).
bool CholeskyFactor(std::vector<double>& a, std::size_t n);

// The square matrix `a` (row after row, as many rows as `x` has entries) times `x`.
std::vector<double> Times(const std::vector<double>& a, const std::vector<double>& x);

}  // namespace pave::slab
