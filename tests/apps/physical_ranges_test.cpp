// The ranges of the analysis programs are physical: a pavement is taken or refused alike whether its
// data set is in English or in SI units. Each case puts a value at the edge of its range and just
// beyond it, in an English example and in its SI twin: the value at the edge runs to the normal end
// with no message but the closing one, the value beyond stops the run with a message that names the
// item, the value with its unit and the range in the same unit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "common/analysis_host.h"
#include "common/value_ranges.h"
#include "layered_analysis/run_driver.h"
#include "slab_analysis/slab_driver.h"
#include "support/file_text.h"

namespace pave {
namespace {

namespace fs = std::filesystem;
using pave::testing::ExampleText;

struct RangeCase {
  const char* name;
  bool layered;       // MORVELIN, or else BRUNTOLA
  const char* example;
  const char* record;  // as the example has it; its first occurrence is changed
  const char* inside;  // the record with a value at the edge of its range
  const char* beyond;  // the record with a value just beyond it
  const char* item;    // what the message names
  const char* told;    // the value, its unit and the range, as the message gives them
  const char* note = "";  // what the run at the edge tells before its end, if anything
};
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

struct Outcome {
  RunEnd end;
  std::string messages;
};

Outcome RunCase(const RangeCase& c, const char* replaced, const std::string& tag) {
  std::string text = ExampleText(c.example);
  text.replace(text.find(c.record), std::string(c.record).size(), replaced);
  const fs::path dir = fs::temp_directory_path() / ("pave_ranges_" + std::to_string(::getpid()) + "_" + c.name + tag);
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "CASE.DAT", std::ios::binary) << text;
  RecordingHost host;
  const std::string base = (dir / "CASE").string();
  const RunEnd end = c.layered ? layered::RunMorvelin(base, host) : slab::RunSlabProgram(base, slab::kBruntola, host);
  std::string all;
  for (const std::string& m : host.messages) all += m + "\n";
  fs::remove_all(dir);
  return {end, all};
}

class PhysicalRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(PhysicalRange, TakesTheEdgeAndRefusesBeyondItInTheDataSetsUnit) {
  const RangeCase& c = GetParam();
  ASSERT_NE(ExampleText(c.example).find(c.record), std::string::npos) << c.record;
  const Outcome inside = RunCase(c, c.inside, "_inside");
  EXPECT_EQ(inside.messages.find(c.item), std::string::npos) << inside.messages;
  EXPECT_EQ(inside.end, RunEnd::Normal) << inside.messages;
  EXPECT_EQ(inside.messages, std::string(c.note) + kExitText + "\n");
  const Outcome beyond = RunCase(c, c.beyond, "_beyond");
  EXPECT_EQ(beyond.end, RunEnd::InputStop) << beyond.messages;
  EXPECT_NE(beyond.messages.find(c.item), std::string::npos) << beyond.messages;
  EXPECT_NE(beyond.messages.find(c.told), std::string::npos) << beyond.messages;
  EXPECT_NE(beyond.messages.find("(LINE "), std::string::npos) << beyond.messages;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicalRange,
    ::testing::Values(
        // A deep subgrade over bedrock, as deep as any: 20000 in. is 50800 cm; a million contact radii
        // (4.52 in., 11.4808 cm) below the surface the layers above it would be lost.
        RangeCase{"ThicknessEnglish", true, "LAY1", " 6   8   (6) TH", " 6   20000   (6) TH", " 6   0   (6) TH",
                  "THE THICKNESS (TH) OF LAYER  2", "0 IN. WHICH SHOULD BE AT LEAST .001 IN., SO"},
        RangeCase{"ThicknessSi", true, "LAY1SI", " 15.24   20.32   (6) TH", " 15.24   50800   (6) TH",
                  " 15.24   -1   (6) TH", "THE THICKNESS (TH) OF LAYER  2", "-1 CM WHICH SHOULD BE AT LEAST .00254 CM, SO"},
        RangeCase{"ThicknessTwelveMetresSi", true, "LAY1SI", " 15.24   20.32   (6) TH", " 15.24   1200   (6) TH",
                  " 15.24   1.2E+07   (6) TH", "THE THICKNESS (TH) OF LAYER  2",
                  "CM WHICH SHOULD PUT THE TOP OF LAYER 3 AT MOST 1000000 TIMES THE CONTACT RADIUS (CR)"},
        RangeCase{"ModulusEnglish", true, "LAY1", " 740000   23000   11000   (11) E", " 1E+10   23000   11000   (11) E",
                  " 1.01E+10   23000   11000   (11) E", "THE MODULUS (E) OF LAYER  1 IN PERIOD  1",
                  "1.01E+10 PSI WHICH SHOULD BE FROM 1 TO 1E+10 PSI, SO"},
        RangeCase{"ModulusSi", true, "LAY1SI", " 5102300   158585   75845   (11) E",
                  " 6.89476E+10   158585   75845   (11) E", " 6.9E+10   158585   75845   (11) E",
                  "THE MODULUS (E) OF LAYER  1 IN PERIOD  1", "6.9E+10 KPA WHICH SHOULD BE FROM 6.89476 TO 6.89476E+10 KPA"},
        // Ten years and more of creep: times are seconds in either system.
        RangeCase{"CreepTimeEnglish", true, "LAY3", "   3   10   (39) TYME", "   3   1E+10   (39) TYME",
                  "   3   1.1E+10   (39) TYME", "THE CREEP TIME (TYME) NO. 7",
                  "1.1E+10 SEC WHICH SHOULD BE FROM .000001 TO 1E+10 SEC, SO"},
        RangeCase{"CreepTimeSi", true, "LAY3SI", "   3   10   (39) TYME", "   3   3.15E+08   (39) TYME",
                  "   3   1.1E+10   (39) TYME", "THE CREEP TIME (TYME) NO. 7",
                  "1.1E+10 SEC WHICH SHOULD BE FROM .000001 TO 1E+10 SEC, SO"},
        // The depth where a nonlinear layer's modulus is taken lies in the pavement; at the surface
        // too the stresses of the modulus points settle within ICL.
        RangeCase{"NonlinearDepthEnglish", true, "LAY2", " 1   3   5   7   9   11   18   (27) ZCNOL",
                  " 0   3   5   7   9   11   18   (27) ZCNOL", " -1   3   5   7   9   11   18   (27) ZCNOL",
                  "THE Z COORDINATE (ZCNOL) OF NONLINEAR LAYER", "-1 IN. WHICH SHOULD BE AT LEAST 0 IN., SO"},
        RangeCase{"NonlinearDepthSi", true, "LAY2SI", " 2.54   7.62   12.7", " 0   7.62   12.7", " -2.54   7.62   12.7",
                  "THE Z COORDINATE (ZCNOL) OF NONLINEAR LAYER", "-2.54 CM WHICH SHOULD BE AT LEAST 0 CM, SO"},
        // Unit weights of the layers whose moduli depend on their stresses: any weight, none below 0.
        RangeCase{"UnitWeightEnglish", true, "LAY2", " 135   115   (30) GAM", " 135   10000   (30) GAM",
                  " 135   -1   (30) GAM", "THE UNIT WEIGHT (GAM) OF LAYER  7", "-1 PCF WHICH SHOULD BE AT LEAST 0 PCF, SO"},
        RangeCase{"UnitWeightSi", true, "LAY2SI", " 21.2   18.1   (30) GAM", " 21.2   1571   (30) GAM",
                  " 21.2   -.5   (30) GAM", "THE UNIT WEIGHT (GAM) OF LAYER  7",
                  "-.5 KN/M^3 WHICH SHOULD BE AT LEAST 0 KN/M^3, SO"},
        // A loose tolerance ends the iterations early; none is 0 or below.
        RangeCase{"SlabToleranceHuge", false, "SLA4", " .001  1  (7)", " 1E+30  1  (7)", " 0  1  (7)",
                  "THE TOLERANCE FOR ITERATIONS (DEL)", "0 WHICH SHOULD BE ABOVE 0, SO"},
        // Any larger limit of the displacement, as a raft foundation needs; none of 0.
        RangeCase{"DisplacementLimitEnglish", false, "SLA1", " .001  1  (7)", " .001  1E+30  (7)", " .001  0  (7)",
                  "THE MAXIMUM ALLOWABLE VERTICAL DISPLACEMENT (FMAX)", "0 IN. WHICH SHOULD BE ABOVE 0 IN., SO"},
        RangeCase{"DisplacementLimitSi", false, "SLA1SI", " .001  2.54  (7)", " .001  2540  (7)", " .001  -.002  (7)",
                  "THE MAXIMUM ALLOWABLE VERTICAL DISPLACEMENT (FMAX)", "-.002 CM WHICH SHOULD BE ABOVE 0 CM, SO"},
        // Shear springs: psi, or kN/cm^2 in SI units; a spring as stiff as any.
        RangeCase{"ShearSpringEnglish", false, "SLA5", " 5000   0   0   0   0   0   0   0   (35)",
                  " 1E+12   0   0   0   0   0   0   0   (35)", " -1   0   0   0   0   0   0   0   (35)",
                  "THE SHEAR SPRING CONSTANT (SPCON1) OF JOINT 1", "-1 PSI WHICH SHOULD BE AT LEAST 0 PSI, SO"},
        RangeCase{"ShearSpringSi", false, "SLA5SI", " 3.44738   0   0   0   0   0   0   0   (35)",
                  " 6.9E+06   0   0   0   0   0   0   0   (35)", " -.5   0   0   0   0   0   0   0   (35)",
                  "THE SHEAR SPRING CONSTANT (SPCON1) OF JOINT 1", "-.5 KN/CM^2 WHICH SHOULD BE AT LEAST 0 KN/CM^2, SO"},
        // The gap at a joint acts on a shear spring as on dowels: any gap, none below 0.
        RangeCase{"SpringJointGapNegative", false, "SLA5", " 5000   0   0   0   0   0   0   0   (35)",
                  " 5000   0   0   0   0   0   .001   0   (35)", " 5000   0   0   0   0   0   -1   0   (35)",
                  "THE GAP BETWEEN DOWEL AND CONCRETE (GDC) OF JOINT 1", "-1 IN. WHICH SHOULD BE AT LEAST 0 IN., SO"},
        // An element five times as long as wide, or as wide as long, in either unit system (in SI
        // units 152.4 by 30.48 cm, which single precision rounds a little past 5).
        RangeCase{"ElementFiveTimesAsLongEnglish", false, "SLA1", " 72   111   150   0", " 72   132   150   0",
                  " 72   132.12   150   0", "Some elements of slab 1", "aspect ratio of 5.01 (it should be from 0.2 to 5)"},
        RangeCase{"ElementFiveTimesAsLongSi", false, "SLA1SI", " 182.88   281.94   381   0", " 182.88   335.28   381   0",
                  " 182.88   335.6   381   0", "Some elements of slab 1", "(it should be from 0.2 to 5)"},
        RangeCase{"ElementFiveTimesAsWideEnglish", false, "SLA1", " 48   60   72   (9)", " 48   60   120   (9)",
                  " 48   60   120.12   (9)", "Some elements of slab 1", "(it should be from 0.2 to 5)"},
        RangeCase{"ElementFiveTimesAsWideSi", false, "SLA1SI", " 121.92   152.4   182.88   (9)",
                  " 121.92   152.4   304.8   (9)", " 121.92   152.4   305.2   (9)", "Some elements of slab 1",
                  "(it should be from 0.2 to 5)"},
        RangeCase{"SpringJointGapHuge", false, "SLA5SI", " 3.44738   0   0   0   0   0   0   0   (35)",
                  " 3.44738   0   0   0   0   0   32769   0   (35)", " 3.44738   0   0   0   0   0   -.00254   0   (35)",
                  "THE GAP BETWEEN DOWEL AND CONCRETE (GDC) OF JOINT 1", "-.00254 CM WHICH SHOULD BE AT LEAST 0 CM, SO"}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

// A value a little beyond an edge of a range, in the direction `outward` (+1 above it, -1 below it):
// by a hundred-thousandth of the edge's own size, which single precision (some six parts in a
// hundred million) still tells from the edge; beyond an edge of 0, by the least normal single.
double Beyond(double edge, int outward) {
  const double step = edge != 0 ? std::fabs(edge) * 1e-5 : std::numeric_limits<float>::min();
  return edge + outward * step;
}

// The SI limits are the English limits converted: the same pavement meets the same range.
TEST(PhysicalRange, SiLimitsAreTheEnglishLimitsConverted) {
  struct Limit {
    const ValueRange& range;
    double siLeast, siGreatest;
    const char* rule;  // as the editors quote it in SI units
  };
  const Limit limits[] = {
      {range::kModulus, 6.89476, 6.89476e10, "from 6.89476 to 6.89476E+10 kPa"},
      {range::kModulusOrZero, 6.89476, 6.89476e10, "0 or from 6.89476 to 6.89476E+10 kPa"},
      {range::kPressure, 6.89476e-3, 68947.6, "from 6.89476E-03 to 68947.6 kPa"},
      {range::kCreepTime, 1e-6, 1e10, "from .000001 to 1E+10 sec"},
      {range::kModulusFloor, 0, 6.89476e10, "from 0 to 6.89476E+10 kPa"},
  };
  for (const Limit& l : limits) {
    SCOPED_TRACE(l.rule);
    EXPECT_DOUBLE_EQ(l.range.Least(true), l.siLeast);
    EXPECT_DOUBLE_EQ(l.range.Greatest(true), l.siGreatest);
    EXPECT_EQ(RangeRule(l.range, true, false), l.rule);
    // The edges hold in both systems, and a value a little beyond either edge in neither.
    for (const bool si : {false, true}) {
      EXPECT_TRUE(l.range.Holds(l.range.Least(si), si));
      EXPECT_TRUE(l.range.Holds(l.range.Greatest(si), si));
      EXPECT_FALSE(l.range.Holds(Beyond(l.range.Greatest(si), 1), si));
      EXPECT_FALSE(l.range.Holds(Beyond(l.range.Least(si), -1), si));
    }
  }
  EXPECT_EQ(RangeRule(range::kPressure, false), "FROM .001 TO 10000 PSI");
}

}  // namespace
}  // namespace pave
