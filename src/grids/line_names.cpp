/*
 * Lists the entries that name a joint or slab line by number, together with the label and table
 * that messages use for each, and reads counts and line numbers from entry values. NamesOf builds
 * the list only for the slabs and loaded areas whose counts are now in use. NamingEntries gives
 * the same entries with their indexes open.
 */
#include "grids/line_names.h"

#include <algorithm>
#include <cmath>

namespace pave {

namespace {

// JONO1 to JONO4 of slabs 1 .. NSLAB.
std::vector<LineName> JointNames(const TableContext& c) {
  std::vector<LineName> names;
  // NSLAB is read from item 7 of gSlabGeneral and capped at the arrangement array's line bound;
  // items 3 to 6 of a slab's row are JONO1 to JONO4.
  const int slabs = CountIn(c, Entry("gSlabGeneral", At(7)), c.Bound(Entry("gSlabArrangement", kLine, At(1)), Slot::Line));
  for (int s = 1; s <= slabs; ++s) {
    for (int k = 3; k <= 6; ++k) {
      names.push_back({Entry("gSlabArrangement", At(s), At(k)),
                       "JONO" + std::to_string(k - 2) + " of slab " + std::to_string(s), "Slab\\Arrangement"});
    }
  }
  return names;
}

// LS of loaded areas 1 .. NUDL of load groups 1 .. NLG.
std::vector<LineName> SlabNames(const TableContext& c) {
  std::vector<LineName> names;
  const int groups = CountIn(c, Entry("gSlabGeneral", At(4)), c.Bound(Entry("gSlabNUDL", kLine), Slot::Line));
  const int most = c.Bound(Entry("gSlabLoadAreas", At(1), kLine, At(1)), Slot::Line);
  for (int g = 1; g <= groups; ++g) {
    // Each group's area count is capped at the loaded-area bound, so a larger NUDL adds no names
    // past the array.
    const int areas = CountIn(c, Entry("gSlabNUDL", At(g)), most);
    for (int a = 1; a <= areas; ++a) {
      names.push_back({Entry("gSlabLoadAreas", At(g), At(a), At(1)),
                       "LS of loaded area " + std::to_string(a) + " of load group " + std::to_string(g), "Uniform"});
    }
  }
  return names;
}

}  // namespace

std::vector<LineName> NamesOf(LineIndex index, const TableContext& context) {
  switch (index) {
    case LineIndex::Joint: return JointNames(context);
    case LineIndex::Slab: return SlabNames(context);
    default: return {};
  }
}

std::vector<EntryRef> NamingEntries(LineIndex index) {
  constexpr Ix kAny{Slot::None};
  switch (index) {
    case LineIndex::Joint: return {Entry("gSlabArrangement", kAny, kAny)};
    case LineIndex::Slab: return {Entry("gSlabLoadAreas", kAny, kAny, At(1))};
    default: return {};
  }
}

std::string LineCalled(LineIndex index) { return index == LineIndex::Joint ? "Joint" : "Slab"; }

int CountIn(const TableContext& c, const EntryRef& ref, int bound) {
  const std::optional<double> n = c.Get(ref).AsNumber();
  // For example, 3 with bound 2 gives 2, and 2.5 or -1 gives 0.
  if (!n || *n < 0 || *n != std::floor(*n)) return 0;
  return static_cast<int>(std::min(*n, static_cast<double>(bound)));
}

int NamedNumber(const Value& v) {
  const std::optional<double> n = v.AsNumber();
  // JONO 0, fractions and anything beyond 1e6 give 0, and LineMoves leaves entries giving 0 out of
  // its names.
  if (!n || *n != std::floor(*n) || *n < 1 || *n > 1e6) return 0;
  return static_cast<int>(*n);
}

}  // namespace pave
