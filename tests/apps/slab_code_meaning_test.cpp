// The codes of a slab data set are taken with the meaning the slab programs give them, in both
// builds: a damage code other than 0, 1, 2 and 3 is a damage analysis by the user's fatigue
// coefficients (2), a curling or weight code other than 0 says yes (1). The report is that of the
// code it stands for but for the line that echoes the code as typed (and says what it is taken as);
// the graph file but for the line that carries it as read. A code that the analysis would take as 0
// in one place and as 1 in another is refused by both builds, and the message says why.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/analysis_host.h"
#include "slab_analysis/slab_driver.h"
#include "support/bad_input_sweep.h"
#include "support/file_text.h"

namespace pave {
namespace {

using pave::testing::ExampleText;
using pave::testing::Outcome;
using pave::testing::SweepRunner;
using pave::testing::TextLines;

struct Edit {
  const char* from;  // as the example has it; its first occurrence is changed
  const char* to;
};

std::string Edited(const char* example, const std::vector<Edit>& edits) {
  std::string text = ExampleText(example);
  for (const Edit& e : edits) {
    const std::size_t at = text.find(e.from);
    EXPECT_NE(at, std::string::npos) << e.from;
    if (at != std::string::npos) text.replace(at, std::string(e.from).size(), e.to);
  }
  return text;
}

Outcome RunCode(const std::string& tag, const std::string& text, const slab::SlabVariant& variant) {
  SweepRunner runner("codes_" + tag,
                     [&variant](const std::string& base, AnalysisHost& host) { return slab::RunSlabProgram(base, variant, host); },
                     ".SLA");
  return runner.Run(tag, &text);
}

// SLA4 with fatigue coefficients of its own, so that a damage analysis by them differs from the PCA
// criteria's.
const Edit kCoefficients = {" 0   0   0   0   (8)", " 12   0   11   0   (8)"};

struct CodeCase {
  const char* name;
  const char* example;
  std::vector<Edit> typed;      // the code as typed
  std::vector<Edit> meant;      // the code it stands for
  const char* echo;             // what the report's lines that differ hold
  const char* graphLine = "";   // the graph file's line that differs (the codes as read), if any
};
void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }

class SlabCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(SlabCode, GivesTheReportOfTheCodeItStandsForButTheEcho) {
  const CodeCase& c = GetParam();
  for (const slab::SlabVariant& variant : {slab::kBruntola, slab::kLarge}) {
    SCOPED_TRACE(variant.large ? "large" : "BRUNTOLA");
    const Outcome typed = RunCode(c.name, Edited(c.example, c.typed), variant);
    const Outcome meant = RunCode(c.name, Edited(c.example, c.meant), variant);
    ASSERT_EQ(typed.end, RunEnd::Normal) << ::testing::PrintToString(typed.host.messages);
    ASSERT_EQ(meant.end, RunEnd::Normal) << ::testing::PrintToString(meant.host.messages);
    const std::vector<std::string> a = TextLines(typed.report), b = TextLines(meant.report);
    ASSERT_EQ(a.size(), b.size());
    int echoes = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i] == b[i]) continue;
      ++echoes;
      EXPECT_NE(a[i].find(c.echo), std::string::npos) << "line " << i + 1 << ":\n" << a[i] << "\n" << b[i];
    }
    EXPECT_GT(echoes, 0) << "the code's echo";
    const std::vector<std::string> g = TextLines(typed.graph), h = TextLines(meant.graph);
    ASSERT_EQ(g.size(), h.size());
    for (std::size_t i = 0; i < g.size(); ++i) {
      if (g[i] != h[i]) {
        EXPECT_EQ(g[i], c.graphLine) << "graph line " << i + 1;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, SlabCode,
    ::testing::Values(
        CodeCase{"DamageFourAsTwo", "SLA4", {{" 1  1  2  3  (3)", " 1  4  2  3  (3)"}, kCoefficients},
                 {{" 1  1  2  3  (3)", " 1  2  2  3  (3)"}, kCoefficients}, "(NDAMA)", " 1  4  2  3 "},
        CodeCase{"DamageFiveAsTwo", "SLA4", {{" 1  1  2  3  (3)", " 1  5  2  3  (3)"}, kCoefficients},
                 {{" 1  1  2  3  (3)", " 1  2  2  3  (3)"}, kCoefficients}, "(NDAMA)", " 1  5  2  3 "},
        CodeCase{"DamageNegativeAsTwo", "SLA4", {{" 1  1  2  3  (3)", " 1 -1  2  3  (3)"}, kCoefficients},
                 {{" 1  1  2  3  (3)", " 1  2  2  3  (3)"}, kCoefficients}, "(NDAMA)", " 1 -1  2  3 "},
        // SLA2's first problem considers the slab's weight (NWT 1), SLA1's its curling (NTEMP 1).
        CodeCase{"WeightTwoAsOne", "SLA2", {{" 0  0  0  0  1  1  10", " 0  0  0  0  1  2  10"}}, {}, "(NWT)"},
        CodeCase{"WeightNegativeAsOne", "SLA2", {{" 0  0  0  0  1  1  10", " 0  0  0  0  1  -1  10"}}, {}, "(NWT)"},
        CodeCase{"CurlingTwoAsOne", "SLA1", {{" 0  0  0  0  0  1  0  1", " 0  0  0  0  0  2  0  1"}}, {}, "(NTEMP)"},
        CodeCase{"CurlingHalfAsOne", "SLA1", {{" 0  0  0  0  0  1  0  1", " 0  0  0  0  0  .5  0  1"}}, {}, "(NTEMP)"}),
    [](const ::testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

// The echo says what a code is taken as.
TEST(SlabCodeEcho, SaysWhatTheCodeIsTakenAs) {
  const Outcome damage = RunCode("echo", Edited("SLA4", {{" 1  1  2  3  (3)", " 1  4  2  3  (3)"}}), slab::kBruntola);
  EXPECT_NE(damage.report.find("TYPE OF DAMAGE ANALYSIS (NDAMA)         =                4 (TAKEN AS 2)\r\n"),
            std::string::npos);
  const Outcome weight = RunCode("echo", Edited("SLA2", {{" 0  0  0  0  1  1  10", " 0  0  0  0  1  2  10"}}), slab::kBruntola);
  EXPECT_NE(weight.report.find("(NWT)-------=  2 (TAKEN AS 1)\r\n"), std::string::npos);
  // 3 is a code of its own: the PCA criteria with the stress cases of the three print nodes.
  const Outcome three = RunCode("echo", Edited("SLA4", {{" 1  1  2  3  (3)", " 1  3  2  3  (3)"}}), slab::kBruntola);
  ASSERT_EQ(three.end, RunEnd::Normal) << ::testing::PrintToString(three.host.messages);
  EXPECT_NE(three.report.find("TYPE OF DAMAGE ANALYSIS (NDAMA)         =                3 \r\n"), std::string::npos);
}

// More detailed printout: any code but 0 prints the numbering, the meeting slabs and the rotations;
// only 1 adds the types of the nodes. SLA5's second problem prints it with 1.
TEST(SlabCodeMdpo, TwoPrintsAllButTheTypesOfTheNodes) {
  const char* one = " 1  8  0  0  2  1  0  0  0  10  0  0  0  0  1  0";
  const Outcome two = RunCode("mdpo", Edited("SLA5", {{one, " 1  8  0  0  2  1  0  0  0  10  0  0  0  0  2  0"}}), slab::kBruntola);
  ASSERT_EQ(two.end, RunEnd::Normal) << ::testing::PrintToString(two.host.messages);
  const Outcome all = RunCode("mdpo", ExampleText("SLA5"), slab::kBruntola);
  for (const char* printed : {"NO. OF TIMES FOUR  SLABS MEET (NTSM)", " NODE  ROTAT.X", "NODAL NUMBER AND TYPE OF NODES (NDTY) ARE:"}) {
    EXPECT_NE(all.report.find(printed), std::string::npos) << printed;
    const bool types = std::string(printed).find("TYPE OF NODES") != std::string::npos;
    EXPECT_EQ(two.report.find(printed) != std::string::npos, !types) << printed;
  }
}

// Codes that the analysis would take as 0 in one place and as 1 in another, and codes beyond the
// whole numbers the editor holds: refused by both builds, naming the code, its line and why.
struct RefusedCode {
  const char* name;
  const char* example;
  std::vector<Edit> edits;
  const char* message;
};
void PrintTo(const RefusedCode& c, std::ostream* os) { *os << c.name; }

class SlabCodeRefused : public ::testing::TestWithParam<RefusedCode> {};

TEST_P(SlabCodeRefused, NamesTheCodeItsLineAndWhy) {
  const RefusedCode& c = GetParam();
  for (const slab::SlabVariant& variant : {slab::kBruntola, slab::kLarge}) {
    SCOPED_TRACE(variant.large ? "large" : "BRUNTOLA");
    const Outcome run = RunCode(c.name, Edited(c.example, c.edits), variant);
    EXPECT_EQ(run.end, RunEnd::InputStop);
    ASSERT_FALSE(run.host.messages.empty());
    EXPECT_EQ(run.host.messages.front(), c.message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, SlabCodeRefused,
    ::testing::Values(
        RefusedCode{"InputTwo", "SLA1", {{" 1  49  0  0  0  0  0  1  0  1", " 1  49  0  0  0  2  0  1  0  1"}},
                    "THE CODE FOR INPUT OF GAPS OR PRECOMPRESSIONS (INPUT) (LINE 6) IS 2 WHICH SHOULD BE 0 OR 1: ANY "
                    "OTHER CODE WOULD TAKE THE GAPS OF THE PROBLEM BEFORE BUT NOT ITS PRECOMPRESSIONS, SO COMPUTATION "
                    "STOPS."},
        RefusedCode{"BondTwo", "SLA1", {{" 1  49  0  0  0  0  0  1  0  1", " 1  49  0  0  0  0  2  1  0  1"}},
                    "THE BOND BETWEEN TWO LAYERS (NBOND) (LINE 6) IS 2 WHICH SHOULD BE 0 OR 1: ANY OTHER CODE WOULD "
                    "BOND THE LAYERS IN THE STIFFNESS BUT NOT IN THE STRESSES, SO COMPUTATION STOPS."},
        RefusedCode{"UnitsTwo", "SLA1", {{"  0  0  1  2  2 (6)", "  0  2  1  2  2 (6)"}},
                    "THE SYSTEM OF UNITS (NUNIT) (LINE 6) IS 2 WHICH SHOULD BE 0 OR 1: ANY OTHER CODE WOULD CONVERT "
                    "SOME VALUES TO SI UNITS AND LEAVE OTHERS, SO COMPUTATION STOPS."},
        RefusedCode{"DamageWithAFraction", "SLA4", {{" 1  1  2  3  (3)", " 1  2.5  2  3  (3)"}},
                    "THE TYPE OF DAMAGE ANALYSIS (NDAMA) (LINE 3) IS 2.5 WHICH SHOULD BE A WHOLE NUMBER FROM -32768 TO "
                    "32767 (0 NONE, 1 OR 3 THE PCA CRITERIA, ANY OTHER THE FATIGUE COEFFICIENTS F1 AND F2), SO "
                    "COMPUTATION STOPS."},
        RefusedCode{"DamageBeyondTheWholeNumbers", "SLA4", {{" 1  1  2  3  (3)", " 1  32768  2  3  (3)"}},
                    "THE TYPE OF DAMAGE ANALYSIS (NDAMA) (LINE 3) IS 32768 WHICH SHOULD BE A WHOLE NUMBER FROM -32768 "
                    "TO 32767 (0 NONE, 1 OR 3 THE PCA CRITERIA, ANY OTHER THE FATIGUE COEFFICIENTS F1 AND F2), SO "
                    "COMPUTATION STOPS."},
        // A code taken as 2 compares the stresses at three points, as 2 does.
        RefusedCode{"DamageFourWithoutThreePoints", "SLA4",
                    {{" 1  1  2  3  (3)", " 1  4  2  3  (3)"}, {" 1  1  0  0  3  0", " 1  1  0  0  2  0"},
                     {" 1   19   37   (18) NP", " 1   19   (18) NP"}},
                    "WHEN NDAMA = 2 or 3 (NDAMA 4 IS TAKEN AS 2), NPRINT MUST BE EQUAL TO 3.  YOUR NPRINT (LINE 6) IS  2 "
                    "SO THE PROGRAM IS STOPPED."}),
    [](const ::testing::TestParamInfo<RefusedCode>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave
