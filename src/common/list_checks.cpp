/*
 * Finds the first item a list repeats and the first place a list stops rising.
 */
#include "common/list_checks.h"

#include <map>

namespace pave {

namespace {

// -0 and 0 are one value.
double Plain(double v) { return v == 0 ? 0.0 : v; }

}  // namespace

std::optional<Repeat> FirstRepeat(const std::vector<std::pair<double, double>>& items) {
  // Keys are the items, with -0 made 0; values are places counted from 1. emplace keeps the
  // earlier place, so (1,2), (3,4), (1,2) gives Repeat{1, 3}.
  std::map<std::pair<double, double>, int> seen;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto [at, added] = seen.emplace(std::make_pair(Plain(items[i].first), Plain(items[i].second)),
                                          static_cast<int>(i) + 1);
    if (!added) return Repeat{at->second, static_cast<int>(i) + 1};
  }
  return std::nullopt;
}

std::optional<Repeat> FirstRepeat(const std::vector<double>& items) {
  std::vector<std::pair<double, double>> pairs;
  pairs.reserve(items.size());
  // Each value is paired with 0, so both overloads share one map.
  for (const double v : items) pairs.emplace_back(v, 0.0);
  return FirstRepeat(pairs);
}

std::optional<int> FirstNotRising(const std::vector<double>& values, bool strictly) {
  for (std::size_t i = 1; i < values.size(); ++i)
    if (strictly ? !(values[i] > values[i - 1]) : values[i] < values[i - 1]) return static_cast<int>(i) + 1;
  return std::nullopt;
}

}  // namespace pave
