// The limits of the slab editor's checks before a save, each tried at the limit itself and just
// beyond it, at the lower and at the upper end: the value at the limit draws no refusal about its
// item (another item may still be incomplete), the value beyond it a refusal that names the item.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "slab_editor/slab_limits.h"
#include "slab_editor/slab_save_checks.h"
#include "slab_test_support.h"

namespace pave::testing {
namespace {

// A data set the analysis program accepts: the defaults with one 3 x 3 slab of 8 in. and the
// displacement limit the General form's first OK gives.
void ValidSet() {
  gSlabCurling(1, curl::kFMAX) = Value(1);
  gSlabArrangement(1, 1, 1) = 3;
  gSlabArrangement(1, 1, 2) = 3;
  for (int n = 1; n <= 3; ++n) {
    gSlabX(1, 1, n) = 10.0f * (n - 1);
    gSlabY(1, 1, n) = 10.0f * (n - 1);
  }
  gSlabLayerProps(1, 1, 1) = 8;
  gSlabLayerProps(1, 1, 3) = 4E6f;
  gSlabDowel(1, 1) = 29000000;
}

struct LimitCase {
  const char* name;
  const char* item;                   // what a refusal about it names
  std::function<void(double)> set;
  double atLimit, beyond;
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class SaveLimit : public SlabDataTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(SaveLimit, TakesTheLimitAndRefusesJustBeyond) {
  const LimitCase& c = GetParam();
  ValidSet();
  c.set(c.atLimit);
  const std::optional<std::string> at = AnalysisRefusal();
  if (at) {
    EXPECT_EQ(at->find(c.item), std::string::npos) << "at the limit: " << *at;
  }
  ValidSet();
  c.set(c.beyond);
  const std::optional<std::string> beyond = AnalysisRefusal();
  ASSERT_TRUE(beyond.has_value()) << "beyond the limit";
  EXPECT_NE(beyond->find(c.item), std::string::npos) << *beyond;
}

std::function<void(double)> General(int field) {
  return [field](double v) { gSlabGeneral(1, field) = static_cast<std::int16_t>(v); };
}
// The joints of two slabs; the thicknesses of a second slab layer.
void Joints(double v) {
  gSlabGeneral(1, gen::kNSLAB) = 2;
  gSlabGeneral(1, gen::kNJOINT) = static_cast<std::int16_t>(v);
}
void SecondLayerThicknesses(double v) {
  gSlabGeneral(1, gen::kNLAYER) = 2;
  gSlabGeneral(1, gen::kNAT2) = static_cast<std::int16_t>(v);
}

// The x coordinates of the slab's 3 x 3 grid spaced `ratio` times its y coordinates.
void AspectRatio(double ratio) {
  for (int n = 1; n <= 3; ++n) gSlabX(1, 1, n) = static_cast<float>(10.0 * ratio * (n - 1));
}

// The same in centimetres, on rows of 15.24 cm from 45.72: the single-precision coordinates of an
// element 76.2 by 15.24 cm give a ratio just above 5, as typed it is 5 (30 by 6 in.).
void AspectRatioInCentimetres(double ratio) {
  for (int n = 1; n <= 3; ++n) {
    gSlabX(1, 1, n) = static_cast<float>(15.24 * ratio * (n - 1));
    gSlabY(1, 1, n) = static_cast<float>(15.24 * (n + 2));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, SaveLimit,
    ::testing::Values(
        LimitCase{"PeriodsAtLeastOne", "NPY", General(gen::kNPY), 1, 0},
        LimitCase{"PeriodsAtMost", "NPY", General(gen::kNPY), limit::kPeriods, limit::kPeriods + 1},
        LimitCase{"LoadGroupsNotNegative", "NLG", General(gen::kNLG), 0, -1},
        LimitCase{"LoadGroupsAtMost", "NLG", General(gen::kNLG), limit::kLoadGroups, limit::kLoadGroups + 1},
        LimitCase{"SlabLayersAtLeastOne", "NLAYER", General(gen::kNLAYER), 1, 0},
        LimitCase{"SlabLayersAtMostTwo", "NLAYER", General(gen::kNLAYER), 2, 3},
        LimitCase{"SlabsAtLeastOne", "NSLAB", General(gen::kNSLAB), 1, 0},
        LimitCase{"SlabsAtMost", "NSLAB", General(gen::kNSLAB), limit::kSlabs, limit::kSlabs + 1},
        LimitCase{"JointsNotNegative", "NJOINT", General(gen::kNJOINT), 0, -1},
        LimitCase{"JointsAtMost", "NJOINT", Joints, limit::kJoints, limit::kJoints + 1},
        LimitCase{"PrintNodesNotNegative", "NPRINT", General(gen::kNPRINT), 0, -1},
        LimitCase{"PrintNodesAtMost", "NPRINT", General(gen::kNPRINT), limit::kNodeList, limit::kNodeList + 1},
        LimitCase{"XSymmetryNodesAtMost", "NSX", General(gen::kNSX), limit::kSymmetryList, limit::kSymmetryList + 1},
        LimitCase{"YSymmetryNodesNotNegative", "NSY", General(gen::kNSY), 0, -1},
        LimitCase{"YSymmetryNodesAtMost", "NSY", General(gen::kNSY), limit::kSymmetryList, limit::kSymmetryList + 1},
        LimitCase{"ThicknessesOfLayerOneAtMost", "NAT1", General(gen::kNAT1), limit::kNodeList, limit::kNodeList + 1},
        LimitCase{"ThicknessesOfLayerTwoAtMost", "NAT2", SecondLayerThicknesses, limit::kNodeList, limit::kNodeList + 1},
        LimitCase{"XCoordinatesAtLeastTwo", "NX of slab 1", [](double v) { gSlabArrangement(1, 1, 1) = static_cast<std::int16_t>(v); },
                  2, 1},
        LimitCase{"YCoordinatesAtLeastTwo", "NY of slab 1", [](double v) { gSlabArrangement(1, 1, 2) = static_cast<std::int16_t>(v); },
                  2, 1},
        LimitCase{"LoadedAreasNotNegative", "NUDL of load group 1", [](double v) { gSlabNUDL(1, 1) = static_cast<std::int16_t>(v); },
                  0, -1},
        LimitCase{"PoissonsRatioNotNegative", "PR of slab layer 1", [](double v) { gSlabLayerProps(1, 1, 2) = static_cast<float>(v); }, 0,
                  -0.001},
        LimitCase{"PoissonsRatioAtMostAHalf", "PR of slab layer 1", [](double v) { gSlabLayerProps(1, 1, 2) = static_cast<float>(v); }, 0.5,
                  0.501},
        LimitCase{"ElementsAtMostFiveTimesAsLong", "oblong", AspectRatio, 5, 5.01},
        LimitCase{"ElementsAtMostFiveTimesAsWide", "oblong", AspectRatio, 0.2, 0.199},
        LimitCase{"ElementsAtMostFiveTimesAsLongInCentimetres", "oblong", AspectRatioInCentimetres, 5, 5.01}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave::testing
