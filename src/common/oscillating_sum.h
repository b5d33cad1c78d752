// The limit of a sequence of partial sums that oscillates about it with an amplitude that changes
// slowly, as the partial sums of a Hankel integral taken between the zeros of its Bessel function
// do: the mean of neighbouring partial sums half an oscillation apart, taken four times over.
// Shared by the slab programs' layered foundation and the layered analysis.
#pragma once

namespace pave {

// s[0] the latest partial sum, s[1] .. s[4] those half an oscillation, one, one and a half and two
// oscillations before it.
inline double RepeatedMean(const double s[5]) { return (s[0] + 4 * s[1] + 6 * s[2] + 4 * s[3] + s[4]) / 16; }

}  // namespace pave
