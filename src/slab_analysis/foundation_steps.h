// The routines of the solid (elastic half-space) and layered foundations and of the joints between
// slabs, as steps of a slab run.
#pragma once

#include "slab_analysis/slab_run.h"

namespace pave::slab {

// Once per problem with a solid or layered foundation.
void SolCor(SlabRun& r);  // global node coordinates, symmetry case
void BurDef(SlabRun& r);  // distances of the layered deflection table
void LaySla(SlabRun& r);  // the layered deflection table
void SolFle(SlabRun& r);  // packed flexibility matrix and its copy

// What the report says where a layered foundation's flexibility, with each node's force spread over
// its area, is not positive definite and the layers below the top one are taken from node to node.
inline constexpr const char* kLayersAtTheNodes =
    "WITH THE FORCE OF EACH NODE SPREAD OVER ITS AREA, THE FLEXIBILITY MATRIX OF THE LAYERED FOUNDATION IS NOT "
    "POSITIVE DEFINITE, SO WHAT THE LOWER LAYERS ADD TO THE DEFLECTION OF THE TOP LAYER IS TAKEN AT THE NODES "
    "THEMSELVES.";

// What the report says where a solid foundation's flexibility, with each node's force spread over its
// area for its own deflection but taken at a point for its neighbours', is not positive definite, and
// the neighbours take it spread too.
inline constexpr const char* kSolidSpreadAtTheNodes =
    "WITH THE FORCE OF EACH NODE TAKEN AT A POINT FOR THE DEFLECTION OF THE OTHERS, THE FLEXIBILITY MATRIX OF THE "
    "SOLID FOUNDATION IS NOT POSITIVE DEFINITE, SO EACH NODE'S FORCE IS SPREAD OVER ITS AREA FOR EVERY NODE.";

// Each contact cycle, load group and solution pass.
void SolSti(SlabRun& r);  // foundation stiffness of the contact cycle
void SolMod(SlabRun& r);  // right-hand side of a solution pass
void SolCon(SlabRun& r);  // contact step of a load group
// The deflection of the foundation's surface under every node (SUBD) from the reactions (SUBR) of
// the nodes in contact.
void SubgradeDeflections(SlabState& s);
// Whether the initial gap or precompression of node J counts in this load group: always with
// curling or without loaded areas, else a gap only.
bool GapCounts(const SlabState& s, int J);
// The reaction of every node (SUBR, a force), FOSUM and SUBSUM for the deflections in F, taken in
// double precision from `solution` where the pass solved so (see SolvedDeflection).
void SolidReactions(SlabState& s, const std::vector<double>& solution);

// Joints (several slabs).
void DowGeo(SlabRun& r);  // joint-node shares and dowel springs, once per problem
void DowSti(SlabRun& r);  // joint springs into the band matrix, each contact cycle
void DowOut(SlabRun& r);  // joint forces and dowel stresses, each load group

}  // namespace pave::slab
