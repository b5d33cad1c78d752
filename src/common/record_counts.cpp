#include "common/record_counts.h"

#include <algorithm>
#include <vector>

#include "common/number_format.h"

namespace pave {

std::string RecordValueName(std::string_view names, int item) {
  std::vector<std::string> own, each;
  bool listed = false;
  std::size_t at = 0;
  while (at < names.size()) {
    const std::size_t begin = names.find_first_not_of(' ', at);
    if (begin == std::string_view::npos) break;
    const std::size_t end = std::min(names.find(' ', begin), names.size());
    const std::string word(names.substr(begin, end - begin));
    if (word == "*") {
      listed = true;
    } else {
      (listed ? each : own).push_back(word);
    }
    at = end;
  }
  if (item < 1) return std::string();
  if (item <= static_cast<int>(own.size())) return own[static_cast<std::size_t>(item - 1)];
  if (each.empty()) return std::string();
  const int k = item - static_cast<int>(own.size()) - 1, per = static_cast<int>(each.size());
  return each[static_cast<std::size_t>(k % per)] + " " + std::to_string(k / per + 1);
}

namespace {

std::string Mark(int record) { return "(" + std::to_string(record) + ")"; }

std::string Ordinal(int n) {
  const int last = n % 10, tens = n % 100;
  const char* suffix = (tens >= 11 && tens <= 13) ? "th" : last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
  return std::to_string(n) + suffix;
}

}  // namespace

void RecordCounts::Forget(int keep) {
  const auto count = repeats_.find(keep);
  const bool kept = count != repeats_.end();
  const Count held = kept ? count->second : Count{};
  const int seen = kept ? seen_[keep] : 0;
  lists_.clear();
  repeats_.clear();
  seen_.clear();
  if (kept) {
    repeats_[keep] = held;
    seen_[keep] = seen;
  }
  current_ = values_ = first_line_ = 0;
  names_.clear();
}

void RecordCounts::List(int record, const std::string& name, double value, int line, int per, int before) {
  lists_[record] = {name, value, line, per, before};
}

void RecordCounts::Repeat(int record, const std::string& name, double value, int line) {
  repeats_[record] = {name, value, line};
  seen_[record] = 0;
}

void RecordCounts::Begin(int record, std::string_view names) {
  current_ = record;
  names_ = std::string(names);
  values_ = first_line_ = 0;
  if (repeats_.count(record) != 0) ++seen_[record];
}

void RecordCounts::ValueRead(int line) {
  if (values_++ == 0) first_line_ = line;
}

std::string RecordCounts::Lead(const Count& count, const std::string& what) const {
  return "line " + std::to_string(count.line) + ": " + count.name + " (" + BareStr(count.value) + ") " + what;
}

std::string RecordCounts::Blame(Failure failure, int found, int line, const std::string& plain) const {
  const std::string at = ", and line " + std::to_string(line) + " holds ";
  if (found > 0 && found != current_) {
    // A record that its count has had in full: one too many.
    const auto count = repeats_.find(found);
    const auto seen = seen_.find(found);
    if (count != repeats_.end() && seen != seen_.end() && seen->second >= count->second.value && seen->second > 0)
      return Lead(count->second, "asks for " + std::to_string(seen->second) + " records " + Mark(found)) + at +
             "one more: " + plain;
    // A record whose count asks for none of it.
    for (const auto* counts : {&lists_, &repeats_}) {
      const auto none = counts->find(found);
      if (none != counts->end() && none->second.value <= 0)
        return Lead(none->second, "asks for no record " + Mark(found)) + at + "one: " + plain;
    }
  }
  // A repetition of the record being read that is not there.
  if (current_ > 0 && found != current_) {
    const auto count = repeats_.find(current_);
    const auto seen = seen_.find(current_);
    if (count != repeats_.end() && seen != seen_.end() && seen->second >= 1)
      return Lead(count->second, "asks for " + (seen->second == 1 ? std::string() : "a " + Ordinal(seen->second) + " ") +
                                     "record " + Mark(current_) + ", which is not there") +
             ": " + plain;
  }
  // The list of the record being read runs short or long, or is not there at all; a list read in full
  // that ends with another record's identifier is no fault of its count (two lines swapped, an
  // identifier mistyped) unless the record is not there at all.
  const auto count = lists_.find(current_);
  if (current_ <= 0 || count == lists_.end()) return plain;
  const Count& list = count->second;
  const double wanted = list.before + list.per * list.value;
  const std::string asks =
      "asks for " + BareStr(wanted) + (wanted == 1 ? " value" : " values") + " of record " + Mark(current_);
  const std::string absent = Lead(list, asks + ", which is not there") + ": " + plain;
  if (failure != Failure::Cut && values_ == wanted) {
    // All its values taken from the line of another record, whose own line is nowhere next (the count
    // of a record that the file leaves out): the record is not there at all.
    if (failure == Failure::Absent && first_line_ == line && wanted > 0) return absent;
    return plain;
  }
  // None of the record read: it is not there at all.
  if (values_ == 0 && wanted > 0) return absent;
  const std::string held = values_ < wanted ? std::to_string(values_) : std::string("more");
  return Lead(list, asks) + at + held + ": " + plain;
}

}  // namespace pave
