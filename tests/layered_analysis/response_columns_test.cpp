// Every column of MORVELIN's response tables against the homogeneous half-space, at points off the
// wheel's axis and below the surface where every column is far from zero: the displacement, the
// stresses and the strains of a single wheel (radial, tangential and shear components), and of a dual
// wheel (the principal stresses of the summed state and the strains that go with them). The figures
// are the point-load solution summed over the loaded circles (tests/support), the strains Hooke's law
// of those stresses. The same pavement in SI units prints the same figures converted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "run_fixture.h"
#include "support/circular_load_half_space.h"
#include "support/printed_numbers.h"
#include "support/unit_factors.h"

namespace pave::layered {
namespace {

namespace t = pave::testing;
using t::Printed;
using t::PrintedNumbers;

// Two identical layers: the half-space of modulus kE and Poisson's ratio kNu, in English units.
constexpr double kE = 10000, kNu = 0.35, kRadius = 6, kPressure = 100, kDualSpacing = 13.5;
const std::vector<double> kDepths = {0, 3, 8};
const std::vector<double> kRadii = {4, 6, 9};    // under the load, at its edge and beyond it
// Response points of the dual wheel (wheels at y = 0 and y = kDualSpacing): between the wheels, off
// the line through them (beyond both wheels' edges), outside, and on the first wheel's edge.
const std::vector<std::pair<double, double>> kPoints = {{0, 3.375}, {5, 6.75}, {4, -3}, {6, 0}};

// The surface deflection of the half-space at distance r from the centre of one loaded circle, in
// closed form by complete elliptic integrals.
double SurfaceDeflection(double r) {
  const double c = 4 * (1 - kNu * kNu) * kPressure / (M_PI * kE);
  if (r <= kRadius) return c * kRadius * std::comp_ellint_2(r / kRadius);
  const double k = kRadius / r;
  return c * r * (std::comp_ellint_2(k) - (1 - k * k) * std::comp_ellint_1(k));
}

enum class Wheels { kSingle, kDual };

struct Table {
  Wheels wheels;
  int nstd;
  bool si;
};
std::string Name(const Table& c) {
  return std::string(c.wheels == Wheels::kSingle ? "SingleWheel" : "DualWheel") + "Nstd" + std::to_string(c.nstd) +
         (c.si ? "Si" : "English");
}
void PrintTo(const Table& c, std::ostream* os) { *os << Name(c); }

std::string Num(double v) { return GenNum(v); }

// The data file: English values, converted exactly when the table asks for SI units.
std::string DataFile(const Table& c) {
  const double len = c.si ? t::kInToCm : 1, prs = c.si ? t::kPsiToKPa : 1;
  std::string zs, rest;
  for (double z : kDepths) zs += Num(z * len);
  if (c.wheels == Wheels::kSingle) {
    std::string rs;
    for (double r : kRadii) rs += Num(r * len);
    rest = " 0  (13) LOAD\r\n" + Num(kRadius * len) + Num(kPressure * prs) + "  (14) CR CP\r\n " +
           std::to_string(kRadii.size()) + "  (16) NR\r\n" + rs + "  (17) RC\r\n";
  } else {
    std::string pts;
    for (auto [x, y] : kPoints) pts += Num(x * len) + Num(y * len);
    rest = " 1  (13) LOAD\r\n" + Num(kRadius * len) + Num(kPressure * prs) + "  (14) CR CP\r\n " +
           std::to_string(kPoints.size()) + "  (19) NPT\r\n 0" + Num(kDualSpacing * len) + pts + "  (20) XW YW XPT\r\n";
  }
  return " 1  (1) NPROB\r\nHALF-SPACE\r\n 1  0  1  1  (3) MATL NDAMA NPY NLG\r\n .001  (4) DEL\r\n 2 " +
         std::to_string(kDepths.size()) + "  80 " + std::to_string(c.nstd) + (c.si ? "  1" : "  0") +
         "  (5) NL NZ ICL NSTD NUNIT\r\n" + Num(10 * len) + "  (6) TH\r\n" + Num(kNu) + Num(kNu) + "  (7) PR\r\n" + zs +
         "  (8) ZC\r\n 1  (9) NBOND\r\n" + Num(kE * prs) + Num(kE * prs) + "  (11) E\r\n" + rest;
}

// One figure of a row: its value in English units and the size that its error is measured against
// (the pressure for a stress, the strain of the pressure for a strain).
struct Figure {
  const char* column;
  double value;
  double scale;
  double toSi;
};

std::vector<Figure> StrainFigures(double ez, double e1, double e2, double e3) {
  const double s = kPressure / kE;
  return {{"strain 1", ez, s, 1}, {"strain 2", e1, s, 1}, {"strain 3", e2, s, 1}, {"strain 4", e3, s, 1}};
}

double Hooke(double a, double b, double c) { return (a - kNu * (b + c)) / kE; }

// The figures of the single wheel's row at radius r and depth z, in the order printed.
std::vector<Figure> SingleWheelRow(double r, double z, int nstd) {
  std::vector<Figure> f = {{"radial coordinate", r, r, t::kInToCm}, {"vertical coordinate", z, 1, t::kInToCm}};
  if (z == 0) {
    // The surface: the displacement of the closed form and the pressure as the vertical stress, the
    // whole pressure up to the contact radius itself and none beyond (the other stresses are not
    // converged there).
    f.push_back({"displacement", SurfaceDeflection(r), 0.1, t::kInToCm});
    if (nstd != 1) f.push_back({"vertical stress", r <= kRadius ? kPressure : 0, kPressure, t::kPsiToKPa});
    return f;
  }
  const t::StressState s = t::CircularLoad(kRadius, kPressure, 0, 0, r, 0, z, kE, kNu);
  f.push_back({"displacement", s.w, s.w, t::kInToCm});
  if (nstd == 1) return f;
  // The point lies on the x axis: radial is x, tangential y, the shear that of the x-z plane.
  for (Figure g : std::vector<Figure>{{"vertical stress", s.szz, kPressure, t::kPsiToKPa},
                                      {"radial stress", s.sxx, kPressure, t::kPsiToKPa},
                                      {"tangential stress", s.syy, kPressure, t::kPsiToKPa},
                                      {"shear stress", s.sxz, kPressure, t::kPsiToKPa}})
    f.push_back(g);
  if (nstd == 5) return f;
  for (Figure g : StrainFigures(Hooke(s.szz, s.sxx, s.syy), Hooke(s.sxx, s.syy, s.szz), Hooke(s.syy, s.sxx, s.szz),
                                2 * s.sxz * (1 + kNu) / kE))
    f.push_back(g);
  return f;
}

// The figures of the dual wheel's row of point `p` (1-based) at depth z: the two wheels' states
// summed, its principal stresses (largest, smallest, intermediate) and strains.
std::vector<Figure> DualWheelRow(int p, double z, int nstd) {
  const auto [x, y] = kPoints[p - 1];
  std::vector<Figure> f = {{"point", static_cast<double>(p), 1, 1}, {"vertical coordinate", z, 1, t::kInToCm}};
  if (z == 0) {
    // The surface: the two wheels' closed-form displacements, and the pressure of a wheel whose
    // contact radius reaches the point (its edge included) as the vertical stress.
    const double d1 = std::hypot(x, y), d2 = std::hypot(x, y - kDualSpacing);
    f.push_back({"displacement", SurfaceDeflection(d1) + SurfaceDeflection(d2), 0.1, t::kInToCm});
    if (nstd != 1) f.push_back({"vertical stress", std::min(d1, d2) <= kRadius ? kPressure : 0, kPressure, t::kPsiToKPa});
    return f;
  }
  t::StressState s = t::CircularLoad(kRadius, kPressure, 0, 0, x, y, z, kE, kNu);
  s += t::CircularLoad(kRadius, kPressure, 0, kDualSpacing, x, y, z, kE, kNu);
  f.push_back({"displacement", s.w, s.w, t::kInToCm});
  if (nstd == 1) return f;
  const auto pv = t::PrincipalValues(s);
  for (Figure g : std::vector<Figure>{{"vertical stress", s.szz, kPressure, t::kPsiToKPa},
                                      {"major principal stress", pv[0], kPressure, t::kPsiToKPa},
                                      {"minor principal stress", pv[2], kPressure, t::kPsiToKPa},
                                      {"intermediate principal stress", pv[1], kPressure, t::kPsiToKPa}})
    f.push_back(g);
  if (nstd == 5) return f;
  const double ex = Hooke(s.sxx, s.syy, s.szz), ey = Hooke(s.syy, s.sxx, s.szz);
  const double gxy = 2 * (1 + kNu) * s.sxy / kE;
  const double horizontal = (ex + ey) / 2 - std::hypot((ex - ey) / 2, gxy / 2);
  for (Figure g : StrainFigures(Hooke(s.szz, s.sxx, s.syy), Hooke(pv[0], pv[1], pv[2]), Hooke(pv[2], pv[0], pv[1]),
                                horizontal))
    f.push_back(g);
  return f;
}

// The rows of the response table: the numbers of each line below its headings (a strain line joins
// the line before it), up to the end of the table.
std::vector<std::vector<Printed>> TableRows(const std::string& report) {
  std::vector<std::vector<Printed>> rows;
  const auto lines = t::TextLines(report);
  std::size_t i = 0;
  auto heading = [](const std::string& l) {
    return l.find("COORDINATE") != std::string::npos && l.find("DISP") != std::string::npos;
  };
  while (i < lines.size() && !heading(lines[i])) ++i;
  for (++i; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.find_first_not_of(' ') == std::string::npos) break;
    const auto n = PrintedNumbers(line);
    if (line.find("(STRAIN)") != std::string::npos) {
      if (n.empty()) continue;  // the heading's strain line
      rows.back().insert(rows.back().end(), n.begin(), n.end());
    } else if (!n.empty()) {
      rows.push_back(n);
    }
  }
  return rows;
}

class ResponseColumns : public ::testing::TestWithParam<Table> {};

// Each printed figure within 1 % of its value and 0.1 % of its scale (the integration stops at
// DEL = 0.001 of each response; single precision), plus what its last printed digit rounds.
TEST_P(ResponseColumns, AgreeWithTheHalfSpace) {
  const Table& c = GetParam();
  const auto run = testing::RunData(std::string("COLUMNS") + (c.si ? "SI" : ""), DataFile(c));
  ASSERT_EQ(run.end, RunEnd::Normal);
  const auto rows = TableRows(run.report);
  std::vector<std::vector<Figure>> expected;
  if (c.wheels == Wheels::kSingle) {
    for (double r : kRadii)
      for (double z : kDepths) expected.push_back(SingleWheelRow(r, z, c.nstd));
  } else {
    for (int p = 1; p <= static_cast<int>(kPoints.size()); ++p)
      for (double z : kDepths) expected.push_back(DualWheelRow(p, z, c.nstd));
  }
  ASSERT_EQ(rows.size(), expected.size()) << run.report;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ASSERT_GE(rows[i].size(), expected[i].size()) << "row " << i + 1;
    for (std::size_t k = 0; k < expected[i].size(); ++k) {
      const Figure& f = expected[i][k];
      const double factor = c.si ? f.toSi : 1;
      const double want = f.value * factor;
      EXPECT_NEAR(rows[i][k].value, want, 0.01 * std::fabs(want) + 0.001 * f.scale * factor + rows[i][k].unit / 2)
          << f.column << " of row " << i + 1;
    }
  }
}

