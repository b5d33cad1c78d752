#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/analysis_host.h"
#include "slab_analysis/foundation_steps.h"
#include "slab_analysis/halfspace_flexibility.h"
#include "slab_analysis/numbering.h"
#include "elastic_layers.h"
#include "support/symmetric_eigenvalues.h"

namespace pave::slab {
namespace {

// One slab of nx x ny nodes at the given grid coordinates, numbered as the program numbers it, with
// the foundation matrices reserved at the end of the work array.
struct OneSlab {
  RecordingHost host;
  std::ostringstream report;
  SlabRun run{kLarge, host};
  SlabState& s = run.s;

  OneSlab(const std::vector<float>& xs, const std::vector<float>& ys, double E, float nu) {
    run.rep = std::make_unique<LineWriter>(report);
    const int nx = static_cast<int>(xs.size()), ny = static_cast<int>(ys.size());
    s.NSLAB = 1;
    s.NX(1) = static_cast<std::int16_t>(nx);
    s.NY(1) = static_cast<std::int16_t>(ny);
    for (int i = 0; i < nx; ++i) s.X(i + 1) = xs[static_cast<std::size_t>(i)];
    for (int j = 0; j < ny; ++j) s.Y(j + 1) = ys[static_cast<std::size_t>(j)];
    s.NNODE = nx * ny;
    s.NEQ = 3 * s.NNODE;
    s.INITNP(1) = 1;
    s.LASTNP(1) = static_cast<std::int16_t>(nx * ny);
    s.INITEN(1) = 1;
    s.LASTEN(1) = static_cast<std::int16_t>((nx - 1) * (ny - 1));
    for (int n = 1; n <= nx * ny; ++n) {
      const int c = (n - 1) / ny;
      s.XN(n) = s.X(1 + c);
      s.YN(n) = s.Y(n - c * ny);
    }
    s.NFOUND = 1;
    s.YMS = E;
    s.PRS = nu;
    s.NTRI = s.NNODE * (s.NNODE + 1) / 2;
    s.AVAIL = s.NSTORE() - 2 * s.NTRI;
    s.NSK3 = s.AVAIL + s.NTRI;
  }

  void Symmetry(int nodeOnXAxis, int nodeOnYAxis) {
    if (nodeOnXAxis) {
      s.NSX = 1;
      s.NODSX(1) = static_cast<std::int16_t>(nodeOnXAxis);
    }
    if (nodeOnYAxis) {
      s.NSY = 1;
      s.NODSY(1) = static_cast<std::int16_t>(nodeOnYAxis);
    }
  }

  float Flex(int i, int j) const {
    if (i > j) std::swap(i, j);
    return s.SK[static_cast<std::size_t>(static_cast<long>(s.NSK3) + static_cast<long>(j) * (j - 1) / 2 + i)];
  }

