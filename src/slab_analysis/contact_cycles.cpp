#include "slab_analysis/contact_cycles.h"

#include <algorithm>

#include "slab_analysis/slab_run.h"

namespace pave::slab {

std::vector<std::int16_t> ContactFlags(const SlabRun& r) {
  const int nnode = Count(r.s.NNODE);
  return std::vector<std::int16_t>(r.s.NCON.data(), r.s.NCON.data() + nnode + 1);
}

bool ContactChanged(SlabRun& r, const std::vector<std::int16_t>& before) {
  SlabState& s = r.s;
  ContactWatch& watch = r.check.contact;
  const int nnode = Count(s.NNODE);
  int first = 0;
  watch.changes = 0;
  for (int n = 1; n <= nnode; ++n)
    if (s.NCON(n) != before[static_cast<std::size_t>(n)]) {
      if (first == 0) first = n;
      ++watch.changes;
    }
  if (watch.changes == 0) return false;
  watch.solved.push_back(before);
  if (!watch.oneAtATime) {
    const std::vector<std::int16_t> next = ContactFlags(r);
    watch.oneAtATime = std::find(watch.solved.begin(), watch.solved.end(), next) != watch.solved.end();
  }
  if (watch.oneAtATime)
    for (int n = first + 1; n <= nnode; ++n) s.NCON(n) = before[static_cast<std::size_t>(n)];
  return true;
}

}  // namespace pave::slab
