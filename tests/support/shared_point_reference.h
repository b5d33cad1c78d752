// An independent solution of two slabs side by side with a shear-spring joint on an elastic
// half-space, written for the tests from the model alone: rectangular plate elements of twelve
// degrees of freedom (a complete cubic plus x^3 y and x y^3, integrated by Gauss points), the slabs'
// weight as nodal forces over each node's quarter of the elements around it, joint
// springs between facing nodes, the foundation's flexibility between points of its surface (a node's
// own term the point load averaged over its elements, the point load between two points; the two nodes
// of a joint pair one point, whose own term is the mean of theirs), and contact by an active set.
//
// Where two nodes lie over one point, those of them in contact share the point's stiffness: the
// stiffness over the points in contact is the inverse of their flexibility; a node in contact takes
// K(p, p) / c(p) on its diagonal and K(p, q) / (c(p) c(q)) with a node of another point q, c being the
// number of a point's nodes in contact, and nothing with the other node of its own point.
//
// Contact: a node in contact stays while the subgrade pushes it; a node out of contact comes back
// where its slab lies below the deflected surface, or where the other node of its point is in contact
// and it would push if it were in contact too (solved on trial, one node at a time).
//
// The same slabs on a dense liquid (Winkler): each node in contact on a spring of the modulus times
// its area, the subgrade's surface undeflected elsewhere, no point shared. The joint's springs may
// bear only beyond a gap: a pair of facing nodes then transmits the spring's force on what their
// relative deflection exceeds the gap by, and nothing within it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "support/dense_solve.h"

namespace pave::testing {

struct SharedPointPair {
  std::vector<double> xs, ys;  // grid of each slab, from 0; slab 2 lies to the right of slab 1
  double thick = 8, E = 4e6, nu = 0.15;
  double soilE = 15000, soilNu = 0.4;
  double spring = 5000;                     // shear spring of the joint per unit length
  double gap = 0;                           // the joint's springs bear beyond this relative deflection
  double subgrade = 0;                      // modulus of a dense liquid; 0: the half-space
  double weight = 0;                        // the slabs' weight per unit area
  std::vector<std::pair<int, double>> forces;  // node (numbered as the slab programs do), downward force

  // A pressure q over x1..x2, y1..y2 of a slab (0, 1) in its own coordinates, as forces at the corners of
  // the elements it covers: over each element's part the pressure times the part's area shared by the
  // element's bilinear shape functions, at the part's centre.
  void AddPressure(int slab, double x1, double x2, double y1, double y2, double q) {
    for (int i = 0; i + 1 < nx(); ++i)
      for (int j = 0; j + 1 < ny(); ++j) {
        const double ax = xs[static_cast<std::size_t>(i)], bx = xs[static_cast<std::size_t>(i + 1)];
        const double ay = ys[static_cast<std::size_t>(j)], by = ys[static_cast<std::size_t>(j + 1)];
        const double lx = std::max(x1, ax), hx = std::min(x2, bx), ly = std::max(y1, ay), hy = std::min(y2, by);
        if (!(hx > lx && hy > ly)) continue;
        const double u = ((lx + hx) / 2 - ax) / (bx - ax), v = ((ly + hy) / 2 - ay) / (by - ay);
        const double load = q * (hx - lx) * (hy - ly);
        forces.push_back({Node(slab, i, j), load * (1 - u) * (1 - v)});
        forces.push_back({Node(slab, i, j + 1), load * (1 - u) * v});
        forces.push_back({Node(slab, i + 1, j), load * u * (1 - v)});
        forces.push_back({Node(slab, i + 1, j + 1), load * u * v});
      }
  }

