// The linear complementarity problem of a symmetric positive (semi)definite matrix: find z with
//   z >= 0,  w = q + M z >= 0,  z_i w_i = 0 for every i.
// Solved by principal pivoting with the least-index rule: the variables z_i of a basis are solved
// from w_i = 0, the others are 0, and of the conditions broken (a z_i of the basis below 0, or a w_i
// outside it below 0) the one of least index changes its side. For a positive definite matrix each
// basis comes at most once, so the pivoting ends by construction, at the problem's one answer,
// whatever basis it starts from.
//
// A semidefinite matrix (z free to move along its null space, as forces at nil reaction are) is
// shifted by a small multiple of the identity, which makes it definite: the answer is then, within
// the shift, the one of least size |z| among the answers, which does not depend on the order of the
// variables. Every answer of a semidefinite problem has the same w and the same M z.
#pragma once

#include <vector>

namespace pave::slab {

struct Complementarity {
  std::vector<double> z;      // the variables (0 outside the basis)
  std::vector<double> w;      // q + M z (0 within the basis, up to the rounding)
  std::vector<char> basic;    // 1 where z_i is solved from w_i = 0
  int pivots = 0;             // changes of side made
  bool solved = false;        // false only where the pivots' bound was reached (the rounding alone)
};

// The share of the smallest positive diagonal of M by which the matrix is shifted: beyond the rounding
// of the solutions, so that the least z is the one reached from every start.
inline constexpr double kComplementarityShift = 1e-8;

// `m` is the n by n matrix row by row, `q` its n constants, `start` the basis to start from (empty:
// none), as a warm start.
Complementarity SolveComplementarity(const std::vector<double>& m, const std::vector<double>& q,
                                     std::vector<char> start);

}  // namespace pave::slab
