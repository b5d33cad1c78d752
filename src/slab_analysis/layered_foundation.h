// The layered (Burmister) foundation's flexibility terms. Its surface deflection under a unit point
// load has no closed form: near the load it is that of the top layer's half-space,
// (1 - nu1^2) / (pi E1 r); the rest, which stays finite at the load (LayeredExcess), is computed once
// per problem into a table of distances, and every request adds the half-space part in closed form
// to a quadratic interpolation in that table.
#pragma once

#include <array>

#include "slab_analysis/layered_excess.h"
#include "slab_analysis/refined_table.h"

namespace pave {

// The deflection table of a problem and what it was built for. It holds the product of the distance
// and LayeredExcess (0 at the load, levelling off far from it) as a RefinedTable from 0, RD(1..21)
// and RD(1) doubled while it stays below RD(21), and reads every distance to within 1E-5 of the top
// layer's half-space term there (with the distance, (1 - PRBF(1)^2) / pi) and the excess; it is
// evaluated where it is read.
struct LayeredTable {
  LayeredLayers layers;
  std::array<float, 22> RD{};
  RefinedTable table;
};

// The 21 distances RD(1..21) of a problem from the smallest and largest element half diagonal and
// the largest distance between two nodes (or a node and an image). Throws std::domain_error when two
// of them are equal.
std::array<float, 22> LayeredDistances(float DMIN, float DMAX, float RMAX);

// The table for the layers and the distances RD(1..21). Throws std::domain_error as LayeredExcess
// does, and for a distance of zero or less.
LayeredTable LaySla(const LayeredLayers& layers, const std::array<float, 22>& RD);

// Whether the table was built for these layers and distances, and so serves them as it stands.
bool BuiltFor(const LayeredTable& t, const LayeredLayers& layers, const std::array<float, 22>& RD);

// Element diagonal term of the layered foundation: the half-space term of the top layer (BouDia)
// plus the table's part integrated over the same element quarter; CEE, WGT indexed 1..5. E1 and PR1
// are the modulus and Poisson's ratio of the top layer; the table holds E1 times the excess times
// the distance.
float BurDia(RefinedTable& table, float E1, float PR1, float A, float B, const float* CEE, const float* WGT);

// Element diagonal term where what the layers add is taken at the node itself, as between nodes: the
// top layer's half-space term (BouDia) plus a quarter of E1 times the excess at the load, `atTheLoad`
// (LayeredExcess::AtTheLoad), so that the four quarters round a node add up to it.
float BurNodeDia(float E1, float PR1, float A, float B, const float* CEE, const float* WGT, double atTheLoad);

// Deflection at distance R > 0 under a unit force, in length per unit force: the top layer's
// half-space term plus the table's part.
float BurOff(RefinedTable& table, float E1, float PR1, float R);

}  // namespace pave
