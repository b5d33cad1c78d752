// The fit of creep compliances whose compliance is positive at time 0 and grows with time, checked
// against the compliances it was made from, against hand-made series, against the conditions that
// make it the least squares of its form, and at every temperature shift; the test of a series for
// both properties against a dense look at its slope; the compliance at a shifted time.
#include "layered_analysis/creep_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "layered_analysis/dirichlet_series.h"

namespace pave::layered {
namespace {

struct Compliances {
  std::string name;
  std::vector<float> times, values;
};

const std::vector<float> kLay3Times = {0.01f, 0.03f, 0.1f, 0.3f, 1, 3, 10};
const std::vector<float> kLay4Times = {0.001f, 0.003f, 0.01f, 0.03f, 0.1f, 0.3f, 1, 3, 10, 30, 100};

// The examples' compliances: LAY3's asphalt and base, LAY4's asphalt.
const std::vector<Compliances> kExamples = {
    {"Lay3Asphalt", kLay3Times, {1.02E-06f, 1.06E-06f, 1.21E-06f, 1.59E-06f, 2.68E-06f, 4.84E-06f, 9.27E-06f}},
    {"Lay3Base", kLay3Times, {.000105f, .000289f, .000732f, .00125f, .00195f, .00359f, .00732f}},
    {"Lay4Asphalt",
     kLay4Times,
     {8.114E-07f, 9.274E-07f, 1.145E-06f, 1.507E-06f, 2.13E-06f, 3.173E-06f, 5.129E-06f, 8.259E-06f, 1.355E-05f,
      1.949E-05f, 2.601E-05f}},
};

// A stationary load's retardation times: the creep times and an infinite one.
std::vector<float> Stationary(const std::vector<float>& times) {
  std::vector<float> delta = times;
  delta.push_back(kInfiniteRetardation);
  return delta;
}
const std::vector<float> kMoving = {0.01f, 0.03f, 0.1f, 1, 10, 30, kInfiniteRetardation};

std::vector<double> Fit(const Compliances& c, const std::vector<float>& delta) {
  std::vector<double> coef(delta.size(), 99.0);
  GrowingFit(c.values, c.times, delta, coef);
  return coef;
}

std::vector<float> FittedAt(const std::vector<double>& coef, const std::vector<float>& delta,
                            const std::vector<float>& times) {
  std::vector<float> v;
  for (float t : times) v.push_back(CreepCompliance(coef, delta, t));
  return v;
}

// The compliance on a dense grid of times from 1E-6 to 1E6 s at every shift from 1E-14 (-40 F below a
// reference of 70 F with BETA .113 is 1E-12.4) to 1E8: positive and never falling.
void ExpectPositiveAndGrowingEverywhere(const std::vector<double>& coef, const std::vector<float>& delta) {
  for (double shift = 1e-14; shift < 1.5e8; shift *= 10) {
    float before = 0;
    for (double t = 1e-6; t < 1e6; t *= 1.1) {
      const float d = CreepCompliance(coef, delta, static_cast<float>(t), static_cast<float>(shift));
      ASSERT_GT(d, 0.0f) << "shift " << shift << ", " << t << " s";
      ASSERT_GE(d, before) << "shift " << shift << ", " << t << " s";
      before = d;
    }
  }
}

class ExampleCompliances : public ::testing::TestWithParam<Compliances> {};

TEST_P(ExampleCompliances, FitClosePositiveAndGrowingAtEveryShift) {
  const Compliances& c = GetParam();
  // The creep times as retardation times fit within 1 %; the moving load's fixed ones, fewer and not
  // reaching the longest times of LAY4, within 5 %.
  for (const auto& [delta, within] : {std::pair{Stationary(c.times), 0.01}, std::pair{kMoving, 0.05}}) {
    SCOPED_TRACE(within == 0.05 ? "moving-load times" : "creep times");
    const std::vector<double> coef = Fit(c, delta);
    double atZero = 0;
    for (std::size_t k = 0; k < coef.size(); ++k) {
      atZero += coef[k];
      if (delta[k] < kInfiniteRetardation) {
        EXPECT_LE(coef[k], 0.0) << k;
      }
    }
    EXPECT_GE(atZero, kLeastGlassyShare * c.values[0] * (1 - 1e-9));
    const FitMisfit off = Misfit(FittedAt(coef, delta, c.times), c.values);
    EXPECT_LT(off.largest, within) << "at " << c.times[off.at];
    EXPECT_TRUE(PositiveAndGrowing(coef, delta));
    ExpectPositiveAndGrowingEverywhere(coef, delta);
  }
}

INSTANTIATE_TEST_SUITE_P(GrowingFit, ExampleCompliances, ::testing::ValuesIn(kExamples),
                         [](const auto& info) { return info.param.name; });

// The fit is the least squares of its form: at its coefficients no unknown can move (a free one
// either way, one held at its bound upwards) and lower the sum of squared relative residuals.
TEST(GrowingFit, NoUnknownCanLowerTheResidual) {
  std::vector<Compliances> cases = kExamples;
  // Compliances rising faster than time, whose best fit holds unknowns at their bounds.
  Compliances faster{"Faster", kLay3Times, {}};
  for (float t : kLay3Times) faster.values.push_back(1e-6f * std::pow(t / 0.01f, 1.5f));
  cases.push_back(faster);
  for (const Compliances& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<float> delta = Stationary(c.times);
    const std::vector<double> coef = Fit(c, delta);
    const std::size_t m = c.times.size(), n = delta.size();
    double d0 = 0;
    for (double v : coef) d0 += v;
    // Relative residuals and the growth of each unknown: D0 first, then b of each finite time.
    std::vector<double> r(m);
    std::vector<std::vector<double>> columns(n, std::vector<double>(m));
    for (std::size_t i = 0; i < m; ++i) {
      double d = d0;
      columns[0][i] = 1 / double(c.values[i]);
      for (std::size_t k = 0; k + 1 < n; ++k) {
        const double g = 1 - std::exp(-double(c.times[i]) / delta[k]);
        d += -coef[k] * g;
        columns[k + 1][i] = g / c.values[i];
      }
      r[i] = d / c.values[i] - 1;
    }
    const double least = kLeastGlassyShare * c.values[0];
    for (std::size_t k = 0; k < n; ++k) {
      double slope = 0, size = 0;
      for (std::size_t i = 0; i < m; ++i) slope += columns[k][i] * r[i], size += columns[k][i] * columns[k][i];
      slope /= std::sqrt(size);
      const double unknown = k == 0 ? d0 - least : -coef[k - 1];
      const double unit = 1 / double(k == 0 ? c.values[0] : c.values.back());
      if (unknown * unit > 1e-9) {
        EXPECT_NEAR(slope, 0.0, 1e-6) << "free unknown " << k;
      } else {
        EXPECT_GE(slope, -1e-6) << "unknown " << k << " at its bound";
      }
    }
  }
}

// A compliance made as D0 + sum of b_k (1 - exp(-t / delta_k)) comes back, at every shift.
TEST(GrowingFit, RecoversAHandMadeSeries) {
  struct Case {
    std::vector<float> delta;
    std::vector<double> truth;  // Dirichlet coefficients
  };
  const std::vector<float> creep = Stationary(kLay4Times);
  std::vector<double> stationary(creep.size(), 0.0), moving(kMoving.size(), 0.0);
  stationary[1] = -2e-7, stationary[4] = -1e-6, stationary[8] = -8e-6, stationary.back() = 1.2e-5;  // D0 2.8E-6
  moving[0] = -3e-7, moving[3] = -2e-6, moving[5] = -1e-5, moving.back() = 1.25e-5;               // D0 2E-7
  for (const Case& c : {Case{creep, stationary}, Case{kMoving, moving}}) {
    std::vector<float> values;
    for (float t : kLay4Times) values.push_back(CreepCompliance(c.truth, c.delta, t));
    std::vector<double> coef(c.delta.size());
    GrowingFit(values, kLay4Times, c.delta, coef);
    for (double shift : {1e-12, 1e-3, 0.1, 1.0, 30.0, 1e4})
      for (double t = 1e-4; t < 1e4; t *= 3) {
        const float expected = CreepCompliance(c.truth, c.delta, static_cast<float>(t), static_cast<float>(shift));
        EXPECT_NEAR(CreepCompliance(coef, c.delta, static_cast<float>(t), static_cast<float>(shift)), expected,
                    1e-4 * expected)
            << "shift " << shift << ", " << t << " s";
      }
  }
}

// Compliances rising faster than time cannot be matched by a compliance that grows ever more slowly:
// the fit stays positive and growing and its misfit is what is left.
TEST(GrowingFit, CompliancesRisingFasterThanTimeStayPositiveAndGrowing) {
  for (float power : {1.2f, 1.5f, 2.0f, 3.0f}) {
    SCOPED_TRACE(power);
    Compliances c{"", kLay3Times, {}};
    for (float t : kLay3Times) c.values.push_back(1e-6f * std::pow(t / 0.01f, power));
    const std::vector<float> delta = Stationary(c.times);
    const std::vector<double> coef = Fit(c, delta);
    EXPECT_TRUE(PositiveAndGrowing(coef, delta));
    ExpectPositiveAndGrowingEverywhere(coef, delta);
    const FitMisfit off = Misfit(FittedAt(coef, delta, c.times), c.values);
    EXPECT_GT(off.largest, kNotedMisfit);
    EXPECT_LE(off.rms, off.largest);
  }
}

TEST(PositiveAndGrowing, TheExamplesSeriesAndSeriesThatFallOrStartBelowZero) {
  const std::vector<float> lay3 = Stationary(kLay3Times);
  // LAY4's fit for its moving load (one finite term of the other sign, growing all the same).
  EXPECT_TRUE(PositiveAndGrowing(std::vector<double>{-7.399E-08, -8.577E-07, 1.356E-07, -4.560E-06, -3.225E-06,
                                                     -1.705E-05, 2.643E-05},
                                 kMoving));
  // LAY3's base by terms of one sign alone, whose compliance at time 0 is below 0.
  EXPECT_FALSE(PositiveAndGrowing(std::vector<double>{0, 0, -1.001E-03, -1.995E-06, 0, 0, -9.987E-03, 1.0989E-02}, lay3));
  // Rising, then falling after 10 s.
  EXPECT_FALSE(PositiveAndGrowing(std::vector<double>{0, 0, 0, -1e-3, 0, 0, 1e-4, 2e-3}, lay3));
  // A constant.
  EXPECT_TRUE(PositiveAndGrowing(std::vector<double>{0, 0, 0, 0, 0, 0, 0, 2e-3}, lay3));
  EXPECT_FALSE(PositiveAndGrowing(std::vector<double>{0, 0, 0, 0, 0, 0, 0, 0}, lay3));
}

// Random series of both signs: where a dense look finds the slope below 0 anywhere (or the value at
// time 0 not above 0), the test never says positive and growing.
TEST(PositiveAndGrowing, NeverPassesASeriesThatDipsAnywhere) {
  std::mt19937 gen(5);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  int passed = 0, dipped = 0;
  for (int trial = 0; trial < 400; ++trial) {
    std::vector<double> coef(kMoving.size());
    for (std::size_t k = 0; k + 1 < coef.size(); ++k) coef[k] = u(gen) < 0.3 ? -std::fabs(u(gen)) : 0.3 * u(gen);
    coef.back() = 3 + u(gen);
    double atZero = 0;
    for (double c : coef) atZero += c;
    bool dips = !(atZero > 0);
    for (double t = 1e-6; t < 1e5 && !dips; t *= 1.001) {
      double slope = 0;
      for (std::size_t k = 0; k + 1 < coef.size(); ++k) slope -= coef[k] / kMoving[k] * std::exp(-t / kMoving[k]);
      if (slope < 0) dips = true;
    }
    const bool growing = PositiveAndGrowing(coef, kMoving);
    if (dips) {
      EXPECT_FALSE(growing) << trial;
    }
    passed += growing, dipped += dips;
  }
  // Both kinds occur, and the test passes most of the series that do not dip.
  EXPECT_GT(dipped, 40);
  EXPECT_GT(passed, 40);
}

// The compliance of a series at a shifted time agrees with the series summed term by term (an
// exponent of 80 or more leaving its term out, the infinite term a constant), and keeps the order of
// the times where the shift is so small that all of them lie close to time 0.
TEST(CreepCompliance, AgreesWithTheSeriesAndKeepsTheOrderWhenCold) {
  const auto termByTerm = [](const std::vector<double>& coef, const std::vector<float>& delta, double t) {
    double d = 0;
    for (std::size_t k = 0; k < delta.size(); ++k)
      if (t / delta[k] < 80) d += coef[k] * std::exp(-t / delta[k]);
    return d;
  };
  const std::vector<double> coef = {-7.399E-08, -8.577E-07, 1.356E-07, -4.560E-06, -3.225E-06, -1.705E-05, 2.643E-05};
  for (double shift : {0.01, 1.0, 100.0})
    for (float t : kLay4Times)
      EXPECT_NEAR(CreepCompliance(coef, kMoving, t, static_cast<float>(shift)), termByTerm(coef, kMoving, shift * t),
                  1e-6 * 2.643E-05);
  // A term cut at the exponent 80: 6 at time 0, 1 from 0.8 s on.
  const std::vector<float> cut = {0.01f, kInfiniteRetardation};
  for (const float t : {0.0f, 0.005f, 0.01f, 0.79f, 0.8f, 1.0f, 1e6f})
    EXPECT_NEAR(CreepCompliance(std::vector<double>{5, 1}, cut, t), termByTerm({5, 1}, cut, t), 1e-6) << t;
  EXPECT_NEAR(CreepCompliance(std::vector<double>{5, 1}, cut, 0.01f, 2.0f), 1 + 5 * std::exp(-2.0), 1e-6);
  double atZero = 0;
  for (double c : coef) atZero += c;
  float before = 0;
  for (float t : kLay4Times) {
    const float d = CreepCompliance(coef, kMoving, t, 1e-11f);
    EXPECT_NEAR(d, atZero, 1e-6 * atZero);
    EXPECT_GE(d, before);
    before = d;
  }
}

}  // namespace
}  // namespace pave::layered
