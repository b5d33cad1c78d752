// Whole runs of the analysis programs as a script starts them, without a display, each paired with a
// run of a plain program that reads the same data file and writes a file (plain_read_write): what the
// start of a process costs beside the analysis itself. Each iteration is one pair, the two in turn
// first; the counters give the median wall time of each program over the pairs and the ratio of the
// two medians (MORVELIN on LAY1: the goal is at most 2 times the plain program).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/file_text.h"
#include "support/started_program.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A run of `program` on the example in a folder of its own; its wall time in milliseconds, negative
// when it did not end normally.
class TimedRun {
 public:
  TimedRun(const std::string& program, const std::string& example) {
    const fs::path dir = fs::temp_directory_path() / ("pave_start_up_bench_" + std::to_string(::getpid())) / program;
    fs::create_directories(dir);
    std::ofstream(dir / (example + ".DAT"), std::ios::binary) << pave::testing::ExampleText(example);
    start_.arguments = {(fs::path(PAVE_BIN_DIR) / program).string(), (dir / example).string()};
    start_.unset = {"DISPLAY", "WAYLAND_DISPLAY"};
  }
  double Milliseconds() const {
    const auto begun = std::chrono::steady_clock::now();
    const int status = pave::testing::RunProgramToItsEnd(start_);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - begun;
    return status == 0 ? took.count() : -1;
  }

 private:
  pave::testing::ProgramStart start_;
};

void BM_StartUp(benchmark::State& state, const std::string& program, const std::string& example) {
  const TimedRun analysis(program, example), plain("plain_read_write", example);
  std::vector<double> analysisMs, plainMs;
  bool plainFirst = true;
  for (auto _ : state) {
    const double p1 = plainFirst ? plain.Milliseconds() : 0;
    const double a = analysis.Milliseconds();
    const double p = plainFirst ? p1 : plain.Milliseconds();
    plainFirst = !plainFirst;
    if (a < 0 || p < 0) {
      state.SkipWithError((program + " or the plain program did not end normally").c_str());
      break;
    }
    analysisMs.push_back(a);
    plainMs.push_back(p);
  }
  const double analysisMedian = Median(analysisMs), plainMedian = Median(plainMs);
  state.counters["program_ms"] = analysisMedian;
  state.counters["plain_ms"] = plainMedian;
  state.counters["ratio"] = plainMedian > 0 ? analysisMedian / plainMedian : 0;
  fs::remove_all(fs::temp_directory_path() / ("pave_start_up_bench_" + std::to_string(::getpid())));
}

BENCHMARK_CAPTURE(BM_StartUp, morvelin_LAY1, std::string("morvelin"), std::string("LAY1"))
    ->Iterations(21)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_StartUp, bruntola_SLA1, std::string("bruntola"), std::string("SLA1"))
    ->Iterations(21)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_StartUp, large_SLA1, std::string("large"), std::string("SLA1"))
    ->Iterations(21)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
