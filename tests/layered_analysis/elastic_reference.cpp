#include "elastic_reference.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "support/dense_solve.h"
#include "support/symmetric_eigenvalues.h"

namespace pave::layered::testing {

namespace {

using Row = std::array<double, 4>;  // coefficients of A, B, C, D of one layer

// What the constants of a layer give at a depth, per unit of the Bessel factor and with the powers
// of m taken out: Sz (vertical stress over m), T (shear stress over m), W (vertical displacement),
// U (radial displacement), and the parts X, Y of the horizontal stresses:
// sigma_r = m (J0 (nu X + (1 - nu) Y) - Y J1(mr)/(mr)), sigma_t = m (J0 nu (X - Y) + Y J1(mr)/(mr)).
struct Quantities {
  Row Sz, T, W, U, X, Y;
};

// The derivatives of g, k = 0..3, at depth z of a layer with top `top` and bottom `bottom`; the
// k-th carries the factor m^(k - 2), taken out.
Quantities At(const ElasticLayer& L, double m, double z, double top, double bottom, bool finite) {
  const double S = finite ? m * (z - bottom) : 0, T = m * (z - top);
  const double e = finite ? std::exp(S) : 0, f = std::exp(-T);
  const Row d0 = {e, S * e, f, T * f};
  const Row d1 = {e, (1 + S) * e, -f, (1 - T) * f};
  const Row d2 = {e, (2 + S) * e, f, (T - 2) * f};
  const Row d3 = {e, (3 + S) * e, -f, (3 - T) * f};
  const double nu = L.nu, c = (1 + nu) / L.E;
  Quantities q;
  for (int j = 0; j < 4; ++j) {
    q.Sz[j] = (1 - nu) * d3[j] - (2 - nu) * d1[j];
    q.T[j] = nu * d2[j] + (1 - nu) * d0[j];
    q.W[j] = c * ((1 - 2 * nu) * d2[j] - 2 * (1 - nu) * d0[j]);
    q.U[j] = c * d1[j];
    q.X[j] = d3[j];
    q.Y[j] = d1[j];
  }
  return q;
}

class Stack {
 public:
  explicit Stack(const std::vector<ElasticLayer>& layers) : layers_(layers), top_(layers.size() + 1, 0.0) {
    if (layers.empty()) throw std::invalid_argument("no layer");
    for (std::size_t i = 0; i < layers.size(); ++i) top_[i + 1] = top_[i] + (i + 1 < layers.size() ? layers[i].h : 0);
    n_ = 4 * (layers.size() - 1) + 2;
  }

  std::size_t LayerOf(double z) const {
    for (std::size_t i = 0; i + 1 < layers_.size(); ++i)
      if (z <= top_[i + 1] * (1 + 1e-12)) return i;
    return layers_.size() - 1;
  }
  double Deepest() const { return top_[layers_.size() - 1]; }

  // Solves the conditions for a surface pressure J0(m r) (sigma_z = -J0, tension positive).
  void Solve(double m) {
    const std::size_t nl = layers_.size(), n = n_;
    std::vector<double> a(n * n, 0.0);
    x_.assign(n, 0.0);
    auto put = [&](std::size_t row, std::size_t layer, const Row& v, double sign) {
      const bool finite = layer + 1 < nl;
      for (int j = finite ? 0 : 2; j < 4; ++j) a[row + n * Column(layer, j)] += sign * v[j];
    };
    const Quantities s = Q(0, m, 0);
    put(0, 0, s.Sz, 1);
    put(1, 0, s.T, 1);
    x_[0] = -1 / m;
    std::size_t row = 2;
    for (std::size_t i = 0; i + 1 < nl; ++i, row += 4) {
      const Quantities up = Q(i, m, top_[i + 1]), low = Q(i + 1, m, top_[i + 1]);
      put(row, i, up.Sz, 1), put(row, i + 1, low.Sz, -1);
      put(row + 1, i, up.W, 1), put(row + 1, i + 1, low.W, -1);
      if (layers_[i].bondedBelow) {
        put(row + 2, i, up.T, 1), put(row + 2, i + 1, low.T, -1);
        put(row + 3, i, up.U, 1), put(row + 3, i + 1, low.U, -1);
      } else {
        put(row + 2, i, up.T, 1);
        put(row + 3, i + 1, low.T, 1);
      }
    }
    // Rows of very different size (stresses and displacements): each scaled by its largest entry.
    for (std::size_t r = 0; r < n; ++r) {
      double big = 0;
      for (std::size_t c = 0; c < n; ++c) big = std::max(big, std::fabs(a[r + n * c]));
      if (big == 0) throw std::runtime_error("singular layer conditions");
      for (std::size_t c = 0; c < n; ++c) a[r + n * c] /= big;
      x_[r] /= big;
    }
    // The rows of an interface hold the constants of the two layers beside it: five diagonals each way.
    if (!pave::testing::SolveDense(a, x_, n, 1, 5, 5)) throw std::runtime_error("singular layer conditions");
  }

