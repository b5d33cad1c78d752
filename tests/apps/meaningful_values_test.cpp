// Values the data sets give a meaning to are taken with that meaning. Each case changes an example
// to such a value: the run ends normally with no message but the closing one, and, where the value
// means the same as another way of writing the data set, the report is that of the other way but for
// the lines that echo the value itself (a load code 4 laid out as tandem axles, 2; the modulus of a
// viscoelastic layer, which its creep compliances replace; the dowel values of a spring joint).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "common/analysis_host.h"
#include "support/analysis_programs.h"
#include "support/file_text.h"

namespace pave {
namespace {

namespace fs = std::filesystem;
using pave::testing::ExampleText;
using pave::testing::FileText;
using pave::testing::Program;
using pave::testing::RunProgram;
using pave::testing::TextLines;

struct Edit {
  const char* from;  // as the example has it; its first occurrence is changed
  const char* to;
};

struct MeaningCase {
  const char* name;
  Program program;
  const char* example;
  std::vector<Edit> taken;          // the value given its meaning
  std::vector<Edit> same = {};      // the data set that means the same; none: only a normal end
  bool compare = false;             // the report is that of `same` (the example itself when `same` is empty)
  const char* echo = "";            // what every report line that differs holds (the value's echo)
  const char* told = "";            // what the report holds besides
  const char* note = "";            // what the run tells before its end, if anything
};
void PrintTo(const MeaningCase& c, std::ostream* os) { *os << c.name; }

struct Outcome {
  RunEnd end;
  std::string messages;
  std::string report;
};

// Both runs of a case use one folder, so that the reports name the same data file.
Outcome RunWith(const MeaningCase& c, const std::vector<Edit>& edits) {
  std::string text = ExampleText(c.example);
  for (const Edit& e : edits) {
    const std::size_t at = text.find(e.from);
    EXPECT_NE(at, std::string::npos) << e.from;
    if (at != std::string::npos) text.replace(at, std::string(e.from).size(), e.to);
  }
  const fs::path dir = fs::temp_directory_path() / ("pave_meaning_" + std::to_string(::getpid()) + "_" + c.name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "CASE.DAT", std::ios::binary) << text;
  RecordingHost host;
  const std::string base = (dir / "CASE").string();
  const RunEnd end = RunProgram(c.program, base, host);
  std::string all;
  for (const std::string& m : host.messages) all += m + "\n";
  Outcome run{end, all, FileText(dir / "CASE.TXT")};
  fs::remove_all(dir);
  return run;
}

class MeaningfulValue : public ::testing::TestWithParam<MeaningCase> {};

TEST_P(MeaningfulValue, IsTakenWithItsMeaning) {
  const MeaningCase& c = GetParam();
  const Outcome taken = RunWith(c, c.taken);
  EXPECT_EQ(taken.end, RunEnd::Normal) << taken.messages;
  EXPECT_EQ(taken.messages, std::string(c.note) + kExitText + "\n");
  EXPECT_NE(taken.report.find(c.told), std::string::npos) << c.told;
  if (!c.compare) return;
  const Outcome same = RunWith(c, c.same);
  ASSERT_EQ(same.end, RunEnd::Normal) << same.messages;
  const std::vector<std::string> a = TextLines(taken.report), b = TextLines(same.report);
  ASSERT_EQ(a.size(), b.size());
  int differing = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    ++differing;
    EXPECT_TRUE(*c.echo != 0 && a[i].find(c.echo) != std::string::npos) << "line " << i + 1 << ":\n" << a[i] << "\n" << b[i];
  }
  if (*c.echo != 0) {
    EXPECT_GT(differing, 0) << "the value's echo";
  }
}

// LAY6 with its single wheel turned into dual wheels, so that no load group uses RCNOL.
const std::vector<Edit> kLay6DualsOnly = {
    {" 0   (13) LOAD\r\n 5.35   100   (14) CR CP\r\n 1   (16) NR\r\n 0   (17) RC",
     " 1   (13) LOAD\r\n 5.35   100   (14) CR CP\r\n 1   (19) NPT\r\n 0   13.5   0   6.75   (20) XW YW XPT"}};
const Edit kLay6Rcnol = {" 0  0  6.75  0  .01  (28)", " 0  0  6.75  0  .01  (28)"};

std::vector<Edit> With(std::vector<Edit> edits, const Edit& more) {
  edits.push_back(more);
  return edits;
}

// SLA3 with its dowelled joint turned into a spring joint (SPCON1 1E+06).
const char* const kSla3Joint = " 0   0   1500000   1   12   .25   0   0   (35)";
const Edit kSla3SpringJoint = {kSla3Joint, " 1E+06   0   1500000   1   12   .25   0   0   (35)"};

// What a run of two integration cycles tells of LAY1's points.
const char* const kTwoCycles =
    "THE INTEGRATION DID NOT CONVERGE TO DEL WITHIN ICL CYCLES AT 36 POINT(S) OF THE REPORT, MARKED NOT CONVERGED; A "
    "LARGER ICL MAY LET THEM CONVERGE.\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, MeaningfulValue,
    ::testing::Values(
        // Any load code but 0, 1 and 3 is laid out as tandem axles: the same report as code 2.
        MeaningCase{"LoadFourAsTandem", Program::Morvelin, "LAY1", {{" 2   (13) LOAD", " 4   (13) LOAD"}}, {}, true},
        MeaningCase{"LoadFiveAsTandem", Program::Morvelin, "LAY1", {{" 2   (13) LOAD", " 5   (13) LOAD"}}, {}, true},
        MeaningCase{"LoadNegativeAsTandem", Program::Morvelin, "LAY1", {{" 2   (13) LOAD", "-1   (13) LOAD"}}, {}, true},
        // In a damage analysis too: a code above 3 passes halfway as code 2 does (a code below 0 has no
        // halfway pass: LoadCodes, layered_analysis).
        MeaningCase{"LoadFourAsTandemInADamageAnalysis", Program::Morvelin, "LAY5", {{" 2   (13) LOAD", " 4   (13) LOAD"}},
                    {}, true},
        // A viscoelastic layer's modulus is replaced by its creep compliances: only the echo differs.
        MeaningCase{"ViscoelasticModulusHalf", Program::Morvelin, "LAY3", {{" 0   0   (11) E", " .5   -1   (11) E"}}, {},
                    true, "MODULUS ARE"},
        MeaningCase{"ViscoelasticModulusHuge", Program::Morvelin, "LAY3", {{" 0   0   (11) E", " 2E+10   0   (11) E"}},
                    {}, true, "MODULUS ARE"},
        MeaningCase{"ViscoelasticModulusOverNonlinear", Program::Morvelin, "LAY6", {{" 0   7500", " -1   7500"}}, {}, true,
                    "MODULUS ARE"},
        // RCNOL places no modulus point where no load group is a single wheel.
        MeaningCase{"RadialModulusPointUnusedNegative", Program::Morvelin, "LAY6",
                    With(kLay6DualsOnly, {" 0  0  6.75  0  .01  (28)", " -5  0  6.75  0  .01  (28)"}),
                    With(kLay6DualsOnly, kLay6Rcnol), true, "(RCNOL)"},
        MeaningCase{"RadialModulusPointUnusedFar", Program::Morvelin, "LAY6",
                    With(kLay6DualsOnly, {" 0  0  6.75  0  .01  (28)", " 5000  0  6.75  0  .01  (28)"}),
                    With(kLay6DualsOnly, kLay6Rcnol), true, "(RCNOL)"},
        // A duration below 0: a stationary load fitted by a series, the creep times its retardation times.
        MeaningCase{"DurationNegativeFitsASeries", Program::Morvelin, "LAY3", {{" 0  (36) DUR", " -1  (36) DUR"}}, {},
                    false, "", "DIRICHLET SERIES AT REFERENCE TEMPERATURE"},
        MeaningCase{"DurationNegativeOverNonlinear", Program::Morvelin, "LAY4", {{" .1  (36) DUR", " -1  (36) DUR"}}, {},
                    false, "", "DIRICHLET SERIES AT REFERENCE TEMPERATURE"},
        // The analysis makes 20 iterations at most: 25 asks for no more than 20.
        MeaningCase{"IterationsBeyondTheCap", Program::Morvelin, "LAY2", {{" 7  15  (25)", " 7  25  (25)"}},
                    {{" 7  15  (25)", " 7  20  (25)"}}, true, "(ITENOL)"},
        MeaningCase{"RelaxationSmall", Program::Morvelin, "LAY2", {{" .5   (29) RELAX", " .05   (29) RELAX"}}},
        MeaningCase{"RelaxationZeroKeepsTheModuli", Program::Morvelin, "LAY2", {{" .5   (29) RELAX", " 0   (29) RELAX"}}},
        // A greatest modulus far above the law's leaves the law uncut, as one of 1E+10 does.
        MeaningCase{"GreatestClayModulusHuge", Program::Morvelin, "LAY2",
                    {{" 1827   7682   3020   (33)", " 1827   1E+15   3020   (33)"}},
                    {{" 1827   7682   3020   (33)", " 1827   1E+10   3020   (33)"}}, true, "EMAX ="},
        // Any other material code reads no layer records and computes nothing; the report says the code as
        // typed and so.
        MeaningCase{"MaterialCodeFiveComputesNothing", Program::Morvelin, "LAY1",
                    {{" 1  0  1  1  (3)", " 5  0  1  1  (3)"}}, {}, false, "",
                    "\r\nMATL = 5, NONE OF 1 TO 4, SO THE LAYERED SYSTEM WILL NOT BE ANALYSED\r\n"},
        MeaningCase{"MaterialCodeNegativeComputesNothing", Program::Morvelin, "LAY1",
                    {{" 1  0  1  1  (3)", "-1  0  1  1  (3)"}}, {}, false, "",
                    "\r\nMATL = -1, NONE OF 1 TO 4, SO THE LAYERED SYSTEM WILL NOT BE ANALYSED\r\n"},
        // The integration makes two cycles at least: ICL 0 and below as 1.
        MeaningCase{"CycleLimitZero", Program::Morvelin, "LAY1", {{" 3  3  80  1  0  (5)", " 3  3  0  1  0  (5)"}},
                    {{" 3  3  80  1  0  (5)", " 3  3  1  1  0  (5)"}}, true, "(ICL)", "", kTwoCycles},
        MeaningCase{"CycleLimitNegative", Program::Morvelin, "LAY1", {{" 3  3  80  1  0  (5)", " 3  3  -5  1  0  (5)"}},
                    {{" 3  3  80  1  0  (5)", " 3  3  1  1  0  (5)"}}, true, "(ICL)", "", kTwoCycles},
        // A very large tolerance ends the integration after two cycles.
        MeaningCase{"ToleranceHuge", Program::Morvelin, "LAY1", {{" .001  (4) DEL", " 1E+30  (4) DEL"}}},
        MeaningCase{"NonlinearToleranceZero", Program::Morvelin, "LAY2",
                    {{" 0  0  0  0  .01  (28)", " 0  0  0  0  0  (28)"}}},
        // Damage laws of the user's own: a strain exponent below 1, a deformation coefficient above 1.
        MeaningCase{"FatigueExponentHalf", Program::Morvelin, "LAY5", {{" .0796   3.291   .854", " .0796   .5   .854"}}},
        MeaningCase{"DeformationCoefficientTwo", Program::Morvelin, "LAY5", {{" 1.365E-09   4.477", " 2   4.477"}}},
        // NCLAY 1 is a clay layer, any other number a granular one: 2 as 0.
        MeaningCase{"NclayTwoIsGranular", Program::Morvelin, "LAY6",
                    {{" 2   0   3   1   (26)", " 2   0   3   2   (26)"}, {" 6.2  1110  178  .8  (31) K2 K3 K4 K0", " .5  .6  (31) K2 K0"},
                     {" 1827   7682   3020   (33) EMIN EMAX K1", " 40   3020   (33) PHI K1"},
                     {" 7605   17002   12340   (33) EMIN EMAX K1", " 40   12340   (33) PHI K1"}},
                    {{" 2   0   3   1   (26)", " 2   0   3   0   (26)"}, {" 6.2  1110  178  .8  (31) K2 K3 K4 K0", " .5  .6  (31) K2 K0"},
                     {" 1827   7682   3020   (33) EMIN EMAX K1", " 40   3020   (33) PHI K1"},
                     {" 7605   17002   12340   (33) EMIN EMAX K1", " 40   12340   (33) PHI K1"}},
                    true, "NCLAY"},
        // A spring joint only shows its dowel values.
        MeaningCase{"SpringJointDowelValues", Program::Bruntola, "SLA3",
                    {{kSla3Joint, " 1E+06   0   .5   -1   -12   -.25   0   0   (35)"}}, {kSla3SpringJoint}, true,
                    "1.000E+06"},
        MeaningCase{"SpringJointDowelValuesLarge", Program::Large, "SLA3",
                    {{kSla3Joint, " 1E+06   0   -1   5000   12   .25   0   0   (35)"}}, {kSla3SpringJoint}, true,
                    "1.000E+06"},
        // The elements of slab 1 are tested for their shape; those of slab 2 are taken.
        MeaningCase{"OblongElementOfSlabTwo", Program::Bruntola, "SLA3",
                    {{" 0   16   40   80   120   180   0   16", " 0   .5   40   80   120   180   0   16"}}},
        MeaningCase{"OblongElementOfSlabTwoLarge", Program::Large, "SLA3",
                    {{" 0   16   40   80   120   180   0   16", " 0   .5   40   80   120   180   0   16"}}},
        // Any NBOND but 0 bonds every interface: the same report as 1.
        MeaningCase{"InterfaceCodeTwoBondsAll", Program::Morvelin, "LAY1", {{" 1  (9) NBOND", " 2  (9) NBOND"}}, {}, true},
        MeaningCase{"InterfaceCodeNegativeBondsAll", Program::Morvelin, "LAY1", {{" 1  (9) NBOND", "-1  (9) NBOND"}}, {},
                    true},
        // Depths, thicknesses and radii beyond 1000 in., within the integration's reach in contact radii.
        MeaningCase{"DepthFarBelowTheSurface", Program::Morvelin, "LAY1", {{" 0   6   14   (8) ZC", " 0   6   5000   (8) ZC"}},
                    {}, false, "", "VERTICAL COORDINATES OF POINTS (ZC) ARE:  0  6  5000"},
        MeaningCase{"LayerThousandsOfInchesThick", Program::Morvelin, "LAY1", {{" 6   8   (6) TH", " 6   5000   (6) TH"}}},
        // Under so wide a load the integration settles slowly: more cycles than the example's 80.
        MeaningCase{"ContactRadiusOfAnEmbankment", Program::Morvelin, "LAY1",
                    {{" 4.52   70   (14)", " 1200   70   (14)"}, {" 3  3  80  1  0  (5)", " 3  3  3000  1  0  (5)"}}},
        MeaningCase{"RadialCoordinateFarAway", Program::Morvelin, "LAY2", {{" 0   (17) RC", " 5000   (17) RC"}}},
        MeaningCase{"ModulusPointDeep", Program::Morvelin, "LAY2",
                    {{" 1   3   5   7   9   11   18   (27)", " 1   3   5   7   9   11   5000   (27)"}}},
        MeaningCase{"ModulusPointFarFromTheWheel", Program::Morvelin, "LAY2",
                    {{" 0  0  0  0  .01  (28)", " 5000  0  0  0  .01  (28)"}}},
        // Any spacing and any point of a multiple-wheel group.
        MeaningCase{"AxlesFarApart", Program::Morvelin, "LAY1", {{" 48   13.5   0   0", " 2000   13.5   0   0"}}},
        MeaningCase{"DualsFarApartOnTheOtherSide", Program::Morvelin, "LAY1", {{" 48   13.5   0   0", " 48   -2000   0   0"}}},
        MeaningCase{"ResponsePointFarAway", Program::Morvelin, "LAY1", {{" 48   13.5   0   0", " 48   13.5   1E+05   0"}}},
        // Any unit weight and any slope of a clay's law; a modulus the law gives below 1 psi would stop
        // the iteration by name.
        MeaningCase{"UnitWeightOfSteel", Program::Morvelin, "LAY2",
                    {{" 135   135   135   135   135   135   115   (30)", " 490   135   135   135   135   135   115   (30)"}}},
        MeaningCase{"ClaySlopeNegative", Program::Morvelin, "LAY2",
                    {{" 6.2  1110  178  .8  (31)", " 6.2  -100  178  .8  (31)"}}},
        MeaningCase{"ClaySlopeSteep", Program::Morvelin, "LAY2",
                    {{" 6.2  1110  178  .8  (31)", " 6.2  1E+06  178  .8  (31)"}}},
        // The slab programs: the product of TEMP and CT curls the slab, up or down by its sign.
        MeaningCase{"CurlingOfBothSignsSwapped", Program::Bruntola, "SLA1",
                    {{" 20  0   0   0   0   .000005", "-20  0   0   0   0   -.000005"}}, {}, true, "-----= -"},
        MeaningCase{"TemperatureDifferenceLarge", Program::Bruntola, "SLA1",
                    {{" 20  0   0   0   0   .000005", " 300  0   0   0   0   .000005"}}},
        MeaningCase{"ThermalExpansionLarge", Program::Large, "SLA1", {{" 20  0   0   0   0   .000005", " 20  0   0   0   0   .001"}}},
        // Any size of slab, thickness, support and load; a large displacement stops at FMAX as it should.
        MeaningCase{"SlabTwelveThousandInchesWide", Program::Bruntola, "SLA3",
                    {{" 0   16   40   80   120   180   0   16", " 0   16   40   80   120   12000   0   16"}}},
        MeaningCase{"SlabThickness2000", Program::Bruntola, "SLA1", {{" 8   .15   4000000   (10)", " 2000   .15   4000000   (10)"}}},
        MeaningCase{"SlabModulusHuge", Program::Large, "SLA3", {{" 8   .15   4000000   (10)", " 8   .15   1E+12   (10)"}}},
        MeaningCase{"SubgradeOfRock", Program::Bruntola, "SLA1", {{" 0   200   (24)", " 0   200000   (24)"}}},
        MeaningCase{"SubgradeOfSwamp", Program::Bruntola, "SLA1", {{" 0   200   (24)", " 0   .05   (24)"}}},
        MeaningCase{"AdjustmentFactorLarge", Program::Bruntola, "SLA3", {{" 1   (22) FSAF", " 2000   (22) FSAF"}}},
        MeaningCase{"InitialGapLarge", Program::Bruntola, "SLA5", {{" 1   .05   4   .05", " 1   20   4   .05"}}},
        MeaningCase{"PressureOfAColumn", Program::Bruntola, "SLA3",
                    {{" 1   125.222   130.778   0   16   90   (15)", " 1   125.222   130.778   0   16   50000   (15)"},
                     {".001  1  (7)", ".001  100  (7)"}}},
        MeaningCase{"AreaWithoutLoad", Program::Bruntola, "SLA3",
                    {{" 1   125.222   130.778   0   16   90   (15)", " 1   125.222   130.778   0   16   0   (15)"}}},
        MeaningCase{"NodalForceHuge", Program::Large, "SLA6",
                    {{" 2   100000   6   195000", " 2   2E+09   6   195000"}, {".001  5  (7)", ".001  1E+04  (7)"}}},
        MeaningCase{"SlabToleranceLoose", Program::Bruntola, "SLA4", {{" .001  1  (7)", " .5  1  (7)"}}, {}, true, "(DEL)"},
        // The unit weight of a second layer that a single layer does not have is only shown.
        MeaningCase{"UnitWeightOfNoSecondLayer", Program::Bruntola, "SLA2",
                    {{" 20  150   0   0   0", " 20  150   -1   0   0"}}, {}, true, "(GAMA(2))"},
        // A title is the whole of its line, whatever it holds.
        MeaningCase{"TitleWithANumberAndARecordMark", Program::Morvelin, "LAY1",
                    {{"Example 1: Elastic three-layer system under dual-tandem tires", "12 (5) cm layers"}}, {}, false, "",
                    "TITLE -12 (5) cm layers"},
        MeaningCase{"TitleLikeARecordLine", Program::Bruntola, "SLA3",
                    {{"TWO SLABS ON SOLID FOUNDATION WITH FULL CONTACT", " 2  (3) layers"}}, {}, false, "",
                    "TITLE -2  (3) layers"},
        MeaningCase{"TitleBeginningWithAQuote", Program::Large, "SLA3",
                    {{"TWO SLABS ON SOLID FOUNDATION WITH FULL CONTACT", "\"Runway 09\" section B"}}, {}, false, "",
                    "TITLE -\"Runway 09\" section B"}),
    [](const ::testing::TestParamInfo<MeaningCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave
