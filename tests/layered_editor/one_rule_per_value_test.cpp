// One rule per value for MORVELIN and PELDRANE. Every field of the layered data file is put at and
// just beyond each of its limits in a small data set; MORVELIN runs the file, and the editor reads it
// with File Old and writes it with Save (completeness, value and file checks). A file MORVELIN takes
// is taken by the editor and saved unchanged in meaning: MORVELIN gives the saved file the report and
// the layer graph file of the file read. A file MORVELIN refuses is refused by the editor, and both
// messages name the item. The table says what MORVELIN does with each value, so a change of either
// program shows as a row that no longer holds.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/analysis_host.h"
#include "common/free_format_reader.h"
#include "common/number_format.h"
#include "layered_analysis/run_driver.h"
#include "layered_editor/layered_checks.h"
#include "layered_editor/layered_data_set.h"
#include "layered_editor/layered_reader.h"
#include "layered_editor/layered_writer.h"
#include "shell/program_state.h"
#include "shell/record_reader.h"
#include "support/bad_input_sweep.h"
#include "support/file_text.h"

namespace pave {
namespace {

using pave::testing::Outcome;
using pave::testing::SweepRunner;

// ---- Small data sets, one of each kind, as the editor writes them -------------------------------

// Lines joined with CR LF, as the editor writes them.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// A record of spaced items and its identifier, as the editor writes a list.
std::string Spaced(const std::vector<std::string>& items, const std::string& identifier) {
  std::string line;
  for (const std::string& item : items) line += (item[0] == '-' ? "" : " ") + item + "  ";
  return line + " " + identifier;
}

// "1", "2" ... "n" as items; `step` apart from `first`.
std::vector<std::string> Counting(int n, int first = 1, int step = 1) {
  std::vector<std::string> items;
  for (int i = 0; i < n; ++i) items.push_back(std::to_string(first + i * step));
  return items;
}
std::vector<std::string> Repeated(const std::string& item, int n) { return std::vector<std::string>(static_cast<std::size_t>(n), item); }

// Linear elastic, one single wheel.
const std::string kElastic = Lines({" 1  (1) NPROB", "Sweep elastic", " 1  0  1  1  (3) MATL NDAMA NPY NLG", " .001  (4) DEL",
                                    " 2  1  80  9  0  (5) NL NZ ICL NSTD NUNIT", " 10   (6) TH", " .35   .45   (7) PR",
                                    " 0   (8) ZC", " 1  (9) NBOND", " 400000   10000   (11) E", " 0   (13) LOAD",
                                    " 6   80   (14) CR CP", " 1   (16) NR", " 0   (17) RC"});
// The data set of kElastic without its first line: the lines of one problem.
std::string ElasticProblem() { return kElastic.substr(kElastic.find("Sweep")); }

// Linear elastic, tandem axles.
const std::string kAxles = Lines({" 1  (1) NPROB", "Sweep axles", " 1  0  1  1  (3) MATL NDAMA NPY NLG", " .001  (4) DEL",
                                  " 2  1  80  9  0  (5) NL NZ ICL NSTD NUNIT", " 10   (6) TH", " .35   .45   (7) PR",
                                  " 0   (8) ZC", " 1  (9) NBOND", " 400000   10000   (11) E", " 2   (13) LOAD",
                                  " 6   80   (14) CR CP", " 1   (19) NPT", " 48   0   0   0   (20) XW YW XPT"});

// A granular and a clay layer on a linear top layer.
const std::string kNonlinear =
    Lines({" 1  (1) NPROB", "Sweep nonlinear", " 2  0  1  1  (3) MATL NDAMA NPY NLG", " .001  (4) DEL",
           " 3  1  80  9  0  (5) NL NZ ICL NSTD NUNIT", " 4   8   (6) TH", " .35   .35   .45   (7) PR", " 0   (8) ZC",
           " 1  (9) NBOND", " 400000   20000   5000   (11) E", " 0   (13) LOAD", " 6   80   (14) CR CP", " 1   (16) NR",
           " 0   (17) RC", " 2  15  (25) NOLAY ITENOL", " 2   0   3   1   (26) LAYNO NCLAY", " 8   16   (27) ZCNOL",
           " 0  0  0  0  .01  (28) RCNOL XCNOL YCNOL SLD DELNOL", " .5   (29) RELAX", " 145   135   115   (30) GAM",
           " .5  .6  (31) K2 K0", " 6.2  1110  178  .8  (31) K2 K3 K4 K0", " 40   7500   (33) PHI K1",
           " 1827   7682   3020   (33) EMIN EMAX K1"});

// Two viscoelastic layers under a stationary load.
const std::string kVisco = Lines({" 1  (1) NPROB", "Sweep viscoelastic", " 3  0  1  1  (3) MATL NDAMA NPY NLG",
                                  " .001  (4) DEL", " 2  1  80  5  0  (5) NL NZ ICL NSTD NUNIT", " 10   (6) TH",
                                  " .5   .5   (7) PR", " 10   (8) ZC", " 1  (9) NBOND", " 0   0   (11) E", " 0   (13) LOAD",
                                  " 10   100   (14) CR CP", " 1   (16) NR", " 0   (17) RC", " 0  (36) DUR",
                                  " 2  1   2   (37) NVL LNV", " 3  (38) NTYME", " .01   .1   1   (39) TYME",
                                  " .113   70   (41) BETA TEMPREF", " 1.02E-06   1.21E-06   2.68E-06   (42) CREEP",
                                  " .113   70   (41) BETA TEMPREF", " .000105   .000732   .00195   (42) CREEP",
                                  " 70   70   (44) TEMP"});

// A damage analysis of tandem axles on two layers.
const std::string kDamage = Lines({" 1  (1) NPROB", "Sweep damage", " 1  1  1  1  (3) MATL NDAMA NPY NLG", " .001  (4) DEL",
                                   " 2  0  80  9  0  (5) NL NZ ICL NSTD NUNIT", " 12   (6) TH", " .35   .45   (7) PR",
                                   " 1  (9) NBOND", " 450000   10000   (11) E", " 2   (13) LOAD", " 3.785   100   (14) CR CP",
                                   " 1   (19) NPT", " 48   0   0   0   (20) XW YW XPT", " 1  1  (46) NLBT NLTC",
                                   " 1   (47) LNBT", " 2   (48) LNTC", " 50000   (49) TNLR",
                                   " .0796   3.291   .854   (50) FT1 FT2 FT3", " 1.365E-09   4.477   (51) FT4 FT5"});

// ---- Data sets at the capacities of their lists ---------------------------------------------------

// kElastic with `nl` layers.
std::string ElasticLayers(int nl) {
  return Lines({" 1  (1) NPROB", "Sweep layers", " 1  0  1  1  (3) MATL NDAMA NPY NLG", " .001  (4) DEL",
                " " + std::to_string(nl) + "  1  80  9  0  (5) NL NZ ICL NSTD NUNIT", Spaced(Repeated("2", nl - 1), "(6) TH"),
                Spaced(Repeated(".35", nl), "(7) PR"), " 0   (8) ZC", " 1  (9) NBOND",
                Spaced(Repeated("20000", nl), "(11) E"), " 0   (13) LOAD", " 6   80   (14) CR CP", " 1   (16) NR",
                " 0   (17) RC"});
}

// kElastic with `nz` depth points.
std::string ElasticDepths(int nz) {
  std::string text = kElastic;
  text.replace(text.find(" 2  1  80"), 9, " 2  " + std::to_string(nz) + "  80");
  text.replace(text.find(" 0   (8) ZC"), 11, Spaced(Counting(nz, 0), "(8) ZC"));
  return text;
}

// kElastic with `npy` periods.
std::string ElasticPeriods(int npy) {
  std::string text = kElastic;
  text.replace(text.find(" 1  0  1  1  (3)"), 16, " 1  0  " + std::to_string(npy) + "  1  (3)");
  std::string moduli;
  for (int p = 0; p < npy; ++p) moduli += " 400000   10000   (11) E\r\n";
  text.replace(text.find(" 400000   10000   (11) E\r\n"), 26, moduli);
  return text;
}

// kElastic with `nlg` load groups.
std::string ElasticLoadGroups(int nlg) {
  std::string text = kElastic;
  text.replace(text.find(" 1  0  1  1  (3)"), 16, " 1  0  1  " + std::to_string(nlg) + "  (3)");
  const std::size_t at = text.find(" 0   (13) LOAD");
  const std::string group = text.substr(at);
  for (int g = 1; g < nlg; ++g) text += group;
  return text;
}

// kElastic with `nr` radial points.
std::string ElasticRadii(int nr) {
  std::string text = kElastic;
  text.replace(text.find(" 1   (16) NR"), 12, " " + std::to_string(nr) + "   (16) NR");
  text.replace(text.find(" 0   (17) RC"), 11, Spaced(Counting(nr, 0), "(17) RC"));
  return text;
}

// kAxles with `npt` response points.
std::string AxlePoints(int npt) {
  std::string text = kAxles;
  text.replace(text.find(" 1   (19) NPT"), 13, " " + std::to_string(npt) + "   (19) NPT");
  std::vector<std::string> items = {"48", "0"};
  for (int i = 0; i < npt; ++i) items.insert(items.end(), {std::to_string(i), "0"});
  text.replace(text.find(" 48   0   0   0   (20) XW YW XPT"), 32, Spaced(items, "(20) XW YW XPT"));
  return text;
}

// `nolay` granular layers on a linear subgrade, ITENOL 1 so that the run stays short.
std::string GranularLayers(int nolay) {
  const int nl = nolay + 1;
  std::vector<std::string> pairs;
  for (int i = 1; i <= nolay; ++i) pairs.insert(pairs.end(), {std::to_string(i), "0"});
  std::string text = Lines({" 1  (1) NPROB", "Sweep granular layers", " 2  0  1  1  (3) MATL NDAMA NPY NLG",
                            " .001  (4) DEL", " " + std::to_string(nl) + "  1  80  9  0  (5) NL NZ ICL NSTD NUNIT",
                            Spaced(Repeated("2", nl - 1), "(6) TH"), Spaced(Repeated(".35", nl), "(7) PR"),
                            " 0   (8) ZC", " 1  (9) NBOND", Spaced(Repeated("20000", nl), "(11) E"), " 0   (13) LOAD",
                            " 6   80   (14) CR CP", " 1   (16) NR", " 0   (17) RC",
                            " " + std::to_string(nolay) + "  1  (25) NOLAY ITENOL", Spaced(pairs, "(26) LAYNO NCLAY"),
                            Spaced(Counting(nolay, 1, 2), "(27) ZCNOL"),
                            " 0  0  0  0  .01  (28) RCNOL XCNOL YCNOL SLD DELNOL", " .5   (29) RELAX",
                            Spaced(Repeated("135", nl), "(30) GAM")});
  for (int i = 0; i < nolay; ++i) text += " .5  .6  (31) K2 K0\r\n";
  for (int i = 0; i < nolay; ++i) text += " 40   7500   (33) PHI K1\r\n";
  return text;
}

// A stationary load on `nl` layers, of which those `lnv` names are viscoelastic.
std::string ViscoLayers(int nl, const std::vector<std::string>& lnv) {
  std::vector<std::string> moduli = Repeated("20000", nl);
  for (const std::string& l : lnv) {
    const int i = std::stoi(l);
    if (i >= 1 && i <= nl) moduli[static_cast<std::size_t>(i - 1)] = "0";
  }
  std::vector<std::string> record37 = {std::to_string(lnv.size())};
  std::string text = Lines({" 1  (1) NPROB", "Sweep viscoelastic layers", " 3  0  1  1  (3) MATL NDAMA NPY NLG",
                            " .001  (4) DEL", " " + std::to_string(nl) + "  1  80  5  0  (5) NL NZ ICL NSTD NUNIT",
                            Spaced(Repeated("2", nl - 1), "(6) TH"), Spaced(Repeated(".35", nl), "(7) PR"),
                            " 0   (8) ZC", " 1  (9) NBOND", Spaced(moduli, "(11) E"), " 0   (13) LOAD",
                            " 10   100   (14) CR CP", " 1   (16) NR", " 0   (17) RC", " 0  (36) DUR"});
  std::string nvl = " " + std::to_string(lnv.size()) + "  ";
  for (const std::string& l : lnv) nvl += l + "   ";
  text += nvl + "(37) NVL LNV\r\n";
  text += Lines({" 3  (38) NTYME", " .01   .1   1   (39) TYME"});
  for (std::size_t j = 0; j < lnv.size(); ++j)
    text += Lines({" .113   70   (41) BETA TEMPREF", " 1.02E-06   1.21E-06   2.68E-06   (42) CREEP"});
  text += Spaced(Repeated("70", static_cast<int>(lnv.size())), "(44) TEMP") + "\r\n";
  return text;
}

// kVisco with `ntyme` creep times under a load of duration `dur`, and the temperature of layer 1
// `temp`.
std::string ViscoTimes(int ntyme, const std::string& dur, const std::string& temp = "70") {
  std::string text = kVisco;
  std::vector<std::string> times, creep1, creep2;
  double t = 0.01, c1 = 1e-6, c2 = 1e-4;
  for (int i = 0; i < ntyme; ++i, t *= 1.5, c1 *= 1.2, c2 *= 1.2) {
    times.push_back(BareStr(static_cast<float>(t)));
    creep1.push_back(BareStr(static_cast<float>(c1)));
    creep2.push_back(BareStr(static_cast<float>(c2)));
  }
  const auto swap = [&](const std::string& from, const std::string& to) { text.replace(text.find(from), from.size(), to); };
  swap(" 0  (36) DUR", (dur[0] == '-' ? "" : " ") + dur + "  (36) DUR");
  swap(" 3  (38) NTYME", " " + std::to_string(ntyme) + "  (38) NTYME");
  swap(" .01   .1   1   (39) TYME", Spaced(times, "(39) TYME"));
  swap(" 1.02E-06   1.21E-06   2.68E-06   (42) CREEP", Spaced(creep1, "(42) CREEP"));
  swap(" .000105   .000732   .00195   (42) CREEP", Spaced(creep2, "(42) CREEP"));
  swap(" 70   70   (44) TEMP", " " + temp + "   70   (44) TEMP");
  return text;
}

// kDamage with `nlbt` bottom-tension and `nltc` top-compression layers (layers 1 and 2 each time).
std::string DamageDepths(int nlbt, int nltc) {
  std::string text = kDamage;
  const auto swap = [&](const std::string& from, const std::string& to) { text.replace(text.find(from), from.size(), to); };
  swap(" 1  1  (46)", " " + std::to_string(nlbt) + "  " + std::to_string(nltc) + "  (46)");
  swap(" 1   (47) LNBT", Spaced(Repeated("1", nlbt), "(47) LNBT"));
  swap(" 2   (48) LNTC", Spaced(Repeated("2", nltc), "(48) LNTC"));
  std::string bottom, top;
  for (int i = 0; i < nlbt; ++i) bottom += " .0796   3.291   .854   (50) FT1 FT2 FT3\r\n";
  for (int i = 0; i < nltc; ++i) top += " 1.365E-09   4.477   (51) FT4 FT5\r\n";
  swap(" .0796   3.291   .854   (50) FT1 FT2 FT3\r\n", bottom);
  swap(" 1.365E-09   4.477   (51) FT4 FT5\r\n", top);
  return text;
}

// `n` problems of kElastic.
std::string ElasticProblems(int n) {
  std::string text = " " + std::to_string(n) + "  (1) NPROB\r\n";
  for (int i = 0; i < n; ++i) text += ElasticProblem();
  return text;
}

// ---- The table -------------------------------------------------------------------------------------

enum class Verdict {
  Taken,     // MORVELIN runs to its normal end: the editor reads and saves the file alike
  Refused,   // MORVELIN refuses the value: so does the editor
  Capacity,  // MORVELIN takes it, the editor holds no more (five data sets)
};

using Edits = std::vector<std::pair<std::string, std::string>>;

struct ValueCase {
  const char* name;
  std::string data;   // the data set
  Edits edits;        // the first occurrence of each `first` becomes `second`
  Verdict verdict;
  const char* item = "";     // what both refusals name
  const char* program = "";  // what MORVELIN's refusal names, where it names the item otherwise
};
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

std::string Applied(const ValueCase& c) {
  std::string text = c.data;
  for (const auto& [from, to] : c.edits) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
      ADD_FAILURE() << "not in the data set: " << from;
      continue;
    }
    text.replace(at, from.size(), to);
  }
  return text;
}

