#include "layered_analysis/dirichlet_series.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pave::layered {

std::vector<float> ChooseRetardationTimes(float dur, bool temperatures_differ, std::span<const float> tyme) {
  if (dur > 0.0f) return {0.01f, 0.03f, 0.1f, 1.0f, 10.0f, 30.0f, kInfiniteRetardation};
  if (dur < 0.0f || temperatures_differ) {
    std::vector<float> delta(tyme.begin(), tyme.end());
    delta.push_back(kInfiniteRetardation);
    return delta;
  }
  return {};
}

void DirichletNormalMatrix(std::span<const float> delta, std::span<const float> tyme, std::span<float> a) {
  const std::size_t n = delta.size();
  if (a.size() < n * n + 1) throw std::out_of_range("normal matrix too small");
  for (std::size_t k = 1; k <= n; ++k) {
    for (std::size_t l = 1; l <= n; ++l) {
      float sum = 0.0f;
      const float rate = 1.0f / delta[l - 1] + 1.0f / delta[k - 1];
      for (const float t : tyme) {
        const float x = rate * t;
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

namespace {

// The columns of the fit: the term of retardation time delta at every creep time, each divided by
// the value there, with the sign that makes its unknown 0 or more.
using Matrix = std::vector<std::vector<double>>;  // [term][creep time]

// Least squares of b by the columns `use` of A, each of length 1 (Householder reflections); x receives
// the solution for them. False when their columns are dependent: a column whose part independent of
// those before it is shorter than this.
constexpr double kIndependent = 1e-9;

bool LeastSquares(const Matrix& A, const std::vector<double>& b, const std::vector<int>& use, std::vector<double>& x) {
  const std::size_t m = b.size(), n = use.size();
  if (n > m) return false;
  Matrix q(n);
  for (std::size_t j = 0; j < n; ++j) q[j] = A[use[j]];
  std::vector<double> y = b;
  for (std::size_t j = 0; j < n; ++j) {
    double norm = 0;
    for (std::size_t i = j; i < m; ++i) norm += q[j][i] * q[j][i];
    norm = std::sqrt(norm);
    if (!(norm > kIndependent)) return false;
    const double alpha = q[j][j] > 0 ? -norm : norm;
    std::vector<double> v(q[j].begin(), q[j].end());
    for (std::size_t i = 0; i < j; ++i) v[i] = 0;
    v[j] -= alpha;
    double vv = 0;
    for (std::size_t i = j; i < m; ++i) vv += v[i] * v[i];
    for (std::size_t c = j; c < n; ++c) {
      double d = 0;
      for (std::size_t i = j; i < m; ++i) d += v[i] * q[c][i];
      for (std::size_t i = j; i < m; ++i) q[c][i] -= 2 * d / vv * v[i];
    }
    double d = 0;
    for (std::size_t i = j; i < m; ++i) d += v[i] * y[i];
    for (std::size_t i = j; i < m; ++i) y[i] -= 2 * d / vv * v[i];
  }
  x.assign(n, 0.0);
  for (std::size_t j = n; j-- > 0;) {
    double r = y[j];
    for (std::size_t c = j + 1; c < n; ++c) r -= q[c][j] * x[c];
    x[j] = r / q[j][j];
  }
  return true;
}

}  // namespace

bool OneSignFit(std::span<const float> values, std::span<const float> tyme, std::span<const float> delta,
                std::span<double> coef) {
  const std::size_t m = tyme.size(), n = delta.size();
  if (values.size() < m || coef.size() < n) throw std::out_of_range("fit arrays too small");
  Matrix A(n, std::vector<double>(m, 0.0));
  std::vector<double> sign(n), length(n);
  for (std::size_t k = 0; k < n; ++k) {
    sign[k] = delta[k] >= kInfiniteRetardation ? 1.0 : -1.0;
    double sum = 0;
    for (std::size_t i = 0; i < m; ++i) {
      const float x = tyme[i] / delta[k];
      if (x < kExponentCutoff) A[k][i] = sign[k] * std::exp(-static_cast<double>(x)) / values[i];
      sum += A[k][i] * A[k][i];
    }
    // A term left out at every creep time cannot be fitted.
    length[k] = std::sqrt(sum);
    if (!(length[k] > 0) || !std::isfinite(length[k])) return false;
    for (double& a : A[k]) a /= length[k];
  }
  const std::vector<double> b(m, 1.0);
  // Lawson and Hanson: terms enter the fit one by one, the one that lowers the residual most, and
  // leave it where their unknown would fall below 0.
  std::vector<double> x(n, 0.0);
  std::vector<bool> used(n, false);
  auto residual = [&] {
    std::vector<double> r = b;
    for (std::size_t k = 0; k < n; ++k)
      for (std::size_t i = 0; i < m; ++i) r[i] -= A[k][i] * x[k];
    return r;
  };
  const double tolerance = 1e-12 * static_cast<double>(m);
  for (std::size_t round = 0; round < 3 * n; ++round) {
    const std::vector<double> r = residual();
    int enter = -1;
    double best = tolerance;
    for (std::size_t k = 0; k < n; ++k) {
      if (used[k]) continue;
      double w = 0;
      for (std::size_t i = 0; i < m; ++i) w += A[k][i] * r[i];
      if (w > best) best = w, enter = static_cast<int>(k);
    }
    if (enter < 0) break;
    used[enter] = true;
    for (;;) {
      std::vector<int> use;
      for (std::size_t k = 0; k < n; ++k)
        if (used[k]) use.push_back(static_cast<int>(k));
      std::vector<double> z;
      if (!LeastSquares(A, b, use, z)) return false;
      double step = 1;
      for (std::size_t j = 0; j < use.size(); ++j)
        if (z[j] <= 0) step = std::min(step, x[use[j]] / (x[use[j]] - z[j]));
      for (std::size_t j = 0; j < use.size(); ++j) x[use[j]] += step * (z[j] - x[use[j]]);
      if (step >= 1) break;
      for (const int k : use)
        if (x[k] <= 0) used[k] = false, x[k] = 0;
    }
  }
  for (std::size_t k = 0; k < n; ++k) coef[k] = x[k] > 0 ? sign[k] * x[k] / length[k] : 0.0;
  return true;
}

float DirichletValue(std::span<const double> coef, std::span<const float> delta, float t, float shift) {
  float sum = 0.0f;
  const float st = shift * t;
  for (std::size_t k = 0; k < delta.size(); ++k) {
    const float x = st / delta[k];
    if (x < kExponentCutoff) sum = static_cast<float>(sum + coef[k] * std::exp(-static_cast<double>(x)));
  }
  return sum;
}

float ShiftFactor(float temp, float temref, float beta) {
  const float dt = (temp - temref) * beta;
  return static_cast<float>(std::exp(static_cast<double>(dt) * 2.30258));
}

double MovingLoadFactor(float dur, float delta) {
  const float x = static_cast<float>(static_cast<double>(dur) * 0.5 / delta);
  const double e = x < kExponentCutoff ? std::exp(-static_cast<double>(x)) : 0.0;
  const double xd = x;
  return 4.9348 * (1.0 + e) / (xd * xd + 9.8696);
}

float MovingLoadResponse(std::span<const double> coef, std::span<const float> delta, float dur) {
  float r = 0.0f;
  for (std::size_t k = 0; k < delta.size(); ++k) {
    r = static_cast<float>(r + coef[k] * MovingLoadFactor(dur, delta[k]));
  }
  return r;
}

}  // namespace pave::layered
