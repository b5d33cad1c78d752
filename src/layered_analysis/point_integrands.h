// The Gauss-point values of the response integrands of one point, shared by the responses of the
// report and the stresses at the modulus points, and the part of a surface point's integrands that
// the homogeneous half-space of the top layer gives in closed form.
//
// At the surface the integrands die out only as the Bessel terms do, as 1/m, so their partial sums
// swing about the limit long after every deeper point has settled. There the factors of the top
// layer tend, as m grows, to those of a half-space of the top layer's material, whose responses on
// the surface are known in closed form: the integration takes the difference, which dies out as
// e^(-2 m h1) with the thickness h1 of the top layer, and adds the closed form.
#pragma once

#include "layered_analysis/bonded_constants.h"

namespace pave::layered {

// The Bessel terms of a point at the Gauss point x. Within the loaded area (rho <= 1, x = m a):
// q = J1(x), j0 = J0(x rho), j1 = J1(x rho), s = J1(x rho)/(x rho). Beyond it (x = m r):
// q = J1(x/rho), j0 = J0(x), j1 = J1(x).
struct BesselTerms {
  float q = 0, j0 = 0, j1 = 0, s = 0;
};

// The Bessel terms of a point rho contact radii from the centre at the Gauss point x, given J0(x) and
// J1(x); within the loaded area j1 and s only where `stresses` are asked for.
BesselTerms BesselTermsAt(float x, float rho, float J0x, float J1x, bool stresses);

// G(1..n) of a point with factors f, weight factor w, distance ratio rho and variable x, in a layer of
// Poisson's ratio nu and modulus E (n = 1: the displacement only; 5: also the four stresses). The
// displacement's value still lacks the factor H.
void GaussValues(bool inside, const BesselTerms& b, float w, float rho, float x, float RM, float nu, float E,
                 const IntegrandFactors& f, int n, float G[6]);

// The three normal stresses of a modulus point: G(1..3) = vertical, radial, tangential.
void NormalStressValues(bool inside, const BesselTerms& b, float w, float rho, float x, const IntegrandFactors& f,
                        float G[4]);

// A point this close to the surface, in the top layer, is integrated as a surface point.
bool IsSurfacePoint(float z, int layer);

// The factors of a surface point less those of the top layer's half-space (Poisson's ratio nu).
void LessHalfSpace(IntegrandFactors& f, float nu);

// The responses the half-space of modulus E and Poisson's ratio nu gives on its surface under the
// pressure p on a circle of radius a, at rho times a from the centre: R[1] the vertical displacement,
// R[2..5] the vertical, radial, tangential and shear stresses (compression positive). At rho = 1,
// where the stresses jump, the integrals give the mean of both sides.
void HalfSpaceSurface(float rho, double nu, double E, double a, double p, double R[6]);

}  // namespace pave::layered
