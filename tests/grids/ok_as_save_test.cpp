// A form's or table's OK refuses what Save would refuse in its entries, with Save's words: the
// window stays open with the value in its place, nothing is stored, a value the rule holds is taken,
// and the refused value put into the data set another way (as File Old reads it) makes Save say the
// same thing about it. A rule that holds only under another form's setting is held at the OK as Save
// holds it for the data set as it stands, also where the setting changed while the table was open. An
// auxiliary table refuses its own values, its main table the rest.
#include "editors_fixture.h"
#include "layered_editor/layered_checks.h"
#include "layered_editor/layered_kinds.h"
#include "layered_editor/layered_writer.h"
#include "slab_editor/slab_kinds.h"
#include "slab_editor/slab_save_checks.h"

namespace pave::testing {
namespace {

// Checks, for both editors, that a form's or table's OK refuses exactly what Save would refuse, in
// Save's words. OkAsSaveTest takes each SaveRefusalCase through a refused value, a title-bar
// close, a valid value and a refused value stored directly. The OK's single message must appear
// inside the text from AnalysisRefusal or LayeredSaveRefusal. CountRefusalTest does the same for
// the count cells of the main tables. AuxiliaryTest checks that an auxiliary table's OK leaves the
// main line's values to the main table. OkUnderSettingTest and SwitchTest change a General form
// setting around an open table, so both OK and Save must follow the data set as it stands.
constexpr const char* kLayered = kind::kLayeredEditor;
constexpr const char* kSlab = kind::kSlabEditor;

// The fixture is declared ahead so Step can take it by reference. The case lambdas then act on the
// running test through that reference.
class OkAsSaveTest;
using Step = std::function<void(OkAsSaveTest&)>;

// Where the value is typed: a box of a form, or a cell of a table.
struct Place {
  // A non-null box makes the place a text box of the form, and row and col are ignored. A null box
  // makes it cell (row, col) of a grid.
  const char* box = nullptr;
  int row = 0, col = 0;
};

// Each case is one rule. The test types refused and then valid at the same place and finally calls
// store, so all three must name the same entry of data set 1. prepare may be left empty; the test
// checks it for null before running it.
struct SaveRefusalCase {
  const char* name;
  const char* editor;
  const char* file;
  Step prepare;        // settings the window relies on, entered first through their own forms
  Step open;           // opens the window
  const char* window;  // the window whose OK refuses
  Place at;
  const char* refused;  // a value Save refuses there
  const char* valid;    // one Save takes there
  const char* refusal;  // the words of the OK, Save's without the data set and menu
  std::function<void()> store;  // the refused value put into data set 1 directly
  int goes_on_col = 0;  // the column the table's refusal leaves the user in (0: the one left for OK)
};
// Failing cases print by name.
void PrintTo(const SaveRefusalCase& c, std::ostream* os) { *os << c.name; }

// Fill, Grid, Menu and Press are redeclared in the public section because the case lambdas call
// them from outside the class.
class OkAsSaveTest : public EditorsTest, public ::testing::WithParamInterface<SaveRefusalCase> {
 public:
  using EditorsTest::Fill;
  using EditorsTest::Grid;
  using EditorsTest::Menu;
  using EditorsTest::Press;

