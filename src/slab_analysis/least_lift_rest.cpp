#include "slab_analysis/least_lift_rest.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "slab_analysis/dense_cholesky.h"
#include "slab_analysis/foundation_steps.h"
#include "slab_analysis/free_slabs.h"
#include "slab_analysis/joint_pairs.h"
#include "slab_analysis/slab_run.h"
#include "slab_analysis/slabs_set_aside.h"
#include "slab_analysis/solution_check.h"

namespace pave::slab {

namespace {

// A pivot of a slab's normal matrix below this share of its largest diagonal: its nodes lie on one
// line, up to the rounding of their coordinates.
constexpr double kOnOneLine = 1e-9;
// How far a plane found may miss a condition by the rounding of its solution alone.
constexpr double kMissedByRounding = 0.01 * kUnseenDeflection;
// What a dowel's relative deflection keeps short of its gap: the rounding of the deflections to single
// precision must not make it bear.
constexpr double kShortOfTheGap = 0.01 * kUnseenDeflection;

// The plane's terms at a node: 1, x, y, less those an axis of symmetry holds.
void Terms(const RestingProblem& p, const RestingNode& n, double* row) {
  const auto k = static_cast<std::size_t>(n.slab);
  row[0] = 1;
  row[1] = p.holdX[k] ? 0.0 : n.x;
  row[2] = p.holdY[k] ? 0.0 : n.y;
}

// The inverse of the block diagonal normal matrix, sum of the terms' products over the nodes of each
// slab (3 by 3 blocks); empty where a slab's nodes lie on one line.
std::vector<double> InverseNormal(const RestingProblem& p) {
  const auto size = static_cast<std::size_t>(3 * p.slabs);
  std::vector<double> h(size * size, 0.0), inverse(size * size, 0.0);
  for (const RestingNode& n : p.nodes) {
    double t[3];
    Terms(p, n, t);
    const auto o = static_cast<std::size_t>(3 * n.slab);
    for (std::size_t i = 0; i < 3; ++i)
      for (std::size_t j = 0; j < 3; ++j) h[(o + i) * size + o + j] += t[i] * t[j];
  }
  for (int k = 0; k < p.slabs; ++k) {
    const auto o = static_cast<std::size_t>(3 * k);
    // A turn that an axis holds is no unknown.
    if (p.holdX[static_cast<std::size_t>(k)]) h[(o + 1) * size + o + 1] = 1;
    if (p.holdY[static_cast<std::size_t>(k)]) h[(o + 2) * size + o + 2] = 1;
    std::vector<double> block(9);
    double largest = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      for (std::size_t j = 0; j < 3; ++j) block[i * 3 + j] = h[(o + i) * size + o + j];
      largest = std::max(largest, block[i * 3 + i]);
    }
    if (!CholeskyFactor(block, 3)) return {};
    for (std::size_t i = 0; i < 3; ++i)
      if (!(block[i * 3 + i] * block[i * 3 + i] > kOnOneLine * largest)) return {};
    for (std::size_t c = 0; c < 3; ++c) {
      double x[3] = {0, 0, 0};
      x[c] = 1;
      for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < i; ++j) x[i] -= block[i * 3 + j] * x[j];
        x[i] /= block[i * 3 + i];
      }
      for (std::size_t i = 3; i-- > 0;) {
        for (std::size_t j = i + 1; j < 3; ++j) x[i] -= block[j * 3 + i] * x[j];
        x[i] /= block[i * 3 + i];
      }
      for (std::size_t i = 0; i < 3; ++i) inverse[(o + i) * size + o + c] = x[i];
    }
  }
  return inverse;
}

// The conditions A u <= b on the planes u: every lift >= 0, every dowel within its gap.
struct Conditions {
  std::vector<std::vector<double>> a;
  std::vector<double> b;
};

Conditions ConditionsOf(const RestingProblem& p) {
  const auto size = static_cast<std::size_t>(3 * p.slabs);
  Conditions c;
  auto deflection = [&](int node, double sign, std::vector<double>& row) {
    const RestingNode& n = p.nodes[static_cast<std::size_t>(node)];
    double t[3];
    Terms(p, n, t);
    for (std::size_t i = 0; i < 3; ++i) row[static_cast<std::size_t>(3 * n.slab) + i] += sign * t[i];
  };
  for (std::size_t i = 0; i < p.nodes.size(); ++i) {
    std::vector<double> row(size, 0.0);
    deflection(static_cast<int>(i), 1.0, row);
    c.a.push_back(std::move(row));
    c.b.push_back(p.nodes[i].surface);
  }
  for (const RestingDowel& d : p.dowels) {
    const double gap = std::max(0.0, d.gap - kShortOfTheGap);
    for (const double sign : {1.0, -1.0}) {
      std::vector<double> row(size, 0.0);
      deflection(d.node, sign, row);
      if (d.other >= 0) deflection(d.other, -sign, row);
      c.a.push_back(std::move(row));
      c.b.push_back(gap + (d.other >= 0 ? 0.0 : sign * d.fixed));
    }
  }
  return c;
}

