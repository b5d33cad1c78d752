// Free-format reading of the data files, the graph files and "DataPath": leading blanks are skipped;
// a number ends at a blank, a comma or the end of a line; a text item (a title, an identifier) runs
// from its first non-blank character to the next comma or the end of the line; line ends otherwise
// separate items like blanks. CR LF, LF and CR line ends are accepted.
//
// Each item consumes its separator: the blanks after it and then one comma, or else the line end
// that follows. So a number that ends a line leaves the reader at the start of the next line, and a
// text read there takes that line (an empty line reads as an empty text, never as the next line).
// A text item that begins with a double quote runs to the closing quote. A Ctrl-Z ends the data; a
// leading UTF-8 byte-order mark is skipped.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "common/line_counter.h"
#include "common/record_counts.h"
#include "common/value.h"

namespace pave {

// A read that cannot be done: the file cannot be opened, the end of the data is reached, an item is
// not a number, or a number does not fit its type. Programs turn it into their data-error message.
// what() says where: "line 10: "74x000" is not a number", "line 14: the data end after record (9),
// where more data were expected", "/data/X.DAT does not exist", "/data/X.DAT holds no data".
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// The DataError of an empty item (nothing before a comma) where a number was expected, on `line`.
class EmptyItemError : public DataError {
 public:
  EmptyItemError(const std::string& what, int line) : DataError(what), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};
// The DataError of data that end where more were expected.
class DataEndError : public DataError {
 public:
  using DataError::DataError;
};

// An item of a file as a message quotes it, within its double quotes: a control character (a NUL, a
// tab, an escape) shown as "?", and a long item cut to its first 40 characters and "...", so that a
// message stays one readable line whatever the file holds.
std::string QuotedItem(const std::string& item);
// The same without the quotes, cut to its first `longest` characters.
std::string ShownItem(const std::string& item, std::size_t longest);

class FreeFormatReader {
 public:
  explicit FreeFormatReader(std::string content);
  // Reads the whole file; throws DataError when it cannot be opened or is not a regular file.
  static FreeFormatReader FromFile(const std::filesystem::path& path);

  // Next item as a number; throws DataError at the end of the data or when the item is not a number.
  double ReadNumber();
  float ReadSingle();            // ReadNumber rounded to single precision; DataError beyond its range
  // ReadNumber rounded to a whole number (halves to the even number, 2.5 -> 2); DataError outside
  // -32768..32767.
  std::int16_t ReadInt16();
  // ReadInt16 of an item that must be typed whole: one typed with a fraction, which ReadInt16 would
  // round, is a DataError too ("line 3: "1.5" is not a whole number").
  std::int16_t ReadWhole();
  // Next text item: from its first non-blank character to the next comma or the end of the line
  // (the comma is consumed, trailing blanks removed). Throws DataError at the end of the data.
  std::string ReadText();
  // Reads one record identifier (a text item). An identifier that begins with a number is no
  // identifier: the line held more values than its record takes (a decimal comma splits one value
  // into two), or the record ended without its identifier and the reading ran on to the next line.
  // Either way every value after the place is out of step, so it throws DataError naming the line,
  // the record and what stands there. `othersValues` numbers at its start are taken as part of it:
  // values of the record that other programs read and this one leaves.
  // Those values stand all of them or none: a part of them shows a value of the record lost (or one
  // too many), which the reading would otherwise take from them.
  std::string ReadIdentifier(int othersValues = 0);
  // Reads one record identifier, checked as ReadIdentifier does, and drops it.
  void SkipIdentifier(int othersValues = 0) { (void)ReadIdentifier(othersValues); }
  // The same for the identifier that ends record (`record`), held also against that record: one that
  // names another record by its number ("(17) RC" where record (16) ends: a line lost, doubled or out
  // of place) or that runs on into a second record (numbers and a second record's mark after it: two
  // lines joined into one) is a DataError naming the line and both records. An identifier that names
  // no record is taken as it stands; words after its name are part of it, marks among them too.
  std::string ReadIdentifierOf(int record, int othersValues = 0);
  void EndRecord(int record, int othersValues = 0) { (void)ReadIdentifierOf(record, othersValues); }
  // The checks of ReadIdentifierOf (of ReadIdentifier when `record` is 0) on the text item just read by
  // ReadText, for a record whose own format check of its identifier comes first.
  void CheckIdentifier(const std::string& identifier, int othersValues = 0, int record = 0) const;
  // Next item as a Value: a number when the item up to a blank, comma or line end reads as one,
  // else a text item (to the next comma or line end); an empty item before a comma is empty.
  Value ReadValue();

  // The rest of the current line as it stands (blanks kept, no line end), then the reader stands at
  // the start of the next line. Throws DataError when nothing at all remains (Eof).
  std::string ReadLine();

  // Passes over the current line when nothing but blanks stands on it (the empty line a writer puts
  // for an empty list); true when it did. A line holding anything else is left as it is.
  bool SkipEmptyLine();

