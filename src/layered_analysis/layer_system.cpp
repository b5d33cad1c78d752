/*
 * Builds and compares the layer model the integration uses. From checks the contact radius, layer
 * count, moduli and Poisson's ratios, copies the data into the model, turns a single layer into
 * two identical ones, and then fills the running interface depths, H, h and the normalised depths.
 * LayerOf maps a depth to its layer by those running depths, and SameAs compares two models field
 * by field.
 */
#include "layered_analysis/layer_system.h"

#include <algorithm>

namespace pave::layered {

// A tenth of DEL with a floor of 1e-6: DEL = 0.001 gives 1e-4, and DEL = 1e-6 gives 1e-6, not
// 1e-7.
double ConstantsTolerance(float DEL) { return std::max(static_cast<double>(DEL) / 10, 1e-6); }

LayerSystem LayerSystem::From(const ProblemState& s, float a) {
  LayerSystem m;
  if (!(a > 0)) throw NumericFault("contact radius is not positive");
  const int nl = s.NL;
  if (nl < 1 || nl > kMaxLayers) throw NumericFault("layer count outside 1..19");
  m.bonded = s.NBOND != 0;
  m.constantsTolerance = ConstantsTolerance(s.DEL);
  for (int i = 1; i <= nl; ++i) {
    m.PR[i] = s.PR(i);
    m.E[i] = s.E(i);
    if (!(m.E[i] != 0)) throw NumericFault("modulus is zero");
    if (m.PR[i] == 1.0f) throw NumericFault("Poisson's ratio is 1");
  }
  for (int i = 1; i < nl; ++i) {
    m.TH[i] = s.TH(i);
    // With NBOND set, every interface is stored as bonded whatever INT holds, so INT and bonded
    // never disagree.
    m.INT[i] = s.NBOND == 0 ? s.INT(i) : i16{1};
  }
  m.NL = nl;
  if (nl == 1) {
    // Homogeneous half-space: a second, identical layer below one contact radius.
    m.NL = 2;
    m.TH[1] = a;
    m.PR[2] = m.PR[1];
    m.E[2] = m.E[1];
    // The added interface is bonded and bonded is set, so the model's two identical layers never
    // slide on each other.
    m.INT[1] = 1;
    m.bonded = true;
  }
  float sum = 0;
  for (int i = 1; i < m.NL; ++i) {
    sum += m.TH[i];
    m.D[i] = sum;
  }
  m.H = sum;
  if (!(m.H > 0)) throw NumericFault("total thickness of the upper layers is not positive");
  m.h = m.H / a;
  // exactH is the sum taken in double precision, so DN, THN and Normalised do not carry the float
  // rounding of H.
  m.exactH = NormalisedDepths(m.NL, m.TH, m.DN, m.THN);
  return m;
}

int LayerSystem::LayerOf(float z) const {
  for (int i = 1; i < NL; ++i) {
    // A depth up to 1e-5 data units below an interface still counts in the layer above it.
    const float limit = D[i] + 1e-5f;
    if (z <= limit) return i;
  }
  return NL;
}

bool LayerSystem::SameAs(const LayerSystem& o) const {
  if (NL != o.NL || bonded != o.bonded || H != o.H || h != o.h || constantsTolerance != o.constantsTolerance) return false;
  for (int i = 1; i <= NL; ++i)
    if (PR[i] != o.PR[i] || E[i] != o.E[i]) return false;
  for (int i = 1; i < NL; ++i)
    if (TH[i] != o.TH[i] || INT[i] != o.INT[i] || DN[i] != o.DN[i] || D[i] != o.D[i]) return false;
  return true;
}

}  // namespace pave::layered
