// The complementarity step of the contact against the answers found by trying every set of contact
// (tests/support/complementarity_sets.h): random definite and semidefinite problems, ties and nil
// reactions, from every start and in any order of the variables.
#include "slab_analysis/complementarity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "support/complementarity_sets.h"

namespace pave::slab {
namespace {

using testing::ComplementaryAnswer;
using testing::EveryComplementaryAnswer;

struct Problem {
  std::vector<double> m, q;
  std::size_t n() const { return q.size(); }
};

// M = B B^T + d I with B of `rank` columns: definite for d > 0, semidefinite of that rank for d = 0.
Problem RandomProblem(std::mt19937& gen, std::size_t n, std::size_t rank, double d) {
  std::normal_distribution<double> normal;
  std::vector<double> b(n * rank);
  for (double& v : b) v = normal(gen);
  Problem p{std::vector<double>(n * n), std::vector<double>(n)};
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      double v = i == j ? d : 0.0;
      for (std::size_t k = 0; k < rank; ++k) v += b[i * rank + k] * b[j * rank + k];
      p.m[i * n + j] = v;
    }
    p.q[i] = normal(gen);
  }
  return p;
}

std::vector<double> Times(const Problem& p, const std::vector<double>& z) {
  std::vector<double> y(p.n(), 0.0);
  for (std::size_t i = 0; i < p.n(); ++i)
    for (std::size_t j = 0; j < p.n(); ++j) y[i] += p.m[i * p.n() + j] * z[j];
  return y;
}

double Size(const std::vector<double>& v) {
  double s = 0;
  for (const double x : v) s = std::max(s, std::fabs(x));
  return s;
}

// Every answer of a semidefinite problem has the same w and M z: the solver's must be those of the
// answers found by trying every set.
void ExpectAnswerOf(const Problem& p, const Complementarity& c, const std::string& what) {
  SCOPED_TRACE(what);
  ASSERT_TRUE(c.solved);
  const std::vector<ComplementaryAnswer> all = EveryComplementaryAnswer(p.m, p.q);
  ASSERT_FALSE(all.empty());
  const double scale = 1e-5 * (1 + Size(p.q) + Size(Times(p, all.front().z)));
  const std::vector<double> mz = Times(p, c.z);
  for (std::size_t i = 0; i < p.n(); ++i) {
    EXPECT_GE(c.z[i], -scale) << i;
    EXPECT_GE(c.w[i], -scale) << i;
    EXPECT_LE(std::fabs(c.z[i] * c.w[i]), scale * (1 + Size(c.z))) << i;
    EXPECT_NEAR(c.w[i], all.front().w[i], scale) << i;
    EXPECT_NEAR(mz[i], Times(p, all.front().z)[i], scale) << i;
  }
}

std::vector<char> RandomBasis(std::mt19937& gen, std::size_t n) {
  std::bernoulli_distribution coin(0.5);
  std::vector<char> basis(n);
  for (char& b : basis) b = coin(gen) ? 1 : 0;
  return basis;
}

Problem Permuted(const Problem& p, const std::vector<std::size_t>& order) {
  const std::size_t n = p.n();
  Problem r{std::vector<double>(n * n), std::vector<double>(n)};
  for (std::size_t i = 0; i < n; ++i) {
    r.q[i] = p.q[order[i]];
    for (std::size_t j = 0; j < n; ++j) r.m[i * n + j] = p.m[order[i] * n + order[j]];
  }
  return r;
}

