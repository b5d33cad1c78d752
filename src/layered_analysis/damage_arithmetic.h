// Damage arithmetic of the layered analysis: allowable load repetitions from the critical strains by
// the power laws with the coefficients FT, damage ratios, and the design life in years from the
// yearly damage sums.
#pragma once

#include <span>

namespace pave::layered {

// Allowable repetitions stored for a strain of exactly 0 (no damage).
inline constexpr float kNoDamageRepetitions = 1e30f;

// The allowable repetitions are kept in double precision: the power laws give counts far beyond
// single precision for coefficients inside their ranges (a strain exponent of 10 on a strain of
// 1E-4 alone gives 1E+40, a modulus exponent of 10 on 450000 psi 3E-57). A count that single
// precision holds is that count taken to single precision, as the report has always shown it; 0 or
// an infinity stands for a count beyond what a double holds (AllowableHeld).

// Bottom tension: FT1 * |strain|^-FT2 * E^-FT3. A strain of 0 gives kNoDamageRepetitions.
double AllowableTension(float ft1, float ft2, float ft3, float strain, float modulus);

// Top compression: FT4 * |strain|^-FT5.
double AllowableCompression(float ft4, float ft5, float strain);

// Whether an allowable number is a count the report can print: a normal double.
bool AllowableHeld(double allowable);

// Whether single precision holds an allowable number (the report then prints it as a single).
bool AllowableSingle(double allowable);

// Damage ratio of `repetitions` load repetitions against the allowable number, in single precision
// (an infinity when it lies beyond); 0 when the strain was 0.
float DamageRatio(float repetitions, double allowable, float strain);

// The yearly summary: the largest of all sums, and the design life 1 / largest (single precision).
// `unlimited` is true when every sum is 0: no damage, and no finite design life.
struct DesignLife {
  float largest = 0;
  float years = 0;
  bool unlimited = false;
};
DesignLife DesignLifeOf(std::span<const float> sums);

}  // namespace pave::layered
