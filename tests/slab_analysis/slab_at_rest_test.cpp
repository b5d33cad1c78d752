// A slab that carries nothing, joined by dowels whose gap the loads of its neighbour never close, has
// no position of its own: it is shown at rest where its nodes lift least, and the run ends normally.
// Two weightless slabs on a liquid, the wheel on slab 1 away from the joint, dowels with a gap of .02
// in. (English and SI units): slab 2 lies flat on the subgrade; and with a gap of .001 in., less than
// slab 1's joint edge curls up (.0016 in. at its corners): slab 2 must lift at its joint and tilts. In both builds the report says that the loads do not fix slab 2's position;
// slab 2 lies as a plane (it is not bent), on or above the subgrade and touching it, its dowels within
// their gap and bearing nothing, and both builds print the same deflections.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "slab_run_support.h"
#include "weightless_outcome.h"

namespace pave::slab::testing {

namespace {

using Joint = JointedPair::Joint;

struct RestCase {
  const char* name;
  JointedPair pair;
  double gdc;  // in. (the pair's own .02 unless narrower)
};
void PrintTo(const RestCase& c, std::ostream* os) { *os << c.name; }

// The largest miss of the least-squares plane through slab 2's deflections.
double MissOfPlane(const JointedPair& p, const std::map<int, double>& w) {
  const std::vector<double> xs = p.X(), ys = p.Y();
  const int per = p.nx * p.ny;
  double m[3][4] = {};
  auto terms = [&](int k, double* t) {
    t[0] = 1, t[1] = xs[static_cast<std::size_t>(k / p.ny)], t[2] = ys[static_cast<std::size_t>(k % p.ny)];
  };
  for (int k = 0; k < per; ++k) {
    double t[3];
    terms(k, t);
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) m[i][j] += t[i] * t[j];
      m[i][3] += t[i] * w.at(per + k + 1);
    }
  }
  // Gaussian elimination of the normal equations.
  for (int c = 0; c < 3; ++c)
    for (int i = c + 1; i < 3; ++i) {
      const double f = m[i][c] / m[c][c];
      for (int j = c; j < 4; ++j) m[i][j] -= f * m[c][j];
    }
  double u[3];
  for (int i = 2; i >= 0; --i) {
    u[i] = m[i][3];
    for (int j = i + 1; j < 3; ++j) u[i] -= m[i][j] * u[j];
    u[i] /= m[i][i];
  }
  double miss = 0;
  for (int k = 0; k < per; ++k) {
    double t[3];
    terms(k, t);
    miss = std::max(miss, std::fabs(w.at(per + k + 1) - (u[0] + u[1] * t[1] + u[2] * t[2])));
  }
  return miss;
}

class SlabAtRestTest : public ::testing::TestWithParam<RestCase> {};

TEST_P(SlabAtRestTest, EndsNormallyWithTheSlabAtRestWhereItsNodesLiftLeast) {
  const JointedPair& p = GetParam().pair;
  const int per = p.nx * p.ny;
  const double gdc = (p.si ? 2.54 : 1.0) * GetParam().gdc;
  const std::string own = GenNum(static_cast<float>(p.si ? .02 * 2.54 : .02)) + " 0  (35)";
  const std::string data = Replace(p.Text({}), own, GenNum(static_cast<float>(gdc)) + " 0  (35)");
  ASSERT_NE(data.find(GenNum(static_cast<float>(gdc)) + " 0  (35)"), std::string::npos);
  std::vector<std::map<int, double>> deflections;
  for (const SlabVariant& variant : {kBruntola, kLarge}) {
    SCOPED_TRACE(variant.large ? "large" : "BRUNTOLA");
    const RunResult run = RunText(data, "REST", variant, "REST.DAT");
    ASSERT_EQ(run.end, RunEnd::Normal) << (run.host.messages.empty() ? run.report : run.host.messages.front());
    EXPECT_EQ(run.host.messages, std::vector<std::string>{kExitText});
    EXPECT_NE(run.report.find("THE LOADS DO NOT FIX THE POSITION OF SLAB NO. 2: IT CARRIES NO LOAD AND THE DOWELS OF "
                              "ITS JOINTS DO NOT BEAR WITHIN THEIR GAP, SO IT IS SHOWN AT REST WHERE ITS NODES LIFT LEAST"),
              std::string::npos);
    EXPECT_EQ(run.report.find("POSITION OF SLAB NO. 1"), std::string::npos);
    const std::map<int, double> w = NodeTable(run.report, "DEFLECTIONS OF SLABS (F) ARE:");
    const std::map<int, double> gap = NodeTable(run.report, "THE GAP (GAP) AT EACH NODE IS:");
    ASSERT_EQ(w.size(), static_cast<std::size_t>(2 * per));
    ASSERT_EQ(gap.size(), static_cast<std::size_t>(2 * per));
    // A plane, to the rounding of the table.
    EXPECT_LE(MissOfPlane(p, w), 1.5e-5);
    // On or above the subgrade (upward negative), and touching it.
    double least = 1e30;
    for (int n = per + 1; n <= 2 * per; ++n) {
      EXPECT_LE(w.at(n), 1.01e-5) << "node " << n << " below the subgrade";
      EXPECT_NEAR(gap.at(n), std::max(0.0, -w.at(n)), 1.01e-5) << "node " << n;
      least = std::min(least, -w.at(n));
    }
    EXPECT_LE(least, 1.01e-5);
    // Where slab 1's joint edge lifts by more than the gap, slab 2 lifts with it: its joint side by
    // as much as the corners of that edge less the gap.
    const double corner = -w.at(per);
    EXPECT_NEAR(-w.at(per + 1), std::max(0.0, corner - gdc), 1.01e-5);
    // Its dowels within their gap, bearing nothing.
    for (int k = 1; k <= p.ny; ++k) {
      const int a = per - p.ny + k, b = per + k;
      EXPECT_LE(std::fabs(w.at(a) - w.at(b)), gdc + 1.01e-5) << "pair " << a << " " << b;
    }
    for (const auto& [node, shear] : JointShears(run.report, 1)) EXPECT_EQ(shear, 0.0) << "node " << node;
    deflections.push_back(w);
  }
  ASSERT_EQ(deflections.size(), 2u);
  for (const auto& [n, v] : deflections.front()) EXPECT_NEAR(deflections.back().at(n), v, 1.01e-5) << "node " << n;
}

INSTANTIATE_TEST_SUITE_P(Weightless, SlabAtRestTest,
                         ::testing::Values(RestCase{"LiquidWheelAway", Weightless(Joint::kGap, false, true, true, false), .02},
                                           RestCase{"LiquidWheelAwaySI", Weightless(Joint::kGap, false, true, true, true), .02},
                                           RestCase{"LiquidWheelAwayNarrowGap", Weightless(Joint::kGap, false, true, true, false), .001}),
                         [](const ::testing::TestParamInfo<RestCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave::slab::testing
