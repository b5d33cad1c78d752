// Test support: the responses of elastic layers on a half-space under a uniform circular load, in
// double precision and written apart from the program's layer constants. Each layer carries Love's
// stress function J0(m r) g(z) with g = (A + B m s) e^(m s) + (C + D m t) e^(-m t), s and t the
// distances to the bottom and top of the layer, so that no exponential exceeds 1; the surface and
// interface conditions of all layers form one linear system per wave number m, solved by Gaussian
// elimination with partial pivoting.
// The Hankel integrals over m are taken panel by panel with Gauss rules, each panel halved until its
// value settles, up to where the kernels have died out with depth. On the surface, where they do not
// die out, the kernels less those of a half-space of the top layer's material are integrated and the
// half-space's surface responses added in closed form.
#pragma once

#include <vector>

#include "support/elastic_layer.h"
#include "support/layered_system.h"

namespace pave::layered::testing {

using pave::testing::ElasticLayer;

// The same layers as the program's test systems give them.
std::vector<ElasticLayer> ElasticLayersOf(const std::vector<Layer>& layers);

// The program's responses and signs: vertical displacement downward, stresses and strains with
// compression positive, the shear stress and twice the shear strain with the sign the report gives.
struct Responses {
  double w = 0, sz = 0, sr = 0, st = 0, trz = 0;
  double ez = 0, er = 0, et = 0, grz = 0;
};

struct Point {
  double r;  // distance from the centre of the load, >= 0
  double z;  // depth, >= 0; a point on an interface belongs to the layer above it
};

// Responses at the points under a load of pressure p on a circle of radius a.
std::vector<Responses> ElasticResponses(const std::vector<ElasticLayer>& layers, double a, double p,
                                        const std::vector<Point>& points);
Responses ElasticResponses(const std::vector<ElasticLayer>& layers, double a, double p, Point point);

// What a table of several wheels prints at a point: the summed deflection and vertical stress, the
// principal stresses of the summed stress tensor (its eigenvalues by Jacobi rotations) and the
// vertical, major and minor principal strains and the minimum horizontal principal strain.
struct SeveralWheelValues {
  double w = 0, sz = 0, major = 0, minor = 0, intermediate = 0;
  double ez = 0, e1 = 0, e3 = 0, eh = 0;
};

struct Place {
  double x, y;
};

// The values at every point of `points` and depth of `depths` (point by point, depth by depth) under
// wheels of pressure p on circles of radius a centred at `wheels`.
std::vector<SeveralWheelValues> SeveralWheelResponses(const std::vector<ElasticLayer>& layers, double a, double p,
                                                      const std::vector<Place>& wheels,
                                                      const std::vector<Place>& points,
                                                      const std::vector<double>& depths);

}  // namespace pave::layered::testing
