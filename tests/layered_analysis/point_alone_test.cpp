// A point's row is its own: run alone, and beside other radial points and depths, a point prints the
// same values with the same mark. Far and deep points are held to a floor below which their values
// need not converge; that floor is the load's own (a tenth of DEL of the pressure for the stresses,
// of the deflection the load gives on the lowest layer for the deflection), never one taken from the
// other points of the run, which would mark a point NOT CONVERGED alone and not beside a near one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "run_fixture.h"

namespace pave::layered {
namespace {

using testing::RunData;

struct Layers {
  std::string th, pr, E, INT;  // as the data file lists them; INT empty for bonded layers
  std::string cr = "6";
};

struct AloneCase {
  const char* name;
  Layers layers;
  int nstd;
  bool dual;          // dual wheels 13.5 in. apart, the points along x; else one wheel and radial points
  std::string r, z;   // the point, as listed
  std::vector<std::string> radii, depths;  // the run beside it, the point among them
  bool marked = false;
};
void PrintTo(const AloneCase& c, std::ostream* os) { *os << c.name; }

std::string Listed(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& s : items) out += " " + s + "  ";
  return out;
}

std::string Data(const AloneCase& c, const std::vector<std::string>& radii, const std::vector<std::string>& depths) {
  const Layers& l = c.layers;
  std::istringstream in(l.E);
  int nl = 0;
  for (std::string e; in >> e;) ++nl;
  std::ostringstream out;
  out << " 1  (1) NPROB\r\nAlone and beside\r\n 1  0  1  1  (3) MATL NDAMA NPY NLG\r\n .001  (4) DEL\r\n " << nl << "  "
      << depths.size() << "  80  " << c.nstd << "  0  (5) NL NZ ICL NSTD NUNIT\r\n " << l.th << "   (6) TH\r\n " << l.pr
      << "   (7) PR\r\n" << Listed(depths) << " (8) ZC\r\n";
  if (l.INT.empty()) {
    out << " 1  (9) NBOND\r\n";
  } else {
    out << " 0  (9) NBOND\r\n " << l.INT << "   (10) INT\r\n";
  }
  out << " " << l.E << "   (11) E\r\n";
  if (c.dual) {
    std::vector<std::string> points;
    for (const std::string& r : radii) points.insert(points.end(), {r, "0"});
    out << " 1   (13) LOAD\r\n " << l.cr << "   80   (14) CR CP\r\n " << radii.size() << "   (19) NPT\r\n 0   13.5  "
        << Listed(points) << " (20) XW YW XPT\r\n";
  } else {
    out << " 0   (13) LOAD\r\n " << l.cr << "   80   (14) CR CP\r\n " << radii.size() << "   (16) NR\r\n" << Listed(radii)
        << " (17) RC\r\n";
  }
  return out.str();
}

// The first two numbers of a line of the report, where it begins with two.
std::optional<std::pair<double, double>> Leading(const std::string& line) {
  std::istringstream in(line);
  std::string a, b;
  if (!(in >> a >> b)) return std::nullopt;
  char* end = nullptr;
  const double x = std::strtod(a.c_str(), &end);
  if (end == a.c_str() || *end != '\0') return std::nullopt;
  const double y = std::strtod(b.c_str(), &end);
  if (end == b.c_str() || *end != '\0') return std::nullopt;
  return std::make_pair(x, y);
}

// The row of the table at (first, second) with its strain line, from the point's number and depth under
// several wheels, from its radius and depth under one; without the leading number under several
// wheels, where the point's number depends on the run.
std::string RowOf(const std::string& report, double first, double z, bool dual) {
  std::istringstream in(report);
  std::string line;
  bool table = false;
  while (std::getline(in, line)) {
    if (line.find("PERIOD NO.  1   LOAD GROUP NO.  1") != std::string::npos) table = true;
    if (!table) continue;
    const auto lead = Leading(line);
    if (!lead) continue;
    auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b)); };
    if (!near(lead->first, first) || !near(lead->second, z)) continue;
    std::string row = dual ? line.substr(line.find_first_of(' ', line.find_first_not_of(' '))) : line;
    std::string next;
    if (std::getline(in, next) && next.find("(STRAIN)") != std::string::npos) row += "\n" + next;
    return row;
  }
  return "";
}

