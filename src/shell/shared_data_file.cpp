/*
 * Builds the messages about one data file held by several editors and runs the two exchanges
 * around it. OpenEditors finds the editors among the platform's loaded windows. TellFileSaved
 * hands a save to each of the other editors, whose SavedElsewhere may answer through
 * AnswerSavedElsewhere. MayRunFile asks before an analysis and saves through at most one editor.
 * Every message carries the title kTitle.
 */
#include "shell/shared_data_file.h"

#include "common/data_file_name.h"
#include "platform/platform.h"
#include "shell/directory_of.h"

namespace pave {

namespace {
constexpr const char* kTitle = "ROVANTE";

// Keeps each loaded window kind whose window is an EditsDataFile; a window of another class, or a
// null Find result, is dropped by the dynamic_cast.
std::vector<EditsDataFile*> OpenEditors() {
  std::vector<EditsDataFile*> editors;
  WindowRegistry& windows = platform().windows();
  for (const std::string& loaded : windows.LoadedKinds()) {
    if (auto* editor = dynamic_cast<EditsDataFile*>(windows.Find(loaded))) editors.push_back(editor);
  }
  return editors;
}

std::string InEach(const std::vector<std::string>& editors) {
  std::vector<std::string> places;
  for (const std::string& editor : editors) places.push_back("in " + editor);
  return ListedNames(places);
}
}  // namespace

// An empty name means the editor's content is not saved in any file yet, so the added line says
// that instead of naming a file.
std::string NamingHeldFile(const std::string& question, const std::string& name, const std::string& editor) {
  return question + "\n\n" +
         (name.empty() ? "What " + editor + " holds is not saved in any file yet." : "The file " + name + " in " + editor + ".");
}

std::string UnsavedRunQuestion(const std::string& name, const std::string& editor) {
  return "The file " + name + " has changes in " + editor + " that have not been saved, and the analysis "
         "reads the file as it is on disk.  Do you want to save the file first?";
}

std::string WhichEditorSavesQuestion(const std::string& name, const std::vector<std::string>& editors,
                                     std::size_t asked) {
  const std::string& editor = editors.at(asked);
  // The No answer names what follows: the next editor in the list, or, after the last one, the run
  // from disk. at() throws std::out_of_range when asked is past the list.
  const std::string no = asked + 1 < editors.size()
                             ? "you are asked about the changes in " + editors[asked + 1] + "."
                             : "nothing is saved, and the analysis reads the file as it is on disk.";
  return "The file " + name + " has changes that have not been saved " + InEach(editors) +
         ", and the analysis reads the file as it is on disk.  Only one of them can be saved into the file: a "
         "second save would replace the first.  Do you want to save the changes in " + editor +
         "?  Yes: " + editor + " saves the file and the analysis starts.  No: " + no +
         "  Cancel: nothing is saved and the analysis does not start.";
}

std::string RereadQuestion(const std::string& name, const std::string& saver, const std::string& editor) {
  return "The file " + name + " has just been saved by " + saver + ", and " + editor +
         " holds it as it was before.  Do you want " + editor + " to read the file again?  Yes: " + editor +
         " shows the file as it is now.  No: " + editor + " keeps what it shows, which then counts as not saved.";
}

std::string KeptChangesNote(const std::string& name, const std::string& saver, const std::string& editor) {
  return "The file " + name + " has just been saved by " + saver + ", and " + editor +
         " holds changes of it that have not been saved.  They are kept in " + editor +
         ", and saving them there would replace what " + saver + " saved.";
}

// Editors are matched to the saver by EditorName, so the editor that wrote the file is not told
// about its own save.
void TellFileSaved(const std::string& path, const std::string& saver) {
  for (EditsDataFile* editor : OpenEditors()) {
    if (editor->EditorName() != saver) editor->SavedElsewhere(path, saver);
  }
}

void AnswerSavedElsewhere(const std::string& name, const std::string& saver, const std::string& editor, bool unsaved,
                          const std::function<void()>& reread, const std::function<void()>& keep) {
  // With unsaved changes nothing is asked: the note is shown and keep runs, so those changes are
  // never replaced by a reread.
  if (unsaved) {
    platform().messages().Tell(KeptChangesNote(name, saver, editor), kTitle);
    keep();
  } else if (platform().messages().Show(RereadQuestion(name, saver, editor), MessageButtons::YesNo, kTitle) ==
             MessageAnswer::Yes) {
    reread();
  } else {
    keep();
  }
}

bool MayRunFile(const std::string& path) {
  std::vector<EditsDataFile*> holders;
  std::vector<std::string> names;
  for (EditsDataFile* editor : OpenEditors()) {
    if (editor->HoldsUnsavedChanges(path)) {
      holders.push_back(editor);
      names.push_back(editor->EditorName());
    }
  }
  const std::string name = BareName(path);
  // A single holder gets the plain question: Yes returns whether its save wrote the file, No runs
  // from disk, and any other answer (Cancel) stops the run.
  if (holders.size() == 1) {
    switch (platform().messages().Show(UnsavedRunQuestion(name, names.front()), MessageButtons::YesNoCancel, kTitle)) {
      case MessageAnswer::Yes: return holders.front()->SaveHeldFile();
      case MessageAnswer::No: return true;
      default: return false;
    }
  }
  // Several holders are asked in OpenEditors order: the first Yes saves that editor alone and
  // returns, and No moves on to the next, so a second save never follows.
  for (std::size_t i = 0; i < holders.size(); ++i) {
    switch (platform().messages().Show(WhichEditorSavesQuestion(name, names, i), MessageButtons::YesNoCancel, kTitle)) {
      case MessageAnswer::Yes: return holders[i]->SaveHeldFile();
      case MessageAnswer::No: break;
      default: return false;
    }
  }
  // Reached with no holder, when nothing is asked, or after No from every holder: the analysis
  // reads the file as it is on disk.
  return true;
}

}  // namespace pave
