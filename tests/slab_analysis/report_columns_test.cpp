// Every column of the slab report against a figure computed here, in both unit systems:
// - a free slab on a dense liquid bent by moments along its four edges and twisted by forces at its
//   corners, under a uniform pressure, is in a state of constant curvature and twist that plate theory
//   gives exactly (the plate element holds such states exactly): its stresses, moments, deflections,
//   rotations, reactive pressures and force sums;
// - the columns that a report derives from others: the gap and the reactive pressure of a curled slab
//   from its deflection, the deflection of a solid's surface and the sum of reaction and precompression
//   from the slab's deflection and pressures, the maximum stress and the extremes from the stress
//   table, the cracking indexes and design life from the stresses by the fatigue laws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "pavement_file.h"
#include "slab_run_support.h"
#include "support/file_text.h"
#include "support/printed_numbers.h"

namespace pave::slab::testing {
namespace {

using pave::testing::Printed;
using pave::testing::PrintedNumbers;
using pave::testing::TextLines;

// ---- Reading a report ------------------------------------------------------------------------------

// The rows of numbers below the last line holding `heading`, up to an empty line or a line of words.
std::vector<std::vector<Printed>> RowsBelow(const std::string& report, const std::string& heading) {
  std::vector<std::vector<Printed>> rows;
  const auto lines = TextLines(report);
  std::size_t i = lines.size();
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (lines[k].find(heading) != std::string::npos) i = k;
  for (++i; i < lines.size(); ++i) {
    const auto n = PrintedNumbers(lines[i]);
    if (n.empty()) break;
    rows.push_back(n);
  }
  return rows;
}

// A table of groups of `width` numbers, the first a node: node -> the rest of its group.
std::map<int, std::vector<Printed>> NodeGroups(const std::string& report, const std::string& heading, int width) {
  std::map<int, std::vector<Printed>> out;
  for (const auto& row : RowsBelow(report, heading))
    for (std::size_t i = 0; i + width <= row.size(); i += width)
      out[static_cast<int>(row[i].value)] = std::vector<Printed>(row.begin() + i + 1, row.begin() + i + width);
  return out;
}

// The stress table of layer 1: node -> its six columns.
std::map<int, std::vector<Printed>> Stresses(const std::string& report) {
  std::map<int, std::vector<Printed>> out;
  for (const auto& row : RowsBelow(report, "NODE LAYER STRESS X"))
    if (row.size() == 8 && row[1].value == 1) out[static_cast<int>(row[0].value)] = {row.begin() + 2, row.end()};
  return out;
}

// The numbers of the last line holding `label`, after it.
std::vector<Printed> After(const std::string& report, const std::string& label) {
  const std::size_t at = report.rfind(label);
  if (at == std::string::npos) return {};
  return PrintedNumbers(report.substr(at + label.size(), report.find('\n', at) - at - label.size()));
}

// What a run that did not end normally said.
std::string Why(const RunResult& r) {
  std::string text;
  for (const std::string& m : r.host.messages) text += m + "\n";
  return text;
}

// Within `rel` of the expected value and `abs` (in the report's units), plus half the last digit.
void ExpectFigure(const Printed& p, double expected, double rel, double abs, const std::string& what) {
  EXPECT_NEAR(p.value, expected, rel * std::fabs(expected) + abs + p.unit / 2) << what;
}

// ---- A plate of constant curvature and twist --------------------------------------------------------

// A square slab, 7 x 7 nodes 8 in. apart, on a dense liquid of 4 pci: its springs, k L^4 / D = 0.12 of
// the plate's stiffness, react to the curvature with self-equilibrated pressures (some k c L^2) that
// bend the slab by a few parts in ten thousand of the moments, and hold its rigid motions well enough
// for single precision (a weaker foundation leaves them to its rounding).
const std::vector<double> kGrid = {0, 8, 16, 24, 32, 40, 48};
constexpr double kH = 8, kE = 4e6, kNu = 0.15, kK = 4, kQ = 2;
constexpr double kMx = 1000, kMy = -600;  // edge moments, in.-lb/in.
constexpr double kP = 400;                // corner forces, lb: a twisting moment of P / 2
const double kD = kE * kH * kH * kH / (12 * (1 - kNu * kNu));

int Node(std::size_t i, std::size_t j) { return static_cast<int>(i * kGrid.size() + j + 1); }

// Moments along the edges as nodal moments, each node taking the moment of its share of the edge: on
// the slope dw/dx at the left and right edges (Mx; the data file's "moments about the x axis"), on the
// slope -dw/dy at the bottom and top (My; its "moments about the y axis"); each pair of opposite edges
// with opposite signs, so that the slab is bent and not turned.
// Corner forces, down at two opposite corners and up at the others. A uniform pressure kQ.
Pavement BentAndTwistedSlab(bool moments, bool twist, bool printList) {
  Pavement p;
  p.title = "BENT AND TWISTED SLAB";
  p.xs = p.ys = kGrid;
  p.thick = kH, p.ym = kE, p.pr = kNu, p.k = kK, p.mdpo = 1, p.fmax = 100;
  p.areas.push_back({0, 48, 0, 48, kQ});
  const std::size_t last = kGrid.size() - 1;
  if (moments) {
    for (std::size_t j = 0; j <= last; ++j) {
      const double share = (j == 0 || j == last) ? 4 : 8;
      p.momentsX.push_back({Node(0, j), -kMx * share});
      p.momentsX.push_back({Node(last, j), kMx * share});
      p.momentsY.push_back({Node(j, 0), kMy * share});
      p.momentsY.push_back({Node(j, last), -kMy * share});
    }
  }
  if (twist) {
    p.forces = {{Node(0, 0), kP}, {Node(last, last), kP}, {Node(last, 0), -kP}, {Node(0, last), -kP}};
  }
  if (printList)
    for (std::size_t i = 1; i < last; ++i)
      for (std::size_t j = 1; j < last; ++j) p.np.push_back(Node(i, j));
  return p;
}

// Plate theory: the curvatures and twist of the moments, the deflection w = c1 x^2/2 + c2 y^2/2 +
// c3 x y about the centre, lowered by the pressure over the springs and raised by what the springs
// must carry of the curvature's own mean (their forces add up to the load).
struct PlateState {
  double c1 = 0, c2 = 0, c3 = 0, w0 = 0;
  double W(double x, double y) const {
    const double xc = x - 24, yc = y - 24;
    return c1 * xc * xc / 2 + c2 * yc * yc / 2 + c3 * xc * yc + w0;
  }
};

PlateState Plate(bool moments, bool twist) {
  PlateState s;
  if (moments) {
    s.c1 = (kMx - kNu * kMy) / (kD * (1 - kNu * kNu));
    s.c2 = (kMy - kNu * kMx) / (kD * (1 - kNu * kNu));
  }
  if (twist) s.c3 = kP / (2 * kD * (1 - kNu));
  double sum = 0, area = 0;
  for (auto [node, a] : NodalAreas(kGrid, kGrid)) {
    const std::size_t i = (node - 1) / kGrid.size(), j = (node - 1) % kGrid.size();
    sum += a * (s.c1 * (kGrid[i] - 24) * (kGrid[i] - 24) / 2 + s.c2 * (kGrid[j] - 24) * (kGrid[j] - 24) / 2);
    area += a;
  }
  s.w0 = kQ / kK - sum / area;
  return s;
}

std::string Units(bool si) { return si ? "Si" : "English"; }

class ConstantCurvature : public ::testing::TestWithParam<bool> {};

// Stress mode (a print list): the stresses at the bottom are 6 M / h^2 with tension negative, the
// twist's shear stress -3 P / h^2; the maximum shear, major and minor stress those of Mohr's circle.
// The deflections, the rotations (-dw/dy about x, dw/dx about y), the reactive pressures k w and the
// sums of forces and reactions follow from the same state.
TEST_P(ConstantCurvature, StressDeflectionRotationAndReactionColumns) {
  const bool si = GetParam();
  const ReportUnits units = UnitsOf(si);
  const Pavement pavement = BentAndTwistedSlab(true, true, true);
  RunResult r = RunText(pavement.Text(si), "plate" + Units(si));
  ASSERT_EQ(r.end, RunEnd::Normal) << Why(r);
  const PlateState plate = Plate(true, true);
  const double sx = 6 * kMx / (kH * kH), sy = 6 * kMy / (kH * kH), sxy = -3 * kP / (kH * kH);
  const double shear = std::hypot((sx - sy) / 2, sxy);
  const std::vector<double> row = {sx, sy, sxy, shear, (sx + sy) / 2 + shear, (sx + sy) / 2 - shear};
  const auto stresses = Stresses(r.report);
  ASSERT_EQ(stresses.size(), pavement.np.size());
  for (auto& [node, printed] : stresses)
    for (std::size_t k = 0; k < row.size(); ++k)
      ExpectFigure(printed.at(k), row[k] * units.stress, 0.005, 0.05 * units.stress,
                   "stress column " + std::to_string(k + 1) + " at node " + std::to_string(node));
  const auto deflections = NodeGroups(r.report, "DEFLECTIONS OF SLABS (F) ARE:", 2);
  const auto rotations = NodeGroups(r.report, " NODE  ROTAT.X", 3);
  const auto pressures = NodeGroups(r.report, "NODAL NUMBER AND REACTIVE PRESSURE (SUBR)", 2);
  ASSERT_EQ(deflections.size(), 49u);
  ASSERT_EQ(rotations.size(), 49u);
  ASSERT_EQ(pressures.size(), 49u);
  for (std::size_t i = 0; i < kGrid.size(); ++i)
    for (std::size_t j = 0; j < kGrid.size(); ++j) {
      const int n = Node(i, j);
      const double x = kGrid[i] - 24, y = kGrid[j] - 24;
      const std::string at = " at node " + std::to_string(n);
      ExpectFigure(deflections.at(n).at(0), plate.W(kGrid[i], kGrid[j]) * units.length, 0, 2e-5 * units.length,
                   "deflection" + at);
      ExpectFigure(rotations.at(n).at(0), -(plate.c2 * y + plate.c3 * x), 0.01, 2e-7, "rotation about x" + at);
      ExpectFigure(rotations.at(n).at(1), plate.c1 * x + plate.c3 * y, 0.01, 2e-7, "rotation about y" + at);
      ExpectFigure(pressures.at(n).at(0), kK * plate.W(kGrid[i], kGrid[j]) * units.stress, 0.001, 0,
                   "reactive pressure" + at);
    }
  const double total = kQ * 48 * 48 * units.force;
  ExpectFigure(After(r.report, "SUM OF FORCES (FOSUM) = ").at(0), total, 1e-4, 0, "FOSUM");
  ExpectFigure(After(r.report, "SUM OF REACTIONS (SUBSUM) = ").at(0), total, 1e-3, 0, "SUBSUM");
}

// Moment mode (nodal moments, no print list): the stresses, the major and minor ones, and the moments
// per unit width, Mx and My, at every node inside the slab (the edges' normal moments are the free
// edges' zero); the extremes of the moments, as the table's extreme stresses times h^2 / 6.
TEST_P(ConstantCurvature, MomentColumnsAndTheirExtremes) {
  const bool si = GetParam();
  const ReportUnits units = UnitsOf(si);
  RunResult r = RunText(BentAndTwistedSlab(true, false, false).Text(si), "moments" + Units(si));
  ASSERT_EQ(r.end, RunEnd::Normal) << Why(r);
  ASSERT_NE(r.report.find("NODE LAYER STRESS X   STRESS Y      MAJOR      MINOR   MOMENT X  MOMENT  Y"), std::string::npos);
  const double sx = 6 * kMx / (kH * kH), sy = 6 * kMy / (kH * kH);
  const std::vector<double> row = {sx * units.stress, sy * units.stress, sx * units.stress, sy * units.stress,
                                   kMx * units.momentPerWidth, kMy * units.momentPerWidth};
  const double scale[] = {units.stress, units.stress, units.stress, units.stress, units.momentPerWidth,
                          units.momentPerWidth};
  const auto table = Stresses(r.report);
  ASSERT_EQ(table.size(), 49u);
  for (std::size_t i = 1; i + 1 < kGrid.size(); ++i)
    for (std::size_t j = 1; j + 1 < kGrid.size(); ++j)
      for (std::size_t k = 0; k < row.size(); ++k)
        ExpectFigure(table.at(Node(i, j)).at(k), row[k], 0.01, 0.2 * scale[k],
                     "column " + std::to_string(k + 1) + " at node " + std::to_string(Node(i, j)));
  // The most negative stress is the maximum: Mx is positive everywhere, My negative.
  const double mx = After(r.report, "MINIMUM MOMENT IN X DIRECTION =").at(0).value;
  const double my = After(r.report, "MAXIMUM MOMENT IN Y DIRECTION =").at(0).value;
  EXPECT_NEAR(mx, kMx * units.momentPerWidth, 0.01 * kMx * units.momentPerWidth + 0.05);
  EXPECT_NEAR(my, kMy * units.momentPerWidth, 0.01 * std::fabs(kMy) * units.momentPerWidth + 0.05);
}

INSTANTIATE_TEST_SUITE_P(Units, ConstantCurvature, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return Units(info.param); });

// ---- Columns that follow from others ----------------------------------------------------------------

// A slab of 7 x 7 nodes, curled by a temperature difference, with its weight and a load near one
// corner, on a dense liquid or an elastic solid; its contact is updated until it settles, so that the
// edges that curl up leave their foundation.
Pavement CurledSlab(int nfound) {
  Pavement p;
  p.title = "CURLED SLAB";
  p.nfound = nfound;
  p.xs = p.ys = {0, 12, 24, 48, 72, 111, 150};
  p.ntemp = 1, p.temp = 25, p.ct = 5e-6, p.nwt = 1, p.gama = 150, p.ncycle = 8, p.k = 200, p.yms = 15000;
  p.areas.push_back({0, 12, 0, 12, 80});
  return p;
}

class CurledSlabColumns : public ::testing::TestWithParam<bool> {};

// On a dense liquid: the gap of every node is the negative of its deflection below its curled shape
// (the deflection table prints w - CURL, the gap CURL - w); a node with a gap (beyond 0.00001) bears
// nothing, one in contact the pressure k (w - CURL); the reactions carry the load and the weight.
TEST_P(CurledSlabColumns, GapsAndPressuresOfADenseLiquidFollowTheDeflections) {
  const bool si = GetParam();
  const ReportUnits units = UnitsOf(si);
  const Pavement p = CurledSlab(0);
  RunResult r = RunText(p.Text(si), "curled_liquid" + Units(si));
  ASSERT_EQ(r.end, RunEnd::Normal) << Why(r);
  const auto deflections = NodeGroups(r.report, "DEFLECTIONS OF SLABS (F) ARE:", 2);
  const auto gaps = NodeGroups(r.report, "THE GAP (GAP) AT EACH NODE IS:", 2);
  const auto pressures = NodeGroups(r.report, "NODAL NUMBER AND REACTIVE PRESSURE (SUBR)", 2);
  ASSERT_EQ(deflections.size(), 49u);
  ASSERT_EQ(gaps.size(), 49u);
  ASSERT_EQ(pressures.size(), 49u);
  int lifted = 0, bearing = 0;
  for (auto& [n, f] : deflections) {
    const Printed gap = gaps.at(n).at(0), w = f.at(0), pressure = pressures.at(n).at(0);
    EXPECT_NEAR(gap.value, -w.value, gap.unit) << "gap at node " << n;
    const bool off = gap.value > 0.00001 * units.length + gap.unit;
    if (off) {
      ++lifted;
      EXPECT_EQ(pressure.value, 0) << "pressure at node " << n;
    } else if (w.value > 0) {
      ++bearing;
      // The pressure of the deflection as printed, to its five decimals.
      EXPECT_NEAR(pressure.value, p.k * units.stress / units.length * w.value,
                  p.k * units.stress / units.length * w.unit + pressure.unit / 2)
          << "pressure at node " << n;
    }
  }
  EXPECT_GT(lifted, 0);
  EXPECT_GT(bearing, 0);
  const double load = (80 * 12 * 12 + 150.0 / 1728 * 8 * 150 * 150) * units.force;
  ExpectFigure(After(r.report, "SUM OF FORCES (FOSUM) = ").at(0), load, 1e-5, 0, "FOSUM");
  ExpectFigure(After(r.report, "SUM OF REACTIONS (SUBSUM) = ").at(0), load, 0.005, 0, "SUBSUM");
}

// On an elastic solid: where the slab is in contact, the solid's surface deflects as the slab does
// (the reactions are the stiffness of the points in contact times the slab's deflection, and the
// surface deflection the flexibility times the reactions); the sum of reaction and precompression of
// a node is its reactive pressure times its share of the slab's area, nothing where it has lifted.
TEST_P(CurledSlabColumns, SurfaceOfASolidAndItsReactionsFollowTheSlab) {
  const bool si = GetParam();
  const ReportUnits units = UnitsOf(si);
  const Pavement p = CurledSlab(1);
  RunResult r = RunText(p.Text(si), "curled_solid" + Units(si));
  ASSERT_EQ(r.end, RunEnd::Normal) << Why(r);
  const auto slab = NodeGroups(r.report, "NODAL NUMBERS AND DEFLECTIONS OF SLABS (F) ARE:", 2);
  const auto surface = NodeGroups(r.report, "NODAL NUMBERS AND DEFLECTIONS OF SUBGRADE (SUBD) ARE:", 2);
  const auto sump = NodeGroups(r.report, "SUM OF REACTION FORCE AND PRECOMPRESSION (SUMP)", 2);
  const auto pressures = NodeGroups(r.report, "NODAL NUMBER AND REACTIVE PRESSURE (SUBR)", 2);
  const auto areas = NodalAreas(p.xs, p.ys);
  ASSERT_EQ(slab.size(), 49u);
  ASSERT_EQ(surface.size(), 49u);
  ASSERT_EQ(sump.size(), 49u);
  ASSERT_EQ(pressures.size(), 49u);
  double largest = 0;
  for (auto& [n, w] : slab) largest = std::max(largest, std::fabs(w.at(0).value));
  int lifted = 0;
  for (auto& [n, w] : slab) {
    const Printed force = sump.at(n).at(0), pressure = pressures.at(n).at(0), subd = surface.at(n).at(0);
    if (force.value == 0) {
      ++lifted;
      // A lifted node lies above the surface: the gap, slab over surface, is not negative.
      EXPECT_GE(subd.value - w.at(0).value, -2 * subd.unit) << "node " << n;
      continue;
    }
    EXPECT_NEAR(subd.value, w.at(0).value, 1e-4 * largest + subd.unit) << "surface deflection at node " << n;
    const double area = areas.at(n) * units.length * units.length;
    // A pressure times an area is a force: psi in.^2 = lb, kPa cm^2 = 1E-04 kN.
    const double toForce = si ? 1e-4 : 1;
    EXPECT_NEAR(force.value, pressure.value * area * toForce,
                1e-3 * std::fabs(pressure.value * area * toForce) + (pressure.unit * area * toForce + force.unit) / 2)
        << "reaction force at node " << n;
  }
  EXPECT_GT(lifted, 0);
  EXPECT_LT(lifted, 49);
}

INSTANTIATE_TEST_SUITE_P(Units, CurledSlabColumns, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return Units(info.param); });

