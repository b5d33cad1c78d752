// The slab editor's parameter and menu forms: what each shows, stores, refuses and marks.
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "shell/gui/status_label.h"
#include "slab_editor_fixture.h"

namespace pave::testing {
namespace {

using K = const char*;
// Both names are the window kinds the tests pass to Trigger, Type, Click and In: the editor's main
// menu and the General form it opens.
constexpr K kMenu = kind::kSlabEditor;
constexpr K kGeneral = kind::kSlabGeneral;

// Each test starts from NewFile(), so the forms open on the defaults of data set 1 and the menus
// do not refuse with "No data file has been loaded."
class SlabFormsTest : public SlabEditorTest {
 protected:
  void SetUp() override {
    SlabEditorTest::SetUp();
    NewFile();
  }
  // Opens the General form from the menu and types each box in the order listed, then presses OK.
  // It checks nothing itself: callers read LastMessage() or Window(kGeneral) to see whether the OK
  // was refused (form stays) or taken (form closes).
  void OkGeneral(std::initializer_list<std::pair<const char*, const char*>> boxes) {
    Trigger(kMenu, "mnuGeneral");
    for (auto [box, text] : boxes) Type(kGeneral, box, text);
    Click(kGeneral, "cmdOk");
  }
};

TEST_F(SlabFormsTest, GeneralShowsTheDataSetAndItsFlags) {
  Trigger(kMenu, "mnuGeneral");
  QWidget* form = Window(kGeneral);
  ASSERT_NE(form, nullptr);
  // The expected width is 9800 twips less the frame width, converted to pixels.
  EXPECT_EQ(form->width(), TwipsToPixels(9800 - kFrameWidthTwips));
  EXPECT_NE(LabelText(kGeneral, "lblNat1").find("Number of nodes with different thicknesses of slab layer 1"), std::string::npos);
  // The last 6 characters of the label must be the code name in brackets.
  EXPECT_EQ(LabelText(kGeneral, "lblNat1").substr(LabelText(kGeneral, "lblNat1").size() - 6), "(NAT1)");
  EXPECT_EQ(In<QLineEdit>(kGeneral, "txtTitle").maxLength(), 68);
  EXPECT_EQ(TextColour(In<QLineEdit>(kGeneral, "txtNslab")), colour::kRed);
  // The counter rises only when an OK is taken; it reads 1 after the OK that closes the form
  // below.
  EXPECT_EQ(gSlabGeneralVisits.Number(), 0);   // an OK that succeeds counts
  // A new file shows the layout's choices.
  EXPECT_TRUE(In<QRadioButton>(kGeneral, "optWUL").isChecked());
  EXPECT_TRUE(In<QRadioButton>(kGeneral, "optNTC").isChecked());
  EXPECT_TRUE(In<QRadioButton>(kGeneral, "optNCL").isChecked());
  const std::string help = In<QPlainTextEdit>(kGeneral, "Text1").toPlainText().toStdString();
  // The help text is checked for item order: (17), then (19), then (18), not numeric order.
  EXPECT_LT(help.find("    (17) "), help.find("    (19) "));
  EXPECT_LT(help.find("    (19) "), help.find("    (18) "));
  // A click into a value box empties it; OK then stores 0.
  In<ClickLineEdit>(kGeneral, "txtNnck").clicked();
  EXPECT_EQ(In<QLineEdit>(kGeneral, "txtNnck").text(), "");
  In<QRadioButton>(kGeneral, "optWTC").click();
  EXPECT_EQ(gSlabTC(1), 2);   // stored by the OK
  // A count with a fraction is refused, not rounded; the box keeps what was typed.
  Type(kGeneral, "txtNnck", "2.5");
  Type(kGeneral, "txtNpy", "3.5");
  Type(kGeneral, "txtNlg", " 12 ");
  Click(kGeneral, "cmdOk");
  EXPECT_EQ(LastMessage(), "NPY should be a whole number.");
  ASSERT_NE(Window(kGeneral), nullptr);
  EXPECT_EQ(In<QLineEdit>(kGeneral, "txtNpy").text(), "3.5");
  // The refused OK left NPY at its default of 1.
  EXPECT_EQ(gSlabGeneral(1, gen::kNPY), 1);
  Type(kGeneral, "txtNpy", "4");
  Click(kGeneral, "cmdOk");
  // With NPY fixed, the next refusal is the fraction still in NNCK.
  EXPECT_EQ(LastMessage(), "NNCK should be a whole number.");
  Type(kGeneral, "txtNnck", "2");
  Click(kGeneral, "cmdOk");
  // A taken OK closes the form.
  EXPECT_EQ(Window(kGeneral), nullptr);
  EXPECT_EQ(gSlabGeneralVisits.Number(), 1);
  EXPECT_EQ(gSlabTC(1), 1);
  EXPECT_EQ(gSlabGeneral(1, gen::kNNCK), 2);
  EXPECT_EQ(gSlabGeneral(1, gen::kNPY), 4);
  EXPECT_EQ(gSlabGeneral(1, gen::kNLG), 12);
  // Taking the General OK marks the curling and adjust labels as needing input, in red.
  EXPECT_EQ(LabelText(kMenu, "lblCurling"), "input");
  EXPECT_EQ(LabelText(kMenu, "lblAdjust"), "input");
  EXPECT_EQ(LabelColour(kMenu, "lblAdjust"), colour::kRed);
}

// Each case changes one box from the new-file defaults (NSLAB 1, NLAYER 1, NJOINT 0). For example,
// NJOINT 1 is refused only because NSLAB is still 1, and NBOND 1 because NLAYER is still 1.
TEST_F(SlabFormsTest, GeneralRefusesBeforeStoringAnything) {
  struct Case {
    const char* box;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"txtTitle", "A, B", "No comma should be used in TITLE"},
      {"txtNpy", "13", "NPY should not be greater than 12"},
      {"txtNbond", "1", "When NLAYER = 1, NBOND should always be 0"},
      {"txtNjoint", "8", "NJOINT should not be greater than 7"},
      {"txtNslab", "0", "NSLAB should not be less than 1"},
      {"txtNfound", "3", "NFOUND should be 0, 1 or 2"},
      {"txtNunit", "2", "NUNIT should be 0 or 1: any other code would convert some values to SI units and leave others"},
      {"txtNbond", "2",
       "NBOND should be 0 or 1: any other code would bond the layers in the stiffness but not in the stresses"},
      {"txtNjoint", "1", "When NSLAB = 1, NJOINT should always be 0"},
      {"txtNat2", "1", "When NLAYER = 1, NAT2 should always be 0"},
      {"txtNprint", "121", "NPRINT should not be greater than 120"},
      {"txtNsy", "99999", "NSY should not be greater than 50"},
  };
  for (const Case& c : cases) {
    // The form was unloaded at the end of the previous pass, so each case types into a freshly
    // opened form.
    OkGeneral({{c.box, c.text}});
    EXPECT_EQ(LastMessage(), c.message) << c.box << " " << c.text;
    ASSERT_NE(Window(kGeneral), nullptr);
    // A second OK on the same text must give the same refusal and still store nothing.
    Click(kGeneral, "cmdOk");   // the boxes as typed: refused again
    platform_.windows.Unload(kGeneral);
    // TITLE "", NPY 1, NSLAB 1 and NJOINT 0 are the defaults; a refused OK must leave every one of
    // them as it was.
    EXPECT_EQ(gSlabTITLE(1), "");
    EXPECT_EQ(gSlabGeneral(1, gen::kNPY), 1);
    EXPECT_EQ(gSlabGeneral(1, gen::kNSLAB), 1);
    EXPECT_EQ(gSlabGeneral(1, gen::kNJOINT), 0);
  }
  // Two slabs with a joint and two layers bonded pass.
  OkGeneral({{"txtNslab", "2"}, {"txtNjoint", "1"}, {"txtNlayer", "2"}, {"txtNbond", "1"}});
  EXPECT_EQ(Window(kGeneral), nullptr);
  // A nonzero NJOINT makes the joint label ask for input.
  EXPECT_EQ(LabelText(kMenu, "lblJoint"), "input");
}

TEST_F(SlabFormsTest, GeneralDamageCheckStoresNothingAndTheFirstOkFillsUnitDefaults) {
  // NDAMA 1 with NPRINT 2 fails the damage check. NUNIT 1 is also typed so that the later taken OK
  // fills the SI defaults.
  OkGeneral({{"txtNdama", "1"}, {"txtNprint", "2"}, {"txtNunit", "1"}});
  EXPECT_EQ(LastMessage(),
            "Damage analysis is limited to edge loading involving only one slab symmetry with respect to y axis, as "
            "shown in Example SLA4.  NPRINT must be equal to 3 and NSY to the number of nodes on the y axis of symmetry");
  EXPECT_EQ(LabelText(kMenu, "lblOptional"), "default");   // a refused OK recolours nothing
  EXPECT_EQ(LabelText(kMenu, "lblDamage"), "default");
  EXPECT_EQ(gSlabGeneral(1, gen::kNDAMA), 0);              // nor stores anything
  // NPRINT 3 and a nonzero NSY satisfy the damage check, so this OK is taken.
  Type(kGeneral, "txtNprint", "3");
  Type(kGeneral, "txtNsy", "7");
  Click(kGeneral, "cmdOk");
  EXPECT_EQ(Window(kGeneral), nullptr);
  EXPECT_EQ(LabelText(kMenu, "lblDamage"), "input");
  // These are the values the first taken OK of the data set fills for NUNIT 1; they are compared
  // exactly.
  EXPECT_EQ(gSlabCurling(1, curl::kCT), Value(0.000009));
  EXPECT_EQ(gSlabCurling(1, curl::kFMAX), Value(2.54));
  EXPECT_EQ(gSlabLayerProps(1, 1, 4), 23.6f);
  EXPECT_EQ(gSlabFatigue(1, 1, 1), 3450.0f);
  EXPECT_EQ(gSlabLayerProps(1, 1, 3), 27600000.0f);
  EXPECT_EQ(gSlabDowel(1, 1), Value(200000000.0));
  // A second opening fills nothing.
  gSlabCurling(1, curl::kCT) = 0.00001;
  // Even switching NUNIT to 0 leaves CT untouched, so the defaults are filled once per data set,
  // not on each unit change.
  OkGeneral({{"txtNunit", "0"}});
  EXPECT_EQ(gSlabCurling(1, curl::kCT), Value(0.00001));
}

// For an opened file the radio buttons follow the stored flags. Here UL 2, TC 1 and CL 1 select
// optNUL, optWTC and optWCL, unlike the layout's choices shown for a new file.
TEST_F(SlabFormsTest, GeneralOfAnOpenedFileSelectsItsFlags) {
  SetSlabDefaults();
  gSlabUL(1) = 2;
  gSlabTC(1) = 1;
  gSlabCL(1) = 1;
  // gNewFile 0 makes the form treat the data set as read from a file.
  gNewFile = Value(0);
  Trigger(kMenu, "mnuGeneral");
  EXPECT_TRUE(In<QRadioButton>(kGeneral, "optNUL").isChecked());
  EXPECT_TRUE(In<QRadioButton>(kGeneral, "optWTC").isChecked());
  EXPECT_TRUE(In<QRadioButton>(kGeneral, "optWCL").isChecked());
  // A label already marked done stays done and blue through the General OK, while the raft label
  // is set to input.
  MarkDone(kMenu, "lblUniform");
  Click(kGeneral, "cmdOk");
  EXPECT_EQ(LabelText(kMenu, "lblUniform"), "done");
  EXPECT_EQ(LabelColour(kMenu, "lblUniform"), colour::kBlue);
  EXPECT_EQ(LabelText(kMenu, "lblRaft"), "input");
}

TEST_F(SlabFormsTest, CurlingTakesNumbersCountsWholeAndMarksTheLabels) {
  // NUNIT 1 gives the labels SI units (C, cm). The joint label is marked done first so the curling
  // OK can be seen setting it back to input.
  gSlabGeneral(1, gen::kNUNIT) = 1;
  gSlabGeneral(1, gen::kNJOINT) = 1;
  MarkDone(kMenu, "lblJoint");
  Trigger(kMenu, "mnuCurling");
  ASSERT_NE(Window(kind::kCurling), nullptr);
  // The title has two spaces before the data set number.
  EXPECT_EQ(Window(kind::kCurling)->windowTitle(), "Curling and Contact Conditions for Data Set No.  1");
  EXPECT_NE(LabelText(kMenu, "lblCurling"), "done");   // "done" comes with the OK
  // rfind with position 0 tests that the label starts with the text.
  EXPECT_EQ(LabelText(kind::kCurling, "lblTemp").rfind("Temperature differential between top and bottom in C", 0), 0u);
  EXPECT_NE(LabelText(kind::kCurling, "lblFmax").find("in cm"), std::string::npos);
  EXPECT_EQ(In<QLineEdit>(kind::kCurling, "txtDel").text(), "0.001");
  Type(kind::kCurling, "txtNotCon", "1.5");
  Click(kind::kCurling, "cmdOk");
  EXPECT_EQ(LastMessage(), "NOTCON should be a whole number.");
  // The refused OK left NOTCON at 0.
  EXPECT_EQ(gSlabCurling(1, curl::kNOTCON), Value(0));
  Type(kind::kCurling, "txtNotCon", "3");
  Type(kind::kCurling, "txtNcycle", "10");
  Type(kind::kCurling, "txtTemp", "-12.5 C");   // a unit after the number is not taken
  Click(kind::kCurling, "cmdOk");
  EXPECT_EQ(LastMessage(), "A number is required for TEMP.");
  Type(kind::kCurling, "txtTemp", "-12.5");
  // A data set starts without its displacement limit: 0 is refused as Save refuses it.
  ASSERT_EQ(In<QLineEdit>(kind::kCurling, "txtFmax").text(), "0");
  Click(kind::kCurling, "cmdOk");
  EXPECT_EQ(LastMessage(), "FMAX is 0 cm, which should be above 0 cm.");
  EXPECT_EQ(gSlabCurling(1, curl::kNOTCON), Value(0));
  // A value with no digit before the point is taken.
  Type(kind::kCurling, "txtFmax", ".5");
  Click(kind::kCurling, "cmdOk");
  EXPECT_EQ(Window(kind::kCurling), nullptr);
  // Only this taken OK stores NOTCON 3 and TEMP -12.5; the three refused OKs above stored nothing.
  EXPECT_EQ(gSlabCurling(1, curl::kNOTCON), Value(3));
  EXPECT_EQ(gSlabCurling(1, curl::kTEMP), Value(-12.5));
  EXPECT_EQ(LabelText(kMenu, "lblCurling"), "done");
  // Taking the curling OK sets the joint and optional labels back to input, even though the joint
  // had been marked done.
  EXPECT_EQ(LabelText(kMenu, "lblJoint"), "input");
  EXPECT_EQ(LabelText(kMenu, "lblOptional"), "input");
}

TEST_F(SlabFormsTest, SlabInformationHandsItsTablesToTheGrids) {
  // Slab 4 has an arrangement (5 by 7) although NSLAB is 3, so the chooser can be seen to open a
  // slab beyond the current count.
  gSlabGeneral(1, gen::kNSLAB) = 3;
  gSlabGeneral(1, gen::kNLAYER) = 2;
  gSlabCurling(1, curl::kNWT) = 1;
  gSlabArrangement(1, 4, 1) = 5;
  gSlabArrangement(1, 4, 2) = 7;
  Trigger(kMenu, "mnuSlab");
  EXPECT_EQ(Window(kind::kSlabData)->windowTitle(), "Slab Information for Data Set No 1");
  Trigger(kind::kSlabData, "mnuArrangement");
  // The arrangement grid gets screen 203, 7 columns and one line per slab (NSLAB 3).
  EXPECT_EQ(gScreenCode.Number(), 203);
  EXPECT_EQ(gGridCols, 7);
  EXPECT_EQ(gGridLines.Number(), 3);
  In<ClickLabel>(kind::kSlabData, "lblProperties").clicked();
  // The properties grid gets screen 208, 5 columns and one line per layer (NLAYER 2).
  EXPECT_EQ(gScreenCode.Number(), 208);
  EXPECT_EQ(gGridCols, 5);
  EXPECT_EQ(gGridLines.Number(), 2);

  Trigger(kind::kSlabData, "mnuYcoordinate");
  ASSERT_NE(Window(kind::kSlabChooser), nullptr);
  EXPECT_EQ(Window(kind::kSlabChooser)->windowTitle(), "Y Coordinates of Each Slab for Data Set No.  1");
  // Buttons up to NSLAB get a caption; slab 4's button has none.
  EXPECT_EQ(In<QPushButton>(kind::kSlabChooser, "cmdSlab3").text(), "Slab&3");
  EXPECT_EQ(LabelText(kind::kSlabChooser, "lblSlab3"), "Input");
  EXPECT_EQ(In<QPushButton>(kind::kSlabChooser, "cmdSlab4").text(), "");
  Click(kind::kSlabChooser, "cmdSlab1");
  // Slab 1 has no arrangement, so its Y grid is refused.
  EXPECT_EQ(LastMessage(), "NX or NY for slab 1 in the 'Arrange' menu is 0");
  Click(kind::kSlabChooser, "cmdSlab4");   // left by an earlier, larger NSLAB
  EXPECT_EQ(gCurrentSlab.Number(), 4);
  // The Y grid of slab 4 takes its lines from the second arrangement value (7) and has 2 columns.
  EXPECT_EQ(gGridLines.Number(), 7);
  EXPECT_EQ(gGridCols, 2);
  // Marking slab 4 done and pressing OK marks the Y coordinates done, while X stays input.
  MarkDone(kind::kSlabChooser, "lblSlab4");
  Click(kind::kSlabChooser, "cmdOk");
  EXPECT_EQ(LabelText(kind::kSlabData, "lblYcoord"), "done");
  EXPECT_EQ(LabelText(kind::kSlabData, "lblXcoord"), "input");
  Click(kind::kSlabData, "cmdOK");
  EXPECT_EQ(LabelText(kMenu, "lblSlab"), "done");
}

TEST_F(SlabFormsTest, OptionalOpensOnlyTheListsThatHaveACount) {
  gSlabGeneral(1, gen::kNPRINT) = 3;
  gSlabCurling(1, curl::kNGAP) = 4;
  // An empty NOTCON is reported below as NOTCON = 0.
  gSlabCurling(1, curl::kNOTCON) = Value();
  Trigger(kMenu, "mnuOptional");
  ASSERT_NE(Window(kind::kOptional), nullptr);
  EXPECT_EQ(Window(kind::kOptional)->windowTitle(), "Other Optional Information for Data Set No.  1");
  // A nonzero NPRINT makes its label ask for input in red; NAT1, left at its default, shows
  // "default".
  EXPECT_EQ(LabelText(kind::kOptional, "lblNprint"), "input");
  EXPECT_EQ(LabelColour(kind::kOptional, "lblNprint"), colour::kRed);
  EXPECT_EQ(LabelText(kind::kOptional, "lblNat1"), "default");
  Trigger(kind::kOptional, "mnuNprint");
  EXPECT_EQ(gScreenCode.Number(), 215);
  // The print list grid has one line per point (NPRINT 3) and 2 columns.
  EXPECT_EQ(gGridLines.Number(), 3);
  EXPECT_EQ(gGridCols, 2);
  In<ClickLabel>(kind::kOptional, "lblNgap").clicked();
  EXPECT_EQ(gScreenCode.Number(), 218);
  // The gap list grid has one line per gap (NGAP 4) and 3 columns.
  EXPECT_EQ(gGridLines.Number(), 4);
  EXPECT_EQ(gGridCols, 3);
  Trigger(kind::kOptional, "mnuNotcon");
  EXPECT_EQ(LastMessage(), "You don't have to click this menu because NOTCON = 0");
  Trigger(kind::kOptional, "mnuDowel");
  // NJOINT is still the default 0, so the dowel form is refused.
  EXPECT_EQ(LastMessage(), "You don't have to click this menu because NJOINT = 0");
  Click(kind::kOptional, "cmdOk");
  EXPECT_EQ(LabelText(kMenu, "lblOptional"), "done");
}

TEST_F(SlabFormsTest, SolidRefusesZeroesAndDowelTakesWhatIsTyped) {
  // NFOUND 1 makes the foundation menu open the solid form; NUNIT 1 gives the modulus in kPa.
  gSlabGeneral(1, gen::kNFOUND) = 1;
  gSlabGeneral(1, gen::kNUNIT) = 1;
  Trigger(kMenu, "mnuFoundation");
  ASSERT_NE(Window(kind::kSolid), nullptr);
  EXPECT_EQ(Window(kind::kSolid)->windowTitle(), "Solid Foundation for Data Set No.  1");
  EXPECT_EQ(LabelText(kind::kSolid, "lblYms").rfind("Young's modulus of subgrade in kPa", 0), 0u);
  const Value solid_before[] = {gSlabSolid(1, 1), gSlabSolid(1, 2)};
  // The click empties YMS, so the first OK fails the number check before the zero check is
  // reached.
  In<ClickLineEdit>(kind::kSolid, "txtYms").clicked();
  Type(kind::kSolid, "txtPrs", ".45");
  Click(kind::kSolid, "cmdOk");
  EXPECT_EQ(LastMessage(), "A number is required for YMS.");
  Type(kind::kSolid, "txtYms", "0");
  Click(kind::kSolid, "cmdOk");
  EXPECT_EQ(LastMessage(), "None of the entries should be 0");
  EXPECT_EQ(gSlabSolid(1, 1), solid_before[0]);   // a refused OK stores nothing
  EXPECT_EQ(gSlabSolid(1, 2), solid_before[1]);
  EXPECT_EQ(LabelText(kMenu, "lblFoundation"), "input");
  Type(kind::kSolid, "txtYms", "5000");
  Click(kind::kSolid, "cmdOk");
  EXPECT_EQ(Window(kind::kSolid), nullptr);
  EXPECT_EQ(gSlabSolid(1, 1), Value(5000));
  EXPECT_EQ(gSlabSolid(1, 2), Value(0.45));
  EXPECT_EQ(LabelText(kMenu, "lblFoundation"), "done");

  // NSLAB 2 with NJOINT 1 is needed for the dowel menu to open its form; YMSB is prefilled from
  // the stored value.
  gSlabGeneral(1, gen::kNSLAB) = 2;
  gSlabGeneral(1, gen::kNJOINT) = 1;
  gSlabDowel(1, 1) = 200000000.0;
  Trigger(kMenu, "mnuOptional");
  Trigger(kind::kOptional, "mnuDowel");
  ASSERT_NE(Window(kind::kDowel), nullptr);
  EXPECT_EQ(In<QLineEdit>(kind::kDowel, "txtYmsb").text(), "200000000");
  In<ClickLineEdit>(kind::kDowel, "txtYmsb").clicked();   // no handler: the box keeps its text
  EXPECT_EQ(In<QLineEdit>(kind::kDowel, "txtYmsb").text(), "200000000");
  // PRSB does empty on a click, so its OK is refused until a number is typed.
  In<ClickLineEdit>(kind::kDowel, "txtPrsb").clicked();
  Click(kind::kDowel, "cmdOk");
  EXPECT_EQ(LastMessage(), "A number is required for PRSB.");
  // Unlike the solid form, the dowel form stores a 0.
  Type(kind::kDowel, "txtPrsb", "0");
  Click(kind::kDowel, "cmdOk");
  EXPECT_EQ(gSlabDowel(1, 2), Value(0));
  EXPECT_EQ(LabelText(kind::kOptional, "lblDowel"), "done");
}

TEST_F(SlabFormsTest, DamageHandsItsTablesOnAndNamesTheSetWithN0) {
  // These are set on data set 1. Selecting set 2 for the first time copies set 1 into it, so set 2
  // has NDAMA 2 and NLAYER 2 and the title names set 2.
  gSlabGeneral(1, gen::kNDAMA) = 2;
  gSlabGeneral(1, gen::kNLAYER) = 2;
  In<QRadioButton>(kMenu, "optDataSet2").click();
  Trigger(kMenu, "mnuDamage");
  ASSERT_NE(Window(kind::kSlabDamage), nullptr);
  EXPECT_EQ(Window(kind::kSlabDamage)->windowTitle(), "Damage Analysis for Data Set N0. 2");
  Trigger(kind::kSlabDamage, "mnuFatigue");
  // The fatigue grid gets screen 205, 2 lines and 4 columns; the volume label hands over screen
  // 225.
  EXPECT_EQ(gScreenCode.Number(), 205);
  EXPECT_EQ(gGridLines.Number(), 2);
  EXPECT_EQ(gGridCols, 4);
  In<ClickLabel>(kind::kSlabDamage, "lblVolume").clicked();
  EXPECT_EQ(gScreenCode.Number(), 225);
  Click(kind::kSlabDamage, "cmdOk");
  EXPECT_EQ(LabelText(kMenu, "lblDamage"), "done");
}

}  // namespace
}  // namespace pave::testing
