/*
 * Forms the flexibility terms of an elastic half-space in single or double precision: a
 * closed-form average over a rectangle and a Gauss-summed element diagonal. Each throws
 * std::domain_error on zero size, zero modulus or a result outside the single range, so a fault
 * stops the term where it arises.
 */
#include "slab_analysis/halfspace_flexibility.h"

#include <cmath>
#include <stdexcept>

namespace pave {

namespace {

// Overflow to infinity, or NaN from earlier faults, fails isfinite once rounded to float, so it
// throws here instead of entering the matrix.
float ToSingle(double v, const char* what) {
  float f = static_cast<float>(v);
  if (!std::isfinite(f)) throw std::domain_error(what);
  return f;
}
// The integral of 1 / r over the rectangle from the point to (u, v): odd in u and in v, 0 where
// either is 0.
double CornerIntegral(double u, double v) {
  // On either axis each term tends to 0, and the guard keeps v / |u| or u / |v| from dividing by
  // zero.
  if (u == 0 || v == 0) return 0;
  return u * std::asinh(v / std::fabs(u)) + v * std::asinh(u / std::fabs(v));
}
}  // namespace

double HalfSpaceRectangleTerm(double DX, double DY, double A, double B, double YMS, float PRS) {
  if (!(A > 0) || !(B > 0)) throw std::domain_error("element of zero size");
  if (YMS == 0) throw std::domain_error("half-space modulus is zero");
  const double x1 = -A - DX, x2 = A - DX, y1 = -B - DY, y2 = B - DY;
  // Inclusion-exclusion over the four corners of the rectangle shifted by (DX, DY), using the
  // integral's oddness in each argument.
  const double integral = CornerIntegral(x2, y2) - CornerIntegral(x1, y2) - CornerIntegral(x2, y1) + CornerIntegral(x1, y1);
  const double p = PRS;
  return integral * (1.0 - p * p) / (kHalfSpacePi * YMS * 4 * A * B);
}

float BouDia(float A, float B, const float* CEE, const float* WGT, double YMS, float PRS) {
  if (YMS == 0) throw std::domain_error("half-space modulus is zero");
  float DIA = 0;
  for (int I = 1; I <= 5; ++I) {
    for (int J = 1; J <= 5; ++J) {
      double dx = (1.0 + CEE[I]) * A;
      double dy = (1.0 + CEE[J]) * B;
      float R = static_cast<float>(std::sqrt(dx * dx + dy * dy));
      if (R == 0) throw std::domain_error("element of zero size");
      // The running sum is rounded and checked after every Gauss point, so an overflow is refused
      // at the point that causes it.
      DIA = ToSingle(DIA + static_cast<double>(WGT[I]) * 0.125 * WGT[J] / (R * kHalfSpacePi), "element term");
    }
  }
  double p = PRS;
  return ToSingle(DIA * (1.0 - p * p) / YMS, "element term");
}

}  // namespace pave
