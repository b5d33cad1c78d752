// The examples on solid and layered foundations, with joints and dowels: the figures their example
// screens quote (the programs' own output, kept as a guard against change) and what hand
// calculations check.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "slab_run_support.h"
#include "support/file_text.h"

namespace pave::slab {
namespace {

using testing::MaxStresses;
using testing::NodeTable;
using pave::testing::ExampleText;
using testing::RunSlabText;
using testing::NumberAfter;

struct Build {
  const char* name;
  const SlabVariant* variant;
};
const Build kBuilds[] = {{"bruntola", &kBruntola}, {"large", &kLarge}};

TEST(SolidLayeredExamples, EveryExampleEndsNormallyInBothPrograms) {
  for (const char* ex : {"SLA3", "SLA3SI", "SLA4", "SLA4SI", "SLA5", "SLA5SI", "SLA6", "SLA6SI"}) {
    for (const Build& b : kBuilds) {
      auto r = RunSlabText(ex, ExampleText(ex), *b.variant);
      EXPECT_EQ(r.end, RunEnd::Normal) << ex << " " << b.name;
      ASSERT_FALSE(r.messages.empty());
      EXPECT_EQ(r.messages.back(), "Please click the OK button to exit.") << ex << " " << b.name;
    }
  }
}

TEST(SolidLayeredExamples, Sla3TwoDoweledSlabsOnASolidFoundation) {
  for (const Build& b : kBuilds) {
    auto r = RunSlabText("SLA3", ExampleText("SLA3"), *b.variant);
    ASSERT_EQ(r.end, RunEnd::Normal);
    // Half band width: cut to 141 with iteration in the small build, whole (312) in the large one.
    EXPECT_EQ(NumberAfter(r.report, "HALF BAND WIDTH (NB) = "), b.variant->large ? 312 : 141);
    auto smax = MaxStresses(r.report);
    ASSERT_EQ(smax.size(), 1u);
    EXPECT_EQ(smax[0].second, 25);
    EXPECT_NEAR(-smax[0].first / 225.6, 1.0, 0.01) << b.name;
    auto w = NodeTable(r.report, "NODAL NUMBERS AND DEFLECTIONS OF SLABS (F) ARE:");
    ASSERT_EQ(w.size(), 104u);
    int maxNode = 0;
    for (auto [n, v] : w)
      if (maxNode == 0 || v > w[maxNode]) maxNode = n;
    EXPECT_EQ(maxNode, 49);
    EXPECT_NEAR(w[49] / 0.05289, 1.0, 0.03) << b.name;
    // In full contact the subgrade deflects with the slab; at a joint, where the two slabs share one
    // point of the subgrade, it deflects by the mean of the two slab nodes.
    auto sub = NodeTable(r.report, "NODAL NUMBERS AND DEFLECTIONS OF SUBGRADE (SUBD) ARE:");
    for (int n : {1, 8, 25, 104}) EXPECT_NEAR(sub[n], w[n], 2e-5) << n;
    for (int k = 0; k < 8; ++k) {
      EXPECT_NEAR(sub[49 + k], (w[49 + k] + w[57 + k]) / 2, 2e-5) << k;
      EXPECT_EQ(sub[49 + k], sub[57 + k]);
    }
    // The largest tension of the reactions is at the corner node 8.
    auto subr = NodeTable(r.report, "NODAL NUMBER AND REACTIVE PRESSURE (SUBR) ARE:");
    int minNode = 1;
    for (auto [n, v] : subr)
      if (v < subr[minNode]) minNode = n;
    EXPECT_EQ(minNode, 8);
  }
}

// The joint shear of each node pair is the dowel spring times the node's length of joint times the
// difference of the deflections; one bar carries that shear times its spacing over the length.
TEST(SolidLayeredExamples, Sla3JointForcesFollowTheDowelSprings) {
  auto r = RunSlabText("SLA3", ExampleText("SLA3"), kLarge);
  ASSERT_EQ(r.end, RunEnd::Normal);
  const double spcon = NumberAfter(r.report, "JOINT NO.     EQUIVALENT SPRING CONSTANT (SPCON)\r\n    1");
  // Hand calculation: EI = 1^4 x 29e6 x 0.049, beta = (1.5e6 x 1 / 4EI)^0.25,
  // CDOW = (0.25 beta + 2) / (4 beta^3 EI), S = 1.3 x 2 x 0.25 / (29e6 x 0.25 x 3.1416), spacing 12.
  const double EI = 29e6 * 0.049, beta = std::pow(1.5e6 / (4 * EI), 0.25);
  const double cdow = (0.25 * beta + 2) / (4 * beta * beta * beta * EI);
  const double hand = 1 / ((2 * cdow + 1.3 * 0.5 / (29e6 * 0.25 * 3.1416)) * 12);
  EXPECT_NEAR(spcon / hand, 1.0, 2e-3);

  auto w = NodeTable(r.report, "NODAL NUMBERS AND DEFLECTIONS OF SLABS (F) ARE:");
  const std::string head = "FOR JOINT NO. 1 SHEAR (FAJ1) AND MOMENT (FAJ2) AT THE NODES ARE:";
  std::size_t p = r.report.find(head);
  ASSERT_NE(p, std::string::npos);
  std::istringstream in(r.report.substr(r.report.find('\n', p) + 1));
  const double y[] = {0, 16, 41, 66, 82, 98, 121, 144};
  int node, k = 0;
  double faj1, faj2;
  while (k < 8 && in >> node >> faj1 >> faj2) {
    const double len = k == 0 ? y[1] / 2 : k == 7 ? (y[7] - y[6]) / 2 : (y[k + 1] - y[k - 1]) / 2;
    const double expected = -len * hand * (w[49 + k] - w[57 + k]);
    EXPECT_EQ(node, 49 + k);
    EXPECT_NEAR(faj1, expected, std::fabs(expected) * 0.01 + 2) << node;
    EXPECT_EQ(faj2, 0);  // no moment transfer
    ++k;
  }
  EXPECT_EQ(k, 8);
  EXPECT_NE(r.report.find("SHEAR IN ONE DOWEL BAR (FAJPD)"), std::string::npos);
}

// The figures below are what SLA4's own runs reported when its example screen was written: they
// guard the report against change and check nothing else. The damage itself is checked by the
// recompute that follows.
TEST(SolidLayeredExamples, Sla4DamageOnASolidFoundation) {
  for (const Build& b : kBuilds) {
    auto r = RunSlabText("SLA4", ExampleText("SLA4"), *b.variant);
    ASSERT_EQ(r.end, RunEnd::Normal);
    EXPECT_EQ(NumberAfter(r.report, "HALF BAND WIDTH (NB) = "), b.variant->large ? 243 : 192);
    EXPECT_NEAR(NumberAfter(r.report, "SUM OF CRACKING INDEX (SUMCI) = ") / 0.057502, 1.0, 0.01) << b.name;
    EXPECT_NEAR(NumberAfter(r.report, "DESIGN LIFE (DL) IN YEARS =") / 17.39, 1.0, 0.01) << b.name;
    auto smax = MaxStresses(r.report);
    ASSERT_EQ(smax.size(), 6u);
    EXPECT_NEAR(-smax[2].first / 264.117, 1.0, 0.005);  // tridem axles in period 1
  }
}

// The allowable repetitions of the concrete by the PCA fatigue curve at a stress ratio (stress over
// modulus of rupture); none counted below a ratio of 0.45.
double PcaAllowableRepetitions(double ratio) {
  if (ratio < 0.45) return INFINITY;
  if (ratio < 0.55) return std::pow(4.2577 / (ratio - 0.4325), 3.268);
  return std::pow(10.0, 11.737 - 12.077 * ratio);
}

// SLA4's design life recomputed from what its report prints: the largest tensile stress at the
// bottom of the slab in each period and load group, and the modulus of rupture. The cracking index
// of each is the load repetitions of its period and load group (3650 in every period, as the data
// file gives them, or different ones for each) over the allowable repetitions; the design life is
// the reciprocal of their sum.
struct Repetitions {
  const char* name;
  double each[2][3];  // period, load group
};
void PrintTo(const Repetitions& r, std::ostream* os) { *os << r.name; }

class Sla4DesignLife : public ::testing::TestWithParam<Repetitions> {};

TEST_P(Sla4DesignLife, FollowsFromThePrintedStresses) {
  const Repetitions& c = GetParam();
  std::string data = ExampleText("SLA4");
  for (int p = 0; p < 2; ++p) {
    const std::string record = " 3650   3650   3650   (37) TNLR";
    std::string given;
    for (double n : c.each[p]) given += " " + std::to_string(static_cast<long>(n)) + "  ";
    data.replace(data.find(record), record.size(), given + " (37) TNLR");
  }
  for (const Build& b : kBuilds) {
    auto r = RunSlabText("SLA4", data, *b.variant);
    ASSERT_EQ(r.end, RunEnd::Normal);
    const double rupture = NumberAfter(r.report, "MODULUS OF RUPTURE OF LAYER 1 (PMR(1))------------------------= ");
    EXPECT_EQ(rupture, 600);
    const auto stresses = MaxStresses(r.report);
    ASSERT_EQ(stresses.size(), 6u);  // two periods of three load groups
    double cracking = 0;
    for (std::size_t k = 0; k < stresses.size(); ++k) {
      const double repetitions = c.each[k / 3][k % 3];
      cracking += repetitions / PcaAllowableRepetitions(std::fabs(std::min(stresses[k].first, 0.0)) / rupture);
    }
    ASSERT_GT(cracking, 0) << b.name;
    // A stress printed to a thousandth of a psi moves its ratio by less than 1E-06 and its index by
    // less than a hundredth of a percent; the life is printed to a hundredth of a year.
    EXPECT_NEAR(NumberAfter(r.report, "DESIGN LIFE (DL) IN YEARS ="), 1 / cracking, 0.005 + 0.001 / cracking) << b.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Traffic, Sla4DesignLife,
                         ::testing::Values(Repetitions{"AsGiven", {{3650, 3650, 3650}, {3650, 3650, 3650}}},
                                           Repetitions{"EachLoadGroupItsOwn", {{1000, 20000, 3000}, {40000, 500, 6000}}}),
                         [](const ::testing::TestParamInfo<Repetitions>& info) { return std::string(info.param.name); });

TEST(SolidLayeredExamples, Sla5FourSlabsOnALayeredFoundationInTwoSteps) {
  for (const Build& b : kBuilds) {
    auto r = RunSlabText("SLA5", ExampleText("SLA5"), *b.variant);
    ASSERT_EQ(r.end, RunEnd::Normal);
    auto smax = MaxStresses(r.report);
    ASSERT_EQ(smax.size(), 2u);
    EXPECT_EQ(smax[0].second, 4);
    EXPECT_NEAR(-smax[0].first / 217.2, 1.0, 0.005) << b.name;
    // Nodes 8 and 17 mirror each other: either may carry the largest stress.
    EXPECT_TRUE(smax[1].second == 8 || smax[1].second == 17) << smax[1].second;
    // Step 2: the nodes of slabs 1 and 3 (8 and 20, 17 and 29) over one point of the foundation share
    // its stiffness; the loaded edge goes down further than the other and the dowels carry the
    // difference.
    EXPECT_NEAR(-smax[1].first / 140.3, 1.0, 0.005) << b.name;
    // Curling down by the same amount at nodes 1 and 3, less the edge gap at node 1.
    EXPECT_NE(r.report.find("   1  -0.01642   2  -0.04050   3  -0.06642"), std::string::npos);
    // The four slabs meet at one point.
    EXPECT_NE(r.report.find("NO. OF TIMES FOUR  SLABS MEET (NTSM) 1 "), std::string::npos);
    // Step 1: the four slabs curl alike and independently: mirror nodes deflect the same.
    std::size_t step2 = r.report.find("PROBLEM NO. 2");
    auto w = NodeTable(r.report.substr(0, step2), "NODAL NUMBERS AND DEFLECTIONS OF SLABS (F) ARE:");
    ASSERT_EQ(w.size(), 36u);
    for (int n = 1; n <= 9; ++n) {
      const int mirrorY = 9 + (n - 1) / 3 * 3 + (3 - (n - 1) % 3);  // slab 2, mirrored about the x axis
      EXPECT_NEAR(w[mirrorY], w[n], 2e-5) << n;
      const int mirrorX = 18 + (2 - (n - 1) / 3) * 3 + (n - 1) % 3 + 1;  // slab 3, mirrored about the y joint
      EXPECT_NEAR(w[mirrorX], w[n], 2e-5) << n;
    }
  }
}

TEST(SolidLayeredExamples, Sla6RaftOnASolidFoundation) {
  auto r = RunSlabText("SLA6", ExampleText("SLA6"), kLarge);
  ASSERT_EQ(r.end, RunEnd::Normal);
  // The moment the example screen quotes is what the program reported: a guard against change. The
  // sum of forces is checked against the loads and the raft's weight.
  EXPECT_NEAR(NumberAfter(r.report, "MAXIMUM MOMENT IN X DIRECTION =") / -79755, 1.0, 0.02);
  EXPECT_NE(r.report.find("MAXIMUM MOMENT IN X DIRECTION =       -79762.7 ( NODE 56 )"), std::string::npos);
  EXPECT_NEAR(NumberAfter(r.report, "SUM OF FORCES (FOSUM) ="), 2935000 + 600 * 460 * 20 * 150.0 / 1728, 1);
}

struct SecondFoundation {
  const char* name;
  const char* from;  // what the second problem changes in the first one's data (every occurrence)
  const char* to;
};
void PrintTo(const SecondFoundation& c, std::ostream* os) { *os << c.name; }

class Sla5SecondProblem : public ::testing::TestWithParam<SecondFoundation> {};

// The report of a problem, from its title on.
std::string FromTitle(const std::string& report, std::size_t from = 0) { return report.substr(report.find("TITLE -", from)); }

// A run of two problems on layered foundations: the second, on the same foundation and slabs or on
// another, reports what it reports when run alone, whatever the first has evaluated of its table.
TEST_P(Sla5SecondProblem, ReportsWhatItReportsAlone) {
  const std::string sla5 = ExampleText("SLA5");
  const std::size_t first = sla5.find("FOUR SLABS ON LAYER FOUNDATION - STEP 1");
  const std::string step1 = sla5.substr(first, sla5.find("FOUR SLABS ON LAYER FOUNDATION - STEP 2") - first);
  const std::string second = testing::ReplaceAll(step1, GetParam().from, GetParam().to);
  auto both = RunSlabText("BOTH", " 2  (1) NPROB\r\n" + step1 + second, kBruntola);
  auto alone = RunSlabText("ALONE", " 1  (1) NPROB\r\n" + second, kBruntola);
  ASSERT_EQ(both.end, RunEnd::Normal);
  ASSERT_EQ(alone.end, RunEnd::Normal);
  const std::size_t problem2 = both.report.find("PROBLEM NO. 2");
  ASSERT_NE(problem2, std::string::npos);
  EXPECT_EQ(FromTitle(both.report, problem2), FromTitle(alone.report));
}

INSTANTIATE_TEST_SUITE_P(
    Foundations, Sla5SecondProblem,
    ::testing::Values(SecondFoundation{"SameFoundation", " 6   (31) TH", " 6   (31) TH"},
                      SecondFoundation{"StifferSubgrade", "20000   5000   (32) E", "20000   8000   (32) E"},
                      SecondFoundation{"ThickerTopLayer", " 6   (31) TH", " 9   (31) TH"},
                      SecondFoundation{"OtherPoissonsRatio", ".3   .4   (33) PRBF", ".3   .35   (33) PRBF"},
                      SecondFoundation{"SoftMiddleLayer",
                                       " 2   30   (30) NL MAXIC\r\n 6   (31) TH\r\n 20000   5000   (32) E\r\n .3   .4   (33)",
                                       " 3   30   (30) NL MAXIC\r\n 6  10   (31) TH\r\n 20000  3000  5000   (32) E\r\n .3  .45  .4   (33)"},
                      SecondFoundation{"ShorterSlabs", " 0   90   180   0   72   144", " 0   90   180   0   60   120"}),
    [](const auto& info) { return std::string(info.param.name); });

// A layered foundation of a single layer, or of equal layers, is the half-space of that layer, however
// many integration cycles the data file asks for: the curling slab of SLA1 gets the deflections and
// stresses of its solid foundation.
TEST(SolidLayeredExamples, LayeredFoundationOfEqualLayersIsAHalfSpace) {
  std::string solid = ExampleText("SLA1");
  solid = " 1  (1) NPROB\r\n" + solid.substr(solid.find("CURLING OF SLAB WITH FULL CONTACT ON SOLID"));
  auto a = RunSlabText("SOLID1", solid, kBruntola);
  ASSERT_EQ(a.end, RunEnd::Normal);
  const auto wa = NodeTable(a.report, "NODAL NUMBERS AND DEFLECTIONS OF SLABS (F) ARE:");
  const auto sa = MaxStresses(a.report);
  ASSERT_EQ(sa.size(), 1u);
  ASSERT_FALSE(wa.empty());
  const std::string record = " 15000   .4   (28) YMS PRS";
  for (const char* layers : {" 1  30  (30) NL MAXIC\r\n 15000  (32) E\r\n .4  (33) PRBF",
                             " 3  29  (30) NL MAXIC\r\n 5  7  (31) TH\r\n 15000  15000  15000  (32) E\r\n .4  .4  .4  (33) PRBF",
                             " 3  30  (30) NL MAXIC\r\n 5  7  (31) TH\r\n 15000  15000  15000  (32) E\r\n .4  .4  .4  (33) PRBF"}) {
    SCOPED_TRACE(layers);
    std::string layered = solid;
    layered.replace(layered.find(" 1  0  1  1  (3)"), 2, " 2");
    layered.replace(layered.find(record), record.size(), layers);
    auto b = RunSlabText("LAYERS", layered, kBruntola);
    ASSERT_EQ(b.end, RunEnd::Normal) << (b.messages.empty() ? "" : b.messages[0]);
    const auto sb = MaxStresses(b.report);
    ASSERT_EQ(sb.size(), 1u);
    EXPECT_NEAR(sb[0].first / sa[0].first, 1.0, 1e-4);
    const auto wb = NodeTable(b.report, "NODAL NUMBERS AND DEFLECTIONS OF SLABS (F) ARE:");
    ASSERT_EQ(wb.size(), wa.size());
    for (const auto& [node, w] : wa) EXPECT_NEAR(wb.at(node), w, 1e-5) << node;
  }
}

}  // namespace
}  // namespace pave::slab
