/*
 * Checks an entered count with the range tested first, so 13.5 against a high of 12 is refused as
 * too great rather than as a fraction.
 */
#include "common/count_entry.h"

#include <cmath>

namespace pave {

// NaN compares unequal to its floor, so it counts as a fraction.
bool HasFraction(double v) { return !std::isinf(v) && !(std::floor(v) == v); }

std::string FractionRefusal(std::string_view subject) {
  return std::string(subject) + " should be a whole number.";
}

std::optional<std::string> CountRefusal(std::string_view field, double v, int low, int high, std::string_view end) {
  const std::string f(field);
  if (v > high) return f + " should not be greater than " + std::to_string(high) + std::string(end);
  if (v < low) return f + " should not be less than " + std::to_string(low) + std::string(end);
  if (HasFraction(v)) return FractionRefusal(field);
  return std::nullopt;
}

}  // namespace pave
