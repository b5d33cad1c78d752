#include "common/free_format_reader.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

#include "common/number_format.h"
#include "common/numeric_value.h"

namespace pave {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsDigit(const std::string& s, std::size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; }

// The number that stands where a record's identifier should begin, after the `skipped` numbers that
// other programs read; empty when the identifier begins as it should, with no number.
std::string NumberBeforeIdentifier(const std::string& identifier, int skipped) {
  std::size_t at = 0;
  for (int item = 0; item <= skipped; ++item) {
    at = identifier.find_first_not_of(" \t", at);
    if (at == std::string::npos) return std::string();
    const std::size_t end = std::min(identifier.find_first_of(" \t", at), identifier.size());
    const std::string text = identifier.substr(at, end - at);
    if (!ParseNumber(text)) return std::string();
    if (item == skipped) return text;
    at = end;
  }
  return std::string();
}

// The number of the record that a record mark "(14)" at `at` of `text` names; -1 when none stands
// there.
int RecordMarkAt(const std::string& text, std::size_t at) {
  if (at >= text.size() || text[at] != '(' || !IsDigit(text, at + 1)) return -1;
  int number = 0;
  std::size_t close = at + 1;
  for (; IsDigit(text, close) && number < 100000; ++close) number = number * 10 + (text[close] - '0');
  return close < text.size() && text[close] == ')' ? number : -1;
}

// The record an identifier names by the mark it begins with ("(14) CR CP" names record (14)); -1 when
// it begins otherwise.
int RecordNamed(const std::string& identifier) {
  const std::size_t first = identifier.find_first_not_of(" \t");
  return first == std::string::npos ? -1 : RecordMarkAt(identifier, first);
}

// Whether the item that ends just before the blanks before `at` of `text` is a number ("1" in
// "(14) CR CP 1   (16)").
bool NumberStandsBefore(const std::string& text, std::size_t at) {
  const std::size_t end = text.find_last_not_of(" \t", at == 0 ? 0 : at - 1);
  if (end == std::string::npos || end >= at) return false;
  const std::size_t begin = text.find_last_of(" \t", end);
  const std::size_t start = begin == std::string::npos ? 0 : begin + 1;
  return ParseNumber(text.substr(start, end + 1 - start)).has_value();
}

// A second record mark in an identifier with a number before it: the identifier ran on into the next
// record's line ("(14) CR CP 1   (16) NR"); -1 when there is none. An identifier is one text to the
// end of its line, so a mark after a word ("as in (5) below") or inside a name ("GAMA(1)") is part
// of it.
int SecondRecordNamed(const std::string& identifier) {
  const std::size_t first = identifier.find_first_not_of(" \t");
  for (std::size_t at = identifier.find('(', first + 1); at != std::string::npos; at = identifier.find('(', at + 1))
    if (IsBlank(identifier[at - 1]) && NumberStandsBefore(identifier, at))
      if (const int record = RecordMarkAt(identifier, at); record >= 0) return record;
  return -1;
}

// The count of numbers an identifier begins with; `after` the place of the item after them.
int LeadingNumbers(const std::string& identifier, std::size_t* after = nullptr) {
  int count = 0;
  std::size_t at = identifier.find_first_not_of(" \t");
  for (; at != std::string::npos; at = identifier.find_first_not_of(" \t", at), ++count) {
    const std::size_t end = std::min(identifier.find_first_of(" \t", at), identifier.size());
    if (!ParseNumber(identifier.substr(at, end - at))) break;
    at = end;
  }
  if (after) *after = at;
  return count;
}

// The count of numbers an identifier begins with when a record mark follows them; 0 otherwise.
int NumbersBeforeMark(const std::string& identifier) {
  std::size_t after = 0;
  const int count = LeadingNumbers(identifier, &after);
  return after != std::string::npos && RecordMarkAt(identifier, after) >= 0 ? count : 0;
}

// The first record mark of a text that stands at its start or after a blank; -1 when there is none.
int RecordMarkIn(const std::string& text) {
  for (std::size_t at = text.find('('); at != std::string::npos; at = text.find('(', at + 1))
    if (at == 0 || IsBlank(text[at - 1]))
      if (const int record = RecordMarkAt(text, at); record >= 0) return record;
  return -1;
}

std::string Mark(int record) { return "(" + std::to_string(record) + ")"; }

// A decimal comma is the usual cause of a line holding more values than its record takes: the comma
// separates two values. The note for the first comma between two digits of the line, if any.
std::string DecimalCommaNote(const std::string& line) {
  for (std::size_t comma = line.find(','); comma != std::string::npos; comma = line.find(',', comma + 1)) {
    if (comma == 0 || !IsDigit(line, comma - 1) || !IsDigit(line, comma + 1)) continue;
    std::size_t begin = comma, end = comma + 1;
    while (begin > 0 && !IsBlank(line[begin - 1])) --begin;
    while (end < line.size() && !IsBlank(line[end]) && line[end] != ',') ++end;
    return "; a comma separates two values, so " + QuotedItem(line.substr(begin, end - begin)) +
           " is read as two numbers: decimals take a point";
  }
  return std::string();
}

}  // namespace

FreeFormatReader::FreeFormatReader(std::string content) : data_(std::move(content)) {
  // A Ctrl-Z ends the data (files written on older systems may carry one).
  const std::size_t eof = data_.find('\x1a');
  if (eof != std::string::npos) {
    data_.resize(eof);
    cut_at_ctrl_z_ = true;
  }
  if (data_.size() >= 3 && data_.compare(0, 3, "\xEF\xBB\xBF") == 0) pos_ = 3;
}

FreeFormatReader FreeFormatReader::FromFile(const std::filesystem::path& path) {
  // Only a regular file has an end: a named pipe or a device (a link to /dev/zero) would be read
  // without end, or would wait for a writer before it even opens.
  if (path.empty()) throw DataError("no file is named");
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) throw DataError(path.string() + " does not exist");
  if (!std::filesystem::is_regular_file(path, ec)) throw DataError(path.string() + " is not a regular file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataError(path.string() + " cannot be opened (" + std::strerror(errno) + ")");
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw DataError(path.string() + " cannot be read");
  FreeFormatReader reader(std::move(content));
  reader.name_ = path.string();
  return reader;
}

void FreeFormatReader::SkipBlanks() {
  while (pos_ < data_.size() && IsBlank(data_[pos_])) ++pos_;
}

void FreeFormatReader::SkipBlanksAndLineEnds() {
  while (pos_ < data_.size() && (IsBlank(data_[pos_]) || IsLineEnd(data_[pos_]))) ++pos_;
}

void FreeFormatReader::SkipLineEnd() {
  if (pos_ >= data_.size()) return;
  if (data_[pos_] == '\r') {
    ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
  } else if (data_[pos_] == '\n') {
    ++pos_;
  }
}

void FreeFormatReader::EndItem() {
  SkipBlanks();
  if (pos_ < data_.size() && data_[pos_] == ',') {
    ++pos_;
  } else {
    SkipLineEnd();
  }
}

std::string ShownItem(const std::string& item, std::size_t longest) {
  std::string shown;
  for (std::size_t i = 0; i < item.size() && i < longest; ++i) {
    const unsigned char c = static_cast<unsigned char>(item[i]);
    shown += c < 0x20 || c == 0x7F ? '?' : item[i];
  }
  if (item.size() > longest) shown += "...";
  return shown;
}

std::string QuotedItem(const std::string& item) {
  std::string quoted = "\"";
  quoted += ShownItem(item, 40);
  quoted += '"';
  return quoted;
}

std::string FreeFormatReader::Where(std::size_t at) const { return "line " + std::to_string(LineAt(at)); }

std::string FreeFormatReader::ValueOfRecord(int item) const {
  const std::string name = counts_.ValueName(item);
  return (name.empty() ? "value " + std::to_string(item) : name) + " of record " + Mark(counts_.current());
}

std::string FreeFormatReader::NameOfLast() const {
  const std::string name = counts_.current() > 0 ? counts_.ValueName(counts_.values()) : std::string();
  return name.empty() ? name : name + " ";
}

std::string FreeFormatReader::ItemAt(std::size_t at) const {
  std::size_t end = at;
  while (end < data_.size() && !IsBlank(data_[end]) && !IsLineEnd(data_[end]) && data_[end] != ',') ++end;
  return data_.substr(at, end - at);
}

std::string FreeFormatReader::EndOfData(bool value) const {
  std::size_t last = data_.size();
  while (last > 0 && (IsLineEnd(data_[last - 1]) || IsBlank(data_[last - 1]))) --last;
  std::size_t content = 0;
  while (content < data_.size() && (IsBlank(data_[content]) || IsLineEnd(data_[content]))) ++content;
  if (content >= data_.size() && !cut_at_ctrl_z_) return (name_.empty() ? "the file" : name_) + " holds no data";
  // A Ctrl-Z ends the data on its own line; otherwise they end on the last line that holds anything.
  const int line = cut_at_ctrl_z_ ? LineAt(data_.size()) : LineAt(last > 0 ? last - 1 : 0);
  std::string text = "line " + std::to_string(line) + ": the data end";
  if (cut_at_ctrl_z_) text += " at a Ctrl-Z";
  if (!last_record_.empty()) text += " after record " + last_record_;
  // Within a record whose values are named: the value that is missing.
  if (value && counts_.current() > 0 && counts_.values() > 0 && !counts_.ValueName(counts_.values() + 1).empty())
    return text + ", where " + ValueOfRecord(counts_.values() + 1) + " was expected";
  return text + ", where more data were expected";
}

void FreeFormatReader::ThrowEndOfData(bool value) const {
  std::size_t last = data_.size();
  while (last > 0 && (IsLineEnd(data_[last - 1]) || IsBlank(data_[last - 1]))) --last;
  throw DataEndError(counts_.Blame(RecordCounts::Failure::Cut, -1, LineAt(last > 0 ? last - 1 : 0), EndOfData(value)));
}

std::string FreeFormatReader::NotANumber(std::size_t at, const std::string& token) const {
  const int line = LineAt(at);
  const std::string plain = Where(at) + ": " + QuotedItem(token) + " is not a number";
  const int found = RecordMarkAt(token, 0), current = counts_.current();
  // A line that bears the identifier of the record being read holds that record: the item is a value
  // of it that is no number, whatever the counts.
  if (found < 0 && current > 0 && RecordMarkIn(LineText(at)) == current) return plain;
  if (found >= 0 && current > 0) {
    // The identifier of a record where a value should stand: the record ended before its values did.
    const std::string missing = counts_.ValueName(counts_.values() + 1);
    const std::string cut = found == current
                                ? Where(at) + ": record " + Mark(current) + " ends where " +
                                      (missing.empty() ? std::string("more values") : missing) + " should stand"
                                : Where(at) + ": record " + Mark(found) + " stands where a value of record " +
                                      Mark(current) + " should: a line is missing, doubled, joined or out of place";
    return counts_.Blame(RecordCounts::Failure::Cut, found, line, cut);
  }
  // An item on a line after the one where the record's values began (the list ran beyond its line),
  // or a word that begins a line where the record's first value should (a title: the record is not
  // there at all).
  std::size_t begin = at;
  while (begin > 0 && IsBlank(data_[begin - 1])) --begin;
  const bool wordStartsLine = (begin == 0 || IsLineEnd(data_[begin - 1])) && !token.empty() &&
                              std::isalpha(static_cast<unsigned char>(token[0]));
  if (current > 0 && ((counts_.first_line() > 0 && line != counts_.first_line()) ||
                      (counts_.first_line() == 0 && wordStartsLine)))
    return counts_.Blame(RecordCounts::Failure::Cut, -1, line, plain);
  return plain;
}

