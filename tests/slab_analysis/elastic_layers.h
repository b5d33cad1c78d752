// Test support: the surface of bonded elastic layers on a half-space, solved directly from Love's
// stress function for each wave number, and an infinite plate resting on it. Written apart from
// the programs' own layer constants, as a check on them.
#pragma once

#include <vector>

#include "support/elastic_layer.h"

namespace pave::slab::testing {

using pave::testing::ElasticLayer;  // every interface bonded

// Surface deflection (downward) under the surface pressure J0(m r) is this times J0(m r).
double SurfaceCompliance(const std::vector<ElasticLayer>& layers, double m);

// E1 times the surface deflection at r > 0 under a unit point load less that of the top layer's
// half-space, (1 - nu1^2) / (pi E1 r): the Hankel integral of the compliance less its half-space
// part, by Simpson's rule up to where that part has died out.
double PointLoadExcess(const std::vector<ElasticLayer>& layers, double r);

// Exact centre deflection and centre bending moment of an infinite plate (rigidity D, Poisson's
// ratio nu) on the layers under a uniform pressure q over the square |x|, |y| <= c.
void SquareLoadCentreOnLayers(double D, double nu, double q, double c, const std::vector<ElasticLayer>& layers,
                              double& w0, double& m0);

}  // namespace pave::slab::testing
