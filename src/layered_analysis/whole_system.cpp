#include "layered_analysis/whole_system.h"

#include <algorithm>
#include <cmath>

#include "layered_analysis/band_lu.h"
#include "layered_analysis/layer_equations.h"

namespace pave::layered {

namespace {

// Constants this far below those of the top layer contribute nothing a single-precision result
// shows, wherever they are used (and double precision holds them only in part).
constexpr double kNegligible = 1e-100;

// The relative error of the constants of each layer from the refinement d of the solution x, measured
// against the size the constants of a layer have when the load's influence reaches its top without
// loss, e^(-RM * depth of the top) times those of the top layer: constants far below that (deep
// layers at a large RM) carry nothing of the responses.
double RelativeError(const LayerSystem& m, float RM, const double* x, const double* d) {
  const int nl = m.NL;
  const int N = LayerUnknowns(nl);
  double top = 0, worst = 0;
  for (int L = 1; L <= nl; ++L) {
    const int first = L < nl ? 4 * (L - 1) + 1 : N - 1, last = L < nl ? 4 * L : N;
    double size = 0, error = 0;
    for (int k = first; k <= last; ++k) {
      size = std::max(size, std::fabs(x[k]));
      error = std::max(error, std::fabs(d[k]));
    }
    if (!std::isfinite(size) || !std::isfinite(error)) return INFINITY;
    if (L == 1) top = size;
    const double reach = L == 1 ? size : top * std::exp(-static_cast<double>(RM) * m.DN[L - 1]);
    const double scale = std::max({size, reach, kNegligible * top});
    if (scale > 0) worst = std::max(worst, error / scale);
  }
  return worst;
}

// The constants solved in the precision Real.
template <class Real>
double Solved(const LayerSystem& m, float RM, double CW[][5]) {
  const int nl = m.NL;
  const int N = LayerUnknowns(nl);
  BandLU<Real> a(N, kLayerEquationBand, kLayerEquationBand);
  LayerEquations<Real>(m, RM, [&](int row, int col, Real v) { a.At(row, col) = v; });
  // Rows of stresses and of displacements differ in size: each is scaled by its largest coefficient.
  Real b[kMaxEquations + 1] = {};
  b[1] = 1;
  for (int i = 1; i <= N; ++i) {
    Real big = 0;
    for (int j = a.FirstColumn(i); j <= a.LastColumn(i); ++j) big = std::max(big, std::fabs(a.At(i, j)));
    if (!(big > 0)) return INFINITY;
    for (int j = a.FirstColumn(i); j <= a.LastColumn(i); ++j) a.At(i, j) /= big;
    b[i] /= big;
  }
  BandLU<Real> lu(a);
  if (!lu.Factor()) return INFINITY;
  Real x[kMaxEquations + 1];
  std::copy(b, b + N + 1, x);
  lu.Solve(x);
  // One step of refinement: its correction measures the error of the solution.
  Real d[kMaxEquations + 1] = {};
  for (int i = 1; i <= N; ++i) {
    Real r = b[i];
    for (int j = a.FirstColumn(i); j <= a.LastColumn(i); ++j) r -= a.At(i, j) * x[j];
    d[i] = r;
  }
  lu.Solve(d);
  for (int i = 1; i <= N; ++i) x[i] += d[i];
  double xd[kMaxEquations + 1], dd[kMaxEquations + 1];
  for (int i = 1; i <= N; ++i) xd[i] = static_cast<double>(x[i]), dd[i] = static_cast<double>(d[i]);
  for (int L = 1; L < nl; ++L)
    for (int k = 1; k <= 4; ++k) CW[L][k] = xd[4 * (L - 1) + k];
  CW[nl][1] = 0;
  CW[nl][2] = xd[N - 1];
  CW[nl][3] = 0;
  CW[nl][4] = xd[N];
  return RelativeError(m, RM, xd, dd);
}

}  // namespace

double WholeSystemConstants(const LayerSystem& m, float RM, double CW[][5], double wanted) {
  const double e = Solved<double>(m, RM, CW);
  if (e <= wanted || sizeof(long double) <= sizeof(double)) return e;
  // Thin layers at a small m H, where their conditions become alike, and a stiff layer bending over a
  // wide span on a soft one, leave double precision short: the extended precision's some three
  // further digits, where they do better.
  double extended[kMaxLayers + 1][5];
  const double x = Solved<long double>(m, RM, extended);
  if (!(x < e)) return e;
  for (int L = 1; L <= m.NL; ++L) std::copy(extended[L], extended[L] + 5, CW[L]);
  return x;
}

}  // namespace pave::layered
