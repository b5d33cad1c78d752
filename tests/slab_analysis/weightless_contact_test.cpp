// Slabs without their weight: the wheel alone holds them down, and a slab that carries no wheel rests on
// what its joint hands it, often on little more than its joint line, about which it is free to turn.
// The contact settles from every first guess (NOTCON) with one answer, in both builds, on every
// foundation; the slab that rests on a line settles with one node touching at no reaction, as the
// independent solution of the same model does. A joint whose dowels bear only beyond a gap ends with
// one answer in both builds whatever node checks the deflection iteration.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "slab_analysis/contact_cycles.h"
#include "slab_analysis/free_slabs.h"
#include "slab_analysis/solution_check.h"
#include "slab_run_support.h"
#include "weightless_outcome.h"
#include "support/jointed_slabs.h"
#include "support/shared_point_reference.h"
#include "support/slab_layout.h"
#include "support/tied_point_sets.h"

namespace pave::slab::testing {
namespace {

using pave::testing::JointedPair;

// ---------------------------------------------------------------------------------------------------
// From every start, in both builds: a normal end with nothing to doubt, no node in contact pulling by
// what the table shows, and one answer, with the same nodes in contact, those that touch at nil
// reaction among them.

struct WeightlessCase {
  const char* name;
  JointedPair pair;
  int heldByNothing = 0;  // the slab that carries no load and that no joint holds: the run stops, naming it
};
void PrintTo(const WeightlessCase& c, std::ostream* os) { *os << c.name; }

class WeightlessSlabsTest : public ::testing::TestWithParam<WeightlessCase> {};

TEST_P(WeightlessSlabsTest, SettleFromEveryStartWithOneAnswer) {
  const JointedPair& p = GetParam().pair;
  std::vector<Outcome> outcomes;
  std::set<int> inContact;
  for (const SlabVariant& variant : {kBruntola, kLarge}) {
    for (const std::vector<int>& notcon : Starts(p)) {
      std::string what = std::string(variant.large ? "large" : "BRUNTOLA") + ", NOTCON";
      for (int n : notcon) what += " " + std::to_string(n);
      const WeightlessRun run = RunWeightless("WEIGHTLESS", p, notcon, variant);
      if (GetParam().heldByNothing) {
        EXPECT_EQ(run.end, RunEnd::InputStop) << what;
        ASSERT_FALSE(run.messages.empty()) << what;
        const std::string slab = "SLAB NO. " + std::to_string(GetParam().heldByNothing);
        EXPECT_EQ(run.messages.front().rfind(slab + " CARRIES NO LOAD IN LOAD GROUP 1 OF PERIOD 1", 0), 0u)
            << what << ": " << run.messages.front();
        continue;
      }
      ASSERT_EQ(run.end, RunEnd::Normal) << what << "\n" << run.report;
      EXPECT_EQ(run.messages, std::vector<std::string>{kExitText}) << what;
      const Outcome o = OutcomeOf(run.report, p);
      ASSERT_EQ(o.w.size(), static_cast<std::size_t>(p.Nodes())) << what;
      for (const auto& [n, sump] : o.sump) EXPECT_GE(sump, 0.0) << what << ": node " << n << " pulls";
      if (!outcomes.empty()) {
        const Outcome& first = outcomes.front();
        EXPECT_NEAR(o.smax, first.smax, 0.005 * std::fabs(first.smax)) << what;
        EXPECT_NEAR(o.deflection, first.deflection, 0.005 * first.deflection) << what;
        EXPECT_NEAR(o.shear, first.shear, 0.01 * first.shear + 0.05) << what;
        EXPECT_EQ(o.contact, first.contact) << what;
        // The nodes that touch at nil reaction too.
        EXPECT_EQ(run.inContact, inContact) << what;
      }
      if (outcomes.empty()) inContact = run.inContact;
      outcomes.push_back(o);
    }
  }
}

using Joint = JointedPair::Joint;

// The problems of the sweep: 7 x 7 nodes, 9 in. of concrete, .875 in. dowels, 5,000 psi and .45 under.
JointedPair Swept(Joint joint, bool layered, bool liquid, bool away, bool si, int slabs) {
  JointedPair p = Weightless(joint, layered, liquid, away, si, slabs, 7);
  p.thick = 9;
  p.yms = 5000;
  p.prs = .45;
  p.dowel = .875;
  return p;
}

INSTANTIATE_TEST_SUITE_P(
    Slabs, WeightlessSlabsTest,
    ::testing::Values(WeightlessCase{"DoweledOnASolidSI", Weightless(Joint::kDoweled, false, false, false, true)},
                      WeightlessCase{"DoweledOnASolid7x7", Weightless(Joint::kDoweled, false, false, false, false, 2, 7)},
                      WeightlessCase{"DoweledOnASolidSI7x7", Weightless(Joint::kDoweled, false, false, false, true, 2, 7)},
                      WeightlessCase{"DoweledOnASolidAway", Weightless(Joint::kDoweled, false, false, true, false)},
                      WeightlessCase{"AggregateOnASolid", Weightless(Joint::kSpring, false, false, false, false)},
                      WeightlessCase{"DoweledOnLayers", Weightless(Joint::kDoweled, true, false, false, false)},
                      WeightlessCase{"DoweledOnLayersAway", Weightless(Joint::kDoweled, true, false, true, false)},
                      WeightlessCase{"DoweledOnLayers7x7", Weightless(Joint::kDoweled, true, false, false, false, 2, 7)},
                      WeightlessCase{"AggregateOnLayers", Weightless(Joint::kSpring, true, false, false, false)},
                      // Slab 2 rests on its joint line and turns until its second column touches: its
                      // corners 57 and 63, mirror images, both touch there at nil reaction.
                      WeightlessCase{"AggregateOnLayers7x7", Swept(Joint::kSpring, true, false, false, false, 2)},
                      WeightlessCase{"DoweledOnALiquidSI", Weightless(Joint::kDoweled, false, true, false, true)},
                      WeightlessCase{"DowelGapOnALiquid", Weightless(Joint::kGap, false, true, false, false)},
                      // The slabs that carry nothing, their dowels not bearing, rest where their nodes lift
                      // least against the surface the loaded slab makes.
                      WeightlessCase{"DowelGapOnASolidTheSlabBeyondRests", Weightless(Joint::kGap, false, false, false, false)},
                      WeightlessCase{"DowelGapOnLayersTheSlabBeyondRestsAway", Weightless(Joint::kGap, true, false, true, false)},
                      WeightlessCase{"ThreeDowelGapOnASolidTheSlabsBeyondRestSI", Weightless(Joint::kGap, false, false, false, true, 3)},
                      // Slab 2 hangs on the dowels that the wheel at joint 1 makes bear; slab 3 hangs on nothing.
                      // The cycles left slab 3 following slab 2 (a stop); from the answer of the contact's
                      // complementarity problem every start settles to one answer.
                      WeightlessCase{"ThreeDowelGapOnALiquidTheLastHoldsNothing", Weightless(Joint::kGap, false, true, false, false, 3)},
                      // Slab 2 carries nothing and its dowels do not bear: it rests where its nodes lift least.
                      WeightlessCase{"DowelGapOnALiquidHoldsNothingAway", Weightless(Joint::kGap, false, true, true, false)},
                      WeightlessCase{"ThreeDoweledOnLayers", Weightless(Joint::kDoweled, true, false, false, false, 3)},
                      // Slab 2 rests on its joint line and node 60, the middle of its second column; its
                      // neighbours 59 and 61 lift by 1.7E-4 cm and would hold it only by pulling some 26 N,
                      // which the table in kN could not show: both builds end with 60 alone, as in English.
                      WeightlessCase{"ThreeDoweledOnLayersSI7x7", Swept(Joint::kDoweled, true, false, false, true, 3)},
                      // Slabs 2 and 3 hang on the springs, hinged at their joints, and rest wherever none of
                      // their nodes is below the subgrade: they are brought to the first such position.
                      WeightlessCase{"ThreeAggregateOnASolidAway", Weightless(Joint::kSpring, false, false, true, false, 3)},
                      // Slab 3 hangs on joint 2's springs alone, free to turn about the joint line: its far
                      // corners, mirror images, hold the turn equally well, and both touch.
                      WeightlessCase{"ThreeAggregateOnASolid7x7", Swept(Joint::kSpring, false, false, false, false, 3)},
                      WeightlessCase{"ThreeDoweledOnALiquidAwaySI", Weightless(Joint::kDoweled, false, true, true, true, 3)}),
    [](const ::testing::TestParamInfo<WeightlessCase>& info) { return std::string(info.param.name); });

// Without contact cycles (NCYCLE 1) every node stays on the foundation, which holds a slab whether it
// carries a load or its dowels bear or not: the gap pair that the cycles find held by nothing ends
// normally in both builds.
TEST(WeightlessSlabsTest, WithoutContactCyclesTheFoundationHoldsEverySlab) {
  const JointedPair p = Weightless(Joint::kGap, false, false, false, false);
  const std::string data = Replace(p.Text({}), "  30  0  0  0  0  0 0  (6)", "  1  0  0  0  0  0 0  (6)");
  ASSERT_NE(data, p.Text({}));
  for (const SlabVariant& variant : {kBruntola, kLarge}) {
    const SlabReportRun run = RunSlabText("FULLCONTACT", data, variant);
    EXPECT_EQ(run.end, RunEnd::Normal) << (variant.large ? "large" : "BRUNTOLA") << "\n" << run.report;
  }
}

// A slab that rests on a line alone is free to turn about it: its equations are singular, and what a
// solution makes of the turn is the rounding of the arithmetic. So no contact cycle is solved with such
// a contact: slab 2 of the pair, without weight and held at its joint by dowels alone, keeps a node in
// contact off its joint line in every cycle, from full contact and from its joint nodes out, on a
// solid (the contact each cycle is solved with) and on a liquid (the contact each gap table leaves for
// the next cycle).
TEST(WeightlessSlabsTest, NoCycleSolvesASlabFreeToTurnAboutItsJointLine) {
  for (const bool liquid : {false, true}) {
    JointedPair p = Weightless(Joint::kDoweled, false, liquid, false, false, 2, 7);
    const int first = p.nx * p.ny + p.ny + 1, last = p.Nodes();
    for (const SlabVariant& variant : {kBruntola, kLarge})
      for (const std::vector<int>& notcon : {std::vector<int>{}, p.Slab2Joint()}) {
        const std::string what = std::string(liquid ? "liquid, " : "solid, ") + (variant.large ? "large" : "BRUNTOLA") +
                                 (notcon.empty() ? "" : ", slab 2's joint out");
        SlabExtensions ext = DefaultSlabExtensions();
        const SlabExtensions::Step contact = ext.SolCon;
        int free = 0, steps = 0;
        ext.SolCon = [&](SlabRun& r) {
          bool held = false;
          for (int n = first; n <= last; ++n) held = held || r.s.NCON(n) == 0;
          free += held ? 0 : 1;
          ++steps;
          contact(r);
        };
        const RunResult run = RunText(p.Text(notcon), "FREE", variant, "CASE.DAT", ext);
        ASSERT_EQ(run.end, RunEnd::Normal) << what << "\n" << run.report;
        if (liquid) {
          const std::string heading = "THE GAP (GAP) AT EACH NODE IS:";
          for (std::size_t at = run.report.find(heading); at != std::string::npos; at = run.report.find(heading, at + 1)) {
            const std::map<int, double> gaps = NodeTable(run.report.substr(0, run.report.find("\r\n\r\n", at)), heading);
            bool held = false;
            for (int n = first; n <= last; ++n) held = held || gaps.at(n) <= 0.00001;
            free += held ? 0 : 1;
            ++steps;
          }
        }
        EXPECT_GT(steps, 1) << what;
        EXPECT_EQ(free, 0) << what;
      }
  }
}

// Slab 3 of the aggregate row hangs on joint 2's springs alone and turns about the joint line until
// its far corners touch, at no reaction: 141 and 147, mirror images, hold the turn equally well, and
// both are in contact. A node in contact shows in no table where it carries nothing, so the contact
// each run ends in is read from the flags the last contact step left: slab 3's are the same from every
// start, in both builds, from slab 2's joint nodes out too.
TEST(WeightlessSlabsTest, TwinCornersOfASlabOnItsJointLineEndAlikeFromEveryStart) {
  const JointedPair p = Swept(Joint::kSpring, false, false, false, false, 3);
  const int first = 2 * p.nx * p.ny + 1;
  std::set<std::set<int>> states;
  for (const SlabVariant& variant : {kBruntola, kLarge})
    for (const std::vector<int>& notcon : {std::vector<int>{}, p.Slab2Joint()}) {
      const std::string what = std::string(variant.large ? "large" : "BRUNTOLA") + (notcon.empty() ? "" : ", slab 2's joint out");
      SlabExtensions ext = DefaultSlabExtensions();
      const SlabExtensions::Step contact = ext.SolCon;
      std::set<int> slab3;
      ext.SolCon = [&](SlabRun& r) {
        contact(r);
        slab3.clear();
        for (int n = first; n <= p.Nodes(); ++n)
          if (r.s.NCON(n) == 0) slab3.insert(n);
      };
      const RunResult run = RunText(p.Text(notcon), "TWINS", variant, "CASE.DAT", ext);
      ASSERT_EQ(run.end, RunEnd::Normal) << what << "\n" << run.report;
      EXPECT_EQ(slab3.count(141), 1u) << what;
      EXPECT_EQ(slab3.count(147), 1u) << what;
      states.insert(slab3);
    }
  EXPECT_EQ(states.size(), 1u);
}

// Slab 2 of the doweled pair rests on its joint line and turns until node 33, the middle of its second
// column, touches: it alone holds the turn, and the loads do no work along it, so it carries nothing.
// What the solution leaves at it is the plates' stiffness in single precision, which does not quite
// vanish along the turn (a few ten-thousandths of a pound, a hundredth on layers with the wheel away):
// the reaction it shows is the statics' one, from every start, in both builds, a trial's settled
// contact too.
TEST(WeightlessSlabsTest, ALoneNodeHoldingASlabShowsTheStaticsReaction) {
  for (const bool layered : {false, true}) {
    const JointedPair p = Weightless(Joint::kDoweled, layered, false, layered, false);
    for (const SlabVariant& variant : {kBruntola, kLarge})
      for (const std::vector<int>& notcon : Starts(p)) {
        std::string what = std::string(layered ? "layers, " : "solid, ") + (variant.large ? "large" : "BRUNTOLA") + ", NOTCON";
        for (int n : notcon) what += " " + std::to_string(n);
        SlabExtensions ext = DefaultSlabExtensions();
        const SlabExtensions::Step contact = ext.SolCon;
        std::vector<std::pair<float, float>> shown;  // each pin's SUMP and statics reaction after the last step
        std::vector<int> nodes;
        ext.SolCon = [&](SlabRun& r) {
          contact(r);
          shown.clear();
          nodes.clear();
          for (const Pin& pin : NodesHoldingAlone(r.s)) {
            nodes.push_back(pin.node);
            shown.emplace_back(r.s.SUMP(pin.node), static_cast<float>(static_cast<double>(r.s.PCOMP(pin.node)) + pin.reaction));
          }
        };
        const RunResult run = RunText(p.Text(notcon), "LONEPIN", variant, "CASE.DAT", ext);
        ASSERT_EQ(run.end, RunEnd::Normal) << what << "\n" << run.report;
        ASSERT_EQ(nodes, std::vector<int>{33}) << what;
        EXPECT_EQ(shown.front().first, shown.front().second) << what;
      }
  }
}

// A weightless quarter slab curled up at its far edges (TEMP -30) on a solid, the wheel at the middle
// of the whole slab: it rests on nodes along its far edges, and its symmetry restraints hold its turns
// about both axes. No node in contact is a pin whose reaction the statics of a free plate would give:
// the reactions shown are those solved, every one pushes, and they carry the wheel, in every numbering.
TEST(WeightlessSlabsTest, ACurledQuarterSlabHeldByItsAxesShowsTheReactionsSolved) {
  pave::testing::SlabLayout l;
  l.cols = 1;
  l.rows = 1;
  l.xs = pave::testing::SlabLayout::Even(10, 120);
  l.ys = pave::testing::SlabLayout::Even(6, 180);
  l.weight = false;
  l.temp = -30;
  l.thick = 12;
  l.ncycle = 8;
  l.yms = 1e5;
  l.prs = .3;
  l.symmetric = true;
  l.wheelAt = {{0, 0, 0, 10, 0, 10}};
  using Numbering = pave::testing::SlabLayout::Numbering;
  for (const Numbering numbering : {Numbering::kAsMade, Numbering::kMirrored, Numbering::kTransposed}) {
    l.numbering = numbering;
    for (const SlabVariant& variant : {kBruntola, kLarge}) {
      const std::string what = std::string(variant.large ? "large" : "BRUNTOLA") + ", numbering " + std::to_string(static_cast<int>(numbering));
      SlabExtensions ext = DefaultSlabExtensions();
      const SlabExtensions::Step contact = ext.SolCon;
      double carried = 0, load = 0, apart = 0, pull = 0, nil = 0;
      int pins = 0;
      std::size_t pinsOfThree = 0;
      ext.SolCon = [&](SlabRun& r) {
        contact(r);
        carried = apart = pull = 0;
        load = r.s.FOSUM;
        nil = NilForce(r.s);
        pins = static_cast<int>(NodesHoldingAlone(r.s).size());
        // Three nodes in contact at the far ends of both axes and at the far corner: any one of them
        // holds the quarter's one free motion, its lift, so none holds it alone (a free plate would
        // need all three for its turns).
        const std::vector<std::int16_t> flags = ContactFlags(r);
        for (int n = 1; n <= static_cast<int>(r.s.NNODE); ++n) r.s.NCON(n) = 1;
        for (const int made : {6, 55, 60}) r.s.NCON(l.Map(made)) = 0;
        pinsOfThree = NodesHoldingAlone(r.s).size();
        for (int n = 1; n <= static_cast<int>(r.s.NNODE); ++n) r.s.NCON(n) = flags[static_cast<std::size_t>(n)];
        for (int n = 1; n <= static_cast<int>(r.s.NNODE); ++n) {
          if (r.s.NCON(n) != 0) continue;
          const double solved = static_cast<double>(r.s.PCOMP(n)) + r.s.SUBR(n);
          carried += r.s.SUMP(n);
          apart = std::max(apart, std::fabs(r.s.SUMP(n) - solved));
          pull = std::max(pull, -solved);
        }
      };
      const RunResult run = RunText(l.Text({}), "CURLEDQ", variant, "CASE.DAT", ext);
      ASSERT_EQ(run.end, RunEnd::Normal) << what;
      EXPECT_EQ(pins, 0) << what;
      EXPECT_EQ(pinsOfThree, 0u) << what;
      EXPECT_LE(apart, nil) << what;
      EXPECT_LE(pull, nil) << what;
      EXPECT_NEAR(carried, load, 0.001 * load) << what;
    }
  }
}

// ---------------------------------------------------------------------------------------------------
// Against the independent solution of the same model: the plates, the dowels as the spring of a beam
// on an elastic foundation, the foundation, contact by an active set in double precision.

// The model of a pair of slabs as the reference solves it.
pave::testing::SharedPointPair ModelOf(const JointedPair& p) {
  pave::testing::SharedPointPair m;
  m.xs = p.X();
  m.ys = p.Y();
  m.thick = p.thick;
  if (p.liquid) m.subgrade = 200;
  const double bd = p.joint == Joint::kDoweled ? 1 : .875;
  m.spring = pave::testing::DowelSpring(bd, 12, .25, 1.5e6, 29e6, .3);
  if (p.joint == Joint::kGap) m.gap = .02;
  if (p.weight) m.weight = 150.0 / 1728 * p.thick;
  m.AddPressure(0, 170, 180, 67, 77, 90);
  return m;
}

// Every node's deflection and contact, and every joint node's shear, as the reference has them.
void ExpectReference(const Outcome& o, const pave::testing::SharedPointAnswer& ref, const JointedPair& p,
                     const std::string& what) {
  double largest = 0, shear = 0;
  for (std::size_t n = 1; n < ref.w.size(); ++n) largest = std::max(largest, std::fabs(ref.w[n]));
  for (const double v : ref.shear) shear = std::max(shear, std::fabs(v));
  for (int n = 1; n <= p.Nodes(); ++n) {
    const auto i = static_cast<std::size_t>(n);
    EXPECT_NEAR(o.w.at(n), ref.w[i], 1e-5 + 0.001 * largest) << what << ": node " << n;
    EXPECT_EQ(o.contact.count(n) == 1, ref.contact[i] != 0) << what << ": contact of node " << n;
  }
  const std::vector<int> joint = p.Slab1Joint();
  for (std::size_t k = 0; k < joint.size(); ++k)
    EXPECT_NEAR(o.shears.at(joint[k]), ref.shear[k], 0.5 + 0.005 * shear) << what << ": shear at node " << joint[k];
}

// Slab 2, without weight, on a liquid, rests on its joint line where slab 1's wheel presses the joint
// down: it turns about that line until one node of its second column touches, at no reaction. The
// independent solution settles there, and so does each build from full contact and from slab 2's
// joint nodes out.
TEST(WeightlessSlabsTest, LiquidPairOnItsJointLineIsTheWinklerSolution) {
  JointedPair p;
  p.liquid = true;
  p.weight = false;
  p.xs = kGradedX7;
  p.ys = kGradedY7;
  p.nx = p.ny = 7;
  const pave::testing::SharedPointAnswer ref =
      pave::testing::SolveSharedPointPair(ModelOf(p), std::vector<char>(static_cast<std::size_t>(p.Nodes()) + 1, 1), true);
  ASSERT_TRUE(ref.settled);
  // Slab 2 on its joint line and one node beside it, which carries nothing.
  std::vector<int> slab2;
  for (int n = 50; n <= 98; ++n)
    if (ref.contact[static_cast<std::size_t>(n)]) slab2.push_back(n);
  ASSERT_EQ(slab2.size(), 8u);
  EXPECT_EQ(std::vector<int>(slab2.begin(), slab2.begin() + 7), p.Slab2Joint());
  EXPECT_NEAR(ref.reaction[static_cast<std::size_t>(slab2.back())], 0.0, 1e-6);
  for (const SlabVariant& variant : {kBruntola, kLarge})
    for (const std::vector<int>& notcon : {std::vector<int>{}, p.Slab2Joint()}) {
      const std::string what = std::string(variant.large ? "large" : "BRUNTOLA") + (notcon.empty() ? "" : ", slab 2's joint out");
      const SlabReportRun run = RunSlabText("WINKLER", p.Text(notcon), variant);
      ASSERT_EQ(run.end, RunEnd::Normal) << what << "\n" << run.report;
      EXPECT_EQ(run.messages, std::vector<std::string>{kExitText}) << what;
      ExpectReference(OutcomeOf(run.report, p), ref, p, what);
    }
}

// The same without their weight and with dowels that bear only beyond a gap of .02 in.: the middle
// dowel bears, and slab 2 turns up from its joint line until the middle node of its second column
// touches, at no reaction. Each build from every start ends at the independent solution.
TEST(WeightlessSlabsTest, LiquidPairOnItsDowelGapIsTheWinklerSolution) {
  const JointedPair p = Weightless(Joint::kGap, false, true, false, false);
  const pave::testing::SharedPointAnswer ref =
      pave::testing::SolveSharedPointPair(ModelOf(p), std::vector<char>(static_cast<std::size_t>(p.Nodes()) + 1, 1), true);
  ASSERT_TRUE(ref.settled);
  ASSERT_EQ(std::count_if(ref.shear.begin(), ref.shear.end(), [](double v) { return v != 0; }), 1);
  EXPECT_NEAR(ref.reaction[33], 0.0, 1e-6);
  EXPECT_TRUE(ref.contact[33]);
  for (const SlabVariant& variant : {kBruntola, kLarge})
    for (const std::vector<int>& notcon : Starts(p)) {
      std::string what = std::string(variant.large ? "large" : "BRUNTOLA") + ", NOTCON";
      for (const int n : notcon) what += " " + std::to_string(n);
      const SlabReportRun run = RunSlabText("WINKLER", p.Text(notcon), variant);
      ASSERT_EQ(run.end, RunEnd::Normal) << what << "\n" << run.report;
      EXPECT_EQ(run.messages, std::vector<std::string>{kExitText}) << what;
      ExpectReference(OutcomeOf(run.report, p), ref, p, what);
    }
}

// Two slabs with their weight on a solid, joined by dowels that bear only beyond a gap of .02 in.,
// which the wheel at the joint does not close: the joint carries nothing. The deflection iteration
// that carries the gap ends at the independent solution whether its check node (NNCK) lies at the
// wheel or in the middle of slab 1, which the gap's slow iteration hardly moves; both builds alike.
TEST(WeightlessSlabsTest, DowelGapOfAPairWithWeightEndsAtItsSolutionWhateverTheCheckNode) {
  JointedPair p;
  p.joint = Joint::kGap;
  p.xs = kGradedX7;
  p.ys = kGradedY7;
  p.nx = p.ny = 7;
  const pave::testing::SharedPointAnswer shared =
      pave::testing::SolveSharedPointPair(ModelOf(p), std::vector<char>(static_cast<std::size_t>(p.Nodes()) + 1, 1), true);
  ASSERT_TRUE(shared.settled);
  for (const double v : shared.shear) ASSERT_EQ(v, 0.0);
  // The joint carrying nothing, the answer is that of the slabs without it, the nodes of a point in
  // contact tied to its surface.
  pave::testing::SharedPointPair unjoined = ModelOf(p);
  unjoined.spring = 0;
  const pave::testing::TiedPointAnswer tied = pave::testing::TiedPointAnswerByChanges(unjoined);
  ASSERT_FALSE(tied.contact.empty());
  pave::testing::SharedPointAnswer ref = shared;
  ref.w = tied.w;
  ref.contact = tied.contact;
  double smax = 0;
  for (const SlabVariant& variant : {kBruntola, kLarge})
    for (const int nnck : {p.Loaded(), 25}) {
      const std::string what = std::string(variant.large ? "large" : "BRUNTOLA") + ", NNCK " + std::to_string(nnck);
      const std::string data = Replace(p.Text({}), " 1 " + std::to_string(p.Loaded()) + " 0 ", " 1 " + std::to_string(nnck) + " 0 ");
      const SlabReportRun run = RunSlabText("GAPPAIR", data, variant);
      ASSERT_EQ(run.end, RunEnd::Normal) << what << "\n" << run.report;
      EXPECT_EQ(run.messages, std::vector<std::string>{kExitText}) << what;
      const Outcome o = OutcomeOf(run.report, p);
      ExpectReference(o, ref, p, what);
      if (smax == 0) smax = o.smax;
      EXPECT_NEAR(o.smax, smax, 0.001 * std::fabs(smax)) << what;
    }
}

}  // namespace
}  // namespace pave::slab::testing
