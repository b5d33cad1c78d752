/*
 * Drives one main table: Open checks the hand-over and builds a MainTable, Setup fills the grid
 * from the program values, and the grid's engine, set into engine_ by the caller, reports edits
 * back through ReadLine, EnterAction, LineInserted and LineDeleted. OpenAuxiliary and Ok both
 * validate the grid text first. They then store cells through StoreCell into context_.
 * OpenAuxiliary stores only the owning line and hands over to the auxiliary window. Ok stores
 * every line and closes. held_counts_ keeps each line's count as it was on opening, so Ok can
 * refuse a count raised without its auxiliary table. Until engine_ is set, OpenAuxiliary and Ok do
 * nothing and return an empty step.
 */
#include "grids/main_table.h"

#include <cmath>

#include "common/entry_rules.h"
#include "common/number_format.h"
#include "common/numeric_value.h"
#include "layered_editor/layered_checks.h"
#include "layered_editor/layered_data_set.h"
#include "layered_editor/layered_kinds.h"
#include "layered_editor/layered_writer.h"
#include "shell/window_makers.h"
#include "slab_editor/slab_kinds.h"
#include "slab_editor/slab_save_checks.h"
#include "slab_editor/slab_unit_defaults.h"
#include "grids/table_checks.h"
#include "shell/program_state.h"

