// The layered editor's main menu driven offscreen: opening from the main window, File New and Old,
// the menu guards, the Data Set buttons, Save, Save As and Exit, and the round trip to MORVELIN.
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "common/analysis_host.h"
#include "editor_fixture.h"
#include "layered_analysis/run_driver.h"
#include "layered_editor/layered_data_set.h"
#include "shell/gui/status_label.h"

namespace pave::testing {
namespace {

using K = const char*;
// Window kind under which Trigger, Click, LabelText and In find the editor's main menu in every
// test below.
constexpr K kMenu = kind::kLayeredEditor;

TEST_F(EditorTest, OldChangeInGeneralSaveAndMorvelinRunsTheFile) {
  const std::string path = Example("LAY1");
  LayeredMainMenu* menu = OpenEditor("LAY1.DAT");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(menu->windowTitle(), "Main Menu of PELDRANE");
  SavePng(kMenu, "frmPELDRANE.png");

  // The chosen path is queued before mnuOpen fires, so it is what the fake file dialog hands back
  // when File Old asks for a file.
  platform_.file_dialog.QueueChoice(path);
  Trigger(kMenu, "mnuOpen");
  ASSERT_EQ(platform_.file_dialog.requests.size(), 1u);
  // The dialog proposes the name given to OpenEditor, inside data_dir, and offers only .DAT files.
  EXPECT_EQ(platform_.file_dialog.requests[0].file_name, data_dir + "LAY1.DAT");
  EXPECT_EQ(platform_.file_dialog.requests[0].filter, "Data Files (*.DAT)|*.DAT|");
  EXPECT_EQ(LabelText(kMenu, "lblFile"), "LAY1");
  EXPECT_EQ(main->cmbFileName->currentText(), "LAY1.DAT");
  // gFileLoaded is 1 once a file has been read; cmdExit puts it back to 0 below.
  EXPECT_EQ(gFileLoaded.Number(), 1);

  Trigger(kMenu, "mnuGeneral");
  ASSERT_NE(Window(kind::kLayeredGeneral), nullptr);
  EXPECT_EQ(Window(kind::kLayeredGeneral)->windowTitle(), "General Information of PELDRANE for Set No.  1");
  EXPECT_EQ(LabelText(kMenu, "lblGeneral"), "input");   // "done" comes with the OK
  EXPECT_EQ(In<QLineEdit>(kind::kLayeredGeneral, "txtDel").text(), "0.001");
  SavePng(kind::kLayeredGeneral, "frmGeneral1.png");
  Type(kind::kLayeredGeneral, "txtTitle1", "LAY1 changed in the editor");
  Type(kind::kLayeredGeneral, "txtIcl", "90");
  // OK closes the General form; only then does lblGeneral turn from "input" to "done".
  Click(kind::kLayeredGeneral, "cmdOk");
  EXPECT_EQ(Window(kind::kLayeredGeneral), nullptr);
  EXPECT_EQ(LabelText(kMenu, "lblGeneral"), "done");

  Click(kMenu, "cmdSave");
  EXPECT_EQ(platform_.messages.Texts().back(), "File with a filename of LAY1.DAT has been saved");
  // SaveState reads 2 after a successful save and 1 while changes are unsaved (see the later
  // tests), so Exit below asks nothing.
  EXPECT_EQ(menu->session().SaveState, 2);
  const std::string saved = FileText(path);
  EXPECT_NE(saved.find("LAY1 changed in the editor\r\n"), std::string::npos);
  // The saved record (5) keeps NL 3 and NZ 3 from the file and carries the typed ICL 90, with the
  // CR LF line ending the writer uses.
  EXPECT_NE(saved.find(" 3  3  90  1  0  (5) NL NZ ICL NSTD NUNIT\r\n"), std::string::npos) << saved;

  RecordingHost host;
  // MORVELIN is given the base name without .DAT and writes its report to LAY1.TXT, which must
  // show the title typed in the editor.
  EXPECT_EQ(layered::RunMorvelin(data_dir + "LAY1", host), RunEnd::Normal);
  EXPECT_NE(FileText(data_dir + "LAY1.TXT").find("LAY1 changed in the editor"), std::string::npos);

  Click(kMenu, "cmdExit");   // saved: no question
  EXPECT_FALSE(platform_.windows.IsLoaded(kMenu));
  EXPECT_EQ(gFileLoaded.Number(), 0);
}

// OpenEditor with an empty name must neither complain nor set a file name.
TEST_F(EditorTest, AnEmptyFileNameOpensTheEditorWithoutAName) {
  LayeredMainMenu* menu = OpenEditor("");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_TRUE(platform_.messages.Texts().empty());
  EXPECT_EQ(gEditFileName.Text(), "");
  EXPECT_EQ(menu->session().SavedPath(), "");
}

TEST_F(EditorTest, MenusBeforeAFileAndTheirRefusals) {
  LayeredMainMenu* menu = OpenEditor();
  Trigger(kMenu, "mnuLayer");
  EXPECT_EQ(platform_.messages.Texts().back(), "No data file has been loaded.");
  // A refused menu leaves the session unsaved (state 1), as before any file.
  EXPECT_EQ(menu->session().SaveState, 1);
  Trigger(kMenu, "mnuNew");
  // New names the data set "Untitled"; after it, File Old and New both refuse with the same
  // message.
  EXPECT_EQ(LabelText(kMenu, "lblFile"), "Untitled");
  Trigger(kMenu, "mnuOpen");
  EXPECT_EQ(platform_.messages.Texts().back(),
            "This file has been opened as a new file.  Please exit from PELDRANE before loading another file.");
  Trigger(kMenu, "mnuNew");
  EXPECT_EQ(platform_.messages.Texts().back(),
            "This file has been opened as a new file.  Please exit from PELDRANE before loading another file.");

  // Each remaining menu refuses on the untitled data set, and its message gives the reason from
  // the general data.
  struct Refusal {
    const char* menu;
    const char* message;
  };
  const Refusal refusals[] = {
      {"mnuZcoord", "You don't have to click this menu because NZ = 0 or NDAMA=1 or 2."},
      {"mnuInterface", "You don't have to click this menu because NBOND = 1"},
      {"mnuNonlinear", "You don't have to click this menu because there are no nonlinear layers"},
      {"mnuViscoelastic", "You don't have to click this menu because there are no viscoelastic layers"},
      {"mnuDamage", "You don't have to click this menu because NDAMA = 0."},
  };
  for (const Refusal& r : refusals) {
    Trigger(kMenu, r.menu);
    // Streaming the menu name makes a failing row say which menu it was.
    EXPECT_EQ(platform_.messages.Texts().back(), r.message) << r.menu;
  }
  // A status label runs its menu.
  gLayeredGeneral(1, gen::MATL) = 2;
  // Clicking the Layer status label opens the same screen as mnuLayer: screen code 104 with a grid
  // of 4 columns and 3 lines.
  In<ClickLabel>(kMenu, "lblLayer").clicked();
  EXPECT_EQ(gScreenCode.Number(), 104);
  EXPECT_EQ(gGridCols, 4);
  EXPECT_EQ(gGridLines.Number(), 3);
  Trigger(kMenu, "mnuLoad");
  // The Load menu opens screen 107 with a main grid of 7 columns and 1 line.
  EXPECT_EQ(gScreenCode.Number(), 107);
  EXPECT_EQ(gMainCols.Number(), 7);
  EXPECT_EQ(gMainLines.Number(), 1);
}

// Choosing data set 3 while only set 1 exists creates sets 2 and 3 as copies of set 1.
TEST_F(EditorTest, DataSetButtonsCopySetOneAndTheCheckMovesTheSelectionBack) {
  OpenEditor();
  Trigger(kMenu, "mnuNew");
  gLayeredGeneral(1, gen::NL) = 4;
  // Row 4 of set 1 (within NL = 4) is set here, and row 5 of set 3 (beyond NL) is written before
  // the click; after the click set 3 holds set 1's 0.45 in row 4 and keeps its own 0.2 in row 5.
  gLayeredLayer(1, 4, 2) = Value(0.45);
  gLayeredLayer(3, 5, 2) = Value(0.2);
  In<QRadioButton>(kMenu, "optDataSet3").click();
  EXPECT_EQ(gLayeredSet.Number(), 3);
  EXPECT_EQ(gLayeredNPROB.Number(), 3);
  EXPECT_EQ(gLayeredLayer(3, 4, 2), Value(0.45));
  EXPECT_EQ(gLayeredLayer(3, 5, 2), Value(0.2));
  EXPECT_EQ(LabelText(kMenu, "Label3"), "Yes");
  // A data set that exists shows "Yes" in red.
  EXPECT_EQ(LabelColour(kMenu, "Label3"), colour::kRed);
  // Data set 2 came into being with data set 3, filled from data set 1 as well.
  EXPECT_EQ(LabelText(kMenu, "Label2"), "Yes");
  EXPECT_EQ(gLayeredLayer(2, 4, 2), Value(0.45));

  Click(kMenu, "cmdSave");   // data set 1 has no thickness yet
  EXPECT_EQ(platform_.messages.Texts().back(), "You forgot to enter the layer thickness by clicking the Layer menu.");
  // Save checks data set 1 first; its refusal moves both gLayeredSet and the radio buttons back to
  // set 1.
  EXPECT_EQ(gLayeredSet.Number(), 1);
  EXPECT_TRUE(In<QRadioButton>(kMenu, "optDataSet1").isChecked());
  EXPECT_FALSE(In<QRadioButton>(kMenu, "optDataSet3").isChecked());
}

TEST_F(EditorTest, AFileReadOnlyInPartIsNotWrittenOverWithoutAsking) {
  const std::string path = data_dir + "CUT.DAT";
  const std::string full = ExampleText("LAY1");
  // The text is cut just before the identifier of record (9), so NBOND's value is there but its
  // identifier is not.
  const std::string text = full.substr(0, full.find("(9) NBOND"));
  WriteFile(path, text);
  OpenEditor("CUT.DAT");
  platform_.file_dialog.QueueChoice(path);
  Trigger(kMenu, "mnuOpen");
  const std::string message = platform_.messages.Texts().back();
  EXPECT_EQ(message, "The file " + path + " could not be read completely: data set 1, record (9) NBOND: the file ends "
                     "where the record's identifier should stand.  What was read before it is kept.  Please correct the file or check the "
                     "data before saving.");
  // gLayeredReadError marks the partial read; Save uses it to ask before writing over the file.
  EXPECT_EQ(gLayeredReadError.Number(), 1);
  EXPECT_EQ(LabelText(kMenu, "lblFile"), "CUT");

  // These fill the thickness, the three moduli and the load so that Save's completeness checks
  // pass and only the partial-read question stops it.
  gLayeredLayer(1, 1, 1) = Value(4);
  for (int layer = 1; layer <= 3; ++layer) gLayeredE(1, 1, layer) = Value(1000);
  gLayeredLoad(1, 1, ld::CR) = Value(5);
  gLayeredLoad(1, 1, ld::CP) = Value(70);
  gLayeredLoad(1, 1, ld::NRNPT) = Value(1);
  // Answering No keeps the file byte for byte as it was written; Yes then writes it.
  platform_.messages.QueueAnswer(MessageAnswer::No);
  Click(kMenu, "cmdSave");
  EXPECT_NE(platform_.messages.Texts().back().find("was not read completely"), std::string::npos);
  EXPECT_EQ(FileText(path), text);
  platform_.messages.QueueAnswer(MessageAnswer::Yes);
  Click(kMenu, "cmdSave");
  EXPECT_EQ(platform_.messages.Texts().back(), "File with a filename of CUT.DAT has been saved");
  EXPECT_NE(FileText(path), text);
}

TEST_F(EditorTest, ACancelledOpenDialogReadsNothing) {
  OpenEditor();
  // A cancelled dialog must leave no file loaded, lblFile at "input" and no message.
  platform_.file_dialog.QueueCancel();
  Trigger(kMenu, "mnuOpen");
  EXPECT_EQ(gFileLoaded.Number(), 0);
  EXPECT_EQ(LabelText(kMenu, "lblFile"), "input");
  EXPECT_TRUE(platform_.messages.Texts().empty());
}

TEST_F(EditorTest, AFileWithTooManyDataSetsIsRefused) {
  // A file that announces six data sets is refused at once, since the main menu has buttons only
  // up to data set 5.
  WriteFile(data_dir + "SIX.DAT", " 6  (1) NPROB\r\n");
  OpenEditor("SIX.DAT");
  platform_.file_dialog.QueueChoice(data_dir + "SIX.DAT");
  Trigger(kMenu, "mnuOpen");
  EXPECT_NE(platform_.messages.Texts().back().find("NPROB in the file is 6"), std::string::npos);
  EXPECT_EQ(gFileLoaded.Number(), 0);
}

// Save writes to the data directory even when the working directory differs, and a failed write
// leaves both the file and the unsaved state alone.
TEST_F(EditorTest, SaveWritesIntoTheDataDirectoryAndKeepsTheFileWhenWritingFails) {
  LayeredMainMenu* menu = OpenEditor("LAY1.DAT");
  const std::string path = Example("LAY1");
  platform_.file_dialog.QueueChoice(path);
  Trigger(kMenu, "mnuOpen");
  Trigger(kMenu, "mnuInterface");   // a menu that refuses changes nothing
  EXPECT_EQ(menu->session().SaveState, 2);
  Trigger(kMenu, "mnuGeneral");
  Type(kind::kLayeredGeneral, "txtIcl", "90");
  Click(kind::kLayeredGeneral, "cmdOk");
  EXPECT_EQ(menu->session().SaveState, 1);
  std::filesystem::current_path(Dir());   // the working directory is not the data directory
  // Moving the data directory away makes the write fail.
  std::filesystem::rename(data_dir, Path("away"));
  Click(kMenu, "cmdSave");
  EXPECT_NE(platform_.messages.Texts().back().find("could not be saved"), std::string::npos);
  EXPECT_EQ(menu->session().SaveState, 1);
  std::filesystem::rename(Path("away"), data_dir);
  // The failed save did not touch the file: it still matches the example.
  EXPECT_EQ(FileText(path), ExampleText("LAY1"));
  Click(kMenu, "cmdSave");
  EXPECT_EQ(menu->session().SaveState, 2);
  // The successful save went to data_dir, not to the working directory set above.
  EXPECT_FALSE(std::filesystem::exists(Dir() + "LAY1.DAT"));
}

TEST_F(EditorTest, SaveAsTakesTheNewDirectoryAndCancelWritesNothing) {
  OpenEditor("LAY1.DAT");
  platform_.file_dialog.QueueChoice(Example("LAY1"));
  Trigger(kMenu, "mnuOpen");
  platform_.file_dialog.QueueCancel();
  Click(kMenu, "cmdSaveAs");
  // A cancelled Save As writes nothing and shows no message.
  EXPECT_TRUE(platform_.messages.Texts().empty());

  const std::string other = Path("other/");
  std::filesystem::create_directories(other);
  // The name is chosen without an extension; Save As appends .DAT and makes the chosen directory
  // the data path in the main window.
  platform_.file_dialog.QueueChoice(other + "COPY");
  Click(kMenu, "cmdSaveAs");
  EXPECT_EQ(platform_.messages.Texts().back(), "File with a filename of COPY.DAT has been saved");
  EXPECT_EQ(FileText(other + "COPY.DAT"), ExampleText("LAY1"));
  EXPECT_EQ(LabelText(kMenu, "lblFile"), "COPY");
  EXPECT_EQ(main->cmbDataPath->currentText().toStdString(), other);
  EXPECT_EQ(main->cmbFileName->currentText(), "COPY.DAT");
  EXPECT_EQ(gEditFileName.Text(), "COPY.DAT");
}

// An editor opened on no file holds no work: Exit asks nothing. With a file made by New, Exit asks,
// and Yes checks data set 1 before it saves.
TEST_F(EditorTest, ExitAsksWhenAFileIsOpenAndYesChecksDataSetOne) {
  OpenEditor();
  Click(kMenu, "cmdExit");
  EXPECT_TRUE(platform_.messages.Texts().empty()) << ::testing::PrintToString(platform_.messages.Texts());
  EXPECT_FALSE(platform_.windows.IsLoaded(kMenu));

  OpenEditor();
  Trigger(kMenu, "mnuNew");
  // Yes means save, and saving first checks data set 1; its refusal keeps the menu loaded.
  platform_.messages.QueueAnswer(MessageAnswer::Yes);
  Click(kMenu, "cmdExit");
  EXPECT_EQ(platform_.messages.Texts().back(), "You forgot to enter the layer thickness by clicking the Layer menu.");
  EXPECT_TRUE(platform_.windows.IsLoaded(kMenu));
  // Cancel keeps the menu open; No closes it without saving.
  platform_.messages.QueueAnswer(MessageAnswer::Cancel);
  Click(kMenu, "cmdExit");
  EXPECT_TRUE(platform_.windows.IsLoaded(kMenu));
  platform_.messages.QueueAnswer(MessageAnswer::No);
  Click(kMenu, "cmdExit");
  EXPECT_FALSE(platform_.windows.IsLoaded(kMenu));
}

// After File Old, lblNonlinear follows MATL 2 or 4 of set 1, lblDamage a nonzero NDAMA, and Label2
// to Label5 show "Yes" up to NPROB.
TEST_F(EditorTest, OldRecoloursTheLabelsFromDataSetOne) {
  OpenEditor("LAY3.DAT");
  platform_.file_dialog.QueueChoice(Example("LAY3"));
  Trigger(kMenu, "mnuOpen");
  const float MATL = gLayeredGeneral(1, gen::MATL);
  EXPECT_EQ(LabelText(kMenu, "lblNonlinear"), MATL == 2 || MATL == 4 ? "input" : "default");
  EXPECT_EQ(LabelText(kMenu, "lblDamage"), gLayeredGeneral(1, gen::NDAMA) != 0 ? "input" : "default");
  for (int n = 2; n <= 5; ++n) {
    EXPECT_EQ(LabelText(kMenu, "Label" + std::to_string(n)), n <= gLayeredNPROB.Number() ? "Yes" : "No");
  }
}

}  // namespace
}  // namespace pave::testing
