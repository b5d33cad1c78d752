/*
 * Picks which coordinates along an axis get a printed number: NumberAt measures a number's ink
 * through the surface, and NumberedCoordinates keeps both ends and greedily accepts middle
 * coordinates that clear both neighbours.
 */
#include "graphs/axis_labels.h"

#include <cmath>

namespace pave::graphs {

namespace {
// The texts of two numbers keep `apart` between them.
bool Apart(const AxisNumber& a, const AxisNumber& b, float apart) {
  return b.from - a.to >= apart || a.from - b.to >= apart;
}
}  // namespace

AxisNumber NumberAt(const DrawingSurface& surface, float at, float left, std::string_view text) {
  const TextInk ink = surface.InkOf(text);
  return {at, left + static_cast<float>(ink.left), left + static_cast<float>(ink.right)};
}

std::vector<bool> NumberedCoordinates(const std::vector<AxisNumber>& numbers, float gap, float apart) {
  const std::size_t n = numbers.size();
  std::vector<bool> numbered(n, false);
  if (n == 0) return numbered;
  numbered[0] = true;
  if (n == 1) return numbered;
  const AxisNumber& last = numbers[n - 1];
  const AxisNumber* previous = &numbers[0];
  // Greedy walk: with ats 0, 100, 250, 400 and gap 120, 100 is skipped (only 100 from 0) and 250
  // is kept, then becomes the neighbour the next is measured from.
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const AxisNumber& x = numbers[i];
    if (std::fabs(x.at - previous->at) > gap && std::fabs(last.at - x.at) > gap && Apart(*previous, x, apart) &&
        Apart(x, last, apart)) {
      numbered[i] = true;
      previous = &x;
    }
  }
  numbered[n - 1] = true;
  return numbered;
}

}  // namespace pave::graphs
