#include "layered_analysis/frictionless_constants.h"

#include "layered_analysis/whole_system.h"

namespace pave::layered {

bool FrictionlessConstants::NOFRIC(const LayerSystem& m, float RM) {
  errorEstimate = WholeSystemConstants(m, RM, CW);
  return errorEstimate <= m.constantsTolerance;
}

}  // namespace pave::layered
