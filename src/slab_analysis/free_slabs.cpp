#include "slab_analysis/free_slabs.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "slab_analysis/joint_geometry.h"
#include "slab_analysis/joint_pairs.h"
#include "slab_analysis/slab_run.h"

namespace pave::slab {

namespace {

// The rigid motions of the slabs: for slab k (0-based) its lift, its turn about the y axis (a
// deflection growing with x) and about the x axis, in the slab's coordinates scaled to -1 .. 1.
class RigidMotions {
 public:
  explicit RigidMotions(const SlabState& s) : slabs_(Count(s.NSLAB)) {
    for (int k = 0; k < slabs_; ++k) {
      const int first = s.INITNP(k + 1), last = s.LASTNP(k + 1);
      float x0 = s.XN(first), x1 = x0, y0 = s.YN(first), y1 = y0;
      for (int n = first; n <= last; ++n) {
        x0 = std::min(x0, s.XN(n)), x1 = std::max(x1, s.XN(n));
        y0 = std::min(y0, s.YN(n)), y1 = std::max(y1, s.YN(n));
      }
      Frame f;
      f.first = first, f.last = last;
      f.xc = 0.5 * (static_cast<double>(x0) + x1), f.yc = 0.5 * (static_cast<double>(y0) + y1);
      f.hx = x1 > x0 ? 0.5 * (static_cast<double>(x1) - x0) : 1.0;
      f.hy = y1 > y0 ? 0.5 * (static_cast<double>(y1) - y0) : 1.0;
      frames_.push_back(f);
    }
  }
  int Size() const { return 3 * slabs_; }

  // The deflection (d = 1), -dw/dy (d = 2) or dw/dx (d = 3) of node n in each motion, added into row
  // with the factor sign.
  void Add(const SlabState& s, int n, int d, double sign, std::vector<double>& row) const {
    for (int k = 0; k < slabs_; ++k) {
      const Frame& f = frames_[static_cast<std::size_t>(k)];
      if (n < f.first || n > f.last) continue;
      double* m = row.data() + 3 * k;
      if (d == 1) {
        m[0] += sign;
        m[1] += sign * (s.XN(n) - f.xc) / f.hx;
        m[2] += sign * (s.YN(n) - f.yc) / f.hy;
      } else if (d == 3) {
        m[1] += sign / f.hx;
      } else {
        m[2] -= sign / f.hy;
      }
      return;
    }
  }

 private:
  struct Frame {
    int first = 0, last = 0;
    double xc = 0, yc = 0, hx = 1, hy = 1;
  };
  int slabs_;
  std::vector<Frame> frames_;
};

// The motions held so far: an orthonormal basis of the constraints met.
class Held {
 public:
  // Whether the constraint `row` holds a motion the ones before it left free; it joins them.
  bool Add(std::vector<double> row) {
    double size = 0;
    for (const double v : row) size = std::max(size, std::fabs(v));
    if (!(size > 0)) return false;
    for (const std::vector<double>& q : basis_) {
      double dot = 0;
      for (std::size_t i = 0; i < row.size(); ++i) dot += q[i] * row[i];
      for (std::size_t i = 0; i < row.size(); ++i) row[i] -= dot * q[i];
    }
    double norm = 0;
    for (const double v : row) norm += v * v;
    norm = std::sqrt(norm);
    // What is left of a constraint that the others imply is the rounding of the coordinates.
    if (!(norm > 1e-6 * size)) return false;
    for (double& v : row) v /= norm;
    basis_.push_back(std::move(row));
    return true;
  }
  std::size_t Rank() const { return basis_.size(); }
  const std::vector<std::vector<double>>& Basis() const { return basis_; }

