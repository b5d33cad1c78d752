// What the analysis programs bring in as they start: without a display a run maps no window library
// (the dynamic loader's own trace shows every object it maps); with one, the window comes from the
// window front end beside the programs and the run writes the same files as in the terminal. And the
// slab programs reserve their work array only once they have found the data file.
#include <gtest/gtest.h>

#include <malloc.h>
#include <cstddef>
#include <signal.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps its own count (its header comes with clang only).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "common/analysis_host.h"
#include "platform/window_front_end.h"
#include "slab_analysis/slab_driver.h"
#include "support/file_text.h"
#include "support/started_program.h"
#include "support/test_paths.h"

namespace pave {
namespace {

namespace fs = std::filesystem;
using testing::FileText;
using testing::ProgramStart;

struct ProgramCase {
  const char* name;
  const char* program;
  const char* example;
  const char* graph;   // the graph file's extension
};
void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }

// A folder of its own holding a copy of the case's example.
class ExampleFolder {
 public:
  ExampleFolder(const ProgramCase& c, const std::string& tag)
      : dir_(fs::temp_directory_path() / ("pave_start_up_" + std::to_string(::getpid()) + "_" + tag + c.name)) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream(dir_ / (std::string(c.example) + ".DAT"), std::ios::binary) << testing::ExampleText(c.example);
  }
  ~ExampleFolder() { fs::remove_all(dir_); }
  fs::path File(const std::string& name) const { return dir_ / name; }

 private:
  fs::path dir_;
};

ProgramStart Start(const ProgramCase& c, const ExampleFolder& folder) {
  ProgramStart start;
  start.arguments = {(fs::path(PAVE_BIN_DIR) / c.program).string(), folder.File(c.example).string()};
  start.out = folder.File("out.txt").string();
  start.err = folder.File("err.txt").string();
  return start;
}

// Without a display: neither DISPLAY nor WAYLAND_DISPLAY.
ProgramStart InTheTerminal(ProgramStart start) {
  start.unset = {"DISPLAY", "WAYLAND_DISPLAY"};
  return start;
}

// The text of every trace file the loader wrote for the prefix (one per process).
std::string Traces(const fs::path& prefix) {
  std::string all;
  for (const auto& e : fs::directory_iterator(prefix.parent_path()))
    if (e.path().filename().string().rfind(prefix.filename().string() + ".", 0) == 0) all += FileText(e.path());
  return all;
}

class StartUp : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(StartUp, WithoutADisplayTheRunMapsNoWindowLibrary) {
  const ProgramCase& c = GetParam();
  ExampleFolder folder(c, "terminal");
  ProgramStart start = InTheTerminal(Start(c, folder));
  const fs::path trace = folder.File("trace");
  start.set = {"LD_DEBUG=libs", "LD_DEBUG_OUTPUT=" + trace.string()};
  ASSERT_EQ(testing::RunProgramToItsEnd(start), 0) << FileText(start.err);
  const std::string mapped = Traces(trace);
  // The trace names what every run maps: the trace itself works.
  ASSERT_NE(mapped.find("calling init: "), std::string::npos) << mapped;
  ASSERT_NE(mapped.find("libc.so"), std::string::npos) << mapped;
  EXPECT_EQ(mapped.find("libQt"), std::string::npos) << mapped;
  EXPECT_EQ(mapped.find(kWindowFrontEndFile), std::string::npos) << mapped;
  // The run itself, as ever: the progress log on standard output, the last message on standard error.
  EXPECT_NE(FileText(start.out).find("FILENAME: " + folder.File(std::string(c.example) + ".DAT").string()),
            std::string::npos);
  const std::string err = FileText(start.err);
  EXPECT_EQ(err.substr(err.size() - std::string(kExitText).size() - 1), std::string(kExitText) + "\n");
}

