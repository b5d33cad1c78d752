/*
 * Holds a symmetric band matrix in double precision in the SK layout, compact while it is
 * assembled and whole once it is factored. Start sizes the band, and Add, AddEntry and Set place
 * its terms. A term beyond the double columns is kept as a float in far_ only when it lies between
 * two vertical displacements, is the first at its place and is exactly a float; otherwise Widen is
 * called. Multiply and Residual read both parts while the band is unfactored. The first Solve
 * widens the band to full width and forms an L D L^T factor in place, after which Multiply throws.
 */
#include "slab_analysis/precise_band.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "slab_analysis/slab_run.h"

namespace pave::slab {

namespace {

// The double columns a band starts with: a node's own block of three.
constexpr long kStartColumns = 3;

std::size_t Index(long i) { return static_cast<std::size_t>(i); }

// Whether v is a single-precision value (and so one that single precision holds exactly).
bool OfSinglePrecision(double v) {
  // NaN fails the comparison, so it is never kept as a float.
  return std::fabs(v) <= std::numeric_limits<float>::max() && static_cast<double>(static_cast<float>(v)) == v;
}

}  // namespace

void PreciseBand::Start(long neq, long nb) {
  neq_ = neq;
  nb_ = nb;
  factored_ = false;
  width_ = std::min(nb, kStartColumns);
  farColumns_ = 0;
  // Swapping with a fresh vector gives the old capacity back, which assign would keep. Index 0 is
  // unused because rows are 1-based.
  std::vector<double>(Index(neq * width_) + 1, 0.0).swap(near_);
  std::vector<float>().swap(far_);
}

void PreciseBand::Release() {
  std::vector<double>().swap(near_);
  std::vector<float>().swap(far_);
  neq_ = nb_ = width_ = farColumns_ = 0;
  factored_ = false;
}

void PreciseBand::Place(long pos, long& r, long& j) const {
  if (pos < 1 || pos > neq_ * nb_) throw CapacityError("position beyond the double-precision band");
  // Example: nb = 30 and pos = 95 give row 4, offset 4.
  r = (pos - 1) / nb_ + 1;
  j = (pos - 1) % nb_;
}

float* PreciseBand::FarEntry(long r, long j) {
  // Only the vertical rows (1, 4, 7, ...) at offsets that are multiples of three have a far slot.
  if ((r - 1) % 3 != 0 || j % 3 != 0) return nullptr;
  if (far_.empty()) {
    // There is one slot for each offset from 3 to nb - 1 in steps of three, with slot t - 1
    // holding offset 3 t: nb = 30 gives 9 slots, for offsets 3 to 27.
    farColumns_ = (nb_ - 1) / 3;
    far_.assign(Index((neq_ + 2) / 3 * farColumns_), 0.0f);
  }
  return &far_[Index((r - 1) / 3 * farColumns_ + j / 3 - 1)];
}

void PreciseBand::Widen(long j) {
  // Rounded up to a whole block of three columns and capped at nb: j = 7 gives 9.
  const long width = std::min(nb_, (j / 3 + 1) * 3);
  std::vector<double> near(Index(neq_ * width) + 1, 0.0);
  for (long r = 1; r <= neq_; ++r) {
    std::copy_n(near_.begin() + (r - 1) * width_ + 1, width_, near.begin() + (r - 1) * width + 1);
    if (far_.empty() || (r - 1) % 3 != 0) continue;
    // The far values the new width covers start at the first multiple of three at or beyond the
    // old width. They are zeroed in far_ so that Entry and Multiply never count them twice.
    for (long t = (width_ + 2) / 3; 3 * t < width; ++t) {
      float& f = far_[Index((r - 1) / 3 * farColumns_ + t - 1)];
      near[Index((r - 1) * width + 3 * t + 1)] = f;
      f = 0;
    }
  }
  near_.swap(near);
  width_ = width;
  // At full width nothing remains beyond the double columns, so the far store is freed.
  if (width_ == nb_) {
    std::vector<float>().swap(far_);
    farColumns_ = 0;
  }
}

void PreciseBand::Add(long pos, double v) {
  long r = 0, j = 0;
  Place(pos, r, j);
  AddEntry(r, j, v);
}

void PreciseBand::AddEntry(long r, long j, double v) {
  if (r < 1 || r > neq_ || j < 0 || j >= nb_) throw CapacityError("entry beyond the double-precision band");
  // A far slot is exact only for a value a float holds with nothing there yet. A second term would
  // have to be summed in single precision, so the band widens instead.
  if (j >= width_) {
    float* far = FarEntry(r, j);
    if (far && *far == 0 && OfSinglePrecision(v)) {  // the first term at its place: the same added to nothing
      *far = static_cast<float>(v);
      return;
    }
    Widen(j);
  }
  near_[Index((r - 1) * width_ + j + 1)] += v;
}

void PreciseBand::Set(long pos, double v) {
  long r = 0, j = 0;
  Place(pos, r, j);
  // Set always widens, since an arbitrary double written over a far value could not be held in a
  // float.
  if (j >= width_) Widen(j);
  near_[Index((r - 1) * width_ + j + 1)] = v;
}

double PreciseBand::Entry(long pos) const {
  long r = 0, j = 0;
  Place(pos, r, j);
  if (j < width_) return near_[Index((r - 1) * width_ + j + 1)];
  // Outside both parts, an entry is a zero that is never stored.
  if (far_.empty() || (r - 1) % 3 != 0 || j % 3 != 0) return 0;
  return far_[Index((r - 1) / 3 * farColumns_ + j / 3 - 1)];
}

// Every term in the order of the whole band's product, the terms it holds as zeros left out: row r
// gives the dot product of row r and, by symmetry, column r below, its odd offsets into one sum and
// its even ones into another.
void PreciseBand::Multiply(const double* x, double* y) const {
  if (factored_) throw CapacityError("the double-precision band holds its factor");
  // Rows further on receive terms through below before their own turn, so all of y is cleared
  // first.
  for (long r = 1; r <= neq_; ++r) y[r] = 0;
  const double* a = near_.data();
  for (long r = 1; r <= neq_; ++r) {
    const long KK = (r - 1) * width_ + 1;
    // last is the farthest offset that lies within both the band and the system. Near terms run to
    // nearLast; far terms run from the first multiple of three at or past width_ up to last.
    const long last = std::min(nb_ - 1, neq_ - r);
    const long nearLast = std::min(width_ - 1, last);
    const double* __restrict row = a + KK;
    const double* __restrict xs = x + r;
    double* __restrict below = y + r;
    const double xr = x[r];
    double s0 = row[0] * xr, s1 = 0;
    long j = 1;
    for (; j + 1 <= nearLast; j += 2) {
      // By symmetry, entry (r, r + j) also stands for (r + j, r), so x[r] times it goes into y[r +
      // j].
      below[j] += row[j] * xr;
      below[j + 1] += row[j + 1] * xr;
      s0 += row[j] * xs[j];
      s1 += row[j + 1] * xs[j + 1];
    }
    if (j <= nearLast) {
      below[j] += row[j] * xr;
      s0 += row[j] * xs[j];
    }
    if (!far_.empty() && (r - 1) % 3 == 0) {
      const float* far = far_.data() + (r - 1) / 3 * farColumns_ - 1;  // far[t]: offset 3 t
      for (long t = (width_ + 2) / 3; 3 * t <= last; ++t) {
        const double v = far[t];
        below[3 * t] += v * xr;
        (t % 2 != 0 ? s0 : s1) += v * xs[3 * t];
      }
    }
    y[r] += s0 + s1;
  }
}

void PreciseBand::Residual(const double* x, const double* b, double* res) const {
  Multiply(x, res);
  for (long r = 1; r <= neq_; ++r) res[r] = b[r] - res[r];
}

// Gauss elimination without pivot search, like the single-precision solvers, in double precision, on
// the whole band.
void PreciseBand::Factor() {
  // Elimination fills the band between its terms, so the whole width is taken in double precision
  // first. From here on width_ equals nb_ and the layout is SK's.
  if (width_ < nb_) Widen(nb_ - 1);
  const long A = nb_ - 1;
  for (long N = 1; N <= neq_; ++N) {
    const long KK = (N - 1) * nb_ + 1;
    const double piv = near_[Index(KK)];
    // There is no pivot search, so a zero or non-finite pivot stops the factorization with the
    // number of its equation.
    if (piv == 0.0 || !std::isfinite(piv)) throw PivotError(N);
    const long last = std::min(A, neq_ - N);
    for (long I = 1; I <= last; ++I) {
      const double m = near_[Index(KK + I)] / piv;
      double* row = near_.data() + KK + I * nb_ - I;  // row N + I, indexed by the column offset from N
      for (long J = I; J <= last; ++J) row[J] -= m * near_[Index(KK + J)];
    }
    // The row is scaled only after the rows below have used its unscaled values. The diagonal
    // keeps the pivot and the rest of row N becomes the multipliers.
    for (long I = 1; I <= last; ++I) near_[Index(KK + I)] /= piv;
  }
  factored_ = true;
}

void PreciseBand::Solve(float* f) {
  std::vector<double> x;
  // The float right-hand side is widened to double, and the result is rounded back to single.
  const std::vector<double> b(f, f + neq_ + 1);
  Solve(b.data(), x);
  for (long N = 1; N <= neq_; ++N) f[N] = Single(x[Index(N)]);
}

void PreciseBand::Solve(const double* b, std::vector<double>& x) {
  if (neq_ < 1) throw CapacityError("no double-precision band");
  // The factor is formed at the first solve; after that the matrix is gone and Multiply throws.
  if (!factored_) Factor();
  const long A = nb_ - 1;
  x.assign(b, b + neq_ + 1);
  for (long N = 1; N <= neq_; ++N) {
    const long KK = (N - 1) * nb_ + 1;
    const long last = std::min(A, neq_ - N);
    // The unscaled x[N] is eliminated from the equations below, then the division by the pivot
    // applies D^-1. The backward pass applies the transposed multipliers.
    for (long J = 1; J <= last; ++J) x[Index(N + J)] -= x[Index(N)] * near_[Index(KK + J)];
    x[Index(N)] /= near_[Index(KK)];
  }
  for (long N = neq_; N >= 1; --N) {
    const long KK = (N - 1) * nb_ + 1;
    const long last = std::min(A, neq_ - N);
    double v = x[Index(N)];
    for (long J = 1; J <= last; ++J) v -= near_[Index(KK + J)] * x[Index(N + J)];
    x[Index(N)] = v;
  }
  for (long N = 1; N <= neq_; ++N) Finite(x[Index(N)], "the nodal displacements are out of range");
}

}  // namespace pave::slab
