// The exponential and the cosine of several values at once, for the numerical kernels that form a
// batch of points together: std::exp and std::cos take one value per call, these take K values in
// plain arithmetic that the compiler forms for two or more of them at a time. Each result lies
// within a unit or two in the last place of what std::exp and std::cos give.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace pave {

namespace batch_detail {
// 1.5 x 2^52: added to a value below 2^51 and taken away again, it rounds the value to a whole
// number, which the low bits of the sum hold.
inline constexpr double kRound = 6755399441055744.0;
}  // namespace batch_detail

// e^y[i] for i < K into e: y = k ln 2 + r with |r| <= ln 2 / 2, r kept as hi - lo (ln 2 in two
// parts, so that k ln 2 is exact), e^r = 1 + 2 r / (R(r^2) - r) with R's rational approximation of
// degree 5, and 2^k placed in the exponent. Where |y| is above 708 (e^y near or beyond the ends of
// the double range), and for what is no number, std::exp gives it.
template <int K>
void Exponentials(const double* y, double* e) {
  using batch_detail::kRound;
  constexpr double kInvLn2 = 1.44269504088896338700e+00;
  constexpr double kLn2[2] = {6.93147180369123816490e-01, 1.90821492927058770002e-10};
  constexpr double P[5] = {1.66666666666666019037e-01, -2.77777777770155933842e-03, 6.61375632143793436117e-05,
                           -1.65339022054652515390e-06, 4.13813679705723846039e-08};
  constexpr double kLargest = 708.0;
  double beyond = 0;  // a count, as a sum that the values go through together
  for (int i = 0; i < K; ++i) {
    const double v = y[i];
    beyond += std::fabs(v) <= kLargest ? 0.0 : 1.0;
    const double shifted = v * kInvLn2 + kRound;
    const double k = shifted - kRound;
    const double hi = v - k * kLn2[0], lo = k * kLn2[1], r = hi - lo;
    const double t = r * r;
    const double c = r - t * (P[0] + t * (P[1] + t * (P[2] + t * (P[3] + t * P[4]))));
    const double p = 1.0 - ((lo - (r * c) / (2.0 - c)) - hi);
    // 2^k: k + 1023 in the exponent field (k is the difference of the low bits).
    const std::uint64_t exponent = std::bit_cast<std::uint64_t>(shifted) - std::bit_cast<std::uint64_t>(kRound) + 1023;
    e[i] = p * std::bit_cast<double>(exponent << 52);
  }
  if (beyond != 0)
    for (int i = 0; i < K; ++i)
      if (!(std::fabs(y[i]) <= kLargest)) e[i] = std::exp(y[i]);
}

// The largest angle that Cosines reduces exactly (its multiples of pi/2 below 2^20).
inline constexpr double kCosinesLargest = 1.0e6;

// cos a[i] for i < K into c, each |a[i]| at most kCosinesLargest: the angle less the nearest
// multiple k of pi/2 (pi/2 in three parts, each product with k exact), then the sine or the cosine
// polynomial of the remainder by the quadrant k mod 4, chosen and signed by bit masks.
template <int K>
void Cosines(const double* a, double* c) {
  using batch_detail::kRound;
  constexpr double kTwoOverPi = 6.36619772367581382433e-01;
  constexpr double kHalfPi[3] = {1.57079632673412561417e+00, 6.07710050630396597660e-11, 2.02226624871116645580e-21};
  constexpr double S[6] = {-1.66666666666666324348e-01, 8.33333333332248946124e-03, -1.98412698298579493134e-04,
                           2.75573137070700676789e-06,  -2.50507602534068634195e-08, 1.58969099521155010221e-10};
  constexpr double C[6] = {4.16666666666666019037e-02,  -1.38888888888741095749e-03, 2.48015872894767294178e-05,
                           -2.75573143513906633035e-07, 2.08757232129817482790e-09,  -1.13596475577881948265e-11};
  for (int i = 0; i < K; ++i) {
    const double shifted = a[i] * kTwoOverPi + kRound;
    const double k = shifted - kRound;
    const std::uint64_t quadrant = std::bit_cast<std::uint64_t>(shifted) & 3;  // k mod 4
    const double r = ((a[i] - k * kHalfPi[0]) - k * kHalfPi[1]) - k * kHalfPi[2];
    const double z = r * r;
    const double sine = r + r * z * (S[0] + z * (S[1] + z * (S[2] + z * (S[3] + z * (S[4] + z * S[5])))));
    const double hz = 0.5 * z, w = 1.0 - hz;
    const double cosine =
        w + (((1.0 - w) - hz) + z * z * (C[0] + z * (C[1] + z * (C[2] + z * (C[3] + z * (C[4] + z * C[5]))))));
    // Quadrants 1 and 3 take the sine, quadrants 1 and 2 the opposite sign.
    const std::uint64_t odd = 0 - (quadrant & 1);
    const std::uint64_t sign = ((quadrant + 1) & 2) << 62;
    const std::uint64_t v = (std::bit_cast<std::uint64_t>(sine) & odd) | (std::bit_cast<std::uint64_t>(cosine) & ~odd);
    c[i] = std::bit_cast<double>(v ^ sign);
  }
}

}  // namespace pave
