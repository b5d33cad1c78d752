// Reading an editor's data file record by record (both input editors use it for File Old): the
// free-format items of the file, with the data set and the record being read kept at hand, so that
// a read that fails can tell the user where (file, data set, record) and why. Counts are read as
// whole numbers inside their index range before anything is indexed with them.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/free_format_reader.h"
#include "common/value.h"

namespace pave {

// A read that could not be done; where() names the data set and record ("data set 2, record
// (11) E"), reason() what went wrong.
class RecordReadError : public std::runtime_error {
 public:
  RecordReadError(std::string where, std::string reason)
      : std::runtime_error(where + ": " + reason), where_(std::move(where)), reason_(std::move(reason)) {}
  const std::string& where() const { return where_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string where_;
  std::string reason_;
};

// The message for a file that is not a data file of the editor.
inline constexpr const char* kWrongFileMessage =
    "Input file is wrong.  Please click File & Old again and select a different file.";

// A file whose structure is wrong: the message is shown as it stands, and the editor is left
// without a loaded file.
class FileRejected : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RecordReader {
 public:
  explicit RecordReader(FreeFormatReader& in) : in_(in) {}

  // The data set now read (0 before the first) and the record now read ("(11) E").
  void DataSet(int set) { set_ = set; }
  // `names` names the record's values as RecordValueName takes them ("XW YW * XPT YPT"); when empty
  // they are the words of `record` after its mark, up to "of": one word names every item of a list
  // ("(6) TH": TH 1, TH 2 ...), several the record's own values ("(14) CR CP").
  void Record(std::string record, std::string names = {});
  std::string Where() const;

  Value ReadNumberValue();      // a number as read; an item that is no number fails the read
  Value ReadValue();            // a number as read, or else a text item (to the next comma or line end)
  double ReadNumber();
  float ReadSingle();
  std::int16_t ReadInt16();     // a whole number: one typed with a fraction fails the read, not rounded
  std::string ReadText();       // a text item
  // Record (2), the title: the whole line without the blanks around it, whatever it holds (numbers,
  // record marks, a double quote). A title that holds a comma is thus taken as the file holds it (not
  // cut short, and the records after it read as they stand), and the editor refuses it until it is
  // corrected. A title line lost, or a line before it doubled, fails the read where the records
  // after it stop fitting.
  std::string ReadTitle();
  // The record's identifier, as read (leading blanks skipped). Where it names a record by its number,
  // that is the record being read (the one Record named): the identifier of another record, or of
  // two on one line, fails the read naming the line (FreeFormatReader::ReadIdentifierOf).
  std::string ReadIdentifier();
  // The same, but that it may name another record: for a record whose own check of its identifier
  // says what the file is.
  std::string ReadAnyIdentifier();
  // The count of numbers that stand next in the file before an item that is not one (the numbers of
  // a record before its identifier), read or not.
  int NumbersAhead() const;
  // The line of value `item` (counted from 1) of the record being read, as far as it was read.
  int LineOfValue(int item) const;
  // Fails the read with `reason`, naming the line of value `item` of the record being read.
  [[noreturn]] void FailAt(int item, const std::string& reason) const;
  // The data end after the last data set: anything else fails the read, naming its line.
  void ExpectEnd(const std::string& last);

  // A count: a whole number from `low` to `high`; otherwise the read fails, naming the count and its
  // line.
  int ReadCount(const std::string& name, int low, int high);
  // The same test on a count already read: value `item` (counted from 1) of the record being read,
  // whose line the failure names; 0 for a count of a record read before, named without a line.
  int CheckCount(const std::string& name, double value, int low, int high, int item = 0) const;

  [[noreturn]] void Fail(const std::string& reason) const;

 private:
  // How a message names value `item` (counted from 1) of the record being read: "NZ of record (5)",
  // "TH 2 of record (6)", or else "value 3 of record (20)".
  std::string ValueName(int item) const;
  template <class F>
  auto Guard(F f) -> decltype(f());
  // The same for the read of a value of the record: where the file ends there, the value is named.
  template <class F>
  auto GuardValue(F f) -> decltype(f());

  template <class T>
  T Noted(T value) {
    lines_.push_back(in_.LastLine());
    return value;
  }

  FreeFormatReader& in_;
  int set_ = 0;
  std::string record_;
  std::string names_;       // the names of its values (RecordValueName)
  std::vector<int> lines_;  // the lines of the values of the record being read
};

// The message that tells the user a file could not be read completely.
std::string IncompleteReadMessage(const std::string& file, const RecordReadError& error);

}  // namespace pave
