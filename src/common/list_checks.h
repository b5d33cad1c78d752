// The checks of a data file's lists that no single value shows: the same node, point or layer named
// twice (a node, point or layer then missing that was meant), and values that should rise along the
// list (creep times, creep compliances). The analysis programs and both editors hold the lists to the
// same rules, each with its own message.
#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace pave {

// The values value(1) .. value(n) of a list, for the checks below.
template <class F>
std::vector<double> Listed(int n, F value) {
  std::vector<double> list;
  for (int i = 1; i <= n; ++i) list.push_back(value(i));
  return list;
}

// Two places (counted from 1) of a list that hold the same item: `second` the later.
struct Repeat {
  int first = 0, second = 0;
};
// The first item of `items` equal to one before it; nothing when all differ. Each item is looked up
// once among those seen, so the work grows with the list. A pair is one item (a point's x and y).
std::optional<Repeat> FirstRepeat(const std::vector<double>& items);
std::optional<Repeat> FirstRepeat(const std::vector<std::pair<double, double>>& items);

// The first place (counted from 1, at least 2) where `values` do not rise above the value before
// (`strictly`), or fall below it; nothing when they rise all along.
std::optional<int> FirstNotRising(const std::vector<double>& values, bool strictly);

}  // namespace pave
