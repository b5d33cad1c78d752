// The deflection iteration of a dense liquid ends at its converged answer, to the digits the report
// prints. Two slabs side by side share a doweled joint whose dowels sit in holes far wider than the
// slabs' relative deflection: at the answer no dowel bears, so the loaded slab deflects as if alone and
// the other stays at rest, which a run of the same slabs with no dowel at all gives directly. On the
// way there each pass cancels the joint's spring with the relative deflection of the pass before, a
// contraction that is slower the stiffer the spring; the iteration must go on, through its tightened
// tolerances, until the last decimal no longer moves.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "slab_run_support.h"

namespace pave::slab {
namespace {

using testing::NodeTable;
using testing::RunSlabText;
using testing::SlabReportRun;

// Two slabs of 4 x 5 nodes side by side on a dense liquid, the joint at x = 60, a load on slab 1 next
// to the joint; the check node 18 lies under the load.
std::string TwoSlabs(const std::string& joint, const std::string& bars = "") {
  const std::string grid = " 0  20  40  60  0  15  30  45  60  (9) X Y\r\n";
  return " 1  (1) NPROB\r\nDOWELS IN WIDE HOLES\r\n 0  0  1  1  (3) NFOUND NDAMA NPY NLG\r\n 2  1  (4) NSLAB NJOINT\r\n"
         " 4  5  0  1  0  0  (5) NX NY JONO1 JONO2 JONO3 JONO4\r\n 4  5  1  0  0  0  (5) NX NY JONO1 JONO2 JONO3 JONO4\r\n"
         " 1  18  0  0  0  0  0  0  0  1  0  0  0  0  0  0  (6) NLAYER NNCK NOTCON NGAP NPRINT INPUT NBOND NTEMP NWT "
         "NCYCLE NAT1 NAT2 NSX NSY MDPO NUNIT\r\n"
         " 0  150  0  650  0  5E-06  .001  1  (7) TEMP GAMA(1) GAMA(2) PMR(1) PMR(2) CT DEL FMAX\r\n"
         " 0  0  0  0  (8) F1(1) F1(2) F2(1) F2(2)\r\n" +
         grid + grid +
         " 8  .15  4000000  (10) T PR YM\r\n 1  (12) NUDL\r\n 0  (13) NCNF\r\n 0  0  (14) NNMX NNMY\r\n"
         " 1  45  55  25  35  100  (15) LS XL1 XL2 YL1 YL2 QQ\r\n 1  (22) FSAF\r\n 0  200  (24) NAS SUBMOD\r\n"
         " 29000000  .3  (34) YMSB PRSB\r\n" +
         joint + bars;
}

class WideDowelHoles : public ::testing::TestWithParam<double> {};

TEST_P(WideDowelHoles, IterationEndsAtTheAnswerOfNoDowels) {
  const std::string spring = std::to_string(GetParam());
  const SlabReportRun none = RunSlabText(
      "NODOWELS", TwoSlabs(" 0  0  1500000  1  12  .25  0  5  (35) SPCON1 SPCON2 SCKV BD BS WJ GDC NNAJ\r\n",
                           " 0  0  0  0  0  (36) BARNO\r\n"),
      kLarge);
  ASSERT_EQ(none.end, RunEnd::Normal);
  const auto alone = NodeTable(none.report, "DEFLECTIONS OF SLABS (F) ARE:");
  ASSERT_EQ(alone.size(), 40u);
  for (const SlabVariant* variant : {&kBruntola, &kLarge}) {
    const SlabReportRun wide = RunSlabText(
        "WIDEHOLES", TwoSlabs(" " + spring + "  0  0  0  0  0  .05  0  (35) SPCON1 SPCON2 SCKV BD BS WJ GDC NNAJ\r\n"),
        *variant);
    ASSERT_EQ(wide.end, RunEnd::Normal);
    // An iteration, and one that takes a while.
    ASSERT_NE(wide.report.find("ITERATION NO. (IC) = 9"), std::string::npos);
    const auto w = NodeTable(wide.report, "DEFLECTIONS OF SLABS (F) ARE:");
    ASSERT_EQ(w.size(), 40u);
    EXPECT_GT(alone.at(18), 0.001);
    // The printed deflections of the answer, to one unit of their last decimal.
    for (auto [node, deflection] : alone) EXPECT_NEAR(w.at(node), deflection, 1.01e-5) << "node " << node;
  }
}

// Joint springs from stiff to stiffer, the contraction slower and slower.
INSTANTIATE_TEST_SUITE_P(Springs, WideDowelHoles, ::testing::Values(20000.0, 100000.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                           return "Spring" + std::to_string(static_cast<int>(info.param)) + "Psi";
                         });

}  // namespace
}  // namespace pave::slab
