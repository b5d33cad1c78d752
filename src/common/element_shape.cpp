#include "common/element_shape.h"

#include <cmath>
#include <limits>

namespace pave {

namespace {
// Half a unit in the last place of a coordinate as single precision holds it: how far it may lie
// from the value typed.
double HalfUlp(float v) {
  const float a = std::fabs(v);
  return (static_cast<double>(std::nextafter(a, std::numeric_limits<float>::infinity())) - a) / 2;
}
}  // namespace

bool ElementShapeTaken(float x0, float x1, float y0, float y1) {
  const float ratio = static_cast<float>(static_cast<double>(x1 - x0) / (y1 - y0));
  if (ratio >= 0.2f && ratio <= 5.0f) return true;
  const double dx = static_cast<double>(x1) - x0, dy = static_cast<double>(y1) - y0;
  const double ex = HalfUlp(x1) + HalfUlp(x0), ey = HalfUlp(y1) + HalfUlp(y0);
  return dx - ex <= 5.0 * (dy + ey) && dx + ex >= 0.2 * (dy - ey);
}

}  // namespace pave
