// Report tables of the responses: SINOUT for a single wheel (every radial coordinate and depth),
// MULOUT for one response point under several wheels; both replace the vertical stress at the surface
// by its boundary value and, in a damage analysis, pick the critical strain at every damage depth.
// A row whose responses did not converge (ProblemState::OPEN) says so; a row without responses
// (ProblemState::LOST) gets its coordinates and kNoResult, and in a damage analysis, whose critical
// strains it would leave unknown, the problem stops after the table naming it; the marks are cleared.
#pragma once

#include "layered_analysis/run_context.h"

namespace pave::layered {

// Written beside a table row, or a damage line, whose responses did not converge to DEL within ICL
// integration cycles.
inline constexpr const char* kNotConverged = "  NOT CONVERGED";

// Written in a table row, after the point's coordinates, in place of responses that have none: the
// layer constants of the frictionless interfaces cannot be solved at some value of m H the point's
// integration needs.
inline constexpr const char* kNoResult =
    "  NO RESULT: THE LAYER CONSTANTS OF THE FRICTIONLESS INTERFACES CANNOT BE SOLVED FOR THIS POINT";

// Ends a table row or damage line, marked (and counted for the run's closing message) when its
// responses did not converge.
void EndRow(LineWriter& w, ProblemState& s, bool open);

void SINOUT(RunContext& c);
void MULOUT(RunContext& c);

}  // namespace pave::layered