  // Deflections of a flexible slab (no plate stiffness) under pressure q on every element.
  std::vector<double> FlexibleDeflections(double q) const {
    const int nx = s.NX(1), ny = s.NY(1), n = static_cast<int>(s.NNODE);
    std::vector<double> P(static_cast<std::size_t>(n) + 1, 0.0), w(P);
    for (int node = 1; node <= n; ++node) {
      const int c = (node - 1) / ny + 1, r = (node - 1) % ny + 1;
      auto half = [](const Arr<float, kMaxCoords>& g, int k, int count) {
        double lo = k > 1 ? (g(k) - g(k - 1)) / 2 : 0, hi = k < count ? (g(k + 1) - g(k)) / 2 : 0;
        return lo + hi;
      };
      P[static_cast<std::size_t>(node)] = q * half(s.X, c, nx) * half(s.Y, r, ny);
    }
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) w[static_cast<std::size_t>(i)] += Flex(i, j) * P[static_cast<std::size_t>(j)];
    return w;
  }
};

std::vector<float> Grid(float from, float to, int pieces) {
  std::vector<float> g;
  for (int i = 0; i <= pieces; ++i) g.push_back(from + (to - from) * static_cast<float>(i) / static_cast<float>(pieces));
  return g;
}

// A flexible square of side L under uniform pressure q on a half-space (Boussinesq): the centre
// deflects 1.122 and the corner 0.561 times q L (1 - nu^2) / E.
TEST(SolidFoundation, FlexibleSquareAgainstBoussinesq) {
  const double L = 120, q = 10, E = 5000, nu = 0.4;
  OneSlab full(Grid(0, 120, 12), Grid(0, 120, 12), E, static_cast<float>(nu));
  SolCor(full.run);
  SolFle(full.run);
  EXPECT_EQ(full.s.NSYM, 1);
  const std::vector<double> w = full.FlexibleDeflections(q);
  const double unit = q * L * (1 - nu * nu) / E;
  EXPECT_NEAR(w[85] / unit, 1.122, 1.122 * 0.05);  // centre: column 7, row 7 of 13
  EXPECT_NEAR(w[1] / unit, 0.561, 0.561 * 0.08);   // corner

  // The quarter with both axes of symmetry through its lower left corner gives the same deflections.
  OneSlab quarter(Grid(0, 60, 6), Grid(0, 60, 6), E, static_cast<float>(nu));
  quarter.Symmetry(1, 1);
  SolCor(quarter.run);
  SolFle(quarter.run);
  EXPECT_EQ(quarter.s.NSYM, 4);
  const std::vector<double> wq = quarter.FlexibleDeflections(q);
  for (int c = 1; c <= 7; ++c)
    for (int r = 1; r <= 7; ++r) {
      const int nq = (c - 1) * 7 + r, nf = (c + 5) * 13 + (r + 6);
      EXPECT_NEAR(wq[static_cast<std::size_t>(nq)] / w[static_cast<std::size_t>(nf)], 1.0, 1e-4) << c << " " << r;
    }
}

TEST(SolidFoundation, HalfModelAboutTheYAxisShiftsAndMirrors) {
  // The right half of a 120 x 60 slab; the y axis of symmetry runs through node 1 at x = 40 before
  // the shift (grid from 40 to 100).
  OneSlab half(Grid(40, 100, 6), Grid(0, 60, 6), 5000, 0.3f);
  OneSlab whole(Grid(-20, 100, 12), Grid(0, 60, 6), 5000, 0.3f);
  half.Symmetry(0, 1);
  SolCor(half.run);
  SolFle(half.run);
  SolCor(whole.run);
  SolFle(whole.run);
  EXPECT_EQ(half.s.NSYM, 2);
  EXPECT_EQ(half.s.XO(1), 0);
  EXPECT_NE(half.report.str().find("REVISED X AND Y COORDINATES"), std::string::npos);
  const std::vector<double> wh = half.FlexibleDeflections(1), ww = whole.FlexibleDeflections(1);
  for (int n = 1; n <= 49; ++n) EXPECT_NEAR(wh[static_cast<std::size_t>(n)] / ww[static_cast<std::size_t>(n + 42)], 1.0, 1e-4) << n;
}

TEST(SolidFoundation, StiffnessIsTheScaledInverseOfTheFlexibility) {
  OneSlab slab(Grid(0, 40, 4), Grid(0, 30, 3), 8000, 0.35f);
  SolCor(slab.run);
  SolFle(slab.run);
  slab.s.FSAF(1) = 0.8f;
  slab.s.IPER = 1;
  SolSti(slab.run);
  const int n = 20;
  const long avail = static_cast<long>(slab.s.AVAIL);
  auto K = [&](int i, int j) {
    if (i > j) std::swap(i, j);
    return slab.s.SK[static_cast<std::size_t>(avail + static_cast<long>(j) * (j - 1) / 2 + i)];
  };
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      double sum = 0;
      for (int k = 1; k <= n; ++k) sum += static_cast<double>(K(i, k)) * slab.Flex(k, j);
      EXPECT_NEAR(sum, i == j ? 0.8 : 0.0, 1e-4) << i << " " << j;
    }
}

TEST(SolidFoundation, WorkArrayTooSmallForTheMatricesGivesTheStorageMessage) {
  OneSlab slab(Grid(0, 10, 1), Grid(0, 10, 1), 8000, 0.35f);
  slab.s.AVAIL = -5;
  SolCor(slab.run);
  EXPECT_THROW(SolFle(slab.run), EndPath);
  ASSERT_EQ(slab.host.messages.size(), 1u);
  EXPECT_EQ(slab.host.messages[0], "STORAGE IS EXCEEDED, PLEASE REDUCE TOTAL NUMBER OF NODES");
}