  int nx() const { return static_cast<int>(xs.size()); }
  int ny() const { return static_cast<int>(ys.size()); }
  int Nodes() const { return 2 * nx() * ny(); }
  // Node numbers from 1: slab s (0, 1), column i, row j, rows running fastest.
  int Node(int s, int i, int j) const { return s * nx() * ny() + i * ny() + j + 1; }
  double X(int n) const { const int k = (n - 1) % (nx() * ny()); return xs[static_cast<std::size_t>(k / ny())] + ((n - 1) / (nx() * ny())) * xs.back(); }
  double Y(int n) const { return ys[static_cast<std::size_t>((n - 1) % ny())]; }
  // The point of a node: slab 2's first column shares slab 1's last column's points.
  int Point(int n) const { return n > nx() * ny() && (n - 1 - nx() * ny()) / ny() == 0 ? Node(0, nx() - 1, (n - 1) % ny()) : n; }
  int Other(int n) const {
    if (Point(n) != n) return Point(n);
    const int k = n - 1;
    return k / ny() == nx() - 1 && k < nx() * ny() ? Node(1, 0, k % ny()) : 0;
  }
};

struct SharedPointAnswer {
  std::vector<double> w;         // deflection by node (index 1..), downward positive
  std::vector<double> dof;       // every degree of freedom: 3 (node - 1) + 0 w, + 1 dw/dy, + 2 -dw/dx
  std::vector<double> reaction;  // subgrade reaction by node
  std::vector<double> surface;   // deflection of the subgrade surface by node
  std::vector<double> shear;     // force of the joint on each pair, by the pair's row (0 ..)
  std::vector<char> contact;
  bool settled = false;
};

// The shear spring per unit length of dowels (diameter bd, spacing bs, across a joint of width wj,
// in concrete of support modulus sckv, of modulus e and Poisson's ratio nu): each dowel a beam on an
// elastic foundation in the concrete on either side, bent and sheared across the joint (the moment of
// inertia and the area of its section with the model's constants, pi/64 as .049 and pi as 3.1416).
inline double DowelSpring(double bd, double bs, double wj, double sckv, double e, double nu) {
  const double ei = e * 0.049 * bd * bd * bd * bd;
  const double beta = std::pow(sckv * bd / (4 * ei), 0.25);
  const double bending = (2 + beta * wj) / (4 * beta * beta * beta * ei);
  const double shear = 2 * (1 + nu) * wj / (e * 3.1416 * bd * bd / 4);
  return 1 / ((2 * bending + shear) * bs);
}

namespace shared_point_detail {

// Stiffness of one element 2a x 2b, dofs per corner (w, dw/dy, -dw/dx), corners (0,0) (0,2b) (2a,0) (2a,2b).
inline std::vector<double> Element(double a, double b, double D, double nu) {
  const double cx[4] = {0, 0, 2 * a, 2 * a}, cy[4] = {0, 2 * b, 0, 2 * b};
  // Terms x^p y^q of the polynomial.
  const int p[12] = {0, 1, 0, 2, 1, 0, 3, 2, 1, 0, 3, 1}, q[12] = {0, 0, 1, 0, 1, 2, 0, 1, 2, 3, 1, 3};
  auto pw = [](double v, int e) { return e < 0 ? 0.0 : std::pow(v, e); };
  std::vector<double> A(144), C(144, 0);
  for (int c = 0; c < 4; ++c)
    for (int t = 0; t < 12; ++t) {
      A[static_cast<std::size_t>(3 * c + 12 * t)] = pw(cx[c], p[t]) * pw(cy[c], q[t]);
      A[static_cast<std::size_t>(3 * c + 1 + 12 * t)] = q[t] * pw(cx[c], p[t]) * pw(cy[c], q[t] - 1);
      A[static_cast<std::size_t>(3 * c + 2 + 12 * t)] = -p[t] * pw(cx[c], p[t] - 1) * pw(cy[c], q[t]);
    }
  for (int i = 0; i < 12; ++i) C[static_cast<std::size_t>(i + 12 * i)] = 1;
  SolveDense(A, C, 12, 12);  // C: coefficients of each dof's shape function, column by column
  const double g[3] = {-std::sqrt(0.6), 0, std::sqrt(0.6)}, wg[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
  std::vector<double> K(144, 0);
  for (int gi = 0; gi < 3; ++gi)
    for (int gj = 0; gj < 3; ++gj) {
      const double x = a * (1 + g[gi]), y = b * (1 + g[gj]), wt = wg[gi] * wg[gj] * a * b;
      double k[3][12] = {};
      for (int d = 0; d < 12; ++d)
        for (int t = 0; t < 12; ++t) {
          const double c = C[static_cast<std::size_t>(t + 12 * d)];
          k[0][d] += c * p[t] * (p[t] - 1) * pw(x, p[t] - 2) * pw(y, q[t]);
          k[1][d] += c * q[t] * (q[t] - 1) * pw(x, p[t]) * pw(y, q[t] - 2);
          k[2][d] += c * 2 * p[t] * q[t] * pw(x, p[t] - 1) * pw(y, q[t] - 1);
        }
      for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j)
          K[static_cast<std::size_t>(i + 12 * j)] +=
              wt * D * (k[0][i] * k[0][j] + k[1][i] * k[1][j] + nu * (k[0][i] * k[1][j] + k[1][i] * k[0][j]) +
                        (1 - nu) / 2 * k[2][i] * k[2][j]);
    }
  return K;
}

// The point load integrated over a 2a x 2b rectangle with the point at a corner, by 5 x 5 Gauss
// points, over twice the rectangle's area: a node takes four such terms from each slab corner element,
// twice the sum of its two along an edge and the sum of its four inside.
inline double CornerTerm(double a, double b, double E, double nu) {
  const double g[5] = {-0.9061798459386640, -0.5384693101056831, 0, 0.5384693101056831, 0.9061798459386640};
  const double wg[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889, 0.4786286704993665, 0.2369268850561891};
  double sum = 0;
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) sum += wg[i] * wg[j] / 8 / std::hypot((1 + g[i]) * a, (1 + g[j]) * b);
  return (1 - nu * nu) / (M_PI * E) * sum;
}

}  // namespace shared_point_detail