// The summary after a stress table, from the table itself: the maximum stress of the layer is the
// principal stress of largest magnitude (of equal ones the negative), at its node; the maximum and
// minimum stresses in x and y are the most negative and most positive of their columns, at their nodes
// (0 and node 0 where none is of that sign); of nodes that print the same extreme, any. In moment mode the extremes are moments: the stress times
// the thickness squared over 6 (over 60000 in SI units, from kPa and cm to kN-cm/cm).
struct Summary {
  const char* name;
  Pavement pavement;
  bool si;
};
void PrintTo(const Summary& s, std::ostream* os) { *os << s.name; }

class SummaryLines : public ::testing::TestWithParam<Summary> {};

TEST_P(SummaryLines, FollowFromTheStressTable) {
  const Summary& c = GetParam();
  RunResult r = RunText(c.pavement.Text(c.si), std::string("summary_") + c.name);
  ASSERT_EQ(r.end, RunEnd::Normal) << Why(r);
  const bool moments = r.report.find("MOMENT X  MOMENT  Y") != std::string::npos;
  const auto table = Stresses(r.report);
  ASSERT_FALSE(table.empty());
  // Principal stresses: columns 5, 6 of stress mode, 3, 4 of moment mode.
  const std::size_t major = moments ? 2 : 4;
  double smax = 0;
  int smaxNode = 0;
  std::vector<int> smaxTies;  // the nodes that print the same maximum
  struct Extreme {
    double value = 0;
    int node = 0;
    std::vector<int> ties = {0};  // the nodes that print the same value
  };
  Extreme xmin, xmax, ymin, ymax;
  for (auto& [n, row] : table) {
    for (std::size_t k : {major, major + 1}) {
      const double v = row[k].value;
      if (std::fabs(v) > std::fabs(smax) || (std::fabs(v) == std::fabs(smax) && v < smax)) {
        smax = v, smaxNode = n;
        smaxTies.clear();
      }
      if (v == smax) smaxTies.push_back(n);
    }
    auto track = [&](double v, Extreme& low, Extreme& high) {
      if (v > high.value) high = {v, n, {n}};
      if (v < low.value) low = {v, n, {n}};
      for (Extreme* e : {&low, &high})
        if (v == e->value && e->node != 0 && e->node != n) e->ties.push_back(n);
    };
    track(row[0].value, xmin, xmax);
    track(row[1].value, ymin, ymax);
  }
  const auto line = After(r.report, "MAXIMUM STRESS (SMAX) IN LAYER");
  ASSERT_EQ(line.size(), 3u);
  EXPECT_EQ(line[1].value, smax);
  EXPECT_NE(std::find(smaxTies.begin(), smaxTies.end(), static_cast<int>(line[2].value)), smaxTies.end())
      << "SMAX at node " << line[2].value << ", first at " << smaxNode;
  const double thick = c.pavement.thick * UnitsOf(c.si).length;
  const double toMoment = moments ? thick * thick / (c.si ? 60000 : 6) : 1;
  const char* kind = moments ? "MOMENT" : "STRESS";
  const std::pair<const char*, Extreme> extremes[] = {{"MAXIMUM %s IN X DIRECTION =", xmin},
                                                      {"MINIMUM %s IN X DIRECTION =", xmax},
                                                      {"MAXIMUM %s IN Y DIRECTION =", ymin},
                                                      {"MINIMUM %s IN Y DIRECTION =", ymax}};
  for (const auto& [format, e] : extremes) {
    char label[64];
    std::snprintf(label, sizeof label, format, kind);
    const auto printed = After(r.report, label);
    ASSERT_EQ(printed.size(), 2u) << label;
    EXPECT_NEAR(printed[0].value, e.value * toMoment, printed[0].unit / 2 + 0.0005 * toMoment) << label;
    EXPECT_NE(std::find(e.ties.begin(), e.ties.end(), static_cast<int>(printed[1].value)), e.ties.end())
        << label << " at node " << printed[1].value;
  }
}

