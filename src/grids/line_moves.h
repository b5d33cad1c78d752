// What a line of a table stands for, and the moves that a line inserted or deleted there makes in
// every array holding entries for that index: a line is a period, a load group, a nonlinear or
// viscoelastic layer sequence or a creep time of a layered data set, or a period, load group, joint
// or slab of a slab data set, and deleting or inserting it deletes or inserts that index in each
// array that has one, so that every value stays with its own period, load group, sequence, time,
// joint or slab. The joints and slabs are also named by number in other tables (grids/line_names.h):
// those numbers follow their lines, and a line so named cannot be deleted. (The layers, whose
// numbers other tables also name, are moved by LayerLines.)
//
// The moves are made on a copy of those entries, taken when the table opens; the copy goes into the
// data set when the table is confirmed, and is dropped when the table is closed otherwise.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <span>
#include <vector>

#include "grids/line_index.h"
#include "grids/line_names.h"
#include "grids/table_entries.h"

namespace pave {

// In a list of held entries the slot kLine marks the moving index and kEach runs over every entry of
// another index.
inline constexpr Ix kEach{Slot::None};

// Entries held for an index, and what a line inserted there gets: a number (0 unless the data set
// has a default for it), or nothing, for an entry whose screen shows a default while it is empty.
struct HeldEntry {
  constexpr HeldEntry() = default;
  constexpr HeldEntry(EntryRef r, double fresh_number = 0, bool fresh_empty = false)  // NOLINT: lists of refs
      : ref(r), fresh(fresh_number), empty(fresh_empty) {}
  EntryRef ref{};
  double fresh = 0;
  bool empty = false;
};

// Every entry of the layered or slab data set held for an index (none for LineIndex::None).
std::span<const HeldEntry> EntriesHeldFor(LineIndex index);

// What a line inserted for `index` gets in `array`: its number, or an empty value; nothing when the
// index holds no entry of that array.
std::optional<Value> FreshEntry(LineIndex index, std::string_view array);

// Why the only line of a table of `index` cannot be deleted (the analysis needs at least one such
// line), or nothing when it can.
std::optional<std::string> OnlyLineProblem(LineIndex index);
// That message for a line that stands for `line` ("layer"), whose number is `count`.
std::string OnlyLineMessage(std::string_view line, std::string_view count);

// The moves of a table whose lines stand for `index`; besides the entries held for the index, the
// entries naming a line by its number (grids/line_names.h) follow their lines.
class LineMoves {
 public:
  // Copies lines 1 .. capacity of each list of entries.
  LineMoves(const TableContext& context, LineIndex index, int capacity);

  // Why line `line` cannot be deleted (an entry names it by its number), or nothing.
  std::optional<std::string> DeleteProblem(int line) const;

  // A line was inserted before `at` (it is blank), or line `at` was deleted; the table has `lines`
  // lines now.
  void Insert(int at, int lines);
  void Delete(int at, int lines);
  // What the copy holds must go into the data set again (what it was put into was taken back).
  void Touch() { dirty_ = true; }
  // Puts the copy into the data set when a line has moved since it last did.
  void Commit(const TableContext& context);
  // What the copy holds now for line `line` of `array`, an array indexed by the line alone (the
  // creep times, say); nothing when it holds no such array.
  std::optional<Value> Held(std::string_view array, int line) const;

 private:
  struct Slice {
    EntryRef ref;
    Value fresh;
    int line_at = 0;
    std::vector<std::vector<long>> index;     // every index of one line, the line's place left 0
    std::vector<std::vector<Value>> values;   // [line][k]
  };
  // The line that line `number` of the data set has now (0: deleted, or moved past the capacity).
  int LineOf(int number) const;
  void Renumber(const TableContext& context) const;

  LineIndex index_;
  int capacity_;
  bool dirty_ = false;
  std::vector<Slice> slices_;
  std::vector<int> origin_;   // origin_[line - 1]: the data set's line shown there, 0 for a new one
  // The entries naming a line by its number (grids/line_names.h), with the number each held when
  // the table opened; those holding no line's number are left out.
  std::vector<std::pair<LineName, int>> names_;
};

// Tells `problem` when there is one: false then, true when there is none.
bool TellProblem(const std::optional<std::string>& problem);

// What a table whose lines move entries with them (`moves` not null: LineMoves, NodeMoves) does on
// Ctrl+Del of `line`: false after telling why the line must stay; true for other tables.
template <class Moves>
bool MovesDeleteAllowed(const Moves* moves, int line) {
  return !moves || TellProblem(moves->DeleteProblem(line));
}

}  // namespace pave
