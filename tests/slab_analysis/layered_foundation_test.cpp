#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "layered_analysis/layered_responses.h"
#include "slab_analysis/foundation_gauss.h"
#include "slab_analysis/halfspace_flexibility.h"
#include "slab_analysis/layered_foundation.h"
#include "elastic_layers.h"
#include "slab_analysis/slab_run.h"
#include "slab_analysis/slab_state.h"
#include "slab_run_support.h"
#include "support/slab_layout.h"
#include "support/foundation_layers.h"
#include "support/layered_system.h"

namespace pave {
namespace {

using testing::FoundationLayers;

std::array<float, 22> SlabDistances() { return LayeredDistances(7.0711f, 7.0711f, 56.5685f); }

LayeredLayers Uniform(int NL, float E, float nu) {
  LayeredLayers l;
  l.NL = NL;
  for (int i = 1; i <= NL; ++i) {
    l.E[i] = E;
    l.PRBF[i] = nu;
    if (i < NL) l.TH[i] = 6;
  }
  return l;
}

TEST(LayeredDistances, FourByFourSlabOfTenByTenElements) {
  const float expected[22] = {0,       0.6364f,  0.9581f,  1.2799f,  1.6016f,  1.9233f,  2.5668f, 3.2103f,
                              3.8537f, 4.4972f,  5.7841f,  7.0711f,  9.5459f,  12.0208f, 14.4957f, 16.9706f,
                              21.9203f, 26.8701f, 31.8198f, 36.7696f, 46.6690f, 56.5685f};
  auto RD = LayeredDistances(7.0711f, 7.0711f, 56.5685f);
  for (int k = 1; k <= 21; ++k) EXPECT_NEAR(RD[k], expected[k], 1e-4) << k;
  EXPECT_THROW(LayeredDistances(5, 5, 5), std::domain_error);  // no spread for the node terms
}

// Identical layers are the half-space of the top layer: nothing is added to its closed form, so the
// node terms are the solid foundation's, at every distance.
TEST(LaySla, IdenticalLayersAddNothingToTheHalfSpace) {
  for (int NL : {1, 2, 3, 6}) {
    for (float nu : {0.2f, 0.35f, 0.49f}) {
      LayeredTable t = LaySla(Uniform(NL, 5000, nu), SlabDistances());
      for (float q : {0.05f, 0.6f, 3.0f, 9.0f, 20.0f, 56.0f, 80.0f})
        EXPECT_NEAR(t.table.Value(q) * q, 0, 1e-7 * (1 - nu * nu) / M_PI) << NL << " " << nu << " " << q;
      for (float R : {0.3f, 4.0f, 20.0f, 56.0f})
        EXPECT_NEAR(BurOff(t.table, 5000, nu, R) / HalfSpacePointTerm(R, 5000, nu), 1.0, 1e-6) << NL << " " << nu << " " << R;
      EXPECT_NEAR(BurDia(t.table, 5000, nu, 5, 7, kFoundationGaussAbscissa, kFoundationGaussWeight) /
                      BouDia(5, 7, kFoundationGaussAbscissa, kFoundationGaussWeight, 5000, nu),
                  1.0, 1e-6);
    }
  }
}

TEST(LaySla, SplittingALayerChangesNothing) {
  const LayeredLayers two = FoundationLayers({{12, 20000, 0.3f}, {0, 5000, 0.4f}});
  const LayeredLayers three = FoundationLayers({{5, 20000, 0.3f}, {7, 20000, 0.3f}, {0, 5000, 0.4f}});
  LayeredTable a = LaySla(two, SlabDistances()), b = LaySla(three, SlabDistances());
  for (float q : {0.2f, 1.0f, 5.0f, 12.0f, 30.0f, 56.0f}) EXPECT_NEAR(b.table.Value(q) / a.table.Value(q), 1.0, 1e-4) << q;
}

// A distance of zero or less among the table's distances is refused, not doubled for ever.
TEST(LaySla, RefusesADistanceOfZeroOrLess) {
  for (float first : {0.0f, -1.0f}) {
    auto RD = SlabDistances();
    RD[1] = first;
    EXPECT_THROW(LaySla(Uniform(2, 5000, 0.3f), RD), std::domain_error) << first;
  }
}

// The table reads every distance of the problem, between the table's own points too, to within its
// tolerance of the top layer's half-space term: a soft layer over a stiff one, whose deflection
// nearly vanishes a little way from the load, on a slab much wider than the layer is thick.
TEST(LaySla, TableReadsEveryDistanceToItsTolerance) {
  const LayeredLayers l = FoundationLayers({{20, 5000, 0.45f}, {0, 50000, 0.35f}});
  const auto RD = LayeredDistances(3.75f, 34.7f, 848.5f);
  LayeredTable t = LaySla(l, RD);
  const LayeredExcess excess(l);
  for (double q = 0.05; q < RD[21]; q *= 1.07) {
    const double halfSpace = (1 - 0.45 * 0.45) / (M_PI * q);
    EXPECT_NEAR(t.table.Value(static_cast<float>(q)), excess.At(static_cast<float>(q)), 1.5e-5 * halfSpace) << q;
  }
}

// The element and node terms are the top layer's half-space terms plus the table's part: for a
// table of a constant excess c, c / E1 at a distance, and a quarter of it for the element (the
// quarter of the node's diagonal term that one element gives).
TEST(BurDia, AddsTheTablePartToTheHalfSpaceTerms) {
  const float nu = 0.4f, E = 7000, c = 0.02f;
  RefinedTable t({1, 4, 9, 30}, [c](float r) { return c * r; }, 1);
  const float half = BouDia(5, 5, kFoundationGaussAbscissa, kFoundationGaussWeight, E, nu);
  // The five-digit Gauss weights add up to 2.00001.
  EXPECT_NEAR(BurDia(t, E, nu, 5, 5, kFoundationGaussAbscissa, kFoundationGaussWeight), half + c / E / 4, c / E * 1e-4);
  EXPECT_NEAR(BurOff(t, E, nu, 20), HalfSpacePointTerm(20, E, nu) + c / E, c / E * 1e-5);
  EXPECT_THROW(BurOff(t, E, nu, 0), std::domain_error);
}

struct RefusedLayers {
  const char* name;
  LayeredLayers layers;
};
void PrintTo(const RefusedLayers& c, std::ostream* os) { *os << c.name; }

class LayeredExcessRefuses : public ::testing::TestWithParam<RefusedLayers> {};

// Layers that give no deflection are refused, not integrated into a number.
TEST_P(LayeredExcessRefuses, LayersWithoutADeflection) {
  EXPECT_THROW(LayeredExcess(GetParam().layers).At(10), std::domain_error);
}

INSTANTIATE_TEST_SUITE_P(
    Layers, LayeredExcessRefuses,
    ::testing::Values(RefusedLayers{"TopModulusOfZero", FoundationLayers({{6, 0, 0.3f}, {0, 5000, 0.4f}})},
                      RefusedLayers{"LowerModulusOfZero", FoundationLayers({{6, 20000, 0.3f}, {0, 0, 0.4f}})},
                      RefusedLayers{"PoissonsRatioOfOne", FoundationLayers({{6, 20000, 1}, {0, 5000, 0.4f}})},
                      RefusedLayers{"PoissonsRatioOfMinusOne", FoundationLayers({{6, 20000, -1}, {0, 5000, 0.4f}})},
                      RefusedLayers{"FiniteLayersOfNoThickness", FoundationLayers({{0, 20000, 0.3f}, {0, 5000, 0.4f}})},
                      // Moduli 1E60 apart at each of five interfaces: their product leaves the double range.
                      RefusedLayers{"ContrastsBeyondTheDoubleRange",
                                    FoundationLayers({{1, 1e30f, 0.3f}, {1, 1e-30f, 0.3f}, {1, 1e30f, 0.3f},
                                                      {1, 1e-30f, 0.3f}, {1, 1e30f, 0.3f}, {0, 1e-30f, 0.3f}})},
                      RefusedLayers{"SevenLayers", [] {
                                      LayeredLayers l = Uniform(6, 5000, 0.3f);
                                      l.NL = 7;
                                      return l;
                                    }()}),
    [](const auto& info) { return std::string(info.param.name); });

using layered::testing::Layer;

struct LayeredCase {
  const char* name;
  std::vector<Layer> layers;
};
void PrintTo(const LayeredCase& c, std::ostream* os) { *os << c.name; }

class LayeredSystems : public ::testing::TestWithParam<LayeredCase> {};

// Surface deflection of a half-space under a uniform pressure p over a circle of radius a, at r.
double CircleOnHalfSpace(double p, double a, double E, double nu, double r) {
  const double c = 4 * (1 - nu * nu) * p / (M_PI * E);
  if (r <= a) return c * a * std::comp_ellint_2(r / a);
  const double k = a / r;
  return c * r * (std::comp_ellint_2(k) - (1 - k * k) * std::comp_ellint_1(k));
}

// The table's deflection under a pressure p over a circle of radius a, at r: the top layer's half-space
// in closed form plus the table's part, which is smooth, summed over the circle (Gauss in the radius,
// the midpoint rule round it).
double CircleFromTable(RefinedTable& t, double E1, double nu1, double p, double a, double r) {
  static const double x[4] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267, 0.9602898564975363};
  static const double w[4] = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};
  const int turns = 64;
  double sum = 0;
  for (int i = 0; i < 8; ++i) {
    const double rho = a / 2 * (1 + (i < 4 ? -x[i] : x[i - 4])), wr = a / 2 * w[i % 4];
    for (int j = 0; j < turns; ++j) {
      const double th = 2 * M_PI * (j + 0.5) / turns;
      const double d = std::sqrt(r * r + rho * rho - 2 * r * rho * std::cos(th));
      sum += wr * rho * (2 * M_PI / turns) * t.Value(static_cast<float>(d));
    }
  }
  return CircleOnHalfSpace(p, a, E1, nu1, r) + p * sum / E1;
}