double Dot(const std::vector<double>& a, const std::vector<double>& b) {
  double v = 0;
  for (std::size_t i = 0; i < a.size(); ++i) v += a[i] * b[i];
  return v;
}

// The k by k symmetric definite system `a` x = b solved in place by Cholesky's factor; false where it
// is not definite.
bool SolveSmall(std::vector<double> a, std::vector<double>& b, std::size_t k) {
  if (!CholeskyFactor(a, k)) return false;
  for (std::size_t i = 0; i < k; ++i) {
    for (std::size_t j = 0; j < i; ++j) b[i] -= a[i * k + j] * b[j];
    b[i] /= a[i * k + i];
  }
  for (std::size_t i = k; i-- > 0;) {
    for (std::size_t j = i + 1; j < k; ++j) b[i] -= a[j * k + i] * b[j];
    b[i] /= a[i * k + i];
  }
  return true;
}

// The least of 1/2 u'H u - g'u with every condition A u <= b met, by the dual method of active sets:
// from the least squares without conditions, the most broken condition is taken in at a time, moving
// along the conditions taken so far, and a condition whose multiplier would turn negative on the way
// is let go. The conditions taken are independent, so at most as many as there are terms; the sum is
// strictly convex, so its least within the conditions is one, whatever order they are taken in. Empty
// where no u meets them.
std::vector<double> LeastWithin(const std::vector<double>& hinv, const std::vector<double>& g, const Conditions& c) {
  const std::size_t m = c.b.size();
  std::vector<double> u = Times(hinv, g);
  std::vector<std::size_t> taken;
  std::vector<double> multiplier;
  std::vector<std::vector<double>> hat(m);  // H^-1 a of each condition, as it is needed
  auto hatOf = [&](std::size_t i) -> const std::vector<double>& {
    if (hat[i].empty()) hat[i] = Times(hinv, c.a[i]);
    return hat[i];
  };
  const int bound = 10 * static_cast<int>(m + u.size() + 1);
  for (int step = 0; step < bound; ++step) {
    std::size_t p = m;
    double worst = kMissedByRounding;
    for (std::size_t i = 0; i < m; ++i)
      if (Dot(c.a[i], u) - c.b[i] > worst) worst = Dot(c.a[i], u) - c.b[i], p = i;
    if (p == m) return u;
    double added = 0;
    for (;;) {
      // Along the conditions taken: du = -H^-1 (a_p + N dm), N' du = 0.
      const std::size_t k = taken.size();
      const std::vector<double>& hp = hatOf(p);
      std::vector<double> s(k * k), dm(k);
      for (std::size_t i = 0; i < k; ++i) {
        dm[i] = -Dot(c.a[taken[i]], hp);
        for (std::size_t j = 0; j < k; ++j) s[i * k + j] = Dot(c.a[taken[i]], hatOf(taken[j]));
      }
      if (!SolveSmall(s, dm, k)) return {};
      std::vector<double> du(u.size());
      for (std::size_t e = 0; e < u.size(); ++e) {
        du[e] = -hp[e];
        for (std::size_t i = 0; i < k; ++i) du[e] -= dm[i] * hatOf(taken[i])[e];
      }
      const double along = Dot(c.a[p], du), broken = Dot(c.a[p], u) - c.b[p];
      const double full = along < -1e-14 * Dot(c.a[p], hp) ? broken / -along : INFINITY;
      double partial = INFINITY;
      std::size_t blocking = k;
      for (std::size_t i = 0; i < k; ++i)
        if (dm[i] < 0 && multiplier[i] / -dm[i] < partial) partial = multiplier[i] / -dm[i], blocking = i;
      const double t = std::min(full, partial);
      if (!std::isfinite(t)) return {};
      for (std::size_t e = 0; e < u.size(); ++e) u[e] += t * du[e];
      for (std::size_t i = 0; i < k; ++i) multiplier[i] += t * dm[i];
      added += t;
      if (full <= partial) {
        taken.push_back(p);
        multiplier.push_back(added);
        break;
      }
      taken.erase(taken.begin() + static_cast<long>(blocking));
      multiplier.erase(multiplier.begin() + static_cast<long>(blocking));
    }
  }
  return {};
}

}  // namespace

