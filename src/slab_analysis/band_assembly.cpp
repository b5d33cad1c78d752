/*
 * Adds a cycle's foundation terms to the targets in r.check.target: SK when `single` is set, and a
 * PreciseBand when `precise` is not null. AssemblePreciseBand points the target at the double band
 * alone, runs the plate, foundation and joint steps, then restores the default target.
 */
#include "slab_analysis/band_assembly.h"

#include "slab_analysis/plate_element.h"
#include "slab_analysis/slab_run.h"
#include "slab_analysis/slabs_set_aside.h"

namespace pave::slab {

void FoundationTerms(SlabRun& r) {
  SlabState& s = r.s;
  const int nnode = Count(s.NNODE);
  const long nb = static_cast<long>(s.NB);
  const BandTarget to = r.check.target;
  // When NFOUND is 0, each node in contact gets the spring SUBMOD × AREA × FSAF(IPER) on the
  // diagonal of its vertical equation.
  if (s.NFOUND == 0) {
    for (int n = 1; n <= nnode; ++n)
      if (s.NCON(n) == 0) {
        const long pos = 3L * (s.NEWNO(n) - 1) * nb + 1;
        const double spring = static_cast<double>(s.SUBMOD(n)) * s.AREA(n) * s.FSAF(s.IPER);
        if (to.single) {
          float& d = s.sk(pos);
          d = static_cast<float>(d + spring);
        }
        if (to.precise) to.precise->AddEntry(3L * (s.NEWNO(n) - 1) + 1, 0, spring);
      }
    return;
  }
  // The coupling of the vertical deflections of n and m, where the band holds it.
  const long avail = static_cast<long>(s.AVAIL);
  // SK takes nb columns; a run into the precise band alone reaches SolvedBand(r).
  const long reach = to.single ? nb : SolvedBand(r);
  for (int n = 1; n <= nnode; ++n) {
    if (s.NCON(n) != 0) continue;
    for (long J = 1; J <= reach; J += 3) {
      const long m = n + (J - 1) / 3;
      if (m <= nnode && s.NCON(m) == 0) {
        const long pos = 3L * (n - 1) * nb + J;
        // This reads the packed triangle at AVAIL; for example, m 3 and n 2 read position avail +
        // 5.
        const float k = s.sk(avail + m * (m - 1) / 2 + n);
        if (to.single) s.sk(pos) += k;
        if (to.precise) to.precise->AddEntry(3L * (n - 1) + 1, J - 1, k);
      }
    }
  }
  HoldSetAside(r);
}

void AssemblePreciseBand(SlabRun& r) {
  SolutionCheck& c = r.check;
  // A band already built in this cycle is kept.
  if (c.bandCycle == c.cycle) return;
  const long neq = static_cast<long>(r.s.NEQ);
  c.band.Start(neq, SolvedBand(r));
  c.target = BandTarget{false, &c.band};
  PlateTerms(r);
  FoundationTerms(r);
  if (r.s.NSLAB != 1 && r.s.NJOINT != 0) r.ext.DowSti(r);
  c.target = BandTarget{};
  c.bandCycle = c.cycle;
}

}  // namespace pave::slab
