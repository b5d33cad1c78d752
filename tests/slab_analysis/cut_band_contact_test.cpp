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

}  // namespace
}  // namespace pave::slab