// With a display, the run shows its window: the front end and the window libraries are mapped, no
// progress comes to the terminal, and the report and graph file are those of the terminal run. The
// run waits at its closing message box, which no one here can click; the test ends it there.
TEST_P(StartUp, WithADisplayTheWindowShowsTheRunAndItWritesTheSameFiles) {
  const ProgramCase& c = GetParam();
  ExampleFolder folder(c, "window");
  const fs::path report = folder.File(std::string(c.example) + ".TXT"), graph = folder.File(std::string(c.example) + c.graph);
  ASSERT_EQ(testing::RunProgramToItsEnd(InTheTerminal(Start(c, folder))), 0);
  const std::string terminalReport = FileText(report), terminalGraph = FileText(graph);
  ASSERT_FALSE(terminalReport.empty());
  ASSERT_FALSE(terminalGraph.empty());
  fs::remove(report);
  fs::remove(graph);

  ProgramStart start = Start(c, folder);
  start.unset = {"WAYLAND_DISPLAY"};
  start.set = {"DISPLAY=:987", "QT_QPA_PLATFORM=offscreen"};
  const pid_t pid = testing::StartProgram(start);
  ASSERT_GT(pid, 0);
  const fs::path maps = "/proc/" + std::to_string(pid) + "/maps";
  const fs::path frontEnd = fs::path(PAVE_BIN_DIR) / kWindowFrontEndFile;
  std::string mapped;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  // The files are put in place just before the closing message.
  while (!(fs::exists(report) && fs::exists(graph)) && std::chrono::steady_clock::now() < deadline) {
    mapped = FileText(maps);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  mapped = FileText(maps);
  ::kill(pid, SIGKILL);
  EXPECT_EQ(testing::WaitForProgram(pid), 128 + SIGKILL) << "the run ended before its closing message";
  EXPECT_NE(mapped.find(frontEnd.string()), std::string::npos) << mapped;
  EXPECT_NE(mapped.find("libQt6Widgets"), std::string::npos) << mapped;
  EXPECT_EQ(FileText(start.out), "");
  EXPECT_TRUE(FileText(report) == terminalReport) << report;
  EXPECT_TRUE(FileText(graph) == terminalGraph) << graph;
}

INSTANTIATE_TEST_SUITE_P(Programs, StartUp,
                         ::testing::Values(ProgramCase{"Morvelin", "morvelin", "LAY1", ".LAY"},
                                           ProgramCase{"Bruntola", "bruntola", "SLA1", ".SLA"},
                                           ProgramCase{"Large", "large", "SLA1", ".SLA"}),
                         [](const ::testing::TestParamInfo<ProgramCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------
// The slab programs' work array (6.4 MB in `large`) is reserved once the data file has been found: a
// run on a missing file holds less than the array at its message; a run on a file holds it all by its
// first progress text.

std::size_t AllocatedBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 m = ::mallinfo2();
  return m.uordblks + m.hblkhd;
#endif
}

// Notes the bytes allocated at the run's first progress text and at its first message.
class AllocationNotingHost : public RecordingHost {
 public:
  void ShowProgress(const std::string& text) override {
    if (atProgress == 0) atProgress = AllocatedBytes();
    RecordingHost::ShowProgress(text);
  }
  void Message(const std::string& text) override {
    if (atMessage == 0) atMessage = AllocatedBytes();
    RecordingHost::Message(text);
  }
  std::size_t atProgress = 0, atMessage = 0;
};

TEST(WorkArray, IsReservedOnceTheDataFileIsFound) {
  struct Build {
    const char* name;
    const slab::SlabVariant& variant;
  };
  const ProgramCase slab{"WorkArray", "large", "SLA1", ".SLA"};
  for (const Build& b : {Build{"BRUNTOLA", slab::kBruntola}, Build{"large", slab::kLarge}}) {
    SCOPED_TRACE(b.name);
    const std::size_t workArray = sizeof(float) * static_cast<std::size_t>(b.variant.nstore);
    ExampleFolder folder(slab, b.name);
    {
      AllocationNotingHost host;
      const std::size_t before = AllocatedBytes();
      EXPECT_EQ(slab::RunSlabProgram(folder.File("MISSING").string(), b.variant, host), RunEnd::DataError);
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_NE(host.messages[0].find("does not exist"), std::string::npos) << host.messages[0];
      EXPECT_LT(host.atMessage - before, workArray);
    }
    AllocationNotingHost host;
    const std::size_t before = AllocatedBytes();
    EXPECT_EQ(slab::RunSlabProgram(folder.File(slab.example).string(), b.variant, host), RunEnd::Normal);
    EXPECT_GE(host.atProgress - before, workArray);
  }
}

}  // namespace
}  // namespace pave
