// Creep compliances at times shifted by temperature under a stationary load: the creep times serve
// as retardation times, one term more than values, and the fit keeps every term's coefficient of one
// sign, so that the compliance grows with time at every temperature. The strains at the bottom of the
// asphalt against the independent layered solution with the compliances of a determined fit (as many
// terms as values, solved directly).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "elastic_reference.h"
#include "layered_analysis/dirichlet_series.h"
#include "run_fixture.h"
#include "support/dense_solve.h"
#include "support/file_text.h"

namespace pave::layered {
namespace {

using testing::ElasticResponses;
using testing::NumberLines;
using testing::Point;

// LAY4's asphalt at its reference temperature, 70 F, with BETA 0.113.
const std::vector<float> kTimes = {0.001f, 0.003f, 0.01f, 0.03f, 0.1f, 0.3f, 1, 3, 10, 30, 100};
const std::vector<float> kCompliances = {8.114E-07f, 9.274E-07f, 1.145E-06f, 1.507E-06f, 2.13E-06f, 3.173E-06f,
                                         5.129E-06f, 8.259E-06f, 1.355E-05f, 1.949E-05f, 2.601E-05f};
constexpr double kBeta = 0.113, kReference = 70;

std::vector<float> RetardationTimes() {
  std::vector<float> delta = kTimes;
  delta.push_back(kInfiniteRetardation);
  return delta;
}

// The shift factor aT = 10^(BETA (T - TEMREF)).
double Shift(double temperature) { return std::pow(10.0, kBeta * (temperature - kReference)); }

// The determined fit: the first ten creep times and an infinite time as retardation times, eleven
// terms through the eleven values exactly.
class DeterminedFit {
 public:
  DeterminedFit() {
    const std::size_t n = kTimes.size();
    std::vector<double> a(n * n);
    coef_.assign(kCompliances.begin(), kCompliances.end());
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t k = 0; k < n; ++k) a[i + k * n] = k + 1 < n ? std::exp(-double(kTimes[i]) / kTimes[k]) : 1.0;
    EXPECT_TRUE(pave::testing::SolveDense(a, coef_, n));
  }
  double At(double t) const {
    double d = coef_.back();
    for (std::size_t k = 0; k + 1 < coef_.size(); ++k) d += coef_[k] * std::exp(-t / kTimes[k]);
    return d;
  }

