// The columns of stacked slabs on a liquid foundation: a slab joined along its top side to another
// has that slab above it, which must be the next slab in order (the slabs of a column are numbered
// from the bottom up) and as wide in nodes, so that the nodes of a whole column on one grid line
// take consecutive equation numbers. The slab programs number the equations by the columns, and the
// slab editor holds a data set to the same rule before it saves.
#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace pave {

// Why the slabs cannot be stacked into columns.
struct ColumnFault {
  enum class Kind { NotNext, OtherWidth } kind;
  int slab = 0;    // NotNext: the slab whose top joint leads nowhere in order; OtherWidth: the column's first
  int other = 0;   // NotNext: its top joint; OtherWidth: the slab of the other width
};

struct SlabColumns {
  std::vector<std::vector<int>> columns;   // the slabs of each column, bottom up
  std::optional<ColumnFault> fault;        // the first arrangement that cannot be stacked
};

// The columns of slabs 1 to `nslab`; `jono(side, slab)` the joint at a side of a slab (3 bottom, 4
// top), `nx(slab)` its nodes in x.
SlabColumns StackedColumns(int nslab, const std::function<int(int side, int slab)>& jono,
                           const std::function<int(int slab)>& nx);

}  // namespace pave
