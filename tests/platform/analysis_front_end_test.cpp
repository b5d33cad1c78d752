// The analysis programs' front end, run as a program: terminal mode without a display, the window
// from the window front end with one, and the terminal again where that front end cannot be loaded.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/window_front_end.h"
#include "support/file_text.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;

// The stand-in program, with the window front end beside it.
const fs::path kFakeProgram = fs::path(PAVE_BIN_DIR).parent_path() / "tests" / "fake_analysis";

// A display the toolkit can show windows on here.
const char kOffscreenDisplay[] = "env -u WAYLAND_DISPLAY DISPLAY=:987 QT_QPA_PLATFORM=offscreen";

struct Outcome {
  int status = -1;
  std::string out, err;
};

// Runs the stand-in program with one argument (quoted for the shell), by default with no display.
Outcome RunFake(const std::string& argument,
                const std::string& environment = "env -u DISPLAY -u WAYLAND_DISPLAY",
                const fs::path& program = kFakeProgram) {
  fs::path dir = fs::path(PAVE_OUTPUT_DIR) / ("front_end_" + std::to_string(::getpid()));  // one per test process
  fs::create_directories(dir);
  fs::path out = dir / "out.txt", err = dir / "err.txt";
  std::string command = environment + " '" + program.string() + "' '" +
                        argument + "' >'" + out.string() + "' 2>'" + err.string() + "'";
  int raw = std::system(command.c_str());
  Outcome outcome;
  outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  outcome.out = pave::testing::FileText(out);
  outcome.err = pave::testing::FileText(err);
  return outcome;
}

TEST(AnalysisFrontEndTest, TerminalModeWritesNewProgressOnceAndMessagesToErrors) {
  Outcome o = RunFake("normal /data dir/LAY1");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out, "FILENAME: normal /data dir/LAY1\nstep 1\nstep 2\nstep 3\n");
  EXPECT_EQ(o.err,
            "Your text output is stored in a file called x.TXT\nPlease click the OK button to exit.\n");
}

TEST(AnalysisFrontEndTest, TerminalModeExitStatusFollowsTheRunsEnd) {
  struct Case {
    const char* argument;
    int status;
    const char* err;
  };
  for (Case c : {Case{"stop", 1, "LIMIT EXCEEDED, SO COMPUTATION STOPS.\n"},
                 Case{"error", 2, "File not found or data error\n"},
                 // An exception escaping the run is told with the argument and what it was.
                 Case{"throw", 2, "File not found or data error\nthrow: fault.\n"}}) {
    Outcome o = RunFake(c.argument);
    EXPECT_EQ(o.status, c.status) << c.argument;
    EXPECT_EQ(o.err, c.err) << c.argument;
    EXPECT_EQ(o.out.rfind("FILENAME: ", 0), 0u) << c.argument;
  }
}

TEST(AnalysisFrontEndTest, ADisplayThatCannotBeReachedFallsBackToTheTerminal) {
  // A display is named, but nothing serves it: the run goes on in the terminal, and the toolkit's
  // own complaints do not reach the terminal.
  Outcome o = RunFake("normal LAY1", "env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=:987");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out, "FILENAME: normal LAY1\nstep 1\nstep 2\nstep 3\n");
  EXPECT_EQ(o.err,
            "Your text output is stored in a file called x.TXT\nPlease click the OK button to exit.\n");
}

// With a display the run goes through the window: nothing reaches the terminal, and the exit status
// is the run's. (A silent run shows no message box, so that it ends by itself.)
TEST(AnalysisFrontEndTest, WithADisplayTheRunGoesThroughTheWindow) {
  struct Case {
    const char* argument;
    int status;
  };
  for (Case c : {Case{"normal silent", 0}, Case{"stop silent", 1}, Case{"error silent", 2}}) {
    Outcome o = RunFake(c.argument, kOffscreenDisplay);
    EXPECT_EQ(o.status, c.status) << c.argument;
    EXPECT_EQ(o.out, "") << c.argument;
    EXPECT_EQ(o.err.find("cannot be shown"), std::string::npos) << o.err;
  }
}

// The path of the shared object that holds `symbol` of this test program.
std::string ObjectHolding(const void* symbol) {
  Dl_info info{};
  return ::dladdr(symbol, &info) && info.dli_fname ? info.dli_fname : "";
}

// Where the window front end is missing or is no front end, the program says so once, naming the
// file and what the loader found, and the run goes on in the terminal as without a display.
TEST(AnalysisFrontEndTest, AFrontEndThatCannotBeLoadedIsToldOnceAndTheRunGoesOnInTheTerminal) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& front_end)> make;
    std::string reason;   // what the loader says, in the line
  };
  const std::string library = ObjectHolding(reinterpret_cast<const void*>(&std::terminate));
  ASSERT_FALSE(library.empty());
  const std::vector<Case> cases = {
      {"missing", [](const fs::path&) {}, "cannot open shared object file"},
      {"not a shared object", [](const fs::path& f) { std::ofstream(f) << "text"; }, "file too short"},
      {"a shared object without the entry",
       [&](const fs::path& f) { fs::copy_file(library, f); },
       std::string("undefined symbol: ") + pave::kWindowFrontEndEntry},
  };
  for (const Case& c : cases) {
    const fs::path dir = fs::path(PAVE_OUTPUT_DIR) / ("front_end_alone_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(kFakeProgram, dir / "fake_analysis");
    const fs::path front_end = dir / pave::kWindowFrontEndFile;
    c.make(front_end);
    Outcome o = RunFake("normal LAY1", kOffscreenDisplay, dir / "fake_analysis");
    EXPECT_EQ(o.status, 0) << c.name;
    EXPECT_EQ(o.out, "FILENAME: normal LAY1\nstep 1\nstep 2\nstep 3\n") << c.name;
    const std::string line = "fake_analysis: the window cannot be shown (" + front_end.string();
    EXPECT_EQ(o.err.rfind(line, 0), 0u) << c.name << "\n" << o.err;
    EXPECT_EQ(o.err.find(line, 1), std::string::npos) << c.name << "\n" << o.err;
    const std::string first = o.err.substr(0, o.err.find('\n') + 1);
    EXPECT_NE(first.find(c.reason), std::string::npos) << c.name << "\n" << first;
    const std::string end = "), so the run goes on in the terminal.\n";
    EXPECT_EQ(first.substr(first.size() - std::min(first.size(), end.size())), end) << first;
    EXPECT_EQ(o.err.substr(first.size()),
              "Your text output is stored in a file called x.TXT\nPlease click the OK button to exit.\n")
        << c.name;
    fs::remove_all(dir);
  }
}

}  // namespace
