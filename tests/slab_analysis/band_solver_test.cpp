// The band solvers against a dense double-precision solve of the same system.
#include <gtest/gtest.h>

#include <ostream>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "common/analysis_host.h"
#include "slab_analysis/band_solver.h"

namespace pave::slab {
namespace {

// A symmetric positive definite band matrix with half band nb (nb values per row incl. the diagonal).
struct BandSystem {
  // The band occupies indices 1 to neq*nb of sk, row r starting at (r-1)*nb+1 with its diagonal;
  // index 0 is unused.
  long neq, nb;
  std::vector<double> dense;  // neq x neq
  std::vector<float> sk;      // 1-based band rows, then room for the copy
  // Offset of the copy region that follows the band in sk, set to neq*nb; the kernels write the
  // unscaled pivot rows there.
  long nsk2;
};

// The diagonal is 2*nb plus a value in (-1, 1), and each row has at most 2*(nb-1) off-diagonals
// below 1 in size, so the matrix is strictly diagonally dominant and positive definite.
BandSystem MakeSystem(long neq, long nb, unsigned seed) {
  BandSystem s{neq, nb, std::vector<double>(static_cast<std::size_t>(neq * neq), 0.0), {}, neq * nb};
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> u(-1, 1);
  for (long i = 0; i < neq; ++i)
    for (long j = i + 1; j < std::min(neq, i + nb); ++j) {
      // Rounding to float first makes the double matrix hold exactly what the float band holds, so
      // the dense answer differs from the band solvers only by their own rounding.
      const double v = static_cast<float>(u(gen));
      s.dense[static_cast<std::size_t>(i * neq + j)] = v;
      s.dense[static_cast<std::size_t>(j * neq + i)] = v;
    }
  for (long i = 0; i < neq; ++i) s.dense[static_cast<std::size_t>(i * neq + i)] = static_cast<float>(2.0 * nb + u(gen));
  // Room for index 0, the band, and the copy region of the same size.
  s.sk.assign(static_cast<std::size_t>(2 * neq * nb + 1), 0.0f);
  // For neq = 3, nb = 3: row 1 goes to 1..3, row 2's columns 2..3 to 4..5, row 3's diagonal to 7;
  // positions past the matrix's last column stay 0.
  for (long r = 1; r <= neq; ++r)
    for (long c = r; c <= std::min(neq, r + nb - 1); ++c)
      s.sk[static_cast<std::size_t>((r - 1) * nb + (c - r) + 1)] =
          static_cast<float>(s.dense[static_cast<std::size_t>((r - 1) * neq + (c - 1))]);
  return s;
}

// Elimination without row exchanges, on copies of a and b; the systems built here are diagonally
// dominant, so no pivot becomes 0.
std::vector<double> DenseSolve(std::vector<double> a, std::vector<double> b) {
  const std::size_t n = b.size();
  for (std::size_t k = 0; k < n; ++k)
    for (std::size_t i = k + 1; i < n; ++i) {
      const double m = a[i * n + k] / a[k * n + k];
      for (std::size_t j = k; j < n; ++j) a[i * n + j] -= m * a[k * n + j];
      b[i] -= m * b[k];
    }
  // Counts k from n-1 down to 0 without the unsigned index wrapping.
  for (std::size_t k = n; k-- > 0;) {
    for (std::size_t j = k + 1; j < n; ++j) b[k] -= a[k * n + j] * b[j];
    b[k] /= a[k * n + k];
  }
  return b;
}

struct Size {
  long neq, nb;
};
// "neq147_nb27": equations and half band width, for test names and messages.
std::string SizeName(const Size& s) { return "neq" + std::to_string(s.neq) + "_nb" + std::to_string(s.nb); }
// Lets gtest print a parameter as its SizeName in failure messages.
void PrintTo(const Size& s, std::ostream* os) { *os << SizeName(s); }


class BandSolverTest : public ::testing::TestWithParam<Size> {};

TEST_P(BandSolverTest, TriangLoadMaAndGesbAgreeWithADenseSolve) {
  const Size z = GetParam();
  // A seed derived from the size gives each size its own fixed matrix.
  BandSystem sys = MakeSystem(z.neq, z.nb, static_cast<unsigned>(z.neq * 31 + z.nb));
  // Kept before TriangKernel overwrites sys.sk, so GESBKernel can start from the unfactored band.
  std::vector<float> sk2 = sys.sk;
  TriangKernel(sys.sk.data(), z.neq, z.nb, sys.nsk2);
  // Snapshot of the factor to show that LoadMaKernel only reads it.
  const std::vector<float> factored = sys.sk;
  for (int rhs = 0; rhs < 2; ++rhs) {
    std::vector<double> b(static_cast<std::size_t>(z.neq));
    // b_i = 100 sin(0.37 (i+1)(rhs+1)); the second right-hand side reuses the same factor, which a
    // solve that changed the factor would fail.
    for (long i = 0; i < z.neq; ++i) b[static_cast<std::size_t>(i)] = std::sin(0.37 * (i + 1) * (rhs + 1)) * 100;
    const std::vector<double> x = DenseSolve(sys.dense, b);
    // Vectors are 1-based like the band, so each has neq+1 entries and index 0 stays unused.
    std::vector<float> f(static_cast<std::size_t>(z.neq) + 1), g(f.size()), buf(f.size() + static_cast<std::size_t>(z.nb));
    for (long i = 0; i < z.neq; ++i) f[static_cast<std::size_t>(i + 1)] = g[static_cast<std::size_t>(i + 1)] = static_cast<float>(b[static_cast<std::size_t>(i)]);
    LoadMaKernel(sys.sk.data(), f.data(), z.neq, z.nb, sys.nsk2);
    EXPECT_EQ(sys.sk, factored) << "LoadMa leaves the factor unchanged";
    std::vector<float> fresh = sk2;
    GESBKernel(fresh.data(), g.data(), buf.data(), z.neq, z.nb);
    // What either elimination leaves in the band solves a further right-hand side as well.
    std::vector<float> h(f.size()), k(f.size());
    for (long i = 0; i < z.neq; ++i) h[static_cast<std::size_t>(i + 1)] = k[static_cast<std::size_t>(i + 1)] = static_cast<float>(b[static_cast<std::size_t>(i)]);
    // FactorSolveKernel is run on what TriangKernel left and on what GESBKernel left; both must
    // solve a new right-hand side.
    FactorSolveKernel(sys.sk.data(), h.data(), z.neq, z.nb);
    FactorSolveKernel(fresh.data(), k.data(), z.neq, z.nb);
    double xmax = 0;
    for (double v : x) xmax = std::max(xmax, std::fabs(v));
    for (long i = 0; i < z.neq; ++i) {
      // The tolerance scales with the largest solution component, so large and small systems are
      // held to the same relative accuracy.
      EXPECT_NEAR(f[static_cast<std::size_t>(i + 1)], x[static_cast<std::size_t>(i)], 1e-5 * xmax) << i;
      EXPECT_NEAR(g[static_cast<std::size_t>(i + 1)], x[static_cast<std::size_t>(i)], 1e-5 * xmax) << i;
      EXPECT_NEAR(h[static_cast<std::size_t>(i + 1)], x[static_cast<std::size_t>(i)], 1e-5 * xmax) << i;
      EXPECT_NEAR(k[static_cast<std::size_t>(i + 1)], x[static_cast<std::size_t>(i)], 1e-5 * xmax) << i;
    }
  }
}

// The elimination one pivot row at a time, each row below it visited in turn: the order in which
// every entry of the band takes its eliminations.
void OnePivotAtATime(std::vector<float>& sk, long neq, long nb, long nsk2) {
  // A is the count of entries right of the diagonal in a band row; rows up to B have all A of them
  // inside the matrix.
  const long A = nb - 1, B = neq - nb + 1;
  for (long N = 1; N <= neq; ++N) {
    // KK is the pivot's index in sk (N = 2, nb = 3 gives 4); D is how many rows lie below row N.
    const long KK = (N - 1) * nb + 1, D = neq - N;
    const float piv = sk[static_cast<std::size_t>(KK)];
    // The pivot row is copied before it is scaled, because the update needs its unscaled entries
    // as multipliers.
    sk[static_cast<std::size_t>(nsk2 + KK)] = piv;
    for (long L = 1; L <= (N <= B ? A : D); ++L) sk[static_cast<std::size_t>(nsk2 + KK + L)] = sk[static_cast<std::size_t>(KK + L)];
    // Every one of the A entries is divided; entries past the matrix's end are 0 and stay 0.
    for (long L = 1; L <= A; ++L) sk[static_cast<std::size_t>(KK + L)] /= piv;
    // C is how many entries of the next row below take the update, and it drops by one per row so
    // each update ends at the pivot row's last band column.
    long C = N <= B ? A : A - 1;
    for (long I = 1; I <= (N <= B ? A : D) && C >= 1; ++I, --C)
      for (long J = 1; J <= C; ++J) {
        float& d = sk[static_cast<std::size_t>(KK + I * nb - 1 + J)];
        d = d - sk[static_cast<std::size_t>(nsk2 + KK + I)] * sk[static_cast<std::size_t>(KK + I - 1 + J)];
      }
  }
}

// Pivot rows taken two at a time give every entry of the factor and of the copy bit for bit, and each
// row is reported done once, in order.
TEST_P(BandSolverTest, TriangKeepsEveryBitOfTheEliminationOneRowAtATime) {
  const Size z = GetParam();
  BandSystem sys = MakeSystem(z.neq, z.nb, static_cast<unsigned>(z.neq * 17 + z.nb));
  std::vector<float> one = sys.sk;
  std::vector<long> rows;
  // The callback records each row as the kernel reports it done.
  TriangKernel(sys.sk.data(), z.neq, z.nb, sys.nsk2, [&](long row) { rows.push_back(row); });
  OnePivotAtATime(one, z.neq, z.nb, sys.nsk2);
  // Bit patterns are compared, so any rounding difference, even a sign of zero, fails; the copy
  // region is compared too.
  for (std::size_t k = 1; k < one.size(); ++k)
    ASSERT_EQ(std::bit_cast<std::uint32_t>(sys.sk[k]), std::bit_cast<std::uint32_t>(one[k])) << "at " << k;
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(z.neq));
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], static_cast<long>(i + 1));
}

// The elimination with the right-hand side gives the factor and the solution bit for bit as the
// elimination one row at a time and the solution with its factor do.
TEST_P(BandSolverTest, GesbKeepsEveryBitOfTheEliminationOneRowAtATime) {
  const Size z = GetParam();
  BandSystem sys = MakeSystem(z.neq, z.nb, static_cast<unsigned>(z.neq * 13 + z.nb));
  std::vector<float> one = sys.sk;
  OnePivotAtATime(one, z.neq, z.nb, sys.nsk2);
  std::vector<float> f(static_cast<std::size_t>(z.neq) + 1), g(f.size()), buf(f.size() + static_cast<std::size_t>(z.nb));
  for (long i = 1; i <= z.neq; ++i) f[static_cast<std::size_t>(i)] = g[static_cast<std::size_t>(i)] = static_cast<float>(std::cos(0.29 * i) * 50);
  // The solve with the one-row-at-a-time factor gives the reference solution in f.
  LoadMaKernel(one.data(), f.data(), z.neq, z.nb, sys.nsk2);
  std::vector<long> rows;
  GESBKernel(sys.sk.data(), g.data(), buf.data(), z.neq, z.nb, [&](long row) { rows.push_back(row); });
  // Only the band itself, indices 1 to neq*nb, is compared here.
  for (std::size_t k = 1; k <= static_cast<std::size_t>(z.neq * z.nb); ++k)
    ASSERT_EQ(std::bit_cast<std::uint32_t>(sys.sk[k]), std::bit_cast<std::uint32_t>(one[k])) << "at " << k;
  for (std::size_t i = 1; i < f.size(); ++i)
    ASSERT_EQ(std::bit_cast<std::uint32_t>(g[i]), std::bit_cast<std::uint32_t>(f[i])) << "unknown " << i;
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(z.neq));
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], static_cast<long>(i + 1));
}

