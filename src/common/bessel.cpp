#include "common/bessel.h"

#include <cmath>
#include <limits>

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

// Power series for x < 3, t = x/3 in single precision; sums in double precision in ascending powers,
// the t^2 term as t*c*t and the higher ones with t raised to the power (t^2k as (t^2)^k, the square
// of a single precision value being exact).
double J0Series(double t) {
  double u[7];
  WholePowers(t * t, 6, u);
  double s = 1.0;
  s += t * -2.2499997 * t;
  s += 1.2656208 * u[2];
  s += -0.3163866 * u[3];
  s += 0.0444479 * u[4];
  s += -0.0039444 * u[5];
  s += 0.0002100 * u[6];
  return s;
}

double J1Series(double t) {
  double u[7];
  WholePowers(t * t, 6, u);
  double s = 0.5;
  s += t * -0.56249985 * t;
  s += 0.21093573 * u[2];
  s += -0.03954289 * u[3];
  s += 0.00443319 * u[4];
  s += -0.00031761 * u[5];
  s += 0.00001109 * u[6];
  return s;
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
