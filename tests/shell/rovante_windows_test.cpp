// The main window and the text editor as widgets, driven offscreen through the scripted platform.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include <filesystem>
#include <functional>
#include <memory>

#include "all_windows.h"
#include "help/example_screens.h"
#include "help/gui/example_screen_window.h"
#include "help/gui/help_window.h"
#include "platform/gui/control_table.h"
#include "platform/gui/widget_image.h"
#include "shell/gui/editor_window.h"
#include "shell/gui/main_window.h"
#include "layered_editor/gui/layered_main_menu.h"
#include "qt_test_app.h"
#include "main_window_fixture.h"
#include "support/test_paths.h"

namespace pave::testing {
namespace {

// A report laid out as an analysis writes it, saved as LAY1.TXT; it holds 14 CRLF line ends, and
// the editor tests count and extend its lines.
const char* kReport =
    "\r\n"
    "                      PROBLEM NO. 1\r\n"
    "  LAY1: THREE LAYERS UNDER DUAL TANDEM WHEELS\r\n"
    "\r\n"
    "  NUMBER OF PERIODS PER YEAR (NPY) = 1\r\n"
    "  NUMBER OF LOAD GROUPS (NLG) = 1\r\n"
    "  TOTAL NUMBER OF LAYERS (NL) = 3\r\n"
    "\r\n"
    "  LAYER NO.   THICKNESS   POISSON'S RATIO    MODULUS\r\n"
    "      1          4           .35            500000\r\n"
    "      2          6           .3              20000\r\n"
    "      3                      .45             10000\r\n"
    "\r\n"
    "  VERTICAL DISPLACEMENT AT (0, 0, 0) =  .02044\r\n";

class RovanteWindowsTest : public MainWindowTest {
 protected:
  // The folder name holds a space, so every path the buttons hand to programs, dialogs and the
  // saved list carries one.
  RovanteWindowsTest() { data_directory_name = "data files/"; }
  // Every window kind gets its maker, so the buttons load real windows rather than nothing.
  void InstallWindows() override { InstallAllWindows(); }
  void FillDataDirectory() override {
    // Four data names in both cases; the file box lists all four but not LAY1.TXT, as the count of
    // 4 below shows.
    for (const char* name : {"LAY1.DAT", "LAY2.DAT", "SLA1.DAT", "sla2si.dat"}) WriteFile(data_dir + name, "x\r\n");
    WriteFile(data_dir + "LAY1.TXT", kReport);
  }
  // Null until the editor window has been loaded, so callers assert before using it.
  EditorWindow* Editor() { return platform_.windows.Find<EditorWindow>(kind::kEditor); }
  void SavePng(QWidget& w, const char* name) {
    // The output folder may not exist yet; the image is kept for a look by eye, and a failed save
    // only marks the test.
    std::filesystem::create_directories(PAVE_OUTPUT_DIR);
    EXPECT_TRUE(SaveWidgetPng(w, QString(PAVE_OUTPUT_DIR) + "/" + name));
  }
};

TEST_F(RovanteWindowsTest, MainWindowShowsTheDataDirectoryAndItsFiles) {
  EXPECT_EQ(main->windowTitle(), "Main Screen");
  EXPECT_EQ(main->cmbDataPath->currentText().toStdString(), data_dir);
  EXPECT_EQ(main->cmbFileName->count(), 4);
  EXPECT_EQ(main->cmbFileName->currentText(), "LAY1.DAT");
  // Geometry in twips at 15 twips a pixel.
  EXPECT_EQ(main->cmdExit->geometry(), QRect(288, 352, 49, 41));
  EXPECT_EQ(main->cmdContour->geometry(), QRect(440, 352, 89, 41));
  EXPECT_EQ(main->cmbFileName->geometry().topLeft(), QPoint(440, 16));
  // 9615 - 120 = 9495 twips gives 633 pixels across, and 6450 - 450 = 6000 twips gives 400 down.
  EXPECT_EQ(main->size(), QSize((9615 - 120) / 15, (6450 - 450) / 15));
  // The "&" marks each caption's access key, so "E&XIT" answers to Alt+X.
  struct Caption {
    QPushButton* button;
    const char* text;
  } captions[] = {{main->cmdPeldrane, "PE&LDRANE"}, {main->cmdMorvelin, "MO&RVELIN"},
                  {main->cmdTolmer, "&TOLMER"},     {main->cmdCorvista, "CORV&ISTA"},
                  {main->cmdBruntola, "&BRUNTOLA"}, {main->cmdVansek, "&VANSEK"},
                  {main->cmdHelp, "&Help"},         {main->cmdEdit, "&EDITOR"},
                  {main->cmdDOS, "&DOS"},           {main->cmdExit, "E&XIT"},
                  {main->cmdContour, "&CONTOUR"}};
  for (const Caption& c : captions) EXPECT_EQ(c.button->text(), c.text);
  // The caption is split over lines; dropping the line breaks keeps the check free of where it
  // breaks.
  EXPECT_EQ(main->cmdLarge->text().remove('\n'), "BRUNTOLALARGE RA&M");
  SavePng(*main, "main_window.png");
}

TEST_F(RovanteWindowsTest, TypingADirectoryRunsTheChangeStep) {
  // Setting the text runs the change step at once, as each typed key would.
  main->cmbDataPath->lineEdit()->setText(QString::fromStdString(program_dir));
  EXPECT_EQ(gDataPath, program_dir);
  EXPECT_EQ(main->cmbFileName->currentText(), "");
  EXPECT_EQ(main->cmbFileName->count(), 4);   // no final "/" yet: the list stays
  main->cmbDataPath->lineEdit()->setText(QString::fromStdString(program_dir + "/"));
  // With the final "/" the folder is read, and the program folder holds no data files.
  EXPECT_EQ(main->cmbFileName->count(), 0);
  // Enter completes the path the user typed.
  main->cmbDataPath->lineEdit()->setText(QString::fromStdString(program_dir));
  QTest::keyClick(main->cmbDataPath->lineEdit(), Qt::Key_Return);
  // Enter added the missing "/" to both the box and the global path.
  EXPECT_EQ(main->cmbDataPath->currentText().toStdString(), program_dir + "/");
  EXPECT_EQ(gDataPath, program_dir + "/");
  // Choosing the remembered directory from the list.
  main->cmbDataPath->setCurrentIndex(0);
  EXPECT_EQ(gDataPath, data_dir);
  EXPECT_EQ(main->cmbFileName->currentText(), "LAY1.DAT");
  // The typed program folder was never added: the list still holds only the remembered directory.
  EXPECT_EQ(main->cmbDataPath->count(), 1);

  // Clicking the file label shows the hint.
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  // Only a release is sent: the hint comes on the button's release.
  QCoreApplication::sendEvent(main->lblFileName, &release);
  EXPECT_EQ(platform_.messages.Texts(), std::vector<std::string>{"Enter New Filename\nor Select File from List"});
}

// A user changes the data path to a folder that is not there, leaves by EXIT and starts again, then
// does the same with a folder that exists.
TEST_F(RovanteWindowsTest, AMissingDataPathIsToldAndCostsNoSavedPath) {
  const std::string other = Path("other/");
  std::filesystem::create_directories(other);
  // Two remembered paths, one per CRLF line, the first being the one shown at start.
  WriteFile(program_dir + "/DataPath", data_dir + "\r\n" + other + "\r\n");
  // Old windows are unloaded and their deferred deletes run before the globals are reset, so the
  // fresh main window starts as the program would.
  auto restart = [&] {
    platform_.windows.UnloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResetProgramState();
    main = platform_.windows.Load<MainWindow>(kind::kMain, program_dir);
    ASSERT_NE(main, nullptr);
    main->Show();
  };
  auto items = [&] {
    std::vector<std::string> list;
    for (int i = 0; i < main->cmbDataPath->count(); ++i) list.push_back(main->cmbDataPath->itemText(i).toStdString());
    return list;
  };
  restart();
  const std::string missing = Path("no such folder/");
  main->cmbDataPath->lineEdit()->setText(QString::fromStdString(missing));
  EXPECT_EQ(platform_.messages.Texts(), std::vector<std::string>{MissingDataPathMessage(missing)});
  EXPECT_EQ(main->cmbFileName->count(), 0);
  main->cmdExit->click();
  // EXIT ended the program once although the path shown was missing.
  EXPECT_EQ(program_ends, 1);

  restart();
  EXPECT_EQ(main->cmbDataPath->currentText().toStdString(), data_dir);
  // The missing folder never reached the saved list: its order is as written above.
  EXPECT_EQ(items(), (std::vector<std::string>{data_dir, other}));
  EXPECT_EQ(main->cmbFileName->currentText(), "LAY1.DAT");
  // The one message is still the one about the missing folder from before the restart.
  EXPECT_EQ(platform_.messages.Texts().size(), 1u);   // nothing more told at the start

  main->cmbDataPath->lineEdit()->setText(QString::fromStdString(other));
  main->cmdExit->click();
  restart();
  EXPECT_EQ(main->cmbDataPath->currentText().toStdString(), other);
  // Choosing the other folder before EXIT moved it to the top of the saved list.
  EXPECT_EQ(items(), (std::vector<std::string>{other, data_dir}));
  EXPECT_EQ(platform_.messages.Texts().size(), 1u);
}

TEST_F(RovanteWindowsTest, ButtonsStartProgramsAndOpenWindows) {
  // A name without extension is passed on as typed.
  main->cmbFileName->setEditText("LAY1");
  main->cmdMorvelin->click();
  main->cmbFileName->setEditText("SLA1.DAT");
  main->cmdBruntola->click();
  main->cmdLarge->click();
  ASSERT_EQ(platform_.processes.started.size(), 3u);
  EXPECT_EQ(platform_.processes.started[0].program, program_dir + "/morvelin");
  EXPECT_EQ(platform_.processes.started[0].argument, data_dir + "LAY1");
  EXPECT_EQ(platform_.processes.started[2].program, program_dir + "/large");
  // The large program got "SLA1" although the box held "SLA1.DAT": the extension is dropped.
  EXPECT_EQ(platform_.processes.started[2].argument, data_dir + "SLA1");
  main->cmdDOS->click();
  // DOS opens a terminal in the data directory, not the program folder.
  EXPECT_EQ(platform_.processes.terminals, std::vector<std::string>{data_dir});

  main->cmdEdit->click();
  ASSERT_NE(Editor(), nullptr);
  EXPECT_TRUE(Editor()->isVisible());
  EXPECT_EQ(Editor()->windowTitle(), "Editor Screen");
  // The editor starts with the box's bare file name, without its directory.
  EXPECT_EQ(Editor()->editor().EditFile, "SLA1.DAT");
  main->cmbFileName->setEditText("LAY2.DAT");
  main->cmdEdit->click();   // only brought to the front
  EXPECT_EQ(Editor()->editor().EditFile, "SLA1.DAT");

  main->cmdPeldrane->click();
  auto* layered = platform_.windows.Find<LayeredMainMenu>(kind::kLayeredEditor);
  ASSERT_NE(layered, nullptr);
  EXPECT_TRUE(layered->isVisible());
  EXPECT_EQ(layered->windowTitle(), "Main Menu of PELDRANE");
  // PELDRANE keeps the bare file name, while the graph buttons below store the full path.
  EXPECT_EQ(gDataFile, "LAY2.DAT");

  main->cmbFileName->setEditText("");
  main->cmdCorvista->click();   // no file name: the editor opens for File New all the same
  EXPECT_TRUE(platform_.messages.Texts().empty());
  EXPECT_TRUE(platform_.windows.IsLoaded(kind::kSlabEditor));

  main->cmdHelp->click();
  auto* help = platform_.windows.Find<HelpWindow>(kind::kHelp);
  ASSERT_NE(help, nullptr);
  // Help opened from the main window shows the main screen's topic.
  EXPECT_EQ(help->windowTitle(), "Help: Main Screen");
  EXPECT_TRUE(help->isVisible());
}

TEST_F(RovanteWindowsTest, GraphButtonsOpenTheGraphWindowAndUnloadIt) {
  main->cmbFileName->setEditText("LAY1.DAT");
  main->cmdTolmer->click();   // no LAY1.LAY yet
  EXPECT_EQ(platform_.messages.Texts(),
            std::vector<std::string>{"File not found or data error\n" + data_dir + "LAY1.LAY does not exist."});
  // The full path is stored even though the graph file is missing.
  EXPECT_EQ(gDataFile, data_dir + "LAY1.DAT");

  // A graph file that ends early: the message, and the main window unloads the graph window.
  WriteFile(data_dir + "SLA1.SLA", " 1 \r\n");
  main->cmbFileName->setEditText("SLA1.DAT");
  main->cmdContour->click();
  EXPECT_EQ(platform_.messages.Texts().back(),
            "File not found or data error\nIn " + data_dir + "SLA1.SLA, line 1: the data end, where more data were expected.");
  EXPECT_EQ(gDataFile, data_dir + "SLA1.DAT");
  // After the error the graph window is unloaded rather than left empty.
  EXPECT_FALSE(platform_.windows.IsLoaded(kind::kContourGraph));
}

TEST_F(RovanteWindowsTest, EditorOpensEditsSavesPrintsAndHandsTheFileBack) {
  main->cmbFileName->setEditText("LAY1.DAT");
  main->cmdEdit->click();
  EditorWindow* editor = Editor();
  ASSERT_NE(editor, nullptr);
  // The editor takes the same size as the main window, 633 by 400 pixels.
  EXPECT_EQ(editor->size(), QSize((9615 - 120) / 15, (6450 - 450) / 15));
  EXPECT_EQ(editor->txtEditor->font().family(), "Courier New");
  // QFontInfo gives the family the system resolved for the asked one, so this check depends on the
  // fonts installed.
  EXPECT_EQ(QFontInfo(editor->txtEditor->font()).family(), "Liberation Mono");

  // Filter index 3 is "Text Files".
  platform_.file_dialog.QueueChoice(data_dir + "LAY1.TXT", 3);
  editor->Item("mnuOpen")->trigger();
  EXPECT_EQ(editor->windowTitle(), "LAY1.TXT");
  // The 14 CRLF line ends arrive as single line feeds.
  EXPECT_EQ(editor->txtEditor->toPlainText().count('\n'), 14);
  // Lets the window lay itself out and paint before the image is taken.
  QCoreApplication::processEvents();
  SavePng(*editor, "editor_report.png");

  // Edit: copy the first report line, paste it at the end, save.
  QTextCursor cursor = editor->txtEditor->textCursor();
  cursor.movePosition(QTextCursor::Start);
  // The first report line is empty, so Down reaches the line with text.
  cursor.movePosition(QTextCursor::Down);
  cursor.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
  editor->txtEditor->setTextCursor(cursor);
  editor->Item("mnuCopy")->trigger();
  EXPECT_EQ(platform_.clipboard.text, "                      PROBLEM NO. 1");
  // The end lies after the final line end, so the pasted text becomes a new last line, and Save
  // adds its CRLF.
  cursor.movePosition(QTextCursor::End);
  editor->txtEditor->setTextCursor(cursor);
  editor->Item("mnuPast")->trigger();
  editor->Item("mnuSave")->trigger();
  EXPECT_EQ(FileText(data_dir + "LAY1.TXT"), std::string(kReport) + "                      PROBLEM NO. 1\r\n");

  platform_.messages.QueueInput(" 57");
  editor->Item("mnuPrint")->trigger();
  ASSERT_EQ(platform_.printer.documents.size(), 1u);
  // Five heading lines and 15 text lines (the 14 read plus the pasted one) fit one page of 57.
  EXPECT_EQ(platform_.printer.documents[0].size(), 5u + 15u);

  // Save As into another directory hands the file back to the main window.
  std::filesystem::create_directories(Path("copies"));
  // Filter index 1 is "All Files".
  platform_.file_dialog.QueueChoice(Path("copies/R1.DAT"), 1);
  editor->Item("mnuSaveAs")->trigger();
  // The new folder, with a trailing "/", becomes the data path and goes to the top of the list.
  EXPECT_EQ(main->cmbDataPath->currentText().toStdString(), Path("copies/"));
  EXPECT_EQ(main->cmbDataPath->itemText(0).toStdString(), Path("copies/"));
  EXPECT_EQ(main->cmbFileName->currentText(), "R1.DAT");
  EXPECT_EQ(editor->windowTitle(), "R1.DAT");
}

TEST_F(RovanteWindowsTest, ClosingTheEditorOrExitingAsksBeforeLosingText) {
  main->cmdEdit->click();
  EditorWindow* editor = Editor();
  // Filter index 2 lists the data files; opening one puts its name into the main window's file
  // box.
  platform_.file_dialog.QueueChoice(data_dir + "LAY1.DAT", 2);
  editor->Item("mnuOpen")->trigger();
  EXPECT_EQ(main->cmbFileName->currentText(), "LAY1.DAT");
  // Appending starts a new line, so the text becomes "x", an empty line and "changed".
  editor->txtEditor->appendPlainText("changed");

  platform_.messages.QueueAnswer(MessageAnswer::Cancel);
  editor->close();
  // Cancel keeps the editor loaded.
  EXPECT_TRUE(platform_.windows.IsLoaded(kind::kEditor));
  EXPECT_EQ(platform_.messages.Texts().back(), "Do you like to save the file?\n\nThe file LAY1.DAT in the text editor.");

  platform_.messages.QueueAnswer(MessageAnswer::Cancel);
  main->cmdExit->click();
  EXPECT_EQ(program_ends, 0);
  // The saved paths were written although the exit was cancelled.
  EXPECT_EQ(FileText(program_dir + "/DataPath"), data_dir + "\r\n");

  platform_.messages.QueueAnswer(MessageAnswer::Yes);
  main->cmdExit->click();
  EXPECT_EQ(program_ends, 1);
  // Yes saved the text with CRLF ends before the program ended.
  EXPECT_EQ(FileText(data_dir + "LAY1.DAT"), "x\r\n\r\nchanged\r\n");

  // The menu's Exit of an unchanged text closes without a question.
  editor->Item("mnuExit")->trigger();
  // Closing is deferred, so events must run before the window counts as unloaded.
  QCoreApplication::processEvents();
  EXPECT_FALSE(platform_.windows.IsLoaded(kind::kEditor));
  EXPECT_EQ(platform_.messages.unanswered, 0);
}

TEST_F(RovanteWindowsTest, EveryWayOfPastingInTheEditorCopesWithAnEmptyClipboard) {
  main->cmdEdit->click();
  EditorWindow* editor = Editor();
  PlainTextBox& box = *editor->txtEditor;
  struct Way {
    const char* name;
    std::function<void()> paste;
  } ways[] = {
      {"Ctrl+V", [&] { QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier); }},
      {"Shift+Insert", [&] { QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier); }},
      {"context menu",
       [&] {
         // The caller owns the returned menu, and the unique_ptr deletes it.
         std::unique_ptr<QMenu> menu(box.ContextMenu(QPoint(2, 2)));
         // Without an action of that name nothing is pasted, and the second check of the loop
         // fails.
         if (QAction* paste = menu->findChild<QAction*>("edit-paste")) paste->trigger();
       }},
      {"Edit menu", [&] { editor->Item("mnuPast")->trigger(); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    box.setPlainText("keep this");
    QTextCursor cursor = box.textCursor();
    // Keeping the anchor at 0 selects "keep", which a paste would replace.
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
    // An X display hands over an empty clipboard as data without any format.
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    // The scripted clipboard is emptied too, so no way finds text in either.
    platform_.clipboard.text.clear();
    way.paste();
    EXPECT_EQ(box.toPlainText(), "keep this");
    // An empty paste leaves both the text and its selection as they were.
    EXPECT_EQ(box.textCursor().selectedText(), "keep");

    platform_.clipboard.text = "12.5\r\n7";
    way.paste();
    // The CRLF becomes a single line feed, and "12.5\n7" replaces the selected "keep".
    EXPECT_EQ(editor->Text(), "12.5\n7 this");
  }
  // The application clipboard is cleared so that later tests do not inherit the empty data.
  QGuiApplication::clipboard()->clear();
}

TEST_F(RovanteWindowsTest, EditorMenusOpenHelpTopicsAndExampleScreens) {
  main->cmdEdit->click();
  EditorWindow* editor = Editor();
  // The Bruntola item opens help on the topic of that program's data file.
  editor->Item("mnuBT")->trigger();
  auto* help = platform_.windows.Find<HelpWindow>(kind::kHelp);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->windowTitle(), "Help: Editor");
  EXPECT_EQ(Control<QLabel>(*help, "Label1").text(), "Data File for BRUNTOLA");
  editor->Item("mnuHelp")->trigger();   // loaded already: the topic stays
  EXPECT_EQ(Control<QLabel>(*help, "Label1").text(), "Data File for BRUNTOLA");

