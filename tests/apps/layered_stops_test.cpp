// MORVELIN's stops as a user meets them in the examples: each names the item, the value as typed with
// its unit and the line it stands on; values no pavement has are refused in either unit system by
// their physical ranges; a file that declares no problem leaves a graph file marked "STOPPED"; creep
// times that cannot serve a moving load are told as such.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/analysis_host.h"
#include "layered_analysis/run_driver.h"
#include "layered_editor/layered_data_set.h"
#include "layered_editor/layered_reader.h"
#include "shell/program_state.h"
#include "shell/record_reader.h"
#include "support/bad_input_sweep.h"
#include "support/file_text.h"
#include "support/source_calls.h"

namespace pave {
namespace {

using pave::testing::DataErrorPlace;
using pave::testing::ExampleText;
using pave::testing::Outcome;
using pave::testing::SweepRunner;
using pave::testing::TextLines;

// Records of an example replaced by others: the first occurrence of each `from` becomes `to`.
using Changes = std::vector<std::pair<std::string, std::string>>;

// The items of a record: the whole numbers from `first` to `last`, or `item` written `times` times.
std::string Counting(int first, int last) {
  std::string items;
  for (int i = first; i <= last; ++i) items += (items.empty() ? " " : "   ") + std::to_string(i);
  return items;
}
std::string Repeated(const std::string& item, int times) {
  std::string items;
  for (int i = 0; i < times; ++i) items += (items.empty() ? " " : "   ") + item;
  return items;
}

struct RunResult {
  RunEnd end = RunEnd::DataError;
  std::vector<std::string> messages;
  std::string graph;
  std::string report;
};

// The example with its records changed; empty when one to change is not in it.
std::string Changed(const std::string& example, const Changes& changes) {
  std::string text = ExampleText(example);
  for (const auto& [from, to] : changes) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) return std::string();
    text.replace(at, from.size(), to);
  }
  return text;
}

// Runs MORVELIN on the example with its records changed, in a folder of its own.
RunResult RunChanged(const std::string& example, const Changes& changes, const std::string& tag) {
  std::string text = Changed(example, changes);
  if (text.empty()) return {RunEnd::DataError, {"a record to change is not in " + example}, "", ""};
  SweepRunner runner("layered_stops_" + tag,
                     [](const std::string& base, AnalysisHost& host) { return layered::RunMorvelin(base, host); }, ".LAY");
  const Outcome o = runner.Run(tag, &text);
  return {o.end, o.host.messages, o.graph, o.report};
}

// ---------------------------------------------------------------------------------------------------
// Every stop of the input names its place: the run ends as an input stop whose first message is the
// stop, and the graph file marks the problem "STOPPED".

