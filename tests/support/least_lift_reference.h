// The plane of least squared lift of slabs that carry nothing, found by trying every set of conditions
// that may hold as equalities: the conditions are linear in the planes' terms (a, b, c of each slab),
// A u <= b, and the optimum of a convex least-squares problem is the least-squares solution on the
// affine set of the conditions active there. So for every set of at most as many conditions as there
// are terms, the sum of squares is minimised with the set held as equalities (its normal equations
// bordered by the set, by Gauss-Jordan elimination with complete pivoting), and of the solutions that
// meet every condition the one of least sum is kept. Exact up to the rounding and independent of any
// pivoting rule; for a few conditions only.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "support/complementarity_sets.h"

namespace pave::testing {

struct LeastLiftModel {
  std::size_t terms = 0;                    // unknowns u
  std::vector<std::vector<double>> rows;    // the sum of squares is sum (target - row' u)^2
  std::vector<double> targets;
  std::vector<std::vector<double>> limits;  // the conditions limit' u <= bound
  std::vector<double> bounds;
};

// The optimum u; empty where no u meets the conditions (or the sum does not fix u).
inline std::vector<double> LeastLiftByEverySet(const LeastLiftModel& m, double tolerance = 1e-9) {
  const std::size_t t = m.terms, c = m.bounds.size();
  std::vector<double> best;
  double least = 0;
  std::vector<std::size_t> set;
  // Every subset of at most t conditions, in lexicographic order.
  auto tryset = [&]() {
    const std::size_t k = set.size(), size = t + k;
    std::vector<double> a(size * size, 0.0), rhs(size, 0.0);
    for (std::size_t r = 0; r < m.rows.size(); ++r)
      for (std::size_t i = 0; i < t; ++i) {
        rhs[i] += m.targets[r] * m.rows[r][i];
        for (std::size_t j = 0; j < t; ++j) a[i * size + j] += m.rows[r][i] * m.rows[r][j];
      }
    for (std::size_t e = 0; e < k; ++e) {
      for (std::size_t i = 0; i < t; ++i) a[(t + e) * size + i] = a[i * size + t + e] = m.limits[set[e]][i];
      rhs[t + e] = m.bounds[set[e]];
    }
    if (!SolveRegular(a, rhs, size)) return;
    std::vector<double> u(rhs.begin(), rhs.begin() + static_cast<long>(t));
    for (std::size_t i = 0; i < c; ++i) {
      double v = 0, terms = std::fabs(m.bounds[i]);
      for (std::size_t j = 0; j < t; ++j) v += m.limits[i][j] * u[j], terms += std::fabs(m.limits[i][j] * u[j]);
      if (v > m.bounds[i] + tolerance * (terms + 1)) return;
    }
    double sum = 0;
    for (std::size_t r = 0; r < m.rows.size(); ++r) {
      double v = m.targets[r];
      for (std::size_t j = 0; j < t; ++j) v -= m.rows[r][j] * u[j];
      sum += v * v;
    }
    if (best.empty() || sum < least) best = u, least = sum;
  };
  // Depth-first over the subsets: each extends the last by a later condition.
  auto walk = [&](auto&& self, std::size_t from) -> void {
    tryset();
    if (set.size() == t) return;
    for (std::size_t i = from; i < c; ++i) {
      set.push_back(i);
      self(self, i + 1);
      set.pop_back();
    }
  };
  walk(walk, 0);
  return best;
}

// The same optimum by another road, for problems of many conditions: Hildreth's ascent of the dual,
// one multiplier at a time (each m_i >= 0 set to the best for the others, u = H^-1 (g - A'm)), a
// number of sweeps over the conditions. Empty where the sum does not fix u.
inline std::vector<double> LeastLiftByDualAscent(const LeastLiftModel& m, int sweeps = 20000) {
  const std::size_t t = m.terms, c = m.bounds.size();
  std::vector<double> h(t * t, 0.0), g(t, 0.0);
  for (std::size_t r = 0; r < m.rows.size(); ++r)
    for (std::size_t i = 0; i < t; ++i) {
      g[i] += m.targets[r] * m.rows[r][i];
      for (std::size_t j = 0; j < t; ++j) h[i * t + j] += m.rows[r][i] * m.rows[r][j];
    }
  // H^-1 a of each condition, and H^-1 g.
  auto solve = [&](std::vector<double> rhs) {
    std::vector<double> a = h;
    if (!SolveRegular(a, rhs, t)) rhs.clear();
    return rhs;
  };
  std::vector<double> u = solve(g);
  if (u.empty()) return {};
  std::vector<std::vector<double>> hat(c);
  std::vector<double> self(c), multiplier(c, 0.0);
  for (std::size_t i = 0; i < c; ++i) {
    hat[i] = solve(m.limits[i]);
    for (std::size_t j = 0; j < t; ++j) self[i] += m.limits[i][j] * hat[i][j];
  }
  for (int sweep = 0; sweep < sweeps; ++sweep)
    for (std::size_t i = 0; i < c; ++i) {
      if (self[i] <= 0) continue;
      double v = -m.bounds[i];
      for (std::size_t j = 0; j < t; ++j) v += m.limits[i][j] * u[j];
      const double next = std::max(0.0, multiplier[i] + v / self[i]), step = next - multiplier[i];
      multiplier[i] = next;
      for (std::size_t j = 0; j < t; ++j) u[j] -= step * hat[i][j];
    }
  return u;
}

}  // namespace pave::testing
