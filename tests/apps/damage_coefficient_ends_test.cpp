// The damage coefficients FT1 to FT5 have one range in the layered editor's Save and in MORVELIN.
// Each coefficient at either end of its range, in English and in SI units, is saved by the editor
// and analysed to the normal end: every damage line prints its allowable repetitions (beyond single
// precision too: an exponent of 10 on the strains of LAY5 gives some 1E+44) and its damage ratio,
// and the allowable repetitions are those of the power law worked out from the printed strain. Just
// beyond either end, Save refuses the value and MORVELIN stops, both quoting the same range.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "common/analysis_host.h"
#include "common/free_format_reader.h"
#include "common/numeric_value.h"
#include "common/value_ranges.h"
#include "layered_analysis/run_driver.h"
#include "layered_editor/layered_checks.h"
#include "layered_editor/layered_data_set.h"
#include "layered_editor/layered_reader.h"
#include "layered_editor/layered_writer.h"
#include "shell/program_state.h"
#include "support/bad_input_sweep.h"
#include "support/file_text.h"

namespace pave {
namespace {

using pave::testing::ExampleText;
using pave::testing::ExpectSound;
using pave::testing::Outcome;
using pave::testing::SweepRunner;

struct CoefficientCase {
  const char* name;
  const char* field;     // FT1 ... FT5
  bool bottom;           // bottom tension (FT1 to FT3), else top compression (FT4, FT5)
  int column;            // its field in gLayeredBottom or gLayeredTop
  const ValueRange* range;
  // What else the data set needs for the greatest to give a damage ratio single precision holds.
  std::function<void()> atGreatest = [] {};
};
void PrintTo(const CoefficientCase& c, std::ostream* os) { *os << c.name; }

void Put(const CoefficientCase& c, double v) {
  if (c.bottom) {
    gLayeredBottom(1, 1, c.column) = Value(v);
  } else {
    gLayeredTop(1, 1, c.column) = static_cast<float>(v);
  }
}

// LAY5 (or its SI twin) read as File Old reads it, with the coefficient set to `v`.
void Load(const std::string& example, const CoefficientCase& c, double v, bool greatest) {
  ResetProgramState();
  LayeredDefaults();
  FreeFormatReader in(ExampleText(example));
  ReadLayeredFile(in, {});
  if (greatest) c.atGreatest();
  Put(c, v);
}

std::string Saved() {
  std::string bytes;
  const std::optional<std::string> problem = WriteLayeredFile(bytes);
  EXPECT_EQ(problem, std::nullopt);
  return bytes;
}

Outcome RunMorvelinOn(const std::string& text, const std::string& tag) {
  SweepRunner runner("ft_ends_" + tag,
                     [](const std::string& base, AnalysisHost& host) { return layered::RunMorvelin(base, host); }, ".LAY");
  return runner.Run(tag, &text);
}

double Number(const std::string& text) {
  const std::optional<double> v = ParseNumber(text);
  EXPECT_TRUE(v.has_value()) << text;
  return v.value_or(std::numeric_limits<double>::quiet_NaN());
}

// Each damage line of the report: its allowable repetitions against the power law of the printed
// strain (four digits, so a relative 5E-4 in the strain, ten times that through an exponent of 10).
void ExpectPowerLaws(const std::string& report, bool si) {
  const float ft1 = static_cast<float>(gLayeredBottom(1, 1, 2).Number());
  const float ft2 = static_cast<float>(gLayeredBottom(1, 1, 3).Number());
  const float ft3 = static_cast<float>(gLayeredBottom(1, 1, 4).Number());
  const float ft4 = gLayeredTop(1, 1, 2), ft5 = gLayeredTop(1, 1, 3);
  const double modulus = gLayeredE(1, 1, 1).Number();
  const std::vector<std::string> lines = pave::testing::TextLines(report);
  int damageLines = 0;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const std::string& where = lines[i];
    const bool bottom = where.rfind("AT BOTTOM OF LAYER ", 0) == 0;
    if (!bottom && where.rfind("AT TOP OF LAYER ", 0) != 0) continue;
    const std::string& next = lines[i + 1];
    const std::size_t strainAt = where.find("STRAIN = "), allowableAt = next.find("REPETITIONS = ");
    const std::size_t ratioAt = next.find("DAMAGE RATIO = ");
    if (strainAt == std::string::npos || allowableAt == std::string::npos || ratioAt == std::string::npos) continue;
    ++damageLines;
    const double strain = std::fabs(Number(where.substr(strainAt + 9)));
    const double allowable = Number(next.substr(allowableAt + 14, ratioAt - allowableAt - 14));
    const double ratio = Number(next.substr(ratioAt + 15));
    ASSERT_GT(strain, 0) << where;
    const double law = bottom ? ft1 * std::pow(strain, -static_cast<double>(ft2)) *
                                    std::pow(modulus, -static_cast<double>(ft3))
                              : ft4 * std::pow(strain, -static_cast<double>(ft5));
    EXPECT_NEAR(allowable / law, 1.0, 1e-2) << where << "\n" << next;
    EXPECT_GE(ratio, 0) << next;
    EXPECT_LE(ratio, std::numeric_limits<float>::max()) << next;
  }
  // Three load groups, two of them with a halfway pass: five passes of two damage depths.
  EXPECT_EQ(damageLines, 10) << (si ? "SI" : "English");
}

class DamageCoefficientEnds : public ::testing::TestWithParam<CoefficientCase> {};

TEST_P(DamageCoefficientEnds, AreSavedAndAnalysedAndJustBeyondRefusedByBoth) {
  const CoefficientCase& c = GetParam();
  const std::string of = c.bottom ? " of bottom tension layer 1" : " of top compression layer 2";
  const std::string analysed = std::string("THE DAMAGE COEFFICIENT (") + c.field + ") FOR " +
                               (c.bottom ? "BOTTOM TENSION OF LAYER  1" : "TOP COMPRESSION OF LAYER  2");
  for (const bool si : {false, true}) {
    const std::string example = si ? "LAY5SI" : "LAY5";
    const double least = c.range->Least(si), greatest = c.range->Greatest(si);
    // Just beyond each end, by a step that the file's seven digits keep.
    const struct {
      double value;
      bool taken;
      bool greatest;
    } tries[] = {{least, true, false},
                 {greatest, true, true},
                 {least == 0 ? -1e-4 : least * (1 - 1e-4), false, false},
                 {greatest * (1 + 1e-4), false, true}};
    for (const auto& t : tries) {
      SCOPED_TRACE(example + " with " + c.field + " = " + ::testing::PrintToString(t.value));
      Load(example, c, t.value, t.greatest);
      const std::optional<std::string> refusal = LayeredValueRefusal();
      const std::string text = Saved();
      const Outcome o = RunMorvelinOn(text, std::string(c.name) + (si ? "_si" : "") + (t.taken ? "_in" : "_out"));
      ExpectSound(example, o, kExitText);
      if (t.taken) {
        EXPECT_EQ(refusal, std::nullopt);
        EXPECT_EQ(o.end, RunEnd::Normal);
        EXPECT_EQ(o.host.messages, std::vector<std::string>{kExitText});
        ExpectPowerLaws(o.report, si);
        continue;
      }
      ASSERT_TRUE(refusal.has_value());
      EXPECT_EQ(refusal->rfind("Data Set 1: " + std::string(c.field) + of + " is ", 0), 0u) << *refusal;
      EXPECT_NE(refusal->find("which should be " + RangeRule(*c.range, si, false) + "."), std::string::npos) << *refusal;
      EXPECT_EQ(o.end, RunEnd::InputStop);
      ASSERT_FALSE(o.host.messages.empty());
      EXPECT_EQ(o.host.messages.front().rfind(analysed, 0), 0u) << o.host.messages.front();
      EXPECT_NE(o.host.messages.front().find("WHICH SHOULD BE " + RangeRule(*c.range, si, true) + ","),
                std::string::npos)
          << o.host.messages.front();
    }
  }
}

// A modulus exponent of 10 makes LAY5's modulus (450000 psi) a factor of 3E-57: the allowable
// repetitions fall to some 4E-45, and with FT1 .0796 the damage ratio is some 1E+49, which the
// report's damage columns cannot print (DamageRatioBeyondSinglePrecision stops there). A criterion
// with so steep a modulus term has a coefficient to match.
void GreatestFatigueCoefficient() { gLayeredBottom(1, 1, 2) = Value(1e20); }

INSTANTIATE_TEST_SUITE_P(
    Coefficients, DamageCoefficientEnds,
    ::testing::Values(CoefficientCase{"FatigueCoefficient", "FT1", true, 2, &range::kFatigueCoefficient},
                      CoefficientCase{"FatigueStrainExponent", "FT2", true, 3, &range::kStrainExponent},
                      CoefficientCase{"FatigueModulusExponent", "FT3", true, 4, &range::kModulusExponent,
                                      GreatestFatigueCoefficient},
                      CoefficientCase{"DeformationCoefficient", "FT4", false, 2, &range::kDeformationCoefficient},
                      CoefficientCase{"DeformationStrainExponent", "FT5", false, 3, &range::kStrainExponent}),
    [](const ::testing::TestParamInfo<CoefficientCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave
