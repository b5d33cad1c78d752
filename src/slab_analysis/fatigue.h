// Fatigue damage of the slab layers: cracking index per period and load group, design life.
#pragma once

#include "slab_analysis/slab_run.h"

namespace pave::slab {

// Allowed repetitions for the stress ratio SR; nothing when the stress causes no damage. A ratio
// beyond the curve's reach allows a count as small as double precision holds (0 below it).
std::optional<double> AllowedRepetitions(double ndama, float SR, float f1, float f2);
// The cracking index of `repetitions` against `allowed`: 0 for no repetitions or a count without
// end, infinite for 0 allowed repetitions.
double CrackingIndex(double repetitions, double allowed);
// The design life in years of a sum of cracking indexes: 1000 without damage.
float LifeInYears(float sumci);
// Cracking index of the current period and load group, after StrOut. An index, or a sum of them,
// beyond single precision stops the problem, naming the stress, the modulus of rupture and the
// repetitions that make it.
void FatigueStep(SlabRun& r);
// Sum of cracking index and design life at the end of a problem.
void DesignLife(SlabRun& r);

}  // namespace pave::slab
