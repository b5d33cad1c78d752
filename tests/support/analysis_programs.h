// The three analysis programs as the tests of their runs name them, and a run of one of them on a
// data file.
#pragma once

#include <string>

#include "common/analysis_host.h"
#include "layered_analysis/run_driver.h"
#include "slab_analysis/slab_driver.h"

namespace pave::testing {

enum class Program { Morvelin, Bruntola, Large };

// Runs program `p` on the data file `base`.DAT, writing its report and graph file beside it.
inline RunEnd RunProgram(Program p, const std::string& base, AnalysisHost& host) {
  switch (p) {
    case Program::Morvelin: return layered::RunMorvelin(base, host);
    case Program::Bruntola: return slab::RunSlabProgram(base, slab::kBruntola, host);
    default: return slab::RunSlabProgram(base, slab::kLarge, host);
  }
}

}  // namespace pave::testing