// What the editor makes of a file: File Old, then Save's checks and writer.
struct EditorOutcome {
  std::optional<std::string> refusal;
  std::string saved;
};

EditorOutcome Edit(const std::string& text) {
  ResetProgramState();
  LayeredDefaults();
  EditorOutcome out;
  FreeFormatReader in(text);
  try {
    ReadLayeredFile(in, {});
  } catch (const RecordReadError& e) {
    out.refusal = "File Old: " + std::string(e.what());
    return out;
  } catch (const FileRejected& e) {
    out.refusal = "File Old: " + std::string(e.what());
    return out;
  }
  std::optional<std::string> problem = LayeredCompletenessProblem();
  if (!problem) problem = LayeredWriteProblem();
  if (!problem) problem = LayeredValueRefusal();
  if (problem) {
    out.refusal = "Save: " + *problem;
    return out;
  }
  EXPECT_EQ(WriteLayeredFile(out.saved), std::nullopt);
  return out;
}

std::string Messages(const Outcome& o) {
  std::string all;
  for (const std::string& m : o.host.messages) all += m + "\n";
  return all;
}

class OneRulePerValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(OneRulePerValue, EditorAndProgramAgree) {
  const ValueCase& c = GetParam();
  const std::string text = Applied(c);
  SweepRunner runner(std::string("one_rule_") + c.name,
                     [](const std::string& base, AnalysisHost& host) { return layered::RunMorvelin(base, host); }, ".LAY");
  const Outcome program = runner.Run("the file", &text);
  const EditorOutcome editor = Edit(text);
  const std::string told = "MORVELIN: " + Messages(program) + (editor.refusal ? *editor.refusal : "the editor took it");

