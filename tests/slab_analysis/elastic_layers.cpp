#include "elastic_layers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/bessel.h"
#include "slab_run_support.h"

namespace pave::slab::testing {

namespace {

// Love's stress function in a layer, for the wave number m: phi = J0(m r) g(z) with
// g = (A + B s) e^(m s) + (C + D t) e^(-m t), s = z - (bottom of the layer), t = z - (top of the
// layer), so that no exponential exceeds 1 inside the layer; the deepest layer keeps C and D only.
// Row k of the result holds the coefficients of A, B, C, D in the k-th derivative of g at depth z.
using Rows = double[4][4];

void Derivatives(double m, double z, double top, double bottom, bool finite, Rows d) {
  const double s = z - bottom, t = z - top;
  const double e1 = finite ? std::exp(m * s) : 0, e2 = std::exp(-m * t);
  const double mm = m * m;
  const double P[4][2] = {{1, s}, {m, 1 + m * s}, {mm, 2 * m + mm * s}, {mm * m, 3 * mm + mm * m * s}};
  const double Q[4][2] = {{1, t}, {-m, 1 - m * t}, {mm, -2 * m + mm * t}, {-mm * m, 3 * mm - mm * m * t}};
  for (int k = 0; k < 4; ++k) {
    d[k][0] = P[k][0] * e1;
    d[k][1] = P[k][1] * e1;
    d[k][2] = Q[k][0] * e2;
    d[k][3] = Q[k][1] * e2;
  }
}

// The four quantities that stay continuous across a bonded interface, from the derivatives of g:
// the vertical stress, the shear stress (over m J1), the vertical and the radial displacement.
void Quantities(const ElasticLayer& L, double m, const Rows d, Rows out) {
  const double nu = L.nu, mm = m * m, c = (1 + nu) / L.E;
  for (int j = 0; j < 4; ++j) {
    out[0][j] = (1 - nu) * d[3][j] - (2 - nu) * mm * d[1][j];
    out[1][j] = nu * d[2][j] + (1 - nu) * mm * d[0][j];
    out[2][j] = c * ((1 - 2 * nu) * d[2][j] - 2 * (1 - nu) * mm * d[0][j]);
    out[3][j] = c * d[1][j];
  }
}

// Gauss elimination with partial pivoting of the equilibrated rows; a is n x (n + 1).
std::vector<double> Solve(std::vector<std::vector<double>> a) {
  const std::size_t n = a.size();
  for (auto& row : a) {
    double big = 0;
    for (std::size_t j = 0; j < n; ++j) big = std::max(big, std::fabs(row[j]));
    if (big == 0) throw std::runtime_error("singular layer equations");
    for (double& v : row) v /= big;
  }
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t p = k;
    for (std::size_t i = k + 1; i < n; ++i)
      if (std::fabs(a[i][k]) > std::fabs(a[p][k])) p = i;
    std::swap(a[k], a[p]);
    if (a[k][k] == 0) throw std::runtime_error("singular layer equations");
    for (std::size_t i = k + 1; i < n; ++i) {
      const double f = a[i][k] / a[k][k];
      for (std::size_t j = k; j <= n; ++j) a[i][j] -= f * a[k][j];
    }
  }
  std::vector<double> x(n);
  for (std::size_t k = n; k-- > 0;) {
    double s = a[k][n];
    for (std::size_t j = k + 1; j < n; ++j) s -= a[k][j] * x[j];
    x[k] = s / a[k][k];
  }
  return x;
}

}  // namespace

double SurfaceCompliance(const std::vector<ElasticLayer>& layers, double m) {
  const ElasticLayer& top = layers.front();
  const double halfSpace = 2 * (1 - top.nu * top.nu) / (top.E * m);
  // Once e^(-2 m h1) is below the rounding, only the top layer is felt.
  if (layers.size() == 1 || m * top.h > 20) return halfSpace;
  const std::size_t nl = layers.size(), n = 4 * (nl - 1) + 2;
  // Unknowns A, B, C, D of each finite layer, then C, D of the deepest (its column j at 4 i + j - 2).
  auto column = [&](std::size_t i, int j) { return i + 1 < nl ? 4 * i + j : 4 * i + j - 2; };
  std::vector<std::vector<double>> a(n, std::vector<double>(n + 1, 0.0));
  std::vector<double> depth(nl, 0.0);
  for (std::size_t i = 1; i < nl; ++i) depth[i] = depth[i - 1] + layers[i - 1].h;
  auto quantities = [&](std::size_t i, double z, Rows q) {
    Rows d;
    const bool finite = i + 1 < nl;
    Derivatives(m, z, depth[i], finite ? depth[i + 1] : 0, finite, d);
    Quantities(layers[i], m, d, q);
  };
  // At the surface the pressure J0(m r) (a vertical stress of -J0, tension positive) and no shear.
  Rows q;
  quantities(0, 0, q);
  for (int j = nl > 1 ? 0 : 2; j < 4; ++j) {
    a[0][column(0, j)] = q[0][j];
    a[1][column(0, j)] = q[1][j];
  }
  a[0][n] = -1;
  std::size_t row = 2;
  for (std::size_t i = 0; i + 1 < nl; ++i, row += 4) {
    Rows upper, lower;
    quantities(i, depth[i + 1], upper);
    quantities(i + 1, depth[i + 1], lower);
    for (int k = 0; k < 4; ++k) {
      for (int j = 0; j < 4; ++j) a[row + k][column(i, j)] += upper[k][j];
      for (int j = i + 2 < nl ? 0 : 2; j < 4; ++j) a[row + k][column(i + 1, j)] -= lower[k][j];
    }
  }
  const std::vector<double> x = Solve(a);
  double w = 0;
  for (int j = nl > 1 ? 0 : 2; j < 4; ++j) w += q[2][j] * x[column(0, j)];
  return w;
}

double PointLoadExcess(const std::vector<ElasticLayer>& layers, double r) {
  const ElasticLayer& top = layers.front();
  auto f = [&](double m) {
    const double excess = m * SurfaceCompliance(layers, m) - 2 * (1 - top.nu * top.nu) / top.E;
    return excess * BesselJ(0, m * r);
  };
  // Steps fine for the oscillation of J0 and for the excess, which a stiff top layer makes steep
  // near m = 0; up to e^(-40).
  const double top_m = 20 / top.h, step = std::min(1 / (20 * r), 1 / (300 * top.h));
  const int n = 2 * static_cast<int>(top_m / step / 2 + 1);
  const double h = top_m / n;
  double sum = f(h * 1e-6) + f(top_m);
  for (int i = 1; i < n; ++i) sum += (i % 2 ? 4 : 2) * f(i * h);
  return top.E * sum * h / 3 / (2 * M_PI);
}

void SquareLoadCentreOnLayers(double D, double nu, double q, double c, const std::vector<ElasticLayer>& layers,
                              double& w0, double& m0) {
  // The plate's deflection varies over the radius of relative stiffness of the stiffest layer or less.
  double l = INFINITY;
  for (const ElasticLayer& L : layers) l = std::min(l, std::cbrt(2 * D * (1 - L.nu * L.nu) / L.E));
  SquareLoadCentre(D, [&](double xi) { return 1 / SurfaceCompliance(layers, xi); }, l, nu, q, c, w0, m0);
}

}  // namespace pave::slab::testing
