// LU factors of a banded system of at most kMaxEquations equations with row pivoting, in double
// precision: the whole system of layer constants, whose coefficients reach at most a few columns
// either side of the diagonal.
#pragma once

#include "layered_analysis/problem_state.h"

namespace pave::layered {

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
  double& At(int i, int j) { return ab_[Index(i, j)]; }
  double At(int i, int j) const { return ab_[Index(i, j)]; }
  int FirstColumn(int i) const { return i - kl_ > 1 ? i - kl_ : 1; }
  int LastColumn(int i) const { return i + ku_ < n_ ? i + ku_ : n_; }

  // Factors in place; false when a pivot is 0 (a singular system).
  bool Factor();
  // Replaces b[1..n] by the solution of the factored system.
  void Solve(double* b) const;

 private:
  // Column j holds rows j - kl - ku .. j + kl: the band and, above it, the room that the rows
  // swapped by the pivoting fill.
  static constexpr int kRows = 3 * kMaxBand + 1;
  int Index(int i, int j) const { return j * kRows + kl_ + ku_ + i - j; }

  int n_, kl_, ku_;
  double ab_[kRows * (kMaxEquations + 1)];
  int piv_[kMaxEquations + 1];
};

}  // namespace pave::layered
