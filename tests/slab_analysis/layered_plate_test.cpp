// A large slab on two elastic layers under a load at its centre against the infinite plate on the
// same layers, solved exactly by Hankel integrals over Love's stress function (written apart from the
// program's layer constants). The count of integration intervals a data file asks for must not
// change the answer.
#include <cmath>
#include <ostream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "elastic_layers.h"
#include "slab_run_support.h"

namespace pave::slab::testing {
namespace {

struct PlateCase {
  const char* name;
  ElasticLayer top, base;
};
void PrintTo(const PlateCase& c, std::ostream* os) { *os << c.name; }

constexpr double kThick = 10, kModulus = 4e6, kPoisson = 0.15, kLoad = 9000, kHalfSide = 5.3;

// A quarter of a slab 600 in. square, by symmetry about both axes through the load: 17 x 17 nodes
// graded from 5.3 in. at the load to 24.55 in. (elements no more oblong than 1 to 5), 20 in. of the top
// layer over the base.
SlabFile QuarterSlab(const PlateCase& c, int maxic) {
  SlabFile f;
  f.title = "SLAB ON TWO LAYERS UNDER A CENTRE LOAD";
  f.xs = {0, 5.3f, 10.6f, 18.6f, 29.6f, 43.6f, 60.6f, 80.6f, 103.6f, 128.15f, 152.7f, 177.25f, 201.8f, 226.35f, 250.9f,
          275.45f, 300};
  f.ys = f.xs;
  const int n = static_cast<int>(f.xs.size());
  for (int i = 0; i < n; ++i) {
    f.nodsx.push_back(1 + i * n);
    f.nodsy.push_back(1 + i);
  }
  f.thick = static_cast<float>(kThick);
  f.pr = static_cast<float>(kPoisson);
  f.ym = static_cast<float>(kModulus);
  const double q = kLoad / (4 * kHalfSide * kHalfSide);
  f.areas = {{1, 0, static_cast<float>(kHalfSide), 0, static_cast<float>(kHalfSide), static_cast<float>(q)}};
  f.np = {1};
  f.layers = {c.top, c.base};
  f.maxic = maxic;
  return f;
}

class SlabOnTwoLayers : public ::testing::TestWithParam<std::tuple<PlateCase, int>> {};

TEST_P(SlabOnTwoLayers, CentreDeflectionAndStressOfTheInfinitePlate) {
  const auto& [c, maxic] = GetParam();
  const std::string name = std::string(c.name) + std::to_string(maxic);
  auto r = RunSlabText(name, QuarterSlab(c, maxic).Text(), kLarge);
  ASSERT_EQ(r.end, RunEnd::Normal) << (r.messages.empty() ? "" : r.messages.front());
  const double w = NodeTable(r.report, "NODAL NUMBERS AND DEFLECTIONS OF SLABS (F) ARE:").at(1);
  const double stress = StressTable(r.report).at(1)[0];

  const double D = kModulus * kThick * kThick * kThick / (12 * (1 - kPoisson * kPoisson));
  double w0, m0;
  SquareLoadCentreOnLayers(D, kPoisson, kLoad / (4 * kHalfSide * kHalfSide), kHalfSide, {c.top, c.base}, w0, m0);
  const double s0 = 6 * m0 / (kThick * kThick);
  EXPECT_NEAR(w / w0, 1.0, 0.05) << "slab " << w << " exact " << w0;
  EXPECT_NEAR(std::fabs(stress) / s0, 1.0, 0.03) << "slab " << stress << " exact " << s0;
}

// The exact plate gives 0.01095, 0.00355 and 0.01191 in. and 126.1, 110.9 and 133.5 psi.
INSTANTIATE_TEST_SUITE_P(
    Foundations, SlabOnTwoLayers,
    ::testing::Combine(::testing::Values(PlateCase{"StiffOverSoft", {20, 50000, 0.35}, {0, 5000, 0.45}},
                                         PlateCase{"SoftOverStiff", {20, 5000, 0.45}, {0, 50000, 0.35}},
                                         PlateCase{"EqualLayers", {20, 5000, 0.4}, {0, 5000, 0.4}}),
                       ::testing::Values(29, 30)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "Maxic" + std::to_string(std::get<1>(info.param));
    });

}  // namespace
}  // namespace pave::slab::testing
