#include "layered_analysis/damage_arithmetic.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace pave::layered {
namespace {

TEST(DamageArithmetic, AllowableRepetitionsByThePowerLaws) {
  // Fatigue: .0796 * (1E-4)^-3.291 * 500000^-.854, worked out by hand: 1.57758E+07.
  EXPECT_NEAR(AllowableTension(0.0796f, 3.291f, 0.854f, -1e-4f, 500000) / 1.57758e7, 1.0, 1e-5);
  // Permanent deformation: 1.365E-09 * (2E-4)^-4.477 = 4.95931E+07.
  EXPECT_NEAR(AllowableCompression(1.365e-9f, 4.477f, 2e-4f) / 4.95931e7, 1.0, 1e-5);
  // A strain of 0 gives 1E30 allowable repetitions and no damage.
  EXPECT_FLOAT_EQ(AllowableTension(0.0796f, 3.291f, 0.854f, 0, 500000), 1e30f);
  EXPECT_FLOAT_EQ(AllowableCompression(1.365e-9f, 4.477f, 0), 1e30f);
  EXPECT_FLOAT_EQ(DamageRatio(45630, 1e30f, 0), 0);
  EXPECT_FLOAT_EQ(DamageRatio(45630, 4.563e6f, -1e-4f), 0.01f);
}

// Counts that single precision holds are taken to it, as the report has always printed them; beyond
// it they are counted in double precision, from logarithms where a power alone leaves a double's range.
TEST(DamageArithmetic, AllowableRepetitionsBeyondSinglePrecisionAreCounted) {
  // Single precision holds 1.57758E+07: the count is the single of the double product.
  const double product = static_cast<double>(0.0796f) * std::pow(static_cast<double>(1e-4f), -static_cast<double>(3.291f)) *
                         std::pow(500000.0, -static_cast<double>(0.854f));
  EXPECT_EQ(AllowableTension(0.0796f, 3.291f, 0.854f, -1e-4f, 500000), static_cast<double>(static_cast<float>(product)));
  EXPECT_TRUE(AllowableSingle(AllowableTension(0.0796f, 3.291f, 0.854f, -1e-4f, 500000)));
  // FT2 of 10 on a strain of 1E-5: .0796 * 1E+50 * 500000^-.854 = 1.0814E+44, beyond single precision.
  const double large = AllowableTension(0.0796f, 10, 0.854f, 1e-5f, 500000);
  EXPECT_NEAR(large / 1.0814e44, 1.0, 1e-4);
  EXPECT_TRUE(AllowableHeld(large));
  EXPECT_FALSE(AllowableSingle(large));
  EXPECT_NEAR(DamageRatio(50000, large, 1e-5f) / (50000 / 1.0814e44), 1.0, 1e-4);
  // Single precision holds 1.08E+32 (FT2 9.5 on 1E-4) too: the single of the double product.
  const double high = static_cast<double>(0.0796f) * std::pow(static_cast<double>(1e-4f), -static_cast<double>(9.5f)) *
                      std::pow(500000.0, -static_cast<double>(0.854f));
  EXPECT_EQ(AllowableTension(0.0796f, 9.5f, 0.854f, 1e-4f, 500000), static_cast<double>(static_cast<float>(high)));
  // FT3 of 10 on 1E+10 psi: 1E-100, beyond single precision the other way.
  const double small = AllowableTension(1e20f, 1, 10, 1e-4f, 1e10f);
  EXPECT_NEAR(small / 1e-76, 1.0, 1e-5);
  EXPECT_TRUE(AllowableHeld(small));
  // The same in permanent deformation: 1.365E-09 * (1E-6)^-10 = 1.365E+51.
  EXPECT_NEAR(AllowableCompression(1.365e-9f, 10, 1e-6f) / 1.365e51, 1.0, 1e-5);
  // A power beyond a double (1E-38 to the power -10, 1E+380) against another far below one.
  EXPECT_NEAR(std::log10(AllowableTension(1, 10, 10, 1e-38f, 1e10f)), 280, 1e-5);
  // A count beyond a double is none the report can print, nor is one below its least.
  EXPECT_FALSE(AllowableHeld(AllowableTension(1e20f, 10, 0, 1e-38f, 1)));
  EXPECT_FALSE(AllowableHeld(AllowableTension(1e-20f, 10, 10, 1e30f, 1e10f)));
  // A damage ratio single precision cannot hold is an infinity, for the run to stop on.
  EXPECT_EQ(DamageRatio(1e10f, 1e-30, 1e-4f), std::numeric_limits<float>::infinity());
  EXPECT_EQ(DamageRatio(45630, 4.563e6f, -1e-4f), 45630.0f / 4.563e6f);
}

TEST(DamageArithmetic, DesignLifeIsTheReciprocalOfTheLargestSum) {
  const std::vector<float> sums = {0.05f, 0.08f, 0.02f};
  const DesignLife d = DesignLifeOf(sums);
  EXPECT_FLOAT_EQ(d.largest, 0.08f);
  EXPECT_FLOAT_EQ(d.years, 12.5f);
  EXPECT_FALSE(d.unlimited);

  const std::vector<float> none = {0, 0};
  const DesignLife z = DesignLifeOf(none);
  EXPECT_TRUE(z.unlimited);
  EXPECT_EQ(z.largest, 0);
}

}  // namespace
}  // namespace pave::layered
