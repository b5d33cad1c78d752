// Flexibility matrix of a solid or layered foundation: entry (I, J) is the deflection of the
// foundation surface at node I under a unit force at node J (and at its mirror images).
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/number_format.h"
#include "slab_analysis/dense_cholesky.h"
#include "slab_analysis/foundation_gauss.h"
#include "slab_analysis/foundation_steps.h"
#include "slab_analysis/halfspace_flexibility.h"
#include "slab_analysis/layered_foundation.h"
#include "slab_analysis/storage_plan.h"

namespace pave::slab {

namespace {

// Lower left corner node of element e of slab sl; the others follow as +1, +NY, +NY+1.
int FirstCorner(const SlabState& s, int e, int sl) {
  const int p = sl > 1 ? s.LASTNP(sl - 1) : 0;
  const int q = sl > 1 ? s.LASTEN(sl - 1) : 0;
  return p + (e - q) + (e - q - 1) / (s.NY(sl) - 1);
}

// Half width and half height of every element, walking the slabs.
template <class F>
void ForEachElement(const SlabState& s, F f) {
  const int nslab = static_cast<int>(s.NSLAB);
  int sl = 1;
  for (int e = 1; e <= s.LASTEN(nslab); ++e) {
    while (sl < nslab && e > s.LASTEN(sl)) ++sl;
    const int n1 = FirstCorner(s, e, sl);
    const int n2 = n1 + 1, n3 = n1 + s.NY(sl);
    const float A = static_cast<float>((static_cast<double>(s.XO(n3)) - s.XO(n1)) / 2);
    const float B = static_cast<float>((static_cast<double>(s.YO(n2)) - s.YO(n1)) / 2);
    f(e, A, B);
  }
}

LayeredLayers LayersOf(const SlabState& s) {
  LayeredLayers l;
  l.NL = Count(s.NL);
  if (l.NL < 1 || l.NL > kMaxFoundLayers) throw ArithmeticError("number of foundation layers outside 1..6");
  for (int i = 1; i <= l.NL; ++i) {
    l.E[static_cast<std::size_t>(i)] = s.E(i);
    l.PRBF[static_cast<std::size_t>(i)] = s.PRBF(i);
    if (i < l.NL) l.TH[static_cast<std::size_t>(i)] = s.TH(i);
  }
  return l;
}

// Runs a foundation formula, turning its arithmetic faults into the error path.
template <class F>
auto Guard(F f) -> decltype(f()) {
  try {
    return f();
  } catch (const std::domain_error& e) {
    throw ArithmeticError(e.what());
  }
}

// The joint geometry of a pair of joints of different direction: where they meet, which three or four
// slabs share a point.
void SharedJointNodes(SlabState& s) {
  s.NTSM = 0;
  s.NTSM3 = 0;
  const int njoint = static_cast<int>(s.NJOINT);
  if (s.NSLAB == 1 || njoint < 2) return;
  auto IS = [&](int side, int J) { return static_cast<int>(s.ISNN(side, J)); };
  auto LF = [&](int side, int J) { return static_cast<int>(s.LFNN(side, J)); };
  auto add3 = [&](int a, int b, int c) {
    if (s.NTSM3 >= 8) throw CapacityError("more than 8 places where three slabs meet");
    s.NTSM3 = static_cast<std::int16_t>(s.NTSM3 + 1);
    s.NPSM3(1, s.NTSM3) = a;
    s.NPSM3(2, s.NTSM3) = b;
    s.NPSM3(3, s.NTSM3) = c;
  };
  for (int I = 1; I <= njoint - 1; ++I) {
    for (int J = I + 1; J <= njoint; ++J) {
      const int kI = s.KSIDE(I), kJ = s.KSIDE(J);
      const bool differ = (kI <= 2 && kJ >= 3) || (kI >= 3 && kJ <= 2);
      if (!differ) continue;
      if (IS(2, I) == IS(2, J)) {  // case A
        const int S = s.NSJ(1, I);
        const bool four = (s.JONO(1, S) != 0 || kI <= 2) && (s.JONO(3, S) != 0 || kI > 2);
        if (four) {
          if (s.NTSM >= 4) throw CapacityError("more than 4 places where four slabs meet");
          s.NTSM += 1;
          const int P = static_cast<int>(s.NTSM);
          s.NPSM(4, P) = IS(2, I);
          if (kI <= 2) {
            s.NPSM(2, P) = IS(1, I);
            s.NPSM(1, P) = LF(1, s.JONO(3, S));
            s.NPSM(3, P) = IS(1, J);
          } else {
            s.NPSM(3, P) = IS(1, I);
            s.NPSM(1, P) = LF(1, s.JONO(1, S));
            s.NPSM(2, P) = IS(1, J);
          }
        } else if (kI > 2) {
          add3(IS(1, J), IS(1, I), IS(2, I));
        } else {
          add3(IS(1, I), IS(1, J), IS(2, I));
        }
      } else if (LF(1, I) == LF(1, J)) {  // case B
        const int S = s.NSJ(2, I);
        const bool skip = (s.JONO(2, S) != 0 && kI >= 3) || (s.JONO(4, S) != 0 && kI < 2);
        if (!skip) {
          if (kI > 2)
            add3(LF(1, I), LF(2, I), LF(2, J));
          else
            add3(LF(1, I), LF(2, J), LF(2, I));
        }
      } else if (kI > 2 && IS(1, I) == LF(2, J)) {  // C1
        if (s.JONO(1, s.NSJ(2, I)) == 0) add3(LF(1, J), LF(2, J), IS(2, I));
      } else if (kI > 2 && LF(2, I) == IS(1, J)) {  // C2
        if (s.JONO(2, s.NSJ(1, I)) == 0) add3(LF(1, I), LF(2, I), IS(2, J));
      } else if (kI <= 2 && LF(2, I) == IS(1, J)) {  // D2
        if (s.JONO(4, s.NSJ(1, I)) == 0) add3(LF(1, I), LF(2, I), IS(2, J));
      } else if (kI <= 2 && IS(1, I) == LF(2, J)) {  // D1
        if (s.JONO(3, s.NSJ(2, I)) == 0) add3(LF(1, J), LF(2, J), IS(2, I));
      }
    }
  }
}

void NodeTypes(SlabState& s) {
  const int nnode = static_cast<int>(s.NNODE);
  for (int N = 1; N <= nnode; ++N) {
    s.NPOP(N) = 0;
    s.NDTY(N) = 1;
  }
  if (s.NSLAB == 1) return;
  for (int J = 1; J <= static_cast<int>(s.NJOINT); ++J) {
    int count, step1 = 1, step2 = 1;
    if (s.KSIDE(J) > 2) {
      count = s.NX(s.NSJ(2, J));
      step1 = s.NY(s.NSJ(1, J));
      step2 = s.NY(s.NSJ(2, J));
    } else {
      count = s.NY(s.NSJ(2, J));
    }
    for (int k = 1; k <= count; ++k) {
      const int N1 = s.ISNN(1, J) + (k - 1) * step1;
      const int N2 = s.ISNN(2, J) + (k - 1) * step2;
      s.NDTY(N1) = 2;
      s.NDTY(N2) = 0;
      s.NPOP(N1) = N2;
      s.NPOP(N2) = N1;
    }
  }
  for (int P = 1; P <= s.NTSM3; ++P) {
    for (int R = 1; R <= 3; ++R) s.NPOP(s.NPSM3(R, P)) = s.NPSM3(1, P);
    s.NDTY(s.NPSM3(1, P)) = 3;
    s.NDTY(s.NPSM3(2, P)) = 0;
    s.NDTY(s.NPSM3(3, P)) = 0;
  }
  for (int P = 1; P <= static_cast<int>(s.NTSM); ++P) {
    for (int R = 1; R <= 4; ++R) s.NPOP(static_cast<long>(s.NPSM(R, P))) = static_cast<std::int32_t>(s.NPSM(1, P));
    s.NDTY(static_cast<long>(s.NPSM(1, P))) = 4;
    for (int R = 2; R <= 4; ++R) s.NDTY(static_cast<long>(s.NPSM(R, P))) = 0;
  }
}

void NodeTable(SlabRun& r, bool types) {
  SlabState& s = r.s;
  const int nnode = static_cast<int>(s.NNODE);
  LineWriter& w = r.Rep();
  for (int N = 1; N <= nnode; ++N) {
    w.Text(LnUp(N, 6, "###") + LnUp(types ? s.NDTY(N) : s.NPOP(N), 3, "#0"));
    if (N % 8 == 0 && N != nnode) w.End();
  }
  w.End();
}

}  // namespace

// The mirror images of the symmetry cases (NSYM 1 to 4): image KSYM of (x, y) is (SX x, SY y).
constexpr float kMirrorX[5] = {0, 1, -1, 1, -1};
constexpr float kMirrorY[5] = {0, 1, 1, -1, -1};

// The farthest distance between a node and a node or its mirror image (image KSYM of (x, y) is
// (SX x, SY y)), from the extent of the nodes: the distance table must reach every pair, whichever node
// the numbering puts last.
double FarthestReach(const SlabState& s) {
  const int nnode = static_cast<int>(s.NNODE);
  double xmin = s.XO(1), xmax = xmin, ymin = s.YO(1), ymax = ymin;
  for (int n = 2; n <= nnode; ++n) {
    xmin = std::min(xmin, static_cast<double>(s.XO(n)));
    xmax = std::max(xmax, static_cast<double>(s.XO(n)));
    ymin = std::min(ymin, static_cast<double>(s.YO(n)));
    ymax = std::max(ymax, static_cast<double>(s.YO(n)));
  }
  const double spanX = xmax - xmin, spanY = ymax - ymin;
  const double mirroredX = 2 * std::max(std::fabs(xmin), std::fabs(xmax));
  const double mirroredY = 2 * std::max(std::fabs(ymin), std::fabs(ymax));
  const int nsym = s.NSYM;
  double reach = 0;
  for (int KSYM = 1; KSYM <= std::max(nsym, 1); ++KSYM) {
    if (nsym == 3 && KSYM == 2) continue;
    const double dx = kMirrorX[KSYM] > 0 ? spanX : mirroredX;
    const double dy = kMirrorY[KSYM] > 0 ? spanY : mirroredY;
    reach = std::max(reach, std::sqrt(dx * dx + dy * dy));
  }
  return reach;
}

void BurDef(SlabRun& r) {
  SlabState& s = r.s;
  float DMAX = 0, DMIN = 10000.0f;
  ForEachElement(s, [&](int, float A, float B) {
    const float D = static_cast<float>(std::sqrt(static_cast<double>(A) * A + static_cast<double>(B) * B));
    if (D > DMAX) DMAX = D;
    if (D < DMIN) DMIN = D;
  });
  const double RMAX = FarthestReach(s);
  auto RD = Guard([&] { return LayeredDistances(DMIN, DMAX, static_cast<float>(RMAX)); });
  for (int k = 1; k <= 21; ++k) s.RD(k) = RD[static_cast<std::size_t>(k)];
}

void LaySla(SlabRun& r) {
  SlabState& s = r.s;
  std::array<float, 22> RD{};
  for (int k = 1; k <= 21; ++k) RD[static_cast<std::size_t>(k)] = s.RD(k);
  const LayeredLayers layers = LayersOf(s);
  // A problem on the same foundation with the same distances reads the same table: what the problems
  // before have evaluated of it serves again.
  if (!BuiltFor(s.LAYTAB, layers, RD)) s.LAYTAB = Guard([&] { return LaySla(layers, RD); });
}

namespace {

// The diagonal terms EDIA of every element. On layers, what the layers below add is taken over the
// element quarter, as the force is spread over its node's area, or, with `atNodes`, at the node itself.
void ElementDiagonals(SlabState& s, bool atNodes) {
  const bool layered = s.NFOUND == 2;
  RefinedTable& table = s.LAYTAB.table;
  const float E1 = layered ? s.E(1) : 0.0f;
  const double atTheLoad = atNodes ? Guard([&] { return LayeredExcess(LayersOf(s)).AtTheLoad(); }) : 0.0;
  const float* CEE = kFoundationGaussAbscissa;
  const float* WGT = kFoundationGaussWeight;
  float A0 = 0, B0 = 0;
  ForEachElement(s, [&](int e, float A, float B) {
    if (std::fabs(A - A0) < 0.001f && std::fabs(B - B0) < 0.001f && e > 1) {
      s.EDIA(e) = s.EDIA(e - 1);
      return;
    }
    A0 = A;
    B0 = B;
    s.EDIA(e) = Guard([&] {
      if (!layered) return BouDia(A, B, CEE, WGT, s.YMS, s.PRS);
      return atNodes ? BurNodeDia(E1, s.PRBF(1), A, B, CEE, WGT, atTheLoad) : BurDia(table, E1, s.PRBF(1), A, B, CEE, WGT);
    });
  });
}

// The deflection at distance R > 0 from a unit force.
float OffTerm(SlabState& s, float R) {
  return Guard([&] {
    return s.NFOUND == 2 ? BurOff(s.LAYTAB.table, s.E(1), s.PRBF(1), R) : HalfSpacePointTerm(R, s.YMS, s.PRS);
  });
}

// The deflection at node I from a unit force at node J, or at J's mirror image (SX, SY), a distance R
// apart. Unset, the point-load term of the foundation.
using NodeToNode = std::function<float(int I, int J, float SX, float SY, float R)>;

// The packed flexibility K[j(j-1)/2 + i] from the element diagonals and the node types.
void NodeTerms(SlabState& s, float* K, const NodeToNode& between = nullptr) {
  const int nnode = static_cast<int>(s.NNODE);
  const int nslab = static_cast<int>(s.NSLAB);
  for (long k = 1; k <= static_cast<long>(s.NTRI); ++k) K[k] = 0;
  auto offTerm = [&](float R) { return OffTerm(s, R); };
  const int nsym = s.NSYM;
  const float axisX = s.NSY != 0 ? s.XO(s.NODSY(1)) : 0.0f;
  const float axisY = s.NSX != 0 ? s.YO(s.NODSX(1)) : 0.0f;
  const float* SXs = kMirrorX;
  const float* SYs = kMirrorY;

  for (int IS = 1; IS <= nslab; ++IS) {
    const int ny = s.NY(IS), nx = s.NX(IS);
    const int p = IS > 1 ? s.LASTNP(IS - 1) : 0;
    const int q = IS > 1 ? s.LASTEN(IS - 1) : 0;
    for (int I = s.INITNP(IS); I <= s.LASTNP(IS); ++I) {
      const int c = (I - p - 1) / ny + 1;
      const int rr = (I - p - 1) % ny + 1;
      float sum = 0;
      int m = 0;
      for (int ix = c - 1; ix <= c; ++ix) {
        if (ix < 1 || ix > nx - 1) continue;
        for (int iy = rr - 1; iy <= rr; ++iy) {
          if (iy < 1 || iy > ny - 1) continue;
          sum += s.EDIA(q + (ix - 1) * (ny - 1) + iy);
          ++m;
        }
      }
      if (m == 0) throw ArithmeticError("node without an element");
      const float FD = static_cast<float>(4.0 / m * sum);
      const double xi = s.XO(I), yi = s.YO(I);
      for (int KSYM = 1; KSYM <= nsym; ++KSYM) {
        if (nsym == 3 && KSYM == 2) continue;
        const float SX = SXs[KSYM], SY = SYs[KSYM];
        for (int J = I; J <= nnode; ++J) {
          if (s.NDTY(J) == 0 && J != I) continue;
          float T;
          bool onAxis = false;
          if (J == I && KSYM > 1) {
            const bool onY = s.XO(J) == axisX && s.NSY != 0;
            const bool onX = s.YO(J) == axisY && s.NSX != 0;
            if (s.NSX == 0 || s.NSY == 0) {
              onAxis = s.NSY == 0 ? (onX && KSYM == 3) : (onY && KSYM == 2);
            } else {
              onAxis = (onY && KSYM == 2) || (onX && KSYM == 3) || (onY && onX && KSYM == 4);
            }
          }
          if (J == I && (KSYM == 1 || onAxis)) {
            T = FD;
          } else {
            const double dx = xi - SX * static_cast<double>(s.XO(J));
            const double dy = yi - SY * static_cast<double>(s.YO(J));
            const float R = static_cast<float>(std::sqrt(dx * dx + dy * dy));
            T = between ? between(I, J, SX, SY, R) : offTerm(R);
          }
          float& entry = K[static_cast<long>(J) * (J - 1) / 2 + I];
          entry = entry + T;
        }
      }
    }
  }

  if (nslab != 1) {
    auto d = [&](long n) -> float& { return K[n * (n + 1) / 2]; };
    // Where slabs meet, the point carries the mean of its nodes' diagonals, as at a two- or four-slab
    // point: each node's term is the deflection under a force spread over its own share of the area.
    for (int P = 1; P <= s.NTSM3; ++P) {
      d(s.NPSM3(1, P)) = (d(s.NPSM3(2, P)) + d(s.NPSM3(1, P)) + d(s.NPSM3(3, P))) / 3;
    }
    for (int P = 1; P <= static_cast<int>(s.NTSM); ++P) {
      auto n = [&](int R) { return static_cast<long>(s.NPSM(R, P)); };
      d(n(1)) = (d(n(2)) + d(n(1)) + d(n(3)) + d(n(4))) / 4;
    }
    for (int N = 1; N <= nnode; ++N) {
      if (s.NDTY(N) != 0) continue;
      const long o = s.NPOP(N);
      if (s.NDTY(o) == 2) d(o) = (d(N) + d(o)) / 2;
      d(N) = 1e20f;
    }
  }
}

// A point of the foundation under the whole problem: a node that meets the foundation (every node but
// the others of a joint's or shared point's nodes) or, under symmetry, one of its mirror images.
struct FoundationPoint {
  double x, y;
  long node;
};

std::vector<FoundationPoint> WholePoints(const SlabState& s) {
  std::vector<FoundationPoint> points;
  for (long N = 1; N <= static_cast<long>(s.NNODE); ++N) {
    if (s.NDTY(N) == 0) continue;
    const std::size_t first = points.size();
    for (int KSYM = 1; KSYM <= s.NSYM; ++KSYM) {
      if (s.NSYM == 3 && KSYM == 2) continue;
      const double x = kMirrorX[KSYM] * static_cast<double>(s.XO(N)), y = kMirrorY[KSYM] * static_cast<double>(s.YO(N));
      bool seen = false;
      for (std::size_t p = first; p < points.size(); ++p) seen = seen || (points[p].x == x && points[p].y == y);
      if (!seen) points.push_back({x, y, N});
    }
  }
  return points;
}

// Whether the flexibility of the whole problem, unfolded from its symmetry, is positive definite, in
// double precision: so a half or a quarter is judged as the whole it stands for. A node's own term is
// its diagonal less what its distinct images add, shared with the images that fall on it.
bool PositiveDefinite(SlabState& s, const float* K) {
  const std::vector<FoundationPoint> points = WholePoints(s);
  const int images = s.NSYM == 3 ? 2 : s.NSYM;
  std::vector<double> own(static_cast<std::size_t>(s.NNODE) + 1, 0.0);
  for (long N = 1; N <= static_cast<long>(s.NNODE); ++N) {
    if (s.NDTY(N) == 0) continue;
    double term = K[N * (N + 1) / 2];
    int distinct = 0;
    for (const FoundationPoint& p : points) {
      if (p.node != N) continue;
      ++distinct;
      const double dx = s.XO(N) - p.x, dy = s.YO(N) - p.y;
      if (dx != 0 || dy != 0) term -= OffTerm(s, static_cast<float>(std::sqrt(dx * dx + dy * dy)));
    }
    own[static_cast<std::size_t>(N)] = term / (1 + images - distinct);
  }
  const std::size_t n = points.size();
  std::vector<double> a(n * n);
  for (std::size_t i = 0; i < n; ++i) {
    a[i * n + i] = own[static_cast<std::size_t>(points[i].node)];
    for (std::size_t j = 0; j < i; ++j) {
      const double dx = points[i].x - points[j].x, dy = points[i].y - points[j].y;
      a[i * n + j] = a[j * n + i] = OffTerm(s, static_cast<float>(std::sqrt(dx * dx + dy * dy)));
    }
  }
  return CholeskyFactor(a, n);
}

// Whether every layer below the top one is softer than it, in bulk and in shear: what they add to the
// top layer's half-space then adds compliance under every load, the point-load deflection less the
// top layer's is itself a positive definite function of the distance, and taken from node to node,
// with its value at the load for a node's own term, it stores energy under every pattern of nodal
// forces. Spreading a node's force over its area lowers only that own term, and can draw energy.
bool SofterBelow(const SlabState& s) {
  const auto bulk = [&](int i) { return static_cast<double>(s.E(i)) / (3 * (1 - 2 * static_cast<double>(s.PRBF(i)))); };
  const auto shear = [&](int i) { return static_cast<double>(s.E(i)) / (2 * (1 + static_cast<double>(s.PRBF(i)))); };
  for (int i = 2; i <= Count(s.NL); ++i)
    if (!(bulk(i) <= bulk(1) && shear(i) <= shear(1))) return false;
  return Count(s.NL) > 1;
}

// Whether every layer below the top one has at most a tenth of its modulus. What they add to the top
// layer's half-space is then itself the deflection of an elastic body, so taken from node to node it
// stores energy under every pattern of nodal forces; and it outweighs the half-space enough that
// spreading a node's force over its area, not the half-space's own terms, is what draws energy.
bool StiffTopLayer(const SlabState& s) {
  for (int i = 2; i <= Count(s.NL); ++i)
    if (!(10 * static_cast<double>(s.E(i)) <= s.E(1))) return false;
  return true;
}

// Whether an element is at least four times as long as it is wide, and none beyond a million million.
// On squarer elements the half-space's terms store energy on every mesh tried (even, graded, random,
// whole or unfolded from a quarter: the smallest eigenvalue at least a ninth of the mean diagonal); it
// is on long ones, evenly divided from about 4.4 times, that the point-load terms of the nearest nodes
// across the elements outweigh a diagonal spread over the area. The spread terms keep a slab's answer to elements 1.25E13 times as
// long as wide, and lose its balance from 3E13; beyond the bound the point-load terms stand, and where
// they cannot be inverted the run stops naming the element.
bool OblongElements(const SlabState& s) {
  bool oblong = false, beyond = false;
  ForEachElement(s, [&](int, float A, float B) {
    const double a = std::fabs(static_cast<double>(A)), b = std::fabs(static_cast<double>(B));
    oblong = oblong || a >= 4 * b || b >= 4 * a;
    beyond = beyond || !(a <= 1e12 * b && b <= 1e12 * a);
  });
  return oblong && !beyond;
}

// The area over which a node's diagonal spreads its force: for each element at the node a rectangle
// of the element's size centred on the node (half of it to each side), taken with an equal share.
using NodeArea = std::vector<std::pair<double, double>>;  // half widths and half heights

std::vector<NodeArea> NodeAreas(const SlabState& s) {
  std::vector<NodeArea> areas(static_cast<std::size_t>(s.NNODE) + 1);
  for (int IS = 1; IS <= static_cast<int>(s.NSLAB); ++IS) {
    const int ny = s.NY(IS), nx = s.NX(IS);
    const int p = IS > 1 ? s.LASTNP(IS - 1) : 0;
    auto node = [&](int col, int row) { return p + (col - 1) * ny + row; };
    for (int I = s.INITNP(IS); I <= s.LASTNP(IS); ++I) {
      const int c = (I - p - 1) / ny + 1, rr = (I - p - 1) % ny + 1;
      for (int ix = c - 1; ix <= c; ++ix) {
        if (ix < 1 || ix > nx - 1) continue;
        for (int iy = rr - 1; iy <= rr; ++iy) {
          if (iy < 1 || iy > ny - 1) continue;
          const double A = (static_cast<double>(s.XO(node(ix + 1, rr))) - s.XO(node(ix, rr))) / 2;
          const double B = (static_cast<double>(s.YO(node(c, iy + 1))) - s.YO(node(c, iy))) / 2;
          areas[static_cast<std::size_t>(I)].emplace_back(std::fabs(A), std::fabs(B));
        }
      }
    }
  }
  return areas;
}

// The half-space's node-to-node terms with each node's force spread over its area, as its diagonal
// spreads it: the deflection at one node under the other's spread force, the mean of the two ways
// round, so the matrix stays symmetric where the two areas differ.
NodeToNode SpreadHalfSpaceTerms(const SlabState& s) {
  auto areas = std::make_shared<std::vector<NodeArea>>(NodeAreas(s));
  const double YMS = s.YMS;
  const float PRS = s.PRS;
  const SlabState* state = &s;
  return [areas, YMS, PRS, state](int I, int J, float SX, float SY, float) {
    const double dx = static_cast<double>(state->XO(I)) - SX * static_cast<double>(state->XO(J));
    const double dy = static_cast<double>(state->YO(I)) - SY * static_cast<double>(state->YO(J));
    auto under = [&](int N) {
      const NodeArea& area = (*areas)[static_cast<std::size_t>(N)];
      double sum = 0;
      for (const auto& [A, B] : area) sum += HalfSpaceRectangleTerm(dx, dy, A, B, YMS, PRS);
      return sum / static_cast<double>(area.size());
    };
    return Guard([&] {
      const float T = static_cast<float>((under(I) + under(J)) / 2);
      if (!std::isfinite(T)) throw std::domain_error("spread node term");
      return T;
    });
  };
}

}  // namespace

void SolFle(SlabRun& r) {
  SlabState& s = r.s;
  const int nslab = static_cast<int>(s.NSLAB);
  const bool layered = s.NFOUND == 2;
  const long avail = static_cast<long>(s.AVAIL);
  const long ntri = static_cast<long>(s.NTRI);
  const long nsk3 = static_cast<long>(s.NSK3);
  if (avail < 0 || nsk3 + ntri > s.NSTORE()) r.LimitStop(StorageMessage(r.variant));

  SharedJointNodes(s);
  if (s.MDPO != 0 && nslab != 1 && s.NJOINT >= 2) {
    LineWriter& w = r.Rep();
    w.End();
    w.Text("NO. OF TIMES FOUR  SLABS MEET (NTSM)").Num(s.NTSM).End();
    for (int P = 1; P <= static_cast<int>(s.NTSM); ++P) {
      w.Text("THE NODAL NUMBERS WHEN FOUR SLABS MEET (NPSM) ARE:");
      for (int R = 1; R <= 4; ++R) w.Num(s.NPSM(R, P));
      w.End();
    }
    w.Text("NO. OF TIMES THREE SLABS MEET (NTSM3)").Num(s.NTSM3).End();
    for (int P = 1; P <= s.NTSM3; ++P) {
      w.Text("THE NODAL NUMBERS WHEN THREE SLABS MEET (NPSM3) ARE:");
      for (int R = 1; R <= 3; ++R) w.Num(static_cast<int>(s.NPSM3(R, P)));
      w.End();
    }
  }

  float* K = s.SK.data() + avail;  // K[j(j-1)/2 + i]
  ElementDiagonals(s, false);

  NodeTypes(s);
  if (s.MDPO == 1 && nslab != 1) {
    LineWriter& w = r.Rep();
    w.End();
    w.Text("NODAL NUMBER AND TYPE OF NODES (NDTY) ARE:").End();
    NodeTable(r, true);
    w.End();
    w.Text("NODAL NUMBERS AND OPPOSITE NODES (NPOP) ARE:").End();
    NodeTable(r, false);
  }

  NodeTerms(s, K);
  // Under a top layer stiffer than the layers below what they add varies little from node to node, and
  // under a node's own force, spread over its area, it falls short of what its neighbours' point forces
  // give beside it: the terms can draw energy from the foundation, on long elements at a contrast of
  // three already. There what the layers add is taken at
  // the nodes themselves, node to node.
  if (layered && (StiffTopLayer(s) || SofterBelow(s)) && !PositiveDefinite(s, K)) {
    ElementDiagonals(s, true);
    NodeTerms(s, K);
    LineWriter& w = r.Rep();
    w.End();
    w.Text(kLayersAtTheNodes).End();
  }
  // On long elements the half-space's point-load terms between near nodes outweigh a diagonal taken
  // with the node's force spread over its area: there the neighbours take it spread too.
  if (!layered && OblongElements(s) && !PositiveDefinite(s, K)) {
    NodeTerms(s, K, SpreadHalfSpaceTerms(s));
    LineWriter& w = r.Rep();
    w.End();
    w.Text(kSolidSpreadAtTheNodes).End();
  }
  float* copy = s.SK.data() + nsk3;
  for (long k = 1; k <= ntri; ++k) copy[k] = K[k];
}

}  // namespace pave::slab
