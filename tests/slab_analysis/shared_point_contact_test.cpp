// Where nodes of two or more slabs lie over one point of a solid or layered foundation, those of them
// in contact share the point's stiffness equally; the slab edges may deflect apart, the joint's springs
// carrying the difference. The contact rules then accept more than one contact state: a node out of
// contact there leaves the point's whole stiffness to the others and ends above the subgrade. The
// programs end in one state whatever nodes the data list out of contact at first (NOTCON): both builds
// from every start, with the answer of the program's own double-precision solution of the whole band.
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "slab_run_support.h"
#include "support/jointed_slabs.h"
#include "slab_analysis/contact_finish.h"
#include "support/shared_point_reference.h"
#include "support/tied_point_sets.h"

namespace pave::slab::testing {
namespace {

using pave::testing::JointedPair;

// What a report says of the contact it ended in.
struct Answer {
  std::map<int, double> slab, subgrade, sump;
  double smax = 0, imbalance = 0;
};

Answer AnswerOf(const std::string& report) {
  Answer a;
  a.slab = NodeTable(report, "NODAL NUMBERS AND DEFLECTIONS OF SLABS (F) ARE:");
  a.subgrade = NodeTable(report, "NODAL NUMBERS AND DEFLECTIONS OF SUBGRADE (SUBD) ARE:");
  a.sump = NodeTable(report, "SUM OF REACTION FORCE AND PRECOMPRESSION (SUMP) IS:");
  const auto smax = MaxStresses(report);
  if (!smax.empty()) a.smax = smax.back().first;
  const double fosum = NumberAfter(report, "SUM OF FORCES (FOSUM) = ");
  a.imbalance = std::fabs(fosum - NumberAfter(report, "SUM OF REACTIONS (SUBSUM) = ")) / fosum;
  return a;
}

// Every node pushes or carries nothing; every node out of contact lies above the subgrade's surface;
// a node in contact away from the joints lies on it (values as the tables round them, within the
// reach of the tolerance DEL). At a point where slabs meet, the surface lies at the mean of the
// point's nodes in contact.
void ExpectContact(const Answer& a, std::size_t nodes, const std::set<int>& jointNodes, const std::vector<int>& point,
                   double del, const std::string& what) {
  ASSERT_EQ(a.slab.size(), nodes) << what;
  ASSERT_EQ(a.sump.size(), nodes) << what;
  auto reach = [&](int n) { return 0.00001 + del * std::fabs(a.subgrade.at(n)); };
  for (const auto& [n, sump] : a.sump) {
    EXPECT_GE(sump, 0.0) << what << ": node " << n << " pulled down";
    const double below = a.slab.at(n) - a.subgrade.at(n);
    if (sump <= 0) {
      EXPECT_LE(below, reach(n)) << what << ": node " << n << " out of contact below the surface";
    } else if (jointNodes.count(n) == 0) {
      EXPECT_NEAR(below, 0.0, reach(n)) << what << ": node " << n << " in contact off the surface";
    }
  }
  double sum = 0;
  int inContact = 0;
  for (const int n : point) {
    EXPECT_NEAR(a.subgrade.at(n), a.subgrade.at(point[0]), 0.00001) << what << ": one surface at node " << n;
    if (a.sump.at(n) > 0) sum += a.slab.at(n), ++inContact;
  }
  ASSERT_GT(inContact, 0) << what;
  EXPECT_NEAR(sum / inContact, a.subgrade.at(point[0]), 0.00001 * inContact + reach(point[0])) << what;
}

// Within the tolerance DEL of the reference, and within what the run's own balance admits.
void ExpectNear(const Answer& a, const Answer& ref, double del, const std::string& what) {
  const double share = del + a.imbalance;
  EXPECT_NEAR(a.smax, ref.smax, share * std::fabs(ref.smax)) << what;
  for (const auto& [n, w] : ref.slab) EXPECT_NEAR(a.slab.at(n), w, 0.00001 + share * std::fabs(w)) << what << ": node " << n;
}

struct PointCase {
  const char* name;
  std::function<std::string(const std::vector<int>&, const char* del)> data;
  std::size_t nodes;
  std::vector<std::vector<int>> starts;  // NOTCON lists
  std::vector<int> point;                // the nodes over one point, the first loaded
  std::set<int> jointNodes;              // every node along a joint
};
void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

PointCase Pair(const char* name, const JointedPair& p) {
  std::vector<int> joint = p.Slab2Joint();
  std::set<int> along(joint.begin(), joint.end());
  for (const int n : p.Slab1Joint()) along.insert(n);
  return PointCase{name,
                   [p](const std::vector<int>& notcon, const char* del) {
                     JointedPair q = p;
                     q.del = del;
                     return q.Text(notcon);
                   },
                   static_cast<std::size_t>(2 * p.nx * p.ny),
                   {{}, {p.Partner()}, joint, {p.Loaded()}, {p.Loaded(), p.Partner()}},
                   {p.Loaded(), p.Partner()},
                   along};
}

JointedPair With(JointedPair p, const std::function<void(JointedPair&)>& change) {
  change(p);
  return p;
}

// Slabs of 5 x 5 nodes (180 x 144 in.) with SLA5's joints (aggregate springs along x, dowels along
// y) on its two layers, 20,000 lb at the middle of slab 1's right edge. `sides` gives each slab's
// record (5) joints (left, right, bottom, top); `joints` the record (35) of each joint.
std::string Slabs(const std::vector<const char*>& sides, const std::vector<const char*>& joints,
                  const std::vector<int>& notcon, const char* del) {
  std::string grid;
  for (const char* x : {" 0", " 45", " 90", " 135", " 180"}) grid += x;
  for (const char* y : {" 0", " 36", " 72", " 108", " 144"}) grid += y;
  std::string t = " 1  (1) NPROB\r\nSLABS\r\n 2  0  1  1  (3) NFOUND NDAMA NPY NLG\r\n " + std::to_string(sides.size()) +
                  "  " + std::to_string(joints.size()) + "  (4) NSLAB NJOINT\r\n";
  for (const char* s : sides) t += " 5  5" + std::string(s) + "  (5) NX NY JONO1 JONO2 JONO3 JONO4\r\n";
  t += " 1  23 " + std::to_string(notcon.size()) +
       "  0  0  0  0  0  1  30  0  0  0  0  0  0  (6) NLAYER NNCK NOTCON NGAP NPRINT INPUT NBOND NTEMP NWT NCYCLE NAT1 NAT2 NSX NSY MDPO NUNIT\r\n"
       " 0  150  0  650  0  .000005 " + std::string(del) + " 1  (7) TEMP GAMA(1) GAMA(2) PMR(1) PMR(2) CT DEL FMAX\r\n"
       " 0  0  0  0  (8) F1(1) F1(2) F2(1) F2(2)\r\n";
  for (std::size_t s = 0; s < sides.size(); ++s) t += grid + "  (9) X Y\r\n";
  t += " 10  .15  4000000  (10) T PR YM\r\n 1  (12) NUDL\r\n 0  (13) NCNF\r\n 0  0  (14) NNMX NNMY\r\n"
       " 1  170  180  67  77  200  (15) LS XL1 XL2 YL1 YL2 QQ\r\n";
  if (!notcon.empty()) {
    for (int n : notcon) t += " " + std::to_string(n);
    t += "  (17) NODNC\r\n";
  }
  t += " 1  (22) FSAF\r\n 2  30  (30) NL MAXIC\r\n 6  (31) TH\r\n 20000  5000  (32) E\r\n .3  .4  (33) PRBF\r\n"
       " 29000000  .3  (34) YMSB PRSB\r\n";
  for (const char* j : joints) t += std::string(j) + "  (35) SPCON1 SPCON2 SCKV BD BS WJ GDC NNAJ\r\n";
  return t;
}

constexpr const char* kSpring = " 5000  0  0  0  0  0  0  0";
constexpr const char* kDowel = " 0  0  1500000  .875  12  .25  0  0";

// The nodes along the joints of 5 x 5 slabs numbered in order, from their sides' joint numbers.
std::set<int> AlongJoints(const std::vector<std::vector<int>>& sides) {
  std::set<int> along;
  for (std::size_t s = 0; s < sides.size(); ++s) {
    const int base = 25 * static_cast<int>(s);
    for (int k = 0; k < 5; ++k) {
      if (sides[s][0] != 0) along.insert(base + 1 + k);
      if (sides[s][1] != 0) along.insert(base + 21 + k);
      if (sides[s][2] != 0) along.insert(base + 1 + 5 * k);
      if (sides[s][3] != 0) along.insert(base + 5 + 5 * k);
    }
  }
  return along;
}

// Four slabs in two rows (a point of four slabs and points of two), and three in a T: slabs 1 and 2
// side by side, slab 3 on slab 1 (a point of three slabs at slab 1's upper right corner).
PointCase FourSlabs() {
  return PointCase{"FourSlabsOnLayers",
                   [](const std::vector<int>& notcon, const char* del) {
                     return Slabs({" 0 4 0 1", " 0 2 1 0", " 4 0 0 3", " 2 0 3 0"}, {kSpring, kDowel, kSpring, kDowel},
                                  notcon, del);
                   },
                   100,
                   {{}, {53}, {51, 52, 53, 54, 55}, {25, 46, 55, 76}, {23, 53}},
                   {23, 53},
                   AlongJoints({{0, 4, 0, 1}, {0, 2, 1, 0}, {4, 0, 0, 3}, {2, 0, 3, 0}})};
}

PointCase ThreeSlabs() {
  return PointCase{"ThreeSlabsOnLayers",
                   [](const std::vector<int>& notcon, const char* del) {
                     return Slabs({" 0 1 0 2", " 1 0 0 0", " 0 0 2 0"}, {kDowel, kSpring}, notcon, del);
                   },
                   75,
                   {{}, {28}, {26, 27, 28, 29, 30}, {25, 30, 71}, {23, 28}},
                   {23, 28},
                   AlongJoints({{0, 1, 0, 2}, {1, 0, 0, 0}, {0, 0, 2, 0}})};
}

class SharedPointTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(SharedPointTest, OneContactWhateverNodesAreListedOutAndTheAnswerOfDoublePrecision) {
  const PointCase& c = GetParam();
  const SlabReportRun ref = RunSlabText("REFERENCE", c.data({}, "1E-6"), SlabVariant{kLarge.nstore, true, true});
  ASSERT_EQ(ref.end, RunEnd::Normal) << ref.report;
  const Answer reference = AnswerOf(ref.report);
  ExpectContact(reference, c.nodes, c.jointNodes, c.point, 1E-6, "reference");
  for (const SlabVariant& variant : {kBruntola, kLarge}) {
    for (const std::vector<int>& notcon : c.starts) {
      std::string what = std::string(variant.large ? "large" : "BRUNTOLA") + ", NOTCON";
      for (int n : notcon) what += " " + std::to_string(n);
      const SlabReportRun run = RunSlabText("START", c.data(notcon, ".001"), variant);
      ASSERT_EQ(run.end, RunEnd::Normal) << what << "\n" << run.report;
      EXPECT_EQ(run.messages, std::vector<std::string>{kExitText}) << what;
      const Answer a = AnswerOf(run.report);
      ExpectContact(a, c.nodes, c.jointNodes, c.point, 0.001, what);
      for (const auto& [n, sump] : reference.sump)
        EXPECT_EQ(a.sump.at(n) > 0, sump > 0) << what << ": contact of node " << n;
      ExpectNear(a, reference, 0.001, what);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Joints, SharedPointTest,
    ::testing::Values(
        Pair("DoweledOnSolid", JointedPair{}),
        Pair("SpringOnLayers", With({}, [](JointedPair& p) { p.joint = JointedPair::Joint::kSpring;
          p.layered = true;
        })),
        Pair("DowelGapOnLayers", With({}, [](JointedPair& p) { p.joint = JointedPair::Joint::kGap;
          p.layered = true;
        })),
        Pair("DoweledOnSolidSI", With({}, [](JointedPair& p) { p.si = true; })),
        Pair("SpringOnLayersSI", With({}, [](JointedPair& p) {
          p.joint = JointedPair::Joint::kSpring;
          p.layered = true;
          p.si = true;
        })),
        Pair("SpringOnLayers11x7", With({}, [](JointedPair& p) {
          p.joint = JointedPair::Joint::kSpring;
          p.layered = true;
          p.nx = 11;
          p.ny = 7;
        })),
        // The pairs of a joint along x lie beyond BRUNTOLA's cut band.
        Pair("StackedDoweledOnSolid", With({}, [](JointedPair& p) { p.stacked = true; })),
        FourSlabs(), ThreeSlabs()),
    [](const ::testing::TestParamInfo<PointCase>& info) { return std::string(info.param.name); });

// Two slabs of 13 x 13 nodes whose dowels bear only beyond a gap, from full contact (the large build):
// slab 2's nodes along the joint leave contact, and those over a point where slab 1 is in contact are
// taken back on trial once the contact settles. In a trial some pull: it is undone and its other
// nodes tried alone, until none is left. The contact settles in the cycles it takes without second
// chances (3 on a solid, 4 on layers) and one for each trial (1 and 2), numbered on, and ends with
// every node pushing or carrying nothing; carrying a pulled trial on came back to the settled contact
// one node a cycle (9 and 11 cycles). On a solid the settled contact parts the nodes of the joint's
// end points from their points' surfaces: one cycle more shows the answer with them tied.
struct GapPairCase {
  const char* name;
  bool layered;
  int cycles;
};
void PrintTo(const GapPairCase& c, std::ostream* os) { *os << c.name; }

class GapPairTrialTest : public ::testing::TestWithParam<GapPairCase> {};

TEST_P(GapPairTrialTest, EachTrialCostsOneCycleAndTheContactHolds) {
  JointedPair p;
  p.joint = JointedPair::Joint::kGap;
  p.layered = GetParam().layered;
  p.nx = p.ny = 13;
  const SlabReportRun run = RunSlabText("GAP13", p.Text({}), kLarge);
  ASSERT_EQ(run.end, RunEnd::Normal) << run.report;
  std::vector<int> numbers;
  const std::string heading = "AND CYCLE NO.";
  for (std::size_t at = run.report.find(heading); at != std::string::npos; at = run.report.find(heading, at + 1))
    numbers.push_back(std::stoi(run.report.substr(at + heading.size(), 6)));
  std::vector<int> expected(static_cast<std::size_t>(GetParam().cycles));
  for (std::size_t k = 0; k < expected.size(); ++k) expected[k] = static_cast<int>(k) + 1;
  EXPECT_EQ(numbers, expected);
  const Answer a = AnswerOf(run.report);
  ASSERT_EQ(a.sump.size(), 338u);
  std::vector<int> out;
  for (const auto& [n, sump] : a.sump) {
    EXPECT_GE(sump, 0.0) << "node " << n << " pulled down";
    if (sump <= 0) out.push_back(n);
  }
  // Slab 2's joint nodes out along the joint's middle, none of slab 1's but, on a solid, its two over
  // the joint's end points: there slab 2's corners carry the point, and slab 1's hang above its surface.
  const std::vector<int> joint1 = p.Slab1Joint(), joint2 = p.Slab2Joint();
  for (std::size_t k = 0; k < joint1.size(); ++k) {
    const bool end = !p.layered && (k == 0 || k + 1 == joint1.size());
    EXPECT_EQ(a.sump.at(joint1[k]) > 0.0, !end) << "node " << joint1[k];
    if (end) {
      EXPECT_GT(a.sump.at(joint2[k]), 0.0) << "node " << joint2[k];
    }
  }
  for (const int n : {174, 175, 176, 177, 178}) EXPECT_EQ(a.sump.at(n), 0.0) << "node " << n;
}

INSTANTIATE_TEST_SUITE_P(Pairs, GapPairTrialTest,
                         ::testing::Values(GapPairCase{"OnASolid", false, 5}, GapPairCase{"OnLayers", true, 6}),
                         [](const ::testing::TestParamInfo<GapPairCase>& info) { return std::string(info.param.name); });

// Two slabs of 5 x 5 nodes (120 x 120 in., 8 in. of 4,000,000 psi) joined by an aggregate joint
// (5,000 psi), a force on one node, on a solid of 15,000 psi or on two layers; with their weight
// (150 pcf) or without it.
struct PairOnALine {
  int loaded = 23;  // the middle of slab 1's joint edge
  double force = 9000;
  bool weight = false;
  bool layered = false;

  std::string Text(const std::vector<int>& notcon, const char* del) const {
    const char* grid = " 0 30 60 90 120 0 30 60 90 120  (9) X Y\r\n";
    std::string t = " 1  (1) NPROB\r\nPAIR\r\n " + std::string(layered ? "2" : "1") +
                    "  0  1  1  (3) NFOUND NDAMA NPY NLG\r\n 2  1  (4) NSLAB NJOINT\r\n"
                    " 5  5  0  1  0  0  (5) NX NY JONO1 JONO2 JONO3 JONO4\r\n 5  5  1  0  0  0  (5) NX NY JONO1 JONO2 JONO3 JONO4\r\n";
    t += " 1  23 " + std::to_string(notcon.size()) + "  0  0  0  0  0 " + (weight ? "1" : "0") +
         "  30  0  0  0  0  0  0  (6) NLAYER NNCK NOTCON NGAP NPRINT INPUT NBOND NTEMP NWT NCYCLE NAT1 NAT2 NSX NSY MDPO NUNIT\r\n"
         " 0 " + std::string(weight ? "150" : "0") + "  0  650  0  .000005 " + std::string(del) +
         " 1  (7) TEMP GAMA(1) GAMA(2) PMR(1) PMR(2) CT DEL FMAX\r\n"
         " 0  0  0  0  (8) F1(1) F1(2) F2(1) F2(2)\r\n" + grid + grid +
         " 8  .15  4000000  (10) T PR YM\r\n 0  (12) NUDL\r\n 1  (13) NCNF\r\n 0  0  (14) NNMX NNMY\r\n " +
         std::to_string(loaded) + GenNum(static_cast<float>(force)) + "  (16) NN FF\r\n";
    if (!notcon.empty()) {
      for (int n : notcon) t += " " + std::to_string(n);
      t += "  (17) NODNC\r\n";
    }
    t += " 1  (22) FSAF\r\n";
    t += layered ? " 2  30  (30) NL MAXIC\r\n 6  (31) TH\r\n 20000  5000  (32) E\r\n .3  .4  (33) PRBF\r\n"
                 : " 15000  .4  (28) YMS PRS\r\n";
    return t + " 29000000  .3  (34) YMSB PRSB\r\n 5000  0  0  0  0  0  0  0  (35) SPCON1 SPCON2 SCKV BD BS WJ GDC NNAJ\r\n";
  }
};

// The pair with its weight, 60,000 lb at the middle of the joint.
PairOnALine WeightedPair() {
  PairOnALine pair;
  pair.force = 60000;
  pair.weight = true;
  return pair;
}

// The independent model of the weighted pair `pair`: the same mesh, force and weight.
pave::testing::SharedPointPair ModelOf(const PairOnALine& pair) {
  pave::testing::SharedPointPair model;
  model.xs = model.ys = {0, 30, 60, 90, 120};
  model.forces = {{pair.loaded, pair.force}};
  model.weight = 150.0 / 1728 * model.thick;
  return model;
}

// The pair with its weight on a solid, 60,000 lb at the middle of the joint: slab 1's far corners
// and edges lift off, and slab 2's far corners. Both builds, from full contact, from the other
// slab's joint nodes out and from the loaded node out, end in the contact of the independent solution
// of the same model, the nodes of a point in contact tied to its surface, with every node's deflection
// and both its rotations (the solution's own, taken after the last contact step) within 0.1 % of the
// largest of their kind. (Sharing the point's stiffness among its nodes instead settles with slab 2's
// node over the loaded point in contact, and node 1 lifted 0.0039 in. against the tied answer's 0.0084.)
TEST(SharedPointReferenceTest, WeightedPairLiftingOffIsTheIndependentSolutionAtEveryNode) {
  const PairOnALine pair = WeightedPair();
  const pave::testing::SharedPointPair model = ModelOf(pair);
  const pave::testing::TiedPointAnswer ref = pave::testing::TiedPointAnswerByChanges(model);
  ASSERT_FALSE(ref.contact.empty());
  std::set<int> lifted;
  for (int n = 1; n <= 50; ++n)
    if (!ref.contact[static_cast<std::size_t>(n)]) lifted.insert(n);
  // A real contact problem, lifted parts in both slabs; slab 2's node over the loaded point hangs on
  // the joint 0.026 in. above the surface that slab 1's node presses down.
  ASSERT_GT(lifted.size(), 8u);
  ASSERT_TRUE(lifted.count(1) && lifted.count(46) && !lifted.count(23) && lifted.count(28));
  // Largest of each kind: the reference's dofs are w, dw/dy, -dw/dx; the programs' w, -dw/dy, dw/dx.
  double largest[3] = {0, 0, 0};
  for (std::size_t k = 0; k < 150; ++k) largest[k % 3] = std::max(largest[k % 3], std::fabs(ref.dof[k]));
  const std::vector<std::vector<int>> starts = {{}, {26, 27, 28, 29, 30}, {23}};
  for (const SlabVariant& variant : {kBruntola, kLarge}) {
    for (const std::vector<int>& notcon : starts) {
      std::string what = std::string(variant.large ? "large" : "BRUNTOLA") + ", NOTCON";
      for (int n : notcon) what += " " + std::to_string(n);
      SlabExtensions ext = DefaultSlabExtensions();
      const SlabExtensions::Step contact = ext.SolCon;
      std::vector<double> F;
      ext.SolCon = [contact, &F](SlabRun& r) {
        contact(r);
        F.assign(r.s.F.data() + 1, r.s.F.data() + 1 + Count(r.s.NEQ));
      };
      const RunResult run = RunText(pair.Text(notcon, ".001"), "WEIGHTED", variant, "CASE.DAT", ext);
      ASSERT_EQ(run.end, RunEnd::Normal) << what << "\n" << run.report;
      const Answer a = AnswerOf(run.report);
      ASSERT_EQ(F.size(), 150u) << what;
      for (int n = 1; n <= 50; ++n) {
        const auto i = static_cast<std::size_t>(n);
        EXPECT_EQ(a.sump.at(n) > 0, ref.contact[i] != 0) << what << ": contact of node " << n;
        for (std::size_t d = 0; d < 3; ++d) {
          const std::size_t k = 3 * (i - 1) + d;
          EXPECT_NEAR(F[k], d == 0 ? ref.dof[k] : -ref.dof[k], 0.001 * largest[d]) << what << ": node " << n << ", dof " << d + 1;
        }
      }
    }
  }
}

// The contact problem the finish forms from a run's own system, at the end of the weighted pair's
// contact (60,000 lb at the middle of the joint; both nodes of the joint's end points in contact, where
// the slabs split the point's force 973 to 2547 lb): its reactions, node by node, are the tied points'
// solution of the same contact, within what the programs' plates and the model's differ by.
TEST(SharedPointReferenceTest, TheFinishsProblemOfARunIsTheTiedPointsSolution) {
  const PairOnALine pair = WeightedPair();
  const pave::testing::SharedPointPair model = ModelOf(pair);
  for (const SlabVariant& variant : {kBruntola, kLarge}) {
    SlabExtensions ext = DefaultSlabExtensions();
    const SlabExtensions::Step contact = ext.SolCon;
    ComplementaryAnswer answer;
    ext.SolCon = [contact, &answer](SlabRun& r) {
      contact(r);
      if (r.s.CHG == 0 && r.s.ITFLAG == 0) answer = ComplementaryContact(r);
    };
    const RunResult run = RunText(pair.Text({}, ".001"), "WEIGHTED", variant, "CASE.DAT", ext);
    ASSERT_EQ(run.end, RunEnd::Normal) << run.report;
    ASSERT_EQ(answer.flags.size(), 51u);
    std::vector<char> in(51, 0);
    for (int n = 1; n <= 50; ++n) in[static_cast<std::size_t>(n)] = answer.flags[static_cast<std::size_t>(n)] == 0;
    std::vector<double> stiffness, loads;
    pave::testing::TiedPairSystem(model, stiffness, loads);
    const pave::testing::shared_point_detail::PointFlexibility flex(model);
    const pave::testing::TiedPointAnswer own = pave::testing::tied_point_detail::SolveTied(model, stiffness, loads, flex, in);
    ASSERT_FALSE(own.contact.empty());
    for (int n = 1; n <= 50; ++n) {
      const auto i = static_cast<std::size_t>(n);
      EXPECT_NEAR(answer.reactions[i], own.reaction[i], 1e-4 * pair.force) << (variant.large ? "large" : "BRUNTOLA") << ": node " << n;
    }
  }
}

// The pair without its weight: the slabs rest on little more than the joint line, and a slab that
// rests on a line alone is free to turn about it. A node that came back into contact, where it pins
// that turning, carries a reaction that is nil but for rounding; the contact settles there in both
// builds and in double precision, from every start, on a solid and on layers: every node in contact
// pushes or carries nothing, every node out of contact lies above the subgrade. The answer is one
// where the foundation determines it (the largest stress, the loaded node's deflection).
struct LineCase {
  const char* name;
  PairOnALine pair;
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class SlabOnALineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(SlabOnALineTest, SettlesInAContactThatHoldsFromEveryStart) {
  const PairOnALine& pair = GetParam().pair;
  std::set<int> joints;
  for (int n = 21; n <= 30; ++n) joints.insert(n);
  std::vector<Answer> answers;
  for (const SlabVariant& variant : {kBruntola, kLarge, SlabVariant{kLarge.nstore, true, true}}) {
    for (const std::vector<int>& notcon : std::vector<std::vector<int>>{{}, {26, 27, 28, 29, 30}, {23}}) {
      for (const char* del : {".001", "1E-6"}) {
        std::string what = std::string(variant.large ? variant.precise ? "double" : "large" : "BRUNTOLA") + ", DEL " + del + ", NOTCON";
        for (int n : notcon) what += " " + std::to_string(n);
        const SlabReportRun run = RunSlabText("LINE", pair.Text(notcon, del), variant);
        ASSERT_EQ(run.end, RunEnd::Normal) << what << "\n" << run.report;
        EXPECT_EQ(run.messages, std::vector<std::string>{kExitText}) << what;
        const Answer a = AnswerOf(run.report);
        ExpectContact(a, 50, joints, {23, 28}, 0.001, what);
        if (!answers.empty()) {
          EXPECT_NEAR(a.smax, answers[0].smax, 0.001 * std::fabs(answers[0].smax)) << what;
          const double w = answers[0].slab.at(pair.loaded);
          EXPECT_NEAR(a.slab.at(pair.loaded), w, 0.00001 + 0.001 * std::fabs(w)) << what;
        }
        answers.push_back(a);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Loads, SlabOnALineTest,
    ::testing::Values(LineCase{"OnTheJointOnASolid", PairOnALine{}}, LineCase{"OnTheJointOnLayers", PairOnALine{23, 9000, false, true}},
                      LineCase{"BesideTheMiddleOnASolid", PairOnALine{24, 9000, false, false}},
                      LineCase{"InsideSlab1OnLayers", PairOnALine{18, 9000, false, true}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave::slab::testing
