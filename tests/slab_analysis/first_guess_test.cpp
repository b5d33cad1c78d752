// A first guess of contact that leaves every node out of contact holds nothing up. Where the contact
// cycles find the contact, the answer does not depend on the guess: the cycles start from full contact
// instead, the report says so, and what follows is the run of a first guess that lists no node. Where
// they do not (NCYCLE 1), the contact given is the one solved, and nothing holds the slabs up. A guess
// whose nodes in contact leave a slab free to turn where its loads do work is taken so as well.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "slab_run_support.h"
#include "support/jointed_slabs.h"
#include "support/slab_layout.h"

namespace pave::slab {
namespace {

using pave::testing::JointedPair;
using testing::Replace;
using testing::RunSlabText;
using testing::SlabReportRun;
using pave::testing::SlabLayout;

constexpr const char* kFullContactNote =
    "NO NODE OF THE SLABS IS IN CONTACT AT FIRST (NOTCON), WHICH HOLDS NOTHING UP, SO THE CONTACT CYCLES START WITH "
    "EVERY NODE IN CONTACT.";

struct GuessCase {
  const char* name;
  JointedPair::Joint joint;
  bool liquid, layered, si, weight;
};

void PrintTo(const GuessCase& c, std::ostream* os) { *os << c.name; }

JointedPair PairOf(const GuessCase& c) {
  JointedPair p;
  p.joint = c.joint;
  p.liquid = c.liquid;
  p.layered = c.layered;
  p.si = c.si;
  p.weight = c.weight;
  p.nx = p.ny = 5;
  p.xs = {0, 20, 90, 160, 180};
  p.ys = {0, 24, 72, 120, 144};
  return p;
}

std::vector<int> EveryNode(const JointedPair& p) {
  std::vector<int> all;
  for (int n = 1; n <= p.Nodes(); ++n) all.push_back(n);
  return all;
}

// The report from the storage plan on: what the run solved, after the echo of its input.
std::string Solved(const std::string& report) { return report.substr(report.find("HALF BAND WIDTH (NB)")); }

class FirstGuessTest : public ::testing::TestWithParam<GuessCase> {};

TEST_P(FirstGuessTest, NothingOutOfContactIsTakenAsFullContact) {
  const JointedPair p = PairOf(GetParam());
  for (const SlabVariant* variant : {&kBruntola, &kLarge}) {
    const SlabReportRun none = RunSlabText("NONE", p.Text({}), *variant);
    const SlabReportRun all = RunSlabText("ALL", p.Text(EveryNode(p)), *variant);
    ASSERT_EQ(none.end, RunEnd::Normal);
    ASSERT_EQ(all.end, RunEnd::Normal) << all.messages[0];
    EXPECT_EQ(all.messages, std::vector<std::string>{kExitText});
    const std::string note = std::string("\r\n") + kFullContactNote + "\r\n";
    std::string solved = Solved(all.report);
    ASSERT_NE(solved.find(note), std::string::npos);
    // Said once, before the first cycle; the rest is the run of a guess that lists no node.
    EXPECT_LT(solved.find(note), solved.find("AND CYCLE NO."));
    solved = Replace(solved, note, "");
    EXPECT_EQ(solved.find(kFullContactNote), std::string::npos);
    EXPECT_EQ(solved, Solved(none.report));
  }
}

// Where the contact given is the one solved, a contact that holds nothing up still stops the run.
TEST_P(FirstGuessTest, OneContactCycleStillNeedsSomethingToHoldTheSlabs) {
  const JointedPair p = PairOf(GetParam());
  const std::string data = Replace(p.Text(EveryNode(p)), "  30  0  0  0  0  0 ", "  1  0  0  0  0  0 ");
  ASSERT_NE(data, p.Text(EveryNode(p)));
  for (const SlabVariant* variant : {&kBruntola, &kLarge}) {
    const SlabReportRun run = RunSlabText("ONECYCLE", data, *variant);
    EXPECT_EQ(run.end, RunEnd::InputStop);
    ASSERT_FALSE(run.messages.empty());
    EXPECT_NE(run.messages[0].find("NO NODE OF THE SLABS IS IN CONTACT WITH THE FOUNDATION IN CONTACT CYCLE 1 OF PERIOD "
                                   "1, SO NOTHING HOLDS THEM UP AND COMPUTATION STOPS."),
              std::string::npos)
        << run.messages[0];
    EXPECT_EQ(run.report.find(kFullContactNote), std::string::npos);
  }
}

// A weightless slab of 6 x 3 nodes with its edges out of contact at first rests on its middle line of
// nodes, free to turn about it under a wheel on its edge: the cycles start again from full contact, say
// so once, after their first cycle, and end at the answer of full contact. With one contact cycle
// (NCYCLE 1) the guess is the contact solved, and the run stops: the slab finds no balance.
TEST(FirstGuessTest, AGuessThatLeavesASlabFreeToTurnIsTakenAsFullContact) {
  SlabLayout slab;
  slab.cols = 1;
  slab.foundation = SlabLayout::Foundation::kSolid;
  slab.weight = false;
  slab.xs = SlabLayout::Even(6, 180);
  slab.ys = SlabLayout::Even(3, 144);
  slab.wheelAt = {{0, 0, 85, 95, 0, 10}};
  const std::string note = "\r\nTHE NODES IN CONTACT AT FIRST (NOTCON) LEAVE SLAB 1 FREE TO MOVE WHERE ITS LOADS DO WORK, "
                           "SO THE CONTACT CYCLES START AGAIN WITH EVERY NODE IN CONTACT.\r\n";
  for (const SlabVariant* variant : {&kBruntola, &kLarge}) {
    const SlabReportRun full = RunSlabText("FULL", slab.Text({}), *variant);
    const SlabReportRun edges = RunSlabText("EDGES", slab.Text(slab.EdgeNodes()), *variant);
    ASSERT_EQ(full.end, RunEnd::Normal);
    ASSERT_EQ(edges.end, RunEnd::Normal) << edges.messages[0];
    EXPECT_EQ(edges.messages, std::vector<std::string>{kExitText});
    const std::string solved = Solved(edges.report);
    const std::size_t said = solved.find(note);
    ASSERT_NE(said, std::string::npos);
    EXPECT_EQ(solved.find(note, said + 1), std::string::npos);
    EXPECT_LT(solved.find("AND CYCLE NO. 1"), said);
    EXPECT_LT(said, solved.find("AND CYCLE NO. 2"));
    EXPECT_EQ(Solved(full.report).find(note), std::string::npos);
    const std::string smax = "MAXIMUM STRESS (SMAX) IN LAYER 1";
    ASSERT_NE(full.report.rfind(smax), std::string::npos);
    EXPECT_EQ(edges.report.substr(edges.report.rfind(smax)), full.report.substr(full.report.rfind(smax)));

    SlabLayout once = slab;
    once.ncycle = 1;
    const SlabReportRun run = RunSlabText("ONECYCLE", once.Text(slab.EdgeNodes()), *variant);
    EXPECT_EQ(run.end, RunEnd::InputStop);
    ASSERT_FALSE(run.messages.empty());
    EXPECT_NE(run.messages[0].find("FIND NO BALANCE, SO COMPUTATION STOPS."), std::string::npos) << run.messages[0];
    EXPECT_EQ(run.report.find(note), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, FirstGuessTest,
    ::testing::Values(GuessCase{"GapDowelsOnALiquidInSI", JointedPair::Joint::kGap, true, false, true, true},
                      GuessCase{"DowelsOnLayers", JointedPair::Joint::kDoweled, false, true, false, true},
                      GuessCase{"WeightlessAggregateOnASolid", JointedPair::Joint::kSpring, false, false, false, false}),
    [](const ::testing::TestParamInfo<GuessCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave::slab
