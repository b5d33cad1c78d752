// A joint pairs the nodes along one side of a slab with those along a side of another, node for
// node: the two sides must have the same coordinates along the joint, each slab in its own axes.
// Both the slab editor (before a save) and the slab programs (on reading a data file) hold a joint
// to it.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace pave {

// The axis a side of a slab runs along: 'y' for its left and right sides (1, 2), 'x' for its bottom
// and top sides (3, 4).
char AxisAlong(int side);

// One side of a joint: its slab and the coordinates of that slab along the joint.
struct JointSide {
  int slab = 0;
  char axis = 'y';
  std::span<const float> along;
};

// How the coordinates of the two sides of a joint differ, as the messages give it ("slab 1 has 9
// and slab 2 has 8, and y coordinate 3 is 28.5 on slab 1 but 36 on slab 2"); nothing when they are
// the same, number for number.
std::optional<std::string> JointCoordinatesDiffer(const JointSide& a, const JointSide& b);

}  // namespace pave
