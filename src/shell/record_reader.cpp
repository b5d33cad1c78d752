#include "shell/record_reader.h"

#include <algorithm>
#include <cmath>

#include "common/data_set_title.h"
#include "common/fixed_table.h"
#include "common/number_format.h"

namespace pave {

std::string RecordReader::Where() const {
  std::string where = set_ > 0 ? "data set" + Str(set_) : std::string("the start of the file");
  if (!record_.empty()) where += ", record " + record_;
  return where;
}

void RecordReader::Fail(const std::string& reason) const { throw RecordReadError(Where(), reason); }

template <class F>
auto RecordReader::Guard(F f) -> decltype(f()) {
  try {
    return f();
  } catch (const EmptyItemError& e) {
    Fail("line " + std::to_string(e.line()) + ": empty item where " + ValueName(static_cast<int>(lines_.size()) + 1) +
         " was expected");
  } catch (const DataEndError&) {
    // After values of the record (a value's own end is told by GuardValue): its identifier.
    if (!lines_.empty()) Fail("the file ends where the record's identifier should stand");
    Fail("the file ends before this record");
  } catch (const DataError& e) {
    Fail(e.what());
  } catch (const TableIndexError& e) {
    Fail(e.what());
  }
}

template <class F>
auto RecordReader::GuardValue(F f) -> decltype(f()) {
  return Guard([&] {
    try {
      return f();
    } catch (const DataEndError&) {
      // Within the record: the value that is missing.
      if (!lines_.empty()) Fail("the file ends where " + ValueName(static_cast<int>(lines_.size()) + 1) + " was expected");
      throw;
    }
  });
}

namespace {

// The number of the record that a record's name begins with ("(16) NR of load group 1" is record
// (16)); 0 when it begins otherwise.
int NumberOfRecord(const std::string& record) {
  const std::size_t open = record.find_first_not_of(' ');
  if (open == std::string::npos || record[open] != '(') return 0;
  int number = 0;
  std::size_t at = open + 1;
  for (; at < record.size() && record[at] >= '0' && record[at] <= '9' && number < 10000; ++at)
    number = number * 10 + (record[at] - '0');
  return at < record.size() && record[at] == ')' ? number : 0;
}

// The names of the values of a record as its name gives them ("(5) NL NZ ICL NSTD NUNIT" gives NL,
// NZ, ICL, NSTD and NUNIT; "(17) RC of load group 1" gives RC, the name of every item of its list):
// the words after its mark, up to "of".
std::string ValueNames(const std::string& record) {
  std::vector<std::string> names;
  std::size_t at = record.find(')');
  while (at != std::string::npos) {
    const std::size_t begin = record.find_first_not_of(' ', at + 1);
    if (begin == std::string::npos) break;
    at = record.find(' ', begin);
    const std::string word = record.substr(begin, at == std::string::npos ? std::string::npos : at - begin);
    if (word == "of") break;
    names.push_back(word);
  }
  if (names.size() == 1) return "* " + names.front();
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : " ") + name;
  return joined;
}

}  // namespace

std::string RecordReader::ValueName(int item) const {
  const std::string name = RecordValueName(names_, item);
  const std::string of = " of record " + record_.substr(0, record_.find(')') + 1);
  return (name.empty() ? "value " + std::to_string(item) : name) + of;
}

void RecordReader::Record(std::string record, std::string names) {
  record_ = std::move(record);
  names_ = names.empty() ? ValueNames(record_) : std::move(names);
  lines_.clear();
  // A record's identifier met where a value of it should stand is told as the record ending early,
  // naming the value that is missing.
  in_.BeginRecord(NumberOfRecord(record_), names_);
}

Value RecordReader::ReadNumberValue() { return Value(ReadNumber()); }
Value RecordReader::ReadValue() { return Noted(GuardValue([&] { return in_.ReadValue(); })); }
double RecordReader::ReadNumber() { return Noted(GuardValue([&] { return in_.ReadNumber(); })); }
float RecordReader::ReadSingle() { return Noted(GuardValue([&] { return in_.ReadSingle(); })); }
std::int16_t RecordReader::ReadInt16() { return Noted(GuardValue([&] { return in_.ReadWhole(); })); }
std::string RecordReader::ReadText() { return Guard([&] { return in_.ReadText(); }); }
std::string RecordReader::ReadIdentifier() {
  return Guard([&] { return in_.ReadIdentifierOf(NumberOfRecord(record_)); });
}
std::string RecordReader::ReadAnyIdentifier() { return Guard([&] { return in_.ReadIdentifier(); }); }

int RecordReader::NumbersAhead() const { return in_.NumbersAhead(); }

int RecordReader::LineOfValue(int item) const {
  if (lines_.empty()) return in_.LastLine();
  return lines_[static_cast<std::size_t>(std::clamp(item, 1, static_cast<int>(lines_.size())) - 1)];
}

void RecordReader::FailAt(int item, const std::string& reason) const {
  Fail("line " + std::to_string(LineOfValue(item)) + ": " + reason);
}

void RecordReader::ExpectEnd(const std::string& last) {
  try {
    in_.ExpectEnd(last);
  } catch (const DataError& e) {
    throw RecordReadError("the end of the file", e.what());
  }
}
std::string RecordReader::ReadTitle() {
  // The whole line, whatever it holds: a title line lost, or a line before it doubled, shows where
  // the records after it stop fitting.
  return TitleAsWritten(Guard([&] { return in_.ReadLine(); }));
}

int RecordReader::CheckCount(const std::string& name, double value, int low, int high, int item) const {
  if (!(value >= low && value <= high) || std::floor(value) != value) {
    const std::string reason = name + " is " + BareStr(value) + ", which is not a whole number from " +
                               BareStr(static_cast<long>(low)) + " to " + BareStr(static_cast<long>(high));
    if (item > 0) FailAt(item, reason);
    Fail(reason);
  }
  return static_cast<int>(value);
}

int RecordReader::ReadCount(const std::string& name, int low, int high) {
  const double value = ReadNumber();
  return CheckCount(name, value, low, high, static_cast<int>(lines_.size()));
}

std::string IncompleteReadMessage(const std::string& file, const RecordReadError& error) {
  const std::string& reason = error.reason();
  // A reason that ends in a unit ("in.") has its stop already.
  return "The file " + file + " could not be read completely: " + error.where() + ": " + reason +
         (!reason.empty() && reason.back() == '.' ? "" : ".") + "  What was read before it is kept.  Please correct the file or check the data before saving.";
}

}  // namespace pave
