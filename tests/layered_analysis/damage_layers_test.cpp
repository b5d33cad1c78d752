// The damage analysis of several layers of each kind (two checked for tension at their bottoms,
// three for compression at their tops), over two periods and two load groups (a single and a dual
// wheel), recomputed in the test from what the detailed report prints: each critical strain is the
// most tensile horizontal (or the largest compressive vertical) strain of the table at its depth;
// each allowable number comes from the criterion of its own layer, FT1 |e|^-FT2 E^-FT3 with the
// modulus of that layer in that period, or FT4 |e|^-FT5; each damage ratio is the load repetitions of
// its period and load group over it; each layer's sum adds its ratios; the design life is the
// reciprocal of the largest sum; the layer graph file ends with the first bottom-tension sum, the
// largest top-compression sum and the life.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "run_fixture.h"
#include "support/printed_numbers.h"

namespace pave::layered {
namespace {

using pave::testing::Printed;
using pave::testing::PrintedNumbers;

const std::vector<double> kThickness = {4, 6, 8};
// The moduli of the two periods, layer by layer.
const std::vector<std::vector<double>> kModuli = {{400000, 50000, 20000, 8000}, {200000, 40000, 15000, 8000}};
const std::vector<int> kTensionLayers = {1, 2}, kCompressionLayers = {2, 3, 4};
const std::vector<std::vector<double>> kTensionCoefficients = {{.0796, 3.291, .854}, {.05, 3.0, .8}};
const std::vector<std::vector<double>> kCompressionCoefficients = {{1.365E-09, 4.477}, {2E-09, 4.2}, {1E-09, 4.5}};
// Load repetitions of the two load groups in each period.
const std::vector<std::vector<double>> kRepetitions = {{60000, 30000}, {40000, 80000}};

std::string DataFile() {
  std::ostringstream f;
  f << " 1  (1) NPROB\r\nFIVE DAMAGE DEPTHS\r\n 1  2  2  2  (3) MATL NDAMA NPY NLG\r\n .001  (4) DEL\r\n"
    << " 4  0  80  9  0  (5) NL NZ ICL NSTD NUNIT\r\n 4   6   8   (6) TH\r\n .35   .35   .4   .45   (7) PR\r\n"
    << " 1  (9) NBOND\r\n";
  for (const auto& period : kModuli) {
    for (double e : period) f << " " << e;
    f << "   (11) E\r\n";
  }
  f << " 0   (13) LOAD\r\n 5.5   90   (14) CR CP\r\n 3   (16) NR\r\n 0   4   9   (17) RC\r\n"
    << " 1   (13) LOAD\r\n 4.5   80   (14) CR CP\r\n 3   (19) NPT\r\n 0   13.5   0   0   0   6.75   3   4   (20) XW YW XPT\r\n"
    << " 2  3  (46) NLBT NLTC\r\n 1   2   (47) LNBT\r\n 2   3   4   (48) LNTC\r\n";
  for (const auto& period : kRepetitions) f << " " << period[0] << "   " << period[1] << "   (49) TNLR\r\n";
  for (const auto& c : kTensionCoefficients) f << " " << c[0] << "   " << c[1] << "   " << c[2] << "   (50) FT1 FT2 FT3\r\n";
  for (const auto& c : kCompressionCoefficients) f << " " << c[0] << "   " << c[1] << "   (51) FT4 FT5\r\n";
  return f.str();
}

double Depth(int layers) {
  double z = 0;
  for (int l = 0; l < layers; ++l) z += kThickness[l];
  return z;
}

// One damage step as printed: the rows of the response table before it and its damage lines.
struct Step {
  std::vector<std::vector<Printed>> rows;  // a row's numbers, its strain line joined to it
  bool multiple = false;                   // the table of a dual wheel (response points)
  std::vector<Printed> strain, allowable, ratio;
};

std::vector<Step> Steps(const std::string& report) {
  std::vector<Step> steps;
  Step table;
  bool inTable = false, inDamage = false;
  const auto lines = pave::testing::TextLines(report);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.find("COORDINATE") != std::string::npos && line.find("DISP") != std::string::npos) {
      table = Step{};
      table.multiple = line.find("NO.") != std::string::npos;
      inTable = true;
      inDamage = false;
      continue;
    }
    const auto n = PrintedNumbers(line);
    if (line.find("STRAIN = ") != std::string::npos) {
      if (!inDamage) steps.push_back(table);
      inDamage = true;
      inTable = false;
      steps.back().strain.push_back(n.back());
      const auto next = PrintedNumbers(lines.at(i + 1));
      steps.back().allowable.push_back(next.at(0));
      steps.back().ratio.push_back(next.at(1));
      continue;
    }
    if (!inTable || n.empty()) continue;
    if (line.find("(STRAIN)") != std::string::npos)
      table.rows.back().insert(table.rows.back().end(), n.begin(), n.end());
    else
      table.rows.push_back(n);
  }
  return steps;
}

