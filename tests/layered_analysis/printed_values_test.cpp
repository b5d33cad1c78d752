// Every value the report's tables print, held against the independent solution on systems drawn at
// random: 2 to 19 layers, moduli changing up to 1E4 times from one layer to the next either way,
// Poisson's ratios from 0.15 to 0.5, bonded and frictionless interfaces, a single wheel, dual wheels
// and dual tandem wheels (some in a damage analysis that prints the stresses), contact radii from 0.15 to 12 in., English and SI units, points from the
// surface to 1500 radii down and out to 50 radii. Under several wheels the points include a wheel's
// centre and the centres of the group, where principal stresses nearly coincide.
//
// A printed value is right when it is within 0.5 % of the exact value or within a floor: 1E-4 of the
// load pressure for a stress, of the pressure over the layer's modulus for a strain, and of the
// largest deflection of the table for a deflection. Every row is right or marked as not converged,
// and the rows that are right but marked are exactly those listed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "elastic_reference.h"
#include "layered_analysis/layered_responses.h"
#include "layered_analysis/problem_input.h"
#include "layered_analysis/superposition.h"
#include "support/layered_system.h"

namespace pave::layered {
namespace {

using testing::ElasticLayersOf;
using testing::ElasticResponses;
using testing::Layer;
using testing::Place;
using testing::Point;

constexpr double kShare = 5e-3;   // of the exact value
constexpr double kFloor = 1e-4;   // of the pressure, the pressure over the modulus, the largest deflection

struct TableCase {
  std::string name;
  std::vector<Layer> layers;
  short nbond = 1;
  float a = 0, p = 0;
  std::vector<Place> wheels;  // empty: a single wheel
  std::vector<float> radii;   // a single wheel's radial coordinates
  std::vector<Place> points;  // the response points of several wheels
  std::vector<float> depths;
  int ICL = 80;
  // Several wheels in a damage analysis whose table prints the stresses (NSTD 5): the strains the
  // damage takes are held as a table of strains would be.
  bool damage = false;
  // The rows right but marked: see RightButMarked.
  std::vector<std::string> rightButMarked;
};
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

// One printed value against its exact value.
struct Value {
  const char* what;
  double printed, exact, floor;
  bool Right() const { return std::fabs(printed - exact) <= std::max(kShare * std::fabs(exact), floor); }
};

struct Row {
  std::string where;
  bool marked = false;
  std::vector<Value> values;
};

std::string Describe(const Row& row) {
  std::ostringstream o;
  o << row.where << ":";
  for (const Value& v : row.values)
    if (!v.Right()) o << " " << v.what << " " << v.printed << " for " << v.exact;
  return o.str();
}

bool Right(const Row& row) {
  return std::all_of(row.values.begin(), row.values.end(), [](const Value& v) { return v.Right(); });
}

// The modulus of the layer that holds depth z (a point on an interface belongs to the layer above).
double ModulusAt(const std::vector<Layer>& layers, double z) {
  double top = 0;
  for (std::size_t i = 0; i + 1 < layers.size(); ++i) {
    top += layers[i].th;
    if (z <= top + 1e-5) return layers[i].E;
  }
  return layers.back().E;
}

std::vector<Row> SingleWheelRows(const TableCase& c) {
  auto s = testing::SingleWheel(c.layers, c.a, c.p, c.depths, c.radii, c.nbond);
  s->ICL = static_cast<i16>(c.ICL);
  ResponseIntegrator integrator;
  integrator.LAYERS(*s, 1, 9);
  // The independent solution depth by depth: the kernels of a deep point die out long before those
  // of a shallow one.
  const int nz = static_cast<int>(c.depths.size()), nr = static_cast<int>(c.radii.size());
  std::vector<testing::Responses> exact(nr * nz);
  for (int i = 0; i < nz; ++i) {
    std::vector<Point> points;
    for (float r : c.radii) points.push_back({r, c.depths[i]});
    const auto atDepth = ElasticResponses(ElasticLayersOf(c.layers), c.a, c.p, points);
    for (int j = 0; j < nr; ++j) exact[j * nz + i] = atDepth[j];
  }
  double largest = 0;
  for (const auto& x : exact) largest = std::max(largest, std::fabs(x.w));
  std::vector<Row> rows;
  for (int j = 1; j <= nr; ++j)
    for (int i = 1; i <= nz; ++i) {
      const auto& x = exact[(j - 1) * nz + i - 1];
      const double stress = kFloor * c.p, strain = stress / ModulusAt(c.layers, c.depths[i - 1]);
      auto R = [&](int K) { return static_cast<double>(s->RESP(j, i, K)); };
      Row row;
      row.where = "r " + std::to_string(c.radii[j - 1]) + " z " + std::to_string(c.depths[i - 1]);
      row.marked = s->work.OPEN(j, i) != 0;
      row.values = {{"deflection", R(1), x.w, kFloor * largest},   {"vertical stress", R(2), x.sz, stress},
                    {"radial stress", R(3), x.sr, stress},         {"tangential stress", R(4), x.st, stress},
                    {"shear stress", R(5), x.trz, stress},         {"vertical strain", R(6), x.ez, strain},
                    {"radial strain", R(7), x.er, strain},         {"tangential strain", R(8), x.et, strain},
                    {"shear strain", R(9), x.grz, strain}};
      rows.push_back(row);
    }
  return rows;
}

std::vector<Row> SeveralWheelRows(const TableCase& c) {
  auto s = testing::LayerSystem(c.layers, c.depths, c.nbond);
  s->ICL = static_cast<i16>(c.ICL);
  if (c.damage) {
    s->NDAMA = 1;
    s->NSTD = 5;
  }
  const int nr = static_cast<int>(c.wheels.size()), npt = static_cast<int>(c.points.size());
  s->LOAD(1) = static_cast<i16>(nr == 2 ? 1 : 2);
  s->CR(1) = c.a;
  s->CP(1) = c.p;
  s->NR(1) = static_cast<i16>(nr);
  s->NPT(1) = static_cast<i16>(npt);
  for (int J = 1; J <= nr; ++J) {
    s->WX(J) = static_cast<float>(c.wheels[J - 1].x);
    s->WY(J) = static_cast<float>(c.wheels[J - 1].y);
  }
  for (int k = 1; k <= npt; ++k) {
    s->XPT(k) = static_cast<float>(c.points[k - 1].x);
    s->YPT(k) = static_cast<float>(c.points[k - 1].y);
  }
  WheelGeometry(*s, 1, 1, nr);
  const std::vector<double> depths(c.depths.begin(), c.depths.end());
  const auto exact = testing::SeveralWheelResponses(ElasticLayersOf(c.layers), c.a, c.p, c.wheels, c.points, depths);
  double largest = 0;
  for (const auto& x : exact) largest = std::max(largest, std::fabs(x.w));
  const int nz = static_cast<int>(c.depths.size());
  ResponseIntegrator integrator;
  std::vector<Row> rows;
  for (int k = 1; k <= npt; ++k) {
    s->IPT = static_cast<i16>(k);
    integrator.LAYERS(*s, k, 5);
    std::vector<bool> marked(nz + 1, false);
    for (int I = 1; I <= nz; ++I)
      for (int J = 1; J <= nr; ++J) marked[I] = marked[I] || s->work.OPEN(J, I) != 0;
    SUPPRI(*s);
    for (int I = 1; I <= nz; ++I) {
      const auto& x = exact[(k - 1) * nz + I - 1];
      const double stress = kFloor * c.p, strain = stress / ModulusAt(c.layers, c.depths[I - 1]);
      auto R = [&](int K) { return static_cast<double>(s->RESP(1, I, K)); };
      Row row;
      row.where = "point (" + std::to_string(c.points[k - 1].x) + ", " + std::to_string(c.points[k - 1].y) + ") z " +
                  std::to_string(c.depths[I - 1]);
      row.marked = marked[I];
      row.values = {{"deflection", R(1), x.w, kFloor * largest},
                    {"vertical stress", R(2), x.sz, stress},
                    {"major principal stress", R(3), x.major, stress},
                    {"minor principal stress", R(4), x.minor, stress},
                    {"intermediate principal stress", R(5), x.intermediate, stress},
                    {"vertical strain", R(6), x.ez, strain},
                    {"major principal strain", R(7), x.e1, strain},
                    {"minor principal strain", R(8), x.e3, strain},
                    {"minimum horizontal principal strain", R(9), x.eh, strain}};
      rows.push_back(row);
    }
  }
  return rows;
}

class PrintedValues : public ::testing::TestWithParam<TableCase> {};

TEST_P(PrintedValues, AreRightOrTheirRowIsMarked) {
  const TableCase& c = GetParam();
  const std::vector<Row> rows = c.wheels.empty() ? SingleWheelRows(c) : SeveralWheelRows(c);
  std::vector<std::string> needless;
  for (const Row& row : rows) {
    if (!row.marked && !Right(row)) ADD_FAILURE() << "wrong and not marked at " << Describe(row);
    if (row.marked && Right(row)) needless.push_back(row.where);
  }
  EXPECT_EQ(needless, c.rightButMarked) << "rows right but marked";
}

// A row is marked where the error its integration can show exceeds DEL or the floor. Where the last
// cycles leave the partial sums swinging by more than that, or where the rounding of a closed-form
// surface part is as large, a row may be right and still be marked: these are all such rows of the
// systems below. Points just below the surface under several wheels (z/a 0.04 to 0.1) whose
// partial sums still swing by up to 0.08 after 80 cycles while the row is right within 0.3 to 0.9 of
// its tolerance; surface points of several wheels whose top layer is much softer than the layer
// below, where the closed-form part's rounding exceeds DEL of the small printed deflection.
std::vector<std::string> RightButMarked(const std::string& system) {
  static const std::vector<std::pair<std::string, std::vector<std::string>>> kRows = {
      {"System3Tandem19Layers",
       {"point (0.000000, 18.459999) z 0.440000", "point (18.809999, 54.750000) z 0.440000"}},
      {"System5Dual9Layers", {"point (0.000000, 0.000000) z 0.000000", "point (0.000000, 6.920000) z 0.000000"}},
      {"System8Dual14LayersDamage", {"point (0.000000, 1.645000) z 0.090000", "point (-1.290000, 3.850000) z 0.090000"}},
      {"System18Tandem5LayersSiDamage",
       {"point (0.000000, 0.000000) z 0.000000", "point (0.000000, 12.380000) z 0.000000",
        "point (12.815000, 12.380000) z 0.000000", "point (2.360000, 36.750000) z 0.000000"}},
      {"System24Tandem2LayersDamage", {"point (0.000000, 0.000000) z 0.930000", "point (0.000000, 13.310000) z 0.930000"}},
  };
  for (const auto& [name, rows] : kRows)
    if (name == system) return rows;
  return {};
}

// The systems. Thicknesses from 0.3 to 20 in., the moduli of neighbouring layers up to 1E4 times
// apart (all within 100 psi and 1E8 psi), contact radii from 0.15 to 12 in., pressures from 50 to
// 150 psi; SI systems in centimetres and kilopascals.
std::vector<TableCase> RandomTables() {
  std::mt19937 gen(67);
  std::uniform_real_distribution<double> u(0, 1);
  auto between = [&](double lo, double hi) { return lo + (hi - lo) * u(gen); };
  auto round2 = [](double v) { return static_cast<float>(std::round(v * 100) / 100); };
  std::vector<TableCase> cases;
  const char* loads[3] = {"Single", "Dual", "Tandem"};
  for (int k = 0; k < 30; ++k) {
    TableCase c;
    const int n = k < 3 ? 19 : 2 + static_cast<int>(u(gen) * 18);
    const int load = k % 3;
    const bool si = k % 4 == 1;
    const double length = si ? 2.54 : 1, stress = si ? 6.894757 : 1;
    double E = std::pow(10.0, between(3, 7));
    double depth = 0;
    for (int L = 0; L < n; ++L) {
      const double h = L + 1 < n ? std::pow(10.0, between(-0.5, 1.3)) : 0;
      Layer layer{round2(h * length), static_cast<float>(std::round(E * stress)), round2(between(0.15, 0.5))};
      layer.interface = static_cast<short>(k % 5 == 3 && u(gen) < 0.5 ? 0 : 1);
      c.layers.push_back(layer);
      depth += layer.th;
      E = std::clamp(E * std::pow(10.0, between(-4, 4)), 100.0, 1e8);
    }
    c.nbond = k % 5 == 3 ? 0 : 1;
    c.a = round2(std::pow(10.0, between(std::log10(0.15), std::log10(12.0))) * length);
    c.p = round2(between(50, 150) * stress);
    c.ICL = k % 7 == 5 ? 40 : k % 7 == 6 ? 300 : 80;
    // From the surface: just below it, within the top layer, anywhere in the system, below the
    // deepest interface and, for every third system, hundreds of radii down.
    const float a = c.a;
    c.depths = {0, round2(between(0.05, 0.5) * std::min<double>(a, c.layers[0].th)),
                round2(between(0.1, 1) * depth), round2(depth + between(0.5, 3) * a)};
    if (k % 3 == 2) c.depths.push_back(round2(a * between(100, 1500)));
    // (A point on an interface belongs to the layer above it, which single and double precision may
    // place on either side: points keep clear of the interfaces.)
    double top = 0;
    for (std::size_t L = 0; L + 1 < c.layers.size(); ++L) {
      top += c.layers[L].th;
      for (float& z : c.depths)
        if (std::fabs(z - top) < 0.02) z = round2(top + 0.05);
    }
    std::sort(c.depths.begin(), c.depths.end());
    c.depths.erase(std::unique(c.depths.begin(), c.depths.end()), c.depths.end());
    if (load == 0) {
      c.radii = {0, round2(between(0.1, 0.9) * a), round2(between(1.2, 4) * a), round2(between(5, 50) * a)};
    } else {
      const double yw = round2(between(2.2, 4) * a), xw = round2(between(3, 10) * a);
      c.wheels = {{0, 0}, {0, yw}};
      if (load == 2) c.wheels.insert(c.wheels.end(), {{xw, 0}, {xw, yw}});
      const double cx = load == 2 ? xw / 2 : 0;
      // A wheel's centre, the centre of the dual, that of the group, a point beside the group and
      // one far from it.
      c.points = {{0, 0}, {0, yw / 2}, {cx, yw / 2}, {round2(between(-2, 2) * a), round2(yw + between(0.5, 2) * a)},
                  {round2(cx + between(10, 50) * a), yw / 2}};
      if (load == 1) c.points.erase(c.points.begin() + 2);
    }
    c.damage = load != 0 && k % 2 == 1;
    c.name = "System" + std::to_string(k + 1) + loads[load] + std::to_string(n) + "Layers" + (si ? "Si" : "") +
             (c.damage ? "Damage" : "");
    c.rightButMarked = RightButMarked(c.name);
    cases.push_back(c);
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Random, PrintedValues, ::testing::ValuesIn(RandomTables()),
                         [](const auto& info) { return info.param.name; });

// Layers 0.01 in. thin between frictionless interfaces, stiff (a film that bends on soft layers, its
// stresses a thousand times the pressure at its faces and a few psi at its middle) and soft (a slip
// joint between stiff layers), the moduli of the system 2E4 to 1E5 times apart. Points within the
// thin layer, just above and below it, at the surface and deep, out to 30 radii; under dual and
// tandem wheels the principal stresses within it. The place of such a point within its layer, and
// the layer's thickness, rounded to single precision would move its stresses by several per cent.
std::vector<TableCase> ThinLayerTables() {
  const short free = 0, bonded = 1;
  // A stiff film between two frictionless interfaces, 1.49E7 psi on 1285 and 372 psi.
  const std::vector<Layer> film = {{7.49f, 1285, 0.44f, free}, {0.01f, 1.49e7f, 0.24f, free}, {9.16f, 372, 0.27f, bonded},
                                   {0, 5200, 0.35f}};
  const std::vector<float> inFilm = {0, 3.7f, 7.489f, 7.492f, 7.495f, 7.498f, 7.501f, 12};
  // A soft film between stiff layers, and a stiff film on a soft film.
  const std::vector<Layer> joint = {{4.5f, 3.1e6f, 0.3f, free}, {0.01f, 120, 0.45f, free}, {6, 2.5e6f, 0.2f, free},
                                    {0, 4000, 0.4f}};
  const std::vector<float> inJoint = {0, 4.499f, 4.505f, 4.509f, 4.511f, 8};
  const std::vector<Layer> films = {{2.2f, 900, 0.35f, free}, {0.01f, 3.2e7f, 0.2f, free}, {0.01f, 450, 0.45f, free},
                                    {5.3f, 2.4e5f, 0.3f, bonded}, {0, 600, 0.4f}};
  const std::vector<float> inFilms = {0, 2.199f, 2.203f, 2.205f, 2.207f, 2.215f, 6};
  // Systems of a sweep of 80 on which single-precision places missed the stresses at a film's middle
  // by up to 5 %.
  const std::vector<Layer> sweep24 = {{5.17f, 1285, 0.44f, bonded}, {7.49f, 168, 0.26f, free},
                                      {0.01f, 1.29757e7f, 0.24f, free}, {0, 372, 0.27f}};
  const std::vector<Layer> sweep64 = {{9.55f, 1076, 0.43f, bonded}, {11.5f, 3388, 0.33f, free},
                                      {0.01f, 1.52186e7f, 0.42f, free}, {0, 442, 0.25f}};
  auto single = [](std::string name, std::vector<Layer> layers, float a, std::vector<float> depths,
                   std::vector<float> radii) {
    TableCase c;
    c.name = std::move(name);
    c.layers = std::move(layers);
    c.nbond = 0;
    c.a = a;
    c.p = 100;
    c.depths = std::move(depths);
    c.radii = std::move(radii);
    return c;
  };
  std::vector<TableCase> cases = {
      single("StiffFilm", film, 5.3f, inFilm, {0, 3, 12, 31.47f}),
      single("SoftFilm", joint, 4.2f, inJoint, {0, 2.5f, 9, 28}),
      single("StiffFilmOnSoftFilm", films, 6, inFilms, {0, 4, 15, 31.47f}),
      single("Sweep24", sweep24, 4.37f, {0, 12.659f, 12.661f, 12.665f, 12.669f, 15}, {0, 2.18f, 8.74f, 31.47f}),
      single("Sweep64", sweep64, 3.2f, {0, 21.049f, 21.052f, 21.055f, 21.058f, 24}, {0, 1.6f, 6.4f, 31.47f}),
  };
  // The film in centimetres and kilopascals.
  TableCase si = single("StiffFilmSi", {}, 5.3f * 2.54f, {}, {0, 3 * 2.54f, 12 * 2.54f, 31.47f * 2.54f});
  for (Layer l : film) si.layers.push_back({l.th * 2.54f, std::round(l.E * 6.894757f), l.nu, l.interface});
  for (float z : inFilm) si.depths.push_back(z * 2.54f);
  si.p = 689.48f;
  cases.push_back(si);
  // Dual and tandem wheels: points at a wheel's centre, between the duals, and beside the group.
  TableCase dual = single("StiffFilmDual", film, 5.3f, inFilm, {});
  dual.wheels = {{0, 0}, {0, 13.5f}};
  dual.points = {{0, 0}, {0, 6.75f}, {8, 20}, {31.47f, 6.75f}};
  cases.push_back(dual);
  TableCase tandem = single("SoftFilmTandemDamage", joint, 4.2f, inJoint, {});
  tandem.wheels = {{0, 0}, {0, 11}, {48, 0}, {48, 11}};
  tandem.points = {{0, 0}, {0, 5.5f}, {24, 5.5f}, {-6, 17}};
  tandem.damage = true;
  cases.push_back(tandem);
  TableCase films2 = single("StiffFilmOnSoftFilmDual", films, 6, inFilms, {});
  films2.wheels = {{0, 0}, {0, 14}};
  films2.points = {{0, 0}, {0, 7}, {5, 21}};
  cases.push_back(films2);
  return cases;
}

INSTANTIATE_TEST_SUITE_P(ThinLayers, PrintedValues, ::testing::ValuesIn(ThinLayerTables()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pave::layered

namespace pave::layered {
namespace {

// Far points on the surface of a system with a thin soft layer between frictionless interfaces and
// a stiff layer on a soft subgrade: the deflection 1E+3 and 1E+4 radii out is some 0.8 and 0.08 % of
// the centre's, and at 1E+4 radii double precision alone left the layer constants without a result.
TEST(FarPointsOverThinLayers, DeflectAsTheIndependentSolution) {
  const std::vector<Layer> layers = {{10.06f, 4195, 0.32f, 1}, {1.28f, 146, 0.43f, 0}, {0.01f, 495, 0.22f, 0},
                                     {4.95f, 1.37789e7f, 0.38f, 1}, {0, 146, 0.27f}};
  const float a = 5.16f, p = 89.58f;
  const std::vector<float> radii = {0, 1e3f * a, 1e4f * a};
  auto s = testing::SingleWheel(layers, a, p, {0}, radii, 0);
  ResponseIntegrator integrator;
  integrator.LAYERS(*s, 1, 9);
  std::vector<Point> points;
  for (float r : radii) points.push_back({r, 0});
  const auto exact = ElasticResponses(ElasticLayersOf(layers), a, p, points);
  for (int j = 1; j <= static_cast<int>(radii.size()); ++j) {
    EXPECT_EQ(s->work.LOST(j), 0) << "r " << radii[j - 1];
    EXPECT_EQ(s->work.OPEN(j, 1), 0) << "r " << radii[j - 1];
    EXPECT_NEAR(s->RESP(j, 1, 1), exact[j - 1].w, kShare * std::fabs(exact[j - 1].w)) << "r " << radii[j - 1];
  }
}

}  // namespace
}  // namespace pave::layered
