/*
 * Builds and reads the layered foundation's deflection table. LayeredDistances derives 21
 * distances from element and mesh sizes, LaySla evaluates the layers' excess at those distances
 * and at doublings of RD(1) into a RefinedTable, and BuiltFor tells whether a kept table still
 * matches its layers and distances. BurDia and BurOff add the table's part, divided by E1, to the
 * top layer's closed-form half-space term. Results pass through Single, so an overflow or other
 * non-finite value throws std::domain_error instead of reaching the slab analysis.
 */
#include "slab_analysis/layered_foundation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "slab_analysis/halfspace_flexibility.h"

namespace pave {

namespace {

constexpr double kPi = 3.14159265358979;
// Narrowing to float turns an overflow into infinity, which is caught here.
float Single(double v) {
  float f = static_cast<float>(v);
  if (!std::isfinite(f)) throw std::domain_error("layered foundation: arithmetic fault");
  return f;
}

// The distances the table starts from: RD(1..21) and RD(1) doubled as long as it stays below RD(21),
// in order, without two within a ten-thousandth of each other.
std::vector<float> StartingDistances(const std::array<float, 22>& RD) {
  std::vector<float> r(RD.begin() + 1, RD.end());
  for (float d : r)
    if (!(d > 0) || !std::isfinite(d)) throw std::domain_error("layered foundation: distance of zero");
  // For example, RD(1) = 0.5 and RD(21) = 5 add 1, 2 and 4.
  for (double d = 2.0 * RD[1]; d < RD[21]; d *= 2) r.push_back(static_cast<float>(d));
  std::sort(r.begin(), r.end());
  std::vector<float> out;
  for (float d : r)
    if (out.empty() || d > out.back() * 1.0001f) out.push_back(d);
  return out;
}

}  // namespace

std::array<float, 22> LayeredDistances(float DMIN, float DMAX, float RMAX) {
  static constexpr float f[11] = {0, 0.05f, 0.1f, 0.15f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.8f, 1.0f};
  std::array<float, 22> RD{};
  // For DMIN = 10, DMAX = 20 and RMAX = 100: RD(1) = 0.9, RD(11) = 20, RD(12) = 24 and RD(21) =
  // 100.
  RD[1] = Single(0.09 * DMIN);
  float DR1 = Single(DMAX - 0.09 * DMIN);
  for (int i = 1; i <= 10; ++i) RD[1 + i] = Single(RD[1] + static_cast<double>(f[i]) * DR1);
  float DR2 = Single(static_cast<double>(RMAX) - DMAX);
  for (int i = 1; i <= 10; ++i) RD[11 + i] = Single(DMAX + static_cast<double>(f[i]) * DR2);
  for (int K = 2; K <= 21; ++K) {
    // This also fails when RMAX is not above DMAX, or when a value is NaN.
    if (!(RD[K] > RD[K - 1]) || !(RD[1] > 0))
      throw std::domain_error("layered foundation: the distance table has equal distances");
  }
  return RD;
}

LayeredTable LaySla(const LayeredLayers& layers, const std::array<float, 22>& RD) {
  const LayeredExcess excess(layers);
  const double nu = layers.PRBF[1];
  return LayeredTable{layers, RD,
                      RefinedTable(StartingDistances(RD), [excess](float r) { return r * excess.At(r); }, (1 - nu * nu) / kPi)};
}

bool BuiltFor(const LayeredTable& t, const LayeredLayers& layers, const std::array<float, 22>& RD) {
  return t.layers.NL == layers.NL && t.layers.TH == layers.TH && t.layers.E == layers.E &&
         t.layers.PRBF == layers.PRBF && t.RD == RD;
}

float BurDia(RefinedTable& table, float E1, float PR1, float A, float B, const float* CEE, const float* WGT) {
  if (E1 == 0) throw std::domain_error("layered foundation: zero modulus of the top layer");
  const float half = BouDia(A, B, CEE, WGT, E1, PR1);
  double DIA = 0;
  for (int I = 1; I <= 5; ++I) {
    for (int J = 1; J <= 5; ++J) {
      double dx = (1.0 + CEE[I]) * A;
      double dy = (1.0 + CEE[J]) * B;
      // This is the Gauss point's distance from the node at the quarter's corner, since (1 + CEE)
      // / 2 runs over 0..1.
      float q = static_cast<float>(std::sqrt(dx * dx + dy * dy) / 2);
      DIA += static_cast<double>(WGT[I]) * WGT[J] * table.Value(q) / 16;
    }
  }
  return Single(half + DIA / E1);
}

float BurNodeDia(float E1, float PR1, float A, float B, const float* CEE, const float* WGT, double atTheLoad) {
  if (E1 == 0) throw std::domain_error("layered foundation: zero modulus of the top layer");
  return Single(BouDia(A, B, CEE, WGT, E1, PR1) + atTheLoad / 4 / E1);
}

float BurOff(RefinedTable& table, float E1, float PR1, float R) {
  if (E1 == 0) throw std::domain_error("layered foundation: zero modulus of the top layer");
  // The table holds E1 times the excess, so it is divided back by E1 before being added.
  return Single(HalfSpacePointTerm(R, E1, PR1) + static_cast<double>(table.Value(R)) / E1);
}

}  // namespace pave
