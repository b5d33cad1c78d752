// The checks of Save on the entries of a table: the OK of a table runs them after storing its cells,
// and refuses what Save would refuse in them, with Save's words (the data set and the menu left out,
// for the table is that menu's).
#pragma once

#include <optional>
#include <string>

#include "grids/grid_handover.h"

namespace pave {

// Why Save would refuse the entries of the table of `handover` shown in `window_kind` (a main table
// or its auxiliary table), as the data set holds them now; nothing when it would not.
std::optional<std::string> TableSaveRefusal(const GridHandover& handover, const std::string& window_kind);

}  // namespace pave
