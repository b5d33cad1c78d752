// Nothing that a form or table of one file left behind reaches the tables of the next file: after a
// refused entry in any form or table, that window closed by its title bar and the editor left, every
// table of the file opened next starts on its first line, and what is typed there at once lands
// on line 1. Swept over every form and table of both editors, through the real windows.
#include <QWidget>

#include "editors_fixture.h"
#include "layered_editor/layered_kinds.h"
#include "slab_editor/slab_kinds.h"

namespace pave::testing {
namespace {

constexpr const char* kLayered = kind::kLayeredEditor;
constexpr const char* kSlab = kind::kSlabEditor;

// One thing a user does in a window.
struct Step {
  // what decides which members Run reads. Menu and Press read item. Click and DoubleClick read row
  // and col. Enter reads item as the text typed. Fill reads item as the box and text as what goes
  // into it.
  enum class Do { Menu, Press, Click, DoubleClick, Enter, Fill } what;
  const char* window;
  const char* item = "";   // the menu item, the button, the box, or the text typed (Enter: then Enter)
  const char* text = "";   // Fill: the text typed into the box
  int row = 0, col = 0;    // Click, DoubleClick: the cell
};
// Each helper fills Step's members in declaration order by aggregate initialisation. The members
// it does not name keep their defaults ("" and 0).
Step MenuItem(const char* window, const char* item) { return {Step::Do::Menu, window, item}; }
Step Pressed(const char* window, const char* button) { return {Step::Do::Press, window, button}; }
Step ClickAt(const char* window, int row, int col) { return {Step::Do::Click, window, "", "", row, col}; }
Step DoubleAt(const char* window, int row, int col) { return {Step::Do::DoubleClick, window, "", "", row, col}; }
Step Typed(const char* window, const char* text) { return {Step::Do::Enter, window, text}; }
Step Box(const char* window, const char* box, const char* text) { return {Step::Do::Fill, window, box, text}; }

// The way to a refused entry in one window of `file`.
struct RefusedEntry {
  const char* name;
  const char* editor;
  const char* file;
  std::vector<Step> steps;
};
// GoogleTest prints a failing case by this name instead of dumping the struct's bytes.
void PrintTo(const RefusedEntry& c, std::ostream* os) { *os << c.name; }

// A table of the next file and the way to it from the editor's menus.
struct NextTable {
  // The name is given to SCOPED_TRACE, so a failed check says which table of the next file it was.
  const char* name;
  std::vector<Step> steps;
  const char* window;
};

constexpr const char* kSingle = kind::kGridSingle;
constexpr const char* kMain = kind::kGridMain;
constexpr const char* kMainSlab = kind::kGridMainSlab;
constexpr const char* kMulti = kind::kGridMulti;
constexpr const char* kSlabLayer = kind::kGridSlabLayer;

// Every window of both editors a user can close by its title bar, those opened from another first.
constexpr const char* kClosable[] = {
    kind::kGranular,     kind::kClay,        kSingle,          kMulti,
    kSlabLayer,          kMain,              kMainSlab,        kind::kPeriod,
    kind::kLayerChooser, kind::kSlabChooser, kind::kDowel,     kind::kSolid,
    kind::kCurling,      kind::kSlabGeneral, kind::kSlabDamage, kind::kOptional,
    kind::kSlabData,     kind::kLayeredGeneral, kind::kNonlinearGeneral, kind::kViscoGeneral,
    kind::kLayeredDamage, kind::kNonlinearMenu, kind::kViscoMenu, kind::kMohr};

class NextFileLinesTest : public EditorsTest, public ::testing::WithParamInterface<RefusedEntry> {
 protected:
  // Click, DoubleClick and Enter look the window up as a grid through Grid(s.window). Menu, Press
  // and Fill pass the window's name on unchanged.
  void Run(const Step& s) {
    switch (s.what) {
      case Step::Do::Menu: Menu(s.window, s.item); break;
      case Step::Do::Press: Press(s.window, s.item); break;
      case Step::Do::Click: ClickCell(Grid(s.window), s.row, s.col); break;
      case Step::Do::DoubleClick: DoubleClickCell(Grid(s.window), s.row, s.col); break;
      case Step::Do::Enter: Enter(Grid(s.window), s.item); break;
      case Step::Do::Fill: Fill(s.window, s.item, s.text); break;
    }
  }
  // Closes every open window of the editors by its title bar, a waiting table's auxiliary first.
  void CloseAllByTitleBar() {
    // Passes repeat until one closes nothing. A disabled window is skipped and tried again in the
    // next pass, after the windows closed in this pass may have enabled it. That is why kClosable
    // lists the windows opened from another first.
    for (bool closed = true; closed;) {
      closed = false;
      for (const char* kind : kClosable) {
        // Find returns the platform's window object; the cast gives a QWidget to close. The result
        // is null when that kind is not loaded.
        auto* w = dynamic_cast<QWidget*>(platform_.windows.Find(kind));
        if (!w || !w->isEnabled()) continue;
        w->close();
        closed = true;
      }
    }
  }
};

TEST_P(NextFileLinesTest, EveryTableOfTheNextFileStartsOnItsFirstLine) {
  const RefusedEntry& c = GetParam();
  OpenExample(c.editor, c.file);
  // The message count is taken before the steps, so the ASSERT_GT shows that the steps really
  // produced a refusal. Without it, a case whose steps typed nothing wrong would pass while
  // testing nothing.
  const std::size_t before = platform_.messages.Texts().size();
  for (const Step& s : c.steps) Run(s);
  ASSERT_GT(platform_.messages.Texts().size(), before) << "no entry was refused";
  CloseAllByTitleBar();
  // Every closable window must be unloaded before the editor is left. Nothing the refused window
  // held can then be reached through an open window.
  for (const char* kind : kClosable) ASSERT_FALSE(platform_.windows.IsLoaded(kind)) << kind;
  // The editor is left without saving, so the refused entry is not written to the example file.
  ExitWithout(c.editor);

  // The comparison uses string contents through string_view, not the two pointers.
  const bool slab = c.editor == std::string_view(kSlab);
  const char* next = slab ? "SLA5" : "LAY6";
  OpenExample(c.editor, next);
  const std::vector<NextTable> tables =
      slab ? std::vector<NextTable>{
                 {"joints", {MenuItem(kSlab, "mnuJoint")}, kMain},
                 {"uniform loads", {MenuItem(kSlab, "mnuUniform")}, kMainSlab},
                 {"raft", {MenuItem(kSlab, "mnuRaft")}, kMainSlab},
                 {"layered foundation", {MenuItem(kSlab, "mnuFoundation")}, kMainSlab},
                 {"adjustment", {MenuItem(kSlab, "mnuAdjust")}, kSingle},
                 {"arrangement", {MenuItem(kSlab, "mnuSlab"), MenuItem(kind::kSlabData, "mnuArrangement")}, kMulti},
                 {"slab layers", {MenuItem(kSlab, "mnuSlab"), MenuItem(kind::kSlabData, "mnuProperties")}, kSlabLayer},
                 {"x coordinates",
                  {MenuItem(kSlab, "mnuSlab"), MenuItem(kind::kSlabData, "mnuXcoordinate"),
                   Pressed(kind::kSlabChooser, "cmdSlab2")},
                  kSingle},
                 {"gaps", {MenuItem(kSlab, "mnuOptional"), MenuItem(kind::kOptional, "mnuNgap")}, kSingle},
             }
           : std::vector<NextTable>{
                 {"load groups", {MenuItem(kLayered, "mnuLoad")}, kMain},
                 {"nonseasonal layers",
                  {MenuItem(kLayered, "mnuNonlinear"), MenuItem(kind::kNonlinearMenu, "mnuNonseasonal")},
                  kMain},
                 {"layers", {MenuItem(kLayered, "mnuLayer")}, kMulti},
                 {"moduli", {MenuItem(kLayered, "mnuModuli"), Pressed(kind::kPeriod, "cmdPeriod2")}, kSingle},
             };
  // Each table is opened by its own steps, checked at (1,1) and closed by its title bar before the
  // next one is opened. A cursor moved in one table therefore cannot carry into the next check
  // through an open window.
  for (const NextTable& t : tables) {
    SCOPED_TRACE(t.name);
    for (const Step& s : t.steps) Run(s);
    GridForm& grid = Grid(t.window);
    EXPECT_EQ(grid.grid().Row(), 1);
    EXPECT_EQ(grid.grid().Col(), 1);
    CloseAllByTitleBar();
  }
  // What is typed at once into the first table lands on its line 1.
  Run(tables.front().steps.front());
  Enter(Grid(tables.front().window), "777");
  EXPECT_EQ(Grid(tables.front().window).grid().Text(1, 1), "777");
  EXPECT_NE(Grid(tables.front().window).grid().Text(2, 1), "777");
  CloseAllByTitleBar();
}

// A count with a fraction typed into a main table's count column, a letter into a table's cell or
// a form's box: each refused at Enter or OK.
INSTANTIATE_TEST_SUITE_P(
    Editors, NextFileLinesTest,
    ::testing::Values(
        RefusedEntry{"LiquidFoundationCount", kSlab, "SLA1",
                     {MenuItem(kSlab, "mnuFoundation"), ClickAt(kMainSlab, 1, 2), Typed(kMainSlab, ".05")}},
        RefusedEntry{"AdditionalModuli", kSlab, "SLA1",
                     {MenuItem(kSlab, "mnuFoundation"), ClickAt(kMainSlab, 1, 2), Typed(kMainSlab, "1"),
                      Typed(kSingle, "x"), Pressed(kSingle, "BtnRun")}},
        RefusedEntry{"LayeredFoundationCount", kSlab, "SLA5",
                     {MenuItem(kSlab, "mnuFoundation"), ClickAt(kMainSlab, 1, 2), Typed(kMainSlab, ".5")}},
        RefusedEntry{"FoundationLayers", kSlab, "SLA5",
                     {MenuItem(kSlab, "mnuFoundation"), DoubleAt(kMainSlab, 1, 1), Typed(kMulti, "x"),
                      Pressed(kMulti, "BtnRun")}},
        RefusedEntry{"JointCount", kSlab, "SLA5",
                     {MenuItem(kSlab, "mnuJoint"), ClickAt(kMain, 2, 8), Typed(kMain, ".5")}},
        RefusedEntry{"JointValue", kSlab, "SLA5",
                     {MenuItem(kSlab, "mnuJoint"), ClickAt(kMain, 2, 1), Typed(kMain, "x"), Pressed(kMain, "BtnRun")}},
        RefusedEntry{"UniformCount", kSlab, "SLA3",
                     {MenuItem(kSlab, "mnuUniform"), ClickAt(kMainSlab, 1, 1), Typed(kMainSlab, ".5")}},
        RefusedEntry{"LoadedAreas", kSlab, "SLA3",
                     {MenuItem(kSlab, "mnuUniform"), DoubleAt(kMainSlab, 1, 1), Typed(kMulti, "x"),
                      Pressed(kMulti, "BtnRun")}},
        RefusedEntry{"RaftCount", kSlab, "SLA6",
                     {MenuItem(kSlab, "mnuRaft"), ClickAt(kMainSlab, 2, 1), Typed(kMainSlab, ".5")}},
        RefusedEntry{"RaftForces", kSlab, "SLA6",
                     {MenuItem(kSlab, "mnuRaft"), DoubleAt(kMainSlab, 1, 1), Typed(kSingle, "x"),
                      Pressed(kSingle, "BtnRun")}},
        RefusedEntry{"Adjustment", kSlab, "SLA4",
                     {MenuItem(kSlab, "mnuAdjust"), Typed(kSingle, "x"), Pressed(kSingle, "BtnRun")}},
        RefusedEntry{"Arrangement", kSlab, "SLA5",
                     {MenuItem(kSlab, "mnuSlab"), MenuItem(kind::kSlabData, "mnuArrangement"), Typed(kMulti, "x"),
                      Pressed(kMulti, "BtnRun")}},
        RefusedEntry{"YCoordinates", kSlab, "SLA5",
                     {MenuItem(kSlab, "mnuSlab"), MenuItem(kind::kSlabData, "mnuYcoordinate"),
                      Pressed(kind::kSlabChooser, "cmdSlab3"), Typed(kSingle, "x"), Pressed(kSingle, "BtnRun")}},
        RefusedEntry{"SlabLayers", kSlab, "SLA5",
                     {MenuItem(kSlab, "mnuSlab"), MenuItem(kind::kSlabData, "mnuProperties"),
                      Typed(kSlabLayer, "x"), Pressed(kSlabLayer, "cmdOK")}},
        RefusedEntry{"NodePrintout", kSlab, "SLA4",
                     {MenuItem(kSlab, "mnuOptional"), MenuItem(kind::kOptional, "mnuNprint"), Typed(kSingle, "x"),
                      Pressed(kSingle, "BtnRun")}},
        RefusedEntry{"General", kSlab, "SLA5",
                     {MenuItem(kSlab, "mnuGeneral"), Box(kind::kSlabGeneral, "txtNpy", "x"),
                      Pressed(kind::kSlabGeneral, "cmdOk")}},
        RefusedEntry{"Curling", kSlab, "SLA5",
                     {MenuItem(kSlab, "mnuCurling"), Box(kind::kCurling, "txtNcycle", ".5"),
                      Pressed(kind::kCurling, "cmdOk")}},
        RefusedEntry{"SolidFoundation", kSlab, "SLA3",
                     {MenuItem(kSlab, "mnuFoundation"), Box(kind::kSolid, "txtYms", "x"),
                      Pressed(kind::kSolid, "cmdOk")}},
        RefusedEntry{"Damage", kSlab, "SLA4",
                     {MenuItem(kSlab, "mnuDamage"), MenuItem(kind::kSlabDamage, "mnuFatigue"), Typed(kSlabLayer, "x"),
                      Pressed(kSlabLayer, "cmdOK")}},
        RefusedEntry{"LoadGroupCount", kLayered, "LAY5",
                     {MenuItem(kLayered, "mnuLoad"), ClickAt(kMain, 1, 6), Typed(kMain, ".5")}},
        RefusedEntry{"ResponsePoints", kLayered, "LAY5",
                     {MenuItem(kLayered, "mnuLoad"), DoubleAt(kMain, 2, 1), Typed(kSingle, "x"),
                      Pressed(kSingle, "BtnRun")}},
        RefusedEntry{"NonseasonalLayer", kLayered, "LAY6",
                     {MenuItem(kLayered, "mnuNonlinear"), MenuItem(kind::kNonlinearMenu, "mnuNonseasonal"),
                      DoubleAt(kMain, 1, 1), Box(kind::kGranular, "txtK2", "x"), Pressed(kind::kGranular, "cmdOk")}},
        RefusedEntry{"SeasonalValues", kLayered, "LAY6",
                     {MenuItem(kLayered, "mnuNonlinear"), MenuItem(kind::kNonlinearMenu, "mnuSeasonal"),
                      Pressed(kind::kLayerChooser, "cmdLayer1"), Typed(kSingle, "x"), Pressed(kSingle, "BtnRun")}},
        RefusedEntry{"Depths", kLayered, "LAY1",
                     {MenuItem(kLayered, "mnuZcoord"), Typed(kSingle, "x"), Pressed(kSingle, "BtnRun")}},
        RefusedEntry{"Layers", kLayered, "LAY1",
                     {MenuItem(kLayered, "mnuLayer"), Typed(kMulti, "x"), Pressed(kMulti, "BtnRun")}},
        RefusedEntry{"Moduli", kLayered, "LAY6",
                     {MenuItem(kLayered, "mnuModuli"), Pressed(kind::kPeriod, "cmdPeriod2"), Typed(kSingle, "x"),
                      Pressed(kSingle, "BtnRun")}},
        RefusedEntry{"LayeredGeneral", kLayered, "LAY1",
                     {MenuItem(kLayered, "mnuGeneral"), Box(kind::kLayeredGeneral, "txtNz", "x"),
                      Pressed(kind::kLayeredGeneral, "cmdOk")}},
        RefusedEntry{"NonlinearGeneral", kLayered, "LAY6",
                     {MenuItem(kLayered, "mnuNonlinear"), MenuItem(kind::kNonlinearMenu, "mnuGeneral"),
                      Box(kind::kNonlinearGeneral, "txtNolay", "x"), Pressed(kind::kNonlinearGeneral, "cmdOk")}},
        RefusedEntry{"ViscoelasticGeneral", kLayered, "LAY6",
                     {MenuItem(kLayered, "mnuViscoelastic"), MenuItem(kind::kViscoMenu, "mnuGeneral"),
                      Box(kind::kViscoGeneral, "txtNvl", "x"), Pressed(kind::kViscoGeneral, "cmdOk")}},
        RefusedEntry{"LayeredDamage", kLayered, "LAY6",
                     {MenuItem(kLayered, "mnuDamage"), MenuItem(kind::kLayeredDamage, "mnuVolume"),
                      Pressed(kind::kPeriod, "cmdPeriod2"), Typed(kSingle, "x"), Pressed(kSingle, "BtnRun")}}),
    [](const ::testing::TestParamInfo<RefusedEntry>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave::testing
