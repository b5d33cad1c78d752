// The spring of one pair of joint nodes in the band matrix of the slab system.
#pragma once

namespace pave {

// Adds the spring k between degree M (1..3) of the nodes with equation-order numbers e1 < e2 to the
// band matrix SK (entry of row r, column c at SK[(r-1)NB + (c-r) + 1]): k on both diagonals, -k on
// the coupling when the band holds it ((e2 - e1) + 1) x 3 <= NB. Returns whether the coupling was
// stored; when it was not, the right-hand side carries it with the previous deflections. The same for
// the band assembled in double precision beside it.
bool AddJointPairSpring(float* SK, long NB, int e1, int e2, int M, float k);

// The same through add(position, value), for a band held otherwise.
template <class Add>
bool AddJointPairSpringTo(Add&& add, long NB, int e1, int e2, int M, float k) {
  add((static_cast<long>(e1) - 1) * 3 * NB + (M - 1) * NB + 1, k);
  add((static_cast<long>(e2) - 1) * 3 * NB + (M - 1) * NB + 1, k);
  if ((static_cast<long>(e2 - e1) + 1) * 3 <= NB) {
    add((static_cast<long>(e1) - 1) * 3 * NB + (M - 1) * NB + static_cast<long>(e2 - e1) * 3 + 1, -k);
    return true;
  }
  return false;
}

}  // namespace pave
