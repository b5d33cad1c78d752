// The surface and interface conditions of all layers for one value RM = m*H as one linear system in
// the layer constants: unknowns A1, B1, C1, D1, A2, ..., D(NL-1), then B and D of the lowest layer
// (its A and C are 0); rows 1 and 2 the surface (normal stress term 1, no shear), then four rows per
// interface (normal stress; shear, or none above a frictionless interface; radial displacement, or no
// shear below a frictionless interface; vertical displacement). Each row is the difference of the
// integrand factors of the two layers at the interface depth.
#pragma once

#include <cmath>
#include <type_traits>

#include "layered_analysis/layer_system.h"

namespace pave::layered {

inline int LayerUnknowns(int NL) { return 4 * (NL - 1) + 2; }

// Coefficients of a row reach at most this many columns either side of the diagonal.
inline constexpr int kLayerEquationBand = 5;

// Calls put(row, column, value) for every coefficient that is not structurally 0 (rows and columns
// from 1); the right-hand side is 1 in row 1, 0 elsewhere. Real = float: the moduli ratios, the
// exponents and m times the interface depths rounded to single precision, an exponential of 470 or
// more taken as 0; Real = double or long double: all in that precision, the depths too. Each layer's
// exponent is m times its own thickness, not a difference of the depths of its interfaces.
template <class Real, class Put>
void LayerEquations(const LayerSystem& m, float RM, Put&& put) {
  const int nl = m.NL;
  const int N = LayerUnknowns(nl);
  constexpr bool single = std::is_same_v<Real, float>;
  using W = std::conditional_t<single, double, Real>;
  W R[kMaxLayers + 1], e[kMaxLayers + 2], DN[kMaxLayers + 1], THN[kMaxLayers + 1];
  NormalisedDepths(nl, m.TH, DN, THN);
  for (int i = 1; i < nl; ++i) {
    const Real E = m.E[i], E1 = m.E[i + 1], nu = m.PR[i], nu1 = m.PR[i + 1];
    R[i] = (E / E1) * (Real(1) + nu1) / (Real(1) + nu);
    const Real t = Real(RM) * Real(THN[i]);
    e[i] = single && t >= Real(470) ? W(0) : std::exp(-static_cast<W>(t));
  }
  e[nl] = 0;

  {
    const W nu = m.PR[1], ee = e[1];
    put(1, 1, ee);
    put(1, 2, 1.0);
    put(1, 3, -(1.0 - 2.0 * nu) * ee);
    put(1, 4, 1.0 - 2.0 * nu);
    put(2, 1, ee);
    put(2, 2, -1.0);
    put(2, 3, 2.0 * nu * ee);
    put(2, 4, 2.0 * nu);
  }
  for (int i = 1; i < nl; ++i) {
    const W nu = m.PR[i], nu1 = m.PR[i + 1], r = R[i], ee = e[i], ep = e[i + 1];
    const W mu = static_cast<W>(static_cast<Real>(RM) * static_cast<Real>(DN[i]));
    const bool lowest = i == nl - 1;
    const int cA = 4 * i - 3, cB = 4 * i - 2, cC = 4 * i - 1, cD = 4 * i;
    // Columns of the lower layer: its A and C do not exist for the lowest layer.
    const int lA = lowest ? 0 : 4 * i + 1, lB = lowest ? N - 1 : 4 * i + 2;
    const int lC = lowest ? 0 : 4 * i + 3, lD = lowest ? N : 4 * i + 4;
    auto lower = [&](int row, int col, W v) {
      if (col > 0) put(row, col, v);
    };
    int row = 4 * i - 1;  // normal stress continuous
    put(row, cA, 1.0);
    put(row, cB, ee);
    put(row, cC, -(1.0 - 2.0 * nu - mu));
    put(row, cD, (1.0 - 2.0 * nu + mu) * ee);
    lower(row, lA, -ep);
    lower(row, lB, -1.0);
    lower(row, lC, (1.0 - 2.0 * nu1 - mu) * ep);
    lower(row, lD, -(1.0 - 2.0 * nu1 + mu));

    row = 4 * i;  // shear: continuous, or none above a frictionless interface
    put(row, cA, 1.0);
    put(row, cB, -ee);
    put(row, cC, 2.0 * nu + mu);
    put(row, cD, (2.0 * nu - mu) * ee);
    if (m.INT[i] != 0) {
      lower(row, lA, -ep);
      lower(row, lB, 1.0);
      lower(row, lC, -(2.0 * nu1 + mu) * ep);
      lower(row, lD, -(2.0 * nu1 - mu));
    }

    row = 4 * i + 1;  // radial displacement continuous, or no shear below a frictionless interface
    if (m.INT[i] != 0) {
      put(row, cA, 1.0);
      put(row, cB, ee);
      put(row, cC, 1.0 + mu);
      put(row, cD, -(1.0 - mu) * ee);
      lower(row, lA, -r * ep);
      lower(row, lB, -r);
      lower(row, lC, -r * (1.0 + mu) * ep);
      lower(row, lD, r * (1.0 - mu));
    } else {
      lower(row, lA, ep);
      lower(row, lB, -1.0);
      lower(row, lC, (2.0 * nu1 + mu) * ep);
      lower(row, lD, 2.0 * nu1 - mu);
    }

    row = 4 * i + 2;  // vertical displacement continuous
    put(row, cA, 1.0);
    put(row, cB, -ee);
    put(row, cC, -(2.0 - 4.0 * nu - mu));
    put(row, cD, -(2.0 - 4.0 * nu + mu) * ee);
    lower(row, lA, -r * ep);
    lower(row, lB, r);
    lower(row, lC, r * (2.0 - 4.0 * nu1 - mu) * ep);
    lower(row, lD, r * (2.0 - 4.0 * nu1 + mu));
  }
}

}  // namespace pave::layered
