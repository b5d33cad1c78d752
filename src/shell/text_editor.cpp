/*
 * Carries out the text editor's menu commands against an EditorView and keeps the file state they
 * share: FileOpened (1 once the text was read from or written to a file), EditFile and EditDir,
 * SavedText as the text last read or written, and agreed_ as the file that may be replaced without
 * asking. Open and SaveAs choose a name through EditorDialogBox, then call LoadTextFile or
 * SaveTextFile, which update SavedText, replaced_ and agreed_ only on success. Open, Exit and
 * MayClose call AskToSave before unsaved text can be dropped. After an open or save, HandFileBack
 * passes the file to the main screen when EndsWithDat holds for the caption.
 */
#include "shell/text_editor.h"

#include <cmath>
#include <filesystem>

#include "common/data_file_name.h"
#include "common/numeric_value.h"
#include "common/text_compare.h"
#include "platform/platform.h"
#include "shell/directory_of.h"
#include "shell/file_list.h"
#include "shell/file_replacement.h"
#include "shell/main_screen.h"
#include "shell/paged_print.h"
#include "shell/program_state.h"
#include "shell/shared_data_file.h"
#include "shell/window_makers.h"

namespace pave {

namespace {
constexpr const char* kTitle = "ROVANTE";
constexpr const char* kNotOpen = "File not open";
}  // namespace

// Resets to no file: with FileOpened 0, Save goes through Save As and Print refuses, and the text
// counts as saved only while it equals the empty SavedText.
void TextEditor::Load() {
  FileOpened = 0;
  EditFile = gDataFile;
  SavedText.clear();
  agreed_.Clear();
  view_.SetCaption(kEditorCaption);
}

// An action of 1 opens and any other value saves as. FileType is first set from the preset's
// filter and then from the filter the user leaves selected, so a cancelled dialog leaves the
// preset's type.
bool TextEditor::EditorDialogBox(int action, const std::string& preset, std::string& chosen, KnownFile& agreed) {
  FileDialogRequest request;
  request.mode = action == 1 ? FileDialogMode::Open : FileDialogMode::SaveAs;
  request.filter = kEditorFilter;
  // The filter that lists the preset file: a data file is not offered under "Text Files".
  request.filter_index = EditorFilterIndexFor(preset);
  request.file_name = preset;
  FileType = EditorFileTypeOf(request.filter_index);
  // A file the user agrees to replace becomes the agreed file only once the text is written there.
  agreed = agreed_;
  std::optional<FileChoice> choice = action == 1 ? platform().file_dialog().Show(request)
                                                 : ChooseFileToSave(request, agreed, kTitle);
  // A cancelled dialog returns false and leaves `chosen` untouched.
  if (!choice) return false;
  chosen = choice->file_name;
  FileType = EditorFileTypeOf(choice->filter_index);
  return true;
}

bool TextEditor::LoadTextFile(const std::string& name) {
  // The busy state is cleared on both paths before any message is shown.
  platform().desktop().SetBusy(true);
  KnownFile read;
  read.Take(name);   // as it is before the read: a change while reading counts as a change
  ReadOutcome outcome = ReadEditorFile(name);
  if (!outcome.ok) {
    platform().messages().Beep();
    platform().desktop().SetBusy(false);
    platform().messages().Tell(outcome.too_long ? TooLongMessage(name) : CannotReadMessage(name, outcome.reason),
                               "OPEN");
    return false;
  }
  // Only a successful read replaces the text. SavedText is taken back from the view rather than
  // from the file, so Unsaved compares against the text in the form the view keeps it.
  view_.SetText(outcome.content.text);
  // The file's encoding is remembered so SaveTextFile writes the text back the same way.
  latin1_ = outcome.content.latin1;
  SavedText = view_.Text();
  replaced_ = false;
  agreed_ = read;
  platform().desktop().SetBusy(false);
  return true;
}

bool TextEditor::SaveTextFile(const std::string& name, KnownFile agreed) {
  // A refusal to replace the file returns false before anything is written.
  if (!MayReplace(name, agreed, kTitle)) return false;
  platform().desktop().SetBusy(true);
  std::string text = view_.Text();
  std::string reason;
  bool written = WriteEditorFile(name, EditorText{text, latin1_}, reason);
  platform().desktop().SetBusy(false);
  if (!written) {
    platform().messages().Tell(CannotWriteMessage(name, reason), kTitle);
    return false;
  }
  // After a successful write, the written text becomes SavedText and agreed_ is taken from the
  // file as written, so the next Save does not ask again.
  SavedText = text;
  replaced_ = false;
  agreed_.Take(name);
  TellFileSaved(name, kTextEditorName);
  return true;
}

void TextEditor::HandFileBack() {
  if (EndsWithDat(view_.Caption()) && frmROVANTE()) frmROVANTE()->TakeFile(EditFile);
}

void TextEditor::Open() {
  std::error_code error;
  // The dialog starts in the data directory; if that directory cannot be made current, Open does
  // nothing.
  std::filesystem::current_path(gDataPath, error);
  if (error) return;
  std::string chosen;
  KnownFile ignored;
  // The file is chosen before any question about unsaved text, so cancelling the dialog never
  // prompts.
  if (!EditorDialogBox(1, OpenPreset(), chosen, ignored)) return;
  // The text on screen is replaced only after the user had the chance to keep it.
  if (Unsaved() && !AskToSave()) return;
  WorkFile = OpenedFileName(chosen, FileType);
  EditDir = DirectoryOf(WorkFile);
  // The main screen's path text changes even when the read below fails.
  if (frmROVANTE()) frmROVANTE()->SetDataPathText(EditDir);
  // On a failed read, EditFile, FileOpened and the caption stay as they were, while WorkFile and
  // EditDir already name the new file.
  if (LoadTextFile(WorkFile)) {
    EditFile = WorkFile;
    FileOpened = 1;
    // The caption is EditFile without its first EditDir.size() characters; with an EditDir of 8
    // characters, it starts at EditFile's ninth.
    view_.SetCaption(EditFile.substr(EditDir.size()));
  }
  HandFileBack();
}

// Falls back to EditFile when there is no main screen or ExistingReportOf returns empty.
std::string TextEditor::OpenPreset() const {
  const MainScreen* main = frmROVANTE();
  if (!main) return EditFile;
  const std::string report = ExistingReportOf(gDataPath + main->FileText());
  return report.empty() ? EditFile : report;
}

void TextEditor::Save() {
  if (FileOpened != 1) {
    SaveAs();
    return;
  }
  // The result is ignored and HandFileBack runs even after a failed save; SaveText is the variant
  // that reports failure.
  SaveTextFile(EditFile, agreed_);
  HandFileBack();
}

bool TextEditor::SaveText() {
  if (FileOpened != 1) return SaveAs();
  if (!SaveTextFile(EditFile, agreed_)) return false;
  HandFileBack();
  return true;
}

bool TextEditor::SaveAs() {
  // The dialog offers the file's own name in its own folder; a text not read from a file is
  // offered the data directory.
  std::string preset;
  if (FileOpened == 1) {
    preset = EditFile;
  } else {
    // Text not read from a file gets an empty preset, and the data directory is made current; an
    // error there is ignored.
    std::error_code error;
    std::filesystem::current_path(gDataPath, error);
  }
  bool saved = false;
  std::string chosen;
  KnownFile agreed;
  if (EditorDialogBox(2, preset, chosen, agreed)) {
    WorkFile = chosen;
    if (SaveTextFile(WorkFile, agreed)) {
      saved = true;
      EditFile = WorkFile;
      FileOpened = 1;
      EditDir = DirectoryOf(EditFile);
      if (MainScreen* main = frmROVANTE()) {
        main->SetDataPathText(EditDir);
        // The directory is put at the top of the main screen's path list unless the path text
        // equals gPathList(1), compared ignoring case.
        if (!EqualsIgnoringCase(main->DataPathText(), gPathList(1))) main->InsertDataPathAtTop(EditDir);
      }
      view_.SetCaption(EditFile.substr(EditDir.size()));
    }
  }
  // The file list is refilled whether or not the save happened; if refilling throws, HandFileBack
  // is skipped and the save result is still returned.
  if (MainScreen* main = frmROVANTE()) {
    try {
      main->RefillFileList();
    } catch (const std::exception&) {
      return saved;
    }
  }
  HandFileBack();
  return saved;
}

void TextEditor::Print() {
  if (FileOpened != 1) {
    platform().messages().Tell(kNotOpen, kTitle);
    return;
  }
  std::optional<std::string> answer =
      platform().messages().Input("Number of lines per page", "PRINT", " 57");
  // A cancelled or empty answer prints nothing.
  if (!answer || answer->empty()) return;
  std::optional<double> lines = ParseNumber(*answer);
  if (!lines) {
    platform().messages().Tell("The number of lines per page must be a number.", "PRINT");
    return;
  }
  // A count that is not a whole positive number is never reached: one document without pages.
  int per_page = 0;
  // For example, "57" gives 57 lines per page, while "2.5", "0" or "2e6" give 0.
  if (*lines >= 1 && *lines <= 1e6 && std::floor(*lines) == *lines) per_page = static_cast<int>(*lines);
  // The caption names the file read or saved last.
  if (!PrintPaged(view_.Text(), EditorPagedStyle(per_page), platform().printer(), nullptr, view_.Caption())) {
    platform().messages().Tell(kPrinterFailedMessage, kTitle);
  }
}

// The caption is named only when the text belongs to a file. Yes saves through SaveText, which
// goes to Save As for text without a file; a failed or cancelled save returns false, so the text
// is kept.
bool TextEditor::AskToSave() {
  const std::string name = FileOpened == 1 ? view_.Caption() : std::string();
  MessageAnswer answer = platform().messages().Show(
      NamingHeldFile("Do you like to save the file?", name, kTextEditorName), MessageButtons::YesNoCancel, kTitle);
  if (answer == MessageAnswer::Cancel) return false;
  return answer == MessageAnswer::No || SaveText();
}

void TextEditor::Exit() {
  // With no file and nothing unsaved, the window stays open and the user is told how to close it.
  if (FileOpened != 1 && !Unsaved()) {
    platform().messages().Tell("File not open.  Click the X at the right upper corner to exit.", kTitle);
    return;
  }
  if (!Unsaved() || AskToSave()) view_.CloseWindow();
}

bool TextEditor::MayClose() { return !Unsaved() || AskToSave(); }

bool TextEditor::HoldsUnsavedChanges(const std::string& path) const {
  return FileOpened == 1 && Unsaved() && SameFile(EditFile, path);
}

void TextEditor::SavedElsewhere(const std::string& path, const std::string& saver) {
  // Ignored unless this editor holds the same file.
  if (FileOpened != 1 || !SameFile(EditFile, path)) return;
  AnswerSavedElsewhere(
      view_.Caption(), saver, kTextEditorName, Unsaved(),
      [this] { LoadTextFile(EditFile); },
      [this] {
        // The user was told of the other editor's save: saving here replaces it without asking again.
        replaced_ = true;
        agreed_.Take(EditFile);
      });
}

void TextEditor::Cut() {
  // The selection is copied before it is removed, so the clipboard holds the cut text.
  Copy();
  view_.ReplaceSelection("");
}

void TextEditor::Copy() {
  platform().clipboard().Clear();
  platform().clipboard().SetText(view_.SelectedText());
}

void TextEditor::Paste() {
  // A clipboard without text leaves the selection as it is.
  std::string text = platform().clipboard().GetText();
  if (!text.empty()) view_.ReplaceSelection(text);
}

void TextEditor::HelpTopic(int code) {
  // gScreenCode is set before the help window is loaded.
  gScreenCode = Value(static_cast<double>(code));
  LoadWindow(kind::kHelp);
}

void TextEditor::ExampleScreen(const std::string& kind) { LoadWindow(kind); }

}  // namespace pave