// The critical strain of a table at depth z: the most tensile horizontal strain (columns of the radial
// and tangential strains of a single wheel, of the smallest horizontal principal strain of several), or
// the largest compressive vertical strain; 0 where none has that sign.
double CriticalStrain(const Step& s, double z, bool tension) {
  double pick = 0;
  for (const auto& row : s.rows) {
    if (std::fabs(row.at(1).value - z) > 5e-5) continue;  // not the top of the next layer
    if (tension) {
      const std::vector<int> columns = s.multiple ? std::vector<int>{10} : std::vector<int>{8, 9};
      for (int c : columns) pick = std::min(pick, row.at(c).value);
    } else {
      pick = std::max(pick, row.at(7).value);
    }
  }
  return pick;
}

// Within `rel` of the expected value, plus what the last printed digit of the figure rounds.
void ExpectFigure(const Printed& printed, double expected, double rel, const std::string& what) {
  EXPECT_NEAR(printed.value, expected, rel * std::fabs(expected) + printed.unit / 2) << what;
}

TEST(DamageOfSeveralLayers, FollowsFromThePrintedStrainsLayerByLayer) {
  const auto run = testing::RunData("DAMAGE5", DataFile());
  ASSERT_EQ(run.end, RunEnd::Normal) << (run.messages.empty() ? "" : run.messages.front());
  const auto steps = Steps(run.report);
  ASSERT_EQ(steps.size(), 4u);  // two periods, two load groups each
  const std::size_t depths = kTensionLayers.size() + kCompressionLayers.size();
  std::vector<double> sums(depths, 0);
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const Step& s = steps[k];
    const int period = static_cast<int>(k) / 2, group = static_cast<int>(k) % 2;
    ASSERT_EQ(s.strain.size(), depths);
    ASSERT_EQ(s.multiple, group == 1);
    for (std::size_t d = 0; d < depths; ++d) {
      const bool tension = d < kTensionLayers.size();
      const int layer = tension ? kTensionLayers[d] : kCompressionLayers[d - kTensionLayers.size()];
      const std::string what = std::string(tension ? "bottom" : "top") + " of layer " + std::to_string(layer) +
                               ", period " + std::to_string(period + 1) + ", load group " + std::to_string(group + 1);
      const double z = tension ? Depth(layer) : Depth(layer - 1) + 0.0001;
      const double strain = s.strain[d].value;
      EXPECT_NE(strain, 0) << what;
      // The table prints the strain to the same four digits.
      EXPECT_NEAR(strain, CriticalStrain(s, z, tension), s.strain[d].unit) << what;
      double allowable;
      if (tension) {
        const auto& c = kTensionCoefficients[d];
        allowable = c[0] * std::pow(std::fabs(strain), -c[1]) * std::pow(kModuli[period][layer - 1], -c[2]);
      } else {
        const auto& c = kCompressionCoefficients[d - kTensionLayers.size()];
        allowable = c[0] * std::pow(std::fabs(strain), -c[1]);
      }
      // The strain is printed to four digits: its rounding moves the allowable number by up to 4.5
      // times 5E-04.
      ExpectFigure(s.allowable[d], allowable, 0.003, what + ": allowable repetitions");
      const double ratio = kRepetitions[period][group] / allowable;
      ExpectFigure(s.ratio[d], ratio, 0.003, what + ": damage ratio");
      sums[d] += ratio;
    }
  }
  // The summary: one sum for each layer, in the order of the lists, then the largest and the life.
  std::vector<double> printed;
  std::vector<int> layers;
  for (const std::string& line : pave::testing::TextLines(run.report)) {
    if (line.find("SUM OF DAMAGE RATIO =") == std::string::npos) continue;
    const auto n = PrintedNumbers(line);
    layers.push_back(static_cast<int>(n.at(0).value));
    printed.push_back(n.at(1).value);
  }
  ASSERT_EQ(printed.size(), depths);
  for (std::size_t d = 0; d < depths; ++d) {
    const int layer = d < kTensionLayers.size() ? kTensionLayers[d] : kCompressionLayers[d - kTensionLayers.size()];
    EXPECT_EQ(layers[d], layer) << "summary line " << d + 1;
    EXPECT_NEAR(printed[d], sums[d], 0.003 * sums[d]) << "sum of layer " << layer;
  }
  const double largest = *std::max_element(sums.begin(), sums.end());
  const auto maximum = PrintedNumbers(run.report.substr(run.report.find("MAXIMUM DAMAGE RATO")));
  ExpectFigure(maximum.at(0), largest, 0.003, "maximum damage ratio");
  ExpectFigure(maximum.at(1), 1 / largest, 0.003, "design life");
  // The layer graph file's last values.
  const auto graph = PrintedNumbers(run.graph);
  ASSERT_GE(graph.size(), 3u);
  const double largestTop = *std::max_element(sums.begin() + kTensionLayers.size(), sums.end());
  EXPECT_NEAR(graph[graph.size() - 3].value, sums[0], 0.003 * sums[0]) << "first bottom-tension sum";
  EXPECT_NEAR(graph[graph.size() - 2].value, largestTop, 0.003 * largestTop) << "largest top-compression sum";
  EXPECT_NEAR(graph.back().value, 1 / largest, 0.003 / largest) << "design life";
}