 private:
  std::vector<double> coef_;
};

TEST(OneSignFit, KeepsEveryTermsSignAndTheValues) {
  const std::vector<float> delta = RetardationTimes();
  std::vector<double> coef(delta.size());
  ASSERT_TRUE(OneSignFit(kCompliances, kTimes, delta, coef));
  for (std::size_t k = 0; k + 1 < coef.size(); ++k) EXPECT_LE(coef[k], 0.0) << k;
  EXPECT_GT(coef.back(), 0.0);
  for (std::size_t i = 0; i < kTimes.size(); ++i)
    EXPECT_NEAR(DirichletValue(coef, delta, kTimes[i]), kCompliances[i], 5e-3 * kCompliances[i]) << kTimes[i];
}

TEST(OneSignFit, NeverFallsWithTimeAtAnyShift) {
  const std::vector<float> delta = RetardationTimes();
  std::vector<double> coef(delta.size());
  ASSERT_TRUE(OneSignFit(kCompliances, kTimes, delta, coef));
  for (double temperature : {40.0, 60.0, 70.0, 72.0, 90.0, 110.0}) {
    const float aT = ShiftFactor(static_cast<float>(temperature), static_cast<float>(kReference), static_cast<float>(kBeta));
    float before = 0;
    for (double t = 1e-6; t < 1e6; t *= 1.05) {
      const float d = DirichletValue(coef, delta, static_cast<float>(t), aT);
      EXPECT_GE(d, before) << "at " << temperature << " F, " << t << " s";
      before = d;
    }
  }
}

TEST(OneSignFit, ReproducesASeriesOfOneSign) {
  const std::vector<float> delta = RetardationTimes();
  std::vector<double> truth(delta.size(), 0.0);
  truth[1] = -2e-7, truth[4] = -1e-6, truth[8] = -8e-6, truth.back() = 1.2e-5;
  std::vector<float> values;
  for (float t : kTimes) values.push_back(DirichletValue(truth, delta, t));
  std::vector<double> coef(delta.size());
  ASSERT_TRUE(OneSignFit(values, kTimes, delta, coef));
  for (double aT : {0.01, 1.0, 30.0})
    for (float t : kTimes) {
      const float expected = DirichletValue(truth, delta, t, static_cast<float>(aT));
      EXPECT_NEAR(DirichletValue(coef, delta, t, static_cast<float>(aT)), expected, 1e-4 * expected) << aT << " " << t;
    }
}

TEST(OneSignFit, ATermLeftOutAtEveryCreepTimeIsSingular) {
  const std::vector<float> tyme = {1, 2, 4};
  const std::vector<float> values = {1e-6f, 2e-6f, 3e-6f};
  std::vector<double> coef(3);
  EXPECT_FALSE(OneSignFit(values, tyme, std::vector<float>{0.01f, 1, kInfiniteRetardation}, coef));
  EXPECT_TRUE(OneSignFit(values, tyme, std::vector<float>{0.02f, 1, kInfiniteRetardation}, coef));
}

// LAY4 under a stationary load in three periods, at 70, 72 and 60 F, with its strains at the bottom of
// the asphalt.
std::string StationaryLay4() {
  std::string text = pave::testing::ExampleText("LAY4");
  auto replace = [&](const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
  };
  replace(" 3  1  4  1  (3) MATL NDAMA NPY NLG", " 3  0  3  1  (3) MATL NDAMA NPY NLG");
  replace(" 3  0  80  9  0  (5)", " 3  1  80  9  0  (5)");
  replace(" .5   .5   .5   (7) PR", " .5   .5   .5   (7) PR\r\n 6   (8) ZC");
  replace(" 0   30000   15000   (11) E\r\n", "");
  replace(" .1  (36) DUR", " 0  (36) DUR");
  replace(" 49.7   (44) TEMP\r\n 59.5   (44) TEMP\r\n 81.6   (44) TEMP\r\n 70.1   (44) TEMP",
          " 70   (44) TEMP\r\n 72   (44) TEMP\r\n 60   (44) TEMP");
  text.erase(text.find(" 1  1  (46)"));
  return text;
}

TEST(ShiftedCompliances, GrowWithTimeAndGiveTheStrainsOfADeterminedFit) {
  const auto r = testing::RunData("SHIFTED", StationaryLay4());
  ASSERT_EQ(r.end, RunEnd::Normal);
  const double temperatures[] = {70, 72, 60};
  const DeterminedFit determined;
  for (int p = 1; p <= 3; ++p) {
    SCOPED_TRACE(std::to_string(temperatures[p - 1]) + " F");
    const auto lists = NumberLines(r.report, "CREEP COMPLIANCES (CREEP) OF LAYER 1  AT TEMPERATURE (TEMP) OF",
                                   r.report.find("FOR PERIOD NO. " + std::to_string(p) + " "));
    std::vector<double> compliances;
    for (const auto& line : lists)
      for (double v : line) compliances.push_back(v);
    ASSERT_EQ(compliances.size(), kTimes.size());
    for (std::size_t i = 1; i < compliances.size(); ++i) EXPECT_GE(compliances[i], compliances[i - 1]) << i;

    // The tables of the period: one per creep time, the strain line second.
    std::size_t at = r.report.find("\r\nPERIOD NO.  " + std::to_string(p) + "   LOAD GROUP NO.");
    ASSERT_NE(at, std::string::npos);
    for (std::size_t i = 0; i < kTimes.size(); ++i) {
      at = r.report.find("TIME = ", at + 1);
      const auto rows = NumberLines(r.report, "(STRAIN)   (STRAIN)  (STRAIN)   (STRAIN)", at);
      ASSERT_GE(rows.size(), 2u);
      const double verticalStrain = rows[1][0];
      const double d = determined.At(Shift(temperatures[p - 1]) * kTimes[i]);
      const auto exact = ElasticResponses({{6, 1 / d, 0.5}, {8, 30000, 0.5}, {0, 15000, 0.5}}, 6, 80, Point{0, 6});
      EXPECT_NEAR(verticalStrain, exact.ez, 0.05 * std::fabs(exact.ez)) << "at " << kTimes[i] << " s";
    }
  }
}

}  // namespace
}  // namespace pave::layered
