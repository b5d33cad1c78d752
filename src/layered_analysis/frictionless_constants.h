// Layer constants of a system in which some interfaces are frictionless: the boundary and interface
// conditions of all layers as one linear system of N = 4(NL - 1) + 2 equations, solved in double
// precision (WholeSystemConstants). Single precision loses the constants wherever the load's
// influence reaches far below the layers, at a small m H: far from the load, or under a wide one
// over deep layers.
//
// Farther still (m times the thinnest layer's thickness some 1E-12), the conditions across a thin
// layer become alike to double precision and the solve no longer resolves the constants. There they
// follow their expansion about m = 0, and a far point needs its first terms: the constant one alone
// would lose the responses that the term linear in m carries (under a circle of radius a the
// integral of J1(m a) J0(m r) vanishes at every r beyond a), and long before the solve fails its
// error, small against the constants, swamps that term. Below a rung r on a fixed ladder of powers
// of 2 the constants are taken from the quadratic through those solved at RM = r, 2r and 4r, r the
// least rung at or above RM at which the quadratic term changes the slope by less than the square
// root of the system's accuracy and the solve's error is within that accuracy of the change from r
// to 2r.
#pragma once

#include "layered_analysis/layer_system.h"

namespace pave::layered {

class FrictionlessConstants {
 public:
  // The constants for RM: from the expansion about m = 0 wherever it holds from a rung at or above
  // RM, else solved; false when the estimate of the solved constants' error exceeds the accuracy the
  // system asks (LayerSystem::constantsTolerance).
  bool NOFRIC(const LayerSystem& m, float RM);
  // Constants of layer L (1..NL) into CC(1..4).
  void Copy(int L, double CC[5]) const {
    for (int k = 1; k <= 4; ++k) CC[k] = CW[L][k];
  }

  double errorEstimate = 0;
  // The constants of layer L (1..NL), A, B, C, D from index 1.
  double CW[kMaxLayers + 1][5] = {};

 private:
  using Constants = double[kMaxLayers + 1][5];
  // The constants at RM from the expansion; false where none holds.
  bool Expansion(const LayerSystem& m, float RM);
  // Whether the expansion holds from rung k: then `rungs_` holds the constants at 2^k, 2^(k+1) and
  // 2^(k+2).
  bool HoldsFrom(const LayerSystem& m, int k);

  // The last ladder climbed: for the system `climbed_`, from rung `from_` (every rung below `at_`
  // failed) to `at_`, where the expansion holds with the constants `kept_`.
  LayerSystem climbed_;
  bool haveClimb_ = false;
  int from_ = 0, at_ = 0, highest_ = 0;
  double keptError_ = 0, rungError_ = 0;
  Constants rungs_[3] = {}, kept_[3] = {};
};

}  // namespace pave::layered
