// The contact problem of slabs whose nodes share points of a half-space (contact_problem.h, each node's
// gap against its point's surface, the point deflected by the sum of its nodes' reactions), solved by
// the complementarity step, against every contact tried in turn with the nodes of a point in contact
// tied to its one surface (tests/support/tied_point_sets.h): one answer, the same reactions and
// deflections. Sharing the point's stiffness among its nodes in contact instead lets a node end
// pressed into the surface.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "slab_analysis/complementarity.h"
#include "slab_analysis/contact_finish.h"
#include "slab_analysis/contact_problem.h"
#include "support/dense_solve.h"
#include "support/tied_point_sets.h"

namespace pave::slab {
namespace {

using testing::SharedPointPair;
using testing::TiedPointAnswer;

// The finish's problem for the pair: the slabs' stiffness condensed on the vertical deflections, held
// by the resting spring, inverted; the flexibility between the nodes' points.
struct PairProblem {
  std::vector<double> c, flexibility, cf, loads;
  double rest = 0;
};

PairProblem ProblemOf(const SharedPointPair& m, double share = kRestingSpringShare) {
  std::vector<double> k, loads;
  testing::TiedPairSystem(m, k, loads);
  const auto n = static_cast<std::size_t>(m.Nodes()), N = 3 * n, r = 2 * n;
  // The rotations condensed out: S = Kvv - Kvr Krr^-1 Krv (the loads are vertical).
  std::vector<double> krr(r * r), krv(r * n);
  auto rot = [](std::size_t i) { return 3 * (i / 2) + 1 + i % 2; };
  for (std::size_t i = 0; i < r; ++i) {
    for (std::size_t j = 0; j < r; ++j) krr[i + r * j] = k[rot(i) + N * rot(j)];
    for (std::size_t j = 0; j < n; ++j) krv[i + r * j] = k[rot(i) + N * 3 * j];
  }
  std::vector<double> x = krv;
  EXPECT_TRUE(testing::SolveDense(krr, x, r, n));
  std::vector<double> s(n * n);
  double largest = 0;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) {
      double v = k[3 * i + N * 3 * j];
      for (std::size_t p = 0; p < r; ++p) v -= k[3 * i + N * rot(p)] * x[p + r * j];
      s[i + n * j] = v;
      if (i == j) largest = std::max(largest, v);
    }
  for (std::size_t i = 0; i < n; ++i) s[i + n * i] += share * largest;
  PairProblem p;
  p.rest = share * largest;
  for (std::size_t i = 0; i < n; ++i) p.loads.push_back(loads[3 * i]);
  p.c.assign(n * n, 0);
  for (std::size_t i = 0; i < n; ++i) p.c[i + n * i] = 1;
  EXPECT_TRUE(testing::SolveDense(s, p.c, n, n));
  const testing::shared_point_detail::PointFlexibility flex(m);
  p.flexibility.resize(n * n);
  p.cf.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) {
      p.flexibility[i * n + j] = flex(static_cast<int>(i + 1), static_cast<int>(j + 1));
      p.cf[i] += p.c[i * n + j] * loads[3 * j];
    }
  return p;
}

struct TiedCase {
  const char* name;
  double spring, weight;
  std::vector<std::pair<int, double>> forces;
};
void PrintTo(const TiedCase& c, std::ostream* os) { *os << c.name; }

// Two slabs of 2 x 3 nodes (72 x 96 in.); node 4 is slab 1's corner at the joint, sharing its point
// with node 7.
SharedPointPair PairOf(const TiedCase& c) {
  SharedPointPair m;
  m.xs = {0, 72};
  m.ys = {0, 48, 96};
  m.spring = c.spring;
  m.weight = c.weight;
  m.forces = c.forces;
  return m;
}

class TiedPointTest : public ::testing::TestWithParam<TiedCase> {};

