// Every count and code of every parameter form of both editors, typed with a fraction into an
// example opened with File Old, as a user types it: OK refuses it in the words of every form and
// grid ("NLG should be a whole number."), the form stays open on the box with the text as typed, and
// once the form is closed the example is saved byte for byte. Rounding would have taken SLA4's NLG
// of 2.5 as 2 and dropped load group 3 from the file without a word.
#include "editors_fixture.h"
#include "layered_editor/layered_kinds.h"
#include "slab_editor/slab_kinds.h"

namespace pave::testing {
namespace {

struct FractionCase {
  const char* name;
  const char* editor;
  const char* example;
  const char* form;
  const char* box;
  const char* field;
  const char* typed;   // a fraction inside the count's range, so that only its fraction is refused
  const char* message = nullptr;   // the refusal, where it is not that the field be a whole number
};
void PrintTo(const FractionCase& c, std::ostream* os) { *os << c.name; }

constexpr const char* kLayered = kind::kLayeredEditor;
constexpr const char* kSlab = kind::kSlabEditor;

// LAY6 has nonlinear and viscoelastic layers and a damage analysis; SLA4 a damage analysis with
// three load groups.
const FractionCase kCases[] = {
    {"LayeredMatl", kLayered, "LAY6", kind::kLayeredGeneral, "txtMatl", "MATL", "3.5"},
    {"LayeredNdama", kLayered, "LAY6", kind::kLayeredGeneral, "txtNdama", "NDAMA", "1.5"},
    {"LayeredNpy", kLayered, "LAY6", kind::kLayeredGeneral, "txtNpy", "NPY", "1.5"},
    {"LayeredNlg", kLayered, "LAY6", kind::kLayeredGeneral, "txtNlg", "NLG", "2.5"},
    {"LayeredNl", kLayered, "LAY6", kind::kLayeredGeneral, "txtNl", "NL", "2.5"},
    {"LayeredNz", kLayered, "LAY6", kind::kLayeredGeneral, "txtNz", "NZ", "0.5"},
    {"LayeredIcl", kLayered, "LAY6", kind::kLayeredGeneral, "txtIcl", "ICL", "80.5"},
    {"LayeredNstd", kLayered, "LAY6", kind::kLayeredGeneral, "txtNstd", "NSTD", "8.5"},
    {"LayeredNbond", kLayered, "LAY6", kind::kLayeredGeneral, "txtNbond", "NBOND", "0.5"},
    {"LayeredNlbt", kLayered, "LAY6", kind::kLayeredGeneral, "txtNlbt", "NLBT", "1.5"},
    {"LayeredNltc", kLayered, "LAY6", kind::kLayeredGeneral, "txtNltc", "NLTC", "0.5"},
    {"LayeredNunit", kLayered, "LAY6", kind::kLayeredGeneral, "txtNunit", "NUNIT", "0.5"},
    {"NonlinearNolay", kLayered, "LAY6", kind::kNonlinearGeneral, "txtNolay", "NOLAY", "1.5"},
    {"NonlinearItenol", kLayered, "LAY6", kind::kNonlinearGeneral, "txtItenol", "ITENOL", "14.5"},
    {"ViscoNvl", kLayered, "LAY6", kind::kViscoGeneral, "txtNvl", "NVL", "0.5"},
    {"ViscoNtyme", kLayered, "LAY6", kind::kViscoGeneral, "txtNtyme", "NTYME", "5.5"},

    {"SlabNfound", kSlab, "SLA4", kind::kSlabGeneral, "txtNfound", "NFOUND", "1.5"},
    {"SlabNdama", kSlab, "SLA4", kind::kSlabGeneral, "txtNdama", "NDAMA", "0.5"},
    {"SlabNpy", kSlab, "SLA4", kind::kSlabGeneral, "txtNpy", "NPY", "1.5"},
    {"SlabNlg", kSlab, "SLA4", kind::kSlabGeneral, "txtNlg", "NLG", "2.5"},
    {"SlabNlayer", kSlab, "SLA4", kind::kSlabGeneral, "txtNlayer", "NLAYER", "1.5"},
    {"SlabNbond", kSlab, "SLA4", kind::kSlabGeneral, "txtNbond", "NBOND", "0.5"},
    {"SlabNslab", kSlab, "SLA4", kind::kSlabGeneral, "txtNslab", "NSLAB", "1.5"},
    {"SlabNjoint", kSlab, "SLA4", kind::kSlabGeneral, "txtNjoint", "NJOINT", "0.5"},
    {"SlabNnck", kSlab, "SLA4", kind::kSlabGeneral, "txtNnck", "NNCK", "1.5"},
    {"SlabNprint", kSlab, "SLA4", kind::kSlabGeneral, "txtNprint", "NPRINT", "2.5"},
    {"SlabNsx", kSlab, "SLA4", kind::kSlabGeneral, "txtNsx", "NSX", "0.5"},
    {"SlabNsy", kSlab, "SLA4", kind::kSlabGeneral, "txtNsy", "NSY", "8.5"},
    {"SlabMdpo", kSlab, "SLA4", kind::kSlabGeneral, "txtMdpo", "MDPO", "0.5"},
    {"SlabNat1", kSlab, "SLA4", kind::kSlabGeneral, "TxtNat1", "NAT1", "0.5"},
    {"SlabNat2", kSlab, "SLA4", kind::kSlabGeneral, "txtNat2", "NAT2", "0.5"},
    {"SlabNunit", kSlab, "SLA4", kind::kSlabGeneral, "txtNunit", "NUNIT", "0.5"},
    {"CurlingNotcon", kSlab, "SLA4", kind::kCurling, "txtNotCon", "NOTCON", "1.5"},
    {"CurlingNgap", kSlab, "SLA4", kind::kCurling, "txtNgap", "NGAP", "1.5"},
    // INPUT is 0 or 1 (NTEMP and NWT take any value: a code but 0 says yes).
    {"CurlingInput", kSlab, "SLA4", kind::kCurling, "txtInput", "INPUT", "0.5",
     "INPUT should be 0 or 1: any other code would take the gaps of the problem before but not its precompressions"},
    {"CurlingNcycle", kSlab, "SLA4", kind::kCurling, "txtNcycle", "NCYCLE", "9.5"},
};

class FormCountFractions : public EditorsTest, public ::testing::WithParamInterface<FractionCase> {
 protected:
  void Open(const std::string& form) {
    if (form == kind::kLayeredGeneral) {
      Menu(kLayered, "mnuGeneral");
    } else if (form == kind::kNonlinearGeneral) {
      Menu(kLayered, "mnuNonlinear");
      Menu(kind::kNonlinearMenu, "mnuGeneral");
    } else if (form == kind::kViscoGeneral) {
      Menu(kLayered, "mnuViscoelastic");
      Menu(kind::kViscoMenu, "mnuGeneral");
    } else if (form == kind::kSlabGeneral) {
      Menu(kSlab, "mnuGeneral");
    } else if (form == kind::kCurling) {
      Menu(kSlab, "mnuCurling");
    }
  }
};

TEST_P(FormCountFractions, IsRefusedAndNothingIsLost) {
  const FractionCase& c = GetParam();
  OpenExample(c.editor, c.example);
  Open(c.form);
  ASSERT_TRUE(platform_.windows.IsLoaded(c.form)) << ::testing::PrintToString(platform_.messages.Texts());
  Fill(c.form, c.box, c.typed);
  Press(c.form, "cmdOk");

  ASSERT_FALSE(platform_.messages.Texts().empty());
  EXPECT_EQ(platform_.messages.Texts().back(), c.message ? c.message : std::string(c.field) + " should be a whole number.");
  ASSERT_TRUE(platform_.windows.IsLoaded(c.form));
  QWidget& form = Window(c.form);
  auto& box = Control<QLineEdit>(form, c.box);
  EXPECT_EQ(form.focusWidget(), &box);
  EXPECT_EQ(box.text().toStdString(), c.typed);

  // The user closes the form and saves: the file is the example as it was.
  form.close();
  ASSERT_FALSE(platform_.windows.IsLoaded(c.form));
  Press(c.editor, "cmdSave");
  EXPECT_EQ(FileText(data_dir + c.example + ".DAT"), ExampleText(c.example))
      << ::testing::PrintToString(platform_.messages.Texts());
}

INSTANTIATE_TEST_SUITE_P(EveryCount, FormCountFractions, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FractionCase>& info) { return std::string(info.param.name); });

// SLA4's NLG typed 2.5, and Save pressed with the General form still open: taking the entries
// refuses them again and nothing is written; the form keeps 2.5 until it is corrected, and then the
// file is saved with its three load groups.
TEST_F(EditorsTest, SlabLoadGroupsWithAFractionAreKeptAsTypedUntilCorrected) {
  OpenExample(kSlab, "SLA4");
  Menu(kSlab, "mnuGeneral");
  Fill(kind::kSlabGeneral, "txtNlg", "2.5");
  Press(kind::kSlabGeneral, "cmdOk");
  EXPECT_EQ(platform_.messages.Texts().back(), "NLG should be a whole number.");

  const std::string path = data_dir + "SLA4.DAT";
  WriteFile(path, "not written\r\n");
  platform_.messages.QueueAnswer(MessageAnswer::Yes);   // take the form's entries before the save
  Press(kSlab, "cmdSave");
  EXPECT_EQ(platform_.messages.Texts().back(), "NLG should be a whole number.");
  EXPECT_EQ(FileText(path), "not written\r\n");
  ASSERT_TRUE(platform_.windows.IsLoaded(kind::kSlabGeneral));
  EXPECT_EQ(Control<QLineEdit>(Window(kind::kSlabGeneral), "txtNlg").text(), "2.5");
  EXPECT_EQ(gSlabGeneral(1, gen::kNLG), 3);

  Fill(kind::kSlabGeneral, "txtNlg", "3");
  Press(kind::kSlabGeneral, "cmdOk");
  EXPECT_FALSE(platform_.windows.IsLoaded(kind::kSlabGeneral));
  platform_.messages.QueueAnswer(MessageAnswer::Yes);   // over the marker the test put on the disk
  Press(kSlab, "cmdSave");
  EXPECT_EQ(FileText(path), ExampleText("SLA4")) << ::testing::PrintToString(platform_.messages.Texts());
}

}  // namespace
}  // namespace pave::testing
