#include "slab_analysis/contact_cycles.h"

#include <algorithm>

#include "slab_analysis/slab_run.h"

namespace pave::slab {

std::vector<std::int16_t> ContactFlags(const SlabRun& r) {
  const int nnode = Count(r.s.NNODE);
  return std::vector<std::int16_t>(r.s.NCON.data(), r.s.NCON.data() + nnode + 1);
}

SecondChances& ChancesOf(SlabRun& r) {
  std::vector<SecondChances>& all = r.check.contact.chances;
  const auto lg = static_cast<std::size_t>(r.s.LG);
  if (all.size() <= lg) all.resize(lg + 1);
  SecondChances& c = all[lg];
  const auto size = static_cast<std::size_t>(Count(r.s.NNODE)) + 1;
  if (c.back.size() != size) {
    c.back.assign(size, 0);
    c.refused.assign(size, 0);
  }
  return c;
}

bool SecondChance(SlabRun& r, const std::vector<std::int16_t>& before, const std::vector<char>& secondChance,
                  bool changed) {
  SlabState& s = r.s;
  SecondChances& c = ChancesOf(r);
  const int nnode = Count(s.NNODE);
  for (int n = 1; n <= nnode; ++n) {
    const auto i = static_cast<std::size_t>(n);
    const bool was = before[i] == 0, is = s.NCON(n) == 0;
    if (was && !is && c.back[i]) c.refused[i] = 1;
    if (!was && is && secondChance[i]) c.back[i] = 1;
  }
  if (changed) return false;
  int trials = 0;
  for (int n = 1; n <= nnode; ++n) {
    const auto i = static_cast<std::size_t>(n);
    if (s.NCON(n) == 0 || !secondChance[i] || c.refused[i]) continue;
    s.NCON(n) = 0;
    c.back[i] = 1;
    ++trials;
  }
  if (trials == 0) return false;
  ContactWatch& watch = r.check.contact;
  watch.changes = trials;
  watch.solved.push_back(before);
  return true;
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
