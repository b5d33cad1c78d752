// What the integration cycles leave when the per-cycle test has not settled within ICL cycles. At a
// point beyond the loaded area the integration variable is m r, and each cycle spans the interval
// between neighbouring zeros of J0 and J1 of it: the partial sums then swing about their limit with
// an amplitude that changes slowly, once every four cycles. Their mean over neighbours two cycles
// apart, taken four times over, follows the limit; the mean of four such estimates in a row is the
// response once nine estimates, over eight cycles, lie within DEL of it: a displacement within DEL of
// itself, each stress within DEL of the largest stress at the point. Where they do not, or where the
// point lies closer to the load than twice its radius (a slower beat of J1(m a) with J0(m r) would let
// the estimates drift unseen), or where too few cycles were allowed, the response has not converged.
//
// The partial sums are kept in double precision: far out they swing about a limit many times smaller
// than their swing.
#pragma once

#include <memory>

namespace pave::layered {

// How far the responses of a point have lately moved: the differences d[k][K] of the values it takes
// from their latest partial sums, or from the latest estimates of their limit (K = 1..5).
struct ResponseMoves {
  static constexpr int kMost = 9;
  int count = 0;
  double d[kMost][6];  // rows 0..count-1 hold the moves; unset beyond

  // Moves of 0 for the responses after the first n of each row in use.
  void NoneBeyond(int n) {
    for (int k = 0; k < count; ++k)
      for (int K = n + 1; K <= 5; ++K) d[k][K] = 0;
  }
};

class IntegrationTail {
 public:
  // The cycles whose partial sums the estimate uses: from the first that ends on a zero of the
  // Bessel functions (breakpoint 9), seventeen in a row.
  static constexpr int kFirstCycle = 9;
  static constexpr int kKept = 17;
  // Points at least this many contact radii from the load's centre.
  static constexpr float kLeastRadii = 2.0f;

  // Room for `pairs` pairs of `responses` responses each. Nothing is cleared: a partial sum is read
  // only after it was recorded in the same integration.
  IntegrationTail(int pairs, int responses);

  // The partial sum of response K (1-based) of pair p (0-based) after the cycle at `place`
  // (Place(IC)).
  void Record(int place, int p, int K, double sum) { sums_[Slot(0, p, K) + place] = sum; }
  double Sum(int IC, int p, int K) const { return sums_[Slot(IC, p, K)]; }
  // The partial sums of response K of pair p, cycle IC at Place(IC): going back a cycle is going
  // back a place, from place 0 to place kKept - 1.
  const double* Sums(int p, int K) const { return &sums_[Slot(0, p, K)]; }
  static int Place(int IC) { return IC % kKept; }

  // After the last cycle IC: true when the estimates of the responses K = 1..n of pair p have
  // settled. Responses from `firstStress` on are stresses, measured against the largest of them or
  // within `stressFloor`; those before it each against itself. `tested[K]` false exempts response K from the test (it
  // still gets its estimate). The estimates go to limit[1..n], and their differences from the
  // latest estimates to `moves`.
  bool Settled(int IC, int p, int n, int firstStress, float DEL, double stressFloor, const bool* tested,
               double* limit, ResponseMoves& moves) const;

 private:
  int Slot(int IC, int p, int K) const { return ((p * responses_ + (K - 1)) * kKept) + IC % kKept; }
  double Estimate(int IC, int p, int K) const;

  int responses_;
  std::unique_ptr<double[]> sums_;
};

}  // namespace pave::layered
