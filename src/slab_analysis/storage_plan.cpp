#include "slab_analysis/storage_plan.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "common/number_format.h"
#include "common/slab_columns.h"
#include "slab_analysis/joint_pairs.h"
#include "slab_analysis/numbering.h"

namespace pave::slab {

std::string StorageMessage(const SlabVariant& v) {
  return v.large ? "STORAGE IS EXCEEDED, PLEASE REDUCE TOTAL NUMBER OF NODES"
                 : "STORAGE IS EXCEEDED, PLEASE REDUCE TOTAL NUMBER OF NODES OR USE BRUNTOLA WITH LARGE RAM";
}

void ReserveFoundation(SlabRun& r) {
  SlabState& s = r.s;
  s.NTRI = s.NNODE * (s.NNODE + 1) / 2;
  s.AVAIL = r.variant.nstore - 2 * s.NTRI;
  s.NSK3 = s.AVAIL + s.NTRI;
  // The band matrix needs room below the two packed matrices.
  if (s.AVAIL < s.NEQ * 3) r.LimitStop(StorageMessage(r.variant));
}

namespace {

// Stacked slabs (a column of slabs joined along their top and bottom sides) are numbered so that the
// nodes of all slabs of the column on one grid line x = const get consecutive equation numbers.
// Returns the largest column band; refuses an arrangement it cannot number.
long NumberColumns(SlabRun& r) {
  SlabState& s = r.s;
  const SlabColumns stacked = StackedColumns(
      Count(s.NSLAB), [&s](int side, int slab) { return static_cast<int>(s.JONO(side, slab)); },
      [&s](int slab) { return static_cast<int>(s.NX(slab)); });
  if (const std::optional<ColumnFault>& f = stacked.fault) {
    if (f->kind == ColumnFault::Kind::NotNext)
      r.LimitStop("THE SLAB ON TOP OF SLAB NO." + Str(f->slab) + " (JOINT NO." + Str(f->other) +
                  ") IS NOT THE NEXT SLAB IN ORDER; NUMBER THE SLABS OF A COLUMN FROM THE BOTTOM UP, SO COMPUTATION STOPS.");
    r.LimitStop("THE STACKED SLABS NO." + Str(f->slab) + " AND" + Str(f->other) +
                " HAVE DIFFERENT NUMBERS OF NODES IN X DIRECTION (NX), SO COMPUTATION STOPS.");
  }
  long nb = 0;
  for (const std::vector<int>& col : stacked.columns) {
    int nyc = 0;
    for (int t : col) nyc += s.NY(t);
    nb = std::max(nb, 3L * (nyc + 2));
    if (col.size() > 1) {
      const int ns = s.INITNP(col.front());
      int below = 0;
      for (int t : col) {
        for (int ix = 1; ix <= s.NX(t); ++ix)
          for (int iy = 1; iy <= s.NY(t); ++iy)
            s.NEWNO(s.INITNP(t) + (ix - 1) * s.NY(t) + iy - 1) =
                static_cast<std::int16_t>(ns - 1 + (ix - 1) * nyc + below + iy);
        below += s.NY(t);
      }
    }
  }
  return nb;
}

// The plan of the band of one build: solution mode, half band width and, where the plan sets them,
// NSK2 and NBMAX.
struct BandPlan {
  std::int16_t isolve = 1;
  long nb = 0;
  std::optional<double> nsk2, nbmax;
};

// `room` is what SK leaves for the band and its copy (NSTORE, or AVAIL below the foundation matrices);
// `nb` the band the equation order needs. With one load group the band is eliminated with its
// right-hand side where it fits (once on a liquid foundation, twice on the others); otherwise the
// room is split in two halves, the band in one and its copy (NSK2) in the other: NBMAX is the widest
// band a half holds; a wider band is cut to it (a multiple of 3) and solved by deflection iteration
// (ISOLVE = 0), else a direct solution keeps the copy (ISOLVE = 2). A dowel gap always iterates.
BandPlan PlanBand(bool liquid, long nstore, long room, long neq, long nb, bool oneGroup, bool dowelGap) {
  BandPlan p;
  p.nb = nb;
  if (dowelGap) {
    p.isolve = 0;
    p.nsk2 = static_cast<double>(nstore / 2);
  }
  if (liquid && oneGroup && p.nb < nstore / neq) {
    // The band stays whole; with a dowel gap its copy must fit as well, else it is cut.
    if (p.isolve == 0 && 2 * neq * p.nb > nstore) p.nb = 3 * ((nstore / (2 * neq)) / 3);
    return p;
  }
  if (!liquid && oneGroup) {
    p.nbmax = static_cast<double>(room / neq);
    if (2 * p.nb < static_cast<long>(*p.nbmax)) {
      p.nsk2 = static_cast<double>(p.nb * p.nb);
      return p;
    }
  }
  p.nbmax = static_cast<double>(room / (2 * neq));
  p.nsk2 = static_cast<double>(room / 2);
  if (p.isolve != 0) p.isolve = 2;
  if (p.nb >= static_cast<long>(*p.nbmax)) {
    p.nb = 3 * (static_cast<long>(*p.nbmax) / 3);
    p.isolve = 0;
  }
  return p;
}

// The half band width that holds the springs of every joint between its two nodes' equations (in the
// order NEWNO): slabs whose columns are staggered, a slab of one column joined to a slab higher up in
// the next, put a joint's nodes farther apart than their slabs' columns.
long JointBand(const SlabState& s) {
  long nb = 0;
  for (int J = 1; J <= Count(s.NJOINT) && s.NSLAB != 1; ++J) {
    for (const NodePair& n : PairsOf(s, J))
      nb = std::max(nb, 3L * (std::labs(static_cast<long>(s.NEWNO(n.q)) - s.NEWNO(n.p)) + 1));
  }
  return nb;
}

}  // namespace

void PlanStorage(SlabRun& r) {
  SlabState& s = r.s;
  const int nnode = Count(s.NNODE);
  const long nstore = r.variant.nstore;
  const long neq = static_cast<long>(s.NEQ);
  for (int n = 1; n <= nnode; ++n) s.NEWNO(n) = static_cast<std::int16_t>(n);
  bool dowelGap = false;
  for (int J = 1; J <= Count(s.NJOINT) && !dowelGap; ++J) dowelGap = s.GDC(J) != 0;
  const bool liquid = s.NFOUND == 0;
  long nb = neq;
  if (liquid) {
    // A liquid's band is solved at once, without an iteration that could carry a coupling beyond it:
    // it holds the joints' springs as well as the elements.
    nb = Count(s.NSLAB) == 1 ? 3L * (s.NY(1) + 2) : NumberColumns(r);
    nb = std::max(nb, JointBand(s));
    if (Count(s.NSLAB) != 1 && neq * nb >= nstore) r.LimitStop(StorageMessage(r.variant));
  }
  const bool oneGroup = s.NLG == 1;
  const BandPlan plan = PlanBand(liquid, nstore, liquid ? nstore : static_cast<long>(s.AVAIL), neq, nb, oneGroup, dowelGap);
  s.ISOLVE = plan.isolve;
  if (plan.nsk2) s.NSK2 = *plan.nsk2;
  if (plan.nbmax) s.NBMAX = *plan.nbmax;
  // Whether the large build, with its larger work array, would solve the whole band directly.
  r.check.largeSolvesWhole = false;
  if (!r.variant.large && plan.isolve == 0 && (!liquid || neq * nb < kLarge.nstore)) {
    const long largeRoom = liquid ? kLarge.nstore : kLarge.nstore - 2 * static_cast<long>(s.NTRI);
    r.check.largeSolvesWhole = PlanBand(liquid, kLarge.nstore, largeRoom, neq, nb, oneGroup, dowelGap).isolve != 0;
  }
  nb = plan.nb;
  s.NB = static_cast<double>(nb);

  // The equation order must be a permutation, and the band must hold every element coupling (a cut
  // band narrower than an element would place stiffness outside the band).
  std::vector<char> seen(static_cast<std::size_t>(nnode) + 1, 0);
  for (int n = 1; n <= nnode; ++n) {
    const int m = s.NEWNO(n);
    if (m < 1 || m > nnode || seen[static_cast<std::size_t>(m)]) throw CapacityError("equation order is not a permutation");
    seen[static_cast<std::size_t>(m)] = 1;
  }
  const int nslab = Count(s.NSLAB);
  long need = 0;
  int sl = 1;
  for (int e = 1; e <= s.LASTEN(nslab); ++e) {
    const ElementCorners c = CornersOf(s, e, sl);
    for (int I = 1; I <= 4; ++I)
      for (int J = I + 1; J <= 4; ++J)
        if (s.NEWNO(c.nod[J]) < s.NEWNO(c.nod[I])) throw CapacityError("equation order breaks an element");
    need = std::max(need, 3L * (s.NEWNO(c.nod[4]) - s.NEWNO(c.nod[1])) + 3);
    if (e == s.LASTEN(sl)) ++sl;
  }
  if (liquid) need = std::max(need, JointBand(s));
  const long limit = s.NFOUND == 0 ? nstore : static_cast<long>(s.AVAIL);
  const bool copyFits = s.ISOLVE == 1 || (static_cast<long>(s.NSK2) >= neq * nb && static_cast<long>(s.NSK2) + neq * nb <= limit);
  if (nb < need || nb < 3 || neq * nb > limit || !copyFits) r.LimitStop(StorageMessage(r.variant));

  r.Rep().End();
  r.Rep().Text("HALF BAND WIDTH (NB) = ").Num(s.NB).End();
}

}  // namespace pave::slab
