#include "layered_analysis/layered_responses.h"

#include <algorithm>
#include <cmath>

#include "common/bessel.h"
#include "layered_analysis/point_integrands.h"

namespace pave::layered {

// The integrands of the pairs (radial point J, depth point I) of one call, pair (J, I) at the place
// (J - 1) NZ + I - 1.
class ResponseIntegrator::Points : public Integrand {
 public:
  explicit Points(ResponseIntegrator& owner) : owner_(owner) {}

  int nr = 0, nz = 0, n = 0, NstdL = 0;
  float rho[kMaxPoints + 1] = {};
  double lam[kMaxDepths + 1] = {};
  int lay[kMaxDepths + 1] = {};
  bool surface[kMaxDepths + 1] = {};
  // Radial points whose layer constants have no result at some RM of theirs: from then on their
  // integrands are 0, and their sums are no responses.
  bool lost[kMaxPoints + 1] = {};
  // The nearest earlier radial point at the same distance, 0 where none is: a point at the distance
  // of another (midway between the wheels of a dual, or level with a wheel of each axle of a tandem)
  // has the same values, and takes them where that point has them.
  int sameDistance[kMaxPoints + 1] = {};

  void FindSameDistances() {
    for (int j = 1; j <= nr; ++j) {
      sameDistance[j] = 0;
      for (int k = j - 1; k >= 1 && sameDistance[j] == 0; --k) {
        if (rho[k] == rho[j]) sameDistance[j] = k;
      }
    }
  }

  void At(float x, float w, const std::uint8_t* active, float* G) override {
    const LayerSystem& m = owner_.m_;
    double J0, J1;
    BesselJ01(x, J0, J1);
    const float J1x = static_cast<float>(J1), J0x = static_cast<float>(J0);
    ConstantsStore& store = owner_.store_;
    int place = -1;
    // The radial points whose values were formed here (not skipped, not lost).
    bool formed[kMaxPoints + 1];
    std::fill_n(formed, nr + 1, false);
    for (int j = 1; j <= nr; ++j) {
      const int first = (j - 1) * nz;
      bool any = false;
      for (int i = 0; i < nz && !any; ++i) any = active[first + i] != 0;
      if (!any) continue;
      const float r = rho[j];
      const bool inside = r <= 1.0f;
      const float RM = inside ? x * m.h : x * m.h / r;
      if (!lost[j]) {
        if (place < 0 || store.RM(place) != RM) place = store.Place(RM);
        lost[j] = !store.Solved(place);
      }
      if (lost[j]) {
        std::fill_n(&G[first * n], nz * n, 0.0f);
        continue;
      }
      int same = sameDistance[j];
      while (same > 0 && !formed[same]) same = sameDistance[same];
      const int twin = same > 0 ? (same - 1) * nz : -1;
      formed[j] = true;
      BesselTerms b;
      bool haveTerms = false;
      for (int i = 1; i <= nz; ++i) {
        const int p = first + i - 1;
        if (!active[p]) continue;
        float* out = &G[p * n];
        if (twin >= 0 && active[twin + i - 1]) {
          std::copy_n(&G[(twin + i - 1) * n], n, out);
          continue;
        }
        if (!haveTerms) {
          b = BesselTermsAt(x, r, J0x, J1x, NstdL != 1);
          haveTerms = true;
        }
        const int L = lay[i];
        float g[6];
        GaussValues(inside, b, w, r, x, RM, m.PR[L], m.E[L], store.Factors(place, i), n, g);
        out[0] = m.H * g[1];
        for (int K = 2; K <= n; ++K) out[K - 1] = g[K];
      }
    }
  }

