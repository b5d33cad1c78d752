// Responses whose integrands change on scales far from the load radius: points tens of radii down,
// a thick stiff top layer that gathers the deflection at small wave numbers, and systems of many
// layers, contrasts and radii drawn at random. Each is held against the independent solution: a
// response within the accuracy asked for, or its point marked as not converged; surface points and
// points under the load, which the integration resolves, are not marked where they are right.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "elastic_reference.h"
#include "layered_analysis/layered_responses.h"
#include "support/layered_system.h"

namespace pave::layered {
namespace {

using testing::ElasticLayersOf;
using testing::ElasticResponses;
using testing::Layer;
using testing::Point;
using testing::SingleWheel;

// A row is right when its displacement is within kTolerance of itself, each stress within kTolerance
// of the largest stress of the point and each strain within it of the largest strain (DEL is 1E-3).
constexpr double kTolerance = 5e-3;
constexpr double kDel = 1e-3;

struct Misfit {
  double w = 0, stress = 0, strain = 0;
  bool Within() const { return w <= kTolerance && stress <= kTolerance && strain <= kTolerance; }
  // Well within DEL: a mark on such a row at the surface or under the load, where the integration
  // resolves what remains, is needless.
  bool Needless() const { return w <= kDel / 4 && stress <= kDel / 4 && strain <= kDel / 4; }
};

Misfit MisfitOf(const ProblemState& s, int j, int i, const testing::Responses& x) {
  const double stresses[4] = {x.sz, x.sr, x.st, x.trz};
  const double strains[4] = {x.ez, x.er, x.et, x.grz};
  double largestStress = 0, largestStrain = 0;
  for (int k = 0; k < 4; ++k) {
    largestStress = std::max(largestStress, std::fabs(stresses[k]));
    largestStrain = std::max(largestStrain, std::fabs(strains[k]));
  }
  Misfit m;
  m.w = std::fabs(s.RESP(j, i, 1) - x.w) / std::fabs(x.w);
  for (int k = 0; k < 4; ++k) {
    m.stress = std::max(m.stress, std::fabs(s.RESP(j, i, 2 + k) - stresses[k]) / largestStress);
    m.strain = std::max(m.strain, std::fabs(s.RESP(j, i, 6 + k) - strains[k]) / largestStrain);
  }
  return m;
}

struct SystemCase {
  std::string name;
  std::vector<Layer> layers;
  float a, p;
  std::vector<float> depths, radii;
  int ICL = 80;
  bool everyRowConverges = true;  // false where far points may rightly be marked
};
void PrintTo(const SystemCase& c, std::ostream* os) { *os << c.name; }

struct Outcome {
  int marked = 0, wrongUnmarked = 0, needlessMarks = 0;
};

// Every row of the case against the independent solution; failures name the row.
Outcome Check(const SystemCase& c) {
  auto s = SingleWheel(c.layers, c.a, c.p, c.depths, c.radii);
  s->ICL = static_cast<i16>(c.ICL);
  ResponseIntegrator integrator;
  integrator.LAYERS(*s, 1, 9);
  std::vector<Point> points;
  for (float r : c.radii)
    for (float z : c.depths) points.push_back({r, z});
  const auto exact = ElasticResponses(ElasticLayersOf(c.layers), c.a, c.p, points);
  Outcome out;
  const int nz = static_cast<int>(c.depths.size());
  for (int j = 1; j <= static_cast<int>(c.radii.size()); ++j)
    for (int i = 1; i <= nz; ++i) {
      const auto& x = exact[(j - 1) * nz + i - 1];
      const Misfit m = MisfitOf(*s, j, i, x);
      const std::string row = c.name + " r " + std::to_string(c.radii[j - 1]) + " z " + std::to_string(c.depths[i - 1]);
      if (s->work.OPEN(j, i) != 0) {
        ++out.marked;
        if ((c.depths[i - 1] == 0 || c.radii[j - 1] <= c.a) && m.Needless()) {
          ++out.needlessMarks;
          ADD_FAILURE() << row << " is marked; off by w " << m.w << ", stresses " << m.stress << ", strains "
                        << m.strain;
        }
        continue;
      }
      if (!m.Within()) {
        ++out.wrongUnmarked;
        ADD_FAILURE() << row << " is off by w " << m.w << ", stresses " << m.stress << ", strains " << m.strain
                      << " with no mark (w " << s->RESP(j, i, 1) << " against " << x.w << ", ez " << s->RESP(j, i, 6)
                      << " against " << x.ez << ")";
      }
    }
  return out;
}

class Scales : public ::testing::TestWithParam<SystemCase> {};

TEST_P(Scales, EveryRowIsWithinTheAccuracyOrMarked) {
  const Outcome o = Check(GetParam());
  EXPECT_EQ(o.wrongUnmarked, 0);
  EXPECT_EQ(o.needlessMarks, 0);
  if (GetParam().everyRowConverges) {
    EXPECT_EQ(o.marked, 0);
  }
}

// Thin asphalt, a base, a subgrade on bedrock 600 in. down: the axis from 30 to 100 radii down.
const std::vector<Layer> kOnBedrock = {{2, 500000, 0.35f}, {8, 30000, 0.4f}, {590, 10000, 0.45f}, {0, 5e6f, 0.2f}};
// The three layers of the dual-tandem example, on the axis and beside it 30 and 60 radii down.
const std::vector<Layer> kThreeLayers = {{6, 740000, 0.4f}, {8, 23000, 0.35f}, {0, 11000, 0.45f}};
// A slab-like top layer: 14.83 in. at 2.54E6 psi over 20.3 in. at 116,539 psi and softer layers.
const std::vector<Layer> kStiffThickTop = {
    {14.83f, 2.54e6f, 0.15f}, {20.3f, 116539, 0.35f}, {32, 20000, 0.4f}, {0, 7500, 0.45f}};

// The same layers in millimetres and kilopascals.
std::vector<Layer> Metric(std::vector<Layer> layers) {
  for (Layer& l : layers) {
    l.th *= 25.4f;
    l.E *= 6.894757f;
  }
  return layers;
}
std::vector<float> Millimetres(std::vector<float> v) {
  for (float& x : v) x *= 25.4f;
  return v;
}

// (35 in., just above the second interface: a point on an interface belongs to the layer above it,
// which single and double precision may place on either side.)
const std::vector<float> kStiffDepths = {0, 14.83f, 35, 67};
const std::vector<float> kStiffRadii = {0, 6, 12, 30};

INSTANTIATE_TEST_SUITE_P(
    DeepPointsAndAStiffTop, Scales,
    ::testing::Values(SystemCase{"DeepOnBedrock", kOnBedrock, 6, 100, {180, 300, 450, 600}, {0, 6}},
                      SystemCase{"DeepUnderThreeLayers", kThreeLayers, 4.52f, 70, {135.6f, 271.2f, 452}, {0, 4, 60}},
                      SystemCase{"StiffThickTop", kStiffThickTop, 6, 70, kStiffDepths, kStiffRadii},
                      SystemCase{"StiffThickTopSi", Metric(kStiffThickTop), 152.4f, 482.63f, Millimetres(kStiffDepths),
                                 Millimetres(kStiffRadii)},
                      SystemCase{"StiffThickTopWithManyCycles", kStiffThickTop, 6, 70, kStiffDepths, kStiffRadii, 400},
                      SystemCase{"FarPointsWithManyCycles", kThreeLayers, 4.52f, 70, {3.63f, 10}, {62.5f, 125}, 400},
                      SystemCase{"SoftFilmOnStiff", {{2, 1, 0.25f}, {0, 10000, 0.25f}}, 6, 100, {0, 1, 2}, {0, 6, 12}, 80, false}),
    [](const auto& info) { return info.param.name; });

// Systems of 2 to 19 layers, moduli from 1E3 to 1E7 psi in any order, contact radii from 0.15 to
// 6 in., points from the surface to below the deepest interface and out to ten radii.
std::vector<SystemCase> RandomSystems() {
  std::mt19937 gen(59);
  std::uniform_int_distribution<int> count(2, 19);
  std::uniform_real_distribution<float> logE(3, 7), logH(-0.5f, 1.3f), nu(0.15f, 0.45f), logA(-0.82f, 0.78f), u(0, 1);
  std::vector<SystemCase> cases;
  for (int k = 0; k < 8; ++k) {
    SystemCase c;
    c.name = "System" + std::to_string(k + 1);
    const int n = count(gen);
    float depth = 0;
    for (int L = 0; L < n; ++L) {
      const float h = L + 1 < n ? std::pow(10.0f, logH(gen)) : 0;
      c.layers.push_back({h, std::pow(10.0f, logE(gen)), nu(gen)});
      depth += h;
    }
    c.a = std::pow(10.0f, logA(gen));
    c.p = 100;
    c.everyRowConverges = false;
    c.depths = {0, std::round(u(gen) * depth * 100) / 100 + 0.01f, std::round((depth + 2 * c.a) * 100) / 100};
    c.radii = {0, std::round(u(gen) * c.a * 100) / 100, std::round(3 * c.a * 100) / 100,
               std::round(10 * c.a * 100) / 100};
    cases.push_back(c);
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Random, Scales, ::testing::ValuesIn(RandomSystems()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pave::layered
