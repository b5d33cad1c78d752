// Every entry of a data-set directory, to tell which entries an operation changed.
#pragma once

#include <algorithm>
#include <utility>
#include <map>
#include <string>
#include <vector>

#include "common/entry_array.h"
#include "grids/line_moves.h"

namespace pave::testing {

// "gLayeredZC(2,3)" -> value, for every index of every array (index 0 included).
using EntrySnapshot = std::map<std::string, Value>;

inline std::string EntryName(const std::string& array, int set, const std::vector<long>& index) {
  std::string s = array + "(" + std::to_string(set);
  for (long i : index) s += "," + std::to_string(i);
  return s + ")";
}

inline EntrySnapshot Snapshot(const ArrayDirectory& dir) {
  EntrySnapshot snap;
  for (const std::string& name : dir.Names()) {
    const EntryArray& array = dir[name];
    const std::vector<int>& bounds = array.bounds();
    std::vector<long> index(bounds.size() - 1, 0);
    const auto next = [&] {
      for (std::size_t d = index.size(); d-- > 0;) {
        if (index[d] < bounds[d + 1]) {
          ++index[d];
          return true;
        }
        index[d] = 0;
      }
      return false;
    };
    for (int set = 0; set <= bounds[0]; ++set) {
      std::fill(index.begin(), index.end(), 0);
      do {
        snap[EntryName(name, set, index)] = array.Get(set, index);
      } while (next());
    }
  }
  return snap;
}

// The names of the entries whose values differ.
inline std::vector<std::string> Changed(const EntrySnapshot& before, const EntrySnapshot& after) {
  std::vector<std::string> names;
  for (const auto& [name, value] : after) {
    auto it = before.find(name);
    if (it == before.end() || !(it->second == value)) names.push_back(name);
  }
  return names;
}

// The arrays holding an entry for each line of a table of `lines` (periods, load groups, sequences,
// times), as the data sets lay them out: a line inserted or deleted there moves that index in every
// one of them, so that each value stays with its own period, load group, sequence or time. An
// inserted line gets 0, the default a data set starts with, or nothing where the screen shows a
// default while the entry is empty.
struct LineArray {
  const char* array;
  int line_at;  // the place of the line's index among the indexes after the data set (from 0)
  Value fresh = Value(0.0);
};

inline std::vector<LineArray> ArraysOfLines(LineIndex lines) {
  switch (lines) {
    case LineIndex::Period:
      return {{"gLayeredE", 0}, {"gLayeredSeasonal", 1}, {"gLayeredRELAX", 0, Value(0.5)},
              {"gLayeredTEMP", 0, Value()}, {"gLayeredTNLR", 0}};
    case LineIndex::LoadGroup:
      return {{"gLayeredLoad", 0}, {"gLayeredRC", 0}, {"gLayeredPoints", 0}, {"gLayeredTNLR", 1}};
    case LineIndex::NonlinearSequence:
      return {{"gLayeredNonseasonal", 0}, {"gLayeredGranular", 0}, {"gLayeredClay", 0}, {"gLayeredSeasonal", 0}};
    case LineIndex::ViscoSequence:
      return {{"gLayeredViscoLayer", 0}, {"gLayeredCREEP", 0}, {"gLayeredTEMP", 1, Value()}};
    case LineIndex::Time:
      return {{"gLayeredTYME", 0}, {"gLayeredCREEP", 1}};
    // A new period of a slab data set has its foundation as it is, without seasonal adjustment.
    case LineIndex::SlabPeriod:
      return {{"gSlabFSAF", 0, Value(1.0)}, {"gSlabTNLR", 0}};
    case LineIndex::SlabLoadGroup:
      return {{"gSlabNUDL", 0}, {"gSlabLoadAreas", 0}, {"gSlabTNLR", 1}};
    case LineIndex::Joint:
      return {{"gSlabJoints", 0}, {"gSlabBARNO", 0}};
    case LineIndex::Slab:
      return {{"gSlabArrangement", 0}, {"gSlabX", 0}, {"gSlabY", 0}};
    case LineIndex::None:
      break;
  }
  return {};
}

// Whether the lines stand for an index of a slab data set (else of a layered one).
inline bool SlabLines(LineIndex lines) {
  return lines == LineIndex::SlabPeriod || lines == LineIndex::SlabLoadGroup || lines == LineIndex::Joint ||
         lines == LineIndex::Slab;
}

// Every index after the data set of an array, each from 1 to its bound (the entries a line move
// carries; index 0 is never used).
inline std::vector<std::vector<long>> HeldIndexes(const EntryArray& array) {
  std::vector<std::vector<long>> all{{}};
  for (std::size_t d = 1; d < array.bounds().size(); ++d) {
    std::vector<std::vector<long>> next;
    for (const auto& index : all)
      for (long k = 1; k <= array.bounds()[d]; ++k) {
        next.push_back(index);
        next.back().push_back(k);
      }
    all = std::move(next);
  }
  return all;
}

// Gives every entry of data set `set` that a line of `lines` carries a value of its own, so that a
// move that puts an entry in the wrong place is seen.
inline void FillLineArrays(const ArrayDirectory& dir, LineIndex lines, int set) {
  double next = 1001;
  for (const LineArray& a : ArraysOfLines(lines)) {
    EntryArray& array = dir[a.array];
    for (const auto& index : HeldIndexes(array)) array.Put(set, index, Value(next++));
  }
}

// What `before` must become when a line is inserted before line `at` of a table of `lines` of data
// set `set`, which then has `count` lines: each line from `at` on takes the entries of the line
// before it, line `at` the fresh entries; the lines after the table's last keep theirs.
inline EntrySnapshot WithLineInserted(const ArrayDirectory& dir, const EntrySnapshot& before, LineIndex lines, int set,
                                      int at, int count) {
  EntrySnapshot moved = before;
  for (const LineArray& a : ArraysOfLines(lines)) {
    for (const auto& index : HeldIndexes(dir[a.array])) {
      const long line = index[static_cast<std::size_t>(a.line_at)];
      if (line < at || line > count) continue;
      std::vector<long> from = index;
      from[static_cast<std::size_t>(a.line_at)] = line - 1;
      moved[EntryName(a.array, set, index)] = line == at ? a.fresh : before.at(EntryName(a.array, set, from));
    }
  }
  return moved;
}

}  // namespace pave::testing
