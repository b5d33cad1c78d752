// Integrals the cycles used to cut short: past the point where m H once stopped the integrand (a
// pavement on bedrock far down), and beyond ICL cycles at points far from the load. Each is held
// against the independent solution; where the cycles cannot reach DEL the point is marked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "elastic_reference.h"
#include "layered_analysis/integration_tail.h"
#include "layered_analysis/layered_responses.h"
#include "layered_analysis/run_driver.h"
#include "run_fixture.h"
#include "support/layered_system.h"

namespace pave::layered {
namespace {

using testing::ElasticLayersOf;
using testing::ElasticResponses;
using testing::Layer;
using testing::Point;
using testing::SingleWheel;

// A thin asphalt layer and a base over a subgrade on bedrock: the depth of the bedrock makes m H
// large long before the responses at the bottom of the asphalt have settled.
struct BedrockCase {
  const char* name;
  float asphalt;  // thickness
  float bedrock;  // depth of its top
};
void PrintTo(const BedrockCase& c, std::ostream* os) { *os << c.name; }

class Bedrock : public ::testing::TestWithParam<BedrockCase> {};

TEST_P(Bedrock, TheStrainsAtTheBottomOfTheAsphaltAreExact) {
  const BedrockCase& c = GetParam();
  const float base = 8;
  const std::vector<Layer> layers = {
      {c.asphalt, 400000, 0.35f}, {base, 30000, 0.4f}, {c.bedrock - c.asphalt - base, 10000, 0.45f}, {0, 1e7f, 0.2f}};
  const std::vector<float> depths = {c.asphalt, c.asphalt + base};
  const std::vector<float> radii = {0, 12};
  auto s = SingleWheel(layers, 6, 100, depths, radii);
  ResponseIntegrator integrator;
  integrator.LAYERS(*s, 1, 9);
  std::vector<Point> points;
  for (float r : radii)
    for (float z : depths) points.push_back({r, z});
  const auto exact = ElasticResponses(ElasticLayersOf(layers), 6, 100, points);
  for (int j = 1; j <= 2; ++j)
    for (int i = 1; i <= 2; ++i) {
      const auto& x = exact[(j - 1) * 2 + i - 1];
      SCOPED_TRACE("r " + std::to_string(radii[j - 1]) + " z " + std::to_string(depths[i - 1]));
      EXPECT_EQ(s->work.OPEN(j, i), 0);
      EXPECT_NEAR(s->RESP(j, i, 1), x.w, 1e-2 * x.w);
      for (int K = 6; K <= 8; ++K) {
        const double exactStrain = K == 6 ? x.ez : K == 7 ? x.er : x.et;
        EXPECT_NEAR(s->RESP(j, i, K), exactStrain, 1e-2 * std::fabs(exactStrain)) << K;
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, Bedrock,
                         ::testing::Values(BedrockCase{"OneInchOnBedrockAt300", 1, 300},
                                           BedrockCase{"OneInchOnBedrockAt100", 1, 100},
                                           BedrockCase{"TwoInchesOnBedrockAt300", 2, 300}),
                         [](const auto& info) { return std::string(info.param.name); });

// Soft over stiff, points up to twenty contact radii from the load one inch down, with the 80 cycles
// of every example: twenty radii out the partial sums' oscillation is averaged away and the strains
// come within 5 % of the exact ones; five and ten radii out, one inch down, the estimate does not
// settle within DEL in 80 cycles and the point is marked, as are points just below the surface;
// three inches down they settle.
const std::vector<Layer> kSoftOverStiff = {{6, 20000, 0.4f}, {0, 200000, 0.35f}};

TEST(FarPoints, TwentyRadiiOutTheStrainsAreWithinFivePercent) {
  auto s = SingleWheel(kSoftOverStiff, 6, 100, {1, 3}, {120});
  ResponseIntegrator integrator;
  EXPECT_EQ(integrator.LAYERS(*s, 1, 9), 81);
  const auto exact = ElasticResponses(ElasticLayersOf(kSoftOverStiff), 6, 100, std::vector<Point>{{120, 1}, {120, 3}});
  for (int i = 1; i <= 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s->work.OPEN(1, i), 0);
    EXPECT_NEAR(s->RESP(1, i, 1), exact[i - 1].w, 1e-3 * exact[i - 1].w);
    EXPECT_NEAR(s->RESP(1, i, 6), exact[i - 1].ez, 0.05 * std::fabs(exact[i - 1].ez));
    EXPECT_NEAR(s->RESP(1, i, 7), exact[i - 1].er, 0.05 * std::fabs(exact[i - 1].er));
    EXPECT_NEAR(s->RESP(1, i, 8), exact[i - 1].et, 0.05 * std::fabs(exact[i - 1].et));
  }
}

// Every pair is right (its strains within 0.5 % or 1E-4 of the pressure over the modulus) or marked.
void ExpectRightOrMarked(const ProblemState& s, const std::vector<float>& depths, const std::vector<float>& radii) {
  for (std::size_t j = 0; j < radii.size(); ++j)
    for (std::size_t i = 0; i < depths.size(); ++i) {
      if (s.work.OPEN(static_cast<int>(j) + 1, static_cast<int>(i) + 1) != 0) continue;
      const auto exact = ElasticResponses(ElasticLayersOf(kSoftOverStiff), 6, 100, Point{radii[j], depths[i]});
      const double E = depths[i] <= 6 ? 20000 : 200000, floor = 1e-4 * 100 / E;
      const double strains[3] = {exact.ez, exact.er, exact.et};
      for (int K = 6; K <= 8; ++K)
        EXPECT_NEAR(s.RESP(static_cast<int>(j) + 1, static_cast<int>(i) + 1, K), strains[K - 6],
                    std::max(5e-3 * std::fabs(strains[K - 6]), floor))
            << "r " << radii[j] << " z " << depths[i] << " K " << K;
    }
}

TEST(FarPoints, ThoseTheCyclesCannotSettleAreMarked) {
  const std::vector<float> depths = {0.05f, 1, 3}, radii = {0, 30, 60};
  auto s = SingleWheel(kSoftOverStiff, 6, 100, depths, radii);
  ResponseIntegrator integrator;
  integrator.LAYERS(*s, 1, 9);
  ExpectRightOrMarked(*s, depths, radii);
  s->ICL = 20;
  integrator.LAYERS(*s, 1, 9);
  EXPECT_GT(s->work.openPairs, 0);
  ExpectRightOrMarked(*s, depths, radii);
}

// The same far point with as many cycles as the per-cycle test needs on its own.
TEST(FarPoints, WithEnoughCyclesTheySettleByThemselves) {
  auto s = SingleWheel(kSoftOverStiff, 6, 100, {1}, {120});
  ResponseIntegrator integrator;
  s->ICL = 2000;
  integrator.LAYERS(*s, 1, 9);
  EXPECT_EQ(s->work.OPEN(1, 1), 0);
  const auto exact = ElasticResponses(ElasticLayersOf(kSoftOverStiff), 6, 100, Point{120, 1});
  EXPECT_NEAR(s->RESP(1, 1, 7), exact.er, 0.05 * std::fabs(exact.er));
}

// Around twice the contact radius, two inches down, 40 cycles bring the strains within DEL of their
// limit and the points end normally on both sides of the distance from which the estimate of the
// oscillating sums is tried; 30 cycles are too few there, and every point is marked.
TEST(FarPoints, AroundTwiceTheContactRadiusTheCyclesSettleOrThePointsAreMarked) {
  const std::vector<float> radii = {11.99f, 12, 12.01f}, depths = {2};
  auto s = SingleWheel(kSoftOverStiff, 6, 100, depths, radii);
  ResponseIntegrator integrator;
  for (int ICL : {30, 40, 80}) {
    SCOPED_TRACE(ICL);
    s->ICL = static_cast<i16>(ICL);
    integrator.LAYERS(*s, 1, 9);
    ExpectRightOrMarked(*s, depths, radii);
  }
  EXPECT_EQ(s->work.openPairs, 0);
}

// The estimate on partial sums of known form: a limit, a swing once every four cycles whose amplitude
// shrinks slowly, and a drift that the nine estimates of the last eight cycles must keep within DEL.
class TailOf : public ::testing::Test {
 protected:
  static constexpr float kDel = 1e-3f;
  IntegrationTail tail_{1, 3};
  // Partial sums of the three responses up to cycle `last`: limit (1, 50, 0.05) plus a swing of
  // amplitude 0.3 times the limit (of the second for the third) shrinking by 2 % a cycle, plus `drift`
  // per cycle; the third also swings by 1E-3 from cycle to cycle, which no mean two cycles apart
  // removes: 2 % of it, 2E-5 of the second.
  void Fill(int last, double drift) {
    const double limit[4] = {0, 1, 50, 0.05};
    for (int n = 1; n <= last; ++n)
      for (int K = 1; K <= 3; ++K) {
        const double swing = (K == 3 ? 50 : limit[K]) * 0.3 * std::pow(0.98, n) * std::cos(M_PI * n / 2 + 0.4);
        const double flicker = K == 3 ? (n % 2 ? 1e-3 : -1e-3) : 0;
        tail_.Record(IntegrationTail::Place(n), 0, K, static_cast<float>(limit[K] + swing + flicker + drift * limit[K] * n));
      }
  }
};

TEST_F(TailOf, ASwingEveryFourCyclesSettlesOnItsLimit) {
  Fill(40, 0);
  const bool tested[4] = {false, true, true, true};
  double limit[4];
  ResponseMoves moves;
  ASSERT_TRUE(tail_.Settled(40, 0, 3, 2, kDel, 0, tested, limit, moves));
  EXPECT_NEAR(limit[1], 1.0, 1e-4);
  EXPECT_NEAR(limit[2], 50.0, 5e-3);
  // The third, a stress far smaller than the second, is measured against the second: its swing (that
  // of the second) leaves it within DEL of 50 but not of itself.
  EXPECT_NEAR(limit[3], 0.05, 50 * kDel);
  EXPECT_FALSE(tail_.Settled(40, 0, 3, 3, kDel, 0, tested, limit, moves));
  const bool untested[4] = {false, true, true, false};
  EXPECT_TRUE(tail_.Settled(40, 0, 3, 3, kDel, 0, untested, limit, moves));
}

TEST_F(TailOf, TheEstimateNeedsSeventeenCyclesFromTheNinth) {
  // Up to cycle 24 the seventeen cycles would reach back to the eighth, which the partial sums here
  // would allow: only the count refuses them.
  const bool tested[4] = {false, true, true, true};
  double limit[4];
  ResponseMoves moves;
  Fill(24, 0);
  EXPECT_FALSE(tail_.Settled(24, 0, 3, 2, kDel, 0, tested, limit, moves));
  Fill(25, 0);
  EXPECT_TRUE(tail_.Settled(25, 0, 3, 2, kDel, 0, tested, limit, moves));
}

TEST_F(TailOf, ADriftBeyondDelOverEightCyclesIsNotSettled) {
  // Estimates of a drift d per cycle lie d (1.5 - k) from their mean for k = 0..8 cycles back: the
  // farthest, 6.5 d, against DEL times the mean, 1 + d (40 - 5.5).
  const double atLimit = kDel / (6.5 - 34.5 * kDel);
  const bool tested[4] = {false, true, false, false};
  double limit[4];
  ResponseMoves moves;
  Fill(40, atLimit * 0.99);
  EXPECT_TRUE(tail_.Settled(40, 0, 3, 2, kDel, 0, tested, limit, moves));
  Fill(40, atLimit * 1.01);
  EXPECT_FALSE(tail_.Settled(40, 0, 3, 2, kDel, 0, tested, limit, moves));
}

// A run with the far point and too few cycles: its row of the report is marked, the progress log names it.
TEST(FarPoints, TheReportMarksTheRowAndTheLogNamesThePoint) {
  const std::string data =
      " 1  (1) NPROB\r\nSoft over stiff\r\n 1  0  1  1  (3) MATL NDAMA NPY NLG\r\n .001  (4) DEL\r\n"
      " 2  1  20  9  0  (5) NL NZ ICL NSTD NUNIT\r\n 6   (6) TH\r\n .4   .35   (7) PR\r\n 1   (8) ZC\r\n"
      " 1  (9) NBOND\r\n 20000   200000   (11) E\r\n 0   (13) LOAD\r\n 6   100   (14) CR CP\r\n 2   (16) NR\r\n"
      " 0   30   (17) RC\r\n";
  const auto r = testing::RunData("FARPOINT", data);
  EXPECT_EQ(r.end, RunEnd::Normal);
  const std::size_t before = r.report.find("\r\n  30.00000     1.00000");
  ASSERT_NE(before, std::string::npos);
  const std::size_t end = r.report.find("\r\n", before + 2);
  EXPECT_EQ(r.report.substr(end - 15, 15), "  NOT CONVERGED");
  ASSERT_FALSE(r.shown.empty());
  EXPECT_NE(r.shown.back().find("\r\nNOT CONVERGED TO DEL WITHIN ICL = 20 CYCLES AT 2 POINT(S) (RC, ZC): (0, 1) (30, 1)\r\n"),
            std::string::npos);
  ASSERT_EQ(r.messages.size(), 2u);
  EXPECT_EQ(r.messages[0],
            "THE INTEGRATION DID NOT CONVERGE TO DEL WITHIN ICL CYCLES AT 2 POINT(S) OF THE REPORT, MARKED NOT "
            "CONVERGED; A LARGER ICL MAY LET THEM CONVERGE.");
}

}  // namespace
}  // namespace pave::layered
