// Principal values of the summed stress state against the eigenvalues of the stress tensor, and the
// superposition of wheels.
#include "layered_analysis/superposition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <random>

#include "support/symmetric_eigenvalues.h"

namespace pave::layered {
namespace {

std::array<double, 3> Eigen(double sx, double sy, double sz, double txy, double tyz, double txz) {
  const std::vector<double> w = pave::testing::SymmetricEigenvalues({sx, txy, txz, txy, sy, tyz, txz, tyz, sz}, 3);
  return {w[0], w[1], w[2]};  // ascending
}

TEST(PrincipalValuesTest, MatchTheEigenvaluesOfTheStressTensor) {
  std::mt19937 gen(11);
  std::uniform_real_distribution<float> u(-100.0f, 100.0f);
  for (int k = 0; k < 500; ++k) {
    const float sx = u(gen), sy = u(gen), sz = u(gen), txy = u(gen) / 2, tyz = u(gen) / 2, txz = u(gen) / 2;
    const PrincipalValues pv = Principal(StressState{sz, sx, sy, txy, tyz, txz});
    const auto e = Eigen(sx, sy, sz, txy, tyz, txz);
    EXPECT_NEAR(pv.smallest, e[0], 0.01) << k;
    EXPECT_NEAR(pv.intermediate, e[1], 0.01) << k;
    EXPECT_NEAR(pv.largest, e[2], 0.01) << k;
  }
}

TEST(PrincipalValuesTest, RepeatedRootsAreExact) {
  struct Case {
    float sx, sy, sz, txy, tyz, txz;
  };
  // Two equal largest values (the cosine argument is -1), two equal smallest (+1), a purely
  // vertical state, and a rotated state with a repeated root.
  for (Case c : {Case{10, 10, -5, 0, 0, 0}, Case{-5, -5, 10, 0, 0, 0}, Case{0, 0, 50, 0, 0, 0},
                 Case{5, 5, 10, 5, 0, 0}}) {
    const PrincipalValues pv = Principal(StressState{c.sz, c.sx, c.sy, c.txy, c.tyz, c.txz});
    const auto e = Eigen(c.sx, c.sy, c.sz, c.txy, c.tyz, c.txz);
    EXPECT_NEAR(pv.smallest, e[0], 1e-3);
    EXPECT_NEAR(pv.intermediate, e[1], 1e-3);
    EXPECT_NEAR(pv.largest, e[2], 1e-3);
  }
}

// Two wheels whose responses are set directly.
std::unique_ptr<ProblemState> TwoWheels() {
  auto s = ProblemState::New();
  s->NSTD = 9;
  s->NZ = 1;
  s->LG = 1;
  s->IPT = 1;
  s->NR(1) = 2;
  s->E(1) = 1000;
  s->PR(1) = 0.25f;
  s->work.LAY(1) = 1;
  return s;
}

TEST(SuperpositionTest, EqualWheelsWithThePointMidway) {
  auto s = TwoWheels();
  // Wheel 1 at x = -10, wheel 2 at x = +10 from the point: directions +x and -x.
  for (int J = 1; J <= 2; ++J) {
    s->RC(J, 1, 1) = 10;
    s->DCPT(J, 1, 1, 1) = J == 1 ? 1.0f : -1.0f;
    s->DCPT(J, 2, 1, 1) = 0;
    s->RESP(J, 1, 1) = 0.01f;
    s->RESP(J, 1, 2) = 20;
    s->RESP(J, 1, 3) = 6;
    s->RESP(J, 1, 4) = 2;
    s->RESP(J, 1, 5) = J == 1 ? 3.0f : 3.0f;
  }
  SUPPRI(*s);
  EXPECT_FLOAT_EQ(s->RESP(1, 1, 1), 0.02f);
  EXPECT_FLOAT_EQ(s->RESP(1, 1, 2), 40);
  // sx = 12, sy = 4, shears cancel: principal 40, 12, 4.
  EXPECT_NEAR(s->RESP(1, 1, 3), 40, 1e-4);
  EXPECT_NEAR(s->RESP(1, 1, 4), 4, 1e-4);
  EXPECT_NEAR(s->RESP(1, 1, 5), 12, 1e-4);
  EXPECT_NEAR(s->RESP(1, 1, 6), (40 - 0.25 * 16) / 1000, 1e-7);
  EXPECT_NEAR(s->RESP(1, 1, 9), (4 - 0.25 * 52) / 1000, 1e-7);  // the smaller horizontal strain
}

TEST(SuperpositionTest, AnIsotropicStateGetsTheSummedValuesNotTheFirstWheels) {
  auto s = TwoWheels();
  // Wheel 1 straight above the point, all three stresses 10; wheel 2 contributes only deflection.
  s->RC(1, 1, 1) = 0;
  s->RC(2, 1, 1) = 50;
  s->DCPT(2, 1, 1, 1) = 1;
  s->RESP(1, 1, 1) = 0.5f;
  s->RESP(2, 1, 1) = 0.25f;
  for (int K = 2; K <= 4; ++K) s->RESP(1, 1, K) = 10;
  for (int K = 6; K <= 9; ++K) s->RESP(1, 1, K) = 99;  // stale values of the first wheel
  SUPPRI(*s);
  EXPECT_FLOAT_EQ(s->RESP(1, 1, 1), 0.75f);
  for (int K = 2; K <= 5; ++K) EXPECT_FLOAT_EQ(s->RESP(1, 1, K), 10) << K;
  const float eps = (10 - 0.25f * 20) / 1000;
  for (int K = 6; K <= 9; ++K) EXPECT_NEAR(s->RESP(1, 1, K), eps, 1e-9) << K;
}

// One wheel's axisymmetric state at a point: vertical, radial and tangential stress and the shear
// stress on vertical planes through the wheel's axis (compression positive).
struct WheelState {
  float sz, sr, st, trz;
};

// Its principal stresses, whatever the frame the wheels are added in: the tangential stress, and the
// two of the radial-vertical plane.
PrincipalValues AxisymmetricPrincipal(const WheelState& w) {
  const double mean = (w.sr + w.sz) / 2.0, radius = std::hypot((w.sr - w.sz) / 2.0, w.trz);
  double v[3] = {w.st, mean + radius, mean - radius};
  std::sort(v, v + 3);
  return {v[2], v[0], v[1]};
}

// Directions from a wheel to a point, none along an axis: there every shear of the fixed frame is
// at work.
struct Direction {
  const char* name;
  float cos, sin;
};
void PrintTo(const Direction& d, std::ostream* os) { *os << d.name; }

class FarSecondWheel : public ::testing::TestWithParam<Direction> {};

// A second wheel so far away that it adds nothing: the point near the first wheel has the first
// wheel's own principal stresses and strains, in whatever direction from it the point lies.
TEST_P(FarSecondWheel, LeavesTheFirstWheelsOwnState) {
  const Direction& d = GetParam();
  const WheelState w{20, 6, 2, 3};
  auto s = TwoWheels();
  s->RC(1, 1, 1) = 10;
  s->DCPT(1, 1, 1, 1) = d.cos;
  s->DCPT(1, 2, 1, 1) = d.sin;
  s->RESP(1, 1, 1) = 0.01f;
  s->RESP(1, 1, 2) = w.sz;
  s->RESP(1, 1, 3) = w.sr;
  s->RESP(1, 1, 4) = w.st;
  s->RESP(1, 1, 5) = w.trz;
  s->RC(2, 1, 1) = 10000;
  s->DCPT(2, 1, 1, 1) = -d.sin;
  s->DCPT(2, 2, 1, 1) = d.cos;
  SUPPRI(*s);
  const PrincipalValues p = AxisymmetricPrincipal(w);
  EXPECT_FLOAT_EQ(s->RESP(1, 1, 1), 0.01f);
  EXPECT_FLOAT_EQ(s->RESP(1, 1, 2), w.sz);
  EXPECT_NEAR(s->RESP(1, 1, 3), p.largest, 1e-4);
  EXPECT_NEAR(s->RESP(1, 1, 4), p.smallest, 1e-4);
  EXPECT_NEAR(s->RESP(1, 1, 5), p.intermediate, 1e-4);
  const double E = 1000, nu = 0.25;
  EXPECT_NEAR(s->RESP(1, 1, 6), (w.sz - nu * (w.sr + w.st)) / E, 1e-7);
  EXPECT_NEAR(s->RESP(1, 1, 7), (p.largest - nu * (p.intermediate + p.smallest)) / E, 1e-6);
  EXPECT_NEAR(s->RESP(1, 1, 8), (p.smallest - nu * (p.intermediate + p.largest)) / E, 1e-6);
  // The horizontal principal strains are the radial and the tangential one.
  const double radial = (w.sr - nu * (w.st + w.sz)) / E, tangential = (w.st - nu * (w.sr + w.sz)) / E;
  EXPECT_NEAR(s->RESP(1, 1, 9), std::min(radial, tangential), 1e-7);
}

INSTANTIATE_TEST_SUITE_P(Directions, FarSecondWheel,
                         ::testing::Values(Direction{"AheadLeft", 0.6f, 0.8f}, Direction{"BehindLeft", -0.8f, 0.6f},
                                           Direction{"AheadRight", 0.28f, -0.96f},
                                           Direction{"BehindRight", -0.6f, -0.8f}),
                         [](const ::testing::TestParamInfo<Direction>& info) { return std::string(info.param.name); });

// A point on the line of symmetry between the two wheels of a dual wheel (the wheels at y = 0 and
// y = YW, the point at y = YW / 2): each wheel adds the same state from mirrored directions, so the
// shears in the horizontal plane and across the line cancel, and the stress along the line (y) is a
// principal stress.
TEST(SuperpositionTest, APointOnTheLineOfSymmetryOfADualWheelHasTheSymmetricValues) {
  const WheelState w{20, 6, 2, 3};
  const double c = 0.6, sn = 0.8;  // the point 6 ahead of the wheels' line, 8 from each wheel
  auto s = TwoWheels();
  for (int J = 1; J <= 2; ++J) {
    s->RC(J, 1, 1) = 10;
    s->DCPT(J, 1, 1, 1) = static_cast<float>(c);
    s->DCPT(J, 2, 1, 1) = static_cast<float>(J == 1 ? sn : -sn);
    s->RESP(J, 1, 1) = 0.01f;
    s->RESP(J, 1, 2) = w.sz;
    s->RESP(J, 1, 3) = w.sr;
    s->RESP(J, 1, 4) = w.st;
    s->RESP(J, 1, 5) = w.trz;
  }
  SUPPRI(*s);
  const double sx = 2 * (c * c * w.sr + sn * sn * w.st), sy = 2 * (sn * sn * w.sr + c * c * w.st), sz = 2.0 * w.sz;
  const double txz = 2 * c * w.trz;
  const double mean = (sx + sz) / 2, radius = std::hypot((sx - sz) / 2, txz);
  double v[3] = {sy, mean + radius, mean - radius};
  std::sort(v, v + 3);
  EXPECT_FLOAT_EQ(s->RESP(1, 1, 1), 0.02f);
  EXPECT_FLOAT_EQ(s->RESP(1, 1, 2), static_cast<float>(sz));
  EXPECT_NEAR(s->RESP(1, 1, 3), v[2], 1e-4);
  EXPECT_NEAR(s->RESP(1, 1, 4), v[0], 1e-4);
  EXPECT_NEAR(s->RESP(1, 1, 5), v[1], 1e-4);
  const double E = 1000, nu = 0.25;
  const double ex = (sx - nu * (sy + sz)) / E, ey = (sy - nu * (sx + sz)) / E;
  EXPECT_NEAR(s->RESP(1, 1, 9), std::min(ex, ey), 1e-7);
}

TEST(SuperpositionTest, DisplacementOnlyWithNstdOne) {
  auto s = TwoWheels();
  s->NSTD = 1;
  s->RESP(1, 1, 1) = 0.5f;
  s->RESP(2, 1, 1) = 0.25f;
  s->RESP(1, 1, 2) = 7;
  SUPPRI(*s);
  EXPECT_FLOAT_EQ(s->RESP(1, 1, 1), 0.75f);
  EXPECT_FLOAT_EQ(s->RESP(1, 1, 2), 7);
}

}  // namespace
}  // namespace pave::layered
