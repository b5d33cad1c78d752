/*
 * Couples the vertical deflections of nodes tied over one foundation point, in one of two ways
 * that InBand chooses. A tie within the band half width becomes a spring. TieTerms puts the spring
 * into the band when the band is assembled, and TieLoads adds the tie's carried force and its
 * share of the gaps to each pass's right-hand side. After the pass, CarryTies folds what the
 * spring carried into that force, pass by pass, until the two deflections meet. A tie beyond the
 * band is closed exactly after each pass by HoldLooseTies, which keeps, for each cycle, the band's
 * responses to unit tie forces and the LU factors of their coupling.
 */
#include "slab_analysis/point_ties.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "slab_analysis/band_assembly.h"
#include "slab_analysis/band_solver.h"
#include "slab_analysis/foundation_steps.h"
#include "slab_analysis/slab_run.h"
#include "slab_analysis/solution_check.h"

namespace pave::slab {

namespace {

// The initial gap of node n as the foundation sees it in this load group.
double Gap(const SlabState& s, int n) { return GapCounts(s, n) ? s.CURL(n) : 0.0; }

// The equation of node n's vertical deflection, the first of its three: node 1 is row 1 and node 4
// is row 10.
long Row(int n) { return 3L * (n - 1) + 1; }

// The deflection of a less that of b in x (equation order, 1-based).
template <class Vector>
double Difference(const PointTie& t, const Vector& x) {
  return static_cast<double>(x[static_cast<std::size_t>(Row(t.a))]) - static_cast<double>(x[static_cast<std::size_t>(Row(t.b))]);
}

// How far the tie holds its nodes apart, for the deflections in x.
template <class Vector>
double Apart(const SlabState& s, const PointTie& t, const Vector& x) {
  // Only the difference of the counted gaps enters, so two nodes with equal gaps are held at equal
  // deflections.
  return Difference(t, x) - (Gap(s, t.a) - Gap(s, t.b));
}

// LU factors with partial pivoting of the n x n matrix m (row major), in place.
void Factor(std::vector<double>& m, std::vector<int>& pivot, int n) {
  // The row swap of each step k is stored in pivot, in the order Solve replays them, and the
  // multipliers are left in place below the diagonal.
  pivot.assign(static_cast<std::size_t>(n), 0);
  auto at = [&](int i, int j) -> double& { return m[static_cast<std::size_t>(i * n + j)]; };
  for (int k = 0; k < n; ++k) {
    int p = k;
    for (int i = k + 1; i < n; ++i)
      if (std::fabs(at(i, k)) > std::fabs(at(p, k))) p = i;
    pivot[static_cast<std::size_t>(k)] = p;
    if (p != k)
      for (int j = 0; j < n; ++j) std::swap(at(k, j), at(p, j));
    // A zero or non-finite pivot means the coupling matrix is singular, as when two loose ties
    // join the same pair of nodes.
    if (!(at(k, k) != 0) || !std::isfinite(at(k, k))) throw ArithmeticError("ties of the foundation that no force holds");
    for (int i = k + 1; i < n; ++i) {
      at(i, k) /= at(k, k);
      for (int j = k + 1; j < n; ++j) at(i, j) -= at(i, k) * at(k, j);
    }
  }
}

void Solve(const std::vector<double>& m, const std::vector<int>& pivot, std::vector<double>& x, int n) {
  auto at = [&](int i, int j) { return m[static_cast<std::size_t>(i * n + j)]; };
  // The swaps are replayed in the order they were made, since each one swapped whole rows,
  // multipliers included.
  for (int k = 0; k < n; ++k) std::swap(x[static_cast<std::size_t>(k)], x[static_cast<std::size_t>(pivot[static_cast<std::size_t>(k)])]);
  // Forward substitution with the unit lower factor, then back substitution with the upper one.
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < i; ++j) x[static_cast<std::size_t>(i)] -= at(i, j) * x[static_cast<std::size_t>(j)];
  for (int i = n - 1; i >= 0; --i) {
    for (int j = i + 1; j < n; ++j) x[static_cast<std::size_t>(i)] -= at(i, j) * x[static_cast<std::size_t>(j)];
    x[static_cast<std::size_t>(i)] /= at(i, i);
  }
}

// The cut band's response to the ties beyond it, from the factor of the cycle in SK.
void Respond(SlabRun& r, LooseTies& loose) {
  SlabState& s = r.s;
  const long neq = static_cast<long>(s.NEQ), nb = static_cast<long>(s.NB);
  // Rebuilt from nothing, because both the set of loose ties and the factor belong to the cycle
  // recorded here.
  loose = LooseTies{};
  loose.cycle = r.check.cycle;
  for (std::size_t i = 0; i < s.ties.size(); ++i)
    if (!InBand(s, s.ties[i])) loose.ties.push_back(static_cast<int>(i));
  const int n = static_cast<int>(loose.ties.size());
  std::vector<float> f(static_cast<std::size_t>(neq) + 1);
  for (const int i : loose.ties) {
    const PointTie& t = s.ties[static_cast<std::size_t>(i)];
    std::fill(f.begin(), f.end(), 0.0f);
    // A unit pair, +1 on a's deflection and -1 on b's, like the tie's own force, which is then
    // solved in place with the cycle's factor in SK.
    f[static_cast<std::size_t>(Row(t.a))] = 1;
    f[static_cast<std::size_t>(Row(t.b))] = -1;
    LoadMaKernel(s.SK.data(), f.data(), neq, nb, static_cast<long>(s.NSK2));
    loose.response.emplace_back(f.begin(), f.end());
  }
  // Entry (i, j) is how far tie i's nodes move apart under tie j's unit pair. By linearity,
  // solving with this matrix gives the forces that close every loose tie at once.
  loose.apart.assign(static_cast<std::size_t>(n * n), 0.0);
  for (int i = 0; i < n; ++i) {
    const PointTie& t = s.ties[static_cast<std::size_t>(loose.ties[static_cast<std::size_t>(i)])];
    for (int j = 0; j < n; ++j)
      loose.apart[static_cast<std::size_t>(i * n + j)] = Difference(t, loose.response[static_cast<std::size_t>(j)]);
  }
  Factor(loose.apart, loose.pivot, n);
}

}  // namespace