std::vector<double> LeastLiftPlanes(const RestingProblem& p) {
  const std::vector<double> hinv = InverseNormal(p);
  if (hinv.empty()) return {};
  const auto size = static_cast<std::size_t>(3 * p.slabs);
  // The least squares of the lifts, 1/2 u'H u - g'u, with g the sum of the surface times the terms.
  std::vector<double> g(size, 0.0);
  for (const RestingNode& n : p.nodes) {
    double t[3];
    Terms(p, n, t);
    for (std::size_t i = 0; i < 3; ++i) g[static_cast<std::size_t>(3 * n.slab) + i] += n.surface * t[i];
  }
  return LeastWithin(hinv, g, ConditionsOf(p));
}

namespace {

// The frame of a slab: its centre and half sizes, to which its nodes' coordinates are scaled.
struct Frame {
  double xc = 0, yc = 0, hx = 1, hy = 1;
};

Frame FrameOf(const SlabState& s, int k) {
  const int first = s.INITNP(k), last = s.LASTNP(k);
  double x0 = s.XN(first), x1 = x0, y0 = s.YN(first), y1 = y0;
  for (int n = first; n <= last; ++n) {
    x0 = std::min(x0, static_cast<double>(s.XN(n))), x1 = std::max(x1, static_cast<double>(s.XN(n)));
    y0 = std::min(y0, static_cast<double>(s.YN(n))), y1 = std::max(y1, static_cast<double>(s.YN(n)));
  }
  Frame f;
  f.xc = 0.5 * (x0 + x1), f.yc = 0.5 * (y0 + y1);
  f.hx = x1 > x0 ? 0.5 * (x1 - x0) : 1.0;
  f.hy = y1 > y0 ? 0.5 * (y1 - y0) : 1.0;
  return f;
}

// Whether an axis of symmetry (of more than one node: one of a single node runs along a joint) holds
// the turn d (2 about x, 3 about y) at a node of slab k.
bool AxisHolds(const SlabState& s, int k, int d) {
  const int count = Count(d == 2 ? s.NSX : s.NSY);
  if (count <= 1) return false;
  for (int i = 1; i <= count; ++i) {
    const int n = d == 2 ? s.NODSX(i) : s.NODSY(i);
    if (n >= s.INITNP(k) && n <= s.LASTNP(k)) return true;
  }
  return false;
}

long Equation(const SlabState& s, int n, int d) { return 3L * (s.NEWNO(n) - 1) + d; }

// Sets degree d of node n of the solution, in F and in the double-precision solution where the
// results are taken from it.
void SetDisplacement(SlabRun& r, int n, int d, double v) {
  const long eq = Equation(r.s, n, d);
  r.s.F(eq) = static_cast<float>(v);
  std::vector<double>& solution = r.check.solution;
  if (!solution.empty()) solution.at(static_cast<std::size_t>(eq)) = v;
}

// The reactions of the resting slabs' nodes are nil; on a solid or layers the surface under every node
// then is what the other slabs' reactions make it.
void NilReactions(SlabState& s, const std::vector<int>& slabs) {
  for (const int k : slabs)
    for (int n = s.INITNP(k); n <= s.LASTNP(k); ++n) {
      s.SUBSUM = static_cast<float>(static_cast<double>(s.SUBSUM) - s.SUBR(n));
      s.SUBR(n) = 0;
      if (s.NFOUND != 0) s.SUMP(n) = static_cast<float>(s.PCOMP(n));
    }
  if (s.NFOUND != 0) SubgradeDeflections(s);
}

}  // namespace

std::vector<char> NodesOfSlabsHeldByNothing(const SlabState& s) {
  std::vector<char> held(static_cast<std::size_t>(Count(s.NNODE)) + 1, 0);
  for (const LooseSlab& l : SlabsHeldByNothing(s))
    for (int n = s.INITNP(l.slab); n <= s.LASTNP(l.slab); ++n) held[static_cast<std::size_t>(n)] = 1;
  return held;
}

namespace {

// On a solid or layers, the slabs to rest: those set aside (slabs_set_aside.h), once the loaded slabs'
// contact settled without them. A slab held by nothing that is not set aside stops the run.
std::vector<LooseSlab> SlabsToRest(SlabRun& r) {
  const std::vector<LooseSlab> loose = NotSetAside(r, SlabsHeldByNothing(r.s));
  if (!loose.empty()) StopWhereASlabIsHeldByNothing(r, loose.front());
  return SlabsSetAside(r);
}

}  // namespace

