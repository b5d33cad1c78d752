// The editors' File Old reads counts and whole numbers record by record: each is taken at both ends of
// what it may be and refused just beyond either end, and a whole number typed with a fraction is
// refused whichever way the fraction points.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/free_format_reader.h"
#include "shell/record_reader.h"

namespace pave {
namespace {

struct Item {
  const char* text;
  bool taken;
};
void PrintTo(const Item& i, std::ostream* os) { *os << '"' << i.text << '"'; }

std::string NameOf(const ::testing::TestParamInfo<Item>& info) {
  std::string name = info.param.text;
  for (char& c : name) c = c == '-' ? 'm' : (c == '.' ? 'p' : c);
  return (info.param.taken ? "Takes_" : "Refuses_") + name;
}

// A count of 1 to 25 (the response points of a load group).
class CountFromOneTo25 : public ::testing::TestWithParam<Item> {};

TEST_P(CountFromOneTo25, AtBothEndsAndJustBeyond) {
  FreeFormatReader in(std::string(" ") + GetParam().text + "  (19) NPT\r\n");
  RecordReader r(in);
  r.DataSet(1);
  r.Record("(19) NPT");
  if (GetParam().taken) {
    EXPECT_EQ(r.ReadCount("NPT", 1, 25), std::stod(GetParam().text));
  } else {
    EXPECT_THROW(r.ReadCount("NPT", 1, 25), RecordReadError);
  }
}

INSTANTIATE_TEST_SUITE_P(Counts, CountFromOneTo25,
                         ::testing::Values(Item{"1", true}, Item{"25", true}, Item{"0", false}, Item{"26", false},
                                           Item{"1.5", false}, Item{"24.5", false}, Item{"-1", false}),
                         NameOf);

// A whole number of the program's 16-bit range (a node number, a code).
class WholeNumber : public ::testing::TestWithParam<Item> {};

TEST_P(WholeNumber, InItsRangeAndWithoutAFraction) {
  FreeFormatReader in(std::string(" ") + GetParam().text + "  (17) NODNC\r\n");
  RecordReader r(in);
  if (GetParam().taken) {
    EXPECT_EQ(r.ReadInt16(), std::stod(GetParam().text));
  } else {
    EXPECT_THROW(r.ReadInt16(), RecordReadError);
  }
}

INSTANTIATE_TEST_SUITE_P(Numbers, WholeNumber,
                         ::testing::Values(Item{"2", true}, Item{"-2", true}, Item{"2.0", true}, Item{"2.5", false},
                                           Item{"-2.5", false}, Item{"2.25", false}, Item{"-2.75", false},
                                           Item{"32767", true}, Item{"-32768", true}, Item{"32768", false},
                                           Item{"-32769", false}),
                         NameOf);

}  // namespace
}  // namespace pave
