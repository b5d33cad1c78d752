// Where single precision loses the balance, the single-precision solution is corrected against the
// system in double precision (the band is factorized in double only where those corrections would
// cost more), and a load group with loads is held to them. A cut band's iteration that
// contracts slowly is carried on to where it is heading, and a switch of precision starts its
// divergence test afresh.
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "slab_analysis/band_solver.h"
#include "slab_analysis/liquid_contact.h"
#include "slab_analysis/precise_band.h"
#include "slab_analysis/precise_solution.h"
#include "slab_analysis/slab_driver.h"
#include "slab_analysis/solution_check.h"
#include "slab_run_support.h"
#include "support/file_text.h"

namespace pave::slab::testing {
namespace {

using pave::testing::ExampleText;

// ---------------------------------------------------------------------------------------------------
// A diagonal band (NB = 1) whose single-precision factor is the identity, the right-hand side all
// ones: conjugate gradients need one correction for each distinct value on the diagonal. Two
// corrections are what such a band's factorization is worth (NB / 8, at least 2): two values are
// corrected, a third is beyond it and the band is factorized; so it is where the factor is not
// positive definite.

struct LimitCase {
  const char* name;
  std::vector<double> diagonal;
  float pivot;
  Correction expected;
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class RefinementTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(RefinementTest, CorrectsWithinWhatAFactorizationCostsElseFactorizes) {
  const LimitCase& c = GetParam();
  const long n = static_cast<long>(c.diagonal.size());
  ASSERT_EQ(CorrectionsForAFactor(1), 2);
  PreciseBand band;
  band.Start(n, 1);
  std::vector<float> sk(static_cast<std::size_t>(n) + 1, c.pivot), b(sk.size(), 1.0f);
  std::vector<double> x(sk.size(), 1.0 / c.pivot);
  for (long i = 1; i <= n; ++i) band.Set(i, c.diagonal[static_cast<std::size_t>(i - 1)]);
  EXPECT_EQ(RefineSolution(band, sk.data(), b.data(), x, n, 1), c.expected);
  for (long i = 1; i <= n; ++i)
    EXPECT_NEAR(x[static_cast<std::size_t>(i)], 1 / c.diagonal[static_cast<std::size_t>(i - 1)], 2e-7) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Limits, RefinementTest,
    ::testing::Values(LimitCase{"OneValue", {4, 4, 4}, 1, Correction::Refined},
                      LimitCase{"TwoValues", {2, 3, 2, 3}, 1, Correction::Refined},
                      LimitCase{"ThreeValues", {2, 3, 5, 2}, 1, Correction::Factored},
                      LimitCase{"FactorNotPositiveDefinite", {2, 2}, -1, Correction::Factored}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

// A band of 160 equations holding only its diagonal, 1 + sin(i) / 2, with the identity for its factor:
// the corrections shrink by about a quarter each and end within the last digit single precision keeps
// of the largest displacement.
TEST(RefinementTest, EndsWithinTheLastDigitOfSinglePrecision) {
  const long n = 160;
  PreciseBand band;
  band.Start(n, n);
  std::vector<float> sk(static_cast<std::size_t>(n * n) + 1, 0.0f), b(static_cast<std::size_t>(n) + 1, 1.0f);
  std::vector<double> x(b.begin(), b.end());
  double largest = 0;
  for (long i = 1; i <= n; ++i) {
    band.Set((i - 1) * n + 1, 1 + std::sin(static_cast<double>(i)) / 2);
    sk[static_cast<std::size_t>((i - 1) * n + 1)] = 1;
    largest = std::max(largest, 1 / (1 + std::sin(static_cast<double>(i)) / 2));
  }
  ASSERT_EQ(RefineSolution(band, sk.data(), b.data(), x, n, n), Correction::Refined);
  for (long i = 1; i <= n; ++i)
    EXPECT_NEAR(x[static_cast<std::size_t>(i)], 1 / (1 + std::sin(static_cast<double>(i)) / 2),
                std::numeric_limits<float>::epsilon() * largest)
        << i;
}

// The double-precision band takes memory only in a problem whose single-precision solution misses the
// balance: not in SLA3's (a cut band that balances), but in SLA1's second problem with a load.
TEST(RefinementTest, TheDoubleBandIsAllocatedOnlyWhereItIsUsed) {
  for (const bool loaded : {false, true}) {
    std::string data = ExampleText("SLA3");
    if (loaded) {
      const std::string sla1 = ExampleText("SLA1");
      data = " 1  (1) NPROB\r\n" + sla1.substr(sla1.find("CURLING OF SLAB WITH FULL CONTACT ON SOLID"));
      data = Replace(data, " 0   (12) NUDL", " 1   (12) NUDL");
      data = Replace(data, "(14) NNMX NNMY\r\n", "(14) NNMX NNMY\r\n 1  0  5.3174  0  5.3174  8.84194  (15) LS XL1 XL2 YL1 YL2 QQ\r\n");
    }
    SlabExtensions ext = DefaultSlabExtensions();
    bool allocated = false;
    const SlabExtensions::Step contact = ext.SolCon;
    ext.SolCon = [contact, &allocated](SlabRun& r) {
      allocated = allocated || r.check.band.Allocated();
      contact(r);
    };
    const auto dir = TestDir(loaded ? "ALLOC1" : "ALLOC0");
    {
      std::ofstream out(dir / "CASE.DAT", std::ios::binary);
      out << data;
    }
    RecordingHost host;
    ASSERT_EQ(RunSlabProgram((dir / "CASE").string(), kBruntola, host, ext), RunEnd::Normal);
    EXPECT_EQ(allocated, loaded);
  }
}

// ---------------------------------------------------------------------------------------------------
// SLA1's second problem (a slab curled in full contact on a solid of 15,000 psi) with a load of
// 1,000 or 9,000 lb at its centre: the self-balancing curling reactions (some 19,700 lb in magnitude)
// no longer hide a load that the reactions miss. Statics: they carry the load; and the deflections
// are those of the program's own double-precision solution.

class LoadOnACurledSlabTest : public ::testing::TestWithParam<std::tuple<const char*, bool>> {};

TEST_P(LoadOnACurledSlabTest, TheReactionsCarryTheLoad) {
  const auto& [qq, large] = GetParam();
  const std::string sla1 = ExampleText("SLA1");
  std::string data = " 1  (1) NPROB\r\n" + sla1.substr(sla1.find("CURLING OF SLAB WITH FULL CONTACT ON SOLID"));
  data = Replace(data, " 0   (12) NUDL", " 1   (12) NUDL");
  data = Replace(data, "(14) NNMX NNMY\r\n",
                 std::string("(14) NNMX NNMY\r\n 1  0  5.3174  0  5.3174  ") + qq + "  (15) LS XL1 XL2 YL1 YL2 QQ\r\n");
  const SlabVariant variant = large ? kLarge : kBruntola;
  const SlabReportRun run = RunSlabText("LOADED", data, variant);
  const SlabReportRun precise = RunSlabText("PRECISE", data, SlabVariant{variant.nstore, variant.large, true});
  ASSERT_EQ(run.end, RunEnd::Normal);
  EXPECT_EQ(run.messages, std::vector<std::string>{kExitText});
  // A quarter slab: a quarter of the load on 10.6 x 10.6 in.
  const double load = std::stod(qq) * 4 * 5.3174 * 5.3174 / 4;
  EXPECT_NEAR(NumberAfter(run.report, "SUM OF FORCES (FOSUM) = "), load, 0.1);
  EXPECT_NEAR(NumberAfter(run.report, "SUM OF REACTIONS (SUBSUM) = "), load, 0.0005 * load);
  const char* heading = "NODAL NUMBERS AND DEFLECTIONS OF SLABS (F) ARE:";
  const auto w = NodeTable(run.report, heading), wd = NodeTable(precise.report, heading);
  ASSERT_EQ(w.size(), 49u);
  for (const auto& [node, v] : wd) EXPECT_NEAR(w.at(node), v, 0.00001) << node;
}

INSTANTIATE_TEST_SUITE_P(Loads, LoadOnACurledSlabTest,
                         ::testing::Combine(::testing::Values("8.84194", "79.57747"), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<const char*, bool>>& info) {
                           return std::string(std::get<0>(info.param)[0] == '8' ? "OneThousandPounds" : "NineThousandPounds") +
                                  (std::get<1>(info.param) ? "_large" : "");
                         });

// ---------------------------------------------------------------------------------------------------
// The point a linear iteration heads for, from six of its iterates: exact where three modes make the
// iteration (0.95, 0.9 and 0.3 per step), and Aitken's where one does.

TEST(ExtrapolationTest, FindsTheLimitOfALinearIteration) {
  const double limit[4] = {0, 0.0116, -0.0003, 0.004};
  const double ratio[3] = {0.95, 0.9, 0.3};
  const double mode[3][4] = {{0, 1, 0.2, -0.5}, {0, -0.4, 1, 0.3}, {0, 0.1, 0.2, 1}};
  std::vector<std::vector<double>> y;
  for (int k = 0; k < 6; ++k) {
    std::vector<double> x(limit, limit + 4);
    for (int m = 0; m < 3; ++m)
      for (int i = 1; i <= 3; ++i) x[static_cast<std::size_t>(i)] += 0.001 * std::pow(ratio[m], k) * mode[m][i];
    y.push_back(x);
  }
  std::vector<double> s;
  ASSERT_TRUE(HeadedFor(y, s));
  for (int i = 1; i <= 3; ++i) {
    EXPECT_NEAR(s[static_cast<std::size_t>(i)], limit[i], 1e-10) << i;
    // From some hundredths of the deflections away.
    EXPECT_GT(std::fabs(y.back()[static_cast<std::size_t>(i)] - limit[i]), 1e-4) << i;
  }
  // One mode: the changes shrink by q, what is left is the last change times q / (1 - q).
  y.assign(3, std::vector<double>{0, 0});
  y[1][1] = 1;
  y[2][1] = 1.8;
  ASSERT_TRUE(HeadedFor(y, s));
  EXPECT_NEAR(s[1], 1.8 + 0.8 * 0.8 / 0.2, 1e-12);
}

// The iteration is carried on only where the check node's change has shrunk by no more than half at
// the last two comparisons: at half itself it is, a hair faster it runs on as it is.
struct SlowCase {
  const char* name;
  float ratio;
  bool moves;
};
void PrintTo(const SlowCase& c, std::ostream* os) { *os << c.name; }

class SlowIterationTest : public ::testing::TestWithParam<SlowCase> {};

TEST_P(SlowIterationTest, IsCarriedOnWhereItShrinksByNoMoreThanHalf) {
  const SlowCase& c = GetParam();
  RecordingHost host;
  SlabRun run(kBruntola, host);
  SlabState& s = run.s;
  s.NEQ = 3;
  s.NNCK = 1;
  s.NEWNO(1) = 1;
  float w = 0, change = 0.001f;
  bool moved = false;
  for (int k = 0; k <= kHeadingWindow + 1; ++k) {
    w += change;
    s.F(1) = w;
    s.DIFF = change;
    Extrapolate(run);
    moved = moved || s.F(1) != w;
    change *= c.ratio;
  }
  EXPECT_EQ(moved, c.moves);
  if (c.moves) {
    EXPECT_NEAR(s.F(1), 0.001 / (1 - c.ratio), 1e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(Ratios, SlowIterationTest,
                         ::testing::Values(SlowCase{"Half", 0.5f, true}, SlowCase{"Slower", 0.9f, true},
                                           SlowCase{"FasterThanHalf", 0.49f, false}),
                         [](const ::testing::TestParamInfo<SlowCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------
// The divergence test at comparisons 11, 21, ... judges the trend of the check node's changes since
// the iteration started: a change that grew for a comparison or two on its way down goes on; one
// that kept its sign and is the largest of them all, or one beyond FMAX, stops the run.

struct TrendCase {
  const char* name;
  std::vector<float> changes;  // oldest first
  bool diverging;
};
void PrintTo(const TrendCase& c, std::ostream* os) { *os << c.name; }

class DivergenceTrendTest : public ::testing::TestWithParam<TrendCase> {};

TEST_P(DivergenceTrendTest, JudgesTheChangesSinceTheIterationStarted) {
  EXPECT_EQ(Diverging(GetParam().changes, 1.0), GetParam().diverging);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DivergenceTrendTest,
    ::testing::Values(
        // A curled quarter slab on its way down: the change grows twice, then dies out.
        TrendCase{"GrowsOnItsWayDown", {-0.0091f, -0.0036f, -0.00025f, -0.00088f, -0.00113f}, false},
        // A layered slab whose change goes 0.35, 15.9, 727.
        TrendCase{"GrowsBeyondAllBefore", {0.0186f, 0.35f, 15.9f, 727.0f}, true},
        TrendCase{"LargestButTurned", {0.0186f, 0.035f, 0.09f, -0.159f}, false},
        // As large as the largest before it: no contraction.
        TrendCase{"NoSmallerThanTheLargest", {0.002f, 0.001f, 0.0015f, 0.002f}, true},
        TrendCase{"BelowTheLargest", {0.002f, 0.001f, 0.0015f, 0.0019f}, false},
        // Three changes must be known before the last one.
        TrendCase{"TooFewKnown", {0.001f, 0.002f, 0.004f}, false},
        TrendCase{"BeyondFmax", {0.5f, -1.5f}, true},
        TrendCase{"AtFmax", {0.5f, -1.0f}, false}),
    [](const ::testing::TestParamInfo<TrendCase>& info) { return std::string(info.param.name); });

// Where the iteration has just gone over to double precision, its first change holds the switch: the
// test starts afresh, with no changes known.
TEST(DivergenceTest, StartsAfreshWithASwitchOfPrecision) {
  for (const bool switched : {false, true}) {
    RecordingHost host;
    SlabRun run(kBruntola, host);
    SlabState& s = run.s;
    std::ostringstream report;
    run.rep = std::make_unique<LineWriter>(report);
    s.NNCK = 1;
    s.NEWNO(1) = 1;
    s.NEQ = 3;
    s.NDAMA = 1;
    s.FMAX = 1;
    s.DEL = s.DEL0 = 0.001;
    s.IC = 11;
    s.FOLD = 0.0120f;
    s.DIFF = 0.00002f;
    s.F(1) = 0.0120f + 0.00003036f;
    run.check.changes = {0.00001f, 0.000015f, 0.00002f};
    run.check.restartDivergence = switched;
    DisChe(run);
    EXPECT_EQ(s.ISTOP, switched ? 0 : 1);
    EXPECT_EQ(host.messages.size(), switched ? 0u : 1u);
    EXPECT_EQ(s.ITFLAG, 1);
  }
}

// The first change of the iteration is the whole deflection of the check node, not a step of the
// iteration: an iteration whose changes grow steadily from the second pass on diverges, and the test
// at the 11th pass stops it, however large that first change was.
TEST(DivergenceTest, JudgesTheChangesAfterTheFirst) {
  RecordingHost host;
  SlabRun run(kBruntola, host);
  SlabState& s = run.s;
  std::ostringstream report;
  run.rep = std::make_unique<LineWriter>(report);
  s.NNCK = 1;
  s.NEWNO(1) = 1;
  s.NEQ = 3;
  s.NDAMA = 1;
  s.FMAX = 100;
  s.DEL = s.DEL0 = 0.001;
  // The check node at the odd passes 1, 3, ..., 11: changes of 0.001, 0.002, 0.004, 0.008, 0.016.
  const float w[] = {1.0f, 1.001f, 1.003f, 1.007f, 1.015f, 1.031f};
  int stopped = 0;
  for (int pass = 1; pass <= 11 && stopped == 0; ++pass) {
    s.IC = pass;
    s.F(1) = w[(pass - 1) / 2];
    DisChe(run);
    if (s.ISTOP == 1) stopped = pass;
  }
  EXPECT_EQ(stopped, 11);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].find("ITERATION DOES NOT CONVERGE"), std::string::npos) << host.messages[0];
}

}  // namespace
}  // namespace pave::slab::testing
