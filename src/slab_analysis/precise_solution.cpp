#include "slab_analysis/precise_solution.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "slab_analysis/band_assembly.h"
#include "slab_analysis/band_solver.h"
#include "slab_analysis/precise_band.h"
#include "slab_analysis/slab_run.h"

namespace pave::slab {

namespace {

// z = M^-1 r: the residual r solved with the single-precision factor M in sk.
void Precondition(const float* sk, const std::vector<double>& r, std::vector<double>& z, long neq, long nb) {
  std::vector<float> f(r.size());
  for (long i = 1; i <= neq; ++i) f[static_cast<std::size_t>(i)] = Single(r[static_cast<std::size_t>(i)]);
  FactorSolveKernel(sk, f.data(), neq, nb);
  for (long i = 1; i <= neq; ++i) z[static_cast<std::size_t>(i)] = f[static_cast<std::size_t>(i)];
}

double Dot(const std::vector<double>& a, const std::vector<double>& b) {
  double s = 0;
  for (std::size_t i = 1; i < a.size(); ++i) s += a[i] * b[i];
  return s;
}

// Whether the correction z of x still shows in single precision: beyond half the last digit of the
// largest displacement.
bool Shows(const std::vector<double>& z, const std::vector<double>& x) {
  double size = 0, scale = 0;
  for (std::size_t i = 1; i < x.size(); ++i) {
    size = std::max(size, std::fabs(z[i]));
    scale = std::max(scale, std::fabs(x[i]));
  }
  return !(size <= 0.5 * std::numeric_limits<float>::epsilon() * scale);
}

// d = the correction of x by the factor: the residual of b in double precision, solved with it.
void Correct(const PreciseBand& band, const float* sk, const double* b, const std::vector<double>& x,
             std::vector<double>& d, long neq, long nb) {
  band.Residual(x.data(), b, d.data());
  Precondition(sk, d, d, neq, nb);
}

}  // namespace

long CorrectionsForAFactor(long nb) { return std::max(2L, nb / kCorrectionShare); }

Correction RefineSolution(PreciseBand& band, const float* sk, const float* b, std::vector<double>& x, long neq,
                          long nb) {
  const std::vector<double> whole(b, b + neq + 1);
  return RefineSolution(band, sk, whole.data(), x, neq, nb);
}

Correction RefineSolution(PreciseBand& band, const float* sk, const double* b, std::vector<double>& x, long neq,
                          long nb) {
  // Conjugate gradients on the double-precision system, the single-precision factor as the
  // preconditioner: its corrections converge in a few steps where that factor is near the system.
  const std::size_t n = static_cast<std::size_t>(neq) + 1;
  std::vector<double> r(n), z(n), p(n), q(n);
  band.Residual(x.data(), b, r.data());
  Precondition(sk, r, z, neq, nb);
  p = z;
  double rz = Dot(r, z);
  const long limit = CorrectionsForAFactor(nb);
  for (long step = 0; Shows(z, x); ++step) {
    double pq = 0;
    if (step < limit && rz > 0) {
      band.Multiply(p.data(), q.data());
      pq = Dot(p, q);
    }
    if (!(pq > 0) || !std::isfinite(pq)) {
      // Rounded as the single-precision solution it stands for.
      band.Solve(b, x);
      for (std::size_t i = 1; i < n; ++i) x[i] = Single(x[i]);
      return Correction::Factored;
    }
    const double alpha = rz / pq;
    for (std::size_t i = 1; i < n; ++i) {
      x[i] += alpha * p[i];
      r[i] -= alpha * q[i];
    }
    Precondition(sk, r, z, neq, nb);
    const double next = Dot(r, z);
    for (std::size_t i = 1; i < n; ++i) p[i] = z[i] + next / rz * p[i];
    rz = next;
  }
  return Correction::Refined;
}

void SolvePrecisely(SlabRun& r) {
  SlabState& s = r.s;
  SolutionCheck& c = r.check;
  AssemblePreciseBand(r);
  const long neq = static_cast<long>(s.NEQ), nb = static_cast<long>(s.NB);
  float* F = s.F.data();
  std::vector<double>& x = c.solution;
  // A right-hand side taken whole stands for reactions that are small differences of large gap forces:
  // they need the solution to double precision, not to the single precision a correction stops at.
  if (c.band.Factored() || c.resolve || c.wholeRhs) {
    c.band.Solve(c.rhs.data(), x);
    for (long i = 1; i <= neq; ++i) F[i] = Single(x[static_cast<std::size_t>(i)]);
    return;
  }
  x.assign(F, F + neq + 1);
  if (s.ISOLVE == 0) {
    // One correction of the last pass's solution: the iteration of the cut band carries it on.
    x.assign(c.last.begin(), c.last.end());
    std::vector<double> d(x.size());
    Correct(c.band, s.SK.data(), c.rhs.data(), x, d, neq, nb);
    for (long i = 1; i <= neq; ++i) x[static_cast<std::size_t>(i)] += d[static_cast<std::size_t>(i)];
  } else {
    RefineSolution(c.band, s.SK.data(), c.rhs.data(), x, neq, nb);
  }
  for (long i = 1; i <= neq; ++i)
    F[i] = Single(Finite(x[static_cast<std::size_t>(i)], "the nodal displacements are out of range"));
}

}  // namespace pave::slab
