// Direct solution of a small dense linear system in double precision, Gaussian elimination with
// partial pivoting: the tests' own reference solver, so that their time and results depend on no
// numerical library the machine happens to have.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstddef>
#include <utility>
#include <vector>

namespace pave::testing {

// Solves A X = B for an n by n matrix `a` stored column by column (a[i + j * n] is row i, column j)
// and nrhs right-hand sides stored the same way in `b`, which receives X. False, with `a` and `b`
// partly reduced, when a pivot column holds nothing but zeros. A matrix whose entries lie within
// `lower` diagonals below the main one and `upper` above it is reduced within that band, widened
// by the row exchanges to lower + upper above.
inline bool SolveDense(std::vector<double>& a, std::vector<double>& b, std::size_t n, std::size_t nrhs = 1,
                       std::size_t lower = SIZE_MAX, std::size_t upper = SIZE_MAX) {
  const std::size_t below = std::min(lower, n), above = std::min(upper, n);
  const auto last = [&](std::size_t k, std::size_t width) { return std::min(n - 1, k + std::min(width, n)); };
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t rows = last(k, below), columns = last(k, below + above);
    std::size_t pivot = k;
    for (std::size_t i = k + 1; i <= rows; ++i)
      if (std::fabs(a[i + k * n]) > std::fabs(a[pivot + k * n])) pivot = i;
    if (a[pivot + k * n] == 0) return false;
    if (pivot != k) {
      for (std::size_t j = k; j <= columns; ++j) std::swap(a[k + j * n], a[pivot + j * n]);
      for (std::size_t r = 0; r < nrhs; ++r) std::swap(b[k + r * n], b[pivot + r * n]);
    }
    const double d = a[k + k * n];
    for (std::size_t i = k + 1; i <= rows; ++i) a[i + k * n] /= d;
    for (std::size_t j = k + 1; j <= columns; ++j) {
      const double f = a[k + j * n];
      if (f == 0) continue;
      for (std::size_t i = k + 1; i <= rows; ++i) a[i + j * n] -= a[i + k * n] * f;
    }
    for (std::size_t r = 0; r < nrhs; ++r) {
      const double f = b[k + r * n];
      if (f == 0) continue;
      for (std::size_t i = k + 1; i <= rows; ++i) b[i + r * n] -= a[i + k * n] * f;
    }
  }
  for (std::size_t r = 0; r < nrhs; ++r)
    for (std::size_t k = n; k-- > 0;) {
      double v = b[k + r * n];
      for (std::size_t j = k + 1; j <= last(k, below + above); ++j) v -= a[k + j * n] * b[j + r * n];
      b[k + r * n] = v / a[k + k * n];
    }
  return true;
}

}  // namespace pave::testing
