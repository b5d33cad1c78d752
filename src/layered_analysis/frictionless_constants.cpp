#include "layered_analysis/frictionless_constants.h"

#include "layered_analysis/equation_solver.h"
#include "layered_analysis/layer_equations.h"

namespace pave::layered {

bool FrictionlessConstants::NOFRIC(const LayerSystem& m, float RM) {
  const int N = LayerUnknowns(m.NL);
  for (int k = 1; k <= N * N; ++k) A[k] = 0;
  CNF[1] = 1;
  for (int k = 2; k <= N; ++k) CNF[k] = 0;
  // Every coefficient is rounded to single precision when stored.
  LayerEquations<float>(m, RM, [&](int row, int col, double v) { A[row + (col - 1) * N] = static_cast<float>(v); });

  const bool ok = GELG(CNF, A, N, 1);
  CNF[N + 2] = CNF[N];
  CNF[N] = CNF[N - 1];
  CNF[N - 1] = 0;
  CNF[N + 1] = 0;
  return ok;
}

}  // namespace pave::layered
