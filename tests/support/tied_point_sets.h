// Every contact of two jointed slabs on a half-space tried in turn, solved in displacements, where the
// nodes over one point of the foundation that are in contact deflect with the point's one surface and
// their reactions add to the point's force. The nodes of a point in contact are tied: the first of
// them carries the point's vertical deflection, the others follow it. The foundation's stiffness over
// the points in contact is the inverse of their flexibility; each node's reaction is what its slab's
// equilibrium leaves at its vertical deflection (the load less the plate's and the joint's forces).
//
// A contact is an answer where every node in contact is pushed (its reaction not below -tol times
// the loads) and every node out of contact lies on or above its point's surface (by no more than
// `lift`), and the reactions balance the loads. The slabs are those of shared_point_reference.h,
// whose joints have no gap.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "support/dense_solve.h"
#include "support/shared_point_reference.h"

namespace pave::testing {

struct TiedPointAnswer {
  std::vector<char> contact;                  // by node (index 1..)
  std::vector<double> w, reaction, surface;   // by node (index 1..), downward positive
  std::vector<double> dof;                    // every degree of freedom, as SharedPointAnswer's
};

namespace tied_point_detail {

// The answer of one contact, or an empty contact where its system is singular.
inline TiedPointAnswer SolveTied(const SharedPointPair& m, const std::vector<double>& stiffness, const std::vector<double>& loads,
                                 const shared_point_detail::PointFlexibility& flex, const std::vector<char>& in) {
  const int nn = m.Nodes();
  const auto N = static_cast<std::size_t>(3 * nn);
  // Each degree of freedom's unknown: a tied node's vertical deflection is its point's first node's.
  std::vector<int> first(static_cast<std::size_t>(nn) + 1, 0), points;
  for (int n = 1; n <= nn; ++n)
    if (in[static_cast<std::size_t>(n)] && first[static_cast<std::size_t>(m.Point(n))] == 0) {
      first[static_cast<std::size_t>(m.Point(n))] = n;
      points.push_back(m.Point(n));
    }
  std::vector<std::size_t> unknown(N);
  std::vector<char> kept(N, 1);
  for (int n = 1; n <= nn; ++n) {
    const auto v = static_cast<std::size_t>(3 * (n - 1));
    const int lead = first[static_cast<std::size_t>(m.Point(n))];
    if (in[static_cast<std::size_t>(n)] && lead != n) kept[v] = 0;
  }
  std::vector<std::size_t> index(N, 0);
  std::size_t size = 0;
  for (std::size_t d = 0; d < N; ++d)
    if (kept[d]) index[d] = size++;
  for (int n = 1; n <= nn; ++n)
    for (std::size_t d = 0; d < 3; ++d) {
      const auto dof = static_cast<std::size_t>(3 * (n - 1)) + d;
      unknown[dof] = kept[dof] ? index[dof] : index[static_cast<std::size_t>(3 * (first[static_cast<std::size_t>(m.Point(n))] - 1))];
    }
  std::vector<double> a(size * size, 0), f(size, 0);
  for (std::size_t i = 0; i < N; ++i) {
    f[unknown[i]] += loads[i];
    for (std::size_t j = 0; j < N; ++j) a[unknown[i] + size * unknown[j]] += stiffness[i + N * j];
  }
  // The foundation's stiffness between the points in contact, on their first nodes' deflections.
  const std::size_t np = points.size();
  std::vector<double> F(np * np), K(np * np, 0);
  for (std::size_t i = 0; i < np; ++i) {
    K[i + np * i] = 1;
    for (std::size_t j = 0; j < np; ++j) F[i + np * j] = flex(points[i], points[j]);
  }
  if (np > 0 && !SolveDense(F, K, np, np)) return {};
  auto vertical = [&](int point) { return unknown[static_cast<std::size_t>(3 * (first[static_cast<std::size_t>(point)] - 1))]; };
  for (std::size_t i = 0; i < np; ++i)
    for (std::size_t j = 0; j < np; ++j) a[vertical(points[i]) + size * vertical(points[j])] += K[i + np * j];
  if (!SolveDense(a, f, size)) return {};
  std::vector<double> u(N);
  for (std::size_t d = 0; d < N; ++d) u[d] = f[unknown[d]];
  TiedPointAnswer ans{in, std::vector<double>(static_cast<std::size_t>(nn) + 1, 0), std::vector<double>(static_cast<std::size_t>(nn) + 1, 0),
                      std::vector<double>(static_cast<std::size_t>(nn) + 1, 0), {}};
  ans.dof = u;
  for (int n = 1; n <= nn; ++n) {
    const auto v = static_cast<std::size_t>(3 * (n - 1));
    ans.w[static_cast<std::size_t>(n)] = u[v];
    double r = loads[v];
    for (std::size_t j = 0; j < N; ++j) r -= stiffness[v + N * j] * u[j];
    ans.reaction[static_cast<std::size_t>(n)] = r;
  }
  for (int a2 = 1; a2 <= nn; ++a2)
    for (int b = 1; b <= nn; ++b)
      if (in[static_cast<std::size_t>(b)]) ans.surface[static_cast<std::size_t>(a2)] += flex(a2, b) * ans.reaction[static_cast<std::size_t>(b)];
  return ans;
}

}  // namespace tied_point_detail

// The plates' and the joint's stiffness over every degree of freedom (column by column), and the loads.
inline void TiedPairSystem(const SharedPointPair& m, std::vector<double>& stiffness, std::vector<double>& loads) {
  using namespace shared_point_detail;
  std::vector<double> area;
  PlateStiffness(m, stiffness, area);
  const std::size_t N = static_cast<std::size_t>(3 * m.Nodes());
  for (const JointPair& j : JointPairs(m)) {
    stiffness[j.p + N * j.p] += j.k, stiffness[j.q + N * j.q] += j.k;
    stiffness[j.p + N * j.q] -= j.k, stiffness[j.q + N * j.p] -= j.k;
  }
  loads = PairLoads(m, area);
}

// The answer found by changing, from full contact, the node that breaks its condition the most (a
// node in contact that pulls leaves, one out of contact below its point's surface comes back), where
// there are too many nodes to try every contact; empty where no answer is reached in `most` changes.
// The problem being definite, a contact that meets every condition is the one answer.
inline TiedPointAnswer TiedPointAnswerByChanges(const SharedPointPair& m, int most = 200) {
  const int nn = m.Nodes();
  std::vector<double> stiffness, loads;
  TiedPairSystem(m, stiffness, loads);
  const shared_point_detail::PointFlexibility flex(m);
  std::vector<char> in(static_cast<std::size_t>(nn) + 1, 1);
  in[0] = 0;
  for (int change = 0; change < most; ++change) {
    const TiedPointAnswer ans = tied_point_detail::SolveTied(m, stiffness, loads, flex, in);
    if (ans.contact.empty()) return {};
    int worst = 0;
    double by = 0, largest = 0;
    for (int n = 1; n <= nn; ++n) largest = std::max(largest, std::fabs(ans.w[static_cast<std::size_t>(n)]));
    for (int n = 1; n <= nn; ++n) {
      const auto i = static_cast<std::size_t>(n);
      // A pull as a deflection: over the point's own flexibility.
      const double broken = in[i] ? -ans.reaction[i] * flex(m.Point(n), m.Point(n)) : ans.w[i] - ans.surface[i];
      if (broken > by) by = broken, worst = n;
    }
    if (worst == 0 || by <= 1e-9 * largest) return ans;
    in[static_cast<std::size_t>(worst)] = !in[static_cast<std::size_t>(worst)];
  }
  return {};
}

// Every contact that is an answer. Where nodes touch at nil reaction, or a slab that carries nothing
// may rest in more than one place, several contacts give the same reactions; the list holds each set
// of reactions once (the first contact that gives it).
inline std::vector<TiedPointAnswer> TiedPointAnswers(const SharedPointPair& m, double tol = 1e-9, double lift = 1e-9) {
  const int nn = m.Nodes();
  std::vector<double> stiffness, loads;
  TiedPairSystem(m, stiffness, loads);
  const shared_point_detail::PointFlexibility flex(m);
  double total = 0, scale = 0;
  for (int n = 1; n <= nn; ++n) {
    total += loads[static_cast<std::size_t>(3 * (n - 1))];
    scale += std::fabs(loads[static_cast<std::size_t>(3 * (n - 1))]);
  }
  std::vector<TiedPointAnswer> answers;
  for (unsigned long set = 1; set < (1UL << nn); ++set) {
    std::vector<char> in(static_cast<std::size_t>(nn) + 1, 0);
    for (int n = 1; n <= nn; ++n) in[static_cast<std::size_t>(n)] = (set >> (n - 1)) & 1UL;
    const TiedPointAnswer ans = tied_point_detail::SolveTied(m, stiffness, loads, flex, in);
    if (ans.contact.empty()) continue;
    bool meets = true;
    double sum = 0;
    for (int n = 1; n <= nn && meets; ++n) {
      const auto i = static_cast<std::size_t>(n);
      if (in[i]) {
        meets = ans.reaction[i] >= -tol * scale;
        sum += ans.reaction[i];
      } else {
        meets = std::fabs(ans.reaction[i]) <= tol * scale && ans.w[i] - ans.surface[i] <= lift;
      }
    }
    if (!meets || std::fabs(sum - total) > 1e-6 * scale) continue;
    bool known = false;
    for (const TiedPointAnswer& a : answers) {
      bool same = true;
      for (int n = 1; n <= nn && same; ++n)
        same = std::fabs(a.reaction[static_cast<std::size_t>(n)] - ans.reaction[static_cast<std::size_t>(n)]) <= 1e-6 * scale;
      known = known || same;
    }
    if (!known) answers.push_back(ans);
  }
  return answers;
}

}  // namespace pave::testing
