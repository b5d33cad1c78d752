// What the analysis programs and their window front end agree on. The front end is a shared object
// in the programs' own directory; it exports one function that opens the display, shows the
// program's window for the run and returns the run's exit status, or kNoWindow when the named
// display cannot show windows (the program then runs in the terminal).
#pragma once

#include <string>

#include "platform/analysis_front_end.h"

namespace pave {

inline constexpr const char* kWindowFrontEndFile = "libpave_analysis_window.so";
inline constexpr const char* kWindowFrontEndEntry = "pave_run_analysis_window";
inline constexpr int kNoWindow = -1;

// The exported function. `argc` must outlive the run (the toolkit keeps a reference to it).
using WindowFrontEndEntry = int (*)(int& argc, char** argv, const AnalysisProgram& program,
                                    const std::string& argument, const AnalysisRun& run);

struct WindowFrontEnd {
  WindowFrontEndEntry entry = nullptr;   // null when the front end cannot be loaded
  std::string why;                       // then: what the loader said, in one line
};

// Opens the window front end beside the running program (once; it stays loaded for the rest of the
// process).
WindowFrontEnd LoadWindowFrontEnd();

// The directory of the running program's file.
std::string ProgramDirectory();

}  // namespace pave
