#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "common/bessel.h"

namespace pave {
namespace {

double At(int order, double x) {
  double y = -99;
  BESSEL(order, x, y);
  return y;
}

// Bessel's integral J_n(x) = (1/pi) * integral over 0..pi of cos(n t - x sin t) dt. Its integrand
// is smooth and periodic, so the trapezoidal rule converges geometrically: with 400 panels it is
// exact to rounding for the arguments used here (x up to 50).
double ReferenceJ(int n, double x) {
  constexpr int kPanels = 400;
  const double pi = std::acos(-1.0);
  const double h = pi / kPanels;
  double sum = 0.5 * (std::cos(0.0) + std::cos(n * pi));
  for (int k = 1; k < kPanels; ++k) {
    const double t = k * h;
    sum += std::cos(n * t - x * std::sin(t));
  }
  return sum * h / pi;
}

// t^n rounded once to the nearest double (ties to even), from the exact integer power of the
// significand of t, a single precision value of 0 or more.
double RoundedPower(float t, int n) {
  if (t == 0) return 0;
  int e = 0;
  const auto M = static_cast<std::uint64_t>(std::ldexp(std::frexp(t, &e), 24));  // t = M 2^(e - 24)
  std::vector<std::uint32_t> big{1};                                              // M^n, 32 bits a limb
  for (int k = 0; k < n; ++k) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : big) {
      const std::uint64_t v = limb * M + carry;
      limb = static_cast<std::uint32_t>(v);
      carry = v >> 32;
    }
    if (carry != 0) big.push_back(static_cast<std::uint32_t>(carry));
  }
  auto bit = [&](int i) { return (big[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1u; };
  int length = 32 * static_cast<int>(big.size());
  while (bit(length - 1) == 0) --length;
  const int shift = std::max(0, length - 53);
  std::uint64_t mantissa = 0;
  for (int i = length - 1; i >= shift; --i) mantissa = mantissa << 1 | bit(i);
  bool sticky = false;
  for (int i = 0; i < shift - 1; ++i) sticky = sticky || bit(i) != 0;
  if (shift > 0 && bit(shift - 1) != 0 && (sticky || (mantissa & 1) != 0)) ++mantissa;
  return std::ldexp(static_cast<double>(mantissa), shift + n * (e - 24));
}

// The published approximations term by term in ascending powers, every power above the second the
// exact power rounded once.
double Formula(int order, float xs) {
  const double x = xs;
  if (x < 3) {
    const float t = xs / 3.0f;
    const double td = t;
    static const double c0[] = {1.2656208, -0.3163866, 0.0444479, -0.0039444, 0.0002100};
    static const double c1[] = {0.21093573, -0.03954289, 0.00443319, -0.00031761, 0.00001109};
    const double* c = order == 0 ? c0 : c1;
    double s = order == 0 ? 1.0 : 0.5;
    s += td * (order == 0 ? -2.2499997 : -0.56249985) * td;
    for (int k = 0; k < 5; ++k) s += c[k] * RoundedPower(t, 4 + 2 * k);
    return order == 0 ? s : s * x;
  }
  const float t = 3.0f / xs;
  const double td = t;
  const double f0[] = {0.79788456, -0.00000077, -0.00552740, -0.00009512, 0.00137237, -0.00072805, 0.00014476};
  const double p0[] = {-0.78539816, -0.04166397, -0.00003954, 0.00262573, -0.00054125, -0.00029333, 0.00013558};
  const double f1[] = {0.79788456, 0.00000156, 0.01659667, 0.00017105, -0.00249511, 0.00113653, -0.00020033};
  const double p1[] = {-2.35619449, 0.12499612, 0.00005650, -0.00637879, 0.00074348, 0.00079824, -0.00029166};
  const double* fc = order == 0 ? f0 : f1;
  const double* pc = order == 0 ? p0 : p1;
  double f = fc[0], th = x + pc[0];
  f += fc[1] * td;
  th += pc[1] * td;
  f += order == 0 ? td * fc[2] * td : fc[2] * (td * td);
  th += td * pc[2] * td;
  for (int k = 3; k <= 6; ++k) {
    f += fc[k] * RoundedPower(t, k);
    th += pc[k] * RoundedPower(t, k);
  }
  return static_cast<float>(f) / std::sqrt(x) * std::cos(static_cast<double>(static_cast<float>(th)));
}

TEST(Bessel, RoundedPowerIsTheExactPowerRoundedOnce) {
  EXPECT_EQ(RoundedPower(0.5f, 12), std::ldexp(1.0, -12));
  EXPECT_EQ(RoundedPower(3.0f, 5), 243.0);
  // 1 + 2^-23 to the 6th: 1 + 6 2^-23 + 15 2^-46 + 20 2^-69 + ..., rounded to 53 bits.
  EXPECT_EQ(RoundedPower(1.0f + 0x1p-23f, 6), 1 + 6 * 0x1p-23 + 15 * 0x1p-46);
  EXPECT_EQ(RoundedPower(1.0f + 0x1p-23f, 3), 1 + 3 * 0x1p-23 + 3 * 0x1p-46);
}

// The powers of the series are the exact powers rounded once, as the published formulas define
// them: every value, over both ranges and both orders, is the formula's to the last bit.
TEST(Bessel, SeriesPowersAreTheExactPowersRoundedOnce) {
  for (int order : {0, 1}) {
    for (double x = 0.0001; x < 3; x += 0.0001237) {
      const float xs = static_cast<float>(x);
      EXPECT_EQ(At(order, xs), Formula(order, xs)) << order << " " << xs;
    }
    for (double x = 3; x < 300; x *= 1.0003) {
      const float xs = static_cast<float>(x);
      EXPECT_EQ(At(order, xs), Formula(order, xs)) << order << " " << xs;
    }
  }
}

TEST(Bessel, TheReferenceIntegralGivesTabulatedValues) {
  EXPECT_NEAR(ReferenceJ(0, 1.0), 0.7651976865579666, 1e-14);
  EXPECT_NEAR(ReferenceJ(1, 10.0), 0.0434727461688614, 1e-14);
  EXPECT_NEAR(ReferenceJ(0, 0.0), 1.0, 1e-15);
}

TEST(Bessel, AgreesWithTheBesselFunctions) {
  // The polynomial error is below 5e-8; the single-precision phase adds up to about 6e-8 sqrt(x).
  for (int i = 0; i <= 500; ++i) {
    const double x = static_cast<float>(i * 0.1);
    const double tol = 1e-7 + 6e-8 * std::sqrt(x);
    EXPECT_NEAR(At(0, x), ReferenceJ(0, x), tol) << x;
    EXPECT_NEAR(At(1, x), ReferenceJ(1, x), tol) << x;
  }
}

TEST(Bessel, TabulatedValues) {
  EXPECT_NEAR(At(0, 1.0), 0.7651976866, 1e-7);
  EXPECT_NEAR(At(1, 1.0), 0.4400505857, 1e-7);
  EXPECT_NEAR(At(0, 5.0), -0.1775967713, 1e-7);
  EXPECT_NEAR(At(1, 5.0), -0.3275791376, 1e-7);
  EXPECT_NEAR(At(0, 2.404825557695773), 0.0, 1e-7);  // first zero of J0
}

TEST(Bessel, ZeroArgumentIsExact) {
  EXPECT_EQ(At(0, 0.0), 1.0);
  EXPECT_EQ(At(1, 0.0), 0.0);
}

TEST(Bessel, OrderChoice) {
  EXPECT_EQ(At(2, 1.5), At(1, 1.5));
  EXPECT_EQ(At(7, 4.5), At(1, 4.5));
  EXPECT_EQ(At(-1, 1.5), At(0, 1.5));
  EXPECT_EQ(BesselJ(1, 4.5), At(1, 4.5));
}

TEST(Bessel, RangesMeetAtThree) {
  const double below = std::nextafter(3.0f, 0.0f);
  for (int order : {0, 1}) {
    EXPECT_NEAR(At(order, 3.0), At(order, below), 1e-7);
    EXPECT_NEAR(At(order, 3.0), ReferenceJ(order, 3.0), 1e-7);
    // 2.9999999 is 3 in single precision and so takes the asymptotic form.
    EXPECT_EQ(At(order, 2.9999999), At(order, 3.0));
    EXPECT_NE(At(order, below), At(order, 3.0));
  }
}

TEST(Bessel, ArgumentIsRoundedToSinglePrecisionFirst) {
  for (double x : {0.1, 1.2345678912, 2.7182818284, 3.3, 17.123456789}) {
    EXPECT_EQ(At(0, x), At(0, static_cast<float>(x))) << x;
    EXPECT_EQ(At(1, x), At(1, static_cast<float>(x))) << x;
  }
}

// J0 at eight points at once is BESSEL's at each: to the last bit below 3; from 3 on, where only the
// cosine is formed otherwise, within a few units in the last place of the amplitude f / sqrt(x);
// points on both sides of 3, beyond the angles the batch takes, or fewer than eight, to the last bit.
TEST(Bessel, EightPointsAtOnceAreBesselsEach) {
  auto batch = [](std::vector<double> x) {
    std::vector<double> y(x.size());
    BesselJ0(x.data(), y.data(), static_cast<int>(x.size()));
    return y;
  };
  for (double from = 0.0001; from < 3; from += 0.0371) {
    std::vector<double> x;
    for (int i = 0; i < kBesselPoints; ++i) x.push_back(std::min(from + 0.0047 * i, 2.99999));
    const std::vector<double> y = batch(x);
    for (std::size_t i = 0; i < x.size(); ++i) EXPECT_EQ(y[i], At(0, x[i])) << x[i];
  }
  for (double from = 3; from < 4e5; from *= 1.0213) {
    std::vector<double> x;
    for (int i = 0; i < kBesselPoints; ++i) x.push_back(from * (1 + 0.013 * i));
    const std::vector<double> y = batch(x);
    for (std::size_t i = 0; i < x.size(); ++i)
      EXPECT_NEAR(y[i], At(0, x[i]), 1e-15 / std::sqrt(x[i])) << x[i];
  }
  const std::vector<std::vector<double>> oneByOne = {
      {2.5, 2.7, 2.9, 2.99, 3.0, 3.1, 3.5, 4.0},                 // both sides of 3
      {10, 20, 30, 40, 50, 60, 70, 2e6},                          // beyond the angles taken
      {10, 20, 30, 40, 50, 60, 70, std::nan("")},                 // not a number
      {1, 2, 3, 4, 5, 6, 7},                                      // fewer points
  };
  for (const std::vector<double>& x : oneByOne) {
    const std::vector<double> y = batch(x);
    for (std::size_t i = 0; i < x.size(); ++i) {
      if (std::isnan(x[i])) {
        EXPECT_TRUE(std::isnan(y[i]));
        continue;
      }
      EXPECT_EQ(y[i], At(0, x[i])) << x[i];
    }
  }
}

// J0 and J1 formed together are BESSEL's of each order to the last bit: through the series below 3,
// the asymptotic forms from 3 on, at 3 itself, at 0, for negative points, beyond single precision's
// range and for what is no number.
TEST(Bessel, BothOrdersAtOnceAreBesselsOfEach) {
  std::vector<double> x = {0.0, -0.0, 1e-30, std::nextafter(3.0f, 0.0f), 3.0, 2.9999999, -1.5, -4.5, 1e39,
                           -1e39, std::nan("")};
  for (double v = 0.0001; v < 4e5; v *= 1.0173) x.push_back(v);
  for (const double v : x) {
    double j0 = -99, j1 = -99;
    BesselJ01(v, j0, j1);
    for (const auto& [order, got] : {std::pair{0, j0}, std::pair{1, j1}}) {
      const double want = At(order, v);
      if (std::isnan(want)) {
        EXPECT_TRUE(std::isnan(got)) << "order " << order << " at " << v;
      } else {
        EXPECT_EQ(got, want) << "order " << order << " at " << v;
      }
    }
  }
}

}  // namespace
}  // namespace pave
