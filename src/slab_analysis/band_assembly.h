// The band matrix of a contact cycle: its terms go into SK, and, where single precision cannot be
// trusted with them, into a band of double precision as well, or into that band alone once SK holds
// the factor.
#pragma once

namespace pave::slab {

class PreciseBand;
class SlabRun;

// Where the assembly steps of a cycle (plate, foundation and joint terms) add their terms.
struct BandTarget {
  bool single = true;              // the band in SK
  PreciseBand* precise = nullptr;  // the double-precision band in the same layout, when not null
};

// The terms of the foundation under the nodes in contact: the springs of a liquid foundation, the
// packed stiffness of a solid or layered one.
void FoundationTerms(SlabRun& r);

// The double-precision band of the cycle under way: assembled from the plate, foundation and joint
// terms unless it already is (SK, holding its factor by now, is left alone).
void AssemblePreciseBand(SlabRun& r);

}  // namespace pave::slab
