// Least squares with every unknown 0 or more: the x >= 0 that makes |sum of x[k] * columns[k] - b| least,
// by the active-set method of Lawson and Hanson in double precision. Columns that add nothing to those
// already in use (a column of zeros, one that repeats another) keep their unknown at 0.
#pragma once

#include <vector>

namespace pave::layered {

// columns[k] holds column k, each as long as b.
std::vector<double> NonNegativeLeastSquares(const std::vector<std::vector<double>>& columns, const std::vector<double>& b);

}  // namespace pave::layered