 private:
  std::vector<std::vector<double>> basis_;
};

// The share of the loads' work, taken by their sizes, that the rounding of the loads and coordinates
// may leave along a motion they do no work along.
constexpr double kFreeWorkShare = 1e-5;

// Whether the foundation under node n resists its deflection when it is in contact.
bool Supported(const SlabState& s, int n) {
  return s.NFOUND != 0 || static_cast<double>(s.SUBMOD(n)) * s.AREA(n) * s.FSAF(s.IPER) > 0;
}

// The constraints that the joints' springs put on the rigid motions, each row joined to `add`.
template <class Add>
void JointConstraints(const SlabState& s, const RigidMotions& motions, Add add) {
  const auto size = static_cast<std::size_t>(motions.Size());
  for (int J = 1; J <= Count(s.NJOINT) && s.NSLAB != 1; ++J) {
    const JointLine line = JointLineOf(s.KSIDE(J), s.NY(s.NSJ(1, J)), s.NY(s.NSJ(2, J)), s.NX(s.NSJ(2, J)));
    for (int K = 1; K <= line.pairs; ++K) {
      const int p = s.ISNN(1, J) + (K - 1) * line.step1;
      const int q = s.ISNN(2, J) + (K - 1) * line.step2;
      const int m = s.NJN(J) + K;
      for (const int M : {1, line.momentDegree}) {
        if (M == 1 && s.GDC(J) != 0) continue;
        if (!(static_cast<double>(s.SPCON(M, J)) * s.JNT(M, m) != 0)) continue;
        std::vector<double> row(size, 0.0);
        motions.Add(s, p, M, 1.0, row);
        motions.Add(s, q, M, -1.0, row);
        add(std::move(row));
      }
    }
  }
}

// The constraint that node n in contact puts on the rigid motions: it does not deflect.
std::vector<double> NodeConstraint(const SlabState& s, const RigidMotions& motions, int n) {
  std::vector<double> row(static_cast<std::size_t>(motions.Size()), 0.0);
  motions.Add(s, n, 1, 1.0, row);
  return row;
}

// The constraints of the axes of symmetry: the turn about the axis at each node on it is held.
template <class Add>
void SymmetryConstraints(const SlabState& s, const RigidMotions& motions, Add add) {
  const auto size = static_cast<std::size_t>(motions.Size());
  for (const int d : {2, 3}) {
    const int count = Count(d == 2 ? s.NSX : s.NSY);
    // An axis of a single node runs along a joint, and holds nothing.
    if (count <= 1) continue;
    for (int i = 1; i <= count; ++i) {
      std::vector<double> row(size, 0.0);
      motions.Add(s, d == 2 ? s.NODSX(i) : s.NODSY(i), d, 1.0, row);
      add(std::move(row));
    }
  }
}

// Whether a motion, `moved(m, d)` the deflection (d = 1) of node m along it, moves the two nodes of a
// pair of a joint with a gap (GDC) apart, by more than the rounding of the coordinates.
template <class Moved>
bool MovesGapDowels(const SlabState& s, Moved moved) {
  double largest = -1;
  for (int J = 1; J <= Count(s.NJOINT) && s.NSLAB != 1; ++J) {
    if (s.GDC(J) == 0) continue;
    if (largest < 0)
      for (int m = 1; m <= Count(s.NNODE); ++m) largest = std::max(largest, std::fabs(moved(m, 1)));
    for (const NodePair& n : PairsOf(s, J))
      if (std::fabs(moved(n.p, 1) - moved(n.q, 1)) > 1e-6 * largest) return true;
  }
  return false;
}

}  // namespace

FreeSlab FirstFreeSlab(const SlabState& s, bool loaded) {
  const RigidMotions motions(s);
  const auto size = static_cast<std::size_t>(motions.Size());
  Held held;
  JointConstraints(s, motions, [&](std::vector<double> row) { held.Add(std::move(row)); });
  SymmetryConstraints(s, motions, [&](std::vector<double> row) { held.Add(std::move(row)); });
  const int nnode = Count(s.NNODE);
  for (int n = 1; n <= nnode && held.Rank() < size; ++n)
    if (s.NCON(n) == 0 && Supported(s, n)) held.Add(NodeConstraint(s, motions, n));
  FreeSlab free;
  if (held.Rank() == size) return free;
  // The free motions: what the constraints leave of each slab's own motions.
  const std::size_t constraints = held.Rank();
  for (std::size_t m = 0; m < size; ++m) {
    std::vector<double> unit(size, 0.0);
    unit[m] = 1.0;
    held.Add(unit);
  }
  // The loads' work along each motion, and the work of their sizes that rounding may leave of it.
  std::vector<double> work(size, 0.0), scale(size, 0.0);
  if (loaded)
    for (int n = 1; n <= nnode; ++n)
      for (int d = 1; d <= 3; ++d) {
        const double load = s.RLOAD(3 * (n - 1) + d);
        if (load == 0) continue;
        std::vector<double> row(size, 0.0);
        motions.Add(s, n, d, 1.0, row);
        for (std::size_t i = 0; i < size; ++i) {
          work[i] += load * row[i];
          scale[i] += std::fabs(load * row[i]);
        }
      }
  double most = 0, largest = 0;
  for (std::size_t i = 0; i < size; ++i) largest = std::max(largest, scale[i]);
  for (std::size_t f = constraints; f < held.Rank(); ++f) {
    const std::vector<double>& q = held.Basis()[f];
    double along = 0;
    for (std::size_t i = 0; i < size; ++i) along += q[i] * work[i];
    // A slab free to move where the loads do no work along the motion is in balance all the same.
    if (loaded && !(std::fabs(along) > kFreeWorkShare * largest)) continue;
    for (std::size_t i = 0; i < size; ++i)
      if (std::fabs(q[i]) > most) {
        most = std::fabs(q[i]);
        free.slab = static_cast<int>(i / 3) + 1;
      }
    break;
  }
  if (free.slab == 0) return free;
  for (int n = s.INITNP(free.slab); n <= s.LASTNP(free.slab); ++n)
    if (s.NCON(n) == 0 && Supported(s, n)) free.holding.push_back(n);
  return free;
}

std::vector<int> NodesThatHold(const SlabState& s, const std::vector<std::int16_t>& before) {
  std::vector<int> hold, leaving;
  const int nnode = Count(s.NNODE);
  for (int n = 1; n <= nnode; ++n)
    if (before[static_cast<std::size_t>(n)] == 0 && s.NCON(n) != 0) leaving.push_back(n);
  if (leaving.empty()) return hold;
  const RigidMotions motions(s);
  const auto size = static_cast<std::size_t>(motions.Size());
  Held held;
  JointConstraints(s, motions, [&](std::vector<double> row) { held.Add(std::move(row)); });
  SymmetryConstraints(s, motions, [&held](std::vector<double> row) { held.Add(std::move(row)); });
  for (int n = 1; n <= nnode && held.Rank() < size; ++n)
    if (before[static_cast<std::size_t>(n)] == 0 && s.NCON(n) == 0 && Supported(s, n)) held.Add(NodeConstraint(s, motions, n));
  for (const int n : leaving) {
    if (held.Rank() == size) break;
    if (Supported(s, n) && held.Add(NodeConstraint(s, motions, n))) hold.push_back(n);
  }
  return hold;
}

std::vector<Pin> NodesHoldingAlone(const SlabState& s) {
  const RigidMotions motions(s);
  const auto size = static_cast<std::size_t>(motions.Size());
  // The sum of g g' over the constraints g, and its Cholesky factor L.
  std::vector<double> L(size * size, 0.0);
  auto add = [&](const std::vector<double>& row) {
    for (std::size_t i = 0; i < size; ++i)
      for (std::size_t j = 0; j < size; ++j) L[i * size + j] += row[i] * row[j];
  };
  JointConstraints(s, motions, [&](std::vector<double> row) { add(row); });
  SymmetryConstraints(s, motions, [&](std::vector<double> row) { add(row); });
  const int nnode = Count(s.NNODE);
  std::vector<int> inContact;
  for (int n = 1; n <= nnode; ++n)
    if (s.NCON(n) == 0 && Supported(s, n)) {
      inContact.push_back(n);
      add(NodeConstraint(s, motions, n));
    }
  double largest = 0;
  for (std::size_t i = 0; i < size; ++i) largest = std::max(largest, L[i * size + i]);
  for (std::size_t k = 0; k < size; ++k) {
    for (std::size_t j = 0; j < k; ++j) L[k * size + k] -= L[k * size + j] * L[k * size + j];
    // A pivot lost to rounding: a slab is free already.
    if (!(L[k * size + k] > 1e-12 * largest)) return {};
    L[k * size + k] = std::sqrt(L[k * size + k]);
    for (std::size_t i = k + 1; i < size; ++i) {
      for (std::size_t j = 0; j < k; ++j) L[i * size + k] -= L[i * size + j] * L[k * size + j];
      L[i * size + k] /= L[k * size + k];
    }
  }
  std::vector<Pin> pins;
  for (const int n : inContact) {
    // A constraint g that no other implies has the leverage g' (sum g g')^-1 g = 1, and the motion
    // that the others leave free is (sum g g')^-1 g.
    std::vector<double> z = NodeConstraint(s, motions, n);
    double leverage = 0;
    for (std::size_t i = 0; i < size; ++i) {
      for (std::size_t j = 0; j < i; ++j) z[i] -= L[i * size + j] * z[j];
      z[i] /= L[i * size + i];
      leverage += z[i] * z[i];
    }
    if (!(leverage > 1 - 1e-6)) continue;
    for (std::size_t i = size; i-- > 0;) {
      for (std::size_t j = i + 1; j < size; ++j) z[i] -= L[j * size + i] * z[j];
      z[i] /= L[i * size + i];
    }
    // The deflection of node m along the free motion.
    auto moved = [&](int m, int d) {
      std::vector<double> row(size, 0.0);
      motions.Add(s, m, d, 1.0, row);
      double v = 0;
      for (std::size_t i = 0; i < size; ++i) v += row[i] * z[i];
      return v;
    };
    Pin pin{n, std::numeric_limits<double>::quiet_NaN()};
    // The dowels of a joint with a gap may bear, and then do work along a motion that moves the two
    // nodes of a pair apart; along one that does not, they do none.
    if (!MovesGapDowels(s, moved)) {
      // The work of the loads along the free motion, per unit of its deflection at the node.
      double work = 0;
      for (int m = 1; m <= nnode; ++m)
        for (int d = 1; d <= 3; ++d) work += static_cast<double>(s.RLOAD(3 * (m - 1) + d)) * moved(m, d);
      pin.reaction = work / leverage;
    }
    pins.push_back(pin);
  }
  return pins;
}

std::vector<double> MotionHeldAloneBy(const SlabState& s, const std::vector<std::int16_t>& flags, int node) {
  const int nnode = Count(s.NNODE);
  const RigidMotions motions(s);
  const auto size = static_cast<std::size_t>(motions.Size());
  Held held;
  JointConstraints(s, motions, [&](std::vector<double> row) { held.Add(std::move(row)); });
  SymmetryConstraints(s, motions, [&](std::vector<double> row) { held.Add(std::move(row)); });
  for (int n = 1; n <= nnode && held.Rank() < size; ++n)
    if (n != node && flags[static_cast<std::size_t>(n)] == 0 && Supported(s, n)) held.Add(NodeConstraint(s, motions, n));
  const std::vector<double> g = NodeConstraint(s, motions, node);
  if (!held.Add(g)) return {};
  // What the others leave of the node's constraint is the motion it alone holds.
  std::vector<double> u = held.Basis().back();
  double down = 0;
  for (std::size_t i = 0; i < size; ++i) down += g[i] * u[i];
  for (double& v : u) v /= down;
  std::vector<double> along(static_cast<std::size_t>(nnode) + 1, 0.0);
  for (int m = 1; m <= nnode; ++m) {
    const std::vector<double> row = NodeConstraint(s, motions, m);
    for (std::size_t i = 0; i < size; ++i) along[static_cast<std::size_t>(m)] += row[i] * u[i];
  }
  return along;
}

std::vector<std::vector<double>> NilHeldMotions(const SlabState& s, const std::vector<std::int16_t>& flags,
                                                const std::vector<char>& nil) {
  const int nnode = Count(s.NNODE);
  std::vector<std::vector<double>> along(static_cast<std::size_t>(nnode) + 1);
  for (int J = 1; J <= Count(s.NJOINT) && s.NSLAB != 1; ++J)
    if (s.GDC(J) != 0) return along;
  const RigidMotions motions(s);
  const auto size = static_cast<std::size_t>(motions.Size());
  Held held;
  JointConstraints(s, motions, [&](std::vector<double> row) { held.Add(std::move(row)); });
  SymmetryConstraints(s, motions, [&](std::vector<double> row) { held.Add(std::move(row)); });
  for (int n = 1; n <= nnode && held.Rank() < size; ++n) {
    const auto i = static_cast<std::size_t>(n);
    if (flags[i] == 0 && !nil[i] && Supported(s, n)) held.Add(NodeConstraint(s, motions, n));
  }
  if (held.Rank() == size) return along;
  // The free motions: what the constraints leave of each slab's own motions.
  const std::size_t constraints = held.Rank();
  for (std::size_t m = 0; m < size; ++m) {
    std::vector<double> unit(size, 0.0);
    unit[m] = 1.0;
    held.Add(unit);
  }
  const std::vector<std::vector<double>>& basis = held.Basis();
  auto project = [&](const std::vector<double>& row) {
    std::vector<double> p;
    for (std::size_t f = constraints; f < basis.size(); ++f) {
      double dot = 0;
      for (std::size_t i = 0; i < size; ++i) dot += basis[f][i] * row[i];
      p.push_back(dot);
    }
    return p;
  };
  // The loads' work along the motions, and the work of their sizes that rounding may leave of it.
  std::vector<double> work(size, 0.0), scale(size, 0.0);
  for (int n = 1; n <= nnode; ++n)
    for (int d = 1; d <= 3; ++d) {
      const double load = s.RLOAD(3 * (n - 1) + d);
      if (load == 0) continue;
      std::vector<double> row(size, 0.0);
      motions.Add(s, n, d, load, row);
      for (std::size_t i = 0; i < size; ++i) {
        work[i] += row[i];
        scale[i] += std::fabs(row[i]);
      }
    }
  const double largest = *std::max_element(scale.begin(), scale.end());
  for (const double w : project(work))
    if (std::fabs(w) > kFreeWorkShare * largest) return along;
  for (int n = 1; n <= nnode; ++n) {
    if (!Supported(s, n)) continue;
    const std::vector<double> row = NodeConstraint(s, motions, n);
    std::vector<double> p = project(row);
    double moved = 0, rowSize = 0;
    for (const double v : p) moved = std::max(moved, std::fabs(v));
    for (const double v : row) rowSize = std::max(rowSize, std::fabs(v));
    if (moved > 1e-6 * rowSize) along[static_cast<std::size_t>(n)] = std::move(p);
  }
  return along;
}

namespace {

// Whether joint J holds its two slabs together whatever their deflections: springs without a gap, or
// a moment spring.
bool JointAlwaysHolds(const SlabState& s, int J) { return s.GDC(J) == 0 || s.SPCON(2, J) != 0; }

// Whether a dowel of joint J bears beyond its gap in the deflections F (equation order), as the joint
// table shows it.
bool DowelsBear(const SlabState& s, int J) {
  for (const NodePair& n : PairsOf(s, J)) {
    const float dw = static_cast<float>(static_cast<double>(s.F(3L * (s.NEWNO(n.p) - 1) + 1)) - s.F(3L * (s.NEWNO(n.q) - 1) + 1));
    if (DowelBears(dw, s.GDC(J))) return true;
  }
  return false;
}

bool SlabLoaded(const SlabState& s, int k) {
  for (int n = s.INITNP(k); n <= s.LASTNP(k); ++n) {
    if (s.PCOMP(n) != 0 || s.CURL(n) != 0) return true;
    for (int d = 1; d <= 3; ++d)
      if (s.RLOAD(3 * (n - 1) + d) != 0) return true;
  }
  return false;
}

// The slabs of groups that carry no load with a joint that does not hold (`holds(J)`), in slab order.
template <class Holds>
std::vector<LooseSlab> LooseSlabsOf(const SlabState& s, Holds holds) {
  const int slabs = Count(s.NSLAB), joints = Count(s.NJOINT);
  std::vector<LooseSlab> loose;
  // Without contact cycles every node stays on the foundation, which holds it either way.
  if (slabs < 2 || s.NCYCLE == 1) return loose;
  // The slabs that joints which hold tie together share a group; a group that carries no load rests
  // on nothing but what its joints with open gaps may lend it.
  std::vector<int> group(static_cast<std::size_t>(slabs) + 1);
  for (int k = 1; k <= slabs; ++k) group[static_cast<std::size_t>(k)] = k;
  auto root = [&](int k) {
    while (group[static_cast<std::size_t>(k)] != k) k = group[static_cast<std::size_t>(k)];
    return k;
  };
  for (int J = 1; J <= joints; ++J)
    if (holds(J)) {
      const int a = root(s.NSJ(1, J)), b = root(s.NSJ(2, J));
      group[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
    }
  std::vector<char> loaded(static_cast<std::size_t>(slabs) + 1, 0);
  std::vector<int> members(static_cast<std::size_t>(slabs) + 1, 0);
  for (int k = 1; k <= slabs; ++k) {
    if (SlabLoaded(s, k)) loaded[static_cast<std::size_t>(root(k))] = 1;
    ++members[static_cast<std::size_t>(root(k))];
  }
  for (int k = 1; k <= slabs; ++k) {
    if (loaded[static_cast<std::size_t>(root(k))]) continue;
    for (int J = 1; J <= joints; ++J)
      if ((s.NSJ(1, J) == k || s.NSJ(2, J) == k) && !holds(J)) {
        loose.push_back({k, J, members[static_cast<std::size_t>(root(k))] == 1});
        break;
      }
  }
  return loose;
}

}  // namespace

std::vector<LooseSlab> SlabsHeldByNothing(const SlabState& s) {
  return LooseSlabsOf(s, [&](int J) { return JointAlwaysHolds(s, J) || DowelsBear(s, J); });
}

LooseSlab SlabHeldByNothing(const SlabState& s) {
  const std::vector<LooseSlab> loose = SlabsHeldByNothing(s);
  return loose.empty() ? LooseSlab{} : loose.front();
}

std::vector<LooseSlab> SlabsHeldByNothing(const SlabState& s, const std::vector<char>& bears) {
  return LooseSlabsOf(s, [&](int J) { return JointAlwaysHolds(s, J) || bears[static_cast<std::size_t>(J)] != 0; });
}

LooseSlab SlabHeldByNothing(const SlabState& s, const std::vector<char>& bears) {
  const std::vector<LooseSlab> loose = SlabsHeldByNothing(s, bears);
  return loose.empty() ? LooseSlab{} : loose.front();
}

}  // namespace pave::slab
