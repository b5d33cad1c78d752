/*
 * Opens, shows and stores a single-level or auxiliary table. Open checks the hand-over in two
 * stages: first the entries that decide the layout, then the arrays the chosen layout reads and
 * its line count. Only after both checks pass does it build the table, with helpers for layers,
 * moved lines or following nodes as the layout asks. Setup fills the grid from the data set
 * through EntryOf and CellText. LineInserted and LineDeleted keep the helpers, the creep-time
 * labels and the global line count in step with the grid. Ok checks every changed cell, commits
 * the helpers, the count and the cells in that order, and returns which window opens next.
 */
#include "grids/single_table.h"

#include <cmath>

#include "common/entry_rules.h"
#include "common/numeric_value.h"
#include "layered_editor/layered_data_set.h"
#include "layered_editor/layered_kinds.h"
#include "shell/window_makers.h"
#include "slab_editor/slab_kinds.h"
#include "grids/table_checks.h"
#include "shell/program_state.h"

namespace pave {

namespace {
// Every column gets this width, column 0 with its line labels included.
constexpr int kColumnWidth = 1000;

// Only the first "{name}" is replaced, and text without the key comes back unchanged; "period
// {period}" with 2 gives "period 2".
std::string Replace(std::string text, std::string_view name, int value) {
  const std::string key = "{" + std::string(name) + "}";
  const std::size_t at = text.find(key);
  if (at != std::string::npos) text.replace(at, key.size(), std::to_string(value));
  return text;
}
}  // namespace

// A type outside 1 to 4 is clamped into range, so 7 reads the values of type 4 and 0 those of type
// 1; StoreClayTypes never passes 0.
ClayValues DefaultClayValues(int type, bool si_units) {
  static constexpr ClayValues kPsi[] = {{1000, 5662, 1000}, {1827, 7682, 3020}, {4716, 12342, 7680}, {7605, 17002, 12340}};
  static constexpr ClayValues kKpa[] = {
      {6895, 39040, 6895}, {12597, 52967, 20823}, {32517, 85098, 52954}, {52436, 117229, 85084}};
  const int i = std::clamp(type, 1, 4) - 1;
  return si_units ? kKpa[i] : kPsi[i];
}

// Each helper exists only when the layout asks for it, and the later calls test the optionals
// before using them.
SingleTable::SingleTable(const SingleLayout& layout, const GridHandover& handover, GridControl& grid,
                         GridWindowTexts& texts, int capacity)
    : layout_(layout), context_(handover), grid_(grid), texts_(texts), capacity_(capacity) {
  if (layout_.layer_lines) layers_.emplace(handover.grid_lines);
  if (layout_.lines != LineIndex::None) moves_.emplace(context_, layout_.lines, capacity_);
  if (layout_.node_lines != NodeLines::None) nodes_.emplace(context_, layout_.node_lines, handover.slab);
}

std::unique_ptr<SingleTable> SingleTable::Open(const GridHandover& handover, GridControl& grid,
                                               GridWindowTexts& texts) {
  const TableContext context(handover);
  // The kind is checked before anything else, because the layout lookup and the hand-over checks
  // below need a kind this window shows.
  if (!IsSingleKind(handover.kind)) {
    Tell("Table kind " + std::to_string(handover.kind) + " is not shown by this window.");
    return nullptr;
  }
  // The layout of 107, 112 and 210 depends on entries the hand-over picks: check those first.
  std::optional<std::string> problem;
  // SingleLayoutFor reads LOAD of the owning load group for 107, NCLAY for 112 and the raft line
  // for 210, so those must be inside their arrays before it is called; for 210, owner must be 1, 2
  // or 3.
  if (handover.kind == 107) problem = HandoverProblem(context, {Entry("gLayeredLoad", kOwner, At(1))});
  if (handover.kind == 112) problem = HandoverProblem(context, {Entry("gLayeredNonseasonal", kLayer, At(3))});
  if (handover.kind == 210 && (handover.owner < 1 || handover.owner > 3)) {
    problem = "This table cannot be opened for line " + std::to_string(handover.owner) + ".";
  }
  if (problem) {
    Tell(*problem);
    return nullptr;
  }
  const SingleLayout* layout = SingleLayoutFor(context);
  // Empty cell or count references are skipped by HandoverProblem. The capacity takes the line
  // bound of column 1's array, and the line count is checked only when the hand-over fits.
  problem = HandoverProblem(context, {layout->cells[0], layout->cells[1], layout->count});
  const int capacity = TableCapacity(context, layout->cells[0], layout->capacity);
  if (!problem) problem = LineCountProblem(handover.grid_lines, capacity);
  if (problem) {
    Tell(*problem);
    return nullptr;
  }
  return std::unique_ptr<SingleTable>(new SingleTable(*layout, handover, grid, texts, capacity));
}

// Columns are counted from 1, so column c reads cells[c - 1]. An empty entry shows the layout's
// default in the current units; this only changes what is shown, not what is in the data set.
Value SingleTable::EntryOf(int line, int col) const {
  Value v = context_.Get(layout_.cells[static_cast<std::size_t>(col) - 1], line, col);
  if (v.IsEmpty() && layout_.empty_shows) v = Value(layout_.empty_shows->In(context_.SiUnits()));
  return v;
}

// Plain cells show the value as it stands; the others are formatted by the kind of their entry.
std::string SingleTable::TextOf(const Value& v, int col) const {
  if (layout_.plain_cells) return PlainText(v);
  return NumberText(v, context_.KindOf(layout_.cells[static_cast<std::size_t>(col) - 1]));
}

std::string SingleTable::CellText(int line, int col) const {
  // The clay-type table never shows stored data: every cell starts as " 0", meaning no type
  // chosen.
  if (layout_.variant == SingleVariant::ClayType) return " 0";
  return TextOf(EntryOf(line, col), col);
}

GridTable::NewCell SingleTable::NewLineCell(int col) const {
  // An empty NewCell leaves the new cell blank. That happens for the clay-type table, for columns
  // outside the data columns, when the moves give no value, and when that value is the number 0.
  if (layout_.variant == SingleVariant::ClayType || col < 1 || col > layout_.data_cols) return {};
  // A new line shows what the moves give its entry (a period's first relaxation factor, say), or
  // the default the table shows for an empty entry.
  std::optional<Value> fresh = FreshEntry(layout_.lines, layout_.cells[static_cast<std::size_t>(col) - 1].array);
  if (!fresh) return {};
  if (fresh->IsEmpty() && layout_.empty_shows) fresh = Value(layout_.empty_shows->In(context_.SiUnits()));
  if (fresh->IsNumber() && fresh->Number() == 0) return {};
  return {TextOf(*fresh, col), ShownValue(*fresh)};
}

void SingleTable::Setup(int rows) {
  grid_.SetCols(layout_.data_cols + 1);
  grid_.SetRows(rows);
  for (int c = 0; c <= layout_.data_cols; ++c) grid_.SetColWidth(c, kColumnWidth);
  for (int i = 1; i < rows; ++i) grid_.SetText(i, 0, LineLabel(i));
  texts_.SetKeyHint(layout_.lines_fixed ? "" : kKeyHint);
  texts_.SetCaption(context_.Caption(layout_.caption));
  texts_.SetUnits(std::string(context_.SiUnits() ? layout_.units_si : layout_.units_english));
  for (int c = 0; c < 3; ++c) {
    if (c < grid_.Cols()) grid_.SetText(0, c, std::string(layout_.headers[static_cast<std::size_t>(c)]));
  }
  for (int i = 1; i < rows; ++i) {
    for (int c = 1; c <= layout_.data_cols; ++c) grid_.SetText(i, c, CellText(i, c));
  }
  grid_.FitHeaders();
  grid_.SetRow(rows > 1 ? 1 : 0);
  grid_.SetCol(1);
}

std::string SingleTable::LineLabel(int line) const {
  if (!layout_.times_as_labels) return std::to_string(line);
  // The creep times move with their lines.
  const EntryRef time = Entry("gLayeredTYME", kLine);
  // Until OK commits the moves, the data set still holds the old order, so a creep time held by
  // the moves is preferred to the stored one.
  return PlainText(moves_ ? moves_->Held(time.array, line).value_or(context_.Get(time, line)) : context_.Get(time, line));
}

void SingleTable::Relabel(int lines) {
  // Only tables that label lines with creep times need relabelling after an insertion or deletion;
  // plain line numbers stay valid.
  if (!layout_.times_as_labels) return;
  for (int i = 1; i <= lines; ++i) grid_.SetText(i, 0, LineLabel(i));
}

// Returns nothing outside the data columns. Clay-type cells report 0, matching the " 0" CellText
// shows.
std::optional<Value> SingleTable::Shown(int line, int col) const {
  if (col < 1 || col > layout_.data_cols) return std::nullopt;
  if (layout_.variant == SingleVariant::ClayType) return Value(0.0);   // no type chosen
  return ShownValue(EntryOf(line, col));
}

bool SingleTable::DeleteAllowed(int line) {
  // A deletion must be allowed by the layers, the line moves and the node moves alike; a helper
  // the layout lacks is passed as empty or null.
  return LayerDeleteAllowed(layers_, context_, line) && MovesDeleteAllowed(moves_ ? &*moves_ : nullptr, line) &&
         MovesDeleteAllowed(nodes_ ? &*nodes_ : nullptr, line);
}

void SingleTable::LineInserted(int line, int lines) {
  // The helpers are updated before Relabel, so the labels read the times already moved. The global
  // row count adds 1 for the header row.
  if (layers_) layers_->Inserted(line);
  if (moves_) moves_->Insert(line, lines);
  if (nodes_) nodes_->Insert(line);
  Relabel(lines);
  gGridLines = Value(lines);
  gGridRows = static_cast<std::int16_t>(lines + 1);
}

void SingleTable::LineDeleted(int line, int lines) {
  // Mirrors LineInserted: helpers first, then labels, then the global line and row counts.
  if (layers_) layers_->Deleted(line);
  if (moves_) moves_->Delete(line, lines);
  if (nodes_) nodes_->Delete(line);
  Relabel(lines);
  gGridLines = Value(lines);
  gGridRows = static_cast<std::int16_t>(lines + 1);
}

std::string SingleTable::DoneLabel() const {
  std::string label(layout_.done_label);
  label = Replace(label, "period", context_.handover().period);
  label = Replace(label, "layer", context_.handover().layer);
  label = Replace(label, "slab", context_.handover().slab);
  return label;
}

// A line left as shown counts as 0. Otherwise the text must parse to exactly 0, 1, 2, 3 or 4, so
// "2.5", a blank or a word gives nothing and Ok refuses the table.
std::optional<int> SingleTable::ClayType(const CellEngine& engine, int line) const {
  if (engine.Untouched(line, 1)) return 0;
  const std::optional<double> type = ParseNumber(grid_.Text(line, 1));
  if (type && (*type == 0 || *type == 1 || *type == 2 || *type == 3 || *type == 4)) return static_cast<int>(*type);
  return std::nullopt;
}

void SingleTable::StoreClayTypes(const CellEngine& engine, int lines) {
  const bool si = context_.SiUnits();
  for (int i = 1; i <= lines; ++i) {
    // EMIN, EMAX and K1 go into the seasonal layer entries of period i, in psi or kPa by the data
    // set's units; type 0 writes nothing.
    const int type = ClayType(engine, i).value_or(0);
    if (type == 0) continue;   // the period keeps its values
    const ClayValues v = DefaultClayValues(type, si);
    context_.Put(Entry("gLayeredSeasonal", kLayer, kLine, At(1)), Value(v.emin), i);
    context_.Put(Entry("gLayeredSeasonal", kLayer, kLine, At(2)), Value(v.emax), i);
    context_.Put(Entry("gLayeredSeasonal", kLayer, kLine, At(3)), Value(v.k1), i);
  }
}

std::string SingleTable::GranularK1Rule(int line) const {
  const GridHandover& h = context_.handover();
  // Granular K1 uses the same wording for a 0 and for a blank.
  return NotZeroRule("K1", NonlinearLayerName(h.set, h.layer) + " of period " + std::to_string(line));
}

OkOutcome SingleTable::Ok(CellEngine& engine) {
  // The Enter commits the cell being edited, so its text is checked and stored with the rest.
  engine.EditKey(key::kReturn, 0);
  const int lines = engine.Lines();
  const bool clay_type = layout_.variant == SingleVariant::ClayType;

  // A clay type is one of the four types, or 0 for none.
  if (clay_type) {
    // The first line with no valid clay type is named, and nothing is stored.
    for (int i = 1; i <= lines; ++i) {
      if (!ClayType(engine, i)) {
        TellAtCell(grid_, i, 1, "The clay type of period " + std::to_string(i) + " should be " + kClayTypes + ".");
        return {};
      }
    }
  }
  // Every changed cell must be a number its entry holds: a cell stored as its text would otherwise
  // lose a value in the data file, and a numeric entry would keep its old value unseen.
  if (!clay_type) {
    // Only cells the user changed are checked, because untouched cells are stored from the values
    // the engine kept.
    for (int i = 1; i <= lines; ++i) {
      for (int c = 1; c <= layout_.data_cols; ++c) {
        if (engine.Untouched(i, c)) continue;
        const EntryKind kind = context_.KindOf(layout_.cells[static_cast<std::size_t>(c) - 1]);
        const std::string text = grid_.Text(i, c);
        std::optional<std::string> problem =
            CellTextProblem(kind, text, i, layout_.headers[static_cast<std::size_t>(c)]);
        if (!problem) continue;
        // K1 of a granular layer reports a blank the way its check reports a 0.
        if (layout_.variant == SingleVariant::Granular && c == 2 && !IsNumberText(text)) problem = GranularK1Rule(i);
        TellAtCell(grid_, i, c, *problem);
        return {};
      }
    }
  }

  // If the layers refuse to commit, the outcome is empty and the window stays open. After that
  // come the line moves, the line count and the node moves, and only then the cells.
  if (!CommitLayers(layers_, context_)) return {};
  if (moves_) moves_->Commit(context_);
  if (!layout_.count.empty()) context_.PutCount(layout_.count, lines);
  if (nodes_) nodes_->Commit(context_);
  if (clay_type) {
    StoreClayTypes(engine, lines);
  } else {
    for (int i = 1; i <= lines; ++i) {
      for (int c = 1; c <= layout_.data_cols; ++c) {
        const EntryRef& ref = layout_.cells[static_cast<std::size_t>(c) - 1];
        // An untouched cell stores the value the engine kept for it; a changed one is stored from
        // its text.
        if (const std::optional<Value> kept = engine.Untouched(i, c)) {
          context_.Put(ref, *kept, i, c);
        } else {
          context_.PutText(ref, grid_.Text(i, c), i, c);   // a numeric entry keeps its value on bad text
        }
      }
      if (layout_.variant == SingleVariant::Granular) {
        // K1 is read back after the line has been stored, so a blank or 0 in period i refuses the
        // OK here.
        const Value k1 = context_.Get(layout_.cells[1], i, 2);
        if (!ShownValue(k1) || k1.Number() == 0) {
          TellAtCell(grid_, i, 2, GranularK1Rule(i));
          return {};
        }
      }
    }
  }

  OkOutcome out;
  out.close = true;
  // From here the table closes: the engine stops, and the status label of done_window is marked
  // when the layout names one.
  engine.Stop();
  if (!layout_.done_window.empty()) out.label = LabelMark{std::string(layout_.done_window), DoneLabel()};
  GridHandover next = context_.handover();
  switch (layout_.after) {
    case SingleReturn::Close:
      break;
    case SingleReturn::LoadGroups:
      next.main_cols = 7;
      next.main_lines = static_cast<int>(std::lround(context_.Get(Entry("gLayeredGeneral", At(4))).Number()));
      next.main_top_line = 1;
      out.next_window = kind::kGridMain;
      break;
    case SingleReturn::Joints:
      next.main_cols = 9;
      // The joint main table reopens the same way with 9 columns, its line count taken from
      // gSlabGeneral entry 8.
      next.main_lines = static_cast<int>(std::lround(context_.Get(Entry("gSlabGeneral", At(8))).Number()));
      next.main_top_line = 1;
      out.next_window = kind::kGridMain;
      break;
    case SingleReturn::SlabMain:
      out.next_window = kind::kGridMainSlab;
      break;
    case SingleReturn::ClayValues:
      // The EMIN, EMAX, K1 table follows with 4 grid columns and one line for each period of the
      // clay-type table.
      out.clay_values_kept = true;
      next.grid_cols = 4;
      next.grid_lines = lines;
      out.next_window = kind::kGridMulti;
      break;
  }
  out.next = next;
  return out;
}

}  // namespace pave
