/*
 * Compares the coordinates two slabs have along a shared joint and words the first difference as
 * one message line, built from small helpers that name a slab and a numbered coordinate on its
 * axis.
 */
#include "common/joint_coordinates.h"

#include <algorithm>

#include "common/number_format.h"

namespace pave {

// Sides 2 and below give 'y'; every side above 2 gives 'x'.
char AxisAlong(int side) { return side <= 2 ? 'y' : 'x'; }

namespace {
std::string Slab(const JointSide& s) { return "slab " + std::to_string(s.slab); }
std::string Coordinate(const JointSide& s, std::size_t at) {
  return std::string(1, s.axis) + " coordinate " + std::to_string(at + 1);
}
}  // namespace

std::optional<std::string> JointCoordinatesDiffer(const JointSide& a, const JointSide& b) {
  const std::size_t common = std::min(a.along.size(), b.along.size());
  // Stops at the first place the two lists part, or at the end of the shorter one.
  std::size_t at = 0;
  while (at < common && a.along[at] == b.along[at]) ++at;
  const bool same_count = a.along.size() == b.along.size();
  if (same_count && at == common) return std::nullopt;
  std::string text;
  if (!same_count) {
    text = Slab(a) + " has " + std::to_string(a.along.size()) + " and " + Slab(b) + " has " +
           std::to_string(b.along.size()) + ", and ";
  }
  if (at < common) {
    const std::string va = BareStr(a.along[at]), vb = BareStr(b.along[at]);
    if (a.axis == b.axis) return text + Coordinate(a, at) + " is " + va + " on " + Slab(a) + " but " + vb + " on " + Slab(b);
    return text + Coordinate(a, at) + " of " + Slab(a) + " is " + va + " but " + Coordinate(b, at) + " of " + Slab(b) +
           " is " + vb;
  }
  // Reached only when the counts differ and the shorter list matches the longer up to its end:
  // with 9 and 8 coordinates, `at` is 8 and the message names coordinate 9 of the longer side.
  const JointSide& longer = a.along.size() > b.along.size() ? a : b;
  const JointSide& shorter = &longer == &a ? b : a;
  return text + Coordinate(longer, at) + " of " + Slab(longer) + ", " + BareStr(longer.along[at]) + ", has none on " +
         Slab(shorter);
}

}  // namespace pave