  // The quantities of the solved constants at depth z.
  std::array<double, 6> Values(double m, double z) const {
    const std::size_t i = LayerOf(z);
    const Quantities q = Q(i, m, z);
    std::array<double, 6> v{};
    const Row* rows[6] = {&q.Sz, &q.T, &q.W, &q.U, &q.X, &q.Y};
    const bool finite = i + 1 < layers_.size();
    for (int k = 0; k < 6; ++k)
      for (int j = finite ? 0 : 2; j < 4; ++j) v[k] += (*rows[k])[j] * x_[Column(i, j)];
    return v;
  }

  const ElasticLayer& Layer(double z) const { return layers_[LayerOf(z)]; }

 private:
  std::size_t Column(std::size_t layer, int j) const {
    return layer + 1 < layers_.size() ? 4 * layer + j : 4 * layer + j - 2;
  }
  Quantities Q(std::size_t i, double m, double z) const {
    const bool finite = i + 1 < layers_.size();
    return At(layers_[i], m, z, top_[i], top_[i + 1], finite);
  }

  std::vector<ElasticLayer> layers_;
  std::vector<double> top_;
  std::size_t n_ = 0;
  std::vector<double> x_;
};

// The five integrands (tension positive) of every point at m, each times the load term p a J1(m a).
using Values = std::vector<double>;

// On the surface the kernels of the top layer tend to those of its half-space, whose responses are
// known in closed form (SurfaceOfHalfSpace): there the difference is integrated. The Bessel functions
// are the C library's.
Values Integrands(Stack& stack, Stack* halfSpace, double a, double p, const std::vector<Point>& points, double m) {
  stack.Solve(m);
  if (halfSpace != nullptr) halfSpace->Solve(m);
  const double load = p * a * ::j1(m * a);
  Values out(5 * points.size());
  for (std::size_t k = 0; k < points.size(); ++k) {
    const Point& pt = points[k];
    std::array<double, 6> v = stack.Values(m, pt.z);
    if (pt.z == 0 && halfSpace != nullptr) {
      const std::array<double, 6> h = halfSpace->Values(m, 0);
      for (int q = 0; q < 6; ++q) v[q] -= h[q];
    }
    const double nu = stack.Layer(pt.z).nu;
    const double x = m * pt.r;
    const double j0 = ::j0(x), j1 = ::j1(x);
    const double j1x = x == 0 ? 0.5 : j1 / x;
    double* o = &out[5 * k];
    o[0] = load * v[2] * j0;
    o[1] = load * m * v[0] * j0;
    o[2] = load * m * (j0 * (nu * v[4] + (1 - nu) * v[5]) - v[5] * j1x);
    o[3] = load * m * (j0 * nu * (v[4] - v[5]) + v[5] * j1x);
    o[4] = load * m * v[1] * j1;
  }
  return out;
}

// 8-point Gauss-Legendre rule on (-1, 1).
constexpr double kGx[4] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267, 0.9602898564975363};
constexpr double kGw[4] = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};

Values Gauss(Stack& stack, Stack* halfSpace, double a, double p, const std::vector<Point>& points, double lo,
             double hi) {
  const double mid = (lo + hi) / 2, half = (hi - lo) / 2;
  Values sum(5 * points.size(), 0.0);
  for (int g = 0; g < 4; ++g)
    for (double sign : {-1.0, 1.0}) {
      const Values f = Integrands(stack, halfSpace, a, p, points, mid + sign * half * kGx[g]);
      for (std::size_t k = 0; k < sum.size(); ++k) sum[k] += kGw[g] * half * f[k];
    }
  return sum;
}

