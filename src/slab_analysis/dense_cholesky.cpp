/*
 * Factors small dense symmetric matrices column by column in place, and multiplies a square matrix
 * by a vector, both stored row by row.
 */
#include "slab_analysis/dense_cholesky.h"

#include <cmath>

namespace pave::slab {

bool CholeskyFactor(std::vector<double>& a, std::size_t n) {
  for (std::size_t j = 0; j < n; ++j) {
    double d = a[j * n + j];
    for (std::size_t p = 0; p < j; ++p) d -= a[j * n + p] * a[j * n + p];
    // The negated test also fails a NaN pivot, so a matrix holding NaNs is reported as not
    // definite.
    if (!(d > 0)) return false;
    d = std::sqrt(d);
    a[j * n + j] = d;
    for (std::size_t i = j + 1; i < n; ++i) {
      double v = a[i * n + j];
      for (std::size_t p = 0; p < j; ++p) v -= a[i * n + p] * a[j * n + p];
      a[i * n + j] = v / d;
    }
  }
  return true;
}

std::vector<double> Times(const std::vector<double>& a, const std::vector<double>& x) {
  const std::size_t n = x.size();
  std::vector<double> y(n, 0.0);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) y[i] += a[i * n + j] * x[j];
  return y;
}

}  // namespace pave::slab
