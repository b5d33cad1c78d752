/*
 * Turns clipboard text into rows of cell texts and refuses a block that does not fit from the
 * chosen cell.
 */
#include "grids/paste_block.h"

#include <algorithm>

namespace pave {

namespace {
std::string Lines(std::size_t n) { return std::to_string(n) + (n == 1 ? " line" : " lines"); }
std::string Values(std::size_t n) { return std::to_string(n) + (n == 1 ? " value" : " values"); }
}  // namespace

// Lines split at '\n', and one trailing '\r' is dropped, so "1\t2\r\n3" gives {{"1","2"},{"3"}}. A
// final newline ends the loop without adding a line, but "a\n\n" still gives a second line of one
// empty cell. Every line has at least one cell.
std::vector<std::vector<std::string>> PasteBlock(const std::string& text) {
  std::vector<std::vector<std::string>> block;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const bool last = end == std::string::npos;
    if (last) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> cells;
    std::size_t from = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', from)) {
      cells.push_back(line.substr(from, tab - from));
      from = tab + 1;
    }
    cells.push_back(line.substr(from));
    block.push_back(std::move(cells));
    start = end + 1;
  }
  return block;
}

std::optional<std::string> PasteRefusal(const std::vector<std::vector<std::string>>& block, int line, int col,
                                        const std::string& col_name, int lines, int cols) {
  std::size_t width = 0;
  for (const auto& values : block) width = std::max(width, values.size());
  const std::size_t room_lines = line >= 1 && line <= lines ? static_cast<std::size_t>(lines - line + 1) : 0;
  const std::size_t room_cols = col >= 1 && col <= cols ? static_cast<std::size_t>(cols - col + 1) : 0;
  if (block.size() <= room_lines && width <= room_cols) return std::nullopt;
  return "The clipboard holds " + Lines(block.size()) + " of up to " + Values(width) + ", but from line " +
         std::to_string(line) + ", column " + col_name + " this table has room for " + Lines(room_lines) + " of " +
         Values(room_cols) + ".  Nothing was pasted: choose a cell with room for them all, or add lines to the "
         "table first.";
}

}  // namespace pave
