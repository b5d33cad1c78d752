// Contact iteration of slabs on a liquid (dense-liquid, Winkler) foundation.
#pragma once

#include "slab_analysis/slab_run.h"

namespace pave::slab {

void LiqMod(SlabRun& r);  // right-hand side of the next solution pass
void DisChe(SlabRun& r);  // convergence check of the deflection iteration (all foundations)
void LiqCon(SlabRun& r);  // reactions, force balance, contact update and the gap tables

// The subgrade reaction of every node (SUBR, a force), FOSUM and SUBSUM for the deflections in F,
// taken in double precision from `solution` where the pass solved so (see SolvedDeflection).
void LiquidReactions(SlabState& s, const std::vector<double>& solution);

}  // namespace pave::slab