class PointAlone : public ::testing::TestWithParam<AloneCase> {};

TEST_P(PointAlone, PrintsTheRowItHasBesideOthers) {
  const AloneCase& c = GetParam();
  const auto alone = RunData(std::string("ALONE_") + c.name, Data(c, {c.r}, {c.z}));
  const auto beside = RunData(std::string("BESIDE_") + c.name, Data(c, c.radii, c.depths));
  ASSERT_EQ(alone.end, RunEnd::Normal) << alone.report;
  ASSERT_EQ(beside.end, RunEnd::Normal) << beside.report;
  int number = 1;  // of the point beside the others, under several wheels
  for (std::size_t k = 0; k < c.radii.size(); ++k)
    if (c.radii[k] == c.r) number = static_cast<int>(k) + 1;
  const double z = std::strtod(c.z.c_str(), nullptr);
  const std::string own = RowOf(alone.report, c.dual ? 1 : std::strtod(c.r.c_str(), nullptr), z, c.dual);
  const std::string shared = RowOf(beside.report, c.dual ? number : std::strtod(c.r.c_str(), nullptr), z, c.dual);
  ASSERT_FALSE(own.empty()) << alone.report;
  EXPECT_EQ(own, shared) << beside.report;
  EXPECT_EQ(own.find("NOT CONVERGED") != std::string::npos, c.marked) << own;
}

const Layers kStiffOnSoft{"1   1", ".35   .4   .25", "5840   2330000   2840000", "0   0"};
const Layers kSlidingTop{"4   6", ".35   .3   .45", "400000   20000   10000", "0   1"};
const Layers kBonded{"6   8", ".4   .35   .45", "740000   23000   11000", ""};

INSTANTIATE_TEST_SUITE_P(
    Cases, PointAlone,
    ::testing::Values(
        // A soft top sliding on stiff layers, its deflection only: a million radii out it converges
        // within the load's floor alone as beside the centre.
        AloneCase{"DeflectionAMillionRadiiOut", kStiffOnSoft, 1, false, "6E+06", "0", {"0", "6", "600", "6E+06"},
                  {"0", "1", "5", "30", "200"}},
        AloneCase{"DeflectionAMillionRadiiOutAndDeep", kStiffOnSoft, 1, false, "6E+06", "200", {"0", "6E+06"},
                  {"0", "1", "200"}},
        AloneCase{"DeflectionAndStressesAMillionRadiiOut", kStiffOnSoft, 5, false, "6E+06", "1", {"0", "6", "6E+06"},
                  {"0", "1", "30"}},
        AloneCase{"StrainsTenThousandRadiiOut", kSlidingTop, 9, false, "60000", "0", {"0", "6", "60000"}, {"0", "2", "7"}},
        AloneCase{"StrainsAHundredMillionRadiiOut", kSlidingTop, 9, false, "6E+08", "7", {"0", "6E+08"}, {"0", "7", "30"}},
        AloneCase{"BondedDeepPoint", kBonded, 9, false, "60", "3000", {"0", "60"}, {"0", "14", "3000"}},
        // Under dual wheels a response point's depths share their call; its far row is its own.
        AloneCase{"DualWheelsAMillionRadiiOut", kStiffOnSoft, 5, true, "6E+06", "0", {"0", "6", "6E+06"}, {"0", "1", "30"}},
        AloneCase{"DualWheelsDeepBelowTheCentre", kBonded, 9, true, "0", "3000", {"0", "6"}, {"0", "14", "3000"}}),
    [](const ::testing::TestParamInfo<AloneCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave::layered
