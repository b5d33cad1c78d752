#include "slab_analysis/complementarity.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "slab_analysis/dense_cholesky.h"

namespace pave::slab {

namespace {

// How far below 0 a value may fall by the rounding of its solution alone, as a share of the terms it
// is the sum of.
constexpr double kRoundingShare = 1e-12;

// Solves (A + shift I) x = b in place for the symmetric positive definite A (k by k, row by row) by
// Cholesky's method; false where a pivot is not positive.
bool SolveDefinite(std::vector<double>& a, std::vector<double>& b, std::size_t k, double shift) {
  for (std::size_t i = 0; i < k; ++i) a[i * k + i] += shift;
  if (!CholeskyFactor(a, k)) return false;
  for (std::size_t i = 0; i < k; ++i) {
    double v = b[i];
    for (std::size_t p = 0; p < i; ++p) v -= a[i * k + p] * b[p];
    b[i] = v / a[i * k + i];
  }
  for (std::size_t i = k; i-- > 0;) {
    double v = b[i];
    for (std::size_t p = i + 1; p < k; ++p) v -= a[p * k + i] * b[p];
    b[i] = v / a[i * k + i];
  }
  return true;
}

// z of the basis solved from w = 0 there, 0 elsewhere, and w = q + M z; false where the basis'
// matrix is not definite.
bool SolveBasis(const std::vector<double>& m, const std::vector<double>& q, Complementarity& c, double shift) {
  const std::size_t n = q.size();
  std::vector<std::size_t> in;
  for (std::size_t i = 0; i < n; ++i)
    if (c.basic[i]) in.push_back(i);
  const std::size_t k = in.size();
  std::vector<double> a(k * k), b(k);
  for (std::size_t r = 0; r < k; ++r) {
    b[r] = -q[in[r]];
    for (std::size_t s = 0; s < k; ++s) a[r * k + s] = m[in[r] * n + in[s]];
  }
  if (!SolveDefinite(a, b, k, shift)) return false;
  c.z.assign(n, 0.0);
  for (std::size_t r = 0; r < k; ++r) c.z[in[r]] = b[r];
  c.w.assign(n, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    double v = q[i] + (c.basic[i] ? shift * c.z[i] : 0.0);
    for (const std::size_t j : in) v += m[i * n + j] * c.z[j];
    c.w[i] = v;
  }
  return true;
}

// The least index whose condition the basis breaks beyond the rounding; n where none does.
std::size_t FirstBroken(const std::vector<double>& m, const std::vector<double>& q, const Complementarity& c) {
  const std::size_t n = q.size();
  double zsize = 0;
  for (const double v : c.z) zsize = std::max(zsize, std::fabs(v));
  for (std::size_t i = 0; i < n; ++i) {
    if (c.basic[i]) {
      if (c.z[i] < -kRoundingShare * zsize) return i;
      continue;
    }
    double terms = std::fabs(q[i]);
    for (std::size_t j = 0; j < n; ++j) terms += std::fabs(m[i * n + j] * c.z[j]);
    if (c.w[i] < -kRoundingShare * terms) return i;
  }
  return n;
}

}  // namespace

Complementarity SolveComplementarity(const std::vector<double>& m, const std::vector<double>& q,
                                     std::vector<char> start) {
  const std::size_t n = q.size();
  Complementarity c;
  c.basic = start.size() == n ? std::move(start) : std::vector<char>(n, 0);
  double diagonal = 0;
  for (std::size_t i = 0; i < n; ++i)
    if (m[i * n + i] > 0 && (diagonal == 0 || m[i * n + i] < diagonal)) diagonal = m[i * n + i];
  const double shift = kComplementarityShift * diagonal;
  // Each basis comes once at most: the bound stops only what the rounding could make go round.
  const int bound = 100 * static_cast<int>(n + 1);
  for (;;) {
    if (!SolveBasis(m, q, c, shift)) {
      // Not definite even shifted: the rounding of a semidefinite matrix; the basis shrinks to what is
      // definite, from its last index.
      std::size_t i = n;
      while (i-- > 0 && !c.basic[i]) {
      }
      if (i >= n || c.pivots >= bound) return c;
      c.basic[i] = 0;
      ++c.pivots;
      continue;
    }
    const std::size_t i = FirstBroken(m, q, c);
    if (i == n) {
      c.solved = true;
      return c;
    }
    if (c.pivots >= bound) return c;
    c.basic[i] = c.basic[i] ? 0 : 1;
    ++c.pivots;
  }
}

}  // namespace pave::slab
