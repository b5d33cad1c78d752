// The contact problem of slabs joined by dowels with a gap (contact_problem.h), solved by the
// complementarity step, against the answers found by trying every contact set and every state of
// every dowel in the balance of the slabs in displacements (tests/support/gap_dowel_sets.h): the
// reactions, the dowels' forces and the deflections, from every start.
#include "slab_analysis/contact_problem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "slab_analysis/complementarity.h"
#include "support/gap_dowel_sets.h"

namespace pave::slab {
namespace {

using testing::EveryGapDowelAnswer;
using testing::GapDowelAnswer;
using testing::GapDowelModel;
using testing::SolveRegular;

// A B' + d I of n by n, B random: definite.
std::vector<double> RandomDefinite(std::mt19937& gen, std::size_t n, double d) {
  std::normal_distribution<double> normal;
  std::vector<double> b(n * n), a(n * n, 0.0);
  for (double& v : b) v = normal(gen);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) {
      a[i * n + j] = i == j ? d : 0.0;
      for (std::size_t k = 0; k < n; ++k) a[i * n + j] += b[i * n + k] * b[j * n + k];
    }
  return a;
}

std::vector<double> Inverse(const std::vector<double>& a, std::size_t n) {
  std::vector<double> inv(n * n);
  for (std::size_t j = 0; j < n; ++j) {
    std::vector<double> col(n, 0.0);
    col[j] = 1;
    EXPECT_TRUE(SolveRegular(a, col, n));
    for (std::size_t i = 0; i < n; ++i) inv[i * n + j] = col[i];
  }
  return inv;
}

// Two slabs of `per` nodes each, stiff against their foundation as slabs are, not coupled but by
// `dowels` dowels between the first slab's last nodes and the second's first; loads down and up.
GapDowelModel RandomSlabs(std::mt19937& gen, std::size_t per, std::size_t dowels) {
  GapDowelModel m;
  m.n = 2 * per;
  m.stiffness.assign(m.n * m.n, 0.0);
  for (std::size_t slab = 0; slab < 2; ++slab) {
    const std::vector<double> s = RandomDefinite(gen, per, 0.2);
    for (std::size_t i = 0; i < per; ++i)
      for (std::size_t j = 0; j < per; ++j) m.stiffness[(slab * per + i) * m.n + slab * per + j] = 4 * s[i * per + j];
  }
  m.flexibility = RandomDefinite(gen, m.n, 0.5);
  for (double& v : m.flexibility) v *= 0.2;
  std::uniform_real_distribution<double> load(-1.0, 3.0), gap(0.0, 0.3), spring(0.5, 5.0);
  for (std::size_t i = 0; i < m.n; ++i) {
    m.loads.push_back(load(gen));
    m.gaps.push_back(i % 3 == 0 ? gap(gen) : 0.0);
  }
  for (std::size_t a = 0; a < dowels; ++a) m.dowels.push_back({per - 1 - a, per + a, spring(gen), gap(gen)});
  return m;
}

struct Solved {
  std::vector<double> w, reaction, force;
};

Solved SolveByPivoting(const GapDowelModel& m, const std::vector<char>& start) {
  const std::vector<double> c = Inverse(m.stiffness, m.n);
  std::vector<double> cf(m.n, 0.0);
  for (std::size_t i = 0; i < m.n; ++i)
    for (std::size_t j = 0; j < m.n; ++j) cf[i] += c[i * m.n + j] * m.loads[j];
  std::vector<ContactDowel> dowels;
  for (const GapDowelModel::Dowel& d : m.dowels) dowels.push_back({d.p, d.q, d.k, d.gap});
  const ContactProblem problem = FormContactProblem(c, m.flexibility, cf, m.gaps, dowels);
  const Complementarity answer = SolveComplementarity(problem.m, problem.q, start);
  EXPECT_TRUE(answer.solved);
  Solved s{ContactDeflections(c, cf, dowels, answer.z), std::vector<double>(answer.z.begin(), answer.z.begin() + static_cast<long>(m.n)), {}};
  // The force as the joint table shows it: t+ presses the first node up.
  for (std::size_t a = 0; a < dowels.size(); ++a) s.force.push_back(answer.z[m.n + 2 * a] - answer.z[m.n + 2 * a + 1]);
  return s;
}

void ExpectNear(const std::vector<double>& got, const std::vector<double>& want, const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  double size = 1;
  for (const double v : want) size = std::max(size, std::fabs(v));
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-7 * size) << what << " " << i;
}