bool RestSlabsHeldByNothing(SlabRun& r) {
  SlabState& s = r.s;
  const std::vector<LooseSlab> loose = s.NFOUND != 0 ? SlabsToRest(r) : SlabsHeldByNothing(s);
  if (loose.empty()) return false;
  // Slabs tied to each other by joints that hold move together, and bend: no plane each. Nor is a
  // rest taken on a solution whose iteration ended short of its limit: the drift of such a slab may be
  // what held it short (a slab set aside is held, and does not drift).
  for (const LooseSlab& l : loose)
    if (!l.alone || (s.NFOUND == 0 && r.check.iteration.shortBy > 0)) StopWhereASlabIsHeldByNothing(r, l);
  std::vector<int> slabs, index(static_cast<std::size_t>(Count(s.NSLAB)) + 1, -1);
  for (const LooseSlab& l : loose) {
    index[static_cast<std::size_t>(l.slab)] = static_cast<int>(slabs.size());
    slabs.push_back(l.slab);
  }
  NilReactions(s, slabs);
  RestingProblem p;
  p.slabs = static_cast<int>(slabs.size());
  std::vector<Frame> frames;
  std::vector<int> nodeIndex(static_cast<std::size_t>(Count(s.NNODE)) + 1, -1), nodes;
  for (std::size_t i = 0; i < slabs.size(); ++i) {
    const int k = slabs[i];
    const Frame f = FrameOf(s, k);
    frames.push_back(f);
    p.holdX.push_back(AxisHolds(s, k, 3) ? 1 : 0);
    p.holdY.push_back(AxisHolds(s, k, 2) ? 1 : 0);
    for (int n = s.INITNP(k); n <= s.LASTNP(k); ++n) {
      nodeIndex[static_cast<std::size_t>(n)] = static_cast<int>(p.nodes.size());
      nodes.push_back(n);
      const double surface = static_cast<double>(s.CURL(n)) + (s.NFOUND != 0 ? static_cast<double>(s.SUBD(n)) : 0.0);
      p.nodes.push_back({static_cast<int>(i), (s.XN(n) - f.xc) / f.hx, (s.YN(n) - f.yc) / f.hy, surface});
    }
  }
  for (int J = 1; J <= Count(s.NJOINT); ++J) {
    if (s.GDC(J) == 0) continue;
    for (const NodePair& pair : PairsOf(s, J)) {
      int a = pair.p, b = pair.q;
      if (nodeIndex[static_cast<std::size_t>(a)] < 0) std::swap(a, b);
      const int at = nodeIndex[static_cast<std::size_t>(a)], other = nodeIndex[static_cast<std::size_t>(b)];
      if (at < 0) continue;
      p.dowels.push_back({at, other, other >= 0 ? 0.0 : Displacement(r, b, 1, false), s.GDC(J)});
    }
  }
  const std::vector<double> planes = LeastLiftPlanes(p);
  // Set aside on a solid or layers: where no rest keeps the dowels within their gap, they bear.
  if (planes.empty() && s.NFOUND != 0) {
    TakeBackSetAside(r);
    return true;
  }
  if (planes.empty()) StopWhereASlabIsHeldByNothing(r, loose.front());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const int n = nodes[i];
    const RestingNode& node = p.nodes[i];
    const auto k = static_cast<std::size_t>(node.slab);
    const double* u = planes.data() + 3 * k;
    const double w = u[0] + u[1] * node.x + u[2] * node.y;
    SetDisplacement(r, n, 1, w);
    SetDisplacement(r, n, 2, -u[2] / frames[k].hy);
    SetDisplacement(r, n, 3, u[1] / frames[k].hx);
    const double lift = node.surface - w;
    s.NCON(n) = lift <= kTouchingAtRest ? 0 : 1;
    if (s.NFOUND == 0) s.GAP(n) = static_cast<float>(std::max(lift, 0.0));
  }
  r.check.restedLoose = true;
  for (const int k : slabs) {
    LineWriter& wr = r.Rep();
    wr.End();
    wr.Text("THE LOADS DO NOT FIX THE POSITION OF SLAB NO. " + std::to_string(k) +
            ": IT CARRIES NO LOAD AND THE DOWELS OF ITS JOINTS DO NOT BEAR WITHIN THEIR GAP, SO IT IS SHOWN AT REST "
            "WHERE ITS NODES LIFT LEAST").End();
  }
  return false;
}

}  // namespace pave::slab
