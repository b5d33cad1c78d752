// SLA5's second step (four slabs on two layers, a wheel at each of the two transverse joints) with the
// nodes over each point where slabs meet sharing its stiffness: its largest stress as the example
// text gives it, the joint shears at the mirror nodes 8 and 17 alike, and one answer whatever nodes
// the step lists out of contact at first. Soft joints let the loaded edges go down alone; rigid ones
// give mirror joints the same shear.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "slab_run_support.h"
#include "support/file_text.h"
#include "support/unit_factors.h"

namespace pave::slab::testing {
namespace {

using pave::testing::ExampleText;
using pave::testing::kLbToKN;
using pave::testing::kPsiToKPa;

// SLA5 (or SLA5SI) with step 2's nodes `notcon` out of contact at first and, when given, every joint's
// shear spring (its dowels replaced) set to `spring`.
std::string Sla5(const std::string& example, const std::vector<int>& notcon, const char* spring = nullptr) {
  std::string data = ExampleText(example);
  const std::string step2 = " 1  8  0  0  2  1";
  data = Replace(data, step2, " 1  8  " + std::to_string(notcon.size()) + "  0  2  1");
  if (!notcon.empty()) {
    std::string list;
    for (int n : notcon) list += " " + std::to_string(n) + " ";
    data = Replace(data, " 8   17   (18) NP", list + "  (17) NODNC\r\n 8   17   (18) NP");
  }
  if (spring != nullptr) {
    const bool si = example == "SLA5SI";
    const std::string row = std::string(" ") + spring + "   0   0   0   0   0   0   0   (35)";
    data = ReplaceAll(data, si ? " 3.44738   0   0   0   0   0   0   0   (35)" : " 5000   0   0   0   0   0   0   0   (35)", row);
    data = ReplaceAll(data, si ? " 0   0   407171   2.2225   30.48   .635   0   0   (35)" : " 0   0   1500000   .875   12   .25   0   0   (35)", row);
  }
  return data;
}

struct Step2 {
  double smax = 0, largest = 0, shear8 = 0, shear17 = 0, w8 = 0, w20 = 0;
};

Step2 Step2Of(const std::string& report) {
  Step2 a;
  const std::string step2 = report.substr(report.find("PROBLEM NO. 2"));
  const auto smax = MaxStresses(step2);
  if (!smax.empty()) a.smax = smax.back().first;
  const auto w = NodeTable(step2, "NODAL NUMBERS AND DEFLECTIONS OF SLABS (F) ARE:");
  for (const auto& [n, v] : w) a.largest = std::max(a.largest, v);
  a.w8 = w.count(8) ? w.at(8) : NAN;
  a.w20 = w.count(20) ? w.at(20) : NAN;
  // Node 8 is on joint 4 (slabs 1 and 3), node 17 on joint 2 (slabs 2 and 4).
  a.shear8 = JointShear(step2, 4, 8);
  a.shear17 = JointShear(step2, 2, 17);
  return a;
}

struct Start {
  const char* name;
  std::vector<int> notcon;
};
void PrintTo(const Start& c, std::ostream* os) { *os << c.name; }

// The starts: none; the other slab's node at the loaded point; the other slabs' nodes along the three
// joints at the loads; nodes of slabs 3 and 4 beside the joint; the loaded nodes; slab 1's and slab 3's
// outer corners; nodes that held a precompression after step 1.
const Start kStarts[] = {
    {"None", {}},
    {"Node20", {20}},
    {"Nodes19To21", {19, 20, 21}},
    {"OtherSlabsJointNodes", {10, 13, 16, 19, 20, 21, 28, 29, 30}},
    {"Nodes22To33", {22, 23, 32, 33}},
    {"LoadedNodes", {8, 17}},
    {"OuterCorners", {1, 2, 25, 26}},
    {"Nodes6And24", {6, 24}},
};

class Sla5FirstGuessTest : public ::testing::TestWithParam<Start> {};

TEST_P(Sla5FirstGuessTest, EndsInOneAnswer) {
  for (const char* example : {"SLA5", "SLA5SI"}) {
    const bool si = std::string(example) == "SLA5SI";
    const double psi = si ? kPsiToKPa : 1, lb = si ? kLbToKN : 1;
    for (const SlabVariant* variant : {&kBruntola, &kLarge}) {
      const std::string what = std::string(example) + (variant->large ? ", large" : ", BRUNTOLA");
      const SlabReportRun run = RunSlabText("SLA5", Sla5(example, GetParam().notcon), *variant);
      ASSERT_EQ(run.end, RunEnd::Normal) << what;
      const Step2 a = Step2Of(run.report);
      // The example text's 138.8 psi, and the answer of the start that lists no node.
      EXPECT_NEAR(-a.smax / psi, 138.8, 0.015 * 138.8) << what;
      EXPECT_NEAR(-a.smax / psi, 140.30, 0.005 * 140.30) << what;
      EXPECT_NEAR(a.largest / (si ? 2.54 : 1), 0.0416, 0.005 * 0.0416) << what;
      EXPECT_NEAR(-a.shear8 / lb, 8090, 0.005 * 8090) << what;
      EXPECT_EQ(a.shear8, a.shear17) << what;
      // The loaded edge goes down further than the other slab's: the dowels carry the difference.
      EXPECT_NEAR(a.w8 - a.w20, (si ? 2.54 : 1) * 0.0036, (si ? 2.54 : 1) * 0.0002) << what;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Starts, Sla5FirstGuessTest, ::testing::ValuesIn(kStarts),
                         [](const ::testing::TestParamInfo<Start>& info) { return std::string(info.param.name); });

// Spring constants of the four joints: soft ones let the loaded edges go down alone (the other slabs'
// edge nodes barely move); rigid ones hold the edges together, and the mirror joints 4 and 2 carry the
// same shear.
struct Stiffness {
  const char* name;
  const char* spring;
  double apart;  // w8 - w20, in.
  double tolerance;
};
void PrintTo(const Stiffness& c, std::ostream* os) { *os << c.name; }

class Sla5JointStiffnessTest : public ::testing::TestWithParam<Stiffness> {};

TEST_P(Sla5JointStiffnessTest, SetsHowFarTheEdgesGoApart) {
  const Stiffness& c = GetParam();
  for (const SlabVariant* variant : {&kBruntola, &kLarge}) {
    for (const Start& start : {kStarts[0], kStarts[1]}) {
      const std::string what = std::string(variant->large ? "large" : "BRUNTOLA") + ", " + start.name;
      const SlabReportRun run = RunSlabText("SLA5", Sla5("SLA5", start.notcon, c.spring), *variant);
      ASSERT_EQ(run.end, RunEnd::Normal) << what;
      const Step2 a = Step2Of(run.report);
      EXPECT_NEAR(a.w8 - a.w20, c.apart, c.tolerance) << what;
      EXPECT_EQ(a.shear8, a.shear17) << what;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Joints, Sla5JointStiffnessTest,
                         ::testing::Values(Stiffness{"Soft", "0.001", 0.038, 0.001}, Stiffness{"Rigid", "1E9", 0, 0.00001}),
                         [](const ::testing::TestParamInfo<Stiffness>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave::slab::testing
