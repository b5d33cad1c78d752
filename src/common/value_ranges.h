// The ranges of the physical values of the data files: wide enough for any real pavement, narrow
// enough that the single-precision arithmetic of the analysis programs carries them (no value sinks
// into the denormal range, no product or ratio of two of them leaves the range of single
// precision) and that every report column holds them. The analysis programs refuse a value outside
// its range with a message naming the item and the unit; the editors refuse to save it, with the
// same ranges.
//
// A range is one physical range: its limits are given in English units and hold, converted, in SI
// units too, so that the same pavement is taken alike in either system. The SI limit is the English
// limit converted and rounded to six significant digits; the rounded number is the limit itself, so
// a message quotes exactly what is checked.
#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace pave {

// The unit of a quantity in each system and the number of SI units in one English unit.
struct Unit {
  const char* english = "";
  const char* si = "";
  double siPerEnglish = 1;
  double siAtEnglishZero = 0;  // a scale whose zero differs between the systems (temperatures)
};

namespace unit {

inline constexpr Unit kNone{"", "", 1};
inline constexpr Unit kLength{"in.", "cm", 2.54};
inline constexpr Unit kStress{"psi", "kPa", 6.894757293};
inline constexpr Unit kCompliance{"1/psi", "1/kPa", 1 / 6.894757293};
inline constexpr Unit kUnitWeight{"pcf", "kN/m^3", 0.1570874638};
inline constexpr Unit kSubgradeModulus{"pci", "MN/m^3", 0.2714471376};
inline constexpr Unit kForce{"lb", "kN", 0.004448221615};
// Shear springs of joints: psi, or kN/cm^2 (10,000 kPa) in SI units.
inline constexpr Unit kShearSpring{"psi", "kN/cm^2", 6.894757293e-4};
// Moment springs of joints: in.-lb/in., or cm-kN/cm in SI units.
inline constexpr Unit kMomentSpring{"in.-lb/in.", "cm-kN/cm", 0.004448221615};
inline constexpr Unit kTime{"sec", "sec", 1};
// Temperatures themselves (not their differences): 32 F is 0 C.
inline constexpr Unit kTemperature{"F", "C", 5.0 / 9.0, -160.0 / 9.0};
inline constexpr Unit kAngle{"degrees", "degrees", 1};

}  // namespace unit

// The greatest of a range that has none: any value above its least is taken.
inline constexpr double kNoLimit = std::numeric_limits<double>::infinity();

struct ValueRange {
  double least = 0, greatest = 0;  // in English units; greatest kNoLimit for a range open above
  bool zeroToo = false;            // 0 is taken besides the range (a value the program sets itself, or none)
  Unit unit = unit::kNone;
  bool aboveLeast = false;         // the least itself is not taken: any value above it (a range open above)

  // The limits in the data set's units.
  double Least(bool si) const;
  double Greatest(bool si) const;
  // Whether v, taken to single precision as the analysis programs read it, lies in the range (the
  // limits taken alike).
  bool Holds(double v, bool si) const;
};

// The unit of a range in the data set's units ("in.", "cm"; "IN.", "CM" when upper); empty for a
// number without unit.
std::string UnitName(const ValueRange& r, bool si, bool upper = true);

// The rule a message quotes: "FROM .001 TO 1000 IN.", "0 OR FROM 1 TO 1E+10 PSI", "AT LEAST 0 PCF" for a
// range open above (upper case, as the analysis programs' messages have it) or "from .00254 to 2540
// cm" (as the editors' messages have it).
std::string RangeRule(const ValueRange& r, bool si, bool upper = true);

// A value beyond single precision, which no range takes and the analysis programs cannot hold. One
// above every single value lies where a range open above would take it, so a range's message would
// mislead: the message says it is too large for single precision ("YMS is 1E+39, which is too large
// for single precision", as the programs' reader says of any single value beyond), in the case asked
// for. One below every single value lies below the range too, which its message says.
inline bool BeyondSingle(double v) { return std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()); }
inline bool AboveSingle(double v) { return v > static_cast<double>(std::numeric_limits<float>::max()); }
std::string BeyondSingleVerdict(bool upper = true);

// Why `v`, the value of `item`, lies outside the range, as the editors word it: "CP of load group 1
// is 0 psi, which should be from .001 to 10000 psi" (or "..., which is too large for single
// precision"); nothing when it lies in it.
std::optional<std::string> OutsideRange(const std::string& item, double v, const ValueRange& r, bool si);