// The panel's integral, halved until the halves agree with the whole to 1E-10 of its absolute size
// or within `floor` (a millionth of a millionth of the pressure, or of the displacement it gives
// the softest layer: the rounding of the layer conditions at strong contrasts, which would keep the
// halves apart however narrow they get), at most twelve times (near m = 0 the conditions approach a
// singular system).
void Panel(Stack& stack, Stack* halfSpace, double a, double p, const std::vector<Point>& points, double lo, double hi,
           const Values& whole, const Values& floor, Values& total, int depth) {
  const double mid = (lo + hi) / 2;
  const Values left = Gauss(stack, halfSpace, a, p, points, lo, mid),
               right = Gauss(stack, halfSpace, a, p, points, mid, hi);
  bool settled = true;
  for (std::size_t k = 0; k < whole.size(); ++k) {
    const double both = left[k] + right[k];
    if (std::fabs(both - whole[k]) > 1e-10 * (std::fabs(left[k]) + std::fabs(right[k])) + floor[k]) settled = false;
  }
  if (settled || depth >= 12) {
    for (std::size_t k = 0; k < whole.size(); ++k) total[k] += left[k] + right[k];
    return;
  }
  Panel(stack, halfSpace, a, p, points, lo, mid, left, floor, total, depth + 1);
  Panel(stack, halfSpace, a, p, points, mid, hi, right, floor, total, depth + 1);
}

// The half-space on its surface under the pressure p on a circle of radius a (Boussinesq's solution
// summed over the circle): the deflection by the complete elliptic integrals, the stresses within
// the circle (1 + 2 nu) p / 2 both ways, beyond it -(1 - 2 nu) p a^2 / (2 r^2) radially and as much
// in compression tangentially; on the circle's edge the mean of both sides.
Responses SurfaceOfHalfSpace(const ElasticLayer& L, double a, double p, double r) {
  Responses h;
  const double c = 4 * (1 - L.nu * L.nu) * p / (M_PI * L.E);
  if (r <= a) {
    h.w = c * a * std::comp_ellint_2(r / a);
  } else {
    const double k = a / r;
    h.w = c * r * (std::comp_ellint_2(k) - (1 - k * k) * std::comp_ellint_1(k));
  }
  const double inside = (1 + 2 * L.nu) * p / 2, beyond = r > 0 ? (1 - 2 * L.nu) * p * a * a / (2 * r * r) : 0;
  if (r < a) {
    h.sz = p, h.sr = h.st = inside;
  } else if (r > a) {
    h.sr = -beyond, h.st = beyond;
  } else {
    h.sz = p / 2, h.sr = (inside - beyond) / 2, h.st = (inside + beyond) / 2;
  }
  return h;
}

}  // namespace

std::vector<Responses> ElasticResponses(const std::vector<ElasticLayer>& layers, double a, double p,
                                        const std::vector<Point>& points) {
  Stack stack(layers);
  // A surface point's kernels, less those of the half-space, die out as e^(-2 m h1).
  const bool layered = layers.size() > 1;
  Stack halfSpace(std::vector<ElasticLayer>{layers.front()});
  double rmax = 0, zmin = INFINITY;
  for (const Point& pt : points) {
    if (!(pt.z >= 0)) throw std::invalid_argument("the reference needs a depth");
    rmax = std::max(rmax, pt.r);
    zmin = std::min(zmin, pt.z > 0 ? pt.z : layered ? 2 * layers.front().h : INFINITY);
  }
  if (zmin == INFINITY) zmin = 1;  // the half-space's own surface: nothing to integrate
  // Panels of at most half the shortest period of J1(m a) J0(m r); near m = 0, where the deepest
  // interface shapes the kernels, narrower. The kernels die out as e^(-m z).
  const double width = M_PI / (2 * (a + rmax));
  const double near = stack.Deepest() > 0 ? 0.5 / stack.Deepest() : width;
  const double top = 40 / zmin;
  Values total(5 * points.size(), 0.0);
  double softest = INFINITY;
  for (const ElasticLayer& L : layers) softest = std::min(softest, L.E);
  Values floor(5 * points.size());
  for (std::size_t k = 0; k < floor.size(); ++k) floor[k] = 1e-12 * std::fabs(p) * (k % 5 == 0 ? a / softest : 1);
  for (double lo = 0; lo < top;) {
    const double hi = lo + std::min(width, std::max(near, 0.1 * lo));

    Stack* less = layered ? &halfSpace : nullptr;
    Panel(stack, less, a, p, points, lo, hi, Gauss(stack, less, a, p, points, lo, hi), floor, total, 0);
    lo = hi;
  }
  std::vector<Responses> out(points.size());
  for (std::size_t k = 0; k < points.size(); ++k) {
    const ElasticLayer& L = stack.Layer(points[k].z);
    Responses& r = out[k];
    const double* t = &total[5 * k];
    r.w = t[0];
    // Compression positive.
    r.sz = -t[1], r.sr = -t[2], r.st = -t[3], r.trz = -t[4];
    if (points[k].z == 0) {
      const Responses h = SurfaceOfHalfSpace(layers.front(), a, p, points[k].r);
      r.w += h.w, r.sz += h.sz, r.sr += h.sr, r.st += h.st;
    }
    r.ez = (r.sz - L.nu * (r.sr + r.st)) / L.E;
    r.er = (r.sr - L.nu * (r.st + r.sz)) / L.E;
    r.et = (r.st - L.nu * (r.sr + r.sz)) / L.E;
    r.grz = 2 * r.trz * (1 + L.nu) / L.E;
  }
  return out;
}

std::vector<ElasticLayer> ElasticLayersOf(const std::vector<Layer>& layers) {
  std::vector<ElasticLayer> elastic;
  for (const Layer& l : layers) elastic.push_back({l.th, l.E, l.nu, l.interface != 0});
  return elastic;
}

Responses ElasticResponses(const std::vector<ElasticLayer>& layers, double a, double p, Point point) {
  return ElasticResponses(layers, a, p, std::vector<Point>{point}).front();
}

std::vector<SeveralWheelValues> SeveralWheelResponses(const std::vector<ElasticLayer>& layers, double a, double p,
                                                      const std::vector<Place>& wheels,
                                                      const std::vector<Place>& points,
                                                      const std::vector<double>& depths) {
  // Each wheel's responses at its distance from each point, depth by depth: the kernels of a deep
  // point die out long before those of a shallow one.
  std::vector<std::vector<Responses>> each;
  for (double z : depths) {
    std::vector<Point> at;
    for (const Place& pt : points)
      for (const Place& w : wheels) at.push_back({std::hypot(pt.x - w.x, pt.y - w.y), z});
    each.push_back(ElasticResponses(layers, a, p, at));
  }
  Stack stack(layers);
  std::vector<SeveralWheelValues> out;
  for (std::size_t k = 0; k < points.size(); ++k)
    for (std::size_t i = 0; i < depths.size(); ++i) {
      const Place& pt = points[k];
      const double z = depths[i];
      double w = 0, sx = 0, sy = 0, sz = 0, txy = 0, tyz = 0, txz = 0;
      for (std::size_t j = 0; j < wheels.size(); ++j) {
        const Place& wheel = wheels[j];
        const Responses& r = each[i][k * wheels.size() + j];
        const double d = std::hypot(pt.x - wheel.x, pt.y - wheel.y);
        // On a wheel's axis the radial and tangential stresses are equal: any direction serves.
        const double c = d > 0 ? (pt.x - wheel.x) / d : 1, s = d > 0 ? (pt.y - wheel.y) / d : 0;
        w += r.w;
        sz += r.sz;
        sx += c * c * r.sr + s * s * r.st;
        sy += s * s * r.sr + c * c * r.st;
        txy += (r.sr - r.st) * c * s;
        tyz += s * r.trz;
        txz += c * r.trz;
      }
      const std::vector<double> e =
          pave::testing::SymmetricEigenvalues({sx, txy, txz, txy, sy, tyz, txz, tyz, sz}, 3);
      const ElasticLayer& L = stack.Layer(z);
      const double nu = L.nu, E = L.E;
      SeveralWheelValues v;
      v.w = w;
      v.sz = sz;
      v.major = e[2], v.minor = e[0], v.intermediate = e[1];
      v.ez = (sz - nu * (sx + sy)) / E;
      v.e1 = (e[2] - nu * (e[1] + e[0])) / E;
      v.e3 = (e[0] - nu * (e[1] + e[2])) / E;
      const double ex = (sx - nu * (sy + sz)) / E, ey = (sy - nu * (sx + sz)) / E, g = (1 + nu) * txy / E;
      v.eh = (ex + ey) / 2 - std::sqrt((ex - ey) * (ex - ey) / 4 + g * g);
      out.push_back(v);
    }
  return out;
}

}  // namespace pave::layered::testing
