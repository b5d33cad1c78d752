// A 420-node slab system on a solid foundation in the large build: the inversion of the packed
// foundation flexibility, and the whole run; the same system on a layered foundation, and the
// deflection table of that foundation alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/analysis_host.h"
#include "slab_analysis/layered_foundation.h"
#include "slab_analysis/matrix_inversion.h"
#include "slab_analysis/slab_driver.h"
#include "support/foundation_layers.h"
#include "support/slab_benchmark.h"

namespace {

// Three slabs of 14 x 10 nodes in a row, joined by doweled joints: 420 nodes, 351 elements; a
// tandem axle on the middle slab.
std::string SolidSystemData() {
  std::string x, y;
  for (int i = 0; i < 14; ++i) x.append(" ").append(std::to_string(20 * i));
  for (int j = 0; j < 10; ++j) y.append(" ").append(std::to_string(20 * j));
  std::string d =
      " 1  (1) NPROB\r\nTHREE SLABS ON A SOLID FOUNDATION\r\n 1  0  1  1  (3) NFOUND NDAMA NPY NLG\r\n"
      " 3  2  (4) NSLAB NJOINT\r\n"
      " 14  10  0  1  0  0  (5) NX NY JONO1 JONO2 JONO3 JONO4\r\n"
      " 14  10  1  2  0  0  (5) NX NY JONO1 JONO2 JONO3 JONO4\r\n"
      " 14  10  2  0  0  0  (5) NX NY JONO1 JONO2 JONO3 JONO4\r\n"
      " 1  195  0  0  1  0  0  0  0  1  0  0  0  0  0  0  (6) NLAYER NNCK NOTCON NGAP NPRINT INPUT NBOND NTEMP NWT NCYCLE "
      "NAT1 NAT2 NSX NSY MDPO NUNIT\r\n"
      " 0  150  0  650  0  5E-06  .001  1  (7) TEMP GAMA(1) GAMA(2) PMR(1) PMR(2) CT DEL FMAX\r\n"
      " 0  0  0  0  (8) F1(1) F1(2) F2(1) F2(2)\r\n";
  for (int s = 0; s < 3; ++s) d += x + y + "  (9) X Y\r\n";
  d += " 9  .15  4000000  (10) T PR YM\r\n 4  (12) NUDL\r\n 0  (13) NCNF\r\n 0  0  (14) NNMX NNMY\r\n";
  for (int xc : {100, 160})
    for (int yc : {40, 112}) {
      char line[120];
      std::snprintf(line, sizeof line, " 2  %d  %d  %d  %d  100  (15) LS XL1 XL2 YL1 YL2 QQ\r\n", xc - 4, xc + 4, yc - 5, yc + 5);
      d += line;
    }
  d += " 195  (18) NP\r\n 1  (22) FSAF\r\n 5000  .4  (28) YMS PRS\r\n 29000000  .3  (34) YMSB PRSB\r\n";
  for (int j = 0; j < 2; ++j) d += " 0  0  1500000  1.25  12  .25  0  0  (35) SPCON1 SPCON2 SCKV BD BS WJ GDC NNAJ\r\n";
  return d;
}

// The same system on 12 in. of a 20,000 psi layer over a 5000 psi one.
std::string LayeredSystemData() {
  std::string d = SolidSystemData();
  d.replace(d.find(" 1  0  1  1  (3)"), 2, " 2");
  const std::string solid = " 5000  .4  (28) YMS PRS\r\n";
  d.replace(d.find(solid), solid.size(),
            " 2  30  (30) NL MAXIC\r\n 12  (31) TH\r\n 20000  5000  (32) E\r\n .3  .4  (33) PRBF\r\n");
  return d;
}

void RunLarge(benchmark::State& state, const std::string& name, const std::string& data) {
  pave::testing::RunSlabBenchmark(state, "slab_solid_bench", name, data, pave::slab::kLarge);
}

void BM_SolidFoundationRunLarge(benchmark::State& state) { RunLarge(state, "SOLID420", SolidSystemData()); }
BENCHMARK(BM_SolidFoundationRunLarge)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LayeredFoundationRunLarge(benchmark::State& state) { RunLarge(state, "LAYER420", LayeredSystemData()); }
BENCHMARK(BM_LayeredFoundationRunLarge)->Unit(benchmark::kMillisecond)->Iterations(3);

// The deflection table of that layered foundation for that system (elements of 20 x 20 in., nodes up
// to Sqr(780^2 + 180^2) in. apart), read everywhere: at 2000 distances from the load to the farthest
// node, which evaluates the whole table. A run reads it only where the slab needs it.
void BM_LayeredDeflectionTableEverywhere(benchmark::State& state) {
  const pave::LayeredLayers layers = pave::testing::FoundationLayers({{12, 20000, 0.3f}, {0, 5000, 0.4f}});
  const auto RD = pave::LayeredDistances(14.142f, 14.142f, 800.5f);
  std::size_t integrals = 0;
  for (auto _ : state) {
    pave::LayeredTable t = pave::LaySla(layers, RD);
    for (int i = 1; i <= 2000; ++i) benchmark::DoNotOptimize(t.table.Value(0.4f * static_cast<float>(i)));
    integrals = t.table.Evaluations();
  }
  state.counters["integrals"] = static_cast<double>(integrals);
}
BENCHMARK(BM_LayeredDeflectionTableEverywhere)->Unit(benchmark::kMillisecond);

void BM_PackedInversion420(benchmark::State& state) {
  const int n = 420;
  std::vector<float> a(static_cast<std::size_t>(n) * (n + 1) / 2 + 1);
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= j; ++i)
      a[static_cast<std::size_t>(j) * (j - 1) / 2 + i] = i == j ? 2.0f : 0.6f / static_cast<float>((1 + j - i) * (1 + j - i));
  for (auto _ : state) {
    std::vector<float> m = a;
    pave::RecordingHost host;
    pave::ProgressLog log(host, 22);
    pave::MatInv(m.data(), n, log);
    benchmark::DoNotOptimize(m.data());
  }
}
BENCHMARK(BM_PackedInversion420)->Unit(benchmark::kMillisecond);

}  // namespace
