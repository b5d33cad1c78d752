// The nonlinear iteration of LAY2 (a granular base in six sublayers on a soft clay) ends where its
// moduli settle, read from the report: every iteration but the last changes some modulus by more than
// DELNOL, the last none, and the last moduli are the laws of the layers at the printed stresses, relaxed
// by RELAX towards the moduli before: K1 theta^K2 for the granular layers (theta the sum of the three
// adjusted stresses), the clay's bilinear law for its deviator stress.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "run_fixture.h"
#include "support/printed_numbers.h"

namespace pave::layered {
namespace {

using pave::testing::PrintedNumbers;

constexpr double kDelnol = 0.01, kRelax = 0.5;

// The moduli of each iteration: layer -> modulus.
std::vector<std::map<int, double>> Iterations(const std::string& report) {
  std::vector<std::map<int, double>> out;
  const auto lines = pave::testing::TextLines(report);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("AT ITERATION", 0) != 0) continue;
    std::map<int, double> moduli;
    auto add = [&](const std::string& text) {
      const auto n = PrintedNumbers(text);
      for (std::size_t k = 0; k + 1 < n.size(); k += 2) moduli[static_cast<int>(n[k].value)] = n[k + 1].value;
    };
    add(lines[i].substr(lines[i].find(':') + 1));
    add(lines.at(i + 1));
    out.push_back(moduli);
  }
  return out;
}

TEST(NonlinearIteration, EndsWhereTheModuliSettle) {
  const auto run = testing::RunExample("LAY2");
  ASSERT_EQ(run.end, RunEnd::Normal);
  const auto iterations = Iterations(run.report);
  ASSERT_GE(iterations.size(), 3u);
  auto largestChange = [&](std::size_t k) {
    double most = 0;
    for (auto [layer, e] : iterations[k]) most = std::max(most, std::fabs(e - iterations[k - 1].at(layer)) / e);
    return most;
  };
  // The moduli are printed to four digits: a change is read to within 1E-03 of itself.
  for (std::size_t k = 1; k + 1 < iterations.size(); ++k) EXPECT_GT(largestChange(k), kDelnol * 1.001) << "iteration " << k + 1;
  EXPECT_LE(largestChange(iterations.size() - 1), kDelnol * 1.001);

  // The stresses that set the last moduli: layer -> vertical and the two adjusted horizontal stresses.
  const std::size_t at = run.report.find("STRESSES FOR COMPUTING ELASTIC MODULUS ARE:");
  ASSERT_NE(at, std::string::npos);
  std::map<int, std::vector<double>> stresses;
  for (const std::string& line : pave::testing::TextLines(run.report.substr(at))) {
    const auto n = PrintedNumbers(line);
    if (line.find("MODULUS") != std::string::npos) continue;
    if (n.empty() || n.size() % 4 != 0) break;
    for (std::size_t k = 0; k < n.size(); k += 4)
      stresses[static_cast<int>(n[k].value)] = {n[k + 1].value, n[k + 2].value, n[k + 3].value};
  }
  ASSERT_EQ(stresses.size(), 7u);
  const auto& last = iterations.back();
  const auto& before = iterations[iterations.size() - 2];
  for (int layer = 1; layer <= 6; ++layer) {
    const auto& s = stresses.at(layer);
    const double law = 10000 * std::pow(s[0] + s[1] + s[2], 0.5);
    EXPECT_NEAR(last.at(layer), kRelax * law + (1 - kRelax) * before.at(layer), 1e-3 * last.at(layer)) << "layer " << layer;
  }
  // The clay: below the breakpoint K2 = 6.2 psi of the deviator stress, K1 + K3 (K2 - deviator).
  const auto& c = stresses.at(7);
  const double deviator = c[0] - (c[1] + c[2]) / 2;
  ASSERT_LT(deviator, 6.2);
  const double clay = 3020 + 1110 * (6.2 - deviator);
  EXPECT_NEAR(last.at(7), kRelax * clay + (1 - kRelax) * before.at(7), 1e-3 * last.at(7));
}

// A nonlinear problem after another on the same layers, dual wheels then a single wheel: the second
// problem keeps nothing of the first (moduli, constants, wheels), and its report is that of the
// problem run alone.
TEST(NonlinearIteration, TheSecondProblemOfAFileReportsAsItDoesAlone) {
  const auto lines = pave::testing::TextLines(pave::testing::ExampleText("LAY2"));
  std::string single, dual;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (l.empty()) continue;
    single += l + "\r\n";
    if (l.find("(13) LOAD") != std::string::npos) {
      dual += " 1   (13) LOAD\r\n";
    } else if (l.find("(16) NR") != std::string::npos) {
      dual += " 2   (19) NPT\r\n";
    } else if (l.find("(17) RC") != std::string::npos) {
      dual += " 0   13.5   0   0   0   6.75   (20) XW YW XPT\r\n";
    } else {
      dual += l + "\r\n";
    }
  }
  const auto both = testing::RunData("TWO", " 2  (1) NPROB\r\n" + dual + single);
  const auto alone = testing::RunData("ONE", " 1  (1) NPROB\r\n" + single);
  ASSERT_EQ(both.end, RunEnd::Normal) << both.report;
  ASSERT_EQ(alone.end, RunEnd::Normal) << alone.report;
  const auto second = both.report.find("PROBLRM NO. 2");
  ASSERT_NE(second, std::string::npos);
  // The first problem is under two wheels: its own report differs.
  const auto first = both.report.substr(0, second);
  EXPECT_NE(first.substr(first.find("TITLE")), alone.report.substr(alone.report.find("TITLE")));
  const std::string rest = both.report.substr(both.report.find("TITLE", second));
  EXPECT_EQ(rest, alone.report.substr(alone.report.find("TITLE")));
}

}  // namespace
}  // namespace pave::layered
