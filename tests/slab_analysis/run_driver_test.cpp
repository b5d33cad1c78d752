// The run driver and the input checks: file names, line ends, stops with their messages and exit
// statuses, the texts of the two builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <fstream>

#include "common/data_file_name.h"
#include "slab_analysis/fatigue.h"
#include "slab_analysis/liquid_contact.h"
#include "slab_analysis/slab_driver.h"
#include "slab_run_support.h"
#include "support/file_text.h"
#include "support/test_paths.h"

namespace pave::slab::testing {
namespace {

namespace fs = std::filesystem;

SlabFile Small() {
  SlabFile f;
  f.xs = {0, 20, 40, 60};
  f.ys = {0, 20, 40};
  f.areas.push_back({1, 10, 30, 10, 30, 50});
  return f;
}

// Writes the small slab under a lower-case .dat name and checks that the caption shows the path
// without its extension and that the upper-case .TXT and .SLA outputs appear beside it.
TEST(RunDriverTest, FileNamesCaptionAndCaseOfTheExtension) {
  const fs::path dir = TestDir("names");
  {
    // Binary mode keeps the CRLF line ends that Text() produces, so the program reads the bytes
    // exactly as built.
    std::ofstream out(dir / "slab1.dat", std::ios::binary);
    out << Small().Text();
  }
  RecordingHost host;
  const std::string base = (dir / "slab1").string();
  EXPECT_EQ(RunSlabProgram(base + ".dat", kBruntola, host), RunEnd::Normal);
  EXPECT_EQ(host.captions.back(), "BRUNTOL - " + base);
  EXPECT_TRUE(fs::exists(base + ".TXT"));
  EXPECT_TRUE(fs::exists(base + ".SLA"));
  EXPECT_EQ(host.messages.back(), "Please click the OK button to exit.");
  // As these two checks show, BaseName strips only an exact upper-case ".DAT"; a mixed-case ".Dat"
  // stays part of the name.
  EXPECT_EQ(BaseName("A.Dat"), "A.Dat");
  EXPECT_EQ(BaseName("A.DAT"), "A");
}

// Drops every '\r' to build an LF-only copy of the same data, which must give the same report and
// graph.
TEST(RunDriverTest, LfAndCrLfFilesGiveTheSameReport) {
  const std::string crlf = Small().Text();
  std::string lf;
  for (char c : crlf)
    if (c != '\r') lf += c;
  RunResult a = RunText(crlf, "crlf"), b = RunText(lf, "lf");
  ASSERT_EQ(a.end, RunEnd::Normal);
  ASSERT_EQ(b.end, RunEnd::Normal);
  // The report quotes its own file name, so the name is swapped before the two reports are
  // compared.
  EXPECT_EQ(Replace(a.report, "crlf", "lf"), b.report);
  EXPECT_EQ(a.graph, b.graph);
}

// Each case breaks one rule of the input and checks the run's end status and the start of its
// first message.
TEST(RunDriverTest, StopsShowTheirMessageAndEndWithTheRightStatus) {
  struct Case {
    const char* name;
    std::string text;
    RunEnd end;
    const char* message;  // start of the first message
  };
  const std::string good = Small().Text();
  SlabFile badNode = Small();
  // Small() has a 4 x 3 grid, so 12 nodes; listing node 13 out of contact must name record (17).
  badNode.notcon = {3, 13};
  SlabFile badCheck = Small();
  badCheck.nnck = 0;
  SlabFile outside = Small();
  // The area runs from x 50 to 70, but the grid ends at x 60.
  outside.areas = {{1, 50, 70, 0, 10, 5}};
  SlabFile otherSlab = Small();
  // Small() defines only slab 1, so a loaded area on slab 2 is refused.
  otherSlab.areas = {{2, 0, 10, 0, 10, 5}};
  SlabFile tooMany = Small();
  // 121 nodal forces are enough to exceed the count that record (13) allows.
  for (int i = 0; i < 121; ++i) tooMany.forces.push_back({1, 1});
  // A file cut at half its length is not an input stop but a DataError with the generic not-found
  // text.
  for (const Case& c : {
           Case{"comma", Replace(good, "TEST SLAB", "SLAB A, TEST"), RunEnd::InputStop,
                "No comma should be used for TITLE"},
           Case{"record4", Replace(good, "(4) NSLAB NJOINT", "(4) NSLAB"), RunEnd::InputStop,
                "FILE IS WRONG AND DOES NOT FIT WITH BRUNTOLA FORMAT"},
           Case{"node17", badNode.Text(), RunEnd::InputStop, "NODE 13 OF RECORD (17) NODNC (LINE "},
           Case{"nnck", badCheck.Text(), RunEnd::InputStop, "NODE 0 OF RECORD (6) NNCK (LINE "},
           Case{"outside", outside.Text(), RunEnd::InputStop, "LOADED AREA 1 OF LOAD GROUP 1 IN RECORD (15)"},
           Case{"slab2", otherSlab.Text(), RunEnd::InputStop, "SLAB NO. 2 OF LOADED AREA 1"},
           Case{"forces", tooMany.Text(), RunEnd::InputStop, "THE NUMBER OF NODAL FORCES (NCNF) (LINE "},
           Case{"truncated", good.substr(0, good.size() / 2), RunEnd::DataError, "File not found or data error\nIn "},
       }) {
    RunResult r = RunText(c.text, c.name);
    EXPECT_EQ(r.end, c.end) << c.name;
    ASSERT_FALSE(r.host.messages.empty()) << c.name;
    // rfind(message, 0) returns 0 only when the message starts with the expected text.
    EXPECT_EQ(r.host.messages.front().rfind(c.message, 0), 0u) << c.name << ": " << r.host.messages.front();
  }
}

// The two blanks before each number in the expected texts are part of the message format and are
// compared exactly.
TEST(RunDriverTest, LimitMessagesKeepTheBlanksAroundTheirNumber) {
  // Builds an nx x ny grid spaced 10 apart, keeping Small()'s loaded area and other records.
  auto grid = [](int nx, int ny) {
    SlabFile f = Small();
    f.xs.clear();
    f.ys.clear();
    for (int i = 0; i < nx; ++i) f.xs.push_back(10.0f * i);
    for (int j = 0; j < ny; ++j) f.ys.push_back(10.0f * j);
    return f;
  };
  SlabFile xs = grid(61, 2);
  // 30 x 15 = 450 nodes, over the limit of 420.
  SlabFile nodes = grid(30, 15);
  // 20 x 21 = 420 nodes, exactly at the node limit, but (20 - 1) x (21 - 1) = 380 elements, over
  // the 360 allowed; so only the element message fires.
  SlabFile elements = grid(20, 21);
  SlabFile nsx = Small();
  nsx.nodsx.assign(51, 1);
  SlabFile areas = Small();
  areas.areas.assign(25, {1, 0, 10, 0, 10, 5});
  struct Case {
    const char* name;
    SlabFile file;
    const char* message;
  };
  for (const Case& c : {
           Case{"xs", xs, "THE TOTAL NUMBER OF X COORDINATES (LINE 5) IS  61 WHICH IS GREATER THAN THE MAXIMUM OF 60"},
           Case{"nodes", nodes, "THE TOTAL NUMBER OF NODES IS  450 WHICH IS GREATER THAN THE LIMIT OF 420"},
           Case{"elements", elements, "THE TOTAL NUMBER OF ELEMENTS IS  380 WHICH IS GREATER THAN THE LIMIT OF 360"},
           Case{"nsx", nsx, "THE TOTAL NUMBER OF NODES ON THE X AXIS OF SYMMETRY (NSX) (LINE 6) IS  51 WHICH IS GREATER"},
           Case{"areas", areas, "THE TOTAL NUMBER OF LOADED AREAS (NUDL) (LINE 11) IS  25 WHICH IS GREATER THAN THE MAXIMUM OF 24"},
       }) {
    RunResult r = RunText(c.file.Text(), c.name);
    EXPECT_EQ(r.end, RunEnd::InputStop) << c.name;
    ASSERT_FALSE(r.host.messages.empty()) << c.name;
    EXPECT_EQ(r.host.messages.front().rfind(c.message, 0), 0u) << c.name << ": " << r.host.messages.front();
  }
}

TEST(RunDriverTest, TheLargeBuildsOwnTexts) {
  // A missing file is told alike in both builds, with the file's name; the advice to use the large
  // build comes only from BRUNTOLA, and only when the work array is too small (the foundation step
  // here finds it so).
  for (const SlabVariant& v : {kBruntola, kLarge}) {
    RecordingHost host;
    // The path has no extension; the message names it with ".DAT" appended.
    const fs::path none = TestDir(v.large ? "nofile_large" : "nofile") / "NONE";
    EXPECT_EQ(RunSlabProgram(none.string(), v, host), RunEnd::DataError);
    EXPECT_EQ(host.messages.back(), "File not found or data error\n" + none.string() + ".DAT does not exist.");

    const fs::path dir = TestDir(v.large ? "storage_large" : "storage");
    fs::copy_file(fs::path(PAVE_SOURCE_DIR) / "examples/SLA3.DAT", dir / "SLA3.DAT");
    SlabExtensions ext = DefaultSlabExtensions();
    // The storage part needs the solid or layered foundation step, so it is skipped when the
    // extensions lack it.
    if (!ext.HasSolidLayered()) continue;
    // Replacing the step with one that throws StorageError forces the work-array message without
    // needing a truly large problem.
    ext.SolSti = [](SlabRun&) { throw StorageError("SK beyond the work array"); };
    RecordingHost full;
    EXPECT_EQ(RunSlabProgram((dir / "SLA3").string(), v, full, ext), RunEnd::DataError);
    // The message ends with the variant's own nstore, so each build reports its own array size.
    const std::string needs = "\nThe problem needs more storage than the work array of " +
                              std::to_string(v.nstore) + " values holds.";
    EXPECT_EQ(full.messages.back(), (v.large ? "File not found or data error"
                                             : "File not found, data error or insufficient memory.  You may want to "
                                               "use BRUNTOLA LARGE RAM.") +
                                        needs);
  }
  RecordingHost host;
  RunResult ok = RunText(Small().Text(), "large_ok", kLarge);
  ASSERT_EQ(ok.end, RunEnd::Normal);
  // The large build's last shown text must point the user to the editor button.
  EXPECT_NE(ok.host.shown.back().find(".  YOY CAN CLICK THE EDITOR BUTTON TO OPEN THE FILE FOR INSPECTION."),
            std::string::npos);
  // Same results as the small build.
  RunResult small = RunText(Small().Text(), "large_ok");
  // The large build must print the same stress table as the small build for the same data.
  EXPECT_EQ(StressTable(small.report), StressTable(ok.report));
}

TEST(RunDriverTest, ContactCyclesWithoutALimitEndWhenTheContactSettles) {
  // Curling with partial contact and no cycle limit (NCYCLE = 0).
  SlabFile f;
  // A 7 x 7 grid spaced 12 apart gives a 72 x 72 in. slab.
  f.xs = f.ys = {0, 12, 24, 36, 48, 60, 72};
  f.ntemp = 1;
  f.temp = 20;
  f.ct = 5e-6f;
  f.nwt = 1;
  f.gama = 150;
  f.ncycle = 0;
  f.k = 200;
  f.nnck = 49;
  f.areas.clear();
  RunResult r = RunText(f.Text(), "ncycle0");
  EXPECT_EQ(r.end, RunEnd::Normal);
  // The reactions must carry the slab's weight: 150 pcf / 1728 = 0.0868 lb/in^3, times 8 in.,
  // times 72 x 72 in^2 = 3600 lb.
  EXPECT_NEAR(NumberAfter(r.report, "SUM OF REACTIONS (SUBSUM) = "), 150.0 / 1728 * 8 * 72 * 72, 2.0);
}

TEST(FatigueTest, CrackingIndexAndDesignLifeFollowTheMaximumStress) {
  SlabFile f = Small();
  f.ndama = 1;
  // A pressure of 95 drives the stress high enough for the ratio checked below to reach 0.45.
  f.areas = {{1, 10, 30, 10, 30, 95}};
  RunResult r = RunText(f.Text(), "fatigue");
  ASSERT_EQ(r.end, RunEnd::Normal);
  const double smax = NumberAfter(r.report, "MAXIMUM STRESS (SMAX) IN LAYER 1  IS");
  // The stress ratio is |SMAX| over 600, kept as float as the program computes it.
  const float sr = static_cast<float>(std::fabs(smax) / 600);
  // Below a ratio of 0.45 AllowedRepetitions gives no value (see PcaCriteriaAndUserCoefficients),
  // so the index below would be undefined.
  ASSERT_GE(sr, 0.45f);
  // The expected index is 1000 repetitions over the repetitions allowed at this ratio.
  const double ci = 1000 / *AllowedRepetitions(1, sr, 0, 0);
  EXPECT_NEAR(NumberAfter(r.report, "CRACKING INDEX (CI) FOR LAYER 1 IS"), ci, 1e-3 * ci);
  EXPECT_NEAR(NumberAfter(r.report, "DESIGN LIFE (DL) IN YEARS ="), 1 / ci, 0.01 + 1e-3 / ci);
}

// SLA4 with a second slab layer (the modulus of rupture of layer 2 at `pmr2`, its thickness and
// modulus as given): the slab's design life, the graph file's last value, is the smaller of the two
// layers' lives, each the reciprocal of its printed sum of cracking indexes (1000 years without damage).
struct TwoLayerCase {
  const char* name;
  const char* pmr2;
  const char* t2;
  const char* ym2;
};
// Lets gtest print the case by its name instead of its raw bytes.
void PrintTo(const TwoLayerCase& c, std::ostream* os) { *os << c.name; }

class TwoSlabLayers : public ::testing::TestWithParam<TwoLayerCase> {};

TEST_P(TwoSlabLayers, HaveTheSmallerLifeOfTheTwo) {
  const TwoLayerCase& c = GetParam();
  std::string data = pave::testing::ExampleText("SLA4");
  // Raises the first field of record (6), NLAYER, from 1 to 2.
  data = Replace(data, " 1  1  0  0  3  0  0", " 2  1  0  0  3  0  0");
  // Puts layer 2's modulus of rupture in place of PMR(2) = 0.
  data = Replace(data, " 0  150   0   600   0   .000005", std::string(" 0  150   0   600   ") + c.pmr2 + "   .000005");
  // Appends layer 2's thickness, a Poisson ratio of .2 and its modulus after layer 1's T, PR and
  // YM in record (10).
  data = Replace(data, " 8   .15   4000000   (10)", std::string(" 8   .15   4000000   ") + c.t2 + "   .2   " + c.ym2 + "   (10)");
  for (const SlabVariant& v : {kBruntola, kLarge}) {
    SCOPED_TRACE(v.large ? "large" : "BRUNTOLA");
    const RunResult r = RunText(data, std::string("two_layers_") + c.name, v);
    ASSERT_EQ(r.end, RunEnd::Normal) << (r.host.messages.empty() ? "" : r.host.messages.front());
    double life[3] = {};
    for (int L = 1; L <= 2; ++L) {
      const std::string label = "FOR LAYER " + std::to_string(L) + " SUM OF CRACKING INDEX (SUMCI) =";
      const std::size_t at = r.report.find(label);
      ASSERT_NE(at, std::string::npos) << label;
      const double sum = std::stod(r.report.substr(at + label.size()));
      // A zero sum of cracking indexes stands for no damage, which the program reports as 1000
      // years.
      life[L] = sum == 0 ? 1000 : 1 / sum;
    }
    // The layers' lives are far apart, so that the one taken is told.
    EXPECT_GT(std::max(life[1], life[2]), 5 * std::min(life[1], life[2]));
    // Trims trailing blanks and line ends, so that the last line holds the slab's design life.
    const std::string graph = r.graph.substr(0, r.graph.find_last_not_of(" \r\n") + 1);
    const double taken = std::stod(graph.substr(graph.find_last_of('\n') + 1));
    // The sums are printed to five digits.
    EXPECT_NEAR(taken, std::min(life[1], life[2]), 1e-4 * taken);
  }
}

INSTANTIATE_TEST_SUITE_P(Lives, TwoSlabLayers,
                         ::testing::Values(TwoLayerCase{"UpperLayerCracks", "300", "4", "1000000"},
                                           TwoLayerCase{"LowerLayerCracks", "250", "4", "4000000"}),
                         [](const ::testing::TestParamInfo<TwoLayerCase>& info) { return std::string(info.param.name); });

TEST(FatigueTest, PcaCriteriaAndUserCoefficients) {
  // The 0.45 ratio is the threshold: just below it, no repetition limit is returned.
  EXPECT_FALSE(AllowedRepetitions(1, 0.4499f, 0, 0));
  ASSERT_TRUE(AllowedRepetitions(1, 0.45f, 0, 0));
  // 0.45 - 0.4325 = 0.0175, and (4.2577 / 0.0175)^3.268 is close to 1e9, hence the tolerance of
  // 1e-6 x 1e9.
  EXPECT_NEAR(*AllowedRepetitions(1, 0.45f, 0, 0), std::pow(4.2577 / (0.45f - 0.4325), 3.268), 1e-6 * 1e9);
  EXPECT_NEAR(*AllowedRepetitions(3, 0.55f, 0, 0), std::pow(10.0, 11.737 - 12.077 * 0.55f), 1e-3);
  // Criterion 2 with the user's coefficients 12 and 10 at a ratio of 0 gives 10^(12 - 10 x 0) =
  // 1e12.
  EXPECT_NEAR(*AllowedRepetitions(2, 0.0f, 12, 10), 1e12, 1);
}

// Beyond the curve's reach: a stress ratio of 1 still allows 10^(11.737 - 12.077) = 0.457
// repetitions, one of 5 allows 10^-48.6 and one of 30 10^-350.6, 0 in double precision; the user's
// coefficients 1 and 100 at a ratio of 1 allow 10^-99.
TEST(FatigueTest, AStressRatioBeyondTheCurveAllowsAlmostNoRepetition) {
  EXPECT_NEAR(*AllowedRepetitions(1, 1.0f, 0, 0), 0.45709, 1e-5);
  EXPECT_NEAR(*AllowedRepetitions(1, 5.0f, 0, 0), std::pow(10.0, 11.737 - 12.077 * 5), 1e-52);
  EXPECT_EQ(*AllowedRepetitions(3, 30.0f, 0, 0), 0.0);
  EXPECT_NEAR(*AllowedRepetitions(2, 1.0f, 1, 100), 1e-99, 1e-104);
}

// The cracking index of n repetitions against N allowed is n / N, infinite where none is allowed, and
// the design life 1 / sum.
TEST(FatigueTest, CrackingIndexAndLife) {
  // 3650 / 0.5 = 7300.
  EXPECT_DOUBLE_EQ(CrackingIndex(3650, 0.5), 7300);
  EXPECT_EQ(CrackingIndex(3650, 0), HUGE_VAL);
  EXPECT_DOUBLE_EQ(CrackingIndex(3650, 1e-37), 3.65e40);
  // No repetitions give an index of 0 even where none is allowed.
  EXPECT_EQ(CrackingIndex(0, 0), 0);
  EXPECT_EQ(CrackingIndex(3650, HUGE_VAL), 0);
  EXPECT_FLOAT_EQ(LifeInYears(0.08f), 12.5f);
  // A zero sum gives the 1000-year life used when there is no damage.
  EXPECT_EQ(LifeInYears(0), 1000);
}

TEST(ContactTest, AZeroCheckNodeDeflectionUsesTheAbsoluteChange) {
  RecordingHost host;
  SlabRun r(kBruntola, host);
  std::ostringstream report;
  // Gives the run an in-memory report stream.
  r.rep = std::make_unique<LineWriter>(report);
  SlabState& s = r.s;
  s.ISOLVE = 0;
  s.IC = 1;
  s.NNCK = 1;
  s.NEWNO(1) = 1;
  // With one check node, a deflection of 0 against an old value of 0.5 changes by 0.5, well over
  // DEL = 0.001, so another iteration is flagged.
  s.F(1) = 0;
  s.FOLD = 0.5f;
  s.DEL = 0.001;
  s.NDAMA = 1;
  DisChe(r);
  EXPECT_EQ(s.ITFLAG, 1);
  s.IC = 3;
  // Old and new are both 0, so the change is 0 and the iteration ends (ITFLAG 0).
  s.FOLD = 0;
  s.F(1) = 0;
  DisChe(r);
  EXPECT_EQ(s.ITFLAG, 0);
}

}  // namespace
}  // namespace pave::slab::testing

