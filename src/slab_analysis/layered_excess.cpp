#include "slab_analysis/layered_excess.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/bessel.h"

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

// The 8-point Gauss value of the integral of f over (a, b).
template <class F>
double GaussPanel(double a, double b, F f) {
  const double mid = (a + b) / 2, half = (b - a) / 2;
  double sum = 0;
  for (int i = 0; i < 4; ++i) sum += kG8w[i] * (f(mid - half * kG8x[i]) + f(mid + half * kG8x[i]));
  return sum * half;
}

// The integral over x from 0 to infinity of excess(x mPerX) J0(x), interval by interval between the
// zeros of J0. Each interval is cut into pieces no wider in m than 0.1 (1 + m), fine enough for the
// excess near m = 0 and along its decay. The integral ends where the excess has died out (m above
// mMax) or, where it has not by then, when the mean of the alternating partial sums (four times
// repeated) has settled to within kTolerance of scale plus its own size.
template <class F>
double ExcessIntegral(F excess, double mPerX, double mMax, double scale) {
  auto integrand = [&](double x) { return excess(x * mPerX) * BesselJ(0, x); };
  const double xMax = mMax / mPerX;
  double sum = 0, lo = 0, last = 0;
  double partial[5] = {};
  int settled = 0;
  for (int n = 1; n <= kMaxIntervals; ++n) {
    const double hi = std::min(J0Zero(n), xMax);
    for (double a = lo; a < hi;) {
      const double b = std::min(hi, a + 0.1 * (1 + a * mPerX) / mPerX);
      sum += GaussPanel(a, b, integrand);
      a = b;
    }
    if (hi >= xMax) return sum;
    lo = hi;
    for (int i = 4; i > 0; --i) partial[i] = partial[i - 1];
    partial[0] = sum;
    if (n < 5) continue;
    const double estimate = (partial[0] + 4 * partial[1] + 6 * partial[2] + 4 * partial[3] + partial[4]) / 16;
    const double tolerance = kTolerance * (scale + std::fabs(estimate));
    settled = n > 5 && std::fabs(estimate - last) <= tolerance ? settled + 1 : 0;
    if (settled >= 2) return estimate;
    last = estimate;
  }
  return last;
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

// The layer constants for one value m of the transform parameter (normalised by S): the bonded
// interfaces carry the bottom layer's constants up to the top layer, which has a unit normal stress
// and no shear at the surface; the bottom layer has no terms that grow with depth, so only its second
// and fourth constants are free, and only the second and fourth columns of the interface matrices'
// product are needed. Everything in double precision: the excess over the half-space is a small
// difference of these constants.
double LayeredExcess::Integrand(double m) const {
  const int NL1 = NL_ - 1;
  double e[7] = {};  // e^(-m H(L)), L = 1..NL-1; 0 below the deepest interface
  for (int L = 1; L <= NL1; ++L) e[L] = std::exp(-m * H_[L]);
  // Columns 2 and 4 of the product of the interface matrices from the current interface down.
  double M[5][2] = {};
  for (int L = NL1; L >= 1; --L) {
    const Interface& c = interfaces_[L];
    const double EA = e[L], EB = e[L + 1];
    const double mz = m * c.z, mz2 = 2 * mz, mz4 = 4 * mz * c.diffAB, mzz = mz2 * mz;
    double T[5][5];
    T[1][2] = c.rm1 * (c.a14 - mz2) * c.F * EA;
    T[1][4] = (c.q1 + mz4 + mzz - c.r * (c.q2 + mz4 + mzz)) * c.F * EA;
    T[2][2] = c.k11;
    T[2][4] = -((-mz2) * c.a12 - c.p1 - c.r * ((-mz2) * c.b12 - c.p2)) * c.F;
    T[3][2] = 2 * c.rm1 * c.F * EA;
    T[3][4] = c.rm1 * (c.b14 + mz2) * c.F * EA;
    T[4][2] = 0;
    T[4][4] = c.k33;
    if (L == NL1) {  // the deepest interface: the product is its own matrix
      for (int i = 1; i <= 4; ++i) {
        M[i][0] = T[i][2];
        M[i][1] = T[i][4];
      }
      continue;
    }
    T[1][1] = c.k11 * EB * EA;
    T[1][3] = (mz2 * c.a12 - c.p1 - c.r * (mz2 * c.b12 - c.p2)) * c.F * EB * EA;
    T[2][1] = c.rm1 * (c.a14 + mz2) * c.F * EB;
    T[2][3] = -(c.q1 - mz4 + mzz - c.r * (c.q2 - mz4 + mzz)) * c.F * EB;
    T[3][1] = 0;
    T[3][3] = c.k33 * EB * EA;
    T[4][1] = 2 * (1 - c.r) * c.F * EB;
    T[4][3] = c.rm1 * (c.b14 - mz2) * c.F * EB;
    double next[5][2];
    for (int i = 1; i <= 4; ++i)
      for (int j = 0; j < 2; ++j) {
        double s = 0;
        for (int n = 1; n <= 4; ++n) s += T[i][n] * M[n][j];
        next[i][j] = s;
      }
    for (int i = 1; i <= 4; ++i)
      for (int j = 0; j < 2; ++j) M[i][j] = next[i][j];
  }
  // The surface conditions on the top layer: rows (EX1, 1, -(1 - 2 nu) EX1, 1 - 2 nu) and
  // (EX1, -1, 2 nu EX1, 2 nu) times the product. An entry of the product beyond the double range
  // makes them not finite (times a finite factor it stays infinite, or becomes not a number), and
  // they are refused there.
  const double nu = nu1_;
  const double EX1 = e[1];
  const double U[3][5] = {{}, {0, EX1, 1, -(1 - 2 * nu) * EX1, 1 - 2 * nu}, {0, EX1, -1, 2 * nu * EX1, 2 * nu}};
  double P[3][2];
  for (int i = 1; i <= 2; ++i)
    for (int j = 0; j < 2; ++j) {
      double s = 0;
      for (int n = 1; n <= 4; ++n) s += U[i][n] * M[n][j];
      P[i][j] = Checked(s);
    }
  const double d2 = P[1][0] * P[2][1] - P[1][1] * P[2][0];
  const double d4 = P[1][1] * P[2][0] - P[2][1] * P[1][0];
  if (d2 == 0 || d4 == 0) throw std::domain_error("layered foundation: singular surface conditions");
  // The bottom-layer constants carry no factor e^-m: it would cancel in the top-layer constants, and
  // where it underflows (m above about 745) it would cut the integrand to zero.
  const double V2 = Checked(P[2][1] / Checked(d2));
  const double V4 = Checked(P[2][0] / Checked(d4));
  // From finite constants, top-layer constants beyond the double range give a result that is not finite.
  double VV[5];
  for (int i = 1; i <= 4; ++i) VV[i] = M[i][0] * V2 + M[i][1] * V4;
  // The top layer's bottom depth is its thickness: EX = e^(-m Z(1)) = EX1.
  return Checked((VV[1] - (2 - 4 * nu) * VV[3]) * EX1 - ((2 - 4 * nu) * VV[4] + VV[2]) + 2 * (1 - nu));
}

double LayeredExcess::At(double r) const {
  if (!(r > 0)) throw std::domain_error("layered foundation: distance of zero");
  if (NL_ == 1) return 0;  // one layer: the half-space itself
  const double nu = nu1_;
  // The integrand dies out as e^(-2 m Z(1)) times a polynomial: beyond mMax it is below the rounding
  // of the layer constants.
  const double integral = ExcessIntegral([this](double m) { return Integrand(m); }, S_ / r, kDecay / H_[1], 2 * (1 - nu));
  return -(1 + nu) / (2 * kPi * r) * integral;
}

}  // namespace pave