// Three slabs meeting at one point (slab 1 lower left, slab 2 to its right, slab 3 above it): the
// point is one node of the foundation, with the flexibility of a point inside a slab.
TEST(SolidFoundation, ThreeSlabsMeetingAtAPointShareOneNode) {
  RecordingHost host;
  std::ostringstream report;
  SlabRun run{kLarge, host};
  SlabState& s = run.s;
  run.rep = std::make_unique<LineWriter>(report);
  s.NSLAB = 3;
  s.NJOINT = 2;
  s.NFOUND = 1;
  s.NPRINT = 1;
  s.NLAYER = 1;
  s.YMS = 5000;
  s.PRS = 0.4f;
  for (int sl = 1; sl <= 3; ++sl) {
    s.NX(sl) = 3;
    s.NY(sl) = 3;
    s.NXX(sl) = static_cast<std::int16_t>(3 * (sl - 1));
    s.NYY(sl) = static_cast<std::int16_t>(3 * (sl - 1));
    for (int k = 1; k <= 3; ++k) {
      s.X(3 * (sl - 1) + k) = 30.0f * (k - 1);
      s.Y(3 * (sl - 1) + k) = 30.0f * (k - 1);
    }
  }
  s.JONO(2, 1) = 1;  // joint 1: right of slab 1, left of slab 2
  s.JONO(1, 2) = 1;
  s.JONO(4, 1) = 2;  // joint 2: top of slab 1, bottom of slab 3
  s.JONO(3, 3) = 2;
  s.NNODE = 27;
  s.NEQ = 81;
  Identi(run);
  ASSERT_EQ(s.ISTOP, 0);
  s.NTRI = 27 * 28 / 2;
  s.AVAIL = s.NSTORE() - 2 * s.NTRI;
  s.NSK3 = s.AVAIL + s.NTRI;
  SolCor(run);
  SolFle(run);
  EXPECT_EQ(s.XO(19), 0);   // slab 3 stands on slab 1
  EXPECT_EQ(s.YO(19), 60);
  EXPECT_EQ(s.XO(10), 60);  // slab 2 beside it
  ASSERT_EQ(s.NTSM3, 1);
  EXPECT_EQ(s.NTSM, 0);
  EXPECT_EQ(s.NPSM3(1, 1), 9);
  EXPECT_EQ(s.NPSM3(2, 1), 25);
  EXPECT_EQ(s.NPSM3(3, 1), 12);
  EXPECT_EQ(s.NDTY(9), 3);
  EXPECT_EQ(s.NDTY(12), 0);
  EXPECT_EQ(s.NDTY(25), 0);
  EXPECT_EQ(s.NPOP(25), 9);
  auto diag = [&](int n) { return s.SK[static_cast<std::size_t>(static_cast<long>(s.NSK3) + n * (n + 1) / 2)]; };
  // All elements are alike: the point's diagonal is that of the node inside slab 1 (node 5).
  EXPECT_NEAR(diag(9) / diag(5), 1.0, 1e-5);
  EXPECT_EQ(diag(12), 1e20f);
  EXPECT_EQ(diag(25), 1e20f);
  // A two-slab pair along joint 1 (nodes 8 and 11) takes the mean of its two edge diagonals.
  EXPECT_NEAR(diag(8) / diag(5), 1.0, 1e-5);
}

// The flexibility of the half-space slab `half` and of the layered slab `layered` of the same mesh.
void FormBoth(OneSlab& half, OneSlab& layered) {
  SolCor(half.run);
  SolFle(half.run);
  SolCor(layered.run);
  BurDef(layered.run);
  LaySla(layered.run);
  SolFle(layered.run);
}

