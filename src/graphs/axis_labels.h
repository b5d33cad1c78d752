// Which coordinates of an axis get a number, so that numbers never stand over each other nor read
// as one: the first and the last always; one between where its coordinate lies more than `gap`
// (twips along the axis) from the coordinates of the last one numbered before it and of the last
// coordinate, and its ink keeps `apart` from theirs. Each number is measured to those neighbours,
// whatever the width of the others.
#pragma once

#include <string_view>
#include <vector>

#include "platform/drawing_surface.h"

namespace pave::graphs {

struct AxisNumber {
  float at = 0;              // the coordinate's window position along the axis
  float from = 0, to = 0;    // where its text is inked along the axis
};

// `numbers` in the order of their coordinates (rising or falling).
std::vector<bool> NumberedCoordinates(const std::vector<AxisNumber>& numbers, float gap, float apart = 0);

// The number `text` of an x coordinate at window x `at`, written from window x `left` in the
// surface's font.
AxisNumber NumberAt(const DrawingSurface& surface, float at, float left, std::string_view text);

}  // namespace pave::graphs
