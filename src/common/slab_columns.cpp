/*
 * Splits slabs 1 to `nslab` into columns, bottom up: a column grows while the next slab's bottom
 * joint matches the top slab's top joint, and every slab must share the first's node count. The
 * first break is returned as a fault, and the columns found until then stay in the result.
 */
#include "common/slab_columns.h"

namespace pave {

SlabColumns StackedColumns(int nslab, const std::function<int(int side, int slab)>& jono,
                           const std::function<int(int slab)>& nx) {
  SlabColumns out;
  int sl = 1;
  while (sl <= nslab) {
    std::vector<int> col{sl};
    while (col.back() < nslab && jono(4, col.back()) != 0) {
      const int below = col.back(), above = below + 1;
      if (jono(3, above) != jono(4, below)) break;
      col.push_back(above);
    }
    const int top = col.back();
    // A nonzero top joint left here found no match in the next slab, or there is no next slab.
    // Example: jono(4, 3) = 7 with nslab = 3 gives NotNext for slab 3, joint 7.
    if (jono(4, top) != 0 && (top == nslab || jono(3, top + 1) != jono(4, top))) {
      out.fault = ColumnFault{ColumnFault::Kind::NotNext, top, jono(4, top)};
      return out;
    }
    for (int t : col) {
      if (nx(t) != nx(col.front())) {
        out.fault = ColumnFault{ColumnFault::Kind::OtherWidth, col.front(), t};
        return out;
      }
    }
    out.columns.push_back(col);
    sl = top + 1;
  }
  return out;
}

}  // namespace pave
