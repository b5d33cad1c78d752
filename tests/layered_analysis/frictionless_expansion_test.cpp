// The expansion of the frictionless layer constants about m = 0 against the constants solved where
// the solve still resolves them. Below the ladder's highest rung the constants come from the
// quadratic through those solved at r, 2r and 4r; at the rungs just below that top the whole
// system of conditions is still solved to some 1E-10 of the constants' change, so there the solve is
// an exact reference for the expansion. The quadratic must meet it to within half the system's
// accuracy (constantsTolerance, 1E-4 at DEL .001) of the change of the constants from RM to 2 RM:
// their value at m = 0 cancels from the responses beyond the loaded area, which hang on that change.
// The expansion's line alone (r and 2r), or its quadratic term weighed wrong, misses by some
// 1E-4 to 5E-4 of the change at these rungs, where the quadratic term is largest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <vector>

#include "layered_analysis/frictionless_constants.h"
#include "layered_analysis/whole_system.h"

namespace pave::layered {
namespace {

struct ExpansionCase {
  const char* name;
  std::vector<float> th, pr, E;
  std::vector<int> INT;  // of each interface: 0 frictionless, 1 bonded
  float a;
};
void PrintTo(const ExpansionCase& c, std::ostream* os) { *os << c.name; }

LayerSystem SystemOf(const ExpansionCase& c) {
  auto s = ProblemState::New();
  s->NL = static_cast<i16>(c.E.size());
  s->NBOND = 0;
  s->DEL = 0.001f;
  for (int i = 1; i <= s->NL; ++i) {
    s->PR(i) = c.pr[i - 1];
    s->E(i) = c.E[i - 1];
    if (i == s->NL) break;
    s->TH(i) = c.th[i - 1];
    s->INT(i) = static_cast<i16>(c.INT[i - 1]);
  }
  return LayerSystem::From(*s, c.a);
}

using Constants = double[kMaxLayers + 1][5];

// The largest difference of two sets of constants, and the largest constant of the first.
double Difference(const LayerSystem& m, const Constants& x, const Constants& y) {
  double d = 0;
  for (int L = 1; L <= m.NL; ++L)
    for (int k = 1; k <= 4; ++k) d = std::max(d, std::fabs(x[L][k] - y[L][k]));
  return d;
}
double Largest(const LayerSystem& m, const Constants& x) {
  double d = 0;
  for (int L = 1; L <= m.NL; ++L)
    for (int k = 1; k <= 4; ++k) d = std::max(d, std::fabs(x[L][k]));
  return d;
}

class FrictionlessExpansion : public ::testing::TestWithParam<ExpansionCase> {};

TEST_P(FrictionlessExpansion, MeetsTheSolvedConstantsBelowTheLaddersTop) {
  const LayerSystem m = SystemOf(GetParam());
  constexpr int kRungsTested = 4;
  int tested = 0;
  // Down from a hundredth: above the ladder's top the constants are solved, bit for bit the solve's.
  for (int k = -7; k >= -40 && tested < kRungsTested; --k) {
    const float RM = std::ldexp(0.75f, k);
    FrictionlessConstants f;  // a fresh ladder for each RM: it climbs from RM's own rung
    ASSERT_TRUE(f.NOFRIC(m, RM)) << RM;
    Constants solved, twice;
    const double error = WholeSystemConstants(m, RM, solved, m.constantsTolerance);
    WholeSystemConstants(m, 2 * RM, twice, m.constantsTolerance);
    const double off = Difference(m, f.CW, solved);
    if (tested == 0 && off == 0) continue;  // still above the top
    const double change = Difference(m, twice, solved);
    // The reference: solved to far within what is asked of the expansion.
    ASSERT_LE(error * Largest(m, solved), 1e-2 * 0.5 * m.constantsTolerance * change) << RM;
    EXPECT_LE(off, 0.5 * m.constantsTolerance * change) << "RM " << RM << ": " << off / change << " of the change";
    ++tested;
  }
  EXPECT_EQ(tested, kRungsTested);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, FrictionlessExpansion,
    ::testing::Values(
        // A stiff top layer sliding on a half-space (the top's thickness scales out of RM = m H).
        ExpansionCase{"TopSlidingOnAHalfSpace", {1}, {0.35f, 0.45f}, {400000, 10000}, {0}, 1},
        ExpansionCase{"FourLayersBondedBetween", {2, 6, 10}, {0.35f, 0.3f, 0.4f, 0.45f}, {1000000, 50000, 20000, 5000},
                      {0, 1, 0}, 3},
        ExpansionCase{"ThinStiffLayers", {0.01028f, 0.001575f}, {0.341f, 0.467f, 0.386f}, {3606000, 3026900, 33296000},
                      {0, 1}, 0.6429f}),
    [](const ::testing::TestParamInfo<ExpansionCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave::layered