// A granular base between an asphalt layer and a stiff subbase, both upper layers checked for tension
// at their bottoms under a dual wheel. In the soft base the shear strains are large next to its small
// horizontal strains, so that points whose minor principal strain is more tensile than the most tensile
// horizontal strain follow the point that holds it: the pick is still that point's horizontal strain.
TEST(DamageOfSeveralLayers, TensionOfSeveralWheelsIsTheMostTensileHorizontalStrainWhereverItLies) {
  const std::string data =
      " 1  (1) NPROB\r\nSOFT BASE ON A STIFF SUBBASE\r\n 1  2  1  1  (3) MATL NDAMA NPY NLG\r\n .001  (4) DEL\r\n"
      " 3  0  80  9  0  (5) NL NZ ICL NSTD NUNIT\r\n 2   6   (6) TH\r\n .35   .4   .25   (7) PR\r\n"
      " 1  (9) NBOND\r\n 300000   20000   200000   (11) E\r\n 1   (13) LOAD\r\n 4.5   80   (14) CR CP\r\n"
      " 3   (19) NPT\r\n 0   13.5   0   1.5   1.5   0   6   1.5   (20) XW YW XPT\r\n"
      " 2  1  (46) NLBT NLTC\r\n 1   2   (47) LNBT\r\n 3   (48) LNTC\r\n 60000   (49) TNLR\r\n"
      " .0796   3.291   .854   (50) FT1 FT2 FT3\r\n .0796   3.291   .854   (50) FT1 FT2 FT3\r\n"
      " 1.365E-09   4.477   (51) FT4 FT5\r\n";
  const auto run = testing::RunData("SOFTBASE", data);
  ASSERT_EQ(run.end, RunEnd::Normal) << (run.messages.empty() ? "" : run.messages.front());
  const auto steps = Steps(run.report);
  ASSERT_EQ(steps.size(), 1u);
  const Step& s = steps[0];
  ASSERT_TRUE(s.multiple);
  ASSERT_EQ(s.strain.size(), 3u);
  const double depths[] = {2, 8};
  for (int d = 0; d < 2; ++d) {
    const std::string what = "bottom of layer " + std::to_string(d + 1);
    const double pick = CriticalStrain(s, depths[d], true);
    EXPECT_LT(pick, 0) << what;
    EXPECT_NEAR(s.strain[d].value, pick, s.strain[d].unit) << what;
  }
  // The case holds what it is for: in the base, the most tensile horizontal strain (column 10) lies at
  // the first point, and the minor principal strain (column 9) of the last point is more tensile still.
  std::vector<const std::vector<Printed>*> base;
  for (const auto& row : s.rows)
    if (std::fabs(row.at(1).value - depths[1]) < 5e-5) base.push_back(&row);
  ASSERT_EQ(base.size(), 3u);
  EXPECT_EQ(base.front()->at(10).value, CriticalStrain(s, depths[1], true));
  EXPECT_LT(base.back()->at(9).value, base.front()->at(10).value);
  EXPECT_GT(base.back()->at(10).value, base.front()->at(10).value);
}

