#include "slab_analysis/band_solver.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/number_format.h"

namespace pave::slab {

namespace {

void CheckPivot(float p, long equation) {
  if (p == 0.0f || !std::isfinite(p)) throw PivotError(equation);
}

void CheckSizes(SlabRun& r, bool copy) {
  SlabState& s = r.s;
  const long neq = static_cast<long>(s.NEQ), nb = static_cast<long>(s.NB);
  if (neq < 1 || nb < 1 || neq > kMaxEquations) throw CapacityError("band of no equations or beyond the equations");
  if (neq * nb > s.NSTORE()) throw StorageError("band beyond SK");
  if (copy && static_cast<long>(s.NSK2) < 0) throw CapacityError("second copy before SK");
  if (copy && static_cast<long>(s.NSK2) + neq * nb > s.NSTORE()) throw StorageError("second copy beyond SK");
}

void Progress(SlabRun& r, const std::string& line) {
  r.log.Line(line);
  r.Display();
}

// Rows of the last triangle (past B) at which the tenths of its progress are reported.
const double kTailF[9] = {0.03, 0.1, 0.19, 0.27, 0.35, 0.43, 0.51, 0.59, 0.67};

// The tenth (1 to 9) of the last triangle that row N completes, or 0.
int TailTenth(long N, long B, long T) {
  for (int k = 1; k <= 9; ++k)
    if (N - (B + 1) == static_cast<long>(T * kTailF[k - 1])) return k;
  return 0;
}

// Back substitution with the unit upper band of a reduced system.
void BackSubstitute(const float* sk, float* f, long neq, long nb) {
  const long A = nb - 1;
  for (long N = neq; N >= 1; --N) {
    const long KK = (N - 1) * nb + 1;
    const long last = std::min(A, neq - N);
    float v = f[N];
    for (long J = 1; J <= last; ++J) v = v - sk[KK + J] * f[N + J];
    f[N] = v;
  }
}

}  // namespace

namespace {

// Row N of the band becomes a pivot row: its pivot checked, the row copied undivided (`ncopy` values
// past the pivot) and divided by the pivot.
void PivotRow(float* sk, float* __restrict cp, long KK, long N, long A, long ncopy) {
  const float piv = sk[KK];
  CheckPivot(piv, N);
  cp[KK] = piv;
  for (long L = 1; L <= ncopy; ++L) cp[KK + L] = sk[KK + L];
  for (long L = 1; L <= A; ++L) sk[KK + L] = sk[KK + L] / piv;
}

// The rows below pivot row N (at KK) that it reaches, less its divided row times their entry in its
// column; rows up to N + `rows`, and in the last triangle, C entries of the first of them, one fewer
// in each next.
void EliminateBelow(float* sk, const float* cp, long KK, long nb, long rows, long C) {
  for (long I = 1; I <= rows && C >= 1; ++I) {
    float* __restrict dst = sk + KK + I * nb - 1;
    const float* __restrict src = sk + KK + I - 1;
    const float m = cp[KK + I];
    for (long J = 1; J <= C; ++J) dst[J] = dst[J] - m * src[J];
    --C;
  }
}

// Pivot rows N and N + 1 of the part of the band whose rows are whole (N + 1 <= B): each entry below
// them takes the two eliminations in one visit, N's first, so it comes out as it would one pivot at a
// time.
void EliminatePair(float* sk, float* __restrict cp, long N, long nb, const std::function<void(long)>& afterRow) {
  const long A = nb - 1;
  const long KK = (N - 1) * nb + 1, KK1 = KK + nb;
  const auto done = [&](long row) {
    if (afterRow) afterRow(row);
  };
  PivotRow(sk, cp, KK, N, A, A);
  // Row N + 1 first: it is the next pivot row.
  {
    float* __restrict dst = sk + KK + nb - 1;
    const float* __restrict src = sk + KK;
    const float m = cp[KK + 1];
    for (long J = 1; J <= A; ++J) dst[J] = dst[J] - m * src[J];
  }
  done(N);
  PivotRow(sk, cp, KK1, N + 1, A, A);
  long C = A - 1;
  for (long I = 2; I <= A; ++I) {
    float* __restrict dst = sk + KK + I * nb - 1;
    const float* __restrict src = sk + KK + I - 1;
    const float* __restrict src1 = sk + KK1 + I - 2;
    const float m = cp[KK + I], m1 = cp[KK1 + I - 1];
    for (long J = 1; J <= C; ++J) dst[J] = (dst[J] - m * src[J]) - m1 * src1[J];
    dst[C + 1] = dst[C + 1] - m1 * src1[C + 1];
    --C;
  }
  // The last row that N + 1 reaches and N does not.
  float* dst = sk + KK + (A + 1) * nb - 1;
  dst[1] = dst[1] - cp[KK1 + A] * sk[KK1 + A];
  done(N + 1);
}

}  // namespace

void TriangKernel(float* sk, long neq, long nb, long nsk2, const std::function<void(long)>& afterRow) {
  const long A = nb - 1;
  const long B = neq - nb + 1;
  float* __restrict cp = sk + nsk2;
  long N = 1;
  // Pairs of pivot rows while both rows are whole and reach a row below them.
  for (; N + 1 <= B && A >= 1; N += 2) EliminatePair(sk, cp, N, nb, afterRow);
  for (; N <= neq; ++N) {
    const long KK = (N - 1) * nb + 1;
    const bool full = N <= B;
    const long D = neq - N;
    PivotRow(sk, cp, KK, N, A, full ? A : D);
    if (full)
      EliminateBelow(sk, cp, KK, nb, A, A);
    else if (N != neq)
      EliminateBelow(sk, cp, KK, nb, D, A - 1);
    if (afterRow) afterRow(N);
  }
}

void LoadMaKernel(const float* sk, float* f, long neq, long nb, long nsk2) {
  const long A = nb - 1;
  const float* cp = sk + nsk2;
  for (long N = 1; N <= neq; ++N) {
    const long KK = (N - 1) * nb + 1;
    f[N] = f[N] / cp[KK];
    const long last = std::min(A, neq - N);
    const float fn = f[N];
    for (long J = 1; J <= last; ++J) f[N + J] = f[N + J] - fn * cp[KK + J];
  }
  BackSubstitute(sk, f, neq, nb);
}

namespace {

// Row N of the band and its right-hand side become a pivot row: its pivot checked, the row kept
// undivided in buf (`nbuf` values past the pivot), the row and f[N] divided by the pivot.
void PivotRowAndLoad(float* sk, float* f, float* buf, long KK, long N, long A, long nbuf) {
  const float piv = sk[KK];
  CheckPivot(piv, N);
  for (long L = 1; L <= nbuf; ++L) buf[L] = sk[KK + L];
  for (long L = 1; L <= A; ++L) sk[KK + L] = sk[KK + L] / piv;
  f[N] = f[N] / piv;
}

// Pivot rows N and N + 1 of the part of the band whose rows are whole (N + 1 <= B), with the
// right-hand side: each entry below them takes the two eliminations in one visit, N's first, so it
// comes out as it would one pivot at a time. buf1 holds row N + 1 undivided.
void EliminatePairWithLoad(float* sk, float* f, float* buf, float* buf1, long N, long nb,
                           const std::function<void(long)>& afterRow) {
  const long A = nb - 1;
  const long KK = (N - 1) * nb + 1, KK1 = KK + nb;
  const auto rowDone = [&](long row) {
    if (afterRow) afterRow(row);
  };
  PivotRowAndLoad(sk, f, buf, KK, N, A, A);
  // Row N + 1 first: it is the next pivot row.
  {
    float* __restrict dst = sk + KK + nb - 1;
    const float* __restrict src = sk + KK;
    const float m = buf[1];
    f[N + 1] = f[N + 1] - f[N] * m;
    for (long J = 1; J <= A; ++J) dst[J] = dst[J] - src[J] * m;
  }
  rowDone(N);
  PivotRowAndLoad(sk, f, buf1, KK1, N + 1, A, A);
  long C = A - 1;
  for (long I = 2; I <= A; ++I) {
    float* __restrict dst = sk + KK + I * nb - 1;
    const float* __restrict src = sk + KK + I - 1;
    const float* __restrict src1 = sk + KK1 + I - 2;
    const float m = buf[I], m1 = buf1[I - 1];
    f[N + I] = (f[N + I] - f[N] * m) - f[N + 1] * m1;
    for (long J = 1; J <= C; ++J) dst[J] = (dst[J] - src[J] * m) - src1[J] * m1;
    dst[C + 1] = dst[C + 1] - src1[C + 1] * m1;
    --C;
  }
  // The last row that N + 1 reaches and N does not.
  f[N + A + 1] = f[N + A + 1] - f[N + 1] * buf1[A];
  float* dst = sk + KK + (A + 1) * nb - 1;
  dst[1] = dst[1] - sk[KK1 + A] * buf1[A];
  rowDone(N + 1);
}

}  // namespace

void GESBKernel(float* sk, float* f, float* buf, long neq, long nb, const std::function<void(long)>& afterRow) {
  const long A = nb - 1;
  const long B = neq - nb + 1;
  long N = 1;
  // Pairs of pivot rows while both rows are whole and reach a row below them.
  if (N + 1 <= B && A >= 1) {
    std::vector<float> buf1(static_cast<std::size_t>(nb));
    for (; N + 1 <= B; N += 2) EliminatePairWithLoad(sk, f, buf, buf1.data(), N, nb, afterRow);
  }
  for (; N <= neq; ++N) {
    const long KK = (N - 1) * nb + 1;
    const bool full = N <= B;
    const long D = neq - N;
    PivotRowAndLoad(sk, f, buf, KK, N, A, full ? A : D);
    if (!full && N == neq) {
      if (afterRow) afterRow(N);
      break;
    }
    long C = full ? A : A - 1;
    const long rows = full ? A : D;
    for (long I = 1; I <= rows; ++I) {
      float* __restrict dst = sk + KK + I * nb - 1;
      const float* __restrict src = sk + KK + I - 1;
      const float m = buf[I];
      f[N + I] = f[N + I] - f[N] * m;
      for (long J = 1; J <= C; ++J) dst[J] = dst[J] - src[J] * m;
      --C;
      if (!full && C < 1) break;
    }
    if (afterRow) afterRow(N);
  }
  BackSubstitute(sk, f, neq, nb);
}

void FactorSolveKernel(const float* sk, float* f, long neq, long nb) {
  const long A = nb - 1;
  for (long N = 1; N <= neq; ++N) {
    const long KK = (N - 1) * nb + 1;
    const long last = std::min(A, neq - N);
    const float fn = f[N];
    float* __restrict below = f + N;
    const float* __restrict row = sk + KK;
    for (long J = 1; J <= last; ++J) below[J] -= fn * row[J];
    f[N] = fn / sk[KK];
  }
  // Back substitution, each row's sum in four parts that the processor can take together.
  for (long N = neq; N >= 1; --N) {
    const long KK = (N - 1) * nb + 1;
    const long last = std::min(A, neq - N);
    const float* row = sk + KK;
    const float* x = f + N;
    float s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    long J = 1;
    for (; J + 3 <= last; J += 4) {
      s0 += row[J] * x[J];
      s1 += row[J + 1] * x[J + 1];
      s2 += row[J + 2] * x[J + 2];
      s3 += row[J + 3] * x[J + 3];
    }
    for (; J <= last; ++J) s0 += row[J] * x[J];
    f[N] -= (s0 + s1) + (s2 + s3);
  }
}

void Triang(SlabRun& r) {
  SlabState& s = r.s;
  CheckSizes(r, true);
  const long neq = static_cast<long>(s.NEQ), nb = static_cast<long>(s.NB);
  const long B = neq - nb + 1;
  const long T = nb - 2;
  const float R = static_cast<float>(88.0 * (neq - nb) / (neq - 0.5 * nb));
  Progress(r, "START THE FORMATION OF UPPER TRIANGULAR MATRIX");
  TriangKernel(s.SK.data(), neq, nb, static_cast<long>(s.NSK2), [&](long N) {
    if (N <= B) {
      if (R != 0) {
        for (int k = 1; k <= 9; ++k)
          if (N == static_cast<long>(B * k / 10.0)) {
            Progress(r, "COMPLETE " + FormatMask(R * k / 10.0, "###") + "% OF FORMING UPPER TRIANGULAR MATRIX");
            break;
          }
      }
      if (N == B && R != 0) Progress(r, "COMPLETE " + FormatMask(R, "###") + "% OF FORMING UPPER TRIANGULAR MATRIX");
    } else if (const int k = TailTenth(N, B, T)) {
      Progress(r, "COMPLETE " + FormatMask((100 - R) * k / 10.0 + R, "###") +
                      (k == 1 ? "% OF FORMING OF UPPER TRIANGULAR MATRIX" : "% OF FORMING UPPER TRIANGULAR MATRIX"));
    }
  });
  Progress(r, "COMPLETE 100% OF FORMING UPPER TRIANGULAR MATRIX");
}

void LoadMa(SlabRun& r) {
  SlabState& s = r.s;
  CheckSizes(r, true);
  LoadMaKernel(s.SK.data(), s.F.data(), static_cast<long>(s.NEQ), static_cast<long>(s.NB), static_cast<long>(s.NSK2));
  for (long i = 1; i <= static_cast<long>(s.NEQ); ++i) Finite(s.F(i), "the nodal displacements are out of range");
}

void GESB(SlabRun& r) {
  SlabState& s = r.s;
  CheckSizes(r, false);
  const long neq = static_cast<long>(s.NEQ), nb = static_cast<long>(s.NB);
  const long B = neq - nb + 1;
  const long T = nb - 2;
  bool started = false;
  auto start = [&] {
    if (!started) Progress(r, "START UPPER TRIANGULAR MATRIX FOR SOLVING SIMULTANEOS EQUATIONS");
    started = true;
  };
  if (B < 1) start();
  GESBKernel(s.SK.data(), s.F.data(), s.BUF.data(), neq, nb, [&](long N) {
    if (N == B) start();
    if (N > B) {
      if (const int k = TailTenth(N, B, T)) Progress(r, "COMPLETE " + std::to_string(k) + "0% OF FORMING UPPER TRIANGULAR MATRIX");
    }
  });
  start();
  Progress(r, "COMPLETE 100% OF FORMING UPPER TRIANGULAR MATRIX");
  Progress(r, "COMPLETE THE SOLUTION OF SIMULTANEOUS EQUATIONS FOR NODAL DISPLACEMENT");
  for (long i = 1; i <= neq; ++i) Finite(s.F(i), "the nodal displacements are out of range");
}

}  // namespace pave::slab
