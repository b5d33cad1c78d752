// A form's or table's OK refuses what Save would refuse in its entries, with Save's words: the
// window stays open, nothing is stored, and the same value put into the data set another way (as
// File Old reads it) makes Save say the same thing about it.
#include "editors_fixture.h"
#include "layered_editor/layered_checks.h"
#include "layered_editor/layered_kinds.h"
#include "slab_editor/slab_kinds.h"
#include "slab_editor/slab_save_checks.h"

namespace pave::testing {
namespace {

constexpr const char* kLayered = kind::kLayeredEditor;
constexpr const char* kSlab = kind::kSlabEditor;

class OkAsSaveTest;

struct SaveRefusalCase {
  const char* name;
  const char* editor;
  const char* file;
  std::function<void(OkAsSaveTest&)> enter;   // opens the window and types the value
  const char* window;                                // the window whose OK refuses
  const char* refusal;                               // its words, Save's without the data set and menu
  std::function<void()> store;                       // the same value put into data set 1 directly
};
void PrintTo(const SaveRefusalCase& c, std::ostream* os) { *os << c.name; }

class OkAsSaveTest : public EditorsTest, public ::testing::WithParamInterface<SaveRefusalCase> {
 public:
  using EditorsTest::Fill;
  using EditorsTest::Grid;
  using EditorsTest::Menu;
  using EditorsTest::Press;
};

// Types `text` into cell (row, col) of a table and ends it with Enter.
void TypeAt(GridForm& grid, int row, int col, const std::string& text) {
  ClickCell(grid, row, col);
  Enter(grid, text);
}

TEST_P(OkAsSaveTest, TheOkRefusesWithTheWordsOfSaveAndStoresNothing) {
  const SaveRefusalCase& c = GetParam();
  OpenExample(c.editor, c.file);
  c.enter(*this);
  const std::size_t before = platform_.messages.Texts().size();
  QWidget& w = Window(c.window);
  if (auto* grid = dynamic_cast<GridForm*>(&w)) {
    const int row = grid->grid().Row(), col = grid->grid().Col();
    ClickOk(*grid);
    // The user goes on in the cell left for OK.
    EXPECT_EQ(grid->grid().Row(), row);
    EXPECT_EQ(grid->grid().Col(), col);
  } else {
    Press(c.window, "cmdOk");
  }
  ASSERT_EQ(platform_.messages.Texts().size(), before + 1) << ::testing::PrintToString(platform_.messages.Texts());
  EXPECT_EQ(platform_.messages.Texts().back(), c.refusal);
  EXPECT_TRUE(platform_.windows.IsLoaded(c.window));
  pave::testing::SavePng(w, std::string("ok_as_save_") + c.name + ".png");

  // Closed by its title bar: the data set is as the file has it.
  Window(c.window).close();
  for (const char* open : {kind::kGridSingle, kind::kGridMulti, kind::kGridMain, kind::kGridMainSlab,
                           kind::kGridSlabLayer, kind::kPeriod, kind::kSlabChooser})
    if (auto* left = dynamic_cast<QWidget*>(platform_.windows.Find(open))) left->close();
  Press(c.editor, "cmdSave");
  EXPECT_EQ(FileText(data_dir + std::string(c.file) + ".DAT"), ExampleText(c.file));

  // Save holds the value in the same words.
  c.store();
  const std::optional<std::string> saved =
      c.editor == std::string_view(kSlab) ? AnalysisRefusal() : LayeredValueRefusal();
  ASSERT_TRUE(saved.has_value());
  EXPECT_NE(saved->find(c.refusal), std::string::npos) << *saved;
}

INSTANTIATE_TEST_SUITE_P(
    Editors, OkAsSaveTest,
    ::testing::Values(
        SaveRefusalCase{"CurlingFmaxZero", kSlab, "SLA1",
                        [](OkAsSaveTest& t) {
                          t.Menu(kSlab, "mnuCurling");
                          t.Fill(kind::kCurling, "txtFmax", "0");
                        },
                        kind::kCurling, "FMAX is 0 in., which should be above 0 in.",
                        [] { gSlabCurling(1, curl::kFMAX) = 0; }},
        SaveRefusalCase{"XCoordinatesNotIncreasing", kSlab, "SLA1",
                        [](OkAsSaveTest& t) {
                          t.Menu(kSlab, "mnuSlab");
                          t.Menu(kind::kSlabData, "mnuXcoordinate");
                          t.Press(kind::kSlabChooser, "cmdSlab1");
                          TypeAt(t.Grid(kind::kGridSingle), 2, 1, "-5");
                        },
                        kind::kGridSingle, "the x coordinates of slab 1 do not increase from node to node.",
                        [] { gSlabX(1, 1, 2) = -5; }},
        SaveRefusalCase{"SlabLayerModulusZero", kSlab, "SLA1",
                        [](OkAsSaveTest& t) {
                          t.Menu(kSlab, "mnuSlab");
                          t.Menu(kind::kSlabData, "mnuProperties");
                          TypeAt(t.Grid(kind::kGridSlabLayer), 1, 3, "0");
                        },
                        kind::kGridSlabLayer, "YM of slab layer 1 should not be 0.",
                        [] { gSlabLayerProps(1, 1, 3) = 0; }},
        SaveRefusalCase{"FoundationLayerModulusZero", kSlab, "SLA5",
                        [](OkAsSaveTest& t) {
                          t.Menu(kSlab, "mnuFoundation");
                          DoubleClickCell(t.Grid(kind::kGridMainSlab), 1, 1);
                          TypeAt(t.Grid(kind::kGridMulti), 1, 2, "0");
                        },
                        kind::kGridMulti, "E of foundation layer 1 should not be 0.",
                        [] { gSlabFoundLayers(1, 1, 2) = 0; }},
        SaveRefusalCase{"SolidModulusNegative", kSlab, "SLA3",
                        [](OkAsSaveTest& t) {
                          t.Menu(kSlab, "mnuFoundation");
                          t.Fill(kind::kSolid, "txtYms", "-5");
                        },
                        kind::kSolid, "YMS is -5, which should be greater than 0.",
                        [] { gSlabSolid(1, 1) = -5; }},
        SaveRefusalCase{"JointShearSpringNegative", kSlab, "SLA5",
                        [](OkAsSaveTest& t) {
                          t.Menu(kSlab, "mnuJoint");
                          TypeAt(t.Grid(kind::kGridMain), 1, 1, "-1");
                        },
                        kind::kGridMain, "SPCON1 of joint 1 is -1, which should not be negative.",
                        [] { gSlabJoints(1, 1, 1) = -1; }},
        SaveRefusalCase{"AdjustmentFactorZero", kSlab, "SLA4",
                        [](OkAsSaveTest& t) {
                          t.Menu(kSlab, "mnuAdjust");
                          TypeAt(t.Grid(kind::kGridSingle), 1, 1, "0");
                        },
                        kind::kGridSingle, "FSAF of period 1 is 0, which should be greater than 0.",
                        [] { gSlabFSAF(1, 1) = 0; }},
        SaveRefusalCase{"RadialPointNegative", kLayered, "LAY2",
                        [](OkAsSaveTest& t) {
                          t.Menu(kLayered, "mnuLoad");
                          DoubleClickCell(t.Grid(kind::kGridMain), 1, 1);
                          TypeAt(t.Grid(kind::kGridSingle), 1, 1, "-10");
                        },
                        kind::kGridSingle, "RC of point 1 of load group 1 is -10, which should not be negative.",
                        [] { gLayeredRC(1, 1, 1) = Value(-10.0); }},
        SaveRefusalCase{"LayerModulusZero", kLayered, "LAY1",
                        [](OkAsSaveTest& t) {
                          t.Menu(kLayered, "mnuModuli");
                          t.Press(kind::kPeriod, "cmdPeriod1");
                          TypeAt(t.Grid(kind::kGridSingle), 2, 1, "0");
                        },
                        kind::kGridSingle, "E of layer 2 of period 1 is 0, which should be greater than 0.",
                        [] { gLayeredE(1, 1, 2) = Value(0.0); }},
        SaveRefusalCase{"ArrangementJointBeyondJoints", kSlab, "SLA5",
                        [](OkAsSaveTest& t) {
                          t.Menu(kSlab, "mnuSlab");
                          t.Menu(kind::kSlabData, "mnuArrangement");
                          TypeAt(t.Grid(kind::kGridMulti), 1, 3, "9");
                        },
                        kind::kGridMulti, "JONO1 of slab 1 is 9, which is not a joint 0 to 4.",
                        [] { gSlabArrangement(1, 1, 3) = 9; }},
        SaveRefusalCase{"LoadedAreaWithoutWidth", kSlab, "SLA6",
                        [](OkAsSaveTest& t) {
                          t.Menu(kSlab, "mnuUniform");
                          DoubleClickCell(t.Grid(kind::kGridMainSlab), 1, 1);
                          TypeAt(t.Grid(kind::kGridMulti), 1, 3, "0");
                        },
                        kind::kGridMulti,
                        "loaded area 1 of load group 1 (x from 0 to 0, y from 0 to 10) has no width: XL2 should be "
                        "greater than XL1.",
                        [] { gSlabLoadAreas(1, 1, 1, 3) = Value(0.0); }},
        SaveRefusalCase{"RaftForceOffTheNodes", kSlab, "SLA6",
                        [](OkAsSaveTest& t) {
                          t.Menu(kSlab, "mnuRaft");
                          DoubleClickCell(t.Grid(kind::kGridMainSlab), 1, 1);
                          TypeAt(t.Grid(kind::kGridSingle), 1, 1, "111");
                        },
                        kind::kGridSingle, "NN 1 is node 111, which is not one of the nodes 1 to 110.",
                        [] { gSlabNodalLoads(1, 1, 1, 1) = 111; }},
        SaveRefusalCase{"SymmetryNodeTwice", kSlab, "SLA6",
                        [](OkAsSaveTest& t) {
                          t.Menu(kSlab, "mnuOptional");
                          t.Menu(kind::kOptional, "mnuNsy");
                          TypeAt(t.Grid(kind::kGridSingle), 2, 1, "1");
                        },
                        kind::kGridSingle,
                        "NODSY 2 is node 1, which NODSY 1 names already: a node named twice leaves another out.",
                        [] { gSlabNODSY(1, 2) = 1; }},
        SaveRefusalCase{"AdditionalSubgradeModulusNegative", kSlab, "SLA1",
                        [](OkAsSaveTest& t) {
                          t.Menu(kSlab, "mnuFoundation");
                          TypeAt(t.Grid(kind::kGridMainSlab), 1, 2, "1");
                          TypeAt(t.Grid(kind::kGridSingle), 1, 1, "1");
                          TypeAt(t.Grid(kind::kGridSingle), 1, 2, "-5");
                        },
                        kind::kGridSingle, "SUBMOD 1 is -5, which should not be negative.",
                        [] {
                          gSlabLiquid(1, 2) = Value(1.0);
                          gSlabAddSubmod(1, 1, 1) = Value(1.0);
                          gSlabAddSubmod(1, 1, 2) = Value(-5.0);
                        }},
        SaveRefusalCase{"LayerPoissonAboveHalf", kLayered, "LAY6",
                        [](OkAsSaveTest& t) {
                          t.Menu(kLayered, "mnuLayer");
                          TypeAt(t.Grid(kind::kGridMulti), 1, 2, ".6");
                        },
                        kind::kGridMulti, "PR of layer 1 is .6, which should be from 0 to 0.5.",
                        [] { gLayeredLayer(1, 1, 2) = Value(0.6); }},
        SaveRefusalCase{"CreepTimesNotRising", kLayered, "LAY6",
                        [](OkAsSaveTest& t) {
                          t.Menu(kLayered, "mnuViscoelastic");
                          t.Menu(kind::kViscoMenu, "mnuDuration");
                          TypeAt(t.Grid(kind::kGridSingle), 2, 1, ".001");
                        },
                        kind::kGridSingle,
                        "TYME 2 is .001 sec, which should be greater than TYME 1, .001 sec: the creep times follow "
                        "one another.",
                        [] { gLayeredTYME(1, 2) = Value(0.001); }},
        SaveRefusalCase{"BottomOfTheLastLayer", kLayered, "LAY6",
                        [](OkAsSaveTest& t) {
                          t.Menu(kLayered, "mnuDamage");
                          t.Menu(kind::kLayeredDamage, "mnuBottom");
                          TypeAt(t.Grid(kind::kGridMulti), 1, 1, "3");
                        },
                        kind::kGridMulti,
                        "LNBT of bottom tension sequence 1 is 3, which should be a layer from 1 to 2: the last layer "
                        "has no bottom.",
                        [] { gLayeredBottom(1, 1, 1) = Value(3.0); }},
        SaveRefusalCase{"NoPeriod", kLayered, "LAY1",
                        [](OkAsSaveTest& t) {
                          t.Menu(kLayered, "mnuGeneral");
                          t.Fill(kind::kLayeredGeneral, "txtNpy", "0");
                        },
                        kind::kLayeredGeneral, "NPY is 0, which should be at least 1.",
                        [] { gLayeredGeneral(1, gen::NPY) = 0; }}),
    [](const ::testing::TestParamInfo<SaveRefusalCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave::testing