  if (c.verdict == Verdict::Refused) {
    EXPECT_NE(program.end, RunEnd::Normal) << told;
    ASSERT_TRUE(editor.refusal.has_value()) << told;
    EXPECT_NE(editor.refusal->find(c.item), std::string::npos) << told;
    const std::string named = *c.program ? c.program : c.item;
    EXPECT_NE(Messages(program).find(named), std::string::npos) << told;
    return;
  }
  ASSERT_EQ(program.end, RunEnd::Normal) << told;
  if (c.verdict == Verdict::Capacity) {
    ASSERT_TRUE(editor.refusal.has_value()) << told;
    EXPECT_NE(editor.refusal->find(c.item), std::string::npos) << told;
    return;
  }
  ASSERT_FALSE(editor.refusal.has_value()) << told;
  // The saved file means what the file read does; read back, it saves alike.
  if (editor.saved != text) {
    const Outcome saved = runner.Run("the saved file", &editor.saved);
    EXPECT_EQ(saved.end, RunEnd::Normal) << Messages(saved) << editor.saved;
    EXPECT_EQ(saved.report, program.report) << editor.saved;
    EXPECT_EQ(saved.graph, program.graph) << editor.saved;
  }
  const EditorOutcome again = Edit(editor.saved);
  EXPECT_EQ(again.refusal, std::nullopt);
  EXPECT_EQ(again.saved, editor.saved);
}

using V = Verdict;

// Record (3) of kElastic with MATL, NDAMA, NPY and NLG as given.
std::pair<std::string, std::string> Record3(const std::string& items) { return {" 1  0  1  1  (3)", items + "  (3)"}; }
// Record (5) of kElastic with NL, NZ, ICL, NSTD and NUNIT as given.
std::pair<std::string, std::string> Record5(const std::string& items) { return {" 2  1  80  9  0  (5)", items + "  (5)"}; }
// kElastic's interfaces frictionless, with INT of the one interface as given.
Edits Interface(const std::string& code) { return {{" 1  (9) NBOND", " 0  (9) NBOND\r\n" + code + "   (10) INT"}}; }

const ValueCase kGeneralCases[] = {
    // (1) NPROB: the editor holds five data sets; MORVELIN any, and refuses a file without one.
    {"NprobFive", ElasticProblems(5), {}, V::Taken},
    {"NprobSix", ElasticProblems(6), {}, V::Capacity, "NPROB"},
    {"NprobZero", kElastic, {{" 1  (1) NPROB", " 0  (1) NPROB"}}, V::Refused, "NPROB"},
    // (2) TITLE: any text but a comma, without the blanks around it.
    {"TitleWithBlanksAround", kElastic, {{"Sweep elastic", "  Sweep elastic  "}}, V::Taken},
    {"TitleWithAComma", kElastic, {{"Sweep elastic", "Sweep, elastic"}}, V::Refused, "TITLE"},
    // (3) MATL: any whole number; 1 to 4 analyse, any other code nothing.
    {"MatlFive", kElastic, {Record3(" 5  0  1  1")}, V::Taken},
    {"MatlZero", kElastic, {Record3(" 0  0  1  1")}, V::Taken},
    {"MatlNegative", kElastic, {Record3("-1  0  1  1")}, V::Taken},
    {"MatlMost", kElastic, {Record3(" 32767  0  1  1")}, V::Taken},
    {"MatlLeast", kElastic, {Record3("-32768  0  1  1")}, V::Taken},
    {"MatlBeyondMost", kElastic, {Record3(" 32768  0  1  1")}, V::Refused, "MATL"},
    {"MatlBeyondLeast", kElastic, {Record3("-32769  0  1  1")}, V::Refused, "MATL"},
    {"MatlFraction", kElastic, {Record3(" 1.5  0  1  1")}, V::Refused, "MATL"},
    {"MatlFiveWithoutModulus", kElastic, {Record3(" 5  0  1  1"), {" 400000   10000", " 0   10000"}}, V::Refused, "E of layer 1",
     "MODULUS (E)"},
    {"MatlFiveInADamageAnalysis", kDamage, {{" 1  1  1  1  (3)", " 5  1  1  1  (3)"}}, V::Refused, "MATL"},
    // NDAMA: 0, 1 and 2 (3 and -1 refused: no printout is given for them, and -1 would run the
    // damage steps without damage records).
    {"NdamaTwo", kDamage, {{" 1  1  1  1  (3)", " 1  2  1  1  (3)"}}, V::Taken},
    // Both say why, naming the code.
    {"NdamaThree", kDamage, {{" 1  1  1  1  (3)", " 1  3  1  1  (3)"}}, V::Refused,
     "NDAMA is 3, which should be 0, 1 or 2 (no damage analysis, or one with a summary or a detailed printout): no "
     "other code has a meaning",
     "IS  3 WHICH SHOULD BE 0, 1 OR 2 (NO DAMAGE ANALYSIS, OR ONE WITH A SUMMARY OR A DETAILED PRINTOUT): NO OTHER "
     "CODE HAS A MEANING"},
    {"NdamaNegative", kDamage, {{" 1  1  1  1  (3)", " 1  -1  1  1  (3)"}}, V::Refused, "NDAMA is -1, which should be",
     "IS -1 WHICH SHOULD BE"},
    // NPY and NLG: 1 to 12.
    {"NpyZero", kElastic, {Record3(" 1  0  0  1")}, V::Refused, "NPY"},
    {"NpyTwelve", ElasticPeriods(12), {}, V::Taken},
    {"NpyThirteen", ElasticPeriods(13), {}, V::Refused, "NPY"},
    {"NlgZero", kElastic, {Record3(" 1  0  1  0")}, V::Refused, "NLG"},
    {"NlgTwelve", ElasticLoadGroups(12), {}, V::Taken},
    {"NlgThirteen", ElasticLoadGroups(13), {}, V::Refused, "NLG"},
    // (4) DEL: any tolerance single precision holds.
    {"DelZero", kElastic, {{" .001  (4)", " 0  (4)"}}, V::Taken},
    {"DelNegative", kElastic, {{" .001  (4)", "-1  (4)"}}, V::Taken},
    {"DelHuge", kElastic, {{" .001  (4)", " 1E+38  (4)"}}, V::Taken},
    {"DelBeyondSinglePrecision", kElastic, {{" .001  (4)", " 1E+39  (4)"}}, V::Refused, "DEL"},
    // (5) NL 1 to 19, NZ 0 to 19 (any whole number in a damage analysis), ICL any whole number,
    // NSTD 1, 5 or 9, NUNIT any whole number (0 English, any other SI).
    {"NlOne", kElastic, {Record5(" 1  1  80  9  0"), {" 10   (6) TH\r\n", ""}, {" .35   .45   (7)", " .35   (7)"},
                          {" 400000   10000   (11)", " 400000   (11)"}}, V::Taken},
    {"NlZero", kElastic, {Record5(" 0  1  80  9  0")}, V::Refused, "NL"},
    {"NlNineteen", ElasticLayers(19), {}, V::Taken},
    {"NlTwenty", ElasticLayers(20), {}, V::Refused, "NL"},
    {"NzZero", kElastic, {Record5(" 2  0  80  9  0"), {" 0   (8) ZC\r\n", ""}}, V::Taken},
    {"NzNegative", kElastic, {Record5(" 2  -1  80  9  0"), {" 0   (8) ZC\r\n", ""}}, V::Refused, "NZ"},
    {"NzNineteen", ElasticDepths(19), {}, V::Taken},
    {"NzTwenty", ElasticDepths(20), {}, V::Refused, "NZ"},
    {"NzAnyInADamageAnalysis", kDamage, {{" 2  0  80  9  0  (5)", " 2  25  80  9  0  (5)"}}, V::Taken},
    {"NzNegativeInADamageAnalysis", kDamage, {{" 2  0  80  9  0  (5)", " 2  -5  80  9  0  (5)"}}, V::Taken},
    {"IclMost", kElastic, {Record5(" 2  1  32767  9  0")}, V::Taken},
    {"IclLeast", kElastic, {Record5(" 2  1  -32768  9  0")}, V::Taken},
    {"IclBeyondMost", kElastic, {Record5(" 2  1  32768  9  0")}, V::Refused, "ICL"},
    {"IclMillion", kElastic, {Record5(" 2  1  1E+6  9  0")}, V::Refused, "ICL"},
    {"IclBeyondLeast", kElastic, {Record5(" 2  1  -32769  9  0")}, V::Refused, "ICL"},
    {"IclFraction", kElastic, {Record5(" 2  1  1.5  9  0")}, V::Refused, "ICL"},
    {"NstdFive", kElastic, {Record5(" 2  1  80  5  0")}, V::Taken},
    {"NstdOne", kElastic, {Record5(" 2  1  80  1  0")}, V::Taken},
    {"NstdTwo", kElastic, {Record5(" 2  1  80  2  0")}, V::Refused, "NSTD"},
    {"NunitOne", kElastic, {Record5(" 2  1  80  9  1")}, V::Taken},
    {"NunitTwo", kElastic, {Record5(" 2  1  80  9  2")}, V::Taken},
    {"NunitNegative", kElastic, {Record5(" 2  1  80  9  -1")}, V::Taken},
    {"NunitBeyondMost", kElastic, {Record5(" 2  1  80  9  32768")}, V::Refused, "NUNIT"},
    {"NunitFraction", kElastic, {Record5(" 2  1  80  9  .5")}, V::Refused, "NUNIT"},
};

