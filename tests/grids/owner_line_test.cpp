// The line an auxiliary table belongs to goes with that table: a main table opened afterwards from a
// menu starts on its first line, however the auxiliary table (and its main table) was closed, and
// what is typed there lands on line 1.
#include "editors_fixture.h"
#include "shell/program_state.h"
#include "layered_editor/layered_kinds.h"
#include "slab_editor/slab_kinds.h"

namespace pave::testing {
namespace {

constexpr const char* kSlab = kind::kSlabEditor;

class OwnerLineTest : public EditorsTest {};

TEST_F(OwnerLineTest, AJointTableAfterAnAuxiliaryTableClosedByItsWindowStartsOnLineOne) {
  OpenExample(kSlab, "SLA1");
  Menu(kSlab, "mnuFoundation");
  GridForm& foundation = Grid(kind::kGridMainSlab);
  ClickCell(foundation, 1, 2);
  Enter(foundation, "1");   // NAS 1 opens the additional moduli of line 1
  GridForm& moduli = Grid(kind::kGridSingle);
  Enter(moduli, "x");
  ClickOk(moduli);          // refused: the node is no number
  ASSERT_FALSE(platform_.messages.Texts().empty());
  moduli.close();
  Grid(kind::kGridMainSlab).close();
  ExitWithout(kSlab);

  OpenExample(kSlab, "SLA5");
  Menu(kSlab, "mnuJoint");
  GridForm& joints = Grid(kind::kGridMain);
  EXPECT_EQ(joints.grid().Row(), 1);
  Enter(joints, "7000");
  Ok(kind::kGridMain);
  EXPECT_EQ(gSlabJoints(1, 1, 1).AsNumber(), 7000.0) << ::testing::PrintToString(platform_.messages.Texts());
  EXPECT_EQ(gSlabJoints(1, 2, 1).AsNumber(), 0.0);
}

// A refused opening of a line's auxiliary table (a count with a fraction) gives no line to the table
// opened next, in the same file: it starts on line 1 however its window was closed.
TEST_F(OwnerLineTest, AMainTableAfterARefusedOpeningStartsOnLineOne) {
  OpenExample(kSlab, "SLA5");
  Menu(kSlab, "mnuJoint");
  GridForm& joints = Grid(kind::kGridMain);
  ClickCell(joints, 1, 8);
  Enter(joints, ".5");      // NNAJ of joint 1: refused, a whole number
  ASSERT_FALSE(platform_.messages.Texts().empty());
  EXPECT_FALSE(platform_.windows.IsLoaded(kind::kGridSingle));
  Grid(kind::kGridMain).close();
  Menu(kSlab, "mnuJoint");
  EXPECT_EQ(Grid(kind::kGridMain).grid().Row(), 1);
}

// What the tables of the last file left in the hand-over between windows (an owning line, a line
// scrolled to the top) is forgotten by File New, File Old and leaving the editor.
TEST_F(OwnerLineTest, FileNewFileOldAndLeavingForgetTheLinesOfTheLastFile) {
  // As a table of the last file leaves them while its auxiliary table is open.
  const auto left = [] {
    gOwnerLine = Value(2);
    gMainTopLine = Value(3);
  };
  const auto forgotten = [] { return gOwnerLine.Number() == 0 && gMainTopLine.Number() == 1; };
  OpenExample(kSlab, "SLA5");
  left();
  ExitWithout(kSlab);
  EXPECT_TRUE(forgotten()) << "leaving";
  OpenEditor("NEW", Button(kSlab));
  left();
  Menu(kSlab, "mnuNew");
  EXPECT_TRUE(forgotten()) << "File New";
  ExitWithout(kSlab);
  OpenEditor("SLA5", Button(kSlab));
  left();
  platform_.file_dialog.QueueChoice(data_dir + "SLA5.DAT");
  Menu(kSlab, "mnuOpen");
  EXPECT_TRUE(forgotten()) << "File Old";
  Menu(kSlab, "mnuJoint");
  EXPECT_EQ(Grid(kind::kGridMain).grid().Row(), 1);
  EXPECT_EQ(Grid(kind::kGridMain).grid().TopRow(), 1);
}

TEST_F(OwnerLineTest, TheRaftTableAfterTheLoadedAreasStartsOnItsForces) {
  OpenExample(kSlab, "SLA3");
  Menu(kSlab, "mnuUniform");
  DoubleClickCell(Grid(kind::kGridMainSlab), 1, 1);
  Ok(kind::kGridMulti);                    // the loaded areas of load group 1, as they were
  GridForm& back = Grid(kind::kGridMainSlab);
  EXPECT_EQ(back.grid().Row(), 1);         // the only load group: no line after it
  ClickOk(back);
  Menu(kSlab, "mnuRaft");
  GridForm& raft = Grid(kind::kGridMainSlab);
  EXPECT_EQ(raft.grid().Row(), 1);
  Enter(raft, "1");                        // NCNF 1 opens the forces
  GridForm& forces = Grid(kind::kGridSingle);
  EXPECT_EQ(forces.windowTitle().toStdString().rfind("Vertical Loads", 0), 0u)
      << forces.windowTitle().toStdString();
}

// The same hand-over serves the layered editor: its load groups' table after the points of group 1.
TEST_F(OwnerLineTest, TheLayeredLoadGroupsAfterAnAuxiliaryTableClosedByItsWindowStartOnLineOne) {
  OpenExample(kind::kLayeredEditor, "LAY5");
  Menu(kind::kLayeredEditor, "mnuLoad");
  GridForm& groups = Grid(kind::kGridMain);
  DoubleClickCell(groups, 1, 1);
  Grid(kind::kGridSingle).close();
  Grid(kind::kGridMain).close();
  Menu(kind::kLayeredEditor, "mnuLoad");
  EXPECT_EQ(Grid(kind::kGridMain).grid().Row(), 1);
}

// A form that edits one line (the granular or clay form of a nonlinear layer) closed by its window:
// the table that opens next from a menu starts on its first line, not on the line of that form.
TEST_F(OwnerLineTest, TheNonlinearLayersAfterALayerFormClosedByItsWindowStartOnLineOne) {
  OpenExample(kind::kLayeredEditor, "LAY6");
  Menu(kind::kLayeredEditor, "mnuNonlinear");
  Menu(kind::kNonlinearMenu, "mnuNonseasonal");
  DoubleClickCell(Grid(kind::kGridMain), 1, 1);   // the layer of line 1: a main table after it would start on line 2
  const char* form = platform_.windows.IsLoaded(kind::kGranular) ? kind::kGranular : kind::kClay;
  Window(form).close();
  Grid(kind::kGridMain).close();
  Menu(kind::kNonlinearMenu, "mnuNonseasonal");
  EXPECT_EQ(Grid(kind::kGridMain).grid().Row(), 1);
}

}  // namespace
}  // namespace pave
