#include "layered_analysis/cycle_integration.h"

#include <algorithm>
#include <cmath>

#include "layered_analysis/integration_constants.h"
#include "layered_analysis/layer_system.h"

namespace pave::layered {

namespace {

constexpr int kMaxResponses = 5;
// A piece of the first interval is settled when the error estimate of its Kronrod rule is within
// this share of DEL of the interval's size, but never asked for more than single-precision
// integrands can give.
constexpr double kPieceShare = 0.125;
constexpr double kLeastPieceTolerance = 2e-6;
// The integrands are single precision. Where a part of a response was added in closed form, the
// integral nearly cancels it wherever the top layer is much softer than those below, and their
// rounding, a few millionths of that part, stays in the response.
constexpr double kRounding = 2e-6;

}  // namespace

namespace {

template <class T>
std::unique_ptr<T[]> Room(int n) {
  return std::unique_ptr<T[]>(new T[n]);
}

}  // namespace

CycleIntegration::CycleIntegration(int maxPoints)
    : sums_(Room<double>(maxPoints * kMaxResponses)),
      closed_(Room<double>(maxPoints * kMaxResponses)),
      firstError_(Room<double>(maxPoints * kMaxResponses)),
      firstSize_(Room<double>(maxPoints * kMaxResponses)),
      gauss_(Room<double>(maxPoints * kMaxResponses)),
      kronrod_(Room<double>(maxPoints * kMaxResponses)),
      magnitude_(Room<double>(maxPoints * kMaxResponses)),
      partial_(Room<double>(maxPoints * kMaxResponses)),
      active_(Room<std::uint8_t>(maxPoints)),
      open_(Room<std::uint8_t>(maxPoints)),
      unresolved_(Room<std::uint8_t>(maxPoints)),
      pieces_(Room<int>(maxPoints)),
      G_(Room<float>(maxPoints * kMaxResponses)),
      tail_(maxPoints, kMaxResponses) {
  std::fill_n(active_.get(), maxPoints, 0);
}

void CycleIntegration::Begin(int points, int n) {
  points_ = points;
  n_ = n;
  std::fill_n(sums_.get(), points * n, 0.0);
  std::fill_n(closed_.get(), points * n, 0.0);
}

double CycleIntegration::Rounding(int p, int K) const { return kRounding * closed_[Index(p, K)]; }

void CycleIntegration::Panel(Integrand& f, float A, float B, double* out, double* size) {
  for (int g = 1; g <= 4; ++g) {
    const float x = (B - A) * GX[g] / 2.0f + (B + A) / 2.0f;
    const float w = GW[g] * ((B - A) * 0.5f) * pressure_;
    f.At(x, w, active_.get(), G_.get());
    for (int p = 0; p < points_; ++p) {
      if (!active_[p]) continue;
      for (int k = Index(p, 1), e = k + n_; k < e; ++k) {
        out[k] += G_[k];
        if (size != nullptr) size[k] += std::fabs(G_[k]);
      }
    }
  }
}

void CycleIntegration::GaussKronrod(Integrand& f, float A, float B) {
  // The four Gauss points, then the five the Kronrod rule adds.
  static const double kNodes[9] = {-0.861136311594053, -0.339981043584856, 0.339981043584856, 0.861136311594053,
                                   -0.976560250737573, -0.640286217496310, 0.0, 0.640286217496310, 0.976560250737573};
  static const double kKronrod[9] = {0.170053605335723, 0.326949189601452, 0.326949189601452, 0.170053605335723,
                                     0.062977373665473, 0.266798340452284, 0.346442981890136, 0.266798340452284,
                                     0.062977373665473};
  for (int p = 0; p < points_; ++p) {
    if (!active_[p]) continue;
    std::fill_n(gauss_.get() + Index(p, 1), n_, 0.0);
    std::fill_n(kronrod_.get() + Index(p, 1), n_, 0.0);
    std::fill_n(magnitude_.get() + Index(p, 1), n_, 0.0);
  }
  const float half = (B - A) * 0.5f;
  const float w = half * pressure_;
  for (int k = 0; k < 9; ++k) {
    const float x = k < 4 ? (B - A) * GX[k + 1] / 2.0f + (B + A) / 2.0f
                          : static_cast<float>((B - A) * kNodes[k] / 2.0 + (B + A) / 2.0);
    f.At(x, w, active_.get(), G_.get());
    for (int p = 0; p < points_; ++p) {
      if (!active_[p]) continue;
      for (int i = Index(p, 1), e = i + n_; i < e; ++i) {
        const double v = G_[i];
        if (k < 4) gauss_[i] += GW[k + 1] * v;
        kronrod_[i] += kKronrod[k] * v;
        magnitude_[i] += kKronrod[k] * std::fabs(v);
      }
    }
  }
}

double CycleIntegration::PieceError(int i) const {
  // The difference of the two rules overstates the error of the Kronrod rule wherever the Gauss rule
  // is close: the customary scaling of the difference by its share of the magnitudes.
  const double d = std::fabs(kronrod_[i] - gauss_[i]);
  if (!(magnitude_[i] > 0)) return d;
  // The scaling is 1 wherever its base is 1 or more (or not a number): there without the power.
  const double base = 200 * d / magnitude_[i];
  return !(base < 1) ? d : d * std::pow(base, 1.5);
}

void CycleIntegration::Pieces(Integrand& f, float A, float B, const std::vector<int>& points, int depth,
                              const CycleSettings& c) {
  for (int p : points) active_[p] = 1;
  GaussKronrod(f, A, B);
  for (int p : points) active_[p] = 0;
  // The size of the first interval's integral, which the tolerance of each piece is a share of: the
  // whole interval's rule misses an integrand that lives in a small part of it (a point many
  // radii down), which the pieces halved towards it find.
  for (int p : points) {
    ++pieces_[p];
    for (int K = 1; K <= n_; ++K) {
      double& size = firstSize_[Index(p, K)];
      size = depth == 0 ? magnitude_[Index(p, K)] : std::max(size, magnitude_[Index(p, K)]);
    }
  }
  const double share = std::max(kPieceShare * c.DEL, kLeastPieceTolerance);
  std::vector<int> open;
  for (int p : points) {
    double stresses = 0;
    for (int K = c.firstStress; K <= n_; ++K) stresses = std::max(stresses, firstSize_[Index(p, K)]);
    bool settled = true;
    for (int K = 1; K <= n_ && settled; ++K) {
      const double size = K >= c.firstStress ? stresses : firstSize_[Index(p, K)];
      double tolerance = share * size;
      if (c.printed != nullptr) {
        // A printed value far below the point's largest needs its share of the floor; one as large
        // as its own integrand only its share of DEL of that, unless differences of the responses
        // are printed too.
        const double floor = kPieceShare * c.printed->Floor(p, K);
        const double own = (c.printed->Differences(p) ? kLeastPieceTolerance : share) * firstSize_[Index(p, K)];
        tolerance = std::min(tolerance, std::max(floor, own));
      }
      settled = PieceError(Index(p, K)) <= tolerance;
    }
    if (!settled && depth < kDeepest && pieces_[p] < kMostPieces) {
      open.push_back(p);
      continue;
    }
    if (!settled) unresolved_[p] = 1;
    for (int K = 1; K <= n_; ++K) {
      sums_[Index(p, K)] += kronrod_[Index(p, K)];
      firstError_[Index(p, K)] += PieceError(Index(p, K));
    }
  }
  if (open.empty()) return;
  const float M = (A + B) / 2.0f;
  Pieces(f, A, M, open, depth + 1, c);
  Pieces(f, M, B, open, depth + 1, c);
}

void CycleIntegration::FirstInterval(Integrand& f, const CycleSettings& c) {
  std::fill_n(firstError_.get(), points_ * n_, 0.0);
  std::vector<int> all(points_);
  for (int p = 0; p < points_; ++p) all[p] = p;
  std::fill_n(pieces_.get(), points_, 0);
  Pieces(f, 0.0f, Breakpoint(1), all, 0, c);
}

bool CycleIntegration::Converged(int p, int IC, const CycleSettings& c) const {
  static_assert(2 * kWindow <= ResponseMoves::kMost);
  double S[kMaxResponses + 1], R[kMaxResponses + 1], E[kMaxResponses + 1];
  ResponseMoves moves;
  // Just beyond the loaded area J1(m a) and J0(m r) beat slowly: there the test looks back twice as
  // far.
  const bool beat = c.rho != nullptr && c.rho[p] > 1 && c.rho[p] < IntegrationTail::kLeastRadii;
  const int window = beat && c.printed != nullptr ? std::min(2 * kWindow, IC - 1) : kWindow;
  moves.count = window;
  for (int K = 1; K <= n_; ++K) {
    S[K] = sums_[Index(p, K)];
    double swing = 0;
    const double* sums = tail_.Sums(p, K);
    for (int k = 1, at = IntegrationTail::Place(IC - 1); k <= window; ++k) {
      moves.d[k - 1][K] = S[K] - sums[at];
      swing = std::max(swing, std::fabs(moves.d[k - 1][K]));
      at = at > 0 ? at - 1 : IntegrationTail::kKept - 1;
    }
    E[K] = firstError_[Index(p, K)] + Rounding(p, K);
    R[K] = swing + E[K];
    // A response held to itself that misses settles the test at once.
    if (K < c.firstStress && !(R[K] <= c.DEL * std::fabs(S[K]))) return false;
  }
  if (!Within(p, S, R, c)) return false;
  if (c.printed == nullptr) return true;
  moves.NoneBeyond(n_);
  return c.printed->Accepts(p, moves, E);
}

bool CycleIntegration::Within(int p, const double* S, const double* R, const CycleSettings& c) const {
  double stress = 0, stressError = 0;
  for (int K = 1; K <= n_; ++K) {
    if (K < c.firstStress) {
      if (!(R[K] <= c.DEL * std::fabs(S[K]))) return false;
      continue;
    }
    stress = std::max(stress, std::fabs(S[K]));
    stressError = std::max(stressError, R[K]);
  }
  if (!(stressError <= c.DEL * stress)) return false;
  if (c.nu == nullptr || n_ < 5) return true;
  // The strains times the modulus, from the vertical, radial, tangential and shear stresses.
  const double nu = c.nu[p];
  const double strain[4] = {S[2] - nu * (S[3] + S[4]), S[3] - nu * (S[4] + S[2]), S[4] - nu * (S[3] + S[2]),
                            2 * (1 + nu) * S[5]};
  const double error[4] = {R[2] + nu * (R[3] + R[4]), R[3] + nu * (R[4] + R[2]), R[4] + nu * (R[3] + R[2]),
                           2 * (1 + nu) * R[5]};
  double largest = 0, worst = 0;
  for (int k = 0; k < 4; ++k) {
    largest = std::max(largest, std::fabs(strain[k]));
    worst = std::max(worst, error[k]);
  }
  return worst <= c.DEL * largest;
}

void CycleIntegration::EndOpenPoints(int IC, const CycleSettings& c) {
  const bool tested[kMaxResponses + 1] = {true, true, true, true, true, true};
  // The points whose estimate has settled take it; where the printed values are held too, they are
  // tested with every such point at its estimate, and those that fail go back to their partial sums.
  std::vector<int> taken;
  std::vector<ResponseMoves> moves;
  for (int p = 0; p < points_; ++p) {
    if (!open_[p] || unresolved_[p]) continue;
    double limit[kMaxResponses + 1];
    ResponseMoves m;
    if (!((c.rho[p] == 0 || c.rho[p] >= IntegrationTail::kLeastRadii) &&
          tail_.Settled(IC, p, n_, c.firstStress, c.DEL, c.stressFloor, tested, limit, m)))
      continue;
    double R[kMaxResponses + 1];
    for (int K = 1; K <= n_; ++K) R[K] = Rounding(p, K);
    if (!Within(p, limit, R, c)) continue;
    for (int K = 1; K <= n_; ++K) {
      partial_[Index(p, K)] = sums_[Index(p, K)];
      sums_[Index(p, K)] = limit[K];
    }
    open_[p] = 0;
    taken.push_back(p);
    moves.push_back(m);
  }
  if (c.printed == nullptr || taken.empty()) return;
  c.printed->Prepare(*this);
  for (std::size_t k = 0; k < taken.size(); ++k) {
    const int p = taken[k];
    double R[kMaxResponses + 1];
    for (int K = 1; K <= n_; ++K) R[K] = Rounding(p, K);
    if (c.printed->Accepts(p, moves[k], R)) continue;
    for (int K = 1; K <= n_; ++K) sums_[Index(p, K)] = partial_[Index(p, K)];
    open_[p] = 1;
  }
}

int CycleIntegration::Run(Integrand& f, const CycleSettings& c) {
  pressure_ = c.pressure;
  std::fill_n(unresolved_.get(), points_, 0);
  FirstInterval(f, c);
  for (int p = 0; p < points_; ++p)
    for (int K = 1; K <= n_; ++K) tail_.Record(IntegrationTail::Place(1), p, K, sums_[Index(p, K)]);
  std::fill_n(open_.get(), points_, 1);
  int remaining = points_;
  int IC = 1;
  float B = Breakpoint(1);
  while (remaining > 0 && (IC < 2 || IC <= c.ICL)) {
    ++IC;
    const float A = B;
    B = Breakpoint(IC);
    for (int p = 0; p < points_; ++p) active_[p] = open_[p];
    Panel(f, A, B, sums_.get(), nullptr);
    if (c.printed != nullptr && IC >= kFirstTest) c.printed->Prepare(*this);
    const int place = IntegrationTail::Place(IC);
    for (int p = 0; p < points_; ++p) {
      if (!open_[p]) continue;
      for (int K = 1; K <= n_; ++K) {
        const double v = sums_[Index(p, K)];
        if (!std::isfinite(v)) throw NumericFault("response is not finite");
        tail_.Record(place, p, K, v);
      }
      if (IC >= kFirstTest && !unresolved_[p] && Converged(p, IC, c)) {
        open_[p] = 0;
        --remaining;
      }
    }
  }
  std::fill_n(active_.get(), points_, 0);
  EndOpenPoints(IC, c);
  return IC;
}

}  // namespace pave::layered
