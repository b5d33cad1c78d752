// Points whose layer constants of the frictionless interfaces have no result: systems of wide modulus
// contrasts whose constants cannot be solved at the small m H of a point 1E+8 to 1E+15 radii out. The run
// goes on: every other point prints the rows it has alone, the point without a result is named in
// its rows with why, and the run ends normally with a word on it. Under several wheels the response
// point that has a wheel so far out is named alike. A damage analysis, whose critical strains such a
// point leaves unknown, prints its table and stops the problem naming the point.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "layered_analysis/response_tables.h"
#include "run_fixture.h"

namespace pave::layered {
namespace {

using testing::RunData;

struct Layers {
  std::string TH, PR, E, INT;
};

// One load of radius 1 in., depths 0 and 5, the radial points `radii` (or, with `wheels`, the
// record (19)/(20) lines of a tandem), displacement and stresses.
std::string SingleWheel(const Layers& l, const std::string& radii) {
  std::istringstream in(radii);
  int n = 0;
  for (std::string r; in >> r;) ++n;
  std::istringstream pr(l.PR);
  int nl = 0;
  for (std::string v; pr >> v;) ++nl;
  return " 1  (1) NPROB\r\nNo result\r\n 1  0  1  1  (3) MATL NDAMA NPY NLG\r\n .001  (4) DEL\r\n " + std::to_string(nl) +
         "  2  80  5  0  (5) NL NZ ICL NSTD NUNIT\r\n " + l.TH + "  (6) TH\r\n " + l.PR + "  (7) PR\r\n 0  5  (8) ZC\r\n" +
         " 0  (9) NBOND\r\n " + l.INT + "  (10) INT\r\n " + l.E + "  (11) E\r\n 0  (13) LOAD\r\n 1  80  (14) CR CP\r\n " +
         std::to_string(n) + "  (16) NR\r\n " + radii + "  (17) RC\r\n";
}

// The rows of the last response table of a report, in order.
std::vector<std::string> TableRows(const std::string& report) {
  std::istringstream in(report);
  std::vector<std::string> rows;
  bool inTable = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find("COORDINATE  COORDINATE") != std::string::npos || line.find("NO.    COORDINATE") != std::string::npos) {
      rows.clear();
      inTable = true;
    } else if (inTable && line.empty()) {
      inTable = false;
    } else if (inTable) {
      rows.push_back(line);
    }
  }
  return rows;
}

const Layers kWideContrast{"2  6", ".35  .3  .45", "1E+10  1E+5  1", "0  0"};

struct NoResultCase {
  const char* name;
  Layers layers;
  std::vector<std::string> near;  // radii that compute
  std::string far;                // the radius without a result
  std::string farText;            // and as the table prints it
};
void PrintTo(const NoResultCase& c, std::ostream* os) { *os << c.name; }

class NoResultPoint : public ::testing::TestWithParam<NoResultCase> {};

TEST_P(NoResultPoint, IsNamedAndTheOthersPrintAsAlone) {
  const NoResultCase& c = GetParam();
  std::string radii;
  for (const std::string& r : c.near) radii += r + " ";
  radii += c.far;
  const auto run = RunData(std::string("ALL_") + c.name, SingleWheel(c.layers, radii));
  ASSERT_EQ(run.end, RunEnd::Normal) << run.report;
  const std::vector<std::string> rows = TableRows(run.report);
  ASSERT_EQ(rows.size(), 2 * (c.near.size() + 1)) << run.report;
  for (std::size_t k = 0; k < c.near.size(); ++k) {
    const auto alone = RunData(std::string("ALONE_") + c.name + std::to_string(k), SingleWheel(c.layers, c.near[k]));
    ASSERT_EQ(alone.end, RunEnd::Normal) << alone.report;
    const std::vector<std::string> own = TableRows(alone.report);
    ASSERT_EQ(own.size(), 2u) << alone.report;
    EXPECT_EQ(rows[2 * k], own[0]) << "RC " << c.near[k];
    EXPECT_EQ(rows[2 * k + 1], own[1]) << "RC " << c.near[k];
  }
  // The far point's rows: its coordinates and why, at both depths.
  const std::string& surface = rows[2 * c.near.size()];
  const std::string& deep = rows[2 * c.near.size() + 1];
  EXPECT_EQ(surface, c.farText + "     0.00000" + std::string(kNoResult));
  EXPECT_EQ(deep, c.farText + "     5.00000" + std::string(kNoResult));
  bool told = false;
  for (const std::string& m : run.messages) told = told || m.find("2 POINT(S) OF THE REPORT, MARKED NO RESULT") != std::string::npos;
  EXPECT_TRUE(told);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoResultPoint,
    ::testing::Values(NoResultCase{"ThreeLayersOfContrast1E10", kWideContrast, {"0", "1", "10", "1E+6"}, "1E+12",
                                   " 1.000E+12"},
                      NoResultCase{"TwoLayersOfContrast1E8",
                                   {"6.53", ".40  .22", "3.65E+8  4.64", "0"},
                                   {"0", "10", "1E+12"},
                                   "1E+15",
                                   " 1.000E+15"},
                      NoResultCase{"FourLayersSomeBonded",
                                   {"5.48  9.55  1.76", ".41  .33  .42  .38", "206  9.49E+8  7.27E+4  1.77", "0  1  1"},
                                   {"0", "10"},
                                   "1E+8",
                                   " 100000000"}),
    [](const ::testing::TestParamInfo<NoResultCase>& info) { return std::string(info.param.name); });

