// The example data files run to their normal end, reproduce what their example screens quote, and
// leave layer graph files that the graph reader reads to their last value.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "graphs/layer_graph_file.h"
#include "run_fixture.h"

namespace pave::layered {
namespace {

using testing::NumberLines;
using testing::RunData;
using testing::RunExample;
using testing::RunResult;

double DesignLife(const std::string& report) {
  const std::string key = "DESIGN LIFE IN YEARS = ";
  const std::size_t p = report.rfind(key);
  return p == std::string::npos ? -1 : std::stod(report.substr(p + key.size()));
}

void ReadGraphToTheEnd(const RunResult& r, graphs::LayerGraphProblem& last) {
  graphs::LayerGraphReader reader = graphs::LayerGraphReader::FromFile(r.graphPath.string());
  for (int i = 1; i <= reader.ProblemCount(); ++i) reader.ReadProblem(last);
  EXPECT_TRUE(reader.AtEnd());
}

class EveryExample : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryExample, RunsToItsNormalEndAndItsGraphFileReadsBack) {
  const RunResult r = RunExample(GetParam());
  EXPECT_EQ(r.end, RunEnd::Normal);
  ASSERT_FALSE(r.messages.empty());
  EXPECT_EQ(r.messages.back(), "Please click the OK button to exit.");
  EXPECT_EQ(r.messages.size(), 1u);
  graphs::LayerGraphProblem p;
  ReadGraphToTheEnd(r, p);
}

INSTANTIATE_TEST_SUITE_P(Examples, EveryExample,
                         ::testing::Values("LAY1", "LAY1SI", "LAY2", "LAY2SI", "LAY3", "LAY3SI", "LAY4", "LAY4SI",
                                           "LAY5", "LAY5SI", "LAY6", "LAY6SI"));

TEST(Examples, Lay2NonlinearGranularBase) {
  const RunResult r = RunExample("LAY2");
  // Seven iterations, as the screen says.
  EXPECT_NE(r.report.find("AT ITERATION 7 "), std::string::npos);
  EXPECT_EQ(r.report.find("AT ITERATION 8 "), std::string::npos);
  const auto rows = NumberLines(r.report, "(STRAIN)   (STRAIN)  (STRAIN)   (STRAIN)");
  ASSERT_GE(rows.size(), 3u);
  // Surface deflection .05505 in. (within 1 %), vertical stress on the subgrade 7.978 psi.
  EXPECT_NEAR(rows[0][2], 0.05505, 0.0006);
  EXPECT_NEAR(rows[2][3], 7.978, 0.005);
}

TEST(Examples, Lay3InterfaceDisplacementsAndStrains) {
  const RunResult r = RunExample("LAY3");
  const std::size_t first = r.report.find("TIME =  .01");
  const std::size_t last = r.report.find("TIME =  10");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(last, std::string::npos);
  const auto a = NumberLines(r.report, "COORDINATE  COORDINATE  DISPLACEMENT", first);
  const auto b = NumberLines(r.report, "COORDINATE  COORDINATE  DISPLACEMENT", last);
  ASSERT_EQ(a.size(), 2u);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_NEAR(a[0][2], 0.036, 0.0005);
  EXPECT_NEAR(b[0][2], 1.302, 0.001);
  // Radial strain on top of the incompressible subgrade, (sr - (st + sz) / 2) D(t):
  // .184E-03 at .01 sec and 2.392E-03 at 10 sec.
  auto strain = [](const std::vector<double>& row, double d) { return (row[4] - 0.5 * (row[5] + row[3])) * d; };
  EXPECT_NEAR(strain(a[1], 1.05e-4), -0.184e-3, 0.002e-3);
  EXPECT_NEAR(strain(b[1], 7.32e-3), -2.392e-3, 0.01e-3);
}

// The design lives the example screens quote are what the runs reported when the screens were
// written: they guard the reports against change and check nothing else. The damage path itself is
// checked by Lay5DesignLifeFollowsFromThePrintedStrains and ViscoelasticDamage below.
TEST(Examples, DesignLivesOfTheDamageExamples) {
  EXPECT_NEAR(DesignLife(RunExample("LAY4").report), 11.83, 0.005);
  EXPECT_NEAR(DesignLife(RunExample("LAY6").report), 30.48, 0.005);
}

TEST(Examples, Lay4IsControlledByFatigueAndLay6ByDeformation) {
  graphs::LayerGraphProblem p4, p6;
  ReadGraphToTheEnd(RunExample("LAY4"), p4);
  ReadGraphToTheEnd(RunExample("LAY6"), p6);
  EXPECT_GT(p4.sdrf, p4.sdrp);
  EXPECT_NEAR(p4.dlife, 1 / p4.sdrf, 0.01);
  EXPECT_GT(p6.sdrp, p6.sdrf);
  EXPECT_NEAR(p6.dlife, 1 / p6.sdrp, 0.01);
}

// The critical strains of a report after `label` ("TENSILE STRAIN = ", "COMPRESSIVE STRAIN = "), in
// order, each with whether it is the differential strain of a halfway pass.
struct CriticalStrain {
  double strain;
  bool differential;
};
std::vector<CriticalStrain> CriticalStrains(const std::string& report, const std::string& label) {
  std::vector<CriticalStrain> out;
  const std::string before = "DIFFERENTIAL ";
  for (std::size_t p = report.find(label); p != std::string::npos; p = report.find(label, p + 1)) {
    const bool differential = p >= before.size() && report.compare(p - before.size(), before.size(), before) == 0;
    out.push_back({std::stod(report.substr(p + label.size())), differential});
  }
  return out;
}

// LAY5's design life recomputed from the strains its report prints, with the damage criteria coded
// here: the allowable repetitions FT1 |e|^-FT2 E^-FT3 for fatigue cracking at the bottom of the
// asphalt layer and FT4 |e|^-FT5 for permanent deformation at the top of the subgrade; the damage
// ratio the load repetitions over that number, twice for the halfway pass of a tridem axle; the
// design life the reciprocal of the larger sum.
TEST(Examples, Lay5DesignLifeFollowsFromThePrintedStrains) {
  // As the data file gives them: the asphalt's modulus, the coefficients, the repetitions of each
  // load group.
  constexpr double kAsphaltModulus = 450000, kRepetitions = 50000;
  constexpr double ft1 = 0.0796, ft2 = 3.291, ft3 = 0.854, ft4 = 1.365e-09, ft5 = 4.477;
  const RunResult r = RunExample("LAY5");
  ASSERT_EQ(r.end, RunEnd::Normal);
  const std::vector<CriticalStrain> tension = CriticalStrains(r.report, "TENSILE STRAIN = ");
  const std::vector<CriticalStrain> compression = CriticalStrains(r.report, "COMPRESSIVE STRAIN = ");
  // The single axle; the tandem and its halfway pass; the tridem and its halfway pass.
  const std::vector<bool> halfway = {false, false, true, false, true};
  const std::vector<double> counted = {1, 1, 1, 1, 2};
  ASSERT_EQ(tension.size(), halfway.size());
  ASSERT_EQ(compression.size(), halfway.size());
  // Each sum with the most its printed strains can leave out: a strain printed to four digits is
  // off by half a unit of its last digit at most, its damage ratio by that part times the exponent.
  auto roundingPart = [](double strain) {
    const double mantissa = strain / std::pow(10, std::floor(std::log10(strain)));
    return 0.0005 / mantissa;
  };
  double fatigue = 0, deformation = 0, fatigueOff = 0, deformationOff = 0;
  for (std::size_t i = 0; i < halfway.size(); ++i) {
    EXPECT_EQ(tension[i].differential, halfway[i]) << i;
    EXPECT_EQ(compression[i].differential, halfway[i]) << i;
    const double bottom = std::fabs(tension[i].strain), top = std::fabs(compression[i].strain);
    const double cracking = counted[i] * kRepetitions / (ft1 * std::pow(bottom, -ft2) * std::pow(kAsphaltModulus, -ft3));
    const double rutting = counted[i] * kRepetitions / (ft4 * std::pow(top, -ft5));
    fatigue += cracking;
    deformation += rutting;
    fatigueOff += cracking * ft2 * roundingPart(bottom);
    deformationOff += rutting * ft5 * roundingPart(top);
  }
  const double life = DesignLife(r.report);
  const bool fatigueControls = fatigue > deformation;
  const double larger = fatigueControls ? fatigue : deformation;
  // The life is printed to a hundredth of a year.
  const double off = (fatigueControls ? fatigueOff : deformationOff) / larger + 0.005 / life;
  EXPECT_NEAR(life * larger, 1.0, off);
}

// A damage step of a detailed report: its period, the responses it prints at the bottom of the
// asphalt layer (each row of the table there, with its strains), and its two damage lines.
struct TableRow {
  std::vector<double> values, strains;
};
struct DamageStep {
  int period = 0;
  bool severalWheels = false;
  std::vector<TableRow> bottom;  // the rows at the depth of the bottom of the asphalt layer
  double tension = 0, tensionAllowable = 0, tensionRatio = 0;
  double compression = 0, compressionAllowable = 0, compressionRatio = 0;
};

std::vector<double> Numbers(const std::string& line) {
  std::istringstream in(line);
  std::vector<double> numbers;
  for (std::string item; in >> item;) {
    try {
      std::size_t used = 0;
      const double v = std::stod(item, &used);
      if (used == item.size()) numbers.push_back(v);
    } catch (...) {
    }
  }
  return numbers;
}

// The allowable repetitions and the damage ratio of the line after a damage line.
void AllowableAndRatio(const std::string& line, double& allowable, double& ratio) {
  const std::string allowed = "ALLOWABLE LOAD REPETITIONS = ", damage = "DAMAGE RATIO = ";
  allowable = std::stod(line.substr(line.find(allowed) + allowed.size()));
  ratio = std::stod(line.substr(line.find(damage) + damage.size()));
}

std::vector<DamageStep> DamageSteps(const std::string& report, double bottomDepth) {
  std::vector<DamageStep> steps;
  std::istringstream in(report);
  const std::string heading = "DAMAGE ANALYSIS OF PERIOD NO.";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(heading, 0) == 0) {
      steps.push_back({});
      steps.back().period = std::stoi(line.substr(heading.size()));
      continue;
    }
    if (steps.empty()) continue;
    DamageStep& step = steps.back();
    if (line.find("PRINCIPAL") != std::string::npos) step.severalWheels = true;
    const std::size_t equals = line.find("STRAIN = ");
    if (equals != std::string::npos && line.rfind("AT ", 0) == 0) {
      std::string next;
      std::getline(in, next);
      const bool bottom = line.rfind("AT BOTTOM OF LAYER", 0) == 0;
      (bottom ? step.tension : step.compression) = std::stod(line.substr(equals + 9));
      AllowableAndRatio(next, bottom ? step.tensionAllowable : step.compressionAllowable,
                        bottom ? step.tensionRatio : step.compressionRatio);
      continue;
    }
    const std::vector<double> values = Numbers(line);
    if (values.size() != 7 || line.find("(STRAIN)") != std::string::npos) continue;
    std::string strains;
    std::getline(in, strains);
    if (std::fabs(values[1] - bottomDepth) < 1e-4) step.bottom.push_back({values, Numbers(strains)});
  }
  return steps;
}