std::string FreeFormatReader::NumberToken() {
  std::size_t start = pos_;
  while (pos_ < data_.size() && !IsBlank(data_[pos_]) && !IsLineEnd(data_[pos_]) && data_[pos_] != ',') ++pos_;
  return data_.substr(start, pos_ - start);
}

std::string FreeFormatReader::QuotedText() {
  ++pos_;  // opening quote
  const std::size_t start = pos_;
  while (pos_ < data_.size() && data_[pos_] != '"' && !IsLineEnd(data_[pos_])) ++pos_;
  std::string text = data_.substr(start, pos_ - start);
  if (pos_ < data_.size() && data_[pos_] == '"') ++pos_;
  // Anything between the closing quote and the separator is dropped.
  while (pos_ < data_.size() && data_[pos_] != ',' && !IsLineEnd(data_[pos_])) ++pos_;
  EndItem();
  return text;
}

std::string FreeFormatReader::PlainText() {
  const std::size_t start = pos_;
  while (pos_ < data_.size() && data_[pos_] != ',' && !IsLineEnd(data_[pos_])) ++pos_;
  std::size_t end = pos_;
  while (end > start && IsBlank(data_[end - 1])) --end;
  std::string text = data_.substr(start, end - start);
  EndItem();  // the reader stands at the comma or the line end
  return text;
}

double FreeFormatReader::ReadNumber() {
  SkipBlanksAndLineEnds();
  if (pos_ >= data_.size()) ThrowEndOfData(true);
  const std::size_t start = pos_;
  last_item_ = start;
  if (data_[pos_] == ',') {
    const std::string value = counts_.current() > 0 ? ValueOfRecord(counts_.values() + 1) : std::string("a number");
    throw EmptyItemError(Where(start) + ": empty item where " + value + " was expected", LineAt(start));
  }
  std::string token = data_[pos_] == '"' ? QuotedText() : NumberToken();
  if (pos_ > start && data_[start] != '"') EndItem();
  const std::optional<double> value = ParseNumber(token);
  if (!value) throw DataError(NotANumber(start, token));
  counts_.ValueRead(LineAt(start));
  last_number_ = *value;
  last_was_text_ = false;
  return *value;
}

float FreeFormatReader::ReadSingle() {
  SkipBlanksAndLineEnds();
  const std::size_t start = pos_;
  const double v = ReadNumber();
  if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
    throw DataError(Where(start) + ": " + NameOfLast() + QuotedItem(ItemAt(start)) + " is too large for single precision");
  }
  return static_cast<float>(v);
}

std::int16_t FreeFormatReader::ReadInt16() {
  SkipBlanksAndLineEnds();
  const std::size_t start = pos_;
  const double v = ReadNumber();
  const double whole = std::nearbyint(v);  // halves to even
  if (!(whole >= -32768.0 && whole <= 32767.0)) {
    throw DataError(Where(start) + ": " + NameOfLast() + QuotedItem(ItemAt(start)) + " is outside -32768..32767");
  }
  return static_cast<std::int16_t>(whole);
}

std::int16_t FreeFormatReader::ReadWhole() {
  const std::int16_t value = ReadInt16();
  if (last_number_ != static_cast<double>(value))
    throw DataError(Where(last_item_) + ": " + QuotedItem(ItemAt(last_item_)) + " is not a whole number");
  return value;
}

std::string FreeFormatReader::ReadText() {
  SkipBlanks();
  if (pos_ >= data_.size()) ThrowEndOfData();
  value_before_text_ = last_item_;
  text_after_text_ = last_was_text_;
  last_was_text_ = true;
  last_item_ = pos_;
  std::string text = data_[pos_] == '"' ? QuotedText() : PlainText();
  NoteRecord(text);
  return text;
}

Value FreeFormatReader::ReadValue() {
  SkipBlanksAndLineEnds();
  if (pos_ >= data_.size()) ThrowEndOfData(true);
  last_item_ = pos_;
  if (data_[pos_] == ',') {
    ++pos_;
    return Value();
  }
  if (data_[pos_] == '"') return Value(QuotedText());
  const std::size_t start = pos_;
  const std::string token = NumberToken();
  if (const std::optional<double> number = ParseNumber(token)) {
    EndItem();
    last_was_text_ = false;
    return Value(*number);
  }
  pos_ = start;
  return Value(PlainText());
}

