// The rest of slabs that carry nothing (where their nodes lift least, within their dowels' gaps)
// against the optimum found by trying every set of conditions that may hold as equalities
// (tests/support/least_lift_reference.h), over single slabs and slabs joined by dowels with a gap,
// flat, curved and random surfaces, an axis of symmetry, and problems with no rest.
#include "slab_analysis/least_lift_rest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "support/least_lift_reference.h"

namespace pave::slab {
namespace {

using testing::LeastLiftModel;

enum class Surface { kFlat, kBowl, kRandom };

struct RestCase {
  const char* name;
  int slabs;
  int nx, ny;           // nodes of each slab, scaled to -1 .. 1
  Surface surface;
  bool joined;          // the slabs side by side, dowels with a gap .02 between each x = 1 and x = -1 edge
  double neighbour;     // where not 0: a held slab's edge at this deflection beside the first slab's x = -1 edge
  double gap;           // of those dowels
  bool axis;            // an axis of symmetry holds the first slab's turn with x
  bool rests;           // a rest exists
};
void PrintTo(const RestCase& c, std::ostream* os) { *os << c.name; }

RestingProblem ProblemOf(const RestCase& c) {
  std::mt19937 gen(17u + static_cast<unsigned>(c.nx * 7 + c.ny + c.slabs * 31));
  std::uniform_real_distribution<double> bump(-0.01, 0.01);
  RestingProblem p;
  p.slabs = c.slabs;
  p.holdX.assign(static_cast<std::size_t>(c.slabs), 0);
  p.holdY.assign(static_cast<std::size_t>(c.slabs), 0);
  if (c.axis) p.holdX[0] = 1;
  auto at = [&](int n, int count) { return count == 1 ? 0.0 : -1.0 + 2.0 * n / (count - 1); };
  for (int k = 0; k < c.slabs; ++k)
    for (int i = 0; i < c.nx; ++i)
      for (int j = 0; j < c.ny; ++j) {
        const double x = at(i, c.nx), y = at(j, c.ny);
        const double s = c.surface == Surface::kFlat ? 0.0 : c.surface == Surface::kBowl ? 0.01 * (x * x + y * y) : bump(gen);
        p.nodes.push_back({k, x, y, s});
      }
  const int per = c.nx * c.ny;
  for (int j = 0; j < c.ny; ++j) {
    if (c.joined)
      for (int k = 0; k + 1 < c.slabs; ++k) p.dowels.push_back({k * per + (c.nx - 1) * c.ny + j, (k + 1) * per + j, 0.0, 0.02});
    if (c.neighbour != 0) p.dowels.push_back({j, -1, c.neighbour, c.gap});
  }
  return p;
}

// The same problem in the reference's terms, built from the nodes and dowels anew.
LeastLiftModel ModelOf(const RestingProblem& p) {
  LeastLiftModel m;
  m.terms = static_cast<std::size_t>(3 * p.slabs);
  auto row = [&](int node, double sign, std::vector<double>& r) {
    const RestingNode& n = p.nodes[static_cast<std::size_t>(node)];
    const auto o = static_cast<std::size_t>(3 * n.slab);
    r[o] += sign, r[o + 1] += sign * n.x, r[o + 2] += sign * n.y;
  };
  for (std::size_t i = 0; i < p.nodes.size(); ++i) {
    std::vector<double> r(m.terms, 0.0);
    row(static_cast<int>(i), 1, r);
    m.rows.push_back(r);
    m.targets.push_back(p.nodes[i].surface);
    m.limits.push_back(r);  // the lift, surface less deflection, >= 0
    m.bounds.push_back(p.nodes[i].surface);
  }
  for (const RestingDowel& d : p.dowels)
    for (const double sign : {1.0, -1.0}) {
      std::vector<double> r(m.terms, 0.0);
      row(d.node, sign, r);
      if (d.other >= 0) row(d.other, -sign, r);
      m.limits.push_back(r);
      m.bounds.push_back(d.gap + (d.other >= 0 ? 0.0 : sign * d.fixed));
    }
  for (int k = 0; k < p.slabs; ++k) {
    const auto o = static_cast<std::size_t>(3 * k);
    for (const std::size_t t : {o + 1, o + 2}) {
      if (!(t == o + 1 ? p.holdX : p.holdY)[static_cast<std::size_t>(k)]) continue;
      for (const double sign : {1.0, -1.0}) {
        std::vector<double> r(m.terms, 0.0);
        r[t] = sign;
        m.limits.push_back(r);
        m.bounds.push_back(0);
      }
    }
  }
  return m;
}

class LeastLiftRestTest : public ::testing::TestWithParam<RestCase> {};

TEST_P(LeastLiftRestTest, PlanesAreTheOptimumOfEverySet) {
  const RestCase& c = GetParam();
  const RestingProblem p = ProblemOf(c);
  const std::vector<double> planes = LeastLiftPlanes(p);
  const std::vector<double> reference = testing::LeastLiftByEverySet(ModelOf(p));
  ASSERT_EQ(reference.empty(), !c.rests) << "the reference disagrees with the case";
  ASSERT_EQ(planes.empty(), !c.rests);
  if (!c.rests) return;
  ASSERT_EQ(planes.size(), reference.size());
  // The program keeps the dowels a hair short of their gap: a few 1E-8 of the deflections.
  for (std::size_t i = 0; i < planes.size(); ++i) EXPECT_NEAR(planes[i], reference[i], 1e-7) << "term " << i;
  // Its nodes are off the surface, and the dowels within their gap.
  for (const RestingNode& n : p.nodes) {
    const double* u = planes.data() + 3 * n.slab;
    EXPECT_LE(u[0] + u[1] * n.x + u[2] * n.y, n.surface + 1e-9);
  }
}

// Problems of many conditions, as whole runs form them (three slabs of 5 x 5 nodes in a row, the first
// beside a held slab's edge; many conditions meet at the optimum where that edge lies on the surface
// within the gap): the same optimum as Hildreth's ascent of the dual, every condition met.
TEST(LeastLiftRest, ManyConditionsReachTheOptimumOfTheDualAscent) {
  for (const RestCase& c : {RestCase{"RowBesideALiftedEdge", 3, 5, 5, Surface::kRandom, true, -0.03, 0.02, false, true},
                            RestCase{"RowBesideAnEdgeNearlyOnTheSurface", 3, 5, 5, Surface::kFlat, true, 0.0199, 0.02, false, true},
                            RestCase{"BowlBesideAnEdgeOnTheSurface", 2, 5, 5, Surface::kBowl, true, 0.005, 0.005, false, true}}) {
    const RestingProblem p = ProblemOf(c);
    const std::vector<double> planes = LeastLiftPlanes(p);
    const std::vector<double> reference = testing::LeastLiftByDualAscent(ModelOf(p));
    ASSERT_EQ(planes.size(), reference.size()) << c.name;
    for (std::size_t i = 0; i < planes.size(); ++i) EXPECT_NEAR(planes[i], reference[i], 1e-6) << c.name << ": term " << i;
    for (const RestingNode& n : p.nodes) {
      const double* u = planes.data() + 3 * n.slab;
      EXPECT_LE(u[0] + u[1] * n.x + u[2] * n.y, n.surface + 1e-9) << c.name;
    }
    for (const RestingDowel& d : p.dowels) {
      auto w = [&](int node) {
        const RestingNode& n = p.nodes[static_cast<std::size_t>(node)];
        const double* u = planes.data() + 3 * n.slab;
        return u[0] + u[1] * n.x + u[2] * n.y;
      };
      EXPECT_LE(std::fabs(w(d.node) - (d.other >= 0 ? w(d.other) : d.fixed)), d.gap + 1e-9) << c.name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rests, LeastLiftRestTest,
    ::testing::Values(
        RestCase{"FlatSurfaceTouchesEverywhere", 1, 3, 3, Surface::kFlat, false, 0, 0, false, true},
        RestCase{"BowlTouchesAtItsLowestNode", 1, 3, 3, Surface::kBowl, false, 0, 0, false, true},
        RestCase{"RandomSurface", 1, 3, 3, Surface::kRandom, false, 0, 0, false, true},
        RestCase{"LiftedNeighbourTiltsIt", 1, 3, 2, Surface::kRandom, false, -0.05, 0.02, false, true},
        RestCase{"SunkNeighbourWithinTheGap", 1, 3, 2, Surface::kFlat, false, 0.015, 0.02, false, true},
        RestCase{"TwoSlabsJoinedByGapDowels", 2, 3, 2, Surface::kRandom, true, -0.04, 0.02, false, true},
        RestCase{"AxisHoldsItsTurn", 1, 3, 3, Surface::kRandom, false, -0.05, 0.02, true, true},
        RestCase{"NodesOnOneLine", 1, 4, 1, Surface::kRandom, false, 0, 0, false, false},
        RestCase{"NoRestWithinTheGap", 1, 3, 2, Surface::kFlat, false, 0.1, 0.02, false, false}),
    [](const ::testing::TestParamInfo<RestCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave::slab
