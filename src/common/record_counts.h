// The counts that size the records of a data file, kept as the file is read: how many values a
// record's list holds (NR the radial coordinates of record (17)) and how many times a record stands
// (NPY records (11)). When the reading fails where a list runs short or long, or where a record is
// missing or one too many, the fault lies in the count as often as in the lines that follow it, so
// the message names the count, its value and its line first, and then what stands in the file.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace pave {

// The name of value `item` (from 1) of a record whose values `names` names as its identifier does:
// its own values first, then, after a "*", the values that stand once for each item of its list,
// numbered by the item ("XW YW * XPT YPT": XW, YW, XPT 1, YPT 1, XPT 2 ...; "* TH": TH 1, TH 2 ...).
// Empty when `names` names none at that place.
std::string RecordValueName(std::string_view names, int item);

class RecordCounts {
 public:
  // A new problem: the counts read before hold no more, but the repeat count of `keep` (that of the
  // problems' titles) when given.
  void Forget(int keep = 0);
  // The list of `record` holds `value` items of `per` values each, after `before` values of its own,
  // as the count `name` on line `line` says (NPT: record (20) holds XW, YW, then NPT pairs).
  void List(int record, const std::string& name, double value, int line, int per = 1, int before = 0);
  // `record` stands `value` times from here on, as the count `name` on line `line` says.
  void Repeat(int record, const std::string& name, double value, int line);
  // The next record read; its values are counted from 0. `names` names its values for the messages
  // of a reading that fails in it (RecordValueName); empty when they go unnamed.
  void Begin(int record, std::string_view names = {});
  void ValueRead(int line);  // a value of the record, read from `line`
  int current() const { return current_; }
  int values() const { return values_; }  // the values of the record being read so far
  // The line of the first value of the record being read (0 before one).
  int first_line() const { return first_line_; }
  // The name of value `item` (from 1) of the record being read, as Begin was given them; empty when
  // none was given for it.
  std::string ValueName(int item) const { return RecordValueName(names_, item); }

  // How a reading failed in the record being read.
  enum class Failure {
    Cut,        // its values ended early (an identifier or the data end), or ran on past their end
    Misplaced,  // its identifier is that of another record, and its own line comes next
    Absent,     // its identifier is that of another record, and its own line is nowhere next
  };
  // The message of a reading that failed in the record being read (a list run short or long, a record
  // missing or one too many) with the count that answers for it named first: "line 13: NR (3) asks
  // for 3 values of record (17), and line 14 holds 1: " and `plain`; `plain` itself when no count
  // does. `found`: the record whose identifier stands at the place (-1: none); `line`: its line.
  std::string Blame(Failure failure, int found, int line, const std::string& plain) const;

 private:
  struct Count {
    std::string name;
    double value = 0;
    int line = 0;
    int per = 1, before = 0;  // the values of a list: `before` of its own, then `per` an item
  };
  std::string Lead(const Count& count, const std::string& what) const;

  std::unordered_map<int, Count> lists_, repeats_;
  std::unordered_map<int, int> seen_;  // records begun since their repeat count was set
  int current_ = 0;
  std::string names_;
  int values_ = 0;
  int first_line_ = 0;
};

}  // namespace pave
