#include "slab_analysis/layered_excess.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "common/batch_math.h"
#include "common/bessel.h"
#include "common/oscillating_sum.h"

namespace pave {

namespace {

// 8-point Gauss-Legendre rule on (-1, 1): the positive abscissas and their weights.
constexpr double kG8x[4] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267, 0.9602898564975363};
constexpr double kG8w[4] = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};
// The first 30 positive zeros of J0.
constexpr double kJ0Zeros[30] = {2.40483,  5.52008,  8.65373,  11.79153, 14.93092, 18.07106,
                                21.21164, 24.35247, 27.49348, 30.63461, 33.77582, 36.91710,
                                40.05843, 43.19979, 46.34119, 49.48261, 52.62405, 55.76551,
                                58.90698, 62.04847, 65.18996, 68.33147, 71.47298, 74.61450,
                                77.75603, 80.89756, 84.03909, 87.18063, 90.32217, 93.46372};
constexpr double kPi = 3.14159265358979;
// Where the excess integrand has died out: m Z(1) at which e^(-2 m Z(1)) is about 1E-13.
constexpr double kDecay = 15;
// The integral is taken as converged when its estimate moves by less than this fraction of the
// half-space's integral and its own size, twice running.
constexpr double kTolerance = 1e-7;
// Intervals between zeros of J0 at most: far beyond what any distance needs.
constexpr int kMaxIntervals = 5000;

double Checked(double v) {
  if (!std::isfinite(v)) throw std::domain_error("layered foundation: arithmetic fault");
  return v;
}

// The n-th positive zero of J0 (n >= 1): the first 30 from the table, beyond by McMahon's expansion.
double J0Zero(int n) {
  if (n <= 30) return kJ0Zeros[n - 1];
  const double e = 1 / (8 * (n - 0.25) * kPi);
  return (n - 0.25) * kPi + e - 124.0 / 3 * e * e * e;
}

// The Gauss points of the panel of midpoint mid and half width half, in the order the sum takes
// them: mid - half x_i, mid + half x_i.
void GaussPoints(double mid, double half, double* x) {
  for (int i = 0; i < 4; ++i) {
    x[2 * i] = mid - half * kG8x[i];
    x[2 * i + 1] = mid + half * kG8x[i];
  }
}

// The 8-point Gauss value of the integral over a panel of half width half, from the values y at its
// Gauss points.
double GaussSum(const double* y, double half) {
  double sum = 0;
  for (int i = 0; i < 4; ++i) sum += kG8w[i] * (y[2 * i] + y[2 * i + 1]);
  return sum * half;
}

// Columns 2 and 4 of an interface matrix or of a product of them, rows 1..4: v[row][0 or 1].
struct Columns {
  double v[5][2];
};

// What the surface conditions make of the product of the interface matrices: the integrand, and
// the values on the way that must be finite.
struct Surface {
  double out;
  double P[2][2], d2, d4, V2, V4;
};

// The sum of the values of the surface conditions that must be finite: not finite when one of them
// is not, and seldom else.
inline double Checksum(const Surface& s) {
  return ((s.P[0][0] + s.P[0][1]) + (s.P[1][0] + s.P[1][1])) + ((s.V2 + s.V4) + s.out);
}

// The fault of a point's surface conditions, as its evaluation meets them in turn: an entry of the
// product beyond the double range (the conditions are not finite; times a finite factor an infinite
// entry stays infinite, or becomes not a number), singular conditions, top-layer constants beyond it.
void RefuseFaults(const Surface& s) {
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) Checked(s.P[i][j]);
  if (s.d2 == 0 || s.d4 == 0) throw std::domain_error("layered foundation: singular surface conditions");
  Checked(s.d2);
  Checked(s.V2);
  Checked(s.d4);
  Checked(s.V4);
  Checked(s.out);
}

}  // namespace