// The surface deflection the table gives under a 6 in. circular load against the layered analysis,
// at the centre and out to 25 radii, within 1 % of the deflection at the centre: the layered analysis
// works in single precision and ends its integral when a cycle changes it by less than 0.1 %, which
// holds its surface deflection within 1 % of the half-space's closed form. Far from the load, where
// the deflection is a small part of the centre's, it can be several per cent off its own value (a
// soft layer over a stiff one, 150 in. away: 8 %), where the table is within 1E-5 (next test).
TEST_P(LayeredSystems, SurfaceDeflectionUnderACircularLoad) {
  const std::vector<Layer>& layers = GetParam().layers;
  const std::vector<float> radii = {0, 3, 6, 9, 12, 18, 24, 36, 48, 72, 96, 150};
  LayeredTable t = LaySla(FoundationLayers(layers), LayeredDistances(2, 20, 160));

  const float a = 6, p = 100;
  auto s = layered::testing::SingleWheel(layers, a, p, {0}, radii);
  layered::ResponseIntegrator integrator;
  integrator.LAYERS(*s, 1, 1);
  const double centre = s->RESP(1, 1, 1);
  for (std::size_t k = 0; k < radii.size(); ++k) {
    const float r = radii[k];
    const double table = CircleFromTable(t.table, layers[0].E, layers[0].nu, p, a, r);
    const double analysis = s->RESP(static_cast<int>(k) + 1, 1, 1);
    EXPECT_NEAR(table, analysis, 0.01 * centre) << "r " << r;
  }
}