namespace shared_point_detail {

// The plates' stiffness over every degree of freedom (column by column) and each node's area.
inline void PlateStiffness(const SharedPointPair& m, std::vector<double>& plate, std::vector<double>& area) {
  const int nn = m.Nodes(), nx = m.nx(), ny = m.ny();
  const auto N = static_cast<std::size_t>(3 * nn);
  plate.assign(N * N, 0);
  area.assign(static_cast<std::size_t>(nn) + 1, 0);
  const double D = m.E * m.thick * m.thick * m.thick / (12 * (1 - m.nu * m.nu));
  for (int s = 0; s < 2; ++s)
    for (int i = 0; i + 1 < nx; ++i)
      for (int j = 0; j + 1 < ny; ++j) {
        const double a = (m.xs[static_cast<std::size_t>(i + 1)] - m.xs[static_cast<std::size_t>(i)]) / 2;
        const double b = (m.ys[static_cast<std::size_t>(j + 1)] - m.ys[static_cast<std::size_t>(j)]) / 2;
        const std::vector<double> K = Element(a, b, D, m.nu);
        const int corner[4] = {m.Node(s, i, j), m.Node(s, i, j + 1), m.Node(s, i + 1, j), m.Node(s, i + 1, j + 1)};
        for (const int c : corner) area[static_cast<std::size_t>(c)] += a * b;
        for (int ci = 0; ci < 4; ++ci)
          for (int cj = 0; cj < 4; ++cj)
            for (int di = 0; di < 3; ++di)
              for (int dj = 0; dj < 3; ++dj)
                plate[static_cast<std::size_t>(3 * (corner[ci] - 1) + di) + N * static_cast<std::size_t>(3 * (corner[cj] - 1) + dj)] +=
                    K[static_cast<std::size_t>(3 * ci + di + 12 * (3 * cj + dj))];
      }
}

// A pair of facing nodes across the joint: their vertical degrees of freedom and the spring over the
// pair's share of the joint's length.
struct JointPair {
  std::size_t p, q;
  double k;
};

inline std::vector<JointPair> JointPairs(const SharedPointPair& m) {
  const int nx = m.nx(), ny = m.ny();
  std::vector<JointPair> pairs;
  for (int j = 0; j < ny; ++j) {
    const double lo = j == 0 ? 0 : m.ys[static_cast<std::size_t>(j - 1)], hi = j + 1 == ny ? m.ys.back() : m.ys[static_cast<std::size_t>(j + 1)];
    pairs.push_back({static_cast<std::size_t>(3 * (m.Node(0, nx - 1, j) - 1)), static_cast<std::size_t>(3 * (m.Node(1, 0, j) - 1)),
                     m.spring * (hi - lo) / 2});
  }
  return pairs;
}

// The loads on the vertical degrees of freedom: the forces and the weight over each node's area.
inline std::vector<double> PairLoads(const SharedPointPair& m, const std::vector<double>& area) {
  std::vector<double> f(static_cast<std::size_t>(3 * m.Nodes()), 0);
  for (const auto& [n, force] : m.forces) f[static_cast<std::size_t>(3 * (n - 1))] += force;
  for (int n = 1; n <= m.Nodes(); ++n) f[static_cast<std::size_t>(3 * (n - 1))] += m.weight * area[static_cast<std::size_t>(n)];
  return f;
}

// The flexibility of the half-space between the points of nodes a and b: the point load between two
// points, a node's own term averaged over its elements, the mean of a pair's own terms at a point
// where two nodes lie.
class PointFlexibility {
 public:
  explicit PointFlexibility(const SharedPointPair& m) : m_(m), fd_(static_cast<std::size_t>(m.Nodes()) + 1, 0) {
    const int nx = m.nx(), ny = m.ny();
    for (int n = 1; n <= m.Nodes(); ++n) {
      const int k = (n - 1) % (nx * ny), i = k / ny, j = k % ny;
      for (int di = -1; di <= 0; ++di)
        for (int dj = -1; dj <= 0; ++dj) {
          const int ei = i + di, ej = j + dj;
          if (ei < 0 || ej < 0 || ei + 1 >= nx || ej + 1 >= ny) continue;
          fd_[static_cast<std::size_t>(n)] += CornerTerm((m.xs[static_cast<std::size_t>(ei + 1)] - m.xs[static_cast<std::size_t>(ei)]) / 2,
                                                         (m.ys[static_cast<std::size_t>(ej + 1)] - m.ys[static_cast<std::size_t>(ej)]) / 2, m.soilE, m.soilNu);
        }
      const bool corner = (i == 0 || i == nx - 1) && (j == 0 || j == ny - 1), edge = i == 0 || i == nx - 1 || j == 0 || j == ny - 1;
      fd_[static_cast<std::size_t>(n)] *= corner ? 4 : edge ? 2 : 1;
    }
  }
  double operator()(int a, int b) const {
    if (m_.subgrade > 0) return 0.0;
    const int p = m_.Point(a), q = m_.Point(b);
    if (p == q) return m_.Other(p) != 0 ? (fd_[static_cast<std::size_t>(p)] + fd_[static_cast<std::size_t>(m_.Other(p))]) / 2 : fd_[static_cast<std::size_t>(p)];
    return (1 - m_.soilNu * m_.soilNu) / (M_PI * m_.soilE * std::hypot(m_.X(p) - m_.X(q), m_.Y(p) - m_.Y(q)));
  }

