/*
 * Computes the three normal stresses at the modulus point of each nonlinear layer under each of
 * Nrr wheels, then superposes them. NONLAY builds the layer model and starts the sums of surface
 * points from half-space surface values. It then runs the cycle integration over ModulusPoints,
 * whose At solves the bonded or frictionless layer constants for each RM and evaluates the
 * normal-stress integrands. The sums go to RESP(j, i, 1..3). SUPERP then combines the first two
 * wheels into RESP(1, i, 1..3), the values ENOLIN reads.
 */
#include "layered_analysis/modulus_points.h"

#include <cmath>
#include <memory>
#include <string>

#include "common/bessel.h"
#include "common/number_format.h"
#include "layered_analysis/bonded_constants.h"
#include "layered_analysis/frictionless_constants.h"
#include "layered_analysis/integration_constants.h"
#include "layered_analysis/cycle_integration.h"
#include "layered_analysis/layer_system.h"
#include "layered_analysis/layered_responses.h"
#include "layered_analysis/point_integrands.h"
#include "layered_analysis/problem_fault.h"

namespace pave::layered {

namespace {

// The integrands of the pairs (wheel J, nonlinear layer i), pair (J, i) at the place (J - 1) NOLAY + i - 1.
class ModulusPoints : public Integrand {
 public:
  ModulusPoints(const LayerSystem& m, int wheels, int layers) : m_(m), wheels_(wheels), layers_(layers) {}

  double lam[kMaxNonlinear + 1] = {};
  int lay[kMaxNonlinear + 1] = {};
  bool surface[kMaxNonlinear + 1] = {};
  // Distance of pair (J, i) from its wheel over the contact radius a; at most 1 means the point
  // lies under the loaded area.
  float rho[kMaxModulusWheels * kMaxNonlinear] = {};
  int lostLayer = 0;  // the nonlinear layer whose layer constants had no result

  void At(float x, float w, const std::uint8_t* active, float* G) override {
    double J0, J1;
    BesselJ01(x, J0, J1);
    const float J1x = static_cast<float>(J1), J0x = static_cast<float>(J0);
    // Layer constants depend only on RM; pairs with the same RM share them.
    float lastRM = -1;
    bool haveRM = false;
    for (int p = 0; p < wheels_ * layers_; ++p) {
      if (!active[p]) continue;
      const int i = p % layers_ + 1;
      const float r = rho[p];
      const bool inside = r <= 1.0f;
      // Inside the loaded area RM is x h; outside it is x h / r, so with h = 3 and r = 2 the
      // abscissa x = 1 gives RM 1.5.
      const float RM = inside ? x * m_.h : x * m_.h / r;
      // Pairs are visited in place order, so only consecutive pairs with equal RM reuse the
      // constants; a return to an earlier RM solves again.
      if (!haveRM || RM != lastRM) {
        if (m_.bonded) {
          bonded_.SOL(m_, RM);
        } else if (!Frictionless().NOFRIC(m_, RM)) {
          lostLayer = i;
          throw SingularSolve("no result for the frictionless layer constants");
        }
        lastRM = RM;
        haveRM = true;
      }
      const int L = lay[i];
      double CC[5] = {0, 0, 0, 0, 0};
      if (m_.bonded) {
        // The constants of layer L come from the last SOL (bonded) or the last NOFRIC
        // (frictionless), both solved for the current RM.
        bonded_.COEF(m_, L, CC);
      } else {
        frictionless_->Copy(L, CC);
      }
      IntegrandFactors f = Integrands(m_, L, lam[i], RM, CC, m_.bonded ? bonded_.ThicknessExponentials() : nullptr);
      if (surface[i]) LessHalfSpace(f, m_.PR[1]);
      const BesselTerms b = BesselTermsAt(x, r, J0x, J1x, true);
      float g[4];
      NormalStressValues(inside, b, w, r, x, f, g);
      // Three values per pair, at G places p*3 through p*3 + 2.
      for (int K = 1; K <= 3; ++K) G[p * 3 + K - 1] = g[K];
    }
  }

 private:
  // Created on the first frictionless solve only, so a bonded system never builds one.
  FrictionlessConstants& Frictionless() {
    if (!frictionless_) frictionless_ = std::make_unique<FrictionlessConstants>();
    return *frictionless_;
  }

