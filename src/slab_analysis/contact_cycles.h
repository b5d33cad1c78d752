// The contact cycles of a period: the contact states its cycles were solved with, so that a contact
// that returns to an earlier state is told, and from then on changes one node a cycle (the
// lowest-numbered node whose contact is wrong), which ends the cycling of a unique contact answer.
#pragma once

#include <cstdint>
#include <vector>

namespace pave::slab {

class SlabRun;

struct ContactWatch {
  std::vector<std::vector<std::int16_t>> solved;  // NCON(1..NNODE) of each cycle of the period
  bool oneAtATime = false;                        // a state came back
  int changes = 0;                                // nodes whose contact the last contact step found wrong
};

// After a contact step has set NCON from `before` (the flags the cycle was solved with, index
// 1..NNODE): counts the nodes that changed, keeps only the lowest-numbered change once a state has come
// back, and returns whether any node changed.
bool ContactChanged(SlabRun& r, const std::vector<std::int16_t>& before);

// The contact flags NCON(0..NNODE) as they are now.
std::vector<std::int16_t> ContactFlags(const SlabRun& r);

}  // namespace pave::slab