// Every table kind of MORVELIN, in both unit systems.
std::vector<Table> Tables() {
  std::vector<Table> v;
  for (bool si : {false, true})
    for (int nstd : {1, 5, 9}) {
      v.push_back({Wheels::kSingle, nstd, si});
      v.push_back({Wheels::kDual, nstd, si});
    }
  return v;
}

INSTANTIATE_TEST_SUITE_P(Tables, ResponseColumns, ::testing::ValuesIn(Tables()),
                         [](const ::testing::TestParamInfo<Table>& info) { return Name(info.param); });

// A tridem of single wheels (no dual spacing): its three wheels one axle spacing apart on the x axis,
// so that the surface deflection at each point is the closed-form deflection of the three circles summed.
TEST(TridemOfSingleWheels, SurfaceDeflectionSumsItsThreeWheels) {
  constexpr double kSpacing = 20;
  const std::vector<std::pair<double, double>> points = {{20, 0}, {40, 3}, {30, 8}};
  std::string pts;
  for (auto [x, y] : points) pts += Num(x) + Num(y);
  const std::string data = " 1  (1) NPROB\r\nTRIDEM\r\n 1  0  1  1  (3) MATL NDAMA NPY NLG\r\n .001  (4) DEL\r\n"
                           " 2  1  80  1  0  (5) NL NZ ICL NSTD NUNIT\r\n 10  (6) TH\r\n" + Num(kNu) + Num(kNu) +
                           "  (7) PR\r\n 0  (8) ZC\r\n 1  (9) NBOND\r\n" + Num(kE) + Num(kE) + "  (11) E\r\n 3  (13) LOAD\r\n" +
                           Num(kRadius) + Num(kPressure) + "  (14) CR CP\r\n 3  (19) NPT\r\n" + Num(kSpacing) + " 0" + pts +
                           "  (20) XW YW XPT\r\n";
  const auto run = testing::RunData("TRIDEM", data);
  ASSERT_EQ(run.end, RunEnd::Normal) << (run.messages.empty() ? "" : run.messages.front());
  std::vector<std::vector<Printed>> rows;
  bool inTable = false;
  for (const std::string& line : t::TextLines(run.report)) {
    if (line.find("DISPLACEMENT") != std::string::npos) inTable = true;
    const auto n = PrintedNumbers(line);
    if (inTable && n.size() == 3) rows.push_back(n);
  }
  ASSERT_EQ(rows.size(), points.size());
  for (std::size_t k = 0; k < points.size(); ++k) {
    const auto [x, y] = points[k];
    double w = 0;
    for (int j = 0; j < 3; ++j) w += SurfaceDeflection(std::hypot(x - j * kSpacing, y));
    EXPECT_NEAR(rows[k][2].value, w, 0.01 * w) << "point " << k + 1;  // the integration's accuracy at the surface
  }
}

}  // namespace
}  // namespace pave::layered
