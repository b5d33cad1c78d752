// The window mode of the analysis programs, which the window front end (a shared object of its own)
// runs; the choice between window and terminal is RunAnalysisProgram's (platform/analysis_front_end.h).
#pragma once

#include "platform/gui/analysis_window.h"
#include "platform/terminal_host.h"

namespace pave {

// Opens the named display and, where it can show windows, runs `run` on `argument` in the program's
// window and returns the exit status; returns kNoWindow when the display cannot be reached. `argc`
// must outlive the run.
int RunWindowFrontEnd(int& argc, char** argv, const AnalysisProgram& program, const std::string& argument,
                      const AnalysisRun& run);

// The window mode alone (a QApplication must exist): shows the window, runs, closes it.
int RunInWindow(const std::string& argument, const AnalysisProgram& program, const AnalysisRun& run);

}  // namespace pave