// Identical layers are the half-space of the same mesh: every node-to-node and node diagonal term of
// the flexibility is the solid foundation's, to the rounding.
TEST(SolidFoundation, LayeredFoundationOfIdenticalLayersIsTheHalfSpace) {
  OneSlab half(Grid(0, 120, 6), Grid(0, 80, 4), 5000, 0.35f);
  OneSlab layered(Grid(0, 120, 6), Grid(0, 80, 4), 1, 0.0f);
  layered.s.NFOUND = 2;
  layered.s.NL = 3;
  layered.s.NL1 = 2;
  layered.s.MAXIC = 30;
  layered.s.TH(1) = 4;
  layered.s.TH(2) = 6;
  for (int i = 1; i <= 3; ++i) {
    layered.s.E(i) = 5000;
    layered.s.PRBF(i) = 0.35f;
  }
  FormBoth(half, layered);
  const int n = static_cast<int>(half.s.NNODE);
  for (int i = 1; i <= n; ++i)
    for (int j = i; j <= n; ++j) EXPECT_NEAR(layered.Flex(i, j) / half.Flex(i, j), 1.0, 1e-6) << i << " " << j;
}

// Two layers under one slab: 6 in. of E1 over E2, Poisson's ratios .3 and .4.
struct LayeredCase {
  std::string name;
  float E1, E2;
  int nx, ny;
  float sx, sy;
  bool atNodes;  // the terms spread over the nodes' areas draw energy, so the layers are taken at the nodes
};
void PrintTo(const LayeredCase& c, std::ostream* os) { *os << c.name; }

class LayeredFlexibility : public ::testing::TestWithParam<LayeredCase> {};

// The flexibility over the nodes stores energy under every pattern of nodal forces, from a top layer
// softer than the one below to one a thousand times stiffer, on square and on long elements. Where
// the layers are taken at the nodes every term is the top layer's half-space (the solid's terms,
// checked against Boussinesq above) plus what the layers add at the terms' distance, or at the load
// itself on the diagonal, as Love's stress function gives it (to 1E-4 of the excess at the load: at a
// contrast of a thousand its Simpson's rule holds no closer near m = 0, which every distance shares;
// see LayeredExcess.AtTheLoadAgainstLovesStressFunction).
TEST_P(LayeredFlexibility, IsPositiveDefiniteAndMeetsLovesStressFunction) {
  const LayeredCase& c = GetParam();
  OneSlab half(Grid(0, c.sx, c.nx - 1), Grid(0, c.sy, c.ny - 1), c.E1, 0.3f);
  OneSlab layered(Grid(0, c.sx, c.nx - 1), Grid(0, c.sy, c.ny - 1), 1, 0.0f);
  SlabState& s = layered.s;
  s.NFOUND = 2;
  s.NL = 2;
  s.NL1 = 1;
  s.MAXIC = 30;
  s.TH(1) = 6;
  s.E(1) = c.E1;
  s.E(2) = c.E2;
  s.PRBF(1) = 0.3f;
  s.PRBF(2) = 0.4f;
  FormBoth(half, layered);

  const int n = static_cast<int>(s.NNODE);
  std::vector<double> K(static_cast<std::size_t>(n * n));
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) K[static_cast<std::size_t>((i - 1) * n + j - 1)] = layered.Flex(i, j);
  const std::vector<double> eigen = pave::testing::SymmetricEigenvalues(K, static_cast<std::size_t>(n));
  EXPECT_GT(eigen.front(), 1e-4 * eigen.back());

  EXPECT_EQ(layered.report.str().find(kLayersAtTheNodes) != std::string::npos, c.atNodes);
  if (!c.atNodes) return;
  const std::vector<testing::ElasticLayer> elastic = {{6, c.E1, 0.3}, {0, c.E2, 0.4}};
  const double atTheLoad = testing::PointLoadExcess(elastic, 1e-6) / c.E1;  // J0 of every term 1 to 1E-11
  std::map<float, double> excess;  // by distance: the grid repeats its distances
  for (int i = 1; i <= n; ++i) {
    EXPECT_NEAR(layered.Flex(i, i) - half.Flex(i, i), atTheLoad, 1e-5 * layered.Flex(i, i) + 1e-4 * atTheLoad) << i;
    for (int j = i + 1; j <= n; ++j) {
      const float r = std::hypot(s.XO(i) - s.XO(j), s.YO(i) - s.YO(j));
      if (!excess.count(r)) excess[r] = testing::PointLoadExcess(elastic, r);
      const double expected = (1 - 0.3 * 0.3) / (M_PI * c.E1 * r) + excess[r] / c.E1;
      EXPECT_NEAR(layered.Flex(i, j), expected, 2e-5 * expected + 1e-4 * atTheLoad) << i << " " << j;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layers, LayeredFlexibility,
    ::testing::Values(LayeredCase{"SoftOverStiff", 3000, 20000, 6, 6, 120, 96, false},
                      LayeredCase{"FourTimesStiffer", 20000, 5000, 6, 6, 120, 96, false},
                      LayeredCase{"ThreeTimesStifferOnLongElements", 3000, 1000, 3, 6, 180, 96, true},
                      LayeredCase{"ThreeTimesStifferOnLongerElements", 3000, 1000, 3, 5, 240, 96, true},
                      LayeredCase{"HundredTimesStifferOnSquareElements", 100000, 1000, 6, 6, 120, 96, false},
                      LayeredCase{"TwentyTimesStifferOnLongElements", 20000, 1000, 4, 8, 240, 96, true},
                      LayeredCase{"HundredTimesStifferOnLongElements", 100000, 1000, 3, 5, 180, 96, true},
                      LayeredCase{"ThousandTimesStiffer", 1e6f, 1000, 6, 6, 120, 96, true}),
    [](const auto& info) { return info.param.name; });

// The quarter (on its two axes of symmetry) of a whole slab of kx by ky elements deflects under a
// uniform pressure as the whole does at the same nodes.
void ExpectQuarterDeflectsAsItsWhole(OneSlab& whole, OneSlab& quarter, int kx, int ky, const std::string& name) {
  const std::vector<double> ww = whole.FlexibleDeflections(1), wq = quarter.FlexibleDeflections(1);
  const int qy = ky / 2 + 1, wy = ky + 1;
  for (int i = 0; i <= kx / 2; ++i)
    for (int j = 0; j <= ky / 2; ++j) {
      const int nq = i * qy + j + 1, nw = (i + kx / 2) * wy + (j + ky / 2) + 1;
      EXPECT_NEAR(wq[static_cast<std::size_t>(nq)] / ww[static_cast<std::size_t>(nw)], 1.0, 1e-4) << name << ": " << i << " " << j;
    }
}

// A quarter slab on its two axes of symmetry is judged as the whole slab it stands for: the whole's
// flexibility draws energy (on long elements, or on near-square ones under a top layer a thousand times
// stiffer, where barely), so both take the layers at the nodes, and the quarter deflects as the whole
// under a uniform pressure.
TEST(LayeredFlexibility, AQuarterIsJudgedAsTheWholeItStandsFor) {
  struct Case {
    float E1, E2, sx, sy;
    int kx, ky;  // the whole's elements along x and y, even
  };
  for (const Case& c : std::vector<Case>{{1e5f, 1000, 240, 96, 6, 8}, {1e6f, 1000, 240, 96, 6, 8}, {1e6f, 1000, 120, 96, 6, 6}}) {
    auto onLayers = [&](OneSlab& o) {
      o.s.NFOUND = 2;
      o.s.NL = 2;
      o.s.NL1 = 1;
      o.s.MAXIC = 30;
      o.s.TH(1) = 6;
      o.s.E(1) = c.E1;
      o.s.E(2) = c.E2;
      o.s.PRBF(1) = 0.3f;
      o.s.PRBF(2) = 0.4f;
      SolCor(o.run);
      BurDef(o.run);
      LaySla(o.run);
      SolFle(o.run);
      return o.report.str().find(kLayersAtTheNodes) != std::string::npos;
    };
    const std::string name = std::to_string(c.E1) + " on " + std::to_string(c.kx) + " x " + std::to_string(c.ky) + " of " + std::to_string(c.sx);
    OneSlab whole(Grid(0, c.sx, c.kx), Grid(0, c.sy, c.ky), 1, 0.0f);
    OneSlab quarter(Grid(c.sx / 2, c.sx, c.kx / 2), Grid(c.sy / 2, c.sy, c.ky / 2), 1, 0.0f);
    quarter.Symmetry(1, 1);
    EXPECT_TRUE(onLayers(whole)) << name;
    EXPECT_TRUE(onLayers(quarter)) << name;
    ExpectQuarterDeflectsAsItsWhole(whole, quarter, c.kx, c.ky, name);
  }
}

// A unit force spread evenly over a rectangle on a half-space, against the classical tables of the
// flexible rectangular footing (Boussinesq's point load integrated over it): at its centre and at its
// corner, in units of q b (1 - nu^2) / E with b the shorter side, for rectangles 1 to 10 times as long
// as wide along either axis; and at points outside it, against a fine midpoint sum of the point load.
TEST(SolidFoundation, SpreadForceAgainstTheUniformRectangle) {
  struct Case {
    double ratio, centre, corner;
  };
  const double E = 5000, nu = 0.35, q = 10, b = 12;
  for (const Case& c : std::vector<Case>{{1, 1.122, 0.561}, {2, 1.532, 0.766}, {5, 2.10, 1.05}, {10, 2.54, 1.27}}) {
    for (const bool alongX : {true, false}) {
      const double A = (alongX ? c.ratio : 1) * b / 2, B = (alongX ? 1 : c.ratio) * b / 2;
      const double unit = q * b * (1 - nu * nu) / E, force = q * 4 * A * B;
      const std::string name = std::to_string(c.ratio) + (alongX ? " along x" : " along y");
      EXPECT_NEAR(force * HalfSpaceRectangleTerm(0, 0, A, B, E, static_cast<float>(nu)) / unit, c.centre, 0.006) << name;
      EXPECT_NEAR(force * HalfSpaceRectangleTerm(A, -B, A, B, E, static_cast<float>(nu)) / unit, c.corner, 0.006) << name;
      for (const auto& [x, y] : std::vector<std::pair<double, double>>{{3 * A, 0.5 * B}, {-1.5 * A, 2 * B}, {0.2 * A, -1.1 * B}}) {
        const int cells = 600;
        double sum = 0;
        for (int i = 0; i < cells; ++i)
          for (int j = 0; j < cells; ++j) {
            const double u = -A + (i + 0.5) * 2 * A / cells - x, v = -B + (j + 0.5) * 2 * B / cells - y;
            sum += 1 / std::hypot(u, v);
          }
        const double expected = sum / (cells * cells) * (1 - nu * nu) / (M_PI * E);
        EXPECT_NEAR(HalfSpaceRectangleTerm(x, y, A, B, E, static_cast<float>(nu)) / expected, 1.0, 2e-4) << name << " at " << x << " " << y;
      }
    }
  }
}

// One slab on a solid of elements up to five times as long as wide, along either axis, on a soft and a
// stiff solid.
struct LongElementCase {
  std::string name;
  int nx, ny;
  float sx, sy;
  bool spread;  // taken at a point, the neighbours' terms draw energy, so every node's force is spread
};
void PrintTo(const LongElementCase& c, std::ostream* os) { *os << c.name; }

class LongElements : public ::testing::TestWithParam<LongElementCase> {};

// The flexibility stores energy under every pattern of nodal forces. Where the point-load terms
// between the nodes would not, each node's force is spread over its area for every node: a node's
// term at its neighbour is then the closed form of the uniform rectangle (the two ways round agree on
// an even mesh); on a mesh of five nodes a side or more, a far node's stays within 1 % of the point
// load's, and a uniform pressure over the slab deflects its middle as the tables of the flexible
// rectangle have it.
TEST_P(LongElements, StoreEnergyUnderEveryPatternOfForces) {
  const LongElementCase& c = GetParam();
  for (const double E : {1000.0, 1e6}) {
    const double nu = 0.3;
    OneSlab slab(Grid(0, c.sx, c.nx - 1), Grid(0, c.sy, c.ny - 1), E, static_cast<float>(nu));
    SolCor(slab.run);
    SolFle(slab.run);
    const int n = static_cast<int>(slab.s.NNODE);
    std::vector<double> K(static_cast<std::size_t>(n * n));
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) K[static_cast<std::size_t>((i - 1) * n + j - 1)] = slab.Flex(i, j);
    const std::vector<double> eigen = pave::testing::SymmetricEigenvalues(K, static_cast<std::size_t>(n));
    EXPECT_GT(eigen.front(), 1e-3 * eigen.back()) << E;
    EXPECT_EQ(slab.report.str().find(kSolidSpreadAtTheNodes) != std::string::npos, c.spread) << E;
    if (!c.spread) continue;

    const double A = c.sx / (c.nx - 1) / 2.0, B = c.sy / (c.ny - 1) / 2.0;
    const int ny = c.ny, middle = (c.nx / 2) * ny + c.ny / 2 + 1;  // an inner node
    EXPECT_NEAR(slab.Flex(middle, middle + 1), HalfSpaceRectangleTerm(0, 2 * B, A, B, E, static_cast<float>(nu)), 1e-6 * slab.Flex(middle, middle));
    EXPECT_NEAR(slab.Flex(middle, middle + ny), HalfSpaceRectangleTerm(2 * A, 0, A, B, E, static_cast<float>(nu)), 1e-6 * slab.Flex(middle, middle));
    if (std::min(c.nx, c.ny) < 5) continue;  // too coarse to tell the far term or the middle's deflection
    const double far = std::hypot(c.sx, c.sy), point = (1 - nu * nu) / (M_PI * E * far);
    EXPECT_NEAR(slab.Flex(1, n) / point, 1.0, 0.01) << E;

    const double q = 10, shorter = std::min(c.sx, c.sy), longer = std::max(c.sx, c.sy);
    const std::vector<double> w = slab.FlexibleDeflections(q);
    const double centre = 4 * (longer / 2 * std::asinh(shorter / longer) + shorter / 2 * std::asinh(longer / shorter)) / M_PI;
    const int at = ((c.nx - 1) / 2) * ny + (c.ny - 1) / 2 + 1;  // the middle node
    EXPECT_NEAR(w[static_cast<std::size_t>(at)] / (q * shorter * (1 - nu * nu) / E), centre / shorter, 0.05 * centre / shorter) << E;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Solid, LongElements,
    ::testing::Values(LongElementCase{"NearSquare", 6, 6, 120, 96, false},
                      LongElementCase{"ThreeAndAHalfTimesAsLong", 5, 7, 240, 96, false},
                      LongElementCase{"FiveTimesAsLongAlongX", 5, 9, 240, 96, true},
                      LongElementCase{"FiveTimesAsLongAlongY", 9, 5, 96, 240, true},
                      LongElementCase{"TenTimesAsLongAsOnASecondSlab", 5, 9, 240, 48, true},
                      LongElementCase{"NearlyFiveTimesAsLongOfThreeColumns", 3, 8, 240, 180, true}),
    [](const auto& info) { return info.param.name; });

// A quarter slab of long elements on its two axes of symmetry is judged as the whole slab it stands
// for, takes the spread terms as the whole does, and deflects as the whole under a uniform pressure.
TEST(LongElements, AQuarterIsJudgedAsTheWholeItStandsFor) {
  struct Case {
    float sx, sy;
    int kx, ky;  // the whole's elements along x and y, even
  };
  for (const Case& c : std::vector<Case>{{240, 48, 8, 8}, {48, 240, 8, 8}, {240, 96, 4, 16}}) {
    const std::string name = std::to_string(c.kx) + " x " + std::to_string(c.ky) + " of " + std::to_string(c.sx) + " x " + std::to_string(c.sy);
    auto form = [](OneSlab& o) {
      SolCor(o.run);
      SolFle(o.run);
      return o.report.str().find(kSolidSpreadAtTheNodes) != std::string::npos;
    };
    OneSlab whole(Grid(0, c.sx, c.kx), Grid(0, c.sy, c.ky), 5000, 0.4f);
    OneSlab quarter(Grid(c.sx / 2, c.sx, c.kx / 2), Grid(c.sy / 2, c.sy, c.ky / 2), 5000, 0.4f);
    quarter.Symmetry(1, 1);
    EXPECT_TRUE(form(whole)) << name;
    EXPECT_TRUE(form(quarter)) << name;
    ExpectQuarterDeflectsAsItsWhole(whole, quarter, c.kx, c.ky, name);
  }
}

// A solid foundation whose modulus is 1 still gets the half-space terms.
TEST(SolidFoundation, ModulusOfOneIsStillAHalfSpace) {
  OneSlab slab(Grid(0, 40, 2), Grid(0, 40, 2), 1, 0.3f);
  SolCor(slab.run);
  SolFle(slab.run);
  EXPECT_FLOAT_EQ(slab.Flex(1, 9), static_cast<float>((1 - 0.3 * 0.3) / (std::hypot(40.0f, 40.0f) * 3.141593)));
}

}  // namespace
}  // namespace pave::slab
