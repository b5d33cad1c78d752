// A cut band's deflection iteration carried on to where it is heading, and the change of the whole
// solution between its comparisons.
#pragma once

#include <vector>

namespace pave::slab {

class SlabRun;

// A cut band's iteration that contracts slowly is carried on to where it is heading: once the
// change of the check node has shrunk by no more than kSlowContraction at two comparisons running,
// every kHeadingWindow + 1 comparisons the solution moves to the combination of the last ones whose
// changes cancel best (reduced rank extrapolation), and the iteration goes on from there. Iterations
// that contract faster run as they are.
inline constexpr double kSlowContraction = 0.5;
inline constexpr int kHeadingWindow = 4;
struct Extrapolation {
  std::vector<std::vector<double>> iterates;  // solutions at the comparisons since the last move
  std::vector<float> changes;                 // the check node's changes at those comparisons
};
// The point a linear iteration heads for, from its iterates y[0 .. k + 1] (each 1-based, entry 0
// unused): the combination sum g_i y[i + 1], sum g_i = 1, whose changes sum g_i (y[i + 1] - y[i])
// are least. False when the changes leave no such combination.
bool HeadedFor(const std::vector<std::vector<double>>& y, std::vector<double>& s);

// The largest change of a vertical deflection since the last comparison, and the largest vertical
// deflection; the solution in F becomes the one compared with next.
struct ComparedChange {
  float change = 0, scale = 0;
};
ComparedChange CompareSolution(SlabRun& r);
// At a comparison of an iteration that goes on: the solution in F carried on where the iteration
// contracts slowly.
void Extrapolate(SlabRun& r);

}  // namespace pave::slab
