// The values the new modulus of a nonlinear layer follows from, as the stops of the modulus update
// name them: the coefficients of the layer's law in the period and the unit weights its geostatic
// stress takes, each with the line of the data file it stands in.
#pragma once

#include <string>

#include "common/free_format_reader.h"
#include "layered_analysis/problem_state.h"

namespace pave::layered {

// "ITS LAW IN PERIOD 1 HAS K1 (LINE 29) 10000 PSI, K2 (LINE 20) .5, PHI (LINE 29) 0 DEGREES AND K0
// (LINE 20) .6, WITH GAM (LINE 19) 135 PCF OF LAYER 1", for nonlinear layer i (of LAYNO) in period
// p: a granular layer's K1, K2, PHI and K0, a clay layer's K1, K2, K3, K4, EMIN, EMAX and K0, and the
// unit weights of the layers from the surface down to its own, as read. A value whose line is not
// known is named without one.
std::string LawItems(const ProblemState& s, const FreeFormatReader& in, int i, int p);

}  // namespace pave::layered
