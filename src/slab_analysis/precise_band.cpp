#include "slab_analysis/precise_band.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "slab_analysis/slab_run.h"

namespace pave::slab {

void PreciseBand::Start(long neq, long nb) {
  neq_ = neq;
  nb_ = nb;
  factored_ = false;
  a_.assign(static_cast<std::size_t>(neq * nb) + 1, 0.0);
}

void PreciseBand::Release() {
  std::vector<double>().swap(a_);
  neq_ = nb_ = 0;
  factored_ = false;
}

void PreciseBand::Multiply(const double* x, double* y) const {
  if (factored_) throw CapacityError("the double-precision band holds its factor");
  for (long r = 1; r <= neq_; ++r) y[r] = 0;
  const double* a = a_.data();
  // Row r holds A(r, r + j): it gives the dot product of row r and, by symmetry, column r below.
  for (long r = 1; r <= neq_; ++r) {
    const long KK = (r - 1) * nb_ + 1;
    const long last = std::min(nb_ - 1, neq_ - r);
    const double* __restrict row = a + KK;
    const double* __restrict xs = x + r;
    double* __restrict below = y + r;
    const double xr = x[r];
    double s0 = row[0] * xr, s1 = 0;
    long j = 1;
    for (; j + 1 <= last; j += 2) {
      below[j] += row[j] * xr;
      below[j + 1] += row[j + 1] * xr;
      s0 += row[j] * xs[j];
      s1 += row[j + 1] * xs[j + 1];
    }
    if (j <= last) {
      below[j] += row[j] * xr;
      s0 += row[j] * xs[j];
    }
    y[r] += s0 + s1;
  }
}

void PreciseBand::Residual(const double* x, const float* b, double* res) const {
  Multiply(x, res);
  for (long r = 1; r <= neq_; ++r) res[r] = b[r] - res[r];
}

double& PreciseBand::At(long pos) {
  if (pos < 1 || pos > neq_ * nb_) throw CapacityError("position beyond the double-precision band");
  return a_[static_cast<std::size_t>(pos)];
}

// Gauss elimination without pivot search, like the single-precision solvers, in double precision.
void PreciseBand::Factor() {
  const long A = nb_ - 1;
  for (long N = 1; N <= neq_; ++N) {
    const long KK = (N - 1) * nb_ + 1;
    const double piv = a_[static_cast<std::size_t>(KK)];
    if (piv == 0.0 || !std::isfinite(piv)) throw ArithmeticError("zero or overflowing pivot");
    const long last = std::min(A, neq_ - N);
    for (long I = 1; I <= last; ++I) {
      const double m = a_[static_cast<std::size_t>(KK + I)] / piv;
      double* row = a_.data() + KK + I * nb_ - I;  // row N + I, indexed by the column offset from N
      for (long J = I; J <= last; ++J) row[J] -= m * a_[static_cast<std::size_t>(KK + J)];
    }
    for (long I = 1; I <= last; ++I) a_[static_cast<std::size_t>(KK + I)] /= piv;
  }
  factored_ = true;
}

void PreciseBand::Solve(float* f) {
  if (neq_ < 1) throw CapacityError("no double-precision band");
  if (!factored_) Factor();
  const long A = nb_ - 1;
  std::vector<double> x(f, f + neq_ + 1);
  for (long N = 1; N <= neq_; ++N) {
    const long KK = (N - 1) * nb_ + 1;
    const long last = std::min(A, neq_ - N);
    for (long J = 1; J <= last; ++J) x[static_cast<std::size_t>(N + J)] -= x[static_cast<std::size_t>(N)] * a_[static_cast<std::size_t>(KK + J)];
    x[static_cast<std::size_t>(N)] /= a_[static_cast<std::size_t>(KK)];
  }
  for (long N = neq_; N >= 1; --N) {
    const long KK = (N - 1) * nb_ + 1;
    const long last = std::min(A, neq_ - N);
    double v = x[static_cast<std::size_t>(N)];
    for (long J = 1; J <= last; ++J) v -= a_[static_cast<std::size_t>(KK + J)] * x[static_cast<std::size_t>(N + J)];
    x[static_cast<std::size_t>(N)] = v;
  }
  for (long N = 1; N <= neq_; ++N) f[N] = Single(Finite(x[static_cast<std::size_t>(N)], "the nodal displacements are out of range"));
}

}  // namespace pave::slab