std::string FreeFormatReader::ReadLine() {
  if (pos_ >= data_.size()) ThrowEndOfData();
  const std::size_t start = pos_;
  last_item_ = start;
  while (pos_ < data_.size() && !IsLineEnd(data_[pos_])) ++pos_;
  std::string line = data_.substr(start, pos_ - start);
  SkipLineEnd();
  return line;
}

bool FreeFormatReader::SkipEmptyLine() {
  std::size_t at = pos_;
  while (at < data_.size() && IsBlank(data_[at])) ++at;
  if (at >= data_.size() || !IsLineEnd(data_[at])) return false;
  pos_ = at;
  SkipLineEnd();
  return true;
}

int FreeFormatReader::NumbersAhead() const {
  int count = 0;
  std::size_t at = pos_;
  while (true) {
    while (at < data_.size() && (IsBlank(data_[at]) || IsLineEnd(data_[at]))) ++at;
    std::size_t end = at;
    while (end < data_.size() && !IsBlank(data_[end]) && !IsLineEnd(data_[end]) && data_[end] != ',') ++end;
    if (end == at || !ParseNumber(data_.substr(at, end - at))) return count;
    ++count;
    at = end;
    while (at < data_.size() && IsBlank(data_[at])) ++at;
    if (at < data_.size() && data_[at] == ',') ++at;
  }
}

bool FreeFormatReader::AtEnd() const {
  for (std::size_t i = pos_; i < data_.size(); ++i) {
    if (!IsBlank(data_[i]) && !IsLineEnd(data_[i])) return false;
  }
  return true;
}

void FreeFormatReader::ExpectEnd(const std::string& last) const {
  std::size_t at = pos_;
  while (at < data_.size() && (IsBlank(data_[at]) || IsLineEnd(data_[at]))) ++at;
  if (at >= data_.size()) return;
  throw DataError(Where(at) + ": the data go on after " + last + ": " + QuotedItem(LineText(at)) +
                  " is a line too many (a line doubled, or a count too small)");
}

std::string FreeFormatReader::ReadIdentifier(int othersValues) { return ReadIdentifierOf(0, othersValues); }

std::string FreeFormatReader::ReadIdentifierOf(int record, int othersValues) {
  std::string identifier = ReadText();
  CheckIdentifier(identifier, othersValues, record);
  return identifier;
}

std::string FreeFormatReader::LineText(std::size_t at) const {
  std::size_t begin = std::min(at, data_.size());
  while (begin > 0 && !IsLineEnd(data_[begin - 1])) --begin;
  std::size_t end = begin;
  while (end < data_.size() && !IsLineEnd(data_[end])) ++end;
  return data_.substr(begin, end - begin);
}

std::string FreeFormatReader::RecordOfIdentifier(const std::string& identifier) const {
  // The identifier's own record number, "(14)", where it stands after the values that ran over.
  for (std::size_t open = identifier.find('('); open != std::string::npos; open = identifier.find('(', open + 1)) {
    std::size_t close = open + 1;
    while (close < identifier.size() && identifier[close] >= '0' && identifier[close] <= '9') ++close;
    if (close > open + 1 && close < identifier.size() && identifier[close] == ')')
      return "record " + identifier.substr(open, close - open + 1);
  }
  return RecordAfterLast();
}

bool FreeFormatReader::RecordFollows(int record) const {
  std::size_t at = pos_;
  while (at < data_.size() && (IsBlank(data_[at]) || IsLineEnd(data_[at]))) ++at;
  return at < data_.size() && RecordMarkIn(LineText(at)) == record;
}

std::string FreeFormatReader::RecordAfterLast() const {
  return last_record_.empty() ? std::string("the record") : "the record after record " + last_record_;
}

