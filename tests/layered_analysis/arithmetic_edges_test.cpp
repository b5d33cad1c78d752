// Layered values at the edges of the arithmetic, each against its neighbour or a closed form: far
// points on the surface of a system whose top interface is frictionless, out to 1E+16 radii, against
// the strains of the top layer's sliding disc; a point far out on a
// system of frictionless interfaces leaves the near points as they are alone and is itself the value
// it has alone, with the surface's mirror of a far point (radial strain the tangential one turned);
// a point 5,000 radii deep prints the same row whatever other depths share the run and whatever the
// tolerance; a second problem at another depth, and a point inside the loaded area listed between
// points outside it, print the row they have alone; a depth of 20,000
// contact radii in SI units (50800 cm for 2.54 cm) is taken and reads as its neighbour.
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
std::string ThreeLayers(const std::string& depths, int nz, const std::string& cr, bool si,
                        const std::string& DEL = ".001") {
  return " 1  (1) NPROB\r\nDeep point\r\n 1  0  1  1  (3) MATL NDAMA NPY NLG\r\n " + DEL + "  (4) DEL\r\n 3  " +
         std::to_string(nz) + "  80  9  " + (si ? "1" : "0") + "  (5) NL NZ ICL NSTD NUNIT\r\n " +
         (si ? "10.16   15.24" : "4   6") + "   (6) TH\r\n .35   .3   .45   (7) PR\r\n " + depths +
         "   (8) ZC\r\n 1  (9) NBOND\r\n " + (si ? "2757900   137895   68947.6" : "400000   20000   10000") +
         "   (11) E\r\n 0   (13) LOAD\r\n " + cr + "   " + (si ? "551.58" : "80") +
         "   (14) CR CP\r\n 1   (16) NR\r\n 0   (17) RC\r\n";
}

// Three layers with a frictionless first interface under a load of radius 6 in., four depths (two in
// the top layer, one in each below) at the radial points `radii`.
std::string SlidingTop(const std::string& radii, int nr) {
  return " 1  (1) NPROB\r\nInside and outside\r\n 1  0  1  1  (3) MATL NDAMA NPY NLG\r\n .001  (4) DEL\r\n"
         " 3  4  80  9  0  (5) NL NZ ICL NSTD NUNIT\r\n 4   6   (6) TH\r\n .35   .3   .45   (7) PR\r\n"
         " 0   2   7   30   (8) ZC\r\n 0  (9) NBOND\r\n 0   1   (10) INT\r\n 400000   20000   10000   (11) E\r\n"
         " 0   (13) LOAD\r\n 6   80   (14) CR CP\r\n " +
         std::to_string(nr) + "   (16) NR\r\n " + radii + "   (17) RC\r\n";
}

