// The complementarity problem of the contact of slabs on their foundation, condensed on the vertical
// deflections of the n nodes, with the dowels of joints that have a gap. The unknowns z are the
// reactions r of the nodes, then for each dowel the force t+ it bears where the first node of its
// pair lies below the second by more than the gap, and t- the other way:
//   w = C (f - r - B t+ + B t-)                  the deflections, b = e(p) - e(q) a column of B
//   gap of a node  = c + F r - w                 >= 0, complementary to r
//   g - d + t+ / k = g - b' w + t+ / k           >= 0, complementary to t+
//   g + d + t- / k                               >= 0, complementary to t-
// C the slabs' compliance without the dowels' springs, F the flexibility of the foundation, c the
// initial gaps, k and g each dowel's spring and gap. The matrix is symmetric and, F and the 1 / k
// being definite, definite: the reactions and the dowels' forces are one answer.
#pragma once

#include <cstddef>
#include <vector>

#include "slab_analysis/complementarity.h"

namespace pave::slab {

struct ContactDowel {
  std::size_t p, q;  // the nodes of its pair, from 0
  double k, gap;
};

struct ContactProblem {
  std::vector<double> m, q;  // M row by row and q, of n + 2 D
};

// `c` and `f` n by n row by row (the compliance and the flexibility), `cf` = C times the loads, `gaps`
// the initial gaps of the nodes.
ContactProblem FormContactProblem(const std::vector<double>& c, const std::vector<double>& f,
                                  const std::vector<double>& cf, const std::vector<double>& gaps,
                                  const std::vector<ContactDowel>& dowels);

// The forces on the slabs' vertical deflections of an answer z of the problem: the reactions pushing
// up, each dowel's force on its two nodes.
std::vector<double> AnswerForces(std::size_t n, const std::vector<ContactDowel>& dowels, const std::vector<double>& z);

// The deflections w of an answer z of the problem.
std::vector<double> ContactDeflections(const std::vector<double>& c, const std::vector<double>& cf,
                                       const std::vector<ContactDowel>& dowels, const std::vector<double>& z);

// The answer of the problem whose compliance `c` holds the slabs' free motions by a spring `rest` at
// every node (c = (S + rest I)^-1, S the slabs' own stiffness), `loads` the loads condensed on the
// vertical deflections. Solved as a sequence of problems, each with the springs anchored at the
// deflections of the one before, from the undeflected slabs and the basis `start`: the springs carry
// ever less, and where the deflections no longer move they carry nothing, and the answer is that of
// the slabs alone. A spring of a fair share of the slabs' stiffness keeps each problem well
// conditioned, so that its shift decides nothing, not even the split of the force of a point shared by
// the nodes of several slabs, which only the joints' springs resist; a slab that nothing holds stays
// where the first problem rests it. No answer (not solved) where a problem of the sequence is not
// solved or the deflections still move after `rounds` problems.
// The share of the largest deflection by which the deflections may still move at the end.
inline constexpr double kAnchoredStill = 1e-12;

struct AnchoredContact {
  Complementarity solved;
  std::vector<double> w;  // the deflections
  int rounds = 0;
};
AnchoredContact SolveAnchored(const std::vector<double>& c, const std::vector<double>& flexibility,
                              const std::vector<double>& loads, const std::vector<double>& gaps,
                              const std::vector<ContactDowel>& dowels, double rest, std::vector<char> start,
                              int rounds = 500);

}  // namespace pave::slab
