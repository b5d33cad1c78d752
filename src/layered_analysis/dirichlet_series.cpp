/*
 * Builds and evaluates Dirichlet series for the viscoelastic analysis. ChooseRetardationTimes
 * fixes the retardation times delta, and DirichletNormalMatrix and DirichletRightHandSides fill
 * the least-squares normal equations over the creep times in the solver's layout, with element 0
 * unused. DirichletValue and MovingLoadResponse then evaluate the solved coefficients against the
 * same delta, so both must use one delta list in one order.
 */
#include "layered_analysis/dirichlet_series.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/layered_limits.h"

namespace pave::layered {

std::vector<float> ChooseRetardationTimes(float dur, bool temperatures_differ, std::span<const float> tyme) {
  if (dur > 0.0f) return {0.01f, 0.03f, 0.1f, 1.0f, 10.0f, 30.0f, kInfiniteRetardation};
  if (CreepTimesServeAsRetardationTimes(dur, temperatures_differ)) {
    std::vector<float> delta(tyme.begin(), tyme.end());
    delta.push_back(kInfiniteRetardation);
    return delta;
  }
  return {};
}

void DirichletNormalMatrix(std::span<const float> delta, std::span<const float> tyme, std::span<float> a) {
  const std::size_t n = delta.size();
  // Element 0 is unused, so n = 7 needs 50 elements.
  if (a.size() < n * n + 1) throw std::out_of_range("normal matrix too small");
  for (std::size_t k = 1; k <= n; ++k) {
    for (std::size_t l = 1; l <= n; ++l) {
      float sum = 0.0f;
      // The rate is symmetric in k and l, so the matrix is symmetric. With delta 0.1 and 1 the
      // rate is 11, so a creep time of 10 gives an exponent of 110, and that term is left out.
      const float rate = 1.0f / delta[l - 1] + 1.0f / delta[k - 1];
      for (const float t : tyme) {
        const float x = rate * t;
        // Each exponential is taken in double precision, but the running sum is rounded back to
        // single precision at every step.
        if (x < kExponentCutoff) sum = static_cast<float>(static_cast<double>(sum) + std::exp(-static_cast<double>(x)));
      }
      a[k + (l - 1) * n] = sum;
    }
  }
}

void DirichletRightHandSides(std::span<const float> values, int nresp, std::span<const float> tyme,
                             std::span<const float> delta, std::span<double> rhs) {
  const std::size_t n = delta.size();
  const std::size_t nt = tyme.size();
  if (nresp < 0 || values.size() < static_cast<std::size_t>(nresp) * nt ||
      rhs.size() < static_cast<std::size_t>(nresp) * n + 1) {
    throw std::out_of_range("collocation arrays too small");
  }
  for (std::size_t c = 1; c <= static_cast<std::size_t>(nresp); ++c) {
    for (std::size_t k = 1; k <= n; ++k) {
      double sum = 0.0;
      for (std::size_t i = 1; i <= nt; ++i) {
        const float x = tyme[i - 1] / delta[k - 1];
        if (x < kExponentCutoff) sum += static_cast<double>(values[(c - 1) * nt + i - 1]) * std::exp(-static_cast<double>(x));
      }
      rhs[(c - 1) * n + k] = sum;
    }
  }
}

float DirichletValue(std::span<const double> coef, std::span<const float> delta, float t, float shift) {
  float sum = 0.0f;
  const float st = shift * t;
  for (std::size_t k = 0; k < delta.size(); ++k) {
    const float x = st / delta[k];
    if (delta[k] >= kInfiniteRetardation) {
      sum = static_cast<float>(sum + coef[k]);  // a constant, however far the time is shifted
    } else if (x < kExponentCutoff) {
      sum = static_cast<float>(sum + coef[k] * std::exp(-static_cast<double>(x)));
    }
  }
  return sum;
}

float ShiftFactor(float temp, float temref, float beta) {
  const float dt = (temp - temref) * beta;
  // 2.30258 is about ln 10, so this is 10^dt. With beta 0.1 and temp 10 above temref, dt is 1 and
  // the factor is about 10.
  return static_cast<float>(std::exp(static_cast<double>(dt) * 2.30258));
}

double MovingLoadFactor(float dur, float delta) {
  const float x = static_cast<float>(static_cast<double>(dur) * 0.5 / delta);
  const double e = x < kExponentCutoff ? std::exp(-static_cast<double>(x)) : 0.0;
  const double xd = x;
  // As x approaches 0, the factor tends to 4.9348 * 2 / 9.8696 = 1. The infinite retardation
  // term's coefficient therefore passes through unchanged.
  return 4.9348 * (1.0 + e) / (xd * xd + 9.8696);
}

float MovingLoadResponse(std::span<const double> coef, std::span<const float> delta, float dur) {
  float r = 0.0f;
  for (std::size_t k = 0; k < delta.size(); ++k) {
    // The sum is rounded to single precision after each term.
    r = static_cast<float>(r + coef[k] * MovingLoadFactor(dur, delta[k]));
  }
  return r;
}

}  // namespace pave::layered