std::vector<Summary> SummaryCases() {
  Pavement loaded;  // stress mode: a load near one corner of a slab on a dense liquid
  loaded.xs = loaded.ys = {0, 12, 24, 48, 72, 111, 150};
  loaded.areas.push_back({0, 12, 0, 12, 80});
  std::vector<Summary> v;
  for (bool si : {false, true}) {
    v.push_back({si ? "LoadedSlabSi" : "LoadedSlabEnglish", loaded, si});
    v.push_back({si ? "CurledSlabSi" : "CurledSlabEnglish", CurledSlab(0), si});
    v.push_back({si ? "BentSlabSi" : "BentSlabEnglish", BentAndTwistedSlab(true, false, false), si});
  }
  return v;
}

INSTANTIATE_TEST_SUITE_P(Runs, SummaryLines, ::testing::ValuesIn(SummaryCases()),
                         [](const ::testing::TestParamInfo<Summary>& info) { return std::string(info.param.name); });

// ---- Fatigue ---------------------------------------------------------------------------------------

// The allowable repetitions of a stress ratio: the PCA criteria (none below 0.45) or 10^(F1 - F2 SR).
double Allowed(int ndama, double sr, double f1, double f2) {
  if (ndama == 2) return std::pow(10.0, f1 - f2 * sr);
  if (sr < 0.45) return INFINITY;
  if (sr < 0.55) return std::pow(4.2577 / (sr - 0.4325), 3.268);
  return std::pow(10.0, 11.737 - 12.077 * sr);
}

