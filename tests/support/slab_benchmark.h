// Benchmark support: runs a slab analysis program on a data file written for the benchmark.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/analysis_host.h"
#include "slab_analysis/slab_driver.h"
#include "support/file_text.h"

namespace pave::testing {

// Writes `data` as NAME.DAT in a folder of the temporary directory, runs the program on it once per
// iteration of the benchmark and returns the report of the last run; the folder goes afterwards.
inline std::string RunSlabBenchmark(benchmark::State& state, const std::string& folder, const std::string& name,
                                    const std::string& data, const slab::SlabVariant& variant) {
  const auto dir = std::filesystem::temp_directory_path() / folder;
  std::filesystem::create_directories(dir);
  const std::string base = (dir / name).string();
  {
    std::ofstream f(base + ".DAT", std::ios::binary);
    f << data;
  }
  for (auto _ : state) {
    RecordingHost host;
    if (slab::RunSlabProgram(base, variant, host) != RunEnd::Normal)
      state.SkipWithError(host.messages.empty() ? "run failed" : host.messages[0].c_str());
  }
  const std::string report = FileText(base + ".TXT");
  std::filesystem::remove_all(dir);
  return report;
}

}  // namespace pave::testing
