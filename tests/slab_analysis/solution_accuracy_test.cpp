// The reactions of a load group balance its loads, a cut band's deflection iteration ends with the
// answer of the whole band, and a run that cannot get there says so.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/number_format.h"
#include "slab_analysis/band_solver.h"
#include "slab_analysis/precise_band.h"
#include "slab_analysis/precise_solution.h"
#include "slab_analysis/slab_driver.h"
#include "slab_analysis/solution_check.h"
#include "slab_run_support.h"
#include "support/file_text.h"
#include "support/slab_layout.h"

namespace pave::slab::testing {
namespace {

namespace fs = std::filesystem;
using pave::testing::ExampleText;

// Every pair of sums in the report: (FOSUM, SUBSUM).
std::vector<std::pair<double, double>> Sums(const std::string& report) {
  std::vector<std::pair<double, double>> out;
  const std::string key = "SUM OF FORCES (FOSUM) = ", other = "SUM OF REACTIONS (SUBSUM) = ";
  for (std::size_t at = report.find(key); at != std::string::npos; at = report.find(key, at + 1)) {
    const std::size_t o = report.find(other, at);
    out.emplace_back(std::stod(report.substr(at + key.size())), std::stod(report.substr(o + other.size())));
  }
  return out;
}

// A quarter of a square slab (10 in., 4,000,000 psi) on an elastic solid of 5,000 psi, with both axes
// of symmetry through node 1, where 9,000 lb stand on 10.6 x 10.6 in. The grid, the same in x and y,
// is graded from 5.3 in. at the load to 180 in.
std::string QuarterSlabOnSolid(const std::string& grid, int n, double fmax = 1, const std::string& thick = "10",
                               const std::string& prs = ".45") {
  std::string nsx, nsy;
  for (int i = 0; i < n; ++i) {
    nsx += " " + std::to_string(i * n + 1);
    nsy += " " + std::to_string(i + 1);
  }
  const std::string N = std::to_string(n);
  return " 1  (1) NPROB\r\nQUARTER SLAB ON A SOLID FOUNDATION\r\n 1  0  1  1  (3) NFOUND NDAMA NPY NLG\r\n"
         " 1  0  (4) NSLAB NJOINT\r\n " + N + "  " + N + "  0  0  0  0  (5) NX NY JONO1 JONO2 JONO3 JONO4\r\n"
         " 1  1  0  0  0  0  0  0  0  1  0  0  " + N + "  " + N +
         "  0  0  (6) NLAYER NNCK NOTCON NGAP NPRINT INPUT NBOND NTEMP NWT NCYCLE NAT1 NAT2 NSX NSY MDPO NUNIT\r\n"
         " 0  150  0  650  0  .000005  .001 " + GenNum(fmax) + "  (7) TEMP GAMA(1) GAMA(2) PMR(1) PMR(2) CT DEL FMAX\r\n"
         " 0  0  0  0  (8) F1(1) F1(2) F2(1) F2(2)\r\n" + grid + grid + "  (9) X's and then Y's\r\n"
         " " + thick + "  .15  4000000  (10) T PR YM\r\n 1  (12) NUDL\r\n 0  (13) NCNF\r\n 0  0  (14) NNMX NNMY\r\n"
         " 1  0  5.3  0  5.3  80.1  (15) LS XL1 XL2 YL1 YL2 QQ\r\n" + nsx + "  (19) NODSX\r\n" + nsy +
         "  (20) NODSY\r\n 1  (22) FSAF\r\n 5000  " + prs + "  (28) YMS PRS\r\n";
}

const char* kGrid12 = " 0 5.3 11.86 19.979 30.028 42.467 57.862 76.916 100.5 127 153.5 180";
const char* kGrid13 = " 0 5.3 11.574 19.001 27.793 38.2 50.521 65.105 82.37 102.807 127 153.5 180";
const char* kGrid13b =
    " 0 5.3174 11.6078 19.0494 27.8528 38.2673 50.5876 65.1626 82.4048 102.8024 126.9327 153.4664 180";
const char* kGrid14 = " 0 5.3 11.394 18.4 26.456 35.719 46.369 58.614 72.693 88.881 107.494 128.894 153.5 180";

// ---------------------------------------------------------------------------------------------------
// Every load group of these runs ends normally, without a word of doubt, and its reactions balance its
// loads: a gap on one of the nodes where two slabs meet (the second slab's node at that point bears
// the point's reaction), a slab ten times as thick or a thousand times as stiff as the example's
// (single precision loses the foundation against the plate), and a quarter slab whose cut band
// contracts slowly.

struct BalanceCase {
  const char* name;
  std::string data;
};
void PrintTo(const BalanceCase& c, std::ostream* os) { *os << c.name; }

class BalanceTest : public ::testing::TestWithParam<std::tuple<BalanceCase, bool>> {};

TEST_P(BalanceTest, ReactionsBalanceTheLoadsWithoutAWarning) {
  const auto& [c, large] = GetParam();
  const SlabReportRun run = RunSlabText(std::string(c.name) + (large ? "L" : "B"), c.data, large ? kLarge : kBruntola);
  ASSERT_EQ(run.end, RunEnd::Normal) << run.report;
  EXPECT_EQ(run.messages, std::vector<std::string>{kExitText});
  const auto sums = Sums(run.report);
  ASSERT_FALSE(sums.empty());
  for (const auto& [fosum, subsum] : sums) EXPECT_NEAR(subsum, fosum, 0.001 * fosum + 0.1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BalanceTest,
    ::testing::Combine(
        ::testing::Values(
            BalanceCase{"GapOnAJointNode", Replace(ExampleText("SLA5SI"), " 22   .127   25   .127", " 22   .127   24   .127")},
            BalanceCase{"SlabTenTimesAsThick", ReplaceAll(ExampleText("SLA2"), " 8   .15   4000000   (10)", " 80   .15   4000000   (10)")},
            BalanceCase{"SlabAThousandTimesAsStiff",
                        ReplaceAll(ExampleText("SLA2"), " 8   .15   4000000   (10)", " 8   .15   4E+09   (10)")},
            BalanceCase{"SlowlyContractingCutBand", QuarterSlabOnSolid(kGrid13, 13)}),
        ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<BalanceCase, bool>>& info) {
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_large" : "");
    });

// The gap moved to node 24 leaves that node out of contact: it bears nothing, while node 31 of the
// other slab at the same point bears what the point takes.
TEST(BalanceTest, ANodeOutOfContactBearsNothingWhereSlabsMeet) {
  const SlabReportRun run = RunSlabText(
      "G24", Replace(ExampleText("SLA5SI"), " 22   .127   25   .127", " 22   .127   24   .127"), kBruntola);
  ASSERT_EQ(run.end, RunEnd::Normal);
  const std::string first = run.report.substr(0, run.report.find("PROBLEM NO. 2"));
  auto sump = NodeTable(first, "SUM OF REACTION FORCE AND PRECOMPRESSION (SUMP) IS:");
  auto pressure = NodeTable(first, "NODAL NUMBER AND REACTIVE PRESSURE (SUBR) ARE:");
  ASSERT_EQ(sump.at(24), 0.0);
  EXPECT_EQ(pressure.at(24), 0.0);
  EXPECT_GT(pressure.at(31), 0.0);
}

// A slab that is practically rigid (80 in., 4E+09 psi) on a dense liquid, every node in contact, under
// one force away from its centre: statics alone gives the plane it sinks to. Each node's spring k A
// (A its share of the slab's area) carries k A w; the sum carries P, and the moments of the springs
// about the centroid of the areas carry P's.
TEST(BalanceTest, ARigidSlabSinksToThePlaneOfStatics) {
  SlabFile f;
  f.xs = {0, 25, 50, 75, 100, 125, 150};
  f.ys = {0, 12, 24, 36, 48, 60, 72};
  f.thick = 80;
  f.ym = 4e9f;
  f.k = 200;
  const int node = 5 * 7 + 2;  // x = 125, y = 12
  const double P = 9000;
  f.forces = {{node, static_cast<float>(P)}};
  const SlabReportRun run = RunSlabText("RIGID", f.Text(), kBruntola);
  ASSERT_EQ(run.end, RunEnd::Normal);
  auto share = [](const std::vector<float>& g, std::size_t i) {
    return ((i > 0 ? g[i] - g[i - 1] : 0.0) + (i + 1 < g.size() ? g[i + 1] - g[i] : 0.0)) / 2;
  };
  auto moments = [&](const std::vector<float>& g, double& total, double& centre, double& second) {
    total = centre = second = 0;
    for (std::size_t i = 0; i < g.size(); ++i) {
      total += share(g, i);
      centre += share(g, i) * g[i];
    }
    centre /= total;
    for (std::size_t i = 0; i < g.size(); ++i) second += share(g, i) * (g[i] - centre) * (g[i] - centre);
  };
  double ax, xc, ix, ay, yc, iy;
  moments(f.xs, ax, xc, ix);
  moments(f.ys, ay, yc, iy);
  const double sink = P / (f.k * ax * ay);
  const double tiltX = P * (125 - xc) / (f.k * ix * ay), tiltY = P * (12 - yc) / (f.k * iy * ax);
  auto w = NodeTable(run.report, "DEFLECTIONS OF SLABS (F) ARE: (DOWNWARD POSITIVE)");
  ASSERT_EQ(w.size(), 49u);
  for (std::size_t i = 0; i < 7; ++i)
    for (std::size_t j = 0; j < 7; ++j) {
      const double expected = sink + tiltX * (f.xs[i] - xc) + tiltY * (f.ys[j] - yc);
      EXPECT_NEAR(w.at(static_cast<int>(7 * i + j + 1)), expected, 1e-5 + 0.002 * std::fabs(expected)) << i << " " << j;
    }
  ASSERT_EQ(Sums(run.report).size(), 1u);
  EXPECT_NEAR(Sums(run.report)[0].second, P, 0.5);
}

// ---------------------------------------------------------------------------------------------------
// The deflection iteration of a cut band (BRUNTOLA) ends where the whole band (`large`) is solved
// directly, though the change of the check node falls below 0.00001 in. while the iteration, which
// contracts by only 3 to 5 % per comparison, is still more than 1 % short; where single precision
// misses the balance at the end, the iteration goes on in double precision, and its divergence test
// starts afresh with it. The whole band and the program's own double-precision solution of it are the
// references: the cut band ends within DEL of the one that balances.

struct WholeBandCase {
  const char* name;
  const char* grid;
  int n;
  double nb;
  const char* thick = "10";
  const char* prs = ".45";
  double fmax = 1;
};
void PrintTo(const WholeBandCase& c, std::ostream* os) { *os << c.name; }

class CutBandTest : public ::testing::TestWithParam<WholeBandCase> {};

TEST_P(CutBandTest, EndsWithTheAnswerOfTheWholeBand) {
  const WholeBandCase& c = GetParam();
  const std::string data = QuarterSlabOnSolid(c.grid, c.n, c.fmax, c.thick, c.prs);
  const RunResult cut = RunText(data, std::string(c.name) + "B", kBruntola);
  const SlabReportRun whole = RunSlabText(std::string(c.name) + "L", data, kLarge);
  const SlabReportRun precise = RunSlabText(std::string(c.name) + "D", data, SlabVariant{kLarge.nstore, true, true});
  ASSERT_EQ(cut.end, RunEnd::Normal) << cut.host.messages[0];
  ASSERT_EQ(whole.end, RunEnd::Normal);
  ASSERT_EQ(precise.end, RunEnd::Normal);
  EXPECT_EQ(cut.host.messages, std::vector<std::string>{kExitText});
  EXPECT_EQ(NumberAfter(cut.report, "HALF BAND WIDTH (NB) = "), c.nb);
  EXPECT_EQ(NumberAfter(whole.report, "HALF BAND WIDTH (NB) = "), 3 * c.n * c.n);
  const char* heading = "NODAL NUMBERS AND DEFLECTIONS OF SLABS (F) ARE:";
  auto wc = NodeTable(cut.report, heading), ww = NodeTable(whole.report, heading), wd = NodeTable(precise.report, heading);
  ASSERT_EQ(wc.size(), static_cast<std::size_t>(c.n * c.n));
  // Within the tolerance DEL, and what the five decimals of the table can show, of the whole band
  // solved in double precision; where the iteration ended in single precision, which balanced the
  // loads, no farther off than single precision leaves the whole band.
  bool single = true;
  for (const std::string& shown : cut.host.shown) single = single && shown.find("DOUBLE PRECISION") == std::string::npos;
  for (const auto& [node, w] : wd)
    EXPECT_NEAR(wc.at(node), w, 1e-5 + 0.001 * std::fabs(w) + (single ? std::fabs(ww.at(node) - w) : 0.0)) << node;
}

INSTANTIATE_TEST_SUITE_P(QuarterSlabs, CutBandTest,
                         ::testing::Values(WholeBandCase{"Nodes12x12", kGrid12, 12, 90},
                                           WholeBandCase{"Nodes13x13", kGrid13, 13, 69},
                                           WholeBandCase{"Nodes12x12Thick12", kGrid12, 12, 90, "12"},
                                           WholeBandCase{"Nodes12x12Thick25", kGrid12, 12, 90, "25"},
                                           WholeBandCase{"Nodes13x13Thick40", kGrid13, 13, 69, "40"},
                                           WholeBandCase{"Nodes13x13OtherGrid", kGrid13b, 13, 69, "10", ".4", 10}),
                         [](const ::testing::TestParamInfo<WholeBandCase>& info) { return std::string(info.param.name); });

// The quarter slab of 12 x 12 nodes with its weight, curled down by TEMP, NCYCLE 10: in BRUNTOLA
// the change of the check node grows for a comparison or two before it dies out, which is no
// divergence; the run ends normally with the answer of the program's own double-precision solution
// of the whole band.
struct CurledCase {
  const char* name;
  const char* temp;
  const char* thick;
};
void PrintTo(const CurledCase& c, std::ostream* os) { *os << c.name; }

std::string CurledQuarterSlab(const CurledCase& c, const char* del) {
  std::string data = QuarterSlabOnSolid(kGrid12, 12, 1, c.thick);
  data = Replace(data, " 1  1  0  0  0  0  0  0  0  1  0  0  12  12", " 1  1  0  0  0  0  0  1  1  10  0  0  12  12");
  return Replace(data, " 0  150  0  650  0  .000005  .001", std::string(" ") + c.temp + "  150  0  650  0  .000005  " + del);
}

class CurledCutBandTest : public ::testing::TestWithParam<CurledCase> {};

TEST_P(CurledCutBandTest, EndsNormallyWithTheAnswerOfTheWholeBand) {
  const CurledCase& c = GetParam();
  const SlabReportRun cut = RunSlabText("CURLED", CurledQuarterSlab(c, ".001"), kBruntola);
  const SlabReportRun precise = RunSlabText("CURLEDD", CurledQuarterSlab(c, "1E-6"), SlabVariant{kLarge.nstore, true, true});
  ASSERT_EQ(cut.end, RunEnd::Normal) << (cut.messages.empty() ? "" : cut.messages[0]);
  ASSERT_EQ(precise.end, RunEnd::Normal);
  EXPECT_EQ(cut.messages, std::vector<std::string>{kExitText});
  EXPECT_EQ(NumberAfter(cut.report, "HALF BAND WIDTH (NB) = "), 90);
  const char* heading = "NODAL NUMBERS AND DEFLECTIONS OF SLABS (F) ARE:";
  const auto wc = NodeTable(cut.report, heading), wd = NodeTable(precise.report, heading);
  ASSERT_EQ(wc.size(), 144u);
  const double fosum = NumberAfter(cut.report, "SUM OF FORCES (FOSUM) = ");
  const double share = 0.001 + std::fabs(fosum - NumberAfter(cut.report, "SUM OF REACTIONS (SUBSUM) = ")) / fosum;
  for (const auto& [node, w] : wd) EXPECT_NEAR(wc.at(node), w, 1e-5 + share * std::fabs(w)) << node;
  EXPECT_NEAR(MaxStresses(cut.report).back().first, MaxStresses(precise.report).back().first,
              share * std::fabs(MaxStresses(precise.report).back().first));
}

INSTANTIATE_TEST_SUITE_P(QuarterSlabs, CurledCutBandTest,
                         ::testing::Values(CurledCase{"Minus30Thick8", "-30", "8"}, CurledCase{"Minus30Thick10", "-30", "10"},
                                           CurledCase{"Minus40Thick8", "-40", "8"},
                                           CurledCase{"Minus40Thick10", "-40", "10"},
                                           CurledCase{"Minus40Thick12", "-40", "12"},
                                           CurledCase{"Minus40Thick16", "-40", "16"}),
                         [](const ::testing::TestParamInfo<CurledCase>& info) { return std::string(info.param.name); });

// A quarter slab whose cut band's iteration diverges, the divergence caught by the limit of the
// deflection (FMAX) or by the test of the changes, or four slabs whose first pass passes FMAX:
// BRUNTOLA solves the equations whole in double
// precision instead, and ends normally, in balance, with the answer of the program's own
// double-precision solution of the whole band. The graded quarter slabs on a solid diverged while
// their foundation, taken at points between the nodes, drew energy (elements 5.3 x 26.6 in. at the
// edges); with every node's force spread over its area their iteration converges, to the same answer.
struct DivergingCase {
  const char* name;
  std::string data;
  // Whether the progress says of a switch to the whole solve, and what it says.
  bool diverges = true;
  std::string said = "THE DEFLECTION ITERATION DIVERGES, SO THE EQUATIONS ARE SOLVED WHOLE IN DOUBLE PRECISION.";
};
void PrintTo(const DivergingCase& c, std::ostream* os) { *os << c.name; }

// 13 x 13 nodes on two layers, loaded at its far corner: solved in double precision, the slab being
// stiff against its foundation, the cut band's change goes 0.0192, 0.107, 1.01, 9.6, 91, 862.
std::string FarCornerOnLayers(double fmax = 1000) {
  const char* far = " 0 26.5 53 77.193 97.63 114.895 129.479 141.8 152.207 160.999 168.426 174.7 180";
  std::string data = QuarterSlabOnSolid(far, 13, fmax, "16");
  data = Replace(data, " 1  1  0  0  0  0  0  0  0  1", " 1  169  0  0  0  0  0  0  0  1");
  data = Replace(data, " 1  0  5.3  0  5.3  80.1", " 1  174.7  180  174.7  180  80.1");
  data = Replace(data, " 1  0  1  1  (3)", " 2  0  1  1  (3)");
  return Replace(data, " 5000  .45  (28) YMS PRS\r\n",
                 " 2  30  (30) NL MAXIC\r\n 6  (31) TH\r\n 20000  5000  (32) E\r\n .3  .4  (33) PRBF\r\n");
}

// Four slabs of 4 x 6 nodes (240 x 180 in.), 12 in. thick, with their weight, on 6 in. of 100,000 psi
// over 1,000 psi, the wheel at the middle of slab 1's joint edge, numbered stack by stack: the first
// pass, which solves the cut band without the couplings beyond it, deflects the check node 1.777 in.,
// past FMAX, where the slabs' answer is a few hundredths.
std::string FourSlabsOnLayersFirstPassBeyondFmax() {
  pave::testing::SlabLayout l;
  l.cols = 2, l.rows = 2;
  l.xs = pave::testing::SlabLayout::Even(4, 240);
  l.ys = pave::testing::SlabLayout::Even(6, 180);
  l.joint = pave::testing::SlabLayout::Joint::kSpring;
  l.foundation = pave::testing::SlabLayout::Foundation::kLayered;
  l.e1 = 1e5, l.e2 = 1000;
  l.thick = 12;
  l.wheelAt = {{0, 0, 230, 240, 85, 95}};
  l.numbering = pave::testing::SlabLayout::Numbering::kTransposed;
  return l.Text({});
}

class DivergingCutBandTest : public ::testing::TestWithParam<DivergingCase> {};

TEST_P(DivergingCutBandTest, IsSolvedWholeWithTheAnswerOfTheWholeBand) {
  const DivergingCase& c = GetParam();
  const RunResult cut = RunText(c.data, std::string(c.name) + "B", kBruntola);
  const SlabReportRun precise = RunSlabText(std::string(c.name) + "D", c.data, SlabVariant{kLarge.nstore, true, true});
  ASSERT_EQ(cut.end, RunEnd::Normal) << cut.host.messages[0];
  ASSERT_EQ(precise.end, RunEnd::Normal);
  EXPECT_EQ(cut.host.messages, std::vector<std::string>{kExitText});
  bool said = false;
  for (const std::string& shown : cut.host.shown)
    said = said || shown.find(c.said) != std::string::npos;
  EXPECT_EQ(said, c.diverges) << c.said;
  const auto sums = Sums(cut.report);
  ASSERT_EQ(sums.size(), 1u);
  EXPECT_NEAR(sums[0].second, sums[0].first, 0.001 * sums[0].first);
  const char* heading = "NODAL NUMBERS AND DEFLECTIONS OF SLABS (F) ARE:";
  const auto wc = NodeTable(cut.report, heading), wd = NodeTable(precise.report, heading);
  ASSERT_EQ(wc.size(), wd.size());
  for (const auto& [node, w] : wd) EXPECT_NEAR(wc.at(node), w, 1e-5 + 0.001 * std::fabs(w)) << node;
  const double smax = MaxStresses(precise.report).back().first;
  EXPECT_NEAR(MaxStresses(cut.report).back().first, smax, 0.001 * std::fabs(smax));
}

INSTANTIATE_TEST_SUITE_P(QuarterSlabs, DivergingCutBandTest,
                         ::testing::Values(DivergingCase{"BeyondFmax", QuarterSlabOnSolid(kGrid14, 14, 1.0), false},
                                           DivergingCase{"GrowingChange", QuarterSlabOnSolid(kGrid14, 14, 100.0), false},
                                           DivergingCase{"FarCornerOnLayers", FarCornerOnLayers()},
                                           DivergingCase{"FarCornerOnLayersBeyondFmax", FarCornerOnLayers(1.0)},
                                           DivergingCase{"BeyondFmaxAtTheFirstPass", FourSlabsOnLayersFirstPassBeyondFmax(), true,
                                                         "THE FIRST SOLUTION PASS, WITH THE FOUNDATION'S COUPLINGS BEYOND THE "
                                                         "BAND LEFT OUT, PUTS THE CHECK NODE (NNCK) BEYOND ITS LIMIT (FMAX), SO "
                                                         "THE EQUATIONS ARE SOLVED WHOLE IN DOUBLE PRECISION."}),
                         [](const ::testing::TestParamInfo<DivergingCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------
// The end of the iteration, from the changes of the check-node deflection alone. The check node
// approaches its limit as limit - start x ratio^k, plus a noise of single precision.

struct IterationCase {
  const char* name;
  double ratio;
  double noise;   // amplitude of the noise on each deflection
  bool short_;    // the iteration stops short and says by how much
  bool asBefore;  // ends at the first comparison the test of the change accepts
};
void PrintTo(const IterationCase& c, std::ostream* os) { *os << c.name; }

class IterationEndTest : public ::testing::TestWithParam<IterationCase> {};

TEST_P(IterationEndTest, EndsWithinTheToleranceOrSaysHowFarShort) {
  const IterationCase& c = GetParam();
  const double limit = 0.0116, del = 0.001;
  IterationWatch watch;
  float previous = 0;
  int firstAccepted = 0;
  for (int k = 1;; ++k) {
    ASSERT_LT(k, 2000) << "never ends";
    const double hash = std::sin(12.9898 * k) * 43758.5453;  // a repeatable draw from -0.5 .. 0.5
    const float w = static_cast<float>(limit - limit * std::pow(c.ratio, k) + c.noise * (hash - std::floor(hash) - 0.5));
    const float change = w - previous;
    previous = w;
    const bool small = std::fabs(change) < 0.00001f || std::fabs(change / w) <= del;
    if (small && firstAccepted == 0) firstAccepted = k;
    const IterationEnd end = JudgeIteration(watch, change, small, w, del, del, 2 * k - 1);
    if (end == IterationEnd::Continue) continue;
    const double left = std::fabs(limit - w);
    if (c.short_) {
      ASSERT_EQ(end, IterationEnd::StoppedShort);
      EXPECT_GT(left, del * limit);
      // An estimate, on the safe side rather than below.
      EXPECT_GT(watch.shortBy, left / 3);
      EXPECT_LT(watch.shortBy, left * 10);
    } else {
      ASSERT_EQ(end, IterationEnd::Converged);
      EXPECT_EQ(watch.shortBy, 0);
      EXPECT_LE(left, std::max(del * limit, kUnseenDeflection));
    }
    if (c.asBefore) {
      EXPECT_EQ(k, firstAccepted);
    }
    break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, IterationEndTest,
    ::testing::Values(IterationCase{"FastAsInTheExamples", 0.05, 0, false, true},
                      IterationCase{"SlowRunsOnPastASmallChange", 0.95, 0, false, false},
                      IterationCase{"AlternatingContraction", -0.9, 0, false, false},
                      IterationCase{"SlowIntoTheNoiseStopsShort", 0.995, 4e-6, true, false},
                      IterationCase{"NoiseWithinTheToleranceConverges", 0.5, 2e-8, false, false},
                      IterationCase{"TooSlowForTheBudget", 0.9995, 0, true, false}),
    [](const ::testing::TestParamInfo<IterationCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------
// The double-precision band. A row of nodes joined by stiff springs K and each held by a soft spring
// k, pushed by P at one end: whatever the bending, the soft springs carry P together.

TEST(PreciseBandTest, KeepsTheBalanceThatSinglePrecisionLoses) {
  const long n = 40, nb = 2;
  const double K = 1e7, k = 1, P = 100;
  PreciseBand band;
  band.Start(n, nb);
  std::vector<float> sk(static_cast<std::size_t>(n * nb) + 1, 0.0f);
  auto add = [&](long r, long c, double v) {
    const long pos = (r - 1) * nb + (c - r) + 1;
    band.Add(pos, v);
    sk[static_cast<std::size_t>(pos)] = static_cast<float>(sk[static_cast<std::size_t>(pos)] + v);
  };
  for (long r = 1; r <= n; ++r) add(r, r, k);
  for (long r = 1; r < n; ++r) {
    add(r, r, K);
    add(r + 1, r + 1, K);
    add(r, r + 1, -K);
  }
  std::vector<float> f(static_cast<std::size_t>(n) + 1, 0.0f), buf(f);
  f[1] = static_cast<float>(P);
  std::vector<float> single = f;
  GESBKernel(sk.data(), single.data(), buf.data(), n, nb);
  // Corrected with the single-precision factor against the double band, then the band solved itself.
  std::vector<double> corrected(single.begin(), single.end());
  RefineSolution(band, sk.data(), f.data(), corrected, n, nb);
  band.Solve(f.data());
  double carried = 0, carriedSingle = 0, carriedCorrected = 0, largest = 0;
  for (long r = 1; r <= n; ++r) largest = std::max(largest, std::fabs(static_cast<double>(f[static_cast<std::size_t>(r)])));
  for (long r = 1; r <= n; ++r) {
    const std::size_t i = static_cast<std::size_t>(r);
    carried += k * f[i];
    carriedSingle += k * single[i];
    carriedCorrected += k * corrected[i];
    // To the last digit single precision keeps of the largest displacement.
    EXPECT_NEAR(corrected[i], f[i], std::numeric_limits<float>::epsilon() * largest) << r;
  }
  EXPECT_GT(std::fabs(carriedSingle - P), 0.01 * P);  // the fault the double band is there for
  EXPECT_NEAR(carried, P, 1e-4 * P);
  EXPECT_NEAR(carriedCorrected, P, 1e-4 * P);
}

TEST(PreciseBandTest, AZeroPivotIsAnArithmeticError) {
  PreciseBand band;
  band.Start(2, 2);
  band.Set(3, 1);  // (2, 2); (1, 1) stays 0
  std::vector<float> f{0, 1, 1};
  EXPECT_THROW(band.Solve(f.data()), ArithmeticError);
}

// ---------------------------------------------------------------------------------------------------
// What a load group in doubt says: in a message and in the report after its sums, naming the load
// group, both sums and how far apart they are; or how far short its iteration stopped.

struct NoteRun {
  RecordingHost host;
  std::ostringstream report;
  SlabRun run{kBruntola, host};
  SlabState& s = run.s;
  NoteRun() {
    run.rep = std::make_unique<LineWriter>(report);
    s.NNODE = 2;
    s.NNCK = 1;
    s.NEWNO(1) = 1;
    s.NEWNO(2) = 2;
    s.LG = 2;
    s.IPER = 1;
  }
};

struct NoteCase {
  const char* name;
  double subsum;
  double shortBy;
  bool large;
  std::vector<std::string> says;  // one text per note expected, each part of its note
  double fosum = 1000;
  double magnitude = 0;           // the sum of the reactions' magnitudes, when more than |subsum|
  int changes = 0;                // nodes whose contact still changed at the last cycle, when not 0
};
void PrintTo(const NoteCase& c, std::ostream* os) { *os << c.name; }

class LoadGroupNoteTest : public ::testing::TestWithParam<NoteCase> {};

TEST_P(LoadGroupNoteTest, MessageAndReportNameTheLoadGroupAndTheSums) {
  const NoteCase& c = GetParam();
  NoteRun n;
  n.s.FOSUM = static_cast<float>(c.fosum);
  n.s.SUBSUM = static_cast<float>(c.subsum);
  const double spread = std::max(c.magnitude, std::fabs(c.subsum));
  n.s.SUBR(1) = static_cast<float>((c.subsum + spread) / 2);
  n.s.SUBR(2) = static_cast<float>((c.subsum - spread) / 2);
  n.s.F(1) = 0.0115f;
  n.run.check.iteration.shortBy = c.shortBy;
  n.run.check.largeSolvesWhole = c.large;
  if (c.changes != 0) {
    n.s.CHG = 1;
    n.s.NCY = 20;
    n.run.check.contact.changes = c.changes;
  }
  CheckLoadGroup(n.run);
  WriteNotes(n.run);
  ASSERT_EQ(n.host.messages.size(), c.says.size());
  for (std::size_t i = 0; i < c.says.size(); ++i) {
    EXPECT_NE(n.host.messages[i].find(c.says[i]), std::string::npos) << n.host.messages[i];
    EXPECT_NE(n.report.str().find("\r\n" + n.host.messages[i] + "\r\n"), std::string::npos);
  }
}

// A run whose reactions carry only nine tenths of the loads (its contact step made to miss them) ends
// normally, but a message and the report say so, the report right after the load group's sums.
TEST(LoadGroupNoteTest, ARunWhoseReactionsMissTheLoadsSaysSo) {
  SlabExtensions ext = DefaultSlabExtensions();
  ASSERT_TRUE(ext.HasSolidLayered());
  const SlabExtensions::Step contact = ext.SolCon;
  ext.SolCon = [contact](SlabRun& r) {
    contact(r);
    r.s.SUBSUM = 0.9f * r.s.FOSUM;
  };
  SlabFile f;
  f.xs = {0, 20, 40, 60};
  f.ys = f.xs;
  f.forces = {{6, 9000}};
  f.layers = {{10, 20000, 0.35}, {0, 5000, 0.45}};
  const fs::path dir = TestDir("MISSED");
  {
    std::ofstream out(dir / "MISSED.DAT", std::ios::binary);
    out << f.Text();
  }
  RecordingHost host;
  ASSERT_EQ(RunSlabProgram((dir / "MISSED").string(), kBruntola, host, ext), RunEnd::Normal);
  const std::string note =
      "THE REACTIONS DO NOT BALANCE THE LOADS OF LOAD GROUP 1 OF PERIOD 1: SUM OF FORCES (FOSUM) = 9000.0, SUM OF "
      "REACTIONS (SUBSUM) = 8100.0, A DIFFERENCE OF 10.0 % OF THE APPLIED FORCES. THE RESULTS OF THIS LOAD GROUP ARE "
      "NOT RELIABLE.";
  EXPECT_EQ(host.messages, (std::vector<std::string>{note, kExitText}));
  const std::string report = pave::testing::FileText(dir / "MISSED.TXT");
  EXPECT_NE(report.find("SUM OF FORCES (FOSUM) = 9000.0    SUM OF REACTIONS (SUBSUM) = 8100.0\r\n\r\n" + note + "\r\n"),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadGroupNoteTest,
    ::testing::Values(
        NoteCase{"WithinTheTolerance", 995.5, 0, false, {}},
        NoteCase{"BeyondTheTolerance", 994, 0, false,
                 {"THE REACTIONS DO NOT BALANCE THE LOADS OF LOAD GROUP 2 OF PERIOD 1: SUM OF FORCES (FOSUM) = 1000.0, "
                  "SUM OF REACTIONS (SUBSUM) = 994.0, A DIFFERENCE OF 0.6 % OF THE APPLIED FORCES."}},
        NoteCase{"StoppedShort", 1000, 0.0002, false,
                 {"THE DEFLECTION ITERATION OF LOAD GROUP 2 OF PERIOD 1 STOPPED SHORT OF ITS LIMIT: THE DEFLECTION AT THE "
                  "CHECK NODE (NNCK) 1 MAY STILL CHANGE BY ABOUT 0.00020 (1.7 %)"}},
        NoteCase{"StoppedShortWhereTheLargeBuildWouldNotIterate", 1000, 0.0002, true,
                 {"BRUNTOLA WITH LARGE RAM SOLVES THIS PROBLEM WITHOUT ITERATION."}},
        // A load is held to itself, however large the self-balancing reactions of curling beside it.
        NoteCase{"ALoadBesideCurling", 994, 0, false,
                 {"SUM OF FORCES (FOSUM) = 1000.0, SUM OF REACTIONS (SUBSUM) = 994.0, A DIFFERENCE OF 0.6 % OF THE "
                  "APPLIED FORCES."},
                 1000, 19700},
        // Curling alone is held to its reactions (SLA1 ships -88.7 against some 19,700 lb); a load of
        // a pound is a load, less is not.
        NoteCase{"CurlingAloneWithinItsReactions", -88.7, 0, false, {}, 0, 19700},
        NoteCase{"APoundIsALoad", 0.9, 0, false, {"A DIFFERENCE OF 10.0 % OF THE APPLIED FORCES."}, 1, 50},
        NoteCase{"LessIsNoLoad", 0.89, 0, false, {}, 0.99, 50},
        NoteCase{"CurlingAloneBeyondItsReactions", -120, 0, false,
                 {"SUM OF FORCES (FOSUM) = 0.0, SUM OF REACTIONS (SUBSUM) = -120.0, A DIFFERENCE OF 0.6 % OF THE "
                  "REACTIVE FORCES."},
                 0, 19700},
        NoteCase{"ContactStillChanging", 1000, 0, false,
                 {"THE CONTACT OF LOAD GROUP 2 OF PERIOD 1 HAD NOT SETTLED AFTER 20 CONTACT CYCLES (NCYCLE): 3 NODES STILL "
                  "CHANGED BETWEEN CONTACT AND NO CONTACT. A LARGER NCYCLE MAY SETTLE IT (WITH ONE PERIOD AND ONE LOAD GROUP)."},
                 1000, 0, 3}),
    [](const ::testing::TestParamInfo<NoteCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave::slab::testing
