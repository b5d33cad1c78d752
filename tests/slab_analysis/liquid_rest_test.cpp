// Weightless slabs on a liquid that only nodes at nil reaction hold along a motion of theirs: a slab
// beyond a doweled joint rests on its joint line and turns about it until nodes of its next column
// touch; a row of curled slabs balances on the line under the wheel. Where they rest is not fixed by
// the balance; they are shown where their nodes lift least, whatever the mesh's numbering, the first
// guess or the build, and the report says so. Against the independent solution of the same model
// (tests/support/shared_point_reference.h: the plates, the dowels' springs, a spring of the modulus
// times its area under each node in contact, contact by an active set in double precision).
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "slab_run_support.h"
#include "support/shared_point_reference.h"
#include "support/slab_layout.h"

namespace pave::slab::testing {
namespace {

using pave::testing::SlabLayout;
using Numbering = SlabLayout::Numbering;

constexpr const char* kRestsWhereItLiftsLeast =
    ": ONLY NODES AT NIL REACTION HOLD IT, AND IT IS SHOWN AT REST WHERE ITS NODES LIFT LEAST";

// A pair of 120 x 144 in. slabs of 6 x 8 nodes, 8 in. thick, doweled, without weight, on a soft liquid
// (25 pci), the wheel in the middle of slab 1: slab 2 hangs on the dowels and rests on its joint line.
SlabLayout HangingPair() {
  SlabLayout l;
  l.cols = 2;
  l.joint = SlabLayout::Joint::kDoweled;
  l.foundation = SlabLayout::Foundation::kLiquid;
  l.weight = false;
  l.k = 25;
  l.xs = SlabLayout::Even(6, 120);
  l.ys = SlabLayout::Even(8, 144);
  l.wheelAt = {{0, 0, 55, 65, 67, 77}};
  return l;
}

// The same model as the independent solution has it.
pave::testing::SharedPointPair ModelOf(const SlabLayout& l) {
  pave::testing::SharedPointPair m;
  m.xs = l.xs;
  m.ys = l.ys;
  m.thick = l.thick;
  m.subgrade = l.k;
  m.spring = pave::testing::DowelSpring(1, 12, .25, 1.5e6, 29e6, .3);
  const SlabLayout::Area w = l.Wheel();
  m.AddPressure(0, w.x1, w.x2, w.y1, w.y2, 90);
  return m;
}

// Each build from full contact, from every node out and from slab 2's joint nodes out, in each
// numbering, ends at the independent solution: every node's deflection, and slab 2 named as resting
// where its nodes lift least. Numbered mirrored, the single-precision solution turned slab 2 about
// its joint line by what its far edge showed 0.6 % apart.
TEST(LiquidRestTest, AHangingSlabRestsAsTheIndependentSolutionInEveryNumbering) {
  const SlabLayout made = HangingPair();
  const pave::testing::SharedPointAnswer ref =
      pave::testing::SolveSharedPointPair(ModelOf(made), std::vector<char>(static_cast<std::size_t>(made.Nodes()) + 1, 1), true);
  ASSERT_TRUE(ref.settled);
  double largest = 0;
  for (std::size_t n = 1; n < ref.w.size(); ++n) largest = std::max(largest, std::fabs(ref.w[n]));
  // Slab 2 rests on its joint line and touches, at nil reaction, in its second column.
  const int second = made.Map(6 * 8 + 8 + 4);
  EXPECT_TRUE(ref.contact[static_cast<std::size_t>(second)]);
  EXPECT_NEAR(ref.reaction[static_cast<std::size_t>(second)], 0.0, 1e-6);
  std::vector<int> allOut;
  for (int n = 1; n <= made.Nodes(); ++n) allOut.push_back(n);
  for (const Numbering numbering : {Numbering::kAsMade, Numbering::kMirrored, Numbering::kTransposed})
    for (const SlabVariant& variant : {kBruntola, kLarge})
      for (const std::vector<int>& notcon : {std::vector<int>{}, allOut, made.JointNodes(1, 0)}) {
        SlabLayout l = made;
        l.numbering = numbering;
        const std::string what = std::string(variant.large ? "large" : "BRUNTOLA") + ", numbering " +
                                 std::to_string(static_cast<int>(numbering)) + ", " + std::to_string(notcon.size()) + " nodes out";
        const RunResult run = RunText(l.Text(notcon), "HANGING", variant, "HANGING.DAT");
        ASSERT_EQ(run.end, RunEnd::Normal) << what;
        const std::map<int, double> w = NodeTable(run.report, "DEFLECTIONS OF SLABS (F) ARE:");
        ASSERT_EQ(w.size(), static_cast<std::size_t>(l.Nodes())) << what;
        for (int n = 1; n <= l.Nodes(); ++n)
          EXPECT_NEAR(w.at(l.Map(n)), ref.w[static_cast<std::size_t>(n)], 1e-5 + 0.001 * largest) << what << ": node " << n;
        const int resting = l.Map(6 * 8 + 1) > 6 * 8 ? 2 : 1;
        EXPECT_NE(run.report.find("THE LOADS DO NOT FIX THE POSITION OF SLAB NO. " + std::to_string(resting) + kRestsWhereItLiftsLeast),
                  std::string::npos)
            << what;
      }
}

}  // namespace
}  // namespace pave::slab::testing
