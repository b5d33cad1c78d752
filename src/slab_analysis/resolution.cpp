/*
 * Before a contact cycle's equations are solved, checks that the stiffnesses fit the band and that
 * their ratios lie within what single or double precision resolves. Where they do not, it switches
 * to double precision or stops with a message naming the data. PlateDiagonalsOf fills
 * r.check.plate, which the ratio and scale checks read, so it must be filled before
 * ChooseResolution. FoundationDiagonal reads the contact flags of the cycle under way. The
 * comparisons are negated so that a NaN fails them.
 */
#include "slab_analysis/resolution.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "common/number_format.h"
#include "slab_analysis/joint_geometry.h"
#include "slab_analysis/numbering.h"
#include "slab_analysis/plate_element.h"
#include "slab_analysis/slab_input.h"
#include "slab_analysis/slab_run.h"
#include "slab_analysis/stop_items.h"

namespace pave::slab {

namespace {

constexpr double kInfinite = std::numeric_limits<double>::infinity();

std::size_t At(int n) { return static_cast<std::size_t>(n); }

// A number as the messages show it.
std::string Shown(double v) { return FormatMask(v, "0.0E+00"); }

// The packed stiffness (or flexibility) of a solid or layered foundation at an offset of SK.
double Packed(SlabState& s, long offset, long i, long j) {
  // Only one triangle is stored, column by column. Entry (i, j) with i <= j lies at offset + j(j -
  // 1) / 2 + i, so (2, 3) is at offset + 5; the swap makes the lookup symmetric.
  if (i > j) std::swap(i, j);
  return s.sk(offset + j * (j - 1) / 2 + i);
}

[[noreturn]] void SlabBeyondReach(SlabRun& r, const StiffnessRatio& found) {
  SlabState& s = r.s;
  // No contact also makes the ratio infinite, so it is tested first to give the plainer reason.
  if (found.contact == 0)
    r.LimitStop("NO NODE OF THE SLABS IS IN CONTACT WITH THE FOUNDATION IN CONTACT CYCLE" + Str(s.NCY) + " OF PERIOD" +
                Str(s.IPER) + ", SO NOTHING HOLDS THEM UP AND COMPUTATION STOPS.");
  if (found.ratio == kInfinite)
    r.LimitStop("THE FOUNDATION CARRIES NOTHING UNDER THE NODES IN CONTACT IN CONTACT CYCLE" + Str(s.NCY) + " OF PERIOD" +
                Str(s.IPER) + " (" + FoundationItems(r) + "), SO NOTHING HOLDS THE SLABS UP AND COMPUTATION STOPS.");
  const int n = found.node;
  r.LimitStop("THE SLAB IS TOO STIFF AGAINST ITS FOUNDATION FOR THE SOLUTION TO RESOLVE ITS BENDING: " +
              SlabLayerItems(r, r.check.plate.layer.at(At(n)), n) + ", ON " + FoundationItems(r) + ". AT NODE" + Str(n) +
              " THE SLAB IS " + Shown(found.ratio) + " TIMES AS STIFF AS THE FOUNDATION UNDER A NODE, BEYOND THE " +
              Shown(kSlabDoubleReach) + " THAT DOUBLE PRECISION RESOLVES, SO COMPUTATION STOPS.");
}

std::string SpringItem(SlabRun& r, int J, int degree) {
  SlabState& s = r.s;
  const bool si = s.NUNIT != 0;
  // For a joint with dowels (IDOW 1), the shear message names the dowels' spring constant and
  // items instead of SPCON1.
  if (degree == 1 && s.IDOW(J) == 1)
    return "THE EQUIVALENT SPRING CONSTANT (SPCON) OF THE DOWELS OF JOINT" + Str(J) + " IS " + BareStr(s.SPCON(1, J)) +
           (si ? " KN/CM^2" : " PSI") + " (" + DowelItems(r, J) + ")";
  const bool shear = degree == 1;
  return PlacedItem(r,
                    std::string(shear ? "THE SHEAR SPRING CONSTANT (SPCON1)" : "THE MOMENT SPRING CONSTANT (SPCON2)") +
                        " OF JOINT" + Str(J),
                    &s.SPCON(shear ? 1 : 2, J)) +
         " IS " + BareStr(s.SPCON(shear ? 1 : 2, J)) +
         (shear ? (si ? " KN/CM^2" : " PSI") : (si ? " CM-KN/CM" : " IN.-LB/IN."));
}

[[noreturn]] void JointBeyondReach(SlabRun& r, const StiffnessRatio& found) {
  r.LimitStop(SpringItem(r, found.joint, found.degree) + ": AT NODE" + Str(found.node) + " THE JOINT IS " +
              Shown(found.ratio) + " TIMES AS STIFF AS THE SLAB, BEYOND THE " + Shown(kJointDoubleReach) +
              " THAT DOUBLE PRECISION RESOLVES OF THE FORCES IT CARRIES, SO COMPUTATION STOPS.");
}

// "2.5E+34, BEYOND THE 1.0E+28 THAT THE EQUATIONS HOLD"; a stiffness beyond any number the arithmetic
// holds is said so.
std::string BeyondTheBand(double v) {
  return (std::isfinite(v) ? Shown(v) + "," : std::string("BEYOND THE RANGE OF THE ARITHMETIC AND SO")) +
         " BEYOND THE " + Shown(kLargestStiffness) + " THAT THE EQUATIONS HOLD";
}

// Every stiffness the band takes within kLargestStiffness: the plate's, the foundation's and the
// joints'.
void CheckStiffnessScale(SlabRun& r) {
  SlabState& s = r.s;
  const PlateDiagonals& plate = r.check.plate;
  const int nnode = Count(s.NNODE);
  for (int n = 1; n <= nnode; ++n)
    for (int d = 1; d <= 3; ++d) {
      const double k = plate.degree[d].at(At(n));
      // A node whose deflection term no element made positive keeps layer 0, so layer 1 is named
      // for it.
      if (!(k <= kLargestStiffness))
        r.LimitStop("THE SLAB'S STIFFNESS AT NODE" + Str(n) + " IS " + BeyondTheBand(k) + ": " +
                    SlabLayerItems(r, std::max(plate.layer.at(At(n)), 1), n) + ", SO COMPUTATION STOPS.");
    }
  for (int n = 1; n <= nnode; ++n) {
    const double k = FoundationDiagonal(r, n);
    if (!(k <= kLargestStiffness))
      r.LimitStop("THE FOUNDATION'S STIFFNESS UNDER NODE" + Str(n) + " IS " + BeyondTheBand(k) + ": " +
                  FoundationItems(r) + (s.NFOUND == 0 ? " OVER THE NODE'S AREA OF " + BareStr(s.AREA(n)) + (s.NUNIT != 0 ? " SQ. CM" : " SQ. IN.") : "") +
                  ", SO COMPUTATION STOPS.");
  }
  if (s.NSLAB == 1) return;
  for (int J = 1; J <= Count(s.NJOINT); ++J) {
    const JointLine line = JointLineOf(s.KSIDE(J), s.NY(s.NSJ(1, J)), s.NY(s.NSJ(2, J)), s.NX(s.NSJ(2, J)));
    for (int K = 1; K <= line.pairs; ++K)
      for (int M : {1, line.momentDegree}) {
        // The spring a pair carries is the joint's SPCON scaled by its JNT entry for pair K, on
        // shear and on the moment degree.
        const double k = static_cast<double>(s.SPCON(M, J)) * s.JNT(M, s.NJN(J) + K);
        if (!(k <= kLargestStiffness))
          r.LimitStop("THE SPRING OF JOINT" + Str(J) + " AT ITS NODE" + Str(K) + " IS " + BeyondTheBand(k) + ": " +
                      SpringItem(r, J, M == 1 ? 1 : 2) + ", SO COMPUTATION STOPS.");
      }
  }
}

}  // namespace

double FoundationDiagonal(SlabRun& r, int n) {
  SlabState& s = r.s;
  // Liquid: SUBMOD times the node's AREA times the period's FSAF. Solid or layered: the diagonal
  // of the packed stiffness at AVAIL.
  if (s.NCON(n) != 0) return 0;
  if (s.NFOUND == 0) return static_cast<double>(s.SUBMOD(n)) * s.AREA(n) * s.FSAF(s.IPER);
  return Packed(s, static_cast<long>(s.AVAIL), n, n);
}

PlateDiagonals PlateDiagonalsOf(const SlabState& s) {
  const int nslab = static_cast<int>(s.NSLAB);
  const int nlayer = static_cast<int>(s.NLAYER);
  const std::size_t size = static_cast<std::size_t>(s.NNODE) + 1;
  PlateDiagonals p;
  // The vectors are sized NNODE + 1 so that nodes index from 1; degree[0] stays empty.
  for (int d = 1; d <= 3; ++d) p.degree[d].assign(size, 0.0);
  p.element.assign(size, 0);
  p.layer.assign(size, 0);
  std::vector<double> most(size, 0.0);
  int sl = 1;
  // sl moves to the next slab after LASTEN(sl), the last element of each slab, so CornersOf always
  // gets the slab of e.
  for (int e = 1; e <= s.LASTEN(nslab); ++e) {
    const ElementCorners c = CornersOf(s, e, sl);
    const double a = (static_cast<double>(s.XN(c.nod[3])) - s.XN(c.nod[1])) / 2;
    const double b = (static_cast<double>(s.YN(c.nod[2])) - s.YN(c.nod[1])) / 2;
    for (int L = 1; L <= nlayer; ++L) {
      const double D = s.RIGID(L, e), nu = s.PR(L);
      double K[12][12];
      ElementStiffness(a, b, &D, &nu, 1, K);
      for (int I = 1; I <= 4; ++I) {
        const std::size_t n = At(c.nod[I]);
        // Row 3(I - 1) + d - 1 of the 12 by 12 matrix is corner I's degree d; for example, corner
        // 2, degree 1 is row 3.
        for (int d = 1; d <= 3; ++d) p.degree[d][n] += K[3 * (I - 1) + d - 1][3 * (I - 1) + d - 1];
        const double k = K[3 * (I - 1)][3 * (I - 1)];
        // Ties keep the first element and layer; a NaN term is taken.
        if (!(k <= most[n])) {
          most[n] = k;
          p.element[n] = e;
          p.layer[n] = L;
        }
      }
    }
    if (e == s.LASTEN(sl)) ++sl;
  }
  return p;
}

StiffnessRatio SlabAgainstFoundation(SlabRun& r) {
  SlabState& s = r.s;
  const PlateDiagonals& plate = r.check.plate;
  const int nnode = Count(s.NNODE);
  double total = 0, diagonal = 0;
  int contact = 0;
  // total sums every entry of the foundation stiffness over the nodes in contact, which is the
  // force for a unit deflection of all of them alike. Each diagonal counts once and each coupling
  // twice, because the stored triangle holds it once.
  for (int m = 1; m <= nnode; ++m) {
    if (s.NCON(m) != 0) continue;
    ++contact;
    const double own = FoundationDiagonal(r, m);
    diagonal += own;
    total += own;
    if (s.NFOUND == 0) continue;
    // The couplings with the other nodes in contact: a node out of contact has none left.
    const float* column = s.SK.data() + static_cast<long>(s.AVAIL) + static_cast<long>(m) * (m - 1) / 2;
    double off = 0;
    for (int i = 1; i < m; ++i)
      if (s.NCON(i) == 0) off += column[i];
    total += 2 * off;
  }
  StiffnessRatio found;
  // The slab side is the largest deflection term of any node, in contact or not.
  for (int n = 1; n <= nnode; ++n)
    if (!(plate.degree[1].at(At(n)) <= found.ratio)) {
      found.ratio = plate.degree[1][At(n)];
      found.node = n;
    }
  // A foundation whose flexibility is not positive definite may sum to nothing over a uniform
  // deflection; its own terms stand for it then.
  const double perNode = contact == 0 ? 0.0 : (total > 0 ? total : diagonal) / contact;
  found.ratio = perNode > 0 ? found.ratio / perNode : kInfinite;
  found.contact = contact;
  return found;
}

StiffnessRatio JointsAgainstSlab(SlabRun& r) {
  SlabState& s = r.s;
  const PlateDiagonals& plate = r.check.plate;
  StiffnessRatio found;
  if (s.NSLAB == 1) return found;
  for (int J = 1; J <= Count(s.NJOINT); ++J) {
    const JointLine line = JointLineOf(s.KSIDE(J), s.NY(s.NSJ(1, J)), s.NY(s.NSJ(2, J)), s.NX(s.NSJ(2, J)));
    for (int K = 1; K <= line.pairs; ++K) {
      // The pair's nodes step from each side's first node ISNN by that side's step along the line.
      const int p = s.ISNN(1, J) + (K - 1) * line.step1;
      const int q = s.ISNN(2, J) + (K - 1) * line.step2;
      for (int M : {1, line.momentDegree}) {
        const double k = static_cast<double>(s.SPCON(M, J)) * s.JNT(M, s.NJN(J) + K);
        for (int n : {p, q}) {
          // The slab's own stiffness there, and on a deflection the foundation's under it.
          const double own = plate.degree[M].at(At(n)) + (M == 1 ? FoundationDiagonal(r, n) : 0.0);
          // A zero own stiffness gives an infinite or NaN ratio, which the negated test keeps as
          // the largest.
          const double ratio = k / own;
          if (!(ratio <= found.ratio)) found = StiffnessRatio{ratio, n, J, M == 1 ? 1 : 2, 0};
        }
      }
    }
  }
  return found;
}

void ChooseResolution(SlabRun& r) {
  SolutionCheck& c = r.check;
  // The order sets the message: band overflow first, then the slab, then the joints, each of which
  // stops the run; only after that is single precision weighed.
  CheckStiffnessScale(r);
  const StiffnessRatio slab = SlabAgainstFoundation(r);
  if (!(slab.ratio <= kSlabDoubleReach)) SlabBeyondReach(r, slab);
  const StiffnessRatio joint = JointsAgainstSlab(r);
  if (!(joint.ratio <= kJointDoubleReach)) JointBeyondReach(r, joint);
  // resolve is cleared for each problem and stays set once chosen, so later cycles neither log
  // again nor go back to single precision. While it is set, the driver skips its single-precision
  // factorization, and precise makes later cycles assemble a double band.
  if (c.resolve || (slab.ratio <= kSlabSingleReach && joint.ratio <= kJointSingleReach)) return;
  c.precise = true;
  c.resolve = true;
  r.log.Line(slab.ratio > kSlabSingleReach
                 ? "THE SLAB IS SO STIFF AGAINST ITS FOUNDATION THAT SINGLE PRECISION CANNOT RESOLVE ITS BENDING, SO THE "
                   "EQUATIONS ARE SOLVED IN DOUBLE PRECISION."
                 : "A JOINT IS SO STIFF AGAINST THE SLAB THAT SINGLE PRECISION CANNOT RESOLVE THE FORCES IT CARRIES, SO "
                   "THE EQUATIONS ARE SOLVED IN DOUBLE PRECISION.");
  r.Display();
}

void CheckFoundationScale(SlabRun& r) {
  SlabState& s = r.s;
  if (s.NFOUND == 0) return;
  const int nnode = Count(s.NNODE);
  double most = 0, least = kInfinite;
  for (int n = 1; n <= nnode; ++n) {
    // A node at the point of another node is taken out of the flexibility already.
    if (s.NDTY(n) == 0) continue;
    const double f = Packed(s, static_cast<long>(s.NSK3), n, n);
    if (!(f <= most)) most = f;
    if (!(f >= least)) least = f;
  }
  const double fsaf = s.FSAF(s.IPER);
  if (!(most <= kLargestFlexibility))
    r.LimitStop("THE FOUNDATION IS TOO SOFT FOR THE SOLUTION TO TELL A NODE OUT OF CONTACT FROM ONE IN CONTACT: ITS "
                "FLEXIBILITY UNDER A NODE REACHES " + Shown(most) + ", BEYOND THE " + Shown(kLargestFlexibility) +
                " THAT 1E+20 FOR A NODE OUT OF CONTACT STILL OVERWHELMS: " + FoundationItems(r) +
                ", SO COMPUTATION STOPS.");
  // The stiffest node is taken as FSAF over the least flexibility: FSAF 1 over 1E-30 gives 1E+30
  // and stops the run. With no node counted, most stays 0 and least infinite, and both tests pass.
  if (!(least > 0 && fsaf / least <= kLargestStiffness))
    r.LimitStop("THE FOUNDATION'S STIFFNESS UNDER A NODE REACHES " + BeyondTheBand(least > 0 ? fsaf / least : kInfinite) +
                ": " + FoundationItems(r) + ", SO COMPUTATION STOPS.");
}

}  // namespace pave::slab