  // True when only blanks and line ends remain.
  bool AtEnd() const;
  // The count of numbers that stand next before an item that is not one, or the end of the data.
  int NumbersAhead() const;
  // The counts that size the records read (RecordCounts): a reading that fails where a list runs
  // short or long, or a record is missing or one too many, names the count that asked for it first.
  RecordCounts& Counts() { return counts_; }
  // The record whose values are read next (for the messages of a reading that fails in it), and the
  // names of its values (RecordValueName: "CR CP", "XW YW * XPT YPT"), by which a value that is
  // missing, empty or beyond the range of its type is named.
  void BeginRecord(int record, std::string_view names = {}) { counts_.Begin(record, names); }
  // The data end here, after `last` (the last record the file declares): anything but blanks and line
  // ends is a DataError naming its line and what stands there, a line doubled or a count too small.
  void ExpectEnd(const std::string& last) const;
  // True when nothing at all remains, not even a line end.
  bool Eof() const { return pos_ >= data_.size(); }
  // 1-based line number of the reading position, for messages.
  int Line() const;
  // The line of the last item read (1 before the first), and that item as the file has it: the place
  // a check of a value read earlier names.
  int LastLine() const { return LineAt(last_item_); }
  std::string LastItem() const { return ItemAt(last_item_); }

  // Reads the next number into `into` (in the precision of its type) and keeps the line it stands
  // in, for a check of that value made later to name.
  void Read(float& into) {
    into = ReadSingle();
    Keep(into);
  }
  void Read(double& into) {
    into = ReadNumber();
    Keep(into);
  }
  void Read(std::int16_t& into);
  // Keeps the line of the last item read as that of `value`, which was read from it another way.
  template <class T>
  void Keep(const T& value) { lines_[&value] = LastLine(); }
  // The line a value was read from by Read (or kept by Keep); 0 for a value not read so.
  int LineOf(const void* value) const;
  // Keeps the line of `from`, read by Read, as that of `to`, where the value was moved after reading.
  void KeepMoved(const void* from, const void* to) { lines_[to] = LineOf(from); }
  // A 16-bit whole number read by Read holds the typed number rounded; the number as typed when it
  // was not whole ("12.5", "1E-45"), for a check to refuse; nothing for a whole number.
  std::optional<double> FractionOf(const std::int16_t& value) const;
  // Keeps the line of the last item read, and `typed`, the number as the file has it, for the whole
  // number `value` that was read from it another way and rounded (for LineOf and FractionOf).
  void KeepWhole(const std::int16_t& value, double typed);

 private:
  void SkipBlanks();
  void SkipBlanksAndLineEnds();
  void SkipLineEnd();
  void EndItem();  // blanks, then one comma or one line end
  std::string NumberToken();
  std::string QuotedText();
  std::string PlainText();
  int LineAt(std::size_t at) const;
  std::string Where(std::size_t at) const;
  // "CP of record (14)": value `item` of the record being read, by its name when it has one.
  std::string ValueOfRecord(int item) const;
  // "NUNIT ": the name of the value just read, and a blank, when it has one.
  std::string NameOfLast() const;
  std::string ItemAt(std::size_t at) const;  // the item's text from `at` to its separator
  // Where the data end, for the message; `value`: a value of the record was to be read there.
  std::string EndOfData(bool value) const;
  // Throws DataEndError where the data end, with the count that asked for more named first.
  [[noreturn]] void ThrowEndOfData(bool value = false) const;
  // The message of an item read as a number that is not one: a record's identifier where a value of
  // the record being read should stand, or another item.
  std::string NotANumber(std::size_t at, const std::string& token) const;
  std::string LineText(std::size_t at) const;  // the line that holds `at`, without its line end
  std::string RecordOfIdentifier(const std::string& identifier) const;
  std::string RecordAfterLast() const;  // "the record after record (8)": the one being read
  // Whether the next line that holds anything bears the mark of record `record`.
  bool RecordFollows(int record) const;
  void NoteRecord(const std::string& text);  // keeps the number of a record identifier read

  std::string data_;
  std::size_t pos_ = 0;
  bool cut_at_ctrl_z_ = false;
  std::string last_record_;  // "(9)": the last record identifier read
  std::size_t last_item_ = 0;  // where the last item read begins
  std::size_t value_before_text_ = 0;  // where the item read before the last text item begins
  bool last_was_text_ = false;         // the last item read was a text item
  bool text_after_text_ = false;       // the last text item came right after another
  double last_number_ = 0;             // the last number read, as typed
  std::unordered_map<const void*, int> lines_;  // the lines of the values read by Read
  std::unordered_map<const void*, double> fractions_;  // whole numbers read by Read, typed with a fraction
  // Counts the line ends up to the places asked for as the reader moves on: asking for the line of
  // each item costs the distance from the last place asked for, not a count from the file's start.
  mutable LineCounter line_counter_;
  std::string name_;           // the file read, when it was read from one
  RecordCounts counts_;
};

}  // namespace pave