// What the layers add to the top layer's half-space, against the same from Love's stress function
// solved directly, from under the load to far beyond the layers' depth.
TEST_P(LayeredSystems, ExcessAgainstLovesStressFunction) {
  const std::vector<Layer>& layers = GetParam().layers;
  std::vector<slab::testing::ElasticLayer> elastic;
  for (const Layer& L : layers) elastic.push_back({L.th, L.E, L.nu});
  const LayeredExcess excess(FoundationLayers(layers));
  const double nu = layers[0].nu;
  for (double r : {0.5, 3.0, 12.0, 20.0, 30.0, 60.0, 150.0, 400.0}) {
    const double expected = slab::testing::PointLoadExcess(elastic, r);
    const double halfSpace = (1 - nu * nu) / (M_PI * r);
    EXPECT_NEAR(excess.At(r), expected, 1e-5 * (halfSpace + std::fabs(expected))) << "r " << r;
  }
}

// What the integrals of the distances share is formed at the first distance that needs it and kept:
// every distance reads the same, to the last bit, whichever distances were read before it and in
// whatever order, from within the first interval between zeros of J0 of the transform to far beyond.
TEST_P(LayeredSystems, ADistanceReadsTheSameWhateverWasReadBefore) {
  const LayeredLayers layers = FoundationLayers(GetParam().layers);
  const std::vector<double> distances = {400.0, 0.2, 37.0, 3.1, 150.0, 0.9, 12.5, 60.0, 7.3, 1.7};
  const LayeredExcess forward(layers), backward(layers);
  std::vector<double> read(distances.size());
  for (std::size_t i = 0; i < distances.size(); ++i) read[i] = forward.At(distances[i]);
  for (std::size_t i = distances.size(); i-- > 0;) {
    EXPECT_EQ(backward.At(distances[i]), read[i]) << distances[i];
    EXPECT_EQ(LayeredExcess(layers).At(distances[i]), read[i]) << distances[i];
  }
}

