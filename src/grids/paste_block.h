// A paste into a grid: the clipboard's text as a block of cell texts (lines of tab-separated values,
// as a spreadsheet or another grid copies them), and the refusal of a block that does not fit in the
// table from the chosen cell.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pave {

// The lines of `text`, each split at its tabs; a line end closing the last line adds no line. No
// line at all for a text without characters.
std::vector<std::vector<std::string>> PasteBlock(const std::string& text);

// Why `block` cannot go into a table of `lines` lines and `cols` data columns from cell (line, col),
// which `col_name` names; nothing when it fits.
std::optional<std::string> PasteRefusal(const std::vector<std::vector<std::string>>& block, int line, int col,
                                        const std::string& col_name, int lines, int cols);

}  // namespace pave
