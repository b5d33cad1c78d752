// A title is any text on its line: typed into either editor's General form with numbers, a record's
// mark or a double quote at its start, it is saved, read back by File Old as it was typed, and the
// analysis program runs under it to a normal end with the title in its report.
#include "editors_fixture.h"
#include "layered_analysis/run_driver.h"
#include "layered_editor/layered_kinds.h"
#include "slab_analysis/slab_driver.h"
#include "slab_editor/slab_kinds.h"

namespace pave::testing {
namespace {

struct TitleCase {
  const char* name;
  bool layered;  // PELDRANE and MORVELIN on LAY1, or else CORVISTA and BRUNTOLA on SLA3
  std::string typed;
};
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

class TitleRoundTripTest : public EditorsTest, public ::testing::WithParamInterface<TitleCase> {
 protected:
  const char* Editor() const { return GetParam().layered ? kind::kLayeredEditor : kind::kSlabEditor; }
  const std::string& Title() const { return GetParam().layered ? gLayeredTITLE(1) : gSlabTITLE(1); }
};

TEST_P(TitleRoundTripTest, IsSavedReadBackAndAnalysedAsTyped) {
  const TitleCase& c = GetParam();
  const std::string name = c.layered ? "LAY1" : "SLA3";
  OpenExample(Editor(), name);
  Menu(Editor(), "mnuGeneral");
  const char* form = c.layered ? kind::kLayeredGeneral : kind::kSlabGeneral;
  Fill(form, c.layered ? "txtTitle1" : "txtTitle", c.typed);
  Press(form, "cmdOk");
  ASSERT_FALSE(platform_.windows.IsLoaded(form)) << ::testing::PrintToString(platform_.messages.Texts());
  Press(Editor(), "cmdSave");
  const std::string saved = FileText(data_dir + name + ".DAT");
  EXPECT_NE(saved.find("\r\n" + c.typed + "\r\n"), std::string::npos) << saved;
  ExitWithout(Editor());

  OpenFile(Editor(), name);
  EXPECT_EQ(Title(), c.typed) << ::testing::PrintToString(platform_.messages.Texts());
  ExitWithout(Editor());

  RecordingHost host;
  const RunEnd end = c.layered ? layered::RunMorvelin(data_dir + name, host)
                               : slab::RunSlabProgram(data_dir + name, slab::kBruntola, host);
  EXPECT_EQ(end, RunEnd::Normal) << ::testing::PrintToString(host.messages);
  EXPECT_NE(FileText(data_dir + name + ".TXT").find("TITLE -" + c.typed + "\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Titles, TitleRoundTripTest,
    ::testing::Values(TitleCase{"NumberAndRecordMarkLayered", true, "12 (5) cm layers"},
                      TitleCase{"NumberAndRecordMarkSlab", false, "2 (3) layers"},
                      TitleCase{"ARecordLineLayered", true, "1  0  1  1  (3) MATL NDAMA NPY NLG"},
                      TitleCase{"ARecordLineSlab", false, "1  0  1  1  (3) NFOUND NDAMA NPY NLG"},
                      TitleCase{"QuoteAtTheStartLayered", true, "\"Runway 09\" section B"},
                      TitleCase{"QuoteAtTheStartSlab", false, "\"Runway 09\" section B"},
                      TitleCase{"ANumberAloneSlab", false, "2024"}),
    [](const ::testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave::testing
