// The fixed point of the dowels with a gap in the deflection iteration (gap_dowel_settle.h), against
// the answers found by trying every state of every dowel in the balance of the slabs in displacements
// (tests/support/gap_dowel_sets.h), from every side of the kink the iteration may stand on.
#include "slab_analysis/gap_dowel_settle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "support/gap_dowel_sets.h"

namespace pave::slab {
namespace {

using testing::EveryGapDowelAnswer;
using testing::GapDowelModel;
using testing::SolveRegular;

// Two slabs of three nodes each on springs of their own, coupled only by dowels with a gap between
// nodes of the one and of the other; no node touches a subgrade (it lies far below them), so the
// dowels' states alone are the problem.
GapDowelModel TwoSlabs(std::mt19937& gen, double load) {
  std::normal_distribution<double> normal;
  GapDowelModel m;
  const std::size_t per = 3;
  m.n = 2 * per;
  m.stiffness.assign(m.n * m.n, 0.0);
  for (std::size_t slab = 0; slab < 2; ++slab) {
    std::vector<double> b(per * per);
    for (double& v : b) v = normal(gen);
    for (std::size_t i = 0; i < per; ++i)
      for (std::size_t j = 0; j < per; ++j) {
        double v = i == j ? 0.05 : 0.0;  // the foundation's springs: a soft hold, as where the iteration creeps
        for (std::size_t k = 0; k < per; ++k) v += b[i * per + k] * b[j * per + k];
        m.stiffness[(slab * per + i) * m.n + slab * per + j] = v;
      }
  }
  m.flexibility.assign(m.n * m.n, 0.0);
  for (std::size_t i = 0; i < m.n; ++i) m.flexibility[i * m.n + i] = 1;
  m.gaps.assign(m.n, 1e6);
  for (std::size_t i = 0; i < m.n; ++i) m.loads.push_back(load * normal(gen));
  m.dowels = {{1, 3, 8.0, 0.05}, {2, 4, 5.0, 0.02}, {2, 5, 3.0, 0.1}};
  return m;
}

struct Case {
  std::string name;
  unsigned seed;
  double load;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class GapDowelFixedPoint : public ::testing::TestWithParam<Case> {};

TEST_P(GapDowelFixedPoint, IsTheProblemsAnswerFromEverySideOfTheKink) {
  std::mt19937 gen(GetParam().seed);
  const GapDowelModel model = TwoSlabs(gen, GetParam().load);
  const auto answers = EveryGapDowelAnswer(model);
  ASSERT_EQ(answers.size(), 1u);
  const std::size_t n = model.n, m = model.dowels.size();
  // M: the slabs with every dowel's spring whole, as the system the passes solve holds them.
  std::vector<double> big = model.stiffness;
  for (const auto& d : model.dowels) {
    big[d.p * n + d.p] += d.k, big[d.q * n + d.q] += d.k;
    big[d.p * n + d.q] -= d.k, big[d.q * n + d.p] -= d.k;
  }
  auto solve = [&](std::vector<double> b) {
    EXPECT_TRUE(SolveRegular(big, b, n));
    return b;
  };
  std::vector<std::vector<double>> y;
  for (const auto& d : model.dowels) {
    std::vector<double> b(n, 0.0);
    b[d.p] = 1, b[d.q] = -1;
    y.push_back(solve(b));
  }
  const std::vector<double> u0 = solve(model.loads);
  std::vector<double> g(m * m), d0(m);
  for (std::size_t a = 0; a < m; ++a) {
    d0[a] = u0[model.dowels[a].p] - u0[model.dowels[a].q];
    for (std::size_t b = 0; b < m; ++b) g[a * m + b] = y[b][model.dowels[a].p] - y[b][model.dowels[a].q];
  }
  double scale = 0;
  for (const double v : answers[0].w) scale = std::max(scale, std::fabs(v));
  for (const double side : {-1.0, 0.0, 1.0}) {
    std::vector<GapDowelSpring> springs;
    for (const auto& d : model.dowels) springs.push_back({d.k, d.gap, side * d.gap});
    const std::vector<double> slack = SlackAtTheFixedPoint(g, d0, springs);
    ASSERT_EQ(slack.size(), m);
    for (std::size_t i = 0; i < n; ++i) {
      double w = u0[i];
      for (std::size_t a = 0; a < m; ++a) w += model.dowels[a].k * slack[a] * y[a][i];
      // Within the shift that makes the semidefinite problem of t+ and t- definite (complementarity.h).
      EXPECT_NEAR(w, answers[0].w[i], 1e-6 * scale) << "node " << i << ", started from e = " << side << " gap";
    }
  }
}

// Loads from within every gap (no dowel bears) to far beyond them (every one bears).
INSTANTIATE_TEST_SUITE_P(Loads, GapDowelFixedPoint,
                         ::testing::Values(Case{"WithinTheGaps", 1, 0.001}, Case{"SomeBear", 2, 0.05},
                                           Case{"SomeBearBothWays", 3, 0.2}, Case{"MostBear", 4, 1.0},
                                           Case{"FarBeyond", 5, 50.0}, Case{"SomeBearAgain", 6, 0.1}),
                         [](const ::testing::TestParamInfo<Case>& i) { return i.param.name; });

}  // namespace
}  // namespace pave::slab
