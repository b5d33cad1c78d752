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

// The deflections w of an answer z of the problem.
std::vector<double> ContactDeflections(const std::vector<double>& c, const std::vector<double>& cf,
                                       const std::vector<ContactDowel>& dowels, const std::vector<double>& z);

}  // namespace pave::slab
