#include "slab_analysis/precise_solution.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "slab_analysis/band_assembly.h"
#include "slab_analysis/band_solver.h"
#include "slab_analysis/precise_band.h"
#include "slab_analysis/slab_run.h"

namespace pave::slab {

Correction RefineSolution(PreciseBand& band, const float* sk, const float* b, std::vector<double>& x, long neq,
                          long nb) {
  std::vector<double> d(static_cast<std::size_t>(neq) + 1);
  double previous = std::numeric_limits<double>::infinity();
  for (;;) {
    band.Residual(x.data(), b, d.data());
    FactorSolveKernel(sk, d.data(), neq, nb);
    double size = 0;
    bool shows = false;
    for (long i = 1; i <= neq; ++i) {
      const double xi = x[static_cast<std::size_t>(i)], di = d[static_cast<std::size_t>(i)];
      size = std::max(size, std::fabs(di));
      if (static_cast<float>(xi + di) != static_cast<float>(xi)) shows = true;
    }
    if (!(size <= 0.5 * previous)) {
      std::vector<float> f(b, b + neq + 1);
      band.Solve(f.data());
      x.assign(f.begin(), f.end());
      return Correction::Factored;
    }
    for (long i = 1; i <= neq; ++i) x[static_cast<std::size_t>(i)] += d[static_cast<std::size_t>(i)];
    if (!shows) return Correction::Refined;
    previous = size;
  }
}

void SolvePrecisely(SlabRun& r) {
  SlabState& s = r.s;
  SolutionCheck& c = r.check;
  AssemblePreciseBand(r);
  const long neq = static_cast<long>(s.NEQ), nb = static_cast<long>(s.NB);
  float* F = s.F.data();
  if (c.band.Factored()) {
    std::copy(c.rhs.begin(), c.rhs.end(), F);
    c.band.Solve(F);
    return;
  }
  std::vector<double> x(F, F + neq + 1);
  if (s.ISOLVE == 0) {
    // One correction of the last pass's solution: the iteration of the cut band carries it on.
    x.assign(c.last.begin(), c.last.end());
    std::vector<double> d(x.size());
    c.band.Residual(x.data(), c.rhs.data(), d.data());
    FactorSolveKernel(s.SK.data(), d.data(), neq, nb);
    for (long i = 1; i <= neq; ++i) x[static_cast<std::size_t>(i)] += d[static_cast<std::size_t>(i)];
  } else {
    RefineSolution(c.band, s.SK.data(), c.rhs.data(), x, neq, nb);
  }
  for (long i = 1; i <= neq; ++i)
    F[i] = Single(Finite(x[static_cast<std::size_t>(i)], "the nodal displacements are out of range"));
}

}  // namespace pave::slab
