#include "slab_analysis/matrix_inversion.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/analysis_host.h"

namespace pave {

namespace {

void Progress(ProgressLog& log, const std::string& line) {
  log.Line(line);
  log.Display();
}

void CheckPivot(float p) {
  if (p == 0 || !std::isfinite(p)) throw std::domain_error("foundation matrix: zero pivot in the inversion");
}

// The columns of the identity carried through the substitutions together, side by side: each keeps
// its own operations in their order, so it comes out as it would alone, and the steps of the columns
// go in one vector.
constexpr int kColumns = 8;
using Lanes = float __attribute__((vector_size(kColumns * sizeof(float))));

// The factor of the matrix in the working copies, row after row: a(I, J) divided by its pivots (with
// the pivots on the diagonal), u(I, J) undivided; both only for J >= I. Returns the number of negative
// pivots.
template <class At>
int Factor(std::vector<float>& a, std::vector<float>& u, int N, At at, ProgressLog& log) {
  int negative = 0;
  const int tenPercent = static_cast<int>(0.25 * N);
  for (int I = 1; I <= N - 1; ++I) {
    const float pivot = a[at(I, I)];
    CheckPivot(pivot);
    if (pivot < 0) ++negative;
    for (int J = I + 1; J <= N; ++J) {
      u[at(I, J)] = a[at(I, J)];
      a[at(I, J)] = a[at(I, J)] / pivot;
    }
    for (int J = I + 1; J <= N; ++J) {
      const float uij = u[at(I, J)];
      float* rowJ = &a[at(J, 0 + 1)] - 1;
      const float* rowI = &a[at(I, 0 + 1)] - 1;
      for (int M = J; M <= N; ++M) rowJ[M] = rowJ[M] - rowI[M] * uij;
    }
    if (I == tenPercent) Progress(log, "COMPLETE 10% OF MATRIX INVERSION");
  }
  CheckPivot(a[at(N, N)]);
  if (a[at(N, N)] < 0) ++negative;
  return negative;
}

}  // namespace

int MatInv(float* A, int N, ProgressLog& log) {
  Progress(log, "START MATRIX INVERSION");
  if (N <= 0) {
    Progress(log, "COMPLETE 100% OF MATRIX INVERSION");
    return 0;
  }
  const std::size_t n = static_cast<std::size_t>(N);
  std::vector<float> a(n * n), u(n * n), X(n * (n + 1) / 2 + 1);
  auto at = [n](int i, int j) { return static_cast<std::size_t>(i - 1) * n + static_cast<std::size_t>(j - 1); };
  for (int j = 1; j <= N; ++j)
    for (int i = 1; i <= j; ++i) a[at(i, j)] = A[static_cast<std::size_t>(j) * (j - 1) / 2 + i];
  const int negative = Factor(a, u, N, at, log);

  const int thresholds[7] = {static_cast<int>(0.09 * N), static_cast<int>(0.22 * N), static_cast<int>(0.35 * N),
                             static_cast<int>(0.49 * N), static_cast<int>(0.62 * N), static_cast<int>(0.75 * N),
                             static_cast<int>(0.89 * N)};
  static const char* const kPercent[7] = {"30", "40", "50", "60", "70", "80", "90"};

  // Column K of the identity has K - 1 leading zeros. The forward pass over them changes nothing from K
  // on: each step subtracts a zero times a finite entry of the factor (the factor checked whole) from a
  // zero, or from the 1. What the back substitution finds above K is not kept, the inverse being
  // symmetric. So the columns K0 .. K0 + 7 go through the rows from K0 on together, and every operation
  // a column's own entries take is taken in its order: the inverse is the same to the last bit.
  std::vector<Lanes> b(n + 1);
  for (int K0 = 1; K0 <= N; K0 += kColumns) {
    for (int i = K0; i <= N; ++i) {
      b[i] = Lanes{};
      if (i < K0 + kColumns) b[i][i - K0] = 1.0f;
    }
    for (int I = K0; I <= N - 1; ++I) {
      const float pivot = a[at(I, I)];
      b[I] = b[I] / pivot;
      const Lanes bi = b[I];
      const float* rowU = &u[at(I, 1)] - 1;
      for (int J = I + 1; J <= N; ++J) b[J] = b[J] - bi * rowU[J];
    }
    b[N] = b[N] / a[at(N, N)];
    for (int I = N - 1; I >= K0; --I) {
      const float* rowA = &a[at(I, 1)] - 1;
      Lanes s = b[I];
      for (int J = I + 1; J <= N; ++J) s = s - rowA[J] * b[J];
      b[I] = s;
    }
    for (int K = K0; K < K0 + kColumns && K <= N; ++K) {
      for (int i = K; i <= N; ++i) {
        const float v = b[i][K - K0];
        if (!std::isfinite(v)) throw std::domain_error("foundation matrix: inverse outside the single range");
        X[static_cast<std::size_t>(i) * (i - 1) / 2 + K] = v;
      }
      if (K == 1) {
        Progress(log, "COMPLETE 20% OF MATRIX INVERSION");
      } else {
        for (int t = 0; t < 7; ++t) {
          if (K == thresholds[t]) {
            Progress(log, std::string("COMPLETE ") + kPercent[t] + "% OF MATRIX INVERSION");
            break;
          }
        }
      }
    }
  }
  Progress(log, "COMPLETE 100% OF MATRIX INVERSION");
  const std::size_t ntri = n * (n + 1) / 2;
  for (std::size_t k = 1; k <= ntri; ++k) A[k] = X[k];
  return negative;
}

}  // namespace pave
