#include "slab_analysis/layered_foundation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "slab_analysis/halfspace_flexibility.h"

namespace pave {

namespace {

constexpr double kPi = 3.14159265358979;
// The table reads every distance to within this fraction of the top layer's half-space term and the
// excess there.
constexpr double kTableTolerance = 1e-5;
// Points of a table at most: far beyond what any foundation needs.
constexpr std::size_t kMaxTablePoints = 4000;

float Single(double v) {
  float f = static_cast<float>(v);
  if (!std::isfinite(f)) throw std::domain_error("layered foundation: arithmetic fault");
  return f;
}

// RDEF at q by the quadratic through the table points k - 1, k, k + 1, k the first point at or
// beyond q (the last but one at most).
double Interpolated(const LayeredTable& t, double q) {
  const std::size_t n = t.RD.size();
  if (n < 3) throw std::domain_error("layered foundation: table of fewer than three distances");
  std::size_t k = static_cast<std::size_t>(std::lower_bound(t.RD.begin() + 1, t.RD.end(), q) - t.RD.begin());
  k = std::min(k, n - 2);
  const double r1 = t.RD[k - 1], r2 = t.RD[k], r3 = t.RD[k + 1];
  const double w1 = (q - r3) * (q - r2) / ((r1 - r3) * (r1 - r2));
  const double w2 = (q - r3) * (q - r1) / ((r2 - r3) * (r2 - r1));
  const double w3 = (q - r2) * (q - r1) / ((r3 - r2) * (r3 - r1));
  return w2 * t.RDEF[k] + w1 * t.RDEF[k - 1] + w3 * t.RDEF[k + 1];
}

// The distances the table starts from: 0, RD(1..21) and RD(1) doubled as long as it stays below
// RD(21), in order, without two within a ten-thousandth of each other.
std::vector<float> StartingDistances(const std::array<float, 22>& RD) {
  std::vector<float> r(RD.begin() + 1, RD.end());
  for (float d : r)
    if (!(d > 0) || !std::isfinite(d)) throw std::domain_error("layered foundation: distance of zero");
  for (double d = 2.0 * RD[1]; d < RD[21]; d *= 2) r.push_back(static_cast<float>(d));
  std::sort(r.begin(), r.end());
  std::vector<float> out{0};
  for (float d : r)
    if (d > out.back() * 1.0001f) out.push_back(d);
  return out;
}

// One pass over the table: every interval still open gets its midpoint; it stays open (as two
// halves) when the table before did not read that midpoint within the tolerance of the half-space
// term there (halfSpace is its product with the distance) and the excess. Returns whether any is
// still open.
bool HalveOpenIntervals(const LayeredExcess& excess, double halfSpace, LayeredTable& t, std::vector<bool>& open) {
  LayeredTable next;
  std::vector<bool> nextOpen;
  bool more = false;
  for (std::size_t i = 0; i + 1 < t.RD.size(); ++i) {
    next.RD.push_back(t.RD[i]);
    next.RDEF.push_back(t.RDEF[i]);
    const float mid = Single((static_cast<double>(t.RD[i]) + t.RD[i + 1]) / 2);
    if (!open[i] || !(mid > t.RD[i] && mid < t.RD[i + 1])) {
      nextOpen.push_back(false);
      continue;
    }
    const double exact = mid * excess.At(mid);
    const bool off = std::fabs(Interpolated(t, mid) - exact) > kTableTolerance * (halfSpace + std::fabs(exact));
    next.RD.push_back(mid);
    next.RDEF.push_back(Single(exact));
    nextOpen.insert(nextOpen.end(), 2, off);
    more = more || off;
  }
  next.RD.push_back(t.RD.back());
  next.RDEF.push_back(t.RDEF.back());
  t = std::move(next);
  open = std::move(nextOpen);
  return more;
}

}  // namespace

std::array<float, 22> LayeredDistances(float DMIN, float DMAX, float RMAX) {
  static constexpr float f[11] = {0, 0.05f, 0.1f, 0.15f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.8f, 1.0f};
  std::array<float, 22> RD{};
  RD[1] = Single(0.09 * DMIN);
  float DR1 = Single(DMAX - 0.09 * DMIN);
  for (int i = 1; i <= 10; ++i) RD[1 + i] = Single(RD[1] + static_cast<double>(f[i]) * DR1);
  float DR2 = Single(static_cast<double>(RMAX) - DMAX);
  for (int i = 1; i <= 10; ++i) RD[11 + i] = Single(DMAX + static_cast<double>(f[i]) * DR2);
  for (int K = 2; K <= 21; ++K) {
    if (!(RD[K] > RD[K - 1]) || !(RD[1] > 0))
      throw std::domain_error("layered foundation: the distance table has equal distances");
  }
  return RD;
}

LayeredTable LaySla(const LayeredLayers& layers, const std::array<float, 22>& RD) {
  const LayeredExcess excess(layers);
  LayeredTable t;
  t.RD = StartingDistances(RD);
  for (float r : t.RD) t.RDEF.push_back(r > 0 ? Single(r * excess.At(r)) : 0.0f);
  const double nu = layers.PRBF[1];
  std::vector<bool> open(t.RD.size() - 1, true);
  bool more = true;
  while (more && t.RD.size() < kMaxTablePoints) more = HalveOpenIntervals(excess, (1 - nu * nu) / kPi, t, open);
  return t;
}

float LayeredTableValue(const LayeredTable& t, float q) {
  if (!(q > 0)) throw std::domain_error("layered foundation: distance of zero");
  return Single(Interpolated(t, q) / q);
}

float BurDia(const LayeredTable& table, float E1, float PR1, float A, float B, const float* CEE, const float* WGT) {
  if (E1 == 0) throw std::domain_error("layered foundation: zero modulus of the top layer");
  const float half = BouDia(A, B, CEE, WGT, E1, PR1);
  double DIA = 0;
  for (int I = 1; I <= 5; ++I) {
    for (int J = 1; J <= 5; ++J) {
      double dx = (1.0 + CEE[I]) * A;
      double dy = (1.0 + CEE[J]) * B;
      float q = static_cast<float>(std::sqrt(dx * dx + dy * dy) / 2);
      DIA += static_cast<double>(WGT[I]) * WGT[J] * LayeredTableValue(table, q) / 16;
    }
  }
  return Single(half + DIA / E1);
}

float BurOff(const LayeredTable& table, float E1, float PR1, float R) {
  if (E1 == 0) throw std::domain_error("layered foundation: zero modulus of the top layer");
  return Single(HalfSpacePointTerm(R, E1, PR1) + static_cast<double>(LayeredTableValue(table, R)) / E1);
}

}  // namespace pave
