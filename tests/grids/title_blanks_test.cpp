// A title line with blanks around it is read by File Old without them, as every reader takes it: the
// General form of either editor shows the title alone, and Save writes it so.
#include "editors_fixture.h"
#include "layered_editor/layered_kinds.h"
#include "slab_editor/slab_kinds.h"

namespace pave::testing {
namespace {

struct BlanksCase {
  const char* name;
  bool layered;  // PELDRANE on LAY1, or else CORVISTA on SLA3
  const char* line;
};
void PrintTo(const BlanksCase& c, std::ostream* os) { *os << c.name; }

class TitleBlanksTest : public EditorsTest, public ::testing::WithParamInterface<BlanksCase> {};

TEST_P(TitleBlanksTest, AreNotReadIntoTheGeneralForm) {
  const BlanksCase& c = GetParam();
  const std::string example = c.layered ? "LAY1" : "SLA3";
  const char* editor = c.layered ? kind::kLayeredEditor : kind::kSlabEditor;
  std::string text = ExampleText(example);
  const std::size_t title = text.find("\r\n") + 2;
  text.replace(title, text.find("\r\n", title) - title, c.line);
  WriteFile(data_dir + example + ".DAT", text);
  OpenFile(editor, example);
  Menu(editor, "mnuGeneral");
  const char* form = c.layered ? kind::kLayeredGeneral : kind::kSlabGeneral;
  EXPECT_EQ(Control<QLineEdit>(Window(form), c.layered ? "txtTitle1" : "txtTitle").text().toStdString(), "Runway 09");
  Press(form, "cmdOk");
  Press(editor, "cmdSave");
  EXPECT_NE(FileText(data_dir + example + ".DAT").find("\r\nRunway 09\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Titles, TitleBlanksTest,
    ::testing::Values(BlanksCase{"BlanksLayered", true, "  Runway 09  "}, BlanksCase{"BlanksSlab", false, "  Runway 09  "},
                      BlanksCase{"TabsSlab", false, "\tRunway 09\t "}),
    [](const ::testing::TestParamInfo<BlanksCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave
