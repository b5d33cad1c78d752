/*
 * Records, when a table opens, each data-set entry that names a node, together with the grid point
 * (slab, column, row) that number meant then. Later it rewrites those numbers after slabs, or one
 * slab's X or Y coordinates, were inserted or deleted. origin_ tracks which opened line each
 * current line shows, and Insert and Delete edit it as the grid changes. DeleteProblem refuses to
 * delete a line carrying a named point. Commit runs after the table stored its lines and numbers
 * each point again from the slab grids read at that moment.
 */
#include "grids/node_moves.h"

#include <algorithm>
#include <functional>

#include "grids/line_names.h"
#include "slab_editor/slab_data_set.h"

namespace pave {

namespace {

// A list of entries naming nodes: entry i of `count` entries, as messages name it, and where it is
// changed.
struct NodeList {
  // An empty count marks a single entry that is always read, as for NNCK; `most` caps the count
  // CountIn reads.
  EntryRef count;
  std::function<EntryRef(int)> entry;
  std::string item;
  std::string where;
  int most;
};

std::vector<NodeList> NodeLists(const TableContext& c) {
  using namespace slab_cap;
  const auto general = [](int k) { return Entry("gSlabGeneral", At(k)); };
  const auto curling = [](int k) { return Entry("gSlabCurling", At(k)); };
  std::vector<NodeList> lists = {
      {{}, [](int) { return Entry("gSlabGeneral", At(gen::kNNCK)); }, "NNCK", "the General form", 1},
      {general(gen::kNPRINT), [](int i) { return Entry("gSlabNP", At(i)); }, "NP", "the Optional\\Node Printout table",
       kNodeList},
      {general(gen::kNSX), [](int i) { return Entry("gSlabNODSX", At(i)); }, "NODSX",
       "the Optional\\Node X Symmetry table", kSymmetryList},
      {general(gen::kNSY), [](int i) { return Entry("gSlabNODSY", At(i)); }, "NODSY",
       "the Optional\\Node Y Symmetry table", kSymmetryList},
      {curling(curl::kNOTCON), [](int i) { return Entry("gSlabNODNC", At(i)); }, "NODNC",
       "the Optional\\Node not Contact table", kNodeList},
      {curling(curl::kNGAP), [](int i) { return Entry("gSlabGaps", At(i), At(1)); }, "NG", "the Optional\\Gaps table",
       kNodeList},
      {general(gen::kNAT1), [](int i) { return Entry("gSlabAddT1", At(i), At(1)); }, "NT1",
       "the Optional\\Add.T.Layer 1 table", kNodeList},
      {general(gen::kNAT2), [](int i) { return Entry("gSlabAddT2", At(i), At(1)); }, "NT2",
       "the Optional\\Add.T.Layer 2 table", kNodeList},
  };
  const char* raft[] = {"NN", "NNX", "NNY"};
  // The k-th raft list reads the k-th raft count and the k-th third index of the nodal loads.
  for (int k = 1; k <= 3; ++k) {
    lists.push_back({Entry("gSlabRaftCounts", At(k)), [k](int i) { return Entry("gSlabNodalLoads", At(i), At(1), At(k)); },
                     raft[k - 1], "the Raft table", kNodeList});
  }
  // The foundation list is added only when the gen::kNFOUND entry is 0.
  if (c.Get(general(gen::kNFOUND)).AsNumber() == 0.0) {
    lists.push_back({Entry("gSlabLiquid", At(2)), [](int i) { return Entry("gSlabAddSubmod", At(i), At(1)); }, "NS",
                     "the Foundation table", kNodeList});
  }
  return lists;
}

// The grid of a slab: NX and NY as the data set holds them, and the number of its first node less
// one (the nodes of the slabs before it).
struct SlabGrid {
  int before = 0, nx = 0, ny = 0;
};

// The grids of slabs 1 .. NSLAB.
std::vector<SlabGrid> Grids(const TableContext& c) {
  // Each slab's `before` adds up the nodes of the slabs ahead of it: slabs of 3 by 4 and 2 by 5
  // nodes give before 0 and 12.
  const int slabs = CountIn(c, Entry("gSlabGeneral", At(gen::kNSLAB)), slab_cap::kSlabs);
  std::vector<SlabGrid> grids;
  int before = 0;
  for (int s = 1; s <= slabs; ++s) {
    const SlabGrid g{before, CountIn(c, Entry("gSlabArrangement", At(s), At(1)), slab_cap::kCoordinates),
                     CountIn(c, Entry("gSlabArrangement", At(s), At(2)), slab_cap::kCoordinates)};
    grids.push_back(g);
    before += g.nx * g.ny;
  }
  return grids;
}

// A line of the table as messages name it.
std::string NodeLineName(NodeLines lines, int line, int slab) {
  const std::string of_slab = " of slab " + std::to_string(slab);
  switch (lines) {
    case NodeLines::Columns: return "X coordinate " + std::to_string(line) + of_slab;
    case NodeLines::Rows: return "Y coordinate " + std::to_string(line) + of_slab;
    case NodeLines::Slabs:
    case NodeLines::None: break;
  }
  // Slab tables, and the None case, name the line as a slab.
  return "Slab " + std::to_string(line);
}

}  // namespace

std::vector<EntryRef> NodeNamingEntries() {
  // A Slot::None index stands for an index left open.
  constexpr Ix kAny{Slot::None};
  return {Entry("gSlabGeneral", At(gen::kNNCK)), Entry("gSlabNP", kAny),      Entry("gSlabNODSX", kAny),
          Entry("gSlabNODSY", kAny),              Entry("gSlabNODNC", kAny),   Entry("gSlabGaps", kAny, At(1)),
          Entry("gSlabAddT1", kAny, At(1)),       Entry("gSlabAddT2", kAny, At(1)),
          Entry("gSlabNodalLoads", kAny, At(1), kAny), Entry("gSlabAddSubmod", kAny, At(1))};
}

NodeMoves::NodeMoves(const TableContext& context, NodeLines lines, int slab) : lines_(lines), slab_(slab) {
  // origin_ starts as 1 .. capacity, each line showing itself, and keeps that size through inserts
  // and deletes.
  const int capacity = lines == NodeLines::Slabs ? slab_cap::kSlabs : slab_cap::kCoordinates;
  for (int line = 1; line <= capacity; ++line) origin_.push_back(line);
  const std::vector<SlabGrid> grids = Grids(context);
  for (const NodeList& list : NodeLists(context)) {
    const int count = list.count.empty() ? 1 : CountIn(context, list.count, list.most);
    for (int i = 1; i <= count; ++i) {
      const EntryRef ref = list.entry(i);
      const int node = NamedNumber(context.Get(ref));
      // A 0 names no node and is skipped, as is a number past the last slab's nodes.
      if (node == 0) continue;
      // The grid point the node is: its slab (the first whose nodes reach it), column and row.
      const auto g = std::find_if(grids.begin(), grids.end(),
                                  [node](const SlabGrid& s) { return node <= s.before + s.nx * s.ny; });
      if (g == grids.end()) continue;
      // Nodes run column by column, ny to a column. With before 12 and ny 5, node 17 gives k 4:
      // column 1, row 5.
      const int k = node - g->before - 1;
      const std::string item = list.count.empty() ? list.item : list.item + " " + std::to_string(i);
      names_.push_back(
          {ref, item, list.where, node, {static_cast<int>(g - grids.begin()) + 1, k / g->ny + 1, k % g->ny + 1}});
    }
  }
}

int NodeMoves::LineOf(int number) const {
  if (number < 1) return 0;
  const auto it = std::find(origin_.begin(), origin_.end(), number);
  return it == origin_.end() ? 0 : static_cast<int>(it - origin_.begin()) + 1;
}

int NodeMoves::LineOfPoint(const Point& p) const {
  switch (lines_) {
    case NodeLines::Slabs: return p.slab;
    // Column and row tables carry only points of their own slab; points of other slabs lie on no
    // line.
    case NodeLines::Columns: return p.slab == slab_ ? p.ix : 0;
    case NodeLines::Rows: return p.slab == slab_ ? p.iy : 0;
    case NodeLines::None: break;
  }
  return 0;
}

std::optional<std::string> NodeMoves::DeleteProblem(int line) const {
  if (line < 1 || line > static_cast<int>(origin_.size())) return std::nullopt;
  const int number = origin_[static_cast<std::size_t>(line) - 1];
  if (number == 0) return std::nullopt;   // new in this table: no entry names a point on it yet
  for (const Named& n : names_) {
    // The message names the first entry found on the line.
    if (LineOfPoint(n.point) != number) continue;
    return NodeLineName(lines_, line, slab_) + " cannot be deleted: " + n.item + " names node " +
           std::to_string(n.node) + " on it.  Change that number in " + n.table + " first.";
  }
  return std::nullopt;
}

void NodeMoves::Insert(int at) {
  if (at < 1 || at > static_cast<int>(origin_.size())) return;
  const std::size_t capacity = origin_.size();
  // The inserted 0 marks a new line, and the last element is dropped so the size stays at
  // capacity.
  origin_.insert(origin_.begin() + (at - 1), 0);
  origin_.resize(capacity);
  moved_ = true;
}

void NodeMoves::Delete(int at) {
  if (at < 1 || at > static_cast<int>(origin_.size())) return;
  origin_.erase(origin_.begin() + (at - 1));
  // A 0 refills the end so the size stays at capacity.
  origin_.push_back(0);
  moved_ = true;
}

void NodeMoves::Commit(const TableContext& context) const {
  if (!moved_) return;
  const std::vector<SlabGrid> grids = Grids(context);
  for (const Named& n : names_) {
    Point now = n.point;
    // Coordinates the table does not carry stay as they were. A deleted line gives 0, and the
    // range test below then keeps the entry's old number.
    if (lines_ == NodeLines::Slabs) now.slab = LineOf(n.point.slab);
    if (lines_ == NodeLines::Columns && n.point.slab == slab_) now.ix = LineOf(n.point.ix);
    if (lines_ == NodeLines::Rows && n.point.slab == slab_) now.iy = LineOf(n.point.iy);
    if (now.slab < 1 || now.slab > static_cast<int>(grids.size())) continue;
    const SlabGrid& g = grids[static_cast<std::size_t>(now.slab) - 1];
    if (now.ix < 1 || now.ix > g.nx || now.iy < 1 || now.iy > g.ny) continue;
    // Points of slabs the table did not touch are numbered again too, since a changed NX or NY
    // ahead of them moves `before`. For example, column 2, row 3 with before 12 and ny 5 gives
    // node 20.
    const int node = g.before + (now.ix - 1) * g.ny + now.iy;
    if (node != n.node) context.Put(n.ref, Value(node));
  }
}

}  // namespace pave
