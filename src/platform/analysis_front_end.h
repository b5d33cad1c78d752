// The front end of the analysis programs. With a display the run shows the program's window; without
// one (neither DISPLAY nor WAYLAND_DISPLAY set, or the named display out of reach) it runs in the
// terminal: progress on standard output, message texts on standard error, every OK taken as given.
// The window and the toolkit under it live in the window front end, a shared object beside the
// programs that is opened only when a window is to be shown, so that a terminal run maps none of it.
#pragma once

#include <string>

#include "common/analysis_host.h"
#include "platform/terminal_host.h"

namespace pave {

struct AnalysisProgram {
  std::string title;          // program name: title of its message boxes ("MORVELIN")
  int height_twips = 6450;    // outer window size
  int width_twips = 9615;
  std::string error_text = kDataErrorText;   // reported for an unexpected error
};

// Picks the mode, runs `run` on argv[1] taken whole (empty when missing) and returns the exit
// status: 0 normal end, 1 input stop, 2 data error. An exception escaping the run shows the
// program's error text and gives 2. Where a display is named but the window front end cannot be
// loaded, one line on standard error says so and the run goes on in the terminal.
int RunAnalysisProgram(int argc, char** argv, const AnalysisProgram& program, const AnalysisRun& run);

}  // namespace pave
