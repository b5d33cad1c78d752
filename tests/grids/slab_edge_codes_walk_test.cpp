// A walk through CORVISTA's forms on a file whose codes stand at their edges (a damage code taken as
// 2, a weight code taken as 1, curling code -1, printout code 2, the editor's own codes beyond 1 and
// 2): every form shows the values as the file holds them, the tables show the columns the programs
// use (the unit weight for any weight code but 0, the fatigue coefficients for a damage code taken
// as 2), each OK is taken, and the file saved runs to the report of the file opened.
#include "editors_fixture.h"
#include "slab_analysis/slab_driver.h"
#include "slab_editor/slab_kinds.h"

namespace pave::testing {
namespace {

constexpr const char* kSlab = kind::kSlabEditor;

class SlabEdgeCodesWalk : public EditorsTest {};

// SLA4 with codes at their edges.
std::string EdgeCodes() {
  std::string text = ExampleText("SLA4");
  const auto change = [&text](const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
  };
  change(" 1  1  2  3  (3)", " 1  4  2  3  (3)");
  change(" 1  1  0  0  3  0  0  0  0  1  0  0  0  9  0  0  1  2  2 (6)",
         " 1  1  0  0  3  0  0  -1  2  1  0  0  0  9  2  0  5  40000  -3 (6)");
  change(" 0   0   0   0   (8)", " 12   0   11   0   (8)");
  return text;
}

std::string BoxText(QWidget& form, const char* box) { return Control<QLineEdit>(form, box).text().toStdString(); }

TEST_F(SlabEdgeCodesWalk, ShowsWhatTheFileHoldsAndSavesWhatItShowed) {
  WriteFile(data_dir + "EDGES.DAT", EdgeCodes());
  OpenFile(kSlab, "EDGES");
  ASSERT_TRUE(platform_.messages.Texts().empty()) << ::testing::PrintToString(platform_.messages.Texts());

  Menu(kSlab, "mnuGeneral");
  EXPECT_EQ(BoxText(Window(kind::kSlabGeneral), "txtNdama"), "4");
  EXPECT_EQ(BoxText(Window(kind::kSlabGeneral), "txtMdpo"), "2");
  SavePng(kind::kSlabGeneral, "edge_codes_general.png");
  // A bond code of 2 is refused at the form, saying why; the code typed back is taken.
  Fill(kind::kSlabGeneral, "txtNbond", "2");
  Press(kind::kSlabGeneral, "cmdOk");
  ASSERT_TRUE(platform_.windows.IsLoaded(kind::kSlabGeneral));
  ASSERT_FALSE(platform_.messages.Texts().empty());
  EXPECT_NE(platform_.messages.Texts().back().find("NBOND should be 0 or 1: any other code would bond"), std::string::npos)
      << platform_.messages.Texts().back();
  Fill(kind::kSlabGeneral, "txtNbond", "0");
  Press(kind::kSlabGeneral, "cmdOk");
  ASSERT_FALSE(platform_.windows.IsLoaded(kind::kSlabGeneral)) << ::testing::PrintToString(platform_.messages.Texts());

  Menu(kSlab, "mnuCurling");
  EXPECT_EQ(BoxText(Window(kind::kCurling), "txtNtemp"), "-1");
  EXPECT_EQ(BoxText(Window(kind::kCurling), "txtNwt"), "2");
  SavePng(kind::kCurling, "edge_codes_curling.png");
  Press(kind::kCurling, "cmdOk");
  ASSERT_FALSE(platform_.windows.IsLoaded(kind::kCurling)) << ::testing::PrintToString(platform_.messages.Texts());

  // The unit weight, which a weight code of 2 uses, has its column.
  Menu(kSlab, "mnuSlab");
  Menu(kind::kSlabData, "mnuProperties");
  GridForm& properties = Grid(kind::kGridSlabLayer);
  ASSERT_EQ(properties.grid().Cols(), 5);
  EXPECT_EQ(Cell(properties, 0, 4), "GAMA");
  EXPECT_EQ(Cell(properties, 1, 4), " 150");
  SavePng(kind::kGridSlabLayer, "edge_codes_properties.png");
  ClickOk(properties);
  Press(kind::kSlabData, "cmdOK");

  // The fatigue coefficients, which a damage code taken as 2 uses, have theirs.
  Menu(kSlab, "mnuDamage");
  Menu(kind::kSlabDamage, "mnuFatigue");
  GridForm& fatigue = Grid(kind::kGridSlabLayer);
  ASSERT_EQ(fatigue.grid().Cols(), 4);
  EXPECT_EQ(Cell(fatigue, 1, 2), " 12");
  EXPECT_EQ(Cell(fatigue, 1, 3), " 11");
  SavePng(kind::kGridSlabLayer, "edge_codes_fatigue.png");
  ClickOk(fatigue);
  Press(kind::kSlabDamage, "cmdOk");

  const std::string opened = FileText(data_dir + "EDGES.DAT");
  Press(kSlab, "cmdSave");
  ASSERT_FALSE(platform_.messages.Texts().empty());
  ASSERT_NE(platform_.messages.Texts().back().find(" has been saved"), std::string::npos) << ::testing::PrintToString(platform_.messages.Texts());
  ExitWithout(kSlab);

  // What was saved is what the file held, for the programs.
  RecordingHost host;
  ASSERT_EQ(slab::RunSlabProgram(data_dir + "EDGES", slab::kBruntola, host), RunEnd::Normal)
      << ::testing::PrintToString(host.messages);
  const std::string report = FileText(data_dir + "EDGES.TXT");
  WriteFile(data_dir + "EDGES.DAT", opened);
  ASSERT_EQ(slab::RunSlabProgram(data_dir + "EDGES", slab::kBruntola, host), RunEnd::Normal);
  EXPECT_EQ(report, FileText(data_dir + "EDGES.TXT"));
}

}  // namespace
}  // namespace pave::testing