// Two wheels `apart` in. apart (tandem axles 48 in.); response points as given.
std::string Tandem(const std::string& points, int npt, const std::string& apart = "48") {
  return " 1  (1) NPROB\r\nAxles\r\n 1  0  1  1  (3) MATL NDAMA NPY NLG\r\n .001  (4) DEL\r\n"
         " 3  2  80  5  0  (5) NL NZ ICL NSTD NUNIT\r\n 2  6  (6) TH\r\n .35  .3  .45  (7) PR\r\n 0  5  (8) ZC\r\n"
         " 0  (9) NBOND\r\n 0  0  (10) INT\r\n 1E+10  1E+5  1  (11) E\r\n 2  (13) LOAD\r\n 1  80  (14) CR CP\r\n " +
         std::to_string(npt) + "  (19) NPT\r\n " + apart + "  0  " + points + "  (20) XW YW XPT\r\n";
}

TEST(NoResultResponsePoint, IsNamedUnderSeveralWheels) {
  const auto run = RunData("AXLES_BOTH", Tandem("0  0  1E+12  0", 2));
  const auto alone = RunData("AXLES_NEAR", Tandem("0  0", 1));
  ASSERT_EQ(run.end, RunEnd::Normal) << run.report;
  const std::vector<std::string> rows = TableRows(run.report), own = TableRows(alone.report);
  ASSERT_EQ(rows.size(), 4u) << run.report;
  ASSERT_EQ(own.size(), 2u) << alone.report;
  EXPECT_EQ(rows[0], own[0]);
  EXPECT_EQ(rows[1], own[1]);
  EXPECT_EQ(rows[2], "  2      0.00000" + std::string(kNoResult));
  EXPECT_EQ(rows[3], "  2      5.00000" + std::string(kNoResult));
}

// A point under the first wheel whose distance from the second wheel alone has no result: the point
// is named, not printed without the second wheel's share.
TEST(NoResultResponsePoint, IsNamedWhereOnlyALaterWheelHasNone) {
  const auto run = RunData("AXLES_APART", Tandem("0  0", 1, "1E+12"));
  ASSERT_EQ(run.end, RunEnd::Normal) << run.report;
  const std::vector<std::string> rows = TableRows(run.report);
  ASSERT_EQ(rows.size(), 2u) << run.report;
  EXPECT_EQ(rows[0], "  1      0.00000" + std::string(kNoResult));
  EXPECT_EQ(rows[1], "  1      5.00000" + std::string(kNoResult));
}

// A detailed damage analysis at the interfaces of the wide-contrast system, one radial point 1E+12
// in. out.
TEST(NoResultDamagePoint, StopsTheProblemNamingThePointAfterTheTable) {
  const std::string data =
      " 1  (1) NPROB\r\nDamage\r\n 1  2  1  1  (3) MATL NDAMA NPY NLG\r\n .001  (4) DEL\r\n"
      " 3  0  80  9  0  (5) NL NZ ICL NSTD NUNIT\r\n 2  6  (6) TH\r\n .35  .3  .45  (7) PR\r\n 0  (9) NBOND\r\n"
      " 0  0  (10) INT\r\n 1E+10  1E+5  1  (11) E\r\n 0  (13) LOAD\r\n 1  80  (14) CR CP\r\n 2  (16) NR\r\n"
      " 0  1E+12  (17) RC\r\n 1  1  (46) NLBT NLTC\r\n 1  (47) LNBT\r\n 2  (48) LNTC\r\n 50000  (49) TNLR\r\n"
      " .0796  3.291  .854  (50) FT1 FT2 FT3\r\n 1.365E-09  4.477  (51) FT4 FT5\r\n";
  const auto run = RunData("DAMAGE_FAR", data);
  EXPECT_EQ(run.end, RunEnd::InputStop);
  EXPECT_NE(run.report.find(" 1.000E+12     2.00000" + std::string(kNoResult)), std::string::npos) << run.report;
  EXPECT_NE(run.report.find("THE STRAINS AT RADIAL COORDINATE  1E+12 AND VERTICAL COORDINATE  2 HAVE NO RESULT"),
            std::string::npos)
      << run.report;
  EXPECT_EQ(run.report.find("DAMAGE RATIO"), std::string::npos) << run.report;
  EXPECT_NE(run.graph.find("STOPPED"), std::string::npos) << run.graph;
}

}  // namespace
}  // namespace pave::layered
