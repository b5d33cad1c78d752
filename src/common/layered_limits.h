// Limits of the layered analysis that its data file must keep within besides the sizes of its lists,
// held alike by the analysis program and by the editor that writes the file.
#pragma once

#include <cmath>
#include <limits>

namespace pave {

// The damage code NDAMA: 0 no damage analysis, 1 one with a summary printout, 2 one with a detailed
// printout. No other code has a meaning of its own (a negative one would run the damage steps
// without their records), so none is taken. The rule as the messages give it (upper-cased by the
// analysis program).
inline constexpr const char* kDamageCodeRule =
    "0, 1 or 2 (no damage analysis, or one with a summary or a detailed printout): no other code has a meaning";

// The damage analysis counts the allowable repetitions at 12 damage depths at most: NLBT + NLTC.
inline constexpr int kMostDamageDepths = 12;

// The temperatures of the viscoelastic layers are kept by layer number, for layers 1 to 12.
inline constexpr int kMostViscoelasticLayerNumber = 12;

// The creep times of the viscoelastic layers serve as the retardation times of their Dirichlet
// series under a stationary load (DUR 0 or below) whose duration is below 0, or whose temperatures
// differ from the layers' reference temperatures. The series then has a term for each creep time and
// one of infinite retardation besides, and it holds 15 terms at most, so 14 creep times at most.
inline constexpr int kMostCreepTimesAsRetardationTimes = 14;

inline bool CreepTimesServeAsRetardationTimes(float dur, bool temperatures_differ) {
  return dur < 0.0f || (dur == 0.0f && temperatures_differ);
}

// A radial coordinate is taken in contact radii of its load group, RC / CR in single precision, and
// every distance of the integration follows from that ratio: a ratio beyond the largest single value
// has none, so the coordinate cannot be more than that many contact radii out. Below it the responses
// fall off towards 0 as they should.
inline bool RadialReachHolds(float rc, float cr) {
  return std::fabs(rc / cr) <= std::numeric_limits<float>::max();
}
// The rule as the messages give it after "be" (upper-cased by the analysis program), the contact
// radius's group and value following.
inline constexpr const char* kRadialReachRule = "at most 3.402823E+38 times the contact radius (CR) of load group";
// Why, after the contact radius.
inline constexpr const char* kRadialReachWhy =
    "farther out RC / CR lies beyond single precision, and the integration has no distance to work with";

}  // namespace pave
