/*
 * Solves a banded linear system with LU factors and row pivoting, working in place on a
 * column-banded table. The constructor zeroes the table, the caller fills coefficients, and Factor
 * must return true before Solve. Solve then reuses the stored multipliers and the pivot rows in
 * piv_.
 */
#include "layered_analysis/band_lu.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace pave::layered {

BandLU::BandLU(int n, int kl, int ku) : n_(n), kl_(kl), ku_(ku) {
  if (n < 1 || n > kMaxEquations || kl < 0 || ku < 0 || kl > kMaxBand || ku > kMaxBand) {
    throw std::out_of_range("band system outside its table");
  }
  // Zeroes columns 0..n, including the rows above the band that pivoting fills.
  std::fill(ab_, ab_ + kRows * (n + 1), 0.0);
  std::fill(piv_, piv_ + n + 1, 0);
}

BandLU::BandLU(const BandLU& other) : n_(other.n_), kl_(other.kl_), ku_(other.ku_) {
  std::copy(other.ab_, other.ab_ + kRows * (n_ + 1), ab_);
  std::copy(other.piv_, other.piv_ + n_ + 1, piv_);
}

// Row j's pivot is the largest of column j on and below the diagonal; the rows swapped bring their
// coefficients up to kl + ku columns right of the diagonal.
bool BandLU::Factor() {
  const int kv = kl_ + ku_;
  for (int j = 1; j <= n_; ++j) {
    const int last = std::min(j + kl_, n_);
    int p = j;
    for (int i = j + 1; i <= last; ++i)
      if (std::fabs(At(i, j)) > std::fabs(At(p, j))) p = i;
    piv_[j] = p;
    if (At(p, j) == 0.0) return false;
    // Swapped rows reach kl + ku columns right: with kl = 2 and ku = 1, step j = 1 updates columns
    // 1..4.
    const int right = std::min(j + kv, n_);
    if (p != j)
      for (int c = j; c <= right; ++c) std::swap(At(j, c), At(p, c));
    const double pivot = At(j, j);
    for (int i = j + 1; i <= last; ++i) At(i, j) /= pivot;
    for (int c = j + 1; c <= right; ++c) {
      const double t = At(j, c);
      if (t == 0.0) continue;
      for (int i = j + 1; i <= last; ++i) At(i, c) -= At(i, j) * t;
    }
  }
  return true;
}

void BandLU::Solve(double* b) const {
  const int kv = kl_ + ku_;
  for (int j = 1; j <= n_; ++j) {
    // Swaps are applied in Factor's order so that b follows the same row exchanges.
    std::swap(b[j], b[piv_[j]]);
    const int last = std::min(j + kl_, n_);
    for (int i = j + 1; i <= last; ++i) b[i] -= At(i, j) * b[j];
  }
  for (int j = n_; j >= 1; --j) {
    b[j] /= At(j, j);
    for (int i = std::max(j - kv, 1); i < j; ++i) b[i] -= At(i, j) * b[j];
  }
}

}  // namespace pave::layered
