// The answers of a small linear complementarity problem (z >= 0, w = q + M z >= 0, z_i w_i = 0) found
// by trying every set of variables that may be positive: for each, z is solved from w = 0 on the set
// (Gaussian elimination with complete pivoting; sets whose matrix is singular, a pivot below 1E-10 of
// its largest entry, are passed over, as a semidefinite problem has an answer on a set that is not) and
// kept where every condition holds. Exact up to the rounding, and independent of any pivoting rule; 2^n
// sets, so for a few variables only.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>


namespace pave::testing {

// Solves the k by k system a (row by row) x = b in place by Gauss-Jordan elimination with complete
// pivoting; false where a pivot falls below 1E-10 of the largest entry.
inline bool SolveRegular(std::vector<double> a, std::vector<double>& b, std::size_t k) {
  double largest = 0;
  for (const double v : a) largest = std::fmax(largest, std::fabs(v));
  std::vector<std::size_t> column(k);
  for (std::size_t j = 0; j < k; ++j) column[j] = j;
  for (std::size_t p = 0; p < k; ++p) {
    std::size_t pr = p, pc = p;
    for (std::size_t i = p; i < k; ++i)
      for (std::size_t j = p; j < k; ++j)
        if (std::fabs(a[i * k + j]) > std::fabs(a[pr * k + pc])) pr = i, pc = j;
    if (!(std::fabs(a[pr * k + pc]) > 1e-10 * largest)) return false;
    for (std::size_t j = 0; j < k; ++j) std::swap(a[p * k + j], a[pr * k + j]);
    std::swap(b[p], b[pr]);
    for (std::size_t i = 0; i < k; ++i) std::swap(a[i * k + p], a[i * k + pc]);
    std::swap(column[p], column[pc]);
    for (std::size_t i = 0; i < k; ++i) {
      if (i == p) continue;
      const double f = a[i * k + p] / a[p * k + p];
      for (std::size_t j = p; j < k; ++j) a[i * k + j] -= f * a[p * k + j];
      b[i] -= f * b[p];
    }
  }
  std::vector<double> x(k);
  for (std::size_t p = 0; p < k; ++p) x[column[p]] = b[p] / a[p * k + p];
  b = x;
  return true;
}

struct ComplementaryAnswer {
  std::vector<double> z, w;
};

// `m` row by row (n by n), `q` of n; `tolerance` the share of the terms by which a condition may be
// missed by the rounding.
inline std::vector<ComplementaryAnswer> EveryComplementaryAnswer(const std::vector<double>& m, const std::vector<double>& q,
                                                                 double tolerance = 1e-9) {
  const std::size_t n = q.size();
  std::vector<ComplementaryAnswer> answers;
  for (unsigned long set = 0; set < (1UL << n); ++set) {
    std::vector<std::size_t> in;
    for (std::size_t i = 0; i < n; ++i)
      if (set >> i & 1UL) in.push_back(i);
    const std::size_t k = in.size();
    std::vector<double> a(k * k), b(k);
    for (std::size_t r = 0; r < k; ++r) {
      b[r] = -q[in[r]];
      for (std::size_t c = 0; c < k; ++c) a[r * k + c] = m[in[r] * n + in[c]];
    }
    if (k != 0 && !SolveRegular(a, b, k)) continue;
    ComplementaryAnswer answer{std::vector<double>(n, 0.0), std::vector<double>(n, 0.0)};
    for (std::size_t r = 0; r < k; ++r) answer.z[in[r]] = b[r];
    bool holds = true;
    double size = 0;
    for (const double z : answer.z) size = std::fmax(size, std::fabs(z));
    for (std::size_t i = 0; i < n && holds; ++i) {
      double w = q[i], terms = std::fabs(q[i]);
      for (std::size_t j = 0; j < n; ++j) {
        w += m[i * n + j] * answer.z[j];
        terms += std::fabs(m[i * n + j] * answer.z[j]);
      }
      answer.w[i] = w;
      const bool inSet = set >> i & 1UL;
      // On the set w is 0 by construction; a singular set the elimination passed leaves it off.
      if (inSet ? (answer.z[i] < -tolerance * size || std::fabs(w) > tolerance * (terms + 1e-300)) : w < -tolerance * terms)
        holds = false;
    }
    if (holds) answers.push_back(answer);
  }
  return answers;
}

}  // namespace pave::testing
