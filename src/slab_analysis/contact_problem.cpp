/*
 * Builds and solves the contact's complementarity problem, condensed on the nodes' vertical
 * deflections, with two force unknowns for each gap dowel. FormContactProblem lays out M and q
 * from the compliance C, the flexibility F, C times the loads, and the gaps. AnswerForces and
 * ContactDeflections turn an answer z back into forces and deflections. SolveAnchored forms and
 * solves the problem again and again, anchoring the springs at the last deflections and starting
 * each solve from the last basis, until the deflections stop moving.
 */
#include "slab_analysis/contact_problem.h"

#include <algorithm>
#include <cmath>

namespace pave::slab {

namespace {

// C b of each dowel.
std::vector<std::vector<double>> ComplianceOfDowels(const std::vector<double>& c, std::size_t n,
                                                    const std::vector<ContactDowel>& dowels) {
  std::vector<std::vector<double>> cb;
  for (const ContactDowel& d : dowels) {
    std::vector<double> col(n);
    // C b for b = e(p) - e(q) is column p of C less column q; for n = 3 and a dowel from node 0 to
    // node 2, col[i] = c[i*3] - c[i*3+2].
    for (std::size_t i = 0; i < n; ++i) col[i] = c[i * n + d.p] - c[i * n + d.q];
    cb.push_back(std::move(col));
  }
  return cb;
}

}  // namespace

ContactProblem FormContactProblem(const std::vector<double>& c, const std::vector<double>& f,
                                  const std::vector<double>& cf, const std::vector<double>& gaps,
                                  const std::vector<ContactDowel>& dowels) {
  // The unknowns are the n reactions, then t+ and t- of dowel a in the adjacent slots n + 2a and n
  // + 2a + 1.
  const std::size_t n = gaps.size(), size = n + 2 * dowels.size();
  ContactProblem problem{std::vector<double>(size * size, 0.0), std::vector<double>(size, 0.0)};
  std::vector<double>& m = problem.m;
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) m[i * size + j] = c[i * n + j] + f[i * n + j];
    problem.q[i] = gaps[i] - cf[i];
  }
  const std::vector<std::vector<double>> cb = ComplianceOfDowels(c, n, dowels);
  for (std::size_t a = 0; a < dowels.size(); ++a) {
    const std::size_t plus = n + 2 * a, minus = plus + 1;
    for (std::size_t i = 0; i < n; ++i) {
      // Writing C b into both the row and the column keeps M symmetric; t- couples with the
      // opposite sign to t+.
      m[i * size + plus] = m[plus * size + i] = cb[a][i];
      m[i * size + minus] = m[minus * size + i] = -cb[a][i];
    }
    for (std::size_t e = 0; e < dowels.size(); ++e) {
      // b_e' C b_a is the relative deflection of dowel e's pair under a unit t+ of dowel a; the
      // spring's own 1 / k goes only on the dowel's diagonal.
      const double bcb = cb[a][dowels[e].p] - cb[a][dowels[e].q];
      const double own = a == e ? 1.0 / dowels[a].k : 0.0;
      m[plus * size + n + 2 * e] = bcb + own;
      m[plus * size + n + 2 * e + 1] = -bcb;
      m[minus * size + n + 2 * e] = -bcb;
      m[minus * size + n + 2 * e + 1] = bcb + own;
    }
    // b' C f is the relative deflection under the loads alone: it uses up the gap left for t+ and
    // widens the gap for t-.
    const double bcf = cf[dowels[a].p] - cf[dowels[a].q];
    problem.q[plus] = dowels[a].gap - bcf;
    problem.q[minus] = dowels[a].gap + bcf;
  }
  return problem;
}

std::vector<double> AnswerForces(std::size_t n, const std::vector<ContactDowel>& dowels, const std::vector<double>& z) {
  std::vector<double> force(n, 0.0);
  for (std::size_t i = 0; i < n; ++i) force[i] = -z[i];
  for (std::size_t a = 0; a < dowels.size(); ++a) {
    // The net dowel force t- - t+ is added at p and taken from q, giving -B t+ + B t-; the
    // reactions enter negated because they act against the loads.
    const double t = z[n + 2 * a + 1] - z[n + 2 * a];
    force[dowels[a].p] += t;
    force[dowels[a].q] -= t;
  }
  return force;
}

std::vector<double> ContactDeflections(const std::vector<double>& c, const std::vector<double>& cf,
                                       const std::vector<ContactDowel>& dowels, const std::vector<double>& z) {
  const std::size_t n = cf.size();
  // The loads less the reactions and the dowels' forces, then C times them added to C f.
  const std::vector<double> force = AnswerForces(n, dowels, z);
  std::vector<double> w = cf;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) w[i] += c[i * n + j] * force[j];
  return w;
}

AnchoredContact SolveAnchored(const std::vector<double>& c, const std::vector<double>& flexibility,
                              const std::vector<double>& loads, const std::vector<double>& gaps,
                              const std::vector<ContactDowel>& dowels, double rest, std::vector<char> start,
                              int rounds) {
  const std::size_t n = loads.size();
  AnchoredContact a;
  a.w.assign(n, 0.0);
  a.solved.basic = std::move(start);
  std::vector<double> anchored(n), cf(n);
  for (a.rounds = 1; a.rounds <= rounds; ++a.rounds) {
    // Anchoring the springs at the last deflections adds rest times them to the loads; the first
    // round has w = 0, so there the springs pull towards zero.
    for (std::size_t i = 0; i < n; ++i) anchored[i] = loads[i] + rest * a.w[i];
    for (std::size_t i = 0; i < n; ++i) {
      double v = 0;
      for (std::size_t j = 0; j < n; ++j) v += c[i * n + j] * anchored[j];
      cf[i] = v;
    }
    const ContactProblem problem = FormContactProblem(c, flexibility, cf, gaps, dowels);
    a.solved = SolveComplementarity(problem.m, problem.q, a.solved.basic);
    if (!a.solved.solved) return a;
    const std::vector<double> w = ContactDeflections(c, cf, dowels, a.solved.z);
    double moved = 0, largest = 0;
    for (std::size_t i = 0; i < n; ++i) {
      moved = std::max(moved, std::fabs(w[i] - a.w[i]));
      largest = std::max(largest, std::fabs(w[i]));
    }
    a.w = w;
    // The loop stops when the largest change is within kAnchoredStill of the largest deflection;
    // all-zero deflections give 0 <= 0 and stop at once.
    if (moved <= kAnchoredStill * largest) return a;
  }
  a.solved.solved = false;
  return a;
}

}  // namespace pave::slab