struct Fatigue {
  const char* name;
  int ndama;
  bool si;
};
void PrintTo(const Fatigue& f, std::ostream* os) { *os << f.name; }

class FatigueLines : public ::testing::TestWithParam<Fatigue> {};

// A slab on a dense liquid loaded at the middle of an edge, whose bottom is in tension under the load.
// With the primary stress alone (NDAMA 1), the cracking index is the repetitions over the allowable
// number of the maximum stress; with the stress cases of several wheels (NDAMA 2 and 3, three print
// nodes: at the edge under the load, further along the edge, inside the slab), the secondary case is the
// maximum stress less the x stress of print node 1 or 2 (whichever the rise of the x stress from print
// node 2 to 3 picks), counted once or twice. The design life is the reciprocal of the sum, and the
// graph file's last value.
TEST_P(FatigueLines, FollowFromTheStresses) {
  const Fatigue& c = GetParam();
  const ReportUnits units = UnitsOf(c.si);
  Pavement p;
  p.ndama = c.ndama;
  p.xs = {0, 28, 50, 62, 68, 74, 80, 86, 92, 104, 124, 150};
  p.ys = {0, 6, 12, 18, 24, 36, 54, 78, 104};
  p.areas.push_back({74, 86, 0, 6, 120});
  p.f1 = 12, p.f2 = 10, p.tnlr = 3650;
  const int ny = static_cast<int>(p.ys.size());
  if (c.ndama != 1) p.np = {6 * ny + 1, 9 * ny + 1, 6 * ny + 5};
  RunResult r = RunText(p.Text(c.si), std::string("fatigue_") + c.name);
  ASSERT_EQ(r.end, RunEnd::Normal) << Why(r);
  const double pmr = p.pmr * units.stress;
  const auto smaxLine = After(r.report, c.ndama == 1 ? "MAXIMUM STRESS (SMAX) IN LAYER" : "MAXIMUM STRESS (SMAX) AT BOTTOM OF LAYER");
  ASSERT_GE(smaxLine.size(), 3u);
  const double smax = smaxLine[1].value;
  ASSERT_LT(smax, 0);  // tension at the bottom
  std::vector<double> cases = {smax};
  int kstart = 1;
  if (c.ndama != 1) {
    const auto table = Stresses(r.report);
    const double x1 = table.at(p.np[0])[0].value, x2 = table.at(p.np[1])[0].value, x3 = table.at(p.np[2])[0].value;
    const int node = static_cast<int>(smaxLine[2].value);
    if (x3 - x2 > 0) {
      kstart = node == 1 ? 1 : 2;
      if (kstart == 2) cases.push_back(std::max(smax - x1, smax));
    } else {
      kstart = 3;
      cases.push_back(std::max(smax - x2, smax));
    }
    if (kstart != 1) {
      const auto differential = After(r.report, "STRESS DIFFERENTIAL FOR MULTIPLE WHEELS IS");
      ASSERT_EQ(differential.size(), 1u);
      ExpectFigure(differential[0], cases[1], 0, 0.001 * units.stress, "stress differential");
    }
  }
  double primary = 0, secondary = 0;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const double s = std::min(cases[k], 0.0);
    const double n = p.tnlr / Allowed(c.ndama, std::fabs(s) / pmr, p.f1, p.f2);
    (k == 0 ? primary : secondary) = n;
  }
  if (kstart == 3) secondary *= 2;
  const double ci = primary + secondary;
  ASSERT_GT(ci, 0);
  // The stress is printed to three decimals of some hundreds: a relative 2E-06, which the steepest
  // law (10 SR per decade, or the PCA power 3.268 SR / (SR - 0.4325)) raises some fifty times.
  ExpectFigure(After(r.report, "CRACKING INDEX (CI) FOR LAYER").at(1), ci, 2e-4, 0, "cracking index");
  if (kstart != 1) {
    const auto split = After(r.report, "PRIMARY CRACKING INDEX IS");
    ASSERT_EQ(split.size(), 2u);
    ExpectFigure(split[0], primary, 2e-4, 0, "primary cracking index");
    ExpectFigure(split[1], secondary, 2e-4, 0, "secondary cracking index");
  }
  ExpectFigure(After(r.report, "SUM OF CRACKING INDEX (SUMCI) =").at(0), ci, 2e-4, 0, "SUMCI");
  ExpectFigure(After(r.report, "DESIGN LIFE (DL) IN YEARS =").at(0), 1 / ci, 2e-4, 0, "design life");
  ExpectFigure(PrintedNumbers(r.graph).back(), 1 / ci, 2e-4, 0, "design life in the graph file");
}

INSTANTIATE_TEST_SUITE_P(Laws, FatigueLines,
                         ::testing::Values(Fatigue{"PrimaryStressEnglish", 1, false}, Fatigue{"PrimaryStressSi", 1, true},
                                           Fatigue{"UserCoefficientsEnglish", 2, false},
                                           Fatigue{"UserCoefficientsSi", 2, true},
                                           Fatigue{"StressCasesEnglish", 3, false}, Fatigue{"StressCasesSi", 3, true}),
                         [](const ::testing::TestParamInfo<Fatigue>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave::slab::testing
