// LU factors of a banded system of at most kMaxEquations equations with row pivoting, in the
// precision Real (double, or long double where double cannot resolve the system): the whole system
// of layer constants, whose coefficients reach at most a few columns either side of the diagonal.
#pragma once

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "layered_analysis/problem_state.h"

namespace pave::layered {

template <class Real>
class BandLU {
 public:
  static constexpr int kMaxBand = 5;

  // n equations whose row i has coefficients in columns i - kl .. i + ku (kl, ku <= kMaxBand); all
  // coefficients 0.
  BandLU(int n, int kl, int ku);
  // Copies the coefficients in use.
  BandLU(const BandLU& other);
  BandLU& operator=(const BandLU&) = delete;

  int Size() const { return n_; }
  // Coefficient of row i, column j (from 1), within the band.
  Real& At(int i, int j) { return ab_[Index(i, j)]; }
  Real At(int i, int j) const { return ab_[Index(i, j)]; }
  int FirstColumn(int i) const { return i - kl_ > 1 ? i - kl_ : 1; }
  int LastColumn(int i) const { return i + ku_ < n_ ? i + ku_ : n_; }

  // Factors in place; false when a pivot is 0 (a singular system).
  bool Factor();
  // Replaces b[1..n] by the solution of the factored system.
  void Solve(Real* b) const;

 private:
  // Column j holds rows j - kl - ku .. j + kl: the band and, above it, the room that the rows
  // swapped by the pivoting fill.
  static constexpr int kRows = 3 * kMaxBand + 1;
  int Index(int i, int j) const { return j * kRows + kl_ + ku_ + i - j; }

  int n_, kl_, ku_;
  Real ab_[kRows * (kMaxEquations + 1)];
  int piv_[kMaxEquations + 1];
};


template <class Real>
BandLU<Real>::BandLU(int n, int kl, int ku) : n_(n), kl_(kl), ku_(ku) {
  if (n < 1 || n > kMaxEquations || kl < 0 || ku < 0 || kl > kMaxBand || ku > kMaxBand) {
    throw std::out_of_range("band system outside its table");
  }
  std::fill(ab_, ab_ + kRows * (n + 1), Real(0));
  std::fill(piv_, piv_ + n + 1, 0);
}

template <class Real>
BandLU<Real>::BandLU(const BandLU& other) : n_(other.n_), kl_(other.kl_), ku_(other.ku_) {
  std::copy(other.ab_, other.ab_ + kRows * (n_ + 1), ab_);
  std::copy(other.piv_, other.piv_ + n_ + 1, piv_);
}

// Row j's pivot is the largest of column j on and below the diagonal; the rows swapped bring their
// coefficients up to kl + ku columns right of the diagonal.
template <class Real>
bool BandLU<Real>::Factor() {
  const int kv = kl_ + ku_;
  for (int j = 1; j <= n_; ++j) {
    const int last = std::min(j + kl_, n_);
    int p = j;
    for (int i = j + 1; i <= last; ++i)
      if (std::fabs(At(i, j)) > std::fabs(At(p, j))) p = i;
    piv_[j] = p;
    if (At(p, j) == Real(0)) return false;
    const int right = std::min(j + kv, n_);
    if (p != j)
      for (int c = j; c <= right; ++c) std::swap(At(j, c), At(p, c));
    const Real pivot = At(j, j);
    for (int i = j + 1; i <= last; ++i) At(i, j) /= pivot;
    for (int c = j + 1; c <= right; ++c) {
      const Real t = At(j, c);
      if (t == Real(0)) continue;
      for (int i = j + 1; i <= last; ++i) At(i, c) -= At(i, j) * t;
    }
  }
  return true;
}

template <class Real>
void BandLU<Real>::Solve(Real* b) const {
  const int kv = kl_ + ku_;
  for (int j = 1; j <= n_; ++j) {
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