// What the layers add right under the load, against Love's stress function, from a top layer softer
// than the one below to one a thousand times stiffer. At a thousand the compliance changes by 2 % within
// 1E-4 / in. of m = 0, finer than the reference's Simpson step: it holds its integral to 1E-4 there.
TEST(LayeredExcess, AtTheLoadAgainstLovesStressFunction) {
  struct Case {
    float E1, E2;
    double tolerance;
  };
  for (const Case& c : std::vector<Case>{{3000, 20000, 1e-5}, {20000, 5000, 1e-5}, {100000, 1000, 1e-5}, {1e6f, 1000, 1e-4}}) {
    const std::vector<Layer> layers = {{6, c.E1, 0.3f}, {0, c.E2, 0.4f}};
    std::vector<slab::testing::ElasticLayer> elastic;
    for (const Layer& L : layers) elastic.push_back({L.th, L.E, L.nu});
    const double expected = slab::testing::PointLoadExcess(elastic, 1e-6);  // J0 of every term 1 to 1E-11
    EXPECT_NEAR(LayeredExcess(FoundationLayers(layers)).AtTheLoad(), expected, c.tolerance * std::fabs(expected)) << c.E1 << "/" << c.E2;
  }
  EXPECT_EQ(LayeredExcess(Uniform(1, 5000, 0.3f)).AtTheLoad(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Layers, LayeredSystems,
    ::testing::Values(LayeredCase{"SoftOverStiff", {{20, 5000, 0.45f}, {0, 50000, 0.35f}}},
                      LayeredCase{"StiffOverSoft", {{20, 50000, 0.35f}, {0, 5000, 0.45f}}},
                      LayeredCase{"ThinStiffOverVerySoft", {{6, 400000, 0.2f}, {0, 4000, 0.45f}}},
                      LayeredCase{"ThreeLayers", {{6, 30000, 0.3f}, {10, 10000, 0.35f}, {0, 5000, 0.45f}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The distance table reaches the farthest pair of nodes of the problem, wherever the data's last node
// lies: slabs of 180 x 144 in. in an L (slab 2 right of slab 1, slab 3 above it) have their last node,
// slab 3's upper right corner, at (180, 288) in., and their farthest pair 461 in. apart, from slab 2's
// lower right corner to slab 3's upper left one.
TEST(LayeredDistances, ReachTheFarthestPairWhereverTheLastNodeLies) {
  using pave::testing::SlabLayout;
  SlabLayout l;
  l.cols = 3;
  l.foundation = SlabLayout::Foundation::kLayered;
  std::string text = l.Text({});
  const std::vector<std::pair<std::string, std::string>> sides = {{" 5  5  0  1  0  0  (5)", " 5  5  0  1  0  2  (5)"},
                                                                   {" 5  5  1  2  0  0  (5)", " 5  5  1  0  0  0  (5)"},
                                                                   {" 5  5  2  0  0  0  (5)", " 5  5  0  0  2  0  (5)"}};
  for (const auto& [row, placed] : sides) {
    const std::size_t at = text.find(row);
    ASSERT_NE(at, std::string::npos) << row;
    text.replace(at, row.size(), placed);
  }
  float reach = 0, lastX = 0, lastY = 0;
  slab::SlabExtensions ext = slab::DefaultSlabExtensions();
  const slab::SlabExtensions::Step distances = ext.BurDef;
  ext.BurDef = [&](slab::SlabRun& r) {
    distances(r);
    reach = r.s.RD(21);
    lastX = r.s.XO(r.s.NNODE);
    lastY = r.s.YO(r.s.NNODE);
  };
  const slab::testing::RunResult run = slab::testing::RunText(text, "REACH", slab::kBruntola, "REACH.DAT", ext);
  ASSERT_EQ(run.end, RunEnd::Normal) << run.report.substr(run.report.size() > 600 ? run.report.size() - 600 : 0);
  EXPECT_EQ(lastX, 180.0f);
  EXPECT_EQ(lastY, 288.0f);
  EXPECT_NEAR(reach, std::hypot(360.0, 288.0), 1e-3);
}

}  // namespace
}  // namespace pave
