// A slab on a solid or layered foundation settles into one contact whatever nodes the data list out
// of contact at first: at its end no node in contact is pulled down by the foundation and none out of
// contact lies below the foundation's deflected surface. A contact that has not settled when the
// contact cycles run out is said, and so is a foundation whose flexibility leaves the contact open.
// Every load group of a contact cycle starts from the contact the cycle's matrix was assembled for.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "slab_analysis/contact_cycles.h"
#include "slab_analysis/slab_run.h"
#include "slab_run_support.h"
#include "support/file_text.h"

namespace pave::slab::testing {
namespace {

using pave::testing::ExampleText;

const char* kSlabHeading = "NODAL NUMBERS AND DEFLECTIONS OF SLABS (F) ARE:";
const char* kSubgradeHeading = "NODAL NUMBERS AND DEFLECTIONS OF SUBGRADE (SUBD) ARE:";
const char* kSumpHeading = "SUM OF REACTION FORCE AND PRECOMPRESSION (SUMP) IS:";

// SLA2's second problem alone: a slab of 150 x 72 in. (a quarter, both axes of symmetry through node
// 1) curled by a temperature difference, with its weight, on a solid of 5,000 psi instead of the
// example's 15,000 psi; the example lists 13 edge nodes out of contact.
struct CurledSlab {
  bool listed = true;       // the example's 13 nodes listed out of contact (NOTCON 13)
  std::string temp = "20";  // 20 lifts the edges, -20 curls them down
  bool wheel = false;       // 9,000 lb on 10.6 x 10.6 in. at the outer corner (node 49)
  bool layered = false;     // 6 in. of 10,000 psi on 5,000 psi instead of the solid
  int ncycle = 10;

