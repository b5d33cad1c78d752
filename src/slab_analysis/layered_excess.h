// The layered (Burmister) foundation, a stack of bonded elastic layers on an infinitely deep one:
// what the layers below add to the surface deflection under a point load beyond the half-space of
// the top layer. Unlike the deflection itself that part stays finite at the load, and its Hankel
// transform dies out with the transform parameter, so its integral can be taken to convergence.
#pragma once

#include <array>

namespace pave {

// The layers as the foundation records give them: NL layers (1..6), TH(1..NL-1) the finite
// thicknesses, E(1..NL) and PRBF(1..NL) moduli and Poisson's ratios. Index 0 of every array is unused.
struct LayeredLayers {
  int NL = 1;
  std::array<float, 6> TH{};
  std::array<float, 7> E{};
  std::array<float, 7> PRBF{};
};

// Layer constants for one value m of the transform parameter (normalised by the total thickness of
// the finite layers, as are the thicknesses H(1..NL-1) and bottom depths Z(1..NL-1)): fills
// CA(i, j, L), the product of the interface matrices from interface L down, and V(1..4), the
// constants of the bottom layer. Needs NL >= 2. In double precision: the excess over the half-space
// is a small difference of these constants.
using InterfaceProducts = std::array<std::array<std::array<double, 7>, 5>, 5>;  // [i][j][L]
void SOL(InterfaceProducts& CA, const LayeredLayers& layers, const double* H, double m, std::array<double, 5>& V,
         const double* Z);
// Constants of the top layer from CA(., ., 1) and V.
void COEF(const InterfaceProducts& CA, const std::array<double, 5>& V, std::array<double, 5>& VV);

// E(1) times the surface deflection at distance r > 0 under a unit point load, less the top layer's
// half-space deflection (1 - PRBF(1)^2) / (pi E(1) r); 0 for identical layers. Throws
// std::domain_error on an arithmetic fault (zero modulus, Poisson's ratio of 1, finite layers of
// no thickness, overflow).
class LayeredExcess {
 public:
  explicit LayeredExcess(const LayeredLayers& layers);
  double At(double r) const;

 private:
  // The surface integrand of the top-layer constants at m, less its half-space value -2 (1 - nu1).
  double Integrand(double m) const;

  LayeredLayers layers_;
  double S_ = 0;      // total thickness of the finite layers
  double H_[6] = {};  // their thicknesses and bottom depths as fractions of S
  double Z_[6] = {};
};

}  // namespace pave
