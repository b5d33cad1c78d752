// The slab examples re-created in CORVISTA from File New, every value typed through the real
// parameter forms and grid windows, saved and analysed: the file holds the example's values and the
// report BRUNTOLA writes for it is the example's report.
#include "editors_fixture.h"
#include "slab_analysis/slab_driver.h"
#include "slab_editor/slab_kinds.h"

namespace pave::testing {
namespace {

constexpr const char* kEditor = kind::kSlabEditor;

class SlabEndToEndTest : public EditorsTest {
 protected:
  void NewFile(const std::string& name) {
    OpenEditor(name, main->cmdCorvista);
    Menu(kEditor, "mnuNew");
  }
  // The General form: the title, the sixteen values in the form's order and the options clicked.
  void General(const std::string& title, const std::vector<std::string>& values,
               const std::vector<const char*>& options = {}) {
    Menu(kEditor, "mnuGeneral");
    Fill(kind::kSlabGeneral, "txtTitle", title);
    const char* boxes[] = {"txtNfound", "txtNdama", "txtNpy",  "txtNlg",  "txtNlayer", "txtNbond",
                           "txtNslab",  "txtNjoint", "txtNnck", "txtNprint", "txtNsx",  "txtNsy",
                           "txtMdpo",   "TxtNat1",  "txtNat2", "txtNunit"};
    for (std::size_t i = 0; i < values.size(); ++i) Fill(kind::kSlabGeneral, boxes[i], values[i]);
    for (const char* option : options) Press(kind::kSlabGeneral, option);
    Press(kind::kSlabGeneral, "cmdOk");
  }
  void Curling(const std::vector<std::string>& values) {
    Menu(kEditor, "mnuCurling");
    const char* boxes[] = {"txtNotCon", "txtNgap", "txtInput", "txtNtemp", "txtNwt",
                           "txtNcycle", "txtTemp", "txtCt",    "txtDel",   "txtFmax"};
    for (std::size_t i = 0; i < values.size(); ++i) Fill(kind::kCurling, boxes[i], values[i]);
    Press(kind::kCurling, "cmdOk");
  }
  // One table of the Slab Information form, per slab through the slab chooser where it has one.
  void SlabTable(const char* menu, const std::vector<std::vector<std::string>>& slabs) {
    Menu(kind::kSlabData, menu);
    for (std::size_t s = 0; s < slabs.size(); ++s) {
      Press(kind::kSlabChooser, "cmdSlab" + std::to_string(s + 1));
      Cells(kind::kGridSingle, slabs[s]);
      Ok(kind::kGridSingle);
    }
    Press(kind::kSlabChooser, "cmdOk");
  }
  void Optional(const char* menu, const std::vector<std::string>& values) {
    Menu(kind::kOptional, menu);
    Cells(kind::kGridSingle, values);
    Ok(kind::kGridSingle);
  }
  void SaveAndCompare(const std::string& name) {
    SaveAs(kEditor, name + ".DAT");
    const std::string saved = FileText(data_dir + name + ".DAT");
    ASSERT_FALSE(saved.empty()) << ::testing::PrintToString(platform_.messages.Texts());
    const std::string example = ExampleText(name);
    EXPECT_EQ(FileItems(saved), FileItems(example)) << saved;
    if (std::getenv("PAVE_SHOW_SAVED")) std::cerr << saved;
    // Both runs read from the same path, which the report names.
    RecordingHost host;
    EXPECT_EQ(slab::RunSlabProgram(data_dir + name, slab::kBruntola, host), RunEnd::Normal);
    const std::string report = FileText(data_dir + name + ".TXT");
    EXPECT_FALSE(report.empty());
    WriteFile(data_dir + name + ".DAT", example);
    EXPECT_EQ(slab::RunSlabProgram(data_dir + name, slab::kBruntola, host), RunEnd::Normal);
    EXPECT_EQ(report, FileText(data_dir + name + ".TXT"));
  }
};

TEST_F(SlabEndToEndTest, Example1FromFileNew) {
  NewFile("SLA1");
  General("CURLING OF SLAB WITH FULL CONTACT ON LIQUID FOUNDATION",
          {"0", "0", "1", "1", "1", "0", "1", "0", "49", "0", "7", "7", "0", "0", "0", "0"});
  // The example's slab weighs nothing and has no modulus of rupture: the weight is reached with NWT
  // at 1 and the modulus of rupture through the damage menu (which wants three print nodes), both
  // switched off again afterwards. A damage analysis refuses a modulus of rupture of 0, so the table
  // is opened from the damage form left open while the damage analysis is switched off.
  Curling({"0", "0", "0", "1", "1", "1", "20", ".000005", ".001", "1"});
  General("CURLING OF SLAB WITH FULL CONTACT ON LIQUID FOUNDATION", {"0", "1", "1", "1", "1", "0", "1", "0", "49", "3"});
  Menu(kEditor, "mnuDamage");
  General("CURLING OF SLAB WITH FULL CONTACT ON LIQUID FOUNDATION", {"0", "0", "1", "1", "1", "0", "1", "0", "49", "0"});
  Menu(kind::kSlabDamage, "mnuFatigue");
  Cells(kind::kGridSlabLayer, {"0"});
  Ok(kind::kGridSlabLayer);
  ASSERT_FALSE(platform_.windows.IsLoaded(kind::kGridSlabLayer)) << ::testing::PrintToString(platform_.messages.Texts());
  Press(kind::kSlabDamage, "cmdOk");
  Menu(kEditor, "mnuSlab");
  Menu(kind::kSlabData, "mnuArrangement");
  Cells(kind::kGridMulti, {"7", "7"});
  Ok(kind::kGridMulti);
  SlabTable("mnuXcoordinate", {{"0", "12", "24", "48", "72", "111", "150"}});
  SlabTable("mnuYcoordinate", {{"0", "12", "24", "36", "48", "60", "72"}});
  Menu(kind::kSlabData, "mnuProperties");
  Cells(kind::kGridSlabLayer, {"8", ".15", "4000000", "0"});
  Ok(kind::kGridSlabLayer);
  Press(kind::kSlabData, "cmdOK");
  Curling({"0", "0", "0", "1", "0"});
  Menu(kEditor, "mnuUniform");
  Cells(kind::kGridMainSlab, {"0"});
  Ok(kind::kGridMainSlab);
  Menu(kEditor, "mnuOptional");
  Optional("mnuNsx", {"1", "8", "15", "22", "29", "36", "43"});
  Optional("mnuNsy", {"1", "2", "3", "4", "5", "6", "7"});
  Press(kind::kOptional, "cmdOk");
  Menu(kEditor, "mnuFoundation");
  Cells(kind::kGridMainSlab, {"200", "0"});
  Ok(kind::kGridMainSlab);

  // Data set 2 starts as a copy of data set 1: the same slab on a solid foundation.
  Press(kEditor, "optDataSet2");
  General("CURLING OF SLAB WITH FULL CONTACT ON SOLID FOUNDATION", {"1"});
  Menu(kEditor, "mnuFoundation");
  Fill(kind::kSolid, "txtYms", "15000");
  Fill(kind::kSolid, "txtPrs", ".4");
  Press(kind::kSolid, "cmdOk");
  Press(kEditor, "optDataSet1");
  SaveAndCompare("SLA1");
}

TEST_F(SlabEndToEndTest, Example5FromFileNew) {
  const std::string step1 = "FOUR SLABS ON LAYER FOUNDATION - STEP 1 - CURLING WEIGHT AND GAPS";
  NewFile("SLA5");
  // The modulus of rupture is reached through the damage menu (which wants three print nodes and a
  // y axis of symmetry); all of it is switched off afterwards.
  General(step1, {"2", "2", "1", "1", "1", "0", "4", "4", "8", "3", "0", "1", "0", "0", "0", "0"});
  Menu(kEditor, "mnuDamage");
  Menu(kind::kSlabDamage, "mnuFatigue");
  Cells(kind::kGridSlabLayer, {"650", "0", "0"});
  Ok(kind::kGridSlabLayer);
  Press(kind::kSlabDamage, "cmdOk");
  General(step1, {"2", "0", "1", "1", "1", "0", "4", "4", "8", "0", "0", "0"});
  Curling({"0", "12", "0", "1", "1", "10", "-20", ".000005", ".001", "1"});

  Menu(kEditor, "mnuSlab");
  Menu(kind::kSlabData, "mnuArrangement");
  Cells(kind::kGridMulti, {"3", "3", "0", "4", "0", "1", "3", "3", "0", "2", "1", "0",
                           "3", "3", "4", "0", "0", "3", "3", "3", "2", "0", "3", "0"});
  Ok(kind::kGridMulti);
  const std::vector<std::string> x = {"0", "90", "180"}, y = {"0", "72", "144"};
  SlabTable("mnuXcoordinate", {x, x, x, x});
  SlabTable("mnuYcoordinate", {y, y, y, y});
  Menu(kind::kSlabData, "mnuProperties");
  Cells(kind::kGridSlabLayer, {"10", ".15", "4000000", "150"});
  Ok(kind::kGridSlabLayer);
  Press(kind::kSlabData, "cmdOK");
  Menu(kEditor, "mnuUniform");
  Cells(kind::kGridMainSlab, {"0"});
  Ok(kind::kGridMainSlab);
  Menu(kEditor, "mnuOptional");
  Optional("mnuNgap", {"1", ".05", "4", ".05", "7", ".05", "19", ".05", "22", ".05", "25", ".05",
                       "12", ".05", "15", ".05", "18", ".05", "30", ".05", "33", ".05", "36", ".05"});
  Press(kind::kOptional, "cmdOk");
  // The layered foundation: Enter on NL opens the table of its layers.
  Menu(kEditor, "mnuFoundation");
  Cells(kind::kGridMainSlab, {"30", "2"});
  Cells(kind::kGridMulti, {"6", "20000", ".3", "5000", ".4"});
  Ok(kind::kGridMulti);
  Ok(kind::kGridMainSlab);
  Menu(kEditor, "mnuJoint");
  ClickCell(Grid(kind::kGridMain), 1, 1);   // the table opens on the line after the last owning line
  const std::vector<std::string> shear = {"5000", "0", "0", "0", "0", "0", "0", "0"};
  const std::vector<std::string> dowels = {"0", "0", "1500000", ".875", "12", ".25", "0", "0"};
  for (const auto* joint : {&shear, &dowels, &shear, &dowels}) Cells(kind::kGridMain, *joint);
  Ok(kind::kGridMain);

  // Data set 2: the same pavement under two wheel loads.
  Press(kEditor, "optDataSet2");
  General("FOUR SLABS ON LAYER FOUNDATION - STEP 2 - WHEEL LOADS",
          {"2", "0", "1", "1", "1", "0", "4", "4", "8", "2", "0", "0", "1", "0", "0", "0"});
  Curling({"0", "0", "1", "0", "0", "10"});
  Menu(kEditor, "mnuUniform");
  Cells(kind::kGridMainSlab, {"2"});   // Enter on NUDL opens the loaded areas
  Cells(kind::kGridMulti, {"1", "170", "180", "67", "77", "200", "2", "170", "180", "67", "77", "200"});
  Ok(kind::kGridMulti);
  Ok(kind::kGridMainSlab);
  Menu(kEditor, "mnuOptional");
  Optional("mnuNprint", {"8", "17"});
  Press(kind::kOptional, "cmdOk");
  Press(kEditor, "optDataSet1");
  SaveAndCompare("SLA5");
}

}  // namespace
}  // namespace pave::testing
