#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "slab_analysis/layered_excess.h"
#include "slab_analysis/refined_table.h"
#include "support/foundation_layers.h"

namespace pave {
namespace {

// The table as its definition builds it: every interval of a pass at once, the whole table each pass.
class TableRefinedEverywhere {
 public:
  TableRefinedEverywhere(const std::vector<float>& start, const RefinedTable::Product& p, double scale) {
    r_.push_back(0);
    v_.push_back(0);
    for (float d : start) {
      r_.push_back(d);
      v_.push_back(static_cast<float>(p(d)));
    }
    std::vector<bool> open(r_.size() - 1, true);
    std::vector<int> depth(r_.size() - 1, 0);
    for (bool more = true; more;) {
      more = false;
      std::vector<float> r, v;
      std::vector<bool> nextOpen;
      std::vector<int> nextDepth;
      for (std::size_t i = 0; i + 1 < r_.size(); ++i) {
        r.push_back(r_[i]);
        v.push_back(v_[i]);
        const float mid = static_cast<float>((static_cast<double>(r_[i]) + r_[i + 1]) / 2);
        if (!open[i] || depth[i] >= RefinedTable::kMaxDepth || !(mid > r_[i] && mid < r_[i + 1])) {
          nextOpen.push_back(false);
          nextDepth.push_back(depth[i]);
          continue;
        }
        const double exact = p(mid);
        const bool off = std::fabs(Read(mid) - exact) > kRefinedTableTolerance * (scale + std::fabs(exact));
        r.push_back(mid);
        v.push_back(static_cast<float>(exact));
        nextOpen.insert(nextOpen.end(), 2, off);
        nextDepth.insert(nextDepth.end(), 2, depth[i] + 1);
        more = more || off;
      }
      r.push_back(r_.back());
      v.push_back(v_.back());
      r_ = r;
      v_ = v;
      open = nextOpen;
      depth = nextDepth;
    }
  }

  // The quadratic through the three points from the one before the first point at or beyond q (the
  // last three when there is none or it is the last).
  double Read(double q) const {
    std::size_t k = static_cast<std::size_t>(std::lower_bound(r_.begin() + 1, r_.end(), q) - r_.begin());
    k = std::min(k, r_.size() - 2);
    const double r1 = r_[k - 1], r2 = r_[k], r3 = r_[k + 1];
    return (q - r2) * (q - r3) / ((r1 - r2) * (r1 - r3)) * v_[k - 1] + (q - r1) * (q - r3) / ((r2 - r1) * (r2 - r3)) * v_[k] +
           (q - r1) * (q - r2) / ((r3 - r1) * (r3 - r2)) * v_[k + 1];
  }
  const std::vector<float>& Points() const { return r_; }

