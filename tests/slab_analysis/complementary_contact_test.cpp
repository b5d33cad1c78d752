// Where the contact cycles stop in a contact that breaks a condition of contact (a node in contact
// pulls, one out of contact lies below the subgrade), the contact is finished as the answer of its
// complementarity problem: the run ends normally and settled, and its answer is the one the problem
// has, not the one the path reached (where that answer leaves a slab carrying nothing within its
// dowels' gaps, that slab is shown at rest). The cycles are cut short on purpose (NCYCLE 2 and 3, from
// several first guesses): the finish must reach the answer the full cycles settle to, in both builds.
#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "slab_analysis/contact_finish.h"
#include "slab_run_support.h"
#include "weightless_outcome.h"
#include "common/number_format.h"
#include "support/jointed_slabs.h"
#include "support/slab_layout.h"

namespace pave::slab::testing {
namespace {

using pave::testing::JointedPair;
using Joint = JointedPair::Joint;
using pave::testing::SlabLayout;

// The data file of `p` with its contact cycles limited to `ncycle`.
std::string WithCycles(const JointedPair& p, const std::vector<int>& notcon, int ncycle) {
  const std::string text = p.Text(notcon);
  const std::string cut = Replace(text, "  30  0  0  0  0  0 ", "  " + std::to_string(ncycle) + "  0  0  0  0  0 ");
  EXPECT_NE(cut, text);
  return cut;
}

struct FinishCase {
  const char* name;
  JointedPair pair;
};
void PrintTo(const FinishCase& c, std::ostream* os) { *os << c.name; }

class ContactFinishTest : public ::testing::TestWithParam<FinishCase> {};

TEST_P(ContactFinishTest, CyclesCutShortEndInTheAnswerOfTheFullCycles) {
  const JointedPair& p = GetParam().pair;
  // The answer the full cycles settle to, from full contact in BRUNTOLA.
  const RunResult full = RunText(p.Text({}), "FULL", kBruntola, "FULL.DAT");
  ASSERT_EQ(full.end, RunEnd::Normal) << full.report;
  ASSERT_EQ(full.report.find("HAD NOT SETTLED"), std::string::npos);
  const Outcome answer = OutcomeOf(full.report, p);
  int finished = 0;
  for (const SlabVariant& variant : {kBruntola, kLarge})
    for (const int ncycle : {2, 3})
      for (const std::vector<int>& notcon : Starts(p)) {
        std::string what = std::string(variant.large ? "large" : "BRUNTOLA") + ", NCYCLE " + std::to_string(ncycle) + ", NOTCON";
        for (const int n : notcon) what += " " + std::to_string(n);
        SlabExtensions ext = DefaultSlabExtensions();
        const SlabExtensions::Step contact = ext.SolCon;
        int steps = 0;
        ext.SolCon = [&](SlabRun& r) {
          contact(r);
          ++steps;
        };
        const RunResult run = RunText(WithCycles(p, notcon, ncycle), "CUT", variant, "CUT.DAT", ext);
        ASSERT_EQ(run.end, RunEnd::Normal) << what << "\n" << run.report;
        EXPECT_EQ(run.host.messages, std::vector<std::string>{kExitText}) << what;
        EXPECT_EQ(run.report.find("HAD NOT SETTLED"), std::string::npos) << what;
        const Outcome o = OutcomeOf(run.report, p);
        for (const auto& [n, sump] : o.sump) EXPECT_GE(sump, 0.0) << what << ": node " << n << " pulls";
        EXPECT_NEAR(o.smax, answer.smax, 0.005 * std::fabs(answer.smax)) << what;
        EXPECT_NEAR(o.deflection, answer.deflection, 0.005 * answer.deflection) << what;
        EXPECT_NEAR(o.shear, answer.shear, 0.01 * answer.shear + 0.05) << what;
        if (run.report.find("PERIOD 1 LOAD GROUP 1 AND CYCLE NO. " + std::to_string(ncycle + 1)) != std::string::npos) ++finished;
      }
  // The cut is short enough that some runs needed the finish.
  EXPECT_GT(finished, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Slabs, ContactFinishTest,
    ::testing::Values(FinishCase{"WeightlessDoweledOnLayers", Weightless(Joint::kDoweled, true, false, false, false)},
                      FinishCase{"WeightlessDoweledOnASolidSI", Weightless(Joint::kDoweled, false, false, false, true)},
                      FinishCase{"WeightlessAggregateOnASolid", Weightless(Joint::kSpring, false, false, false, false)},
                      FinishCase{"WeightlessThreeDoweledOnLayers", Weightless(Joint::kDoweled, true, false, false, false, 3)}),
    [](const ::testing::TestParamInfo<FinishCase>& info) { return std::string(info.param.name); });

// Four weightless 5 x 5 slabs in a 2 x 2 (slab 2 above slab 1, slab 3 right of it, slab 4 above slab 3),
// joined by dowels with a gap of .005 in., on a solid; the wheel on slab 1's corner at the point where
// the four meet. Slab 1 tips onto the three nodes nearest the wheel, which carry it by the statics of
// a plate on three points, and slabs 2 to 4 rest within their dowels' gaps, carrying nothing: where
// they lie is not determined by the loads.
std::string FourSlabsAtACorner(const std::vector<int>& notcon, const std::string& dowel = ".875") {
  const auto num = [](double v) { return " " + GenNum(static_cast<float>(v)); };
  std::string grid;
  for (int i = 0; i < 5; ++i) grid += num(45.0 * i);
  for (int i = 0; i < 5; ++i) grid += num(36.0 * i);
  std::string t = " 1  (1) NPROB\r\nFOUR SLABS AT A CORNER\r\n 1  0  1  1  (3) NFOUND NDAMA NPY NLG\r\n 4  4  (4) NSLAB NJOINT\r\n";
  for (const char* sides : {" 0  4  0  1", " 0  2  1  0", " 4  0  0  3", " 2  0  3  0"})
    t += " 5  5" + std::string(sides) + "  (5) NX NY JONO1 JONO2 JONO3 JONO4\r\n";
  t += " 1  25 " + std::to_string(notcon.size()) +
       "  0  0  0  0  0  0  30  0  0  0  0  0  0  (6) NLAYER NNCK NOTCON NGAP NPRINT INPUT NBOND NTEMP NWT NCYCLE NAT1 "
       "NAT2 NSX NSY MDPO NUNIT\r\n";
  t += " 0  0  0  650  0  5E-06  .001  1  (7) TEMP GAMA(1) GAMA(2) PMR(1) PMR(2) CT DEL FMAX\r\n 0  0  0  0  (8) F1(1) F1(2) F2(1) F2(2)\r\n";
  for (int s = 0; s < 4; ++s) t += grid + "  (9) X Y\r\n";
  t += " 8  .15  4000000  (10) T PR YM\r\n 1  (12) NUDL\r\n 0  (13) NCNF\r\n 0  0  (14) NNMX NNMY\r\n"
       " 1  170  180  134  144  90  (15) LS XL1 XL2 YL1 YL2 QQ\r\n";
  if (!notcon.empty()) {
    for (const int n : notcon) t += " " + std::to_string(n);
    t += "  (17) NODNC\r\n";
  }
  t += " 1  (22) FSAF\r\n 15000  .4  (28) YMS PRS\r\n 29000000  .3  (34) YMSB PRSB\r\n";
  for (int j = 0; j < 4; ++j) t += " 0  0  1500000  " + dowel + "  12  .25  .005  0  (35) SPCON1 SPCON2 SCKV BD BS WJ GDC NNAJ\r\n";
  return t;
}

// Slab 1 of the corner alone, with the same wheel: its edges free.
std::string TheLoadedSlabAlone() {
  std::string t = Replace(FourSlabsAtACorner({}), " 4  4  (4) NSLAB NJOINT", " 1  0  (4) NSLAB NJOINT");
  const std::string record = "  (5) NX NY JONO1 JONO2 JONO3 JONO4\r\n";
  t = Replace(t, " 5  5 0  4  0  1" + record, " 5  5 0  0  0  0" + record);
  for (const char* sides : {" 0  2  1  0", " 4  0  0  3", " 2  0  3  0"}) t = Replace(t, " 5  5" + std::string(sides) + record, "");
  const std::string grid = "  (9) X Y\r\n";
  const std::size_t first = t.find(grid) + grid.size(), last = t.rfind(grid) + grid.size();
  t.erase(first, last - first);
  return t.substr(0, t.find(" 29000000  .3  (34)"));
}

// A run of `text`, and the answer of its contact problem as the first contact step forms it.
RunResult RunWithTheProblem(const std::string& text, const SlabVariant& variant, ComplementaryAnswer& answer) {
  SlabExtensions ext = DefaultSlabExtensions();
  const SlabExtensions::Step contact = ext.SolCon;
  ext.SolCon = [&](SlabRun& r) {
    if (answer.flags.empty()) answer = ComplementaryContact(r);
    contact(r);
  };
  return RunText(text, "CORNER", variant, "CORNER.DAT", ext);
}

// What the last contact step left: whether a node in contact pulls, or one out of contact lies below
// the subgrade, by more than the tables show.
struct LastStep {
  int pulling = 0, below = 0;
};

// The program's routines, the contact step recording into `last` what it left at nodes 1..nodes.
SlabExtensions WatchingTheLastStep(LastStep& last, int nodes) {
  SlabExtensions ext = DefaultSlabExtensions();
  ext.SolCon = [&last, nodes, contact = ext.SolCon](SlabRun& r) {
    contact(r);
    last = LastStep{};
    for (int n = 1; n <= nodes; ++n) {
      const double pen = static_cast<double>(r.s.F(3 * (n - 1) + 1)) - r.s.SUBD(n);
      if (r.s.NCON(n) == 0 && r.s.SUMP(n) <= -0.05) ++last.pulling;
      if (r.s.NCON(n) != 0 && pen > 0.000005) ++last.below;
    }
  };
  return ext;
}

// The wheel, 9,000 lb centred at (175, 139) on slab 1, carried by nodes 20 (135, 144), 24 (180, 108) and
// 25 (180, 144): moments about x = 180 and about y = 144.
const std::map<int, double> kOnThreePoints = {{20, 9000.0 * 5 / 45}, {24, 9000.0 * 5 / 36}, {25, 9000.0 * (1 - 5.0 / 45 - 5.0 / 36)}};

// Slab 1 carries the wheel alone: its answer is that of the slab alone (its joints carry nothing), the
// same bending whatever the dowels of the open joints, and slabs 2 to 4 rest within their gaps.
TEST(ContactFinishTest, FourSlabsMeetingAtTheLoadedCornerRestWhereTheLoadedSlabBendsAlone) {
  const std::vector<std::vector<int>> starts = {
      {}, {21, 22, 23, 24, 25}, {26, 31, 36, 41, 46}, {1, 5, 21, 25}, {76, 77, 78, 79, 80, 81, 86, 91, 96, 100}};
  for (const SlabVariant& variant : {kBruntola, kLarge}) {
    const SlabReportRun alone = RunSlabText("ALONE", TheLoadedSlabAlone(), variant);
    ASSERT_FALSE(MaxStresses(alone.report).empty());
    const double smax = MaxStresses(alone.report).back().first;
    for (const std::string dowel : {".875", ".001"})
      for (const std::vector<int>& notcon : starts) {
        std::string what = std::string(variant.large ? "large" : "BRUNTOLA") + ", BD " + dowel + ", NOTCON";
        for (const int n : notcon) what += " " + std::to_string(n);
        ComplementaryAnswer answer;
        const RunResult run = RunWithTheProblem(FourSlabsAtACorner(notcon, dowel), variant, answer);
        ASSERT_EQ(answer.flags.size(), 101u) << what;
        for (int n = 1; n <= 100; ++n) {
          const auto on = kOnThreePoints.find(n);
          EXPECT_NEAR(answer.reactions[static_cast<std::size_t>(n)], on == kOnThreePoints.end() ? 0.0 : on->second, 0.05)
              << what << ": node " << n;
        }
        EXPECT_EQ(answer.jointBears, std::vector<char>(5, 0)) << what;
        ASSERT_EQ(run.end, RunEnd::Normal) << what << ": " << (run.host.messages.empty() ? "" : run.host.messages.front());
        for (const int slab : {2, 3, 4})
          EXPECT_NE(run.report.find("THE LOADS DO NOT FIX THE POSITION OF SLAB NO. " + std::to_string(slab) + ":"),
                    std::string::npos) << what << ": slab " << slab;
        ASSERT_FALSE(MaxStresses(run.report).empty()) << what;
        EXPECT_EQ(MaxStresses(run.report).back().first, smax) << what;
        for (const auto& [node, shear] : JointShearRows(run.report, 4)) EXPECT_EQ(shear, 0.0) << what << ": node " << node;
      }
  }
}

// Four slabs with their weight at a corner on a solid, joined by dowels with a gap of .005 in.: the
// problem formed at the first contact step is the same in both programs, whatever band each solves
// (BRUNTOLA a part of it, which the foundation's terms it holds follow): the same reactions.
TEST(ContactFinishTest, BothProgramsFormTheSameProblem) {
  pave::testing::SlabLayout corner;
  corner.cols = corner.rows = 2;
  corner.joint = pave::testing::SlabLayout::Joint::kGap;
  corner.gdc = .005;
  std::vector<std::vector<double>> reactions;
  for (const SlabVariant& variant : {kBruntola, kLarge}) {
    ComplementaryAnswer answer;
    const RunResult run = RunWithTheProblem(corner.Text({}), variant, answer);
    ASSERT_EQ(run.end, RunEnd::Normal) << run.report;
    reactions.push_back(answer.reactions);
  }
  ASSERT_EQ(reactions.front().size(), 101u);
  ASSERT_EQ(reactions.back().size(), 101u);
  for (std::size_t n = 1; n <= 100; ++n) EXPECT_NEAR(reactions.front()[n], reactions.back()[n], 0.05) << "node " << n;
}

// Cycles cut short (NCYCLE 2) from a first guess far from the answer: their last contact has nodes out of
// contact that the slab presses below the subgrade (by up to 0.004 in.), and none in contact that pulls.
// That contact breaks a condition as much as a pull does: the run must finish it, and end with no node
// out of contact below the subgrade, in the answer of the full cycles.
struct BelowCase {
  const char* name;
  SlabLayout layout;
  std::vector<int> (*notcon)(const SlabLayout&);
};
void PrintTo(const BelowCase& c, std::ostream* os) { *os << c.name; }

SlabLayout Weighted(int cols, SlabLayout::Joint joint, SlabLayout::Foundation foundation) {
  SlabLayout l;
  l.cols = cols;
  l.joint = joint;
  l.foundation = foundation;
  return l;
}
// Slab (0, 0)'s nodes from its third grid line in x on.
std::vector<int> FarColumns(const SlabLayout& l) {
  std::vector<int> nodes;
  for (int n = 1; n <= l.Nodes(); ++n)
    if (l.PlaceOf(n).c == 0 && l.PlaceOf(n).i >= 2) nodes.push_back(n);
  return nodes;
}
// Every node with an odd draw of a fixed random sequence.
std::vector<int> RandomHalf(const SlabLayout& l) {
  std::mt19937 draw(7);
  std::vector<int> nodes;
  for (int n = 1; n <= l.Nodes(); ++n)
    if (draw() % 2) nodes.push_back(n);
  return nodes;
}

class BelowTheSubgradeTest : public ::testing::TestWithParam<BelowCase> {};

TEST_P(BelowTheSubgradeTest, CyclesCutShortLeaveNoNodeOutOfContactBelowIt) {
  const BelowCase& c = GetParam();
  const SlabLayout& l = c.layout;
  SlabLayout shortened = l;
  shortened.ncycle = 2;
  const std::string cut = shortened.Text(c.notcon(l));
  const RunResult full = RunText(l.Text({}), "FULL", kBruntola, "FULL.DAT");
  ASSERT_EQ(full.end, RunEnd::Normal) << full.report;
  const double answer = MaxStresses(full.report).back().first;
  for (const SlabVariant& variant : {kBruntola, kLarge}) {
    const std::string what = variant.large ? "large" : "BRUNTOLA";
    LastStep last;
    const SlabExtensions ext = WatchingTheLastStep(last, l.Nodes());
    const RunResult run = RunText(cut, "CUT", variant, "CUT.DAT", ext);
    ASSERT_EQ(run.end, RunEnd::Normal) << what << "\n" << run.report;
    EXPECT_EQ(run.report.find("HAD NOT SETTLED"), std::string::npos) << what;
    EXPECT_EQ(last.pulling, 0) << what;
    EXPECT_EQ(last.below, 0) << what;
    EXPECT_NEAR(MaxStresses(run.report).back().first, answer, 0.001 * std::fabs(answer)) << what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Slabs, BelowTheSubgradeTest,
    ::testing::Values(BelowCase{"SlabOnASolid", Weighted(1, SlabLayout::Joint::kDoweled, SlabLayout::Foundation::kSolid), FarColumns},
                      BelowCase{"SlabOnLayers", Weighted(1, SlabLayout::Joint::kDoweled, SlabLayout::Foundation::kLayered), FarColumns},
                      BelowCase{"AggregateRowOnASolid", Weighted(3, SlabLayout::Joint::kSpring, SlabLayout::Foundation::kSolid),
                                RandomHalf}),
    [](const ::testing::TestParamInfo<BelowCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave::slab::testing
