// The layered system as the integration sees it: thicknesses, Poisson's ratios, current moduli and
// interface conditions, with the depths normalised by the depth H of the top of the lowest layer.
// A single layer is the homogeneous half-space it is: it is represented as two identical layers with
// an interface at one contact radius, which leaves every response unchanged.
#pragma once

#include <stdexcept>

#include "layered_analysis/problem_state.h"

namespace pave::layered {

// An arithmetic fault of the analysis (a zero modulus, a singular surface system, a value that is no
// longer finite); the run ends with its data-error message instead of reporting such a number.
class NumericFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The depth of each interface i and the thickness of each layer i over H (i = 1..nl-1) in the
// precision W, from the data's thicknesses th[1..nl-1]; returns H.
template <class W>
W NormalisedDepths(int nl, const float* th, W* dn, W* thn) {
  W H = 0;
  for (int i = 1; i < nl; ++i) H += th[i];
  W depth = 0;
  for (int i = 1; i < nl; ++i) {
    depth += th[i];
    dn[i] = depth / H;
    thn[i] = th[i] / H;
  }
  return H;
}

// The relative error the layer constants may carry for an integration tolerance DEL.
double ConstantsTolerance(float DEL);

struct LayerSystem {
  int NL = 0;                      // layers of the model (2 for a single data layer)
  float TH[kMaxLayers + 1] = {};   // thickness of layers 1..NL-1, data units
  float PR[kMaxLayers + 1] = {};
  float E[kMaxLayers + 1] = {};
  i16 INT[kMaxLayers + 1] = {};    // 1 bonded, 0 frictionless
  bool bonded = true;              // NBOND 1: all bonded; NBOND 0: INT decides
  float H = 0;                     // depth of the top of the lowest layer, data units
  float h = 0;                     // H / a
  double exactH = 0;               // H summed in double precision
  // Depth of interface i and thickness of layer i over H, in double precision from the data's
  // thicknesses: a layer a thousandth of H thin keeps its thickness, and a point within it its place,
  // to the digits its bending stresses need (single precision would move them by a ten-thousandth of
  // the layer).
  double DN[kMaxLayers + 1] = {};
  double THN[kMaxLayers + 1] = {};
  float D[kMaxLayers + 1] = {};    // depth of interface i, data units
  // Relative error the layer constants may carry: a tenth of the integration tolerance DEL, but no
  // finer than single precision's results can show.
  double constantsTolerance = 1e-4;

  // Builds the model of the problem's layers with the current moduli, normalised by the contact
  // radius a. Throws NumericFault for a zero contact radius or a zero modulus.
  static LayerSystem From(const ProblemState& s, float a);

  // Depth z over H, in double precision.
  double Normalised(float z) const { return static_cast<double>(z) / exactH; }
  // Layer that holds depth z: the first interface i with z <= D(i) + 1e-5, else the lowest layer.
  int LayerOf(float z) const;
  // Whether o is the same system: the same layers, moduli, interfaces and normalisation.
  bool SameAs(const LayerSystem& o) const;
};

}  // namespace pave::layered
