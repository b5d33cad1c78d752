/*
 * Decides which slabs leave the problem of the loaded slabs, and keeps that choice in the contact
 * watch's aside flags. The flags are indexed by slab number, with entry 0 unused; an empty flag
 * vector means no slab is aside. SetAsideAtTheStart fills the flags once, at the first contact
 * cycle of a period, and the queries below read them. During assembly, HoldSetAside doubles the
 * vertical diagonal of each node set aside. TakeBackSetAside clears the flags of slabs joined to
 * kept ones.
 */
#include "slab_analysis/slabs_set_aside.h"

#include <algorithm>
#include <cstddef>

#include "slab_analysis/band_assembly.h"
#include "slab_analysis/contact_cycles.h"
#include "slab_analysis/precise_band.h"
#include "slab_analysis/slab_run.h"

namespace pave::slab {

namespace {

// Whether slab k carries nothing in any load group of the period: no weight or wheel in the groups'
// loads, no force or moment at its nodes, no precompression or curl under them.
bool CarriesNothingInEveryGroup(const SlabState& s, int k) {
  // FL holds one block of NNODE values per load group: with 100 nodes, group 2 at node 5 is
  // FL(105).
  const int nnode = Count(s.NNODE);
  auto mine = [&](int n) { return n >= s.INITNP(k) && n <= s.LASTNP(k); };
  // The weight joins the groups' loads once the first cycle's plates are assembled, after this is asked.
  const bool weight = s.NWT != 0 && (s.GAMA(1) != 0 || s.GAMA(2) != 0);
  for (int n = s.INITNP(k); n <= s.LASTNP(k); ++n) {
    // A counted weight refuses every slab, at its first node.
    if (weight || s.PCOMP(n) != 0 || s.CURL(n) != 0) return false;
    for (int lg = 1; lg <= Count(s.NLG); ++lg)
      if (s.FL((lg - 1) * nnode + n) != 0) return false;
  }
  // Column d of NN and FF is read with count counts[d-1]; an entry counts only at a node of slab k
  // with a nonzero value.
  const double counts[3] = {s.NCNF, s.NCMX, s.NCMY};
  for (int d = 1; d <= 3; ++d)
    for (int i = 1; i <= Count(counts[d - 1]); ++i)
      if (mine(s.NN(i, d)) && s.FF(i, d) != 0) return false;
  return true;
}

const std::vector<char>& Aside(const SlabRun& r) { return r.check.contact.aside; }

}  // namespace

bool SlabSetAside(const SlabRun& r, int k) {
  const std::vector<char>& aside = Aside(r);
  // Slab 0, numbers beyond the flags and an empty flag vector all read as not set aside.
  return k >= 0 && static_cast<std::size_t>(k) < aside.size() && aside[static_cast<std::size_t>(k)] != 0;
}

bool NodeSetAside(const SlabRun& r, int n) {
  if (Aside(r).empty()) return false;
  const SlabState& s = r.s;
  for (int k = 1; k <= Count(s.NSLAB); ++k)
    if (n >= s.INITNP(k) && n <= s.LASTNP(k)) return SlabSetAside(r, k);
  return false;
}

bool JointOpen(const SlabRun& r, int J) {
  if (Aside(r).empty()) return false;
  return SlabSetAside(r, r.s.NSJ(1, J)) || SlabSetAside(r, r.s.NSJ(2, J));
}

std::vector<LooseSlab> SlabsSetAside(const SlabRun& r) {
  const SlabState& s = r.s;
  std::vector<LooseSlab> aside;
  for (int k = 1; k <= Count(s.NSLAB); ++k) {
    if (!SlabSetAside(r, k)) continue;
    LooseSlab l{k, 0, true};
    // The loop stops at the first joint that ties slab k; joint stays 0 if none does.
    for (int J = 1; J <= Count(s.NJOINT) && l.joint == 0; ++J)
      if (s.NSJ(1, J) == k || s.NSJ(2, J) == k) l.joint = J;
    aside.push_back(l);
  }
  return aside;
}

std::vector<LooseSlab> NotSetAside(const SlabRun& r, const std::vector<LooseSlab>& loose) {
  std::vector<LooseSlab> left;
  for (const LooseSlab& l : loose)
    if (!SlabSetAside(r, l.slab)) left.push_back(l);
  return left;
}

void SetAsideAtTheStart(SlabRun& r) {
  SlabState& s = r.s;
  ContactWatch& watch = r.check.contact;
  const int slabs = Count(s.NSLAB);
  // A nonempty flag vector means the choice was already made, so it is made only once.
  if (s.NFOUND == 0 || s.NCYCLE == 1 || slabs < 2 || s.NCY != 1 || !watch.aside.empty()) return;
  std::vector<char> aside(static_cast<std::size_t>(slabs) + 1, 0);
  bool any = false;
  for (int k = 1; k <= slabs; ++k) {
    int joints = 0;
    bool open = true;
    for (int J = 1; J <= Count(s.NJOINT); ++J)
      if (s.NSJ(1, J) == k || s.NSJ(2, J) == k) {
        ++joints;
        // Every joint of the slab must have a nonzero GDC and a zero SPCON(2, J); one failing
        // joint keeps the slab in.
        open = open && s.GDC(J) != 0 && s.SPCON(2, J) == 0;
      }
    // A slab with no joint is never set aside.
    aside[static_cast<std::size_t>(k)] = joints > 0 && open && CarriesNothingInEveryGroup(s, k) ? 1 : 0;
    any = any || aside[static_cast<std::size_t>(k)];
  }
  if (!any) return;
  watch.aside = aside;
  for (int n = 1; n <= Count(s.NNODE); ++n)
    if (NodeSetAside(r, n)) s.NCON(n) = 1;
  r.log.Line("A SLAB CARRIES NOTHING AND ITS JOINTS ARE DOWELS WITH A GAP, SO THE SLABS THAT CARRY THE LOADS ARE SOLVED "
             "WITHOUT IT, ITS JOINTS OPEN, AND IT IS PUT AT REST ONCE THEIR CONTACT SETTLES.");
  r.Display();
}

void TakeBackSetAside(SlabRun& r) {
  const SlabState& s = r.s;
  ContactWatch& watch = r.check.contact;
  // Those joined to a slab that is not set aside: their dowels are the ones the others' edges may press.
  std::vector<int> back;
  for (int J = 1; J <= Count(s.NJOINT); ++J) {
    const int a = s.NSJ(1, J), b = s.NSJ(2, J);
    // Only a joint between an aside slab and a kept one brings the aside side back, so slabs
    // beyond it stay aside.
    if (SlabSetAside(r, a) != SlabSetAside(r, b)) back.push_back(SlabSetAside(r, a) ? a : b);
  }
  for (const int k : back) watch.aside[static_cast<std::size_t>(k)] = 0;
  // With no flag left, the flags are emptied so that every query takes its quick path.
  if (std::find(watch.aside.begin(), watch.aside.end(), 1) == watch.aside.end()) watch.aside.clear();
  // The contact's one-slab-at-a-time solving and its second chances start over from this cycle.
  watch.solved.clear();
  watch.oneAtATime = false;
  SecondChances& c = ChancesOf(r);
  c.finishedAt = static_cast<int>(r.s.NCY);
  c.exhausted = false;
  r.log.Line("NO REST OF THE SLABS THAT CARRY NOTHING KEEPS THE DOWELS OF THEIR JOINTS WITHIN THEIR GAP, SO THOSE "
             "JOINED TO THE LOADED SLABS BEAR AND ARE SOLVED WITH THEM.");
  r.Display();
}

void HoldSetAside(SlabRun& r) {
  SlabState& s = r.s;
  if (Aside(r).empty()) return;
  const BandTarget to = r.check.target;
  const long nb = static_cast<long>(s.NB);
  for (int n = 1; n <= Count(s.NNODE); ++n) {
    if (!NodeSetAside(r, n)) continue;
    // The row of the node's vertical deflection in renumbered order: NEWNO 4 gives row 10, with
    // its diagonal at SK(9 NB + 1).
    const long row = 3L * (s.NEWNO(n) - 1) + 1;
    if (to.single) {
      float& d = s.sk((row - 1) * nb + 1);
      d = static_cast<float>(2.0 * d);
    }
    // Adding the diagonal entry to itself doubles it in the double-precision band as well.
    if (to.precise) to.precise->AddEntry(row, 0, to.precise->Entry((row - 1) * to.precise->Width() + 1));
  }
}

}  // namespace pave::slab
