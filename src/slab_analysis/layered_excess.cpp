#include "slab_analysis/layered_excess.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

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

using Mat4 = double[5][5];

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
    const double estimate = RepeatedMean(partial);
    const double tolerance = kTolerance * (scale + std::fabs(estimate));
    settled = n > 5 && std::fabs(estimate - last) <= tolerance ? settled + 1 : 0;
    if (settled >= 2) return estimate;
    last = estimate;
  }
  return last;
}

}  // namespace

void SOL(InterfaceProducts& CA, const LayeredLayers& L_, const double* H, double m, std::array<double, 5>& V,
         const double* Z) {
  const int NL = L_.NL;
  const int NL1 = NL - 1;
  double R[6] = {};
  for (int i = 1; i <= NL1; ++i) {
    double den = static_cast<double>(L_.E[i + 1]) * (1.0 + L_.PRBF[i]);
    if (den == 0) throw std::domain_error("layered foundation: zero modulus or Poisson's ratio of -1");
    R[i] = Checked(static_cast<double>(L_.E[i]) * (1.0 + L_.PRBF[i + 1]) / den);
  }
  V[1] = 0;
  V[3] = 0;
  Mat4 T{};
  Mat4 M{};
  for (int I = 1; I <= NL1; ++I) {
    int L = NL - I;
    double a = L_.PRBF[L], b = L_.PRBF[L + 1], r = R[L], z = Z[L];
    if (a == 1) throw std::domain_error("layered foundation: Poisson's ratio of 1");
    double F = 1.0 / (4.0 * (1.0 - a));
    double EA = std::exp(-m * H[L]);
    double EB = L < NL1 ? std::exp(-m * H[L + 1]) : 0.0;
    double mz = m * z;
    double ab8 = 8 * a * b;
    double P1 = 2 * mz * (1 - 2 * a) - (1 - 6 * b + ab8);
    double P2 = 2 * mz * (1 - 2 * b) - (1 - 6 * a + ab8);
    double Q1 = 1 + 2 * b - ab8 + 4 * mz * (a - b) + 2 * mz * mz;
    double Q2 = 1 + 2 * a - ab8 + 4 * mz * (a - b) + 2 * mz * mz;
    double Q3 = 1 + 2 * b - ab8 - 4 * mz * (a - b) + 2 * mz * mz;
    double Q4 = 1 + 2 * a - ab8 - 4 * mz * (a - b) + 2 * mz * mz;
    double P3 = -2 * mz * (1 - 2 * a) - (1 - 6 * b + ab8);
    double P4 = -2 * mz * (1 - 2 * b) - (1 - 6 * a + ab8);
    T[1][1] = (3 - 4 * a + r) * F * EB * EA;
    T[1][2] = (r - 1) * (1 - 4 * a - 2 * mz) * F * EA;
    T[1][3] = (P1 - r * P2) * F * EB * EA;
    T[1][4] = (Q1 - r * Q2) * F * EA;
    T[2][1] = (r - 1) * (1 - 4 * a + 2 * mz) * F * EB;
    T[2][2] = (3 - 4 * a + r) * F;
    T[2][3] = -(Q3 - r * Q4) * F * EB;
    T[2][4] = -(P3 - r * P4) * F;
    T[3][1] = 0;
    T[3][2] = 2 * (r - 1) * F * EA;
    T[3][3] = ((3 - 4 * b) * r + 1) * F * EB * EA;
    T[3][4] = (r - 1) * (1 - 4 * b + 2 * mz) * F * EA;
    T[4][1] = 2 * (1 - r) * F * EB;
    T[4][2] = 0;
    T[4][3] = (r - 1) * (1 - 4 * b - 2 * mz) * F * EB;
    T[4][4] = ((3 - 4 * b) * r + 1) * F;
    for (int i = 1; i <= 4; ++i)
      for (int j = 1; j <= 4; ++j) {
        double s = T[i][j];
        if (I > 1) {
          s = 0;
          for (int n = 1; n <= 4; ++n) s += T[i][n] * M[n][j];
        }
        CA[i][j][L] = Checked(s);
      }
    for (int i = 1; i <= 4; ++i)
      for (int j = 1; j <= 4; ++j) M[i][j] = CA[i][j][L];
  }
  const double nu = L_.PRBF[1];
  const double EX1 = std::exp(-m * H[1]);
  const double U[3][5] = {{}, {0, EX1, 1, -(1 - 2 * nu) * EX1, 1 - 2 * nu}, {0, EX1, -1, 2 * nu * EX1, 2 * nu}};
  double P[3][5] = {};
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 4; ++j) {
      double s = 0;
      for (int n = 1; n <= 4; ++n) s += U[i][n] * M[n][j];
      P[i][j] = Checked(s);
    }
  double d2 = P[1][2] * P[2][4] - P[1][4] * P[2][2];
  double d4 = P[1][4] * P[2][2] - P[2][4] * P[1][2];
  if (d2 == 0 || d4 == 0) throw std::domain_error("layered foundation: singular surface conditions");
  // The bottom-layer constants carry no factor e^-m: it would cancel in the top-layer constants, and
  // where it underflows (m above about 745) it would cut the integrand to zero.
  V[2] = Checked(P[2][4] / d2);
  V[4] = Checked(P[2][2] / d4);
}

void COEF(const InterfaceProducts& CA, const std::array<double, 5>& V, std::array<double, 5>& VV) {
  for (int i = 1; i <= 4; ++i) {
    double s = 0;
    for (int j = 1; j <= 4; ++j) s += CA[i][j][1] * V[j];
    VV[i] = Checked(s);
  }
}

LayeredExcess::LayeredExcess(const LayeredLayers& layers) : layers_(layers) {
  const int NL1 = layers.NL - 1;
  if (layers.NL < 1 || layers.NL > 6) throw std::domain_error("layered foundation: number of layers outside 1..6");
  if (layers.E[1] == 0) throw std::domain_error("layered foundation: zero modulus of the top layer");
  for (int i = 1; i <= NL1; ++i) S_ += layers.TH[i];
  if (NL1 >= 1 && !(S_ > 0)) throw std::domain_error("layered foundation: finite layers of no thickness");
  double run = 0;
  for (int i = 1; i <= NL1; ++i) {
    run += layers.TH[i];
    H_[i] = layers.TH[i] / S_;
    Z_[i] = run / S_;
  }
}

double LayeredExcess::Integrand(double m) const {
  InterfaceProducts CA{};
  std::array<double, 5> V{}, VV{};
  SOL(CA, layers_, H_, m, V, Z_);
  COEF(CA, V, VV);
  const double nu = layers_.PRBF[1];
  const double EX = std::exp(-m * Z_[1]);
  return Checked((VV[1] - (2 - 4 * nu) * VV[3]) * EX - ((2 - 4 * nu) * VV[4] + VV[2]) + 2 * (1 - nu));
}

double LayeredExcess::At(double r) const {
  if (!(r > 0)) throw std::domain_error("layered foundation: distance of zero");
  if (layers_.NL == 1) return 0;  // one layer: the half-space itself
  const double nu = layers_.PRBF[1];
  // The integrand dies out as e^(-2 m Z(1)) times a polynomial: beyond mMax it is below the rounding
  // of the layer constants.
  const double integral = ExcessIntegral([this](double m) { return Integrand(m); }, S_ / r, kDecay / Z_[1], 2 * (1 - nu));
  return -(1 + nu) / (2 * kPi * r) * integral;
}

}  // namespace pave
