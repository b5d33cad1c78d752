// The node pairs along the joints of a problem, as its state numbers them.
#pragma once

#include <vector>

#include "slab_analysis/joint_geometry.h"
#include "slab_analysis/slab_state.h"

namespace pave::slab {

// The line of node pairs along joint J.
inline JointLine LineOf(const SlabState& s, int J) {
  return JointLineOf(s.KSIDE(J), s.NY(s.NSJ(1, J)), s.NY(s.NSJ(2, J)), s.NX(s.NSJ(2, J)));
}

// A pair along a joint: K from 1 along the joint, p its node on the lower-numbered slab (side 1),
// q its node on the other.
struct NodePair {
  int K, p, q;
};

// The pairs of joint J, in order along it.
inline std::vector<NodePair> PairsOf(const SlabState& s, int J) {
  const JointLine line = LineOf(s, J);
  std::vector<NodePair> pairs;
  for (int K = 1; K <= line.pairs; ++K)
    pairs.push_back({K, s.ISNN(1, J) + (K - 1) * line.step1, s.ISNN(2, J) + (K - 1) * line.step2});
  return pairs;
}

}  // namespace pave::slab