void FreeFormatReader::CheckIdentifier(const std::string& identifier, int othersValues, int record) const {
  const int line = LineAt(last_item_);
  const std::string where = "line " + std::to_string(line) + ": ";
  const std::string own = record > 0 ? "record " + Mark(record) : RecordOfIdentifier(identifier);
  // At the end of the record being read, a count that sizes it may answer for the fault.
  const bool counted = record > 0 && counts_.current() == record;
  const auto fail = [&](RecordCounts::Failure failure, int found, const std::string& plain) {
    throw DataError(counted ? counts_.Blame(failure, found, line, plain) : plain);
  };
  if (const int others = NumbersBeforeMark(identifier); others > 0 && others < othersValues) {
    throw DataError(where + own + " holds " + std::to_string(others) + " values after its own where it takes " +
                    std::to_string(othersValues) + " or none: a value of the record is missing, or one too many");
  }
  const std::string number = NumberBeforeIdentifier(identifier, othersValues);
  if (number.empty()) {
    const int named = RecordNamed(identifier);
    // Another record's line where this one's should end: this one out of place when its own line
    // comes next, else not there at all.
    if (record > 0 && named >= 0 && named != record)
      fail(RecordFollows(record) ? RecordCounts::Failure::Misplaced : RecordCounts::Failure::Absent, named,
           where + "record " + Mark(named) + " stands where record " + Mark(record) +
               " should end: a line is missing, doubled, joined or out of place");
    if (const int next = SecondRecordNamed(identifier); named >= 0 && next >= 0)
      throw DataError(where + "record " + Mark(named) + " runs on into record " + Mark(next) +
                      " on the same line: a line end is missing");
    return;
  }
  const int valuesLine = LineAt(value_before_text_);
  const std::string found = QuotedItem(number);
  const int foundRecord = RecordMarkIn(identifier);
  if (line != valuesLine && !text_after_text_) {
    // The values ended their line and the identifier read took the next one. (A record that takes
    // no value at all has its identifier read right after the last one: the number on its line is
    // one value too many.)
    fail(RecordCounts::Failure::Cut, foundRecord,
         "line " + std::to_string(valuesLine) + ": " + (record > 0 ? own : RecordAfterLast()) +
             " ends without its identifier: line " + std::to_string(line) + " begins with " + found +
             " where the identifier should stand");
  }
  const std::string comma = DecimalCommaNote(LineText(last_item_));
  const std::string plain = where + own + " holds more values than it takes: " + found +
                            " stands where its identifier should begin" + comma;
  // A decimal comma, not the count, split a value in two.
  if (!comma.empty()) throw DataError(plain);
  fail(RecordCounts::Failure::Cut, foundRecord, plain);
}

void FreeFormatReader::Read(std::int16_t& into) {
  into = ReadInt16();
  KeepWhole(into, last_number_);
}

void FreeFormatReader::KeepWhole(const std::int16_t& value, double typed) {
  Keep(value);
  if (typed != static_cast<double>(value))
    fractions_[&value] = typed;
  else
    fractions_.erase(&value);
}

std::optional<double> FreeFormatReader::FractionOf(const std::int16_t& value) const {
  const auto found = fractions_.find(&value);
  if (found == fractions_.end()) return std::nullopt;
  return found->second;
}

int FreeFormatReader::Line() const { return LineAt(pos_); }

int FreeFormatReader::LineOf(const void* value) const {
  const auto found = lines_.find(value);
  return found == lines_.end() ? 0 : found->second;
}

void FreeFormatReader::NoteRecord(const std::string& text) {
  // A record identifier begins with its number in parentheses: " (11) E".
  if (text.size() < 3 || text[0] != '(') return;
  std::size_t close = 1;
  while (close < text.size() && text[close] >= '0' && text[close] <= '9') ++close;
  if (close > 1 && close < text.size() && text[close] == ')') last_record_ = text.substr(0, close + 1);
}

int FreeFormatReader::LineAt(std::size_t at) const { return line_counter_.LineAt(data_, at); }

}  // namespace pave