// The offset 3 |b - a| between the two vertical equations must stay within the half band width.
// With NB = 30, nodes up to 9 apart qualify (offset 27) and nodes 10 apart do not.
bool InBand(const SlabState& s, const PointTie& t) { return std::abs(t.b - t.a) < static_cast<long>(s.NB) / 3; }

void TieTerms(SlabRun& r) {
  SlabState& s = r.s;
  const long nb = static_cast<long>(s.NB);
  const BandTarget to = r.check.target;
  // Position of a node's vertical diagonal in the SK layout: with nb = 30, node 2's is 3 * 30 + 1
  // = 91.
  auto diagonal = [nb](int n) { return (Row(n) - 1) * nb + 1; };
  for (PointTie& t : s.ties) {
    if (!InBand(s, t)) continue;
    // The spring is taken from the diagonals before this tie adds to them, so it scales with the
    // plate and foundation alone. An assembly of the precise band only keeps the spring of the
    // last single one, so both bands hold the same system.
    if (to.single)
      t.k = static_cast<float>(kTieStiffness * std::max(std::fabs(s.sk(diagonal(t.a))), std::fabs(s.sk(diagonal(t.b)))));
    const int lo = std::min(t.a, t.b), hi = std::max(t.a, t.b);
    // The coupling lies in the lower node's row at offset 3 (hi - lo): lo = 2, hi = 5 and nb = 30
    // give 3 * 30 + 9 + 1 = 100.
    const long off = (Row(lo) - 1) * nb + 3L * (hi - lo) + 1;
    for (const long pos : {diagonal(t.a), diagonal(t.b)}) {
      if (to.single) s.sk(pos) += t.k;
      if (to.precise) to.precise->Add(pos, t.k);
    }
    if (to.single) s.sk(off) -= t.k;
    if (to.precise) to.precise->Add(off, -t.k);
  }
}

