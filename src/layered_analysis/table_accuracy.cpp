#include "layered_analysis/table_accuracy.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pave::layered {

void TableAccuracy::Begin(int nr, int nz, int printed, double pressure, double DEL, const double* nu,
                          const double* E, double deflection) {
  nr_ = nr;
  nz_ = nz;
  printed_ = printed;
  several_ = false;
  DEL_ = DEL;
  stressFloor_ = kFloorShare * DEL * std::fabs(pressure);
  deflectionFloor_ = kFloorShare * DEL * std::fabs(deflection);
  for (int I = 1; I <= nz; ++I) {
    nu_[I] = nu[I];
    E_[I] = E[I];
  }
}

void TableAccuracy::SeveralWheels(const WheelPlace* places) {
  several_ = true;
  for (int J = 1; J <= nr_; ++J) places_[J] = places[J];
}

namespace {

// What a single wheel's table prints of responses S[1..5] at a point of Poisson's ratio nu: the
// deflection, the stresses and, for last = 9, the strains times the modulus. Linear in S, so that it
// gives the printed values' moves from the responses' moves too.
void SingleValues(const double* S, double nu, int last, double* V) {
  for (int K = 1; K <= std::min(last, 5); ++K) V[K] = S[K];
  if (last < 9) return;
  V[6] = S[2] - nu * (S[3] + S[4]);
  V[7] = S[3] - nu * (S[4] + S[2]);
  V[8] = S[4] - nu * (S[3] + S[2]);
  V[9] = 2 * (1 + nu) * S[5];
}

}  // namespace

void TableAccuracy::Prepare(const CycleIntegration& sums) {
  sums_ = &sums;
  if (!several_) return;
  auto S = [&](int J, int I, int K) { return sums.Sum((J - 1) * nz_ + I - 1, K); };
  for (int I = 1; I <= nz_; ++I) {
    double deflection = 0;
    for (int J = 1; J <= nr_; ++J) deflection += S(J, I, 1);
    values_[I][1] = deflection;
    stated_[I] = false;
  }
}

void TableAccuracy::StateOf(int I) const {
  if (stated_[I]) return;
  stated_[I] = true;
  if (printed_ == 1) return;
  auto S = [&](int J, int K) { return sums_->Sum((J - 1) * nz_ + I - 1, K); };
  StressState& t = states_[I];
  t = StressState();
  for (int J = 1; J <= nr_; ++J) AddWheel(t, places_[J], S(J, 2), S(J, 3), S(J, 4), S(J, 5));
  SeveralWheelValues(t, nu_[I], E_[I], printed_, values_[I]);
}

bool TableAccuracy::Within(const double* V, const double* e, int last, double strainFloor, double share) const {
  for (int K = 1; K <= last; ++K) {
    const double floor = K == 1 ? deflectionFloor_ : K <= 5 ? stressFloor_ : strainFloor;
    if (!(e[K] <= share * std::max(DEL_ * std::fabs(V[K]), floor))) return false;
  }
  return true;
}

double TableAccuracy::Floor(int, int K) const {
  if (K == 1 || printed_ == 1) return std::numeric_limits<double>::infinity();
  return several_ ? stressFloor_ / nr_ : stressFloor_;
}

bool TableAccuracy::Accepts(int p, const ResponseMoves& moves, const double* R) const {
  return several_ ? AcceptsSeveral(p, moves, R) : AcceptsSingle(p, moves, R);
}

bool TableAccuracy::AcceptsSingle(int p, const ResponseMoves& moves, const double* R) const {
  const int I = p % nz_ + 1;
  const int last = Last();
  const double nu = nu_[I];
  double S[6] = {}, V[10], e[10];
  for (int K = 1; K <= std::min(last, 5); ++K) S[K] = sums_->Sum(p, K);
  SingleValues(S, nu, last, V);
  // What R leaves in each value whatever its signs, and the largest of the value's own moves.
  for (int K = 1; K <= std::min(last, 5); ++K) e[K] = R[K];
  if (last == 9) {
    e[6] = R[2] + nu * (R[3] + R[4]);
    e[7] = R[3] + nu * (R[4] + R[2]);
    e[8] = R[4] + nu * (R[3] + R[2]);
    e[9] = 2 * (1 + nu) * R[5];
  }
  double swing[10] = {};
  for (int k = 0; k < moves.count; ++k) {
    double d[10];
    SingleValues(moves.d[k], nu, last, d);
    for (int K = 1; K <= last; ++K) swing[K] = std::max(swing[K], std::fabs(d[K]));
  }
  for (int K = 1; K <= last; ++K) e[K] += swing[K];
  return Within(V, e, last, stressFloor_, 1.0);
}

void TableAccuracy::SeveralWheelErrors(const double* d, int last, double nu, double E, double* e) const {
  // No principal stress moves further than the largest principal value of the wheel's error tensor:
  // the tangential one, or one of the radial-vertical plane.
  const double half = (d[3] + d[2]) / 2;
  const double principal = std::max(d[4], half + std::sqrt(half * half + d[5] * d[5]));
  e[2] = d[2];
  e[3] = e[4] = e[5] = principal;
  if (last < 9) return;
  e[6] = (d[2] + nu * (d[3] + d[4])) / E;
  e[7] = e[8] = ((1 + nu) * principal + nu * (d[2] + d[3] + d[4])) / E;
  e[9] = (d[3] + d[4] + nu * d[2]) / E;
}

bool TableAccuracy::AcceptsSeveral(int p, const ResponseMoves& moves, const double* R) const {
  const int I = p % nz_ + 1, J = p / nz_ + 1;
  const int last = Last();
  const double nu = nu_[I], E = E_[I], share = 1.0 / nr_;
  StateOf(I);
  const double* V = values_[I];
  // What each value may still spend on the wheel's moves after what R leaves in it. The wheels'
  // deflections add with one sign: each may spend DEL of its own.
  double left[10], e[10] = {};
  e[1] = R[1];
  if (last > 1) SeveralWheelErrors(R, last, nu, E, e);
  for (int K = 1; K <= last; ++K) {
    const double floor = K == 1 ? deflectionFloor_ : K <= 5 ? stressFloor_ : stressFloor_ / E;
    left[K] = share * std::max(DEL_ * std::fabs(V[K]), floor) - e[K];
  }
  left[1] = std::max(left[1], DEL_ * std::fabs(sums_->Sum(p, 1)) - e[1]);
  // First the bounds of the moves whatever their signs; only where they do not settle it, the moves
  // themselves, taken back from the state of all wheels.
  bool bounded = true;
  for (int k = 0; k < moves.count && bounded; ++k) {
    double d[6], b[10] = {};
    for (int K = 1; K <= 5; ++K) d[K] = std::fabs(moves.d[k][K]);
    b[1] = d[1];
    if (last > 1) SeveralWheelErrors(d, last, nu, E, b);
    for (int K = 1; K <= last && bounded; ++K) bounded = b[K] <= left[K];
  }
  if (bounded) return true;
  for (int k = 0; k < moves.count; ++k) {
    const double* d = moves.d[k];
    double moved[10];
    moved[1] = V[1] - d[1];
    if (last > 1) {
      StressState t = states_[I];
      AddWheel(t, places_[J], -d[2], -d[3], -d[4], -d[5]);
      SeveralWheelValues(t, nu, E, printed_, moved);
    }
    for (int K = 1; K <= last; ++K)
      if (!(std::fabs(V[K] - moved[K]) <= left[K])) return false;
  }
  return true;
}

}  // namespace pave::layered
