// Every row of the range table at both its limits and just beyond each, in English and in SI units:
// a value at a limit is taken, one a little beyond it refused, on either side; 0 is taken besides a
// range that says so, and refused just above it where the range starts higher. A range open above
// takes the largest single; one that takes only values above its least refuses the least itself.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "common/value_ranges.h"

namespace pave {
namespace {

struct Row {
  const char* name;
  const ValueRange* range;
};
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

#define ROW(k) Row{#k, &range::k}

// A hundred-thousandth of the limit's own size beyond it, which single precision still tells from the
// limit; beyond a limit of 0, the least normal single.
double Beyond(double limit, int outward) {
  const double step = limit != 0 ? std::fabs(limit) * 1e-5 : std::numeric_limits<float>::min();
  return limit + outward * step;
}

class RangeTable : public ::testing::TestWithParam<Row> {};

TEST_P(RangeTable, TakesEachLimitAndRefusesJustBeyondIt) {
  const ValueRange& r = *GetParam().range;
  for (const bool si : {false, true}) {
    SCOPED_TRACE(si ? "SI units" : "English units");
    const bool open = r.greatest == kNoLimit;
    const double least = r.Least(si), greatest = open ? std::numeric_limits<float>::max() : r.Greatest(si);
    ASSERT_LT(least, greatest);
    EXPECT_EQ(r.Holds(least, si), !r.aboveLeast) << least;
    EXPECT_TRUE(r.Holds(Beyond(least, 1), si)) << Beyond(least, 1);
    EXPECT_TRUE(r.Holds(greatest, si)) << greatest;
    EXPECT_TRUE(r.Holds((least + greatest) / 2, si));
    if (!open) {
      EXPECT_FALSE(r.Holds(Beyond(greatest, 1), si)) << Beyond(greatest, 1);
    }
    const double below = Beyond(least, -1);
    EXPECT_EQ(r.Holds(below, si), r.zeroToo && below == 0) << below;
    // 0 besides the range: taken where the range says so.
    if (least > 0 || greatest < 0) {
      EXPECT_EQ(r.Holds(0, si), r.zeroToo);
    }
    if (least > 0 && r.zeroToo) {
      EXPECT_FALSE(r.Holds(least / 2, si)) << least / 2;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RangeTable,
    ::testing::Values(ROW(kThickness), ROW(kLayerThickness), ROW(kLength), ROW(kDepth), ROW(kModulus), ROW(kSlabModulus),
                      ROW(kModulusOrZero), ROW(kCompliance), ROW(kCreepTime), ROW(kPressure), ROW(kAreaPressure), ROW(kStrength), ROW(kUnitWeight), ROW(kLayerUnitWeight), ROW(kSubgradeModulus),
                      ROW(kDowelSupport), ROW(kShearSpring), ROW(kMomentSpring),
                      ROW(kDisplacementLimit), ROW(kFactor), ROW(kTolerance), ROW(kMovingLoadDuration), ROW(kLoadSpread),
                      ROW(kModulusCap), ROW(kModulusFloor), ROW(kLayerTemperature), ROW(kEarthPressureAtRest),
                      ROW(kLawModulus), ROW(kFrictionAngle), ROW(kGranularLeastModulus), ROW(kRelaxation),
                      ROW(kRepetitions), ROW(kDeformationCoefficient), ROW(kStrainExponent)),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name).substr(1); });

// The rule of a range open above names its least only, and says whether the least itself is taken;
// temperatures start at absolute zero in either system.
TEST(RangeTable, OpenRangesQuoteTheirLeast) {
  EXPECT_EQ(RangeRule(range::kLayerUnitWeight, false), "AT LEAST 0 PCF");
  EXPECT_EQ(RangeRule(range::kLayerThickness, true, false), "at least .00254 cm");
  EXPECT_EQ(RangeRule(range::kLayerTemperature, true), "AT LEAST -273.15 C");
  EXPECT_EQ(RangeRule(range::kLength, false), "AT LEAST 0 IN.");
  EXPECT_EQ(RangeRule(range::kThickness, false), "AT LEAST .001 IN.");
  EXPECT_EQ(RangeRule(range::kStrength, false), "ABOVE 0 PSI");
  EXPECT_EQ(RangeRule(range::kSlabModulus, true, false), "above 0 kPa");
  EXPECT_EQ(RangeRule(range::kPressure, false), "FROM .001 TO 10000 PSI");
}

// DUR: 0 or any value below it (a stationary load), or a moving load's duration above the least of its
// range; between 0 and that least no response would be written.
TEST(RangeTable, LoadDurationStationaryOrMoving) {
  const ValueRange& moving = range::kMovingLoadDuration;
  for (const double taken : {0.0, -1.0, -1e30, Beyond(moving.least, 1), 0.1, moving.greatest})
    EXPECT_TRUE(LoadDurationHolds(taken)) << taken;
  for (const double refused : {1e-30, moving.least / 2, moving.least, Beyond(moving.greatest, 1), 1e300})
    EXPECT_FALSE(LoadDurationHolds(refused)) << refused;
  EXPECT_EQ(LoadDurationRule(), "0 OR LESS, OR ABOVE .0001 UP TO 1E+10 SEC");
}

// PHI: an angle from 0 to 90, or above 90 a least modulus up to the greatest such modulus.
TEST(RangeTable, FrictionAngleOrLeastModulus) {
  for (const bool si : {false, true}) {
    SCOPED_TRACE(si ? "SI units" : "English units");
    const double most = range::kGranularLeastModulus.Greatest(si);
    EXPECT_TRUE(FrictionAngleHolds(0, si));
    EXPECT_FALSE(FrictionAngleHolds(Beyond(0, -1), si));
    EXPECT_TRUE(FrictionAngleHolds(90, si));
    EXPECT_TRUE(FrictionAngleHolds(Beyond(90, 1), si));
    EXPECT_TRUE(FrictionAngleHolds(most, si));
    EXPECT_FALSE(FrictionAngleHolds(Beyond(most, 1), si));
  }
}

}  // namespace
}  // namespace pave
