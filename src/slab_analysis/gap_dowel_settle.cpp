#include "slab_analysis/gap_dowel_settle.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "slab_analysis/band_assembly.h"
#include "slab_analysis/complementarity.h"
#include "slab_analysis/dense_cholesky.h"
#include "slab_analysis/joint_pairs.h"
#include "slab_analysis/least_lift_rest.h"
#include "slab_analysis/slab_run.h"
#include "slab_analysis/solution_check.h"

namespace pave::slab {

namespace {

// A dowel with a gap: the vertical equations of its pair, its spring, its gap and the e the pass
// before gave back on the right-hand side.
struct GapDowel {
  long p, q;
  double k, gap, e;
};

std::vector<GapDowel> GapDowels(const SlabState& s) {
  std::vector<GapDowel> dowels;
  for (int J = 1; J <= Count(s.NJOINT) && s.NSLAB != 1; ++J) {
    const float gdc = s.GDC(J);
    if (gdc <= 0) continue;
    for (const NodePair& n : PairsOf(s, J)) {
      const double k = static_cast<double>(s.SPCON(1, J)) * s.JNT(1, s.NJN(J) + n.K);
      if (k == 0) continue;
      const long p = 3L * (n.p - 1) + 1, q = 3L * (n.q - 1) + 1;
      // As the pass before took it (SolMod): d in single precision, held within the gap.
      const float d = static_cast<float>(static_cast<double>(s.FPREV(p)) - s.FPREV(q));
      const double e = std::fabs(d) >= gdc ? (d >= 0 ? gdc : -static_cast<double>(gdc)) : d;
      dowels.push_back({p, q, k, gdc, e});
    }
  }
  return dowels;
}

// The inverse of the symmetric positive definite n by n matrix `a`; empty where it is not definite.
std::vector<double> Inverse(const std::vector<double>& a, std::size_t n) {
  std::vector<double> l = a;
  if (!CholeskyFactor(l, n)) return {};
  std::vector<double> inv(n * n, 0.0), col(n);
  for (std::size_t j = 0; j < n; ++j) {
    for (std::size_t i = 0; i < n; ++i) {
      double v = i == j ? 1.0 : 0.0;
      for (std::size_t p = 0; p < i; ++p) v -= l[i * n + p] * col[p];
      col[i] = v / l[i * n + i];
    }
    for (std::size_t i = n; i-- > 0;) {
      double v = col[i];
      for (std::size_t p = i + 1; p < n; ++p) v -= l[p * n + i] * inv[p * n + j];
      inv[i * n + j] = v / l[i * n + i];
    }
  }
  return inv;
}

}  // namespace

std::vector<double> SlackAtTheFixedPoint(const std::vector<double>& g, const std::vector<double>& d0,
                                         const std::vector<GapDowelSpring>& dowels) {
  const std::size_t m = dowels.size();
  // A = K - K G K, definite where the slabs hold every relative motion at the joints without the dowels.
  std::vector<double> am(m * m);
  for (std::size_t a = 0; a < m; ++a)
    for (std::size_t bb = 0; bb < m; ++bb) {
      const double gs = 0.5 * (g[a * m + bb] + g[bb * m + a]);
      am[a * m + bb] = (a == bb ? dowels[a].k : 0.0) - dowels[a].k * gs * dowels[bb].k;
    }
  const std::vector<double> ai = Inverse(am, m);
  if (ai.empty()) return {};
  // v = A^-1 K d0, the e of dowels that bear nothing; the problem in t+ and t-.
  std::vector<double> v(m, 0.0);
  for (std::size_t a = 0; a < m; ++a)
    for (std::size_t bb = 0; bb < m; ++bb) v[a] += ai[a * m + bb] * dowels[bb].k * d0[bb];
  std::vector<double> mm(4 * m * m), q(2 * m);
  std::vector<char> start(2 * m, 0);
  for (std::size_t a = 0; a < m; ++a) {
    q[a] = dowels[a].gap - v[a];
    q[m + a] = dowels[a].gap + v[a];
    start[a] = dowels[a].e >= dowels[a].gap ? 1 : 0;
    start[m + a] = dowels[a].e <= -dowels[a].gap ? 1 : 0;
    for (std::size_t bb = 0; bb < m; ++bb) {
      const double w = ai[a * m + bb];
      mm[a * 2 * m + bb] = w;
      mm[a * 2 * m + m + bb] = -w;
      mm[(m + a) * 2 * m + bb] = -w;
      mm[(m + a) * 2 * m + m + bb] = w;
    }
  }
  const Complementarity solved = SolveComplementarity(mm, q, start);
  if (!solved.solved) return {};
  // e = v - A^-1 t.
  std::vector<double> slack(m);
  for (std::size_t a = 0; a < m; ++a) {
    slack[a] = v[a];
    for (std::size_t bb = 0; bb < m; ++bb) slack[a] -= ai[a * m + bb] * (solved.z[bb] - solved.z[m + bb]);
  }
  return slack;
}

bool SettleGapDowels(SlabRun& r) {
  SlabState& s = r.s;
  SolutionCheck& c = r.check;
  const long neq = static_cast<long>(s.NEQ);
  if (s.ISOLVE != 0 || s.NFOUND == 0 || SolvedBand(r) != neq || c.rhs.size() != static_cast<std::size_t>(neq) + 1)
    return false;
  const std::vector<GapDowel> dowels = GapDowels(s);
  if (dowels.empty()) return false;
  // Without the slabs' weight a slab may carry nothing and have no fixed point of its own: where it
  // lies is the rest's to decide (least_lift_rest.h).
  if (s.NWT == 0) return false;
  const std::vector<char> resting = NodesOfSlabsHeldByNothing(s);
  for (std::size_t i = 1; i < resting.size(); ++i)
    if (resting[i]) return false;
  const std::size_t m = dowels.size();
  AssemblePreciseBand(r);
  // The pass's solution x, and y_a = M^-1 b_a.
  std::vector<double> x, b(static_cast<std::size_t>(neq) + 1, 0.0);
  c.band.Solve(c.rhs.data(), x);
  std::vector<std::vector<double>> y(m);
  for (std::size_t a = 0; a < m; ++a) {
    b[static_cast<std::size_t>(dowels[a].p)] = 1;
    b[static_cast<std::size_t>(dowels[a].q)] = -1;
    c.band.Solve(b.data(), y[a]);
    b[static_cast<std::size_t>(dowels[a].p)] = 0;
    b[static_cast<std::size_t>(dowels[a].q)] = 0;
  }
  auto across = [&](const std::vector<double>& v, std::size_t a) {
    return v[static_cast<std::size_t>(dowels[a].p)] - v[static_cast<std::size_t>(dowels[a].q)];
  };
  // u0 = M^-1 c0: the pass without what the dowels' e gave back; d0 = B u0, G = B M^-1 B^T.
  std::vector<double> u0 = x;
  for (std::size_t a = 0; a < m; ++a)
    for (std::size_t i = 1; i < u0.size(); ++i) u0[i] -= dowels[a].k * dowels[a].e * y[a][i];
  std::vector<double> d0(m), g(m * m);
  for (std::size_t a = 0; a < m; ++a) {
    d0[a] = across(u0, a);
    for (std::size_t bb = 0; bb < m; ++bb) g[a * m + bb] = across(y[bb], a);
  }
  std::vector<GapDowelSpring> springs;
  for (const GapDowel& dw : dowels) springs.push_back({dw.k, dw.gap, dw.e});
  const std::vector<double> slack = SlackAtTheFixedPoint(g, d0, springs);
  if (slack.empty()) return false;
  // x = u0 + M^-1 B^T K e.
  for (std::size_t a = 0; a < m; ++a)
    for (std::size_t i = 1; i < u0.size(); ++i) u0[i] += dowels[a].k * slack[a] * y[a][i];
  c.precise = true;
  c.solution = u0;
  for (long i = 1; i <= neq; ++i) s.F(i) = static_cast<float>(u0[static_cast<std::size_t>(i)]);
  c.last.assign(u0.begin(), u0.end());
  r.log.Line("THE DEFLECTION ITERATION ON THE DOWELS OF JOINTS WITH A GAP DOES NOT SETTLE, SO WHICH OF THEM BEAR IS "
             "DECIDED AS THE ANSWER OF THEIR COMPLEMENTARITY PROBLEM, IN DOUBLE PRECISION.");
  r.Display();
  return true;
}

}  // namespace pave::slab
