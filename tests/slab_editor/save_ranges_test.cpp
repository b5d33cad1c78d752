// The physical ranges at Save in both input editors: every value an editor checks against a range of
// the shared table is taken at each end of its range and refused just beyond it, in English and in
// SI units, with a refusal that names the item. The cases are checked against the editors' checks
// themselves, so that a range check without a case, or a range of the table that no editor tries,
// is told.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "common/free_format_reader.h"
#include "common/value_ranges.h"
#include "layered_editor/layered_checks.h"
#include "layered_editor/layered_data_set.h"
#include "layered_editor/layered_reader.h"
#include "shell/program_state.h"
#include "slab_editor/slab_data_set.h"
#include "slab_editor/slab_file_reader.h"
#include "slab_editor/slab_save_checks.h"
#include "slab_test_support.h"
#include "support/file_text.h"
#include "support/source_calls.h"

namespace pave::testing {
namespace {

enum class Editor { Layered, Slab };
// The ends of its range a value can take in its example without breaking another rule (slab
// coordinates rise from node to node: the first takes the least, the last the greatest).
enum class Ends { Both, Least, Greatest };

struct RangeCase {
  const char* name;
  Editor editor;
  const char* example;     // in English units; its twin in SI units has "SI" added
  const char* rangeName;   // as the shared table names the range
  const ValueRange* range;
  std::string item;        // as the refusal names it
  std::function<void(double)> set;
  std::function<void()> prepare = [] {};   // makes the example hold the item where the checks look
  Ends ends = Ends::Both;
  bool whole = false;               // a count: the next value beyond an end is the next whole number
  bool leastRefusedOtherwise = false;  // the least itself is refused by a rule of its own
  // For a range open above: the largest value tried, which no rule of its own refuses (a depth lies
  // within the reach of the example's contact radius).
  double far = std::numeric_limits<float>::max();
};
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

#define RANGE(k) #k, &range::k

void Load(Editor editor, const std::string& example) {
  ResetProgramState();
  if (editor == Editor::Layered) {
    LayeredDefaults();
    FreeFormatReader in(ExampleText(example));
    ReadLayeredFile(in, {});
    return;
  }
  ClearSlabDataSets();
  SetSlabDefaults();
  const SlabReadResult read = ReadSlabData(ExampleText(example));
  ASSERT_EQ(read.outcome, SlabReadResult::Outcome::Read) << example << ": " << read.reason;
}

std::optional<std::string> SaveRefusal(Editor editor) {
  return editor == Editor::Layered ? LayeredValueRefusal() : AnalysisRefusal();
}

// A value tried at Save, and whether Save takes it.
struct Try {
  double value;
  bool taken;
};

std::vector<Try> Tries(const RangeCase& c, bool si) {
  const float least = static_cast<float>(c.range->Least(si)), greatest = static_cast<float>(c.range->Greatest(si));
  const float inf = std::numeric_limits<float>::infinity();
  std::vector<Try> tries;
  if (c.ends != Ends::Greatest && c.range->aboveLeast) {
    tries.push_back({std::nextafter(least, inf), true});
    tries.push_back({least, false});
  } else if (c.ends != Ends::Greatest) {
    tries.push_back({c.leastRefusedOtherwise ? std::nextafter(least, inf) : least, true});
    tries.push_back({c.whole ? least - 1.0 : std::nextafter(least, -inf), false});
    if (c.range->zeroToo) tries.push_back({0, true});
  }
  if (c.ends != Ends::Least && c.range->greatest == kNoLimit) {
    tries.push_back({c.far, true});
  } else if (c.ends != Ends::Least) {
    tries.push_back({greatest, true});
    tries.push_back({c.whole ? greatest + 1.0 : std::nextafter(greatest, inf), false});
  }
  return tries;
}

class SaveRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(SaveRange, TakesEachEndAndRefusesJustBeyondIt) {
  const RangeCase& c = GetParam();
  for (bool si : {false, true}) {
    const std::string example = std::string(c.example) + (si ? "SI" : "");
    for (const Try& t : Tries(c, si)) {
      SCOPED_TRACE(example + " with " + ::testing::PrintToString(t.value));
      Load(c.editor, example);
      ASSERT_EQ(SaveRefusal(c.editor), std::nullopt);
      c.prepare();
      c.set(t.value);
      const std::optional<std::string> refusal = SaveRefusal(c.editor);
      if (t.taken) {
        EXPECT_EQ(refusal, std::nullopt);
      } else {
        ASSERT_TRUE(refusal.has_value());
        // (A modulus of 0 is refused by a rule of its own, "... should not be 0".)
        EXPECT_EQ(refusal->rfind("Data Set 1: " + c.item + (t.value == 0 ? " " : " is "), 0), 0u) << *refusal;
      }
    }
  }
}

template <class T>
std::function<void(double)> Into(T& entry) {
  return [&entry](double v) { entry = static_cast<T>(v); };
}
std::function<void(double)> Into(Value& entry) {
  return [&entry](double v) { entry = Value(v); };
}

void OneCreepTime() { gLayeredViscoGeneral(1, vsg::NTYME) = Value(1); }

const std::vector<RangeCase>& LayeredCases() {
  static const std::vector<RangeCase> cases = {
      // Depths within the reach of LAY1's contact radius, 4.52 in. (11.48 cm).
      {"LayerThickness", Editor::Layered, "LAY1", RANGE(kLayerThickness), "TH of layer 1", Into(gLayeredLayer(1, 1, 1)),
       [] {}, Ends::Both, false, false, 1e6},
      {"Depth", Editor::Layered, "LAY1", RANGE(kDepth), "ZC of point 1", Into(gLayeredZC(1, 1)), [] {}, Ends::Both,
       false, false, 50000},
      {"LayerModulus", Editor::Layered, "LAY1", RANGE(kModulus), "E of layer 1 of period 1", Into(gLayeredE(1, 1, 1))},
      {"ContactRadius", Editor::Layered, "LAY1", RANGE(kLayerThickness), "CR of load group 1",
       Into(gLayeredLoad(1, 1, ld::CR))},
      {"ContactPressure", Editor::Layered, "LAY1", RANGE(kPressure), "CP of load group 1",
       Into(gLayeredLoad(1, 1, ld::CP))},
      {"RadialCoordinate", Editor::Layered, "LAY2", RANGE(kDepth), "RC of point 1 of load group 1",
       Into(gLayeredRC(1, 1, 1))},
      {"UnitWeightOfALayer", Editor::Layered, "LAY2", RANGE(kLayerUnitWeight), "GAM of layer 1",
       Into(gLayeredLayer(1, 1, 3))},
      {"ModulusPointRadius", Editor::Layered, "LAY2", RANGE(kDepth), "RCNOL", Into(gLayeredNonlinGeneral(1, nlg::RCNOL))},
      {"LoadSpread", Editor::Layered, "LAY2", RANGE(kLoadSpread), "SLD", Into(gLayeredNonlinGeneral(1, nlg::SLD))},
      {"ModulusPointDepth", Editor::Layered, "LAY2", RANGE(kDepth), "ZCNOL of nonlinear layer 1",
       Into(gLayeredNonseasonal(1, 1, 2)),
       [] {
         gLayeredGeneral(1, gen::NL) = 1;
         gLayeredNonlinGeneral(1, nlg::NOLAY) = Value(1);
       },
       Ends::Both, false, false, 50000},
      {"GranularEarthPressure", Editor::Layered, "LAY2", RANGE(kEarthPressureAtRest), "K0 of nonlinear layer 1",
       Into(gLayeredGranular(1, 1, 2))},
      {"Relaxation", Editor::Layered, "LAY2", RANGE(kRelaxation), "RELAX of period 1", Into(gLayeredRELAX(1, 1))},
      // PHI of a granular layer is an angle up to 90, and above 90 a least modulus.
      {"FrictionAngle", Editor::Layered, "LAY2", RANGE(kFrictionAngle), "PHI of nonlinear layer 1 of period 1",
       Into(gLayeredSeasonal(1, 1, 1, 1)), [] {}, Ends::Least},
      {"GranularLeastModulus", Editor::Layered, "LAY2", RANGE(kGranularLeastModulus),
       "PHI of nonlinear layer 1 of period 1", Into(gLayeredSeasonal(1, 1, 1, 1)), [] {}, Ends::Greatest},
      {"GranularLawModulus", Editor::Layered, "LAY2", RANGE(kLawModulus), "K1 of nonlinear layer 1 of period 1",
       Into(gLayeredSeasonal(1, 1, 1, 2))},
      {"ClayBreakPointModulus", Editor::Layered, "LAY2", RANGE(kLawModulus), "K1 of nonlinear layer 7 of period 1",
       Into(gLayeredSeasonal(1, 7, 1, 3))},
      {"ClayEarthPressure", Editor::Layered, "LAY2", RANGE(kEarthPressureAtRest), "K0 of nonlinear layer 7",
       Into(gLayeredClay(1, 7, 4))},
      {"ClayLeastModulus", Editor::Layered, "LAY2", RANGE(kModulusFloor), "EMIN of nonlinear layer 7 of period 1",
       Into(gLayeredSeasonal(1, 7, 1, 1))},
      {"ClayGreatestModulus", Editor::Layered, "LAY2", RANGE(kModulusCap), "EMAX of nonlinear layer 7 of period 1",
       Into(gLayeredSeasonal(1, 7, 1, 2))},
      // A moving load's duration lies above the least: 0 and below is a stationary load.
      {"LoadDuration", Editor::Layered, "LAY3", RANGE(kMovingLoadDuration), "DUR", Into(gLayeredViscoGeneral(1, vsg::DUR)),
       [] {}, Ends::Both, false, true},
      // Creep times rise and compliances do not fall: here one time only.
      {"CreepTime", Editor::Layered, "LAY3", RANGE(kCreepTime), "TYME 1", Into(gLayeredTYME(1, 1)), OneCreepTime},
      {"CreepCompliance", Editor::Layered, "LAY3", RANGE(kCompliance), "CREEP 1 of viscoelastic layer 1",
       Into(gLayeredCREEP(1, 1, 1)), OneCreepTime},
      {"ReferenceTemperature", Editor::Layered, "LAY3", RANGE(kLayerTemperature), "TEMPREF of viscoelastic layer 1",
       Into(gLayeredViscoLayer(1, 1, 3))},
      {"LayerTemperature", Editor::Layered, "LAY3", RANGE(kLayerTemperature), "TEMP of viscoelastic layer 1 of period 1",
       Into(gLayeredTEMP(1, 1, 1))},
      // No repetitions at all is refused as traffic not entered.
      {"Repetitions", Editor::Layered, "LAY5", RANGE(kRepetitions), "TNLR of load group 1 of period 1",
       Into(gLayeredTNLR(1, 1, 1)), [] {}, Ends::Both, false, true},
      {"DeformationCoefficient", Editor::Layered, "LAY5", RANGE(kDeformationCoefficient), "FT4 of top compression layer 2",
       Into(gLayeredTop(1, 1, 2))},
      {"DeformationExponent", Editor::Layered, "LAY5", RANGE(kStrainExponent), "FT5 of top compression layer 2",
       Into(gLayeredTop(1, 1, 3))},
      {"FatigueCoefficient", Editor::Layered, "LAY5", RANGE(kFatigueCoefficient), "FT1 of bottom tension layer 1",
       Into(gLayeredBottom(1, 1, 2))},
      {"FatigueExponent", Editor::Layered, "LAY5", RANGE(kStrainExponent), "FT2 of bottom tension layer 1",
       Into(gLayeredBottom(1, 1, 3))},
      {"FatigueModulusExponent", Editor::Layered, "LAY5", RANGE(kModulusExponent), "FT3 of bottom tension layer 1",
       Into(gLayeredBottom(1, 1, 4))},
  };
  return cases;
}

const std::vector<RangeCase>& SlabCases() {
  static const std::vector<RangeCase> cases = {
      {"SlabTolerance", Editor::Slab, "SLA1", RANGE(kTolerance), "DEL", Into(gSlabCurling(1, curl::kDEL))},
      {"DisplacementLimit", Editor::Slab, "SLA1", RANGE(kDisplacementLimit), "FMAX",
       Into(gSlabCurling(1, curl::kFMAX))},
      {"SlabThickness", Editor::Slab, "SLA1", RANGE(kThickness), "T of slab layer 1", Into(gSlabLayerProps(1, 1, 1))},
      {"SlabModulus", Editor::Slab, "SLA1", RANGE(kSlabModulus), "YM of slab layer 1", Into(gSlabLayerProps(1, 1, 3))},
      {"SlabUnitWeight", Editor::Slab, "SLA2", RANGE(kUnitWeight), "GAMA of slab layer 1", Into(gSlabLayerProps(1, 1, 4))},
      // SLA5: joint 1 is a spring joint, joint 2 a dowelled one.
      {"ShearSpring", Editor::Slab, "SLA5", RANGE(kShearSpring), "SPCON1 of joint 2", Into(gSlabJoints(1, 2, 1))},
      {"MomentSpring", Editor::Slab, "SLA5", RANGE(kMomentSpring), "SPCON2 of joint 1", Into(gSlabJoints(1, 1, 2))},
      {"DowelSupport", Editor::Slab, "SLA5", RANGE(kDowelSupport), "SCKV of joint 2", Into(gSlabJoints(1, 2, 3))},
      {"DowelDiameter", Editor::Slab, "SLA5", RANGE(kThickness), "BD of joint 2", Into(gSlabJoints(1, 2, 4))},
      {"DowelSpacing", Editor::Slab, "SLA5", RANGE(kThickness), "BS of joint 2", Into(gSlabJoints(1, 2, 5))},
      {"JointWidth", Editor::Slab, "SLA5", RANGE(kLength), "WJ of joint 2", Into(gSlabJoints(1, 2, 6))},
      {"DowelGap", Editor::Slab, "SLA5", RANGE(kLength), "GDC of joint 2", Into(gSlabJoints(1, 2, 7))},
      {"DowelModulus", Editor::Slab, "SLA5", RANGE(kSlabModulus), "YMSB", Into(gSlabDowel(1, 1))},
      {"AdditionalThickness", Editor::Slab, "SLA1", RANGE(kThickness), "T of additional thickness 1 of slab layer 1",
       Into(gSlabAddT1(1, 1, 2)),
       [] {
         gSlabGeneral(1, gen::kNAT1) = 1;
         gSlabAddT1(1, 1, 1) = Value(1.0);
       }},
      {"AdjustmentFactor", Editor::Slab, "SLA1", RANGE(kFactor), "FSAF of period 1", Into(gSlabFSAF(1, 1))},
      {"LoadedAreaPressure", Editor::Slab, "SLA3", RANGE(kAreaPressure), "QQ of loaded area 1 of load group 1",
       Into(gSlabLoadAreas(1, 1, 1, 6))},
      {"FoundationLayerThickness", Editor::Slab, "SLA5", RANGE(kThickness), "TH of foundation layer 1",
       Into(gSlabFoundLayers(1, 1, 1))},
      {"FoundationLayerModulus", Editor::Slab, "SLA5", RANGE(kSlabModulus), "E of foundation layer 1",
       Into(gSlabFoundLayers(1, 1, 2))},
      {"SolidFoundationModulus", Editor::Slab, "SLA3", RANGE(kSlabModulus), "YMS", Into(gSlabSolid(1, 1))},
      // With a modulus of its own at a node: a foundation that bears nowhere is refused by a rule of its own.
      {"SubgradeModulus", Editor::Slab, "SLA1", RANGE(kSubgradeModulus), "SUBMOD", Into(gSlabLiquid(1, 1)),
       [] {
         gSlabLiquid(1, 2) = Value(1.0);
         gSlabAddSubmod(1, 1, 1) = Value(1.0);
         gSlabAddSubmod(1, 1, 2) = Value(200.0);
       }},
      {"AdditionalSubgradeModulus", Editor::Slab, "SLA1", RANGE(kSubgradeModulus), "SUBMOD 1",
       Into(gSlabAddSubmod(1, 1, 2)),
       [] {
         gSlabLiquid(1, 2) = Value(1.0);
         gSlabAddSubmod(1, 1, 1) = Value(1.0);
       }},
      {"RuptureModulus", Editor::Slab, "SLA4", RANGE(kStrength), "PMR of slab layer 1", Into(gSlabFatigue(1, 1, 1))},
  };
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Layered, SaveRange, ::testing::ValuesIn(LayeredCases()),
                         [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Slab, SaveRange, ::testing::ValuesIn(SlabCases()),
                         [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------
// The cases against the sources: every range check of an editor's Save has a case with its item and
// one of its ranges, and every range of the shared table is tried by some case.

// A range check of a source: the first text of the item it names ("TH", "SPCON1 of "; empty when
// the item is not named by a text there) and the ranges it may check against.
struct RangeCheck {
  std::string item;
  std::set<std::string> ranges;
};

std::vector<RangeCheck> RangeChecks(const std::string& relative) {
  std::vector<RangeCheck> checks;
  for (const std::string& call : CallArguments(SourceText(relative), "Within")) {
    RangeCheck check;
    if (const std::vector<std::string> texts = StringLiterals(call); !texts.empty()) check.item = texts.front();
    for (const std::string& name : NamesAfter(call, "range::")) check.ranges.insert(name);
    if (!check.ranges.empty()) checks.push_back(check);
  }
  return checks;
}

void ExpectEveryCheckHasACase(const std::string& source, const std::vector<RangeCase>& cases) {
  const std::vector<RangeCheck> checks = RangeChecks(source);
  ASSERT_FALSE(checks.empty()) << source;
  for (const RangeCheck& check : checks) {
    bool found = false;
    for (const RangeCase& c : cases)
      found = found || (c.item.rfind(check.item, 0) == 0 && check.ranges.count(c.rangeName) != 0);
    EXPECT_TRUE(found) << source << ": no case tries the range check of \"" << check.item << "\" against "
                       << ::testing::PrintToString(check.ranges);
  }
}

TEST(SaveRanges, EveryRangeCheckOfTheLayeredEditorHasACase) {
  ExpectEveryCheckHasACase("src/layered_editor/layered_checks.cpp", LayeredCases());
}

TEST(SaveRanges, EveryRangeCheckOfTheSlabEditorHasACase) {
  ExpectEveryCheckHasACase("src/slab_editor/slab_save_checks.cpp", SlabCases());
}

TEST(SaveRanges, EveryRangeOfTheSharedTableIsTried) {
  // The analysis program's own check of a modulus where 0 stands for one taken from elsewhere: the
  // editor refuses 0 for every layer that is not viscoelastic, and takes any value for one that is.
  const std::set<std::string> noEditorHolds = {"kModulusOrZero"};
  const std::string table = SourceText("src/common/value_ranges.h");
  std::set<std::string> tried;
  for (const auto* cases : {&LayeredCases(), &SlabCases()})
    for (const RangeCase& c : *cases) tried.insert(c.rangeName);
  const std::vector<std::string> declared = NamesAfter(table, "constexpr ValueRange ");
  EXPECT_FALSE(declared.empty());
  for (const std::string& name : declared)
    EXPECT_NE(tried.count(name) + noEditorHolds.count(name), 0u) << "no case tries range::" << name;
}

}  // namespace
}  // namespace pave::testing
