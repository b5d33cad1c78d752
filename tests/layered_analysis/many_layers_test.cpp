// Many bonded layers of alternating moduli, where a product of interface matrices makes the lowest
// layer's constants a small difference of large terms: the responses against an independent solution
// in double precision, the same system entered as frictionless interfaces that are all bonded, and
// contrasts of moduli that once stopped as a singular surface system.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "elastic_reference.h"
#include "layered_analysis/bonded_constants.h"
#include "layered_analysis/layered_responses.h"
#include "support/layered_system.h"

namespace pave::layered {
namespace {

using testing::ElasticLayersOf;
using testing::ElasticResponses;
using testing::Layer;
using testing::Point;
using testing::SingleWheel;

constexpr float kRadius = 6, kPressure = 100;

struct StackCase {
  const char* name;
  int layers;
  float thickness;
  float contrast;  // modulus of the even layers over that of the odd ones (20,000)
};
void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }

std::vector<Layer> Stack(const StackCase& c) {
  std::vector<Layer> layers;
  for (int i = 0; i < c.layers; ++i) layers.push_back({c.thickness, i % 2 ? 20000 * c.contrast : 20000.0f, 0.35f});
  return layers;
}

// Points near the surface and in the third layer, on the axis and within the loaded area.
const std::vector<float> kDepths = {0.5f, 5};
const std::vector<float> kRadii = {0, 4};

class ManyBondedLayers : public ::testing::TestWithParam<StackCase> {};

TEST_P(ManyBondedLayers, AgreeWithTheExactSolution) {
  const std::vector<Layer> layers = Stack(GetParam());
  auto s = SingleWheel(layers, kRadius, kPressure, kDepths, kRadii);
  ResponseIntegrator integrator;
  integrator.LAYERS(*s, 1, 9);
  std::vector<Point> points;
  for (float r : kRadii)
    for (float z : kDepths) points.push_back({r, z});
  const auto exact = ElasticResponses(ElasticLayersOf(layers), kRadius, kPressure, points);
  for (int j = 1; j <= 2; ++j)
    for (int i = 1; i <= 2; ++i) {
      const auto& x = exact[(j - 1) * 2 + i - 1];
      SCOPED_TRACE("r " + std::to_string(kRadii[j - 1]) + " z " + std::to_string(kDepths[i - 1]));
      EXPECT_EQ(s->work.OPEN(j, i), 0);
      EXPECT_NEAR(s->RESP(j, i, 1), x.w, 1e-3 * x.w);
      EXPECT_NEAR(s->RESP(j, i, 2), x.sz, 1e-3 * kPressure);
      EXPECT_NEAR(s->RESP(j, i, 3), x.sr, 1e-3 * kPressure);
      EXPECT_NEAR(s->RESP(j, i, 4), x.st, 1e-3 * kPressure);
      EXPECT_NEAR(s->RESP(j, i, 5), x.trz, 1e-3 * kPressure);
      const double strain = kPressure / 20000.0;  // of the order of the strains of the soft layers
      EXPECT_NEAR(s->RESP(j, i, 6), x.ez, 2e-3 * strain);
      EXPECT_NEAR(s->RESP(j, i, 7), x.er, 2e-3 * strain);
    }
  // Under the load near the surface the vertical stress is the pressure's, within 0.1 %.
  EXPECT_NEAR(s->RESP(1, 1, 2), exact[0].sz, 1e-3 * exact[0].sz);
}

TEST_P(ManyBondedLayers, GiveTheSameAsFrictionlessInterfacesAllBonded) {
  const std::vector<Layer> layers = Stack(GetParam());
  auto bonded = SingleWheel(layers, kRadius, kPressure, kDepths, kRadii, 1);
  auto table = SingleWheel(layers, kRadius, kPressure, kDepths, kRadii, 0);
  ResponseIntegrator integrator;
  integrator.LAYERS(*bonded, 1, 9);
  integrator.LAYERS(*table, 1, 9);
  for (int j = 1; j <= 2; ++j)
    for (int i = 1; i <= 2; ++i) {
      EXPECT_NEAR(bonded->RESP(j, i, 1), table->RESP(j, i, 1), 1e-3 * bonded->RESP(j, i, 1));
      for (int K = 2; K <= 5; ++K) EXPECT_NEAR(bonded->RESP(j, i, K), table->RESP(j, i, K), 1e-3 * kPressure) << K;
    }
}

INSTANTIATE_TEST_SUITE_P(
    AlternatingModuli, ManyBondedLayers,
    ::testing::Values(StackCase{"TenLayers", 10, 2, 10}, StackCase{"FourteenLayers", 14, 2, 10},
                      StackCase{"NineteenLayers", 19, 2, 10}, StackCase{"NineteenThinLayersOfHundredfoldContrast", 19, 1, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// Thin stiff layers on soft ones, contrasts of a thousand and ten thousand, which single-precision
// constants could not solve. (At a million the layers bend over a hundred contact radii, finer than
// the first integration intervals resolve.)
class StrongContrast : public ::testing::TestWithParam<float> {};

TEST_P(StrongContrast, IsSolved) {
  const float c = GetParam();
  const std::vector<Layer> layers = {{2, 20000 * c, 0.35f}, {2, 20000, 0.35f}, {2, 20000 * c, 0.35f}, {0, 20000, 0.35f}};
  auto s = SingleWheel(layers, kRadius, kPressure, {0.5f, 5}, {0});
  ResponseIntegrator integrator;
  integrator.LAYERS(*s, 1, 9);
  const auto exact = ElasticResponses(ElasticLayersOf(layers), kRadius, kPressure, std::vector<Point>{{0, 0.5}, {0, 5}});
  for (int i = 1; i <= 2; ++i) {
    const auto& x = exact[i - 1];
    EXPECT_NEAR(s->RESP(1, i, 2), x.sz, 1e-3 * kPressure) << i;
    EXPECT_NEAR(s->RESP(1, i, 3), x.sr, 1e-3 * (kPressure + std::fabs(x.sr))) << i;
    EXPECT_NEAR(s->RESP(1, i, 7), x.er, 5e-3 * std::fabs(x.er)) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Contrasts, StrongContrast, ::testing::Values(1e3f, 1e4f),
                         [](const auto& info) { return "Contrast" + std::to_string(static_cast<long>(info.param)); });

}  // namespace
}  // namespace pave::layered

namespace pave::layered {
namespace {

// The limits of the ways the constants are formed: the product of interface matrices while a
// hundred times its error estimate lies within the tolerance, the whole system beyond, in extended
// precision where double precision's error exceeds it, and the stop where even that error exceeds
// it; each tried at the limit and just beyond.
class ConstantsLimits : public ::testing::Test {
 protected:
  void SetUp() override {
    auto s = SingleWheel(Stack({"TenLayers", 10, 2, 10}), kRadius, kPressure, {1}, {0});
    m_ = LayerSystem::From(*s, kRadius);
  }
  // The constants of the top layer with the tolerance `tolerance`.
  void Solve(double tolerance) {
    m_.constantsTolerance = tolerance;
    constants_.SOL(m_, kRM);
  }
  static constexpr float kRM = 3;
  LayerSystem m_;
  BondedConstants constants_;
};

TEST_F(ConstantsLimits, TheProductServesWhileAHundredTimesItsEstimateIsWithinTheTolerance) {
  Solve(1e300);
  ASSERT_FALSE(constants_.wholeSystem);
  const double estimate = constants_.errorEstimate;
  ASSERT_GT(estimate, 0);
  Solve(100 * estimate);
  EXPECT_FALSE(constants_.wholeSystem);
  Solve(std::nextafter(100 * estimate, 0.0));
  EXPECT_TRUE(constants_.wholeSystem);
}

TEST_F(ConstantsLimits, TheWholeSystemStopsWhereEvenItsExtendedErrorExceedsTheTolerance) {
  Solve(1e300);
  const double product = constants_.errorEstimate;
  Solve(product);  // the product's own estimate is too large a share of this: the whole system
  ASSERT_TRUE(constants_.wholeSystem);
  const double whole = constants_.errorEstimate;
  ASSERT_LT(whole, product);
  ASSERT_GT(whole, 0);  // the residual of a solve in double precision is never exactly nothing here
  EXPECT_NO_THROW(Solve(whole));
  EXPECT_TRUE(constants_.wholeSystem);
  EXPECT_EQ(constants_.errorEstimate, whole);
  // Just below, the system is solved again in extended precision, whose estimate is smaller still;
  // the stop comes where that misses the tolerance too.
  EXPECT_NO_THROW(Solve(std::nextafter(whole, -1.0)));
  const double extended = constants_.errorEstimate;
  ASSERT_LT(extended, whole);
  ASSERT_GT(extended, 0);
  try {
    Solve(std::nextafter(extended, -1.0));
    ADD_FAILURE() << "no stop";
  } catch (const NumericFault& e) {
    EXPECT_STREQ(e.what(), "singular surface system");
  }
}

TEST_F(ConstantsLimits, BothWaysGiveTheSameConstants) {
  Solve(1e300);
  const double estimate = constants_.errorEstimate;
  double product[5], whole[5];
  for (int L : {1, 5, 10}) {
    Solve(1e300);
    constants_.COEF(m_, L, product);
    Solve(estimate);
    ASSERT_TRUE(constants_.wholeSystem);
    constants_.COEF(m_, L, whole);
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(product[k], whole[k], 1e-9 * std::fabs(whole[k]) + 1e-300) << L << " " << k;
  }
}

TEST(ConstantsTolerance, IsATenthOfDelButNoFinerThanOneMillionth) {
  EXPECT_DOUBLE_EQ(ConstantsTolerance(0.001f), static_cast<double>(0.001f) / 10);
  EXPECT_DOUBLE_EQ(ConstantsTolerance(2e-5f), static_cast<double>(2e-5f) / 10);
  EXPECT_DOUBLE_EQ(ConstantsTolerance(1e-5f), std::max(static_cast<double>(1e-5f) / 10, 1e-6));
  EXPECT_DOUBLE_EQ(ConstantsTolerance(9e-6f), 1e-6);
  EXPECT_DOUBLE_EQ(ConstantsTolerance(0), 1e-6);
}

}  // namespace
}  // namespace pave::layered
