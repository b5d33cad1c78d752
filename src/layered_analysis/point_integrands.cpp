/*
 * Computes the Gauss-point integrand values of one response point, inside or beyond the loaded
 * circle, and the closed-form surface responses of a half-space. BesselTermsAt prepares the terms
 * that GaussValues and NormalStressValues consume. NormalStressValues calls GaussValues and keeps
 * only the three normal stresses. LessHalfSpace removes the half-space part from a surface point's
 * factors, and HalfSpaceSurface supplies that part in closed form to be added back.
 */
#include "layered_analysis/point_integrands.h"

#include <cmath>

#include "common/bessel.h"

namespace pave::layered {

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

BesselTerms BesselTermsAt(float x, float rho, float J0x, float J1x, bool stresses) {
  BesselTerms b;
  // Beyond the loaded area x = m r, so J0 and J1 of x are the given ones and only q needs its own
  // J1(x/rho).
  if (rho > 1.0f) {
    b.q = static_cast<float>(BesselJ(1, x / rho));
    b.j0 = J0x;
    b.j1 = J1x;
    return b;
  }
  b.q = J1x;
  // At the centre J0(0) = 1 and J1(x rho)/(x rho) tends to 1/2; j1 stays 0.
  if (std::fabs(rho) < 1e-10f) {
    b.j0 = 1.0f;
    b.s = 0.5f;
    return b;
  }
  const float xr = x * rho;
  if (!stresses) {
    b.j0 = static_cast<float>(BesselJ(0, xr));
    return b;
  }
  double j0, j1;
  BesselJ01(xr, j0, j1);
  b.j0 = static_cast<float>(j0);
  b.j1 = static_cast<float>(j1);
  b.s = b.j1 / (x * rho);
  return b;
}

void GaussValues(bool inside, const BesselTerms& b, float w, float rho, float x, float RM, float nu, float E,
                 const IntegrandFactors& f, int n, float G[6]) {
  const float q = b.q, j0 = b.j0, j1 = b.j1;
  if (inside) {
    const float s = b.s;
    G[1] = static_cast<float>((-w * q * j0) * f.FW * (1.0f + nu) / (E * RM));
    // With n == 1, G[2..5] are left as they were.
    if (n == 1) return;
    G[2] = static_cast<float>(w * q * j0 * f.FZ);
    G[3] = static_cast<float>(-w * q * ((j0 - s) * f.FR + j0 * f.FV));
    G[4] = static_cast<float>(-w * q * (s * f.FR + j0 * f.FV));
    G[5] = -w * q * j1 * f.FT;
    return;
  }
  const float r = rho;
  G[1] = static_cast<float>((-w * q * j0) * f.FW * (1.0f + nu) / (r * RM * E));
  if (n == 1) return;
  G[2] = static_cast<float>(q * w * j0 / r * f.FZ);
  G[3] = static_cast<float>(-w * q * ((j0 - j1 / x) / r * f.FR + j0 / r * f.FV));
  G[4] = static_cast<float>(-w * q * (j1 / (x * r) * f.FR + j0 / r * f.FV));
  G[5] = -w * q * j1 / r * f.FT;
}

void NormalStressValues(bool inside, const BesselTerms& b, float w, float rho, float x, const IntegrandFactors& f,
                        float G[4]) {
  float all[6];
  // RM = 1, nu = 0 and E = 1 affect only all[1], which is dropped; the stresses do not depend on
  // them.
  GaussValues(inside, b, w, rho, x, 1.0f, 0.0f, 1.0f, f, 5, all);
  G[1] = all[2];
  G[2] = all[3];
  G[3] = all[4];
}

bool IsSurfacePoint(float z, int layer) { return layer == 1 && z < 0.0001f; }

void LessHalfSpace(IntegrandFactors& f, float nu) {
  // On its surface the half-space has B = 2 nu and D = 1 (A = C = 0): FW = -2(1 - nu), FZ = 1,
  // FR = 2 nu - 1, FV = -2 nu, FT = 0.
  const double v = nu;
  // Each line subtracts the half-space value, so FW - (-2(1 - nu)) becomes a +=.
  f.FW += 2.0 * (1.0 - v);
  f.FZ -= 1.0;
  f.FR -= 2.0 * v - 1.0;
  f.FV += 2.0 * v;
}

void HalfSpaceSurface(float rho, double nu, double E, double a, double p, double R[6]) {
  const double r = rho;
  // The integral of J1(x) J0(rho x) / x over x, the shape of the surface deflection.
  double shape;
  if (r <= 1) {
    shape = 2 / kPi * std::comp_ellint_2(r);
  } else {
    const double k = 1 / r;
    shape = 2 / kPi * r * (std::comp_ellint_2(k) - (1 - k * k) * std::comp_ellint_1(k));
  }
  R[1] = 2 * (1 - nu * nu) * p * a / E * shape;
  R[5] = 0;
  // At r == 1 each stress is the mean of both sides: R[3] = (p(1+2nu)/2 - p(1-2nu)/2)/2 = p nu.
  if (r < 1) {
    R[2] = p;
    R[3] = R[4] = p * (1 + 2 * nu) / 2;
  } else if (r == 1) {
    R[2] = p / 2;
    R[3] = p * nu;
    R[4] = p / 2;
  } else {
    const double c = p * (1 - 2 * nu) / (2 * r * r);
    R[2] = 0;
    R[3] = -c;
    R[4] = c;
  }
}

}  // namespace pave::layered
