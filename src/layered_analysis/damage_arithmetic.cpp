#include "layered_analysis/damage_arithmetic.h"

#include <cmath>
#include <limits>

namespace pave::layered {

namespace {

// coefficient * |strain|^-strainExponent * modulus^-modulusExponent. Each power and the product in
// double precision; where a power or the product leaves the range of a double, the count is formed
// from its logarithm, so that two powers beyond it in opposite directions still give the count they
// make together. Past a double's range: an infinity (or 0 below it).
double PowerLaw(float coefficient, float strain, float strainExponent, float modulus, float modulusExponent) {
  const double c = coefficient;
  const double a = std::pow(std::fabs(static_cast<double>(strain)), -static_cast<double>(strainExponent));
  const double b = std::pow(static_cast<double>(modulus), -static_cast<double>(modulusExponent));
  const double product = c * a * b;
  if (std::isnormal(a) && std::isnormal(b) && std::isnormal(product)) return product;
  const double log10Count = std::log10(c) - strainExponent * std::log10(std::fabs(static_cast<double>(strain))) -
                            modulusExponent * std::log10(static_cast<double>(modulus));
  if (!(log10Count <= std::log10(std::numeric_limits<double>::max()))) return std::numeric_limits<double>::infinity();
  if (log10Count < std::log10(std::numeric_limits<double>::min())) return 0;
  return std::pow(10.0, log10Count);
}

// A count that single precision holds, taken to single precision.
double Held(double count) { return AllowableSingle(count) ? static_cast<float>(count) : count; }

}  // namespace

bool AllowableHeld(double allowable) { return std::isnormal(allowable) && allowable > 0; }

bool AllowableSingle(double allowable) {
  return allowable >= std::numeric_limits<float>::min() && allowable <= std::numeric_limits<float>::max();
}

double AllowableTension(float ft1, float ft2, float ft3, float strain, float modulus) {
  if (strain == 0.0f) return kNoDamageRepetitions;
  return Held(PowerLaw(ft1, strain, ft2, modulus, ft3));
}

double AllowableCompression(float ft4, float ft5, float strain) {
  if (strain == 0.0f) return kNoDamageRepetitions;
  return Held(PowerLaw(ft4, strain, ft5, 1.0f, 0.0f));
}

float DamageRatio(float repetitions, double allowable, float strain) {
  if (strain == 0.0f) return 0.0f;
  // Where the count is a single, the double quotient taken to single precision is the single quotient.
  const double ratio = static_cast<double>(repetitions) / allowable;
  if (!(std::fabs(ratio) <= std::numeric_limits<float>::max())) return std::numeric_limits<float>::infinity();
  return static_cast<float>(ratio);
}

DesignLife DesignLifeOf(std::span<const float> sums) {
  DesignLife d;
  for (const float s : sums) {
    if (s > d.largest) d.largest = s;
  }
  if (d.largest > 0.0f) {
    d.years = 1.0f / d.largest;
  } else {
    d.unlimited = true;
  }
  return d;
}

}  // namespace pave::layered
