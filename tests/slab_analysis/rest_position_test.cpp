// A slab that only nodes at nil reaction hold (without weight, it hangs on a joint's springs and turns
// about the joint line until nodes touch) may rest anywhere along that turn where no node is below the
// subgrade: its loads do not fix where. It is shown where its nodes lift least, a position that does not
// depend on how the nodes are numbered, and that is symmetric where the problem is; the report says
// that its loads do not fix its position.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "slab_run_support.h"
#include "support/slab_layout.h"

namespace pave::slab::testing {
namespace {

using pave::testing::SlabLayout;

struct RestCase {
  const char* name;
  SlabLayout layout;
  std::set<int> free;  // the slabs (as made, from 1) whose position the loads leave free
};
void PrintTo(const RestCase& c, std::ostream* os) { *os << c.name; }

SlabLayout Weightless(int cols, SlabLayout::Foundation foundation, bool away) {
  SlabLayout l;
  l.cols = cols;
  l.joint = SlabLayout::Joint::kSpring;
  l.foundation = foundation;
  l.weight = false;
  l.away = away;
  return l;
}

// The slabs that the report names as not fixed by their loads.
std::set<int> NamedFree(const std::string& report) {
  std::set<int> slabs;
  const std::string text = "THE LOADS DO NOT FIX THE POSITION OF SLAB NO. ";
  for (std::size_t at = report.find(text); at != std::string::npos; at = report.find(text, at + 1))
    slabs.insert(std::stoi(report.substr(at + text.size())));
  return slabs;
}

class RestPosition : public ::testing::TestWithParam<RestCase> {};

TEST_P(RestPosition, OneSymmetricPositionWhateverTheNumberingAndTheReportSaysSo) {
  const RestCase& c = GetParam();
  const SlabLayout made = c.layout;
  const int per = static_cast<int>(made.xs.size() * made.ys.size()), ny = static_cast<int>(made.ys.size());
  std::map<int, double> first;  // the deflections by node as made, of the first run
  for (const SlabLayout::Numbering numbering :
       {SlabLayout::Numbering::kAsMade, SlabLayout::Numbering::kMirrored, SlabLayout::Numbering::kTransposed})
    for (const SlabVariant& variant : {kBruntola, kLarge})
      for (const std::vector<int>& notcon : {std::vector<int>{}, made.JointNodes(1, 0)}) {
        SlabLayout l = made;
        l.numbering = numbering;
        const std::string what = std::string(variant.large ? "large" : "BRUNTOLA") + ", numbering " +
                                 std::to_string(static_cast<int>(numbering)) + (notcon.empty() ? "" : ", slab 2's joint out");
        const RunResult run = RunText(l.Text(notcon), "REST", variant, "REST.DAT");
        ASSERT_EQ(run.end, RunEnd::Normal) << what << "\n" << run.report;
        ASSERT_EQ(run.report.find("HAD NOT SETTLED"), std::string::npos) << what;
        const std::map<int, double> w = NodeTable(run.report, "DEFLECTIONS OF SLABS (F) ARE:");
        ASSERT_EQ(w.size(), static_cast<std::size_t>(made.Nodes())) << what;
        // The named slabs, numbered in this numbering, are the free slabs as made.
        std::set<int> expected;
        for (const int slab : c.free) expected.insert((l.Map((slab - 1) * per + 1) - 1) / per + 1);
        EXPECT_EQ(NamedFree(run.report), expected) << what;
        for (int n = 1; n <= made.Nodes(); ++n) {
          const double v = w.at(l.Map(n));
          // The mirror image about the slabs' middle line along x.
          const int mirror = n - (n - 1) % ny + (ny - 1 - (n - 1) % ny);
          EXPECT_NEAR(v, w.at(l.Map(mirror)), 1.01e-5) << what << ": node " << n << " and its mirror image " << mirror;
          if (first.empty()) continue;
          EXPECT_NEAR(v, first.at(n), 1.01e-5) << what << ": node " << n << " (as made)";
        }
        if (first.empty())
          for (int n = 1; n <= made.Nodes(); ++n) first[n] = w.at(l.Map(n));
      }
}

INSTANTIATE_TEST_SUITE_P(
    Slabs, RestPosition,
    ::testing::Values(
        // Slab 2 hangs on the springs of the joint the wheel presses and turns until nodes touch.
        RestCase{"AggregatePairOnASolid", Weightless(2, SlabLayout::Foundation::kSolid, false), {2}},
        RestCase{"AggregatePairOnLayers", Weightless(2, SlabLayout::Foundation::kLayered, false), {2}},
        // Slabs 2 and 3 hang on slab 1 and on each other, hinged at their joints: two turns are free.
        RestCase{"AggregateRowOnASolidAway", Weightless(3, SlabLayout::Foundation::kSolid, true), {2, 3}}),
    [](const ::testing::TestParamInfo<RestCase>& info) { return std::string(info.param.name); });

// Slabs 2 and 3 of a weightless row of three with aggregate joints, the wheel in the middle of slab 1,
// hang on slab 1 and on each other: slab 2 turns about its joint with slab 1 (its deflection growing by
// d2 x / 180 at x from that joint), and slab 3 follows slab 2's far edge and turns about it (d2 + d3 x /
// 180). Of the positions where two nodes off the joints touch and none is below the subgrade, the run
// must show the one whose nodes lift least (the sum of the squares of their lifts), found here by
// trying every pair of nodes in those two motions.
TEST(RestPositionTest, ARowOfThreeRestsWhereItsNodesLiftLeast) {
  const SlabLayout l = Weightless(3, SlabLayout::Foundation::kSolid, true);
  const int nx = static_cast<int>(l.xs.size()), ny = static_cast<int>(l.ys.size()), per = nx * ny;
  // The deflection that the motion (d2, d3) adds at node n of slab 2 or 3.
  auto along = [&](int n, double d2, double d3) {
    const double x = l.xs[static_cast<std::size_t>((n - 1) % per / ny)] / 180;
    return (n - 1) / per == 1 ? d2 * x : d2 + d3 * x;
  };
  std::vector<int> moving, resting;
  for (int n = per + 1; n <= 3 * per; ++n) {
    moving.push_back(n);
    const int i = (n - 1) % per / ny;
    if (i > 0 && ((n - 1) / per == 2 || i < nx - 1)) resting.push_back(n);
  }
  for (const SlabVariant& variant : {kBruntola, kLarge}) {
    const std::string what = variant.large ? "large" : "BRUNTOLA";
    // How far each node lies above the subgrade, once the contact is settled.
    std::vector<double> lift(static_cast<std::size_t>(l.Nodes()) + 1);
    SlabExtensions ext = DefaultSlabExtensions();
    const SlabExtensions::Step contact = ext.SolCon;
    ext.SolCon = [&](SlabRun& r) {
      contact(r);
      for (int n = 1; n <= l.Nodes(); ++n)
        lift[static_cast<std::size_t>(n)] = static_cast<double>(r.s.SUBD(n)) - r.s.F(3 * (n - 1) + 1);
    };
    const RunResult run = RunText(l.Text({}), "ROW", variant, "ROW.DAT", ext);
    ASSERT_EQ(run.end, RunEnd::Normal) << what << "\n" << run.report;
    // The sum of the squares of the lifts once moved by (d2, d3), and whether no node is then below the
    // subgrade by more than the tables show.
    auto squares = [&](double d2, double d3, bool& off) {
      double sum = 0;
      off = true;
      for (const int n : moving) {
        const double g = lift[static_cast<std::size_t>(n)] - along(n, d2, d3);
        off = off && g >= -5e-6;
        sum += g * g;
      }
      return sum;
    };
    bool off = false;
    const double shown = squares(0, 0, off);
    EXPECT_TRUE(off) << what << ": a node lies below the subgrade";
    double least = -1;
    for (std::size_t a = 0; a < resting.size(); ++a)
      for (std::size_t b = a + 1; b < resting.size(); ++b) {
        // The motion that brings nodes p and q onto the subgrade: along(n, d2, d3) = lift(n) at both.
        const int p = resting[a], q = resting[b];
        const double a11 = along(p, 1, 0), a12 = along(p, 0, 1), a21 = along(q, 1, 0), a22 = along(q, 0, 1);
        const double det = a11 * a22 - a12 * a21;
        if (std::fabs(det) < 1e-9) continue;
        const double gp = lift[static_cast<std::size_t>(p)], gq = lift[static_cast<std::size_t>(q)];
        const double sum = squares((gp * a22 - a12 * gq) / det, (a11 * gq - a21 * gp) / det, off);
        if (off) least = least < 0 ? sum : std::min(least, sum);
      }
    ASSERT_GE(least, 0) << what << ": no position rests on two nodes";
    EXPECT_LE(shown, least * 1.001) << what;
  }
}

}  // namespace
}  // namespace pave::slab::testing