 private:
  ResponseIntegrator& owner_;
};

ResponseIntegrator::ResponseIntegrator() : points_(std::make_unique<Points>(*this)), cycles_(kMaxPoints * kMaxDepths) {}
ResponseIntegrator::~ResponseIntegrator() = default;

TableAccuracy& ResponseIntegrator::HeldToTable(const ProblemState& s, int IptL, int NstdL) {
  const int LG = s.LG;
  const bool several = s.LOAD(LG) != 0;
  // Under several wheels the table prints the superposed values (SUPPRI), the strains among them
  // wherever a damage analysis needs them.
  const int printed = NstdL == 1 ? 1 : !several ? NstdL : s.NDAMA != 0 ? 9 : s.NSTD;
  double nu[kMaxDepths + 1], E[kMaxDepths + 1];
  for (int i = 1; i <= s.NZ; ++i) {
    nu[i] = m_.PR[points_->lay[i]];
    E[i] = m_.E[points_->lay[i]];
  }
  // The deflections' floor is a share of what the load gives at its centre on a half-space of the
  // lowest layer, 2 (1 - nu^2) p a / E, which far points tend to (a / 2r of it at r): the load's own.
  const double lowestNu = m_.PR[m_.NL];
  const double reference = 2 * (1 - lowestNu * lowestNu) * s.CP(LG) * s.CR(LG) / m_.E[m_.NL];
  accuracy_.Begin(s.NR(LG), s.NZ, printed, s.CP(LG), s.DEL, nu, E, reference);
  if (several) {
    WheelPlace places[kMaxPoints + 1];
    for (int J = 1; J <= s.NR(LG); ++J) {
      places[J].onAxis = s.RC(J, IptL, LG) < 0.0001f;
      places[J].c = s.DCPT(J, 1, IptL, LG);
      places[J].s = s.DCPT(J, 2, IptL, LG);
    }
    accuracy_.SeveralWheels(places);
  }
  return accuracy_;
}

int ResponseIntegrator::LAYERS(ProblemState& s, int IptL, int NstdL) {
  const int LG = s.LG;
  const float a = s.CR(LG);
  const float p = s.CP(LG);
  const LayerSystem m = LayerSystem::From(s, a);
  const int nr = s.NR(LG);
  const int nz = s.NZ;
  if (nr < 0 || nr > kMaxPoints || nz < 0 || nz > kMaxDepths) throw NumericFault("point count outside its table");
  const int NS = NstdL > 5 ? 5 : NstdL;

  Points& pts = *points_;
  pts.nr = nr;
  pts.nz = nz;
  pts.n = NS;
  pts.NstdL = NstdL;
  for (int j = 1; j <= nr; ++j) {
    pts.rho[j] = s.RC(j, IptL, LG) / a;
    pts.lost[j] = false;
  }
  pts.FindSameDistances();
  for (int i = 1; i <= nz; ++i) {
    const float zc = s.ZC(i);
    pts.lam[i] = m.Normalised(zc);
    pts.lay[i] = m.LayerOf(zc);
    pts.surface[i] = IsSurfacePoint(zc, pts.lay[i]);
    s.work.LAY(i) = static_cast<i16>(pts.lay[i] > s.NL ? s.NL : pts.lay[i]);  // the half-space model's 2nd layer is layer 1
  }
  store_.Keep(m, nz, pts.lam, pts.lay, pts.surface);
  m_ = m;
  for (int i = 1; i < m_.NL && i <= kMaxLayers - 1; ++i) {
    s.work.DN(i) = static_cast<float>(m_.DN[i]);
  }

  // Per pair: its distance ratio and, when the strains are asked for, its Poisson's ratio.
  float rho[kMaxPoints * kMaxDepths];
  float nu[kMaxPoints * kMaxDepths];
  cycles_.Begin(nr * nz, NS);
  for (int j = 1; j <= nr; ++j)
    for (int i = 1; i <= nz; ++i) {
      const int q = (j - 1) * nz + i - 1;
      rho[q] = pts.rho[j];
      nu[q] = m_.PR[pts.lay[i]];
      if (!pts.surface[i]) continue;
      double R[6];
      HalfSpaceSurface(pts.rho[j], m_.PR[1], m_.E[1], a, p, R);
      for (int K = 1; K <= NS; ++K) cycles_.Add(q, K, R[K]);
    }
  CycleSettings c;
  c.firstStress = 2;
  c.rho = rho;
  c.nu = NstdL >= 9 ? nu : nullptr;
  c.pressure = p;
  c.DEL = s.DEL;
  c.ICL = s.ICL;
  c.printed = &HeldToTable(s, IptL, NstdL);
  c.stressFloor = static_cast<float>(accuracy_.StressFloor());
  const int IC = cycles_.Run(pts, c);

  s.work.openPairs = 0;
  s.work.lostPoints = 0;
  for (int j = 1; j <= nr; ++j) {
    s.work.LOST(j) = pts.lost[j] ? 1 : 0;
    s.work.lostPoints += s.work.LOST(j);
  }
  for (int j = 1; j <= nr; ++j)
    for (int i = 1; i <= nz; ++i) {
      const int q = (j - 1) * nz + i - 1;
      if (pts.lost[j]) {
        // No responses: the report names the point in their place.
        s.work.OPEN(j, i) = 0;
        for (int K = 1; K <= NstdL; ++K) s.RESP(j, i, K) = 0;
        continue;
      }
      s.work.OPEN(j, i) = cycles_.Open(q) ? 1 : 0;
      s.work.openPairs += s.work.OPEN(j, i);
      for (int K = 1; K <= NS; ++K) {
        s.RESP(j, i, K) = static_cast<float>(cycles_.Sum(q, K));
        if (!std::isfinite(s.RESP(j, i, K))) throw NumericFault("response is not finite");
      }
      if (NstdL >= 9) {
        const int L = pts.lay[i];
        const float nuL = m_.PR[L], E = m_.E[L];
        const float sz = s.RESP(j, i, 2), sr = s.RESP(j, i, 3), st = s.RESP(j, i, 4), tau = s.RESP(j, i, 5);
        s.RESP(j, i, 6) = (sz - nuL * (sr + st)) / E;
        s.RESP(j, i, 7) = (sr - nuL * (st + sz)) / E;
        s.RESP(j, i, 8) = (st - nuL * (sr + sz)) / E;
        s.RESP(j, i, 9) = 2.0f * tau * (1.0f + nuL) / E;
      }
    }
  return IC;
}

}  // namespace pave::layered
