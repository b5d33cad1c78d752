/*
 * Checks a grid window runs before it opens a table and when it stores a cell. Each check returns
 * the message to show the user, or nothing when the input passes. TableCapacity gives the line
 * limit that LineCountProblem is then held to.
 */
#include "grids/table_checks.h"

#include <algorithm>
#include <cmath>

#include "common/count_entry.h"
#include "common/entry_array.h"
#include "common/numeric_value.h"
#include "grids/cell_engine.h"

namespace pave {

int TableCapacity(const TableContext& context, const EntryRef& line_ref, int own_capacity) {
  // The limit is the smallest of the table's own capacity, the engine's buffer and the line bound
  // of the array. A bound of 0 or less means the array has no line index, so it adds no limit: own
  // capacity 20 with bound 12 gives 12 when the buffer holds more.
  int capacity = std::min(own_capacity, CellEngine::kBufferLines);
  if (!line_ref.empty()) {
    const int bound = context.Bound(line_ref, Slot::Line);
    if (bound > 0) capacity = std::min(capacity, bound);
  }
  return capacity;
}

std::optional<std::string> HandoverProblem(const TableContext& context, std::initializer_list<EntryRef> refs) {
  const GridHandover& h = context.handover();
  for (const EntryRef& ref : refs) {
    if (ref.empty()) continue;
    const EntryArray& array = context.Array(ref.array);
    // The data set is checked for every array; the other slots only where the array has that
    // index, so a bound of 0 ignores the hand-over's value.
    if (h.set < 1 || h.set > array.sets()) {
      return "This table cannot be opened for data set " + std::to_string(h.set) + ".";
    }
    const struct {
      Slot slot;
      int value;
      const char* what;
    } slots[] = {{Slot::Period, h.period, "period"},
                 {Slot::Layer, h.layer, "layer sequence"},
                 {Slot::Slab, h.slab, "slab"},
                 {Slot::Owner, h.owner, "line"}};
    // The first slot outside its bound is reported, checked in the order period, layer sequence,
    // slab, owning line.
    for (const auto& s : slots) {
      const int bound = context.Bound(ref, s.slot);
      if (bound > 0 && (s.value < 1 || s.value > bound)) {
        return "This table cannot be opened for " + std::string(s.what) + " " + std::to_string(s.value) + ".";
      }
    }
  }
  return std::nullopt;
}

std::optional<std::string> LineCountProblem(int lines, int capacity) {
  // Zero lines is accepted, and so is a count equal to the capacity.
  if (lines < 0) return "The number of lines, " + std::to_string(lines) + ", cannot be negative.";
  if (lines > capacity) {
    return "This table holds at most " + std::to_string(capacity) + " lines, not " + std::to_string(lines) + ".";
  }
  return std::nullopt;
}

std::optional<std::string> CellTextProblem(EntryKind kind, std::string_view text, int line, std::string_view column) {
  std::string cell = "line " + std::to_string(line);
  if (!column.empty()) cell += ", column " + std::string(column);
  const std::optional<double> number = ParseNumber(text);
  // Text that is not a number is refused whatever the entry kind.
  if (!number) return "A number is required in " + cell + ".";
  const std::string value = "The value in " + cell;
  switch (kind) {
    case EntryKind::Single: {
      float f = 0;
      // A single out of range is told its upper or lower limit by the sign of the number. A
      // nonzero number that rounds to 0 as a single is refused separately.
      if (!ToSingle(*number, f)) {
        return *number > 0 ? value + " should not be greater than " + kSingleLimitText + "."
                           : value + " should not be less than -" + kSingleLimitText + ".";
      }
      if (f == 0 && *number != 0) return value + " is too close to 0 to be kept: it should be 0 or at least 1E-45 in size.";
      return std::nullopt;
    }
    case EntryKind::Integer: {
      // A count or a number of a node, slab or joint: rounding a fraction would store another.
      if (HasFraction(*number)) return FractionRefusal(value);
      std::int16_t n = 0;
      if (ToInteger16(*number, n)) return std::nullopt;
      return *number > 0 ? value + " should not be greater than 32767." : value + " should not be less than -32768.";
    }
    case EntryKind::Double:
    case EntryKind::Variant:
    case EntryKind::Text:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace pave
