// The Hankel-transform integrals of a set of points, each with up to five responses, taken cycle by
// cycle over the intervals between the integration breakpoints with the four-point Gauss rule, and
// carried on until what remains of each is within DEL.
//
// The first interval, from 0 to the first breakpoint, holds the part of the integrands that changes
// on the scales of the point's depth and of the layers' thicknesses and stiffness: at a point many
// contact radii down the integrand dies out within a small part of it, and a stiff top layer
// gathers much of the deflection there. It is taken by the four-point Gauss rule and its nine-point
// Kronrod extension, whose difference estimates the error, and halved, point by point, until the
// estimate of every piece is within a share of DEL of the interval's own size.
//
// From the fifth cycle on a point is tested once a cycle. What remains of a response is estimated
// from its last four partial sums, a whole swing of the Bessel terms: the largest distance of the
// latest sum from them, so that no single small cycle can end the integration. The displacement is
// held within DEL of itself, each stress within DEL of the largest stress of its point and, where the
// strains are asked for, each strain within DEL of the largest strain, or within a floor the caller
// may give. Where the caller gives the values printed from the responses (PrintedAccuracy), each of
// them must also stay within its own tolerance wherever the latest moves of the responses could have
// taken it; just beyond the loaded area, where J1(m a) and J0(m r) beat slowly, that test looks back
// eight cycles. Points
// left open after ICL cycles take the limit of their oscillating partial sums where it has settled
// (points on the load's axis, where J0(m r) is 1, and points at least twice the contact radius from
// it, see IntegrationTail); the others have not converged.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "layered_analysis/integration_tail.h"

namespace pave::layered {

// The integrands of the points at one Gauss point.
class Integrand {
 public:
  virtual ~Integrand() = default;
  // For every point p with active[p] != 0: G[p * n + K - 1] = the Gauss-point value of its response
  // K = 1..n at the variable x with the weight factor w.
  virtual void At(float x, float w, const std::uint8_t* active, float* G) = 0;
};

class CycleIntegration;

// The values printed from the responses of the points, and how close each must be to its exact
// value: a point converges only when the errors of its responses keep them within that.
class PrintedAccuracy {
 public:
  virtual ~PrintedAccuracy() = default;
  // Before the points are tested: the sums of every point as they stand.
  virtual void Prepare(const CycleIntegration& sums) = 0;
  // True when every value printed from the responses of point p stays within its tolerance wherever
  // they may lie: anywhere their latest moves have taken them, and a further R[1..n] each way.
  virtual bool Accepts(int p, const ResponseMoves& moves, const double* R) const = 0;
  // An error that response K of point p may carry whatever its size, and the values printed from it
  // whatever theirs: what the first interval may leave in it is held to a share of this.
  virtual double Floor(int p, int K) const = 0;
  // Whether values formed as small differences of the responses of point p (strains from the
  // stresses) are printed: then each response needs its share of the floor whatever its own size.
  virtual bool Differences(int p) const = 0;
};

struct CycleSettings {
  int firstStress = 1;            // responses from this one on are stresses, tested against the largest
  const float* rho = nullptr;     // each point's distance from the load's centre over the contact radius
  const float* nu = nullptr;      // each point's Poisson's ratio when its strains are tested, else null
  float pressure = 0;
  float DEL = 0;
  int ICL = 0;
  PrintedAccuracy* printed = nullptr;  // the values printed from the responses, where they are held too
  float stressFloor = 0;               // a stress error that passes whatever the stresses' size
};

class CycleIntegration {
 public:
  // The cycle from which the points are tested, and the cycles a test looks back over.
  static constexpr int kFirstTest = 5;
  static constexpr int kWindow = 4;
  // The halving of the first interval stops at this depth, or once a point has been taken over this
  // many pieces; points not settled by then have not converged.
  static constexpr int kDeepest = 30;
  static constexpr int kMostPieces = 256;

  explicit CycleIntegration(int maxPoints);

  // Starts an integration of `points` points of n responses each (n at most 5): every sum 0.
  void Begin(int points, int n);
  // A part of response K of point p known in closed form, added before Run.
  void Add(int p, int K, double v) {
    sums_[Index(p, K)] += v;
    closed_[Index(p, K)] += std::fabs(v);
  }
  // Integrates; returns the number of cycles.
  int Run(Integrand& f, const CycleSettings& c);

  double Sum(int p, int K) const { return sums_[Index(p, K)]; }
  // True for a point whose responses did not converge to DEL.
  bool Open(int p) const { return open_[p] != 0; }

 private:
  int Index(int p, int K) const { return p * n_ + K - 1; }
  // The Gauss rule over [A, B] for the points with active[p] != 0: out += the integral; size += the
  // integral of the magnitudes, where given.
  void Panel(Integrand& f, float A, float B, double* out, double* size);
  void FirstInterval(Integrand& f, const CycleSettings& c);
  // The first interval's piece [A, B] of `points` by the Gauss rule and its Kronrod extension: the
  // points whose estimate is within the tolerance take it, the others halve the piece.
  void Pieces(Integrand& f, float A, float B, const std::vector<int>& points, int depth, const CycleSettings& c);
  // Both rules over [A, B] for the active points, and the Kronrod rule's integral of the magnitudes.
  void GaussKronrod(Integrand& f, float A, float B);
  // The error estimate of the Kronrod rule's value at place i.
  double PieceError(int i) const;
  bool Converged(int p, int IC, const CycleSettings& c) const;
  // True when the errors R[1..n] of the responses S[1..n] of point p are within DEL: the
  // displacement of itself, each stress of the largest stress, each strain of the largest strain.
  bool Within(int p, const double* S, const double* R, const CycleSettings& c) const;
  // What the rounding of the integrands leaves in response K of point p.
  double Rounding(int p, int K) const;
  void EndOpenPoints(int IC, const CycleSettings& c);

  int points_ = 0, n_ = 0;
  float pressure_ = 0;
  // Room for the largest number of points, never cleared beyond what a call uses.
  std::unique_ptr<double[]> sums_, closed_, firstError_, firstSize_;
  std::unique_ptr<double[]> gauss_, kronrod_, magnitude_;
  // Where the estimate of the limit is tried: the partial sums it replaces.
  std::unique_ptr<double[]> partial_;
  std::unique_ptr<std::uint8_t[]> active_, open_, unresolved_;
  // The pieces of the first interval each point has been taken over.
  std::unique_ptr<int[]> pieces_;
  std::unique_ptr<float[]> G_;
  IntegrationTail tail_;
};

}  // namespace pave::layered
