/*
 * Chooses how an analysis program runs. With no display, when the window front end fails to load,
 * or when its entry reports kNoWindow, the same argument and run go to RunInTerminal. Otherwise
 * the loaded entry runs it.
 */
#include "platform/analysis_front_end.h"

#include <filesystem>
#include <iostream>

#include "platform/window_front_end.h"

namespace pave {

int RunAnalysisProgram(int argc, char** argv, const AnalysisProgram& program, const AnalysisRun& run) {
  const std::string argument = ProgramArgument(argc, argv);
  const auto in_terminal = [&] { return RunInTerminal(argument, run, std::cout, std::cerr, program.error_text); };
  if (!DisplayAvailable()) return in_terminal();
  const WindowFrontEnd front = LoadWindowFrontEnd();
  if (!front.entry) {
    // The notice names argv[0]'s file name, or the program title when argv gives none.
    const std::string name = argc > 0 && argv[0] ? std::filesystem::path(argv[0]).filename().string() : program.title;
    std::cerr << name << ": the window cannot be shown (" << front.why << "), so the run goes on in the terminal."
              << std::endl;
    return in_terminal();
  }
  const int status = front.entry(argc, argv, program, argument, run);
  // A display was named but cannot be reached: the same run in the terminal.
  return status == kNoWindow ? in_terminal() : status;
}

}  // namespace pave
