/*
 * SUPPRI takes each depth point of the current response point, sums every wheel's deflection and,
 * through AddWheel, turns each wheel's radial and tangential stresses into one fixed x-y frame.
 * SeveralWheelValues then gets the principal stresses from Principal and forms the strains by
 * Hooke's law. The combined values overwrite wheel 1's RESP entries, while the entries of the
 * other wheels keep their own values. s.LG, s.IPT and s.work.LAY must be set before the call.
 */
#include "layered_analysis/superposition.h"

#include <algorithm>
#include <cmath>

namespace pave::layered {

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

void AddWheel(StressState& t, const WheelPlace& w, double sz, double sr, double st, double tau) {
  t.sz += sz;
  // On a wheel's axis there is no direction, so the radial and tangential stresses go straight to
  // x and y and tau is not added.
  if (w.onAxis) {
    t.sx += sr;
    t.sy += st;
    return;
  }
  const double c = w.c, s = w.s;
  const double c2 = c * c, s2 = s * s;
  // This rotates the diagonal (sr, st) tensor by the direction (c, s); for example c=1, s=0 gives
  // sx=sr, sy=st and txy=0.
  t.sx += c2 * sr + s2 * st;
  t.sy += s2 * sr + c2 * st;
  t.txy += (sr - st) * c * s;
  t.tyz += s * tau;
  t.txz += c * tau;
}

PrincipalValues Principal(const StressState& t) {
  // The roots of the characteristic cubic of the deviator, scaled to unit size: taken about the mean
  // stress, near-equal principal stresses keep their difference.
  const double mean = (t.sx + t.sy + t.sz) / 3;
  const double dx = t.sx - mean, dy = t.sy - mean, dz = t.sz - mean;
  const double shear = t.txy * t.txy + t.tyz * t.tyz + t.txz * t.txz;
  const double size = std::sqrt((dx * dx + dy * dy + dz * dz + 2 * shear) / 6);
  PrincipalValues pv;
  // A zero or NaN size would divide by zero below, so all three values then equal the mean.
  if (!(size > 0)) {
    pv.largest = pv.smallest = pv.intermediate = mean;
    return pv;
  }
  const double bx = dx / size, by = dy / size, bz = dz / size;
  const double bxy = t.txy / size, byz = t.tyz / size, bxz = t.txz / size;
  const double det = bx * (by * bz - byz * byz) - bxy * (bxy * bz - byz * bxz) + bxz * (bxy * byz - by * bxz);
  // det/2 is cos(3 phi) of the scaled deviator, and the clamp keeps rounding inside the domain of
  // acos.
  const double phi = std::acos(std::clamp(det / 2, -1.0, 1.0)) / 3;
  pv.largest = mean + 2 * size * std::cos(phi);
  pv.smallest = mean + 2 * size * std::cos(phi + 2 * kPi / 3);
  // Taking the intermediate value from the trace keeps the sum of all three at exactly 3 times the
  // mean.
  pv.intermediate = 3 * mean - pv.largest - pv.smallest;
  return pv;
}

void SeveralWheelValues(const StressState& t, double nu, double E, int nstd, double V[10]) {
  const PrincipalValues pv = Principal(t);
  V[2] = t.sz;
  V[3] = pv.largest;
  V[4] = pv.smallest;
  V[5] = pv.intermediate;
  if (nstd == 5) return;
  V[6] = (t.sz - nu * (t.sy + t.sx)) / E;
  V[7] = (pv.largest - nu * (pv.intermediate + pv.smallest)) / E;
  V[8] = (pv.smallest - nu * (pv.intermediate + pv.largest)) / E;
  // The horizontal plane: the mean of its normal strains less the radius of their Mohr circle.
  const double ex = (t.sx - nu * (t.sy + t.sz)) / E;
  const double ey = (t.sy - nu * (t.sx + t.sz)) / E;
  const double gamma = 2 * (1 + nu) * t.txy / E;
  const double hx = (ex - ey) / 2, hg = gamma / 2;
  V[9] = (ex + ey) / 2 - std::sqrt(hx * hx + hg * hg);
}

void SUPPRI(ProblemState& s) {
  const int LG = s.LG, IPT = s.IPT;
  const int nr = s.NR(LG);
  // With nstd 1 only the deflections are summed, with 5 the stresses are added, and any other
  // value forms V up to 9.
  const int nstd = s.NDAMA != 0 ? 9 : s.NSTD;  // a damage analysis needs the strains
  for (int I = 1; I <= s.NZ; ++I) {
    double w = 0;
    StressState t;
    for (int J = 1; J <= nr; ++J) {
      w += s.RESP(J, I, 1);
      if (nstd == 1) continue;
      WheelPlace place;
      // A radial distance below 0.0001 counts as lying on the wheel's axis.
      place.onAxis = s.RC(J, IPT, LG) < 0.0001f;
      place.c = s.DCPT(J, 1, IPT, LG);
      place.s = s.DCPT(J, 2, IPT, LG);
      AddWheel(t, place, s.RESP(J, I, 2), s.RESP(J, I, 3), s.RESP(J, I, 4), s.RESP(J, I, 5));
    }
    s.RESP(1, I, 1) = static_cast<float>(w);
    if (nstd == 1) continue;
    // LAY gives the layer at depth I, whose nu and E are used to form the strains.
    const int L = s.work.LAY(I);
    double V[10];
    SeveralWheelValues(t, s.PR(L), s.E(L), nstd, V);
    const int last = nstd == 5 ? 5 : 9;
    for (int K = 2; K <= last; ++K) s.RESP(1, I, K) = static_cast<float>(V[K]);
  }
}

}  // namespace pave::layered
