// The limits of the layered editor's value checks before a save, each tried at the limit itself and
// just beyond it, at either end where it has two: the value at the limit draws no refusal about its
// item, the value beyond a refusal that names it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "common/free_format_reader.h"
#include "example_data_set.h"
#include "layered_editor/layered_checks.h"
#include "layered_editor/layered_data_set.h"
#include "layered_editor/layered_reader.h"
#include "shell/program_state.h"
#include "support/file_text.h"

namespace pave {
namespace {

using testing::ReadExample;

struct LimitCase {
  const char* name;
  const char* example;
  const char* item;  // what a refusal about it names
  std::function<void(double)> set;
  double atLimit, beyond;
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class LayeredSaveLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(LayeredSaveLimit, TakesTheLimitAndRefusesJustBeyond) {
  const LimitCase& c = GetParam();
  ReadExample(c.example);
  c.set(c.atLimit);
  const std::optional<std::string> at = LayeredValueRefusal();
  if (at) {
    EXPECT_EQ(at->find(c.item), std::string::npos) << "at the limit: " << *at;
  }
  ReadExample(c.example);
  c.set(c.beyond);
  const std::optional<std::string> beyond = LayeredValueRefusal();
  ASSERT_TRUE(beyond.has_value()) << "beyond the limit";
  EXPECT_NE(beyond->find(c.item), std::string::npos) << *beyond;
}

void Poisson(double v) { gLayeredLayer(1, 2, 2) = Value(v); }
void Depth(double v) { gLayeredZC(1, 1) = Value(v); }
void Interface(double v) {
  gLayeredGeneral(1, gen::NBOND) = 0;
  gLayeredINT(1, 1) = static_cast<std::int16_t>(v);
}
void BottomTensionLayer(double v) { gLayeredBottom(1, 1, 1) = Value(v); }

INSTANTIATE_TEST_SUITE_P(
    Limits, LayeredSaveLimit,
    ::testing::Values(LimitCase{"PoissonsRatioNotNegative", "LAY1", "PR of layer 2", Poisson, 0, -0.001},
                      LimitCase{"PoissonsRatioAtMostAHalf", "LAY1", "PR of layer 2", Poisson, 0.5, 0.501},
                      LimitCase{"DepthNotNegative", "LAY1", "ZC of point 1", Depth, 0, -0.001},
                      LimitCase{"InterfaceCodeNotNegative", "LAY1", "INT of interface 1", Interface, 0, -1},
                      LimitCase{"InterfaceCodeAtMostOne", "LAY1", "INT of interface 1", Interface, 1, 2},
                      // LAY5's two layers: only the first has a bottom.
                      LimitCase{"BottomTensionLayerAboveTheLast", "LAY5", "LNBT of bottom tension sequence 1",
                                BottomTensionLayer, 1, 2}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave
