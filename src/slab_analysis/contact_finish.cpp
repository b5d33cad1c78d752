#include "slab_analysis/contact_finish.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "slab_analysis/band_assembly.h"
#include "slab_analysis/complementarity.h"
#include "slab_analysis/dense_cholesky.h"
#include "slab_analysis/foundation_steps.h"
#include "slab_analysis/joint_geometry.h"
#include "slab_analysis/precise_band.h"
#include "slab_analysis/slab_run.h"

namespace pave::slab {

namespace {

// The entry of the smaller and the larger node number of a packed symmetric matrix at an offset of SK.
double PackedEntry(const SlabState& s, long offset, long i, long j) {
  if (i > j) std::swap(i, j);
  return s.SK.data()[offset + j * (j - 1) / 2 + i];
}

// The point where node n lies: itself, or the primary node of its point.
int PointOf(const SlabState& s, int n) { return s.NDTY(n) != 0 ? n : s.NPOP(n); }

// Inverts the symmetric positive definite n by n matrix `a` (row by row) in place by Cholesky's
// method; false where it is not definite.
bool InvertDefinite(std::vector<double>& a, std::size_t n) {
  std::vector<double> l = a;
  if (!CholeskyFactor(l, n)) return false;
  // The inverse of L, then inv(A) = inv(L)^T inv(L).
  std::vector<double> li(n * n, 0.0);
  for (std::size_t j = 0; j < n; ++j) {
    li[j * n + j] = 1.0 / l[j * n + j];
    for (std::size_t i = j + 1; i < n; ++i) {
      double v = 0;
      for (std::size_t p = j; p < i; ++p) v -= l[i * n + p] * li[p * n + j];
      li[i * n + j] = v / l[i * n + i];
    }
  }
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j <= i; ++j) {
      double v = 0;
      for (std::size_t p = i; p < n; ++p) v += li[p * n + i] * li[p * n + j];
      a[i * n + j] = a[j * n + i] = v;
    }
  return true;
}

std::vector<double> Times(const std::vector<double>& a, const std::vector<double>& x) {
  const std::size_t n = x.size();
  std::vector<double> y(n, 0.0);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) y[i] += a[i * n + j] * x[j];
  return y;
}

}  // namespace

bool ComplementarityApplies(const SlabState& s) {
  if (s.NFOUND == 0 || s.NCYCLE == 1) return false;
  const int nnode = Count(s.NNODE);
  for (int n = 1; n <= nnode; ++n)
    if (s.PCOMP(n) != 0) return false;
  if (s.NSLAB == 1) return true;
  const long bandNodes = static_cast<long>(s.NB) / 3;
  for (int J = 1; J <= static_cast<int>(s.NJOINT); ++J) {
    if (s.GDC(J) > 0) return false;
    const JointLine line = JointLineOf(s.KSIDE(J), s.NY(s.NSJ(1, J)), s.NY(s.NSJ(2, J)), s.NX(s.NSJ(2, J)));
    for (int k = 1; k <= line.pairs; ++k) {
      const long p = s.ISNN(1, J) + (k - 1) * line.step1, q = s.ISNN(2, J) + (k - 1) * line.step2;
      if (std::labs(q - p) >= bandNodes) return false;
    }
  }
  return true;
}

std::vector<std::int16_t> ComplementaryContact(SlabRun& r) {
  SlabState& s = r.s;
  const int nnode = Count(s.NNODE);
  const auto n = static_cast<std::size_t>(nnode);
  const long neq = static_cast<long>(s.NEQ);
  AssemblePreciseBand(r);
  PreciseBand& band = r.check.band;
  // G: the system's deflections under a unit force at each node's vertical deflection; wf: under the loads.
  std::vector<double> g(n * n), wf(n), b(static_cast<std::size_t>(neq) + 1, 0.0), x;
  for (std::size_t j = 0; j < n; ++j) {
    const auto eq = static_cast<std::size_t>(3 * j + 1);
    b[eq] = 1;
    band.Solve(b.data(), x);
    b[eq] = 0;
    for (std::size_t i = 0; i < n; ++i) g[i * n + j] = x[3 * i + 1];
  }
  for (long i = 1; i <= neq; ++i) b[static_cast<std::size_t>(i)] = s.RLOAD(i);
  band.Solve(b.data(), x);
  for (std::size_t i = 0; i < n; ++i) wf[i] = x[3 * i + 1];
  // Symmetric up to the rounding of the solutions.
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < i; ++j) g[i * n + j] = g[j * n + i] = 0.5 * (g[i * n + j] + g[j * n + i]);
  std::vector<double> stiffness = g;
  if (!InvertDefinite(stiffness, n)) return {};
  // The loads condensed on the vertical deflections, f = G^-1 wf, and the slabs' own stiffness S,
  // G^-1 less the foundation's terms the band holds.
  const std::vector<double> f = Times(stiffness, wf);
  const long bandNodes = static_cast<long>(s.NB) / 3;
  const long avail = static_cast<long>(s.AVAIL);
  for (int I = 1; I <= nnode; ++I)
    for (int J = 1; J <= nnode; ++J)
      if (s.NCON(I) == 0 && s.NCON(J) == 0 && std::labs(J - I) < bandNodes)
        stiffness[static_cast<std::size_t>(I - 1) * n + static_cast<std::size_t>(J - 1)] -= PackedEntry(s, avail, I, J);
  double largest = 0;
  for (std::size_t i = 0; i < n; ++i) largest = std::max(largest, stiffness[i * n + i]);
  for (std::size_t i = 0; i < n; ++i) stiffness[i * n + i] += kRestingSpringShare * largest;
  std::vector<double>& compliance = stiffness;
  if (!InvertDefinite(compliance, n)) return {};
  // M = F + C, q = c - C f.
  const std::vector<double> cf = Times(compliance, f);
  const long flexibility = static_cast<long>(s.NSK3);
  const double fsaf = s.FSAF(s.IPER);
  std::vector<double> m(n * n), q(n);
  std::vector<char> start(n);
  for (int I = 1; I <= nnode; ++I) {
    const auto i = static_cast<std::size_t>(I - 1);
    for (int J = 1; J <= nnode; ++J) {
      const auto j = static_cast<std::size_t>(J - 1);
      m[i * n + j] = compliance[i * n + j] + PackedEntry(s, flexibility, PointOf(s, I), PointOf(s, J)) / fsaf;
    }
    q[i] = (GapCounts(s, I) ? static_cast<double>(s.CURL(I)) : 0.0) - cf[i];
    start[i] = s.NCON(I) == 0 ? 1 : 0;
  }
  const Complementarity answer = SolveComplementarity(m, q, start);
  if (!answer.solved) return {};
  std::vector<std::int16_t> flags(n + 1, 0);
  for (std::size_t i = 0; i < n; ++i) flags[i + 1] = answer.basic[i] ? 0 : 1;
  return flags;
}

}  // namespace pave::slab
