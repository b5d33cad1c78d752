// The stops of the slab programs as a user meets them: each names the item, the value as typed, its
// unit and range, and the line it stands on; and the runs that used to end normally with a wrong
// answer, or to stop blaming the wrong thing, now give a sound answer or a stop that says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/analysis_host.h"
#include "shell/program_state.h"
#include "slab_analysis/slab_driver.h"
#include "slab_editor/slab_file_reader.h"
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

// A data file with one of its lines (counted from 1) replaced.
std::string ReplacedLine(const std::string& data, int line, const std::string& text) {
  std::vector<std::string> lines = TextLines(data);
  // The new text may itself hold "\r\n", as several cases pass two records joined by one. Once
  // joined, the line then becomes several lines and every later line moves down by as many. An
  // empty text leaves an empty line where the old one stood; it does not remove the line.
  lines.at(static_cast<std::size_t>(line - 1)) = text;
  std::string joined;
  // Every line, the last one included, is written back with "\r\n" after it, so the result ends in
  // a line end whatever ending the example had. For example, the lines "A" and "B" join to
  // "A\r\nB\r\n".
  for (const std::string& l : lines) joined += l + "\r\n";
  return joined;
}
// Reads the named example with ExampleText and changes one of its lines. Tests that change one
// line call this, and so do tests that start a chain of ReplacedLine calls on the same text.
std::string WithLine(const std::string& example, int line, const std::string& text) {
  return ReplacedLine(ExampleText(example), line, text);
}

