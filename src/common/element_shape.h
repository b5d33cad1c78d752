// An element of a slab grid may be at most five times as wide as it is high, or as high as it is
// wide. Both the slab editor (before a save) and the slab programs (on reading a data file) hold
// the elements to it.
#pragma once

namespace pave {

// Whether the element between x coordinates x0, x1 and y coordinates y0, y1 has a width over height
// (in single precision) from 0.2 to 5, or one that the single-precision rounding of its four
// coordinates can account for: a ratio at a limit as typed (an element 76.2 by 15.24 cm is 30 by 6
// in.) may lie just beyond it once the coordinates are rounded.
bool ElementShapeTaken(float x0, float x1, float y0, float y1);

}  // namespace pave
