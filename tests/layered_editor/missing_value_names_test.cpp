// A record that ends before its last value is told by the name of the value that is missing, by
// MORVELIN and by the editor's File Old alike: each record of the layered examples, in turn, loses its
// last value ("record (14) ends where CP should stand").
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/analysis_host.h"
#include "common/free_format_reader.h"
#include "layered_analysis/run_driver.h"
#include "layered_editor/layered_data_set.h"
#include "layered_editor/layered_reader.h"
#include "shell/program_state.h"
#include "shell/record_reader.h"
#include "support/bad_input_sweep.h"
#include "support/file_text.h"

namespace pave {
namespace {

using pave::testing::LinesOf;
using pave::testing::SweepRunner;

// A record's line: its values, then its identifier "(n) NAMES".
struct RecordLine {
  // The number n from the identifier "(n)".
  int record = 0;
  std::vector<std::string> values;
  std::vector<std::string> names;
  std::size_t last_value_at = 0;  // where its last value begins
  // Position just past the last value; a blank always stands there, at the latest at the " (" of
  // the identifier.
  std::size_t last_value_end = 0;
};

// Values are the blank-separated items before " (", names those after ")". For " 6   80   (14) CR
// CP" this gives record 14, values 6 and 80, names CR and CP, and last_value_at 5, last_value_end
// 7. A line without an identifier, such as a title, or without values gives nothing.
std::optional<RecordLine> Parse(const std::string& line) {
  const std::size_t open = line.find(" (");
  if (open == std::string::npos) return std::nullopt;
  const std::size_t close = line.find(')', open);
  if (close == std::string::npos) return std::nullopt;
  RecordLine r;
  r.record = std::stoi(line.substr(open + 2, close - open - 2));
  std::size_t at = 0;
  while (true) {
    const std::size_t begin = line.find_first_not_of(' ', at);
    if (begin == std::string::npos || begin > open) break;
    const std::size_t end = line.find(' ', begin);
    r.values.push_back(line.substr(begin, end - begin));
    r.last_value_at = begin;
    r.last_value_end = end;
    at = end;
  }
  std::size_t n = close + 1;
  while (n < line.size()) {
    // CR and LF count as separators, so the line ending never joins the last name.
    const std::size_t begin = line.find_first_not_of(" \r\n", n);
    if (begin == std::string::npos) break;
    const std::size_t end = std::min(line.find_first_of(" \r\n", begin), line.size());
    r.names.push_back(line.substr(begin, end - begin));
    n = end;
  }
  if (r.values.empty()) return std::nullopt;
  return r;
}

// The name of value `k` (from 1) of a record, as the data-file description names it.
std::string NameOf(const RecordLine& r, int k) {
  // Lists take one name with a count: for record (20), value 4 is "YPT 1" ((4 - 3) % 2 = 1, (4 -
  // 3) / 2 + 1 = 1); for record (26), value 4 is "NCLAY 2".
  const auto numbered = [](const std::string& name, int i) { return name + " " + std::to_string(i); };
  switch (r.record) {
    case 20: return k <= 2 ? r.names[static_cast<std::size_t>(k - 1)] : numbered((k - 3) % 2 == 0 ? "XPT" : "YPT", (k - 3) / 2 + 1);
    case 26: return numbered((k - 1) % 2 == 0 ? "LAYNO" : "NCLAY", (k - 1) / 2 + 1);
    case 37: return k == 1 ? std::string("NVL") : numbered("LNV", k - 1);
    case 6: case 7: case 8: case 10: case 11: case 17: case 27: case 29: case 30: case 39: case 42: case 44: case 47:
    case 48: case 49:
      return numbered(r.names.front(), k);
    // Any other record names each value by its own name, in order.
    default: return r.names[static_cast<std::size_t>(k - 1)];
  }
}

class MissingValue : public ::testing::TestWithParam<const char*> {};

TEST_P(MissingValue, IsNamedByMorvelinAndByFileOld) {
  const std::string example = pave::testing::ExampleText(GetParam());
  const std::vector<std::string> lines = LinesOf(example);
  SweepRunner runner(std::string("missing_value_") + GetParam(),
                     [](const std::string& base, AnalysisHost& host) { return layered::RunMorvelin(base, host); }, ".LAY");
  int records = 0;
  std::size_t offset = 0;
  for (const std::string& line : lines) {
    const std::optional<RecordLine> r = Parse(line);
    if (r && r->record != 2) {
      ++records;
      // The last value is the one removed, so its name is looked up by the count of values.
      const std::string missing = NameOf(*r, static_cast<int>(r->values.size()));
      SCOPED_TRACE("record (" + std::to_string(r->record) + ") without " + missing);
      std::string text = example;
      // Only the characters of the last value are erased; the blanks around it stay, so the record
      // ends before that value.
      text.erase(offset + r->last_value_at, r->last_value_end - r->last_value_at);
      const pave::testing::Outcome program = runner.Run(missing, &text);
      EXPECT_NE(program.end, RunEnd::Normal);
      std::string told;
      for (const std::string& m : program.host.messages) told += m + "\n";
      EXPECT_NE(told.find(missing), std::string::npos) << told;

      // Program state is reset to the defaults so that the editor's read does not start from what
      // the previous record's read left.
      ResetProgramState();
      LayeredDefaults();
      FreeFormatReader in(text);
      std::string read;
      // If the read succeeds, read stays empty and the expectation below fails.
      try {
        ReadLayeredFile(in, {});
      } catch (const RecordReadError& e) {
        read = e.what();
      }
      EXPECT_NE(read.find(missing), std::string::npos) << read;
    }
    // offset is the start of the next line within example, needed to erase inside the whole text.
    offset += line.size();
  }
  // More than ten records must have been cut, so a Parse that matched nothing cannot pass.
  EXPECT_GT(records, 10);
}

// A record whose identifier is cut off has all its values: none of them is told as missing.
TEST(MissingIdentifier, IsNotToldAsAMissingValue) {
  const std::string example = pave::testing::ExampleText("LAY1");
  // The text ends just before " (7) PR": all of record (7)'s values remain and only its identifier
  // is gone.
  const std::string cut = example.substr(0, example.find(" (7) PR"));
  SweepRunner runner("missing_identifier", [](const std::string& base, AnalysisHost& host) { return layered::RunMorvelin(base, host); },
                     ".LAY");
  const pave::testing::Outcome program = runner.Run("cut", &cut);
  ASSERT_EQ(program.host.messages.size(), 1u);
  // MORVELIN gives one message, placing the end of the data after record (6).
  EXPECT_NE(program.host.messages[0].find("the data end after record (6), where more data were expected"), std::string::npos)
      << program.host.messages[0];
  ResetProgramState();
  LayeredDefaults();
  FreeFormatReader in(cut);
  try {
    ReadLayeredFile(in, {});
    // A read that succeeds fails the test.
    ADD_FAILURE() << "read";
  } catch (const RecordReadError& e) {
    EXPECT_EQ(std::string(e.what()), "data set 1, record (7) PR: the file ends where the record's identifier should stand");
  }
}

// The test name of each case is the example's name.
INSTANTIATE_TEST_SUITE_P(Examples, MissingValue, ::testing::Values("LAY1", "LAY2", "LAY3", "LAY4", "LAY5", "LAY6"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace pave
