// Report tables of the responses: SINOUT for a single wheel (every radial coordinate and depth),
// MULOUT for one response point under several wheels; both replace the vertical stress at the surface
// by its boundary value and, in a damage analysis, pick the critical strain at every damage depth.
// A row whose responses did not converge (ProblemState::OPEN) says so; the marks are cleared.
#pragma once

#include "layered_analysis/run_context.h"

namespace pave::layered {

// Written beside a table row, or a damage line, whose responses did not converge to DEL within ICL
// integration cycles.
inline constexpr const char* kNotConverged = "  NOT CONVERGED";

// Ends a table row or damage line, marked (and counted for the run's closing message) when its
// responses did not converge.
void EndRow(LineWriter& w, ProblemState& s, bool open);

void SINOUT(RunContext& c);
void MULOUT(RunContext& c);

}  // namespace pave::layered
