#include "common/bessel.h"

#include <cmath>
#include <limits>

#include "common/batch_math.h"

namespace pave {

namespace {

// Whole powers t^1 .. t^n of t (n <= 12) into p[1..n], each the exact power rounded once to double,
// as std::pow gives it, without its cost: every product with t is kept as its rounded value plus its
// rounding error (exact by the fused multiply-add), so the power is carried to about twice the
// double precision and rounded only at the end.
void WholePowers(double t, int n, double* p) {
  double hi = t, lo = 0;
  p[1] = t;
  for (int k = 2; k <= n; ++k) {
    const double product = hi * t;
    lo = std::fma(hi, t, -product) + lo * t;
    hi = product;
    p[k] = hi + lo;
  }
}

// The same powers of t = th + tl (th and tl of at most 26 significant bits each) with the rounding
// error of each product formed by Dekker's product of halves instead of the fused multiply-add, exact
// just as well, in plain arithmetic that several points can go through together. Where t itself has
// no more than 26 significant bits (single precision), th = t and kTwoHalves is false.
template <bool kTwoHalves>
void PowersByHalves(double th, double tl, int n, double* p) {
  constexpr double kSplit = 134217729.0;  // 2^27 + 1: splits a double into halves of 26 bits
  const double t = kTwoHalves ? th + tl : th;
  double hi = t, lo = 0;
  p[1] = t;
  for (int k = 2; k <= n; ++k) {
    const double product = hi * t;
    const double c = kSplit * hi, h = c - (c - hi), l = hi - h;
    const double error = kTwoHalves ? (((h * th - product) + h * tl + l * th) + l * tl) : ((h * th - product) + l * th);
    lo = error + lo * t;
    hi = product;
    p[k] = hi + lo;
  }
}

// The halves of v: h of at most 26 significant bits, and l = v - h (exact).
void Halves(double v, double& h, double& l) {
  constexpr double kSplit = 134217729.0;
  const double c = kSplit * v;
  h = c - (c - v);
  l = v - h;
}

// Power series for x < 3, t = x/3 in single precision; sums in double precision in ascending powers,
// the t^2 term as t*c*t and the higher ones with t raised to the power (t^2k as (t^2)^k, the square
// of a single precision value being exact).
// The sum of the series, u[2..6] holding the powers of t^2.
double J0SeriesSum(double t, const double* u) {
  double s = 1.0;
  s += t * -2.2499997 * t;
  s += 1.2656208 * u[2];
  s += -0.3163866 * u[3];
  s += 0.0444479 * u[4];
  s += -0.0039444 * u[5];
  s += 0.0002100 * u[6];
  return s;
}

double J0Series(double t) {
  double u[7];
  WholePowers(t * t, 6, u);
  return J0SeriesSum(t, u);
}

double J1SeriesSum(double t, const double* u) {
  double s = 0.5;
  s += t * -0.56249985 * t;
  s += 0.21093573 * u[2];
  s += -0.03954289 * u[3];
  s += 0.00443319 * u[4];
  s += -0.00031761 * u[5];
  s += 0.00001109 * u[6];
  return s;
}

double J1Series(double t) {
  double u[7];
  WholePowers(t * t, 6, u);
  return J1SeriesSum(t, u);
}

// Asymptotic forms for x >= 3, t = 3/x in single precision: modulus f and phase theta, each summed
// in double precision and then rounded to single precision; p holds the powers of t.
float F0(double t, const double* p) {
  double f = 0.79788456;
  f += -0.00000077 * t;
  f += t * -0.00552740 * t;
  f += -0.00009512 * p[3];
  f += 0.00137237 * p[4];
  f += -0.00072805 * p[5];
  f += 0.00014476 * p[6];
  return static_cast<float>(f);
}

float Theta0(double x, double t, const double* p) {
  double th = x - 0.78539816;
  th += -0.04166397 * t;
  th += t * -0.00003954 * t;
  th += 0.00262573 * p[3];
  th += -0.00054125 * p[4];
  th += -0.00029333 * p[5];
  th += 0.00013558 * p[6];
  return static_cast<float>(th);
}

float F1(double t, const double* p) {
  double f = 0.79788456;
  f += 0.00000156 * t;
  f += 0.01659667 * p[2];
  f += 0.00017105 * p[3];
  f += -0.00249511 * p[4];
  f += 0.00113653 * p[5];
  f += -0.00020033 * p[6];
  return static_cast<float>(f);
}

float Theta1(double x, double t, const double* p) {
  double th = x - 2.35619449;
  th += 0.12499612 * t;
  th += t * 0.00005650 * t;
  th += -0.00637879 * p[3];
  th += 0.00074348 * p[4];
  th += 0.00079824 * p[5];
  th += -0.00029166 * p[6];
  return static_cast<float>(th);
}

// XI rounded to single precision; beyond its range (or not a number) the conversion is made
// explicit instead of being left undefined.
float ToSingle(double XI) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (std::isnan(XI)) return std::numeric_limits<float>::quiet_NaN();
  if (XI > kMax) return std::numeric_limits<float>::infinity();
  if (XI < -kMax) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(XI);
}

}  // namespace

