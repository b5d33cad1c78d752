// The cost of a sound slab answer: quarter slabs on a solid or layered foundation whose single-precision
// solution misses the balance and is corrected in double precision (100, 225 and 399 nodes, the large
// build; the 399 nodes' band cut and iterated), the cut band's iteration of a slowly contracting
// quarter slab (BRUNTOLA, with its comparisons counted), a curled slab whose contact settles over
// several cycles, a load beside curling, and two slabs with a joint, whose nodes over one point of the
// foundation settle into contact together; a weightless row of three whose hinged slabs rest at nil
// reaction, in two grids on a solid and on a liquid.
#include <benchmark/benchmark.h>

#include <string>

#include "support/file_text.h"
#include "support/jointed_slabs.h"
#include "support/slab_benchmark.h"
#include "support/slab_layout.h"

namespace {

// A quarter of a rectangular slab (10 in., 4,000,000 psi), both axes of symmetry through node 1, where
// 9,000 lb stand on 10.6 x 10.6 in.; grids of nx and ny lines graded from 5.3 in. at the load.
std::string QuarterSlab(const std::string& xGrid, int nx, const std::string& yGrid, int ny, const std::string& foundation,
                        const std::string& prs = ".45", const std::string& fmax = "1") {
  std::string nsx, nsy;
  for (int i = 0; i < nx; ++i) nsx.append(" ").append(std::to_string(i * ny + 1));
  for (int i = 0; i < ny; ++i) nsy.append(" ").append(std::to_string(i + 1));
  const std::string NX = std::to_string(nx), NY = std::to_string(ny);
  const bool layered = foundation != "solid";
  return std::string(" 1  (1) NPROB\r\nQUARTER SLAB\r\n ") + (layered ? "2" : "1") +
         "  0  1  1  (3) NFOUND NDAMA NPY NLG\r\n 1  0  (4) NSLAB NJOINT\r\n " + NX + "  " + NY +
         "  0  0  0  0  (5) NX NY JONO1 JONO2 JONO3 JONO4\r\n 1  1  0  0  0  0  0  0  0  1  0  0  " + NX + "  " + NY +
         "  0  0  (6) NLAYER NNCK NOTCON NGAP NPRINT INPUT NBOND NTEMP NWT NCYCLE NAT1 NAT2 NSX NSY MDPO NUNIT\r\n"
         " 0  150  0  650  0  .000005  .001  " + fmax + "  (7) TEMP GAMA(1) GAMA(2) PMR(1) PMR(2) CT DEL FMAX\r\n"
         " 0  0  0  0  (8) F1(1) F1(2) F2(1) F2(2)\r\n" + xGrid + yGrid + "  (9) X's and then Y's\r\n"
         " 10  .15  4000000  (10) T PR YM\r\n 1  (12) NUDL\r\n 0  (13) NCNF\r\n 0  0  (14) NNMX NNMY\r\n"
         " 1  0  5.3  0  5.3  80.1  (15) LS XL1 XL2 YL1 YL2 QQ\r\n" + nsx + "  (19) NODSX\r\n" + nsy +
         "  (20) NODSY\r\n 1  (22) FSAF\r\n" +
         (layered ? " 2  30  (30) NL MAXIC\r\n 6  (31) TH\r\n 20000  5000  (32) E\r\n .3  .4  (33) PRBF\r\n"
                  : " 5000  " + prs + "  (28) YMS PRS\r\n");
}

// The same grid in x and y.
std::string QuarterSlab(const std::string& grid, int n, const std::string& foundation, const std::string& prs = ".45",
                        const std::string& fmax = "1") {
  return QuarterSlab(grid, n, grid, n, foundation, prs, fmax);
}

const char* kGrid10 = " 0 5.3 12 20 30 42 56 72 90 110";
const char* kGrid15 = " 0 5.3 12 20 30 42 56 72 90 110 130 150 170 190 210";
const char* kGrid21 = " 0 5.3 12 20 30 40 50 60 70 80 90 100 110 120 130 140 150 160 170 190 210";
const char* kGrid19 = " 0 5.3 12 20 30 40 50 60 70 80 90 100 110 125 140 155 170 190 210";
const char* kGrid13 = " 0 5.3174 11.6078 19.0494 27.8528 38.2673 50.5876 65.1626 82.4048 102.8024 126.9327 153.4664 180";

std::string Replaced(const std::string& t, const std::string& from, const std::string& to) {
  const std::size_t at = t.find(from);
  return t.substr(0, at) + to + t.substr(at + from.size());
}

// The second problem of an example file alone.
std::string SecondProblem(const char* file, const char* title) {
  const std::string text = pave::testing::ExampleText(file);
  return " 1  (1) NPROB\r\n" + text.substr(text.find(title));
}

// SLA2's second problem (a slab with its weight, 13 nodes listed out of contact) on a solid of
// 5,000 psi, its edges curled down by 20 F.
std::string CurledDownSlab() {
  const std::string t = SecondProblem("SLA2", "CURLING OF SLAB WITH PARTIAL CONTACT ON SOLID");
  return Replaced(Replaced(t, " 20  150   0", " -20  150   0"), " 15000   .4   (28)", " 5000   .4   (28)");
}

// SLA1's second problem (a curled slab in full contact on a solid) with 1,000 lb at its centre.
std::string LoadBesideCurling() {
  const std::string t = Replaced(SecondProblem("SLA1", "CURLING OF SLAB WITH FULL CONTACT ON SOLID"), " 0   (12) NUDL", " 1   (12) NUDL");
  return Replaced(t, "(14) NNMX NNMY\r\n", "(14) NNMX NNMY\r\n 1  0  5.3174  0  5.3174  8.84194  (15) LS XL1 XL2 YL1 YL2 QQ\r\n");
}

// Runs the program on the data and counts the comparisons of the deflection iteration in its report.
void Run(benchmark::State& state, const std::string& name, const std::string& data, const pave::slab::SlabVariant& v) {
  const std::string report = pave::testing::RunSlabBenchmark(state, "slab_contact_bench", name, data, v);
  int comparisons = 0;
  for (std::size_t at = report.find("ITERATION NO. (IC)"); at != std::string::npos; at = report.find("ITERATION NO. (IC)", at + 1))
    ++comparisons;
  state.counters["comparisons"] = comparisons;
  int cycles = 0;
  for (std::size_t at = report.find("AND CYCLE NO."); at != std::string::npos; at = report.find("AND CYCLE NO.", at + 1)) ++cycles;
  state.counters["cycles"] = cycles;
}

// The layered foundation's deflection table is most of the run at 100 nodes.
void BM_LayeredQuarterSlab100Large(benchmark::State& state) {
  Run(state, "LAYER100", QuarterSlab(kGrid10, 10, "layered"), pave::slab::kLarge);
}
BENCHMARK(BM_LayeredQuarterSlab100Large)->Unit(benchmark::kMillisecond);

void BM_SolidQuarterSlab225Large(benchmark::State& state) {
  Run(state, "SOLID225", QuarterSlab(kGrid15, 15, "solid"), pave::slab::kLarge);
}
BENCHMARK(BM_SolidQuarterSlab225Large)->Unit(benchmark::kMillisecond);

void BM_LayeredQuarterSlab225Large(benchmark::State& state) {
  Run(state, "LAYER225", QuarterSlab(kGrid15, 15, "layered"), pave::slab::kLarge);
}
BENCHMARK(BM_LayeredQuarterSlab225Large)->Unit(benchmark::kMillisecond);

// 21 x 19 nodes: the band is cut to what the work array holds, and the double-precision band beside
// it would take 5.75 MB whole.
void BM_SolidQuarterSlab399Large(benchmark::State& state) {
  Run(state, "SOLID399", QuarterSlab(kGrid21, 21, kGrid19, 19, "solid"), pave::slab::kLarge);
}
BENCHMARK(BM_SolidQuarterSlab399Large)->Unit(benchmark::kMillisecond);

void BM_LayeredQuarterSlab399Large(benchmark::State& state) {
  Run(state, "LAYER399", QuarterSlab(kGrid21, 21, kGrid19, 19, "layered"), pave::slab::kLarge);
}
BENCHMARK(BM_LayeredQuarterSlab399Large)->Unit(benchmark::kMillisecond);

void BM_SlowCutBandQuarterSlab(benchmark::State& state) {
  Run(state, "CUT13", QuarterSlab(kGrid13, 13, "solid", ".4", "10"), pave::slab::kBruntola);
}
BENCHMARK(BM_SlowCutBandQuarterSlab)->Unit(benchmark::kMillisecond);

void BM_CurledDownSlabContactCycles(benchmark::State& state) {
  Run(state, "CURLDOWN", CurledDownSlab(), pave::slab::kBruntola);
}
BENCHMARK(BM_CurledDownSlabContactCycles)->Unit(benchmark::kMillisecond);

void BM_LoadBesideCurling(benchmark::State& state) { Run(state, "LOADCURL", LoadBesideCurling(), pave::slab::kBruntola); }
BENCHMARK(BM_LoadBesideCurling)->Unit(benchmark::kMillisecond);

// Two slabs of 9 x 9 nodes with one joint, their weight and a wheel at the joint, from full contact:
// doweled on a solid (BRUNTOLA's band cut, and the large build's whole band), with an aggregate spring
// on two layers, and stacked, the pairs of the joint beyond BRUNTOLA's cut band.
pave::testing::JointedPair Pair(pave::testing::JointedPair::Joint joint, bool layered, bool stacked) {
  pave::testing::JointedPair p;
  p.joint = joint;
  p.layered = layered;
  p.stacked = stacked;
  return p;
}
using Joint = pave::testing::JointedPair::Joint;

void BM_DoweledPairOnSolid(benchmark::State& state) {
  Run(state, "PAIRSOLID", Pair(Joint::kDoweled, false, false).Text({}), pave::slab::kBruntola);
}
BENCHMARK(BM_DoweledPairOnSolid)->Unit(benchmark::kMillisecond);

void BM_DoweledPairOnSolidLarge(benchmark::State& state) {
  Run(state, "PAIRSOLIDL", Pair(Joint::kDoweled, false, false).Text({}), pave::slab::kLarge);
}
BENCHMARK(BM_DoweledPairOnSolidLarge)->Unit(benchmark::kMillisecond);

void BM_SpringPairOnLayers(benchmark::State& state) {
  Run(state, "PAIRLAYERS", Pair(Joint::kSpring, true, false).Text({}), pave::slab::kBruntola);
}
BENCHMARK(BM_SpringPairOnLayers)->Unit(benchmark::kMillisecond);

void BM_StackedDoweledPairOnSolid(benchmark::State& state) {
  Run(state, "PAIRSTACKED", Pair(Joint::kDoweled, false, true).Text({}), pave::slab::kBruntola);
}
BENCHMARK(BM_StackedDoweledPairOnSolid)->Unit(benchmark::kMillisecond);

// Two slabs of 13 x 13 nodes with a doweled joint whose dowels bear only beyond a gap, on a solid and
// on two layers (the large build): slab 2's nodes along the joint leave contact, and those that share
// a point with slab 1's nodes in contact are taken back on trial once the contact settles.
pave::testing::JointedPair GapPair13(bool layered) {
  pave::testing::JointedPair p = Pair(Joint::kGap, layered, false);
  p.nx = p.ny = 13;
  return p;
}

void BM_GapPair13OnSolidLarge(benchmark::State& state) {
  Run(state, "PAIRGAP13", GapPair13(false).Text({}), pave::slab::kLarge);
}
BENCHMARK(BM_GapPair13OnSolidLarge)->Unit(benchmark::kMillisecond);

void BM_GapPair13OnLayersLarge(benchmark::State& state) {
  Run(state, "PAIRGAP13L", GapPair13(true).Text({}), pave::slab::kLarge);
}
BENCHMARK(BM_GapPair13OnLayersLarge)->Unit(benchmark::kMillisecond);

// A weightless row of three slabs of 180 x 144 in. (nx x ny nodes each, 396 nodes) with aggregate
// joints on a solid, the wheel in the middle of slab 1, from full contact (the large build): slabs 2
// and 3, hinged to each other, rest on nodes at nil reaction, and the loads do not fix their position.
std::string WeightlessRowOfThree(int nx, int ny, pave::testing::SlabLayout::Foundation foundation =
                                                     pave::testing::SlabLayout::Foundation::kSolid) {
  pave::testing::SlabLayout row;
  row.foundation = foundation;
  row.cols = 3;
  row.joint = pave::testing::SlabLayout::Joint::kSpring;
  row.weight = false;
  row.away = true;
  row.xs = pave::testing::SlabLayout::Even(nx, 180);
  row.ys = pave::testing::SlabLayout::Even(ny, 144);
  return row.Text({});
}

void BM_WeightlessSpringRow396Large(benchmark::State& state) {
  Run(state, "ROW396", WeightlessRowOfThree(11, 12), pave::slab::kLarge);
}
BENCHMARK(BM_WeightlessSpringRow396Large)->Unit(benchmark::kMillisecond);

void BM_WeightlessSpringRow396AcrossLarge(benchmark::State& state) {
  Run(state, "ROW396X", WeightlessRowOfThree(12, 11), pave::slab::kLarge);
}
BENCHMARK(BM_WeightlessSpringRow396AcrossLarge)->Unit(benchmark::kMillisecond);

// On a liquid the gap rule settles the row with nodes in contact that pull, and the conditions of contact
// finish it.
void BM_WeightlessSpringRow396OnALiquidLarge(benchmark::State& state) {
  Run(state, "ROW396Q", WeightlessRowOfThree(12, 11, pave::testing::SlabLayout::Foundation::kLiquid), pave::slab::kLarge);
}
BENCHMARK(BM_WeightlessSpringRow396OnALiquidLarge)->Unit(benchmark::kMillisecond);

}  // namespace
