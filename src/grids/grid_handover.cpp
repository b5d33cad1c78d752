/*
 * Moves a grid window's hand-over between the program-wide values and one pending slot.
 * LoadWithHandover publishes the hand-over, parks it in the slot under the window kind, loads the
 * window and empties the slot. While that window loads, TakeHandover and PeekHandover return the
 * parked copy if the kind matches, else they read the program-wide values.
 */
#include "grids/grid_handover.h"

#include <cmath>

#include "shell/program_state.h"
#include "shell/window_makers.h"

namespace pave {

namespace {
struct Pending {
  std::string window_kind;
  GridHandover handover;
};
std::optional<Pending>& PendingHandover() {
  static std::optional<Pending> pending;
  return pending;
}

// Rounds with std::nearbyint, which in the default rounding mode takes a half to the even number
// (2.5 gives 2). NaN and anything outside ±1e9 give 0, so the int cast cannot overflow.
int Whole(const Value& v) {
  const double d = std::nearbyint(v.Number());
  if (!(d > -1e9 && d < 1e9)) return 0;
  return static_cast<int>(d);
}
}  // namespace

GridHandover HandoverFromProgramState() {
  GridHandover h;
  h.kind = Whole(gScreenCode);
  // The data set is read from the layered or the slab value, depending on whether the kind is
  // below 200.
  h.set = Whole(h.Layered() ? gLayeredSet : gSlabSet);
  h.period = Whole(gCurrentPeriod);
  h.layer = Whole(gCurrentLayer);
  h.slab = Whole(gCurrentSlab);
  h.owner = Whole(gOwnerLine);
  h.grid_cols = gGridCols;
  h.grid_lines = Whole(gGridLines);
  h.main_cols = Whole(gMainCols);
  h.main_lines = Whole(gMainLines);
  h.main_top_line = Whole(gMainTopLine);
  return h;
}

void PublishHandover(const GridHandover& h) {
  gScreenCode = Value(h.kind);
  gCurrentPeriod = Value(h.period);
  gCurrentLayer = Value(h.layer);
  gCurrentSlab = Value(h.slab);
  gOwnerLine = Value(h.owner);
  gGridCols = static_cast<std::int16_t>(h.grid_cols);
  gGridLines = Value(h.grid_lines);
  // Rows are the lines plus one: 5 grid lines give 6 rows.
  gGridRows = static_cast<std::int16_t>(h.grid_lines + 1);
  gMainCols = Value(h.main_cols);
  gMainLines = Value(h.main_lines);
  gMainRows = Value(h.main_lines + 1);
  gMainTopLine = Value(h.main_top_line);
}

GridHandover TakeHandover(const std::string& window_kind) {
  const GridHandover h = PeekHandover(window_kind);
  std::optional<Pending>& pending = PendingHandover();
  if (pending && pending->window_kind == window_kind) pending.reset();
  // The owning line goes with the table that took it: a table a menu opens later starts on its first
  // line, however the table of that line ended.
  gOwnerLine = Value(0);
  return h;
}

GridHandover PeekHandover(const std::string& window_kind) {
  const std::optional<Pending>& pending = PendingHandover();
  if (pending && pending->window_kind == window_kind) return pending->handover;
  return HandoverFromProgramState();
}

void LoadWithHandover(const std::string& window_kind, const GridHandover& handover) {
  PublishHandover(handover);
  PendingHandover() = Pending{window_kind, handover};
  LoadWindow(window_kind);
  // Emptied after the load, so a later load of the same kind without a hand-over reads the
  // program-wide values.
  PendingHandover().reset();
}

}  // namespace pave
