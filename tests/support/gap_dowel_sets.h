// The answers of the contact of slabs joined by dowels with a gap, condensed on n vertical
// deflections, found by trying every contact set and every state of every dowel (bearing one way,
// the other, or free within its gap): for each, the deflections and reactions are solved from the
// balance of the slabs in displacements,
//   S w + sum over bearing dowels k b (b' w - s g) + r = f,  r = 0 off the contact set,
//   w = c + F r on it,
// and kept where every condition holds: reactions >= 0, no node off the set below the subgrade
// (c + F r - w >= 0), and each dowel's relative deflection d = b' w beyond its gap the way it bears,
// within it where it is free. S the slabs' stiffness, F the foundation's flexibility, c the initial
// gaps, b = e(p) - e(q). 2^n 3^D trials, so for a few nodes and dowels only.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "support/complementarity_sets.h"

namespace pave::testing {

struct GapDowelModel {
  std::size_t n = 0;
  std::vector<double> stiffness, flexibility;  // S and F, n by n row by row
  std::vector<double> loads, gaps;             // f and c
  struct Dowel {
    std::size_t p, q;
    double k, gap;
  };
  std::vector<Dowel> dowels;
};

struct GapDowelAnswer {
  std::vector<double> w, reaction;
  std::vector<double> force;  // each dowel's: k (d - g) bearing with d > g, k (d + g) with d < -g, else 0
};

inline std::vector<GapDowelAnswer> EveryGapDowelAnswer(const GapDowelModel& m, double tolerance = 1e-9) {
  const std::size_t n = m.n, nd = m.dowels.size();
  std::size_t states = 1;
  for (std::size_t a = 0; a < nd; ++a) states *= 3;
  double scale = 0;
  for (const double v : m.loads) scale += std::fabs(v);
  std::vector<GapDowelAnswer> answers;
  for (unsigned long set = 0; set < (1UL << n); ++set)
    for (std::size_t code = 0; code < states; ++code) {
      std::vector<int> bears(nd);
      for (std::size_t a = 0, c = code; a < nd; ++a, c /= 3) bears[a] = static_cast<int>(c % 3) - 1;
      std::vector<std::size_t> in;
      for (std::size_t i = 0; i < n; ++i)
        if (set >> i & 1UL) in.push_back(i);
      // Unknowns: w (n), then the reactions of the set.
      const std::size_t k = n + in.size();
      std::vector<double> a(k * k, 0.0), b(k, 0.0);
      for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) a[i * k + j] = m.stiffness[i * n + j];
        b[i] = m.loads[i];
      }
      for (std::size_t d = 0; d < nd; ++d) {
        if (bears[d] == 0) continue;
        const GapDowelModel::Dowel& dw = m.dowels[d];
        a[dw.p * k + dw.p] += dw.k, a[dw.q * k + dw.q] += dw.k;
        a[dw.p * k + dw.q] -= dw.k, a[dw.q * k + dw.p] -= dw.k;
        b[dw.p] += dw.k * bears[d] * dw.gap, b[dw.q] -= dw.k * bears[d] * dw.gap;
      }
      for (std::size_t r = 0; r < in.size(); ++r) {
        a[in[r] * k + n + r] = 1;
        // w - F r = c at the nodes of the set.
        a[(n + r) * k + in[r]] = 1;
        for (std::size_t s = 0; s < in.size(); ++s) a[(n + r) * k + n + s] = -m.flexibility[in[r] * n + in[s]];
        b[n + r] = m.gaps[in[r]];
      }
      if (!SolveRegular(a, b, k)) continue;
      GapDowelAnswer answer{std::vector<double>(b.begin(), b.begin() + static_cast<long>(n)), std::vector<double>(n, 0.0), {}};
      for (std::size_t r = 0; r < in.size(); ++r) answer.reaction[in[r]] = b[n + r];
      bool holds = true;
      for (std::size_t i = 0; i < n && holds; ++i) {
        double gap = m.gaps[i] - answer.w[i];
        for (std::size_t j = 0; j < n; ++j) gap += m.flexibility[i * n + j] * answer.reaction[j];
        if (answer.reaction[i] < -tolerance * scale || gap < -tolerance * (1 + std::fabs(answer.w[i]))) holds = false;
      }
      for (std::size_t d = 0; d < nd && holds; ++d) {
        const GapDowelModel::Dowel& dw = m.dowels[d];
        const double rel = answer.w[dw.p] - answer.w[dw.q], slack = tolerance * (1 + std::fabs(rel));
        if (bears[d] == 1 ? rel < dw.gap - slack : bears[d] == -1 ? rel > -dw.gap + slack : std::fabs(rel) > dw.gap + slack)
          holds = false;
        answer.force.push_back(bears[d] == 0 ? 0.0 : dw.k * (rel - bears[d] * dw.gap));
      }
      if (holds) answers.push_back(answer);
    }
  return answers;
}

}  // namespace pave::testing
