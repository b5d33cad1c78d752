// The codes of a slab data set that the slab programs test only against a few values, and what
// every other value of them stands for: one reading for the analysis programs, the slab editor's
// checks, forms and tables alike.
#pragma once

namespace pave::slab_code {

// The damage analysis (NDAMA): 0 none, 1 and 3 by the PCA criteria, 2 by the user's fatigue
// coefficients F1 and F2; any other code is taken as 2.
inline double DamageAnalysis(double ndama) { return ndama == 0 || ndama == 1 || ndama == 3 ? ndama : 2; }

// Whether a damage analysis uses the user's fatigue coefficients F1 and F2.
inline bool UsesFatigueCoefficients(double ndama) { return DamageAnalysis(ndama) == 2; }

// Whether a damage analysis compares the stresses at three points (NDAMA taken as 2 or 3), which
// NPRINT = 3 gives.
inline bool ComparesThreePoints(double ndama) {
  const double law = DamageAnalysis(ndama);
  return law == 2 || law == 3;
}

// Why a code that the analysis tests both as "not 0" and as "= 1" takes no value but 0 and 1, as the
// messages of the programs (in upper case) and of the editor say it.
inline constexpr const char* kInputParts =
    "any other code would take the gaps of the problem before but not its precompressions";
inline constexpr const char* kBondParts = "any other code would bond the layers in the stiffness but not in the stresses";
inline constexpr const char* kUnitsPart = "any other code would convert some values to SI units and leave others";

// A code read as yes or no (NTEMP curling, NWT the slab weight): any code but 0 says yes.
inline bool Yes(double code) { return code != 0; }

// The lowest and highest whole number the editor holds in its 16-bit fields: a code the programs
// take any whole number for (NDAMA, MDPO) is taken within these, as the editor keeps it.
inline constexpr double kLeastWhole = -32768;
inline constexpr double kGreatestWhole = 32767;
inline bool HeldWhole(double code) { return code >= kLeastWhole && code <= kGreatestWhole && code == static_cast<int>(code); }

}  // namespace pave::slab_code