// The sizes include a diagonal-only band (nb 1), full bands (nb equal to neq) and bands narrower
// than the matrix.
INSTANTIATE_TEST_SUITE_P(Sizes, BandSolverTest,
                         ::testing::Values(Size{3, 3}, Size{12, 12}, Size{30, 9}, Size{147, 27}, Size{300, 36},
                                           Size{243, 243}, Size{20, 1}, Size{21, 2}, Size{40, 7}),
                         [](const ::testing::TestParamInfo<Size>& info) { return SizeName(info.param); });

TEST(BandSolverTest, AZeroPivotIsAnArithmeticError) {
  // With the band all zero, the first pivot is 0 in both kernels.
  std::vector<float> sk(1 + 2 * 9, 0.0f);
  sk[1] = 0;  // first diagonal
  EXPECT_THROW(TriangKernel(sk.data(), 3, 3, 9), ArithmeticError);
  std::vector<float> f(4, 1.0f), buf(8);
  EXPECT_THROW(GESBKernel(sk.data(), f.data(), buf.data(), 3, 3), ArithmeticError);
}

}  // namespace
}  // namespace pave::slab

namespace pave::slab {
namespace {

std::vector<std::string> ProgressLines(const RecordingHost& host) {
  // The last line of the text at every Display.
  std::vector<std::string> lines;
  for (const std::string& t : host.shown) {
    // Searching from size-3 skips the text's own closing "\r\n": "A\r\nB\r\n" finds the break at 1
    // and yields "B".
    const std::size_t end = t.rfind("\r\n", t.size() - 3);
    const std::size_t start = end == std::string::npos ? 0 : end + 2;
    lines.push_back(t.substr(start, t.size() - start - 2));
  }
  return lines;
}

TEST(BandSolverTest, TriangReportsItsProgressForAFullBand) {
  RecordingHost host;
  SlabRun r(kLarge, host);
  // A full band (nb = neq = 300), so every row takes part in every elimination step.
  const long neq = 300;
  r.s.NEQ = neq;
  r.s.NB = neq;
  r.s.NSK2 = neq * neq;
  // Index (i-1)*neq+1 is row i's diagonal; each diagonal is set to 2 so that no pivot is 0.
  for (long i = 1; i <= neq; ++i) r.s.SK[static_cast<std::size_t>((i - 1) * neq + 1)] = 2.0f;
  Triang(r);
  const std::vector<std::string> lines = ProgressLines(host);
  std::vector<std::string> want = {"START THE FORMATION OF UPPER TRIANGULAR MATRIX",
                                   "COMPLETE 10% OF FORMING OF UPPER TRIANGULAR MATRIX"};
  // From 20% on the expected wording drops the "OF" after "FORMING" that the 10% line has.
  for (int k = 2; k <= 9; ++k) want.push_back("COMPLETE " + std::to_string(10 * k) + "% OF FORMING UPPER TRIANGULAR MATRIX");
  want.push_back("COMPLETE 100% OF FORMING UPPER TRIANGULAR MATRIX");
  EXPECT_EQ(lines, want);
}

}  // namespace
}  // namespace pave::slab
