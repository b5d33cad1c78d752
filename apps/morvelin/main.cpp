// MORVELIN: the layered-system analysis program.
#include "layered_analysis/run_driver.h"
#include "platform/analysis_front_end.h"

int main(int argc, char** argv) {
  pave::AnalysisProgram program;
  program.title = "MORVELIN";
  // Height and width are in twips, 1440 to the inch, so 6450 by 9615 is about 4.5 by 6.7 inches.
  program.height_twips = 6450;
  program.width_twips = 9615;
  // The exit status is whatever RunAnalysisProgram returns; RunMorvelin is passed in as the
  // analysis it runs.
  return pave::RunAnalysisProgram(argc, argv, program, pave::layered::RunMorvelin);
}
