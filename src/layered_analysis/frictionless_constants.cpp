#include "layered_analysis/frictionless_constants.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "layered_analysis/whole_system.h"

namespace pave::layered {

namespace {

// The ladder's rungs 2^k, from the least positive single value up.
constexpr int kLowestRung = -149;
constexpr std::size_t kConstants = (kMaxLayers + 1) * 5;
// The slope the expansion takes from its rungs is a small change of the constants: their solve is
// asked for this share of the system's accuracy.
constexpr double kRungShare = 1e-3;
// The highest rung lies below a hundredth.
constexpr float kLeastRungAbove = 0.01f;

// The rung at or above RM.
int RungOf(float RM) {
  if (!(RM > FLT_TRUE_MIN)) return kLowestRung;
  int e = 0;
  const float f = std::frexp(RM, &e);  // RM = f 2^e, f in [0.5, 1)
  return f == 0.5f ? e - 1 : e;
}

// The highest rung the expansion may stand on: the constants change on the scale of m where m is of
// the order of the inverse of a layer's thickness or of the length over which a stiff layer bends on
// a softer one, which is at most H times the cube root of the moduli's ratio. A hundredth of the
// least such m H lies below all of it.
int HighestRung(const LayerSystem& m) {
  float least = m.E[1], most = m.E[1];
  for (int L = 2; L <= m.NL; ++L) least = std::min(least, m.E[L]), most = std::max(most, m.E[L]);
  return RungOf(0.01f * std::cbrt(least / most)) - 1;
}

}  // namespace

bool FrictionlessConstants::NOFRIC(const LayerSystem& m, float RM) {
  if (RM < kLeastRungAbove && Expansion(m, RM)) return true;
  errorEstimate = WholeSystemConstants(m, RM, CW, m.constantsTolerance);
  return errorEstimate <= m.constantsTolerance;
}

bool FrictionlessConstants::HoldsFrom(const LayerSystem& m, int k) {
  const float r = std::ldexp(1.0f, k);
  rungError_ = 0;
  for (int j = 2; j >= 0; --j) {
    const double e = WholeSystemConstants(m, std::ldexp(r, j), rungs_[j], kRungShare * m.constantsTolerance);
    if (!(e <= m.constantsTolerance)) return false;
    rungError_ = std::max(rungError_, e);
  }
  // The change from r to 2r, the change of the slope from there to 4r, and the constants' size.
  double first = 0, bend = 0, size = 0;
  for (int L = 1; L <= m.NL; ++L)
    for (int c = 1; c <= 4; ++c) {
      const double d1 = rungs_[1][L][c] - rungs_[0][L][c], d2 = (rungs_[2][L][c] - rungs_[1][L][c]) / 2;
      first = std::max(first, std::fabs(d1));
      bend = std::max(bend, std::fabs(d2 - d1));
      size = std::max(size, std::fabs(rungs_[0][L][c]));
    }
  return bend <= std::sqrt(m.constantsTolerance) * first && rungError_ * size <= m.constantsTolerance * first;
}

bool FrictionlessConstants::Expansion(const LayerSystem& m, float RM) {
  const bool same = haveClimb_ && m.SameAs(climbed_);
  const int start = RungOf(RM), highest = same ? highest_ : HighestRung(m);
  if (start > highest) return false;
  // Every rung from `from_` to below `at_` failed and `at_` holds: a climb from among them ends there.
  if (!(same && start >= from_ && start <= at_)) {
    const int stop = same && start < from_ ? from_ : highest + 1;
    int k = start;
    while (k < stop && !HoldsFrom(m, k)) ++k;
    if (k == stop && same && stop == from_) {
      // The rungs below the last climb failed too: it ends where that one did.
    } else if (k > highest) {
      return false;
    } else {
      for (int j = 0; j < 3; ++j) std::copy(&rungs_[j][0][0], &rungs_[j][0][0] + kConstants, &kept_[j][0][0]);
      keptError_ = rungError_;
      climbed_ = m;
      haveClimb_ = true;
      highest_ = highest;
      at_ = k;
    }
    from_ = start;
  }
  // The quadratic through (r, C0), (2r, C1), (4r, C2) at RM, in Newton's form.
  const double r = std::ldexp(1.0, at_), x = RM;
  const double u = (x - r) / r, v = u * (x - 2 * r) / (3 * r);
  for (int L = 1; L <= m.NL; ++L)
    for (int c = 1; c <= 4; ++c) {
      const double c0 = kept_[0][L][c], s1 = kept_[1][L][c] - c0, s2 = (kept_[2][L][c] - kept_[1][L][c]) / 2;
      CW[L][c] = c0 + s1 * u + (s2 - s1) * v;
    }
  errorEstimate = keptError_;
  return true;
}

}  // namespace pave::layered