TEST_P(TiedPointTest, TheProblemsAnswerIsTheOneContactOfTiedPoints) {
  const SharedPointPair m = PairOf(GetParam());
  const std::vector<TiedPointAnswer> answers = testing::TiedPointAnswers(m);
  ASSERT_EQ(answers.size(), 1u) << "the tied points give one answer";
  const TiedPointAnswer& own = answers[0];
  const PairProblem p = ProblemOf(m);
  const auto n = static_cast<std::size_t>(m.Nodes());
  const ContactProblem problem = FormContactProblem(p.c, p.flexibility, p.cf, std::vector<double>(n, 0.0), {});
  double load = 0;
  for (const auto& f : m.forces) load += f.second;
  load += m.weight * 2 * 72 * 96;
  // The problem solved on the answer's contact, without the shift of the pivoting: every condition
  // holds, and the reactions and deflections are the tied points' own.
  std::vector<std::size_t> in;
  for (std::size_t i = 0; i < n; ++i)
    if (own.contact[i + 1]) in.push_back(i);
  const std::size_t k = in.size();
  std::vector<double> a(k * k), b(k);
  for (std::size_t r = 0; r < k; ++r) {
    b[r] = -problem.q[in[r]];
    for (std::size_t c = 0; c < k; ++c) a[r + k * c] = problem.m[in[r] * n + in[c]];
  }
  ASSERT_TRUE(testing::SolveDense(a, b, k));
  std::vector<double> z(n, 0.0);
  for (std::size_t r = 0; r < k; ++r) z[in[r]] = b[r];
  const std::vector<double> w = ContactDeflections(p.c, p.cf, {}, z);
  const bool rests = m.weight > 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::string what = "node " + std::to_string(i + 1);
    double gap = problem.q[i];
    for (std::size_t j = 0; j < n; ++j) gap += problem.m[i * n + j] * z[j];
    EXPECT_NEAR(z[i], own.reaction[i + 1], 1e-6 * load) << what;
    EXPECT_GE(gap, -1e-7) << what << " below its point's surface";
    // A slab that carries nothing rests where the resting springs hold it, which the loads do not fix.
    if (rests) {
      EXPECT_NEAR(w[i], own.w[i + 1], 1e-7) << what;
    }
  }
  const PairProblem q = ProblemOf(m, kAnchoredSpringShare);
  // The finish's sequence of anchored problems, from no contact and from full contact, reaches the
  // same answer (one problem with a vanishing resting spring reaches none of the four: its shift
  // splits the joint's first point's force by least size, or its pivoting does not end).
  for (const char first : {0, 1}) {
    const AnchoredContact anchored = SolveAnchored(q.c, q.flexibility, q.loads, std::vector<double>(n, 0.0), {}, q.rest, std::vector<char>(n, first));
    const Complementarity& solved = anchored.solved;
    ASSERT_TRUE(solved.solved);
    for (std::size_t i = 0; i < n; ++i)
      EXPECT_NEAR(solved.z[i], own.reaction[i + 1], 1e-6 * load) << "node " << i + 1 << " from " << (first ? "full contact" : "none");
  }
  // Sharing the point's stiffness settles in a contact with the joint's first point pressed: a node
  // below the surface, or a node of it at another deflection than the tied answer's.
  const testing::SharedPointAnswer shared = testing::SolveSharedPointPair(m, std::vector<char>(n + 1, 1), true);
  double worst = 0;
  for (const int node : {4, 7}) worst = std::max(worst, std::fabs(shared.w[static_cast<std::size_t>(node)] - own.w[static_cast<std::size_t>(node)]));
  EXPECT_GT(worst, 1e-4 * std::fabs(own.w[4])) << "the two models differ at the loaded point";
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, TiedPointTest,
    ::testing::Values(TiedCase{"WeightlessAggregateWheelAtTheJointsCorner", 5000, 0, {{4, 9000}}},
                      TiedCase{"WeightedDoweledWheelAtTheJointsCorner", 400000, 0.087, {{4, 9000}}},
                      TiedCase{"WeightlessSoftJointWheelInsideSlabOne", 500, 0, {{2, 9000}}},
                      TiedCase{"WeightedAggregateWheelOnSlabTwosCorner", 5000, 0.087, {{7, 9000}}}),
    [](const ::testing::TestParamInfo<TiedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave::slab