  const LayerSystem& m_;
  int wheels_, layers_;
  BondedConstants bonded_;
  std::unique_ptr<FrictionlessConstants> frictionless_;  // only where some interface is frictionless
};

}  // namespace

int NONLAY(ProblemState& s, int Nrr, ProgressLog* log) {
  const int g = s.LG;
  const int nolay = s.NOLAY;
  if (Nrr < 1 || Nrr > kMaxModulusWheels) ThrowIndex(Nrr, kMaxModulusWheels);
  if (nolay < 0 || nolay > kMaxNonlinear) ThrowIndex(nolay, kMaxNonlinear);
  const float a = s.CR(g);
  const float p = s.CP(g);
  const LayerSystem m = LayerSystem::From(s, a);

  ModulusPoints points(m, Nrr, nolay);
  CycleIntegration cycles(kMaxModulusWheels * kMaxNonlinear);
  cycles.Begin(Nrr * nolay, 3);
  for (int i = 1; i <= nolay; ++i) {
    points.lam[i] = m.Normalised(s.ZCNOL(i));
    points.lay[i] = m.LayerOf(s.ZCNOL(i));
    points.surface[i] = IsSurfacePoint(s.ZCNOL(i), points.lay[i]);
    for (int j = 1; j <= Nrr; ++j) {
      const int q = (j - 1) * nolay + i - 1;
      // Pairs are numbered wheel by wheel: with NOLAY 3, wheel 2 and layer 1 give q = 3.
      points.rho[q] = s.RNOL(j, i, g) / a;
      if (!points.surface[i]) continue;
      double R[6];
      HalfSpaceSurface(points.rho[q], m.PR[1], m.E[1], a, p, R);
      // Only R[2..4], the three normal stresses, seed the sums; R[1] and R[5] are not integrated
      // here.
      for (int K = 1; K <= 3; ++K) cycles.Add(q, K, R[K + 1]);
    }
  }
  CycleSettings c;
  c.firstStress = 1;
  c.rho = points.rho;
  c.pressure = p;
  c.DEL = s.DEL;
  c.ICL = s.ICL;
  int IC = 0;
  try {
    IC = cycles.Run(points, c);
  } catch (const SingularSolve&) {
    // The moduli of the nonlinear layers follow from these stresses: without them nothing can.
    throw ProblemFault("THE STRESSES AT THE MODULUS POINT OF LAYER " + Str(s.LAYNO(points.lostLayer)) +
                       " HAVE NO RESULT, AS THE LAYER CONSTANTS OF THE FRICTIONLESS INTERFACES CANNOT BE SOLVED FOR"
                       " THEM, SO THIS PROBLEM STOPS.");
  }

  s.work.openModulusPoints = 0;
  for (int i = 1; i <= nolay; ++i) {
    s.work.OPENNOL(i) = 0;
    for (int j = 1; j <= Nrr; ++j) {
      const int q = (j - 1) * nolay + i - 1;
      // A layer is open if the pair of any wheel did not converge, so openModulusPoints counts
      // layers, not pairs.
      if (cycles.Open(q)) s.work.OPENNOL(i) = 1;
      for (int K = 1; K <= 3; ++K) {
        const float v = static_cast<float>(cycles.Sum(q, K));
        // A sum that is not finite ends the run as a NumericFault before it can reach the modulus
        // law.
        if (!std::isfinite(v)) throw NumericFault("stress at a modulus point is not finite");
        s.RESP(j, i, K) = v;
      }
    }
    s.work.openModulusPoints += s.work.OPENNOL(i);
  }

  if (s.NDAMA == 0 && log != nullptr) {
    log->Line("COMPLETE NONLAY SUBROUTINE WITH NO. OF INTEGRATION CYCLES IC=" + Str(IC));
    log->Display();
  }
  return IC;
}

void SUPERP(ProblemState& s) {
  const int g = s.LG;
  for (int i = 1; i <= s.NOLAY; ++i) {
    float sz = 0, sx = 0, sy = 0;
    // Only wheels 1 and 2 are combined, whatever Nrr the integration used.
    for (int j = 1; j <= 2; ++j) {
      const float v = s.RESP(j, i, 1), r = s.RESP(j, i, 2), t = s.RESP(j, i, 3);
      sz += v;
      // For a point on the wheel's axis (distance under 0.0001) no direction cosines are used, and
      // its two horizontal values are added as they are.
      if (s.RNOL(j, i, g) < 0.0001f) {
        sx += r;
        sy += t;
      } else {
        const float c = s.DCNOL(j, 1, i, g), sn = s.DCNOL(j, 2, i, g);
        // Rotates the wheel's radial and tangential stresses into the common x and y with the
        // squared cosines: for c = 1 and sn = 0, sx takes r and sy takes t.
        sx += c * c * r + sn * sn * t;
        sy += sn * sn * r + c * c * t;
      }
    }
    s.RESP(1, i, 1) = sz;
    s.RESP(1, i, 2) = sx;
    s.RESP(1, i, 3) = sy;
  }
}

}  // namespace pave::layered
