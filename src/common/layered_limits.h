// Limits of the layered analysis that its data file must keep within besides the sizes of its lists,
// held alike by the analysis program and by the editor that writes the file.
#pragma once

#include <cmath>
#include <limits>
#include <vector>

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

// The load code LOAD as its wheels are laid out: 0 a single wheel, 1 dual wheels, 3 tridem axles, and
// any other code tandem axles (2).
inline int LaidOutLoad(int load) { return load == 0 || load == 1 || load == 3 ? load : 2; }

// Whether a load group of a damage analysis takes the halfway pass, its response points halfway
// between two axles, and so its differential strains: a code above 1 (tandem and tridem axles, and
// the codes above 3 laid out as tandem). A code below 0 is laid out as tandem axles too, but takes no
// halfway pass.
inline bool HalfwayPassOf(int load) { return load > 1; }

// A wheel of a group of several, where it stands on the surface.
struct WheelSpot {
  float x = 0, y = 0;
};

// The wheels of a group of several (LOAD not 0), in their order: dual wheels YW apart (LOAD 1), else
// two axles XW apart (three for LOAD 3), single or dual.
inline std::vector<WheelSpot> WheelsOf(int load, float xw, float yw) {
  const int laid = LaidOutLoad(load);
  if (laid == 1) return {{0, 0}, {0, yw}};
  std::vector<WheelSpot> w;
  if (yw == 0) {
    w = {{0, 0}, {xw, 0}};
    if (laid == 3) w.push_back({2 * xw, 0});
  } else {
    w = {{0, 0}, {0, yw}, {xw, 0}, {xw, yw}};
    if (laid == 3) w.insert(w.end(), {{2 * xw, 0}, {2 * xw, yw}});
  }
  return w;
}

// The wheels halfway between the axles, half an axle spacing either side of the first response point
// (x1), that a damage analysis of several axles takes as well; none for a group without a halfway pass
// or without a damage analysis.
inline std::vector<WheelSpot> HalfwayWheelsOf(int load, float xw, float yw, float x1, bool damage) {
  if (!HalfwayPassOf(load) || !damage) return {};
  const float hm = x1 - xw / 2.0f, hp = x1 + xw / 2.0f;
  if (yw == 0) return {{hm, 0}, {hp, 0}};
  return {{hm, 0}, {hm, yw}, {hp, 0}, {hp, yw}};
}

// The distance of a point from a wheel, from the differences of their coordinates, as the radial
// coordinate the point has under that wheel; then in single precision, where a distance beyond the
// largest single value (it rounds up from half a unit above it) has none and is infinite.
inline double WheelDistance(double dx, double dy) { return std::sqrt(std::pow(dy, 2) + std::pow(dx, 2)); }
inline float SingleDistance(double d) {
  return d < 0x1.ffffffp+127 ? static_cast<float>(d) : std::numeric_limits<float>::infinity();
}
inline float SingleDistance(float x, float y, WheelSpot w) {
  return SingleDistance(WheelDistance(static_cast<double>(x) - w.x, static_cast<double>(y) - w.y));
}
// The radial coordinate of a response point under a wheel holds the rule of every radial coordinate.
inline bool WheelReachHolds(float x, float y, WheelSpot w, float cr) {
  return RadialReachHolds(SingleDistance(x, y, w), cr);
}
// Why, after the wheel.
inline constexpr const char* kWheelReachWhy =
    "farther out the distance / CR lies beyond single precision, and the integration has no distance to work with";

// The first of a group's wheels a response point (x, y) lies too far from, or none; the item named
// is the coordinate that takes the point farther from it.
struct FarWheel {
  int wheel = 0;  // 1 on, in the order of WheelsOf then HalfwayWheelsOf
  WheelSpot at;
  bool alongY = false;  // YPT rather than XPT
};
inline bool FirstFarWheel(float x, float y, const std::vector<WheelSpot>& wheels, float cr, FarWheel& far) {
  for (std::size_t j = 0; j < wheels.size(); ++j) {
    if (WheelReachHolds(x, y, wheels[j], cr)) continue;
    far.wheel = static_cast<int>(j) + 1;
    far.at = wheels[j];
    far.alongY = std::fabs(static_cast<double>(y) - wheels[j].y) > std::fabs(static_cast<double>(x) - wheels[j].x);
    return true;
  }
  return false;
}

// The wheels beside which a group of dual wheels places the modulus points of its nonlinear layers:
// the group's first two, YW apart, whatever its axles.
inline std::vector<WheelSpot> ModulusWheelsOf(float yw) { return {{0, 0}, {0, yw}}; }

// Where a group of dual wheels takes the modulus of a nonlinear layer ZCNOL deep: XPTNOL and YPTNOL
// each moved SLD * ZCNOL out, in single precision (infinite where that leaves it).
inline WheelSpot DualModulusPoint(float xptnol, float yptnol, float sld, float zcnol) {
  return {xptnol + sld * zcnol, yptnol + sld * zcnol};
}

// The first of the two wheels a dual group's modulus point of a nonlinear layer lies too far from, in
// contact radii of the group, or none; the item named is XPTNOL, or YPTNOL where `far.alongY`.
inline bool FirstFarModulusWheel(WheelSpot point, float yw, float cr, FarWheel& far) {
  return FirstFarWheel(point.x, point.y, ModulusWheelsOf(yw), cr, far);
}

}  // namespace pave