  std::string Text() const {
    const std::string example = ExampleText("SLA2");
    std::string t = " 1  (1) NPROB\r\n" + example.substr(example.find("CURLING OF SLAB WITH PARTIAL CONTACT ON SOLID"));
    t = Replace(t, " 1  49  13  0  0  0  0  1  1  10",
                std::string(" 1  49  ") + (listed ? "13" : "0") + "  0  0  0  0  1  1  " + std::to_string(ncycle));
    if (!listed) {
      const std::size_t at = t.find(" 7   14   21   28");
      t.erase(at, t.find("\r\n", at) + 2 - at);
    }
    t = Replace(t, " 20  150   0", " " + temp + "  150   0");
    if (wheel) {
      t = Replace(t, " 0   (12) NUDL", " 1   (12) NUDL");
      t = Replace(t, "(14) NNMX NNMY\r\n", "(14) NNMX NNMY\r\n 1  139.3652  150  61.3652  72  79.57747  (15) LS XL1 XL2 YL1 YL2 QQ\r\n");
    }
    if (layered) {
      t = Replace(t, " 1  0  1  1  (3)", " 2  0  1  1  (3)");
      return Replace(t, " 15000   .4   (28) YMS PRS",
                     " 2  30  (30) NL MAXIC\r\n 6  (31) TH\r\n 10000  5000  (32) E\r\n .3  .4  (33) PRBF");
    }
    return Replace(t, " 15000   .4   (28) YMS PRS", " 5000   .4   (28) YMS PRS");
  }
};

// What the report says of the settled contact.
struct Contact {
  std::map<int, double> slab, subgrade, sump;
  double fosum = 0, subsum = 0, smax = 0;
};

Contact ContactOf(const std::string& report) {
  Contact c;
  c.slab = NodeTable(report, kSlabHeading);
  c.subgrade = NodeTable(report, kSubgradeHeading);
  c.sump = NodeTable(report, kSumpHeading);
  c.fosum = NumberAfter(report, "SUM OF FORCES (FOSUM) = ");
  c.subsum = NumberAfter(report, "SUM OF REACTIONS (SUBSUM) = ");
  const auto smax = MaxStresses(report);
  if (!smax.empty()) c.smax = smax.back().first;
  return c;
}

// No node in contact pulled down, none out of contact below the subgrade's surface (beyond the
// tables' last digit, both values rounded), every node in contact on it, and the loads carried.
void ExpectSettled(const Contact& c, const std::string& what) {
  ASSERT_EQ(c.slab.size(), 49u) << what;
  ASSERT_EQ(c.sump.size(), 49u) << what;
  for (const auto& [n, sump] : c.sump) {
    EXPECT_GE(sump, 0.0) << what << " node " << n << " in tension";
    const double below = c.slab.at(n) - c.subgrade.at(n);
    if (sump == 0)
      EXPECT_LE(below, 0.00001) << what << " node " << n << " out of contact lies below the subgrade";
    else
      EXPECT_NEAR(below, 0.0, 0.00001) << what << " node " << n << " in contact";
  }
  EXPECT_NEAR(c.subsum, c.fosum, 0.005 * c.fosum) << what;
}

struct SettlingCase {
  const char* name;
  CurledSlab slab;
};
void PrintTo(const SettlingCase& c, std::ostream* os) { *os << c.name; }

class ContactSettlingTest : public ::testing::TestWithParam<std::tuple<SettlingCase, bool>> {};

// The same problem started from the example's 13 nodes out of contact and from full contact ends in
// one contact and one answer.
TEST_P(ContactSettlingTest, EndsInOneContactWhateverNodesAreListedOut) {
  const auto& [c, large] = GetParam();
  const SlabVariant variant = large ? kLarge : kBruntola;
  CurledSlab listed = c.slab, full = c.slab;
  listed.listed = true;
  full.listed = false;
  const SlabReportRun a = RunSlabText("LISTED", listed.Text(), variant);
  const SlabReportRun b = RunSlabText("FULL", full.Text(), variant);
  ASSERT_EQ(a.end, RunEnd::Normal) << a.report;
  ASSERT_EQ(b.end, RunEnd::Normal) << b.report;
  EXPECT_EQ(a.messages, std::vector<std::string>{kExitText});
  EXPECT_EQ(b.messages, std::vector<std::string>{kExitText});
  const Contact ca = ContactOf(a.report), cb = ContactOf(b.report);
  ExpectSettled(ca, "listed");
  ExpectSettled(cb, "full");
  for (const auto& [n, sump] : ca.sump) EXPECT_EQ(sump == 0, cb.sump.at(n) == 0) << "contact of node " << n;
  // Single precision gets within the balance it is held to (0.5 %).
  for (const auto& [n, w] : ca.slab) EXPECT_NEAR(w, cb.slab.at(n), 0.00001 + 0.005 * std::fabs(w)) << n;
  EXPECT_NEAR(ca.smax, cb.smax, 0.005 * std::fabs(cb.smax));
}

INSTANTIATE_TEST_SUITE_P(
    CurledSlabs, ContactSettlingTest,
    ::testing::Combine(::testing::Values(SettlingCase{"WheelAtTheCorner", {true, "20", true, false, 10}},
                                         SettlingCase{"WheelAtTheCornerOnLayers", {true, "20", true, true, 10}},
                                         SettlingCase{"EdgesCurledDown", {true, "-20", false, false, 10}}),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<SettlingCase, bool>>& info) {
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_large" : "");
    });

// The curled slab without a wheel settles in its third contact cycle. With NCYCLE 2 its cycles stop in
// a contact that breaks a condition of contact (a node still pulled down), and the contact is finished
// as the answer of its complementarity problem: the run ends settled, with the answer of NCYCLE 3.
TEST(UnsettledContactTest, CyclesCutShortOnASolidAreFinished) {
  CurledSlab slab;
  slab.ncycle = 3;
  const SlabReportRun settled = RunSlabText("NCYCLE3", slab.Text(), kBruntola);
  ASSERT_EQ(settled.end, RunEnd::Normal);
  EXPECT_EQ(settled.messages, std::vector<std::string>{kExitText});
  EXPECT_NE(settled.report.find("AND CYCLE NO. 3"), std::string::npos);
  ExpectSettled(ContactOf(settled.report), "NCYCLE 3");
  // The finish solves in double precision: its answer is that of the program's own double-precision
  // reference.
  const SlabReportRun reference = RunSlabText("DOUBLE", slab.Text(), SlabVariant{kBruntola.nstore, false, true});
  ASSERT_EQ(reference.end, RunEnd::Normal);
  const Contact answer = ContactOf(reference.report);

  slab.ncycle = 2;
  const SlabReportRun cut = RunSlabText("NCYCLE2", slab.Text(), kBruntola);
  ASSERT_EQ(cut.end, RunEnd::Normal);
  EXPECT_EQ(cut.messages, std::vector<std::string>{kExitText});
  const Contact finished = ContactOf(cut.report);
  ExpectSettled(finished, "NCYCLE 2");
  for (const auto& [n, v] : answer.sump) EXPECT_EQ(finished.sump.at(n) > 0, v > 0) << "node " << n;
  EXPECT_NEAR(finished.smax, answer.smax, 0.0005 * std::fabs(answer.smax));
  for (const auto& [n, w] : answer.slab) EXPECT_NEAR(finished.slab.at(n), w, 2e-5) << "node " << n;
}

// On a liquid foundation the curled slab of the example's first problem needs three cycles. With
// NCYCLE 2 the contact still changes at the last cycle allowed: the contact it was solved with stands
// where it meets every condition, else it is changed a node a cycle by the conditions alone until it
// meets them; either way the run ends settled at the example's own contact and answer.
TEST(UnsettledContactTest, ALiquidsContactIsFinishedWhenTheCyclesRunOut) {
  const std::string example = ExampleText("SLA2");
  const std::string liquid = " 1  (1) NPROB\r\n" + example.substr(example.find("CURLING OF SLAB WITH PARTIAL CONTACT ON LIQUID"),
                                                                   example.find("CURLING OF SLAB WITH PARTIAL CONTACT ON SOLID") -
                                                                       example.find("CURLING OF SLAB WITH PARTIAL CONTACT ON LIQUID"));
  const std::string text = Replace(liquid, " 1  49  13  0  0  0  0  1  1  10", " 1  49  13  0  0  0  0  1  1  2");
  ASSERT_NE(text, liquid);
  const SlabReportRun full = RunSlabText("NCYCLE10", liquid, kBruntola);
  const SlabReportRun cut = RunSlabText("NCYCLE2", text, kBruntola);
  ASSERT_EQ(full.end, RunEnd::Normal);
  ASSERT_EQ(cut.end, RunEnd::Normal);
  EXPECT_EQ(cut.messages, std::vector<std::string>{kExitText});
  EXPECT_EQ(cut.report.find("HAD NOT SETTLED"), std::string::npos);
  const std::string heading = "DEFLECTIONS OF SLABS (F) ARE:";
  const std::map<int, double> answer = NodeTable(full.report, heading), finished = NodeTable(cut.report, heading);
  ASSERT_EQ(finished.size(), answer.size());
  for (const auto& [n, w] : answer) EXPECT_NEAR(finished.at(n), w, 2e-5) << "node " << n;
  ASSERT_FALSE(MaxStresses(full.report).empty());
  ASSERT_FALSE(MaxStresses(cut.report).empty());
  EXPECT_NEAR(MaxStresses(cut.report).back().first, MaxStresses(full.report).back().first, 0.0005 * std::fabs(MaxStresses(full.report).back().first));
}

// On 6 in. of 20,000 psi over 5,000 psi of Poisson's ratio .49, a layer below that is stiffer in bulk
// than the top one, the nodes of the slab's edge lie too close together for the layered foundation's
// flexibility: it is not positive definite over the nodes in contact, the contact may differ with the
// nodes listed out of contact, and the run says so. (With a ratio of .4 below, softer in bulk and in
// shear, what the layer below adds is taken at the nodes, and the flexibility stores energy.)
TEST(UnsettledContactTest, AFoundationWithoutPositiveDefiniteFlexibilityIsSaid) {
  CurledSlab slab;
  slab.listed = false;
  slab.wheel = true;
  slab.layered = true;
  const std::string stiff = Replace(Replace(slab.Text(), " 10000  5000  (32) E", " 20000  5000  (32) E"), " .3  .4  (33) PRBF", " .3  .49  (33) PRBF");
  const SlabReportRun run = RunSlabText("INDEFINITE", stiff, kBruntola);
  ASSERT_EQ(run.end, RunEnd::Normal);
  ASSERT_EQ(run.messages.size(), 2u);
  EXPECT_NE(run.messages[0].find("THE FLEXIBILITY MATRIX OF THE FOUNDATION OVER THE NODES IN CONTACT IS NOT POSITIVE "
                                 "DEFINITE"),
            std::string::npos)
      << run.messages[0];
  EXPECT_NE(run.report.find(run.messages[0]), std::string::npos);
}

// SLA2's first problem (liquid foundation, 13 nodes listed out of contact) with its weight, without
// curling, one contact cycle and two load groups without loaded areas: the two groups are the same
// problem and give the same report, each carrying the weight.
TEST(LoadGroupStartTest, TwoIdenticalLoadGroupsGiveTheSameResults) {
  for (const char* curl : {"  0  1  1  0  0  7  7", "  1  1  1  0  0  7  7"}) {
    const std::string example = ExampleText("SLA2");
    std::string t = example.substr(0, example.find("CURLING OF SLAB WITH PARTIAL CONTACT ON SOLID"));
    t = Replace(t, " 2  (1) NPROB", " 1  (1) NPROB");
    t = Replace(t, " 0  0  1  1  (3)", " 0  0  1  2  (3)");
    t = Replace(t, "  1  1  10  0  0  7  7", curl);
    t = Replace(t, " 0   (12) NUDL", " 0  0   (12) NUDL");
    const SlabReportRun run = RunSlabText("TWOGROUPS", t, kBruntola);
    ASSERT_EQ(run.end, RunEnd::Normal) << run.report;
    const std::size_t first = run.report.find("PERIOD 1 LOAD GROUP 1"), second = run.report.find("PERIOD 1 LOAD GROUP 2");
    ASSERT_NE(second, std::string::npos);
    std::string one = run.report.substr(first, second - first), two = run.report.substr(second);
    one = ReplaceAll(one, "LOAD GROUP 1", "LOAD GROUP n");
    two = ReplaceAll(two, "LOAD GROUP 2", "LOAD GROUP n");
    EXPECT_EQ(one.substr(0, two.size()), two);
    for (const std::string& group : {one, two})
      EXPECT_NEAR(NumberAfter(group, "SUM OF REACTIONS (SUBSUM) = "), NumberAfter(group, "SUM OF FORCES (FOSUM) = "), 7.5);
  }
}

// The contact flags of the cycles of a period: a state the period has been solved with before comes
// back, and from then on only the lowest-numbered node whose contact was found wrong changes.
TEST(ContactCyclesTest, AStateThatComesBackChangesOneNodeACycle) {
  RecordingHost host;
  SlabRun run(kBruntola, host);
  SlabState& s = run.s;
  s.NNODE = 4;
  auto set = [&](std::vector<std::int16_t> flags) {
    for (int n = 1; n <= 4; ++n) s.NCON(n) = flags[static_cast<std::size_t>(n - 1)];
  };
  auto flags = [&] { return std::vector<std::int16_t>{s.NCON(1), s.NCON(2), s.NCON(3), s.NCON(4)}; };
  set({0, 0, 0, 0});
  std::vector<std::int16_t> before = ContactFlags(run);
  set({0, 1, 0, 1});
  EXPECT_TRUE(ContactChanged(run, before));
  EXPECT_EQ(run.check.contact.changes, 2);
  EXPECT_EQ(flags(), (std::vector<std::int16_t>{0, 1, 0, 1}));
  before = ContactFlags(run);
  set({0, 0, 0, 0});  // back to the first state
  EXPECT_TRUE(ContactChanged(run, before));
  EXPECT_EQ(run.check.contact.changes, 2);
  EXPECT_EQ(flags(), (std::vector<std::int16_t>{0, 0, 0, 1}));
  before = ContactFlags(run);
  set({1, 1, 1, 0});  // new, but one node a cycle now
  EXPECT_TRUE(ContactChanged(run, before));
  EXPECT_EQ(run.check.contact.changes, 4);
  EXPECT_EQ(flags(), (std::vector<std::int16_t>{1, 0, 0, 1}));
  before = ContactFlags(run);
  EXPECT_FALSE(ContactChanged(run, before));
  EXPECT_EQ(run.check.contact.changes, 0);
}

// Two nodes on a solid: node 1 in contact carries a unit reaction, node 2 out of contact lies above
// or below the subgrade's surface, which node 1's reaction does not move there. Node 2 comes back once
// it lies below the surface by more than half the last digit of the deflection tables (0.000005), not
// before.
TEST(ContactReturnTest, ANodeComesBackBeyondWhatTheTablesShow) {
  for (const float below : {0.0000049f, 0.0000051f}) {
    RecordingHost host;
    SlabRun run(kBruntola, host);
    std::ostringstream report;
    run.rep = std::make_unique<LineWriter>(report);
    SlabState& s = run.s;
    s.NNODE = 2;
    s.NEQ = 6;
    s.NTRI = 3;
    s.AVAIL = 1000;
    s.NSK3 = 2000;
    s.NCYCLE = 2;
    s.ISOLVE = 1;
    s.NDAMA = 1;
    s.LG = 1;
    s.IPER = 1;
    s.FSAF(1) = 1;
    for (int n = 1; n <= 2; ++n) s.NDTY(n) = 1;
    s.NCON(1) = 0;
    s.NCON(2) = 1;
    s.sk(1000 + 1) = 1;  // stiffness K(1, 1); K(1, 2) and K(2, 2) nought
    s.sk(2000 + 1) = 1;  // flexibility: node 1 under its own force
    s.sk(2000 + 3) = 1;  // node 2 under its own; none between them
    s.F(1) = 1;
    s.F(4) = below;
    DefaultSlabExtensions().SolCon(run);
    EXPECT_EQ(s.NCON(1), 0);
    EXPECT_EQ(s.NCON(2), below > 0.000005f ? 0 : 1) << below;
    EXPECT_EQ(s.CHG, below > 0.000005f ? 1 : 0) << below;
  }
}

}  // namespace
}  // namespace pave::slab::testing
