#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "common/batch_math.h"

namespace pave {
namespace {

constexpr double kUlp = std::numeric_limits<double>::epsilon();

// Values in batches of eight, each batch against the library's function one value at a time.
template <class Batch, class One, class Tolerance>
void EachAgainst(const std::vector<double>& values, Batch batch, One one, Tolerance tolerance) {
  for (std::size_t at = 0; at + 8 <= values.size(); at += 8) {
    double out[8];
    batch(values.data() + at, out);
    for (int i = 0; i < 8; ++i) {
      const double v = values[at + static_cast<std::size_t>(i)];
      EXPECT_NEAR(out[i], one(v), tolerance(one(v))) << v;
    }
  }
}

// Within two units in the last place of std::exp over the whole range the reduction serves, through
// the quarter-ln 2 steps where the Taylor series is longest, and from where it hands over to std::exp
// on (beyond |y| = 708, where e^y leaves or nears the ends of the double range).
TEST(BatchMath, ExponentialsAreTheLibrarys) {
  std::vector<double> y;
  for (double v = -745; v <= 709; v += 0.7531) y.push_back(v);
  for (int k = -8; k <= 8; ++k) y.push_back(k * 0.25 * std::log(2.0));
  for (double v : {-708.0, -708.0001, -709.5, -720.0, -1e300, 708.0, 709.7, 0.0, -0.0, 1e-300, -1e-300})
    y.push_back(v);
  y.resize(y.size() / 8 * 8 + 8, -1.5);
  EachAgainst(y, [](const double* in, double* out) { Exponentials<8>(in, out); }, [](double v) { return std::exp(v); },
              [](double e) { return 2 * kUlp * e; });
  // Beyond the double range: 0 and infinity, as std::exp gives them; not a number stays one.
  const double edge[8] = {-800, -1e300, 800, 1e300, std::nan(""), -std::numeric_limits<double>::infinity(), 0, 1};
  double e[8];
  Exponentials<8>(edge, e);
  EXPECT_EQ(e[0], std::exp(-800.0));
  EXPECT_EQ(e[1], 0.0);
  EXPECT_EQ(e[2], std::numeric_limits<double>::infinity());
  EXPECT_EQ(e[3], std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(e[4]));
  EXPECT_EQ(e[5], 0.0);
  EXPECT_EQ(e[6], 1.0);
  EXPECT_NEAR(e[7], std::exp(1.0), 2 * kUlp * std::exp(1.0));
}

// Within two units in the last place of 1 of std::cos, in every quadrant, near its zeros and its
// extremes, for angles up to the largest it takes, negative ones too.
TEST(BatchMath, CosinesAreTheLibrarys) {
  std::vector<double> a;
  for (double v = -60; v <= 60; v += 0.01371) a.push_back(v);
  for (double v = 1; v <= kCosinesLargest; v *= 1.0173) a.push_back(v);
  const double pi = std::acos(-1.0);
  for (int k = 0; k <= 4000; k += 37)
    for (double d : {-1e-9, 0.0, 1e-9}) a.push_back(k * pi / 2 + d);
  a.push_back(kCosinesLargest);
  a.resize(a.size() / 8 * 8 + 8, 0.5);
  EachAgainst(a, [](const double* in, double* out) { Cosines<8>(in, out); }, [](double v) { return std::cos(v); },
              [](double) { return 2 * kUlp; });
}

}  // namespace
}  // namespace pave
