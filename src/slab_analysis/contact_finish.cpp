#include "slab_analysis/contact_finish.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "slab_analysis/band_assembly.h"
#include "slab_analysis/complementarity.h"
#include "slab_analysis/contact_problem.h"
#include "slab_analysis/dense_cholesky.h"
#include "slab_analysis/foundation_steps.h"
#include "slab_analysis/joint_pairs.h"
#include "slab_analysis/precise_band.h"
#include "slab_analysis/slab_run.h"
#include "slab_analysis/slabs_set_aside.h"
#include "slab_analysis/solution_check.h"

namespace pave::slab {

namespace {

// The entry of the smaller and the larger node number of a packed symmetric matrix at an offset of SK.
double PackedEntry(const SlabState& s, long offset, long i, long j) {
  if (i > j) std::swap(i, j);
  return s.SK.data()[offset + j * (j - 1) / 2 + i];
}

// The equation of the vertical deflection of node n (from 1): in node order on a solid or layers, as
// the stacked slabs of a liquid number them (NEWNO) there.
long VerticalEq(const SlabState& s, int n) { return 3L * (s.NEWNO(n) - 1) + 1; }

// The point where node n lies: itself, or the primary node of its point.
int PointOf(const SlabState& s, int n) { return s.NDTY(n) != 0 ? n : s.NPOP(n); }

// Inverts the symmetric positive definite n by n matrix `a` (row by row) in place by Cholesky's
// method; false where it is not definite.
bool InvertDefinite(std::vector<double>& a, std::size_t n) {
  std::vector<double> l = a;
  if (!CholeskyFactor(l, n)) return false;
  // The inverse of L, then inv(A) = inv(L)^T inv(L).
  std::vector<double> li(n * n, 0.0);
  for (std::size_t j = 0; j < n; ++j) {
    li[j * n + j] = 1.0 / l[j * n + j];
    for (std::size_t i = j + 1; i < n; ++i) {
      double v = 0;
      for (std::size_t p = j; p < i; ++p) v -= l[i * n + p] * li[p * n + j];
      li[i * n + j] = v / l[i * n + i];
    }
  }
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j <= i; ++j) {
      double v = 0;
      for (std::size_t p = i; p < n; ++p) v += li[p * n + i] * li[p * n + j];
      a[i * n + j] = a[j * n + i] = v;
    }
  return true;
}

// A pair of nodes facing each other across a joint, its shear spring as the band holds it, and
// whether the band holds their coupling (beyond it the solution passes carry it).
struct JointPair {
  int joint;
  std::size_t p, q;  // from 0
  double shear;
  bool inBand;
};

std::vector<JointPair> JointPairs(const SlabRun& r) {
  const SlabState& s = r.s;
  const long bandNodes = SolvedBand(r) / 3;
  std::vector<JointPair> pairs;
  for (int J = 1; J <= Count(s.NJOINT) && s.NSLAB != 1; ++J) {
    for (const NodePair& n : PairsOf(s, J)) {
      const long p = n.p, q = n.q;
      pairs.push_back({J, static_cast<std::size_t>(p - 1), static_cast<std::size_t>(q - 1),
                       JointOpen(r, J) ? 0.0f : static_cast<float>(static_cast<double>(s.SPCON(1, J)) * s.JNT(1, s.NJN(J) + n.K)),
                       std::labs(q - p) < bandNodes});
    }
  }
  return pairs;
}

// The springs of the dowels with a gap taken out of the slabs' condensed stiffness (the band holds
// them whole), for their forces are unknowns of the problem; the dowels, with the joint of each.
std::vector<ContactDowel> TakeDowelsOut(const SlabState& s, const std::vector<JointPair>& pairs,
                                        std::vector<double>& stiffness, std::vector<int>& joints) {
  const auto n = static_cast<std::size_t>(Count(s.NNODE));
  std::vector<ContactDowel> dowels;
  for (const JointPair& j : pairs) {
    const double k = j.shear;
    if (k == 0 || s.GDC(j.joint) <= 0) continue;
    stiffness[j.p * n + j.p] -= k;
    stiffness[j.q * n + j.q] -= k;
    stiffness[j.p * n + j.q] += k;
    stiffness[j.q * n + j.p] += k;
    dowels.push_back({j.p, j.q, k, s.GDC(j.joint)});
    joints.push_back(j.joint);
  }
  return dowels;
}

// The basis the problem starts from: the nodes in contact (NCON), and the dowels that bear in the
// solution the cycles stopped at (F, in node order on a solid or layers).
std::vector<char> StartingBasis(const SlabState& s, const std::vector<ContactDowel>& dowels) {
  const auto n = static_cast<std::size_t>(Count(s.NNODE));
  std::vector<char> start(n + 2 * dowels.size(), 0);
  for (std::size_t i = 0; i < n; ++i) start[i] = s.NCON(static_cast<int>(i + 1)) == 0 ? 1 : 0;
  for (std::size_t a = 0; a < dowels.size(); ++a) {
    const double d = static_cast<double>(s.F(VerticalEq(s, static_cast<int>(dowels[a].p) + 1))) -
                     s.F(VerticalEq(s, static_cast<int>(dowels[a].q) + 1));
    start[n + 2 * a] = d > dowels[a].gap ? 1 : 0;
    start[n + 2 * a + 1] = d < -dowels[a].gap ? 1 : 0;
  }
  return start;
}

// The slabs' stiffness `stiffness` with a resting spring of `share` of its largest diagonal at every
// node, inverted; empty where it is not definite.
std::vector<double> RestingCompliance(std::vector<double> stiffness, std::size_t n, double share, double& rest) {
  double largest = 0;
  for (std::size_t i = 0; i < n; ++i) largest = std::max(largest, stiffness[i * n + i]);
  rest = share * largest;
  for (std::size_t i = 0; i < n; ++i) stiffness[i * n + i] += rest;
  if (!InvertDefinite(stiffness, n)) return {};
  return stiffness;
}

// The answer of the contact problem of the slabs' stiffness, the foundation's flexibility, the loads
// condensed on the vertical deflections, the initial gaps and the dowels with a gap: solved with
// anchored resting springs (contact_problem.h), at most `rounds` of them; where that sequence does not end, solved once with a
// vanishing resting spring, whose problem the shift of the pivoting may decide along the stiffest
// directions. Not solved where neither is.
AnchoredContact AnswerOfTheProblem(const std::vector<double>& stiffness, const std::vector<double>& foundation,
                                   const std::vector<double>& loads, const std::vector<double>& gaps,
                                   const std::vector<ContactDowel>& dowels, const std::vector<char>& start,
                                   int rounds) {
  const std::size_t n = loads.size();
  double rest = 0;
  std::vector<double> compliance = RestingCompliance(stiffness, n, kAnchoredSpringShare, rest);
  if (!compliance.empty()) {
    AnchoredContact anchored = SolveAnchored(compliance, foundation, loads, gaps, dowels, rest, start, rounds);
    if (anchored.solved.solved) return anchored;
  }
  compliance = RestingCompliance(stiffness, n, kRestingSpringShare, rest);
  if (compliance.empty()) return {};
  const std::vector<double> cf = Times(compliance, loads);
  const ContactProblem problem = FormContactProblem(compliance, foundation, cf, gaps, dowels);
  AnchoredContact once;
  once.solved = SolveComplementarity(problem.m, problem.q, start);
  if (once.solved.solved) once.w = ContactDeflections(compliance, cf, dowels, once.solved.z);
  return once;
}

// The slabs' whole solution under the loads, the reactions and the dowels' forces of an answer z whose
// vertical deflections are w: the system of the cycle, whose vertical block condenses to `held` (its
// inverse G^-1), holds besides the slabs' own stiffness S the springs `held` - S at the vertical
// deflections, so it is solved under the loads, the answer's forces and those springs' forces at w.
// Returns by how much its deflections miss w at most.
double WholeSolution(PreciseBand& band, const SlabState& s, const std::vector<double>& held,
                     const std::vector<double>& own, const std::vector<ContactDowel>& dowels,
                     const std::vector<double>& z, const std::vector<double>& w, std::vector<double>& x) {
  const std::size_t n = w.size();
  const long neq = static_cast<long>(s.NEQ);
  std::vector<double> b(static_cast<std::size_t>(neq) + 1, 0.0);
  // The band's equations are numbered as the system was (NEWNO), the loads node by node.
  auto eq = [&](std::size_t i) { return static_cast<std::size_t>(VerticalEq(s, static_cast<int>(i) + 1)); };
  for (std::size_t i = 0; i < n; ++i)
    for (long d = 0; d < 3; ++d) b[eq(i) + static_cast<std::size_t>(d)] = s.RLOAD(3L * static_cast<long>(i) + 1 + d);
  const std::vector<double> force = AnswerForces(n, dowels, z);
  for (std::size_t i = 0; i < n; ++i) {
    double v = force[i];
    for (std::size_t j = 0; j < n; ++j) v += (held[i * n + j] - own[i * n + j]) * w[j];
    b[eq(i)] += v;
  }
  band.Solve(b.data(), x);
  double miss = 0;
  for (std::size_t i = 0; i < n; ++i) miss = std::max(miss, std::fabs(x[eq(i)] - w[i]));
  return miss;
}

// The spring of a liquid foundation under node n (its modulus over the node's area).
double LiquidSpring(const SlabState& s, int n) {
  return static_cast<double>(s.SUBMOD(n)) * s.AREA(n) * s.FSAF(s.IPER);
}

// The foundation's stiffness that the band as solved holds taken out of the condensed system
// `stiffness`, which leaves the slabs' own; and the foundation's flexibility (by the points where
// slabs meet, over the foundation factor).
void FoundationOfTheProblem(const SlabRun& r, std::vector<double>& stiffness, std::vector<double>& foundation) {
  const SlabState& s = r.s;
  const int nnode = Count(s.NNODE);
  const auto n = static_cast<std::size_t>(nnode);
  // The nodes apart whose coupling the band as solved holds (the whole once it is solved whole).
  const long reach = SolvedBand(r) / 3;
  const long avail = static_cast<long>(s.AVAIL);
  for (int I = 1; I <= nnode; ++I)
    for (int J = 1; J <= nnode; ++J)
      if (s.NCON(I) == 0 && s.NCON(J) == 0 && std::labs(J - I) < reach)
        stiffness[static_cast<std::size_t>(I - 1) * n + static_cast<std::size_t>(J - 1)] -= PackedEntry(s, avail, I, J);
  const long flexibility = static_cast<long>(s.NSK3);
  const double fsaf = s.FSAF(s.IPER);
  for (int I = 1; I <= nnode; ++I) {
    const auto i = static_cast<std::size_t>(I - 1);
    for (int J = 1; J <= nnode; ++J)
      foundation[i * n + static_cast<std::size_t>(J - 1)] = PackedEntry(s, flexibility, PointOf(s, I), PointOf(s, J)) / fsaf;
  }
}

// The same on a liquid: each node its own spring, in the band under the nodes in contact.
void LiquidFoundationOfTheProblem(const SlabState& s, std::vector<double>& stiffness, std::vector<double>& foundation) {
  const int nnode = Count(s.NNODE);
  const auto n = static_cast<std::size_t>(nnode);
  for (int I = 1; I <= nnode; ++I) {
    const auto i = static_cast<std::size_t>(I - 1);
    if (s.NCON(I) == 0) stiffness[i * n + i] -= LiquidSpring(s, I);
    foundation[i * n + i] = 1.0 / LiquidSpring(s, I);
  }
}

}  // namespace