LayeredExcess::LayeredExcess(const LayeredLayers& layers) : NL_(layers.NL), nu1_(layers.PRBF[1]) {
  const int NL1 = layers.NL - 1;
  if (layers.NL < 1 || layers.NL > 6) throw std::domain_error("layered foundation: number of layers outside 1..6");
  if (layers.E[1] == 0) throw std::domain_error("layered foundation: zero modulus of the top layer");
  for (int i = 1; i <= NL1; ++i) S_ += layers.TH[i];
  if (NL1 >= 1 && !(S_ > 0)) throw std::domain_error("layered foundation: finite layers of no thickness");
  double run = 0;
  for (int L = 1; L <= NL1; ++L) {
    run += layers.TH[L];
    H_[L] = layers.TH[L] / S_;
    const double a = layers.PRBF[L], b = layers.PRBF[L + 1];
    const double den = static_cast<double>(layers.E[L + 1]) * (1.0 + a);
    if (den == 0) throw std::domain_error("layered foundation: zero modulus or Poisson's ratio of -1");
    if (a == 1) throw std::domain_error("layered foundation: Poisson's ratio of 1");
    Interface& c = interfaces_[L];
    c.r = Checked(static_cast<double>(layers.E[L]) * (1.0 + b) / den);
    c.z = run / S_;
    c.F = 1.0 / (4.0 * (1.0 - a));
    c.a12 = 1 - 2 * a;
    c.b12 = 1 - 2 * b;
    c.rm1 = c.r - 1;
    c.a14 = 1 - 4 * a;
    c.b14 = 1 - 4 * b;
    c.diffAB = a - b;
    const double ab8 = 8 * a * b;
    c.p1 = 1 - 6 * b + ab8;
    c.p2 = 1 - 6 * a + ab8;
    c.q1 = 1 + 2 * b - ab8;
    c.q2 = 1 + 2 * a - ab8;
    c.k11 = (3 - 4 * a + c.r) * c.F;
    c.k33 = ((3 - 4 * b) * c.r + 1) * c.F;
  }
}

namespace {

// Columns 2 and 4 of the matrix of the deepest interface c at m, EA = e^(-m H) of the layer above it:
// the product of the interface matrices from the deepest one down is its own matrix.
template <class Interface>
inline Columns DeepestColumns(const Interface& c, double m, double EA) {
  const double mz = m * c.z, mz2 = 2 * mz, mz4 = 4 * mz * c.diffAB, mzz = mz2 * mz;
  Columns M;
  M.v[1][0] = c.rm1 * (c.a14 - mz2) * c.F * EA;
  M.v[1][1] = (c.q1 + mz4 + mzz - c.r * (c.q2 + mz4 + mzz)) * c.F * EA;
  M.v[2][0] = c.k11;
  M.v[2][1] = -((-mz2) * c.a12 - c.p1 - c.r * ((-mz2) * c.b12 - c.p2)) * c.F;
  M.v[3][0] = 2 * c.rm1 * c.F * EA;
  M.v[3][1] = c.rm1 * (c.b14 + mz2) * c.F * EA;
  M.v[4][0] = 0;
  M.v[4][1] = c.k33;
  return M;
}

// The matrix of interface c at m (EA and EB: e^(-m H) of the layers above and below it) times the
// columns M of the product from the interface below it down.
template <class Interface>
inline Columns CarriedUp(const Interface& c, double m, double EA, double EB, const Columns& M) {
  const double mz = m * c.z, mz2 = 2 * mz, mz4 = 4 * mz * c.diffAB, mzz = mz2 * mz;
  double T[5][5];
  T[1][1] = c.k11 * EB * EA;
  T[1][2] = c.rm1 * (c.a14 - mz2) * c.F * EA;
  T[1][3] = (mz2 * c.a12 - c.p1 - c.r * (mz2 * c.b12 - c.p2)) * c.F * EB * EA;
  T[1][4] = (c.q1 + mz4 + mzz - c.r * (c.q2 + mz4 + mzz)) * c.F * EA;
  T[2][1] = c.rm1 * (c.a14 + mz2) * c.F * EB;
  T[2][2] = c.k11;
  T[2][3] = -(c.q1 - mz4 + mzz - c.r * (c.q2 - mz4 + mzz)) * c.F * EB;
  T[2][4] = -((-mz2) * c.a12 - c.p1 - c.r * ((-mz2) * c.b12 - c.p2)) * c.F;
  T[3][1] = 0;
  T[3][2] = 2 * c.rm1 * c.F * EA;
  T[3][3] = c.k33 * EB * EA;
  T[3][4] = c.rm1 * (c.b14 + mz2) * c.F * EA;
  T[4][1] = 2 * (1 - c.r) * c.F * EB;
  T[4][2] = 0;
  T[4][3] = c.rm1 * (c.b14 - mz2) * c.F * EB;
  T[4][4] = c.k33;
  Columns next;
  for (int i = 1; i <= 4; ++i)
    for (int j = 0; j < 2; ++j) {
      double s = 0;
      for (int n = 1; n <= 4; ++n) s += T[i][n] * M.v[n][j];
      next.v[i][j] = s;
    }
  return next;
}

// The surface conditions on the top layer, which has a unit normal stress and no shear at the
// surface: rows (EX1, 1, -(1 - 2 nu) EX1, 1 - 2 nu) and (EX1, -1, 2 nu EX1, 2 nu) times the product
// M, and from them the top layer's constants and the integrand.
inline Surface SurfaceOf(const Columns& M, double nu, double EX1) {
  Surface s;
  const double u13 = -(1 - 2 * nu) * EX1, u14 = 1 - 2 * nu, u23 = 2 * nu * EX1, u24 = 2 * nu;
  for (int j = 0; j < 2; ++j) {
    s.P[0][j] = (((0.0 + EX1 * M.v[1][j]) + M.v[2][j]) + u13 * M.v[3][j]) + u14 * M.v[4][j];
    s.P[1][j] = (((0.0 + EX1 * M.v[1][j]) - M.v[2][j]) + u23 * M.v[3][j]) + u24 * M.v[4][j];
  }
  s.d2 = s.P[0][0] * s.P[1][1] - s.P[0][1] * s.P[1][0];
  s.d4 = s.P[0][1] * s.P[1][0] - s.P[1][1] * s.P[0][0];
  // The bottom-layer constants carry no factor e^-m: it would cancel in the top-layer constants, and
  // where it underflows (m above about 745) it would cut the integrand to zero.
  s.V2 = s.P[1][1] / s.d2;
  s.V4 = s.P[1][0] / s.d4;
  double VV[5];
  for (int i = 1; i <= 4; ++i) VV[i] = M.v[i][0] * s.V2 + M.v[i][1] * s.V4;
  // The top layer's bottom depth is its thickness: EX = e^(-m Z(1)) = EX1.
  s.out = (VV[1] - (2 - 4 * nu) * VV[3]) * EX1 - ((2 - 4 * nu) * VV[4] + VV[2]) + 2 * (1 - nu);
  return s;
}

}  // namespace