// The effective modulus of the asphalt layer where its critical tensile strain is picked: the ratio
// of stress to strain that equals the modulus of an elastic layer, (s - nu (o1 + o2)) / e. One wheel:
// the radial or tangential strain, whichever is more tensile; several: the minor principal strain of
// the point with the most tensile horizontal principal strain (the critical strain printed).
double EffectiveModulus(const DamageStep& step, double nu) {
  if (!step.severalWheels) {
    const TableRow& r = step.bottom.front();  // sz sr st; strains ez er et
    const double sz = r.values[3], sr = r.values[4], st = r.values[5];
    return r.strains[1] <= r.strains[2] ? (sr - nu * (st + sz)) / r.strains[1] : (st - nu * (sr + sz)) / r.strains[2];
  }
  const TableRow* picked = &step.bottom.front();
  for (const TableRow& r : step.bottom)
    if (r.strains[3] < picked->strains[3]) picked = &r;
  const double major = picked->values[4], minor = picked->values[5], middle = picked->values[6];
  return (minor - nu * (major + middle)) / picked->strains[2];
}

struct ViscoDamageCase {
  const char* name;
  const char* example;
  const char* general;   // its record (3), and the same with the detailed printout (NDAMA 2)
  const char* detailed;
  double asphaltPoisson, asphaltThickness;
  std::vector<std::vector<double>> repetitions;  // [period - 1][load group - 1], as the data file gives them
  std::vector<std::pair<std::string, std::string>> changes = {};  // records of the example replaced
};
void PrintTo(const ViscoDamageCase& c, std::ostream* os) { *os << c.name; }

