#include "slab_analysis/iteration_extrapolation.h"

#include <cmath>
#include <limits>

#include "slab_analysis/least_lift_rest.h"
#include "slab_analysis/slab_run.h"

namespace pave::slab {

bool HeadedFor(const std::vector<std::vector<double>>& y, std::vector<double>& s) {
  if (y.size() < 3) return false;
  const std::size_t k = y.size() - 1, n = y[0].size();
  auto dot = [n](const std::vector<double>& a, const std::vector<double>& b) {
    double d = 0;
    for (std::size_t m = 1; m < n; ++m) d += a[m] * b[m];
    return d;
  };
  // With the weights g_j (sum 1) of the changes u_j = y[j + 1] - y[j] written as the last change plus
  // c_j (u_j - u_last), j < last, the least combination is a least-squares problem in c. Its columns
  // are orthonormalized newest first (modified Gram-Schmidt); one with nothing left beyond the
  // rounding of the single-precision solutions adds nothing.
  std::vector<double> last(n);
  for (std::size_t m = 1; m < n; ++m) last[m] = y[k][m] - y[k - 1][m];
  const double noise = std::numeric_limits<float>::epsilon() * std::sqrt(dot(y[k], y[k]));
  std::vector<std::vector<double>> q;
  std::vector<std::vector<double>> R;  // R[i][j], i <= j, of the columns kept
  std::vector<std::size_t> used;       // the change j of each column kept
  for (std::size_t j = k - 1; j-- > 0;) {
    std::vector<double> v(n);
    for (std::size_t m = 1; m < n; ++m) v[m] = (y[j + 1][m] - y[j][m]) - last[m];
    std::vector<double> r(q.size() + 1, 0.0);
    for (std::size_t i = 0; i < q.size(); ++i) {
      r[i] = dot(q[i], v);
      for (std::size_t m = 1; m < n; ++m) v[m] -= r[i] * q[i][m];
    }
    const double norm = std::sqrt(dot(v, v));
    if (!(norm > noise)) break;
    r.back() = norm;
    for (std::size_t m = 1; m < n; ++m) v[m] /= norm;
    q.push_back(std::move(v));
    R.push_back(std::move(r));
    used.push_back(j);
  }
  if (q.empty()) return false;
  // c = -R^-1 Q^T last.
  const std::size_t p = q.size();
  std::vector<double> c(p);
  for (std::size_t i = 0; i < p; ++i) c[i] = -dot(q[i], last);
  for (std::size_t i = p; i-- > 0;) {
    for (std::size_t j = i + 1; j < p; ++j) c[i] -= R[j][i] * c[j];
    c[i] /= R[i][i];
  }
  // s = y[k] + sum c_j (y[j + 1] - y[k]).
  s = y[k];
  for (std::size_t i = 0; i < p; ++i)
    for (std::size_t m = 1; m < n; ++m) s[m] += c[i] * (y[used[i] + 1][m] - y[k][m]);
  for (std::size_t m = 1; m < n; ++m)
    if (!std::isfinite(s[m])) return false;
  return true;
}

ComparedChange CompareSolution(SlabRun& r) {
  SlabState& s = r.s;
  std::vector<double>& before = r.check.compared;
  const long neq = static_cast<long>(s.NEQ);
  before.resize(static_cast<std::size_t>(neq) + 1, 0.0);
  double change = 0, scale = 0;
  // The nodes of slabs held by nothing drift along their free motions, and are set at rest anew.
  const std::vector<char> resting = NodesOfSlabsHeldByNothing(s);
  std::vector<char> passed(static_cast<std::size_t>(neq) + 1, 0);
  for (int n = 1; n <= Count(s.NNODE); ++n)
    if (resting[static_cast<std::size_t>(n)]) passed[static_cast<std::size_t>(3L * (s.NEWNO(n) - 1) + 1)] = 1;
  for (long i = 1; i <= neq; i += 3) {
    if (passed[static_cast<std::size_t>(i)]) continue;
    const double w = s.F(i);
    change = std::max(change, std::fabs(w - before[static_cast<std::size_t>(i)]));
    scale = std::max(scale, std::fabs(w));
  }
  before.assign(s.F.data(), s.F.data() + neq + 1);
  return {static_cast<float>(change), static_cast<float>(scale)};
}

void Extrapolate(SlabRun& r) {
  SlabState& s = r.s;
  SolutionCheck& c = r.check;
  Extrapolation& e = c.extrapolation;
  const long neq = static_cast<long>(s.NEQ);
  e.iterates.emplace_back(s.F.data(), s.F.data() + neq + 1);
  e.changes.push_back(s.DIFF);
  const std::size_t window = kHeadingWindow + 2;
  if (e.iterates.size() > window) {
    e.iterates.erase(e.iterates.begin());
    e.changes.erase(e.changes.begin());
  }
  const std::size_t last = e.changes.size() - 1;
  auto slow = [&](std::size_t j) {
    return e.changes[j - 1] != 0.0f && std::fabs(e.changes[j] / e.changes[j - 1]) >= kSlowContraction;
  };
  if (e.iterates.size() < window || !slow(last) || !slow(last - 1)) return;
  std::vector<double> x;
  if (!HeadedFor(e.iterates, x)) return;
  for (long i = 1; i <= neq; ++i) s.F(i) = Single(Finite(x[static_cast<std::size_t>(i)], "the nodal displacements are out of range"));
  c.last = x;
  c.compared = x;
  c.extrapolated = true;
  s.FOLD = CheckNodeDeflection(s);
  e = Extrapolation{};
  e.iterates.push_back(x);
  e.changes.push_back(0.0f);
  // The changes that follow are those of the point moved to.
  c.iteration.started = false;
}

}  // namespace pave::slab
