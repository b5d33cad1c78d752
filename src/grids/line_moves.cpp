#include "grids/line_moves.h"

#include <algorithm>

#include "grids/grid_window.h"
#include "grids/line_names.h"

namespace pave {

namespace {

// A new period starts with the first relaxation factor the iteration takes, and with the default
// temperatures its temperature table shows.
constexpr HeldEntry kPeriodEntries[] = {
    Entry("gLayeredE", kLine, kEach),
    Entry("gLayeredSeasonal", kEach, kLine, kEach),
    {Entry("gLayeredRELAX", kLine), 0.5},
    {Entry("gLayeredTEMP", kLine, kEach), 0, true},
    Entry("gLayeredTNLR", kLine, kEach),
};
// gLayeredTNLR is held here along its second index and by periods along its first, so inserting a
// period or a load group each moves its own dimension of the same array.
constexpr HeldEntry kLoadGroupEntries[] = {
    Entry("gLayeredLoad", kLine, kEach), Entry("gLayeredRC", kLine, kEach),
    Entry("gLayeredPoints", kLine, kEach, kEach), Entry("gLayeredTNLR", kEach, kLine),
};
// gLayeredSeasonal moves here along its first index, while a period moves it along its second.
constexpr HeldEntry kNonlinearEntries[] = {
    Entry("gLayeredNonseasonal", kLine, kEach), Entry("gLayeredGranular", kLine, kEach),
    Entry("gLayeredClay", kLine, kEach), Entry("gLayeredSeasonal", kLine, kEach, kEach),
};
// gLayeredTEMP is moved by periods along its first index and here along its second; both give a
// new line an empty value.
constexpr HeldEntry kViscoEntries[] = {
    Entry("gLayeredViscoLayer", kLine, kEach), Entry("gLayeredCREEP", kLine, kEach),
    {Entry("gLayeredTEMP", kEach, kLine), 0, true},
};
constexpr HeldEntry kTimeEntries[] = {Entry("gLayeredTYME", kLine), Entry("gLayeredCREEP", kEach, kLine)};

// A new period of a slab data set starts without a seasonal adjustment of its foundation (FSAF 1).
constexpr HeldEntry kSlabPeriodEntries[] = {{Entry("gSlabFSAF", kLine), 1.0}, Entry("gSlabTNLR", kLine, kEach)};
// As with gLayeredTNLR, gSlabTNLR moves along its first index for periods and along its second for
// load groups.
constexpr HeldEntry kSlabLoadGroupEntries[] = {
    Entry("gSlabNUDL", kLine), Entry("gSlabLoadAreas", kLine, kEach, kEach), Entry("gSlabTNLR", kEach, kLine)};
constexpr HeldEntry kJointEntries[] = {Entry("gSlabJoints", kLine, kEach), Entry("gSlabBARNO", kLine, kEach)};
constexpr HeldEntry kSlabEntries[] = {
    Entry("gSlabArrangement", kLine, kEach), Entry("gSlabX", kLine, kEach), Entry("gSlabY", kLine, kEach)};

// The indexes of which the analysis programs need at least one: the line, and the count in its menu.
struct LeastOne {
  LineIndex index;
  const char* line;
  const char* count;
};
// NonlinearSequence, ViscoSequence and Joint have no row here, so OnlyLineProblem gives nothing
// for them and their only line may be deleted.
constexpr LeastOne kLeastOne[] = {
    {LineIndex::Period, "period", "NPY of the General menu"},
    {LineIndex::LoadGroup, "load group", "NLG of the General menu"},
    {LineIndex::Time, "creep time", "NTYME of the Viscoelastic General menu"},
    {LineIndex::SlabPeriod, "period", "NPY of the General menu"},
    {LineIndex::SlabLoadGroup, "load group", "NLG of the General menu"},
    {LineIndex::Slab, "slab", "NSLAB of the General menu"},
};

// Every index of one line of `ref`, the line's place (`line_at`) left 0.
std::vector<std::vector<long>> LineIndexes(const EntryRef& ref, const std::vector<int>& bounds, int& line_at) {
  // Starts from one empty prefix. Each dimension extends every prefix once for a line or fixed
  // slot, or once for each entry 1 .. bounds[d + 1] for an open slot. For kEach, kLine, kEach with
  // bounds 3 and 4 read for the open dimensions, this gives 3 × 1 × 4 = 12 lists such as {2, 0,
  // 4}, with line_at 1.
  std::vector<std::vector<long>> combos{{}};
  for (int d = 0; d < ref.rank; ++d) {
    const Ix& ix = ref.index[static_cast<std::size_t>(d)];
    std::vector<std::vector<long>> next;
    for (const auto& c : combos) {
      if (ix.slot == Slot::Line || ix.slot == Slot::Fixed) {
        auto e = c;
        e.push_back(ix.slot == Slot::Line ? 0 : ix.value);
        next.push_back(std::move(e));
        continue;
      }
      for (int k = 1; k <= bounds[static_cast<std::size_t>(d) + 1]; ++k) {
        auto e = c;
        e.push_back(k);
        next.push_back(std::move(e));
      }
    }
    if (ix.slot == Slot::Line) line_at = d;
    combos = std::move(next);
  }
  return combos;
}

}  // namespace

std::span<const HeldEntry> EntriesHeldFor(LineIndex index) {
  switch (index) {
    case LineIndex::Period: return kPeriodEntries;
    case LineIndex::LoadGroup: return kLoadGroupEntries;
    case LineIndex::NonlinearSequence: return kNonlinearEntries;
    case LineIndex::ViscoSequence: return kViscoEntries;
    case LineIndex::Time: return kTimeEntries;
    case LineIndex::SlabPeriod: return kSlabPeriodEntries;
    case LineIndex::SlabLoadGroup: return kSlabLoadGroupEntries;
    case LineIndex::Joint: return kJointEntries;
    case LineIndex::Slab: return kSlabEntries;
    case LineIndex::None: break;
  }
  return {};
}

// The first held entry of `array` decides. For periods, gLayeredRELAX gives 0.5, gLayeredTEMP an
// empty Value, and gSlabFSAF nothing at all.
std::optional<Value> FreshEntry(LineIndex index, std::string_view array) {
  for (const HeldEntry& h : EntriesHeldFor(index)) {
    if (h.ref.array == array) return h.empty ? Value() : Value(h.fresh);
  }
  return std::nullopt;
}

std::string OnlyLineMessage(std::string_view line, std::string_view count) {
  const std::string l(line);
  return "The only " + l + " cannot be deleted: the analysis needs at least one " + l + " (" + std::string(count) +
         " is at least 1).  Type the values wanted over this " + l + "'s instead.";
}

std::optional<std::string> OnlyLineProblem(LineIndex index) {
  for (const LeastOne& l : kLeastOne) {
    if (l.index == index) return OnlyLineMessage(l.line, l.count);
  }
  return std::nullopt;
}

LineMoves::LineMoves(const TableContext& context, LineIndex index, int capacity)
    : index_(index), capacity_(capacity) {
  for (int line = 1; line <= capacity_; ++line) origin_.push_back(line);
  // An entry holding no line's number (a slab side that is an edge, JONO 0) names no line and
  // follows none.
  for (LineName& name : NamesOf(index, context)) {
    const int number = NamedNumber(context.Get(name.ref));
    if (number != 0) names_.push_back({std::move(name), number});
  }
  for (const HeldEntry& h : EntriesHeldFor(index)) {
    const EntryRef& ref = h.ref;
    if (ref.empty()) continue;
    const EntryArray& array = context.Array(ref.array);
    Slice s;
    s.ref = ref;
    s.fresh = h.empty ? Value() : Value(h.fresh);
    s.index = LineIndexes(ref, array.bounds(), s.line_at);
    // Indexed by line number, so slot 0 stays empty; values[line][k] pairs with index[k], and
    // Commit relies on that order.
    s.values.resize(static_cast<std::size_t>(capacity_) + 2);
    for (int line = 1; line <= capacity_; ++line) {
      auto& values = s.values[static_cast<std::size_t>(line)];
      for (auto index : s.index) {
        index[static_cast<std::size_t>(s.line_at)] = line;
        values.push_back(array.Get(context.set(), index));
      }
    }
    slices_.push_back(std::move(s));
  }
}

void LineMoves::Insert(int at, int lines) {
  if (at < 1 || lines > capacity_) return;
  for (Slice& s : slices_) {
    for (int line = lines; line > at; --line) {
      s.values[static_cast<std::size_t>(line)] = s.values[static_cast<std::size_t>(line) - 1];
    }
    for (Value& v : s.values[static_cast<std::size_t>(at)]) v = s.fresh;
  }
  origin_.insert(origin_.begin() + (at - 1), 0);
  // The origin pushed past capacity is dropped, so LineOf gives 0 for that data-set line from then
  // on.
  origin_.resize(static_cast<std::size_t>(capacity_));
  dirty_ = true;
}

void LineMoves::Delete(int at, int lines) {
  if (at < 1 || lines >= capacity_) return;
  for (Slice& s : slices_) {
    for (int line = at; line <= lines; ++line) {
      s.values[static_cast<std::size_t>(line)] = s.values[static_cast<std::size_t>(line) + 1];
    }
  }
  origin_.erase(origin_.begin() + (at - 1));
  origin_.push_back(0);
  dirty_ = true;
}

int LineMoves::LineOf(int number) const {
  const auto it = std::find(origin_.begin(), origin_.end(), number);
  return it == origin_.end() ? 0 : static_cast<int>(it - origin_.begin()) + 1;
}

std::optional<std::string> LineMoves::DeleteProblem(int line) const {
  if (line < 1 || line > capacity_) return std::nullopt;
  const int number = origin_[static_cast<std::size_t>(line) - 1];
  if (number == 0) return std::nullopt;   // new in this table: nothing names it yet
  // Compared with the number the line had when the table opened, which is what names_ holds.
  for (const auto& [name, named] : names_) {
    if (named != number) continue;
    return LineCalled(index_) + " " + std::to_string(line) + " cannot be deleted: " + name.item +
           " names it.  Change that number in the " + name.table + " table first.";
  }
  return std::nullopt;
}

// The numbers naming lines follow their lines: each takes the line that the number it held when the
// table opened has now (the same however often the copy goes into the data set).
void LineMoves::Renumber(const TableContext& context) const {
  for (const auto& [name, number] : names_) {
    const int line = LineOf(number);
    // A deleted line (0) or one that did not move leaves its naming entry as it is.
    if (line != 0 && line != number) context.Put(name.ref, Value(line));
  }
}

std::optional<Value> LineMoves::Held(std::string_view array, int line) const {
  if (line < 1 || line > capacity_) return std::nullopt;
  for (const Slice& s : slices_) {
    // A rank-1 array holds one value per line, the first and only one of its list.
    if (s.ref.array == array && s.ref.rank == 1) return s.values[static_cast<std::size_t>(line)].front();
  }
  return std::nullopt;
}

void LineMoves::Commit(const TableContext& context) {
  if (!dirty_) return;
  Renumber(context);
  for (const Slice& s : slices_) {
    EntryArray& array = context.Array(s.ref.array);
    for (int line = 1; line <= capacity_; ++line) {
      const auto& values = s.values[static_cast<std::size_t>(line)];
      for (std::size_t k = 0; k < s.index.size(); ++k) {
        auto index = s.index[k];
        index[static_cast<std::size_t>(s.line_at)] = line;
        array.Put(context.set(), index, values[k]);
      }
    }
  }
  dirty_ = false;
}

bool TellProblem(const std::optional<std::string>& problem) {
  if (problem) Tell(*problem);
  return !problem;
}

}  // namespace pave