// The layer constants at m (the transform parameter normalised by S): the bonded interfaces carry the
// bottom layer's constants up to the top layer; the bottom layer has no terms that grow with depth,
// so only its second and fourth constants are free, and only the second and fourth columns of the
// interface matrices' product are needed. Everything in double precision: the excess over the
// half-space is a small difference of these constants. The points go through each step together,
// and only where a value on the way is not finite are they gone through one by one to find the fault.
void LayeredExcess::Integrands(const double* m, double* out) const {
  constexpr int K = kPanel;
  const int NL1 = NL_ - 1;
  double e[7][K];  // e^(-m H(L)), L = 1..NL-1
  for (int L = 1; L <= NL1; ++L) {
    double y[K];
    for (int k = 0; k < K; ++k) y[k] = -m[k] * H_[L];
    Exponentials<K>(y, e[L]);
  }
  double checksum = 0;
  if (NL1 == 1) {
    for (int k = 0; k < K; ++k) {
      const Surface s = SurfaceOf(DeepestColumns(interfaces_[1], m[k], e[1][k]), nu1_, e[1][k]);
      out[k] = s.out;
      checksum += Checksum(s);
    }
  } else {
    Columns M[K];
    for (int k = 0; k < K; ++k) M[k] = DeepestColumns(interfaces_[NL1], m[k], e[NL1][k]);
    for (int L = NL1 - 1; L >= 1; --L)
      for (int k = 0; k < K; ++k) M[k] = CarriedUp(interfaces_[L], m[k], e[L][k], e[L + 1][k], M[k]);
    for (int k = 0; k < K; ++k) {
      const Surface s = SurfaceOf(M[k], nu1_, e[1][k]);
      out[k] = s.out;
      checksum += Checksum(s);
    }
  }
  if (std::isfinite(checksum)) return;
  for (int k = 0; k < K; ++k) {
    Columns M = DeepestColumns(interfaces_[NL1], m[k], e[NL1][k]);
    for (int L = NL1 - 1; L >= 1; --L) M = CarriedUp(interfaces_[L], m[k], e[L][k], e[L + 1][k], M);
    RefuseFaults(SurfaceOf(M, nu1_, e[1][k]));
  }
}

double LayeredExcess::FirstIntervalPanel(double a, double b, double xPerM, const double* excess) const {
  const double mid = (a + b) / 2, half = (b - a) / 2;
  double m[kPanel], x[kPanel], y[kPanel], j0[kPanel];
  GaussPoints(mid, half, m);
  for (int i = 0; i < kPanel; ++i) x[i] = m[i] * xPerM;
  if (!excess) {
    Integrands(m, y);
    excess = y;
  }
  BesselJ0(x, j0, kPanel);
  for (int i = 0; i < kPanel; ++i) y[i] = excess[i] * j0[i];
  return GaussSum(y, half * xPerM);
}

