// A stand-in analysis program for the front end's tests. The argument picks the run's end:
// "normal ...", "stop ..." or "error ..."; "throw" lets an exception escape. An argument that ends
// in " silent" shows no message box, so that a run in the window ends by itself.
#include <stdexcept>
#include <string>

#include "platform/analysis_front_end.h"

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

pave::RunEnd Run(const std::string& argument, pave::AnalysisHost& host) {
  pave::RecordingHost unshown;   // takes the message boxes of a silent run
  pave::AnalysisHost& boxes = EndsWith(argument, " silent") ? static_cast<pave::AnalysisHost&>(unshown) : host;
  pave::ProgressLog log(host, 2);
  host.SetBusy(true);
  host.SetCaption("FAKE - " + argument);
  log.text = "FILENAME: " + argument + "\r\n";
  log.Display();
  log.text += "step 1\r\n";
  log.Display();
  log.text += "step 2\r\n";
  log.Display();   // the third update starts a new text
  log.text += "step 3\r\n";
  log.Display();
  if (argument == "throw") throw std::runtime_error("fault");
  if (argument.rfind("stop", 0) == 0) {
    boxes.Message("LIMIT EXCEEDED, SO COMPUTATION STOPS.");
    return pave::RunEnd::InputStop;
  }
  if (argument.rfind("error", 0) == 0) {
    boxes.Message("File not found or data error");
    return pave::RunEnd::DataError;
  }
  boxes.Message("Your text output is stored in a file called x.TXT\r\nPlease click the OK button to exit.");
  return pave::RunEnd::Normal;
}

}  // namespace

int main(int argc, char** argv) {
  pave::AnalysisProgram program;
  program.title = "FAKE";
  return pave::RunAnalysisProgram(argc, argv, program, Run);
}