bool LiquidGapComplementarityApplies(const SlabRun& r) {
  const SlabState& s = r.s;
  if (s.NFOUND != 0 || s.NCYCLE == 1 || s.NSLAB == 1 || s.ISOLVE != 0) return false;
  bool gap = false;
  for (int J = 1; J <= Count(s.NJOINT); ++J) gap = gap || (s.GDC(J) > 0 && s.SPCON(1, J) > 0);
  if (!gap) return false;
  for (int n = 1; n <= Count(s.NNODE); ++n)
    if (!(LiquidSpring(s, n) > 0)) return false;
  return true;
}

bool ComplementarityApplies(const SlabRun& r) {
  const SlabState& s = r.s;
  if (s.NFOUND == 0 || s.NCYCLE == 1) return false;
  const int nnode = Count(s.NNODE);
  for (int n = 1; n <= nnode; ++n)
    if (s.PCOMP(n) != 0) return false;
  // A joint's coupling beyond the band is carried by the solution passes, not by the system condensed.
  for (const JointPair& j : JointPairs(r))
    if (!j.inBand) return false;
  return true;
}

ComplementaryAnswer ComplementaryContact(SlabRun& r, int rounds) {
  SlabState& s = r.s;
  const int nnode = Count(s.NNODE);
  const auto n = static_cast<std::size_t>(nnode);
  const long neq = static_cast<long>(s.NEQ);
  AssemblePreciseBand(r);
  PreciseBand& band = r.check.band;
  // G: the system's deflections under a unit force at each node's vertical deflection; wf: under the loads.
  std::vector<double> g(n * n), wf(n), b(static_cast<std::size_t>(neq) + 1, 0.0), x;
  for (std::size_t j = 0; j < n; ++j) {
    const auto eq = static_cast<std::size_t>(VerticalEq(s, static_cast<int>(j) + 1));
    b[eq] = 1;
    band.Solve(b.data(), x);
    b[eq] = 0;
    for (std::size_t i = 0; i < n; ++i) g[i * n + j] = x[static_cast<std::size_t>(VerticalEq(s, static_cast<int>(i) + 1))];
  }
  for (int node = 1; node <= nnode; ++node)
    for (long d = 0; d < 3; ++d) b[static_cast<std::size_t>(VerticalEq(s, node) + d)] = s.RLOAD(3L * (node - 1) + 1 + d);
  band.Solve(b.data(), x);
  for (std::size_t i = 0; i < n; ++i) wf[i] = x[static_cast<std::size_t>(VerticalEq(s, static_cast<int>(i) + 1))];
  // Symmetric up to the rounding of the solutions.
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < i; ++j) g[i * n + j] = g[j * n + i] = 0.5 * (g[i * n + j] + g[j * n + i]);
  std::vector<double> stiffness = g;
  if (!InvertDefinite(stiffness, n)) return {};
  const std::vector<double> held = stiffness;
  // The loads condensed on the vertical deflections, f = G^-1 wf, and the slabs' own stiffness S,
  // G^-1 less the foundation's terms the band holds.
  const std::vector<double> f = Times(stiffness, wf);
  std::vector<double> foundation(n * n, 0.0), gaps(n);
  if (s.NFOUND == 0)
    LiquidFoundationOfTheProblem(s, stiffness, foundation);
  else
    FoundationOfTheProblem(r, stiffness, foundation);
  // The initial gaps that count.
  for (int I = 1; I <= nnode; ++I)
    gaps[static_cast<std::size_t>(I - 1)] = GapCounts(s, I) ? static_cast<double>(s.CURL(I)) : 0.0;
  std::vector<int> joints;
  const std::vector<ContactDowel> dowels = TakeDowelsOut(s, JointPairs(r), stiffness, joints);
  const AnchoredContact anchored = AnswerOfTheProblem(stiffness, foundation, f, gaps, dowels, StartingBasis(s, dowels), rounds);
  const Complementarity& solved = anchored.solved;
  if (!solved.solved) return {};
  ComplementaryAnswer answer;
  answer.flags.assign(n + 1, 0);
  answer.reactions.assign(n + 1, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    answer.flags[i + 1] = solved.basic[i] ? 0 : 1;
    answer.reactions[i + 1] = solved.z[i];
  }
  answer.jointBears.assign(static_cast<std::size_t>(Count(s.NJOINT)) + 1, 0);
  for (std::size_t a = 0; a < dowels.size(); ++a)
    if (std::max(solved.z[n + 2 * a], solved.z[n + 2 * a + 1]) >= NilForce(s))
      answer.jointBears[static_cast<std::size_t>(joints[a])] = 1;
  answer.missed = WholeSolution(band, s, held, stiffness, dowels, solved.z, anchored.w, answer.solution);
  return answer;
}

}  // namespace pave::slab
