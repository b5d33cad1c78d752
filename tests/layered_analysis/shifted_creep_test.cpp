// Creep compliances at times shifted by temperature, in whole runs. Under a stationary load the creep
// times serve as retardation times, one term more than values, and the fit's compliance is positive at
// time 0 and grows with time, so that it does so at every temperature: the strains at the bottom of
// the asphalt against the independent layered solution with the compliances of a determined fit (as
// many terms as values, solved directly); the examples with a period from -40 to 140 F (-40 to 60 C);
// a shift of exactly ten; compliances that no such fit comes near. Under a moving load the fit by the
// normal equations serves where it is positive and growing (LAY4 in winter), and the fit positive at
// time 0 and growing replaces it where not (LAY3 under a moving load).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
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

// An example's data with the first occurrence of each text replaced.
std::string Edited(const std::string& example, const std::vector<std::pair<std::string, std::string>>& edits) {
  std::string text = pave::testing::ExampleText(example);
  for (const auto& [from, to] : edits) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
  }
  return text;
}

// LAY4 under a stationary load in three periods, at 70, 72 and 60 F, with its strains at the bottom of
// the asphalt.
std::string StationaryLay4() {
  std::string text = Edited("LAY4", {{" 3  1  4  1  (3) MATL NDAMA NPY NLG", " 3  0  3  1  (3) MATL NDAMA NPY NLG"},
                                     {" 3  0  80  9  0  (5)", " 3  1  80  9  0  (5)"},
                                     {" .5   .5   .5   (7) PR", " .5   .5   .5   (7) PR\r\n 6   (8) ZC"},
                                     {" 0   30000   15000   (11) E\r\n", ""},
                                     {" .1  (36) DUR", " 0  (36) DUR"},
                                     {" 49.7   (44) TEMP\r\n 59.5   (44) TEMP\r\n 81.6   (44) TEMP\r\n 70.1   (44) TEMP",
                                      " 70   (44) TEMP\r\n 72   (44) TEMP\r\n 60   (44) TEMP"}});
  text.erase(text.find(" 1  1  (46)"));
  return text;
}

// The numbers of the list that follows `heading` after `from`, on one line or two.
std::vector<double> ListAfter(const std::string& report, const std::string& heading, std::size_t from) {
  std::vector<double> values;
  if (from == std::string::npos) return values;
  for (const auto& line : NumberLines(report, heading, from))
    for (double v : line) values.push_back(v);
  return values;
}

// The compliances of layer `layer` in period p as the report lists them.
std::vector<double> PeriodCompliances(const std::string& report, int layer, int p) {
  return ListAfter(report, "CREEP COMPLIANCES (CREEP) OF LAYER " + std::to_string(layer) + "  AT TEMPERATURE (TEMP) OF",
                   report.find("FOR PERIOD NO. " + std::to_string(p) + "  LAYER NO. AND TEMPERATURE ARE:"));
}

// The compliances read and the compliances fitted at the reference temperature of layer `layer`.
std::vector<double> ReadCompliances(const std::string& report, int layer) {
  return ListAfter(report, "CREEP COMPLIANCES (CREEP) AT REFERENCE TEMP.",
                   report.find("FOR LAYER " + std::to_string(layer) + "  TIME TEMPERATURE SHIFT"));
}
std::vector<double> ComputedCompliances(const std::string& report, int layer) {
  return ListAfter(report, "COMPUTED COMPLIANCES (CREEP) AT REFERENCE TEMP.",
                   report.find("LAYER NO. " + std::to_string(layer) + "  DIRICHLET SERIES"));
}

void ExpectPositiveAndGrowing(const std::vector<double>& compliances, std::size_t count) {
  ASSERT_EQ(compliances.size(), count);
  EXPECT_GT(compliances[0], 0.0);
  for (std::size_t i = 1; i < compliances.size(); ++i) EXPECT_GE(compliances[i], compliances[i - 1]) << i;
}

// The largest difference of fitted from read compliances, relative to the read.
double LargestMisfit(const std::vector<double>& fitted, const std::vector<double>& read) {
  double largest = 0;
  for (std::size_t i = 0; i < read.size() && i < fitted.size(); ++i)
    largest = std::max(largest, std::fabs(fitted[i] / read[i] - 1));
  return largest;
}

