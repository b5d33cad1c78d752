// The layers of a layered system as the slab programs' layered foundation takes them.
#pragma once

#include <cstddef>
#include <vector>

#include "slab_analysis/layered_excess.h"
#include "support/layered_system.h"

namespace pave::testing {

inline LayeredLayers FoundationLayers(const std::vector<layered::testing::Layer>& layers) {
  LayeredLayers l;
  l.NL = static_cast<int>(layers.size());
  for (int i = 1; i <= l.NL; ++i) {
    const layered::testing::Layer& L = layers[static_cast<std::size_t>(i - 1)];
    if (i < l.NL) l.TH[static_cast<std::size_t>(i)] = L.th;
    l.E[static_cast<std::size_t>(i)] = L.E;
    l.PRBF[static_cast<std::size_t>(i)] = L.nu;
  }
  return l;
}

}  // namespace pave::testing