 protected:
  // Types `text` at the case's place and ends the cell with Enter.
  void TypeAt(const SaveRefusalCase& c, const std::string& text) {
    // A box is filled through its form. Returning the void Fill call ends the function there, so
    // the grid path is never reached for a box.
    if (c.at.box) return Fill(c.window, c.at.box, text);
    GridForm& grid = Grid(c.window);
    ClickCell(grid, c.at.row, c.at.col);
    Enter(grid, text);
  }
  // What the place shows.
  std::string Shown(const SaveRefusalCase& c) {
    // A box's text is read as typed. A cell's text comes back padded, so it is trimmed before the
    // comparison with the refused value.
    if (c.at.box) return Control<QLineEdit>(Window(c.window), c.at.box).text().toStdString();
    const std::string text = Cell(Grid(c.window), c.at.row, c.at.col);
    const std::size_t first = text.find_first_not_of(' ');
    // Both ends are trimmed, so " 20 " gives "20". An empty or all-space cell gives "", because
    // find_first_not_of then returns npos.
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
  }
  void Confirm(const SaveRefusalCase& c) {
    // Grids confirm through ClickOk; forms confirm through their cmdOk button.
    if (auto* grid = dynamic_cast<GridForm*>(&Window(c.window))) return ClickOk(*grid);
    Press(c.window, "cmdOk");
  }
  // The windows a case leaves open besides the editor's menus, closed by their title bars.
  void CloseLeftWindows() {
    // Any of these windows left loaded after a step is closed, for example a period or slab
    // chooser a table was opened from. c.open then starts again from the editor's menus.
    for (const char* open : {kind::kGridSingle, kind::kGridMulti, kind::kGridMain, kind::kGridMainSlab,
                             kind::kGridSlabLayer, kind::kPeriod, kind::kSlabChooser, kind::kLayerChooser})
      if (auto* left = dynamic_cast<QWidget*>(platform_.windows.Find(open))) left->close();
  }
  std::string Saved(const SaveRefusalCase& c) {
    // Save writes the example's .DAT file under data_dir. Comparing that text before and after
    // shows whether anything was stored.
    Press(c.editor, "cmdSave");
    return FileText(data_dir + std::string(c.file) + ".DAT");
  }
};

// The refusal of PELDRANE's Save: its records first, then its values.
std::optional<std::string> LayeredSaveRefusal() {
  // A problem writing the records is returned before any refused value. A stored value that breaks
  // the records therefore reports that problem instead.
  if (std::optional<std::string> written = LayeredWriteProblem()) return written;
  return LayeredValueRefusal();
}

// Types `text` into cell (row, col) of a table and ends it with Enter.
void TypeAt(GridForm& grid, int row, int col, const std::string& text) {
  // This free helper serves the lambdas, which hold a grid but no case place to type at.
  ClickCell(grid, row, col);
  Enter(grid, text);
}

TEST_P(OkAsSaveTest, TheOkRefusesWithTheWordsOfSaveAndStoresNothing) {
  const SaveRefusalCase& c = GetParam();
  // The untouched file, after prepare, is saved to give the baseline. An empty text means this
  // first Save failed, and the messages shown are printed.
  OpenExample(c.editor, c.file);
  if (c.prepare) c.prepare(*this);
  const std::string before_ok = Saved(c);
  ASSERT_FALSE(before_ok.empty()) << ::testing::PrintToString(platform_.messages.Texts());
  c.open(*this);
  TypeAt(c, c.refused);
  // The count is taken after typing, so only the OK's own messages are measured; exactly one must
  // follow.
  const std::size_t before = platform_.messages.Texts().size();
  QWidget& w = Window(c.window);
  if (auto* grid = dynamic_cast<GridForm*>(&w)) {
    // The cursor before OK is remembered. A refusal must leave the user in that cell, or in column
    // goes_on_col of the same line for rules that move to another column.
    const int row = grid->grid().Row(), col = grid->grid().Col();
    ClickOk(*grid);
    // The user goes on in the cell left for OK.
    EXPECT_EQ(grid->grid().Row(), row);
    EXPECT_EQ(grid->grid().Col(), c.goes_on_col ? c.goes_on_col : col);
  } else {
    Press(c.window, "cmdOk");
  }
  // A refusal is one message with the case's exact words, the window still loaded, and the refused
  // text still in its place.
  ASSERT_EQ(platform_.messages.Texts().size(), before + 1) << ::testing::PrintToString(platform_.messages.Texts());
  EXPECT_EQ(platform_.messages.Texts().back(), c.refusal);
  ASSERT_TRUE(platform_.windows.IsLoaded(c.window));
  EXPECT_EQ(Shown(c), c.refused);
  // A picture of the refused window is written under a name built from the case's name.
  pave::testing::SavePng(w, std::string("ok_as_save_") + c.name + ".png");

  // Closed by its title bar: the data set is as it was before.
  Window(c.window).close();
  CloseLeftWindows();
  EXPECT_EQ(Saved(c), before_ok);
  // With no prepare, the baseline must also equal the example file itself: saving an untouched
  // example writes it back unchanged. A prepared data set differs from the example, so this check
  // is skipped.
  if (c.prepare == nullptr) {
    EXPECT_EQ(before_ok, ExampleText(c.file));
  }

  // A value the rule holds is taken.
  c.open(*this);
  TypeAt(c, c.valid);
  const std::size_t taken = platform_.messages.Texts().size();
  Confirm(c);
  EXPECT_FALSE(platform_.windows.IsLoaded(c.window)) << ::testing::PrintToString(platform_.messages.Texts());
  EXPECT_EQ(platform_.messages.Texts().size(), taken) << ::testing::PrintToString(platform_.messages.Texts());
  CloseLeftWindows();

  // Save holds the refused value in the same words.
  c.store();
  // The slab editor is checked with AnalysisRefusal and the layered one with LayeredSaveRefusal.
  // Save adds the data set and the menu around the rule, so its text only has to contain the OK's
  // words.
  const std::optional<std::string> saved =
      c.editor == std::string_view(kSlab) ? AnalysisRefusal() : LayeredSaveRefusal();
  ASSERT_TRUE(saved.has_value());
  EXPECT_NE(saved->find(c.refusal), std::string::npos) << *saved;
}

INSTANTIATE_TEST_SUITE_P(
    Editors, OkAsSaveTest,
    ::testing::Values(
        SaveRefusalCase{"CurlingFmaxZero", kSlab, "SLA1", {},
                        [](OkAsSaveTest& t) { t.Menu(kSlab, "mnuCurling"); },
                        kind::kCurling, {"txtFmax"}, "0", "1", "FMAX is 0 in., which should be above 0 in.",
                        [] { gSlabCurling(1, curl::kFMAX) = 0; }},
        SaveRefusalCase{"XCoordinatesNotIncreasing", kSlab, "SLA1", {},
                        [](OkAsSaveTest& t) {
                          t.Menu(kSlab, "mnuSlab");
                          t.Menu(kind::kSlabData, "mnuXcoordinate");
                          t.Press(kind::kSlabChooser, "cmdSlab1");
                        },
                        kind::kGridSingle, {nullptr, 2, 1}, "-5", "6",
                        "the x coordinates of slab 1 do not increase from node to node.",
                        [] { gSlabX(1, 1, 2) = -5; }},
        SaveRefusalCase{"SlabLayerModulusZero", kSlab, "SLA1", {},
                        [](OkAsSaveTest& t) {
                          // Column 3 of the slab-layer properties is YM. 0 is refused, and 3000000
                          // is taken.
                          t.Menu(kSlab, "mnuSlab");
                          t.Menu(kind::kSlabData, "mnuProperties");
                        },
                        kind::kGridSlabLayer, {nullptr, 1, 3}, "0", "3000000", "YM of slab layer 1 should not be 0.",
                        [] { gSlabLayerProps(1, 1, 3) = 0; }},
        SaveRefusalCase{"FoundationLayerModulusZero", kSlab, "SLA5", {},
                        [](OkAsSaveTest& t) {
                          t.Menu(kSlab, "mnuFoundation");
                          DoubleClickCell(t.Grid(kind::kGridMainSlab), 1, 1);
                        },
                        kind::kGridMulti, {nullptr, 1, 2}, "0", "20000", "E of foundation layer 1 should not be 0.",
                        [] { gSlabFoundLayers(1, 1, 2) = 0; }},
        SaveRefusalCase{"SolidModulusNegative", kSlab, "SLA3", {},
                        [](OkAsSaveTest& t) { t.Menu(kSlab, "mnuFoundation"); },
                        kind::kSolid, {"txtYms"}, "-5", "15000", "YMS is -5, which should be greater than 0.",
                        [] { gSlabSolid(1, 1) = -5; }},
        SaveRefusalCase{"JointShearSpringNegative", kSlab, "SLA5", {},
                        [](OkAsSaveTest& t) { t.Menu(kSlab, "mnuJoint"); },
                        kind::kGridMain, {nullptr, 1, 1}, "-1", "5000",
                        "SPCON1 of joint 1 is -1, which should not be negative.",
                        [] { gSlabJoints(1, 1, 1) = -1; }},
        SaveRefusalCase{"AdjustmentFactorZero", kSlab, "SLA4", {},
                        [](OkAsSaveTest& t) { t.Menu(kSlab, "mnuAdjust"); },
                        kind::kGridSingle, {nullptr, 1, 1}, "0", "1",
                        "FSAF of period 1 is 0, which should be greater than 0.",
                        [] { gSlabFSAF(1, 1) = 0; }},
        SaveRefusalCase{"RadialPointNegative", kLayered, "LAY2", {},
                        [](OkAsSaveTest& t) {
                          // Double-clicking load group 1 opens its point table. The valid value is
                          // 0, so RC is refused only below 0.
                          t.Menu(kLayered, "mnuLoad");
                          DoubleClickCell(t.Grid(kind::kGridMain), 1, 1);
                        },
                        kind::kGridSingle, {nullptr, 1, 1}, "-10", "0",
                        "RC of point 1 of load group 1 is -10, which should not be negative.",
                        [] { gLayeredRC(1, 1, 1) = Value(-10.0); }},
        SaveRefusalCase{"LayerModulusZero", kLayered, "LAY1", {},
                        [](OkAsSaveTest& t) {
                          t.Menu(kLayered, "mnuModuli");
                          t.Press(kind::kPeriod, "cmdPeriod1");
                        },
                        kind::kGridSingle, {nullptr, 2, 1}, "0", "23000",
                        "E of layer 2 of period 1 is 0, which should be greater than 0.",
                        [] { gLayeredE(1, 1, 2) = Value(0.0); }},
        SaveRefusalCase{"ModulusZeroBesideTheViscoelasticLayer", kLayered, "LAY6", {},
                        [](OkAsSaveTest& t) {
                          // This is the same cell as LayerModulusZero, but in LAY6. The expected
                          // words add that the rule holds for a layer that is not viscoelastic.
                          t.Menu(kLayered, "mnuModuli");
                          t.Press(kind::kPeriod, "cmdPeriod1");
                        },
                        kind::kGridSingle, {nullptr, 2, 1}, "0", "7500",
                        "E of layer 2 of period 1 is 0, which should be greater than 0 for a layer that is not "
                        "viscoelastic.",
                        [] { gLayeredE(1, 1, 2) = Value(0.0); }},
        SaveRefusalCase{"ArrangementJointBeyondJoints", kSlab, "SLA5", {},
                        [](OkAsSaveTest& t) {
                          // JONO1 in column 3 must name a joint from 0 to 4. 9 is out of that
                          // range, and 0, the bottom of the range, is taken.
                          t.Menu(kSlab, "mnuSlab");
                          t.Menu(kind::kSlabData, "mnuArrangement");
                        },
                        kind::kGridMulti, {nullptr, 1, 3}, "9", "0",
                        "JONO1 of slab 1 is 9, which is not a joint 0 to 4.",
                        [] { gSlabArrangement(1, 1, 3) = 9; }},
        SaveRefusalCase{"LoadedAreaWithoutWidth", kSlab, "SLA6", {},
                        [](OkAsSaveTest& t) {
                          // Column 3 is XL2 of loaded area 1. 0 equals XL1's 0, so the area has no
                          // width.
                          t.Menu(kSlab, "mnuUniform");
                          DoubleClickCell(t.Grid(kind::kGridMainSlab), 1, 1);
                        },
                        kind::kGridMulti, {nullptr, 1, 3}, "0", "600",
                        "loaded area 1 of load group 1 (x from 0 to 0, y from 0 to 10) has no width: XL2 should be "
                        "greater than XL1.",
                        [] { gSlabLoadAreas(1, 1, 1, 3) = Value(0.0); }},
        SaveRefusalCase{"RaftForceOffTheNodes", kSlab, "SLA6", {},
                        [](OkAsSaveTest& t) {
                          // NN 111 is one past the last node, 110, and 110 is the valid value: the
                          // upper edge of the range is taken.
                          t.Menu(kSlab, "mnuRaft");
                          DoubleClickCell(t.Grid(kind::kGridMainSlab), 1, 1);
                        },
                        kind::kGridSingle, {nullptr, 1, 1}, "111", "110",
                        "NN 1 is node 111, which is not one of the nodes 1 to 110.",
                        [] { gSlabNodalLoads(1, 1, 1, 1) = 111; }},
        SaveRefusalCase{"SymmetryNodeTwice", kSlab, "SLA6", {},
                        [](OkAsSaveTest& t) {
                          // NODSY 2 set to 1 repeats NODSY 1; 11 is taken.
                          t.Menu(kSlab, "mnuOptional");
                          t.Menu(kind::kOptional, "mnuNsy");
                        },
                        kind::kGridSingle, {nullptr, 2, 1}, "1", "11",
                        "NODSY 2 is node 1, which NODSY 1 names already: a node named twice leaves another out.",
                        [] { gSlabNODSY(1, 2) = 1; }},
        SaveRefusalCase{"AdditionalSubgradeModulusNegative", kSlab, "SLA1", {},
                        [](OkAsSaveTest& t) {
                          // Typing 1 with Enter into the count cell (1,2) opens the auxiliary
                          // table. Its first cell is filled before the case types into column 2 of
                          // that table.
                          t.Menu(kSlab, "mnuFoundation");
                          TypeAt(t.Grid(kind::kGridMainSlab), 1, 2, "1");
                          TypeAt(t.Grid(kind::kGridSingle), 1, 1, "1");
                        },
                        kind::kGridSingle, {nullptr, 1, 2}, "-5", "100",
                        "SUBMOD 1 is -5, which should not be negative.",
                        [] {
                          // store mirrors open: the count 1 in the main table, the first cell 1,
                          // then the refused -5.
                          gSlabLiquid(1, 2) = Value(1.0);
                          gSlabAddSubmod(1, 1, 1) = Value(1.0);
                          gSlabAddSubmod(1, 1, 2) = Value(-5.0);
                        }},
        SaveRefusalCase{"LayerPoissonAboveHalf", kLayered, "LAY6", {},
                        [](OkAsSaveTest& t) { t.Menu(kLayered, "mnuLayer"); },
                        kind::kGridMulti, {nullptr, 1, 2}, ".6", ".4",
                        "PR of layer 1 is .6, which should be from 0 to 0.5.",
                        [] { gLayeredLayer(1, 1, 2) = Value(0.6); }},
        SaveRefusalCase{"CreepTimesNotRising", kLayered, "LAY6", {},
                        [](OkAsSaveTest& t) {
                          // TYME 2 equal to TYME 1 (.001) is refused, because each creep time must
                          // be greater than the one before; .002 is taken.
                          t.Menu(kLayered, "mnuViscoelastic");
                          t.Menu(kind::kViscoMenu, "mnuDuration");
                        },
                        kind::kGridSingle, {nullptr, 2, 1}, ".001", ".002",
                        "TYME 2 is .001 sec, which should be greater than TYME 1, .001 sec: the creep times follow "
                        "one another.",
                        [] { gLayeredTYME(1, 2) = Value(0.001); }},
        SaveRefusalCase{"BottomOfTheLastLayer", kLayered, "LAY6", {},
                        [](OkAsSaveTest& t) {
                          // LNBT 3 names the last layer, which has no bottom; 2 is taken.
                          t.Menu(kLayered, "mnuDamage");
                          t.Menu(kind::kLayeredDamage, "mnuBottom");
                        },
                        kind::kGridMulti, {nullptr, 1, 1}, "3", "2",
                        "LNBT of bottom tension sequence 1 is 3, which should be a layer from 1 to 2: the last layer "
                        "has no bottom.",
                        [] { gLayeredBottom(1, 1, 1) = Value(3.0); }},
        SaveRefusalCase{"NoPeriod", kLayered, "LAY1", {},
                        [](OkAsSaveTest& t) { t.Menu(kLayered, "mnuGeneral"); },
                        kind::kLayeredGeneral, {"txtNpy"}, "0", "1", "NPY is 0, which should be at least 1.",
                        [] { gLayeredGeneral(1, gen::NPY) = 0; }},
        SaveRefusalCase{"RuptureModulusZero", kSlab, "SLA4", {},
                        [](OkAsSaveTest& t) {
                          // Column 1 of the fatigue table is PMR.
                          t.Menu(kSlab, "mnuDamage");
                          t.Menu(kind::kSlabDamage, "mnuFatigue");
                        },
                        kind::kGridSlabLayer, {nullptr, 1, 1}, "0", "650",
                        "PMR of slab layer 1 is 0, which should be greater than 0.",
                        [] { gSlabFatigue(1, 1, 1) = 0; }},
        SaveRefusalCase{"SlabRepetitionsNegative", kSlab, "SLA4", {},
                        [](OkAsSaveTest& t) {
                          t.Menu(kSlab, "mnuDamage");
                          t.Menu(kind::kSlabDamage, "mnuVolume");
                          t.Press(kind::kPeriod, "cmdPeriod1");
                        },
                        kind::kGridSingle, {nullptr, 1, 1}, "-1", "100",
                        "TNLR of load group 1 in period 1 is -1, which should not be negative.",
                        [] { gSlabTNLR(1, 1, 1) = Value(-1.0); }},
        SaveRefusalCase{"AdditionalThicknessNegative", kSlab, "SLA1",
                        [](OkAsSaveTest& t) {
                          // prepare sets TxtNat1 to 1, fills the one line of the
                          // additional-thickness table and confirms it. The baseline Save then
                          // already holds these values, which is why the comparison with the
                          // example file is skipped.
                          t.Menu(kSlab, "mnuGeneral");
                          t.Fill(kind::kSlabGeneral, "TxtNat1", "1");
                          t.Press(kind::kSlabGeneral, "cmdOk");
                          t.Menu(kSlab, "mnuOptional");
                          t.Menu(kind::kOptional, "mnuNat1");
                          TypeAt(t.Grid(kind::kGridSingle), 1, 1, "25");
                          TypeAt(t.Grid(kind::kGridSingle), 1, 2, "2");
                          ClickOk(t.Grid(kind::kGridSingle));
                        },
                        [](OkAsSaveTest& t) {
                          // open only reopens the table that prepare filled.
                          t.Menu(kSlab, "mnuOptional");
                          t.Menu(kind::kOptional, "mnuNat1");
                        },
                        kind::kGridSingle, {nullptr, 1, 2}, "-1", "3",
                        "T of additional thickness 1 of slab layer 1 is -1, which should be greater than 0.",
                        [] { gSlabAddT1(1, 1, 2) = Value(-1.0); }},
        SaveRefusalCase{"GapOffTheNodes", kSlab, "SLA5", {},
                        [](OkAsSaveTest& t) {
                          // NG 37 is past the 36 nodes, and 2 is taken.
                          t.Menu(kSlab, "mnuOptional");
                          t.Menu(kind::kOptional, "mnuNgap");
                        },
                        kind::kGridSingle, {nullptr, 1, 1}, "37", "2",
                        "NG of gap 1 is node 37, which is not one of the nodes 1 to 36.",
                        [] { gSlabGaps(1, 1, 1) = Value(37.0); }},
        SaveRefusalCase{"InterfaceCodeTwo", kLayered, "LAY1",
                        [](OkAsSaveTest& t) {
                          // NBOND is set to 0 through the General form, and the form must close,
                          // before the interface table is opened.
                          t.Menu(kLayered, "mnuGeneral");
                          t.Fill(kind::kLayeredGeneral, "txtNbond", "0");
                          t.Press(kind::kLayeredGeneral, "cmdOk");
                        },
                        [](OkAsSaveTest& t) { t.Menu(kLayered, "mnuInterface"); },
                        kind::kGridSingle, {nullptr, 1, 1}, "2", "1",
                        "INT of interface 1 is 2, which should be 0 or 1.",
                        [] { gLayeredINT(1, 1) = 2; }},
        SaveRefusalCase{"NonlinearLayerTwice", kLayered, "LAY6", {},
                        [](OkAsSaveTest& t) {
                          t.Menu(kLayered, "mnuNonlinear");
                          t.Menu(kind::kNonlinearMenu, "mnuNonseasonal");
                        },
                        kind::kGridMain, {nullptr, 2, 1}, "2", "3",
                        "LAYNO of nonlinear layer 2 is 2, which should differ from nonlinear layer 1: a layer named "
                        "twice takes two laws and leaves the layer meant linear.",
                        [] { gLayeredNonseasonal(1, 2, 1) = Value(2.0); }},
        // The layer numbers of the per-layer tables name one of the NL layers, as Save writes them.
        SaveRefusalCase{"NonlinearLayerBeyondTheLayers", kLayered, "LAY6", {},
                        [](OkAsSaveTest& t) {
                          // LAYNO 4 lies outside 1 to 3, the range named in the words; 3, its top,
                          // is taken.
                          t.Menu(kLayered, "mnuNonlinear");
                          t.Menu(kind::kNonlinearMenu, "mnuNonseasonal");
                        },
                        kind::kGridMain, {nullptr, 2, 1}, "4", "3",
                        "LAYNO of nonlinear layer 2 is 4; it should be a whole number from 1 to 3.",
                        [] { gLayeredNonseasonal(1, 2, 1) = Value(4.0); }},
        SaveRefusalCase{"ViscoelasticLayerBeyondTheLayers", kLayered, "LAY6", {},
                        [](OkAsSaveTest& t) {
                          t.Menu(kLayered, "mnuViscoelastic");
                          t.Menu(kind::kViscoMenu, "mnuLayer");
                        },
                        kind::kGridMulti, {nullptr, 1, 1}, "4", "1",
                        "LNV of viscoelastic layer 1 is 4; it should be a whole number from 1 to 3.",
                        [] { gLayeredViscoLayer(1, 1, 1) = Value(4.0); }},
        SaveRefusalCase{"TopCompressionLayerBeyondTheLayers", kLayered, "LAY6", {},
                        [](OkAsSaveTest& t) {
                          t.Menu(kLayered, "mnuDamage");
                          t.Menu(kind::kLayeredDamage, "mnuTop");
                        },
                        kind::kGridMulti, {nullptr, 1, 1}, "4", "3",
                        "LNTC of top compression sequence 1 is 4; it should be a whole number from 1 to 3.",
                        [] { gLayeredTop(1, 1, 1) = 4; }},
        // A 0 where a table needs a number other than 0: the table's words, which Save says too.
        SaveRefusalCase{"NonlinearLayerNumberZero", kLayered, "LAY6", {},
                        [](OkAsSaveTest& t) {
                          // The zero cases end with goes_on_col: this refusal moves the cursor to
                          // column 3 of the refused line instead of leaving it where OK was
                          // clicked.
                          t.Menu(kLayered, "mnuNonlinear");
                          t.Menu(kind::kNonlinearMenu, "mnuNonseasonal");
                        },
                        kind::kGridMain, {nullptr, 2, 1}, "0", "3", "LAYNO should not be 0 (nonlinear layer 2)",
                        [] { gLayeredNonseasonal(1, 2, 1) = Value(0.0); }, 3},
        SaveRefusalCase{"ViscoelasticLayerNumberZero", kLayered, "LAY6", {},
                        [](OkAsSaveTest& t) {
                          // The refusal of LNV 0 also moves the cursor to column 3.
                          t.Menu(kLayered, "mnuViscoelastic");
                          t.Menu(kind::kViscoMenu, "mnuLayer");
                        },
                        kind::kGridMulti, {nullptr, 1, 1}, "0", "1",
                        "LAYNO should not be 0 (LNV of viscoelastic layer 1)",
                        [] { gLayeredViscoLayer(1, 1, 1) = Value(0.0); }, 3},
        SaveRefusalCase{"BottomTensionLayerZero", kLayered, "LAY6", {},
                        [](OkAsSaveTest& t) {
                          // The refusal of LNBT 0 moves the cursor to column 4.
                          t.Menu(kLayered, "mnuDamage");
                          t.Menu(kind::kLayeredDamage, "mnuBottom");
                        },
                        kind::kGridMulti, {nullptr, 1, 1}, "0", "2", "LNBT should not be 0 (bottom tension sequence 1)",
                        [] { gLayeredBottom(1, 1, 1) = Value(0.0); }, 4},
        SaveRefusalCase{"TopCompressionLayerZero", kLayered, "LAY6", {},
                        [](OkAsSaveTest& t) {
                          // The refusal of LNTC 0 moves the cursor to column 3.
                          t.Menu(kLayered, "mnuDamage");
                          t.Menu(kind::kLayeredDamage, "mnuTop");
                        },
                        kind::kGridMulti, {nullptr, 1, 1}, "0", "3",
                        "LNTC should not be 0 (top compression sequence 1)",
                        [] { gLayeredTop(1, 1, 1) = 0; }, 3},
        SaveRefusalCase{"GranularModulusConstantZero", kLayered, "LAY6", {},
                        [](OkAsSaveTest& t) {
                          // The seasonal table of the first chooser button is used. K1 0 at (2,2)
                          // is refused with the words of period 2, and the cursor stays in column
                          // 2.
                          t.Menu(kLayered, "mnuNonlinear");
                          t.Menu(kind::kNonlinearMenu, "mnuSeasonal");
                          t.Press(kind::kLayerChooser, "cmdLayer1");
                        },
                        kind::kGridSingle, {nullptr, 2, 2}, "0", "7500",
                        "K1 should not be 0 (nonlinear layer 2 of period 2)",
                        [] { gLayeredSeasonal(1, 1, 2, 2) = Value(0.0); }, 2},
        SaveRefusalCase{"SlabWithoutNodes", kSlab, "SLA5", {},
                        [](OkAsSaveTest& t) {
                          // Slab 2's cell (2,2) set to 0 is refused, and the cursor stays in
                          // column 2.
                          t.Menu(kSlab, "mnuSlab");
                          t.Menu(kind::kSlabData, "mnuArrangement");
                        },
                        kind::kGridMulti, {nullptr, 2, 2}, "0", "3", "NX and NY should not be 0 (slab 2)",
                        [] { gSlabArrangement(1, 2, 2) = 0; }, 2},
        SaveRefusalCase{"SlabLayerWithoutThickness", kSlab, "SLA5", {},
                        [](OkAsSaveTest& t) {
                          // A thickness of 0 for slab layer 1 is refused, and the cursor stays in
                          // column 1.
                          t.Menu(kSlab, "mnuSlab");
                          t.Menu(kind::kSlabData, "mnuProperties");
                        },
                        kind::kGridSlabLayer, {nullptr, 1, 1}, "0", "10", "T of slab layer 1 should not be 0",
                        [] { gSlabLayerProps(1, 1, 1) = 0; }, 1},
        SaveRefusalCase{"LiquidFoundationWithoutModulus", kSlab, "SLA1", {},
                        [](OkAsSaveTest& t) { t.Menu(kSlab, "mnuFoundation"); },
                        kind::kGridMainSlab, {nullptr, 1, 1}, "0", "200",
                        "SUBMOD should not be 0: a liquid foundation without a modulus of subgrade reaction holds "
                        "nothing up.",
                        [] { gSlabLiquid(1, 1) = Value(0.0); }},
        SaveRefusalCase{"SeasonalModulusNegative", kLayered, "LAY6", {},
                        [](OkAsSaveTest& t) {
                          // K1 -5 at (1,2) is outside 1 to 1E+10 psi, the range the words name;
                          // 7500 is taken.
                          t.Menu(kLayered, "mnuNonlinear");
                          t.Menu(kind::kNonlinearMenu, "mnuSeasonal");
                          t.Press(kind::kLayerChooser, "cmdLayer1");
                        },
                        kind::kGridSingle, {nullptr, 1, 2}, "-5", "7500",
                        "K1 of nonlinear layer 2 of period 1 is -5 psi, which should be from 1 to 1E+10 psi.",
                        [] { gLayeredSeasonal(1, 1, 1, 2) = Value(-5.0); }},
        SaveRefusalCase{"CreepFalling", kLayered, "LAY6", {},
                        [](OkAsSaveTest& t) {
                          // CREEP 2 of 1E-07 is below CREEP 1 of 8.114E-07, so it falls with time;
                          // 9E-07 is above it and is taken.
                          t.Menu(kLayered, "mnuViscoelastic");
                          t.Menu(kind::kViscoMenu, "mnuCreep");
                          t.Press(kind::kLayerChooser, "cmdLayer1");
                        },
                        kind::kGridSingle, {nullptr, 2, 1}, "1E-07", "9E-07",
                        "CREEP 2 of viscoelastic layer 1 is .0000001 1/psi, which should not be less than CREEP 1, "
                        "8.114E-07 1/psi: a creep compliance does not fall with time.",
                        [] { gLayeredCREEP(1, 1, 2) = 1E-07f; }},
        SaveRefusalCase{"TemperatureBelowAbsoluteZero", kLayered, "LAY6", {},
                        [](OkAsSaveTest& t) {
                          // -500 F is below the floor of -459.67 F named in the words; 60 is
                          // taken.
                          t.Menu(kLayered, "mnuViscoelastic");
                          t.Menu(kind::kViscoMenu, "mnuTemperature");
                          t.Press(kind::kPeriod, "cmdPeriod1");
                        },
                        kind::kGridSingle, {nullptr, 1, 1}, "-500", "60",
                        "TEMP of viscoelastic layer 1 of period 1 is -500 F, which should be at least -459.67 F.",
                        [] { gLayeredTEMP(1, 1, 1) = Value(-500.0); }},
        SaveRefusalCase{"DeformationCoefficientNegative", kLayered, "LAY6", {},
                        [](OkAsSaveTest& t) {
                          // FT4 -1 lies outside 1E-20 to 1E+20; 1.365E-09 is taken.
                          t.Menu(kLayered, "mnuDamage");
                          t.Menu(kind::kLayeredDamage, "mnuTop");
                        },
                        kind::kGridMulti, {nullptr, 1, 2}, "-1", "1.365E-09",
                        "FT4 of top compression layer 3 is -1, which should be from 1E-20 to 1E+20.",
                        [] { gLayeredTop(1, 1, 2) = -1; }}),
    [](const ::testing::TestParamInfo<SaveRefusalCase>& info) { return std::string(info.param.name); });

// The counts of the main tables: none and too many layers in the foundation table's
// words, which Save says too; a negative count in Save's words, which the table says too. The count
// is typed and left by OK (Enter on a count opens its auxiliary table).
struct CountRefusal {
  // One count cell of a main table: the text typed, the words both the table and Save must use,
  // and store to set the same count directly.
  const char* name;
  const char* editor;
  const char* window;
  const char* file;
  const char* menu;
  int row, col;
  const char* typed;
  const char* refusal;
  std::function<void()> store;
};

class CountRefusalTest : public EditorsTest {};

// Each case opens its own example file and exits without saving at the end. The next case
// therefore starts from its file as read, with no window left open.
TEST_F(CountRefusalTest, RefusedInOneWordingByTheTableAndBySave) {
  // RadialPointsNegative and ResponsePointsNegative store the same field, NRNPT. The words differ
  // (NR from 0, NPT from 1) because the files differ.
  const CountRefusal cases[] = {
      {"RadialPointsNegative", kLayered, kind::kGridMain, "LAY2", "mnuLoad", 1, 6, "-1",
       "NR of load group 1 is -1; it should be a whole number from 0 to 25.",
       [] { gLayeredLoad(1, 1, ld::NRNPT) = Value(-1.0); }},
      {"ResponsePointsNegative", kLayered, kind::kGridMain, "LAY1", "mnuLoad", 1, 6, "-1",
       "NPT of load group 1 is -1; it should be a whole number from 1 to 25.",
       [] { gLayeredLoad(1, 1, ld::NRNPT) = Value(-1.0); }},
      {"NoFoundationLayers", kSlab, kind::kGridMainSlab, "SLA5", "mnuFoundation", 1, 2, "0", "NL should not be 0",
       [] { gSlabLayered(1, 2) = Value(0.0); }},
      {"FoundationLayersNegative", kSlab, kind::kGridMainSlab, "SLA5", "mnuFoundation", 1, 2, "-1",
       "NL is -1, which is less than 1.",
       [] { gSlabLayered(1, 2) = Value(-1.0); }},
      {"AddedSubgradeModuliNegative", kSlab, kind::kGridMainSlab, "SLA1", "mnuFoundation", 1, 2, "-1",
       "NAS is -1, which is less than 0.",
       [] { gSlabLiquid(1, 2) = Value(-1.0); }},
      {"LoadedAreasNegative", kSlab, kind::kGridMainSlab, "SLA6", "mnuUniform", 1, 1, "-1",
       "NUDL of load group 1 is -1, which is less than 0.",
       [] { gSlabNUDL(1, 1) = -1; }},
      {"DowelCountNegative", kSlab, kind::kGridMain, "SLA5", "mnuJoint", 1, 8, "-1",
       "NNAJ of joint 1 is -1, which is less than 0.", [] { gSlabJoints(1, 1, 8) = Value(-1.0); }},
      {"NodalMomentsNegative", kSlab, kind::kGridMainSlab, "SLA6", "mnuRaft", 2, 1, "-1",
       "NNMX is -1, which is less than 0.",
       [] { gSlabRaftCounts(1, 2) = -1; }},
  };
  for (const CountRefusal& c : cases) {
    SCOPED_TRACE(c.name);
    OpenExample(c.editor, c.file);
    Menu(c.editor, c.menu);
    GridForm& grid = Grid(c.window);
    ClickCell(grid, c.row, c.col);
    // Type puts the text in without Enter, because Enter on a count would open its auxiliary table
    // before OK.
    pave::testing::Type(grid, c.typed);
    ClickOk(grid);
    // The table's words must equal the refusal exactly; Save's text only has to contain it.
    EXPECT_EQ(platform_.messages.Texts().back(), c.refusal);
    ASSERT_TRUE(platform_.windows.IsLoaded(c.window));
    // The table is closed first. The refused count is then stored directly, and Save's check is
    // run on the data set.
    grid.close();
    c.store();
    const std::optional<std::string> saved =
        c.editor == std::string_view(kSlab) ? AnalysisRefusal() : LayeredSaveRefusal();
    ASSERT_TRUE(saved.has_value());
    EXPECT_NE(saved->find(c.refusal), std::string::npos) << *saved;
    ExitWithout(c.editor);
  }
  // NL 7 is checked by Save alone, and its words must name the upper limit 6. value_or turns a
  // missing refusal into "", so the EXPECT fails instead of throwing.
  OpenExample(kSlab, "SLA5");
  gSlabLayered(1, 2) = Value(7.0);
  EXPECT_NE(AnalysisRefusal().value_or("").find("NL should not be greater than 6."), std::string::npos);
}

// An auxiliary table refuses its own values only: a value of the line that opened it is the main
// table's, which refuses it once the auxiliary table is done, where the user can change it.
struct AuxiliaryCase {
  // The main line is typed wrong first; the count then opens the auxiliary table, whose OK must
  // pass. Only the main table's OK refuses.
  const char* name;
  const char* file;
  const char* menu;         // the main table's menu item
  const char* main;         // its window
  int col;                  // the cell of line 1 typed wrong
  const char* refused;
  int count_col;            // the count that opens the auxiliary table
  const char* count;
  const char* auxiliary;    // its window
  std::vector<std::string> values;  // typed into the auxiliary table from its first cell
  const char* refusal;      // the main table's
};
void PrintTo(const AuxiliaryCase& c, std::ostream* os) { *os << c.name; }

class AuxiliaryTest : public EditorsTest, public ::testing::WithParamInterface<AuxiliaryCase> {};

// A case with no values leaves the auxiliary table as it opened, and its OK must still close it
// silently.
TEST_P(AuxiliaryTest, TheAuxiliaryTablesOkLeavesTheMainTablesValueToIt) {
  const AuxiliaryCase& c = GetParam();
  OpenExample(kSlab, c.file);
  Menu(kSlab, c.menu);
  // The wrong value goes in before the count. The auxiliary table is therefore opened from a line
  // that already holds the refused value.
  TypeAt(Grid(c.main), 1, c.col, c.refused);
  TypeAt(Grid(c.main), 1, c.count_col, c.count);
  GridForm& auxiliary = Grid(c.auxiliary);
  // A click puts the cursor on (1,1) before typing. Each Enter then moves on to the next cell of
  // the auxiliary table.
  if (!c.values.empty()) ClickCell(auxiliary, 1, 1);
  for (const std::string& v : c.values) Enter(auxiliary, v);
  const std::size_t before = platform_.messages.Texts().size();
  // The auxiliary OK must close with no new message, even though its main line holds a refused
  // value.
  ClickOk(auxiliary);
  EXPECT_FALSE(platform_.windows.IsLoaded(c.auxiliary)) << ::testing::PrintToString(platform_.messages.Texts());
  EXPECT_EQ(platform_.messages.Texts().size(), before) << ::testing::PrintToString(platform_.messages.Texts());
  // The main OK gives exactly one message, stays open and keeps the refused text. find is used
  // because the cell shows the text padded.
  ClickOk(Grid(c.main));
  ASSERT_EQ(platform_.messages.Texts().size(), before + 1) << ::testing::PrintToString(platform_.messages.Texts());
  EXPECT_EQ(platform_.messages.Texts().back(), c.refusal);
  ASSERT_TRUE(platform_.windows.IsLoaded(c.main));
  EXPECT_NE(Cell(Grid(c.main), 1, c.col).find(c.refused), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Editors, AuxiliaryTest,
    ::testing::Values(
        AuxiliaryCase{"LiquidSubgradeModulus", "SLA1", "mnuFoundation", kind::kGridMainSlab, 1, "-5", 2, "1",
                      kind::kGridSingle, {"1", "100"}, "SUBMOD is -5, which should not be negative."},
        AuxiliaryCase{"LayeredFoundationCycles", "SLA5", "mnuFoundation", kind::kGridMainSlab, 1, "0", 2, "2",
                      kind::kGridMulti, {}, "MAXIC is 0, which should be at least 1."},
        AuxiliaryCase{"JointShearSpring", "SLA5", "mnuJoint", kind::kGridMain, 1, "-1", 8, "3", kind::kGridSingle,
                      {"1", "1", "1"}, "SPCON1 of joint 1 is -1, which should not be negative."}),
    [](const ::testing::TestParamInfo<AuxiliaryCase>& info) { return std::string(info.param.name); });

// A rule that holds only under another form's setting (a damage analysis for the moduli of rupture
// and the repetitions, the foundation, the kinds of material): the OK takes the value while the
// setting leaves it unread, as Save does, also where the setting changed with the table open, and
// once the setting is changed back Save refuses it, naming it.
class OkUnderSettingTest;
using SettingStep = std::function<void(OkUnderSettingTest&)>;

// open switches the setting off and opens the table, leaving menus open; leave closes those menus,
// and restore switches the setting back. The value typed must be taken while the setting is off
// and named by Save once it is on.
struct SettingCase {
  const char* name;
  const char* editor;
  const char* file;
  SettingStep open;     // switches the setting off and opens the table from the menu left open
  const char* window;
  int row, col;
  const char* value;
  SettingStep leave;    // closes the menus left open
  SettingStep restore;  // switches the setting on again
  const char* saved;    // Save's message
};
void PrintTo(const SettingCase& c, std::ostream* os) { *os << c.name; }

// The editors with a General form to change a setting through, whatever is open.
class SwitchingTest : public EditorsTest {
 public:
  using EditorsTest::Fill;
  using EditorsTest::Menu;
  using EditorsTest::Press;
  // The General form with one box changed.
  void General(const char* editor, const char* box, const std::string& value) {
    // The General form is chosen by editor. The ASSERT requires that form's OK to accept the
    // change and close it, so a refused setting stops the test at once.
    const char* form = editor == std::string_view(kSlab) ? kind::kSlabGeneral : kind::kLayeredGeneral;
    Menu(editor, "mnuGeneral");
    Fill(form, box, value);
    Press(form, "cmdOk");
    ASSERT_FALSE(platform_.windows.IsLoaded(form)) << ::testing::PrintToString(platform_.messages.Texts());
  }
  // The answer to the next question.
  void Answer(MessageAnswer answer) { platform_.messages.QueueAnswer(answer); }
};

class OkUnderSettingTest : public SwitchingTest, public ::testing::WithParamInterface<SettingCase> {};

// The file must never be written. Save with the setting restored refuses, so the .DAT text stays
// equal to the example.
TEST_P(OkUnderSettingTest, TakenWhereTheSettingLeavesItUnreadAndNamedBySaveOnceItIsRead) {
  const SettingCase& c = GetParam();
  OpenExample(c.editor, c.file);
  c.open(*this);
  const std::size_t before = platform_.messages.Texts().size();
  // The value is taken while the setting leaves it unread: the table closes with no new message.
  TypeAt(Grid(c.window), c.row, c.col, c.value);
  ClickOk(Grid(c.window));
  EXPECT_FALSE(platform_.windows.IsLoaded(c.window)) << ::testing::PrintToString(platform_.messages.Texts());
  EXPECT_EQ(platform_.messages.Texts().size(), before) << ::testing::PrintToString(platform_.messages.Texts());
  // The menus are closed before the setting is restored, so the General form is used from the
  // editor alone.
  c.leave(*this);
  c.restore(*this);
  // Save with the setting back must name the stored value in its full words, with the data set
  // and, where it has one, the menu.
  Press(c.editor, "cmdSave");
  EXPECT_EQ(platform_.messages.Texts().back(), c.saved);
  EXPECT_EQ(FileText(data_dir + std::string(c.file) + ".DAT"), ExampleText(c.file));
}

INSTANTIATE_TEST_SUITE_P(
    Editors, OkUnderSettingTest,
    ::testing::Values(
        SettingCase{"SlabRuptureModulus", kSlab, "SLA4",
                    [](OkUnderSettingTest& t) {
                      // The Damage menu is opened first. NDAMA is then set to 0 through General
                      // with that menu still open, and the fatigue table is opened from it; leave
                      // presses that menu's cmdOk.
                      t.Menu(kSlab, "mnuDamage");
                      t.General(kSlab, "txtNdama", "0");
                      t.Menu(kind::kSlabDamage, "mnuFatigue");
                    },
                    kind::kGridSlabLayer, 1, 1, "0",
                    [](OkUnderSettingTest& t) { t.Press(kind::kSlabDamage, "cmdOk"); },
                    [](OkUnderSettingTest& t) { t.General(kSlab, "txtNdama", "1"); },
                    "Data Set 1: PMR of slab layer 1 is 0, which should be greater than 0. Please correct it by "
                    "clicking the Damage menu.  The file has not been saved."},
        SettingCase{"SlabRepetitions", kSlab, "SLA4",
                    [](OkUnderSettingTest& t) {
                      // NDAMA is switched off with the Damage menu open. The repetitions table for
                      // period 2 is then opened through the period chooser, which leave closes
                      // before the Damage menu.
                      t.Menu(kSlab, "mnuDamage");
                      t.General(kSlab, "txtNdama", "0");
                      t.Menu(kind::kSlabDamage, "mnuVolume");
                      t.Press(kind::kPeriod, "cmdPeriod2");
                    },
                    kind::kGridSingle, 3, 1, "-1",
                    [](OkUnderSettingTest& t) {
                      t.Press(kind::kPeriod, "cmdOK");
                      t.Press(kind::kSlabDamage, "cmdOk");
                    },
                    [](OkUnderSettingTest& t) { t.General(kSlab, "txtNdama", "1"); },
                    "Data Set 1: TNLR of load group 3 in period 2 is -1, which should not be negative. Please "
                    "correct it by clicking the Damage menu.  The file has not been saved."},
        SettingCase{"LayeredRepetitions", kLayered, "LAY6",
                    [](OkUnderSettingTest& t) {
                      t.Menu(kLayered, "mnuDamage");
                      t.General(kLayered, "txtNdama", "0");
                      t.Menu(kind::kLayeredDamage, "mnuVolume");
                      t.Press(kind::kPeriod, "cmdPeriod2");
                    },
                    kind::kGridSingle, 2, 1, "-1",
                    [](OkUnderSettingTest& t) {
                      t.Press(kind::kPeriod, "cmdOK");
                      t.Press(kind::kLayeredDamage, "cmdOk");
                    },
                    [](OkUnderSettingTest& t) { t.General(kLayered, "txtNdama", "1"); },
                    "Data Set 1: TNLR of load group 2 of period 2 is -1, which should not be negative.  The file has "
                    "not been saved."},
        // The setting changed by the General form while the table is open, before its OK.
        SettingCase{"LayeredFoundationUnderALiquidOne", kSlab, "SLA5",
                    [](OkUnderSettingTest& t) {
                      // The foundation table is opened before NFOUND changes, so the change
                      // happens with the table open; leave has nothing to close.
                      t.Menu(kSlab, "mnuFoundation");
                      t.General(kSlab, "txtNfound", "0");
                    },
                    kind::kGridMainSlab, 1, 1, "0", [](OkUnderSettingTest&) {},
                    [](OkUnderSettingTest& t) { t.General(kSlab, "txtNfound", "2"); },
                    "Data Set 1: MAXIC is 0, which should be at least 1. Please correct it by clicking the Foundation "
                    "menu.  The file has not been saved."},
        SettingCase{"CreepTimesOfElasticLayers", kLayered, "LAY6",
                    [](OkUnderSettingTest& t) {
                      // MATL is set to 2 after the creep-duration table has opened, so the table's
                      // OK runs under the new MATL.
                      t.Menu(kLayered, "mnuViscoelastic");
                      t.Menu(kind::kViscoMenu, "mnuDuration");
                      t.General(kLayered, "txtMatl", "2");
                    },
                    kind::kGridSingle, 2, 1, ".001",
                    [](OkUnderSettingTest& t) { t.Press(kind::kViscoMenu, "cmdOK"); },
                    [](OkUnderSettingTest& t) { t.General(kLayered, "txtMatl", "4"); },
                    "Data Set 1: TYME 2 is .001 sec, which should be greater than TYME 1, .001 sec: the creep times "
                    "follow one another.  The file has not been saved."},
        SettingCase{"NonlinearLayersOfLinearOnes", kLayered, "LAY6",
                    [](OkUnderSettingTest& t) {
                      t.Menu(kLayered, "mnuNonlinear");
                      t.Menu(kind::kNonlinearMenu, "mnuNonseasonal");
                      t.General(kLayered, "txtMatl", "3");
                    },
                    kind::kGridMain, 2, 1, "2",
                    [](OkUnderSettingTest& t) { t.Press(kind::kNonlinearMenu, "cmdOk"); },
                    [](OkUnderSettingTest& t) { t.General(kLayered, "txtMatl", "4"); },
                    "Data Set 1: LAYNO of nonlinear layer 2 is 2, which should differ from nonlinear layer 1: a layer "
                    "named twice takes two laws and leaves the layer meant linear.  The file has not been saved."}),
    [](const ::testing::TestParamInfo<SettingCase>& info) { return std::string(info.param.name); });

// A switch of the General form changed while a table is open: the table's OK holds the rule of the
// data set as it stands then, in the words Save then has for it.
using SwitchStep = std::function<void(SwitchingTest&)>;

// With typed left null, the test works on the value the file already holds. With saved left null,
// the case ends after the refusal.
struct SwitchCase {
  const char* name;
  const char* editor;
  const char* file;
  SwitchStep open;     // opens the table
  const char* window;
  int row, col;
  const char* typed;   // typed into the cell before the switch (nothing: the cell as it is)
  SwitchStep change;   // the General form's change, the table open
  const char* refusal;  // the OK's refusal
  const char* saved;    // Save's message for the value the data set held before (nothing: the value was typed)
};
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class SwitchTest : public SwitchingTest, public ::testing::WithParamInterface<SwitchCase> {};

// The General change must neither close the table nor alter the shown cell, and the OK that
// follows must refuse under the new setting.
TEST_P(SwitchTest, TheOpenTablesOkHoldsTheRuleOfTheNewSwitch) {
  const SwitchCase& c = GetParam();
  OpenExample(c.editor, c.file);
  c.open(*this);
  GridForm& grid = Grid(c.window);
  // The cell's text is captured whether or not anything was typed, so the test can show that
  // neither the switch nor the refusal touches it.
  if (c.typed) TypeAt(grid, c.row, c.col, c.typed);
  const std::string shown = Cell(grid, c.row, c.col);
  c.change(*this);
  ASSERT_TRUE(platform_.windows.IsLoaded(c.window));
  EXPECT_EQ(Cell(Grid(c.window), c.row, c.col), shown);
  const std::size_t before = platform_.messages.Texts().size();
  // The OK gives exactly one message in the case's words and leaves the table open with the cell
  // as it was.
  ClickOk(Grid(c.window));
  ASSERT_EQ(platform_.messages.Texts().size(), before + 1) << ::testing::PrintToString(platform_.messages.Texts());
  EXPECT_EQ(platform_.messages.Texts().back(), c.refusal);
  EXPECT_TRUE(platform_.windows.IsLoaded(c.window));
  EXPECT_EQ(Cell(Grid(c.window), c.row, c.col), shown);
  // Closed by its title bar: Save names the value the data set holds.
  Window(c.window).close();
  // A typed value never reached the data set, so Save has nothing of it to name and the case ends
  // here.
  if (!c.saved) return;
  Press(c.editor, "cmdSave");
  EXPECT_EQ(platform_.messages.Texts().back(), c.saved);
  EXPECT_EQ(FileText(data_dir + std::string(c.file) + ".DAT"), ExampleText(c.file));
}

INSTANTIATE_TEST_SUITE_P(
    Editors, SwitchTest,
    ::testing::Values(
        SwitchCase{"NonlinearLayerBeyondFewerLayers", kLayered, "LAY6",
                   [](SwitchingTest& t) {
                     t.Menu(kLayered, "mnuNonlinear");
                     t.Menu(kind::kNonlinearMenu, "mnuNonseasonal");
                   },
                   kind::kGridMain, 2, 1, nullptr,
                   [](SwitchingTest& t) { t.General(kLayered, "txtNl", "2"); },
                   "LAYNO of nonlinear layer 2 is 3; it should be a whole number from 1 to 2.",
                   "In data set 1, LAYNO of nonlinear layer 2 is 3; it should be a whole number from 1 to 2.  The "
                   "file has not been saved."},
        SwitchCase{"FoundationCyclesInSiUnits", kSlab, "SLA5",
                   [](SwitchingTest& t) { t.Menu(kSlab, "mnuFoundation"); },
                   kind::kGridMainSlab, 1, 1, "0",
                   [](SwitchingTest& t) {
                     // No is queued as the answer to the next question before the General form is
                     // used. The change of NUNIT to 1 is then made with the foundation table open.
                     t.Answer(MessageAnswer::No);
                     t.General(kSlab, "txtNunit", "1");
                   },
                   "MAXIC is 0, which should be at least 1.", nullptr}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

// The foundation changed by NFOUND while the layered foundation's table is open: that table's OK
// stores what nothing then reads and leaves the Foundation menu asking for the new foundation, Save
// names what the new foundation lacks, and the Foundation menu opens the new foundation's table;
// the layered values stay for a change back.
TEST_F(SwitchingTest, AFoundationChangedUnderItsOpenTableOpensAsTheNewOneAndSaveNamesWhatItLacks) {
  OpenExample(kSlab, "SLA5");
  Menu(kSlab, "mnuFoundation");
  // SLA5's data set 1 has a layered foundation, so the Foundation menu opens that table.
  EXPECT_EQ(Grid(kind::kGridMainSlab).windowTitle(), "Layered Foundation for Data Set No. 1");
  // NFOUND is set to 0 while the layered table is still open.
  General(kSlab, "txtNfound", "0");
  const std::size_t before = platform_.messages.Texts().size();
  // That table's OK is taken silently, and the Foundation label goes back to "input".
  ClickOk(Grid(kind::kGridMainSlab));
  EXPECT_FALSE(platform_.windows.IsLoaded(kind::kGridMainSlab));
  EXPECT_EQ(platform_.messages.Texts().size(), before) << ::testing::PrintToString(platform_.messages.Texts());
  EXPECT_EQ(LabelText(kSlab, "lblFoundation"), "input");

  // Save now refuses data set 1's missing SUBMOD for the new foundation and names the Foundation
  // menu.
  Press(kSlab, "cmdSave");
  EXPECT_EQ(platform_.messages.Texts().back(),
            "Data Set 1: SUBMOD should not be 0: a liquid foundation without a modulus of subgrade reaction holds "
            "nothing up. Please correct it by clicking the Foundation menu.  The file has not been saved.");
  // The same menu now opens the liquid foundation table. 200 goes into column 1 and 0 into column
  // 2.
  Menu(kSlab, "mnuFoundation");
  GridForm& liquid = Grid(kind::kGridMainSlab);
  EXPECT_EQ(liquid.windowTitle(), "Liquid Foundation for Data Set No. 1");
  TypeAt(liquid, 1, 1, "200");
  TypeAt(liquid, 1, 2, "0");
  ClickOk(liquid);
  ASSERT_FALSE(platform_.windows.IsLoaded(kind::kGridMainSlab)) << ::testing::PrintToString(platform_.messages.Texts());
  // The liquid table's OK marks the label "done", and Save succeeds.
  EXPECT_EQ(LabelText(kSlab, "lblFoundation"), "done");
  Press(kSlab, "cmdSave");
  EXPECT_EQ(platform_.messages.Texts().back(), "File with a filename of SLA5.DAT has been saved");
  const std::string text = FileText(data_dir + "SLA5.DAT");
  // The saved text holds data set 1's new liquid record and still holds data set 2's layered one.
  EXPECT_NE(text.find(" 0   200   (24) NAS SUBMOD"), std::string::npos) << text;
  EXPECT_NE(text.find(" 2   30   (30) NL MAXIC"), std::string::npos) << "data set 2 keeps its layered foundation";

  // Back to the layered foundation: its values are there as they were, its menu asks for it.
  General(kSlab, "txtNfound", "2");
  EXPECT_EQ(LabelText(kSlab, "lblFoundation"), "input");
  Menu(kSlab, "mnuFoundation");
  EXPECT_EQ(Grid(kind::kGridMainSlab).windowTitle(), "Layered Foundation for Data Set No. 1");
  Press(kSlab, "cmdSave");
  // Saving now reproduces the example file exactly, so data set 1's layered values were kept
  // through the liquid interlude.
  EXPECT_EQ(FileText(data_dir + "SLA5.DAT"), ExampleText("SLA5"));
}

}  // namespace
}  // namespace pave::testing