namespace pave {

namespace {
// Used by ReadLine when a changed cell holds only spaces or tabs.
const char* kEntryRequired = "An entry is required to fill the blank";

// A single-precision number as the decimal value it shows (0.35f is 0.35, not 0.349999994...).
Value SingleNumber(float f) {
  // Round-trips the float through its text, so the stored double is the one the text names; if
  // that text does not parse back, the plain widened float is used.
  const std::optional<double> d = ParseNumber(Str(f));
  return Value(d ? *d : static_cast<double>(f));
}

// A count as whole lines: the nearest whole number, a half to the even one.
int WholeCount(double v) {
  // With the default rounding mode nearbyint rounds 2.5 to 2 and 3.5 to 4. Results beyond a
  // million are pinned to plus or minus 1000000 so the int cast cannot overflow, and such a count
  // then fails any capacity check. A NaN fails both comparisons and also becomes 1000000.
  const double r = std::nearbyint(v);
  return r > -1e6 && r < 1e6 ? static_cast<int>(r) : (r < 0 ? -1000000 : 1000000);
}

// The name a count goes by in the messages.
std::string CountName(int kind) {
  // Kinds not listed, such as 210 and 111, get the generic wording.
  switch (kind) {
    case 107: return "NR or NPT";
    case 224: return "NNAJ";
    case 209: return "NUDL";
    case 221: return "NAS";
    case 223: return "NL";
    default: return "The entry";
  }
}

// For example TooMany(224, 20) gives "NNAJ should not be greater than 20"; only kind 107 ends with
// a period.
std::string TooMany(int kind, int capacity) {
  std::string text = CountName(kind) + " should not be greater than " + std::to_string(capacity);
  if (kind == 107) text += ".";
  return text;
}


// A count raised on the main table, whose new lines only the auxiliary table enters.
std::string RaisedCountMessage(int kind, int line, std::string text) {
  // Trims spaces and tabs at both ends. An all-blank text is erased whole, and the second erase
  // then starts at 0, so it yields an empty count text.
  text.erase(0, text.find_first_not_of(" \t"));
  text.erase(text.find_last_not_of(" \t") + 1);
  return CountName(kind) + " of line " + std::to_string(line) + " was raised to " + text +
         ".  The lines it adds are entered in its auxiliary table: double-click the line (or press Enter on "
         "the count) to open that table, or put the count back.";
}

// What the user is told of the nonlinear layers whose type changed: their seasonal values are gone.
std::string TypeChangeMessage(const std::vector<int>& lines) {
  // Joins the line numbers as "3", "3 and 5" or "3, 5 and 7".
  std::string which;
  for (std::size_t i = 0; i < lines.size(); ++i)
    which += (i == 0 ? "" : i + 1 == lines.size() ? " and " : ", ") + std::to_string(lines[i]);
  return std::string(lines.size() == 1 ? "The layer of line " : "The layers of lines ") + which +
         " changed between clay (NCLAY 1) and granular (any other NCLAY): EMIN, EMAX and K1 of a clay layer cannot "
         "serve as PHI and K1 of a granular one, nor these as those, so " + (lines.size() == 1 ? "its" : "their") +
         " seasonal values are cleared.  Please enter them by clicking the Nonlinear\\Seasonal\\Layer No. menu.";
}

// The liquid foundation bears somewhere: its uniform modulus, or one of the first `nas` additional
// moduli, is not 0. SUBMOD 0 with additional moduli is a foundation under the listed nodes only.
bool LiquidFoundationBears(const TableContext& context, int nas) {
  // The uniform modulus alone is enough. With nas 0 the loop below does not run and only this
  // value decides.
  if (context.Get(Entry("gSlabLiquid", At(1))).Number() != 0) return true;
  for (int i = 1; i <= nas; ++i)
    if (context.Get(Entry("gSlabAddSubmod", kLine, At(2)), i).Number() != 0) return true;
  return false;
}

}  // namespace

// owned_ records line inserts and deletes across every array indexed by layout_.lines until
// CommitMoves applies them. held_counts_ is indexed by line, with slot 0 unused.
MainTable::MainTable(const MainLayout& layout, const GridHandover& handover, GridControl& grid,
                     GridWindowTexts& texts, int capacity)
    : layout_(layout), context_(handover), grid_(grid), texts_(texts), capacity_(capacity) {
  owned_ = std::make_unique<LineMoves>(context_, layout_.lines, capacity_);
  // The hand-over's line count is clamped, so a negative or oversized value cannot size
  // held_counts_ wrongly.
  const int lines = std::clamp(handover.main_lines, 0, capacity_);
  held_counts_.assign(static_cast<std::size_t>(lines) + 1, 0.0);
  // Kind 111 has no count column, and Ok skips the raised-count check for it, so its held counts
  // stay 0.
  if (layout_.kind != 111) {
    // count_col is a grid column, counted from 1, while cells starts at column 1, hence the minus
    // one.
    const EntryRef& count = layout_.cells[static_cast<std::size_t>(layout_.count_col) - 1];
    for (int i = 1; i <= lines; ++i) held_counts_[static_cast<std::size_t>(i)] = context_.Get(count, i).Number();
  }
}

MainTable::~MainTable() = default;

// Gives nullptr after telling the user when the kind belongs to another window, the hand-over is
// bad, or its line count exceeds the table's capacity. Only the first problem found is told.
std::unique_ptr<MainTable> MainTable::Open(const GridHandover& handover, const std::string& window_kind,
                                           GridControl& grid, GridWindowTexts& texts) {
  const MainLayout* layout = FindMainLayout(handover.kind);
  if (!layout || layout->window != window_kind) {
    Tell("Table kind " + std::to_string(handover.kind) + " is not shown by this window.");
    return nullptr;
  }
  const TableContext context(handover);
  std::optional<std::string> problem = HandoverProblem(context, {layout->cells[0], layout->line_count});
  const int capacity = TableCapacity(context, layout->cells[0], layout->capacity);
  // The line-count check runs only if the hand-over itself passed, against the capacity the
  // context allows rather than the layout's fixed one.
  if (!problem) problem = LineCountProblem(handover.main_lines, capacity);
  if (problem) {
    Tell(*problem);
    return nullptr;
  }
  return std::unique_ptr<MainTable>(new MainTable(*layout, handover, grid, texts, capacity));
}

std::string MainTable::CellText(int line, int col) const {
  const EntryRef& ref = layout_.cells[static_cast<std::size_t>(col) - 1];
  const Value v = context_.Get(ref, line);
  if (layout_.blank_when_unset && v.IsEmpty()) return "";
  return NumberText(v, context_.KindOf(ref));
}

// rows counts the header row, so the table lines are 1 .. rows-1.
void MainTable::Setup(int rows) {
  const bool main1 = layout_.window == std::string_view("frmSpread1");
  grid_.SetCols(layout_.cols);
  grid_.SetRows(rows);
  // frmSpread1 gets a wider label column (1200) and 980 elsewhere; the other window uses 1000 for
  // every column.
  for (int c = 0; c < layout_.cols; ++c) grid_.SetColWidth(c, main1 ? (c == 0 ? 1200 : 980) : 1000);
  static const char* const kRaftNames[] = {"NCNF", "NNMX", "NNMY"};
  for (int i = 1; i < rows; ++i) {
    std::string label;
    if (layout_.labels == LineLabels::Numbers) label = std::to_string(i);
    // Only the first three lines of a raft table are named; later ones stay unlabelled.
    if (layout_.labels == LineLabels::RaftNames && i <= 3) label = kRaftNames[i - 1];
    grid_.SetText(i, 0, label);
  }
  texts_.SetDoubleClickHint(layout_.double_hint.empty() ? kDoubleClickHint : std::string(layout_.double_hint));
  if (layout_.sets_key_hint) texts_.SetKeyHint(kKeyHint);
  texts_.SetCaption(context_.Caption(layout_.caption));
  texts_.SetUnits(std::string(context_.SiUnits() ? layout_.units_si : layout_.units_english));
  for (int c = 0; c < layout_.cols; ++c) grid_.SetText(0, c, std::string(layout_.headers[static_cast<std::size_t>(c)]));
  for (int i = 1; i < rows; ++i) {
    for (int c = 1; c < layout_.cols; ++c) grid_.SetText(i, c, CellText(i, c));
  }
  grid_.FitHeaders();
  const int owner = context_.handover().owner;
  // An owner of 0 .. rows-2 selects row owner+1, any other owner row 1, and a grid with only the
  // header row selects row 0. With rows 5, owner 2 gives row 3 and owner 4 gives row 1.
  grid_.SetRow(rows <= 1 ? 0 : (owner >= 0 && owner < rows - 1 ? owner + 1 : 1));
  grid_.SetCol(1);
  // The scroll position is changed only when the hand-over asks for a top line other than the
  // first.
  if (context_.handover().main_top_line != 1) grid_.SetTopRow(context_.handover().main_top_line);
}

// Gives no value for column 0, columns past the layout, or an unset entry on a blank-when-unset
// table.
std::optional<Value> MainTable::Shown(int line, int col) const {
  if (col < 1 || col >= layout_.cols) return std::nullopt;
  const Value v = context_.Get(layout_.cells[static_cast<std::size_t>(col) - 1], line);
  if (layout_.blank_when_unset && v.IsEmpty()) return std::nullopt;
  return ShownValue(v);
}

// Fills values by grid column, slot 0 unused. It stops at the first bad cell, marking it and
// returning false, so callers store nothing from a refused read.
bool MainTable::ReadLine(int line, std::array<float, 9>& values) {
  for (int c = 1; c < layout_.cols; ++c) {
    const std::string text = grid_.Text(line, c);
    const std::optional<double> number = ParseNumber(text);
    float f = 0;
    const bool readable = number && ToSingle(*number, f);
    // A cell the user changed must be a number its entry holds; every cell is read in single
    // precision, and a 16-bit integer entry must hold it too, as must a count (a whole number of
    // lines, whatever entry keeps it).
    if (!readable || !engine_ || !engine_->Untouched(line, c)) {
      // The count column is checked as an integer whatever its entry's kind, except on kind 111,
      // whose column 3 is not a count.
      const bool count = c == layout_.count_col && layout_.kind != 111;
      const EntryKind kind =
          count || context_.KindOf(layout_.cells[static_cast<std::size_t>(c) - 1]) == EntryKind::Integer
              ? EntryKind::Integer
              : EntryKind::Single;
      const std::string_view header = layout_.headers[static_cast<std::size_t>(c)];
      // A blank changed cell gets its own message, naming the line and the column header, before
      // the kind-specific text check.
      const std::optional<std::string> problem =
          text.find_first_not_of(" \t") == std::string::npos
              ? std::optional<std::string>(std::string(kEntryRequired) + " in line " + std::to_string(line) +
                                           ", column " + std::string(header) + ".")
              : CellTextProblem(kind, text, line, header);
      if (problem) {
        TellAtCell(grid_, line, c, *problem);
        return false;
      }
    }
    values[static_cast<std::size_t>(c)] = f;
  }
  return true;
}

// A cell the engine reports as untouched keeps its original Value, so an entry never edited is not
// rounded through single precision. Edited cells are stored as the decimal their float shows.
void MainTable::StoreCell(int line, int col, float value) {
  const EntryRef& ref = layout_.cells[static_cast<std::size_t>(col) - 1];
  if (const std::optional<Value> kept = engine_ ? engine_->Untouched(line, col) : std::nullopt) {
    context_.Put(ref, *kept, line);
  } else {
    context_.Put(ref, SingleNumber(value), line);
  }
}

// Reads column 3 (NCLAY) as still stored, so it must run before StoreCell overwrites that column.
// An unset old NCLAY, or no change between clay and granular, clears nothing and returns false.
bool MainTable::SeasonalLeftWithType(int line, float nclay) {
  const std::optional<double> was = context_.Get(layout_.cells[2], line).AsNumber();
  const bool clay = ClayCode(Value(static_cast<double>(nclay)));
  if (!was || ClayCode(Value(*was)) == clay) return false;
  for (int p = 1; p <= kLayeredPeriods; ++p)
    for (int k = 1; k <= 3; ++k) context_.Put(Entry("gLayeredSeasonal", At(line), At(p), At(k)), Value());
  return true;
}

// Passes columns 1, 5 and 4 of the group's line, as stored, so it is meaningful only after that
// line was stored.
std::optional<std::string> MainTable::LoadSpacingProblem(int group) const {
  const auto field = [&](int col) { return context_.Get(layout_.cells[static_cast<std::size_t>(col) - 1], group); };
  return WheelSpacingProblem(field(1), field(5), field(4), group, context_.SiUnits());
}

void MainTable::CommitMoves() { owned_->Commit(context_); }

// When on_open is set, the caller decides when to run the opening; otherwise the table opens at
// once and its step is dropped.
void MainTable::DoubleClickAction() {
  if (on_open) {
    on_open([this] { return OpenAuxiliary(); });
  } else {
    OpenAuxiliary();
  }
}

// Marks owned_ touched and redraws the owner's count cell from the program values, which the
// auxiliary table may have changed. It then puts the cursor back on that cell; an owner outside
// the current lines is skipped.
void MainTable::AuxiliaryLeft() {
  owned_->Touch();
  if (!engine_ || aux_owner_ < 1 || aux_owner_ > engine_->Lines()) return;
  const int col = layout_.count_col;
  engine_->Reshow(aux_owner_, col, CellText(aux_owner_, col), Shown(aux_owner_, col));
  grid_.SetRow(aux_owner_);
  grid_.SetCol(col);
}

// Returns whether Enter opened the auxiliary table. Kind 111 opens from column 3 whatever it
// holds, and kinds 209 and 210 open from any column with a nonzero number.
bool MainTable::EnterAction(int, int col, const std::string& text) {
  const std::optional<double> number = ParseNumber(text);
  const bool nonzero = number && *number != 0;
  bool opens = false;
  switch (layout_.kind) {
    case 107: opens = nonzero && col == 6; break;
    case 111: opens = col == 3; break;
    case 224: opens = nonzero && col == 8; break;
    case 209: case 210: opens = nonzero; break;
    case 221: case 223: opens = nonzero && col == 2; break;
    default: break;
  }
  if (opens) DoubleClickAction();
  return opens;
}

bool MainTable::DeleteAllowed(int line) { return MovesDeleteAllowed(owned_.get(), line); }

// The inserted line's held count is 0, so any positive count typed there is refused by Ok as
// raised. line may equal the size, to append after the last slot.
void MainTable::LineInserted(int line, int lines) {
  owned_->Insert(line, lines);
  if (line >= 1 && line <= static_cast<int>(held_counts_.size()))
    held_counts_.insert(held_counts_.begin() + line, 0.0);
  // The row count is one more than the lines, for the header row.
  gMainLines = Value(lines);
  gMainRows = Value(lines + 1);
}

void MainTable::LineDeleted(int line, int lines) {
  owned_->Delete(line, lines);
  if (line >= 1 && line < static_cast<int>(held_counts_.size())) held_counts_.erase(held_counts_.begin() + line);
  gMainLines = Value(lines);
  gMainRows = Value(lines + 1);
}

// Reads the count from the grid values, not the program values, since it is also called before
// anything is stored.
std::string MainTable::NegativeCount(int line, const std::array<float, 9>& values) const {
  const std::string n = std::to_string(line);
  const double count = values[static_cast<std::size_t>(layout_.count_col)];
  switch (layout_.kind) {
    case 107: {
      const bool radial = values[1] == 0;   // LOAD 0: NR, else NPT
      // NR may be 0 but NPT must be at least 1, as the minimum passed here shows.
      return CountRefusal(std::string(radial ? "NR" : "NPT") + " of load group " + n, count, radial ? 0 : 1,
                          layout_.aux_capacity) + ".";
    }
    case 209: return CountBelowRefusal("NUDL of load group " + n, count, 0);
    case 210: return CountBelowRefusal(line == 1 ? "NCNF" : line == 2 ? "NNMX" : "NNMY", count, 0);
    case 221: return CountBelowRefusal("NAS", count, 0);
    case 223: return CountBelowRefusal("NL", count, 1);
    case 224: return CountBelowRefusal("NNAJ of joint " + n, count, 0);
    default: return CountName(layout_.kind) + " should not be negative";
  }
}

MainStep MainTable::OpenAuxiliary() {
  if (!engine_) return {};
  const int owner = grid_.Row();
  if (owner < 1 || owner > engine_->Lines()) return {};
  // The owning line goes to the auxiliary table with its hand-over (AuxiliaryStep), never into the
  // program-wide values here: a refused opening leaves nothing for a later table to start from.
  std::array<float, 9> values{};
  if (!ReadLine(owner, values)) return {};
  const int kind = layout_.kind;
  // For kind 223, column 2 (NL) must be nonzero before any other check.
  if (kind == 223 && values[2] == 0) {
    Tell("A nonzero entry is required");
    return {};
  }
  grid_.SetRow(owner);
  grid_.SetCol(layout_.count_col);
  engine_->Edit(32);

  const float count = values[static_cast<std::size_t>(layout_.count_col)];
  // The float count rounds to whole lines, so 2.5 asks for 2 auxiliary lines.
  const int aux_lines = WholeCount(count);
  switch (kind) {
    case 107:
      if (count == 0) { Tell("NR or NPT cannot be 0"); return {}; }
      break;
    case 111:
      if (values[1] == 0) { Tell("LAYNO cannot be 0"); return {}; }
      if (values[2] == 0) { Tell("ZCNOL cannot be 0"); return {}; }
      break;
    case 224:
      if (count == 0) { Tell("You don't have to enter this screen because NNAJ = 0"); return {}; }
      break;
    case 209:
      if (count == 0) { Tell("You don't have to enter this screen because NUDL = 0"); return {}; }
      break;
    case 210:
      if (count == 0) { Tell("You don't have to enter this screen because the entry is 0"); return {}; }
      break;
    case 221:
      if (count == 0) { Tell("You don't have to enter this screen because NAS = 0"); return {}; }
      break;
    default:
      break;
  }
  // Kind 111 is skipped because its auxiliary form is chosen by NCLAY, not sized by a count.
  if (kind != 111) {
    // The auxiliary table cannot hold more lines than its arrays.
    if (aux_lines < 0) { Tell(NegativeCount(owner, values)); return {}; }
    if (aux_lines > layout_.aux_capacity) { Tell(TooMany(kind, layout_.aux_capacity)); return {}; }
  }
  return AuxiliaryStep(owner, values);
}

// Commits pending line moves, writes the line count, then stores only the owner's cells. The NCLAY
// check must precede StoreCell because it compares against the old stored column 3.
MainStep MainTable::AuxiliaryStep(int owner, const std::array<float, 9>& values) {
  const int lines = engine_->Lines();
  CommitMoves();
  if (!layout_.line_count.empty()) context_.PutCount(layout_.line_count, lines);
  if (layout_.kind == 111 && SeasonalLeftWithType(owner, values[3])) Tell(TypeChangeMessage({owner}));
  for (int c = 1; c < layout_.cols; ++c) StoreCell(owner, c, values[static_cast<std::size_t>(c)]);

  MainStep step;
  step.close = true;
  OkOutcome& out = step.outcome;
  out.close = true;
  GridHandover& next = out.next;
  next = context_.handover();
  next.owner = owner;
  next.main_top_line = owner;
  next.main_cols = layout_.cols;
  next.main_lines = lines;
  // The auxiliary table is sized by the rounded count of the owning line.
  next.grid_lines = WholeCount(values[static_cast<std::size_t>(layout_.count_col)]);
  next.grid_cols = layout_.aux_cols;
  out.next_window = std::string(layout_.aux_window);
  // Kind 107 hands 2 columns for LOAD 0 (NR) and 3 otherwise (NPT).
  if (layout_.kind == 107) next.grid_cols = values[1] == 0 ? 2 : 3;
  if (layout_.kind == 111) {
    // A nonlinear layer's form takes no lines or columns from here.
    next.grid_lines = 0;
    next.grid_cols = 0;
    // NCLAY 1 is a clay layer, any other code a granular one, as the file is read.
    out.next_window = ClayCode(Value(static_cast<double>(values[3]))) ? kind::kClay : kind::kGranular;
  }
  // Remembered so AuxiliaryLeft can redraw this line's count on return.
  aux_owner_ = owner;
  return step;
}

MainStep MainTable::Ok() {
  if (!engine_) return {};
  engine_->Commit();   // a value still in the cell editor counts as typed
  const int lines = engine_->Lines();
  // Every line is read before anything is stored, so a bad cell leaves the program values
  // untouched.
  std::vector<std::array<float, 9>> rows(static_cast<std::size_t>(lines) + 1);
  for (int i = 1; i <= lines; ++i) {
    if (!ReadLine(i, rows[static_cast<std::size_t>(i)])) return {};
  }
  if (layout_.kind != 111) {
    for (int i = 1; i <= lines; ++i) {
      const double held = i < static_cast<int>(held_counts_.size()) ? held_counts_[static_cast<std::size_t>(i)] : 0;
      const float count = rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(layout_.count_col)];
      // A count above the one held on opening is refused: held 2 and typed 3 is refused, lowering
      // to 1 passes, and a count of 0 passes anywhere.
      if (count > held && count > 0) {
        TellAtCell(grid_, i, layout_.count_col, RaisedCountMessage(layout_.kind, i, grid_.Text(i, layout_.count_col)));
        return {};
      }
    }
  }
  // From here lines are stored one by one, so a refusal further down leaves earlier lines already
  // stored.
  CommitMoves();
  if (!layout_.line_count.empty()) context_.PutCount(layout_.line_count, lines);
  const int kind = layout_.kind;
  std::vector<int> retyped;   // nonlinear layers whose type changed
  // Any layers whose seasonal values were already cleared are reported before the refusal, since
  // that clearing is not undone.
  const auto refuse = [&](int line, const std::string& message) {
    if (!retyped.empty()) Tell(TypeChangeMessage(retyped));
    TellAtCell(grid_, line, layout_.count_col, message);
    return MainStep{};
  };
  int total_areas = 0;
  for (int i = 1; i <= lines; ++i) {
    const auto& v = rows[static_cast<std::size_t>(i)];
    if (kind == 111 && SeasonalLeftWithType(i, v[3])) retyped.push_back(i);
    for (int c = 1; c < layout_.cols; ++c) StoreCell(i, c, v[static_cast<std::size_t>(c)]);
    // The count is read back as stored, after SingleNumber or the kept original value.
    const double count = context_.Get(layout_.cells[static_cast<std::size_t>(layout_.count_col) - 1], i).Number();
    switch (kind) {
      case 107:
        if (count > 25) return refuse(i, NotAboveRule("NR or NPT", 25, "load group " + std::to_string(i)) + ".");
        if (count < 0) return refuse(i, NegativeCount(i, v));
        if (std::optional<std::string> problem = LoadSpacingProblem(i)) {
          // Column 1 equal to 1 marks the problem on column 4 (YW); otherwise column 5 (XW).
          const bool dual_wheels = context_.Get(layout_.cells[0], i).AsNumber() == 1.0;   // YW, else XW
          TellAtCell(grid_, i, dual_wheels ? 4 : 5, *problem);
          return {};
        }
        break;
      case 111:
        if (v[1] == 0) return refuse(i, NotZeroRule("LAYNO", "nonlinear layer " + std::to_string(i)));
        break;
      case 224:
        if (count > layout_.aux_capacity) return refuse(i, TooMany(kind, layout_.aux_capacity));
        if (count < 0) return refuse(i, NegativeCount(i, v));
        break;
      case 209:
        // A negative count is refused in Save's words, by Save's check of the table.
        if (count > 24) return refuse(i, NotAboveRule("NUDL", 24, "load group " + std::to_string(i)));
        // Sums NUDL over the load groups for the total check after the loop.
        total_areas += static_cast<int>(count);
        break;
      case 210:
        if (count > layout_.aux_capacity) return refuse(i, TooMany(kind, layout_.aux_capacity));
        break;
      default:
        break;
    }
  }
  if (!retyped.empty()) Tell(TypeChangeMessage(retyped));
  // Past 144 loaded areas the user is only told; Ok still closes.
  if (kind == 209 && total_areas > 144) {
    Tell("Total number of loaded areas =" + Str(static_cast<long>(total_areas)) +
         " which is greater than the allowable 144");
  }
  if (kind == 210) {
    // Concentrated loads allow a larger displacement at the checking node: FMAX goes from the
    // Curling form's default to 10 in. (25.4 cm); an FMAX the user chose is kept.
    bool any = false;
    // Any line with a nonzero first column counts as a concentrated load.
    for (int i = 1; i <= lines; ++i) any = any || context_.Get(layout_.cells[0], i).Number() != 0;
    const bool si = context_.SiUnits();
    const EntryRef fmax = Entry("gSlabCurling", At(10));
    const double now = context_.Get(fmax).Number();
    // FMAX is raised only when it is 0 or the default for the current units.
    if (any && (now == 0 || now == kFmaxDefault.In(si))) context_.Put(fmax, Value(kFmaxConcentrated.In(si)));
  }
  // Kind 221 keeps NAS in column 2 of its single line, checked after storing.
  if (kind == 221 && lines >= 1) {
    const double nas = context_.Get(layout_.cells[1], 1).Number();
    if (nas > layout_.aux_capacity) return refuse(1, TooMany(kind, layout_.aux_capacity));
    if (!LiquidFoundationBears(context_, static_cast<int>(nas)))
      return refuse(1, LiquidFoundationRefusal(static_cast<int>(nas)));
  }
  if (kind == 223 && lines >= 1) {
    const double nl = context_.Get(layout_.cells[1], 1).Number();
    // A negative NL is refused in Save's words, by Save's check of the table.
    if (nl == 0) return refuse(1, NotZeroRule("NL"));
    if (nl > layout_.aux_capacity) return refuse(1, NotAboveRule("NL", layout_.aux_capacity));
  }
  MainStep step;
  step.close = true;
  step.outcome.close = true;
  // Only tables with a done window mark a label on closing.
  if (!layout_.done_window.empty()) {
    step.outcome.label = LabelMark{std::string(layout_.done_window), std::string(layout_.done_label)};
  }
  // The engine stops only on success; every refusal above returns with it still running.
  engine_->Stop();
  return step;
}

}  // namespace pave
