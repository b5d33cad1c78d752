/*
 * Adds one joint-pair spring in place to a single-precision band array.
 */
#include "slab_analysis/joint_stiffness.h"

namespace pave {

bool AddJointPairSpring(float* SK, long NB, int e1, int e2, int M, float k) {
  return AddJointPairSpringTo([SK](long pos, float v) { SK[pos] += v; }, NB, e1, e2, M, k);
}

}  // namespace pave
