#include "common/decimal_digits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace pave {
namespace {

// The digits and exponent that the C library's "%.*e" gives for v at `significant` digits, trailing
// zeros dropped: the rounding the reports have always had.
DecimalDigits PrintedDigits(double v, int significant) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*e", significant - 1, v);
  DecimalDigits d;
  const char* p = text;
  for (; *p && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') d.digits += *p;
  }
  d.exp = std::atoi(p + 1);
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

void ExpectPrinted(double v, int significant) {
  const DecimalDigits want = PrintedDigits(v, significant), got = ToDecimalDigits(v, significant);
  ASSERT_EQ(got.digits, want.digits) << v << " at " << significant << " digits";
  ASSERT_EQ(got.exp, want.exp) << v << " at " << significant << " digits";
}

// Single-precision values over their whole range, doubles of every exponent, and values that lie
// exactly halfway between two results (ties go to the even digit, as printf takes them), at the 7
// and 15 digits of the number formats and at a few others.
TEST(DecimalDigitsTest, DigitsAreThoseOfTheLibrarysCorrectRounding) {
  std::mt19937 random(81);
  std::uniform_real_distribution<float> decade(-44.0f, 38.0f), mantissa(1.0f, 10.0f);
  for (int n = 0; n < 20000; ++n) {
    const float v = mantissa(random) * std::pow(10.0f, std::floor(decade(random)));
    if (!std::isfinite(v) || v == 0) continue;
    ExpectPrinted(v, 7);
    ExpectPrinted(v, 15);
  }
  std::uniform_real_distribution<double> anyExponent(-300.0, 300.0);
  for (int n = 0; n < 20000; ++n) ExpectPrinted(std::pow(10.0, anyExponent(random)), 1 + n % 17);
  for (int m = 1; m < 4000; ++m) {
    for (const double v : {m * 0.5, m * 0.125, m * 0.03125, std::ldexp(m, -20), std::ldexp(m, 40)}) {
      for (const int significant : {1, 2, 3, 7, 15}) ExpectPrinted(v, significant);
    }
  }
}

TEST(DecimalDigitsTest, ZeroHasNoDigitsAndTheSignIsDropped) {
  EXPECT_TRUE(ToDecimalDigits(0.0, 7).digits.empty());
  EXPECT_EQ(ToDecimalDigits(-0.0, 7).exp, 0);
  const DecimalDigits d = ToDecimalDigits(-1250.0, 7);
  EXPECT_EQ(d.digits, "125");
  EXPECT_EQ(d.exp, 3);
}

}  // namespace
}  // namespace pave
