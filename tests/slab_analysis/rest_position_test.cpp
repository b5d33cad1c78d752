// A slab that only nodes at nil reaction hold (without weight, it hangs on a joint's springs and turns
// about the joint line until nodes touch) may rest anywhere along that turn where no node is below the
// subgrade: its loads do not fix where. It is shown where its nodes lift least, a position that does not
// depend on how the nodes are numbered, and that is symmetric where the problem is; the report says
// that its loads do not fix its position.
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

}  // namespace
}  // namespace pave::slab::testing
