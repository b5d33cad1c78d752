// Bessel functions of the first kind, J0 and J1, by the polynomial approximations of Abramowitz and
// Stegun (9.4.1, 9.4.3, 9.4.4, 9.4.6). Shared by the layered and the slab analysis.
#pragma once

namespace pave {

// Ni <= 0 gives J0(XI), Ni > 0 gives J1(XI); XI is rounded to single precision first.
void BESSEL(int Ni, double XI, double& Y);

// J0 at n points x[0 .. n-1] into y[0 .. n-1]. Eight points (kBesselPoints) on one side of 3 are
// formed together: to the last bit as BESSEL(0, x[i], y[i]) gives them below 3, and within a few
// units in the last place of it from 3 on, where their cosines are formed together as well. Other
// points are BESSEL's.
inline constexpr int kBesselPoints = 8;
void BesselJ0(const double* x, double* y, int n);

// J0 and J1 at the same point, each to the last bit as BESSEL gives it, the work they share done once.
void BesselJ01(double x, double& J0, double& J1);

inline double BesselJ(int order, double x) {
  double y = 0;
  BESSEL(order, x, y);
  return y;
}

}  // namespace pave
