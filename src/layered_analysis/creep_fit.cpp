#include "layered_analysis/creep_fit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "layered_analysis/dirichlet_series.h"
#include "layered_analysis/nonnegative_least_squares.h"

namespace pave::layered {
namespace {

// What the term of retardation time delta has grown by at time t scaled by shift: 1 - exp(-x), with
// x in single precision and 1 from an exponent of 80 on.
double Growth(float t, float delta, float shift = 1.0f) {
  const float st = shift * t;
  const float x = st / delta;
  return x < kExponentCutoff ? -std::expm1(-static_cast<double>(x)) : 1.0;
}

// The slope of a series, sum of a_k exp(-r_k t) over its finite retardation times.
struct Slope {
  std::vector<double> a, r;
};

Slope SlopeOf(std::span<const double> coef, std::span<const float> delta) {
  Slope s;
  for (std::size_t k = 0; k < delta.size(); ++k) {
    if (delta[k] >= kInfiniteRetardation || coef[k] == 0) continue;
    s.r.push_back(1.0 / delta[k]);
    s.a.push_back(-coef[k] / delta[k]);
  }
  return s;
}

// The least the slope can be between times t0 and t1: the rising terms at t1, the falling at t0.
double LeastSlope(const Slope& s, double t0, double t1) {
  double least = 0;
  for (std::size_t k = 0; k < s.a.size(); ++k) least += s.a[k] * std::exp(-s.r[k] * (s.a[k] > 0 ? t1 : t0));
  return least;
}

}  // namespace

void GrowingFit(std::span<const float> values, std::span<const float> tyme, std::span<const float> delta,
                std::span<double> coef) {
  const std::size_t m = tyme.size(), n = delta.size();
  if (m == 0 || values.size() < m || coef.size() < n) throw std::out_of_range("fit arrays too small");
  std::size_t infinite = n;
  for (std::size_t k = 0; k < n; ++k) {
    if (delta[k] < kInfiniteRetardation) continue;
    if (infinite != n) throw std::invalid_argument("two infinite retardation times");
    infinite = k;
  }
  if (infinite == n) throw std::invalid_argument("no infinite retardation time");
  const double least = kLeastGlassyShare * *std::min_element(values.begin(), values.begin() + m);
  // The unknowns: D0 above its least value, then b of each finite retardation time; each residual
  // divided by its value.
  std::vector<std::vector<double>> columns(1, std::vector<double>(m));
  std::vector<double> b(m);
  for (std::size_t i = 0; i < m; ++i) {
    columns[0][i] = 1.0 / values[i];
    b[i] = 1.0 - least / values[i];
  }
  std::vector<std::size_t> term;
  for (std::size_t k = 0; k < n; ++k) {
    if (k == infinite) continue;
    std::vector<double> column(m);
    for (std::size_t i = 0; i < m; ++i) column[i] = Growth(tyme[i], delta[k]) / values[i];
    columns.push_back(std::move(column));
    term.push_back(k);
  }
  const std::vector<double> x = NonNegativeLeastSquares(columns, b);
  double sum = least + x[0];
  for (std::size_t j = 0; j < term.size(); ++j) {
    coef[term[j]] = -x[j + 1];
    sum += x[j + 1];
  }
  coef[infinite] = sum;
}

bool PositiveAndGrowing(std::span<const double> coef, std::span<const float> delta) {
  double atZero = 0;
  for (std::size_t k = 0; k < delta.size(); ++k) atZero += coef[k];
  if (!(atZero > 0)) return false;
  const Slope s = SlopeOf(coef, delta);
  if (std::all_of(s.a.begin(), s.a.end(), [](double a) { return a >= 0; })) return true;
  // Past the longest retardation time the slowest term leads: it must rise.
  const std::size_t slowest = std::min_element(s.r.begin(), s.r.end()) - s.r.begin();
  const double rs = s.r[slowest];
  double lead = 0;
  for (std::size_t k = 0; k < s.a.size(); ++k)
    if (s.r[k] == rs) lead += s.a[k];
  if (!(lead > 0)) return false;
  // Stretches of 5 % of their time from a thousandth of the shortest retardation time to a hundred
  // times the longest.
  const double shortest = 1.0 / *std::max_element(s.r.begin(), s.r.end()), longest = 1.0 / rs;
  const double end = 100 * longest;
  double t0 = 0, t1 = 1e-3 * shortest;
  while (t0 < end) {
    if (LeastSlope(s, t0, t1) < 0) return false;
    t0 = t1, t1 *= 1.05;
  }
  // Beyond: exp(rs t) times the slope is the lead less what the faster falling terms still take.
  double beyond = lead;
  for (std::size_t k = 0; k < s.a.size(); ++k)
    if (s.r[k] != rs && s.a[k] < 0) beyond += s.a[k] * std::exp(-(s.r[k] - rs) * end);
  return beyond >= 0;
}

float CreepCompliance(std::span<const double> coef, std::span<const float> delta, float t, float shift) {
  double d = 0;
  for (std::size_t k = 0; k < delta.size(); ++k) d += coef[k];
  for (std::size_t k = 0; k < delta.size(); ++k)
    if (delta[k] < kInfiniteRetardation) d -= coef[k] * Growth(t, delta[k], shift);
  return static_cast<float>(d);
}

FitMisfit Misfit(std::span<const float> fitted, std::span<const float> values) {
  FitMisfit f;
  double squares = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double off = static_cast<double>(fitted[i]) / values[i] - 1.0;
    squares += off * off;
    if (std::fabs(off) > f.largest) f.largest = std::fabs(off), f.at = static_cast<int>(i);
  }
  if (!values.empty()) f.rms = std::sqrt(squares / static_cast<double>(values.size()));
  return f;
}

}  // namespace pave::layered
