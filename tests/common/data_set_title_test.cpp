// Record (2), the title, as the analysis programs read it: the whole line, whatever it holds
// (numbers, a record's mark, a double quote), and the reader goes on with record (3); only a comma
// is refused, with the message that names its line.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/data_set_title.h"

namespace pave {
namespace {

struct TitleCase {
  const char* name;
  std::string line;   // record (2) as the file holds it (line 2)
  std::string title;  // as the programs take it
  bool comma = false;
};
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

class TitleRecordTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleRecordTest, ReadsTheWholeLineOrRefusesAComma) {
  const TitleCase& c = GetParam();
  FreeFormatReader in(" 1  (1) NPROB\r\n" + c.line + "\r\n 0  0  1  1  (3) NFOUND NDAMA NPY NLG\r\n");
  ASSERT_EQ(in.ReadNumber(), 1);
  in.SkipIdentifier();
  const TitleRecord record = ReadTitleRecord(in);
  EXPECT_EQ(record.title, c.title);
  if (c.comma) {
    EXPECT_EQ(record.refusal, TitleCommaStop(2));
    return;
  }
  EXPECT_EQ(record.refusal, "");
  // The reader stands at record (3).
  EXPECT_EQ(in.ReadNumber(), 0);
  EXPECT_EQ(in.Line(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TitleRecordTest,
    ::testing::Values(TitleCase{"Plain", "Runway 09 section B", "Runway 09 section B"},
                      TitleCase{"BlanksAround", "  \tRunway 09   ", "Runway 09"},
                      TitleCase{"EmptyLine", "", ""},
                      TitleCase{"QuotesWithin", "Runway \"09\" B", "Runway \"09\" B"},
                      TitleCase{"SemicolonForAComma", "SLAB A; TEST", "SLAB A; TEST"},
                      TitleCase{"QuoteAtTheStart", "\"Runway 09\" section B", "\"Runway 09\" section B"},
                      TitleCase{"QuoteAfterBlanks", "   \"Runway 09\"  ", "\"Runway 09\""},
                      TitleCase{"NumberAndRecordMark", "12 (5) cm layers", "12 (5) cm layers"},
                      TitleCase{"NumbersAndAMarkAsARecordHasThem", " 2  (3) layers", "2  (3) layers"},
                      TitleCase{"ANumberAlone", "  2024 ", "2024"},
                      TitleCase{"Comma", "SLAB A, TEST", "SLAB A", true},
                      TitleCase{"CommaBeforeANumber", "SLAB A,1", "SLAB A", true},
                      TitleCase{"QuoteBeforeAComma", "\"A, B\" C", "\"A", true}),
    [](const ::testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave
