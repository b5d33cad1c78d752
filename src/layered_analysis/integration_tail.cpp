#include "layered_analysis/integration_tail.h"

#include <algorithm>
#include <cmath>

#include "common/oscillating_sum.h"

namespace pave::layered {

namespace {

// Estimates spanning eight cycles, a whole beat of the Bessel terms at twice the contact radius.
constexpr int kEstimates = 9;
// The estimates still swing a little once every four cycles: the response is the mean of four.
constexpr int kMeanOf = 4;

}  // namespace

IntegrationTail::IntegrationTail(int pairs, int responses)
    : responses_(responses), sums_(new double[static_cast<std::size_t>(pairs) * responses * kKept]) {}

double IntegrationTail::Estimate(int IC, int p, int K) const {
  double s[5];
  for (int k = 0; k < 5; ++k) s[k] = sums_[Slot(IC - 2 * k, p, K)];
  return RepeatedMean(s);
}

bool IntegrationTail::Settled(int IC, int p, int n, int firstStress, float DEL, double stressFloor, const bool* tested,
                             double* limit, ResponseMoves& moves) const {
  static_assert(kEstimates <= ResponseMoves::kMost);
  if (IC - (kKept - 1) < kFirstCycle) return false;
  double mean[16] = {};
  double largestStress = 0;
  moves.count = kEstimates;
  for (int K = 1; K <= n; ++K) {
    for (int k = 0; k < kMeanOf; ++k) mean[K] += Estimate(IC - k, p, K) / kMeanOf;
    limit[K] = mean[K];
    if (K >= firstStress) largestStress = std::max(largestStress, std::fabs(mean[K]));
    for (int k = 0; k < kEstimates; ++k) moves.d[k][K] = mean[K] - Estimate(IC - k, p, K);
  }
  moves.NoneBeyond(n);
  for (int K = 1; K <= n; ++K) {
    if (!tested[K]) continue;
    const double scale = K >= firstStress ? largestStress : std::fabs(mean[K]);
    const double allowed = std::max(DEL * scale, K >= firstStress ? stressFloor : 0.0);
    for (int k = 0; k < kEstimates; ++k)
      if (!(std::fabs(moves.d[k][K]) <= allowed)) return false;
  }
  return true;
}

}  // namespace pave::layered
