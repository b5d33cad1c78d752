// Every load code of a damage analysis over two periods: the wheels it lays out, whether it takes the
// halfway pass (and its differential strains and doubled ratios), the code the layer graph file gets,
// and a graph file the graph reader reads to its end with the damage the report sums.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphs/layer_graph_file.h"
#include "run_fixture.h"

namespace pave::layered {
namespace {

using testing::RunData;
using testing::RunResult;

// Two layers, two periods, one load group of code `load`: a single wheel with two radial points, or a
// group of dual wheels 13.5 in. apart (on axles 48 in. apart where it has axles) with three points.
std::string TwoPeriods(int load) {
  const std::string group =
      load == 0 ? " 2   (16) NR\r\n 0   6.75   (17) RC\r\n"
                : " 3   (19) NPT\r\n 48   13.5   0   0   0   3.375   0   6.75   (20) XW YW XPT\r\n";
  return " 1  (1) NPROB\r\n"
         "Load code " + std::to_string(load) + "\r\n"
         " 1  1  2  1  (3) MATL NDAMA NPY NLG\r\n"
         " .001  (4) DEL\r\n"
         " 2  0  80  9  0  (5) NL NZ ICL NSTD NUNIT\r\n"
         " 12   (6) TH\r\n"
         " .35   .45   (7) PR\r\n"
         " 1  (9) NBOND\r\n"
         " 450000   10000   (11) E\r\n"
         " 200000   8000   (11) E\r\n"
         " " + std::to_string(load) + "   (13) LOAD\r\n"
         " 3.785   100   (14) CR CP\r\n" + group +
         " 1  1  (46) NLBT NLTC\r\n"
         " 1   (47) LNBT\r\n"
         " 2   (48) LNTC\r\n"
         " 50000   (49) TNLR\r\n"
         " 70000   (49) TNLR\r\n"
         " .0796   3.291   .854   (50) FT1 FT2 FT3\r\n"
         " 1.365E-09   4.477   (51) FT4 FT5\r\n";
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t p = text.find(from); p != std::string::npos; p = text.find(from, p + to.size()))
    text.replace(p, from.size(), to);
  return text;
}

// The numbers after each `label` of the report, in order.
std::vector<double> After(const std::string& report, const std::string& label) {
  std::vector<double> out;
  for (std::size_t p = report.find(label); p != std::string::npos; p = report.find(label, p + 1))
    out.push_back(std::stod(report.substr(p + label.size())));
  return out;
}

// The lines of the report from the first damage step on, without the pass-2 steps (each from its
// heading to the next step's) and the summary.
std::vector<std::string> PassOneDamageLines(const std::string& report) {
  std::vector<std::string> lines;
  std::size_t at = report.find("DAMAGE ANALYSIS OF PERIOD NO.");
  bool halfway = false;
  while (at != std::string::npos && at < report.size()) {
    const std::size_t end = report.find("\r\n", at);
    const std::string line = report.substr(at, end - at);
    if (line.find("SUMMARY OF DAMAGE ANALYSIS") != std::string::npos) break;
    if (line.find("DAMAGE ANALYSIS OF PERIOD NO.") != std::string::npos) halfway = false;
    if (line.find("MULTIPLE AXLES WITH RESPONSE POINT HALFWAY") != std::string::npos) halfway = true;
    if (!halfway && (line.find("STRAIN = ") != std::string::npos || line.find("DAMAGE RATIO = ") != std::string::npos))
      lines.push_back(line);
    at = end == std::string::npos ? end : end + 2;
  }
  return lines;
}

struct LoadCase {
  const char* name;
  int load;
  int wheels;    // the contact areas the group lays out
  bool halfway;  // a halfway pass, with differential strains
};
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class LoadCodes : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadCodes, LayOutTheirWheelsAndTakeTheHalfwayPassAboveOne) {
  const LoadCase& c = GetParam();
  const RunResult r = RunData(std::string("LOAD_") + c.name, TwoPeriods(c.load));
  ASSERT_EQ(r.end, RunEnd::Normal) << r.report;
  EXPECT_NE(r.report.find(c.wheels == 1 ? "HAS 1 CONTACT AREA" : " HAS " + std::to_string(c.wheels) + "  CONTACT AREAS"),
            std::string::npos);
  // Each period once, and once more halfway.
  const int passes = c.halfway ? 4 : 2;
  EXPECT_EQ(Count(r.report, "MULTIPLE AXLES WITH RESPONSE POINT HALFWAY BETWEEN TWO AXLES"), passes - 2);
  EXPECT_EQ(Count(r.report, "DIFFERENTIAL TENSILE STRAIN = "), passes - 2);
  EXPECT_EQ(Count(r.report, "DIFFERENTIAL COMPRESSIVE STRAIN = "), passes - 2);
  const std::vector<double> ratios = After(r.report, "  DAMAGE RATIO = ");
  ASSERT_EQ(ratios.size(), static_cast<std::size_t>(2 * passes));

  // The graph file: the code as read, and a bottom and a top ratio for every pass, which the reader
  // takes, summed over the passes, to the sums and the design life of the report.
  graphs::LayerGraphReader reader = graphs::LayerGraphReader::FromFile(r.graphPath.string());
  graphs::LayerGraphProblem p;
  ASSERT_TRUE(reader.ReadProblem(p));
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(p.load[1], c.load);
  const std::vector<double> sums = After(r.report, "SUM OF DAMAGE RATIO = ");
  ASSERT_EQ(sums.size(), 2u);
  double fatigue = 0, deformation = 0;
  for (int j = 1; j <= 2; ++j) {
    fatigue += p.drf[j][1];
    deformation += p.drp[j][1];
  }
  EXPECT_NEAR(fatigue, sums[0], 5e-4 * sums[0]);
  EXPECT_NEAR(deformation, sums[1], 5e-4 * sums[1]);
  EXPECT_NEAR(p.dlife, 1 / std::max(sums[0], sums[1]), 1e-3 * p.dlife);
}