void BesselJ0(const double* x, double* y, int n) {
  constexpr int K = kBesselPoints;
  // Fewer points, points beyond what Cosines takes (or not numbers), or points on both sides of 3 go
  // one by one.
  double outside = 0, below = 0;  // counts, as sums that the points go through together
  if (n == K)
    for (int i = 0; i < K; ++i) outside += std::fabs(x[i]) <= kCosinesLargest / 2 ? 0.0 : 1.0;
  double xs[K];
  if (n == K && outside == 0) {
    for (int i = 0; i < K; ++i) xs[i] = static_cast<float>(x[i]);
    for (int i = 0; i < K; ++i) below += xs[i] < 3.0 ? 1.0 : 0.0;
  }
  if (n != K || outside != 0 || (below != 0 && below != K)) {
    for (int i = 0; i < n; ++i) BESSEL(0, x[i], y[i]);
    return;
  }
  // x / 3 and 3 / x in single precision: the quotient of two single-precision values formed in
  // double precision and then rounded is the one single precision gives.
  double t[K];
  if (below == K) {
    double th[K], tl[K];
    for (int i = 0; i < K; ++i) {
      t[i] = static_cast<float>(xs[i] / 3.0);
      Halves(t[i] * t[i], th[i], tl[i]);  // t^2 is exact
    }
    for (int i = 0; i < K; ++i) {
      double u[7];
      PowersByHalves<true>(th[i], tl[i], 6, u);
      y[i] = J0SeriesSum(t[i], u);
    }
    return;
  }
  double f[K], theta[K], c[K];
  for (int i = 0; i < K; ++i) t[i] = static_cast<float>(3.0 / xs[i]);
  for (int i = 0; i < K; ++i) {
    double p[7];
    PowersByHalves<false>(t[i], 0, 6, p);
    f[i] = F0(t[i], p);
    theta[i] = Theta0(xs[i], t[i], p);
  }
  Cosines<K>(theta, c);
  for (int i = 0; i < K; ++i) y[i] = f[i] / std::sqrt(xs[i]) * c[i];
}

void BesselJ01(double XI, double& J0, double& J1) {
  const float xs = ToSingle(XI);
  const double x = xs;
  if (x < 3.0) {
    const double t = static_cast<float>(xs / 3.0f);
    double u[7];
    WholePowers(t * t, 6, u);
    J0 = J0SeriesSum(t, u);
    J1 = J1SeriesSum(t, u) * x;
    return;
  }
  const double t = static_cast<float>(3.0f / xs);
  double p[7];
  WholePowers(t, 6, p);
  const double root = std::sqrt(x);
  const double f0 = F0(t, p), f1 = F1(t, p);
  const double theta0 = Theta0(x, t, p), theta1 = Theta1(x, t, p);
  J0 = f0 / root * std::cos(theta0);
  J1 = f1 / root * std::cos(theta1);
}

void BESSEL(int Ni, double XI, double& Y) {
  const float xs = ToSingle(XI);
  const double x = xs;
  const bool order1 = Ni > 0;
  if (x < 3.0) {
    const double t = static_cast<float>(xs / 3.0f);
    Y = order1 ? J1Series(t) * x : J0Series(t);
    return;
  }
  const double t = static_cast<float>(3.0f / xs);
  double p[7];
  WholePowers(t, 6, p);
  const double f = order1 ? F1(t, p) : F0(t, p);
  const double theta = order1 ? Theta1(x, t, p) : Theta0(x, t, p);
  Y = f / std::sqrt(x) * std::cos(theta);
}

}  // namespace pave
