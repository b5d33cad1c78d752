// The entries that name a joint or a slab by its number, up to the last slab and the last loaded area
// a data set holds, past the sixth of each: a line so named stays when it would be deleted, naming
// the entry, and the number follows its line when a line is inserted before it.
#include <gtest/gtest.h>

#include <string>

#include "grids/data_sets.h"
#include "grids/grid_handover.h"
#include "grids/line_moves.h"
#include "grids/line_names.h"
#include "grids/table_entries.h"
#include "shell/program_state.h"
#include "slab_editor/slab_data_set.h"

namespace pave {
namespace {

class LineNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    UseDataSets(nullptr, &SlabArrays());
    SetSlabDefaults();
    handover_.kind = 225;
    handover_.set = 1;
  }
  void TearDown() override { UseDataSets(nullptr, nullptr); }
  TableContext Context() const { return TableContext(handover_); }

  GridHandover handover_;
};

// Six slabs in a row, each side an edge but the top side of the sixth, which lies on joint 3.
TEST_F(LineNamesTest, TheSixthSlabsTopSideNamesItsJoint) {
  gSlabGeneral(1, gen::kNSLAB) = 6;
  gSlabGeneral(1, gen::kNJOINT) = 4;
  for (int slab = 1; slab <= 6; ++slab)
    for (int k = 3; k <= 6; ++k) gSlabArrangement(1, slab, k) = 0;
  gSlabArrangement(1, 6, 6) = 3;
  const TableContext context = Context();
  bool named = false;
  for (const LineName& name : NamesOf(LineIndex::Joint, context)) named |= name.item == "JONO4 of slab 6";
  EXPECT_TRUE(named);
  LineMoves joints(context, LineIndex::Joint, 7);
  const auto problem = joints.DeleteProblem(3);
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("JONO4 of slab 6 names it"), std::string::npos) << *problem;
  EXPECT_FALSE(joints.DeleteProblem(4).has_value());
  joints.Insert(1, 5);
  joints.Commit(context);
  EXPECT_EQ(gSlabArrangement(1, 6, 6), 4);
  for (int k = 3; k <= 5; ++k) EXPECT_EQ(gSlabArrangement(1, 6, k), 0) << "an edge stays an edge";
}

// A load group of seven loaded areas, the seventh on slab 2 and the others on slab 1.
TEST_F(LineNamesTest, TheSeventhLoadedAreaNamesItsSlab) {
  gSlabGeneral(1, gen::kNSLAB) = 3;
  gSlabGeneral(1, gen::kNLG) = 1;
  gSlabNUDL(1, 1) = 7;
  for (int a = 1; a <= 7; ++a) gSlabLoadAreas(1, 1, a, 1) = Value(a == 7 ? 2.0 : 1.0);
  const TableContext context = Context();
  LineMoves slabs(context, LineIndex::Slab, 6);
  const auto problem = slabs.DeleteProblem(2);
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("LS of loaded area 7 of load group 1 names it"), std::string::npos) << *problem;
  EXPECT_FALSE(slabs.DeleteProblem(3).has_value());
  slabs.Insert(1, 4);
  slabs.Commit(context);
  EXPECT_EQ(gSlabLoadAreas(1, 1, 7, 1).Number(), 3);
  EXPECT_EQ(gSlabLoadAreas(1, 1, 6, 1).Number(), 2);
}

}  // namespace
}  // namespace pave
