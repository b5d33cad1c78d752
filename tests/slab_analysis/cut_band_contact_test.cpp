// No contact is judged on a solution whose deflection iteration ended short of its limit. A row of three
// slabs without weight, doweled and on two layers, held only by the wheel on slab 1 at its joint:
// numbered bottom to top (the row turned to a column), BRUNTOLA's cut band leaves the couplings of the
// far slabs' free turning to its iteration, which contracts so slowly that it ended some 13 % short and
// its contact was decided on it (deflections 0.012 cm off, three nodes more in contact). Where the
// iteration cannot reach its limit the system is solved whole: both programs end in one answer, from
// every first guess, in either numbering.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "slab_run_support.h"
#include "support/jointed_slabs.h"
#include "support/unit_factors.h"

namespace pave::slab {
namespace {

using pave::testing::JointedPair;
using testing::MaxStresses;
using testing::NodeTable;
using testing::RunSlabText;
using testing::SlabReportRun;

// Node n of the row numbered as a column: its column i and row j of the slab swap places.
int Turned(const JointedPair& p, int n) {
  const int per = p.nx * p.ny, k = (n - 1) % per;
  return (n - 1) / per * per + k % p.ny * p.nx + k / p.ny + 1;
}

// The data of the row turned a quarter, so that its slabs lie bottom to top: x and y swap in the grid,
// the load and the joints, and every node listed takes its number in the column.
std::string AsColumn(const JointedPair& p, const std::vector<int>& notcon) {
  std::istringstream in(p.Text(notcon));
  std::string line, out;
  int slab = 0;
  auto length = [&](double v) { return GenNum(static_cast<float>(p.si ? v * pave::testing::kInToCm : v)); };
  while (std::getline(in, line)) {
    line.pop_back();  // the carriage return
    std::istringstream f(line);
    if (line.find("(5) NX NY") != std::string::npos) {
      ++slab;
      line = " " + std::to_string(p.ny) + "  " + std::to_string(p.nx) + "  0  0  " + std::to_string(slab - 1) + "  " +
             std::to_string(slab < p.slabs ? slab : 0) + "  (5) NX NY JONO1 JONO2 JONO3 JONO4";
    } else if (line.find("(6) NLAYER") != std::string::npos) {
      std::string nlayer, nnck;
      f >> nlayer >> nnck;
      line = " " + nlayer + " " + std::to_string(Turned(p, std::stoi(nnck))) + line.substr(line.find(nnck, line.find(nlayer) + nlayer.size()) + nnck.size());
    } else if (line.find("(9) X Y") != std::string::npos) {
      std::string grid;
      for (const double y : p.Y()) grid += length(y);
      for (const double x : p.X()) grid += length(x);
      line = grid + "  (9) X Y";
    } else if (line.find("(15) LS") != std::string::npos) {
      std::string ls, x1, x2, y1, y2, q;
      f >> ls >> x1 >> x2 >> y1 >> y2 >> q;
      line = " " + ls + " " + y1 + " " + y2 + " " + x1 + " " + x2 + " " + q + "  (15) LS XL1 XL2 YL1 YL2 QQ";
    } else if (line.find("(17) NODNC") != std::string::npos) {
      line.clear();
      for (const int n : notcon) line += " " + std::to_string(Turned(p, n));
      line += "  (17) NODNC";
    }
    out += line + "\r\n";
  }
  return out;
}

struct RowCase {
  const char* name;
  JointedPair::Joint joint;
  bool si;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

JointedPair RowOf(const RowCase& c) {
  JointedPair p;
  p.joint = c.joint;
  p.layered = true;
  p.si = c.si;
  p.weight = false;
  p.slabs = 3;
  p.nx = p.ny = 7;
  p.xs = {0, 20, 50, 90, 130, 160, 180};
  p.ys = {0, 24, 48, 72, 96, 120, 144};
  return p;
}

// The answer of a run: its largest stress and its deflections by node of the row.
struct Answer {
  double smax = 0;
  std::map<int, double> w;
};

Answer AnswerOf(const SlabReportRun& run, const JointedPair& p, bool column) {
  Answer a;
  a.smax = MaxStresses(run.report).back().first;
  const auto w = NodeTable(run.report, "DEFLECTIONS OF SLABS (F) ARE:");
  for (int n = 1; n <= p.Nodes(); ++n) a.w[n] = w.at(column ? Turned(p, n) : n);
  return a;
}

class CutBandContactTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(CutBandContactTest, BothProgramsEndInOneAnswerInEitherNumbering) {
  const JointedPair p = RowOf(GetParam());
  std::vector<int> all;
  for (int n = 1; n <= p.Nodes(); ++n) all.push_back(n);
  const Answer whole = AnswerOf(RunSlabText("WHOLE", p.Text({}), kLarge), p, false);
  for (const bool column : {false, true})
    for (const std::vector<int>& notcon : {std::vector<int>{}, p.Slab2Joint(), all})
      for (const SlabVariant* variant : {&kBruntola, &kLarge}) {
        SCOPED_TRACE(std::string(variant->large ? "large" : "BRUNTOLA") + (column ? ", as a column" : ", as a row") +
                     ", " + std::to_string(notcon.size()) + " nodes out at first");
        const SlabReportRun run = RunSlabText("ROW", column ? AsColumn(p, notcon) : p.Text(notcon), *variant);
        ASSERT_EQ(run.end, RunEnd::Normal) << run.messages[0];
        EXPECT_EQ(run.messages, std::vector<std::string>{kExitText});
        const Answer a = AnswerOf(run, p, column);
        EXPECT_NEAR(a.smax, whole.smax, 1e-4 * std::fabs(whole.smax));
        for (const auto& [n, w] : whole.w) EXPECT_NEAR(a.w.at(n), w, 2e-5) << "node " << n;
      }
}

INSTANTIATE_TEST_SUITE_P(Rows, CutBandContactTest,
                         ::testing::Values(RowCase{"DoweledInSI", JointedPair::Joint::kDoweled, true},
                                           RowCase{"Doweled", JointedPair::Joint::kDoweled, false},
                                           RowCase{"AggregateInSI", JointedPair::Joint::kSpring, true}),
                         [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// The same row, its grid 12 in. apart across the joints, turned to a column, whole and as the half on one
// side of its axis of symmetry (the wheel's middle line), the turns about that axis held at its nodes. In
// BRUNTOLA the half's cut band iterates as slowly and is solved whole: its symmetry restraints must hold
// there as in the band of SK. The half ends in the answer of the whole row, in both programs.
std::string RowAsColumn(bool half) {
  const std::vector<double> ys = {0, 20, 50, 90, 130, 160, 180};
  std::vector<double> xs;
  for (int k = half ? 6 : 0; k <= 12; ++k) xs.push_back(12.0 * k - (half ? 72 : 0));
  const int nx = static_cast<int>(xs.size()), ny = static_cast<int>(ys.size()), per = nx * ny;
  std::string t = " 1  (1) NPROB\r\nROW AS A COLUMN\r\n 2  0  1  1  (3) NFOUND NDAMA NPY NLG\r\n 3  2  (4) NSLAB NJOINT\r\n";
  for (const char* sides : {" 0  0  0  1", " 0  0  1  2", " 0  0  2  0"})
    t += " " + std::to_string(nx) + "  " + std::to_string(ny) + sides + "  (5) NX NY JONO1 JONO2 JONO3 JONO4\r\n";
  // The check node under the wheel, and the nodes on the axis x = 0 of the half.
  const int check = (half ? 0 : 6) * ny + ny;
  t += " 1  " + std::to_string(check) + "  0  0  0  0  0  0  0  30  0  0  0  " + std::to_string(half ? 3 * ny : 0) +
       "  0  0  (6) NLAYER NNCK NOTCON NGAP NPRINT INPUT NBOND NTEMP NWT NCYCLE NAT1 NAT2 NSX NSY MDPO NUNIT\r\n"
       " 0  0  0  650  0  .000005  .001  1  (7) TEMP GAMA(1) GAMA(2) PMR(1) PMR(2) CT DEL FMAX\r\n"
       " 0  0  0  0  (8) F1(1) F1(2) F2(1) F2(2)\r\n";
  std::string grid;
  for (const double x : xs) grid += " " + GenNum(static_cast<float>(x));
  for (const double y : ys) grid += " " + GenNum(static_cast<float>(y));
  for (int s = 0; s < 3; ++s) t += grid + "  (9) X Y\r\n";
  t += " 8  .15  4000000  (10) T PR YM\r\n 1  (12) NUDL\r\n 0  (13) NCNF\r\n 0  0  (14) NNMX NNMY\r\n";
  t += half ? " 1  0  5  170  180  90  (15) LS XL1 XL2 YL1 YL2 QQ\r\n" : " 1  67  77  170  180  90  (15) LS XL1 XL2 YL1 YL2 QQ\r\n";
  if (half) {
    for (int s = 0; s < 3; ++s)
      for (int j = 1; j <= ny; ++j) t += " " + std::to_string(s * per + j);
    t += "  (20) NODSY\r\n";
  }
  t += " 1  (22) FSAF\r\n 2  30  (30) NL MAXIC\r\n 6  (31) TH\r\n 20000  5000  (32) E\r\n .3  .4  (33) PRBF\r\n"
       " 29000000  .3  (34) YMSB PRSB\r\n";
  for (int j = 0; j < 2; ++j) t += " 0  0  1500000  1  12  .25  0  0  (35) SPCON1 SPCON2 SCKV BD BS WJ GDC NNAJ\r\n";
  return t;
}

TEST(CutBandContactTest, HalfARowByItsAxisOfSymmetryEndsInTheAnswerOfTheWholeRow) {
  const SlabReportRun whole = RunSlabText("WHOLE", RowAsColumn(false), kLarge);
  ASSERT_EQ(whole.end, RunEnd::Normal) << whole.messages[0];
  const double smax = MaxStresses(whole.report).back().first;
  const auto ww = NodeTable(whole.report, "DEFLECTIONS OF SLABS (F) ARE:");
  for (const SlabVariant* variant : {&kBruntola, &kLarge}) {
    SCOPED_TRACE(variant->large ? "large" : "BRUNTOLA");
    const SlabReportRun half = RunSlabText("HALF", RowAsColumn(true), *variant);
    ASSERT_EQ(half.end, RunEnd::Normal) << half.messages[0];
    EXPECT_EQ(half.messages, std::vector<std::string>{kExitText});
    EXPECT_NEAR(MaxStresses(half.report).back().first, smax, 1e-3 * std::fabs(smax));
    // Node (i, j) of a slab of the half lies at node (i + 6, j) of the whole row's slab; the deflections
    // within the iteration's tolerance (DEL .001).
    const auto wh = NodeTable(half.report, "DEFLECTIONS OF SLABS (F) ARE:");
    ASSERT_EQ(wh.size(), 3u * 7 * 7);
    for (const auto& [n, w] : wh) {
      const int s = (n - 1) / 49, k = (n - 1) % 49;
      const double expected = ww.at(s * 91 + 42 + k + 1);
      EXPECT_NEAR(w, expected, 2e-5 + 1e-3 * std::fabs(expected)) << "node " << n;
    }
  }
}

}  // namespace
}  // namespace pave::slab