TEST(ShiftedCompliances, GrowWithTimeAndGiveTheStrainsOfADeterminedFit) {
  const auto r = testing::RunData("SHIFTED", StationaryLay4());
  ASSERT_EQ(r.end, RunEnd::Normal);
  const double temperatures[] = {70, 72, 60};
  const DeterminedFit determined;
  for (int p = 1; p <= 3; ++p) {
    SCOPED_TRACE(std::to_string(temperatures[p - 1]) + " F");
    ExpectPositiveAndGrowing(PeriodCompliances(r.report, 1, p), kTimes.size());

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

// LAY3 or LAY3SI with a second period at the temperature `second` (both layers), in the example's units.
std::string Lay3TwoPeriods(bool si, const std::string& second) {
  const std::string reference = si ? " 21.1   21.1   (44) TEMP" : " 70   70   (44) TEMP";
  return Edited(si ? "LAY3SI" : "LAY3", {{" 3  0  1  1  (3)", " 3  0  2  1  (3)"},
                                         {" 0   0   (11) E\r\n", " 0   0   (11) E\r\n 0   0   (11) E\r\n"},
                                         {reference, reference + "\r\n " + second + "   " + second + "   (44) TEMP"}});
}

struct Winter {
  bool si;
  std::string temperature;
};

class WinterPeriod : public ::testing::TestWithParam<Winter> {};

// Both layers, from -40 to 140 F (-40 to 60 C): a normal end, compliances positive and growing in both
// periods, the colder period's the smaller at every time, the fit close to the compliances read.
TEST_P(WinterPeriod, EndsNormallyWithCompliancesPositiveAndGrowing) {
  const Winter& w = GetParam();
  const auto r = testing::RunData("WINTER", Lay3TwoPeriods(w.si, w.temperature));
  ASSERT_EQ(r.end, RunEnd::Normal) << (r.messages.empty() ? "" : r.messages[0]);
  const bool colder = std::stod(w.temperature) < (w.si ? 21.1 : 70);
  for (int layer = 1; layer <= 2; ++layer) {
    SCOPED_TRACE("layer " + std::to_string(layer));
    const std::vector<double> read = ReadCompliances(r.report, layer);
    ASSERT_EQ(read.size(), 7u);
    EXPECT_LT(LargestMisfit(ComputedCompliances(r.report, layer), read), 0.01);
    const std::vector<double> reference = PeriodCompliances(r.report, layer, 1), second = PeriodCompliances(r.report, layer, 2);
    ExpectPositiveAndGrowing(reference, 7);
    ExpectPositiveAndGrowing(second, 7);
    for (std::size_t i = 0; i < second.size() && i < reference.size(); ++i) {
      if (colder) {
        EXPECT_LE(second[i], reference[i]) << i;
      } else {
        EXPECT_GE(second[i], reference[i]) << i;
      }
    }
  }
  EXPECT_EQ(r.report.find("COMPUTED COMPLIANCES DIFFER"), std::string::npos);
  // A table at each creep time of both periods.
  std::size_t tables = 0;
  for (std::size_t at = r.report.find("TIME = "); at != std::string::npos; at = r.report.find("TIME = ", at + 1)) ++tables;
  EXPECT_EQ(tables, 14u);
}

INSTANTIATE_TEST_SUITE_P(Lay3, WinterPeriod,
                         ::testing::Values(Winter{false, "-40"}, Winter{false, "-22"}, Winter{false, "14"},
                                           Winter{false, "32"}, Winter{false, "100"}, Winter{false, "140"},
                                           Winter{true, "-40"}, Winter{true, "-30"}, Winter{true, "-10"},
                                           Winter{true, "0"}, Winter{true, "40"}, Winter{true, "60"}),
                         [](const auto& info) {
                           std::string t = info.param.temperature;
                           if (t[0] == '-') t = "Minus" + t.substr(1);
                           return (info.param.si ? "Lay3SIAt" : "Lay3At") + t + (info.param.si ? "C" : "F");
                         });

// A period 1 / BETA above the reference shifts the time by ten: its compliance at a creep time is the
// reference compliance at ten times that time (creep times three apart in steps of ten).
TEST(ShiftedCompliances, ATenfoldShiftMovesTheCompliancesTwoCreepTimesOn) {
  const auto r = testing::RunData("TENFOLD", Lay3TwoPeriods(false, "78.85"));  // 70 + 1 / .113
  ASSERT_EQ(r.end, RunEnd::Normal);
  for (int layer = 1; layer <= 2; ++layer) {
    const std::vector<double> reference = ComputedCompliances(r.report, layer), warm = PeriodCompliances(r.report, layer, 2);
    ASSERT_EQ(reference.size(), 7u);
    ASSERT_EQ(warm.size(), 7u);
    for (std::size_t i = 0; i + 2 < 7; ++i) EXPECT_NEAR(warm[i], reference[i + 2], 3e-3 * reference[i + 2]) << layer << " " << i;
  }
}

// LAY3 with its base's compliances rising as time to the power `power` from 1E-6 at .01 s, and a
// second period at 50 F.
std::string Lay3RisingFasterThanTime(double power) {
  const float times[] = {.01f, .03f, .1f, .3f, 1, 3, 10};
  std::string list;
  for (float t : times) {
    char v[32];
    std::snprintf(v, sizeof v, " %.4E  ", 1e-6 * std::pow(t / 0.01, power));
    list += v;
  }
  return Edited("LAY3", {{" 3  0  1  1  (3)", " 3  0  2  1  (3)"},
                         {" 0   0   (11) E\r\n", " 0   0   (11) E\r\n 0   0   (11) E\r\n"},
                         {" .000105   .000289   .000732   .00125   .00195   .00359   .00732  ", list},
                         {" 70   70   (44) TEMP", " 70   70   (44) TEMP\r\n 50   50   (44) TEMP"}});
}

// Compliances rising faster than time (as time to the power 1.1): the fit that grows ever more slowly
// cannot follow them, and the report says how far it lies from them, and where.
TEST(FitFarFromTheCompliances, TheReportSaysHowFarAndWhere) {
  const auto r = testing::RunData("FASTER", Lay3RisingFasterThanTime(1.1));
  ASSERT_EQ(r.end, RunEnd::Normal) << (r.messages.empty() ? "" : r.messages[0]);
  const std::vector<double> read = ReadCompliances(r.report, 2), fitted = ComputedCompliances(r.report, 2);
  ASSERT_EQ(fitted.size(), 7u);
  const double largest = LargestMisfit(fitted, read);
  EXPECT_GT(largest, 0.05);
  const std::string label = "COMPUTED COMPLIANCES DIFFER FROM CREEP COMPLIANCES (CREEP) BY UP TO ";
  const std::size_t at = r.report.find(label);
  ASSERT_NE(at, std::string::npos);
  // Right after the layer's computed compliances, and once: the asphalt's fit is close.
  EXPECT_GT(at, r.report.find("LAYER NO. 2  DIRICHLET SERIES"));
  EXPECT_LT(at, r.report.find("FOR PERIOD NO. 1  LAYER NO. AND TEMPERATURE ARE:"));
  EXPECT_EQ(r.report.find(label, at + 1), std::string::npos);
  std::istringstream line(r.report.substr(at + label.size()));
  double percent = 0, time = 0;
  std::string word, name, equals;
  line >> percent >> word >> name >> name >> name >> equals >> time;
  EXPECT_NEAR(percent, 100 * largest, 0.2);
  EXPECT_EQ(word, "PERCENT");
  EXPECT_EQ(equals, "=");
  // Where the list differs most.
  const float times[] = {.01f, .03f, .1f, .3f, 1, 3, 10};
  std::size_t most = 0;
  for (std::size_t i = 0; i < 7; ++i)
    if (std::fabs(fitted[i] / read[i] - 1) > std::fabs(fitted[most] / read[most] - 1)) most = i;
  EXPECT_FLOAT_EQ(static_cast<float>(time), times[most]);
  ExpectPositiveAndGrowing(PeriodCompliances(r.report, 2, 2), 7);
}

// Compliances that rise so fast (as time to the power 1.5) that no compliance positive and growing
// comes within half of them:
// the problem stops after the fit's lines, naming the layer and its line.
TEST(FitFarFromTheCompliances, BeyondHalfTheProblemStops) {
  const auto r = testing::RunData("FAR", Lay3RisingFasterThanTime(1.5));
  ASSERT_EQ(r.end, RunEnd::InputStop);
  ASSERT_FALSE(r.messages.empty());
  EXPECT_EQ(r.messages[0].rfind("NO COMPLIANCE THAT IS POSITIVE AT TIME 0 AND GROWS WITH TIME COMES WITHIN 50 PERCENT "
                                "(ROOT MEAN SQUARE) OF THE CREEP COMPLIANCES (CREEP) OF LAYER 2 (LINE 23): THE CLOSEST IS",
                                0),
            0u)
      << r.messages[0];
  EXPECT_NE(r.report.find("COMPUTED COMPLIANCES DIFFER"), std::string::npos);
  EXPECT_EQ(r.report.find("LAYER NO. AND TEMPERATURE ARE:"), std::string::npos);
  EXPECT_EQ(r.report.find("TIME = "), std::string::npos);
}

// LAY4 and LAY4SI with two of their periods in winter: the moving load's fit serves unchanged, and
// every period's compliances are positive and growing.
TEST(ShiftedCompliances, Lay4InWinterKeepsItsFitAndGrows) {
  for (const bool si : {false, true}) {
    SCOPED_TRACE(si ? "LAY4SI" : "LAY4");
    const auto r = testing::RunData(
        "LAY4WINTER", si ? Edited("LAY4SI", {{" 9.83   (44)", " -40   (44)"}, {" 15.3   (44)", " -30   (44)"}})
                         : Edited("LAY4", {{" 49.7   (44)", " -40   (44)"}, {" 59.5   (44)", " -22   (44)"}}));
    ASSERT_EQ(r.end, RunEnd::Normal) << (r.messages.empty() ? "" : r.messages[0]);
    const std::string golden = pave::testing::FileText(std::filesystem::path(PAVE_SOURCE_DIR) / "tests/apps/golden" /
                                                       (si ? "LAY4SI.TXT" : "LAY4.TXT"));
    const std::string series = "LAYER NO. 1  DIRICHLET SERIES";
    EXPECT_EQ(ListAfter(r.report, series, 0), ListAfter(golden, series, 0));
    for (int p = 1; p <= 4; ++p) ExpectPositiveAndGrowing(PeriodCompliances(r.report, 1, p), 11);
  }
}

// LAY3 under a moving load: the normal equations' series of both layers fall with time near time 0
// (the asphalt's) or start below 0 (the base's), so both are fitted positive and growing: terms of
// one sign, close to the compliances read, positive and growing in a period at -22 F.
TEST(ShiftedCompliances, AMovingLoadsSeriesThatFallsIsFittedGrowing) {
  std::string data = Lay3TwoPeriods(false, "-22");
  data.replace(data.find(" 0  (36) DUR"), 12, " .1  (36) DUR");
  const auto r = testing::RunData("MOVING", data);
  ASSERT_EQ(r.end, RunEnd::Normal) << (r.messages.empty() ? "" : r.messages[0]);
  for (int layer = 1; layer <= 2; ++layer) {
    SCOPED_TRACE("layer " + std::to_string(layer));
    const std::vector<double> series =
        ListAfter(r.report, "DIRICHLET SERIES", r.report.find("LAYER NO. " + std::to_string(layer) + "  DIRICHLET"));
    ASSERT_EQ(series.size(), 7u);
    for (std::size_t k = 0; k + 1 < series.size(); ++k) EXPECT_LE(series[k], 0.0) << k;
    EXPECT_LT(LargestMisfit(ComputedCompliances(r.report, layer), ReadCompliances(r.report, layer)), 0.01);
    ExpectPositiveAndGrowing(PeriodCompliances(r.report, layer, 2), 7);
  }
}

}  // namespace
}  // namespace pave::layered
