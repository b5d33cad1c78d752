/*
 * Runs an analysis while its window is shown. RunWindowFrontEnd opens the display and hands over
 * to RunInWindow. That marks the window running and busy, runs through RunGuarded, then clears
 * both marks and closes the window.
 */
#include "platform/gui/analysis_program.h"

#include "platform/gui/display.h"
#include "platform/window_front_end.h"

#include <QApplication>

namespace pave {

int RunInWindow(const std::string& argument, const AnalysisProgram& program, const AnalysisRun& run) {
  AnalysisWindow window(program);
  window.set_running(true);
  window.SetBusy(true);
  window.show();
  // Lets the shown window paint before the synchronous run holds the thread.
  QCoreApplication::processEvents();
  const int status = RunGuarded(run, argument, window, program.error_text);
  window.SetBusy(false);
  window.set_running(false);
  window.close();
  return status;
}

int RunWindowFrontEnd(int& argc, char** argv, const AnalysisProgram& program, const std::string& argument,
                      const AnalysisRun& run) {
  const OpenedDisplay display = OpenDisplay(argc, argv);
  if (!display.windows) return kNoWindow;
  return RunInWindow(argument, program, run);
}

}  // namespace pave