namespace range {

// Thicknesses of slabs, of slab layers at their nodes and of foundation layers, and the diameters
// of dowel bars: any, as thin as a thousandth of an inch. None is 0 or below, which leaves a plate
// or a bar without stiffness; far thinner, the cube of the thickness leaves single precision and the
// stiffness solution fails.
inline constexpr ValueRange kThickness{0.001, kNoLimit, false, unit::kLength};
// Thicknesses of the layered system's layers and radii of its loaded areas: any, as thin as a
// thousandth of an inch. How deep the layers and the points may reach is measured in contact radii
// (kThicknessReach, kDepthReach).
inline constexpr ValueRange kLayerThickness{0.001, kNoLimit, false, unit::kLength};
// Lengths of the slab programs that may be 0: the widths of joints, the gaps at dowels and the
// spacing of bars whose number at each node is given. None is below 0.
inline constexpr ValueRange kLength{0, kNoLimit, false, unit::kLength};
// Depths and radial distances of the layered system's response points and the depth and radial
// coordinate of the modulus points of nonlinear layers: at or below the surface, at or off the
// centre of a wheel, as far as any. (The horizontal coordinates and wheel spacings of the layered
// system take any value: the responses at a point however far are those of its distances.)
inline constexpr ValueRange kDepth{0, kNoLimit, false, unit::kLength};
// The coordinates of a slab grid and of its loaded areas take any value (the grid lines of a slab
// increase, which the programs check besides).
// Moduli of the layered system's layers. The ratio of two of them (adjacent layers) stays within
// 1E+10, and a strain (a stress divided by a modulus) within the range.
inline constexpr ValueRange kModulus{1, 1e10, false, unit::kStress};
// The same where 0 stands for a modulus that the program computes (nonlinear and viscoelastic
// layers).
inline constexpr ValueRange kModulusOrZero{1, 1e10, true, unit::kStress};
// Creep compliances: the reciprocals of the moduli.
inline constexpr ValueRange kCompliance{1e-10, 1, false, unit::kCompliance};
// Creep times in seconds: from a millionth of a second to some three centuries. The compliances are
// fitted by exponentials of time over relaxation times taken from these times, which single
// precision carries over the whole span; no pavement is loaded longer.
inline constexpr ValueRange kCreepTime{1e-6, 1e10, false, unit::kTime};
// Moduli of slab layers, of a solid foundation, of the layers of a layered foundation and of dowel
// bars: any above 0, which would leave a plate, a foundation or a bar without stiffness.
inline constexpr ValueRange kSlabModulus{0, kNoLimit, false, unit::kStress, true};
// Contact pressures of wheels: a load presses down. No pressure, or a pull, is no load a pavement
// carries.
inline constexpr ValueRange kPressure{0.001, 10000, false, unit::kStress};
// Pressures of a slab's loaded areas: any, none below 0 (a load upward is a nodal force); an area
// of 0 carries nothing.
inline constexpr ValueRange kAreaPressure{0, kNoLimit, false, unit::kStress};
// The forces and moments at the nodes of a slab and the initial gaps between a slab and its
// foundation take any value.
// Moduli of rupture: any above 0, the stress the stress ratios of the damage analysis divide by.
inline constexpr ValueRange kStrength{0, kNoLimit, false, unit::kStress, true};
// Unit weights of slab layers: any, none below 0, which would pull the slab up.
inline constexpr ValueRange kUnitWeight{0, kNoLimit, false, unit::kUnitWeight};
// Unit weights of the layered system's layers (GAM): any weight, none below 0, which would pull the
// layers above a modulus point up. A geostatic stress beyond single precision ends the run as a data
// error, and a modulus beyond the moduli's range stops it by name.
inline constexpr ValueRange kLayerUnitWeight{0, kNoLimit, false, unit::kUnitWeight};
// Moduli of subgrade reaction: any, 0 for no support; none below 0, which would pull the slab down.
inline constexpr ValueRange kSubgradeModulus{0, kNoLimit, false, unit::kSubgradeModulus};
// Moduli of dowel support: any above 0, the support the bars' springs divide by.
inline constexpr ValueRange kDowelSupport{0, kNoLimit, false, unit::kSubgradeModulus, true};
// Spring constants of joints: any, 0 for none (or, for the shear spring, one that the dowels give).
inline constexpr ValueRange kShearSpring{0, kNoLimit, false, unit::kShearSpring};
inline constexpr ValueRange kMomentSpring{0, kNoLimit, false, unit::kMomentSpring};
// The largest vertical displacement allowed at the check node of a slab (FMAX): any above 0, as large
// as a raft foundation needs. A limit of 0 would stop the deflection iteration at its first pass; a
// direct solution does not use it, but which build iterates depends on the size of its work array,
// so both builds and the editor refuse it alike.
inline constexpr ValueRange kDisplacementLimit{0, kNoLimit, false, unit::kLength, true};
// Factors that scale the foundation's stiffness (the foundation adjustment factors): any above 0; at
// 0 or below the foundation would carry nothing, or pull.
inline constexpr ValueRange kFactor{0, kNoLimit, false, unit::kNone, true};
// The tolerance of the slab programs' iterations (DEL): any above 0, a loose one ending them early; a
// tolerance of 0 or below is never met, and the contact cycles would end at their count unsaid.
inline constexpr ValueRange kTolerance{0, kNoLimit, false, unit::kNone, true};
// The temperature difference of a slab (TEMP) and its coefficient of thermal expansion (CT) take any
// value: their product curls the slab, up or down by its sign.

// The moving load and the modulus points of the nonlinear layers. A duration of 0 is a stationary
// load, one below 0 a stationary load fitted by a series as though its temperatures differed, and one
// above the least of this range a moving load; between 0 and that least the responses are collected
// but never turned into a moving load's, so no table would be written (LoadDurationHolds).
inline constexpr ValueRange kMovingLoadDuration{0.0001, 1e10, false, unit::kTime};
// The slope of load distribution moves a modulus point away from the load by the slope times its
// depth: from straight down (0) to a spread far flatter than any pavement's (10 across per 1 down).
// Below 0 it would move the point by a negative distance; far above 10 the modulus points leave
// single precision, which would end the run as a data error that does not name SLD.
inline constexpr ValueRange kLoadSpread{0, 10, false, unit::kNone};
// The most iterations of the nonlinear moduli (ITENOL) is any whole number: the analysis makes 20 at
// most, and from 2 down every one updates the moduli once. The radial coordinate of the modulus
// points, RCNOL, is a kLength where a single wheel uses it.
// The layered system's temperatures, nonlinear constants, traffic and damage coefficients.
// Temperatures of the asphalt layers and the reference temperatures of their creep tests: any
// temperature, none below absolute zero (-459.67 F, -273.15 C). However far a temperature lies from
// the reference, its shift factor carries the compliances to their own limits (the glassy one at 0
// time, the one the series reaches at infinite time).
inline constexpr ValueRange kLayerTemperature{-459.67, kNoLimit, false, unit::kTemperature};
// The coefficient of earth pressure at rest (K0): any, none below 0, which would turn the pressure
// at rest to a pull. The slopes K3 and K4 of a clay's law take any value: a modulus the law gives
// outside the moduli's range stops the iteration by name.
inline constexpr ValueRange kEarthPressureAtRest{0, kNoLimit, false, unit::kNone};
// The greatest modulus of a clay layer (EMAX): a cap on its modulus, so as a modulus at least the
// least modulus of a layer; a cap far above any modulus (1E+15) leaves the law uncut.
inline constexpr ValueRange kModulusCap{1, 1e30, false, unit::kStress};
// The least modulus of a clay layer (EMIN): a floor, 0 for none. A floor below 0 would let the law
// carry the modulus below 0; one above the moduli's range would put the layer beyond it.
inline constexpr ValueRange kModulusFloor{0, 1e10, false, unit::kStress};
// The coefficient K1 of a nonlinear layer's law: the modulus the law gives at a bulk stress of one
// psi or kPa (granular), or at the break point (clay). As a modulus it lies in the moduli's range;
// at 0 or below the law gives no modulus at all.
inline constexpr ValueRange kLawModulus{1, 1e10, false, unit::kStress};
// The angle of internal friction of a granular layer (PHI), in degrees in either system: from 0
// (taken as 90, which keeps the horizontal stresses only from turning to tension) to 90. A negative
// angle turns the Mohr-Coulomb limits upside down.
inline constexpr ValueRange kFrictionAngle{0, 90, false, unit::kAngle};
// A PHI above 90 stands for the layer's least modulus instead (the switch is 90 in either system, so
// only the greatest of this range applies): no unbound granular layer is a million psi stiff; a
// layer that stiff is bound, and its modulus depends on no stress.
inline constexpr ValueRange kGranularLeastModulus{90, 1e6, false, unit::kStress};
// The relaxation factor of the nonlinear iteration (RELAX): each pass moves a modulus this part of
// the way to the modulus its stresses give; smaller factors damp moduli that diverge, and 0 keeps the
// assumed moduli. Above 1 it overshoots, and a modulus falling fast is carried below 0; below 0 it
// moves away from the modulus its stresses give.
inline constexpr ValueRange kRelaxation{0, 1, false, unit::kNone};
// Load repetitions of a load group in one period: any count, none below 0; damage ratios beyond
// double precision end the run by name.
inline constexpr ValueRange kRepetitions{0, kNoLimit, false, unit::kNone};
// The coefficient of a permanent-deformation criterion (FT4), the allowable repetitions at a strain
// of 1, taken as widely as the fatigue coefficient: the published criteria lie far inside; at 0 or
// below no repetition is allowed at all.
inline constexpr ValueRange kDeformationCoefficient{1e-20, 1e20, false, unit::kNone};
// The coefficient of a fatigue criterion (FT1), the allowable repetitions at a strain of 1 and a
// modulus of 1 psi or kPa: the published criteria lie from some 1E-14 (a law of the strain alone)
// to some 10 (moduli in kPa), well inside; at 0 or below no repetition is allowed at all.
inline constexpr ValueRange kFatigueCoefficient{1e-20, 1e20, false, unit::kNone};
// The exponents of the strain in both criteria (FT2, FT5): the allowable repetitions fall with the
// strain's power, from 3 to 6 in the published criteria; 0 makes them independent of the strain.
// Below 0 they would rise with it, and a point without strain would allow no repetition at all; at
// 10 the strains of a pavement (1E-6 and up) give counts up to some 1E+80, which the analysis counts
// in double precision (past single precision from about 1E-4 on).
inline constexpr ValueRange kStrainExponent{0, 10, false, unit::kNone};
// The exponent of the modulus in the fatigue criterion (FT3): 0 for a law of the strain alone, up
// to about 2.4 in the published criteria. At 10 the moduli of a pavement make a factor as small as
// 1E-70, counted in double precision too; a criterion that steep has a coefficient FT1 to match, or
// its damage ratios pass what the report prints, which the analysis tells.
inline constexpr ValueRange kModulusExponent{0, 10, false, unit::kNone};

}  // namespace range