INSTANTIATE_TEST_SUITE_P(General, OneRulePerValue, ::testing::ValuesIn(kGeneralCases),
                         [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

const ValueCase kLayerCases[] = {
    // (6) TH: at least .001, the top of the lowest layer within a million contact radii.
    {"ThThinnest", kElastic, {{" 10   (6)", " .001   (6)"}}, V::Taken},
    {"ThTooThin", kElastic, {{" 10   (6)", " .0009   (6)"}}, V::Refused, "TH"},
    {"ThDeepest", kElastic, {{" 10   (6)", " 6000000   (6)"}}, V::Taken},
    {"ThTooDeep", kElastic, {{" 10   (6)", " 7000000   (6)"}}, V::Refused, "TH"},
    // (7) PR: 0 to 0.5.
    {"PrZero", kElastic, {{" .35   .45   (7)", " 0   .45   (7)"}}, V::Taken},
    {"PrHalf", kElastic, {{" .35   .45   (7)", " .5   .45   (7)"}}, V::Taken},
    {"PrNegative", kElastic, {{" .35   .45   (7)", "-.001   .45   (7)"}}, V::Refused, "PR"},
    {"PrAboveHalf", kElastic, {{" .35   .45   (7)", " .501   .45   (7)"}}, V::Refused, "PR"},
    // (8) ZC: at or below the surface, within 20000 contact radii, no point twice.
    {"ZcAboveTheSurface", kElastic, {{" 0   (8) ZC", "-.001   (8) ZC"}}, V::Refused, "ZC"},
    {"ZcDeepest", kElastic, {{" 0   (8) ZC", " 120000   (8) ZC"}}, V::Taken},
    {"ZcTooDeep", kElastic, {{" 0   (8) ZC", " 120001   (8) ZC"}}, V::Refused, "ZC"},
    {"ZcTwice", ElasticDepths(2), {{" 0   1   (8) ZC", " 1   1   (8) ZC"}}, V::Refused, "ZC"},
    // (9) NBOND: any whole number; 0 reads the interfaces, any other bonds them all.
    {"NbondZero", kElastic, Interface(" 1"), V::Taken},
    {"NbondTwo", kElastic, {{" 1  (9) NBOND", " 2  (9) NBOND"}}, V::Taken},
    {"NbondNegative", kElastic, {{" 1  (9) NBOND", "-3  (9) NBOND"}}, V::Taken},
    {"NbondMost", kElastic, {{" 1  (9) NBOND", " 32767  (9) NBOND"}}, V::Taken},
    {"NbondBeyondMost", kElastic, {{" 1  (9) NBOND", " 32768  (9) NBOND"}}, V::Refused, "NBOND"},
    {"NbondFraction", kElastic, {{" 1  (9) NBOND", " 1.5  (9) NBOND"}}, V::Refused, "NBOND"},
    // (10) INT: 0 or 1.
    {"IntZero", kElastic, Interface(" 0"), V::Taken},
    {"IntTwo", kElastic, Interface(" 2"), V::Refused, "INT"},
    {"IntNegative", kElastic, Interface("-1"), V::Refused, "INT"},
    // (11) E: 1 to 1E+10, 0 only for a layer that takes its modulus from elsewhere.
    {"EOne", kElastic, {{" 400000   10000   (11)", " 400000   1   (11)"}}, V::Taken},
    {"EBelowOne", kElastic, {{" 400000   10000   (11)", " 400000   .9   (11)"}}, V::Refused, "E of layer", "MODULUS (E)"},
    {"EZero", kElastic, {{" 400000   10000   (11)", " 400000   0   (11)"}}, V::Refused, "E of layer", "MODULUS (E)"},
    {"EMost", kElastic, {{" 400000   10000   (11)", " 1E+10   10000   (11)"}}, V::Taken},
    {"EBeyondMost", kElastic, {{" 400000   10000   (11)", " 1.1E+10   10000   (11)"}}, V::Refused, "E of layer", "MODULUS (E)"},
    {"EOfViscoelasticLayersAny", kVisco, {{" 0   0   (11) E", "-5   2E+10   (11) E"}}, V::Taken},
};

INSTANTIATE_TEST_SUITE_P(Layers, OneRulePerValue, ::testing::ValuesIn(kLayerCases),
                         [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

// Record (13) of kAxles with LOAD as given.
std::pair<std::string, std::string> Load(const std::string& code) { return {" 2   (13) LOAD", code + "   (13) LOAD"}; }
// Record (20) of kAxles as given.
std::pair<std::string, std::string> Wheels(const std::string& items) { return {" 48   0   0   0   (20)", items + "   (20)"}; }
// Record (14) of kAxles with a contact radius of .001.
std::pair<std::string, std::string> TinyContact() { return {" 6   80   (14)", " .001   80   (14)"}; }
// Records (14) to (20) of kDamage with a contact radius of .001 and two response points as given.
std::vector<std::pair<std::string, std::string>> TinyContactPoints(const std::string& points) {
  return {{" 3.785   100   (14)", " .001   100   (14)"}, {" 1   (19) NPT", " 2   (19) NPT"}, Wheels(" 48   0   " + points)};
}

const ValueCase kLoadCases[] = {
    // (13) LOAD: any whole number; 0, 1 and 3 as such, any other code laid out as tandem axles.
    {"LoadFour", kAxles, {Load(" 4")}, V::Taken},
    {"LoadFive", kAxles, {Load(" 5")}, V::Taken},
    {"LoadNegative", kAxles, {Load("-1")}, V::Taken},
    {"LoadMost", kAxles, {Load(" 32767")}, V::Taken},
    {"LoadLeast", kAxles, {Load("-32768")}, V::Taken},
    {"LoadBeyondMost", kAxles, {Load(" 32768")}, V::Refused, "LOAD"},
    {"LoadFraction", kAxles, {Load(" 1.5")}, V::Refused, "LOAD"},
    {"LoadFourInADamageAnalysis", kDamage, {Load(" 4")}, V::Taken},
    {"LoadNegativeInADamageAnalysis", kDamage, {Load("-1")}, V::Taken},
    // (14) CR at least .001; CP .001 to 10000; both there.
    {"CrSmallest", kElastic, {{" 6   80   (14)", " .001   80   (14)"}}, V::Taken},
    {"CrTooSmall", kElastic, {{" 6   80   (14)", " .0009   80   (14)"}}, V::Refused, "CR"},
    {"CpLeast", kElastic, {{" 6   80   (14)", " 6   .001   (14)"}}, V::Taken},
    {"CpTooSmall", kElastic, {{" 6   80   (14)", " 6   .0009   (14)"}}, V::Refused, "CP"},
    {"CpMost", kElastic, {{" 6   80   (14)", " 6   10000   (14)"}}, V::Taken},
    {"CpTooLarge", kElastic, {{" 6   80   (14)", " 6   10001   (14)"}}, V::Refused, "CP"},
    {"CpMissing", kElastic, {{" 6   80   (14)", " 6   (14)"}}, V::Refused, "CP"},
    // (16) NR: 0 to 25; (17) RC at or off the centre, no point twice.
    {"NrZero", kElastic, {{" 1   (16) NR\r\n 0   (17) RC", " 0   (16) NR"}}, V::Taken},
    {"NrNegative", kElastic, {{" 1   (16) NR\r\n 0   (17) RC", "-1   (16) NR"}}, V::Refused, "NR", "(RC)"},
    {"NrTwentyFive", ElasticRadii(25), {}, V::Taken},
    {"NrTwentySix", ElasticRadii(26), {}, V::Refused, "NR", "(RC)"},
    {"RcNegative", kElastic, {{" 0   (17) RC", "-.001   (17) RC"}}, V::Refused, "RC"},
    {"RcFar", kElastic, {{" 0   (17) RC", " 1E+10   (17) RC"}}, V::Taken},
    // RC / CR at and beyond the largest single value: a contact radius of .001 takes RC 3.4E+35.
    {"RcAtTheLastContactRadii", kElastic,
     {{" 6   80   (14) CR CP", " .001   80   (14) CR CP"}, {" 0   (17) RC", " 3.4E+35   (17) RC"}}, V::Taken},
    {"RcBeyondTheLastContactRadii", kElastic,
     {{" 6   80   (14) CR CP", " .001   80   (14) CR CP"}, {" 0   (17) RC", " 3.41E+35   (17) RC"}}, V::Refused, "RC"},
    {"RcAtTheLargestSingleOverARadiusOfOne", kElastic,
     {{" 6   80   (14) CR CP", " 1   80   (14) CR CP"}, {" 0   (17) RC", " 3.4E+38   (17) RC"}}, V::Taken},
    {"RcTwice", ElasticRadii(2), {{" 0   1   (17) RC", " 1   1   (17) RC"}}, V::Refused, "RC"},
    // (19) NPT: 1 to 25; (20) XW at least .0001 for axles, YW not 0 for dual wheels, any points.
    {"NptZero", kAxles, {{" 1   (19) NPT\r\n 48   0   0   0   (20)", " 0   (19) NPT\r\n 48   0   (20)"}}, V::Refused, "NPT"},
    {"NptTwentyFive", AxlePoints(25), {}, V::Taken},
    {"NptTwentySix", AxlePoints(26), {}, V::Refused, "NPT"},
    {"XwLeast", kAxles, {Wheels(" .0001   0   0   0")}, V::Taken},
    {"XwTooSmall", kAxles, {Wheels(" .00009   0   0   0")}, V::Refused, "XW"},
    {"XwNegative", kAxles, {Wheels("-48   0   0   0")}, V::Refused, "XW"},
    {"YwZeroForDualWheels", kAxles, {Load(" 1")}, V::Refused, "YW"},
    {"YwNegative", kAxles, {Wheels(" 48   -13.5   0   0")}, V::Taken},
    {"PointsFar", kAxles, {Wheels(" 48   0   1E+10   -1E+10")}, V::Taken},
    {"PointTwice", AxlePoints(2), {{" 0   0   1   0   (20)", " 0   0   0   0   (20)"}}, V::Refused, "XPT"},
    // A response point's distance from each wheel over CR, as RC / CR: a contact radius of .001 takes
    // points 3.4E+35 from a wheel; a distance beyond the largest single value has none.
    {"PointAtTheLastContactRadii", kAxles, {TinyContact(), Wheels(" 48   0   3.4E+35   0")}, V::Taken},
    {"XptBeyondTheLastContactRadii", kAxles, {TinyContact(), Wheels(" 48   0   3.41E+35   0")}, V::Refused, "XPT"},
    {"XptBeyondTheLastContactRadiiOfTheSecondAxle", kAxles, {TinyContact(), Wheels(" 1E+33   0   -3.4E+35   0")}, V::Refused,
     "XPT"},
    {"YptBeyondTheLastContactRadii", kAxles, {TinyContact(), Wheels(" 48   0   0   -3.41E+35")}, V::Refused, "YPT"},
    {"XwBeyondTheLastContactRadii", kAxles, {TinyContact(), Wheels(" 3.41E+35   0   0   0")}, V::Refused, "XPT"},
    {"YwBeyondTheLastContactRadii", kAxles, {TinyContact(), Wheels(" 48   3.41E+35   0   0")}, V::Refused, "YPT"},
    {"PointAtTheLargestSingleDistance", kAxles, {Wheels(" 48   0   -3.4E+38   0")}, V::Taken},
    {"PointBeyondTheLargestSingleDistance", kAxles, {Wheels(" 48   0   3E+38   3E+38")}, V::Refused, "XPT"},
    // In a damage analysis the halfway wheels lie beside the first point, so a second point this far
    // from it lies beyond their reach.
    {"PointsAtTheLastContactRadiiOfTheHalfwayWheels", kDamage, TinyContactPoints("1.7E+35   0   -1.7E+35   0"), V::Taken},
    {"PointBeyondTheLastContactRadiiOfTheHalfwayWheels", kDamage, TinyContactPoints("1.71E+35   0   -1.71E+35   0"),
     V::Refused, "XPT"},
};

INSTANTIATE_TEST_SUITE_P(Loads, OneRulePerValue, ::testing::ValuesIn(kLoadCases),
                         [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

const std::string kGranularConstants = " .5  .6  (31) K2 K0";
const std::string kClayConstants = " 6.2  1110  178  .8  (31) K2 K3 K4 K0";
const std::string kGranularSeason = " 40   7500   (33) PHI K1";
const std::string kClaySeason = " 1827   7682   3020   (33) EMIN EMAX K1";

// kNonlinear's load made dual wheels `yw` apart with a contact radius of `cr`, and its modulus points
// at `xptnol_yptnol_sld` (and RCNOL `rcnol`).
Edits DualModulusPoint(const std::string& cr, const std::string& yw, const std::string& xptnol_yptnol_sld,
                       const std::string& rcnol = "0") {
  return {{" 6   80   (14)", " " + cr + "   80   (14)"},
          {" 0   (13) LOAD", " 1   (13) LOAD"},
          {" 1   (16) NR\r\n 0   (17) RC", " 1   (19) NPT\r\n 0   " + yw + "   0   0   (20) XW YW XPT"},
          {" 0  0  0  0  .01  (28)", " " + rcnol + " " + xptnol_yptnol_sld + "  .01  (28)"}};
}
Edits Plus(Edits edits, std::pair<std::string, std::string> more) {
  edits.push_back(std::move(more));
  return edits;
}

const ValueCase kNonlinearCases[] = {
    // (25) NOLAY 0 to 12, ITENOL any whole number.
    {"NolayZero", kNonlinear, {{" 2  15  (25)", " 0  15  (25)"}, {" 2   0   3   1   (26) LAYNO NCLAY\r\n", ""},
                                {" 8   16   (27) ZCNOL\r\n", ""}, {kGranularConstants + "\r\n", ""}, {kClayConstants + "\r\n", ""},
                                {kGranularSeason + "\r\n", ""}, {kClaySeason + "\r\n", ""}}, V::Taken},
    {"NolayNegative", kNonlinear, {{" 2  15  (25)", "-1  15  (25)"}}, V::Refused, "NOLAY"},
    {"NolayTwelve", GranularLayers(12), {}, V::Taken},
    {"NolayThirteen", GranularLayers(13), {}, V::Refused, "NOLAY"},
    {"ItenolMost", kNonlinear, {{" 2  15  (25)", " 2  32767  (25)"}}, V::Taken},
    {"ItenolLeast", kNonlinear, {{" 2  15  (25)", " 2  -32768  (25)"}}, V::Taken},
    {"ItenolZero", kNonlinear, {{" 2  15  (25)", " 2  0  (25)"}}, V::Taken},
    {"ItenolBeyondMost", kNonlinear, {{" 2  15  (25)", " 2  32768  (25)"}}, V::Refused, "ITENOL"},
    {"ItenolBillion", kNonlinear, {{" 2  15  (25)", " 2  1E+9  (25)"}}, V::Refused, "ITENOL"},
    {"ItenolFraction", kNonlinear, {{" 2  15  (25)", " 2  1.5  (25)"}}, V::Refused, "ITENOL"},
    // (26) LAYNO 1 to NL, no layer twice; NCLAY any whole number, 1 a clay layer, any other granular.
    {"LaynoFirstLayer", kNonlinear, {{" 2   0   3   1   (26)", " 1   0   3   1   (26)"}}, V::Taken},
    // A first nonlinear layer without a layer number is one the user forgot to enter, as the editor
    // tells it.
    {"LaynoZero", kNonlinear, {{" 2   0   3   1   (26)", " 0   0   3   1   (26)"}}, V::Refused, "Nonseasonal", "(LAYNO)"},
    {"LaynoOfTheSecondZero", kNonlinear, {{" 2   0   3   1   (26)", " 2   0   0   1   (26)"}}, V::Refused, "LAYNO"},
    {"LaynoBeyondTheLayers", kNonlinear, {{" 2   0   3   1   (26)", " 4   0   3   1   (26)"}}, V::Refused, "LAYNO"},
    {"LaynoTwice", kNonlinear, {{" 2   0   3   1   (26)", " 3   0   3   1   (26)"}}, V::Refused, "LAYNO"},
    {"NclayTwoIsGranular", kNonlinear, {{" 2   0   3   1   (26)", " 2   0   3   2   (26)"}, {kClayConstants, kGranularConstants},
                                         {kClaySeason, " 40   3020   (33) PHI K1"}}, V::Taken},
    {"NclayNegativeIsGranular", kNonlinear, {{" 2   0   3   1   (26)", " 2   -1   3   1   (26)"}}, V::Taken},
    {"NclayBeyondMost", kNonlinear, {{" 2   0   3   1   (26)", " 2   32768   3   1   (26)"}}, V::Refused, "NCLAY"},
    {"NclayFraction", kNonlinear, {{" 2   0   3   1   (26)", " 2   1.5   3   1   (26)"}}, V::Refused, "NCLAY"},
    // (27) ZCNOL at or below the surface, within 20000 contact radii.
    {"ZcnolSurface", kNonlinear, {{" 8   16   (27)", " 0   16   (27)"}}, V::Taken},
    {"ZcnolAboveTheSurface", kNonlinear, {{" 8   16   (27)", "-.001   16   (27)"}}, V::Refused, "ZCNOL"},
    {"ZcnolDeepest", kNonlinear, {{" 8   16   (27)", " 120000   16   (27)"}}, V::Taken},
    {"ZcnolTooDeep", kNonlinear, {{" 8   16   (27)", " 120001   16   (27)"}}, V::Refused, "ZCNOL"},
    // (28) RCNOL at least 0 where a single wheel uses it, SLD 0 to 10, DELNOL any.
    {"RcnolNegative", kNonlinear, {{" 0  0  0  0  .01  (28)", "-.001  0  0  0  .01  (28)"}}, V::Refused, "RCNOL"},
    {"RcnolFar", kNonlinear, {{" 0  0  0  0  .01  (28)", " 5000  0  0  0  .01  (28)"}}, V::Taken},
    // RCNOL + SLD * ZCNOL over CR, as RC / CR: a contact radius of .001 takes RCNOL 3.4E+35.
    {"RcnolAtTheLastContactRadii", kNonlinear,
     {{" 6   80   (14)", " .001   80   (14)"}, {" 0  0  0  0  .01  (28)", " 3.4E+35  0  0  10  .01  (28)"}}, V::Taken},
    {"RcnolBeyondTheLastContactRadii", kNonlinear,
     {{" 6   80   (14)", " .001   80   (14)"}, {" 0  0  0  0  .01  (28)", " 3.41E+35  0  0  0  .01  (28)"}}, V::Refused,
     "RCNOL"},
    // Beside dual wheels the modulus point lies at (XPTNOL, YPTNOL) moved SLD * ZCNOL out, and its
    // distance from each of the two wheels over CR holds the rule of RC / CR.
    {"XptnolAtTheLastContactRadii", kNonlinear, DualModulusPoint(".001", "13.5", " 3.4E+35  0  0"), V::Taken},
    {"XptnolBeyondTheLastContactRadii", kNonlinear, DualModulusPoint(".001", "13.5", " 3.41E+35  0  0"), V::Refused, "XPTNOL"},
    {"YptnolBeyondTheLastContactRadii", kNonlinear, DualModulusPoint(".001", "13.5", " 0  -3.41E+35  0"), V::Refused,
     "YPTNOL"},
    {"YptnolAtTheLastContactRadiiOfTheSecondWheel", kNonlinear, DualModulusPoint(".001", "1E+35", " 0  -2.4E+35  0"),
     V::Taken},
    {"YptnolBeyondTheLastContactRadiiOfTheSecondWheel", kNonlinear, DualModulusPoint(".001", "1E+35", " 0  -2.5E+35  0"),
     V::Refused, "YPTNOL", "FROM WHEEL 2"},
    {"DualModulusPointAtTheLargestSingleDistance", kNonlinear, DualModulusPoint("6", "13.5", " -3.4E+38  0  0"), V::Taken},
    {"DualModulusPointBeyondTheLargestSingleDistance", kNonlinear, DualModulusPoint("6", "13.5", " 3E+38  3E+38  0"),
     V::Refused, "XPTNOL"},
    // XPTNOL + SLD * ZCNOL beyond single precision: the point has no coordinate.
    {"DualModulusPointSlopeBeyondSinglePrecision", kNonlinear,
     Plus(DualModulusPoint("1E+34", "13.5", " 0  0  10"), {" 8   16   (27)", " 8   2E+38   (27)"}), V::Refused, "XPTNOL"},
    // RCNOL is not used beside dual wheels, nor XPTNOL and YPTNOL beside a single wheel.
    {"RcnolUnusedBesideDualWheels", kNonlinear, DualModulusPoint(".001", "13.5", " 0  0  0", "3E+38"), V::Taken},
    {"XptnolUnusedBesideASingleWheel", kNonlinear,
     {{" 6   80   (14)", " .001   80   (14)"}, {" 0  0  0  0  .01  (28)", " 0  3E+38  -3E+38  0  .01  (28)"}}, V::Taken},
    // RCNOL + SLD * ZCNOL beyond single precision: the point has no radius.
    {"RcnolWithItsSlopeBeyondSinglePrecision", kNonlinear,
     {{" 6   80   (14)", " 1E+34   80   (14)"}, {" 8   16   (27)", " 8   2E+38   (27)"},
      {" 0  0  0  0  .01  (28)", " 0  0  0  10  .01  (28)"}},
     V::Refused, "RCNOL"},
    {"ModulusPointFar", kNonlinear, {{" 0  0  0  0  .01  (28)", " 0  1E+38  -1E+38  0  .01  (28)"}}, V::Taken},
    {"ModulusPointBeyondSinglePrecision", kNonlinear, {{" 0  0  0  0  .01  (28)", " 0  1E+39  0  0  .01  (28)"}}, V::Refused,
     "XPTNOL is 1E+39, which is too large for single precision", "XCNOL \"1E+39\" is too large for single precision"},
    {"SldMost", kNonlinear, {{" 0  0  0  0  .01  (28)", " 0  0  0  10  .01  (28)"}}, V::Taken},
    {"SldBeyondMost", kNonlinear, {{" 0  0  0  0  .01  (28)", " 0  0  0  10.001  .01  (28)"}}, V::Refused, "SLD"},
    {"SldNegative", kNonlinear, {{" 0  0  0  0  .01  (28)", " 0  0  0  -.001  .01  (28)"}}, V::Refused, "SLD"},
    {"DelnolZero", kNonlinear, {{" 0  0  0  0  .01  (28)", " 0  0  0  0  0  (28)"}}, V::Taken},
    {"DelnolNegative", kNonlinear, {{" 0  0  0  0  .01  (28)", " 0  0  0  0  -1  (28)"}}, V::Taken},
    // (29) RELAX 0 to 1.
    {"RelaxZero", kNonlinear, {{" .5   (29)", " 0   (29)"}}, V::Taken},
    {"RelaxOne", kNonlinear, {{" .5   (29)", " 1   (29)"}}, V::Taken},
    {"RelaxBeyondOne", kNonlinear, {{" .5   (29)", " 1.001   (29)"}}, V::Refused, "RELAX"},
    {"RelaxNegative", kNonlinear, {{" .5   (29)", "-.001   (29)"}}, V::Refused, "RELAX"},
    // (30) GAM at least 0.
    {"GamZero", kNonlinear, {{" 145   135   115   (30)", " 0   135   115   (30)"}}, V::Taken},
    {"GamNegative", kNonlinear, {{" 145   135   115   (30)", "-.001   135   115   (30)"}}, V::Refused, "GAM"},
    // (31) K0 at least 0; K2, K3 and K4 any.
    {"K0Zero", kNonlinear, {{kGranularConstants, " .5  0  (31) K2 K0"}}, V::Taken},
    {"K0Negative", kNonlinear, {{kGranularConstants, " .5  -.001  (31) K2 K0"}}, V::Refused, "K0"},
    {"K0OfClayNegative", kNonlinear, {{kClayConstants, " 6.2  1110  178  -.001  (31) K2 K3 K4 K0"}}, V::Refused, "K0"},
    {"K2Negative", kNonlinear, {{kGranularConstants, "-5  .6  (31) K2 K0"}}, V::Taken},
    {"K2BeyondSinglePrecision", kNonlinear, {{kGranularConstants, "-1E+39  .6  (31) K2 K0"}}, V::Refused,
     "K2 of nonlinear layer 1 is -1E+39, which is too large", "K2 \"-1E+39\" is too large"},
    // (33) PHI 0 to 90, or above 90 a least modulus up to 1E+6; K1 1 to 1E+10; EMIN 0 to 1E+10;
    // EMAX 1 to 1E+30.
    {"PhiZero", kNonlinear, {{kGranularSeason, " 0   7500   (33) PHI K1"}}, V::Taken},
    {"PhiNinety", kNonlinear, {{kGranularSeason, " 90   7500   (33) PHI K1"}}, V::Taken},
    {"PhiNegative", kNonlinear, {{kGranularSeason, "-.001   7500   (33) PHI K1"}}, V::Refused, "PHI"},
    {"PhiLeastModulusMost", kNonlinear, {{kGranularSeason, " 1000000   7500   (33) PHI K1"}}, V::Taken},
    {"PhiLeastModulusBeyond", kNonlinear, {{kGranularSeason, " 1000001   7500   (33) PHI K1"}}, V::Refused, "PHI"},
    {"K1GranularOne", kNonlinear, {{kGranularSeason, " 40   1   (33) PHI K1"}}, V::Taken},
    {"K1GranularBelowOne", kNonlinear, {{kGranularSeason, " 40   .9   (33) PHI K1"}}, V::Refused, "K1"},
    {"EminZero", kNonlinear, {{kClaySeason, " 0   7682   3020   (33) EMIN EMAX K1"}}, V::Taken},
    {"EminNegative", kNonlinear, {{kClaySeason, "-.001   7682   3020   (33) EMIN EMAX K1"}}, V::Refused, "EMIN"},
    {"EminMost", kNonlinear, {{kClaySeason, " 1E+10   7682   3020   (33) EMIN EMAX K1"}}, V::Taken},
    {"EminBeyondMost", kNonlinear, {{kClaySeason, " 1.1E+10   7682   3020   (33) EMIN EMAX K1"}}, V::Refused, "EMIN"},
    {"EmaxOne", kNonlinear, {{kClaySeason, " 0   1   3020   (33) EMIN EMAX K1"}}, V::Taken},
    {"EmaxBelowOne", kNonlinear, {{kClaySeason, " 0   .9   3020   (33) EMIN EMAX K1"}}, V::Refused, "EMAX"},
    {"EmaxMost", kNonlinear, {{kClaySeason, " 1827   1E+30   3020   (33) EMIN EMAX K1"}}, V::Taken},
    {"EmaxBeyondMost", kNonlinear, {{kClaySeason, " 1827   1.1E+30   3020   (33) EMIN EMAX K1"}}, V::Refused, "EMAX"},
    {"K1ClayMost", kNonlinear, {{kClaySeason, " 1827   7682   1E+10   (33) EMIN EMAX K1"}}, V::Taken},
    {"K1ClayBeyondMost", kNonlinear, {{kClaySeason, " 1827   7682   1.1E+10   (33) EMIN EMAX K1"}}, V::Refused, "K1"},
    {"K1ClayBelowOne", kNonlinear, {{kClaySeason, " 1827   7682   .9   (33) EMIN EMAX K1"}}, V::Refused, "K1"},
};

INSTANTIATE_TEST_SUITE_P(Nonlinear, OneRulePerValue, ::testing::ValuesIn(kNonlinearCases),
                         [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

const ValueCase kViscoCases[] = {
    // (36) DUR: 0 or below (stationary), or a moving load above .0001 up to 1E+10 sec.
    {"DurNegative", kVisco, {{" 0  (36) DUR", "-1  (36) DUR"}}, V::Taken},
    {"DurShortestMoving", kVisco, {{" 0  (36) DUR", " .00011  (36) DUR"}}, V::Taken},
    {"DurTooShort", kVisco, {{" 0  (36) DUR", " .0001  (36) DUR"}}, V::Refused, "DUR"},
    {"DurLongest", kVisco, {{" 0  (36) DUR", " 1E+10  (36) DUR"}}, V::Taken},
    {"DurTooLong", kVisco, {{" 0  (36) DUR", " 1.1E+10  (36) DUR"}}, V::Refused, "DUR"},
    // (37) NVL 0 to 12, LNV 1 to NL and at most 12, no layer twice.
    {"NvlZero", kVisco, {{" 2  1   2   (37) NVL LNV", " 0"}, {" 0   0   (11) E", " 100000   10000   (11) E"},
                         {" .113   70   (41) BETA TEMPREF\r\n 1.02E-06   1.21E-06   2.68E-06   (42) CREEP\r\n .113   70   "
                          "(41) BETA TEMPREF\r\n .000105   .000732   .00195   (42) CREEP\r\n 70   70   (44) TEMP\r\n",
                          ""}}, V::Taken},
    {"NvlTwelve", ViscoLayers(13, Counting(12)), {}, V::Taken},
    {"NvlThirteen", ViscoLayers(13, Counting(13)), {}, V::Refused, "NVL"},
    {"LnvTwelve", ViscoLayers(13, {"12"}), {}, V::Taken},
    {"LnvThirteen", ViscoLayers(13, {"13"}), {}, V::Refused, "LNV"},
    {"LnvZero", kVisco, {{" 2  1   2   (37)", " 2  0   2   (37)"}}, V::Refused, "Viscoelastic Layer Information", "(LNV)"},
    {"LnvOfTheSecondZero", kVisco, {{" 2  1   2   (37)", " 2  1   0   (37)"}}, V::Refused, "LNV"},
    {"LnvBeyondTheLayers", kVisco, {{" 2  1   2   (37)", " 2  3   2   (37)"}}, V::Refused, "LNV"},
    {"LnvTwice", kVisco, {{" 2  1   2   (37)", " 2  2   2   (37)"}}, V::Refused, "LNV"},
    // (38) NTYME 1 to 15, and 14 at most where the creep times serve as retardation times.
    {"NtymeZero", kVisco, {{" 3  (38) NTYME", " 0  (38) NTYME"}, {" .01   .1   1   (39) TYME\r\n", ""},
                           {" 1.02E-06   1.21E-06   2.68E-06   (42) CREEP\r\n", ""},
                           {" .000105   .000732   .00195   (42) CREEP\r\n", ""}}, V::Refused, "NTYME"},
    {"NtymeFifteenStationary", ViscoTimes(15, "0"), {}, V::Taken},
    {"NtymeFifteenMoving", ViscoTimes(15, ".1"), {}, V::Taken},
    {"NtymeSixteen", ViscoTimes(16, ".1"), {}, V::Refused, "NTYME"},
    {"NtymeFourteenDurNegative", ViscoTimes(14, "-1"), {}, V::Taken},
    {"NtymeFifteenDurNegative", ViscoTimes(15, "-1"), {}, V::Refused, "NTYME"},
    {"NtymeFourteenTemperatureShifted", ViscoTimes(14, "0", "80"), {}, V::Taken},
    {"NtymeFifteenTemperatureShifted", ViscoTimes(15, "0", "80"), {}, V::Refused, "NTYME"},
    // (39) TYME 1E-6 to 1E+10 sec, rising.
    {"TymeShortest", kVisco, {{" .01   .1   1   (39)", " 1E-06   .1   1   (39)"}}, V::Taken},
    {"TymeTooShort", kVisco, {{" .01   .1   1   (39)", " 9E-07   .1   1   (39)"}}, V::Refused, "TYME"},
    {"TymeLongest", kVisco, {{" .01   .1   1   (39)", " .01   .1   1E+10   (39)"}}, V::Taken},
    {"TymeTooLong", kVisco, {{" .01   .1   1   (39)", " .01   .1   1.1E+10   (39)"}}, V::Refused, "TYME"},
    {"TymeNotRising", kVisco, {{" .01   .1   1   (39)", " .01   .1   .1   (39)"}}, V::Refused, "TYME"},
    // (41) BETA any, TEMPREF and (44) TEMP down to absolute zero.
    {"BetaNegative", kVisco, {{" .113   70   (41)", "-.113   70   (41)"}}, V::Taken},
    {"BetaBeyondSinglePrecision", kVisco, {{" .113   70   (41)", " 1E+39   70   (41)"}}, V::Refused, "BETA",
     "BETA \"1E+39\" is too large"},
    {"TemperaturesAbsoluteZero", kVisco, {{" .113   70   (41)", " .113   -459.67   (41)"}, {" 70   70   (44)", "-459.67   70   (44)"}},
     V::Taken},
    {"TemprefBelowAbsoluteZero", kVisco, {{" .113   70   (41)", " .113   -459.68   (41)"}}, V::Refused, "TEMPREF"},
    {"TempBelowAbsoluteZero", kVisco, {{" 70   70   (44)", "-459.68   70   (44)"}}, V::Refused, "TEMP"},
    // (42) CREEP 1E-10 to 1, not falling.
    {"CreepMost", kVisco, {{" .000105   .000732   .00195   (42)", " .000105   .000732   1   (42)"}}, V::Taken},
    {"CreepBeyondMost", kVisco, {{" .000105   .000732   .00195   (42)", " .000105   .000732   1.1   (42)"}}, V::Refused, "CREEP"},
    {"CreepLeast", kVisco, {{" 1.02E-06   1.21E-06   2.68E-06   (42)", " 1E-10   1.21E-06   2.68E-06   (42)"}}, V::Taken},
    {"CreepBelowLeast", kVisco, {{" 1.02E-06   1.21E-06   2.68E-06   (42)", " 9E-11   1.21E-06   2.68E-06   (42)"}}, V::Refused,
     "CREEP"},
    {"CreepFalling", kVisco, {{" 1.02E-06   1.21E-06   2.68E-06   (42)", " 1.02E-06   1.01E-06   2.68E-06   (42)"}}, V::Refused,
     "CREEP"},
};

INSTANTIATE_TEST_SUITE_P(Viscoelastic, OneRulePerValue, ::testing::ValuesIn(kViscoCases),
                         [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

const ValueCase kDamageCases[] = {
    // (46) NLBT and NLTC at least 0, 12 together at most.
    {"NlbtZero", kDamage, {{" 1  1  (46)", " 0  1  (46)"}, {" 1   (47) LNBT\r\n", ""},
                           {" .0796   3.291   .854   (50) FT1 FT2 FT3\r\n", ""}}, V::Taken},
    {"NltcZero", kDamage, {{" 1  1  (46)", " 1  0  (46)"}, {" 2   (48) LNTC\r\n", ""}, {" 1.365E-09   4.477   (51) FT4 FT5\r\n", ""}},
     V::Taken},
    {"NlbtNegative", kDamage, {{" 1  1  (46)", "-1  1  (46)"}, {" 1   (47) LNBT\r\n", ""},
                               {" .0796   3.291   .854   (50) FT1 FT2 FT3\r\n", ""}}, V::Refused, "NLBT"},
    {"DamageDepthsTwelve", DamageDepths(6, 6), {}, V::Taken},
    {"DamageDepthsThirteen", DamageDepths(7, 6), {}, V::Refused, "NLBT + NLTC"},
    // (47) LNBT a layer with a bottom; (48) LNTC any layer.
    {"LnbtZero", kDamage, {{" 1   (47) LNBT", " 0   (47) LNBT"}}, V::Refused, "LNBT"},
    {"LnbtTheLastLayer", kDamage, {{" 1   (47) LNBT", " 2   (47) LNBT"}}, V::Refused, "LNBT"},
    {"LntcFirstLayer", kDamage, {{" 2   (48) LNTC", " 1   (48) LNTC"}}, V::Taken},
    {"LntcZero", kDamage, {{" 2   (48) LNTC", " 0   (48) LNTC"}}, V::Refused, "LNTC"},
    {"LntcBeyondTheLayers", kDamage, {{" 2   (48) LNTC", " 3   (48) LNTC"}}, V::Refused, "LNTC"},
    // (49) TNLR at least 0.
    {"TnlrZero", kDamage, {{" 50000   (49)", " 0   (49)"}}, V::Taken},
    {"TnlrHuge", kDamage, {{" 50000   (49)", " 1E+38   (49)"}}, V::Taken},
    {"TnlrNegative", kDamage, {{" 50000   (49)", "-1   (49)"}}, V::Refused, "TNLR"},
    // (50) FT1 1E-20 to 1E+20, FT2 and FT3 0 to 10; (51) FT4 1E-20 to 1E+20, FT5 0 to 10.
    {"Ft1Least", kDamage, {{" .0796   3.291   .854   (50)", " 1E-20   3.291   .854   (50)"}}, V::Taken},
    {"Ft1BelowLeast", kDamage, {{" .0796   3.291   .854   (50)", " 9E-21   3.291   .854   (50)"}}, V::Refused, "FT1"},
    {"Ft2Zero", kDamage, {{" .0796   3.291   .854   (50)", " .0796   0   .854   (50)"}}, V::Taken},
    {"Ft2BeyondMost", kDamage, {{" .0796   3.291   .854   (50)", " .0796   10.001   .854   (50)"}}, V::Refused, "FT2"},
    {"Ft3Zero", kDamage, {{" .0796   3.291   .854   (50)", " .0796   3.291   0   (50)"}}, V::Taken},
    {"Ft3Negative", kDamage, {{" .0796   3.291   .854   (50)", " .0796   3.291   -.001   (50)"}}, V::Refused, "FT3"},
    {"Ft4BeyondMost", kDamage, {{" 1.365E-09   4.477   (51)", " 1.1E+20   4.477   (51)"}}, V::Refused, "FT4"},
    {"Ft5Most", kDamage, {{" 1.365E-09   4.477   (51)", " 1.365E-09   10   (51)"}}, V::Taken},
    {"Ft5BeyondMost", kDamage, {{" 1.365E-09   4.477   (51)", " 1.365E-09   10.001   (51)"}}, V::Refused, "FT5"},
};

INSTANTIATE_TEST_SUITE_P(Damage, OneRulePerValue, ::testing::ValuesIn(kDamageCases),
                         [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

// The small data sets themselves are saved byte for byte as they are read.
TEST(OneRulePerValueDataSets, AreSavedAsRead) {
  for (const std::string* data : {&kElastic, &kAxles, &kNonlinear, &kVisco, &kDamage}) {
    const EditorOutcome editor = Edit(*data);
    ASSERT_EQ(editor.refusal, std::nullopt) << *data;
    EXPECT_EQ(editor.saved, *data);
  }
}

}  // namespace
}  // namespace pave