// The problems of two data files one after the other in one file.
std::string TwoProblems(const std::string& first, const std::string& second) {
  const std::string one = " 1  (1) NPROB\r\n";
  return " 2  (1) NPROB\r\n" + first.substr(one.size()) + second.substr(one.size());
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
        // At a fine tolerance the first interval of a point 5,000 radii deep is halved towards where
        // its integrand lives, each piece held to a share of the largest the halving has found: the
        // pieces far from it, nearly empty, settle at once, and the point converges to the values of
        // the coarser tolerance.
        EdgeCase{"DeepPointAtFineTolerance", ThreeLayers("5000", 1, "1", false, ".000001"), 0, 5000,
                 ThreeLayers("5000", 1, "1", false), 0, 5000, 1e-3},
        // A second problem on the same layers whose depth differs from the first's: its layer
        // constants and factors are its own, not those kept from the first problem's depth.
        EdgeCase{"SecondProblemAtAnotherDepth", TwoProblems(ThreeLayers("10", 1, "1", false), ThreeLayers("20", 1, "1", false)),
                 0, 20, ThreeLayers("20", 1, "1", false), 0, 20, 1e-6},
        // Points inside the loaded area share the constants of each value of m with one another, met
        // again after an outside point has solved its own: the depths converged at the first inside
        // point leave layers whose constants a later one forms there, from that value of m.
        EdgeCase{"InsidePointsBetweenOutsideOnes", SlidingTop("0 20 1 40 2 60 3 80 4 100 5", 11), 1, 7,
                 SlidingTop("1", 1), 1, 7, 1e-6},
        // 20,000 radii of 2.54 cm are 50800 cm, taken, as the depth 1 cm above it.
        EdgeCase{"SiDepthOfTwentyThousandRadii", ThreeLayers("50799   50800", 2, "2.54", true), 0, 50800,
                 ThreeLayers("50799", 1, "2.54", true), 0, 50799, 1e-3}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

// Far on the surface of a system whose top interface is frictionless, the top layer's surface
// strains are those of the loaded disc's Poisson expansion in a layer free to slide: outside it
// radial and tangential strain nu1 (1 + nu1) p a^2 / (2 E1 r^2), compression and extension (u = C/r
// outside, matched to the disc's own expansion under the pressure p), whatever lies below and
// however thin the layer.
struct FarCase {
  const char* name;
  std::vector<float> th, pr, E;
  std::vector<int> INT;  // of each interface, the first 0 (frictionless)
  float cr, cp;
  bool si;
  const char* DEL = ".001";
};
void PrintTo(const FarCase& c, std::ostream* os) { *os << c.name; }

std::string Listed(const std::vector<float>& v) {
  std::ostringstream out;
  for (float x : v) out << ' ' << x;
  return out.str();
}

// The case with one depth on the surface and the radial points `radii`.
std::string FarData(const FarCase& c, const std::string& radii, int nr) {
  std::ostringstream out;
  out << " 1  (1) NPROB\r\nFar strains\r\n 1  0  1  1  (3) MATL NDAMA NPY NLG\r\n " << c.DEL << "  (4) DEL\r\n " << c.E.size()
      << "  1  80  9  " << (c.si ? 1 : 0) << "  (5) NL NZ ICL NSTD NUNIT\r\n" << Listed(c.th) << "   (6) TH\r\n"
      << Listed(c.pr) << "   (7) PR\r\n 0   (8) ZC\r\n 0  (9) NBOND\r\n";
  for (int i : c.INT) out << ' ' << i;
  out << "   (10) INT\r\n" << Listed(c.E) << "   (11) E\r\n 0   (13) LOAD\r\n " << c.cr << "   " << c.cp
      << "   (14) CR CP\r\n " << nr << "   (16) NR\r\n " << radii << "   (17) RC\r\n";
  return out.str();
}

class FarSurfaceStrain : public ::testing::TestWithParam<FarCase> {};

TEST_P(FarSurfaceStrain, IsTheSlidingDiscsExpansion) {
  const FarCase& c = GetParam();
  const std::vector<double> radii = {1e8, 1e12, 1e16};
  const auto run = RunData(std::string("FAR_") + c.name, FarData(c, "0 1E+8 1E+12 1E+16", 4));
  ASSERT_EQ(run.end, RunEnd::Normal) << run.report;
  const double nu = c.pr[0], a = c.cr;
  const double strain = nu * (1 + nu) * c.cp * a * a / (2.0 * c.E[0]);  // times r^2
  for (double r : radii) {
    const auto row = RowAt(run.report, r, 0);
    ASSERT_TRUE(row.has_value()) << r << "\n" << run.report;
    EXPECT_FALSE(row->marked) << r;
    // Within two thousandths of the point's largest strain.
    double largest = strain;
    for (std::size_t k = 5; k < row->values.size(); ++k) largest = std::max(largest, std::fabs(row->values[k]) * r * r);
    EXPECT_NEAR(row->values[6] * r * r, strain, 2e-3 * largest) << "radial strain at " << r;
    EXPECT_NEAR(row->values[7] * r * r, -strain, 2e-3 * largest) << "tangential strain at " << r;
  }
  // The point under the load's centre is what it is alone.
  const auto alone = RunData(std::string("AXIS_") + c.name, FarData(c, "0", 1));
  ASSERT_EQ(alone.end, RunEnd::Normal) << alone.report;
  const auto row = RowAt(run.report, 0, 0), near = RowAt(alone.report, 0, 0);
  ASSERT_TRUE(row.has_value() && near.has_value());
  EXPECT_EQ(row->values, near->values);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FarSurfaceStrain,
    ::testing::Values(
        FarCase{"NineteenLayers",
                {2.281f, 1.33f, 4.08f, 0.898f, 3.447f, 2.511f, 0.819f, 3.291f, 0.706f, 2.885f, 0.884f, 0.999f, 2.835f,
                 5.048f, 1.181f, 1.728f, 3.951f, 5.712f},
                {0.35f, 0.29f, 0.49f, 0.17f, 0.45f, 0.25f, 0.2f, 0.19f, 0.26f, 0.44f, 0.21f, 0.35f, 0.37f, 0.28f, 0.34f,
                 0.17f, 0.17f, 0.22f, 0.39f},
                {19176, 8758, 57106, 22885, 7930, 241623, 125021, 5398, 52877, 37634, 422097, 154289, 7308, 872016,
                 2260, 17962, 186819, 2857, 29301},
                {0, 0, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1},
                1.0f, 100.0f, false},
        FarCase{"FilmOfAThousandth", {0.001f}, {0.35f, 0.45f}, {400000, 10000}, {0}, 1.0f, 80.0f, false},
        FarCase{"TopOfOneInch", {1}, {0.35f, 0.45f}, {400000, 10000}, {0}, 1.0f, 80.0f, false},
        FarCase{"TopOfAHundredInches", {100}, {0.35f, 0.45f}, {400000, 10000}, {0}, 1.0f, 80.0f, false},
        FarCase{"TopOfAnInchInSi", {2.54f}, {0.35f, 0.45f}, {2757900, 68947.6f}, {0}, 2.54f, 551.58f, true},
        FarCase{"FourLayersBondedBetween", {2, 6, 10}, {0.35f, 0.3f, 0.4f, 0.45f}, {1000000, 50000, 20000, 5000},
                {0, 1, 0}, 3.0f, 80.0f, false},
        // Thin stiff layers: the first rung whose solve is within the accuracy of its change still
        // bends, and only the next serves the expansion.
        FarCase{"ThinStiffLayers", {0.01028f, 0.001575f}, {0.341f, 0.467f, 0.386f}, {3606000, 3026900, 33296000}, {0, 1},
                0.6429f, 97.76f, false},
        // Eight layers from 2.8E+6 down to 8.6 at a fine tolerance: the rungs below the one that serves
        // bend little, but the solve's error there still shows in the change from r to 2r.
        FarCase{"EightLayersAtAFineTolerance", {0.06996f, 48.95f, 2.745f, 2.339f, 0.2284f, 53.34f, 0.003887f},
                {0.32f, 0.492f, 0.309f, 0.294f, 0.34f, 0.285f, 0.42f, 0.415f},
                {472350, 68971, 343970, 2842600, 127830, 8141.8f, 102.43f, 8.5572f}, {0, 0, 0, 0, 0, 0, 1}, 6.547f,
                61.44f, false, ".0001"}),
    [](const ::testing::TestParamInfo<FarCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave::layered
