// PELDRANE's forms with codes at their edges, as a user meets them: a nonlinear layer opens the form of
// its type as the file reads it (NCLAY 1 a clay layer, any other code a granular one), a code the
// analysis takes is taken and saved as it was typed and shown, one it refuses is refused at the
// field in words that say why, and a title is read without the blanks around it. Nothing is saved
// that the user did not see.
#include "editors_fixture.h"
#include "layered_analysis/run_driver.h"
#include "layered_editor/layered_kinds.h"

namespace pave::testing {
namespace {

constexpr const char* kEditor = kind::kLayeredEditor;

class LayeredCodesTest : public EditorsTest {
 protected:
  std::string Messages() const { return ::testing::PrintToString(platform_.messages.Texts()); }
  // The example with its records changed, opened with File Old.
  void OpenChanged(const std::string& name, const std::vector<std::pair<std::string, std::string>>& changes) {
    std::string text = ExampleText(name);
    for (const auto& [from, to] : changes) {
      const std::size_t at = text.find(from);
      ASSERT_NE(at, std::string::npos) << from;
      text.replace(at, from.size(), to);
    }
    WriteFile(data_dir + name + ".DAT", text);
    OpenFile(kEditor, name);
  }
  std::string Box(const char* form, const char* box) {
    return Control<QLineEdit>(Window(form), box).text().toStdString();
  }
  std::string Saved(const std::string& name) {
    Press(kEditor, "cmdSave");
    return FileText(data_dir + name + ".DAT");
  }
  RunEnd Analyse(const std::string& name) {
    RecordingHost host;
    const RunEnd end = layered::RunMorvelin(data_dir + name, host);
    EXPECT_EQ(end, RunEnd::Normal) << ::testing::PrintToString(host.messages);
    return end;
  }
};

// LAY2's subgrade, layer 7, is a clay layer. Typing 2 in its NCLAY makes it a granular layer, as the
// file will read it: the granular form opens, the clay's seasonal values (EMIN, EMAX, K1) are not
// carried over as PHI and K1, and what is saved is what the forms showed.
TEST_F(LayeredCodesTest, NclayTwoOpensTheGranularFormAndSavesWhatItShowed) {
  OpenExample(kEditor, "LAY2");
  Menu(kEditor, "mnuNonlinear");
  Menu(kind::kNonlinearMenu, "mnuNonseasonal");
  GridForm& table = Grid(kind::kGridMain);
  ClickCell(table, 7, 3);
  Enter(table, "2");
  ASSERT_TRUE(platform_.windows.IsLoaded(kind::kGranular)) << Messages();
  EXPECT_FALSE(platform_.windows.IsLoaded(kind::kClay));
  EXPECT_NE(Messages().find("The layer of line 7 changed between clay (NCLAY 1) and granular"), std::string::npos)
      << Messages();
  const std::string k2 = Box(kind::kGranular, "txtK2"), k0 = Box(kind::kGranular, "txtK0");
  EXPECT_EQ(k2 + " " + k0, "0.5 0.6");
  pave::testing::SavePng(Window(kind::kGranular), "nclay_two_granular_form.png");
  Press(kind::kGranular, "cmdOk");
  Ok(kind::kGridMain);

  // Its seasonal table is the granular one, empty until its values are entered.
  Menu(kind::kNonlinearMenu, "mnuSeasonal");
  Press(kind::kLayerChooser, "cmdLayer7");
  GridForm& seasonal = Grid(kind::kGridSingle);
  EXPECT_EQ(seasonal.grid().Cols(), 3);
  EXPECT_EQ(Cell(seasonal, 1, 1), "");
  EXPECT_EQ(Cell(seasonal, 1, 2), "");
  pave::testing::SavePng(seasonal, "nclay_two_granular_season.png");
  Cells(kind::kGridSingle, {"40", "3020"});
  Ok(kind::kGridSingle);
  Press(kind::kLayerChooser, "cmdOk");
  Press(kind::kNonlinearMenu, "cmdOk");

  const std::string saved = Saved("LAY2");
  EXPECT_NE(saved.find(" 7   2   (26) LAYNO NCLAY\r\n"), std::string::npos) << saved;
  // The six granular layers of the example and layer 7 with the constants its form showed.
  std::size_t granular = 0;
  for (std::size_t at = saved.find(" .5  .6  (31) K2 K0\r\n"); at != std::string::npos;
       at = saved.find(" .5  .6  (31) K2 K0\r\n", at + 1))
    ++granular;
  EXPECT_EQ(granular, 7u) << saved;
  EXPECT_EQ(saved.find("K2 K3 K4 K0"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\r\n40 3020  (33) PHI K1\r\n"), std::string::npos) << saved;   // as typed
  EXPECT_EQ(saved.find("1827"), std::string::npos) << saved;
  Analyse("LAY2");
}

// A file whose nonlinear layer has NCLAY 2 is read as the analysis reads it: a granular layer, whose
// form and seasonal table show the file's values, and which Save writes back unchanged.
TEST_F(LayeredCodesTest, NclayTwoReadFromAFileOpensTheGranularFormOfTheFile) {
  OpenChanged("LAY6", {{" 2   0   3   1   (26)", " 2   0   3   2   (26)"},
                       {" 6.2  1110  178  .8  (31) K2 K3 K4 K0", " .45  .7  (31) K2 K0"},
                       {" 1827   7682   3020   (33) EMIN EMAX K1", " 35   3020   (33) PHI K1"},
                       {" 7605   17002   12340   (33) EMIN EMAX K1", " 38   12340   (33) PHI K1"}});
  const std::string file = FileText(data_dir + "LAY6.DAT");
  Menu(kEditor, "mnuNonlinear");
  Menu(kind::kNonlinearMenu, "mnuNonseasonal");
  DoubleClickCell(Grid(kind::kGridMain), 2, 1);
  ASSERT_TRUE(platform_.windows.IsLoaded(kind::kGranular)) << Messages();
  EXPECT_EQ(Box(kind::kGranular, "txtK2") + " " + Box(kind::kGranular, "txtK0"), "0.45 0.7");
  Press(kind::kGranular, "cmdOk");
  Ok(kind::kGridMain);
  Menu(kind::kNonlinearMenu, "mnuSeasonal");
  Press(kind::kLayerChooser, "cmdLayer2");
  GridForm& seasonal = Grid(kind::kGridSingle);
  EXPECT_EQ(Cell(seasonal, 1, 1) + "," + Cell(seasonal, 1, 2) + "," + Cell(seasonal, 2, 1) + "," + Cell(seasonal, 2, 2),
            "35,3020,38,12340");
  Ok(kind::kGridSingle);
  Press(kind::kLayerChooser, "cmdOk");
  Press(kind::kNonlinearMenu, "cmdOk");
  EXPECT_EQ(Saved("LAY6"), file) << Messages();
  Analyse("LAY6");
}

// File Old reads a title without the blanks around it: the General form shows it so, and Save
// writes it so.
TEST_F(LayeredCodesTest, TitleIsReadWithoutTheBlanksAroundIt) {
  OpenChanged("LAY1", {{"Example 1: Elastic three-layer system under dual-tandem tires", "  Runway 09  "}});
  Menu(kEditor, "mnuGeneral");
  EXPECT_EQ(Box(kind::kLayeredGeneral, "txtTitle1"), "Runway 09");
  Press(kind::kLayeredGeneral, "cmdOk");
  EXPECT_NE(Saved("LAY1").find("\r\nRunway 09\r\n"), std::string::npos);
}

// ---- The forms' codes at their edges ----------------------------------------------------------

struct EdgeCase {
  const char* name;
  const char* example;
  const char* menu;    // of the main menu
  const char* form;    // the parameter form it opens (through `submenu` when given)
  const char* submenu;
  std::vector<std::pair<const char*, std::string>> typed;   // box, text
  const char* refusal;   // what the refusal says; empty: taken
  const char* record;    // the saved record that holds what was typed (taken)
};
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class LayeredFormEdges : public LayeredCodesTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(LayeredFormEdges, TakeWhatTheAnalysisTakesAsTypedAndRefuseTheRestAtTheField) {
  const EdgeCase& c = GetParam();
  OpenExample(kEditor, c.example);
  const char* owner = std::string_view(c.menu) == "mnuNonlinear" ? kind::kNonlinearMenu : kind::kViscoMenu;
  const auto open = [&] {
    Menu(kEditor, c.menu);
    if (*c.submenu) Menu(owner, c.submenu);
  };
  open();
  for (const auto& [box, text] : c.typed) Fill(c.form, box, text);
  const std::size_t told = platform_.messages.Texts().size();
  Press(c.form, "cmdOk");
  if (*c.refusal) {
    ASSERT_TRUE(platform_.windows.IsLoaded(c.form));
    ASSERT_GT(platform_.messages.Texts().size(), told);
    EXPECT_NE(platform_.messages.Texts().back().find(c.refusal), std::string::npos) << Messages();
    pave::testing::SavePng(Window(c.form), std::string("edge_") + c.name + ".png");
    return;
  }
  ASSERT_FALSE(platform_.windows.IsLoaded(c.form)) << Messages();
  if (*c.record) {
    const std::string saved = Saved(c.example);
    EXPECT_NE(saved.find(std::string("\r\n") + c.record + "\r\n"), std::string::npos) << saved << Messages();
    Analyse(c.example);
  }
  // The form shows again what was typed.
  if (*c.submenu) Press(owner, std::string_view(c.menu) == "mnuNonlinear" ? "cmdOk" : "cmdOK");
  open();
  for (const auto& [box, text] : c.typed) EXPECT_EQ(Box(c.form, box), text) << box;
}

INSTANTIATE_TEST_SUITE_P(
    Edges, LayeredFormEdges,
    ::testing::Values(
        // MATL: any whole number; one other than 1 to 4 analyses nothing, so no damage analysis.
        EdgeCase{"MatlFive", "LAY1", "mnuGeneral", kind::kLayeredGeneral, "", {{"txtMatl", "5"}}, "",
                 " 5  0  1  1  (3) MATL NDAMA NPY NLG"},
        EdgeCase{"MatlNegative", "LAY1", "mnuGeneral", kind::kLayeredGeneral, "", {{"txtMatl", "-1"}}, "",
                 "-1  0  1  1  (3) MATL NDAMA NPY NLG"},
        EdgeCase{"MatlBeyondAWholeNumber", "LAY1", "mnuGeneral", kind::kLayeredGeneral, "", {{"txtMatl", "32768"}},
                 "MATL should not be greater than 32767", ""},
        EdgeCase{"MatlFiveInADamageAnalysis", "LAY5", "mnuGeneral", kind::kLayeredGeneral, "", {{"txtMatl", "5"}},
                 "MATL should be 1, 2, 3 or 4 for a damage analysis", ""},
        // NDAMA: 0, 1 or 2, and why no other.
        EdgeCase{"NdamaThree", "LAY5", "mnuGeneral", kind::kLayeredGeneral, "", {{"txtNdama", "3"}},
                 "NDAMA should be 0, 1 or 2 (no damage analysis, or one with a summary or a detailed printout): no other "
                 "code has a meaning.",
                 ""},
        // NBOND: any whole number, 0 or all interfaces bonded; kept as typed.
        EdgeCase{"NbondTwo", "LAY1", "mnuGeneral", kind::kLayeredGeneral, "", {{"txtNbond", "2"}}, "", " 2  (9) NBOND"},
        EdgeCase{"NbondNegative", "LAY1", "mnuGeneral", kind::kLayeredGeneral, "", {{"txtNbond", "-3"}}, "",
                 "-3  (9) NBOND"},
        // ICL: a whole number the analysis holds.
        EdgeCase{"IclMost", "LAY1", "mnuGeneral", kind::kLayeredGeneral, "", {{"txtIcl", "32767"}}, "",
                 " 3  3  32767  1  0  (5) NL NZ ICL NSTD NUNIT"},
        EdgeCase{"IclBeyondMost", "LAY1", "mnuGeneral", kind::kLayeredGeneral, "", {{"txtIcl", "32768"}},
                 "ICL should not be greater than 32767", ""},
        // NZ of a damage analysis: its depths are the damage layers'.
        EdgeCase{"NzOfADamageAnalysis", "LAY5", "mnuGeneral", kind::kLayeredGeneral, "", {{"txtNz", "25"}}, "",
                 " 2  25  80  9  0  (5) NL NZ ICL NSTD NUNIT"},
        // NLBT + NLTC: 12 damage depths at most.
        EdgeCase{"DamageDepthsTwelve", "LAY5", "mnuGeneral", kind::kLayeredGeneral, "", {{"txtNlbt", "6"}, {"txtNltc", "6"}},
                 "", ""},
        EdgeCase{"DamageDepthsThirteen", "LAY5", "mnuGeneral", kind::kLayeredGeneral, "", {{"txtNlbt", "7"}, {"txtNltc", "6"}},
                 "NLBT + NLTC should not be greater than 12", ""},
        // ITENOL: a whole number the analysis holds.
        EdgeCase{"ItenolMost", "LAY2", "mnuNonlinear", kind::kNonlinearGeneral, "mnuGeneral", {{"txtItenol", "32767"}}, "",
                 " 7  32767  (25) NOLAY ITENOL"},
        EdgeCase{"ItenolBeyondMost", "LAY2", "mnuNonlinear", kind::kNonlinearGeneral, "mnuGeneral",
                 {{"txtItenol", "1E+9"}}, "ITENOL should not be greater than 32767", ""},
        // NTYME: 14 at most while DUR below 0 makes the creep times the series' retardation times.
        EdgeCase{"NtymeFifteenUnderANegativeDuration", "LAY3", "mnuViscoelastic", kind::kViscoGeneral, "mnuGeneral",
                 {{"txtDur", "-1"}, {"txtNtyme", "15"}}, "NTYME should not be greater than 14 while DUR is below 0", ""},
        EdgeCase{"NtymeFourteenUnderANegativeDuration", "LAY3", "mnuViscoelastic", kind::kViscoGeneral, "mnuGeneral",
                 {{"txtDur", "-1"}, {"txtNtyme", "14"}}, "", ""},
        // A stationary load (DUR 0) takes 15 creep times unless a temperature differs from its
        // TEMPREF, which Save checks once the temperatures are entered.
        EdgeCase{"NtymeFifteenUnderAStationaryLoad", "LAY3", "mnuViscoelastic", kind::kViscoGeneral, "mnuGeneral",
                 {{"txtDur", "0"}, {"txtNtyme", "15"}}, "", ""},
        EdgeCase{"NtymeUnderANegativeDuration", "LAY3", "mnuViscoelastic", kind::kViscoGeneral, "mnuGeneral",
                 {{"txtDur", "-1"}}, "", "-1  (36) DUR"}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

// The load table takes any whole LOAD: 4 is laid out as tandem axles, shown and saved as 4.
TEST_F(LayeredCodesTest, LoadFourIsShownAndSavedAsTyped) {
  OpenExample(kEditor, "LAY1");
  Menu(kEditor, "mnuLoad");
  GridForm& table = Grid(kind::kGridMain);
  ClickCell(table, 1, 1);
  Enter(table, "4");
  Ok(kind::kGridMain);
  ASSERT_FALSE(platform_.windows.IsLoaded(kind::kGridMain)) << Messages();
  const std::string saved = Saved("LAY1");
  EXPECT_NE(saved.find("\r\n 4   (13) LOAD\r\n"), std::string::npos) << saved;
  Analyse("LAY1");
  Menu(kEditor, "mnuLoad");
  EXPECT_EQ(Cell(Grid(kind::kGridMain), 1, 1), " 4");
  // Its points are those of several wheels.
  DoubleClickCell(Grid(kind::kGridMain), 1, 1);
  EXPECT_EQ(Grid(kind::kGridSingle).grid().Cols(), 3) << Messages();
}

// Any NBOND but 0 bonds every interface: the interface table has nothing to take, as for NBOND 1.
TEST_F(LayeredCodesTest, InterfaceMenuIsNotNeededForAnyNbondButZero) {
  OpenChanged("LAY1", {{" 1  (9) NBOND", " 2  (9) NBOND"}});
  Menu(kEditor, "mnuInterface");
  EXPECT_FALSE(platform_.windows.IsLoaded(kind::kGridSingle));
  EXPECT_EQ(platform_.messages.Texts().back(),
            "You don't have to click this menu because NBOND = 2, which bonds every interface as 1 does");
  ExitWithout(kEditor);
  OpenExample(kEditor, "LAY1");
  Menu(kEditor, "mnuInterface");
  EXPECT_EQ(platform_.messages.Texts().back(), "You don't have to click this menu because NBOND = 1");
}

// A blank count of the load table is refused naming its line and column.
TEST_F(LayeredCodesTest, BlankCountIsNamedByItsLineAndColumn) {
  OpenExample(kEditor, "LAY1");
  Menu(kEditor, "mnuLoad");
  GridForm& table = Grid(kind::kGridMain);
  ClickCell(table, 1, 6);
  Key(table, Qt::Key_Delete);
  Ok(kind::kGridMain);
  ASSERT_FALSE(platform_.messages.Texts().empty());
  EXPECT_EQ(platform_.messages.Texts().back(), "An entry is required to fill the blank in line 1, column NR or NPT.");
  pave::testing::SavePng(table, "load_table_blank_count.png");
}

}  // namespace
}  // namespace pave::testing
