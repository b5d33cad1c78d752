// The checks of a data file's records that no single value shows: the identifier that ends a record
// names that record and no other, the editor's codes of a record stand all of them or none, the data
// end after the last record, a line of data does not stand for a title; a count that does not fit
// what follows it is named first at its line; and the rules of lists (no item twice, values that
// rise), tried at their limits.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/free_format_reader.h"
#include "common/list_checks.h"

namespace pave {
namespace {

// The message of the DataError that `read` throws on a reader of `text`; "read" when none.
template <class F>
std::string Failure(const std::string& text, F read) {
  FreeFormatReader in(text);
  try {
    read(in);
  } catch (const DataError& e) {
    return e.what();
  }
  return "read";
}

// ---------------------------------------------------------------------------------------------------
// Record identifiers.

struct IdentifierCase {
  const char* name;
  std::string text;  // values of record (16), its identifier, then what follows
  int others;        // the values of other programs that the record may hold before its identifier
  std::string message;
};
void PrintTo(const IdentifierCase& c, std::ostream* os) { *os << c.name; }

class RecordIdentifier : public ::testing::TestWithParam<IdentifierCase> {};

TEST_P(RecordIdentifier, NamesTheRecordItEnds) {
  const IdentifierCase& c = GetParam();
  EXPECT_EQ(Failure(c.text,
                    [&c](FreeFormatReader& in) {
                      in.ReadNumber();
                      in.EndRecord(16, c.others);
                    }),
            c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordIdentifier,
    ::testing::Values(
        IdentifierCase{"ItsOwn", " 1   (16) NR\r\n", 0, "read"},
        IdentifierCase{"NoRecordNamed", " 1   NR\r\n", 0, "read"},
        IdentifierCase{"ANameWithAMarkInIt", " 1   (16) NR GAMA(1)\r\n", 0, "read"},
        // An identifier is one text to the end of its line: words after its name, marks among them too.
        IdentifierCase{"WordsAndAMarkAfterItsName", " 1   (16) NR as in (5) below\r\n", 0, "read"},
        IdentifierCase{"AMarkAtTheEndOfItsWords", " 1   (16) NR see (17)\r\n", 0, "read"},
        IdentifierCase{"AnotherRecords", " 1   (17) RC\r\n", 0,
                       "line 1: record (17) stands where record (16) should end: a line is missing, doubled, joined or "
                       "out of place"},
        IdentifierCase{"TwoRecordsOnALine", " 1   (16) NR 0   (17) RC\r\n", 0,
                       "line 1: record (16) runs on into record (17) on the same line: a line end is missing"},
        IdentifierCase{"TwoRecordsOnALineAfterWords", " 1   (16) NR as in (5) 0   2.5   (17) RC\r\n", 0,
                       "line 1: record (16) runs on into record (17) on the same line: a line end is missing"},
        IdentifierCase{"AllTheOthersValues", " 1  1  2  2 (16) NR\r\n", 3, "read"},
        IdentifierCase{"NoneOfTheOthersValues", " 1  (16) NR\r\n", 3, "read"},
        IdentifierCase{"APartOfTheOthersValues", " 1  2  2 (16) NR\r\n", 3,
                       "line 1: record (16) holds 2 values after its own where it takes 3 or none: a value of the "
                       "record is missing, or one too many"},
        IdentifierCase{"MoreThanTheOthersValues", " 1  1  2  2  7 (16) NR\r\n", 3,
                       "line 1: record (16) holds more values than it takes: \"7\" stands where its identifier should "
                       "begin"}),
    [](const ::testing::TestParamInfo<IdentifierCase>& info) { return std::string(info.param.name); });

TEST(RecordEnd, DataAfterTheLastRecordAreALineTooMany) {
  const auto end = [](FreeFormatReader& in) {
    in.ReadNumber();
    in.EndRecord(1);
    in.ExpectEnd("the last record");
  };
  EXPECT_EQ(Failure(" 1  (1) NPROB\r\n \r\n\r\n", end), "read");
  EXPECT_EQ(Failure(" 1  (1) NPROB\r\n\r\n 1  (1) NPROB\r\n", end),
            "line 3: the data go on after the last record: \" 1  (1) NPROB\" is a line too many (a line doubled, or a "
            "count too small)");
}

TEST(RecordEnd, NumbersAheadCountsTheValuesBeforeTheNextText) {
  FreeFormatReader in(" 1  2\r\n 3,4  (6) NLAYER\r\n");
  EXPECT_EQ(in.NumbersAhead(), 4);
  in.ReadNumber();
  EXPECT_EQ(in.NumbersAhead(), 3);
  FreeFormatReader none("(6) NLAYER\r\n");
  EXPECT_EQ(none.NumbersAhead(), 0);
}

// ---------------------------------------------------------------------------------------------------
// Counts that do not fit what follows them are named first, at their line.

struct CountCase {
  const char* name;
  std::string text;
  std::string message;
};
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

// Reads " n  (16) NR", then record (17) of n values (none, and no record, when n is 0), then record
// (18) of one value: NR sizes the list of record (17).
void ReadCounted(FreeFormatReader& in) {
  double nr = 0;
  in.BeginRecord(16);
  in.Read(nr);
  in.EndRecord(16);
  in.Counts().List(17, "NR", nr, in.LineOf(&nr));
  in.BeginRecord(17);
  for (int i = 1; i <= static_cast<int>(nr); ++i) in.ReadNumber();
  if (nr >= 1) in.EndRecord(17);
  in.BeginRecord(18);
  in.ReadNumber();
  in.EndRecord(18);
}

// Reads " n  (12) NLG", then n records (13) of one value each, then record (14).
void ReadRepeated(FreeFormatReader& in) {
  double nlg = 0;
  in.BeginRecord(12);
  in.Read(nlg);
  in.EndRecord(12);
  in.Counts().Repeat(13, "NLG", nlg, in.LineOf(&nlg));
  for (int g = 1; g <= static_cast<int>(nlg); ++g) {
    in.BeginRecord(13);
    in.ReadNumber();
    in.EndRecord(13);
  }
  in.BeginRecord(14);
  in.ReadNumber();
  in.EndRecord(14);
}

class CountedList : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountedList, NamesTheCountThatDoesNotFit) { EXPECT_EQ(Failure(GetParam().text, ReadCounted), GetParam().message); }

INSTANTIATE_TEST_SUITE_P(
    Cases, CountedList,
    ::testing::Values(
        CountCase{"Fits", " 2  (16) NR\r\n 0   5   (17) RC\r\n 7  (18) X\r\n", "read"},
        CountCase{"TooGreat", " 3  (16) NR\r\n 0   5   (17) RC\r\n 7  (18) X\r\n",
                  "line 1: NR (3) asks for 3 values of record (17), and line 2 holds 2: line 2: record (17) ends where "
                  "more values should stand"},
        CountCase{"TooSmall", " 1  (16) NR\r\n 0   5   (17) RC\r\n 7  (18) X\r\n",
                  "line 1: NR (1) asks for 1 value of record (17), and line 2 holds more: line 2: record (17) holds "
                  "more values than it takes: \"5\" stands where its identifier should begin"},
        CountCase{"NoneWhereTheRecordStands", " 0  (16) NR\r\n 0   5   (17) RC\r\n 7  (18) X\r\n",
                  "line 1: NR (0) asks for no record (17), and line 2 holds one: line 2: record (18) holds more "
                  "values than it takes: \"5\" stands where its identifier should begin"},
        // A list read in full from another record's line: when its own line comes next the two are
        // swapped, which is no fault of the count; else the record the count asks for is not there.
        CountCase{"FullListThenItsOwnLine", " 2  (16) NR\r\n 0   5   (18) X\r\n\r\n 0   5   (17) RC\r\n",
                  "line 2: record (18) stands where record (17) should end: a line is missing, doubled, joined or "
                  "out of place"},
        CountCase{"FullListFromAnotherRecordsLine", " 2  (16) NR\r\n 0   5   (18) X\r\n 7  (19) Y\r\n",
                  "line 1: NR (2) asks for 2 values of record (17), which is not there: line 2: record (18) stands "
                  "where record (17) should end: a line is missing, doubled, joined or out of place"},
        // Its values on a line of their own, but another record's identifier after them: not the count.
        CountCase{"ListThenAnotherRecordsIdentifier", " 2  (16) NR\r\n 0   5\r\n(18) X\r\n 7  (19) Y\r\n",
                  "line 3: record (18) stands where record (17) should end: a line is missing, doubled, joined or "
                  "out of place"},
        // A value damaged within its list is named where it stands, not at the count.
        CountCase{"DamagedValue", " 2  (16) NR\r\n 0   5x   (17) RC\r\n 7  (18) X\r\n",
                  "line 2: \"5x\" is not a number"},
        // The list runs on to a title: the record is not there.
        CountCase{"RecordMissingBeforeATitle", " 2  (16) NR\r\nTITLE\r\n",
                  "line 1: NR (2) asks for 2 values of record (17), which is not there: line 2: \"TITLE\" is not a "
                  "number"},
        CountCase{"DataEndInTheList", " 2  (16) NR\r\n 0 ",
                  "line 1: NR (2) asks for 2 values of record (17), and line 2 holds 1: line 2: the data end after "
                  "record (16), where more data were expected"}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

class RepeatedRecord : public ::testing::TestWithParam<CountCase> {};

TEST_P(RepeatedRecord, NamesTheCountThatDoesNotFit) {
  EXPECT_EQ(Failure(GetParam().text, ReadRepeated), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RepeatedRecord,
    ::testing::Values(
        CountCase{"Fits", " 2  (12) NLG\r\n 1  (13) A\r\n 2  (13) A\r\n 3  (14) B\r\n", "read"},
        CountCase{"OneMissing", " 3  (12) NLG\r\n 1  (13) A\r\n 2  (13) A\r\n 3  (14) B\r\n",
                  "line 1: NLG (3) asks for a 3rd record (13), which is not there: line 4: record (14) stands where "
                  "record (13) should end: a line is missing, doubled, joined or out of place"},
        CountCase{"OneTooMany", " 1  (12) NLG\r\n 1  (13) A\r\n 2  (13) A\r\n 3  (14) B\r\n",
                  "line 1: NLG (1) asks for 1 records (13), and line 3 holds one more: line 3: record (13) stands "
                  "where record (14) should end: a line is missing, doubled, joined or out of place"}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------
// List rules.

TEST(ListChecks, FirstRepeatNamesBothPlaces) {
  EXPECT_EQ(FirstRepeat(std::vector<double>{1, 8, 15, 22}), std::nullopt);
  const std::optional<Repeat> twice = FirstRepeat(std::vector<double>{1, 8, 15, 8, 15});
  ASSERT_TRUE(twice);
  EXPECT_EQ(twice->first, 2);
  EXPECT_EQ(twice->second, 4);
  // -0 and 0 are one point; a point is its x and y together.
  EXPECT_EQ(FirstRepeat(std::vector<double>{0.0, -0.0})->second, 2);
  EXPECT_EQ(FirstRepeat(std::vector<std::pair<double, double>>{{0, 3.375}, {3.375, 0}}), std::nullopt);
  EXPECT_EQ(FirstRepeat(std::vector<std::pair<double, double>>{{0, 3.375}, {8, 0}, {0, 3.375}})->first, 1);
}

TEST(ListChecks, FirstNotRisingStrictlyOrNot) {
  EXPECT_EQ(FirstNotRising({.01, .03, .1}, true), std::nullopt);
  EXPECT_EQ(FirstNotRising({.01, .03, .03}, true), 3);
  EXPECT_EQ(FirstNotRising({.01, .03, .03}, false), std::nullopt);
  EXPECT_EQ(FirstNotRising({.01, .03, .0299999}, false), 3);
  EXPECT_EQ(FirstNotRising({}, true), std::nullopt);
}

}  // namespace
}  // namespace pave
