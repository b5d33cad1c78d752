// The Dirichlet series of a viscoelastic layer's creep compliances: a fit whose compliance is positive
// at time 0 and grows with time, and so stays positive and growing at every temperature (a shift of the
// time); the test of a series for both; its compliance at a shifted time; and how far a fit lies from
// the compliances it was made from.
#pragma once

#include <span>

namespace pave::layered {

// The compliance at time 0 is held at or above this share of the smallest compliance fitted, so that
// a layer keeps a finite modulus however cold it is. Compliances that rise about as fast as time at
// the first creep times leave the value at time 0 open (their least squares would put it at 0 or
// below), and the fit then holds it here.
inline constexpr double kLeastGlassyShare = 1e-3;
// A fit further than this from a compliance it was made from (relative) is said in the report.
inline constexpr double kNotedMisfit = 0.05;
// A layer whose closest fit lies further than this from its compliances (relative, root mean square)
// stops its problem: no compliance that is positive and grows with time then represents them.
inline constexpr double kFarMisfit = 0.5;

// The fit of the compliances values[i] at the creep times tyme[i] (all positive and in order) by
//   D(t) = D0 + sum over the finite retardation times of b_k (1 - exp(-t / delta_k)),
// with D0 at least kLeastGlassyShare of the smallest value and every b_k 0 or more: least squares of
// the residuals relative to the values, in double precision. coef[k] receives the Dirichlet
// coefficient of delta[k]: -b_k for a finite time, D0 + sum of the b_k for the infinite one, which
// delta must hold once. Exponents of 80 or more leave their term's exponential out.
void GrowingFit(std::span<const float> values, std::span<const float> tyme, std::span<const float> delta,
                std::span<double> coef);

// True when the series sum of coef[k] exp(-t / delta[k]) is positive at time 0 and never falls with
// time: its slope is bounded below over every stretch of time, from 0 to where its slowest term leads,
// so that a dip between two times is not missed.
bool PositiveAndGrowing(std::span<const double> coef, std::span<const float> delta);

// The compliance of a series at time t, scaled by the shift factor: its value at time 0 plus what
// each term has grown by then, summed in double precision, so that a cold period's compliances, close
// to the value at time 0, keep their digits and their order in time. The scaled time and each
// exponent are single precision; a term whose exponent reaches 80 has grown in full, and the term of
// the infinite retardation time is a constant.
float CreepCompliance(std::span<const double> coef, std::span<const float> delta, float t, float shift = 1.0f);

// How far fitted compliances lie from the values they were fitted to, relative to the values: the
// largest difference (its size, and the index where it is), and the root mean square.
struct FitMisfit {
  double largest = 0;
  int at = 0;
  double rms = 0;
};
FitMisfit Misfit(std::span<const float> fitted, std::span<const float> values);

}  // namespace pave::layered