struct StopCase {
  const char* name;
  const char* example;
  Changes changes;
  std::string message;
};
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class LayeredStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(LayeredStop, NamesTheItemTheValueAndItsLine) {
  const StopCase& c = GetParam();
  const RunResult run = RunChanged(c.example, c.changes, c.name);
  EXPECT_EQ(run.end, RunEnd::InputStop);
  ASSERT_FALSE(run.messages.empty());
  EXPECT_EQ(run.messages.front(), c.message);
  const std::vector<std::string> graph = TextLines(run.graph);
  ASSERT_FALSE(graph.empty());
  EXPECT_EQ(graph.back(), "STOPPED");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayeredStop,
    ::testing::Values(
        StopCase{"CommaInTitle", "LAY1", {{"Example 1: Elastic", "Example 1, Elastic"}},
                 "No comma should be used for TITLE (LINE 2) and use semicolon instead."},
        StopCase{"RecordFiveCutShort", "LAY1", {{" 3  3  80  1  0  (5) NL NZ ICL NSTD NUNIT", " 3  3  80"}},
                 "FILE IS WRONG AND DOES NOT FIT WITH MORVELIN FORMAT: RECORD (5) (LINE 5) FALLS SHORT OF ITS VALUES NL "
                 "NZ ICL NSTD NUNIT AND ITS IDENTIFIER ENDING IN NUNIT; THE READING RAN ON TO \"(6) TH\" (LINE 6)."},
        StopCase{"RecordFiveWithoutNunit", "LAY1",
                 {{" 3  3  80  1  0  (5) NL NZ ICL NSTD NUNIT", " 3  3  80  1  (5) NL NZ ICL NSTD"}},
                 "FILE IS WRONG AND DOES NOT FIT WITH MORVELIN FORMAT: RECORD (5) (LINE 5) SHOULD HOLD NL NZ ICL NSTD "
                 "NUNIT AND AN IDENTIFIER ENDING IN NUNIT, NOT \"(5) NL NZ ICL NSTD\" (LINE 5)."},
        StopCase{"TandemWithNegativeSpacing", "LAY1", {{" 48   13.5   0   0", " -48   13.5   0   0"}},
                 "FOR LOAD GROUP  1 WITH LOAD =  2 XW SHOULD NOT BE 0: XW (LINE 14) IS -48 IN. WHICH SHOULD BE AT LEAST "
                 ".0001 IN., SO COMPUTATION STOPS."},
        StopCase{"DualWheelsWithoutSpacingSi", "LAY1SI",
                 {{" 2   (13) LOAD", " 1   (13) LOAD"}, {" 121.92   34.29   0", " 121.92   0   0"}},
                 "FOR LOAD GROUP  1 WITH LOAD = 1, YW SHOULD SHOULD NOT BE 0: YW (LINE 14) IS 0 CM, SO COMPUTATION "
                 "STOPS."},
        StopCase{"NegativeThickness", "LAY1", {{" 6   8   (6) TH", " -6   8   (6) TH"}},
                 "THE THICKNESS (TH) OF LAYER  1 (LINE 6) IS -6 IN. WHICH SHOULD BE AT LEAST .001 IN., SO "
                 "COMPUTATION STOPS."},
        StopCase{"NegativeDepthSi", "LAY1SI", {{" 0   15.24", " -15.24   15.24"}},
                 "THE VERTICAL COORDINATE (ZC) OF POINT  1 (LINE 8) IS -15.24 CM WHICH SHOULD BE AT LEAST 0 CM, SO "
                 "COMPUTATION STOPS."},
        StopCase{"ZeroContactRadius", "LAY1", {{" 4.52   70   (14) CR CP", " 0   70   (14) CR CP"}},
                 "THE CONTACT RADIUS (CR) OF LOAD GROUP  1 (LINE 12) IS  0 IN. WHICH SHOULD BE AT LEAST .001 IN., "
                 "SO COMPUTATION STOPS."},
        StopCase{"NegativeModulusSi", "LAY1SI", {{" 5102300   158585", " 5102300   -158585"}},
                 "THE MODULUS (E) OF LAYER  2 IN PERIOD  1 (LINE 10) IS -158585 KPA WHICH SHOULD BE FROM 6.89476 TO "
                 "6.89476E+10 KPA, SO COMPUTATION STOPS."},
        StopCase{"NegativeRadialCount", "LAY2", {{" 1   (16) NR", " -1   (16) NR"}},
                 "THE NUMBER OF RADIAL COORDINATE (RC) (LINE 13) IS -1 FOR LOAD GROUP  1 WHICH SHOULD NOT BE NEGATIVE, "
                 "SO COMPUTATION STOPS."},
        StopCase{"TooManyPoints", "LAY1", {{" 12   (19) NPT", " 26   (19) NPT"}},
                 "THE NUMBER OF X AND Y COORDINATES (NPT) (LINE 13) IS  26 FOR LOAD GROUP 1 WHICH IS GREATER THAN THE "
                 "LIMIT OF 25, SO COMPUTATION STOPS."},
        StopCase{"TooManyDamageLayers", "LAY5", {{" 1  1  (46) NLBT NLTC", " 6  7  (46) NLBT NLTC"}},
                 "THE NUMBER OF DAMAGE LAYERS (NLBT + NLTC) (LINE 22) IS  13 WHICH IS GREATER THAN THE LIMIT OF 12, SO "
                 "COMPUTATION STOPS."},
        // Counts and the numbers of layers and problems are whole numbers: a fraction is not rounded.
        StopCase{"ProblemCountFraction", "LAY1", {{" 1  (1) NPROB", " 1.25  (1) NPROB"}},
                 "THE NUMBER OF PROBLEMS (NPROB) (LINE 1) IS  1.25 WHICH SHOULD BE A WHOLE NUMBER, SO COMPUTATION "
                 "STOPS."},
        StopCase{"PointCountFraction", "LAY1", {{" 12   (19) NPT", " 12.5   (19) NPT"}},
                 "THE NUMBER OF X AND Y COORDINATES (NPT) OF LOAD GROUP  1 (LINE 13) IS  12.5 WHICH SHOULD BE A WHOLE "
                 "NUMBER, SO COMPUTATION STOPS."},
        // NUNIT .5 would be taken as English units, which the editor takes as SI.
        StopCase{"UnitSystemFraction", "LAY1", {{" 3  3  80  1  0  (5)", " 3  3  80  1  .5  (5)"}},
                 "THE SYSTEM OF UNITS (NUNIT) (LINE 5) IS  .5 WHICH SHOULD BE A WHOLE NUMBER, SO COMPUTATION STOPS."},
        StopCase{"LayerCountFraction", "LAY1", {{" 3  3  80  1  0  (5)", " 2.5  3  80  1  0  (5)"}},
                 "THE NUMBER OF LAYERS (NL) (LINE 5) IS  2.5 WHICH SHOULD BE A WHOLE NUMBER, SO COMPUTATION STOPS."},
        StopCase{"ViscoelasticLayerCountFraction", "LAY3", {{" 2  1   2   (37) NVL LNV", " 1.5  1   2   (37) NVL LNV"}},
                 "THE NUMBER OF VISCOELASTIC LAYERS (NVL) (LINE 16) IS  1.5 WHICH SHOULD BE A WHOLE NUMBER, SO "
                 "COMPUTATION STOPS."},
        // Rounded to 0, it used to leave layer 1 without a modulus and was blamed on line 10.
        StopCase{"ViscoelasticLayerCountDenormal", "LAY3",
                 {{" 2  1   2   (37) NVL LNV", " 1E-45  1   2   (37) NVL LNV"}},
                 "THE NUMBER OF VISCOELASTIC LAYERS (NVL) (LINE 16) IS  1E-45 WHICH SHOULD BE A WHOLE NUMBER, SO "
                 "COMPUTATION STOPS."},
        StopCase{"CreepTimeCountFraction", "LAY3", {{" 7  (38) NTYME", " 6.5  (38) NTYME"}},
                 "THE NUMBER OF CREEP TIMES (NTYME) (LINE 17) IS  6.5 WHICH SHOULD BE A WHOLE NUMBER, SO COMPUTATION "
                 "STOPS."},
        StopCase{"NonlinearLayerNumberFraction", "LAY2", {{" 1   0   2   0", " 1.5   0   2   0"}},
                 "THE NONLINEAR LAYER NUMBER (LAYNO) NO.  1 (LINE 16) IS  1.5 WHICH SHOULD BE A WHOLE NUMBER, SO "
                 "COMPUTATION STOPS."},
        StopCase{"SoilTypeFraction", "LAY2", {{" 1   0   2   0", " 1   .5   2   0"}},
                 "THE SOIL TYPE (NCLAY) OF NONLINEAR LAYER NO.  1 (LINE 16) IS  .5 WHICH SHOULD BE A WHOLE NUMBER, SO "
                 "COMPUTATION STOPS."},
        StopCase{"InterfaceCodeFraction", "LAY1", {{" 1  (9) NBOND", " .5  (9) NBOND"}},
                 "THE INTERFACE CODE (NBOND) (LINE 9) IS  .5 WHICH SHOULD BE A WHOLE NUMBER, SO COMPUTATION STOPS."},
        StopCase{"RadialCountFraction", "LAY2", {{" 1   (16) NR", " 1.5   (16) NR"}},
                 "THE NUMBER OF RADIAL COORDINATE (RC) OF LOAD GROUP  1 (LINE 13) IS  1.5 WHICH SHOULD BE A WHOLE "
                 "NUMBER, SO COMPUTATION STOPS."},
        StopCase{"BottomTensionCountFraction", "LAY5", {{" 1  1  (46) NLBT NLTC", " 1.25  1  (46) NLBT NLTC"}},
                 "THE NUMBER OF LAYERS FOR BOTTOM TENSION (NLBT) (LINE 22) IS  1.25 WHICH SHOULD BE A WHOLE NUMBER, "
                 "SO COMPUTATION STOPS."},
        // The layers of the damage depths: what is wrong with the number, and the layers it may name.
        StopCase{"BottomTensionLayerZero", "LAY5", {{" 1   (47) LNBT", " 0   (47) LNBT"}},
                 "THE LAYER NUMBER FOR BOTTOM TENSION (LNBT) NO.  1 (LINE 23) IS  0 WHICH SHOULD BE 1, SO COMPUTATION "
                 "STOPS."},
        StopCase{"TopCompressionLayerZero", "LAY5", {{" 2   (48) LNTC", " 0   (48) LNTC"}},
                 "THE LAYER NUMBER FOR TOP COMPRESSION (LNTC) NO.  1 (LINE 24) IS  0 WHICH SHOULD BE A LAYER FROM 1 TO "
                 "2, SO COMPUTATION STOPS."},
        StopCase{"TopCompressionLayerBeyond", "LAY5", {{" 2   (48) LNTC", " 4   (48) LNTC"}},
                 "THE LAYER NUMBER FOR TOP COMPRESSION (LNTC) NO.  1 (LINE 24) IS  4 WHICH SHOULD BE A LAYER FROM 1 TO "
                 "2, SO COMPUTATION STOPS."},
        // A friction angle no soil has, and a least modulus no granular layer has.
        StopCase{"FrictionAngleNegative", "LAY6", {{" 40   7500   (33) PHI K1", " -40   7500   (33) PHI K1"}},
                 "THE ANGLE OF INTERNAL FRICTION (PHI) OF LAYER  2 IN PERIOD  1 (LINE 27) IS -40 WHICH SHOULD BE FROM 0 "
                 "TO 90 DEGREES, OR ABOVE 90 A LEAST MODULUS UP TO 1000000 PSI, SO COMPUTATION STOPS."},
        StopCase{"FrictionLeastModulusHugeSi", "LAY6SI", {{" 40   19694   (33) PHI K1", " 4E+07   19694   (33) PHI K1"}},
                 "THE ANGLE OF INTERNAL FRICTION (PHI) OF LAYER  2 IN PERIOD  1 (LINE 27) IS  4E+07 WHICH SHOULD BE "
                 "FROM 0 TO 90 DEGREES, OR ABOVE 90 A LEAST MODULUS UP TO 6894760 KPA, SO COMPUTATION STOPS."}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// Every other stop, of the input and of the analysis: a count or code beyond what the program takes,
// a value beyond its range, a layer number beyond the layers (a bottom-tension layer below the last
// finite one, the condition of the last interface), and a problem whose analysis cannot go on.
INSTANTIATE_TEST_SUITE_P(
    EveryStop, LayeredStop,
    ::testing::Values(
        StopCase{"LnbtBeyondTheLastFiniteLayer", "LAY5", {{" 1   (47) LNBT", " 2   (47) LNBT"}},
                 "THE LAYER NUMBER FOR BOTTOM TENSION (LNBT) NO.  1 (LINE 23) IS  2 WHICH SHOULD BE 1, SO COMPUTATION "
                 "STOPS."},
        // LAY5 made a half-space alone: it has no bottom to crack.
        StopCase{"LnbtOfTheOnlyLayer", "LAY5",
                 {{" 2  0  80  9  0  (5)", " 1  0  80  9  0  (5)"},
                  {" 12   (6) TH\r\n", ""},
                  {" .35   .45   (7) PR", " .45   (7) PR"},
                  {" 450000   10000   (11) E", " 10000   (11) E"},
                  {" 2   (48) LNTC", " 1   (48) LNTC"}},
                 "THE LAYER NUMBER FOR BOTTOM TENSION (LNBT) NO.  1 (LINE 22) IS  1 WHICH SHOULD BE A LAYER WITH A "
                 "BOTTOM, WHICH THE ONLY LAYER IS NOT, SO COMPUTATION STOPS."},
        StopCase{"IntOfTheLastInterface", "LAY1", {{" 1  (9) NBOND", " 0  (9) NBOND\r\n 1   2   (10) INT"}},
                 "THE CONDITION (INT) OF INTERFACE 2 (LINE 10) IS  2 WHICH SHOULD BE 0 OR 1, SO COMPUTATION STOPS."},
        StopCase{"LntcBeyondTheLayers", "LAY5", {{" 2   (48) LNTC", " 3   (48) LNTC"}},
                 "THE LAYER NUMBER FOR TOP COMPRESSION (LNTC) NO.  1 (LINE 24) IS  3 WHICH SHOULD BE A LAYER FROM 1 TO "
                 "2, SO COMPUTATION STOPS."},
        StopCase{"NlbtNegative", "LAY5", {{" 1  1  (46) NLBT NLTC", " -1  1  (46) NLBT NLTC"}},
                 "THE NUMBER OF LAYERS FOR BOTTOM TENSION (NLBT) (LINE 22) IS -1 WHICH SHOULD NOT BE NEGATIVE, SO "
                 "COMPUTATION STOPS."},
        StopCase{"NltcNegative", "LAY5", {{" 1  1  (46) NLBT NLTC", " 1  -2  (46) NLBT NLTC"}},
                 "THE NUMBER OF LAYERS FOR TOP COMPRESSION (NLTC) (LINE 22) IS -2 WHICH SHOULD NOT BE NEGATIVE, SO "
                 "COMPUTATION STOPS."},
        StopCase{"RepetitionsNegative", "LAY5", {{" 50000   50000   50000   (49)", " 50000   -1   50000   (49)"}},
                 "THE LOAD REPETITIONS (TNLR) OF LOAD GROUP 2 IN PERIOD 1 (LINE 25) IS -1 WHICH SHOULD NOT BE "
                 "NEGATIVE, SO COMPUTATION STOPS."},
        // Any other material code computes nothing, so no damage can be counted.
        StopCase{"MaterialCodeOfADamageAnalysis", "LAY5", {{" 1  2  1  3  (3)", " 5  2  1  3  (3)"}},
                 "THE MATERIAL CODE (MATL) (LINE 3) IS  5 WHICH SHOULD BE 1, 2, 3 OR 4 FOR A DAMAGE ANALYSIS, SO "
                 "COMPUTATION STOPS."},
        StopCase{"DamageCode", "LAY5", {{" 1  2  1  3  (3)", " 1  3  1  3  (3)"}},
                 "THE DAMAGE CODE (NDAMA) (LINE 3) IS  3 WHICH SHOULD BE 0, 1 OR 2 (NO DAMAGE ANALYSIS, OR ONE WITH A SUMMARY OR "
                 "A DETAILED PRINTOUT): NO OTHER CODE HAS A MEANING, SO COMPUTATION STOPS."},
        StopCase{"NonlinearLayersNegative", "LAY2", {{" 7  15  (25) NOLAY ITENOL", " -1  15  (25) NOLAY ITENOL"}},
                 "THE NUMBER OF NONLINEAR LAYERS (NOLAY) (LINE 15) IS -1 WHICH SHOULD NOT BE NEGATIVE, SO COMPUTATION "
                 "STOPS."},
        StopCase{"NonlinearLayersBeyondTheLimit", "LAY2", {{" 7  15  (25) NOLAY ITENOL", " 13  15  (25) NOLAY ITENOL"}},
                 "THE NUMBER OF NONLINEAR LAYERS (NOLAY) (LINE 15) IS  13 WHICH IS GREATER THAN THE LIMIT OF 12, SO "
                 "COMPUTATION STOPS."},
        StopCase{"LoadCodeFraction", "LAY1", {{" 2   (13) LOAD", " 2.5   (13) LOAD"}},
                 "THE LOAD CODE (LOAD) OF LOAD GROUP  1 (LINE 11) IS  2.5 WHICH SHOULD BE A WHOLE NUMBER, SO COMPUTATION "
                 "STOPS."},
        StopCase{"CycleLimitFraction", "LAY1", {{" 3  3  80  1  0  (5)", " 3  3  80.5  1  0  (5)"}},
                 "THE LIMIT OF INTEGRATION CYCLES (ICL) (LINE 5) IS  80.5 WHICH SHOULD BE A WHOLE NUMBER, SO "
                 "COMPUTATION STOPS."},
        StopCase{"IterationsFraction", "LAY2", {{" 7  15  (25) NOLAY ITENOL", " 7  2.5  (25) NOLAY ITENOL"}},
                 "THE MAXIMUM NUMBER OF ITERATIONS (ITENOL) (LINE 15) IS  2.5 WHICH SHOULD BE A WHOLE NUMBER, SO "
                 "COMPUTATION STOPS."},
        StopCase{"NonlinearLayerNumberZero", "LAY2", {{" 1   0   2   0   3   0", " 0   0   2   0   3   0"}},
                 "THE NONLINEAR LAYER NUMBER (LAYNO) NO. 1 (LINE 16) IS  0 WHICH SHOULD BE AT LEAST 1, SO COMPUTATION "
                 "STOPS."},
        StopCase{"NonlinearLayerNumberBeyondTheLayers", "LAY2", {{" 1   0   2   0   3   0", " 8   0   2   0   3   0"}},
                 "THE NONLINEAR LAYER NUMBER (LAYNO) (LINE 16) IS  8 WHICH IS GREATER THAN THE LIMIT OF 7, SO "
                 "COMPUTATION STOPS."},
        StopCase{"ModulusPointRadiusNegative", "LAY2", {{" 0  0  0  0  .01  (28)", " -1  0  0  0  .01  (28)"}},
                 "THE RADIAL COORDINATE (RCNOL) OF THE MODULUS POINTS (LINE 18) IS -1 IN. WHICH SHOULD BE AT LEAST 0 "
                 "IN., SO COMPUTATION STOPS."},
        StopCase{"ModulusPointBeyondSinglePrecisionInContactRadii", "LAY2",
                 {{" 6   100   (14)", " .001   100   (14)"}, {" 0  0  0  0  .01  (28)", " 3.41E+35  0  0  0  .01  (28)"}},
                 "THE RADIAL COORDINATE (RCNOL) OF THE MODULUS POINTS (LINE 18) IS  3.41E+35 IN. WHICH WITH SLD * ZCNOL OF "
                 "NONLINEAR LAYER 1 SHOULD BE AT MOST 3.402823E+38 TIMES THE CONTACT RADIUS (CR) OF LOAD GROUP 1, .001 IN. "
                 "(LINE 12): FARTHER OUT RC / CR LIES BEYOND SINGLE PRECISION, AND THE INTEGRATION HAS NO DISTANCE TO WORK "
                 "WITH, SO COMPUTATION STOPS."},
        // Beside dual wheels the modulus point's distance from each wheel holds the same rule.
        StopCase{"DualModulusPointBeyondSinglePrecisionInContactRadiiAlongX", "LAY6",
                 {{" 4.52   70   (14)", " .001   70   (14)"}, {" 0  0  6.75  0  .01  (28)", " 0  3.41E+35  6.75  0  .01  (28)"}},
                 "THE X COORDINATE (XPTNOL) OF THE MODULUS POINTS (LINE 22) IS  3.41E+35 IN. WHICH WITH SLD * ZCNOL OF "
                 "NONLINEAR LAYER 2 SHOULD BE AT MOST 3.402823E+38 TIMES THE CONTACT RADIUS (CR) OF LOAD GROUP 2, .001 IN. "
                 "(LINE 16), FROM WHEEL 1 AT (0, 0): FARTHER OUT THE DISTANCE / CR LIES BEYOND SINGLE PRECISION, AND THE "
                 "INTEGRATION HAS NO DISTANCE TO WORK WITH, SO COMPUTATION STOPS."},
        StopCase{"DualModulusPointBeyondSinglePrecisionInContactRadiiOfTheSecondWheel", "LAY6",
                 {{" 4.52   70   (14)", " .001   70   (14)"},
                  {" 0   13.5   0   0", " 0   1E+35   0   0"},
                  {" 0  0  6.75  0  .01  (28)", " 0  0  -2.5E+35  0  .01  (28)"}},
                 "THE Y COORDINATE (YPTNOL) OF THE MODULUS POINTS (LINE 22) IS -2.5E+35 IN. WHICH WITH SLD * ZCNOL OF "
                 "NONLINEAR LAYER 2 SHOULD BE AT MOST 3.402823E+38 TIMES THE CONTACT RADIUS (CR) OF LOAD GROUP 2, .001 IN. "
                 "(LINE 16), FROM WHEEL 2 AT (0, 1E+35): FARTHER OUT THE DISTANCE / CR LIES BEYOND SINGLE PRECISION, AND THE "
                 "INTEGRATION HAS NO DISTANCE TO WORK WITH, SO COMPUTATION STOPS."},
        StopCase{"ResponsePointBeyondSinglePrecisionInContactRadiiAlongX", "LAY1",
                 {{" 4.52   70   (14)", " .001   70   (14)"}, {" 48   13.5   0   0   0", " 48   13.5   1E+36   0   0"}},
                 "THE X COORDINATE (XPT) OF RESPONSE POINT NO.  1 OF LOAD GROUP  1 (LINE 14) IS  1E+36 IN. WHICH SHOULD BE AT "
                 "MOST 3.402823E+38 TIMES THE CONTACT RADIUS (CR) OF LOAD GROUP 1, .001 IN. (LINE 12), FROM WHEEL 1 AT (0, 0): "
                 "FARTHER OUT THE DISTANCE / CR LIES BEYOND SINGLE PRECISION, AND THE INTEGRATION HAS NO DISTANCE TO WORK WITH, "
                 "SO COMPUTATION STOPS."},
        StopCase{"ResponsePointBeyondSinglePrecisionInContactRadiiAlongY", "LAY1",
                 {{" 4.52   70   (14)", " .001   70   (14)"}, {" 48   13.5   0   0   0", " 48   13.5   0   -1E+36   0"}},
                 "THE Y COORDINATE (YPT) OF RESPONSE POINT NO.  1 OF LOAD GROUP  1 (LINE 14) IS -1E+36 IN. WHICH SHOULD BE AT "
                 "MOST 3.402823E+38 TIMES THE CONTACT RADIUS (CR) OF LOAD GROUP 1, .001 IN. (LINE 12), FROM WHEEL 1 AT (0, 0): "
                 "FARTHER OUT THE DISTANCE / CR LIES BEYOND SINGLE PRECISION, AND THE INTEGRATION HAS NO DISTANCE TO WORK WITH, "
                 "SO COMPUTATION STOPS."},
        StopCase{"LoadSpreadBeyondRange", "LAY2", {{" 0  0  0  0  .01  (28)", " 0  0  0  11  .01  (28)"}},
                 "THE SLOPE OF LOAD DISTRIBUTION (SLD) (LINE 18) IS  11 WHICH SHOULD BE FROM 0 TO 10, SO COMPUTATION "
                 "STOPS."},
        StopCase{"ModulusPointDepthNegative", "LAY2",
                 {{" 1   3   5   7   9   11   18   (27)", " -1   3   5   7   9   11   18   (27)"}},
                 "THE Z COORDINATE (ZCNOL) OF NONLINEAR LAYER  1 (LINE 17) IS -1 IN. WHICH SHOULD BE AT LEAST 0 "
                 "IN., SO COMPUTATION STOPS."},
        // The integration reaches 20000 contact radii deep (LAY2's CR 6 in.); the layers' tops 1000000.
        StopCase{"ModulusPointBeyondTheReach", "LAY2",
                 {{" 1   3   5   7   9   11   18   (27)", " 1   3   5   7   9   11   120001   (27)"}},
                 "THE Z COORDINATE (ZCNOL) OF NONLINEAR LAYER  7 (LINE 17) IS  120001 IN. WHICH SHOULD BE AT MOST "
                 "20000 TIMES THE CONTACT RADIUS (CR) OF LOAD GROUP 1, 6 IN. DEEP: DEEPER THE INTEGRATION LOSES THE "
                 "RESPONSES, SO COMPUTATION STOPS."},
        StopCase{"DepthBeyondTheReach", "LAY2", {{" 0   12   (8) ZC", " 0   120001   (8) ZC"}},
                 "THE VERTICAL COORDINATE (ZC) OF POINT  2 (LINE 8) IS  120001 IN. WHICH SHOULD BE AT MOST 20000 TIMES "
                 "THE CONTACT RADIUS (CR) OF LOAD GROUP 1, 6 IN. DEEP: DEEPER THE INTEGRATION LOSES THE RESPONSES, SO "
                 "COMPUTATION STOPS."},
        StopCase{"LowestLayerBeyondTheReach", "LAY2", {{" 2   2   2   2   2   2   (6) TH", " 2   2   2   2   2   6E+06   (6) TH"}},
                 "THE THICKNESS (TH) OF LAYER  6 (LINE 6) IS  6000000 IN. WHICH SHOULD PUT THE TOP OF LAYER 7 AT MOST "
                 "1000000 TIMES THE CONTACT RADIUS (CR) OF LOAD GROUP 1, 6 IN. DEEP: DEEPER THE INTEGRATION LOSES THE "
                 "RESPONSES, SO COMPUTATION STOPS."},
        // A damage analysis takes its responses at the interfaces: the lowest is as deep as the points.
        // The reach is that of the smallest loaded area, here the second group's.
        StopCase{"DamageInterfaceBeyondTheReach", "LAY5",
                 {{" 12   (6) TH", " 80000   (6) TH"}, {" 3.785   100   (14) CR CP", " 10   100   (14) CR CP"}},
                 "THE THICKNESS (TH) OF LAYER  1 (LINE 6) IS  80000 IN. WHICH SHOULD PUT THE TOP OF LAYER 2 AT MOST "
                 "20000 TIMES THE CONTACT RADIUS (CR) OF LOAD GROUP 2, 3.785 IN. DEEP: DEEPER THE INTEGRATION LOSES THE "
                 "RESPONSES, SO COMPUTATION STOPS."},
        StopCase{"UnitWeightNegative", "LAY2",
                 {{" 135   135   135   135   135   135   115   (30)",
                   " -1   135   135   135   135   135   115   (30)"}},
                 "THE UNIT WEIGHT (GAM) OF LAYER  1 (LINE 20) IS -1 PCF WHICH SHOULD BE AT LEAST 0 PCF, SO "
                 "COMPUTATION STOPS."},
        StopCase{"ComputingCode", "LAY1", {{" 3  3  80  1  0  (5)", " 3  3  80  2  0  (5)"}},
                 "THE COMPUTING CODE (NSTD) (LINE 5) IS  2 WHICH SHOULD BE 1, 5 OR 9, SO COMPUTATION STOPS."},
        StopCase{"PoissonsRatioAboveHalf", "LAY1", {{" .4   .35   .45   (7)", " .4   .55   .45   (7)"}},
                 "THE POISSON'S RATIO (PR) OF LAYER  2 (LINE 7) IS  .55 WHICH SHOULD BE BETWEEN 0 AND 0.5, SO "
                 "COMPUTATION STOPS."},
        StopCase{"ModulusZeroOfAnElasticLayer", "LAY1",
                 {{" 740000   23000   11000   (11)", " 740000   0   11000   (11)"}},
                 "THE MODULUS (E) OF LAYER  2 IN PERIOD  1 (LINE 10) IS  0 PSI WHICH SHOULD BE FROM 1 TO 1E+10 PSI, "
                 "SO COMPUTATION STOPS."},
        StopCase{"RadialCoordinateNegative", "LAY2", {{" 0   (17) RC", " -1   (17) RC"}},
                 "THE RADIAL COORDINATE (RC) NO.  1 OF LOAD GROUP  1 (LINE 14) IS -1 IN. WHICH SHOULD BE AT LEAST 0 "
                 "IN., SO COMPUTATION STOPS."},
        StopCase{"ContactPressureBeyondRange", "LAY1", {{" 4.52   70   (14)", " 4.52   10001   (14)"}},
                 "THE CONTACT PRESSURE (CP) OF LOAD GROUP  1 (LINE 12) IS  10001 PSI WHICH SHOULD BE FROM .001 TO "
                 "10000 PSI, SO COMPUTATION STOPS."},
        StopCase{"NoLayer", "LAY1", {{" 3  3  80  1  0  (5)", " 0  3  80  1  0  (5)"}},
                 "THE NUMBER OF LAYERS (NL) (LINE 5) IS  0 WHICH IS LESS THAN 1, SO COMPUTATION STOPS."},
        StopCase{"TooManyLayers", "LAY1", {{" 3  3  80  1  0  (5)", " 20  3  80  1  0  (5)"}},
                 "THE NUMBER OF LAYERS (NL) (LINE 5) IS  20 WHICH IS GREATER THAN THE LIMIT OF 19, SO COMPUTATION "
                 "STOPS."},
        StopCase{"DepthsNegative", "LAY1", {{" 3  3  80  1  0  (5)", " 3  -1  80  1  0  (5)"}},
                 "THE NUMBER OF Z COORDINATES (NZ) (LINE 5) IS -1 WHICH IS LESS THAN 0, SO COMPUTATION STOPS."},
        StopCase{"TooManyDepths", "LAY1", {{" 3  3  80  1  0  (5)", " 3  20  80  1  0  (5)"}},
                 "THE NUMBER OF Z COORDINATES (NZ) (LINE 5) IS  20 WHICH IS GREATER THAN THE LIMIT OF 19, SO "
                 "COMPUTATION STOPS."},
        StopCase{"NoPeriod", "LAY1", {{" 1  0  1  1  (3)", " 1  0  0  1  (3)"}},
                 "THE NUMBER OF PERIODS PER YEAR (NPY) (LINE 3) IS  0 WHICH IS LESS THAN 1, SO COMPUTATION STOPS."},
        StopCase{"TooManyPeriods", "LAY1", {{" 1  0  1  1  (3)", " 1  0  13  1  (3)"}},
                 "THE NUMBER OF PERIODS PER YEAR (NPY) (LINE 3) IS  13 WHICH IS GREATER THAN THE LIMIT OF 12, SO "
                 "COMPUTATION STOPS."},
        StopCase{"NoLoadGroup", "LAY1", {{" 1  0  1  1  (3)", " 1  0  1  0  (3)"}},
                 "THE NUMBER OF LOAD GROUPS (NLG) (LINE 3) IS  0 WHICH IS LESS THAN 1, SO COMPUTATION STOPS."},
        StopCase{"TooManyLoadGroups", "LAY1", {{" 1  0  1  1  (3)", " 1  0  1  13  (3)"}},
                 "THE NUMBER OF LOAD GROUPS (NLG) (LINE 3) IS  13 WHICH IS GREATER THAN THE LIMIT OF 12, SO "
                 "COMPUTATION STOPS."},
        StopCase{"TooManyRadialCoordinates", "LAY2", {{" 1   (16) NR", " 26   (16) NR"}},
                 "THE NUMBER OF RADIAL COORDINATE (RC) (LINE 13) IS  26 FOR LOAD GROUP  1 WHICH IS GREATER THAN THE "
                 "LIMIT OF 25, SO COMPUTATION STOPS."},
        StopCase{"NoPoint", "LAY1", {{" 12   (19) NPT", " 0   (19) NPT"}},
                 "THE NUMBER OF X AND Y COORDINATES (NPT) (LINE 13) IS  0 FOR LOAD GROUP 1 WHICH IS LESS THAN 1, SO "
                 "COMPUTATION STOPS."},
        StopCase{"ViscoelasticLayersNegative", "LAY3", {{" 2  1   2   (37) NVL LNV", " -1  1   2   (37) NVL LNV"}},
                 "THE NUMBER OF VISCOELASTIC LAYERS (NVL) (LINE 16) IS -1 WHICH SHOULD NOT BE NEGATIVE, SO "
                 "COMPUTATION STOPS."},
        StopCase{"TooManyViscoelasticLayers", "LAY3", {{" 2  1   2   (37) NVL LNV", " 13  1   2   (37) NVL LNV"}},
                 "THE NUMBER OF VISCOELASTIC LAYERS (NVL) (LINE 16) IS  13 WHICH IS GREATER THAN THE LIMIT OF 12, SO "
                 "COMPUTATION STOPS."},
        StopCase{"ViscoelasticLayerNumberZero", "LAY3", {{" 2  1   2   (37) NVL LNV", " 2  0   2   (37) NVL LNV"}},
                 "THE VISCOELASTIC LAYER NUMBER (LNV) NO. 1 (LINE 16) IS  0 WHICH SHOULD BE AT LEAST 1, SO "
                 "COMPUTATION STOPS."},
        StopCase{"ViscoelasticLayerNumberBeyondTheLayers", "LAY3",
                 {{" 2  1   2   (37) NVL LNV", " 2  1   3   (37) NVL LNV"}},
                 "THE VISCOELASTIC LAYER NUMBER (LNV) (LINE 16) IS  3 WHICH IS GREATER THAN THE LIMIT OF 2, SO "
                 "COMPUTATION STOPS."},
        StopCase{"NoCreepTime", "LAY3", {{" 7  (38) NTYME", " 0  (38) NTYME"}},
                 "THE NUMBER OF CREEP TIMES (NTYME) (LINE 17) IS  0 WHICH SHOULD BE AT LEAST 1, SO COMPUTATION STOPS."},
        StopCase{"TooManyCreepTimes", "LAY3", {{" 7  (38) NTYME", " 16  (38) NTYME"}},
                 "THE NUMBER OF CREEP TIMES (NTYME) (LINE 17) IS  16 WHICH IS GREATER THAN THE LIMIT OF 15, SO "
                 "COMPUTATION STOPS."},
        // Between 0 and .0001 sec the responses are never turned into a moving load's.
        StopCase{"LoadDurationTooShort", "LAY4", {{" .1  (36) DUR", " .00005  (36) DUR"}},
                 "THE DURATION OF MOVING LOAD (DUR) (LINE 17) IS  .00005 SEC WHICH SHOULD BE 0 OR LESS, OR ABOVE .0001 "
                 "UP TO 1E+10 SEC: A SHORTER MOVING LOAD GIVES NO RESPONSES, SO COMPUTATION STOPS."},
        StopCase{"CreepTimeBeyondRange", "LAY3", {{" .01   .03   .1", " 0   .03   .1"}},
                 "THE CREEP TIME (TYME) NO. 1 (LINE 18) IS  0 SEC WHICH SHOULD BE FROM .000001 TO 1E+10 SEC, SO "
                 "COMPUTATION STOPS."},
        StopCase{"CreepComplianceBeyondRange", "LAY3", {{" 1.02E-06   1.06E-06", " 2   1.06E-06"}},
                 "THE CREEP COMPLIANCE (CREEP) NO. 1 OF LAYER 1 (LINE 20) IS  2 1/PSI WHICH SHOULD BE FROM 1E-10 TO 1 "
                 "1/PSI, SO COMPUTATION STOPS."},
        // Compliances rising as time to the power 1.5: no compliance positive at time 0 and growing comes
        // near them.
        StopCase{"CompliancesNoGrowingFitComesNear", "LAY3",
                 {{" .000105   .000289   .000732   .00125   .00195   .00359   .00732  ",
                   " 1E-06   5.196E-06   3.162E-05   .0001643   .001   .005196   .03162  "},
                  {" 70   70   (44) TEMP", " 70   50   (44) TEMP"}},
                 "NO COMPLIANCE THAT IS POSITIVE AT TIME 0 AND GROWS WITH TIME COMES WITHIN 50 PERCENT (ROOT MEAN SQUARE) "
                 "OF THE CREEP COMPLIANCES (CREEP) OF LAYER 2 (LINE 22): THE CLOSEST IS 71.8 PERCENT FROM THEM, SO "
                 "COMPUTATION STOPS."},
        StopCase{"ModulusZeroOfALayerNotViscoelastic", "LAY4",
                 {{" 0   30000   15000   (11) E", " 0   0   15000   (11) E"}},
                 "THE MODULUS (E) OF LAYER  2 IN PERIOD  1 (LINE 9) IS  0 WHICH SHOULD BE GREATER THAN 0 FOR A LAYER "
                 "THAT IS NOT VISCOELASTIC, SO COMPUTATION STOPS."},
        StopCase{"TooManyCreepTimesAsRetardationTimes", "LAY3",
                 {{" 7  (38) NTYME", " 15  (38) NTYME"},
                  {" .01   .03   .1   .3   1   3   10   (39)",
                   Counting(1, 15) + "   (39)"},
                  {" 1.02E-06   1.06E-06   1.21E-06   1.59E-06   2.68E-06   4.84E-06   9.27E-06   (42)",
                   Repeated(".00001", 15) + "   (42)"},
                  {" .000105   .000289   .000732   .00125   .00195   .00359   .00732   (42)",
                   Repeated(".00001", 15) + "   (42)"},
                  {" 70   70   (44)", " 80   80   (44)"}},
                 "THE NUMBER OF CREEP TIMES (NTYME) USED AS RETARDATION TIMES (LINE 17) IS  15 WHICH IS GREATER THAN "
                 "THE LIMIT OF 14, SO COMPUTATION STOPS."},
        StopCase{"TooManyResponsesToCollocate", "LAY4",
                 {{" 3  1  4  1  (3)", " 3  0  4  1  (3)"},
                  {" 3  0  80  9  0  (5)", " 3  19  80  9  0  (5)"},
                  {" 1  (9) NBOND",
                   Counting(0, 18) + "   (8) ZC\r\n 1  (9) NBOND"},
                  {" 1   (16) NR", " 25   (16) NR"},
                  {" 0   (17) RC",
                   Counting(0, 24) + "   (17) RC"}},
                 "THE NUMBER OF RESPONSES (NR X NZ X NSTD) TO BE COLLOCATED FOR LOAD GROUP 1 IS  4275 WHICH IS "
                 "GREATER THAN THE LIMIT OF 729, SO COMPUTATION STOPS."},
        // A stiff top layer on a soft base lifts off it 40 in. away from the load: the base's modulus
        // point there, weightless, is pulled.
        StopCase{"BulkStressNegative", "LAY2",
                 {{" 120000   80000   50000   30000   20000   10000   5000   (11)",
                   " 1E+07   1000   1000   1000   1000   1000   1000   (11)"},
                  {" 1   3   5   7   9   11   18   (27)", " 1   2   5   7   9   11   18   (27)"},
                  {" 0  0  0  0  .01  (28)", " 40  0  0  0  .01  (28)"},
                  {" 135   135   135   135   135   135   115   (30)", " 0   0   0   0   0   0   0   (30)"}},
                 "THE BULK STRESS OF NONLINEAR LAYER  1 IS NEGATIVE, SO ITS MODULUS CANNOT BE COMPUTED: ITS LAW IN "
                 "PERIOD 1 HAS K1 (LINE 28) 10000 PSI, K2 (LINE 21) .5, PHI (LINE 28) 0 DEGREES AND K0 (LINE 21) .6, "
                 "WITH GAM (LINE 20) 0 PCF OF LAYER 1, SO THIS PROBLEM STOPS."},
        // The stops of the modulus update name the values of the layer's law that give its modulus.
        StopCase{"GranularModulusBeyondTheModuli", "LAY2", {{" .5  .6  (31) K2 K0", " 10  .6  (31) K2 K0"}},
                 "THE NEW MODULUS OF NONLINEAR LAYER  1 IS 1.684656E+29 PSI, OUTSIDE THE RANGE OF MODULI FROM 1 TO "
                 "1E+10 PSI: ITS LAW IN PERIOD 1 HAS K1 (LINE 28) 10000 PSI, K2 (LINE 21) 10, PHI (LINE 28) 0 DEGREES "
                 "AND K0 (LINE 21) .6, WITH GAM (LINE 20) 135 PCF OF LAYER 1, SO THIS PROBLEM STOPS."},
        // A unit weight far above any material's drives the geostatic stress, and the modulus with it.
        StopCase{"GranularModulusOfItsUnitWeight", "LAY2",
                 {{" 135   135   135   135   135   135   115   (30)", " 1E+20   135   135   135   135   135   115   (30)"}},
                 "THE NEW MODULUS OF NONLINEAR LAYER  1 IS 1.78406E+12 PSI, OUTSIDE THE RANGE OF MODULI FROM 1 TO "
                 "1E+10 PSI: ITS LAW IN PERIOD 1 HAS K1 (LINE 28) 10000 PSI, K2 (LINE 21) .5, PHI (LINE 28) 0 DEGREES "
                 "AND K0 (LINE 21) .6, WITH GAM (LINE 20) 1E+20 PCF OF LAYER 1, SO THIS PROBLEM STOPS."},
        StopCase{"GranularModulusBeyondSinglePrecision", "LAY2", {{" .5  .6  (31) K2 K0", " 50  .6  (31) K2 K0"}},
                 "THE NEW MODULUS OF NONLINEAR LAYER  1 LEAVES THE RANGE OF SINGLE PRECISION: ITS LAW IN PERIOD 1 HAS "
                 "K1 (LINE 28) 10000 PSI, K2 (LINE 21) 50, PHI (LINE 28) 0 DEGREES AND K0 (LINE 21) .6, WITH GAM "
                 "(LINE 20) 135 PCF OF LAYER 1, SO THIS PROBLEM STOPS."},
        StopCase{"ClayModulusNotAboveZero", "LAY2",
                 {{" 6.2  1110  178  .8  (31)", " 6.2  1110  1E+09  .8  (31)"},
                  {" 1827   7682   3020   (33)", " 0   7682   3020   (33)"}},
                 "THE NEW MODULUS OF NONLINEAR LAYER  7 IS 0 PSI, NOT GREATER THAN 0: ITS LAW IN PERIOD 1 HAS K1 (LINE "
                 "34) 3020 PSI, K2 (LINE 27) 6.2 PSI, K3 (LINE 27) 1110, K4 (LINE 27) 1E+09, EMIN (LINE 34) 0 PSI, "
                 "EMAX (LINE 34) 7682 PSI AND K0 (LINE 27) .8, WITH GAM (LINE 20) 135, 135, 135, 135, 135, 135 AND 115 "
                 "PCF OF LAYERS 1 TO 7, SO THIS PROBLEM STOPS."},
        // The horizontal stresses at rest beyond single precision: the modulus takes them as capped by
        // the passive earth pressure, the report would print them infinite.
        StopCase{"StressesAtRestBeyondSinglePrecision", "LAY2",
                 {{" 135   135   135   135   135   135   115   (30)", " 10000   135   135   135   135   135   115   (30)"},
                  {" .5  .6  (31) K2 K0", " .5  1E+38  (31) K2 K0"}},
                 "THE STRESSES OF NONLINEAR LAYER  1 LEAVE THE RANGE OF SINGLE PRECISION: ITS LAW IN PERIOD 1 HAS K1 "
                 "(LINE 28) 10000 PSI, K2 (LINE 21) .5, PHI (LINE 28) 0 DEGREES AND K0 (LINE 21) 1E+38, WITH GAM (LINE "
                 "20) 10000 PCF OF LAYER 1, SO THIS PROBLEM STOPS."},
        // The damage ratios are printed, and written to the layer graph file, in single precision: a
        // ratio of some 1E+50 is told, not printed. (Allowable repetitions beyond single precision
        // are counted in double precision and printed.)
        StopCase{"DamageRatioBeyondSinglePrecision", "LAY5",
                 {{" .0796   3.291   .854   (50)", " 1E-20   1   3.3   (50)"},
                  {" 50000   50000   50000   (49)", " 1E+10   1E+10   1E+10   (49)"}},
                 "THE DAMAGE RATIO AT THE BOTTOM OF LAYER  1 IS OUT OF RANGE, SO THIS PROBLEM STOPS."}
),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// Every stop message the program's sources write is named by a row of the tables above, but those the
// data files cannot reach: each is kept here with the reason.
TEST(LayeredStopRows, EveryStopOfTheProgramIsNamedByARow) {
  const std::map<std::string, std::string> unreachable = {
      {"THE MODULUS AT THE BOTTOM OF LAYER ",
       "a viscoelastic layer's effective modulus at its bottom; reached by creep times far beyond a moving load's "
       "retardation times (LayeredCreepTimes), not by a row"},
      {" IS NOT GREATER THAN 0, SO ITS ALLOWABLE LOAD REPETITIONS CANNOT BE COMPUTED AND THIS ", "the same stop"},
      {"THE RESPONSES AT RADIAL COORDINATE ",
       "the ranges of loads, sizes and moduli keep every response within single precision"},
      {"THE RESPONSES AT POINT NO. ", "the same guard under several wheels"},
      {" AND VERTICAL COORDINATE ", "the same guard"},
      {"XW SHOULD NOT BE 0.", "the report's line of the stop whose message a row names (\"XW SHOULD NOT BE 0:\")"},
      {"THE CREEP COMPLIANCE OF LAYER ",
       "a guard: every fit's compliance is positive at time 0 and grows with time, at every temperature"},
      {" IS NOT GREATER THAN 0, SO THIS PROBLEM STOPS.", "the same guard"},
      {"THE ALLOWABLE LOAD REPETITIONS AT THE ",
       "allowable repetitions beyond a double: with the greatest FT1 and FT2 a strain below some 1E-29; the strains "
       "of the data sets within the ranges were found far above it"},
      {" ARE OUT OF RANGE, SO THIS PROBLEM STOPS.", "the same stop, and the guards of the stresses and responses"},
      {"THE STRAINS AT ", "a damage point without frictionless layer constants: NoResultDamagePoint (layered_analysis)"},
      {" HAVE NO RESULT, AS THE LAYER CONSTANTS OF THE FRICTIONLESS INTERFACES CANNOT BE SOLVED FOR", "the same stops"},
      {" THEM, SO THE DAMAGE ANALYSIS OF PERIOD NO.", "the same stop"},
      {" LOAD GROUP NO.", "the same stop"},
      {"THE STRESSES AT THE MODULUS POINT OF LAYER ",
       "a modulus point without frictionless layer constants: modulus points lie near the wheels, where no system "
       "tried lost its constants"},
      {" THEM, SO THIS PROBLEM STOPS.", "the same stop"},
      {"THE LAYER CONSTANTS OF THE FRICTIONLESS INTERFACES HAVE NO RESULT FOR",
       "no stop: the run's closing word on rows marked NO RESULT (NoResultPoint, layered_analysis)"},
  };
  pave::testing::ExpectEveryTextInATableRow(
      "tests/apps/layered_stops_test.cpp", "src/layered_analysis",
      {"ValueStop", "RangeStop", "LimitStop", "CountStop", "GroupCountStop", "SpacingStop", "Stop", "ProblemFault",
       "FractionStop", "LayerNumberStop", "PhiStop", "CollocationLimitStop", "RuleStop", "NotTwice"},
      unreachable);
}

// ---------------------------------------------------------------------------------------------------
// Integrations that ICL cuts short of DEL: the run ends normally, the report says "NOT CONVERGED"
// beside every such row (and damage strain, and names the modulus points), and the message before the
// last counts them. The examples themselves converge: no mark, no message.

struct OpenCase {
  const char* name;
  const char* example;
  Changes changes;
  std::string message;  // empty: no such message
  int marks;            // rows and damage lines marked
  std::string marked;   // a line of the report that carries the mark
};
void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class LayeredNotConverged : public ::testing::TestWithParam<OpenCase> {};

TEST_P(LayeredNotConverged, MarksThePointsAndCountsThem) {
  const OpenCase& c = GetParam();
  const RunResult run = RunChanged(c.example, c.changes, c.name);
  EXPECT_EQ(run.end, RunEnd::Normal);
  std::vector<std::string> expected;
  if (!c.message.empty()) expected.push_back(c.message);
  expected.push_back(kExitText);
  EXPECT_EQ(run.messages, expected);
  int marks = 0;
  for (std::size_t at = run.report.find("  NOT CONVERGED\r\n"); at != std::string::npos;
       at = run.report.find("  NOT CONVERGED\r\n", at + 1))
    ++marks;
  EXPECT_EQ(marks, c.marks);
  if (!c.marked.empty()) {
    EXPECT_NE(run.report.find(c.marked + "  NOT CONVERGED\r\n"), std::string::npos) << c.marked;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayeredNotConverged,
    ::testing::Values(
        OpenCase{"TandemPointsOfTheExample", "LAY1", {}, "", 0, ""},
        OpenCase{"TandemPointsInFiveCycles", "LAY1", {{" 3  3  80  1  0  (5)", " 3  3  5  1  0  (5)"}},
                 "THE INTEGRATION DID NOT CONVERGE TO DEL WITHIN ICL CYCLES AT 36 POINT(S) OF THE REPORT, MARKED NOT "
                 "CONVERGED; A LARGER ICL MAY LET THEM CONVERGE.",
                 36, ""},
        OpenCase{"DamageStrainsInSixCycles", "LAY5", {{" 2  0  80  9  0  (5)", " 2  0  6  9  0  (5)"}},
                 "THE INTEGRATION DID NOT CONVERGE TO DEL WITHIN ICL CYCLES AT 40 POINT(S) OF THE REPORT, MARKED NOT "
                 "CONVERGED; A LARGER ICL MAY LET THEM CONVERGE.",
                 40, "AT BOTTOM OF LAYER  1   TENSILE STRAIN =  -9.691E-05"},
        OpenCase{"ModulusPointsInThreeCycles", "LAY2", {{" 7  2  80  9  0  (5)", " 7  2  3  9  0  (5)"}},
                 "THE INTEGRATION DID NOT CONVERGE TO DEL WITHIN ICL CYCLES AT 2 POINT(S) OF THE REPORT, MARKED NOT "
                 "CONVERGED AND AT 42 MODULUS POINT(S) OF NONLINEAR LAYERS; A LARGER ICL MAY LET THEM CONVERGE.",
                 2, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayeredNotConvergedRows, NameTheModulusPointsInTheReport) {
  const RunResult run = RunChanged("LAY2", {{" 7  2  80  9  0  (5)", " 7  2  3  9  0  (5)"}}, "modulus3");
  EXPECT_NE(run.report.find("\r\nTHE STRESSES AT THE MODULUS POINTS OF LAYER(S) 1 2 3 4 5 6 7 HAVE NOT CONVERGED TO "
                            "DEL WITHIN ICL = 3 CYCLES\r\n"),
            std::string::npos);
}

// ---------------------------------------------------------------------------------------------------
// The temperatures, nonlinear constants, traffic and damage coefficients have physical ranges, alike
// in both unit systems: the edge of the range is taken, a value beyond it refused by name, value, unit
// and line.

struct RangeCase {
  const char* name;
  const char* example;
  std::string record;  // as the example has it
  std::string inside;  // the record with a value at the edge of its range
  std::string beyond;  // the record with a value beyond it
  const char* item;    // the item as the message names it
  std::string message;
};
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class LayeredRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(LayeredRange, TakesTheEdgeAndRefusesBeyondIt) {
  const RangeCase& c = GetParam();
  const RunResult inside = RunChanged(c.example, {{c.record, c.inside}}, std::string(c.name) + "_inside");
  ASSERT_EQ(inside.end, RunEnd::Normal) << (inside.messages.empty() ? "" : inside.messages.front());
  for (const std::string& m : inside.messages) EXPECT_EQ(m.find(c.item), std::string::npos) << m;
  const RunResult beyond = RunChanged(c.example, {{c.record, c.beyond}}, std::string(c.name) + "_beyond");
  EXPECT_EQ(beyond.end, RunEnd::InputStop);
  ASSERT_FALSE(beyond.messages.empty());
  EXPECT_EQ(beyond.messages.front(), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayeredRange,
    ::testing::Values(
        // Any temperature from absolute zero up: however far from the reference, the compliances reach
        // their own limits. At absolute zero the first layer, whose compliances tell a positive one at the
        // shortest times, takes the edge (the second's cannot: see below).
        RangeCase{"TemperatureEnglish", "LAY3", " 70   70   (44) TEMP", " 1E+38   70   (44) TEMP",
                  " -460   70   (44) TEMP", "(TEMP)",
                  "THE TEMPERATURE (TEMP) OF LAYER  1 IN PERIOD  1 (LINE 23) IS -460 F WHICH SHOULD BE AT LEAST -459.67 "
                  "F, SO COMPUTATION STOPS."},
        RangeCase{"TemperatureSi", "LAY3SI", " 21.1   21.1   (44) TEMP", " -273.15   21.1   (44) TEMP",
                  " 21.1   -273.2   (44) TEMP", "(TEMP)",
                  "THE TEMPERATURE (TEMP) OF LAYER  2 IN PERIOD  1 (LINE 23) IS -273.2 C WHICH SHOULD BE AT LEAST "
                  "-273.15 C, SO COMPUTATION STOPS."},
        RangeCase{"ReferenceTemperatureSi", "LAY4SI", " .2034   21.1   (41) BETA TEMPREF",
                  " .2034   1000   (41) BETA TEMPREF", " .2034   -300   (41) BETA TEMPREF", "(TEMPREF)",
                  "THE REFERENCE TEMPERATURE (TEMPREF) OF LAYER  1 (LINE 21) IS -300 C WHICH SHOULD BE AT LEAST "
                  "-273.15 C, SO COMPUTATION STOPS."},
        RangeCase{"LeastClayModulus", "LAY2", " 1827   7682   3020   (33)", " 0   7682   3020   (33)",
                  " -1   7682   3020   (33)", "(EMIN)",
                  "THE LEAST MODULUS (EMIN) OF LAYER  7 IN PERIOD  1 (LINE 34) IS -1 PSI WHICH SHOULD BE FROM 0 TO "
                  "1E+10 PSI, SO COMPUTATION STOPS."},
        RangeCase{"GreatestClayModulusSi", "LAY2SI", " 12597   52967   20823   (33)", " 12597   6.89476E+30   20823   (33)",
                  " 12597   1E+38   20823   (33)", "(EMAX)",
                  "THE GREATEST MODULUS (EMAX) OF LAYER  7 IN PERIOD  1 (LINE 34) IS  1E+38 KPA WHICH SHOULD BE FROM "
                  "6.89476 TO 6.89476E+30 KPA, SO COMPUTATION STOPS."},
        RangeCase{"EarthPressureAtRest", "LAY2", " .5  .6  (31) K2 K0", " .5  20  (31) K2 K0", " .5  -.1  (31) K2 K0",
                  "(K0)",
                  "THE COEFFICIENT OF EARTH PRESSURE AT REST (K0) OF LAYER  1 (LINE 21) IS -.1 WHICH SHOULD BE AT LEAST "
                  "0, SO COMPUTATION STOPS."},
        RangeCase{"Repetitions", "LAY5", " 50000   50000   50000   (49)", " 50000   1E+20   50000   (49)",
                  " 50000   -1   50000   (49)", "(TNLR)",
                  "THE LOAD REPETITIONS (TNLR) OF LOAD GROUP 2 IN PERIOD 1 (LINE 25) IS -1 WHICH SHOULD NOT BE NEGATIVE, "
                  "SO COMPUTATION STOPS."},
        // Each pass moves a modulus a part of the way the relaxation factor gives: at 0 none moves.
        RangeCase{"RelaxationLeast", "LAY2", " .5   (29) RELAX", " 0   (29) RELAX", " -.1   (29) RELAX", "(RELAX)",
                  "THE RELAXATION FACTOR (RELAX) OF PERIOD  1 (LINE 19) IS -.1 WHICH SHOULD BE FROM 0 TO 1, SO "
                  "COMPUTATION STOPS."},
        RangeCase{"RelaxationGreatest", "LAY6", " .5   .5   (29) RELAX", " .5   1   (29) RELAX", " .5   1.5   (29) RELAX",
                  "(RELAX)",
                  "THE RELAXATION FACTOR (RELAX) OF PERIOD  2 (LINE 23) IS  1.5 WHICH SHOULD BE FROM 0 TO 1, SO "
                  "COMPUTATION STOPS."},
        // PHI 90 is an angle; above it a least modulus, here that of a stiff base in kPa.
        RangeCase{"FrictionAngleGreatest", "LAY6", " 40   7500   (33) PHI K1", " 90   7500   (33) PHI K1",
                  " -1   7500   (33) PHI K1", "(PHI)",
                  "THE ANGLE OF INTERNAL FRICTION (PHI) OF LAYER  2 IN PERIOD  1 (LINE 27) IS -1 WHICH SHOULD BE FROM 0 "
                  "TO 90 DEGREES, OR ABOVE 90 A LEAST MODULUS UP TO 1000000 PSI, SO COMPUTATION STOPS."},
        RangeCase{"FrictionLeastModulusSi", "LAY6SI", " 40   19694   (33) PHI K1", " 6894760   19694   (33) PHI K1",
                  " 6895000   19694   (33) PHI K1", "(PHI)",
                  "THE ANGLE OF INTERNAL FRICTION (PHI) OF LAYER  2 IN PERIOD  1 (LINE 27) IS  6895000 WHICH SHOULD BE "
                  "FROM 0 TO 90 DEGREES, OR ABOVE 90 A LEAST MODULUS UP TO 6894760 KPA, SO COMPUTATION STOPS."},
        RangeCase{"GranularCoefficient", "LAY2", " 0   10000   (33) PHI K1", " 0   1   (33) PHI K1",
                  " 0   0   (33) PHI K1", "(K1)",
                  "THE NONLINEAR COEFFICIENT (K1) OF LAYER  1 IN PERIOD  1 (LINE 28) IS  0 PSI WHICH SHOULD BE FROM 1 TO "
                  "1E+10 PSI, SO COMPUTATION STOPS."},
        RangeCase{"ClayBreakPointModulusSi", "LAY2SI", " 12597   52967   20823   (33)", " 12597   52967   6.89476   (33)",
                  " 12597   52967   -20823   (33)", "(K1)",
                  "THE BREAK-POINT MODULUS (K1) OF LAYER  7 IN PERIOD  1 (LINE 34) IS -20823 KPA WHICH SHOULD BE FROM "
                  "6.89476 TO 6.89476E+10 KPA, SO COMPUTATION STOPS."},
        // A contact pressure is a load pressing down: a thousandth of a psi is one still.
        RangeCase{"ContactPressureLeast", "LAY1", " 4.52   70   (14) CR CP", " 4.52   .001   (14) CR CP",
                  " 4.52   .00099   (14) CR CP", "(CP)",
                  "THE CONTACT PRESSURE (CP) OF LOAD GROUP  1 (LINE 12) IS  .00099 PSI WHICH SHOULD BE FROM .001 TO 10000 "
                  "PSI, SO COMPUTATION STOPS."},
        // Compliances may stay level from one creep time to the next; creep times may not.
        RangeCase{"CreepComplianceLevel", "LAY3", " 1.21E-06   1.59E-06", " 1.21E-06   1.21E-06", " 1.21E-06   1.2E-06",
                  "(CREEP)",
                  "THE CREEP COMPLIANCE (CREEP) NO. 4 OF LAYER 1 (LINE 20) IS  .0000012 1/PSI WHICH SHOULD NOT BE LESS "
                  "THAN THE COMPLIANCE BEFORE IT, 1.21E-06: A CREEP COMPLIANCE DOES NOT FALL WITH TIME, SO COMPUTATION "
                  "STOPS."},
        RangeCase{"CreepTimeJustAbove", "LAY3", " .01   .03   .1", " .01   .0100001   .1", " .01   .01   .1", "(TYME)",
                  "THE CREEP TIME (TYME) NO. 2 (LINE 18) IS  .01 SEC WHICH SHOULD BE GREATER THAN THE CREEP TIME BEFORE "
                  "IT, .01, SO COMPUTATION STOPS."},
        RangeCase{"DeformationCoefficient", "LAY5", " 1.365E-09   4.477   (51)", " 1E+20   4.477   (51)",
                  " 1E+38   4.477   (51)", "(FT4)",
                  "THE DAMAGE COEFFICIENT (FT4) FOR TOP COMPRESSION OF LAYER  2 (LINE 27) IS  1E+38 WHICH SHOULD BE FROM "
                  "1E-20 TO 1E+20, SO COMPUTATION STOPS."},
        RangeCase{"DeformationExponent", "LAY5", " 1.365E-09   4.477   (51)", " 1.365E-09   1   (51)",
                  " 1.365E-09   10.5   (51)", "(FT5)",
                  "THE DAMAGE COEFFICIENT (FT5) FOR TOP COMPRESSION OF LAYER  2 (LINE 27) IS  10.5 WHICH SHOULD BE FROM "
                  "0 TO 10, SO COMPUTATION STOPS."},
        RangeCase{"FatigueCoefficient", "LAY5", " .0796   3.291   .854   (50)", " 1E+20   3.291   .854   (50)",
                  " 1E+21   3.291   .854   (50)", "(FT1)",
                  "THE DAMAGE COEFFICIENT (FT1) FOR BOTTOM TENSION OF LAYER  1 (LINE 26) IS  1E+21 WHICH SHOULD BE FROM "
                  "1E-20 TO 1E+20, SO COMPUTATION STOPS."},
        // FT2 typed as 99999: the problem stops where it is read, not when its damage is reckoned.
        RangeCase{"FatigueExponent", "LAY5", " .0796   3.291   .854   (50)", " .0796   1   .854   (50)",
                  " .0796   99999   .854   (50)", "(FT2)",
                  "THE DAMAGE COEFFICIENT (FT2) FOR BOTTOM TENSION OF LAYER  1 (LINE 26) IS  99999 WHICH SHOULD BE FROM "
                  "0 TO 10, SO COMPUTATION STOPS."},
        RangeCase{"FatigueModulusExponent", "LAY5", " .0796   3.291   .854   (50)", " .0796   3.291   0   (50)",
                  " .0796   3.291   -.1   (50)", "(FT3)",
                  "THE DAMAGE COEFFICIENT (FT3) FOR BOTTOM TENSION OF LAYER  1 (LINE 26) IS -.1 WHICH SHOULD BE FROM 0 "
                  "TO 10, SO COMPUTATION STOPS."}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------
// A file that declares no problem: the run stops, and the graph file says so after its count.

TEST(LayeredNoProblem, MarksTheGraphFileStopped) {
  for (const char* count : {" 0  (1) NPROB", " -3  (1) NPROB"}) {
    const RunResult run = RunChanged("LAY1", {{" 1  (1) NPROB", count}}, "none");
    EXPECT_EQ(run.end, RunEnd::InputStop) << count;
    ASSERT_FALSE(run.messages.empty());
    EXPECT_NE(run.messages.front().find("declares no problem"), std::string::npos) << run.messages.front();
    EXPECT_NE(run.messages.front().find(" on line 1)"), std::string::npos) << run.messages.front();
    const std::vector<std::string> graph = TextLines(run.graph);
    ASSERT_EQ(graph.size(), 2u) << run.graph;
    EXPECT_EQ(graph[1], "STOPPED");
  }
}

// ---------------------------------------------------------------------------------------------------
// A line that holds more values than its record takes (a decimal comma splits a value in two), or a
// record without its identifier, puts every value after it out of step: the run ends as a data error
// naming the line, the record and what stands where the identifier should.

struct OutOfStepCase {
  const char* name;
  const char* example;
  Changes changes;
  std::string where;  // the part of the message after the file's name
};
void PrintTo(const OutOfStepCase& c, std::ostream* os) { *os << c.name; }

class LayeredOutOfStep : public ::testing::TestWithParam<OutOfStepCase> {};

TEST_P(LayeredOutOfStep, EndsAsADataErrorNamingTheLineAndTheRecord) {
  const OutOfStepCase& c = GetParam();
  const RunResult run = RunChanged(c.example, c.changes, c.name);
  EXPECT_EQ(run.end, RunEnd::DataError);
  ASSERT_FALSE(run.messages.empty());
  EXPECT_EQ(DataErrorPlace(run.messages.front()), c.where);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayeredOutOfStep,
    ::testing::Values(
        OutOfStepCase{"DecimalCommaInContactRadius", "LAY3", {{" 10   100   (14) CR CP", " 1,5   100   (14) CR CP"}},
                      "line 12: record (14) holds more values than it takes: \"100\" stands where its identifier should "
                      "begin; a comma separates two values, so \"1,5\" is read as two numbers: decimals take a point."},
        OutOfStepCase{"ValueBeyondRecordFive", "LAY1",
                      {{" 3  3  80  1  0  (5) NL NZ ICL NSTD NUNIT", " 3  3  80  1  0  7  (5) NL NZ ICL NSTD NUNIT"}},
                      "line 5: record (5) holds more values than it takes: \"7\" stands where its identifier should "
                      "begin."},
        OutOfStepCase{"RecordWithoutItsIdentifier", "LAY1", {{" 1  (9) NBOND", " 1"}},
                      "line 9: record (9) ends without its identifier: line 10 begins with \"740000\" "
                      "where the identifier should stand."}),
    [](const ::testing::TestParamInfo<OutOfStepCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------
// A data file no pavement can be described by (a pressure that is no load, creep data that no creep
// test gives, a modulus point above the surface, a point or layer named twice), or one whose lines are
// lost, joined, doubled or out of place, is refused by MORVELIN and by the editor's File Old alike:
// each names the item, the value and the line that holds the fault. What only looks so (a modulus
// point outside its own layer, words and a record's mark after an identifier or in a title) is read
// by both.

// What the layered editor's File Old makes of a file: the reason its reading failed, "read" when it
// read the whole file.
std::string FileOldOf(const std::string& text) {
  ResetProgramState();
  LayeredDefaults();
  FreeFormatReader in(text);
  try {
    ReadLayeredFile(in, {});
  } catch (const RecordReadError& e) {
    return e.what();
  } catch (const FileRejected& e) {
    return std::string("rejected: ") + e.what();
  }
  return "read";
}

struct RefusalCase {
  const char* name;
  const char* example;
  Changes changes;
  RunEnd end;            // how MORVELIN ends: an input stop, a data error or a normal end
  std::string program;   // its first message (of a data error, the part after the file's name)
  std::string fileOld;   // what File Old makes of the file
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class LayeredRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(LayeredRefusal, NamesTheItemTheValueAndTheLineInTheProgramAndInFileOld) {
  const RefusalCase& c = GetParam();
  const RunResult run = RunChanged(c.example, c.changes, c.name);
  EXPECT_EQ(run.end, c.end);
  ASSERT_FALSE(run.messages.empty());
  EXPECT_EQ(c.end == RunEnd::DataError ? DataErrorPlace(run.messages.front()) : run.messages.front(), c.program);
  EXPECT_EQ(FileOldOf(Changed(c.example, c.changes)), c.fileOld);
}

const std::string kLay2NrLine = " 1   (16) NR\r\n";
const std::string kLay1Points =
    " 48   13.5   0   0   0   3.375   0   6.75   8   0   8   3.375   8   6.75   16   0   16   3.375   16   6.75   24   "
    "0   24   3.375   24   6.75   (20) XW YW XPT\r\n";

INSTANTIATE_TEST_SUITE_P(
    Kinds, LayeredRefusal,
    ::testing::Values(
        RefusalCase{"ContactPressureZero", "LAY1", {{" 4.52   70   (14)", " 4.52   0   (14)"}}, RunEnd::InputStop,
                    "THE CONTACT PRESSURE (CP) OF LOAD GROUP  1 (LINE 12) IS  0 PSI WHICH SHOULD BE FROM .001 "
                    "TO 10000 PSI, SO COMPUTATION STOPS.",
                    "data set 1, record (14) CR CP of load group 1: line 12: CP of load group 1 is 0 psi, "
                    "which should be from .001 to 10000 psi"},
        RefusalCase{"ContactPressureNegativeSi", "LAY1SI", {{" 11.48   482.65   (14)", " 11.48   -482.65   (14)"}},
                    RunEnd::InputStop,
                    "THE CONTACT PRESSURE (CP) OF LOAD GROUP  1 (LINE 12) IS -482.65 KPA WHICH SHOULD BE FROM "
                    "6.89476E-03 TO 68947.6 KPA, SO COMPUTATION STOPS.",
                    "data set 1, record (14) CR CP of load group 1: line 12: CP of load group 1 is -482.65 "
                    "kPa, which should be from 6.89476E-03 to 68947.6 kPa"},
        RefusalCase{"CreepCompliancesFalling", "LAY3", {{" 1.21E-06   1.59E-06", " 1.59E-06   1.21E-06"}}, RunEnd::InputStop,
                    "THE CREEP COMPLIANCE (CREEP) NO. 4 OF LAYER 1 (LINE 20) IS  1.21E-06 1/PSI WHICH SHOULD "
                    "NOT BE LESS THAN THE COMPLIANCE BEFORE IT, 1.59E-06: A CREEP COMPLIANCE DOES NOT FALL "
                    "WITH TIME, SO COMPUTATION STOPS.",
                    "data set 1, record (42) CREEP of viscoelastic layer 1: line 20: CREEP 4 of viscoelastic "
                    "layer 1 is 1.21E-06 1/psi, which should not be less than CREEP 3, 1.59E-06 1/psi: a creep "
                    "compliance does not fall with time"},
        RefusalCase{"CreepTimeRepeated", "LAY3", {{" .01   .03   .1", " .01   .01   .1"}}, RunEnd::InputStop,
                    "THE CREEP TIME (TYME) NO. 2 (LINE 18) IS  .01 SEC WHICH SHOULD BE GREATER THAN THE CREEP "
                    "TIME BEFORE IT, .01, SO COMPUTATION STOPS.",
                    "data set 1, record (39) TYME: line 18: TYME 2 is .01 sec, which should be greater than "
                    "TYME 1, .01 sec: the creep times follow one another"},
        // A modulus point need not lie in its own layer (layer 1 lies from 0 to 2 in.), but it lies
        // at or below the surface.
        RefusalCase{"ModulusPointOutsideItsLayer", "LAY2",
                    {{" 1   3   5   7   9   11   18   (27)", " 10   3   5   7   9   11   18   (27)"}}, RunEnd::Normal,
                    kExitText, "read"},
        RefusalCase{"ModulusPointAboveTheSurface", "LAY2",
                    {{" 1   3   5   7   9   11   18   (27)", " 1   3   5   7   -.5   11   18   (27)"}},
                    RunEnd::InputStop,
                    "THE Z COORDINATE (ZCNOL) OF NONLINEAR LAYER  5 (LINE 17) IS -.5 IN. WHICH SHOULD BE AT LEAST 0 "
                    "IN., SO COMPUTATION STOPS.",
                    "data set 1, record (27) ZCNOL: line 17: ZCNOL of nonlinear layer 5 is -.5 in., which should "
                    "be at least 0 in."},
        // A layer named twice in LAYNO or LNV: two laws or creep curves for it, none for the layer meant.
        RefusalCase{"NonlinearLayerTwice", "LAY2", {{" 1   0   2   0   3   0", " 1   0   2   0   1   0"}},
                    RunEnd::InputStop,
                    "THE NONLINEAR LAYER NUMBER (LAYNO) NO.  3 (LINE 16) IS  1 WHICH SHOULD DIFFER FROM NO. 1: A "
                    "LAYER NAMED TWICE TAKES TWO LAWS AND LEAVES THE LAYER MEANT LINEAR, SO COMPUTATION STOPS.",
                    "data set 1, record (26) LAYNO NCLAY: line 16: LAYNO of nonlinear layer 3 is 1, which should "
                    "differ from nonlinear layer 1: a layer named twice takes two laws and leaves the layer meant "
                    "linear"},
        RefusalCase{"ViscoelasticLayerTwice", "LAY3", {{" 2  1   2   (37) NVL LNV", " 2  1   1   (37) NVL LNV"}},
                    RunEnd::InputStop,
                    "THE VISCOELASTIC LAYER NUMBER (LNV) NO.  2 (LINE 16) IS  1 WHICH SHOULD DIFFER FROM NO. 1: A "
                    "LAYER NAMED TWICE TAKES TWO CREEP CURVES AND LEAVES THE LAYER MEANT ELASTIC, SO COMPUTATION "
                    "STOPS.",
                    "data set 1, record (37) NVL LNV: line 16: LNV of viscoelastic layer 2 is 1, which should "
                    "differ from viscoelastic layer 1: a layer named twice takes two creep curves and leaves the "
                    "layer meant elastic"},
        // Words after an identifier, and a title, are text: a mark among them names no record.
        RefusalCase{"WordsAndAMarkAfterAnIdentifier", "LAY1",
                    {{" 1  0  1  1  (3) MATL NDAMA NPY NLG", " 1  0  1  1  (3) MATL NDAMA NPY NLG as in (5) below"}},
                    RunEnd::Normal, kExitText, "read"},
        RefusalCase{"NumberAndMarkInATitle", "LAY1",
                    {{"Example 1: Elastic three-layer system under dual-tandem tires", "3 layers on subgrade (1) trial"}},
                    RunEnd::Normal, kExitText, "read"},
        RefusalCase{"DepthPointTwice", "LAY1", {{" 0   6   14   (8) ZC", " 0   6   6   (8) ZC"}}, RunEnd::InputStop,
                    "THE VERTICAL COORDINATE (ZC) OF POINT  3 (LINE 8) IS  6 IN. WHICH SHOULD DIFFER FROM "
                    "POINT 2: A POINT NAMED TWICE LEAVES ANOTHER OUT, SO COMPUTATION STOPS.",
                    "data set 1, record (8) ZC: line 8: ZC of point 3 is 6 in., which should differ from point "
                    "2: a point named twice leaves another out"},
        RefusalCase{"ResponsePointTwice", "LAY6",
                    {{" 0   13.5   0   0   0   3.375   0   6.75", " 0   13.5   0   0   0   3.375   0   3.375"}},
                    RunEnd::InputStop,
                    "THE RESPONSE POINT (XPT, YPT) NO.  3 OF LOAD GROUP  2 (LINE 18) IS (0, 3.375) IN. WHICH "
                    "SHOULD DIFFER FROM POINT NO. 2: A POINT NAMED TWICE LEAVES ANOTHER OUT, SO COMPUTATION "
                    "STOPS.",
                    "data set 1, record (20) XW YW XPT of load group 2: line 18: XPT, YPT of point 3 of load "
                    "group 2 are 0, 3.375 in., which should differ from point 2: a point named twice leaves "
                    "another out"},
        RefusalCase{"LineLost", "LAY2", {{kLay2NrLine, ""}}, RunEnd::DataError,
                    "line 13: record (17) stands where record (16) should end: a line is missing, doubled, "
                    "joined or out of place.",
                    "data set 1, record (16) NR of load group 1: line 13: record (17) stands where record (16) "
                    "should end: a line is missing, doubled, joined or out of place"},
        RefusalCase{"LinesJoined", "LAY2", {{"(14) CR CP\r\n", "(14) CR CP "}}, RunEnd::DataError,
                    "line 12: record (14) runs on into record (16) on the same line: a line end is missing.",
                    "data set 1, record (14) CR CP of load group 1: line 12: record (14) runs on into record "
                    "(16) on the same line: a line end is missing"},
        RefusalCase{"LinesSwapped", "LAY4", {{" 0   (17) RC\r\n .1  (36) DUR", " .1  (36) DUR\r\n 0   (17) RC"}},
                    RunEnd::DataError,
                    "line 16: record (36) stands where record (17) should end: a line is missing, doubled, "
                    "joined or out of place.",
                    "data set 1, record (17) RC of load group 1: line 16: record (36) stands where record (17) "
                    "should end: a line is missing, doubled, joined or out of place"},
        RefusalCase{"LastLineDoubled", "LAY1", {{kLay1Points, kLay1Points + kLay1Points}}, RunEnd::DataError,
                    "line 15: the data go on after the last of the 1 problems that NPROB (line 1) declares: \" "
                    "48   13.5   0   0   0   3.375   0   6.7...\" is a line too many (a line doubled, or a "
                    "count too small).",
                    "the end of the file: line 15: the data go on after the last of the 1 data sets that NPROB "
                    "declares: \" 48   13.5   0   0   0   3.375   0   6.7...\" is a line too many (a line "
                    "doubled, or a count too small)"},
        // File Old names a count beyond its table at its line, as the program does.
        RefusalCase{"LayersBeyondTheirTable", "LAY1", {{" 3  3  80  1  0  (5)", " 20  3  80  1  0  (5)"}},
                    RunEnd::InputStop,
                    "THE NUMBER OF LAYERS (NL) (LINE 5) IS  20 WHICH IS GREATER THAN THE LIMIT OF 19, SO COMPUTATION "
                    "STOPS.",
                    "data set 1, record (5) NL NZ ICL NSTD NUNIT: line 5: NL is 20, which is not a whole number from 1 to "
                    "19"},
        RefusalCase{"PeriodsBeyondTheirTable", "LAY1", {{" 1  0  1  1  (3)", " 1  0  13  1  (3)"}}, RunEnd::InputStop,
                    "THE NUMBER OF PERIODS PER YEAR (NPY) (LINE 3) IS  13 WHICH IS GREATER THAN THE LIMIT OF 12, SO "
                    "COMPUTATION STOPS.",
                    "data set 1, record (3) MATL NDAMA NPY NLG: line 3: NPY is 13, which is not a whole number from 1 to "
                    "12"},
        // An empty entry is named by what should stand there.
        RefusalCase{"EmptyEntry", "LAY1", {{" 3  3  80  1  0  (5)", " 3, ,80  1  0  (5)"}}, RunEnd::DataError,
                    "line 5: empty item where NZ of record (5) was expected.",
                    "data set 1, record (5) NL NZ ICL NSTD NUNIT: line 5: empty item where NZ of record (5) was "
                    "expected"},
        // A nonlinear layer is named by its layer, as the program names it: LAY6's first is layer 2.
        RefusalCase{"NonlinearLayerNamedByItsLayer", "LAY6", {{" 10   15   (27) ZCNOL", " -1   15   (27) ZCNOL"}},
                    RunEnd::InputStop,
                    "THE Z COORDINATE (ZCNOL) OF NONLINEAR LAYER  2 (LINE 21) IS -1 IN. WHICH SHOULD BE AT LEAST 0 "
                    "IN., SO COMPUTATION STOPS.",
                    "data set 1, record (27) ZCNOL: line 21: ZCNOL of nonlinear layer 2 is -1 in., which should be at least "
                    "0 in."},
        RefusalCase{"NonlinearConstantsNamedByTheirLayer", "LAY6", {{" .5  .6  (31) K2 K0", " .5  x  (31) K2 K0"}},
                    RunEnd::DataError, "line 25: \"x\" is not a number.",
                    "data set 1, record (31) K2 K0 of nonlinear layer 2: line 25: \"x\" is not a number"},
        // A title line lost shows where the records after it stop fitting: record (3) read as the title,
        // record (4) then stands where the values of record (3) should.
        RefusalCase{"TitleLineLost", "LAY1",
                    {{"Example 1: Elastic three-layer system under dual-tandem tires\r\n", ""}}, RunEnd::DataError,
                    "line 3: record (4) stands where a value of record (3) should: a line is missing, doubled, "
                    "joined or out of place.",
                    "data set 1, record (3) MATL NDAMA NPY NLG: line 3: record (4) stands where a value of record (3) "
                    "should: a line is missing, doubled, joined or out of place"},
        RefusalCase{"CountTooGreatNamedAtItsLine", "LAY2", {{kLay2NrLine, " 3   (16) NR\r\n"}}, RunEnd::DataError,
                    "line 13: NR (3) asks for 3 values of record (17), and line 14 holds 1: line 14: record "
                    "(17) ends where RC 2 should stand.",
                    "data set 1, record (17) RC of load group 1: line 14: record (17) ends where RC 2 should stand"},
        RefusalCase{"CountTooSmallNamedAtItsLine", "LAY1", {{" 12   (19) NPT", " 11   (19) NPT"}}, RunEnd::DataError,
                    "line 13: NPT (11) asks for 24 values of record (20), and line 14 holds more: line 14: "
                    "record (20) holds more values than it takes: \"24\" stands where its identifier should "
                    "begin.",
                    "data set 1, record (20) XW YW XPT of load group 1: line 14: record (20) holds more values "
                    "than it takes: \"24\" stands where its identifier should begin"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// Words after an identifier leave the report as the example has it.
TEST(LayeredRecords, WordsAfterAnIdentifierLeaveTheReportAsItIs) {
  const RunResult plain = RunChanged("LAY5", {}, "words");
  const RunResult words =
      RunChanged("LAY5", {{"(3) MATL NDAMA NPY NLG", "(3) MATL NDAMA NPY NLG as in (5) below"},
                          {"(14) CR CP", "(14) CR CP of (13) then (16) or (19)"}},
                 "words");
  ASSERT_EQ(words.end, RunEnd::Normal) << (words.messages.empty() ? "" : words.messages.front());
  EXPECT_EQ(words.report, plain.report);
  EXPECT_EQ(words.graph, plain.graph);
}

// ---------------------------------------------------------------------------------------------------
// A modulus point outside its own layer: its geostatic stress is the overburden at the top of its
// layer, extended from there with the layer's own unit weight. LAY2 with a first layer 7 in. thick
// and the second layer's unit weight 100 pcf: the points of layers 2 to 6 lie 4 in. above their
// layers. By hand, in psi (pcf / 1728 per in.): layer 1 at 1 in. 135/1728; layer 2 at 3 in.
// (945 - 4 x 100)/1728, the 945 being the first layer's 7 x 135; layers 3 to 6 at 5 to 11 in.
// (1145, 1415, 1685, 1955 - 4 x 135)/1728; layer 7 at 18 in., 1 in. into it, (2225 + 115)/1728.

// The pairs of layer number and geostatic stress the report lists.
std::vector<std::pair<int, double>> GeostaticStresses(const std::string& report) {
  const std::vector<std::string> lines = TextLines(report);
  std::vector<std::pair<int, double>> pairs;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != "LAYER NUMBER AND GEOSTATIC STRESS (GEOS) ARE:") continue;
    for (std::size_t k = i + 1; k < lines.size() && !lines[k].empty(); ++k) {
      std::istringstream in(lines[k]);
      int layer = 0;
      double geos = 0;
      while (in >> layer >> geos) pairs.emplace_back(layer, geos);
    }
    break;
  }
  return pairs;
}

TEST(LayeredModulusPoint, OutsideItsLayerTakesTheStressExtendedWithItsLayersUnitWeight) {
  const RunResult run = RunChanged("LAY2", {{" 2   2   2   2   2   2   (6) TH", " 7   2   2   2   2   2   (6) TH"},
                                            {" 135   135   135   135   135   135   115   (30) GAM",
                                             " 135   100   135   135   135   135   115   (30) GAM"}},
                                   "extended");
  ASSERT_EQ(run.end, RunEnd::Normal) << (run.messages.empty() ? "" : run.messages.front());
  EXPECT_EQ(run.messages, std::vector<std::string>{kExitText});
  const std::vector<double> byHand = {135.0 / 1728, 545.0 / 1728, 605.0 / 1728, 875.0 / 1728,
                                      1145.0 / 1728, 1415.0 / 1728, 2340.0 / 1728};
  const std::vector<std::pair<int, double>> report = GeostaticStresses(run.report);
  ASSERT_EQ(report.size(), byHand.size()) << run.report;
  for (std::size_t i = 0; i < byHand.size(); ++i) {
    EXPECT_EQ(report[i].first, static_cast<int>(i) + 1);
    EXPECT_NEAR(report[i].second, byHand[i], 5.1e-6) << "layer " << i + 1;
  }
}

// ---------------------------------------------------------------------------------------------------
// A design life below 0.005 years, which the mask "####.##" leaves a bare point, is shown as 0 with its
// two decimals: LAY6 with an asphalt layer 0.006 in. thick.

TEST(LayeredDesignLife, BelowTheMasksLeastIsShownAsZeroWithItsDecimals) {
  // The base's modulus point moves up with its layer, which now lies from .006 to 8.006 in.: to its
  // bottom, where the base is pulled the most.
  const RunResult run = RunChanged("LAY6", {{" 6   8   (6) TH", " .006   8   (6) TH"}, {" 10   15   (27)", " 8   15   (27)"}},
                                   "thinlife");
  ASSERT_EQ(run.end, RunEnd::Normal) << (run.messages.empty() ? "" : run.messages.front());
  bool found = false;
  for (const std::string& line : TextLines(run.report)) {
    if (line.find("DESIGN LIFE IN YEARS = ") == std::string::npos) continue;
    found = true;
    EXPECT_EQ(line.substr(line.size() - 7), " = 0.00") << line;
  }
  EXPECT_TRUE(found) << run.report;
}

// ---------------------------------------------------------------------------------------------------
// LAY4's moving load of 0.1 s: its compliances are fitted by terms of the fixed retardation times
// 0.01 to 30 s. Creep times a thousand times longer (1 s to 1E+05 s) leave the shortest term out of
// reach of every creep time; thirty times longer, the fit reaches it but gives a compliance that is
// not positive.

const char* const kLay4Times = " .001   .003   .01   .03   .1   .3   1   3   10   30   100   (39) TYME";

TEST(LayeredCreepTimes, ThatCannotReachTheMovingLoadsTimesAreToldByNameLineAndSpan) {
  const RunResult run = RunChanged("LAY4", {{kLay4Times, " 1   3   10   30   100   300   1000   3000   10000   30000   100000   (39) TYME"}},
                             "creep1000");
  EXPECT_EQ(run.end, RunEnd::InputStop);
  ASSERT_FALSE(run.messages.empty());
  EXPECT_EQ(run.messages.front(),
            "THE CREEP TIMES (TYME) (LINE 20) FROM 1 TO 100000 SEC CANNOT REACH THE RETARDATION TIMES OF THE MOVING "
            "LOAD, .01 TO 30 SEC: THE SHORTEST CREEP TIME SHOULD BE LESS THAN .8 SEC, SO COMPUTATION STOPS.");
  for (const std::string& m : run.messages) EXPECT_EQ(m.find("IER"), std::string::npos) << m;
}

// Thirty times longer, the normal equations' series falls with time: the fit positive at time 0 and
// growing serves instead, and the run goes on to the damage analysis, where the collocated strains
// give the asphalt no positive modulus at its bottom (the responses' own fit over creep times far
// beyond its retardation times) and the problem stops by that name.
TEST(LayeredCreepTimes, ThirtyTimesLongerAreFittedGrowingAndStopAtTheModulusOfTheDamageAnalysis) {
  const RunResult run = RunChanged("LAY4", {{kLay4Times, " .03   .09   .3   .9   3   9   30   90   300   900   3000   (39) TYME"}},
                             "creep30");
  EXPECT_EQ(run.end, RunEnd::InputStop);
  ASSERT_FALSE(run.messages.empty());
  EXPECT_EQ(run.messages.front(),
            "THE MODULUS AT THE BOTTOM OF LAYER  1 IS NOT GREATER THAN 0, SO ITS ALLOWABLE LOAD REPETITIONS CANNOT BE "
            "COMPUTED AND THIS PROBLEM STOPS.");
  EXPECT_EQ(run.report.find("IS NOT GREATER THAN 0, SO THIS PROBLEM STOPS."), std::string::npos);
}

// The second layer of LAY3SI triples its compliance between its first two creep times, and -60 C leaves
// only the shortest times of its series (a shift factor of 1E-16.5): its compliance there is the value
// at time 0, positive, and the run ends normally.
TEST(LayeredCreepTimes, AShiftBeforeTheFirstCreepTimeGivesTheValueAtTime0) {
  const RunResult run = RunChanged("LAY3SI", {{" 21.1   21.1   (44) TEMP", " 21.1   -60   (44) TEMP"}}, "cold60");
  EXPECT_EQ(run.end, RunEnd::Normal);
  const std::size_t at = run.report.find("CREEP COMPLIANCES (CREEP) OF LAYER 2  AT TEMPERATURE (TEMP) OF-60  ARE:");
  ASSERT_NE(at, std::string::npos);
  std::istringstream list(run.report.substr(run.report.find('\n', at) + 1));
  double first = 0, d = 0;
  list >> first;
  EXPECT_GT(first, 0.0);
  for (int i = 1; i < 7 && list >> d; ++i) EXPECT_EQ(d, first);
}

}  // namespace
}  // namespace pave
