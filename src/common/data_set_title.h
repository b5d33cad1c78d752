// The title of a data set (record (2) of both data files) as the editors take it and write it and
// every reader takes it back: the whole of its line, whatever it holds (numbers, a record's mark, a
// double quote), without the blanks around it. Only a comma cannot stand in it: the editors refuse
// one, and the analysis programs stop on one, for a reader that ends the title at the comma would
// read the rest of the line as the next record.
#pragma once

#include <optional>
#include <string>

#include "common/free_format_reader.h"

namespace pave {

// Why a typed title cannot be kept in the file ("No comma should be used in TITLE"), or nothing.
std::optional<std::string> TitleRefusal(const std::string& title);

// The title as the file holds it: without the blanks around it, which no reader keeps, so that the
// file reads back as it was saved.
std::string TitleAsWritten(const std::string& title);

// The stop of the analysis programs for a title line that holds a comma, naming the line:
// "No comma should be used for TITLE (LINE 2) and use semicolon instead.".
std::string TitleCommaStop(int line);

// Record (2) as the analysis programs read it: the whole line. `title` is the line without the
// blanks around it, or its text before the first comma; `refusal` is the comma's stop (empty
// otherwise). A title line lost, or a line before it doubled, shows where the records after it stop
// fitting, not here.
struct TitleRecord {
  std::string title;
  std::string refusal;
};
TitleRecord ReadTitleRecord(FreeFormatReader& in);

}  // namespace pave
