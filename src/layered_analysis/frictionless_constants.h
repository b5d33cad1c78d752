// Layer constants of a system in which some interfaces are frictionless: the boundary and interface
// conditions of all layers as one linear system of N = 4(NL - 1) + 2 equations, solved in double
// precision (WholeSystemConstants). Single precision loses the constants wherever the load's
// influence reaches far below the layers, at a small m H: far from the load, or under a wide one
// over deep layers.
#pragma once

#include "layered_analysis/layer_system.h"

namespace pave::layered {

class FrictionlessConstants {
 public:
  // Solves for RM; false when the estimate of the constants' error exceeds the accuracy the system
  // asks (LayerSystem::constantsTolerance).
  bool NOFRIC(const LayerSystem& m, float RM);
  // Constants of layer L (1..NL) into CC(1..4).
  void Copy(int L, double CC[5]) const {
    for (int k = 1; k <= 4; ++k) CC[k] = CW[L][k];
  }

  double errorEstimate = 0;
  // The constants of layer L (1..NL), A, B, C, D from index 1.
  double CW[kMaxLayers + 1][5] = {};
};

}  // namespace pave::layered