// Interval by interval between the zeros of J0. Each interval is cut into pieces no wider in m than
// 0.1 (1 + m), fine enough for the excess near m = 0 and along its decay: the first interval from
// m = 0 on, the others from their first zero on. The integral ends where the excess has died out (m
// above mMax) or, where it has not by then, when the mean of the alternating partial sums (four times
// repeated) has settled to within kTolerance of scale plus its own size.
double LayeredExcess::Integral(double mPerX, double mMax, double scale) const {
  static_assert(kPanel == kBesselPoints, "the points of a panel go to J0 together");
  const double xMax = mMax / mPerX, xPerM = 1 / mPerX;
  double sum = 0, lo = 0, last = 0;
  double partial[5] = {};
  int settled = 0;
  for (int n = 1; n <= kMaxIntervals; ++n) {
    const double hi = std::min(J0Zero(n), xMax);
    if (n == 1) {
      const double end = hi * mPerX;
      std::size_t piece = 0;
      for (double a = 0; a < end; ++piece) {
        const double b = a + 0.1 * (1 + a);
        if (b > end) {  // the last piece, cut by the end
          sum += FirstIntervalPanel(a, end, xPerM, nullptr);
          break;
        }
        if (piece == firstPieces_.size()) {
          double m[kPanel];
          GaussPoints((a + b) / 2, (b - a) / 2, m);
          firstPieces_.emplace_back();
          Integrands(m, firstPieces_.back().data());
        }
        sum += FirstIntervalPanel(a, b, xPerM, firstPieces_[piece].data());
        a = b;
      }
    } else {
      // J0 at the points of an interval integrated whole is that of every distance.
      const std::size_t whole = static_cast<std::size_t>(n - 2);
      for (double a = lo; a < hi;) {
        const double b = std::min(hi, a + 0.1 * (1 + a * mPerX) / mPerX);
        const double half = (b - a) / 2;
        double x[kPanel], m[kPanel], y[kPanel], j0[kPanel];
        GaussPoints((a + b) / 2, half, x);
        if (a == lo && b == hi && hi < xMax) {
          if (whole >= wholeIntervalJ0_.size()) wholeIntervalJ0_.resize(whole + 1);
          std::optional<Panel>& kept = wholeIntervalJ0_[whole];
          if (!kept) {
            kept.emplace();
            BesselJ0(x, kept->data(), kPanel);
          }
          std::copy(kept->begin(), kept->end(), j0);
        } else {
          BesselJ0(x, j0, kPanel);
        }
        for (int i = 0; i < kPanel; ++i) m[i] = x[i] * mPerX;
        Integrands(m, y);
        for (int i = 0; i < kPanel; ++i) y[i] *= j0[i];
        sum += GaussSum(y, half);
        a = b;
      }
    }
    if (hi >= xMax) return sum;
    lo = hi;
    for (int i = 4; i > 0; --i) partial[i] = partial[i - 1];
    partial[0] = sum;
    if (n < 5) continue;
    const double estimate = RepeatedMean(partial);
    const double tolerance = kTolerance * (scale + std::fabs(estimate));
    settled = n > 5 && std::fabs(estimate - last) <= tolerance ? settled + 1 : 0;
    if (settled >= 2) return estimate;
    last = estimate;
  }
  return last;
}

double LayeredExcess::At(double r) const {
  if (!(r > 0)) throw std::domain_error("layered foundation: distance of zero");
  if (NL_ == 1) return 0;  // one layer: the half-space itself
  const double nu = nu1_;
  // The integrand dies out as e^(-2 m Z(1)) times a polynomial: beyond mMax it is below the rounding
  // of the layer constants.
  const double integral = Integral(S_ / r, kDecay / H_[1], 2 * (1 - nu));
  return -(1 + nu) / (2 * kPi * r) * integral;
}

double LayeredExcess::AtTheLoad() const {
  // Within 1E-7 of the top layer's thickness the Bessel factor of every term the integral keeps
  // (m up to kDecay / H(1)) differs from 1 by less than 1E-12: the limit, to the integral's rounding.
  return NL_ == 1 ? 0 : At(1e-7 * H_[1] * S_);
}

}  // namespace pave