// The halfway pass of a tridem of single wheels puts the point midway between two wheels one axle
// spacing apart; a dual wheel of that spacing with the point midway is the same load turned a quarter
// turn, so every printed invariant of the point (displacement, vertical and principal stresses and
// strains, the smallest horizontal principal strain) is the same in both.
TEST(DamageOfSeveralLayers, HalfwayPassOfATridemOfSingleWheelsIsTheDualWheelTurned) {
  auto data = [](const std::string& load) {
    return " 1  (1) NPROB\r\nHALFWAY\r\n 1  2  1  1  (3) MATL NDAMA NPY NLG\r\n .001  (4) DEL\r\n"
           " 2  0  80  9  0  (5) NL NZ ICL NSTD NUNIT\r\n 4   (6) TH\r\n .35   .45   (7) PR\r\n 1  (9) NBOND\r\n"
           " 400000   10000   (11) E\r\n" + load +
           " 1  1  (46) NLBT NLTC\r\n 1   (47) LNBT\r\n 2   (48) LNTC\r\n 60000   (49) TNLR\r\n"
           " .0796   3.291   .854   (50) FT1 FT2 FT3\r\n 1.365E-09   4.477   (51) FT4 FT5\r\n";
  };
  const auto tridem = testing::RunData(
      "TRIDEM1", data(" 3   (13) LOAD\r\n 4.5   80   (14) CR CP\r\n 1   (19) NPT\r\n 12   0   0   0   (20) XW YW XPT\r\n"));
  const auto dual = testing::RunData(
      "DUAL1", data(" 1   (13) LOAD\r\n 4.5   80   (14) CR CP\r\n 1   (19) NPT\r\n 0   12   0   6   (20) XW YW XPT\r\n"));
  ASSERT_EQ(tridem.end, RunEnd::Normal) << (tridem.messages.empty() ? "" : tridem.messages.front());
  ASSERT_EQ(dual.end, RunEnd::Normal) << (dual.messages.empty() ? "" : dual.messages.front());
  const auto passes = Steps(tridem.report), turned = Steps(dual.report);
  ASSERT_EQ(passes.size(), 2u);  // the axles over the point, then the point halfway
  ASSERT_EQ(turned.size(), 1u);
  const auto& halfway = passes[1].rows;
  const auto& expected = turned[0].rows;
  ASSERT_EQ(halfway.size(), expected.size());
  for (std::size_t r = 0; r < halfway.size(); ++r) {
    ASSERT_EQ(halfway[r].size(), 11u);
    ASSERT_EQ(expected[r].size(), 11u);
    for (std::size_t k = 1; k < 11; ++k)
      EXPECT_NEAR(halfway[r][k].value, expected[r][k].value,
                  1e-3 * std::fabs(expected[r][k].value) + expected[r][k].unit)
          << "row " << r + 1 << ", column " << k + 1;
  }
}

}  // namespace
}  // namespace pave::layered
