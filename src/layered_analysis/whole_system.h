// The constants A, B, C, D of every layer for one value RM = m*H from the whole system of surface and
// interface conditions (LayerEquations), bonded and frictionless interfaces alike, solved by banded
// elimination in double precision with an estimate of their error from one step of refinement.
#pragma once

#include "layered_analysis/layer_system.h"

namespace pave::layered {

// Fills CW[L][1..4] with the constants of layer L = 1..NL (the lowest layer's A and C are 0) and
// returns the estimate of their relative error, measured against the size the constants of a layer
// have when the load's influence reaches its top without loss; infinite for a singular system. Where
// double precision's estimate exceeds `wanted`, the system is solved again in extended precision,
// and the better of the two is kept.
double WholeSystemConstants(const LayerSystem& m, float RM, double CW[][5], double wanted);

}  // namespace pave::layered