  editor->Item("mnuSla4")->trigger();
  auto* example = platform_.windows.Find<ExampleScreenWindow>(SlabExampleKind(4));
  ASSERT_NE(example, nullptr);
  EXPECT_TRUE(example->isVisible());
  EXPECT_EQ(example->windowTitle(), "Example Sla4");
  example->findChild<QAction*>("mnuPrintText")->trigger();
  ASSERT_EQ(platform_.printer.documents.size(), 1u);
  EXPECT_EQ(platform_.printer.documents[0][5],
            std::string(11, ' ') + "Example 4:  Damage Analysis with Two Periods and Three Load Groups");
  example->findChild<QAction*>("mnuExit")->trigger();
  EXPECT_FALSE(platform_.windows.IsLoaded(SlabExampleKind(4)));

  // Every item of the Examples menu opens its screen.
  for (int n = 1; n <= 6; ++n) {
    editor->Item(("mnuLay" + std::to_string(n)).c_str())->trigger();
    editor->Item(("mnuSla" + std::to_string(n)).c_str())->trigger();
    // The streamed number names the item that failed.
    EXPECT_NE(platform_.windows.Find<ExampleScreenWindow>(LayeredExampleKind(n)), nullptr) << n;
    EXPECT_NE(platform_.windows.Find<ExampleScreenWindow>(SlabExampleKind(n)), nullptr) << n;
  }
}

}  // namespace
}  // namespace pave::testing
