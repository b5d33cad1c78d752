// The homogeneous elastic half-space under a uniform pressure on a circle, at any point below the
// surface: the point-load solution of Boussinesq summed over the loaded circle by quadrature. Written
// from the closed forms of the point load alone, apart from the Hankel integrals the layered analysis
// evaluates, so that it checks them at points off the axis, where no closed form of the circle exists.
//
// Compression is positive, depth z downward, the displacement downward positive.
#pragma once

#include <array>
#include <cmath>
#include <vector>

namespace pave::testing {

// The stress tensor in a fixed frame x, y, z (compression positive) and the vertical displacement.
struct StressState {
  double w = 0;
  double sxx = 0, syy = 0, szz = 0, sxy = 0, sxz = 0, syz = 0;

  StressState& operator+=(const StressState& o) {
    w += o.w, sxx += o.sxx, syy += o.syy, szz += o.szz, sxy += o.sxy, sxz += o.sxz, syz += o.syz;
    return *this;
  }
};

// Gauss-Legendre abscissae and weights on (-1, 1), by Newton's method on the Legendre polynomial.
inline void GaussLegendre(int n, std::vector<double>& x, std::vector<double>& w) {
  x.assign(n, 0);
  w.assign(n, 0);
  for (int i = 0; i < n; ++i) {
    double t = std::cos(M_PI * (i + 0.75) / (n + 0.5));
    double dp = 1;
    for (int it = 0; it < 100; ++it) {
      double p0 = 1, p1 = t;
      for (int k = 2; k <= n; ++k) {
        const double p2 = ((2 * k - 1) * t * p1 - (k - 1) * p0) / k;
        p0 = p1;
        p1 = p2;
      }
      dp = n * (t * p1 - p0) / (t * t - 1);
      const double dt = p1 / dp;
      t -= dt;
      if (std::fabs(dt) < 1e-15) break;
    }
    x[i] = t;
    w[i] = 2 / ((1 - t * t) * dp * dp);
  }
}

// A point force P pressing on the surface at the origin; the state at horizontal offset (dx, dy) and
// depth z > 0, for modulus E and Poisson's ratio nu.
inline StressState PointLoad(double P, double dx, double dy, double z, double E, double nu) {
  const double r2 = dx * dx + dy * dy, r = std::sqrt(r2);
  const double R = std::sqrt(r2 + z * z), R3 = R * R * R, R5 = R3 * R * R;
  const double c = P / (2 * M_PI);
  const double radial = c * (3 * z * r2 / R5 - (1 - 2 * nu) / (R * (R + z)));
  const double tangential = c * (1 - 2 * nu) * (1 / (R * (R + z)) - z / R3);
  const double shear = c * 3 * r * z * z / R5;  // on vertical planes through the force, outward from it
  StressState s;
  s.w = c * (1 + nu) / E * (2 * (1 - nu) / R + z * z / R3);
  s.szz = c * 3 * z * z * z / R5;
  // Directly below the force the radial and tangential stresses are equal: any direction serves.
  const double ex = r > 1e-12 * R ? dx / r : 1, ey = r > 1e-12 * R ? dy / r : 0;
  s.sxx = radial * ex * ex + tangential * ey * ey;
  s.syy = radial * ey * ey + tangential * ex * ex;
  s.sxy = (radial - tangential) * ex * ey;
  s.sxz = shear * ex;
  s.syz = shear * ey;
  return s;
}

// A pressure p on the circle of radius a centred at (cx, cy); the state at (x, y, z), z > 0. Gauss
// points in the radius, the trapezoidal rule (exact for the periodic integrand) around the circle.
inline StressState CircularLoad(double a, double p, double cx, double cy, double x, double y, double z, double E,
                                double nu, int radial = 96, int around = 192) {
  std::vector<double> gx, gw;
  GaussLegendre(radial, gx, gw);
  StressState sum;
  const double dphi = 2 * M_PI / around;
  for (int i = 0; i < radial; ++i) {
    const double s = a * (gx[i] + 1) / 2, ws = gw[i] * a / 2;
    for (int j = 0; j < around; ++j) {
      const double phi = (j + 0.5) * dphi;
      const double P = p * s * ws * dphi;
      sum += PointLoad(P, x - (cx + s * std::cos(phi)), y - (cy + s * std::sin(phi)), z, E, nu);
    }
  }
  return sum;
}

// The principal values of a symmetric 3 x 3 matrix, largest first, by Jacobi rotations.
inline std::array<double, 3> PrincipalValues(const StressState& s) {
  double m[3][3] = {{s.sxx, s.sxy, s.sxz}, {s.sxy, s.syy, s.syz}, {s.sxz, s.syz, s.szz}};
  for (int sweep = 0; sweep < 50; ++sweep) {
    double off = 0;
    for (int p = 0; p < 3; ++p)
      for (int q = p + 1; q < 3; ++q) off += m[p][q] * m[p][q];
    if (off < 1e-30) break;
    for (int p = 0; p < 3; ++p)
      for (int q = p + 1; q < 3; ++q) {
        if (m[p][q] == 0) continue;
        const double theta = (m[q][q] - m[p][p]) / (2 * m[p][q]);
        const double t = (theta >= 0 ? 1 : -1) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
        const double c = 1 / std::sqrt(t * t + 1), sn = t * c;
        for (int k = 0; k < 3; ++k) {  // columns p and q
          const double mkp = m[k][p], mkq = m[k][q];
          m[k][p] = c * mkp - sn * mkq;
          m[k][q] = sn * mkp + c * mkq;
        }
        for (int k = 0; k < 3; ++k) {  // rows p and q
          const double mpk = m[p][k], mqk = m[q][k];
          m[p][k] = c * mpk - sn * mqk;
          m[q][k] = sn * mpk + c * mqk;
        }
      }
  }
  std::array<double, 3> v = {m[0][0], m[1][1], m[2][2]};
  if (v[0] < v[1]) std::swap(v[0], v[1]);
  if (v[1] < v[2]) std::swap(v[1], v[2]);
  if (v[0] < v[1]) std::swap(v[0], v[1]);
  return v;
}

}  // namespace pave::testing
