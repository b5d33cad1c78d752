// The least spacing of the axles of a tandem or tridem axle group (XW) that the layered analysis
// takes: a smaller one puts the wheels of two axles on top of each other. The analysis program
// stops on a smaller one, and the layered editor refuses it before it writes a file.
#pragma once

namespace pave {

inline constexpr float kLeastAxleSpacing = 0.0001f;

}  // namespace pave
