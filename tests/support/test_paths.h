#pragma once

// The folders a test program works with. They are written into each test program when it is built
// (its generated <program>_paths.cpp), not into the tests' own objects, so that two copies of the
// checkout compile the same tests to the same objects and share them through the compiler cache.
namespace pave_test_paths {
extern const char kSourceDir[];  // the checkout
extern const char kTestDir[];    // the sources of this test program's folder
extern const char kBinDir[];     // the built programs
extern const char kOutputDir[];  // pictures and files the tests leave for a person to look at
}  // namespace pave_test_paths

#define PAVE_SOURCE_DIR (::pave_test_paths::kSourceDir)
#define PAVE_TEST_DIR (::pave_test_paths::kTestDir)
#define PAVE_BIN_DIR (::pave_test_paths::kBinDir)
#define PAVE_OUTPUT_DIR (::pave_test_paths::kOutputDir)
