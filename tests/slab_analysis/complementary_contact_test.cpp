// Where the contact cycles stop in a contact that breaks a condition of contact (a node in contact
// pulls, one out of contact lies below the subgrade), the contact is finished as the answer of its
// complementarity problem: the run ends normally and settled, and its answer is the one the problem
// has, not the one the path reached. The cycles are cut short on purpose (NCYCLE 2 and 3, from
// several first guesses): the finish must reach the answer the full cycles settle to, in both builds.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "slab_run_support.h"
#include "weightless_outcome.h"
#include "support/jointed_slabs.h"

namespace pave::slab::testing {
namespace {

using pave::testing::JointedPair;
using Joint = JointedPair::Joint;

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

}  // namespace
}  // namespace pave::slab::testing
