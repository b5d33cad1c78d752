#include "slab_analysis/nil_held_rest.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "slab_analysis/contact_cycles.h"
#include "slab_analysis/slab_run.h"
#include "slab_analysis/solution_check.h"

namespace pave::slab {

// The penetration of node n once the slabs moved by d along the motions.
double PenetrationMoved(const NilHeldNodes& h, int n, const std::vector<double>& d) {
  const auto i = static_cast<std::size_t>(n);
  double pen = h.pen[i];
  for (std::size_t j = 0; j < d.size(); ++j) pen += h.along[i][j] * d[j];
  return pen;
}

namespace {

// The motion d (of as many parts as `rows` has rows) that brings the nodes of `rows`, their deflections
// along the motions, to the subgrade from the penetrations `pen`; false where they do not hold it.
bool MotionOnto(std::vector<std::vector<double>> rows, std::vector<double> pen, std::vector<double>& d) {
  const std::size_t k = rows.size();
  for (std::size_t c = 0; c < k; ++c) {
    std::size_t pivot = c;
    for (std::size_t i = c + 1; i < k; ++i)
      if (std::fabs(rows[i][c]) > std::fabs(rows[pivot][c])) pivot = i;
    if (!(std::fabs(rows[pivot][c]) > 1e-9)) return false;
    std::swap(rows[c], rows[pivot]);
    std::swap(pen[c], pen[pivot]);
    for (std::size_t i = c + 1; i < k; ++i) {
      const double f = rows[i][c] / rows[c][c];
      for (std::size_t j = c; j < k; ++j) rows[i][j] -= f * rows[c][j];
      pen[i] -= f * pen[c];
    }
  }
  d.assign(k, 0.0);
  for (std::size_t c = k; c-- > 0;) {
    double v = -pen[c];
    for (std::size_t j = c + 1; j < k; ++j) v -= rows[c][j] * d[j];
    d[c] = v / rows[c][c];
  }
  return true;
}

// The most sets of nodes tried for the position at which the slabs rest.
constexpr long kMostRestingSets = 200000;

// The sum of the squares of the lifts of the nodes that move, once the slabs moved by d: how far the
// position lies from the subgrade, whatever the nodes are numbered.
double SquaredLifts(const NilHeldNodes& h, const std::vector<double>& d) {
  double sum = 0;
  for (const int m : h.moving) {
    const double pen = PenetrationMoved(h, m, d);
    sum += pen * pen;
  }
  return sum;
}

}  // namespace

// The resting position of least lift: of the sets of nodes that may rest whose touching holds the
// motions and keeps every node that moves off the subgrade, the one whose nodes lift least (the sum of
// the squares of their lifts), the motion d that brings them there; false where none is found. The
// measure does not depend on the numbering, and a problem symmetric about an axis has its least lift
// at a symmetric position.
bool LeastLiftRestingSet(const NilHeldNodes& h, std::vector<double>& d) {
  const std::size_t k = h.along[static_cast<std::size_t>(h.moving.front())].size();
  if (h.resting.size() < k) return false;
  std::vector<std::size_t> set(k);
  for (std::size_t j = 0; j < k; ++j) set[j] = j;
  double least = 0;
  bool found = false;
  std::vector<double> motion;
  // Whether no node that moves is below the subgrade; the node found below last is looked at first, as
  // it most often puts the next set below too.
  int below = h.moving.front();
  auto off = [&](int m) {
    if (PenetrationMoved(h, m, motion) <= kUnseenDeflection) return true;
    below = m;
    return false;
  };
  for (long tried = 0; tried < kMostRestingSets; ++tried) {
    std::vector<std::vector<double>> rows;
    std::vector<double> pen;
    for (const std::size_t j : set) {
      rows.push_back(h.along[static_cast<std::size_t>(h.resting[j])]);
      pen.push_back(h.pen[static_cast<std::size_t>(h.resting[j])]);
    }
    if (MotionOnto(rows, pen, motion) && PenetrationMoved(h, below, motion) <= kUnseenDeflection &&
        std::all_of(h.moving.begin(), h.moving.end(), off)) {
      const double lifts = SquaredLifts(h, motion);
      if (!found || lifts < least) {
        found = true;
        least = lifts;
        d = motion;
      }
    }
    // The next set.
    std::size_t j = k;
    while (j > 0 && set[j - 1] == h.resting.size() - k + (j - 1)) --j;
    if (j == 0) break;
    ++set[j - 1];
    for (std::size_t i = j; i < k; ++i) set[i] = set[i - 1] + 1;
  }
  return found;
}

bool MoveToLeastLift(SlabRun& r, const NilHeldNodes& h) {
  SlabState& s = r.s;
  SecondChances& c = ChancesOf(r);
  std::vector<double> d;
  if (c.moved || h.moving.empty() || !LeastLiftRestingSet(h, d)) return false;
  bool changed = false;
  for (const int n : h.resting) {
    const double within = h.touching.empty() ? kTouchingAtRest : h.touching[static_cast<std::size_t>(n)];
    const std::int16_t touches = std::fabs(PenetrationMoved(h, n, d)) <= within ? 0 : 1;
    changed = changed || s.NCON(n) != touches;
    s.NCON(n) = touches;
  }
  c.moved = changed;
  return changed;
}

void NameSlabsAtRest(SlabRun& r, const NilHeldNodes& h) {
  SlabState& s = r.s;
  std::vector<int> slabs;
  for (const int n : h.moving)
    for (int k = 1; k <= Count(s.NSLAB); ++k)
      if (n >= s.INITNP(k) && n <= s.LASTNP(k) && std::find(slabs.begin(), slabs.end(), k) == slabs.end()) slabs.push_back(k);
  std::sort(slabs.begin(), slabs.end());
  for (const int k : slabs) {
    LineWriter& wr = r.Rep();
    wr.End();
    wr.Text("THE LOADS DO NOT FIX THE POSITION OF SLAB NO. " + std::to_string(k) +
            ": ONLY NODES AT NIL REACTION HOLD IT, AND IT IS SHOWN AT REST WHERE ITS NODES LIFT LEAST").End();
  }
}

}  // namespace pave::slab
