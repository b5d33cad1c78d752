// The largest slab the slab programs accept (420 nodes, 21 by 20) as a contour graph draws it: a 240
// by 228 in. slab under a wheel load near its middle, with stresses from a smooth bowl with a sharp
// peak, tension at the bottom under the load. Shared by the graph benchmark and the graph tests.
#pragma once

#include <cmath>
#include <cstdint>

#include "graphs/slab_graph_file.h"

namespace pave::testing {

inline void LargestSlab(graphs::SlabGraphProblem& p, graphs::SlabGraphPage& page) {
  p.title = "LARGEST SLAB, 420 NODES";
  p.npy = p.nlg = 1;
  p.nslab = 1;
  p.nx[1] = 21;
  p.ny[1] = 20;
  for (int i = 1; i <= 21; ++i) p.x[i][1] = 12.0f * static_cast<float>(i - 1);
  for (int j = 1; j <= 20; ++j) p.y[j][1] = 12.0f * static_cast<float>(j - 1);
  p.nlayer = 1;
  p.nudl[1] = 1;
  p.areas[1][1] = graphs::LoadedArea{1, 114, 126, 108, 120, 100};
  p.ncnf = 1;
  p.forces[1] = graphs::NodalLoad{static_cast<std::int16_t>(20 * 5 + 5), 9000};
  p.nodes_to[1] = 420;
  page.nprint = 420;
  page.ls1 = 1;
  graphs::LayerExtremes& e = page.extremes[1];
  for (int i = 1; i <= 21; ++i) {
    for (int j = 1; j <= 20; ++j) {
      const int k = 20 * (i - 1) + j;
      const double dx = p.x[i][1] - 120, dy = p.y[j][1] - 114;
      const double r2 = dx * dx + dy * dy;
      const float v = static_cast<float>(-450 * std::exp(-r2 / 900) + 60 * std::cos(dx / 40) * std::cos(dy / 35));
      page.res_x[k][1] = v;
      page.res_y[k][1] = 0.8f * v;
      if (v < e.max_x) e.max_x = v, e.node_max_x = static_cast<std::int16_t>(k);
      if (v > e.min_x) e.min_x = v, e.node_min_x = static_cast<std::int16_t>(k);
    }
  }
}

}  // namespace pave::testing
