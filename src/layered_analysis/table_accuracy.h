// How close the values of a report table must come to their exact values, and what the errors of
// the integrated responses leave in them.
//
// Each printed value is held on its own terms: within DEL of itself, or within a floor for values
// far below the others of their point: a tenth of DEL (1E-4 for the usual DEL of 1E-3) of the load
// pressure for a stress, of the pressure over the layer's modulus for a strain, and of the deflection
// the load gives at its centre on a half-space of the lowest layer for a deflection. A strain formed
// from near-equal stresses is so held to what the strain needs, not to what its stresses need. Every
// floor is the load's own, never taken from the other points of the call: a point converges, or is
// marked, as it does alone.
//
// A single wheel's table prints each pair's own responses and strains. Under several wheels a row
// prints what the wheels give together at a depth: the summed deflection and vertical stress, the
// principal stresses and the strains formed from them. There each wheel's responses may spend an
// equal share of every value's tolerance, so that a wheel whose integral has settled can stop while
// the others go on.
#pragma once

#include "layered_analysis/cycle_integration.h"
#include "layered_analysis/problem_state.h"
#include "layered_analysis/superposition.h"

namespace pave::layered {

class TableAccuracy : public PrintedAccuracy {
 public:
  // The floor of a value, as a share of DEL of its reference.
  static constexpr double kFloorShare = 0.1;

  // The pairs of a call: pair (radial point or wheel J, depth I) at (J - 1) nz + I - 1. `printed` is
  // 1 (deflection), 5 (also the stresses) or 9 (also the strains). nu and E are the Poisson's ratio and
  // modulus at each depth I (from 1); `deflection` the deflection the floor of the deflections is a
  // share of.
  void Begin(int nr, int nz, int printed, double pressure, double DEL, const double* nu, const double* E,
             double deflection);
  // Under several wheels: where each depth's point lies from wheel J (from 1). Without this call the
  // pairs are the points of a single wheel's table.
  void SeveralWheels(const WheelPlace* places);

  // The floor of a wheel's stresses: the stresses' floor, each wheel's share of it under several.
  double StressFloor() const { return several_ ? stressFloor_ / nr_ : stressFloor_; }

  void Prepare(const CycleIntegration& sums) override;
  bool Accepts(int p, const ResponseMoves& moves, const double* R) const override;
  // The stresses' floor, each wheel's share of it under several wheels; none for the deflection,
  // which is held to DEL of itself, nor where only the deflection is printed.
  double Floor(int p, int K) const override;
  // The strains, where they are printed.
  bool Differences(int) const override { return Last() == 9; }

 private:
  // The last value printed: 1, 5 or 9.
  int Last() const { return printed_ == 1 ? 1 : printed_ == 5 ? 5 : 9; }
  // Whether the errors e of values V[1..last] are within their tolerance, a fraction `share` of it.
  bool Within(const double* V, const double* e, int last, double strainFloor, double share) const;
  bool AcceptsSingle(int p, const ResponseMoves& moves, const double* R) const;
  bool AcceptsSeveral(int p, const ResponseMoves& moves, const double* R) const;
  // What errors d[2..5] of a wheel's stresses (each either way) can leave in the printed values
  // e[2..last] under several wheels, whatever the directions.
  void SeveralWheelErrors(const double* d, int last, double nu, double E, double* e) const;

  int nr_ = 0, nz_ = 0, printed_ = 1;
  bool several_ = false;
  double DEL_ = 0, stressFloor_ = 0, deflectionFloor_ = 0;
  double nu_[kMaxDepths + 1] = {}, E_[kMaxDepths + 1] = {};
  WheelPlace places_[kMaxPoints + 1];
  const CycleIntegration* sums_ = nullptr;
  // Under several wheels: the stress state and the values each depth prints as the sums stand,
  // formed for a depth when a point of it is first tested after Prepare (the summed deflections by
  // Prepare itself).
  void StateOf(int I) const;
  mutable bool stated_[kMaxDepths + 1] = {};
  mutable StressState states_[kMaxDepths + 1];
  mutable double values_[kMaxDepths + 1][10] = {};
};

}  // namespace pave::layered
