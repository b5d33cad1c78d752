// Contact iteration of slabs on a liquid (dense-liquid, Winkler) foundation.
#pragma once

#include "slab_analysis/slab_run.h"

namespace pave::slab {

void LiqMod(SlabRun& r);  // right-hand side of the next solution pass
void DisChe(SlabRun& r);  // convergence check of the deflection iteration (all foundations)
void LiqCon(SlabRun& r);  // reactions, force balance, contact update and the gap tables

// The subgrade reaction of every node (SUBR, a force), FOSUM and SUBSUM for the deflections in F, or
// in `w` (equation order, 1-based) where the solution is taken in double precision.
void LiquidReactions(SlabState& s, const double* w = nullptr);

}  // namespace pave::slab