TEST(GapDowelContact, PivotingGivesTheOneAnswerOfEveryContactSetAndDowelState) {
  std::mt19937 gen(5118);
  // Which states the answers took: the dowels bear each way and stay within their gap.
  int pressing = 0, lifting = 0, free = 0;
  for (int trial = 0; trial < 40; ++trial) {
    const std::size_t per = 2 + static_cast<std::size_t>(trial % 3), count = 1 + static_cast<std::size_t>(trial % 2);
    const GapDowelModel m = RandomSlabs(gen, per, count);
    const std::vector<GapDowelAnswer> all = EveryGapDowelAnswer(m);
    ASSERT_FALSE(all.empty()) << "trial " << trial;
    // A definite problem: every set that meets the conditions gives the same answer (a dowel exactly
    // at its gap meets two states).
    for (const GapDowelAnswer& a : all) ExpectNear(a.w, all.front().w, "trial " + std::to_string(trial) + " w");
    const GapDowelAnswer& want = all.front();
    std::vector<std::vector<char>> starts = {{}, std::vector<char>(m.n + 2 * count, 1)};
    std::bernoulli_distribution coin(0.5);
    std::vector<char> random(m.n + 2 * count);
    for (char& b : random) b = coin(gen) ? 1 : 0;
    starts.push_back(random);
    for (const std::vector<char>& start : starts) {
      const std::string what = "trial " + std::to_string(trial) + " start " + std::to_string(start.size());
      const Solved got = SolveByPivoting(m, start);
      ExpectNear(got.w, want.w, what + " w");
      ExpectNear(got.reaction, want.reaction, what + " reaction");
      // The enumeration's force is k (d - s g), pressing the first node up where positive.
      std::vector<double> force;
      for (const double f : want.force) force.push_back(f);
      ExpectNear(got.force, force, what + " force");
    }
    for (const double f : want.force) (f > 0 ? pressing : f < 0 ? lifting : free) += 1;
  }
  EXPECT_GT(pressing, 0);
  EXPECT_GT(lifting, 0);
  EXPECT_GT(free, 0);
}

// On a liquid each node is its own spring (a diagonal flexibility), and the slab beyond the joint
// carries no load of its own: what the anchored sequence the runs solve (resting springs of a share of
// the slabs' stiffness) reaches is the one answer of every contact set and dowel state, the unloaded
// slab pressed down by its dowels where the loaded one pushes them, and lifted with its dowels free
// and its reactions nil where the loaded one lifts at the joint.
TEST(GapDowelContact, OnALiquidTheAnchoredSequenceGivesTheAnswerWithTheUnloadedSlabFreeOrBorne) {
  std::mt19937 gen(80);
  std::uniform_real_distribution<double> spring(0.5, 2.0);
  int unloadedFree = 0, unloadedBorne = 0;
  for (int trial = 0; trial < 30; ++trial) {
    const std::size_t per = 2 + static_cast<std::size_t>(trial % 3), count = 1 + static_cast<std::size_t>(trial % 2);
    GapDowelModel m = RandomSlabs(gen, per, count);
    m.flexibility.assign(m.n * m.n, 0.0);
    for (std::size_t i = 0; i < m.n; ++i) m.flexibility[i * m.n + i] = 0.2 * spring(gen);
    for (std::size_t i = per; i < m.n; ++i) m.loads[i] = 0;
    const std::vector<GapDowelAnswer> all = EveryGapDowelAnswer(m);
    ASSERT_FALSE(all.empty()) << "trial " << trial;
    const GapDowelAnswer& want = all.front();
    double largest = 0;
    for (std::size_t i = 0; i < m.n; ++i) largest = std::max(largest, m.stiffness[i * m.n + i]);
    const double rest = 1e-3 * largest;
    std::vector<double> held = m.stiffness;
    for (std::size_t i = 0; i < m.n; ++i) held[i * m.n + i] += rest;
    std::vector<ContactDowel> dowels;
    for (const GapDowelModel::Dowel& d : m.dowels) dowels.push_back({d.p, d.q, d.k, d.gap});
    const AnchoredContact got =
        SolveAnchored(Inverse(held, m.n), m.flexibility, m.loads, m.gaps, dowels, rest, std::vector<char>(m.n + 2 * count, 1));
    ASSERT_TRUE(got.solved.solved) << "trial " << trial;
    const std::string what = "trial " + std::to_string(trial);
    ExpectNear(got.w, want.w, what + " w");
    ExpectNear(std::vector<double>(got.solved.z.begin(), got.solved.z.begin() + static_cast<long>(m.n)), want.reaction,
               what + " reaction");
    std::vector<double> force;
    for (std::size_t a = 0; a < count; ++a) force.push_back(got.solved.z[m.n + 2 * a] - got.solved.z[m.n + 2 * a + 1]);
    ExpectNear(force, want.force, what + " force");
    bool borne = false;
    for (std::size_t i = per; i < m.n; ++i) borne = borne || want.reaction[i] > 1e-9;
    (borne ? unloadedBorne : unloadedFree) += 1;
  }
  EXPECT_GT(unloadedFree, 0);
  EXPECT_GT(unloadedBorne, 0);
}

}  // namespace
}  // namespace pave::slab
