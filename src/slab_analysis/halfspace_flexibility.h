// Flexibility terms of an elastic half-space (solid foundation): the surface deflection under a
// unit point load, (1 - PRS^2) / (pi YMS r), integrated over an element for the node diagonals and
// taken at a distance for the node-to-node terms. Units: length per unit force.
#pragma once

#include <cmath>
#include <stdexcept>

namespace pave {

// pi as the point-load term takes it.
inline constexpr double kHalfSpacePi = 3.141593;

// Element diagonal term: the 5 x 5 Gauss value of the point-load deflection integrated over an
// element of half width A and half height B with the node at its corner, divided by 8AB.
// CEE and WGT are indexed 1..5. Throws std::domain_error when the term cannot be formed
// (A = B = 0, YMS = 0, or a result outside the single range).
float BouDia(float A, float B, const float* CEE, const float* WGT, double YMS, float PRS);

// Point-load term for a distance R > 0: (1 - PRS^2) / (R x 3.141593 x YMS).
// Throws std::domain_error for R = 0 (two distinct nodes at one point) or YMS = 0. Every pair of
// nodes takes it, so it is formed where it is called.
inline float HalfSpacePointTerm(float R, double YMS, float PRS) {
  if (R == 0) throw std::domain_error("two distinct nodes at one point of the foundation");
  if (YMS == 0) throw std::domain_error("half-space modulus is zero");
  const double p = PRS;
  const float term = static_cast<float>((1.0 - p * p) / (R * kHalfSpacePi * YMS));
  if (!std::isfinite(term)) throw std::domain_error("point-load term");
  return term;
}

// The deflection at (DX, DY) from the centre of a rectangle of half width A and half height B under a
// unit force spread evenly over it, in closed form (the integral of the point-load term over the
// rectangle, divided by its area); DX and DY may lie within or on the rectangle. Throws
// std::domain_error for A or B not above 0, or YMS = 0.
double HalfSpaceRectangleTerm(double DX, double DY, double A, double B, double YMS, float PRS);

}  // namespace pave
