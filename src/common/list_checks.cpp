#include "common/list_checks.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace pave {

namespace {

// -0 and 0 are one value.
double Plain(double v) { return v == 0 ? 0.0 : v; }

}  // namespace

std::optional<Repeat> FirstRepeat(const std::vector<std::pair<double, double>>& items) {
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
  for (const double v : items) pairs.emplace_back(v, 0.0);
  return FirstRepeat(pairs);
}

std::optional<int> FirstNotRising(const std::vector<double>& values, bool strictly) {
  for (std::size_t i = 1; i < values.size(); ++i)
    if (strictly ? !(values[i] > values[i - 1]) : values[i] < values[i - 1]) return static_cast<int>(i) + 1;
  return std::nullopt;
}

LayerDepths DepthsOf(const std::vector<float>& thicknesses, int layer) {
  float top = 0;
  for (int i = 1; i < layer && i <= static_cast<int>(thicknesses.size()); ++i) top += thicknesses[i - 1];
  LayerDepths depths{top, std::nullopt};
  if (layer <= static_cast<int>(thicknesses.size())) depths.bottom = top + thicknesses[layer - 1];
  return depths;
}

bool LiesIn(double z, const LayerDepths& layer) {
  const auto slack = [](double depth) { return 1e-6 * std::max(1.0, std::fabs(depth)); };
  if (z < layer.top - slack(layer.top)) return false;
  return !layer.bottom || z <= *layer.bottom + slack(*layer.bottom);
}

}  // namespace pave
