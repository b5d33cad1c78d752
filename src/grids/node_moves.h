// Entries of a slab data set that name a node by its number (NNCK, the print and symmetry nodes,
// the nodes not in contact, the gaps, the added thicknesses, the raft loads, the added subgrade
// moduli), and how they follow their nodes. Nodes are numbered slab after slab, within a slab
// column by column from the left (NY nodes to a column, NX columns), each column from the bottom.
// A slab put before another, or an X or Y coordinate put before another of the same slab, gives
// the nodes after it other numbers; each such entry then takes the number its grid point has. A
// line whose grid points an entry names cannot be deleted, or that entry would be left naming
// another point.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "grids/table_entries.h"

namespace pave {

// What the lines of a table are to the nodes: none of their business, the slabs of the arrangement,
// or the X (columns) or Y (rows) coordinates of one slab.
enum class NodeLines : std::uint8_t { None, Slabs, Columns, Rows };

class NodeMoves {
 public:
  // `slab`: the slab whose columns or rows the lines are.
  NodeMoves(const TableContext& context, NodeLines lines, int slab = 0);

  // Why line `line` cannot be deleted (an entry names a node on it), or nothing.
  std::optional<std::string> DeleteProblem(int line) const;
  // A line was inserted before `at`, or line `at` was deleted.
  void Insert(int at);
  void Delete(int at);
  // After the table stored its lines (NX and NY as they are now): each entry takes the number its
  // grid point has now; an entry whose point lies outside its slab's grid now keeps its number.
  // Nothing is changed when no line moved.
  void Commit(const TableContext& context) const;

 private:
  struct Point {
    int slab = 0, ix = 0, iy = 0;   // as the grid was when the table opened
  };
  struct Named {
    EntryRef ref;
    std::string item;    // "NP 2"
    std::string table;   // "Optional\\Node Printout"
    int node = 0;
    Point point;
  };
  // The line that line `number` of the opened table has now (0: deleted).
  int LineOf(int number) const;
  // The line of the table that point `p` lies on.
  int LineOfPoint(const Point& p) const;

  NodeLines lines_;
  int slab_;
  bool moved_ = false;
  std::vector<int> origin_;   // origin_[line - 1]: the line of the opened table shown there, 0 for a new one
  std::vector<Named> names_;
};

// Every entry that may name a node (indexes left open), for the entries a table stores.
std::vector<EntryRef> NodeNamingEntries();

}  // namespace pave
