// A layer of the tests' own layered-elastic solutions, written apart from the programs' layer
// constants as a check on them.
#pragma once

namespace pave::testing {

struct ElasticLayer {
  double h;                 // thickness (ignored for the last, infinitely deep layer)
  double E;
  double nu;
  bool bondedBelow = true;  // the interface below the layer: bonded, or frictionless
};

}  // namespace pave::testing