class ViscoelasticDamage : public ::testing::TestWithParam<ViscoDamageCase> {};

// The design lives of LAY4 and LAY6, whose asphalt layer is viscoelastic, recomputed from what their
// detailed reports print, with the criteria coded here as for LAY5: the fatigue cracking at the bottom
// of the asphalt from its tensile strain and its effective modulus there (FT1 |e|^-FT2 E^-FT3), the
// permanent deformation at the top of the subgrade from its compressive strain (FT4 |e|^-FT5); each
// damage ratio the repetitions over the allowable number; the life the reciprocal of the larger sum.
// The detailed printout changes nothing of the analysis: the summary's life is the same. Off the
// wheel's axis the radial and the tangential stress differ, so that the modulus must be taken with
// the strain it belongs to.
TEST_P(ViscoelasticDamage, DesignLifeFollowsFromThePrintedStrains) {
  const ViscoDamageCase& c = GetParam();
  constexpr double ft1 = 0.0796, ft2 = 3.291, ft3 = 0.854, ft4 = 1.365e-09, ft5 = 4.477;
  std::string summary = pave::testing::ExampleText(c.example);
  for (const auto& [from, to] : c.changes) {
    ASSERT_NE(summary.find(from), std::string::npos) << from;
    summary.replace(summary.find(from), from.size(), to);
  }
  std::string data = summary;
  data.replace(data.find(c.general), std::string(c.general).size(), c.detailed);
  const RunResult r = RunData(std::string(c.name) + "_detailed", data);
  ASSERT_EQ(r.end, RunEnd::Normal);
  EXPECT_EQ(DesignLife(r.report), DesignLife(RunData(std::string(c.name) + "_summary", summary).report));
  const std::vector<DamageStep> steps = DamageSteps(r.report, c.asphaltThickness);
  // A number printed to four digits is off by up to half a unit of its last digit.
  const double printed = 0.0005;
  std::vector<int> group(c.repetitions.size() + 1, 0);
  double fatigue = 0, deformation = 0;
  ASSERT_EQ(steps.size(), c.repetitions.size() * c.repetitions.front().size());
  for (const DamageStep& step : steps) {
    const std::size_t p = static_cast<std::size_t>(step.period);
    SCOPED_TRACE("period " + std::to_string(p) + " load group " + std::to_string(group[p] + 1));
    ASSERT_FALSE(step.bottom.empty());
    const double repetitions = c.repetitions.at(p - 1).at(static_cast<std::size_t>(group[p]++));
    const double modulus = EffectiveModulus(step, c.asphaltPoisson);
    const double cracking = ft1 * std::pow(std::fabs(step.tension), -ft2) * std::pow(modulus, -ft3);
    const double rutting = ft4 * std::pow(std::fabs(step.compression), -ft5);
    EXPECT_NEAR(step.tensionAllowable, cracking, (ft2 + 2 * ft3 + 1) * printed * cracking);
    EXPECT_NEAR(step.compressionAllowable, rutting, (ft5 + 1) * printed * rutting);
    EXPECT_NEAR(step.tensionRatio, repetitions / step.tensionAllowable, 2 * printed * step.tensionRatio);
    EXPECT_NEAR(step.compressionRatio, repetitions / step.compressionAllowable, 2 * printed * step.compressionRatio);
    fatigue += repetitions / cracking;
    deformation += repetitions / rutting;
  }
  const double life = DesignLife(r.report);
  EXPECT_NEAR(life * std::max(fatigue, deformation), 1.0, (ft5 + 1) * printed + 0.005 / life);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ViscoelasticDamage,
    ::testing::Values(ViscoDamageCase{"LAY4", "LAY4", " 3  1  4  1  (3)", " 3  2  4  1  (3)", 0.5, 6,
                                      {{45630}, {45630}, {45630}, {45630}}},
                      ViscoDamageCase{"LAY6", "LAY6", " 4  1  2  2  (3)", " 4  2  2  2  (3)", 0.4, 6,
                                      {{8380, 16760}, {9870, 19740}}},
                      ViscoDamageCase{"LAY4OffTheAxis", "LAY4", " 3  1  4  1  (3)", " 3  2  4  1  (3)", 0.5, 6,
                                      {{45630}, {45630}, {45630}, {45630}},
                                      {{" 0   (17) RC", " 8   (17) RC"}}}),
    [](const ::testing::TestParamInfo<ViscoDamageCase>& info) { return std::string(info.param.name); });

TEST(Examples, Lay5AxleGroups) {
  // Fatigue damage falls from the single axle to the tridem, deformation damage rises (pass 1 and
  // the halfway pass together, as the graph shows them).
  graphs::LayerGraphProblem p;
  ReadGraphToTheEnd(RunExample("LAY5"), p);
  EXPECT_GT(p.drf[1][1], p.drf[1][2]);
  EXPECT_GT(p.drf[1][2], p.drf[1][3]);
  EXPECT_LT(p.drp[1][1], p.drp[1][2]);
  EXPECT_LT(p.drp[1][2], p.drp[1][3]);
}

}  // namespace
}  // namespace pave::layered
