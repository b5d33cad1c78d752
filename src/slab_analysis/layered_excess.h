// The layered (Burmister) foundation, a stack of bonded elastic layers on an infinitely deep one:
// what the layers below add to the surface deflection under a point load beyond the half-space of
// the top layer. Unlike the deflection itself that part stays finite at the load, and its Hankel
// transform dies out with the transform parameter, so its integral can be taken to convergence.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace pave {

// The layers as the foundation records give them: NL layers (1..6), TH(1..NL-1) the finite
// thicknesses, E(1..NL) and PRBF(1..NL) moduli and Poisson's ratios. Index 0 of every array is unused.
struct LayeredLayers {
  int NL = 1;
  std::array<float, 6> TH{};
  std::array<float, 7> E{};
  std::array<float, 7> PRBF{};
};

// E(1) times the surface deflection at distance r > 0 under a unit point load, less the top layer's
// half-space deflection (1 - PRBF(1)^2) / (pi E(1) r); 0 for identical layers. Throws
// std::domain_error on an arithmetic fault (zero modulus, Poisson's ratio of 1, finite layers of
// no thickness, overflow). What the integrals of all distances have in common is formed once, at the
// first distance that needs it, and kept for the others.
class LayeredExcess {
 public:
  explicit LayeredExcess(const LayeredLayers& layers);
  double At(double r) const;
  // The same at the load itself (its limit as r goes to 0, where it is finite and level).
  double AtTheLoad() const;

 private:
  // What the matrix of interface L (between layers L and L + 1) takes from the layers alone, with a
  // and b the Poisson's ratios above and below it, r = (E(L) / E(L + 1)) (1 + b) / (1 + a).
  struct Interface {
    double r, z, F;            // modular ratio r, depth of the interface / S, 1 / (4 (1 - a))
    double a12, b12, rm1;      // 1 - 2a, 1 - 2b, r - 1
    double a14, b14, diffAB;   // 1 - 4a, 1 - 4b, a - b
    double p1, p2, q1, q2;     // 1 - 6b + 8ab, 1 - 6a + 8ab, 1 + 2b - 8ab, 1 + 2a - 8ab
    double k11, k33;           // (3 - 4a + r) F, ((3 - 4b) r + 1) F
  };

  // The integrand at the kPanel Gauss points of a panel, formed together.
  static constexpr int kPanel = 8;
  using Panel = std::array<double, kPanel>;

  // The surface integrand of the top-layer constants less its half-space value -2 (1 - nu1), at
  // m[0 .. kPanel-1], into out.
  void Integrands(const double* m, double* out) const;
  // The integral over x from 0 to infinity of the integrand at x mPerX times J0(x).
  double Integral(double mPerX, double mMax, double scale) const;
  // The integral over x of a panel (a, b) of the first interval between zeros of J0, given in m; the
  // integrand at its Gauss points is `excess` where given.
  double FirstIntervalPanel(double a, double b, double xPerM, const double* excess) const;

  int NL_ = 1;
  double nu1_ = 0;
  double S_ = 0;      // total thickness of the finite layers
  double H_[6] = {};  // their thicknesses as fractions of S; H(1) is also the top layer's bottom depth
  Interface interfaces_[6] = {};
  // What the integrals of all distances share, kept once formed: the integrand at the Gauss points of
  // the pieces of the first interval between zeros of J0 that the interval's end does not cut, piece
  // by piece from m = 0 (in m they do not depend on the distance), and J0 at the Gauss points of the
  // later intervals that are integrated whole, from the second (in x they do not depend on it).
  mutable std::vector<Panel> firstPieces_;
  mutable std::vector<std::optional<Panel>> wholeIntervalJ0_;
};

}  // namespace pave
