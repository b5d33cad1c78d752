// Slabs set aside: on a solid or layered foundation, a slab that carries nothing and whose joints are
// all of dowels with a gap that do not bear is no part of the problem of the slabs that carry the loads.
// Its joints carry nothing, so they are open for that problem; its reactions are nil, so it does not
// deflect the foundation. Left in the equations, it hangs on its joints' springs with nothing else
// holding it, and the loaded slabs bend with it as far as the passes leave those springs unbalanced.
//
// Such slabs are set aside from the first contact cycle of a period: their joints are open, their nodes
// out of contact, and each vertical deflection of theirs is held at nil by a spring as stiff as the slab
// there (nothing loads them, so nothing moves them). The cycles then solve the loaded slabs alone, and
// once settled the slabs set aside are put at rest against the surface the others make
// (least_lift_rest.h). Where no rest keeps every dowel of theirs within its gap, the dowels bear: the
// slabs joined to the loaded ones are taken back into the problem for good and the cycles go on with
// their joints closed; the slabs beyond them stay aside.
#pragma once

#include <vector>

#include "slab_analysis/free_slabs.h"

namespace pave::slab {

class SlabRun;

// Whether slab k, the slab of node n, is set aside; whether joint J is open (it ties a slab set aside).
bool SlabSetAside(const SlabRun& r, int k);
bool NodeSetAside(const SlabRun& r, int n);
bool JointOpen(const SlabRun& r, int J);

// The slabs set aside, in slab order, each with its first joint; of `loose`, those not set aside.
std::vector<LooseSlab> SlabsSetAside(const SlabRun& r);
std::vector<LooseSlab> NotSetAside(const SlabRun& r, const std::vector<LooseSlab>& loose);

// At the first contact cycle of a period on a solid or layers: every slab that carries nothing in any
// load group of the period (no weight, wheel, force or moment at its nodes, no precompression or curl
// under them) and whose joints are all of dowels with a gap and no moment spring is set aside, its
// nodes out of contact.
void SetAsideAtTheStart(SlabRun& r);

// Where no rest keeps the dowels of the slabs set aside within their gap: those joined to a slab not set
// aside are taken back into the problem for good (their dowels bear); the others stay aside.
void TakeBackSetAside(SlabRun& r);

// The springs that hold the vertical deflections of the nodes set aside at nil, added to the bands the
// assembly under way targets (after the plates' terms: each as stiff as the plate's own term there).
void HoldSetAside(SlabRun& r);

}  // namespace pave::slab
