// Superposition of several wheels at the current response point: the axisymmetric responses of each
// wheel are added in a fixed horizontal frame at every depth point, and the summed stress state gives
// the principal stresses and, for NSTD 9, the vertical, major and minor principal strains and the
// minimum horizontal principal strain. The results go over the first wheel's entries RESP(1, I, K).
//
// The sums, the principal values (the eigenvalues of the symmetric stress tensor) and the strains are
// formed in double precision: where two principal stresses nearly coincide, their difference and the
// strains formed from them are small beside the stresses themselves.
#pragma once

#include "layered_analysis/problem_state.h"

namespace pave::layered {

void SUPPRI(ProblemState& s);

// The stress state of several wheels at a point in the fixed frame (compression positive).
struct StressState {
  double sz = 0, sx = 0, sy = 0, txy = 0, tyz = 0, txz = 0;
};

// Where a point lies from a wheel: on its axis, or in the direction (c, s) from its centre.
struct WheelPlace {
  bool onAxis = true;
  double c = 0, s = 0;
};

// Adds a wheel's vertical, radial, tangential and shear stresses at the point.
void AddWheel(StressState& t, const WheelPlace& w, double sz, double sr, double st, double tau);

// The three principal values of a symmetric stress state, largest, smallest and intermediate
// (compression positive).
struct PrincipalValues {
  double largest = 0, smallest = 0, intermediate = 0;
};
PrincipalValues Principal(const StressState& t);

// What a table of several wheels prints of the state in a layer of modulus E and Poisson's ratio nu:
// V[2] the vertical stress, V[3..5] the major, minor and intermediate principal stresses, and for
// nstd 9 V[6..9] the vertical, major and minor principal strains and the minimum horizontal
// principal strain. V[1] is left to the caller.
void SeveralWheelValues(const StressState& t, double nu, double E, int nstd, double V[10]);

}  // namespace pave::layered