INSTANTIATE_TEST_SUITE_P(
    EveryCode, LoadCodes,
    ::testing::Values(LoadCase{"MinusOne", -1, 4, false}, LoadCase{"SingleWheel", 0, 1, false},
                      LoadCase{"Dual", 1, 2, false}, LoadCase{"Tandem", 2, 4, true}, LoadCase{"Tridem", 3, 6, true},
                      LoadCase{"Four", 4, 4, true}, LoadCase{"Five", 5, 4, true}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// A code below 0 lays out the tandem axles of code 2 and takes pass 1 of each period as code 2 does,
// but no halfway pass: its design life is that of the pass-1 damage alone. Codes above 3 are code 2
// throughout the report.
TEST(LoadCodes, BelowZeroIsTandemWithoutTheHalfwayPassAndAboveThreeIsTandem) {
  const RunResult tandem = RunData("LOAD_TANDEM", TwoPeriods(2));
  const RunResult minus = RunData("LOAD_MINUS", TwoPeriods(-1));
  ASSERT_EQ(tandem.end, RunEnd::Normal);
  ASSERT_EQ(minus.end, RunEnd::Normal);
  const std::vector<std::string> own = PassOneDamageLines(minus.report);
  ASSERT_EQ(own.size(), 8u);  // two periods, strain and ratio lines at the bottom and at the top
  EXPECT_EQ(own, PassOneDamageLines(tandem.report));

  const std::vector<double> ratios = After(minus.report, "  DAMAGE RATIO = ");
  ASSERT_EQ(ratios.size(), 4u);
  const double fatigue = ratios[0] + ratios[2], deformation = ratios[1] + ratios[3];
  const double life = After(minus.report, "DESIGN LIFE IN YEARS = ").at(0);
  EXPECT_NEAR(life, 1 / std::max(fatigue, deformation), 0.005 + 1e-3 * life);
  EXPECT_GT(life, After(tandem.report, "DESIGN LIFE IN YEARS = ").at(0));

  for (const int code : {4, 5}) {
    const RunResult above = RunData("LOAD_" + std::to_string(code), TwoPeriods(code));
    EXPECT_EQ(Replaced(Replaced(above.report, "LOAD_" + std::to_string(code), "LOAD_TANDEM"),
                       "Load code " + std::to_string(code), "Load code 2"),
              tandem.report)
        << code;
  }
}

// A code without the halfway pass lays out no halfway wheels, so a point far from where they would
// stand, within reach of the axles' wheels, is analysed; a code with the pass stops by name there.
TEST(LoadCodes, PointsFarFromTheHalfwayWheelsStopOnlyWhereTheCodeTakesTheHalfwayPass) {
  const auto far = [](int load) {
    std::string data = TwoPeriods(load);
    data = Replaced(data, " 3.785   100   (14)", " .001   100   (14)");
    return Replaced(data, " 0   0   0   3.375   0   6.75   (20)", " 3E+35   0   -3E+35   3.375   0   6.75   (20)");
  };
  const RunResult minus = RunData("FAR_MINUS", far(-1));
  EXPECT_EQ(minus.end, RunEnd::Normal);
  const RunResult tandem = RunData("FAR_TANDEM", far(2));
  EXPECT_EQ(tandem.end, RunEnd::InputStop);
  ASSERT_FALSE(tandem.messages.empty());
  EXPECT_NE(tandem.messages.front().find("THE X COORDINATE (XPT) OF RESPONSE POINT NO.  2 OF LOAD GROUP  1 (LINE 14) IS "
                                         "-3E+35 IN."),
            std::string::npos);
  EXPECT_NE(tandem.messages.front().find("FROM WHEEL 5 AT (3E+35, 0)"), std::string::npos);
}

}  // namespace
}  // namespace pave::layered
