#include "layered_analysis/nonnegative_least_squares.h"

#include <cmath>
#include <cstddef>

namespace pave::layered {
namespace {

using Columns = std::vector<std::vector<double>>;

// A column whose part independent of the columns before it is shorter than this (the columns are of
// length 1) adds nothing to them.
constexpr double kIndependent = 1e-9;

double Dot(const std::vector<double>& a, const std::vector<double>& b) {
  double d = 0;
  for (std::size_t i = 0; i < a.size(); ++i) d += a[i] * b[i];
  return d;
}

// Least squares of b by the columns `use` of A, by Householder reflections; z receives their unknowns
// in the order of `use`. False when a column adds nothing to those before it.
bool LeastSquares(const Columns& A, const std::vector<double>& b, const std::vector<std::size_t>& use,
                  std::vector<double>& z) {
  const std::size_t m = b.size(), n = use.size();
  if (n > m) return false;
  Columns q(n);
  for (std::size_t j = 0; j < n; ++j) q[j] = A[use[j]];
  std::vector<double> y = b;
  for (std::size_t j = 0; j < n; ++j) {
    double norm = 0;
    for (std::size_t i = j; i < m; ++i) norm += q[j][i] * q[j][i];
    norm = std::sqrt(norm);
    if (!(norm > kIndependent)) return false;
    const double alpha = q[j][j] > 0 ? -norm : norm;
    std::vector<double> v(m, 0.0);
    for (std::size_t i = j; i < m; ++i) v[i] = q[j][i];
    v[j] -= alpha;
    double vv = 0;
    for (std::size_t i = j; i < m; ++i) vv += v[i] * v[i];
    const auto reflect = [&](std::vector<double>& u) {
      double d = 0;
      for (std::size_t i = j; i < m; ++i) d += v[i] * u[i];
      for (std::size_t i = j; i < m; ++i) u[i] -= 2 * d / vv * v[i];
    };
    for (std::size_t c = j; c < n; ++c) reflect(q[c]);
    reflect(y);
  }
  z.assign(n, 0.0);
  for (std::size_t j = n; j-- > 0;) {
    double r = y[j];
    for (std::size_t c = j + 1; c < n; ++c) r -= q[c][j] * z[c];
    z[j] = r / q[j][j];
  }
  return true;
}

}  // namespace

std::vector<double> NonNegativeLeastSquares(const Columns& columns, const std::vector<double>& b) {
  const std::size_t n = columns.size();
  // Columns of length 1, so that one measure of independence and of gain serves them all.
  Columns A(columns);
  std::vector<double> length(n, 0.0);
  for (std::size_t k = 0; k < n; ++k) {
    length[k] = std::sqrt(Dot(A[k], A[k]));
    if (length[k] > 0)
      for (double& a : A[k]) a /= length[k];
  }
  const double tolerance = 1e-12 * std::sqrt(Dot(b, b));
  std::vector<double> x(n, 0.0), z;
  // inUse: the unknowns free to take any positive value; barred: columns that added nothing to those
  // in use, until those change.
  std::vector<bool> inUse(n, false), barred(n, false);
  const auto used = [&] {
    std::vector<std::size_t> use;
    for (std::size_t k = 0; k < n; ++k)
      if (inUse[k]) use.push_back(k);
    return use;
  };
  for (std::size_t round = 0; round < 3 * n; ++round) {
    // The column that lowers the residual most per unit enters.
    std::vector<double> r = b;
    for (std::size_t k = 0; k < n; ++k)
      if (inUse[k])
        for (std::size_t i = 0; i < r.size(); ++i) r[i] -= A[k][i] * x[k];
    std::size_t enter = n;
    double best = tolerance;
    for (std::size_t k = 0; k < n; ++k) {
      if (inUse[k] || barred[k]) continue;
      const double gain = Dot(A[k], r);
      if (gain > best) best = gain, enter = k;
    }
    if (enter == n) break;
    inUse[enter] = true;
    std::vector<std::size_t> use = used();
    std::size_t at = 0;
    while (use[at] != enter) ++at;
    if (!LeastSquares(A, b, use, z) || !(z[at] > 0)) {
      inUse[enter] = false;
      barred[enter] = true;
      continue;
    }
    // From x towards the least squares of the columns in use, as far as every unknown stays 0 or more;
    // the unknown that reaches 0 first leaves, and the columns left are solved again.
    for (;;) {
      double step = 1;
      std::size_t leave = n;
      for (std::size_t j = 0; j < use.size(); ++j) {
        if (z[j] > 0) continue;
        const double s = x[use[j]] > 0 ? x[use[j]] / (x[use[j]] - z[j]) : 0.0;
        if (s < step) step = s, leave = use[j];
      }
      for (std::size_t j = 0; j < use.size(); ++j) x[use[j]] += step * (z[j] - x[use[j]]);
      if (leave == n) break;
      x[leave] = 0;
      for (const std::size_t k : use)
        if (!(x[k] > 0)) x[k] = 0, inUse[k] = false;
      barred.assign(n, false);
      use = used();
      if (use.empty() || !LeastSquares(A, b, use, z)) break;
    }
  }
  for (std::size_t k = 0; k < n; ++k) x[k] = length[k] > 0 ? x[k] / length[k] : 0.0;
  return x;
}

}  // namespace pave::layered
