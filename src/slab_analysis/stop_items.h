// The values of the data file behind a quantity of the solution, as the stops of the solution name
// them: each item with its line and its value as the data file gave it, in its unit (the analysis
// holds some values in other units in SI).
#pragma once

#include <string>

namespace pave::slab {

class SlabRun;

// "THE YOUNG'S MODULUS (YM) OF SLAB LAYER 1 (LINE 12) IS 1E+17 PSI AND ITS THICKNESS (T) (LINE 12) IS 8
// IN.": a slab layer's modulus and its thickness at node n.
std::string SlabLayerItems(SlabRun& r, int layer, int node);
// "THE YOUNG'S MODULUS OF FOUNDATION (YMS) (LINE 21) OF 5000 PSI", with the foundation adjustment factor
// of the period when it is not 1.
std::string FoundationItems(SlabRun& r);
// The values of the dowel bars of joint J.
std::string DowelItems(SlabRun& r, int J);
// The temperature difference and the coefficient of thermal expansion that curl the slab.
std::string CurlingItems(SlabRun& r);
// The unit weights of the slab layers.
std::string WeightItems(SlabRun& r);
// The loaded area of load group g with the largest intensity.
std::string AreaLoadItem(SlabRun& r, int g);
// The element farthest from a square, as the record (9) of its slab gives it.
struct ElongatedElement {
  int element = 0, slab = 0;
  float width = 0, height = 0;
  int line = 0;  // of the slab's record (9)
};
ElongatedElement MostElongatedElement(SlabRun& r);
// The load of the load group under way that pushes hardest: a loaded area's intensity, a nodal force
// or moment, the slab's weight, its curling or an initial gap.
std::string LargestLoadItem(SlabRun& r);
// The same, and the node whose curling or initial gap it is, against the foundation under it (0 for
// any other load).
struct LargestLoad {
  std::string item;
  int gapNode = 0;
};
LargestLoad LargestLoadOf(SlabRun& r);
// "THE COORDINATES OF SLAB 1 (RECORD (9), LINE 9) SPAN 20000 IN. BY 20000 IN.": the slab of node n.
std::string SlabSpanItem(SlabRun& r, int n);
// "SLAB 1 IS HELD ONLY AT NODE 6, WHERE ITS FOUNDATION BEARS (...), SO IT IS FREE TO LIFT OR TURN AS
// A RIGID PLATE".
struct FreeSlab;
std::string FreeSlabItems(SlabRun& r, const FreeSlab& free);

}  // namespace pave::slab
