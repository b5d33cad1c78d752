/*
 * Starts a slab analysis through the shared front end, with a fixed window title and size.
 */
#include "slab_analysis/slab_program.h"

#include <string>

#include "platform/analysis_front_end.h"
#include "slab_analysis/slab_driver.h"

namespace pave::slab {

int RunSlabMain(int argc, char** argv, const SlabVariant& variant) {
  AnalysisProgram program;
  program.title = "BRUNTOLA";
  program.height_twips = 6800;
  program.width_twips = 9615;
  // The callback hands each argument and host it receives, together with variant, to
  // RunSlabProgram.
  return RunAnalysisProgram(argc, argv, program, [&variant](const std::string& argument, AnalysisHost& host) {
    return RunSlabProgram(argument, variant, host);
  });
}

}  // namespace pave::slab
