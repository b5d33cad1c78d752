// Layered values at the edges of the arithmetic, each against its neighbour: a point far out on a
// system of frictionless interfaces leaves the near points as they are alone and is itself the value
// it has alone, with the surface's mirror of a far point (radial strain the tangential one turned);
// a point 5,000 radii deep prints the same row whatever other depths share the run; a depth of
// 20,000 contact radii in SI units (50800 cm for 2.54 cm) is taken and reads as its neighbour.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "run_fixture.h"

namespace pave::layered {
namespace {

using testing::RunData;

// A random 19-layer system with frictionless and bonded interfaces, one load of radius 1 in.
std::string NineteenLayers(const std::string& radii) {
  std::istringstream in(radii);
  int n = 0;
  for (std::string r; in >> r;) ++n;
  return " 1  (1) NPROB\r\nFar points\r\n 1  0  1  1  (3) MATL NDAMA NPY NLG\r\n .001  (4) DEL\r\n"
         " 19  1  80  9  0  (5) NL NZ ICL NSTD NUNIT\r\n"
         "2.281 1.33 4.08 0.898 3.447 2.511 0.819 3.291 0.706 2.885 0.884 0.999 2.835 5.048 1.181 1.728 3.951 5.712"
         "   (6) TH\r\n"
         "0.35 0.29 0.49 0.17 0.45 0.25 0.2 0.19 0.26 0.44 0.21 0.35 0.37 0.28 0.34 0.17 0.17 0.22 0.39   (7) PR\r\n"
         "0   (8) ZC\r\n 0  (9) NBOND\r\n0 0 1 1 1 1 1 0 0 1 1 0 0 1 1 1 1 1   (10) INT\r\n"
         "19176 8758 57106 22885 7930 241623 125021 5398 52877 37634 422097 154289 7308 872016 2260 17962 186819 "
         "2857 29301   (11) E\r\n 0   (13) LOAD\r\n 1.0   100   (14) CR CP\r\n " +
         std::to_string(n) + "   (16) NR\r\n" + radii + "   (17) RC\r\n";
}

// Three layers on the axis of one load; depths in the data's units.
std::string ThreeLayers(const std::string& depths, int nz, const std::string& cr, bool si) {
  return " 1  (1) NPROB\r\nDeep point\r\n 1  0  1  1  (3) MATL NDAMA NPY NLG\r\n .001  (4) DEL\r\n 3  " +
         std::to_string(nz) + "  80  9  " + (si ? "1" : "0") + "  (5) NL NZ ICL NSTD NUNIT\r\n " +
         (si ? "10.16   15.24" : "4   6") + "   (6) TH\r\n .35   .3   .45   (7) PR\r\n " + depths +
         "   (8) ZC\r\n 1  (9) NBOND\r\n " + (si ? "2757900   137895   68947.6" : "400000   20000   10000") +
         "   (11) E\r\n 0   (13) LOAD\r\n " + cr + "   " + (si ? "551.58" : "80") +
         "   (14) CR CP\r\n 1   (16) NR\r\n 0   (17) RC\r\n";
}

struct Row {
  std::vector<double> values;  // displacement, the stresses, then the strains
  bool marked = false;
};

// The row of the point (r, z) of the report's table, if printed.
std::optional<Row> RowAt(const std::string& report, double r, double z) {
  std::istringstream in(report);
  std::string line;
  auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-5 * std::max(1.0, std::fabs(b)); };
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    std::vector<double> v;
    std::string tok;
    while (ls >> tok) {
      char* end = nullptr;
      const double x = std::strtod(tok.c_str(), &end);
      if (end == tok.c_str() || *end != '\0') break;
      v.push_back(x);
    }
    if (v.size() != 7 || !near(v[0], r) || !near(v[1], z)) continue;
    Row row;
    row.values.assign(v.begin() + 2, v.end());
    row.marked = line.find("NOT") != std::string::npos;
    std::string strains;
    if (!std::getline(in, strains) || strains.find("(STRAIN)") == std::string::npos) return std::nullopt;
    std::istringstream ss(strains.substr(strains.find(')') + 1));
    for (double x; ss >> x;) row.values.push_back(x);
    return row;
  }
  return std::nullopt;
}

struct EdgeCase {
  const char* name;
  std::string data;       // the run with the point at its edge
  double r, z;            // the point
  std::string reference;  // the run of its neighbour
  double refR, refZ;      // the neighbour's point
  double tolerance;       // relative, of each value against the neighbour's (of the row's largest)
  bool mirror = false;    // a surface point far beyond the layers' depth: the radial strain is the
                          // tangential strain turned
};
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class LayeredEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(LayeredEdge, GivesItsNeighboursValuesUnmarked) {
  const EdgeCase& c = GetParam();
  const auto run = RunData(std::string("EDGE") + "_" + c.name, c.data);
  const auto ref = RunData(std::string("NEAR") + "_" + c.name, c.reference);
  ASSERT_EQ(run.end, RunEnd::Normal) << run.report;
  ASSERT_EQ(ref.end, RunEnd::Normal) << ref.report;
  const auto row = RowAt(run.report, c.r, c.z);
  const auto near = RowAt(ref.report, c.refR, c.refZ);
  ASSERT_TRUE(row.has_value()) << run.report;
  ASSERT_TRUE(near.has_value()) << ref.report;
  EXPECT_FALSE(row->marked);
  EXPECT_FALSE(near->marked);
  ASSERT_EQ(row->values.size(), near->values.size());
  // Stresses and displacement against the largest of them, strains against the largest strain.
  auto largest = [&](std::size_t from, std::size_t to) {
    double m = 0;
    for (std::size_t k = from; k < to; ++k) m = std::max(m, std::fabs(near->values[k]));
    return m;
  };
  const double stresses = largest(0, 5), strains = largest(5, near->values.size());
  for (std::size_t k = 0; k < row->values.size(); ++k)
    EXPECT_NEAR(row->values[k], near->values[k], c.tolerance * (k < 5 ? stresses : strains) + 1e-300)
        << "value " << k;
  if (c.mirror) {
    ASSERT_GT(std::fabs(row->values[7]), 0.0);
    EXPECT_NEAR(row->values[6], -row->values[7], 0.01 * std::fabs(row->values[7]));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayeredEdge,
    ::testing::Values(
        // The constants of frictionless systems at the small m H of far points: the near points stay
        // what they are alone, and each far point is what it is alone.
        EdgeCase{"NearPointBesideFarOnes", NineteenLayers("0 200 1000 1E+10"), 0, 0, NineteenLayers("0"), 0, 0, 1e-6},
        EdgeCase{"FrictionlessPoint200RadiiOut", NineteenLayers("0 200 1000 1E+10"), 200, 0, NineteenLayers("200"),
                 200, 0, 1e-3},
        EdgeCase{"FrictionlessPoint1E10RadiiOut", NineteenLayers("0 200 1000 1E+10"), 1e10, 0,
                 NineteenLayers("1E+10"), 1e10, 0, 1e-3, true},
        // 5,000 radii deep: the same row with other depths in the run as alone.
        EdgeCase{"DeepPointWithOtherDepths", ThreeLayers("0   10   5000", 3, "1", false), 0, 5000,
                 ThreeLayers("5000", 1, "1", false), 0, 5000, 1e-6},
        // 20,000 radii of 2.54 cm are 50800 cm, taken, as the depth 1 cm above it.
        EdgeCase{"SiDepthOfTwentyThousandRadii", ThreeLayers("50799   50800", 2, "2.54", true), 0, 50800,
                 ThreeLayers("50799", 1, "2.54", true), 0, 50799, 1e-3}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave::layered
