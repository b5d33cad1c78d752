// Two slab layers against the one slab that is the same plate: bonded layers of one concrete are one
// slab of their whole thickness, of two concretes the slab of their transformed section; layers that
// slide on each other bend as one slab of the sum of their rigidities. The layers' stresses follow from
// the one slab's by the distances of their bottoms from the axes they bend about.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "slab_run_support.h"
#include "support/file_text.h"

namespace pave::slab::testing {
namespace {

// The rows of every stress table of a report, in the order printed: node, layer and the six stresses.
struct StressRow {
  int node = 0, layer = 0;
  std::vector<double> values;
};
std::vector<StressRow> StressRows(const std::string& report) {
  std::vector<StressRow> rows;
  std::istringstream in(report);
  bool inTable = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("NODE LAYER STRESS X", 0) == 0) {
      inTable = true;
      continue;
    }
    if (!inTable) continue;
    std::istringstream ls(line);
    StressRow r;
    r.values.resize(6);
    if (!(ls >> r.node >> r.layer >> r.values[0] >> r.values[1] >> r.values[2] >> r.values[3] >> r.values[4] >>
          r.values[5])) {
      inTable = false;
      continue;
    }
    rows.push_back(r);
  }
  return rows;
}

// Two slab layers of one Poisson's ratio, and the one slab of the first layer's concrete that bends as
// they do: of the same flexural rigidity, so that it takes the same deflections and curvatures.
struct LayersCase {
  const char* name;
  double t1, t2, ym1, ym2;
  bool bonded;
};
void PrintTo(const LayersCase& c, std::ostream* os) { *os << c.name; }

struct OneSlab {
  double thickness;     // of the first layer's concrete
  double upper, lower;  // each layer's stresses at its bottom over the one slab's at its bottom
};

// Bonded layers bend about the neutral axis of the section transformed into the first layer's
// concrete; sliding ones each about its own middle. A layer's stress at its bottom is its modulus
// times the curvature times the distance of its bottom from its axis; the one slab's is its modulus
// times the curvature times half its thickness.
OneSlab SameBending(const LayersCase& c) {
  const double R = c.ym2 / c.ym1, t1 = c.t1, t2 = c.t2;
  if (!c.bonded) {
    const double h = std::cbrt(t1 * t1 * t1 + R * t2 * t2 * t2);
    return {h, t1 / h, R * t2 / h};
  }
  const double d = (0.5 * t1 * t1 + R * t2 * (t1 + 0.5 * t2)) / (t1 + R * t2);
  const double inertia = t1 * t1 * t1 / 12 + t1 * (0.5 * t1 - d) * (0.5 * t1 - d) +
                         R * (t2 * t2 * t2 / 12 + t2 * (t1 + 0.5 * t2 - d) * (t1 + 0.5 * t2 - d));
  const double h = std::cbrt(12 * inertia);
  return {h, (t1 - d) / (h / 2), R * (t1 + t2 - d) / (h / 2)};
}

std::string Number(double v) {
  std::ostringstream out;
  out.precision(9);
  out << v;
  return out.str();
}

// SLA4 (a slab with three printed nodes, two periods, three load groups on a solid foundation) with
// its slab record changed; with two layers, the second of the first's unit weight and strength.
std::string Sla4(const std::string& layers, bool two, bool bonded) {
  std::string data = pave::testing::ExampleText("SLA4");
  if (two) {
    data = Replace(data, " 1  1  0  0  3  0  0  0", bonded ? " 2  1  0  0  3  0  1  0" : " 2  1  0  0  3  0  0  0");
    data = Replace(data, " 0  150   0   600   0   .000005", " 0  150   150   600   600   .000005");
  }
  return Replace(data, " 8   .15   4000000   (10)", layers + "   (10)");
}

class TwoLayersAsOneSlab : public ::testing::TestWithParam<LayersCase> {};

TEST_P(TwoLayersAsOneSlab, HaveTheOneSlabsStressesScaledByTheirDistancesFromTheirAxes) {
  const LayersCase& c = GetParam();
  const OneSlab same = SameBending(c);
  const RunResult one = RunText(Sla4(" " + Number(same.thickness) + "   .15   " + Number(c.ym1), false, false),
                                std::string(c.name) + "_one");
  const RunResult two = RunText(Sla4(" " + Number(c.t1) + "   .15   " + Number(c.ym1) + "   " + Number(c.t2) +
                                         "   .15   " + Number(c.ym2),
                                     true, c.bonded),
                                std::string(c.name) + "_two");
  ASSERT_EQ(one.end, RunEnd::Normal) << (one.host.messages.empty() ? "" : one.host.messages.front());
  ASSERT_EQ(two.end, RunEnd::Normal) << (two.host.messages.empty() ? "" : two.host.messages.front());
  const std::vector<StressRow> single = StressRows(one.report), layered = StressRows(two.report);
  ASSERT_EQ(single.size(), 18u);  // three nodes, six load cases
  ASSERT_EQ(layered.size(), 2 * single.size());
  // The stresses are printed to three decimals; the equations of two plates whose stiffnesses differ
  // in their last digits give, solved in single precision, stresses apart by up to a few parts in
  // 10000 of the largest.
  double largest = 0;
  for (const StressRow& r : single) largest = std::max({largest, std::fabs(r.values[0]), std::fabs(r.values[1])});
  const double off = 2e-3 + 3e-4 * largest * std::max(std::fabs(same.upper), std::fabs(same.lower));
  for (std::size_t i = 0; i < single.size(); ++i) {
    for (int L = 1; L <= 2; ++L) {
      const StressRow& row = layered[2 * i + static_cast<std::size_t>(L) - 1];
      SCOPED_TRACE("node " + std::to_string(single[i].node) + " layer " + std::to_string(L) + " in table " +
                   std::to_string(i / 3 + 1));
      ASSERT_EQ(row.node, single[i].node);
      ASSERT_EQ(row.layer, L);
      const double factor = L == 1 ? same.upper : same.lower;
      // The stresses along x and y.
      for (std::size_t k = 0; k < 2; ++k) EXPECT_NEAR(row.values[k], factor * single[i].values[k], off);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layers, TwoLayersAsOneSlab,
    ::testing::Values(
        // Of one concrete, bonded layers of 3 and 5 in. are the 8 in. slab: the bottom of the upper
        // layer 1 in. below the neutral axis, -1/4 of the slab's stress.
        LayersCase{"BondedLayersOfOneConcrete", 3, 5, 4e6, 4e6, true},
        LayersCase{"BondedLayersOfTwoConcretes", 3, 5, 4e6, 8e6, true},
        LayersCase{"SlidingEqualLayers", 4, 4, 4e6, 4e6, false},
        LayersCase{"SlidingLayersOfTwoConcretes", 5, 3, 4e6, 2e6, false}),
    [](const ::testing::TestParamInfo<LayersCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave::slab::testing
