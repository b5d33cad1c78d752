/*
 * Works out the limits of value ranges in English or SI units and checks values against them in
 * single precision. It also words the rules and messages for the analysis programs in upper case
 * and for the editors in lower case. Least and Greatest feed both Holds and RangeRule, so a
 * message quotes the very limit that was checked. Load durations and friction angles each join two
 * ranges under a rule of their own.
 */
#include "common/value_ranges.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "common/number_format.h"

namespace pave {

namespace {

// An English limit in SI units: converted, then rounded to six significant digits.
double InSi(double english, const Unit& u) {
  const double si = english * u.siPerEnglish + u.siAtEnglishZero;
  // A factor of 1, a limit of 0, or kNoLimit (infinity times a factor is still infinity) comes
  // back unchanged, so no infinity reaches snprintf.
  if (si == english) return english;
  char text[32];
  // "%.5e" keeps one digit before the point and five after, six significant digits: 0.001 in.
  // becomes 0.00254, printed "2.54000e-03".
  std::snprintf(text, sizeof text, "%.5e", si);
  return std::strtod(text, nullptr);
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

double ValueRange::Least(bool si) const { return si ? InSi(least, unit) : least; }
double ValueRange::Greatest(bool si) const { return si ? InSi(greatest, unit) : greatest; }

bool ValueRange::Holds(double v, bool si) const {
  // Written as a negated test so that NaN fails too, and values past float range never reach the
  // cast.
  if (!(std::fabs(v) <= std::numeric_limits<float>::max())) return false;
  const float f = static_cast<float>(v);
  const float least = static_cast<float>(Least(si));
  // Both sides are compared as floats, as the programs read them; zeroToo takes 0 even where the
  // range lies above it.
  return (zeroToo && f == 0) || ((aboveLeast ? f > least : f >= least) && f <= static_cast<float>(Greatest(si)));
}

std::string UnitName(const ValueRange& r, bool si, bool upper) {
  const std::string name = si ? r.unit.si : r.unit.english;
  return upper ? Upper(name) : name;
}

std::string RangeRule(const ValueRange& r, bool si, bool upper) {
  const std::string least = BareStr(static_cast<float>(r.Least(si)));
  const std::string unit = UnitName(r, si, upper);
  std::string range;
  // Tested on the English greatest, which holds for SI too, since an infinite limit stays infinite
  // when converted.
  if (r.greatest == kNoLimit) {
    range = (r.aboveLeast ? (upper ? "ABOVE " : "above ") : (upper ? "AT LEAST " : "at least ")) + least;
  } else {
    const std::string greatest = BareStr(static_cast<float>(r.Greatest(si)));
    range = (upper ? "FROM " : "from ") + least + (upper ? " TO " : " to ") + greatest;
  }
  if (!unit.empty()) range += " " + unit;
  if (!r.zeroToo) return range;
  return (upper ? "0 OR " : "0 or ") + range;
}

std::string BeyondSingleVerdict(bool upper) {
  const std::string verdict = "which is too large for single precision";
  return upper ? Upper(verdict) : verdict;
}

std::optional<std::string> OutsideRange(const std::string& item, double v, const ValueRange& r, bool si) {
  if (r.Holds(v, si)) return std::nullopt;
  // Only values above the float range get this verdict. Values below it fall through to the range
  // message, which says they are too low.
  if (AboveSingle(v)) return item + " is " + BareStr(v) + ", " + BeyondSingleVerdict(false);
  const std::string unit = UnitName(r, si, false);
  return item + " is " + BareStr(v) + (unit.empty() ? "" : " " + unit) + ", which should be " + RangeRule(r, si, false);
}

// The product is formed in double and rounded to float only once.
float ReachLimit(double radii, float cr) { return static_cast<float>(radii * static_cast<double>(cr)); }

bool LoadDurationHolds(double dur) {
  if (!(std::fabs(dur) <= std::numeric_limits<float>::max())) return false;
  const float f = static_cast<float>(dur);
  const ValueRange& moving = range::kMovingLoadDuration;
  // Any duration at or below 0 is stationary; a moving one must lie strictly above the least.
  return f <= 0 || (f > static_cast<float>(moving.least) && f <= static_cast<float>(moving.greatest));
}

std::string LoadDurationRule(bool upper) {
  const ValueRange& moving = range::kMovingLoadDuration;
  const std::string rule = "0 or less, or above " + BareStr(static_cast<float>(moving.least)) + " up to " +
                           BareStr(static_cast<float>(moving.greatest)) + " " + UnitName(moving, false, false);
  return upper ? Upper(rule) : rule;
}

bool FrictionAngleHolds(double phi, bool si) {
  if (range::kFrictionAngle.Holds(phi, si)) return true;
  if (!(std::fabs(phi) <= std::numeric_limits<float>::max())) return false;
  const float f = static_cast<float>(phi);
  // The switch at 90 is the same in both systems, and angles from 0 to 90 have already returned
  // true above.
  return f > static_cast<float>(range::kFrictionAngle.greatest) &&
         f <= static_cast<float>(range::kGranularLeastModulus.Greatest(si));
}

std::string FrictionAngleRule(bool si, bool upper) {
  const std::string greatest = BareStr(static_cast<float>(range::kGranularLeastModulus.Greatest(si)));
  return RangeRule(range::kFrictionAngle, si, upper) +
         (upper ? ", OR ABOVE 90 A LEAST MODULUS UP TO " : ", or above 90 a least modulus up to ") + greatest + " " +
         UnitName(range::kGranularLeastModulus, si, upper);
}

}  // namespace pave