 private:
  const SharedPointPair& m_;
  std::vector<double> fd_;
};

}  // namespace shared_point_detail

// The answer for the contact given by `contact` (index 1..), or, with `settle`, the contact the rules
// settle in from that start.
inline SharedPointAnswer SolveSharedPointPair(const SharedPointPair& m, std::vector<char> contact, bool settle) {
  using namespace shared_point_detail;
  const int nn = m.Nodes();
  const auto N = static_cast<std::size_t>(3 * nn);
  std::vector<double> plate, area;
  PlateStiffness(m, plate, area);
  using Pair = JointPair;
  const std::vector<Pair> pairs = JointPairs(m);
  // Which way each pair bears (+1 the first node below the second by more than the gap, -1 above it,
  // 0 within it); without a gap every pair bears.
  std::vector<int> bearing(pairs.size(), 1);
  const PointFlexibility flex(m);

  auto solve = [&](const std::vector<char>& in) {
    SharedPointAnswer ans;
    std::vector<int> points, count(static_cast<std::size_t>(nn) + 1, 0);
    for (int n = 1; n <= nn; ++n)
      if (in[static_cast<std::size_t>(n)] && count[static_cast<std::size_t>(m.Point(n))]++ == 0) points.push_back(m.Point(n));
    const std::size_t np = points.size();
    std::vector<double> F(np * np), Kp(np * np, 0);
    for (std::size_t i = 0; i < np; ++i) {
      Kp[i + np * i] = 1;
      for (std::size_t j = 0; j < np; ++j) F[i + np * j] = flex(points[i], points[j]);
    }
    if (m.subgrade == 0) SolveDense(F, Kp, np, np);
    std::vector<std::size_t> at(static_cast<std::size_t>(nn) + 1, 0);
    for (std::size_t i = 0; i < np; ++i) at[static_cast<std::size_t>(points[i])] = i;
    auto kf = [&](int a, int b) {
      if (m.subgrade > 0) return a == b ? m.subgrade * area[static_cast<std::size_t>(a)] : 0.0;
      const int p = m.Point(a), q = m.Point(b);
      if (p == q && a != b) return 0.0;
      return Kp[at[static_cast<std::size_t>(p)] + np * at[static_cast<std::size_t>(q)]] /
             (count[static_cast<std::size_t>(p)] * (p == q ? 1 : count[static_cast<std::size_t>(q)]));
    };
    std::vector<double> A = plate, f(N, 0);
    for (std::size_t k = 0; k < pairs.size(); ++k) {
      if (bearing[k] == 0) continue;
      const Pair& j = pairs[k];
      A[j.p + N * j.p] += j.k, A[j.q + N * j.q] += j.k, A[j.p + N * j.q] -= j.k, A[j.q + N * j.p] -= j.k;
      f[j.p] += j.k * bearing[k] * m.gap, f[j.q] -= j.k * bearing[k] * m.gap;
    }
    for (int a = 1; a <= nn; ++a)
      for (int b = 1; b <= nn; ++b)
        if (in[static_cast<std::size_t>(a)] && in[static_cast<std::size_t>(b)])
          A[static_cast<std::size_t>(3 * (a - 1)) + N * static_cast<std::size_t>(3 * (b - 1))] += kf(a, b);
    const std::vector<double> loads = PairLoads(m, area);
    for (std::size_t i = 0; i < N; ++i) f[i] += loads[i];
    SolveDense(A, f, N);
    ans.dof = f;
    ans.w.assign(static_cast<std::size_t>(nn) + 1, 0);
    ans.reaction.assign(static_cast<std::size_t>(nn) + 1, 0);
    ans.surface.assign(static_cast<std::size_t>(nn) + 1, 0);
    for (int n = 1; n <= nn; ++n) ans.w[static_cast<std::size_t>(n)] = f[static_cast<std::size_t>(3 * (n - 1))];
    for (int a = 1; a <= nn; ++a)
      for (int b = 1; b <= nn; ++b)
        if (in[static_cast<std::size_t>(a)] && in[static_cast<std::size_t>(b)])
          ans.reaction[static_cast<std::size_t>(a)] += kf(a, b) * ans.w[static_cast<std::size_t>(b)];
    for (int a = 1; a <= nn; ++a)
      for (int b = 1; b <= nn; ++b) ans.surface[static_cast<std::size_t>(a)] += ans.reaction[static_cast<std::size_t>(b)] * flex(a, b);
    for (std::size_t k = 0; k < pairs.size(); ++k)
      ans.shear.push_back(bearing[k] == 0 ? 0.0 : -pairs[k].k * (f[pairs[k].p] - f[pairs[k].q] - bearing[k] * m.gap));
    ans.contact = in;
    return ans;
  };

  // A reaction below the rounding of the solution is none: the node touches.
  double load = 0;
  for (const auto& force : m.forces) load += std::fabs(force.second);
  for (int n = 1; n <= nn; ++n) load += m.weight * area[static_cast<std::size_t>(n)];
  const double touch = 1e-9 * load;
  if (m.gap > 0) bearing.assign(pairs.size(), 0);
  SharedPointAnswer ans = solve(contact);
  for (int round = 0; settle && round < 100; ++round) {
    std::vector<char> next = contact;
    for (int n = 1; n <= nn; ++n) {
      const auto i = static_cast<std::size_t>(n);
      if (contact[i]) {
        next[i] = ans.reaction[i] > -touch;
      } else if (ans.w[i] - ans.surface[i] > 1e-9) {
        next[i] = 1;
      } else if (m.subgrade == 0 && m.Other(n) != 0 && contact[static_cast<std::size_t>(m.Other(n))]) {
        std::vector<char> trial = contact;
        trial[i] = 1;
        next[i] = solve(trial).reaction[i] > 0;
      }
    }
    std::vector<int> bears = bearing;
    for (std::size_t k = 0; k < pairs.size() && m.gap > 0; ++k) {
      const double d = ans.dof[pairs[k].p] - ans.dof[pairs[k].q];
      bears[k] = d > m.gap ? 1 : d < -m.gap ? -1 : 0;
    }
    if (next == contact && bears == bearing) {
      ans.settled = true;
      break;
    }
    contact = next;
    bearing = bears;
    ans = solve(contact);
  }
  return ans;
}

}  // namespace pave::testing
