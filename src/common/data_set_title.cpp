/*
 * Reads and checks the title record: it trims the blanks around the title and refuses any comma,
 * which the editors reject and the analysis programs stop on with a line-numbered message.
 */
#include "common/data_set_title.h"

namespace pave {

namespace {
constexpr const char* kBlanks = " \t";
}

std::optional<std::string> TitleRefusal(const std::string& title) {
  if (title.find(',') != std::string::npos) return "No comma should be used in TITLE";
  return std::nullopt;
}

std::string TitleAsWritten(const std::string& title) {
  const std::size_t first = title.find_first_not_of(kBlanks);
  if (first == std::string::npos) return std::string();
  return title.substr(first, title.find_last_not_of(kBlanks) - first + 1);
}

std::string TitleCommaStop(int line) {
  return "No comma should be used for TITLE (LINE " + std::to_string(line) + ") and use semicolon instead.";
}

TitleRecord ReadTitleRecord(FreeFormatReader& in) {
  const int lineNumber = in.Line();
  const std::string line = in.ReadLine();
  TitleRecord record;
  const std::size_t comma = line.find(',');
  // With no comma, substr(0, npos) keeps the whole line; otherwise only the text before the comma
  // is kept.
  record.title = TitleAsWritten(line.substr(0, comma));
  if (comma != std::string::npos) record.refusal = TitleCommaStop(lineNumber);
  return record;
}

}  // namespace pave
