/*
 * Maps each analysis program to its installed file name and its button label, and builds the
 * program path and the argument from the file box's text. AimAtChosenFile then checks that
 * argument against the file actually on disk and explains when a name differing only in case would
 * be read instead.
 */
#include "shell/analysis_start.h"

#include <filesystem>

#include "common/data_file_name.h"
#include "common/text_compare.h"

namespace pave {

namespace {
struct ProgramNames {
  AnalysisProgram program;
  const char* file;
  const char* button;
};
constexpr ProgramNames kPrograms[] = {
    {AnalysisProgram::Morvelin, "morvelin", "MORVELIN"},
    {AnalysisProgram::Bruntola, "bruntola", "BRUNTOLA"},
    {AnalysisProgram::Large, "large", "BRUNTOLA LARGE RAM"},
};

// A value not in the table falls back to the first entry, Morvelin's names.
const ProgramNames& NamesOf(AnalysisProgram program) {
  for (const ProgramNames& names : kPrograms) {
    if (names.program == program) return names;
  }
  return kPrograms[0];
}
}  // namespace

const char* ProgramFileName(AnalysisProgram program) { return NamesOf(program).file; }

const char* ProgramButtonName(AnalysisProgram program) { return NamesOf(program).button; }

AnalysisStart PrepareAnalysisStart(AnalysisProgram program, const std::string& file_box,
                                   const std::string& curnt_path, const std::string& data_path) {
  AnalysisStart start;
  std::string name = file_box;
  start.file_box = file_box;
  // For example "RUN1.dat" gives the argument data_path + "RUN1" and leaves the box as typed;
  // "RUN1" gives the same argument and the box "RUN1.DAT".
  if (EndsWithDat(name)) {
    name.resize(name.size() - 4);
  } else {
    start.file_box = name + ".DAT";
  }
  start.program = curnt_path + ProgramFileName(program);
  start.argument = data_path + name;
  return start;
}

std::string AimAtChosenFile(AnalysisStart& start, const std::string& data_path) {
  const std::string chosen = data_path + start.file_box;
  std::error_code error;
  // A missing file, or one whose status cannot be read, is left for the program to report.
  if (!std::filesystem::is_regular_file(chosen, error)) return std::string();
  // The argument without its ending is tried first, then the whole path; the first that DataFileOf
  // resolves to the chosen file is kept.
  for (const std::string& argument : {start.argument, chosen}) {
    if (DataFileOf(argument) == chosen) {
      start.argument = argument;
      return std::string();
    }
  }
  const std::vector<std::string> names = NamesDifferingOnlyInCase(chosen);
  if (names.empty()) return std::string();
  return "The analysis programs cannot tell the data file " + start.file_box + " from " + ListedNames(names) +
         ", whose name" + (names.size() > 1 ? "s differ" : " differs") +
         " from it only in letter case.  Please give one of them another name.";
}

}  // namespace pave