TEST(Complementarity, DefiniteProblemsHaveTheOneAnswerFromEveryStartAndOrder) {
  std::mt19937 gen(80);
  for (int trial = 0; trial < 60; ++trial) {
    const std::size_t n = 1 + static_cast<std::size_t>(trial % 8);
    const Problem p = RandomProblem(gen, n, n, 0.05);
    const std::vector<ComplementaryAnswer> all = EveryComplementaryAnswer(p.m, p.q);
    ASSERT_EQ(all.size(), 1u) << "trial " << trial;
    for (const std::vector<char>& start : {std::vector<char>{}, std::vector<char>(n, 1), RandomBasis(gen, n)}) {
      const Complementarity c = SolveComplementarity(p.m, p.q, start);
      ExpectAnswerOf(p, c, "trial " + std::to_string(trial));
      for (std::size_t i = 0; i < n; ++i) EXPECT_NEAR(c.z[i], all.front().z[i], 2e-6 * (1 + Size(all.front().z)));
    }
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::shuffle(order.begin(), order.end(), gen);
    const Complementarity c = SolveComplementarity(Permuted(p, order).m, Permuted(p, order).q, RandomBasis(gen, n));
    ASSERT_TRUE(c.solved);
    for (std::size_t i = 0; i < n; ++i) EXPECT_NEAR(c.z[i], all.front().z[order[i]], 2e-6 * (1 + Size(all.front().z)));
  }
}

TEST(Complementarity, SemidefiniteProblemsGiveTheGapsAndForcesOfEveryAnswer) {
  std::mt19937 gen(118);
  int solvable = 0;
  for (int trial = 0; trial < 80; ++trial) {
    const std::size_t n = 2 + static_cast<std::size_t>(trial % 7);
    const std::size_t rank = 1 + static_cast<std::size_t>(trial) % (n - 1);
    Problem p = RandomProblem(gen, n, rank, 0.0);
    // A semidefinite problem needs q within reach: q = M y + a nonnegative part.
    std::vector<double> y(n);
    std::normal_distribution<double> normal;
    for (double& v : y) v = normal(gen);
    const std::vector<double> my = Times(p, y);
    for (std::size_t i = 0; i < n; ++i) p.q[i] = my[i] + std::fabs(normal(gen)) * (i % 2);
    if (EveryComplementaryAnswer(p.m, p.q).empty()) continue;
    ++solvable;
    for (const std::vector<char>& start : {std::vector<char>{}, std::vector<char>(n, 1), RandomBasis(gen, n)})
      ExpectAnswerOf(p, SolveComplementarity(p.m, p.q, start), "trial " + std::to_string(trial));
  }
  EXPECT_GT(solvable, 40);
}

// Ties: a variable whose w and z are both 0 (a node at nil reaction that touches), and two variables
// with the same row (two nodes at one foundation point, the slabs' joint rigid between them). The
// answer is the least z: shared equally between the twins, and the same from every start and order.
TEST(Complementarity, TiesAndNilReactionsEndInOneAnswer) {
  struct Case {
    const char* name;
    Problem p;
    std::vector<double> z;  // the least answer
  };
  const std::vector<Case> cases = {
      {"nil reaction touching", {{2, 1, 1, 2}, {-2, -1}}, {1, 0}},
      {"nil reaction in a tie", {{2, 1, 1, 2}, {0, 0}}, {0, 0}},
      {"twins at one point", {{1, 1, 0, 1, 1, 0, 0, 0, 3}, {-4, -4, 3}}, {2, 2, 0}},
      {"twins and a third", {{2, 2, 1, 2, 2, 1, 1, 1, 2}, {-3, -3, -3}}, {0.5, 0.5, 1}},
      {"a tie held by nothing", {{1, -1, -1, 1}, {-1, 1}}, {1, 0}},
  };
  for (const Case& k : cases) {
    const std::size_t n = k.p.n();
    for (unsigned start = 0; start < (1U << n); ++start) {
      std::vector<char> basis(n);
      for (std::size_t i = 0; i < n; ++i) basis[i] = start >> i & 1U;
      const Complementarity c = SolveComplementarity(k.p.m, k.p.q, basis);
      ExpectAnswerOf(k.p, c, std::string(k.name) + " from start " + std::to_string(start));
      for (std::size_t i = 0; i < n; ++i) EXPECT_NEAR(c.z[i], k.z[i], 1e-6) << k.name << " start " << start << " z" << i;
    }
  }
}

TEST(Complementarity, AProblemWithoutAnswerIsNotClaimedSolved) {
  // w = -1 - z has no answer: z would have to make -1 - z nonnegative.
  const Complementarity c = SolveComplementarity({0.0}, {-1.0}, {});
  EXPECT_FALSE(c.solved && c.w[0] >= 0 && c.z[0] >= 0);
}

}  // namespace
}  // namespace pave::slab
