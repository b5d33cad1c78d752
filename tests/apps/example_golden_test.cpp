// The whole reports and graph files of the 24 examples, in their programs, and of the 12 slab examples
// in `large`, byte for byte as recorded in tests/apps/golden. Only what depends on the machine is
// normalised: the folder the example runs in, wherever a file names it.
//
// When a change moves the figures of an example on purpose, record the files again and review the
// difference before committing it:
//     PAVE_RECORD_GOLDEN=1 build/test/tests/apps_tests --gtest_filter='Golden*'
// (or the same variable for ctest -R Golden); the test then writes the files and passes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/analysis_host.h"
#include "layered_analysis/run_driver.h"
#include "slab_analysis/slab_driver.h"
#include "support/file_text.h"
#include "support/test_paths.h"

namespace pave {
namespace {

namespace fs = std::filesystem;

const fs::path kGolden = fs::path(PAVE_TEST_DIR) / "golden";
constexpr const char* kFolder = "<FOLDER>";

enum class Program { kMorvelin, kBruntola, kLarge };

struct Example {
  std::string name;
  Program program;
};
void PrintTo(const Example& e, std::ostream* os) { *os << e.name; }

std::string Stem(const Example& e) { return e.program == Program::kLarge ? e.name + "-large" : e.name; }

// Every occurrence of `from` replaced by `to`.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

bool Recording() {
  const char* v = std::getenv("PAVE_RECORD_GOLDEN");
  return v != nullptr && *v != '\0' && std::string(v) != "0";
}

// Where two texts part: the line number and the two lines.
std::string FirstDifference(const std::string& want, const std::string& got) {
  const auto a = testing::TextLines(want), b = testing::TextLines(got);
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string x = i < a.size() ? a[i] : "<none>", y = i < b.size() ? b[i] : "<none>";
    if (x != y) return "line " + std::to_string(i + 1) + ":\n  recorded: " + x + "\n  now:      " + y;
  }
  return "the line ends";
}

class Golden : public ::testing::TestWithParam<Example> {};

TEST_P(Golden, ReportAndGraphFileAsRecorded) {
  const Example& e = GetParam();
  const fs::path dir = fs::temp_directory_path() / ("pave_golden_" + std::to_string(::getpid())) / Stem(e);
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / (e.name + ".DAT"), std::ios::binary) << testing::ExampleText(e.name);
  RecordingHost host;
  const std::string base = (dir / e.name).string();
  const RunEnd end = e.program == Program::kMorvelin ? layered::RunMorvelin(base, host)
                                                     : slab::RunSlabProgram(base, e.program == Program::kLarge ? slab::kLarge
                                                                                                               : slab::kBruntola,
                                                                            host);
  EXPECT_EQ(end, RunEnd::Normal);
  const std::string graphExtension = e.program == Program::kMorvelin ? ".LAY" : ".SLA";
  for (const std::string& extension : {std::string(".TXT"), graphExtension}) {
    std::string text = testing::FileText(base + extension);
    ASSERT_FALSE(text.empty()) << extension;
    text = ReplaceAll(text, dir.string(), kFolder);
    const fs::path golden = kGolden / (Stem(e) + extension);
    if (Recording()) {
      fs::create_directories(kGolden);
      std::ofstream(golden, std::ios::binary) << text;
      continue;
    }
    const std::string want = testing::FileText(golden);
    ASSERT_FALSE(want.empty()) << golden << " is missing: record it with PAVE_RECORD_GOLDEN=1";
    EXPECT_TRUE(text == want) << golden.filename().string() << " differs at " << FirstDifference(want, text);
  }
  fs::remove_all(dir.parent_path());
}

std::vector<Example> Examples() {
  std::vector<Example> v;
  for (const char* kind : {"LAY", "SLA"})
    for (int n = 1; n <= 6; ++n)
      for (const char* units : {"", "SI"}) {
        const std::string name = std::string(kind) + std::to_string(n) + units;
        if (kind[0] == 'L') {
          v.push_back({name, Program::kMorvelin});
        } else {
          v.push_back({name, Program::kBruntola});
          v.push_back({name, Program::kLarge});
        }
      }
  return v;
}

INSTANTIATE_TEST_SUITE_P(Examples, Golden, ::testing::ValuesIn(Examples()),
                         [](const ::testing::TestParamInfo<Example>& info) {
                           std::string name = Stem(info.param);
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
}  // namespace pave
