#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "slab_analysis/precise_band.h"

namespace pave::slab {
namespace {

// A band of neq rows of nb values held whole, in the layout of SK, and its product as the whole band
// forms it: row by row, the odd offsets into one sum and the even ones into another, the column below
// by symmetry.
struct WholeBand {
  long neq, nb;
  std::vector<double> a;
  WholeBand(long n, long b) : neq(n), nb(b), a(static_cast<std::size_t>(n * b) + 1, 0.0) {}
  double& At(long pos) { return a[static_cast<std::size_t>(pos)]; }
  std::vector<double> Product(const std::vector<double>& x) const {
    std::vector<double> y(x.size(), 0.0);
    for (long r = 1; r <= neq; ++r) {
      const double* row = a.data() + (r - 1) * nb + 1;
      const long last = std::min(nb - 1, neq - r);
      double s0 = row[0] * x[static_cast<std::size_t>(r)], s1 = 0;
      for (long j = 1; j <= last; ++j) {
        y[static_cast<std::size_t>(r + j)] += row[j] * x[static_cast<std::size_t>(r)];
        (j % 2 != 0 ? s0 : s1) += row[j] * x[static_cast<std::size_t>(r + j)];
      }
      y[static_cast<std::size_t>(r)] += s0 + s1;
    }
    return y;
  }
};

// The terms of a slab system in a band narrower than its equations (a cut band): plate terms of double
// precision from each node to the next three, each place taking two; restraints on two rotations;
// the foundation's single-precision terms between every two vertical displacements of the band.
template <class Band>
void Assemble(Band& add, long neq, long nb) {
  for (long r = 1; r <= neq; ++r)
    for (long j = 0; j < 12 && r + j <= neq; ++j)
      for (int twice = 0; twice < 2; ++twice) add.Add((r - 1) * nb + j + 1, (j == 0 ? 50.0 : 1.0) + std::sin(0.7 * r + 1.3 * j + twice) / 3);
  add.Set(2 * nb + 1, 1e20);
  add.Set(8 * nb + 1, 1e20);
  for (long r = 1; r <= neq; r += 3)
    for (long j = 0; j < nb && r + j <= neq; j += 3)
      add.Add((r - 1) * nb + j + 1, static_cast<float>(0.01 / (1 + j) + 0.001 * std::cos(0.1 * r)));
}

struct ToWhole {
  WholeBand& band;
  void Add(long pos, double v) { band.At(pos) += v; }
  void Set(long pos, double v) { band.At(pos) = v; }
};

std::vector<double> Displacements(long neq) {
  std::vector<double> x(static_cast<std::size_t>(neq) + 1, 0.0);
  for (long i = 1; i <= neq; ++i) x[static_cast<std::size_t>(i)] = std::cos(0.37 * i) * (i % 5 == 0 ? -3 : 1);
  return x;
}

// The same slab system assembled into the compact band and into the whole band, after a term at
// firstPos where one is given.
struct BothBands {
  PreciseBand band;
  WholeBand whole;
  BothBands(long neq, long nb, long firstPos = 0, double firstValue = 0) : whole(neq, nb) {
    band.Start(neq, nb);
    if (firstPos != 0) {
      band.Add(firstPos, firstValue);
      whole.At(firstPos) += firstValue;
    }
    ToWhole toWhole{whole};
    Assemble(band, neq, nb);
    Assemble(toWhole, neq, nb);
  }
};

void ExpectTheWholeBand(const PreciseBand& band, const WholeBand& whole) {
  for (long pos = 1; pos <= whole.neq * whole.nb; ++pos) ASSERT_EQ(band.Entry(pos), whole.a[static_cast<std::size_t>(pos)]) << pos;
  const std::vector<double> x = Displacements(whole.neq);
  std::vector<double> y(x.size());
  band.Multiply(x.data(), y.data());
  const std::vector<double> expected = whole.Product(x);
  for (long r = 1; r <= whole.neq; ++r) EXPECT_EQ(y[static_cast<std::size_t>(r)], expected[static_cast<std::size_t>(r)]) << r;
}

// Beyond the plate terms the band holds the foundation's terms in single precision: less than a
// quarter of the whole band's memory, the same entries, and the same product to the last bit.
TEST(PreciseBand, HoldsTheFoundationBeyondThePlateTermsInSinglePrecision) {
  const long neq = 240, nb = 120;
  BothBands both(neq, nb);
  PreciseBand& band = both.band;
  const WholeBand& whole = both.whole;
  EXPECT_EQ(band.DoubleColumns(), 12);
  EXPECT_LT(band.Bytes(), sizeof(double) * neq * nb / 4);
  ExpectTheWholeBand(band, whole);
}

// A term the compact band cannot hold as a single-precision value added to nothing widens the
// double columns to it, and the band stays the whole band's: one of double precision beyond the
// plate terms, a second one at a foundation term's place, one off the vertical displacements, and
// one off them three columns on (a joint spring between two rotations) before the foundation's
// term of the vertical displacement above it has come.
TEST(PreciseBand, WidensTheDoubleColumnsForATermItCannotHoldSo) {
  const long neq = 120, nb = 60;
  struct Term {
    long pos;
    double v;
    long columns;
    bool first = false;  // before the other terms
  };
  for (const Term& t : {Term{(4 - 1) * nb + 30 + 1, 0.1, 33}, Term{(7 - 1) * nb + 45 + 1, 0.25f, 48},
                        Term{(2 - 1) * nb + 20 + 1, 0.25f, 21}, Term{(2 - 1) * nb + 30 + 1, 0.25f, 33, true}}) {
    BothBands both(neq, nb, t.first ? t.pos : 0, t.v);
    if (!t.first) {
      both.band.Add(t.pos, t.v);
      both.whole.At(t.pos) += t.v;
    }
    EXPECT_EQ(both.band.DoubleColumns(), t.columns) << t.pos;
    ExpectTheWholeBand(both.band, both.whole);
  }
}

// The factorization takes the whole band, and solves the system.
TEST(PreciseBand, FactorizesTheWholeBand) {
  const long neq = 120, nb = 60;
  BothBands both(neq, nb);
  PreciseBand& band = both.band;
  const WholeBand& whole = both.whole;
  const std::vector<double> x = Displacements(neq);
  const std::vector<double> b = whole.Product(x);
  std::vector<float> f(b.begin(), b.end());
  std::vector<float> rhs = f;
  band.Solve(f.data());
  EXPECT_TRUE(band.Factored());
  EXPECT_EQ(band.Bytes(), sizeof(double) * (neq * nb + 1));
  // The solution of the single-precision right-hand side, against its residual in the whole band.
  std::vector<double> solved(f.begin(), f.end());
  const std::vector<double> back = whole.Product(solved);
  for (long r = 1; r <= neq; ++r)
    EXPECT_NEAR(back[static_cast<std::size_t>(r)], rhs[static_cast<std::size_t>(r)], 1e-5 * (1 + std::fabs(rhs[static_cast<std::size_t>(r)])))
        << r;
}

}  // namespace
}  // namespace pave::slab
