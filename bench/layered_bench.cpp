// Computation time of the layered analysis: a three-layer single-wheel problem with 21 response
// points, the dual-tandem example LAY1 (12 points under four wheels), 19 layers with frictionless
// interfaces (the layer constants by the equation solver at every integration point), 19 bonded
// layers of alternating moduli (the constants from the whole system of conditions where the product
// of interface matrices cancels), a thin asphalt layer on bedrock 300 in. down (integrands far past
// m H = 740) and points up to twenty contact radii from the load (all ICL cycles, then the estimate
// of the partial sums' limit).
#include <benchmark/benchmark.h>

#include <exception>
#include <memory>

#include "layered_analysis/layered_responses.h"
#include "layered_analysis/problem_input.h"
#include "layered_analysis/superposition.h"
#include "support/layered_system.h"

namespace {

using namespace pave::layered;
using testing::Layer;
using testing::LayerSystem;
using testing::SingleWheel;

// LAY1's pavement: 6 in. over 8 in. over the subgrade.
const std::vector<Layer> kThreeLayers = {{6, 740000, 0.4f}, {8, 23000, 0.35f}, {0, 11000, 0.45f}};

void BM_ThreeLayers21Points(benchmark::State& state) {
  auto s = SingleWheel(kThreeLayers, 4.52f, 70, {0, 3, 6, 6.0001f, 10, 14, 14.0001f}, {0, 4.52f, 12});
  ResponseIntegrator integrator;
  for (auto _ : state) benchmark::DoNotOptimize(integrator.LAYERS(*s, 1, 9));
}
BENCHMARK(BM_ThreeLayers21Points)->Unit(benchmark::kMillisecond);

void BM_Lay1DualTandem(benchmark::State& state) {
  auto s = LayerSystem(kThreeLayers, {0, 6, 14});
  s->NSTD = 1;
  s->LOAD(1) = 2;
  s->CR(1) = 4.52f;
  s->CP(1) = 70;
  s->XW(1) = 48;
  s->YW(1) = 13.5f;
  s->NPT(1) = 12;
  s->NR(1) = 4;
  const float xs[4] = {0, 8, 16, 24}, ys[3] = {0, 3.375f, 6.75f};
  int k = 0;
  for (float x : xs)
    for (float y : ys) {
      ++k;
      s->XPT(k) = x;
      s->YPT(k) = y;
    }
  const float wx[5] = {0, 0, 0, 48, 48}, wy[5] = {0, 0, 13.5f, 0, 13.5f};
  for (int J = 1; J <= 4; ++J) {
    s->WX(J) = wx[J];
    s->WY(J) = wy[J];
  }
  WheelGeometry(*s, 1, 1, 4);
  ResponseIntegrator integrator;
  for (auto _ : state) {
    for (int ipt = 1; ipt <= 12; ++ipt) {
      s->IPT = static_cast<i16>(ipt);
      integrator.LAYERS(*s, ipt, 5);
      SUPPRI(*s);
    }
    benchmark::DoNotOptimize(s->RESP(1, 1, 1));
  }
}
BENCHMARK(BM_Lay1DualTandem)->Unit(benchmark::kMillisecond);

void BM_NineteenLayersFrictionless(benchmark::State& state) {
  std::vector<Layer> layers(19);
  for (int i = 0; i < 19; ++i) {
    const short interface = (i + 1) % 3 == 0 ? 0 : 1;
    layers[i] = {i < 18 ? 2 + 0.5f * i : 0, 500000.0f / (1 + i), 0.3f + 0.01f * i, interface};
  }
  auto s = SingleWheel(layers, 6, 80, {0, 5, 20, 60}, {0, 10}, /*nbond=*/0);
  ResponseIntegrator integrator;
  for (auto _ : state) benchmark::DoNotOptimize(integrator.LAYERS(*s, 1, 9));
}
BENCHMARK(BM_NineteenLayersFrictionless)->Unit(benchmark::kMillisecond);

// A run that stops (a program that could not solve the system) is reported as an error.
void Integrate(benchmark::State& state, ProblemState& s) {
  ResponseIntegrator integrator;
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(integrator.LAYERS(s, 1, 9));
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      break;
    }
  }
}

void BM_NineteenBondedLayers(benchmark::State& state) {
  std::vector<Layer> layers;
  for (int i = 0; i < 19; ++i) layers.push_back({2, i % 2 ? 200000.0f : 20000.0f, 0.35f});
  auto s = SingleWheel(layers, 6, 100, {0.5f, 5, 20}, {0, 4});
  Integrate(state, *s);
}
BENCHMARK(BM_NineteenBondedLayers)->Unit(benchmark::kMillisecond);

void BM_ThinAsphaltOnBedrock(benchmark::State& state) {
  auto s = SingleWheel({{1, 400000, 0.35f}, {8, 30000, 0.4f}, {291, 10000, 0.45f}, {0, 1e7f, 0.2f}}, 6, 100, {1, 9},
                       {0, 12});
  Integrate(state, *s);
}
BENCHMARK(BM_ThinAsphaltOnBedrock)->Unit(benchmark::kMillisecond);

void BM_FarPoints(benchmark::State& state) {
  auto s = SingleWheel({{6, 20000, 0.4f}, {0, 200000, 0.35f}}, 6, 100, {1, 3}, {30, 60, 120});
  Integrate(state, *s);
}
BENCHMARK(BM_FarPoints)->Unit(benchmark::kMillisecond);

}  // namespace