namespace pave::slab::testing {
namespace {

TEST(GraphFileTest, RecordsOfOneSlabWithStressResults) {
  RunResult r = RunText(Small().Text(), "graph");
  ASSERT_EQ(r.end, RunEnd::Normal);
  const std::vector<std::string> g = pave::testing::TextLines(r.graph);
  // The input records echoed at the head of the graph file, each with its surrounding blanks.
  const std::vector<std::string> head = {" 1 ", "TEST SLAB", " 0  0  1  1 ", " 1  0 ", " 4  3  0  0  0  0 ",
                                         " 1  0  0  0 ", " 0  20  40  60 ", " 0  20  40 ", " 8  .15  4000000 ", " 1 ",
                                         " 0  0  0  0 ", " 1  10  30  10  30  50 ", " 1 ", " 100 ", " 12  1 "};
  ASSERT_GE(g.size(), head.size() + 5);
  for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(g[i], head[i]) << i;
  // Twelve print nodes, four pairs of stresses per line; then SMAX with its node and NODEOFF, and the
  // four extremes.
  for (std::size_t i = head.size(); i < head.size() + 3; ++i) {
    std::istringstream in(g[i]);
    double v;
    int n = 0;
    while (in >> v) ++n;
    EXPECT_EQ(n, 8) << g[i];
  }
  // The next record holds the SMAX node, SMAX and NODEOFF, which is 0 here.
  std::istringstream rec18(g[head.size() + 3]);
  int node, off;
  double smax;
  ASSERT_TRUE(rec18 >> node >> smax >> off);
  EXPECT_EQ(off, 0);
  EXPECT_NEAR(smax, NumberAfter(r.report, "MAXIMUM STRESS (SMAX) IN LAYER 1  IS"), 0.001 * std::fabs(smax));
  // The last record holds the four extremes as 8 numbers; nothing may follow it.
  std::istringstream rec19(g[head.size() + 4]);
  int n = 0;
  double v;
  while (rec19 >> v) ++n;
  EXPECT_EQ(n, 8);
  EXPECT_EQ(g.size(), head.size() + 5);
}

}  // namespace
}  // namespace pave::slab::testing