 private:
  std::vector<float> r_, v_;
};

struct ProductCase {
  const char* name;
  std::vector<float> start;
  RefinedTable::Product p;
  double scale;
};
void PrintTo(const ProductCase& c, std::ostream* os) { *os << c.name; }

ProductCase LayeredCase(const char* name, const std::vector<layered::testing::Layer>& layers, std::vector<float> start) {
  const LayeredExcess excess(testing::FoundationLayers(layers));
  const double nu = layers[0].nu;
  return {name, std::move(start), [excess](float r) { return r * excess.At(r); }, (1 - nu * nu) / M_PI};
}

class RefinedTables : public ::testing::TestWithParam<ProductCase> {};

// Read where it is asked, a few scattered distances first and then densely from below the first
// distance to beyond the last, with the table's own points among them, the table reads what the
// table refined everywhere reads, to the last bit: it halves the same intervals and judges each
// midpoint with the same three points.
TEST_P(RefinedTables, ReadsAsTheTableRefinedEverywhere) {
  const ProductCase& c = GetParam();
  const TableRefinedEverywhere full(c.start, c.p, c.scale);
  RefinedTable lazy(c.start, c.p, c.scale);
  std::vector<float> qs = {c.start[c.start.size() / 2] * 0.77f, c.start.back() * 1.5f, c.start[0] * 0.3f,
                           c.start[1] * 1.01f};
  for (double q = c.start[0] * 0.01; q < c.start.back() * 1.2; q *= 1.013) qs.push_back(static_cast<float>(q));
  for (std::size_t k = 1; k < full.Points().size(); k += 3) qs.push_back(full.Points()[k]);
  for (float q : qs) EXPECT_EQ(lazy.Value(q), static_cast<float>(full.Read(q) / q)) << q;
}

INSTANTIATE_TEST_SUITE_P(
    Products, RefinedTables,
    ::testing::Values(ProductCase{"SteepStep",
                                  {0.5f, 1, 2, 5, 8, 20},
                                  [](float r) { return r * (1 + 0.5 * std::tanh(4 * (r - 3.0))); },
                                  1},
                      ProductCase{"SteepNearTheLastDistance",
                                  {0.5f, 1, 2, 5, 8, 20},
                                  [](float r) { return r * (1 + 0.5 * std::tanh(4 * (r - 19.0))); },
                                  1},
                      ProductCase{"LastIntervalTooShortToHalve",
                                  {0.5f, 1, 2, std::nextafter(2.0f, 3.0f)},
                                  [](float r) { return r * (1 + 0.5 * std::tanh(8 * (r - 1.9))); },
                                  1},
                      ProductCase{"LinearNeedsNoHalving", {1, 2, 4, 8}, [](float r) { return 0.3 * r; }, 0},
                      LayeredCase("StiffOverSoftFoundation", {{6, 20000, 0.3f}, {0, 5000, 0.4f}},
                                  {5.19f, 7.81f, 10.4f, 15.7f, 31.4f, 57.6f, 118, 259, 461}),
                      LayeredCase("SoftOverStiffFoundation", {{20, 5000, 0.45f}, {0, 50000, 0.35f}},
                                  {0.34f, 3, 12, 35, 200, 848})),
    [](const auto& info) { return std::string(info.param.name); });

// Without halving beyond the first pass (a scale no difference reaches), the table is 0, the
// distances and the midpoints of the first pass: a quadratic reads exactly, and a cubic tells which
// three points are read.
TEST(RefinedTable, InterpolatesThroughThreePoints) {
  const std::vector<float> start = {1, 2.5f, 4, 10, 30, 60};  // with the midpoints 0.5, 1.75, 3.25, 7, 20, 45
  auto quadratic = [](double r) { return 3 * r - 0.01 * r * r; };
  RefinedTable t(start, quadratic, 1e30);
  for (float r : start) EXPECT_FLOAT_EQ(t.Value(r), 3 - 0.01f * r) << r;
  for (float q : {0.3f, 50.0f, 70.0f, 8.0f}) EXPECT_NEAR(t.Value(q), quadratic(q) / q, 1e-5) << q;

  RefinedTable cubic(start, [](float r) { return static_cast<double>(r) * r * r; }, 1e30);
  auto lagrange = [](double q, double a, double b, double c) {
    return (q - b) * (q - c) / ((a - b) * (a - c)) * a * a * a + (q - a) * (q - c) / ((b - a) * (b - c)) * b * b * b +
           (q - a) * (q - b) / ((c - a) * (c - b)) * c * c * c;
  };
  EXPECT_NEAR(cubic.Value(3), lagrange(3, 2.5, 3.25, 4) / 3, 1e-4);     // the interval and the point after
  EXPECT_NEAR(cubic.Value(0.3f), lagrange(0.3, 0, 0.5, 1) / 0.3, 1e-4);  // from the load
  EXPECT_NEAR(cubic.Value(50), lagrange(50, 30, 45, 60) / 50, 1e-2);     // the last interval: the point before
  EXPECT_NEAR(cubic.Value(70), lagrange(70, 30, 45, 60) / 70, 1e-2);     // beyond the last point
}

// A product whose table never reads its midpoints to the tolerance (the square root, at 0) is
// halved toward the load 40 times and no more: the distance 2^-42 is read through 0, 2^-40 and 2^-39.
TEST(RefinedTable, HalvesAnIntervalAtMostFortyTimes) {
  RefinedTable t({1, 2}, [](float r) { return std::sqrt(static_cast<double>(r)); }, 0);
  const double h = std::ldexp(1.0, -40), q = std::ldexp(1.0, -42);
  const double vh = static_cast<float>(std::sqrt(h)), v2h = static_cast<float>(std::sqrt(2 * h));
  const double expected = ((q - 0) * (q - 2 * h) / ((h - 0) * (h - 2 * h)) * vh + (q - 0) * (q - h) / ((2 * h) * h) * v2h) / q;
  EXPECT_NEAR(t.Value(static_cast<float>(q)), expected, 1e-6 * expected);
  // Far from the load the same table reads the square root closely.
  EXPECT_NEAR(t.Value(1.3f), std::sqrt(1.3) / 1.3, 1e-5);
}

// Reading one distance evaluates the product only round it, not over the whole table.
TEST(RefinedTable, EvaluatesOnlyWhatAReadingNeeds) {
  std::vector<float> start;
  for (int i = 1; i <= 200; ++i) start.push_back(static_cast<float>(i));
  int calls = 0;
  RefinedTable t(start, [&calls](float r) { ++calls; return 2.0 * r + 0.001 * r * r; }, 1);
  EXPECT_NEAR(t.Value(100.3f), (2.0 * 100.3 + 0.001 * 100.3 * 100.3) / 100.3, 1e-5);
  EXPECT_LT(calls, 8);
  EXPECT_EQ(t.Evaluations(), static_cast<std::size_t>(calls));
  // Reading it again, or next to it, evaluates nothing more.
  const int before = calls;
  t.Value(100.3f);
  t.Value(100.2f);
  EXPECT_EQ(calls, before);
}

TEST(RefinedTable, RefusesWhatItCannotRead) {
  auto p = [](float r) { return static_cast<double>(r); };
  RefinedTable t({1, 2}, p, 1);
  EXPECT_THROW(t.Value(0), std::domain_error);
  EXPECT_THROW(t.Value(-1), std::domain_error);
  RefinedTable empty;
  EXPECT_THROW(empty.Value(1), std::domain_error);
  EXPECT_THROW(RefinedTable({1}, p, 1), std::domain_error);
  EXPECT_THROW(RefinedTable({1, 1}, p, 1), std::domain_error);
  EXPECT_THROW(RefinedTable({2, 1}, p, 1), std::domain_error);
  EXPECT_THROW(RefinedTable({0, 1}, p, 1), std::domain_error);
  RefinedTable overflow({1, 2}, [](float r) { return r * 1e300; }, 1);
  EXPECT_THROW(overflow.Value(1.5f), std::domain_error);
}

}  // namespace
}  // namespace pave