// How deep the layered analysis reaches, in contact radii of the smallest loaded area (CR): a depth
// point, a modulus point and (in a damage analysis, whose depths are the interfaces) the top of the
// lowest layer lie at most kDepthReach radii deep. The integration takes the first interval of its
// variable in four points, and from some 30000 radii down the exponential decay of every integrand
// puts them all beyond the double range: the responses come out 0. Without a damage analysis the top
// of the lowest layer lies at most kThicknessReach radii deep: single precision normalises every
// depth by it and loses the layers above it beyond.
inline constexpr double kDepthReach = 20000;
inline constexpr double kThicknessReach = 1e6;
// The deepest a depth may lie `radii` contact radii cr down: their product taken to single
// precision, as a depth typed there is read, so that 20000 radii of 2.54 cm reach 50800 cm itself.
float ReachLimit(double radii, float cr);

// DUR: 0 or less (a stationary load), or a moving load's duration in kMovingLoadDuration above its
// least; taken, like Holds, in single precision.
bool LoadDurationHolds(double dur);
// The rule a message quotes: "0 OR LESS, OR ABOVE .0001 TO 1E+10 SEC" in the case asked for.
std::string LoadDurationRule(bool upper = true);

// PHI of a granular layer: an angle in kFrictionAngle, or above its 90 a least modulus up to the
// greatest of kGranularLeastModulus; taken, like Holds, in single precision.
bool FrictionAngleHolds(double phi, bool si);
// The rule a message quotes: "FROM 0 TO 90 DEGREES, OR ABOVE 90 A LEAST MODULUS UP TO 1000000 PSI"
// (upper case, as the analysis programs' messages have it) or in lower case, as the editors' have it.
std::string FrictionAngleRule(bool si, bool upper = true);

}  // namespace pave