// A record of the slab data file: its items, then its identifier as the examples write it.
std::string Record(int record, const std::string& items) {
  // Only the records that the cases build with Record are listed here. Any other record number
  // makes at() throw std::out_of_range, so a new case that builds, for example, record (10) needs
  // that record's identifier added first. Each identifier begins with its record's mark "(n)",
  // followed by the names of its items.
  static const std::map<int, std::string> identifiers = {
      {3, "(3) NFOUND NDAMA NPY NLG"},
      {4, "(4) NSLAB NJOINT"},
      {5, "(5) NX NY JONO1 JONO2 JONO3 JONO4"},
      {6, "(6) NLAYER NNCK NOTCON NGAP NPRINT INPUT NBOND NTEMP NWT NCYCLE NAT1 NAT2 NSX NSY MDPO NUNIT UL TC CL"},
      {7, "(7) TEMP GAMA(1) GAMA(2) PMR(1) PMR(2) CT DEL FMAX"},
      {9, "(9) X's and then Y's"},
      {15, "(15) LS XL1 XL2 YL1 YL2 QQ"},
      {35, "(35) SPCON1 SPCON2 SCKV BD BS WJ GDC NNAJ"}};
  // Three blanks separate the items from the identifier: Record(4, " 1   0") gives " 1   0   (4)
  // NSLAB NJOINT". The items are passed with their own leading blank, so the line begins the way
  // the example lines do.
  return items + "   " + identifiers.at(record);
}
// Grid coordinates 0, step, 2 step, ... (`count` of them), as items of a record.
std::string Steps(int count, int step) {
  std::string items;
  // The first coordinate gets one blank before it and each later one gets three. So Steps(3, 20)
  // gives " 0   20   40", Steps(1, n) gives " 0", and a count of 0 gives an empty string. Each
  // value is i * step in int, so every coordinate is a whole number.
  for (int i = 0; i < count; ++i) items += (i == 0 ? " " : "   ") + std::to_string(i * step);
  return items;
}
// Repeats the text the given number of times with nothing between copies; a count of 0 or less
// gives an empty string. The cases pass a text that begins with "\r\n", so Times("\r\n" + r, 2)
// appended to a line adds two further lines, each holding r.
std::string Times(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// A run of one slab build on a data file written into a folder of its own.
struct SlabRunResult {
  // How the run ended. The tests compare it with RunEnd::InputStop, RunEnd::DataError or
  // RunEnd::Normal.
  RunEnd end;
  // The messages the host collected, in the order they came. The tests look mostly at the first
  // one, which must be the stop's own text for an input stop.
  std::vector<std::string> messages;
  // The texts of the report and the graph file the run wrote. Tests compare them whole, search
  // them, or check how they end.
  std::string report, graph;
};
// Builds a SweepRunner named "slab_stops_" plus the tag and runs the chosen build through it on
// the data. The callback is handed a base name and a host and calls slab::RunSlabProgram with the
// chosen variant; ".SLA" is the data file's extension. The Outcome is then cut down to the four
// things the tests read.
SlabRunResult RunSlab(const std::string& tag, const std::string& data, const slab::SlabVariant& variant) {
  // The callback holds `variant` by reference, so the runner must not outlive this call. The
  // runner is local and is used only inside RunSlab, while the caller's variant still exists.
  SweepRunner runner("slab_stops_" + tag,
                     [&variant](const std::string& base, AnalysisHost& host) {
                       // The callback returns RunSlabProgram's result as it is, so whatever the
                       // build returns is what the runner records as the way the run ended.
                       return slab::RunSlabProgram(base, variant, host);
                     },
                     ".SLA");
  // The data goes in by address, so the string must stay alive until Run returns. It does, because
  // it is the caller's parameter held for the whole call.
  const Outcome o = runner.Run(tag, &data);
  // The host's messages, the report and the graph are copied out of the const Outcome into the
  // result. The result therefore stands on its own once the runner is gone at the end of this
  // call.
  return {o.end, o.host.messages, o.report, o.graph};
}

// ---------------------------------------------------------------------------------------------------
// Stops of the slab input: one line of an example changed.

struct StopCase {
  // The case's name, used by PrintTo and, through each suite's naming lambda, as the test's name.
  // It must be unique within its suite and made of characters gtest accepts in a test name.
  const char* name;
  // The example data set the case starts from, given to ExampleText: "SLA1" to "SLA6", or an SI
  // one such as "SLA5SI".
  const char* example;
  // The line to change, counted from 1 in the example as it stands before any change, even when
  // other changes add lines above it.
  int line;
  // The text may hold "\r\n" to put two records where one line stood, as the SlabHeldAtOneNodeOnly
  // and AdditionalSubgradeModulus rows do.
  std::string text;  // the line as the case has it
  // The whole first message expected from both builds. It is compared exactly, blanks and case
  // included, so a single character of difference in the program's wording fails the case.
  const char* message;
  // 0 means no second line. Lines count from 1, so 0 can never name a real line, and the test
  // skips it.
  int otherLine = 0;  // a second line changed, where the stop needs one
  std::string otherText = {};
  // These lines and the two above should all differ. The test sorts the changes by line number
  // alone, and std::sort keeps no set order among equal keys, so two changes to one line would
  // apply in no fixed order.
  std::vector<std::pair<int, std::string>> moreLines = {};  // and further ones
};
// gtest calls this overload when it prints a parameter, so a failing row shows its name instead of
// the bytes of the struct.
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

// The fixture adds nothing to TestWithParam. Three suites below instantiate it with their own
// rows: Cases, EdgesOfTheArithmetic and EveryStop.
class SlabStop : public ::testing::TestWithParam<StopCase> {};

// Builds the changed data once, then runs both builds on it. Each build must end with an input
// stop whose first message matches the row exactly.
TEST_P(SlabStop, NamesTheItemTheValueAndTheLine) {
  const StopCase& c = GetParam();
  // The lines as the example numbers them, changed from the last up, so that a line that becomes
  // several moves none of those still to change.
  std::vector<std::pair<int, std::string>> changes = c.moreLines;
  // The main change and, where one is set, the second line join the further ones in a single list,
  // so all of them are ordered together before any is applied.
  changes.emplace_back(c.line, c.text);
  if (c.otherLine != 0) changes.emplace_back(c.otherLine, c.otherText);
  std::sort(changes.begin(), changes.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::string data = ExampleText(c.example);
  // Each ReplacedLine splits the text again, so a change applied after another sees the lines that
  // the earlier one wrote.
  for (const auto& [line, text] : changes) data = ReplacedLine(data, line, text);
  // Both builds read the same changed data: the small one (kBruntola) and the large one. Each must
  // refuse it with the same text.
  for (const slab::SlabVariant& variant : {slab::kBruntola, slab::kLarge}) {
    // The body of the loop is the same for both builds, so the trace is what tells a failure of
    // one build from a failure of the other.
    SCOPED_TRACE(variant.large ? "large" : "BRUNTOLA");
    // The row's name becomes the run's tag, so each row's runner gets its own name.
    const SlabRunResult run = RunSlab(c.name, data, variant);
    // Only an input stop passes. A data error or a normal end fails the row even if its message
    // text were the same.
    EXPECT_EQ(run.end, RunEnd::InputStop);
    // ASSERT keeps front() from being called on an empty vector. It ends the whole test, so if the
    // small build wrote no message, the large build is not run for that row.
    ASSERT_FALSE(run.messages.empty());
    EXPECT_EQ(run.messages.front(), c.message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlabStop,
    ::testing::Values(
        // FMAX 0 would stop the deflection iteration at once; a gap at a dowel (line 28) calls for it.
        StopCase{"DisplacementLimitZeroWhereTheIterationUsesIt", "SLA5", 10,
                 "-20  150   0   650   0   .000005  .001  0  (7) TEMP GAMA(1) GAMA(2) PMR(1) PMR(2) CT DEL FMAX",
                 "THE MAXIMUM ALLOWABLE VERTICAL DISPLACEMENT (FMAX) (LINE 10) IS 0 IN. WHICH SHOULD BE ABOVE 0 IN., SO COMPUTATION STOPS.",
                 28, " 0   0   1500000   .875   12   .25   .001   0   (35) SPCON1 SPCON2 SCKV BD BS WJ GDC NNAJ"},
        // Record (10).
        StopCase{"SlabThicknessBelowRange", "SLA3", 12, " .0005   .15   4000000   (10) T PR YM",
                 "THE THICKNESS (T) OF SLAB LAYER 1 (LINE 12) IS .0005 IN. WHICH SHOULD BE AT LEAST .001 IN., SO COMPUTATION STOPS."},
        StopCase{"SlabThicknessNegative", "SLA1", 10, " -8   .15   4000000   (10) T PR YM",
                 "THE THICKNESS (T) OF SLAB LAYER 1 (LINE 10) IS -8 IN. WHICH SHOULD BE AT LEAST .001 IN., SO COMPUTATION STOPS."},
        StopCase{"SlabModulusZero", "SLA1", 10, " 8   .15   0   (10) T PR YM",
                 "THE YOUNG'S MODULUS (YM) OF SLAB LAYER 1 (LINE 10) IS 0 PSI WHICH SHOULD BE ABOVE 0 PSI, SO COMPUTATION STOPS."},
        StopCase{"UnitWeightNegative", "SLA2", 7,
                 " 20  -150   0   0   0   .000005  .001  1  (7) TEMP GAMA(1) GAMA(2) PMR(1) PMR(2) CT DEL FMAX",
                 "THE UNIT WEIGHT OF LAYER 1 (GAMA) (LINE 7) IS -150 PCF WHICH SHOULD BE AT LEAST 0 PCF, SO COMPUTATION STOPS."},
        // The codes of record (6): INPUT, NBOND and NUNIT 0 or 1, MDPO a whole number (NTEMP and NWT any).
        StopCase{"GapInputCode", "SLA1", 6,
                 " 1  49  0  0  0  2  0  1  0  1  0  0  7  7  0  0  1  2  2 (6) NLAYER NNCK NOTCON NGAP NPRINT INPUT NBOND "
                 "NTEMP NWT NCYCLE NAT1 NAT2 NSX NSY MDPO NUNIT UL TC CL",
                 "THE CODE FOR INPUT OF GAPS OR PRECOMPRESSIONS (INPUT) (LINE 6) IS 2 WHICH SHOULD BE 0 OR 1: ANY OTHER "
                 "CODE WOULD TAKE THE GAPS OF THE PROBLEM BEFORE BUT NOT ITS PRECOMPRESSIONS, SO COMPUTATION STOPS."},
        StopCase{"UnitSystemCode", "SLA1", 6,
                 " 1  49  0  0  0  0  0  1  0  1  0  0  7  7  0  3  1  2  2 (6) NLAYER NNCK NOTCON NGAP NPRINT INPUT NBOND "
                 "NTEMP NWT NCYCLE NAT1 NAT2 NSX NSY MDPO NUNIT UL TC CL",
                 "THE SYSTEM OF UNITS (NUNIT) (LINE 6) IS 3 WHICH SHOULD BE 0 OR 1: ANY OTHER CODE WOULD CONVERT SOME "
                 "VALUES TO SI UNITS AND LEAVE OTHERS, SO COMPUTATION STOPS."},
        StopCase{"BondCode", "SLA1", 6, Record(6, " 1  49  0  0  0  0  2  1  0  1  0  0  7  7  0  0  1  2  2"),
                 "THE BOND BETWEEN TWO LAYERS (NBOND) (LINE 6) IS 2 WHICH SHOULD BE 0 OR 1: ANY OTHER CODE WOULD BOND THE "
                 "LAYERS IN THE STIFFNESS BUT NOT IN THE STRESSES, SO COMPUTATION STOPS."},
        StopCase{"DetailedPrintoutCode", "SLA1", 6, Record(6, " 1  49  0  0  0  0  0  1  0  1  0  0  7  7  1.5  0  1  2  2"),
                 "THE MORE DETAILED PRINTOUT CODE (MDPO) (LINE 6) IS 1.5 WHICH SHOULD BE A WHOLE NUMBER FROM -32768 TO "
                 "32767, SO COMPUTATION STOPS."},
        // The editor writes a list of NAT2 entries whatever NLAYER, which one layer would not read.
        StopCase{"SecondLayerThicknessesWithOneLayer", "SLA1", 6,
                 Record(6, " 1  49  0  0  0  0  0  1  0  1  0  1  7  7  0  0  1  2  2"),
                 "THE NUMBER OF ADDITIONAL THICKNESSES FOR SLAB LAYER 2 (NAT2) (LINE 6) IS 1 WHICH SHOULD BE 0 WHEN "
                 "NLAYER = 1: A SINGLE LAYER HAS NO SECOND ONE, SO COMPUTATION STOPS."},
        StopCase{"DamageNeedsThreePrintPoints", "SLA4", 6,
                 " 1  1  0  0  2  0  0  0  0  1  0  0  0  9  0  0  1  2  2 (6) NLAYER NNCK NOTCON NGAP NPRINT INPUT NBOND "
                 "NTEMP NWT NCYCLE NAT1 NAT2 NSX NSY MDPO NUNIT UL TC CL",
                 "WHEN NDAMA = 2 or 3, NPRINT MUST BE EQUAL TO 3.  YOUR NPRINT (LINE 6) IS  2 SO THE PROGRAM IS STOPPED.",
                 3, " 1  2  2  3  (3) NFOUND NDAMA NPY NLG"},
        // Counts, slab and joint numbers.
        StopCase{"TooManyNodalForces", "SLA1", 12, " 121   (13) NCNF",
                 "THE NUMBER OF NODAL FORCES (NCNF) (LINE 12) IS 121 WHICH IS GREATER THAN THE LIMIT OF 120, SO "
                 "COMPUTATION STOPS."},
        StopCase{"NodalMomentCountNegative", "SLA1", 13, " 0   -1   (14) NNMX NNMY",
                 "THE NUMBER OF NODAL MOMENTS ABOUT THE Y AXIS (NNMY) (LINE 13) IS -1 WHICH SHOULD BE A WHOLE NUMBER OF "
                 "AT LEAST 0, SO COMPUTATION STOPS."},
        StopCase{"NodalMomentCountAboutXFraction", "SLA1", 13, " .5   0   (14) NNMX NNMY",
                 "THE NUMBER OF NODAL MOMENTS ABOUT THE X AXIS (NNMX) (LINE 13) IS .5 WHICH SHOULD BE A WHOLE NUMBER OF "
                 "AT LEAST 0, SO COMPUTATION STOPS."},
        StopCase{"JointNumberBeyondJoints", "SLA3", 5, " 7   8   0   4   0   0   (5) NX NY JONO1 JONO2 JONO3 JONO4",
                 "JOINT NO. 4 OF SLAB 1 IN RECORD (5) (LINE 5) IS NOT A JOINT 0 TO 1: NJOINT (LINE 4) IS 1, SO COMPUTATION "
                 "STOPS."},
        StopCase{"LoadOnSlabThatIsNot", "SLA3", 16, " 3   125.222   130.778   0   16   90   (15) LS XL1 XL2 YL1 YL2 QQ",
                 "SLAB NO. 3 OF LOADED AREA 1 OF LOAD GROUP 1 IN RECORD (15) (LINE 16) IS NOT A SLAB 1 TO 2, SO "
                 "COMPUTATION STOPS."},
        StopCase{"LoadOutsideItsSlab", "SLA3", 17, " 1   125.222   190   66   82   90   (15) LS XL1 XL2 YL1 YL2 QQ",
                 "LOADED AREA 2 OF LOAD GROUP 1 IN RECORD (15) (LINE 17) (X FROM 125.222 TO 190, Y FROM 66 TO 82) DOES "
                 "NOT LIE WITHIN SLAB NO. 1, SO COMPUTATION STOPS."},
        // Records (2) to (4).
        StopCase{"CommaInTitle", "SLA1", 2, "CURLING OF SLAB, FULL CONTACT",
                 "No comma should be used for TITLE (LINE 2) and use semicolon instead."},
        StopCase{"RecordFourWithoutItsIdentifier", "SLA1", 4, " 1  0  (4) NSLAB",
                 "FILE IS WRONG AND DOES NOT FIT WITH BRUNTOLA FORMAT (LINE 4)"},
        // The foundations.
        StopCase{"FoundationModulusZero", "SLA1", 33, " 0   .4   (28) YMS PRS",
                 "THE YOUNG'S MODULUS OF FOUNDATION (YMS) (LINE 33) IS 0 PSI WHICH SHOULD BE ABOVE 0 PSI, SO COMPUTATION STOPS."},
        StopCase{"FoundationLayerThicknessZero", "SLA5", 23, " 0   (31) TH",
                 "THE THICKNESS (TH) OF FOUNDATION LAYER 1 (LINE 23) IS 0 IN. WHICH SHOULD BE AT LEAST .001 IN., SO COMPUTATION STOPS."},
        StopCase{"FoundationLayerModulusZero", "SLA5", 24, " 0   5000   (32) E",
                 "THE YOUNG MODULUS (E) OF FOUNDATION LAYER 1 (LINE 24) IS 0 PSI WHICH SHOULD BE ABOVE 0 PSI, SO COMPUTATION STOPS."},
        // The elements of slab 1 are tested for their shape: one 2 in. wide and 16 in. long.
        StopCase{"OblongElementOfTheFirstSlab", "SLA3", 10,
                 " 0   2   110   128   146   164   180   0   16   41   66   82   98   121   144   (9) X's and then Y's",
                 "Some elements of slab 1 (LINE 10) are too oblong with an aspect ratio of .125 (it should be from 0.2 to "
                 "5) so the computation is terminated.  Please change the grid size."},
        // Joints: a spring joint (SLA5 line 27) and a dowelled one (line 28).
        StopCase{"DowelDiameterZero", "SLA5", 28,
                 " 0   0   1500000   0   12   .25   0   0   (35) SPCON1 SPCON2 SCKV BD BS WJ GDC NNAJ",
                 "THE DOWEL DIAMETER (BD) OF JOINT 2 (LINE 28) IS 0 IN. WHICH SHOULD BE AT LEAST .001 IN., SO COMPUTATION STOPS."},
        StopCase{"DowelledJointWidthNegative", "SLA5", 28,
                 " 0   0   1500000   .875   12   -1   0   0   (35) SPCON1 SPCON2 SCKV BD BS WJ GDC NNAJ",
                 "THE JOINT WIDTH (WJ) OF JOINT 2 (LINE 28) IS -1 IN. WHICH SHOULD BE AT LEAST 0 IN., SO COMPUTATION STOPS."},
        StopCase{"DowelSupportZero", "SLA5", 28,
                 " 0   0   0   .875   12   .25   0   0   (35) SPCON1 SPCON2 SCKV BD BS WJ GDC NNAJ",
                 "THE MODULUS OF DOWEL SUPPORT (SCKV) OF JOINT 2 (LINE 28) IS 0 PCI WHICH SHOULD BE ABOVE 0 PCI, SO COMPUTATION STOPS."},
        StopCase{"DowelGapNegative", "SLA5", 28,
                 " 0   0   1500000   .875   12   .25   -1   0   (35) SPCON1 SPCON2 SCKV BD BS WJ GDC NNAJ",
                 "THE GAP BETWEEN DOWEL AND CONCRETE (GDC) OF JOINT 2 (LINE 28) IS -1 IN. WHICH SHOULD BE AT LEAST 0 IN., SO COMPUTATION STOPS."},
        StopCase{"MomentSpringNegative", "SLA5", 27,
                 " 5000   -1   0   0   0   0   0   0   (35) SPCON1 SPCON2 SCKV BD BS WJ GDC NNAJ",
                 "THE MOMENT SPRING CONSTANT (SPCON2) OF JOINT 1 (LINE 27) IS -1 IN.-LB/IN. WHICH SHOULD BE AT LEAST 0 IN.-LB/IN., SO COMPUTATION STOPS."},
        // The dowel modulus in SI units is checked in kPa as typed.
        StopCase{"DowelModulusZeroSi", "SLA5SI", 26, " 0  .3  (34) YMSB PRSB",
                 "THE YOUNG MODULUS OF DOWEL BAR (YMSB) (LINE 26) IS 0 KPA WHICH SHOULD BE ABOVE 0 KPA, SO COMPUTATION STOPS."},
        // Counts and the numbers of nodes, slabs and problems are whole numbers: a fraction is not rounded.
        StopCase{"ProblemCountFraction", "SLA1", 1, " 1.25  (1) NPROB",
                 "THE NUMBER OF PROBLEMS (NPROB) (LINE 1) IS 1.25 WHICH SHOULD BE A WHOLE NUMBER, SO COMPUTATION "
                 "STOPS."},
        StopCase{"GridLinesFraction", "SLA4", 5, " 9   9.5   0   0   0   0   (5) NX NY JONO1 JONO2 JONO3 JONO4",
                 "THE NUMBER OF NODES IN Y DIRECTION (NY) OF SLAB 1 (LINE 5) IS 9.5 WHICH SHOULD BE A WHOLE NUMBER, SO "
                 "COMPUTATION STOPS."},
        StopCase{"GridColumnsFraction", "SLA4", 5, " 8.5   9   0   0   0   0   (5) NX NY JONO1 JONO2 JONO3 JONO4",
                 "THE NUMBER OF NODES IN X DIRECTION (NX) OF SLAB 1 (LINE 5) IS 8.5 WHICH SHOULD BE A WHOLE NUMBER, SO "
                 "COMPUTATION STOPS."},
        StopCase{"LoadedAreaCountFraction", "SLA3", 13, " 4.5   (12) NUDL",
                 "THE NUMBER OF LOADED AREAS (NUDL) OF LOAD GROUP 1 (LINE 13) IS 4.5 WHICH SHOULD BE A WHOLE NUMBER, SO "
                 "COMPUTATION STOPS."},
        StopCase{"LoadedAreaSlabFraction", "SLA3", 16, " 1.5   125.222   130.778   0   16   90   (15) LS XL1 XL2 YL1 YL2 QQ",
                 "THE SLAB NO. (LS) OF LOADED AREA 1 OF LOAD GROUP 1 (LINE 16) IS 1.5 WHICH SHOULD BE A WHOLE NUMBER, SO "
                 "COMPUTATION STOPS."},
        StopCase{"SymmetryNodeFraction", "SLA1", 14, " 1   8   15   22   29   36.25   43   (19) NODSX",
                 "A NODE OF RECORD (19) NODSX (LINE 14) IS 36.25 WHICH SHOULD BE A WHOLE NUMBER, SO COMPUTATION STOPS."},
        StopCase{"GapNodeFraction", "SLA5", 20,
                 " 24.5   .05   4   .05   7   .05   19   .05   22   .05   25   .05   12   .05   15   .05   18   .05   30   "
                 ".05   33   .05   36   .05   (21) NG CURL",
                 "A NODE OF RECORD (21) NG CURL (LINE 20) IS 24.5 WHICH SHOULD BE A WHOLE NUMBER, SO COMPUTATION STOPS."},
        // Stops that say what is wrong with the value they name, and where.
        StopCase{"AdditionalSubgradeModuliBeyond", "SLA2", 18, " 421   200   (24) NAS SUBMOD",
                 "THE NUMBER OF ADDITIONAL SUBGRADE MODULI (NAS) (LINE 18) IS 421 WHICH SHOULD BE A WHOLE NUMBER FROM 0 "
                 "TO 420, SO COMPUTATION STOPS."},
        StopCase{"LoadedAreaWithoutWidth", "SLA3", 17, " 1   125.222   125.222   66   82   90   (15) LS XL1 XL2 YL1 YL2 QQ",
                 "LOADED AREA 2 OF LOAD GROUP 1 IN RECORD (15) (LINE 17) (X FROM 125.222 TO 125.222, Y FROM 66 TO 82) "
                 "HAS NO WIDTH: XL2 SHOULD BE GREATER THAN XL1, SO COMPUTATION STOPS."},
        StopCase{"LoadedAreaWithoutLength", "SLA3", 17, " 1   125.222   130.778   82   82   90   (15) LS XL1 XL2 YL1 YL2 QQ",
                 "LOADED AREA 2 OF LOAD GROUP 1 IN RECORD (15) (LINE 17) (X FROM 125.222 TO 130.778, Y FROM 82 TO 82) "
                 "HAS NO LENGTH: YL2 SHOULD BE GREATER THAN YL1, SO COMPUTATION STOPS."},
        StopCase{"FoundationLayersFraction", "SLA5", 22, " 2.5   30   (30) NL MAXIC",
                 "THE NUMBER OF LAYERS IN BURMISTER FOUNDATION (NL) (LINE 22) IS 2.5 WHICH SHOULD BE A WHOLE NUMBER "
                 "FROM 1 TO 6, SO COMPUTATION STOPS."},
        StopCase{"CheckNodeFraction", "SLA1", 6, Record(6, " 1  24.5  0  0  0  0  0  1  0  1  0  0  7  7  0  0  1  2  2"),
                 "THE NODAL NUMBER USED TO CHECK CONVERGENCE (NNCK) (LINE 6) IS 24.5 WHICH SHOULD BE A WHOLE NUMBER, SO "
                 "COMPUTATION STOPS."},
        // No load group: record (12) has no value.
        StopCase{"LoadGroupsNoneWithContactCycles", "SLA2", 3, " 0  0  1  0  (3) NFOUND NDAMA NPY NLG",
                 "WHEN NCYCLE>1, NPY or NLG MUST BE LIMITED TO 1: THE NUMBER OF LOAD GROUPS (NLG) (LINE 3) IS 0 WHICH "
                 "SHOULD BE 1 WHILE NCYCLE (LINE 6) IS 10, SO COMPUTATION STOPS.",
                 11, " (12) NUDL"}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// The edges of the arithmetic: where the solution cannot resolve a value, or a value leaves the range
// of single precision, both builds stop naming the values that make it so.
INSTANTIATE_TEST_SUITE_P(
    EdgesOfTheArithmetic, SlabStop,
    ::testing::Values(
        // A slab too stiff against its foundation for double precision to resolve its bending.
        StopCase{"SlabTooStiffAgainstItsFoundation", "SLA3", 12,
                 " 8   .15   2E+16   (10) T PR YM",
                 "THE SLAB IS TOO STIFF AGAINST ITS FOUNDATION FOR THE SOLUTION TO RESOLVE ITS BENDING: THE YOUNG'S "
                 "MODULUS (YM) OF SLAB LAYER 1 (LINE 12) IS 2E+16 PSI AND ITS THICKNESS (T) (LINE 12) IS 8 IN., ON "
                 "THE YOUNG'S MODULUS OF FOUNDATION (YMS) (LINE 21) OF 5000 PSI. AT NODE 13 THE SLAB IS 1.1E+13 "
                 "TIMES AS STIFF AS THE FOUNDATION UNDER A NODE, BEYOND THE 1.0E+13 THAT DOUBLE PRECISION RESOLVES, "
                 "SO COMPUTATION STOPS."},
        // A joint too stiff against the slab for double precision to resolve the forces it carries.
        StopCase{"JointTooStiffAgainstTheSlab", "SLA5", 27,
                 " 2E+16   0   0   0   0   0   0   0   (35) SPCON1 SPCON2 SCKV BD BS WJ GDC NNAJ",
                 "THE SHEAR SPRING CONSTANT (SPCON1) OF JOINT 1 (LINE 27) IS 2E+16 PSI: AT NODE 6 THE JOINT IS "
                 "1.2E+12 TIMES AS STIFF AS THE SLAB, BEYOND THE 1.0E+11 THAT DOUBLE PRECISION RESOLVES OF THE "
                 "FORCES IT CARRIES, SO COMPUTATION STOPS."},
        // Stiffnesses beyond what the single-precision equations hold.
        StopCase{"SlabThicknessBeyondTheBand", "SLA1", 10,
                 " 1E+10   .15   4000000   (10) T PR YM",
                 "THE SLAB'S STIFFNESS AT NODE 1 IS 2.5E+34, BEYOND THE 1.0E+28 THAT THE EQUATIONS HOLD: THE YOUNG'S "
                 "MODULUS (YM) OF SLAB LAYER 1 (LINE 10) IS 4000000 PSI AND ITS THICKNESS (T) (LINE 10) IS 1E+10 "
                 "IN., SO COMPUTATION STOPS."},
        StopCase{"SubgradeStiffnessBeyondTheBand", "SLA1", 17,
                 " 0   3E+38   (24) NAS SUBMOD",
                 "THE FOUNDATION'S STIFFNESS UNDER NODE 1 IS 1.1E+40, BEYOND THE 1.0E+28 THAT THE EQUATIONS HOLD: "
                 "THE SUBGRADE MODULUS (SUBMOD) (LINE 17) OF 3E+38 PCI OVER THE NODE'S AREA OF 36 SQ. IN., SO "
                 "COMPUTATION STOPS."},
        // No support at all.
        StopCase{"NoSubgrade", "SLA1", 17,
                 " 0   0   (24) NAS SUBMOD",
                 "THE FOUNDATION CARRIES NOTHING UNDER THE NODES IN CONTACT IN CONTACT CYCLE 1 OF PERIOD 1 (THE "
                 "SUBGRADE MODULUS (SUBMOD) (LINE 17) OF 0 PCI), SO NOTHING HOLDS THE SLABS UP AND COMPUTATION STOPS."},
        // A solid foundation so soft that a node out of contact could not be taken out.
        StopCase{"SolidFoundationTooSoft", "SLA3", 21,
                 " 1E-30   .45   (28) YMS PRS",
                 "THE FOUNDATION IS TOO SOFT FOR THE SOLUTION TO TELL A NODE OUT OF CONTACT FROM ONE IN CONTACT: ITS "
                 "FLEXIBILITY UNDER A NODE REACHES 5.5E+28, BEYOND THE 1.0E+10 THAT 1E+20 FOR A NODE OUT OF CONTACT "
                 "STILL OVERWHELMS: THE YOUNG'S MODULUS OF FOUNDATION (YMS) (LINE 21) OF 1E-30 PSI, SO COMPUTATION "
                 "STOPS."},
        StopCase{"SolidFoundationBeyondTheBand", "SLA3", 21,
                 " 3E+38   .45   (28) YMS PRS",
                 "THE FOUNDATION'S STIFFNESS UNDER A NODE REACHES 1.4E+40, BEYOND THE 1.0E+28 THAT THE EQUATIONS "
                 "HOLD: THE YOUNG'S MODULUS OF FOUNDATION (YMS) (LINE 21) OF 3E+38 PSI, SO COMPUTATION STOPS."},
        StopCase{"JointSpringBeyondTheBand", "SLA3", 23,
                 " 3E+38   0   1500000   1   12   .25   0   0   (35) SPCON1 SPCON2 SCKV BD BS WJ GDC NNAJ",
                 "THE SPRING OF JOINT 1 AT ITS NODE 1 IS 2.4E+39, BEYOND THE 1.0E+28 THAT THE EQUATIONS HOLD: THE "
                 "SHEAR SPRING CONSTANT (SPCON1) OF JOINT 1 (LINE 23) IS 3E+38 PSI, SO COMPUTATION STOPS."},
        // Curling, weight, loads and gaps beyond single precision, and dowels that give no spring.
        StopCase{"CurlingBeyondSinglePrecision", "SLA1", 7,
                 " 20  0   0   0   0   3E+38  .001  1  (7) TEMP GAMA(1) GAMA(2) PMR(1) PMR(2) CT DEL FMAX",
                 "THE CURLING OF THE SLAB AT NODE 2 LEAVES THE RANGE OF SINGLE PRECISION: THE TEMPERATURE DIFFERENCE "
                 "(TEMP) (LINE 7) IS 20 F AND THE COEFFICIENT OF THERMAL EXPANSION (CT) (LINE 7) IS 3E+38, SO "
                 "COMPUTATION STOPS."},
        StopCase{"CurlingForcesBeyondSinglePrecision", "SLA1", 7,
                 " 3E+38  0   0   0   0   .000005  .001  1  (7) TEMP GAMA(1) GAMA(2) PMR(1) PMR(2) CT DEL FMAX",
                 "THE DEFLECTIONS, REACTIONS OR STRESSES OF LOAD GROUP 1 OF PERIOD 1 LEAVE THE RANGE OF SINGLE "
                 "PRECISION: THE TEMPERATURE DIFFERENCE (TEMP) (LINE 7) IS 3E+38 F AND THE COEFFICIENT OF THERMAL "
                 "EXPANSION (CT) (LINE 7) IS .000005, TOO LARGE AGAINST THE STIFFNESS OF THE SLAB (THE YOUNG'S "
                 "MODULUS (YM) OF SLAB LAYER 1 (LINE 10) IS 4000000 PSI AND ITS THICKNESS (T) (LINE 10) IS 8 IN.) "
                 "AND OF ITS FOUNDATION (THE SUBGRADE MODULUS (SUBMOD) (LINE 17) OF 200 PCI), SO COMPUTATION STOPS."},
        StopCase{"WeightBeyondSinglePrecision", "SLA6", 7,
                 " 0  3E+38   0   650   0   .000005  .001  5  (7) TEMP GAMA(1) GAMA(2) PMR(1) PMR(2) CT DEL FMAX",
                 "THE WEIGHT OF THE SLAB AT NODE 1 LEAVES THE RANGE OF SINGLE PRECISION: THE UNIT WEIGHT OF LAYER 1 "
                 "(GAMA) (LINE 7) IS 3E+38 PCF, SO COMPUTATION STOPS."},
        StopCase{"AreaLoadBeyondSinglePrecision", "SLA3", 16,
                 " 1   125.222   130.778   0   16   3E+38   (15) LS XL1 XL2 YL1 YL2 QQ",
                 "THE LOAD OF LOAD GROUP 1 AT NODE 17 LEAVES THE RANGE OF SINGLE PRECISION: THE INTENSITY (QQ) OF "
                 "LOADED AREA 1 OF LOAD GROUP 1 (LINE 16) IS 3E+38 PSI, SO COMPUTATION STOPS."},
        StopCase{"NodalForceBeyondSinglePrecision", "SLA6", 17,
                 " 2   3E+38   6   195000   52   200000   56   390000   (16) NN FF",
                 "THE DEFLECTIONS, REACTIONS OR STRESSES OF LOAD GROUP 1 OF PERIOD 1 LEAVE THE RANGE OF SINGLE "
                 "PRECISION: THE NODAL FORCE (FF) AT NODE 2 (LINE 17) IS 3E+38 LB, TOO LARGE AGAINST THE STIFFNESS "
                 "OF THE SLAB (THE YOUNG'S MODULUS (YM) OF SLAB LAYER 1 (LINE 10) IS 4000000 PSI AND ITS THICKNESS "
                 "(T) (LINE 10) IS 20 IN.) AND OF ITS FOUNDATION (THE YOUNG'S MODULUS OF FOUNDATION (YMS) (LINE 22) "
                 "OF 7500 PSI), SO COMPUTATION STOPS."},
        StopCase{"DowelsBeyondSinglePrecision", "SLA3", 23,
                 " 0   0   1500000   1E+20   12   .25   0   0   (35) SPCON1 SPCON2 SCKV BD BS WJ GDC NNAJ",
                 "THE DOWEL BARS OF JOINT 1 GIVE NO EQUIVALENT SPRING CONSTANT WITHIN THE RANGE OF SINGLE PRECISION: "
                 "THE MODULUS OF DOWEL SUPPORT (SCKV) OF JOINT 1 (LINE 23) IS 1500000 PCI, ITS DOWEL DIAMETER (BD) "
                 "1E+20 IN., ITS JOINT WIDTH (WJ) .25 IN. AND ITS DOWEL SPACING (BS) 12 IN., AND THE YOUNG MODULUS "
                 "OF DOWEL BAR (YMSB) (LINE 22) IS 2.9E+07 PSI, SO COMPUTATION STOPS."},
        // An element of slab 2 (whose shape is not tested) too long for its own flexibility.
        StopCase{"ElementTooLongForTheFoundation", "SLA3", 11,
                 " 0   16   40   80   120   1E+15   0   16   41   66   82   98   121   144   (9) X's and then Y's",
                 "THE FLEXIBILITY OF THE FOUNDATION UNDER THE NODES IN CONTACT CANNOT BE INVERTED IN SINGLE "
                 "PRECISION: ELEMENT 71 OF SLAB 2 IS 1E+15 BY 16 IN. (RECORD (9), LINE 11), ON THE YOUNG'S MODULUS "
                 "OF FOUNDATION (YMS) (LINE 21) OF 5000 PSI, SO COMPUTATION STOPS."},
        // A slab that follows its curling so closely that its reactions are small differences of the
        // foundation's forces on it: a slab 10,000 times as wide, or a foundation 1E+16 times as stiff.
        StopCase{"SlabFollowsItsCurlingBeyondTheReactions", "SLA1", 9,
                 " 0   120000   240000   480000   720000   1110000   1500000   0   120000   240000   360000   480000   "
                 "600000   720000   (9) X's and then Y's",
                 "THE REACTIONS DO NOT BALANCE THE LOADS OF LOAD GROUP 1 OF PERIOD 1 EVEN IN DOUBLE PRECISION: SUM "
                 "OF FORCES (FOSUM) = 0.0, SUM OF REACTIONS (SUBSUM) = 9275.6. AT NODE 41 THE FOUNDATION IS 1.4E+13 "
                 "TIMES AS STIFF AS THE SLAB (THE SUBGRADE MODULUS (SUBMOD) (LINE 17) OF 200 PCI; THE YOUNG'S "
                 "MODULUS (YM) OF SLAB LAYER 1 (LINE 10) IS 4000000 PSI AND ITS THICKNESS (T) (LINE 10) IS 8 IN.; THE "
                 "COORDINATES OF SLAB 1 (RECORD (9), LINE 9) SPAN 1500000 IN. BY 720000 IN.), SO THE SLAB FOLLOWS "
                 "ITS CURLING AND GAPS (THE TEMPERATURE DIFFERENCE (TEMP) (LINE 7) IS 20 F AND THE COEFFICIENT OF "
                 "THERMAL EXPANSION (CT) (LINE 7) IS .000005) SO CLOSELY THAT ITS REACTIONS ARE TOO SMALL BESIDE THE "
                 "FOUNDATION'S FORCES ON THEM FOR THE SOLUTION TO RESOLVE, SO COMPUTATION STOPS."},
        StopCase{"FoundationFactorBeyondTheReactions", "SLA1", 16, " 1E+16   (22) FSAF",
                 "THE REACTIONS DO NOT BALANCE THE LOADS OF LOAD GROUP 1 OF PERIOD 1 EVEN IN DOUBLE PRECISION: SUM "
                 "OF FORCES (FOSUM) = 0.0, SUM OF REACTIONS (SUBSUM) = -33824.1. AT NODE 41 THE FOUNDATION IS 1.4E+13 "
                 "TIMES AS STIFF AS THE SLAB (THE SUBGRADE MODULUS (SUBMOD) (LINE 17) OF 200 PCI TIMES THE FOUNDATION "
                 "ADJUSTMENT FACTOR (FSAF) OF PERIOD 1 (LINE 16) OF 1E+16; THE YOUNG'S MODULUS (YM) OF SLAB LAYER 1 "
                 "(LINE 10) IS 4000000 PSI AND ITS THICKNESS (T) (LINE 10) IS 8 IN.; THE COORDINATES OF SLAB 1 "
                 "(RECORD (9), LINE 9) SPAN 150 IN. BY 72 IN.), SO THE SLAB FOLLOWS ITS CURLING AND GAPS (THE "
                 "TEMPERATURE DIFFERENCE (TEMP) (LINE 7) IS 20 F AND THE COEFFICIENT OF THERMAL EXPANSION (CT) (LINE "
                 "7) IS .000005) SO CLOSELY THAT ITS REACTIONS ARE TOO SMALL BESIDE THE FOUNDATION'S FORCES ON THEM "
                 "FOR THE SOLUTION TO RESOLVE, SO COMPUTATION STOPS."},
        // A foundation that bears under one node only, with one axis of symmetry: the slab's weight
        // turns it about the other.
        StopCase{"SlabHeldAtOneNodeOnly", "SLA2", 18, " 1   0   (24) NAS SUBMOD\r\n 25   200   (25) NS SUBMOD",
                 "SLAB 1 IS HELD ONLY AT NODE 25, WHERE ITS FOUNDATION BEARS (THE SUBGRADE MODULI (SUBMOD) OF "
                 "RECORDS (24) AND (25) FROM 0 TO 200 PCI), AND BY ITS AXES OF SYMMETRY, SO IT IS FREE TO LIFT OR "
                 "TURN AS A RIGID PLATE AND THE LOADS OF LOAD GROUP 1 OF PERIOD 1 FIND NO BALANCE, SO COMPUTATION "
                 "STOPS.",
                 6, " 1  49  13  0  0  0  0  1  1  10  0  0  7  0  0  0  1  2  2 (6) NLAYER NNCK NOTCON NGAP NPRINT "
                 "INPUT NBOND NTEMP NWT NCYCLE NAT1 NAT2 NSX NSY MDPO NUNIT UL TC CL",
                 {{16, ""}}},
        StopCase{"GapBeyondSinglePrecision", "SLA5", 20,
                 " 1   3E+38   4   .05   7   .05   19   .05   22   .05   25   .05   12   .05   15   .05   18   .05   "
                 "30   .05   33   .05   36   .05   (21) NG CURL",
                 "THE DEFLECTIONS, REACTIONS OR STRESSES OF LOAD GROUP 1 OF PERIOD 1 LEAVE THE RANGE OF SINGLE "
                 "PRECISION: THE INITIAL GAP (CURL) AT NODE 1 (LINE 20) IS 3E+38 IN., TOO LARGE AGAINST THE "
                 "STIFFNESS OF THE SLAB (THE YOUNG'S MODULUS (YM) OF SLAB LAYER 1 (LINE 16) IS 4000000 PSI AND ITS "
                 "THICKNESS (T) (LINE 16) IS 10 IN.) AND OF ITS FOUNDATION (THE YOUNG MODULI (E) OF THE FOUNDATION "
                 "LAYERS (LINE 24) FROM 20000 PSI), SO COMPUTATION STOPS."},
        // Loads too far apart for the reactions to carry the smaller beside the larger.
        StopCase{"MomentTooLargeBesideTheForces", "SLA6", 7,
                 " 0  150   0   650   0   .000005  .001  1E+30  (7) TEMP GAMA(1) GAMA(2) PMR(1) PMR(2) CT DEL FMAX",
                 "THE REACTIONS DO NOT BALANCE THE LOADS OF LOAD GROUP 1 OF PERIOD 1 EVEN IN DOUBLE PRECISION: SUM "
                 "OF FORCES (FOSUM) = 3414167.0, SUM OF REACTIONS (SUBSUM) = 3381504.0. THE NODAL MOMENT ABOUT THE X "
                 "AXIS (FMX) AT NODE 101 (LINE 18) IS -1E+14 IN.-LB, TOO LARGE FOR THE SOLUTION TO CARRY THE SMALLER "
                 "LOADS AND REACTIONS BESIDE IT, SO COMPUTATION STOPS.",
                 18, " 101  -1E+14   102  -3375000   103  -4950000   104  -4950000   105  -4950000   106  -4950000   107 "
                 " -4950000   108  -4950000   109  -4950000   110  -2475000   (16) NNX FMX"},
        StopCase{"SlabThickerThanItsFoundationResolves", "SLA1", 10,
                 " 30000   .15   4000000   (10) T PR YM",
                 "THE SLAB IS TOO STIFF AGAINST ITS FOUNDATION FOR THE SOLUTION TO RESOLVE ITS BENDING: THE YOUNG'S "
                 "MODULUS (YM) OF SLAB LAYER 1 (LINE 10) IS 4000000 PSI AND ITS THICKNESS (T) (LINE 10) IS 30000 "
                 "IN., ON THE SUBGRADE MODULUS (SUBMOD) (LINE 17) OF 200 PCI. AT NODE 37 THE SLAB IS 8.1E+13 TIMES "
                 "AS STIFF AS THE FOUNDATION UNDER A NODE, BEYOND THE 1.0E+13 THAT DOUBLE PRECISION RESOLVES, SO "
                 "COMPUTATION STOPS."},
        StopCase{"SlabStiffnessBeyondTheBand", "SLA1", 10,
                 " 8   .15   3E+38   (10) T PR YM",
                 "THE SLAB'S STIFFNESS AT NODE 1 IS BEYOND THE RANGE OF THE ARITHMETIC AND SO BEYOND THE 1.0E+28 "
                 "THAT THE EQUATIONS HOLD: THE YOUNG'S MODULUS (YM) OF SLAB LAYER 1 (LINE 10) IS 3E+38 PSI AND ITS "
                 "THICKNESS (T) (LINE 10) IS 8 IN., SO COMPUTATION STOPS."},
        StopCase{"NoNodeInContact", "SLA1", 6,
                 " 1  49  49  0  0  0  0  1  0  1  0  0  7  7  0  0  1  2  2 (6) NLAYER NNCK NOTCON NGAP NPRINT "
                 "INPUT NBOND NTEMP NWT NCYCLE NAT1 NAT2 NSX NSY MDPO NUNIT UL TC CL",
                 "NO NODE OF THE SLABS IS IN CONTACT WITH THE FOUNDATION IN CONTACT CYCLE 1 OF PERIOD 1, SO NOTHING "
                 "HOLDS THEM UP AND COMPUTATION STOPS.",
                 13, " 0   0   (14) NNMX NNMY\r\n 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 "
                 "27 28 29 30 31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49   (17) NODNC"},
        // The dowels of a joint too stiff against the slab; SI units.
        StopCase{"DowelsTooStiffAgainstTheSlab", "SLA3", 23,
                 " 0   0   1500000   1E+7   12   .25   0   0   (35) SPCON1 SPCON2 SCKV BD BS WJ GDC NNAJ",
                 "THE EQUIVALENT SPRING CONSTANT (SPCON) OF THE DOWELS OF JOINT 1 IS 7.751312E+16 PSI (THE MODULUS "
                 "OF DOWEL SUPPORT (SCKV) OF JOINT 1 (LINE 23) IS 1500000 PCI, ITS DOWEL DIAMETER (BD) 1E+07 IN., "
                 "ITS JOINT WIDTH (WJ) .25 IN. AND ITS DOWEL SPACING (BS) 12 IN., AND THE YOUNG MODULUS OF DOWEL BAR "
                 "(YMSB) (LINE 22) IS 2.9E+07 PSI): AT NODE 51 THE JOINT IS 1.6E+11 TIMES AS STIFF AS THE SLAB, "
                 "BEYOND THE 1.0E+11 THAT DOUBLE PRECISION RESOLVES OF THE FORCES IT CARRIES, SO COMPUTATION STOPS."},
        StopCase{"SubgradeStiffnessBeyondTheBandSi", "SLA1SI", 17,
                 " 0   3E+38   (24) NAS SUBMOD",
                 "THE FOUNDATION'S STIFFNESS UNDER NODE 1 IS 7.0E+37, BEYOND THE 1.0E+28 THAT THE EQUATIONS HOLD: "
                 "THE SUBGRADE MODULUS (SUBMOD) (LINE 17) OF 3E+38 MN/M^3 OVER THE NODE'S AREA OF 232.2576 SQ. CM, "
                 "SO COMPUTATION STOPS."},
        StopCase{"ElementTooLongForTheFoundationSi", "SLA3SI", 11,
                 " 0   40.64   101.6   203.2   304.8   1E+15   0   40.64   104.14   167.64   208.28   248.92   "
                 "307.34   365.76   (9) X's and then Y's",
                 "THE FLEXIBILITY OF THE FOUNDATION UNDER THE NODES IN CONTACT CANNOT BE INVERTED IN SINGLE "
                 "PRECISION: ELEMENT 71 OF SLAB 2 IS 1E+15 BY 40.64 CM (RECORD (9), LINE 11), ON THE YOUNG'S MODULUS "
                 "OF FOUNDATION (YMS) (LINE 21) OF 34473.8 KPA, SO COMPUTATION STOPS."}
    ),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// Every other stop of the slab programs: the codes, counts and ranges of each record, node numbers
// beyond the nodes, slabs and joints that do not fit together, sizes beyond what the programs hold,
// and a deflection beyond its limit.
INSTANTIATE_TEST_SUITE_P(
    EveryStop, SlabStop,
    ::testing::Values(
        StopCase{"FoundationCode", "SLA1", 3, Record(3, " 3   0   1   1"),
                 "THE TYPE OF FOUNDATION (NFOUND) (LINE 3) IS 3 WHICH SHOULD BE 0, 1 OR 2, SO COMPUTATION STOPS."},
        StopCase{"DamageCode", "SLA1", 3, Record(3, " 0   2.5   1   1"),
                 "THE TYPE OF DAMAGE ANALYSIS (NDAMA) (LINE 3) IS 2.5 WHICH SHOULD BE A WHOLE NUMBER FROM -32768 TO 32767 "
                 "(0 NONE, 1 OR 3 THE PCA CRITERIA, ANY OTHER THE FATIGUE COEFFICIENTS F1 AND F2), SO COMPUTATION STOPS."},
        // A damage code taken as 2 compares three points.
        StopCase{"DamageCodeTakenAsTwo", "SLA1", 3, Record(3, " 0   4   1   1"),
                 "WHEN NDAMA = 2 or 3 (NDAMA 4 IS TAKEN AS 2), NPRINT MUST BE EQUAL TO 3.  YOUR NPRINT (LINE 6) IS  0 SO "
                 "THE PROGRAM IS STOPPED."},
        StopCase{"PeriodsFraction", "SLA1", 3, Record(3, " 0   0   1.5   1"),
                 "THE NUMBER OF PERIODS PER YEAR (NPY) (LINE 3) IS 1.5 WHICH SHOULD BE A WHOLE NUMBER OF AT LEAST 1, "
                 "SO COMPUTATION STOPS."},
        StopCase{"LoadGroupsNegative", "SLA1", 3, Record(3, " 0   0   1   -1"),
                 "THE NUMBER OF LOAD GROUPS (NLG) (LINE 3) IS -1 WHICH SHOULD BE A WHOLE NUMBER OF AT LEAST 0, SO "
                 "COMPUTATION STOPS."},
        StopCase{"TooManyPeriods", "SLA1", 3, Record(3, " 0   0   13   1"),
                 "THE NUMBER OF PERIODS PER YEAR (NPY) (LINE 3) IS 13 WHICH IS GREATER THAN THE LIMIT OF 12, SO "
                 "COMPUTATION STOPS."},
        StopCase{"TooManyLoadGroups", "SLA1", 3, Record(3, " 0   0   1   13"),
                 "THE NUMBER OF LOAD GROUPS (NLG) (LINE 3) IS 13 WHICH IS GREATER THAN THE LIMIT OF 12, SO "
                 "COMPUTATION STOPS."},
        StopCase{"TooManyLoadGroupsOverAllPeriods", "SLA4", 3, Record(3, " 1   1   12   7"),
                 "THE TOTAL NUMBER OF LOAD GROUPS OVER ALL PERIODS IS 84 WHICH IS GREATER THAN THE LIMIT OF 72, SO "
                 "COMPUTATION STOPS.",
                 11, " 4   4   8   0   0   0   0   (12) NUDL",
                 {{32, " 1   .8   1   1   1   1   1   1   1   1   1   1   (22) FSAF"}}},
        StopCase{"ContactCyclesWithSeveralPeriods", "SLA2", 3, Record(3, " 0   0   2   1"),
                 "WHEN NCYCLE>1, NPY or NLG MUST BE LIMITED TO 1: THE NUMBER OF PERIODS PER YEAR (NPY) (LINE 3) IS 2 "
                 "WHICH SHOULD BE 1 WHILE NCYCLE (LINE 6) IS 10, SO COMPUTATION STOPS."},
        StopCase{"SlabsNone", "SLA1", 4, Record(4, " 0   0"),
                 "THE TOTAL NUMBER OF SLABS (NSLAB) (LINE 4) IS 0 WHICH SHOULD BE A WHOLE NUMBER OF AT LEAST 1, SO "
                 "COMPUTATION STOPS."},
        StopCase{"TooManySlabs", "SLA1", 4, Record(4, " 7   0"),
                 "THE TOTAL NUMBER OF SLABS (NSLAB) (LINE 4) IS 7 WHICH IS GREATER THAN THE LIMIT OF 6, SO "
                 "COMPUTATION STOPS."},
        StopCase{"JointsFraction", "SLA1", 4, Record(4, " 1   .5"),
                 "THE TOTAL NUMBER OF JOINTS (NJOINT) (LINE 4) IS .5 WHICH SHOULD BE A WHOLE NUMBER OF AT LEAST 0, SO "
                 "COMPUTATION STOPS."},
        StopCase{"TooManyJoints", "SLA1", 4, Record(4, " 1   8"),
                 "THE TOTAL NUMBER OF JOINTS (NJOINT) (LINE 4) IS 8 WHICH IS GREATER THAN THE LIMIT OF 7, SO "
                 "COMPUTATION STOPS."},
        StopCase{"TooManyXCoordinates", "SLA1", 5, Record(5, " 61   7   0   0   0   0"),
                 "THE TOTAL NUMBER OF X COORDINATES (LINE 5) IS  61 WHICH IS GREATER THAN THE MAXIMUM OF 60, SO "
                 "COMPUTATION STOPS."},
        StopCase{"TooManyYCoordinates", "SLA1", 5, Record(5, " 7   61   0   0   0   0"),
                 "THE TOTAL NUMBER OF Y COORDINATE (LINE 5) IS  61 WHICH IS GREATER THAN THE MAXIMUM OF 60, SO "
                 "COMPUTATION STOPS."},
        StopCase{"SlabOfOneLine", "SLA1", 5, Record(5, " 1   7   0   0   0   0"),
                 "SLAB NO. 1 OF RECORD (5) (LINE 5) HAS NX = 1 AND NY = 7; BOTH MUST BE AT LEAST 2, SO COMPUTATION "
                 "STOPS."},
        StopCase{"ThreeSlabLayers", "SLA1", 6, Record(6, " 3  49  0  0  0  0  0  1  0  1  0  0  7  7  0  0  1  2  2"),
                 "THE NUMBER OF LAYERS (NLAYER) OF RECORD (6) (LINE 6) IS 3; IT MUST BE 1 OR 2, SO COMPUTATION STOPS."},
        StopCase{"CheckNodeBeyondTheNodes", "SLA1", 6,
                 Record(6, " 1  50  0  0  0  0  0  1  0  1  0  0  7  7  0  0  1  2  2"),
                 "NODE 50 OF RECORD (6) NNCK (LINE 6) IS OUTSIDE THE NODES 1 TO 49 OF THE SLABS OF RECORD (5) (LINE 5), SO "
                 "COMPUTATION STOPS."},
        StopCase{"NodesNotInContactNegative", "SLA1", 6,
                 Record(6, " 1  49  -1  0  0  0  0  1  0  1  0  0  7  7  0  0  1  2  2"),
                 "THE NUMBER OF NODES NOT IN CONTACT (NOTCON) (LINE 6) IS -1 WHICH SHOULD BE A WHOLE NUMBER FROM 0 TO "
                 "420, SO COMPUTATION STOPS."},
        StopCase{"GapsNegative", "SLA1", 6, Record(6, " 1  49  0  -1  0  0  0  1  0  1  0  0  7  7  0  0  1  2  2"),
                 "THE NUMBER OF GAPS (NGAP) (LINE 6) IS -1 WHICH SHOULD BE A WHOLE NUMBER FROM 0 TO 420, SO "
                 "COMPUTATION STOPS."},
        StopCase{"PrintPointsNegative", "SLA1", 6,
                 Record(6, " 1  49  0  0  -1  0  0  1  0  1  0  0  7  7  0  0  1  2  2"),
                 "THE NUMBER OF POINTS FOR PRINTOUT (NPRINT) (LINE 6) IS -1 WHICH SHOULD BE A WHOLE NUMBER FROM 0 TO "
                 "420, SO COMPUTATION STOPS."},
        StopCase{"ContactCyclesNegative", "SLA1", 6,
                 Record(6, " 1  49  0  0  0  0  0  1  0  -1  0  0  7  7  0  0  1  2  2"),
                 "THE MAX NO. OF CYCLES FOR CHECKING CONTACT (NCYCLE) (LINE 6) IS -1 WHICH SHOULD BE A WHOLE NUMBER "
                 "FROM 0 TO 32767, SO COMPUTATION STOPS."},
        StopCase{"AdditionalThicknessesOfLayerOneNegative", "SLA1", 6,
                 Record(6, " 1  49  0  0  0  0  0  1  0  1  -1  0  7  7  0  0  1  2  2"),
                 "THE NUMBER OF ADDITIONAL THICKNESSES FOR SLAB LAYER 1 (NAT1) (LINE 6) IS -1 WHICH SHOULD BE A WHOLE "
                 "NUMBER FROM 0 TO 420, SO COMPUTATION STOPS."},
        StopCase{"AdditionalThicknessesOfLayerTwoNegative", "SLA1", 6,
                 Record(6, " 1  49  0  0  0  0  0  1  0  1  0  -1  7  7  0  0  1  2  2"),
                 "THE NUMBER OF ADDITIONAL THICKNESSES FOR SLAB LAYER 2 (NAT2) (LINE 6) IS -1 WHICH SHOULD BE A WHOLE "
                 "NUMBER FROM 0 TO 420, SO COMPUTATION STOPS."},
        StopCase{"SymmetryPointsXNegative", "SLA1", 6,
                 Record(6, " 1  49  0  0  0  0  0  1  0  1  0  0  -7  7  0  0  1  2  2"),
                 "THE NUMBER OF POINTS ON X AXIS OF SYMMETRY (NSX) (LINE 6) IS -7 WHICH SHOULD BE A WHOLE NUMBER FROM "
                 "0 TO 420, SO COMPUTATION STOPS."},
        StopCase{"SymmetryPointsYNegative", "SLA1", 6,
                 Record(6, " 1  49  0  0  0  0  0  1  0  1  0  0  7  -7  0  0  1  2  2"),
                 "THE NUMBER OF POINTS ON Y AXIS OF SYMMETRY (NSY) (LINE 6) IS -7 WHICH SHOULD BE A WHOLE NUMBER FROM "
                 "0 TO 420, SO COMPUTATION STOPS."},
        StopCase{"SymmetryNodesX", "SLA1", 6, Record(6, " 1  49  0  0  0  0  0  1  0  1  0  0  51  7  0  0  1  2  2"),
                 "THE TOTAL NUMBER OF NODES ON THE X AXIS OF SYMMETRY (NSX) (LINE 6) IS  51 WHICH IS GREATER THAN THE "
                 "LIMIT OF 50, SO COMPUTATION STOPS."},
        StopCase{"SymmetryNodesY", "SLA1", 6, Record(6, " 1  49  0  0  0  0  0  1  0  1  0  0  7  51  0  0  1  2  2"),
                 "THE TOTAL NUMBER OF NODES ON THE Y AXIS OF SYMMETRY (NSY) (LINE 6) IS  51 WHICH IS GREATER THAN THE "
                 "LIMIT OF 50, SO COMPUTATION STOPS."},
        StopCase{"IterationToleranceZero", "SLA1", 7, Record(7, " 20   0   0   0   0   .000005   0   1"),
                 "THE TOLERANCE FOR ITERATIONS (DEL) (LINE 7) IS 0 WHICH SHOULD BE ABOVE 0, SO COMPUTATION STOPS."},
        StopCase{"DisplacementLimitBelowRange", "SLA1", 7, Record(7, " 20   0   0   0   0   .000005   .001   -1"),
                 "THE MAXIMUM ALLOWABLE VERTICAL DISPLACEMENT (FMAX) (LINE 7) IS -1 IN. WHICH SHOULD BE ABOVE 0 IN., SO COMPUTATION STOPS."},
        // A limit of 0 would stop the deflection iteration at its first pass; which build iterates
        // depends on its work array, so both refuse it.
        StopCase{"DisplacementLimitZero", "SLA1", 7, Record(7, " 20   0   0   0   0   .000005   .001   0"),
                 "THE MAXIMUM ALLOWABLE VERTICAL DISPLACEMENT (FMAX) (LINE 7) IS 0 IN. WHICH SHOULD BE ABOVE 0 IN., SO COMPUTATION STOPS."},
        StopCase{"RuptureModulusZero", "SLA4", 7, Record(7, " 0   150   0   0   0   .000005   .001   1"),
                 "THE MODULUS OF RUPTURE OF LAYER 1 (PMR) (LINE 7) IS 0 PSI WHICH SHOULD BE ABOVE 0 PSI, SO COMPUTATION STOPS."},
        StopCase{"SlabPoissonsRatio", "SLA1", 10, " 8   .6   4000000   (10) T PR YM",
                 "THE POISSON'S RATIO (PR) OF SLAB LAYER 1 (LINE 10) IS .6 WHICH SHOULD BE FROM 0 TO 0.5, SO "
                 "COMPUTATION STOPS."},
        StopCase{"AdditionalThicknessNodeBeyondTheNodes", "SLA1", 6,
                 Record(6, " 1  49  0  0  0  0  0  1  0  1  1  0  7  7  0  0  1  2  2"),
                 "NODE 50 OF RECORD (11) NT T (LINE 11) IS OUTSIDE THE NODES 1 TO 49 OF THE SLABS OF RECORD (5) (LINE 5), SO "
                 "COMPUTATION STOPS.",
                 10, std::string(" 8   .15   4000000   (10) T PR YM") + "\r\n" + " 50   9   (11) NT T"},
        StopCase{"AdditionalThicknessNegative", "SLA1", 6,
                 Record(6, " 1  49  0  0  0  0  0  1  0  1  1  0  7  7  0  0  1  2  2"),
                 "THE THICKNESS OF SLAB LAYER 1 AT NODE 49 (RECORD (11)) (LINE 11) IS -9 IN. WHICH SHOULD BE AT LEAST .001 IN., SO COMPUTATION STOPS.",
                 10, std::string(" 8   .15   4000000   (10) T PR YM") + "\r\n" + " 49   -9   (11) NT T"},
        StopCase{"TooManyLoadedAreas", "SLA4", 11, " 4   4   17   (12) NUDL",
                 "THE TOTAL NUMBER OF LOADED AREAS (NUDL) (LINE 11) IS  25 WHICH IS GREATER THAN THE MAXIMUM OF 24, "
                 "SO COMPUTATION STOPS."},
        StopCase{"LoadedAreasNegative", "SLA4", 11, " 4   -1   8   (12) NUDL",
                 "THE NUMBER OF LOADED AREAS (NUDL) OF LOAD GROUP 2 (LINE 11) IS -1 WHICH SHOULD NOT BE NEGATIVE, SO "
                 "COMPUTATION STOPS."},
        StopCase{"LoadedAreaPressureBelowRange", "SLA3", 16, Record(15, " 1   125.222   130.778   0   16   -1"),
                 "THE INTENSITY (QQ) OF LOADED AREA 1 OF LOAD GROUP 1 (LINE 16) IS -1 PSI WHICH SHOULD BE AT LEAST 0 PSI, SO COMPUTATION STOPS."},
        // Node 4 given two gaps: a node meant is left without one.
        StopCase{"GapNodeTwice", "SLA5", 20,
                 " 1   .05   4   .05   7   .05   19   .05   22   .05   25   .05   4   .05   15   .05   18   .05   "
                 "30   .05   33   .05   36   .05   (21) NG CURL",
                 "NODE 4 OF RECORD (21) NG CURL (LINE 20) STANDS TWICE IN ITS LIST, AS NO. 2 AND NO. 7: A NODE NAMED TWICE "
                 "LEAVES ANOTHER OUT, SO COMPUTATION STOPS."},
        StopCase{"GapNodeBeyondTheNodes", "SLA5", 20,
                 " 100   .05   4   .05   7   .05   19   .05   22   .05   25   .05   12   .05   15   .05   18   .05   "
                 "30   .05   33   .05   36   .05   (21) NG CURL",
                 "NODE 100 OF RECORD (21) NG CURL (LINE 20) IS OUTSIDE THE NODES 1 TO 36 OF THE SLABS OF RECORD (5) (LINES 5 TO "
                 "8), SO COMPUTATION STOPS."},
        StopCase{"AdjustmentFactorZero", "SLA1", 16, " 0   (22) FSAF",
                 "THE FOUNDATION ADJUSTMENT FACTOR (FSAF) OF PERIOD 1 (LINE 16) IS 0 WHICH SHOULD BE ABOVE 0, SO COMPUTATION STOPS."},
        StopCase{"RepetitionsNegative", "SLA4", 34, " -1   3650   3650   (37) TNLR",
                 "THE LOAD REPETITIONS (TNLR) OF LOAD GROUP 1 IN PERIOD 1 (LINE 34) IS -1 WHICH SHOULD NOT BE "
                 "NEGATIVE, SO COMPUTATION STOPS."},
        StopCase{"SubgradeModulusBelowRange", "SLA1", 17, " 0   -1   (24) NAS SUBMOD",
                 "THE SUBGRADE MODULUS (SUBMOD) (LINE 17) IS -1 PCI WHICH SHOULD BE AT LEAST 0 PCI, SO COMPUTATION STOPS."},
        StopCase{"AdditionalSubgradeModuliNegative", "SLA1", 17, " -1   200   (24) NAS SUBMOD",
                 "THE NUMBER OF ADDITIONAL SUBGRADE MODULI (NAS) (LINE 17) IS -1 WHICH SHOULD BE A WHOLE NUMBER FROM 0 "
                 "TO 420, SO COMPUTATION STOPS."},
        StopCase{"AdditionalSubgradeModulusNodeBeyondTheNodes", "SLA1", 17,
                 std::string(" 1   200   (24) NAS SUBMOD") + "\r\n" + " 50   300   (25) NS SUBMOD",
                 "NODE 50 OF RECORD (25) NS SUBMOD (LINE 18) IS OUTSIDE THE NODES 1 TO 49 OF THE SLABS OF RECORD (5) (LINE 5), "
                 "SO COMPUTATION STOPS."},
        StopCase{"AdditionalSubgradeModulusBelowRange", "SLA1", 17,
                 std::string(" 1   200   (24) NAS SUBMOD") + "\r\n" + " 1   -1   (25) NS SUBMOD",
                 "THE SUBGRADE MODULUS (SUBMOD) AT NODE 1 (LINE 18) IS -1 PCI WHICH SHOULD BE AT LEAST 0 PCI, SO COMPUTATION STOPS."},
        StopCase{"SolidFoundationPoissonsRatio", "SLA3", 21, " 5000   .6   (28) YMS PRS",
                 "THE POISSON'S RATIO OF FOUNDATION (PRS) (LINE 21) IS .6 WHICH SHOULD BE FROM 0 TO 0.5, SO "
                 "COMPUTATION STOPS."},
        StopCase{"SevenFoundationLayers", "SLA5", 22, " 7   30   (30) NL MAXIC",
                 "THE NUMBER OF LAYERS IN BURMISTER FOUNDATION (NL) (LINE 22) IS 7; IT MUST BE 1 TO 6, SO COMPUTATION "
                 "STOPS."},
        StopCase{"IntegrationCyclesZero", "SLA5", 22, " 2   0   (30) NL MAXIC",
                 "THE MAXIMUM NO. OF INTEGRATION CYCLES (MAXIC) (LINE 22) IS 0 WHICH SHOULD BE AT LEAST 1, SO "
                 "COMPUTATION STOPS."},
        StopCase{"FoundationLayerPoissonsRatio", "SLA5", 25, " .6   .4   (33) PRBF",
                 "THE POISSON RATIO (PRBF) OF FOUNDATION LAYER 1 (LINE 25) IS .6 WHICH SHOULD BE FROM 0 TO 0.5, SO "
                 "COMPUTATION STOPS."},
        StopCase{"DowelPoissonsRatio", "SLA5", 26, " 29000000  .6  (34) YMSB PRSB",
                 "THE POISSON RATIO OF DOWEL BAR (PRSB) (LINE 26) IS .6 WHICH SHOULD BE FROM 0 TO 0.5, SO COMPUTATION "
                 "STOPS."},
        StopCase{"ShearSpringNegative", "SLA5", 27, Record(35, " -1   0   0   0   0   0   0   0"),
                 "THE SHEAR SPRING CONSTANT (SPCON1) OF JOINT 1 (LINE 27) IS -1 PSI WHICH SHOULD BE AT LEAST 0 PSI, SO COMPUTATION STOPS."},
        StopCase{"DowelSpacingZero", "SLA5", 28, Record(35, " 0   0   1500000   .875   0   .25   0   0"),
                 "THE DOWEL SPACING (BS) OF JOINT 2 (LINE 28) IS 0 IN. WHICH SHOULD BE AT LEAST .001 IN., SO COMPUTATION STOPS."},
        StopCase{"JointNodesBeyondTheLimit", "SLA5", 28, Record(35, " 0   0   1500000   .875   12   .25   0   16"),
                 "THE NUMBER OF JOINT NODES (NNAJ) OF JOINT 2 (LINE 28) IS 16; IT MUST BE 0 TO 15, SO COMPUTATION "
                 "STOPS."},
        StopCase{"JointNodesNotTheJointsNodes", "SLA5", 28, Record(35, " 0   0   1500000   .875   12   .25   0   2"),
                 "JOINT NO. 2 HAS 3 NODES BUT NNAJ = 2. THE NUMBER OF DOWEL BARS MUST BE GIVEN AT EVERY NODE OF THE "
                 "JOINT, SO COMPUTATION STOPS.",
                 30, Record(35, " 0   0   1500000   .875   12   .25   0   0") + "\r\n" + " 1   1   (36) BARNO"},
        StopCase{"DowelCountNegative", "SLA5", 28, Record(35, " 0   0   1500000   .875   12   .25   0   3"),
                 "THE NUMBER OF DOWELS (BARNO) AT NODE 2 OF JOINT 2 (LINE 31) IS -1 WHICH SHOULD NOT BE NEGATIVE, SO "
                 "COMPUTATION STOPS.",
                 30, Record(35, " 0   0   1500000   .875   12   .25   0   0") + "\r\n" + " 1   -1   1   (36) BARNO"},
        StopCase{"JointAtTheRightOfItsHigherSlab", "SLA3", 5, Record(5, " 7   8   1   0   0   0"),
                 "JOINT NO. 1 LIES AT THE RIGHT OR TOP SIDE OF ITS HIGHER-NUMBERED SLAB. NUMBER THE SLABS FROM LEFT "
                 "TO RIGHT AND FROM BOTTOM TO TOP, SO COMPUTATION STOPS.",
                 6, Record(5, " 6   8   0   1   0   0")},
        // A joint pairs the nodes of its two sides one for one: slab 1 with a y coordinate more than
        // slab 2 beside it, and slab 1 with one of its y coordinates moved.
        StopCase{"JointSidesWithDifferentCounts", "SLA3", 5, Record(5, " 7   9   0   1   0   0"),
                 "JOINT NO. 1 JOINS SLAB 1 (LINE 10) AND SLAB 2 (LINE 11), WHOSE COORDINATES ALONG IT DIFFER: SLAB 1 "
                 "HAS 9 AND SLAB 2 HAS 8, AND Y COORDINATE 3 IS 28.5 ON SLAB 1 BUT 41 ON SLAB 2, SO COMPUTATION STOPS.",
                 10, Record(9, " 0   60   110   128   146   164   180   0   16   28.5   41   66   82   98   121   144")},
        StopCase{"JointSidesAtDifferentHeights", "SLA3", 10,
                 Record(9, " 0   60   110   128   146   164   180   0   16   41   66   82   98   120   144"),
                 "JOINT NO. 1 JOINS SLAB 1 (LINE 10) AND SLAB 2 (LINE 11), WHOSE COORDINATES ALONG IT DIFFER: Y "
                 "COORDINATE 7 IS 120 ON SLAB 1 BUT 121 ON SLAB 2, SO COMPUTATION STOPS."},
        StopCase{"JointNamedByThreeSides", "SLA5", 8, Record(5, " 3   3   2   4   3   0"),
                 "JOINT NO. 4 IS NAMED BY MORE THAN TWO SLAB SIDES IN RECORD (5) (LINES 5 TO 8), SO COMPUTATION STOPS."},
        StopCase{"JointNamedOnce", "SLA3", 6, Record(5, " 6   8   0   0   0   0"),
                 "JOINT NO. 1 IS NOT SHARED BY TWO SLAB SIDES IN RECORD (5) (LINES 5 TO 6): NJOINT (LINE 4) IS 1, SO "
                 "COMPUTATION STOPS."},
        StopCase{"TooManyNodesOnAJoint", "SLA3", 5, Record(5, " 7   16   0   1   0   0"),
                 "THE NUMBER OF NODES ON JOINT NO. 1 IS 16 WHICH IS GREATER THAN THE MAXIMUM OF 15, SO COMPUTATION "
                 "STOPS.",
                 6, Record(5, " 6   16   1   0   0   0"),
                 {{10, Record(9, std::string(" 0   60   110   128   146   164   180   ") + Steps(16, 20) + "   ")},
                  {11, Record(9, std::string(" 0   16   40   80   120   180   ") + Steps(16, 20) + "   ")}}},
        StopCase{"SlabWithoutAJointToALowerSlab", "SLA3", 4, Record(4, " 2   0"),
                 "SLAB NO. 2 HAS NO JOINT WITH A LOWER-NUMBERED SLAB, SO ITS PLACE ON THE FOUNDATION IS UNKNOWN AND "
                 "COMPUTATION STOPS.",
                 5, Record(5, " 7   8   0   0   0   0"),
                 {{6, Record(5, " 6   8   0   0   0   0")}}},
        // Slab 2 stacked on slab 1, narrower: the joint between them pairs their x coordinates.
        StopCase{"StackedSlabsOfDifferentWidths", "SLA3", 3, Record(3, " 0   0   1   1"),
                 "JOINT NO. 1 JOINS SLAB 1 (LINE 10) AND SLAB 2 (LINE 11), WHOSE COORDINATES ALONG IT DIFFER: SLAB 1 "
                 "HAS 7 AND SLAB 2 HAS 6, AND X COORDINATE 2 IS 60 ON SLAB 1 BUT 16 ON SLAB 2, SO COMPUTATION STOPS.",
                 21, " 0   200   (24) NAS SUBMOD",
                 {{5, Record(5, " 7   8   0   0   0   1")},
                  {6, Record(5, " 6   8   0   0   1   0")}}},
        StopCase{"SlabAboveNotTheNext", "SLA3", 3, Record(3, " 0   0   1   1"),
                 "THE SLAB ON TOP OF SLAB NO. 1 (JOINT NO. 2) IS NOT THE NEXT SLAB IN ORDER; NUMBER THE SLABS OF A "
                 "COLUMN FROM THE BOTTOM UP, SO COMPUTATION STOPS.",
                 21, " 0   200   (24) NAS SUBMOD",
                 {{4, Record(4, " 3   2")},
                  {5, Record(5, " 7   8   0   1   0   2")},
                  {6, Record(5, " 6   8   1   0   0   0") + "\r\n" + Record(5, " 7   8   0   0   2   0")},
                  {11, Record(9, " 0   16   40   80   120   180   0   16   41   66   82   98   121   144") + "\r\n" +
                           Record(9, " 0   60   110   128   146   164   180   0   16   41   66   82   98   121   144")},
                  {23, Record(35, " 0   0   1500000   1   12   .25   0   0") + "\r\n" +
                           Record(35, " 0   0   1500000   1   12   .25   0   0")}}},
        StopCase{"TooManyNodesForASolidFoundation", "SLA3", 5, Record(5, " 25   17   0   1   0   0"),
                 "THE TOTAL NUMBER OF NODES IS  527 WHICH IS GREATER THAN THE LIMIT OF 420 FOR SOLID OR LAYER "
                 "FOUNDATION, SO COMPUTATION STOPS.",
                 6, Record(5, " 6   17   1   0   0   0"),
                 {{10, Record(9, std::string(Steps(25, 8) + "   ") + Steps(17, 9) + "   ")},
                  {11, Record(9, std::string(" 0   16   40   80   120   180   ") + Steps(17, 9) + "   ")}}},
        StopCase{"TooManyElements", "SLA1", 5, Record(5, " 20   21   0   0   0   0"),
                 "THE TOTAL NUMBER OF ELEMENTS IS  380 WHICH IS GREATER THAN THE LIMIT OF 360, SO COMPUTATION STOPS.",
                 6, Record(6, " 1  49  0  0  0  0  0  1  0  1  0  0  0  0  0  0  1  2  2"),
                 {{9, Record(9, std::string(Steps(20, 5) + "   ") + Steps(21, 5) + "   ")},
                  {14, ""},
                  {15, ""}}},
        StopCase{"TooManyPiecesOfLoadedAreas", "SLA1", 5, Record(5, " 19   19   0   0   0   0"),
                 "THE LOADED AREAS OF LOAD GROUP 1 ARE CUT INTO MORE THAN 100 PIECES IN ALL, SO COMPUTATION STOPS.",
                 6, Record(6, " 1  49  0  0  0  0  0  1  0  1  0  0  0  0  0  0  1  2  2"),
                 {{9, Record(9, std::string(Steps(19, 10) + "   ") + Steps(19, 10) + "   ")},
                  {11, " 2   (12) NUDL"},
                  {13, std::string(" 0   0   (14) NNMX NNMY") +
                           Times("\r\n" + Record(15, " 1   0   180   0   180   10"), 2)},
                  {14, ""},
                  {15, ""}}},
        StopCase{"TooManyElementLoads", "SLA1", 11, " 11   (12) NUDL",
                 "THE LOADED AREAS OF LOAD GROUP 1 COVER MORE THAN 360 ELEMENT LOADS, SO COMPUTATION STOPS.",
                 13,
                 std::string(" 0   0   (14) NNMX NNMY") +
                     Times("\r\n" + Record(15, " 1   0   150   0   72   10"), 11)},
        StopCase{"DisplacementBeyondItsLimit", "SLA5", 10,
                 Record(7, " -20   150   0   650   0   .000005   .001   .001"),
                 "VERTICAL DISPLACEMENT AT NODE NNCK IS 0.011 SO COMPUTATION IS TERMINATED. THE DIVERGENCE MAY BE "
                 "CORRECTED BY REDUCING THE TOTAL NUMBER OF NODES. NO ITERATION HAS RUN YET: THE LOADS THEMSELVES "
                 "DEFLECT THE SLAB BEYOND THE MAXIMUM ALLOWABLE VERTICAL DISPLACEMENT (FMAX) (LINE 10) OF .001 IN.: THE "
                 "UNIT WEIGHT OF LAYER 1 (GAMA) (LINE 10) IS 150 PCF, AGAINST THE STIFFNESS OF THE SLAB (THE YOUNG'S "
                 "MODULUS (YM) OF SLAB LAYER 1 (LINE 16) IS 4000000 PSI AND ITS THICKNESS (T) (LINE 16) IS 10 IN.) AND "
                 "OF ITS FOUNDATION (THE YOUNG MODULI (E) OF THE FOUNDATION LAYERS (LINE 24) FROM 20000 PSI).",
                 28, Record(35, " 0   0   1500000   .875   12   .25   .001   0")}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// Without weight (NWT 0, or GAMA 0), and with dowels whose gap the wheels on slab 1 never close, slab 2
// carries nothing and nothing holds it: slab 1 is solved alone, its joint open, and slab 2 is shown at
// rest within the gap, in both builds.
TEST(SlabAtRest, AWeightlessSlabThatNothingHoldsIsShownAtRest) {
  for (const std::string& codes : {std::string(" 1  49  0  0  0  0  0  0  0  30  0  0  0  0  0  0  1  2  2"),
                                    std::string(" 1  49  0  0  0  0  0  0  1  30  0  0  0  0  0  0  1  2  2")}) {
    std::string data = ReplacedLine(ExampleText("SLA3"), 23, Record(35, " 0   0   1500000   1   12   .25   .1   0"));
    data = ReplacedLine(data, 8, Record(7, " 0   0   0   650   0   .000005  .001  1"));
    data = ReplacedLine(data, 7, Record(6, codes));
    for (const slab::SlabVariant& variant : {slab::kBruntola, slab::kLarge}) {
      // The codes go into the trace with the build's name, because the four runs share one tag and
      // would otherwise be told apart only by the loop.
      SCOPED_TRACE(std::string(variant.large ? "large" : "BRUNTOLA") + ":" + codes);
      // All four runs use the tag "REST". The data and the build differ between runs, not the tag.
      const SlabRunResult run = RunSlab("REST", data, variant);
      // A normal end is required: the slab at rest is a note of the report, not a stop, as the
      // table of unreached texts below also records.
      EXPECT_EQ(run.end, RunEnd::Normal);
      // The note is looked for anywhere in the report and must appear in the report of each build
      // and each set of codes.
      EXPECT_NE(run.report.find("THE LOADS DO NOT FIX THE POSITION OF SLAB NO. 2: IT CARRIES NO LOAD AND THE DOWELS OF "
                                "ITS JOINTS DO NOT BEAR WITHIN THEIR GAP, SO IT IS SHOWN AT REST WHERE ITS NODES LIFT LEAST"),
                std::string::npos);
    }
  }
}

// A moment so large that the reactions of the vertical forces beside it are lost: both builds stop,
// naming it (the sums they quote are the noise of its reactions, and differ).
TEST(SlabStop, AMomentTooLargeBesideTheForcesNamesItself) {
  std::string data = WithLine("SLA6", 19,
                              " 10   3E+38   20   5400000   30   5400000   40   5400000   50   5400000   60   5400000   "
                              "70   5400000   80   5400000   90   5400000   100   5400000   110   2700000   (16) NNY FMY");
  // FMAX rises from SLA6's 5 in. to 1E+30. The FirstPassDisplacement rows show that a huge load
  // otherwise trips the small build's displacement limit first, and that stop would hide the
  // moment.
  data = ReplacedLine(data, 7, " 0  150   0   650   0   .000005  .001  1E+30  (7) TEMP GAMA(1) GAMA(2) PMR(1) PMR(2) CT DEL FMAX");
  for (const slab::SlabVariant& variant : {slab::kBruntola, slab::kLarge}) {
    SCOPED_TRACE(variant.large ? "large" : "BRUNTOLA");
    // The tag "fmy" is shared by both builds; the trace above tells them apart.
    const SlabRunResult run = RunSlab("fmy", data, variant);
    EXPECT_EQ(run.end, RunEnd::InputStop);
    ASSERT_FALSE(run.messages.empty());
    const std::string& m = run.messages.front();
    // rfind(prefix, 0) == 0 tests that the message starts with the prefix. The prefix stops right
    // after "SUBSUM) = " because the two builds quote different sums there.
    EXPECT_EQ(m.rfind("THE REACTIONS DO NOT BALANCE THE LOADS OF LOAD GROUP 1 OF PERIOD 1 EVEN IN DOUBLE PRECISION: SUM "
                      "OF FORCES (FOSUM) = 3414167.0, SUM OF REACTIONS (SUBSUM) = ", 0),
              0u)
        << m;
    EXPECT_NE(m.find(". THE NODAL MOMENT ABOUT THE Y AXIS (FMY) AT NODE 10 (LINE 19) IS 3E+38 IN.-LB, TOO LARGE FOR "
                     "THE SOLUTION TO CARRY THE SMALLER LOADS AND REACTIONS BESIDE IT, SO COMPUTATION STOPS."),
              std::string::npos)
        << m;
  }
}

// ---------------------------------------------------------------------------------------------------
// The deflection of the check node beyond its limit (FMAX) at the first pass of the small build's
// iteration, before any iteration has run, comes from the loads themselves: after its own text the
// stop names the limit, the load that pushes hardest (a nodal force or moment, a loaded area, the
// slab's weight, its curling) and the stiffness that carries it, moduli included. The large build
// solves SLA6 without iteration; where the same load leaves its solution unbalanced it names the same
// item.

struct DisplacementCase {
  // The row's name, used by PrintTo and as the test's name.
  const char* name;
  // The changes are applied in list order with no sorting. That is harmless only while no text
  // holds a line end, which is true of every row here.
  std::vector<std::pair<int, std::string>> lines;  // SLA6's lines changed
  // The load as the stop must name it. The large build's message is searched for the same text
  // when largeStops is set.
  std::string named;                               // the load as the stop names it
  // The default is SLA6's own foundation. SoftFoundation overrides it, because it changes that
  // very value to .001 psi.
  std::string foundation = "THE YOUNG'S MODULUS OF FOUNDATION (YMS) (LINE 22) OF 7500 PSI";
  // A bool placed after a defaulted string in aggregate initialization means any row that sets
  // this field must also spell out the foundation text. The MomentAboutTheXAxis and Curling rows
  // do so, giving the default text again.
  bool largeStops = false;                         // the large build stops, naming the same load
};
void PrintTo(const DisplacementCase& c, std::ostream* os) { *os << c.name; }

class FirstPassDisplacement : public ::testing::TestWithParam<DisplacementCase> {};

// Only the small build is held to the first-pass stop. The large one must either end normally or
// stop naming the same load, as each row says.
TEST_P(FirstPassDisplacement, NamesTheLoadTheStiffnessAndTheLimit) {
  const DisplacementCase& c = GetParam();
  std::string data = ExampleText("SLA6");
  for (const auto& [line, text] : c.lines) data = ReplacedLine(data, line, text);
  const SlabRunResult small = RunSlab(c.name, data, slab::kBruntola);
  EXPECT_EQ(small.end, RunEnd::InputStop);
  ASSERT_FALSE(small.messages.empty());
  const std::string& m = small.messages.front();
  // The message must start with the displacement text. The number after it changes with each load,
  // so it is left unchecked.
  EXPECT_EQ(m.rfind("VERTICAL DISPLACEMENT AT NODE NNCK IS ", 0), 0u) << m;
  const std::string tail =
      " SO COMPUTATION IS TERMINATED. THE DIVERGENCE MAY BE CORRECTED BY REDUCING THE TOTAL NUMBER OF NODES. NO "
      "ITERATION HAS RUN YET: THE LOADS THEMSELVES DEFLECT THE SLAB BEYOND THE MAXIMUM ALLOWABLE VERTICAL "
      "DISPLACEMENT (FMAX) (LINE 7) OF 5 IN.: " + c.named + ", AGAINST THE STIFFNESS OF THE SLAB (THE YOUNG'S "
      "MODULUS (YM) OF SLAB LAYER 1 (LINE 10) IS 4000000 PSI AND ITS THICKNESS (T) (LINE 10) IS 20 IN.) AND OF ITS "
      "FOUNDATION (" + c.foundation + ").";
  // ASSERT_GE keeps the start of substr inside the string. A shorter message would make m.size() -
  // tail.size() wrap around and substr throw std::out_of_range.
  ASSERT_GE(m.size(), tail.size()) << m;
  // Comparing the final characters proves that the load, the stiffness and the limit close the
  // message, after its own text.
  EXPECT_EQ(m.substr(m.size() - tail.size()), tail);
  const SlabRunResult large = RunSlab(c.name, data, slab::kLarge);
  // For rows without largeStops, the large build must end normally; nothing else about its run is
  // checked.
  if (!c.largeStops) {
    EXPECT_EQ(large.end, RunEnd::Normal);
    return;
  }
  EXPECT_EQ(large.end, RunEnd::InputStop);
  ASSERT_FALSE(large.messages.empty());
  // Only the named load is required in the large build's message, not the displacement text,
  // because that build solves SLA6 without iteration.
  EXPECT_NE(large.messages.front().find(c.named), std::string::npos) << large.messages.front();
}

// Each row makes one load huge and names it. The Curling row first sets NNCK to 6 and the NTEMP
// and NWT codes to 1 so that the temperature acts. SoftFoundation instead drops YMS to .001 psi,
// so the example's own loaded area of 125 psi becomes the load named.
INSTANTIATE_TEST_SUITE_P(
    Loads, FirstPassDisplacement,
    ::testing::Values(
        DisplacementCase{"MomentAboutTheXAxis",
                         {{18, " 101  3E38   102  -3375000   103  -4950000   104  -4950000   105  -4950000   106  -4950000"
                               "   107  -4950000   108  -4950000   109  -4950000   110  -2475000   (16) NNX FMX"}},
                         "THE NODAL MOMENT ABOUT THE X AXIS (FMX) AT NODE 101 (LINE 18) IS 3E+38 IN.-LB",
                         "THE YOUNG'S MODULUS OF FOUNDATION (YMS) (LINE 22) OF 7500 PSI", true},
        DisplacementCase{"NodalForce", {{17, " 2   1E+30   6   195000   52   200000   56   390000   (16) NN FF"}},
                         "THE NODAL FORCE (FF) AT NODE 2 (LINE 17) IS 1E+30 LB"},
        DisplacementCase{"LoadedArea", {{14, " 1   0   600   0   10   1E+30   (15) LS XL1 XL2 YL1 YL2 QQ"}},
                         "THE INTENSITY (QQ) OF LOADED AREA 1 OF LOAD GROUP 1 (LINE 14) IS 1E+30 PSI"},
        DisplacementCase{"UnitWeight",
                         {{7, " 0  1E+30   0   650   0   .000005  .001  5  (7) TEMP GAMA(1) GAMA(2) PMR(1) PMR(2) CT DEL FMAX"}},
                         "THE UNIT WEIGHT OF LAYER 1 (GAMA) (LINE 7) IS 1E+30 PCF"},
        DisplacementCase{"Curling",
                         {{6, " 1  6  0  0  0  0  0  1  1  1  0  0  0  10  0  0  1  2  2 (6) NLAYER NNCK NOTCON NGAP "
                              "NPRINT INPUT NBOND NTEMP NWT NCYCLE NAT1 NAT2 NSX NSY MDPO NUNIT UL TC CL"},
                          {7, " 1E+30  150   0   650   0   .000005  .001  5  (7) TEMP GAMA(1) GAMA(2) PMR(1) PMR(2) CT DEL FMAX"}},
                         "THE TEMPERATURE DIFFERENCE (TEMP) (LINE 7) IS 1E+30 F AND THE COEFFICIENT OF THERMAL EXPANSION "
                         "(CT) (LINE 7) IS .000005",
                         "THE YOUNG'S MODULUS OF FOUNDATION (YMS) (LINE 22) OF 7500 PSI", true},
        // A foundation a thousandth of a psi stiff lets the slab's own loads sink it by some 4E+6 in.
        DisplacementCase{"SoftFoundation", {{22, " .001   .45   (28) YMS PRS"}},
                         "THE INTENSITY (QQ) OF LOADED AREA 1 OF LOAD GROUP 1 (LINE 14) IS 125 PSI",
                         "THE YOUNG'S MODULUS OF FOUNDATION (YMS) (LINE 22) OF .001 PSI"}),
    [](const ::testing::TestParamInfo<DisplacementCase>& info) { return std::string(info.param.name); });

// Every stop message the programs' sources write is named by a row of the tables above, but those the
// data files cannot reach: each is kept here with the reason.
TEST(SlabStopRows, EveryStopOfTheProgramsIsNamedByARow) {
  // The map links a piece of message text to the reason no row reaches it. Texts written in
  // several pieces take one entry per piece, marked "the same stop" or "the same note". A std::map
  // keeps one entry per key, so a key repeated in this list would keep only its first reason.
  const std::map<std::string, std::string> unreachable = {
      {"THE TOTAL NUMBER OF NODES ON ALL JOINTS IS ",
       "within 360 elements no arrangement of six slabs puts more than 75 nodes on its joints"},
      {" WHICH IS GREATER THAN THE MAXIMUM OF 80, SO COMPUTATION STOPS.", "the same stop"},
      {" ARE NOT AVAILABLE IN THIS VERSION OF THE PROGRAM, SO COMPUTATION STOPS.",
       "only a build without the joint or foundation extensions stops so; both programs have them"},
      {"THE DEFLECTION ITERATION DID NOT SETTLE IN", "a cap on an iteration no data file was found to keep going"},
      {" SOLUTION PASSES, SO COMPUTATION IS STOPPED.", "the same cap"},
      {"THE CONTACT STATE STILL CHANGES AFTER", "a cap on contact cycles no data file was found to keep going"},
      {" CONTACT CYCLES, SO COMPUTATION STOPS.", "the same cap"},
      {" DF= ", "the liquid foundation's deflection iteration diverging; no data file was found to make it"},
      {"0.0000E+00", "the format of the same message's number"},
      {"0.0E+00", "the format of a ratio of stiffnesses in the balance's stop"},
      // A slab that carries nothing and that nothing holds, on a solid or layers, is set aside and shown at
      // rest; the stop is left to a group of such slabs tied together by a joint that holds (three slabs
      // or more, as no example has unloaded) and to a liquid's slab that cannot be rested, which the
      // weightless contact tests run (ThreeDowelGapOnALiquidTheLastHoldsNothing).
      {" CARRIES NO LOAD IN ", "left to layouts no example has; the weightless contact tests name it"},
      {" (ITS WEIGHT IS NOT COUNTED, NWT = 0)", "the same stop"},
      {" (ITS UNIT WEIGHT GAMA IS 0)", "the same stop"},
      {" AND THE DOWELS OF JOINT NO.", "the same stop"},
      {": NOTHING PRESSES THE SLAB ON THE FOUNDATION OR HOLDS IT, SO WHERE IT LIES AND WHICH OF ITS NODES ",
       "the same stop"},
      {"TOUCH ARE NOT DETERMINED. COUNT THE SLABS' WEIGHT, LOAD THE SLAB OR JOIN IT BY DOWELS WITHOUT A GAP, ",
       "the same stop"},
      {"THE STACKED SLABS NO.",
       "stacked slabs of different widths are joined by a joint whose sides differ, where the input stops"},
      {" HAVE DIFFERENT NUMBERS OF NODES IN X DIRECTION (NX), SO COMPUTATION STOPS.", "the same stop"},
      {"  ITERATION DOES NOT CONVERGE TO THE DESIRED ACCURACY, SO COMPUTATION IS STOPPED.", "the same message"},
      {"The problem needs more storage than the work array of ",
       "a data error of the smaller build's work array, not a stop of the input"},
      {" values holds.", "the same data error"},
      // Notes of the progress text and the report that begin as a stop does; the run goes on after each.
      {"THE SINGLE-PRECISION SOLUTION DOES NOT BALANCE THE LOADS, SO THE EQUATIONS ARE SOLVED IN DOUBLE PRECISION.",
       "a note: the equations are solved again"},
      {"THE DEFLECTION ITERATION OF ", "a note that the iteration stopped short of its limit"},
      {"THE DEFLECTION ITERATION CANNOT BRING THE SOLUTION WITHIN ITS TOLERANCE (DEL)",
       "a note: the equations are solved whole in double precision"},
      {"THE DEFLECTION ITERATION DIVERGES", "the same note, where a cut band's iteration diverges"},
      {"THE FIRST SOLUTION PASS, WITH THE FOUNDATION'S COUPLINGS BEYOND THE BAND LEFT OUT, PUTS THE ",
       "the same note, where a cut band's first pass puts the check node beyond its limit"},
      {"THE DEFLECTION ITERATION ON THE DOWELS OF JOINTS WITH A GAP DOES NOT SETTLE, SO WHICH OF THEM BEAR IS ",
       "a note: the pass is put at the dowels' fixed point, and the iteration goes on from it"},
      {"THE DEFLECTION ITERATION CONVERGES WHERE THE REACTIONS STILL MISS THE LOADS",
       "the same note, where a cut band's iteration converges short of the balance"},
      {"THE FOUNDATION'S FORCES ON THE CURLING AND GAPS LOSE TOO MUCH TO THE ROUNDING OF SINGLE PRECISION, SO ",
       "a note: the equations are solved in double precision"},
      {"THE EQUATIONS ARE SOLVED IN DOUBLE PRECISION.", "the same note"},
      {"THE REACTIONS DO NOT BALANCE THE LOADS OF ", "a note that a load group's results are not reliable"},
      {"THE CONTACT OF ", "a note that a load group's contact had not settled when the contact cycles ran out"},
      {"THE LOADS DO NOT FIX THE POSITION OF SLAB NO. ",
       "a note of the report that a slab held only at nil reaction is shown where its nodes lift least"},
      {"THE CONTACT OF A NODE HANGS ON THE ROUNDING OF SINGLE PRECISION, SO THE EQUATIONS ARE SOLVED IN DOUBLE PRECISION.",
       "a note: the contact step is judged again in double precision"},
      {"THE CONTACT CYCLES END IN A CONTACT THAT BREAKS A CONDITION OF CONTACT, SO THEY GO ON FROM THE ANSWER ",
       "a note: the contact is finished from the answer of its complementarity problem"},
      {"THE CONTACT CYCLES END IN A CONTACT THAT BREAKS A CONDITION OF CONTACT, SO IT IS CHANGED A NODE A CYCLE BY ",
       "a note: the contact is finished by the conditions alone"},
      {"THE CONTACT CYCLES END IN A CONTACT THAT BREAKS A CONDITION OF CONTACT, SO IT IS CHANGED BY ",
       "a note: a liquid's contact is finished by the conditions alone, its broken nodes at once while that leads "
       "somewhere new"},
      {"THE CONDITIONS ALONE, IN DOUBLE PRECISION.", "the same note"},
      {"THE NODES OF A POINT OF THE FOUNDATION IN CONTACT PART FROM ITS ONE SURFACE, SO THE CONTACT IS TAKEN AS ",
       "a note: a settled contact that parts a shared point's nodes is taken from the answer of its complementarity "
       "problem"},
      {"THE ANSWER OF ITS COMPLEMENTARITY PROBLEM, IN DOUBLE PRECISION.", "the same note"},
      {"THE NODES OF A POINT OF THE FOUNDATION IN CONTACT PART FROM ITS ONE SURFACE",
       "the note that the equations are solved whole in double precision, where the cut band leaves a joint out"},
      {"THE NODES IN CONTACT AT FIRST (NOTCON) LEAVE SLAB",
       "a note: a first guess that leaves a slab free to move, and the cycles start again from full contact"},
      {"THE FLEXIBILITY MATRIX OF THE FOUNDATION OVER THE NODES IN CONTACT IS NOT POSITIVE DEFINITE, ",
       "a note that the foundation leaves a load group's contact open"},
      {"THE MATRIX IS QUITE LARGE AND IT MAY TAKE SOME TIME TO SOLVE THE SIMULTANEOUS EQUATIONS.",
       "a note before a long solution"},
      {"THE SLAB IS SO STIFF AGAINST ITS FOUNDATION THAT SINGLE PRECISION CANNOT RESOLVE ITS BENDING, SO THE ",
       "a note: the equations are solved in double precision"},
      {"THE EQUATIONS OF THE SLABS AND THEIR FOUNDATION CANNOT BE SOLVED: THEIR PIVOT AT NODE",
       "the stiffness of the slab, the foundation and the joints is checked against what the equations hold "
       "and resolve before they are solved, and stops first"},
      {" IS 0 OR OVERFLOWS, WHERE ", "the same stop"},
  };
  // Passes the path of this test file as its header names it, the folder of the analysis sources,
  // the names of the functions whose texts are gathered, and the exemptions above. Moving or
  // renaming this file means changing the first argument too.
  pave::testing::ExpectEveryTextInATableRow(
      "tests/apps/slab_stops_test.cpp", "src/slab_analysis",
      {"Stop", "RefuseValue", "CheckRange", "CheckCount", "CheckPoisson", "CheckNode", "StopWithValue",
       "LimitStop", "Message", "ValueMessage", "CheckWhole"},
      unreachable);
}

// A stop's message ends the report once, on a line of its own.
TEST(SlabStopReport, EndsWithItsMessageOnceOnItsOwnLine) {
  // The message of the LoadGroupsNoneWithContactCycles row of the first suite, reached by the same
  // two changes to SLA2.
  const std::string message =
      "WHEN NCYCLE>1, NPY or NLG MUST BE LIMITED TO 1: THE NUMBER OF LOAD GROUPS (NLG) (LINE 3) IS 0 WHICH SHOULD BE 1 "
      "WHILE NCYCLE (LINE 6) IS 10, SO COMPUTATION STOPS.";
  const std::string data =
      ReplacedLine(WithLine("SLA2", 3, " 0  0  1  0  (3) NFOUND NDAMA NPY NLG"), 11, " (12) NUDL");
  const SlabRunResult run = RunSlab("nlg0", data, slab::kBruntola);
  // The checks on the report only mean something if the run stopped, so ASSERT ends the test
  // otherwise.
  ASSERT_EQ(run.end, RunEnd::InputStop);
  // A line end before and after the message places it on a line of its own at the report's very
  // end. For example, a report ending "...\r\n" followed by the message and "\r\n" passes.
  const std::string ending = "\r\n" + message + "\r\n";
  // ASSERT_GE keeps the start of substr inside the report, as in the displacement test.
  ASSERT_GE(run.report.size(), ending.size());
  EXPECT_EQ(run.report.substr(run.report.size() - ending.size()), ending);
  // find equals rfind only when the first and the last occurrence coincide, so the message appears
  // exactly once. The end check has already shown it is present, so both calls cannot return npos.
  EXPECT_EQ(run.report.find(message), run.report.rfind(message));
}

// ---------------------------------------------------------------------------------------------------
// A line that holds more values than its record takes puts every value after it out of step: both
// builds end the run as a data error naming the line, the record and what stands where the identifier
// should.

struct OutOfStepCase {
  // The row's name, printed by PrintTo and used as the test's name.
  const char* name;
  const char* example;
  // The example line to replace, counted from 1.
  int line;
  // The whole new line, identifier included.
  const char* text;
  const char* where;  // the part of the message after the file's name
};
void PrintTo(const OutOfStepCase& c, std::ostream* os) { *os << c.name; }

class SlabOutOfStep : public ::testing::TestWithParam<OutOfStepCase> {};

// Replaces one line, runs both builds, and holds each to a data error whose place and reason match
// the row.
TEST_P(SlabOutOfStep, EndsAsADataErrorNamingTheLineAndTheRecord) {
  const OutOfStepCase& c = GetParam();
  const std::string data = WithLine(c.example, c.line, c.text);
  for (const slab::SlabVariant& variant : {slab::kBruntola, slab::kLarge}) {
    SCOPED_TRACE(variant.large ? "large" : "BRUNTOLA");
    const SlabRunResult run = RunSlab(c.name, data, variant);
    // A data error, not an input stop: the value out of step cannot be read as the item it stands
    // for.
    EXPECT_EQ(run.end, RunEnd::DataError);
    ASSERT_FALSE(run.messages.empty());
    // DataErrorPlace keeps the part of the message after the file's name, so the rows do not
    // depend on the folder or file name the runner uses.
    EXPECT_EQ(DataErrorPlace(run.messages.front()), c.where);
  }
}

// In the first row, "1,5" becomes the two values 1 and 5, so record (7) has one value too many,
// and "1" is the first value left where the identifier should be. In the second row, "7,5" is
// split, which pushes the last code "2" to that place.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlabOutOfStep,
    ::testing::Values(
        OutOfStepCase{"DecimalCommaInTemperature", "SLA3", 8,
                      " 1,5  150   0   650   0   .000005  .001  1  (7) TEMP GAMA(1) GAMA(2) PMR(1) PMR(2) CT DEL FMAX",
                      "line 8: record (7) holds more values than it takes: \"1\" stands where its identifier should "
                      "begin; a comma separates two values, so \"1,5\" is read as two numbers: decimals take a point."},
        // Record (6) ends with the editor's three codes, which the programs leave: a fourth value is one
        // too many.
        OutOfStepCase{"DecimalCommaBeforeTheEditorsCodes", "SLA1", 6,
                      " 1  49  0  0  0  0  0  1  0  1  0  0  7  7,5  0  0  1  2  2 (6) NLAYER NNCK NOTCON NGAP NPRINT "
                      "INPUT NBOND NTEMP NWT NCYCLE NAT1 NAT2 NSX NSY MDPO NUNIT UL TC CL",
                      "line 6: record (6) holds more values than it takes: \"2\" stands where its identifier should "
                      "begin; a comma separates two values, so \"7,5\" is read as two numbers: decimals take a point."},
        // Without a load group record (12) takes no value: NLG is named first.
        OutOfStepCase{"ValueOfARecordThatTakesNone", "SLA2", 3, " 0  0  1  0  (3) NFOUND NDAMA NPY NLG",
                      "line 3: NLG (0) asks for 0 values of record (12), and line 11 holds more: line 11: record (12) "
                      "holds more values than it takes: \"0\" stands where its identifier should begin."}),
    [](const ::testing::TestParamInfo<OutOfStepCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------
// A data file no pavement can be described by (a pressure that is no load, a node named twice), or
// one whose lines are lost, joined, doubled or out of place, is refused by both builds and by the
// editor's File Old alike: each names the item, the value and the line that holds the fault, the
// builds after the count that asks for a record the file leaves out. What only looks so (words and a
// record's mark after an identifier or in a title) is read by all three.

// The example with its text changed: the first occurrence of each `from` becomes `to`.
std::string ChangedExample(const std::string& example, const std::vector<std::pair<std::string, std::string>>& changes) {
  // Starts from the example's text, with no lines split or joined.
  std::string text = ExampleText(example);
  // The changes are made in list order, each on the text the earlier ones left, and only at the
  // first match. A `from` must therefore be long enough that its first match is the place meant.
  for (const auto& [from, to] : changes) {
    const std::size_t at = text.find(from);
    // A `from` that does not occur returns a text naming it instead of data. The run then reads
    // that text, so the case fails its expectations and does not run on the unchanged example.
    if (at == std::string::npos) return "a text to change is not in " + example + ": " + from;
    // The `to` may be longer or shorter than `from`, or hold line ends. LastLineDoubled puts a
    // whole line in twice, and TitleLineLost removes a line by replacing it with nothing.
    text.replace(at, from.size(), to);
  }
  return text;
}

// What the slab editor's File Old makes of a file: the reason its reading failed, "read" when it read
// the whole file.
std::string FileOldOf(const std::string& text) {
  // The shell's program state is reset before each read, so what a read makes of a file does not
  // hang on a read made earlier.
  ResetProgramState();
  const SlabReadResult read = ReadSlabData(text);
  // A full read gives "read", which the rows expect only for texts that merely look wrong.
  if (read.outcome == SlabReadResult::Outcome::Read) return "read";
  // A WrongFile outcome is prefixed "rejected: "; any other failure gives the reason alone. So
  // every row whose File Old text begins "data set" or "the end of the file" failed by an outcome
  // other than WrongFile.
  return (read.outcome == SlabReadResult::Outcome::WrongFile ? "rejected: " : "") + read.reason;
}

struct RefusalCase {
  // The row's name, printed by PrintTo and used as the test's name.
  const char* name;
  const char* example;
  // Text substitutions, applied by ChangedExample in order, each at the first match.
  std::vector<std::pair<std::string, std::string>> changes;
  // Refusals and the rows that must be read (normal ends) share one test, told apart by this
  // field.
  RunEnd end;            // how both builds end: an input stop, a data error or a normal end
  // For a normal end, this is the first message of a clean run, kExitText.
  std::string program;   // their first message (of a data error, the part after the file's name)
  // Either "read" or the reason File Old gives, compared exactly.
  std::string fileOld;   // what File Old makes of the file
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class SlabRefusal : public ::testing::TestWithParam<RefusalCase> {};

// The same data goes to both builds and to File Old, so each row shows that all three agree on
// whether the file is refused and where.
TEST_P(SlabRefusal, NamesTheItemTheValueAndTheLineInBothBuildsAndInFileOld) {
  const RefusalCase& c = GetParam();
  const std::string data = ChangedExample(c.example, c.changes);
  for (const slab::SlabVariant& variant : {slab::kBruntola, slab::kLarge}) {
    SCOPED_TRACE(variant.large ? "large" : "BRUNTOLA");
    const SlabRunResult run = RunSlab(c.name, data, variant);
    EXPECT_EQ(run.end, c.end);
    ASSERT_FALSE(run.messages.empty());
    // For a data error, only the part after the file's name is compared. For an input stop or a
    // normal end, the whole first message is compared.
    EXPECT_EQ(c.end == RunEnd::DataError ? DataErrorPlace(run.messages.front()) : run.messages.front(), c.program);
  }
  // File Old is run once, outside the loop, since it does not depend on the build.
  EXPECT_EQ(FileOldOf(data), c.fileOld);
}

// SLA1's record (6) line in full with its line end, so a change replaces the identifier's words
// too. RecordSixShortOfAValue keeps only "(6) NLAYER", and CountTooSmallNamedAtItsLine keeps only
// "(6)".
const std::string kSla1Six =
    " 1  49  0  0  0  0  0  1  0  1  0  0  7  7  0  0  1  2  2 (6) NLAYER NNCK NOTCON NGAP NPRINT INPUT NBOND NTEMP NWT "
    "NCYCLE NAT1 NAT2 NSX NSY MDPO NUNIT UL TC CL\r\n";
// SLA5's joint record for the dowelled joint, with its line end. LineDoubledBeforeATitle matches
// it followed by "FOUR", so only the joint line just before that line is doubled.
const std::string kSla5Joint = " 0   0   1500000   .875   12   .25   0   0   (35) SPCON1 SPCON2 SCKV BD BS WJ GDC NNAJ\r\n";
// The codes and the mark "(6)" only, without the words that follow, so a change to these values
// leaves the rest of SLA3's line as it is.
const std::string kSla3Codes = " 1  49  0  0  0  0  0  0  0  1  0  0  0  0  0  0  1  2  2 (6)";
// The same for SLA4, whose record (6) has NNCK 1, NPRINT 3 and NSY 9.
const std::string kSla4Codes = " 1  1  0  0  3  0  0  0  0  1  0  0  0  9  0  0  1  2  2 (6)";
// SLA3's joint record with its line end. LastLineDoubled doubles it, adding a line after the last
// problem that NPROB declares.
const std::string kSla3Joint = " 0   0   1500000   1   12   .25   0   0   (35) SPCON1 SPCON2 SCKV BD BS WJ GDC NNAJ\r\n";

INSTANTIATE_TEST_SUITE_P(
    Kinds, SlabRefusal,
    ::testing::Values(
        RefusalCase{"LoadedAreaPressureNegative", "SLA3", {{" 0   16   90   (15)", " 0   16   -90   (15)"}},
                    RunEnd::InputStop,
                    "THE INTENSITY (QQ) OF LOADED AREA 1 OF LOAD GROUP 1 (LINE 16) IS -90 PSI WHICH SHOULD BE AT LEAST 0 PSI, SO COMPUTATION STOPS.",
                    "data set 1, record (15) LS XL1 XL2 YL1 YL2 QQ of load group 1, area 1: line 16: QQ of loaded area 1 of load group 1 is -90 psi, which should be at least 0 psi"},
        // Beyond single precision the pressure is no number the programs hold, whatever its range.
        RefusalCase{"LoadedAreaPressureBeyondSinglePrecision", "SLA3", {{" 0   16   90   (15)", " 0   16   1E+39   (15)"}},
                    RunEnd::DataError, "line 16: \"1E+39\" is too large for single precision.",
                    "data set 1, record (15) LS XL1 XL2 YL1 YL2 QQ of load group 1, area 1: line 16: QQ of loaded area 1 of load group 1 is 1E+39, which is too large for single precision"},
        RefusalCase{"SymmetryNodeTwice", "SLA1", {{" 22   29   36   43   (19)", " 22   29   29   43   (19)"}},
                    RunEnd::InputStop,
                    "NODE 29 OF RECORD (19) NODSX (LINE 14) STANDS TWICE IN ITS LIST, AS NO. 5 AND NO. 6: A "
                    "NODE NAMED TWICE LEAVES ANOTHER OUT, SO COMPUTATION STOPS.",
                    "data set 1, record (19) NODSX: line 14: NODSX 6 is node 29, which NODSX 5 names already: "
                    "a node named twice leaves another out"},
        // MDPO lost: NUNIT, UL, TC and CL move up a place.
        RefusalCase{"RecordSixShortOfAValue", "SLA1",
                    {{kSla1Six, " 1  49  0  0  0  0  0  1  0  1  0  0  7  7  0  1  2  2 (6) NLAYER\r\n"}},
                    RunEnd::DataError,
                    "line 6: record (6) holds 2 values after its own where it takes 3 or none: a value of the "
                    "record is missing, or one too many.",
                    "data set 1, record (6) NLAYER NNCK NOTCON NGAP NPRINT INPUT NBOND NTEMP NWT NCYCLE NAT1 "
                    "NAT2 NSX NSY MDPO NUNIT UL TC CL: line 6: record (6) holds 18 values where it takes 16, "
                    "or 19 with the codes UL TC CL: a value is missing or one too many"},
        RefusalCase{"LineLost", "SLA1", {{" 0   (13) NCNF\r\n", ""}}, RunEnd::DataError,
                    "line 12: record (13) holds more values than it takes: \"0\" stands where its identifier "
                    "should begin.",
                    "data set 1, record (13) NCNF: line 12: record (13) holds more values than it takes: \"0\" "
                    "stands where its identifier should begin"},
        RefusalCase{"LinesJoined", "SLA1", {{" (19) NODSX\r\n", " (19) NODSX "}}, RunEnd::DataError,
                    "line 14: record (19) runs on into record (20) on the same line: a line end is missing.",
                    "data set 1, record (19) NODSX: line 14: record (19) runs on into record (20) on the same "
                    "line: a line end is missing"},
        RefusalCase{"LinesSwapped", "SLA1",
                    {{" 1   8   15   22   29   36   43   (19) NODSX\r\n 1   2   3   4   5   6   7   (20) NODSY",
                      " 1   2   3   4   5   6   7   (20) NODSY\r\n 1   8   15   22   29   36   43   (19) NODSX"}},
                    RunEnd::DataError,
                    "line 14: record (20) stands where record (19) should end: a line is missing, doubled, "
                    "joined or out of place.",
                    "data set 1, record (19) NODSX: line 14: record (20) stands where record (19) should end: "
                    "a line is missing, doubled, joined or out of place"},
        RefusalCase{"LastLineDoubled", "SLA3", {{kSla3Joint, kSla3Joint + kSla3Joint}}, RunEnd::DataError,
                    "line 24: the data go on after the last of the 1 problems that NPROB (line 1) declares: \" "
                    "0   0   1500000   1   12   .25   0   0 ...\" is a line too many (a line doubled, or a "
                    "count too small).",
                    "the end of the file: line 24: the data go on after the last of the 1 data sets that NPROB "
                    "declares: \" 0   0   1500000   1   12   .25   0   0 ...\" is a line too many (a line "
                    "doubled, or a count too small)"},
        // A title is the whole of its line: a line doubled before it is taken as the title, and the
        // records after it stop fitting at the title itself.
        RefusalCase{"LineDoubledBeforeATitle", "SLA5", {{kSla5Joint + "FOUR", kSla5Joint + kSla5Joint + "FOUR"}},
                    RunEnd::DataError, "line 32: \"FOUR\" is not a number.",
                    "data set 2, record (3) NFOUND NDAMA NPY NLG: line 32: \"FOUR\" is not a number"},
        RefusalCase{"TitleLineLost", "SLA1", {{"CURLING OF SLAB WITH FULL CONTACT ON SOLID FOUNDATION\r\n", ""}},
                    RunEnd::DataError,
                    "line 19: record (4) stands where a value of record (3) should: a line is missing, doubled, "
                    "joined or out of place.",
                    "data set 2, record (3) NFOUND NDAMA NPY NLG: line 19: record (4) stands where a value of record "
                    "(3) should: a line is missing, doubled, joined or out of place"},
        RefusalCase{"CountTooGreatNamedAtItsLine", "SLA3", {{" 4   (12) NUDL", " 5   (12) NUDL"}}, RunEnd::DataError,
                    "line 13: NUDL OF LOAD GROUP 1 (5) asks for a 5th record (15), which is not there: line "
                    "20: record (22) stands where a value of record (15) should: a line is missing, doubled, "
                    "joined or out of place.",
                    "data set 1, record (15) LS XL1 XL2 YL1 YL2 QQ of load group 1, area 5: line 20: record "
                    "(22) stands where a value of record (15) should: a line is missing, doubled, joined or "
                    "out of place"},
        // A count of record (6) one too large asks for a record that the file leaves out, as it left it
        // out for a count of 0: the count is named at its line first.
        RefusalCase{"NotconOneTooLarge", "SLA3",
                    {{kSla3Codes, " 1  49  1  0  0  0  0  0  0  1  0  0  0  0  0  0  1  2  2 (6)"}},
                    RunEnd::DataError,
                    "line 7: NOTCON (1) asks for 1 value of record (17), which is not there: line 20: record "
                    "(22) stands where record (17) should end: a line is missing, doubled, joined or out of "
                    "place.",
                    "data set 1, record (17) NODNC: line 20: record (22) stands where record (17) should end: "
                    "a line is missing, doubled, joined or out of place"},
        RefusalCase{"NgapOneTooLarge", "SLA4",
                    {{kSla4Codes, " 1  1  0  1  3  0  0  0  0  1  0  0  0  9  0  0  1  2  2 (6)"}},
                    RunEnd::DataError,
                    "line 6: NGAP (1) asks for 2 values of record (21), which is not there: line 32: record "
                    "(22) stands where record (21) should end: a line is missing, doubled, joined or out of "
                    "place.",
                    "data set 1, record (21) NG CURL: line 32: record (22) stands where record (21) should "
                    "end: a line is missing, doubled, joined or out of place"},
        RefusalCase{"NprintOneTooLarge", "SLA3",
                    {{kSla3Codes, " 1  49  0  0  1  0  0  0  0  1  0  0  0  0  0  0  1  2  2 (6)"}},
                    RunEnd::DataError,
                    "line 7: NPRINT (1) asks for 1 value of record (18), which is not there: line 20: record "
                    "(22) stands where record (18) should end: a line is missing, doubled, joined or out of "
                    "place.",
                    "data set 1, record (18) NP: line 20: record (22) stands where record (18) should end: a "
                    "line is missing, doubled, joined or out of place"},
        RefusalCase{"NsxOneTooLarge", "SLA3",
                    {{kSla3Codes, " 1  49  0  0  0  0  0  0  0  1  0  0  1  0  0  0  1  2  2 (6)"}},
                    RunEnd::DataError,
                    "line 7: NSX (1) asks for 1 value of record (19), which is not there: line 20: record (22) "
                    "stands where record (19) should end: a line is missing, doubled, joined or out of place.",
                    "data set 1, record (19) NODSX: line 20: record (22) stands where record (19) should end: "
                    "a line is missing, doubled, joined or out of place"},
        RefusalCase{"NsyOneTooLarge", "SLA3",
                    {{kSla3Codes, " 1  49  0  0  0  0  0  0  0  1  0  0  0  1  0  0  1  2  2 (6)"}},
                    RunEnd::DataError,
                    "line 7: NSY (1) asks for 1 value of record (20), which is not there: line 20: record (22) "
                    "stands where record (20) should end: a line is missing, doubled, joined or out of place.",
                    "data set 1, record (20) NODSY: line 20: record (22) stands where record (20) should end: "
                    "a line is missing, doubled, joined or out of place"},
        // Words after an identifier, and a title, are text: a mark among them names no record.
        RefusalCase{"WordsAndAMarkAfterAnIdentifier", "SLA3",
                    {{"(3) NFOUND NDAMA NPY NLG", "(3) NFOUND NDAMA NPY NLG as in (5) below"}}, RunEnd::Normal,
                    kExitText, "read"},
        RefusalCase{"NumberAndMarkInATitle", "SLA3",
                    {{"TWO SLABS ON SOLID FOUNDATION WITH FULL CONTACT", "3 slabs on subgrade (1) trial"}},
                    RunEnd::Normal, kExitText, "read"},
        // NSX 6 where record (19) lists 7 nodes.
        RefusalCase{"CountTooSmallNamedAtItsLine", "SLA1",
                    {{kSla1Six, " 1  49  0  0  0  0  0  1  0  1  0  0  6  7  0  0  1  2  2 (6)\r\n"}},
                    RunEnd::DataError,
                    "line 6: NSX (6) asks for 6 values of record (19), and line 14 holds more: line 14: record "
                    "(19) holds more values than it takes: \"43\" stands where its identifier should begin.",
                    "data set 1, record (19) NODSX: line 14: record (19) holds more values than it takes: "
                    "\"43\" stands where its identifier should begin"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// The large build holds the title as a general value: a title that reads as a number is written to
// the report and the graph file as that number, with its blanks; the small build keeps it as typed.
TEST(SlabTitle, OfANumberAloneIsWrittenAsANumberByTheLargeBuildAndAsTypedByTheSmallOne) {
  // Each pair holds a title and its number as the large build writes it: a blank on each side, and
  // a trailing zero dropped, so "1.50" becomes " 1.5 ".
  for (const auto& [title, number] : std::vector<std::pair<std::string, std::string>>{{"12345", " 12345 "},
                                                                                      {"1.50", " 1.5 "}}) {
    const std::string data = WithLine("SLA3", 2, title);
    const SlabRunResult big = RunSlab("title_large", data, slab::kLarge);
    EXPECT_EQ(big.end, RunEnd::Normal);
    // The large build must give exactly one message, kExitText: reading the title as a number is
    // no fault.
    EXPECT_EQ(big.messages, std::vector<std::string>{kExitText});
    // The report's title line is "TITLE -" followed by the number, between line ends.
    EXPECT_NE(big.report.find("\r\nTITLE -" + number + "\r\n"), std::string::npos) << title;
    // In the graph file, the number stands on a line of its own.
    EXPECT_NE(big.graph.find("\r\n" + number + "\r\n"), std::string::npos) << title;
    const SlabRunResult small = RunSlab("title_small", data, slab::kBruntola);
    EXPECT_EQ(small.end, RunEnd::Normal);
    // The small build writes the title exactly as typed, for example "1.50" and not " 1.5 ".
    EXPECT_NE(small.report.find("\r\nTITLE -" + title + "\r\n"), std::string::npos) << title;
    EXPECT_NE(small.graph.find("\r\n" + title + "\r\n"), std::string::npos) << title;
  }
}

// Words after an identifier leave the report and the graph file as the example has them, in both
// builds.
TEST(SlabRecords, WordsAfterAnIdentifierLeaveTheReportAsItIs) {
  const std::string words = ReplacedLine(
      ReplacedLine(ExampleText("SLA4"), 3, " 1  1  2  3  (3) NFOUND NDAMA NPY NLG as in (5) below"), 30,
      " 1   19   37   (18) NP see (19)");
  for (const slab::SlabVariant& variant : {slab::kBruntola, slab::kLarge}) {
    SCOPED_TRACE(variant.large ? "large" : "BRUNTOLA");
    // The unchanged example is run under the same tag as the reference for each build.
    const SlabRunResult plain = RunSlab("words", ExampleText("SLA4"), variant);
    const SlabRunResult changed = RunSlab("words", words, variant);
    // ASSERT streams the first message, or an empty text when there is none, so a failed read
    // shows its reason.
    ASSERT_EQ(changed.end, RunEnd::Normal) << (changed.messages.empty() ? "" : changed.messages.front());
    // The reports must be equal in full, so the words leave no trace in any line written.
    EXPECT_EQ(changed.report, plain.report);
    EXPECT_EQ(changed.graph, plain.graph);
  }
}

// ---------------------------------------------------------------------------------------------------
// Values in range run to a normal end.

TEST(SlabRun, TakesADowelModulusInKilopascalsAsTyped) {
  // 50,000 kPa lies within 6.89476 to 6.89476E+10 kPa.
  const SlabRunResult run = RunSlab("ymsb", WithLine("SLA5SI", 26, " 50000  .3  (34) YMSB PRSB"), slab::kBruntola);
  // The first message is streamed on failure, so a stop shows why the value was refused.
  EXPECT_EQ(run.end, RunEnd::Normal) << (run.messages.empty() ? "" : run.messages.front());
  // The report writes the modulus as 5.000E+04, the 50000 typed. A value converted to other units
  // would print another number.
  EXPECT_NE(run.report.find("YOUNG MODULUS OF DOWEL BAR (YMSB)   = 5.000E+04"), std::string::npos);
}

// A slab whose stress passes its modulus of rupture many times over allows almost no repetition: its
// cracking index, or the sum of them, passes what single precision holds. Both builds stop there,
// naming the stress, the modulus of rupture and the repetitions (their stresses differ in the last
// digits, so only the rest of the message is held).
struct CrackCase {
  // The row's name, printed by PrintTo and used as the test's name.
  const char* name;
  // The SLA4 line to replace with the text below, counted from 1.
  int line;
  // The new line, record (7) in every row, with its own modulus of rupture (PMR).
  const char* text;
  const char* begins;   // the message's beginning
  // Searched anywhere in the message, because the stress before it differs between the builds in
  // its last digits.
  const char* ends;     // what follows the stress
  bool own = false;     // NDAMA 2 with the user's coefficients F1 and F2 of record (8)
  // The record (8) text that replaces SLA4's " 0   0   0   0   (8)" when `own` is set. The default
  // sets the second coefficient to 100.
  const char* coefficients = " 1   0   100   0   (8)";
  const char* repetitions = nullptr;  // both lines of record (37), when not the example's
};
void PrintTo(const CrackCase& c, std::ostream* os) { *os << c.name; }

class SlabThatCracksAtOnce : public ::testing::TestWithParam<CrackCase> {};

// Makes the changes the row asks for, then holds both builds to an input stop whose message starts
// and continues as the row gives.
TEST_P(SlabThatCracksAtOnce, StopsNamingTheStressAndTheModulusOfRupture) {
  const CrackCase& c = GetParam();
  std::string data = WithLine("SLA4", c.line, c.text);
  // With `own` set, NDAMA in record (3) goes from 1 to 2, so the coefficients of record (8) are
  // used. If the searched text were absent, find would return npos and replace would throw
  // std::out_of_range.
  if (c.own) {
    const std::string code = " 1  1  2  3  (3)";
    data.replace(data.find(code), code.size(), " 1  2  2  3  (3)");
    // SLA4's coefficient line, all zeros, is swapped for the row's. In
    // SumOfIndexesBeyondSinglePrecision the new text equals the old one, so only NDAMA changes.
    const std::string coefficients = " 0   0   0   0   (8)";
    data.replace(data.find(coefficients), coefficients.size(), c.coefficients);
  }
  // Both lines of record (37) take the same repetitions, 1.2E+38 for each load group in the one
  // row that sets them.
  if (c.repetitions != nullptr) {
    data = ReplacedLine(data, 34, c.repetitions);
    data = ReplacedLine(data, 35, c.repetitions);
  }
  for (const slab::SlabVariant& variant : {slab::kBruntola, slab::kLarge}) {
    SCOPED_TRACE(variant.large ? "large" : "BRUNTOLA");
    const SlabRunResult run = RunSlab(c.name, data, variant);
    EXPECT_EQ(run.end, RunEnd::InputStop);
    ASSERT_FALSE(run.messages.empty());
    const std::string& m = run.messages.front();
    // The start is compared with rfind at 0; the part after the stress is found anywhere. Together
    // they leave the stress's varying digits unchecked.
    EXPECT_EQ(m.rfind(c.begins, 0), 0u) << m;
    EXPECT_NE(m.find(c.ends), std::string::npos) << m;
    EXPECT_EQ(run.report.find(".34028E+39"), std::string::npos);
  }
}

// Stop messages are not checked in full here. The first row's start also holds the stress's
// leading digits, -313.7, which both builds share. The fourth row sets its coefficients to 0 and
// 0, which the existing comment counts as one allowed repetition, against 1.2E+38 repetitions per
// group. The cracking index of load group 2 then passes single precision as a sum.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlabThatCracksAtOnce,
    ::testing::Values(
        CrackCase{"RuptureModulusFiftyPsi", 7,
                  " 0  150   0   50   0   .000005  .001  1  (7) TEMP GAMA(1) GAMA(2) PMR(1) PMR(2) CT DEL FMAX",
                  "THE CRACKING INDEX (CI) FOR LAYER 1 OF LOAD GROUP 1 IN PERIOD 1 IS OUT OF RANGE: THE STRESS OF "
                  "-313.7",
                  " PSI AGAINST THE MODULUS OF RUPTURE (PMR) OF LAYER 1 (LINE 7) OF 50 PSI, A STRESS RATIO OF 6.27"},
        CrackCase{"RuptureModulusTenPsi", 7,
                  " 0  150   0   10   0   .000005  .001  1  (7) TEMP GAMA(1) GAMA(2) PMR(1) PMR(2) CT DEL FMAX",
                  "THE CRACKING INDEX (CI) FOR LAYER 1 OF LOAD GROUP 1 IN PERIOD 1 IS OUT OF RANGE: THE STRESS OF ",
                  " PSI AGAINST THE MODULUS OF RUPTURE (PMR) OF LAYER 1 (LINE 7) OF 10 PSI, A STRESS RATIO OF 31.37"},
        // 10^(1 - 100 SR) repetitions: 10^-3136 is 0 in double precision as well.
        CrackCase{"OwnCoefficientsRuptureModulusTenPsi", 7,
                  " 0  150   0   10   0   .000005  .001  1  (7) TEMP GAMA(1) GAMA(2) PMR(1) PMR(2) CT DEL FMAX",
                  "THE CRACKING INDEX (CI) FOR LAYER 1 OF LOAD GROUP 1 IN PERIOD 1 IS OUT OF RANGE: THE STRESS OF ",
                  ", ALLOWS 0 REPETITIONS, AND THE LOAD REPETITIONS (TNLR) OF LOAD GROUP 1 IN PERIOD 1 (LINE 34) ARE "
                  "3650, SO COMPUTATION STOPS.",
                  true},
        // One allowed repetition (F1 0, F2 0) against 1.2E+38 of each load group: the indexes of load
        // groups 1 and 2 are held, their sum is not.
        CrackCase{"SumOfIndexesBeyondSinglePrecision", 7,
                  " 0  150   0   600   0   .000005  .001  1  (7) TEMP GAMA(1) GAMA(2) PMR(1) PMR(2) CT DEL FMAX",
                  "THE SUM OF CRACKING INDEX (SUMCI) FOR LAYER 1 OF LOAD GROUP 2 IN PERIOD 1 IS OUT OF RANGE: THE "
                  "STRESS OF ",
                  ", ALLOWS 1 REPETITIONS, AND THE LOAD REPETITIONS (TNLR) OF LOAD GROUP 2 IN PERIOD 1 (LINE 34) ARE "
                  "1.2E+38, SO COMPUTATION STOPS.",
                  true, " 0   0   0   0   (8)", " 1.2E+38   1.2E+38   1.2E+38   (37) TNLR"}),
    [](const ::testing::TestParamInfo<CrackCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------
// A data file that declares no problem: the graph file is marked as stopped, like that of any stop.

class NoProblem : public ::testing::TestWithParam<const char*> {};

// Runs only the small build on SLA1 with NPROB set to the parameter.
TEST_P(NoProblem, MarksTheGraphFileStopped) {
  const std::string count = GetParam();
  const SlabRunResult run = RunSlab("nprob", WithLine("SLA1", 1, " " + count + "  (1) NPROB"), slab::kBruntola);
  // A count of no problems is an input stop, not a data error and not an empty normal run.
  EXPECT_EQ(run.end, RunEnd::InputStop);
  ASSERT_FALSE(run.messages.empty());
  EXPECT_NE(run.messages.front().find(" on line 1)"), std::string::npos) << run.messages.front();
  // The count as numbers are written (a blank for the sign of a positive one), then "STOPPED".
  EXPECT_EQ(run.graph, (count[0] == '-' ? count : " " + count) + " \r\nSTOPPED\r\n");
}

// Two counts: 0, and -3. The naming lambda gives the instances distinct names.
INSTANTIATE_TEST_SUITE_P(Counts, NoProblem, ::testing::Values("0", "-3"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           // "Negative" for a count that starts with a minus sign, "Zero"
                           // otherwise. A third count would need a name of its own, because gtest
                           // refuses two instances with one name.
                           return std::string(info.param[0] == '-' ? "Negative" : "Zero");
                         });

}  // namespace
}  // namespace pave