void TieLoads(SlabState& s) {
  for (const PointTie& t : s.ties) {
    if (!InBand(s, t)) continue;
    // The spring in the band acts on the raw difference of the deflections. Adding k times the gap
    // difference shifts it onto the deflections less the gaps, and the force already carried
    // enters as a load, so the spring takes up only what still differs.
    const double fa = t.k * (Gap(s, t.a) - Gap(s, t.b)) - t.force;
    float& Fa = s.F(Row(t.a));
    float& Fb = s.F(Row(t.b));
    Fa = static_cast<float>(Fa + fa);
    Fb = static_cast<float>(Fb - fa);
  }
}

bool CarryTies(SlabState& s) {
  bool apart = false;
  for (PointTie& t : s.ties) {
    if (!InBand(s, t)) continue;
    // The spring's force for the remaining difference is added to the carried force, which
    // TieLoads feeds back at the next pass. At convergence d is near zero and the force alone
    // holds the tie.
    const double d = Apart(s, t, s.F.data());
    t.force += t.k * d;
    // Well below the tables' last digit, and beyond the rounding of the deflections themselves.
    const double scale = std::max(std::fabs(s.F(Row(t.a))), std::fabs(s.F(Row(t.b))));
    // The tolerance is a tenth of kUnseenDeflection, or 16 float epsilons of the larger deflection
    // where that is bigger, so large deflections are never asked to meet beyond their own
    // rounding.
    const double shows = std::max(0.1 * kUnseenDeflection, 16 * std::numeric_limits<float>::epsilon() * scale);
    // The loop never stops early, so every tie's force is updated even after one tie is found
    // apart.
    apart = apart || std::fabs(d) > shows;
  }
  return apart;
}

std::vector<double> TieForces(const SlabState& s) {
  // Indexed by node from 1, with slot 0 unused; loose ties and ties in the band both add their
  // forces.
  std::vector<double> force(static_cast<std::size_t>(Count(s.NNODE)) + 1, 0.0);
  for (const PointTie& t : s.ties) {
    force[static_cast<std::size_t>(t.a)] += t.force;
    force[static_cast<std::size_t>(t.b)] -= t.force;
  }
  return force;
}

void HoldLooseTies(SlabRun& r) {
  SlabState& s = r.s;
  LooseTies& loose = r.check.loose;
  // A new cycle means a new factor in SK, so the responses and their factors are rebuilt.
  if (loose.cycle != r.check.cycle) Respond(r, loose);
  const int n = static_cast<int>(loose.ties.size());
  if (n == 0) return;
  std::vector<double> force(static_cast<std::size_t>(n));
  // The right-hand side is each loose tie's present separation, so the solution gives the pair
  // forces whose responses cancel it.
  for (int i = 0; i < n; ++i) force[static_cast<std::size_t>(i)] = Apart(s, s.ties[static_cast<std::size_t>(loose.ties[static_cast<std::size_t>(i)])], s.F.data());
  Solve(loose.apart, loose.pivot, force, n);
  const long neq = static_cast<long>(s.NEQ);
  for (long e = 1; e <= neq; ++e) {
    double x = s.F(e);
    // Subtracting each response scaled by its force brings every loose pair's separation to zero,
    // because that separation is linear in F.
    for (int j = 0; j < n; ++j) x -= force[static_cast<std::size_t>(j)] * loose.response[static_cast<std::size_t>(j)][static_cast<std::size_t>(e)];
    s.F(e) = Single(Finite(x, "the nodal displacements are out of range"));
  }
  // The forces are assigned rather than added: they are the ones that close the ties for this
  // pass's solution.
  for (int j = 0; j < n; ++j) s.ties[static_cast<std::size_t>(loose.ties[static_cast<std::size_t>(j)])].force = force[static_cast<std::size_t>(j)];
}

}  // namespace pave::slab
