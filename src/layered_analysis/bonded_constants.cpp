#include "layered_analysis/bonded_constants.h"

#include <algorithm>
#include <cmath>

#include "layered_analysis/whole_system.h"

namespace pave::layered {

namespace {

// The rounding of double precision.
constexpr double kRounding = 1.1e-16;
// The product's estimate falls short of its error by up to about 30 (measured against the whole
// system over systems of 2 to 19 layers with contrasts of moduli up to 1000): the product serves
// only while this multiple of the estimate stays within the tolerance.
constexpr double kEstimateMargin = 100;
constexpr double kSingular = INFINITY;

// e^(-RM t) of the normalised thickness t of each layer i = 1..NL-1 above the lowest, and 0 for the
// lowest layer, which has no bottom.
void FormThicknessExponentials(const LayerSystem& m, double rm, double e[kMaxLayers + 1]) {
  for (int i = 1; i < m.NL; ++i) e[i] = std::exp(-rm * m.THN[i]);
  e[m.NL] = 0.0;
}

// e^(-rm t) of a distance t over H: 1 exactly where it is 0 (a point on an interface or on the
// surface is at no distance from its layer's top or bottom), and where it is the thickness of layer L
// (a point at its layer's bottom, the top of the layer below), that of the thickness exponentials
// (e of the same rm, where given): both without the call.
double Decay(double rm, double t, int L, const LayerSystem& m, const double* e) {
  const double y = -rm * t;
  if (y == 0) return 1.0;
  if (e != nullptr && L >= 1 && L < m.NL && t == m.THN[L]) return e[L];
  return std::exp(y);
}

// The interface matrix of interface i (terms t, depth DN over H) maps the constants of layer i+1 to
// those of layer i; its exponentials are those of the layers' own thicknesses, e1 of layer i and e2
// of layer i+1, so that none exceeds 1. The lowest interface's matrix is wanted only in columns 2 and
// 4 (kAll false): the lowest layer has no A and C.
template <bool kAll>
inline void InterfaceMatrix(const BondedConstants::InterfaceTerms& t, double DN, double rm, double e1, double e2,
                            double M[5][5]) {
  const double r = t.r, f = t.f;
  const double mu = rm * DN;
  const double mu2 = mu * mu;
  const double Q = 2.0 * mu2 + t.twoNu1 + 1.0 - t.c + 4.0 * mu * t.d;
  const double Qp = 2.0 * mu2 + t.twoNu + 1.0 - t.c + 4.0 * mu * t.d;
  const double V = -2.0 * mu * t.b - t.kP;
  const double Vp = -2.0 * mu * t.b1 - t.kPp;
  M[1][2] = t.fr1 * (t.a - 2.0 * mu) * e1;
  M[1][4] = f * (Q - r * Qp) * e1;
  M[2][2] = t.c11;
  M[2][4] = t.minusF * (V - r * Vp);
  M[3][2] = t.f2r1 * e1;
  M[3][4] = t.fr1 * (t.a1 + 2.0 * mu) * e1;
  M[4][2] = 0;
  M[4][4] = t.c44;
  if constexpr (!kAll) return;
  const double P = 2.0 * mu * t.b - t.kP;
  const double Pp = 2.0 * mu * t.b1 - t.kPp;
  const double U = 2.0 * mu2 + t.twoNu1 + 1.0 - t.c - 4.0 * mu * t.d;
  const double Up = 2.0 * mu2 + t.twoNu + 1.0 - t.c - 4.0 * mu * t.d;
  M[1][1] = t.c11 * e1 * e2;
  M[1][3] = f * (P - r * Pp) * e1 * e2;
  M[2][1] = t.fr1 * (t.a + 2.0 * mu) * e2;
  M[2][3] = t.minusF * (U - r * Up) * e2;
  M[3][1] = 0;
  M[3][3] = t.c44 * e1 * e2;
  M[4][1] = t.f21r * e2;
  M[4][3] = t.fr1 * (t.a1 - 2.0 * mu) * e2;
}

}  // namespace

// The product keeps only columns 2 and 4: the lowest layer has no A and C. Returns the estimate of
// the product's relative error: the rounding of double precision times how much cancels in the
// products, in the surface terms G and in the two denominators; infinite for a singular surface
// system.
void BondedConstants::TermsFor(const LayerSystem& m) {
  bool same = termsNL_ == m.NL;
  for (int i = 1; i <= m.NL && same; ++i) same = termsPR_[i] == m.PR[i] && termsE_[i] == m.E[i];
  if (same) return;
  termsNL_ = m.NL;
  for (int i = 1; i <= m.NL; ++i) {
    termsPR_[i] = m.PR[i];
    termsE_[i] = m.E[i];
  }
  for (int i = 1; i < m.NL; ++i) {
    InterfaceTerms& t = terms_[i];
    const double nu = m.PR[i], nu1 = m.PR[i + 1];
    const double r = (static_cast<double>(m.E[i]) / m.E[i + 1]) * (1.0 + nu1) / (1.0 + nu);
    const double f = 1.0 / (4.0 * (1.0 - nu));
    const double c = 8.0 * nu * nu1;
    t = InterfaceTerms{r,
                       f,
                       -f,
                       c,
                       2.0 * nu,
                       2.0 * nu1,
                       nu - nu1,
                       1.0 - 2.0 * nu,
                       1.0 - 2.0 * nu1,
                       c + 1.0 - 6.0 * nu1,
                       c + 1.0 - 6.0 * nu,
                       1.0 - 4.0 * nu,
                       1.0 - 4.0 * nu1,
                       f * (r - 1.0),
                       2.0 * f * (r - 1.0),
                       2.0 * f * (1.0 - r),
                       f * (3.0 - 4.0 * nu + r),
                       f * (1.0 + r * (3.0 - 4.0 * nu1))};
  }
}

double BondedConstants::Products(const LayerSystem& m, float RM) {
  const int nl = m.NL;
  const double rm = RM;
  double* e = thicknessExp_;
  FormThicknessExponentials(m, rm, e);
  TermsFor(m);
  double M[5][5];
  InterfaceMatrix<false>(terms_[nl - 1], m.DN[nl - 1], rm, e[nl - 1], e[nl], M);
  for (int K = 1; K <= 4; ++K) {
    FMAT[nl - 1][K][0] = M[K][2];
    FMAT[nl - 1][K][1] = M[K][4];
  }
  double cancels = 1;
  for (int i = nl - 2; i >= 1; --i) {
    InterfaceMatrix<true>(terms_[i], m.DN[i], rm, e[i], e[i + 1], M);
    double terms = 0, size = 0;
    for (int K = 1; K <= 4; ++K)
      for (int L = 0; L < 2; ++L) {
        double sum = 0, magnitude = 0;
        for (int k = 1; k <= 4; ++k) {
          const double t = M[K][k] * FMAT[i + 1][k][L];
          sum += t;
          magnitude += std::fabs(t);
        }
        FMAT[i][K][L] = sum;
        terms = std::max(terms, magnitude);
        size = std::max(size, std::fabs(sum));
      }
    cancels *= size > 0 ? terms / size : kSingular;
  }

  // Surface conditions: the normal stress term (row 1) and the shear term (row 2) of layer 1.
  const double nu1 = m.PR[1];
  const double es = e[1];
  const double s1[5] = {0, es, 1.0, -(1.0 - 2.0 * nu1) * es, 1.0 - 2.0 * nu1};
  const double s2[5] = {0, es, -1.0, 2.0 * nu1 * es, 2.0 * nu1};
  double G[3][2];
  double surfaceCancels = 1;
  for (int L = 0; L < 2; ++L) {
    double g1 = 0, g2 = 0, a1 = 0, a2 = 0;
    for (int k = 1; k <= 4; ++k) {
      g1 += s1[k] * FMAT[1][k][L];
      g2 += s2[k] * FMAT[1][k][L];
      a1 += std::fabs(s1[k] * FMAT[1][k][L]);
      a2 += std::fabs(s2[k] * FMAT[1][k][L]);
    }
    if (g1 == 0 || g2 == 0) return kSingular;
    G[1][L] = g1;
    G[2][L] = g2;
    surfaceCancels = std::max({surfaceCancels, a1 / std::fabs(g1), a2 / std::fabs(g2)});
  }
  // B and D solve G(1,B) B + G(1,D) D = 1 and G(2,B) B + G(2,D) D = 0.
  const double t2 = G[1][1] / G[2][1], t4 = G[1][0] / G[2][0];
  const double den2 = G[1][0] - t2 * G[2][0];
  const double den4 = G[1][1] - t4 * G[2][1];
  if (den2 == 0 || den4 == 0) return kSingular;
  const double denominatorCancels = std::max((std::fabs(G[1][0]) + std::fabs(t2 * G[2][0])) / std::fabs(den2),
                                             (std::fabs(G[1][1]) + std::fabs(t4 * G[2][1])) / std::fabs(den4));
  XBOT[0] = 1 / den2;
  XBOT[1] = 1 / den4;
  return kRounding * cancels * surfaceCancels * denominatorCancels;
}

void BondedConstants::WholeSystem(const LayerSystem& m, float RM) {
  errorEstimate = WholeSystemConstants(m, RM, CW, m.constantsTolerance);
  if (!(errorEstimate <= m.constantsTolerance)) throw NumericFault("singular surface system");
}

void BondedConstants::SOL(const LayerSystem& m, float RM) {
  rm_ = RM;
  errorEstimate = Products(m, RM);
  wholeSystem = !(errorEstimate * kEstimateMargin <= m.constantsTolerance);
  if (wholeSystem) WholeSystem(m, RM);
}

void BondedConstants::COEF(const LayerSystem& m, int Lpt, double CC[5]) const {
  const int L = Lpt < m.NL ? Lpt : m.NL;
  if (wholeSystem) {
    for (int k = 1; k <= 4; ++k) CC[k] = CW[L][k];
    return;
  }
  // The product's constants hold the factor e^RM of the lowest layer; a layer's own scaling leaves
  // the factor of the depth of its top.
  const double rm = rm_;
  if (L == m.NL) {
    const double e0 = std::exp(-rm);
    CC[1] = 0;
    CC[2] = XBOT[0] * e0;
    CC[3] = 0;
    CC[4] = XBOT[1] * e0;
    return;
  }
  const double top = L == 1 ? 1.0 : Decay(rm, m.DN[L - 1], L - 1, m, thicknessExp_);
  for (int K = 1; K <= 4; ++K) CC[K] = (FMAT[L][K][0] * XBOT[0] + FMAT[L][K][1] * XBOT[1]) * top;
}

IntegrandFactors Integrands(const LayerSystem& m, int L, double lambda, float RM, const double CC[5],
                            const double* thicknessExp) {
  // The distances to the layer's bottom and top are formed before m multiplies them: within a thin
  // layer they are small differences of the depths.
  const double rm = RM;
  const double mz = lambda * rm;
  const double ea = L < m.NL ? Decay(rm, m.DN[L] - lambda, L, m, thicknessExp) : 0.0;
  const double eb = Decay(rm, L == 1 ? lambda : lambda - m.DN[L - 1], L, m, thicknessExp);
  const double A = CC[1], B = CC[2], C = CC[3], D = CC[4];
  const double nu = m.PR[L];
  const double z = mz;
  IntegrandFactors f;
  f.FW = (A - C * (2.0 - 4.0 * nu - z)) * ea - (B + D * (2.0 - 4.0 * nu + z)) * eb;
  f.FZ = (A - C * (1.0 - 2.0 * nu - z)) * ea + (B + D * (1.0 - 2.0 * nu + z)) * eb;
  f.FR = (A + C * (1.0 + z)) * ea + (B - D * (1.0 - z)) * eb;
  f.FV = 2.0 * nu * (C * ea - D * eb);
  f.FT = static_cast<float>((A + C * (2.0 * nu + z)) * ea - (B - D * (2.0 * nu - z)) * eb);
  return f;
}

}  // namespace pave::layered
