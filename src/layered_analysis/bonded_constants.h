// Layer constants A, B, C, D of a system whose interfaces are all bonded, for one value RM = m*H of
// the Hankel parameter; and the integrand factors that turn a layer's constants into the five
// response integrands at a depth.
#pragma once

#include "layered_analysis/layer_system.h"

namespace pave::layered {

class BondedConstants {
 public:
  // The constants for RM: the solution for a unit normal load term at the surface, no shear there,
  // displacements and stresses continuous across every interface and nothing that grows with depth
  // in the lowest layer. In double precision, by the product of the interface matrices from the
  // lowest interface up, with an estimate of how much of it cancels. Many layers of contrasting
  // moduli make the lowest layer's constants a small difference of large terms; where the estimate
  // says the product no longer holds the accuracy the system asks (LayerSystem::constantsTolerance),
  // the constants come from the whole system of conditions, solved by elimination with an error
  // estimate from one step of refinement. Throws NumericFault("singular surface system") when even
  // that misses the accuracy.
  void SOL(const LayerSystem& m, float RM);
  // Constants of layer Lpt (1..NL) into CC(1..4).
  void COEF(const LayerSystem& m, int Lpt, double CC[5]) const;
  // e^(-RM t) of the normalised thickness t of each layer 1..NL-1 at the RM of the last SOL.
  const double* ThicknessExponentials() const { return thicknessExp_; }

  // Where the constants of the last SOL came from, and the estimate of their relative error.
  bool wholeSystem = false;
  double errorEstimate = 0;

  // What an interface matrix takes from the two layers' materials alone: the same at every RM.
  struct InterfaceTerms {
    double r, f, minusF, c, twoNu, twoNu1, d, b, b1, kP, kPp, a, a1, fr1, f2r1, f21r, c11, c44;
  };

 private:
  double Products(const LayerSystem& m, float RM);
  void WholeSystem(const LayerSystem& m, float RM);
  // The interface terms of m, formed where the layers' materials are not those they were formed for.
  void TermsFor(const LayerSystem& m);

  float rm_ = 0;
  // The interface terms of interface i (1..termsNL_-1) and the materials they were formed from.
  InterfaceTerms terms_[kMaxLayers] = {};
  int termsNL_ = 0;
  float termsPR_[kMaxLayers + 1] = {}, termsE_[kMaxLayers + 1] = {};
  // The product: columns 2 and 4 (those of the lowest layer's B and D) of the interface matrices'
  // product from interface i down, FMAT[i][K][0 or 1], and the lowest layer's B and D times e^RM.
  double FMAT[kMaxLayers][5][2] = {};
  double thicknessExp_[kMaxLayers + 1] = {};
  double XBOT[2] = {};
  // The whole system's constants of layer L (1..NL), A, B, C, D from index 1.
  double CW[kMaxLayers + 1][5] = {};
};

// Integrand factors of a depth with normalised depth lambda in layer L (all set where they are
// formed, so that stores of them need no clearing).
struct IntegrandFactors {
  double FW, FZ, FR, FV;
  float FT;
};

// lambda: the depth over H (LayerSystem::Normalised). thicknessExp, where given, holds the thickness
// exponentials of the same RM (BondedConstants::ThicknessExponentials), which a point at its layer's
// top or bottom takes instead of forming them again.
IntegrandFactors Integrands(const LayerSystem& m, int L, double lambda, float RM, const double CC[5],
                            const double* thicknessExp = nullptr);

}  // namespace pave::layered
