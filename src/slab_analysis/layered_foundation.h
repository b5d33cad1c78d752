// The layered (Burmister) foundation's flexibility terms. Its surface deflection under a unit point
// load has no closed form: near the load it is that of the top layer's half-space,
// (1 - nu1^2) / (pi E1 r); the rest, which stays finite at the load (LayeredExcess), is computed once
// per problem into a table of distances, and every request adds the half-space part in closed form
// to a quadratic interpolation in that table.
#pragma once

#include <array>
#include <vector>

#include "slab_analysis/layered_excess.h"

namespace pave {

// The deflection table: RD increasing distances from 0, RDEF at each the distance times
// LayeredExcess (a product that is 0 at the load and levels off far from it).
struct LayeredTable {
  std::vector<float> RD;
  std::vector<float> RDEF;
};

// The 21 distances RD(1..21) of a problem from the smallest and largest element half diagonal and
// the largest distance between two nodes (or a node and an image). Throws std::domain_error when two
// of them are equal.
std::array<float, 22> LayeredDistances(float DMIN, float DMAX, float RMAX);

// The table for the distances RD(1..21): from 0 through those distances and one in every doubling
// of the distance beyond RD(1), each interval then halved until the table reads its midpoint to
// within 1E-5 of the top layer's half-space term there. Identical layers need no halving. Throws
// std::domain_error as LayeredExcess does.
LayeredTable LaySla(const LayeredLayers& layers, const std::array<float, 22>& RD);

// The excess (as LayeredExcess) at distance q > 0: quadratic interpolation of RDEF through the three
// table points from the one before q, divided by q.
float LayeredTableValue(const LayeredTable& table, float q);

// Element diagonal term of the layered foundation: the half-space term of the top layer (BouDia)
// plus the table's part integrated over the same element quarter; CEE, WGT indexed 1..5. E1 and PR1
// are the modulus and Poisson's ratio of the top layer.
float BurDia(const LayeredTable& table, float E1, float PR1, float A, float B, const float* CEE, const float* WGT);

// Deflection at distance R > 0 under a unit force, in length per unit force: the top layer's
// half-space term plus the table's part.
float BurOff(const LayeredTable& table, float E1, float PR1, float R);

}  // namespace pave
