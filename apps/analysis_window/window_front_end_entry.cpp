// The window front end of the analysis programs: the one function the shared object exports.
#include <string>
#include <type_traits>

#include "platform/gui/analysis_program.h"
#include "platform/window_front_end.h"

extern "C" __attribute__((visibility("default"))) int pave_run_analysis_window(
    int& argc, char** argv, const pave::AnalysisProgram& program, const std::string& argument,
    const pave::AnalysisRun& run) {
  return pave::RunWindowFrontEnd(argc, argv, program, argument, run);
}

// The exported function has the type the programs look it up by.
static_assert(std::is_same_v<decltype(&pave_run_analysis_window), pave::WindowFrontEndEntry>);
