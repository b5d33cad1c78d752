// The checks before saving and the entry checks of the General and Curling forms.
#include <gtest/gtest.h>

#include <functional>

#include "slab_editor/slab_entry_checks.h"
#include "slab_editor/slab_file_reader.h"
#include "slab_editor/slab_save_checks.h"
#include "slab_test_support.h"
#include "support/file_text.h"
#include "support/source_calls.h"

namespace pave::testing {
namespace {

// A data set the analysis program accepts: the defaults with one 3 x 3 slab of 8 in. and the
// displacement limit the General form's first OK gives.
void ValidSet(int s) {
  // The limit is 1 because a displacement limit of 0 or below is refused (see
  // DisplacementLimitZero and NegativeDisplacementLimit), and ValidSet must give a set that
  // AnalysisRefusal takes as it stands.
  gSlabCurling(s, curl::kFMAX) = Value(1);
  // Arrangement value 1 is NX and value 2 is NY of slab 1, as the refusals for SlabWithoutNodes
  // and OneNodeOnASlabSide show. Three by three gives 9 nodes and (3 - 1) x (3 - 1) = 4 elements.
  gSlabArrangement(s, 1, 1) = 3;
  gSlabArrangement(s, 1, 2) = 3;
  // The coordinates must not all be 0, which reads as a table never entered. They must also rise
  // from node to node. Here they are 0, 10 and 20 on both axes, so each element is 10 by 10 and
  // its aspect ratio of 1 stays within the limit of 5.
  for (int n = 1; n <= 3; ++n) {
    gSlabX(s, 1, n) = 10.0f * (n - 1);
    gSlabY(s, 1, n) = 10.0f * (n - 1);
  }
  // Layer property 1 is T, 3 is YM and 4 is GAMA, as the refusals name them. Property 2 is PR,
  // which is left at its default and must lie from 0 to 0.5.
  gSlabLayerProps(s, 1, 1) = 8;
  gSlabLayerProps(s, 1, 3) = 4E6f;
  // SUBMOD of the liquid foundation. A value of 0 is refused unless an added SUBMOD bears
  // elsewhere (SubgradeModulusZero), so the valid set needs a nonzero one.
  gSlabLiquid(s, 1) = 200;
  // YMSB is set here even though this set has no joint. DowelModulusEmpty shows that an empty YMSB
  // is refused once TwoSlabs adds a dowelled joint.
  gSlabDowel(s, 1) = 29000000;
}

// One row of the table below. The test runs change on top of ValidSet(1) and compares the whole
// text of the first refusal with message.
struct RefusalCase {
  const char* name;
  // It runs after ValidSet(1) has filled data set 1, so it only needs to write the values that
  // differ from that set.
  std::function<void()> change;
  const char* message;   // nullptr: accepted
};

// This lets gtest print a case by its name instead of dumping the bytes of the struct, which hold
// a std::function.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// The SlabDataTest fixture supplies the starting state. ErrCheckTest below shows that this state
// has no slab arrangement until ValidSet fills one.
class AnalysisRefusalTest : public SlabDataTest, public ::testing::WithParamInterface<RefusalCase> {};

// The order is ValidSet, then the row's change, then one call of AnalysisRefusal. Because a single
// refusal text comes back, each row changes the set so that the check it targets is the first to
// fail.
TEST_P(AnalysisRefusalTest, NamesTheDataSetAndTheItem) {
  ValidSet(1);
  GetParam().change();
  // AnalysisRefusal goes through every data set up to gSlabNPROB, as SecondDataSetIsChecked shows
  // by breaking only set 2. It returns nullopt when every set is taken.
  const std::optional<std::string> refusal = AnalysisRefusal();
  // A null message means the row must be accepted. These rows pin down values that look odd but
  // must still pass, such as denormals, huge tolerances and codes above 1.
  if (!GetParam().message) {
    EXPECT_EQ(refusal, std::nullopt);
  } else {
    // This is an ASSERT rather than an EXPECT so that the dereference on the next line never runs
    // on nullopt.
    ASSERT_TRUE(refusal.has_value());
    // The comparison covers the full text, including the "Data Set n:" prefix and the menu hint,
    // so a changed wording or menu name also fails the row.
    EXPECT_EQ(*refusal, GetParam().message);
  }
}

// TwoSlabs builds two 3 x 3 slabs joined by joint 1 on top of ValidSet. Several rows start from it
// and then break one thing.
void TwoSlabs() {
  // NSLAB 2 and NJOINT 1 must agree with the sides below: each joint must be named by exactly two
  // slab sides (JointNamedByOneSide).
  gSlabGeneral(1, gen::kNSLAB) = 2;
  gSlabGeneral(1, gen::kNJOINT) = 1;
  // Arrangement values 3 to 6 are the left, right, bottom and top sides of a slab. Each holds the
  // number of the joint there, or 0 for none, and value 5 is refused under the name JONO3.
  gSlabArrangement(1, 1, 4) = 1;   // right side of slab 1
  gSlabArrangement(1, 2, 1) = 3;
  gSlabArrangement(1, 2, 2) = 3;
  gSlabArrangement(1, 2, 3) = 1;   // left side of slab 2
  // Joint value 1 (SPCON1, the shear spring) is left at 0, which makes this a dowelled joint. A
  // dowelled joint needs a nonzero dowel diameter BD (see the test of its BD below).
  gSlabJoints(1, 1, 3) = 1500000;  // the dowels of the joint: support modulus, diameter, spacing
  gSlabJoints(1, 1, 4) = 1;
  gSlabJoints(1, 1, 5) = 12;
  // Slab 2 repeats the y coordinates of slab 1 (0, 10, 20). A side joint pairs the nodes of its
  // two sides by these, and the JointSides rows each break one of them.
  for (int n = 1; n <= 3; ++n) {
    gSlabX(1, 2, n) = 10.0f * (n - 1);
    gSlabY(1, 2, n) = 10.0f * (n - 1);
  }
}

// Slab 2 on top of slab 1: their joint runs along x.
void TwoSlabsStacked() {
  // This moves joint 1 from the right/left pair of sides to the top/bottom pair. The coordinates
  // that must agree then become the x coordinates.
  TwoSlabs();
  // The old side entries are cleared first. Otherwise joint 1 would be named by four sides, and
  // the check of two sides per joint would refuse the set before the x check is reached.
  gSlabArrangement(1, 1, 4) = 0;
  gSlabArrangement(1, 1, 6) = 1;   // top side of slab 1
  gSlabArrangement(1, 2, 3) = 0;
  gSlabArrangement(1, 2, 5) = 1;   // bottom side of slab 2
}

// Those two slabs without their joint.
void TwoSlabsApart() {
  // NJOINT goes back to 0 and both side entries are cleared, so slab 2 shares no joint with slab
  // 1.
  TwoSlabs();
  gSlabGeneral(1, gen::kNJOINT) = 0;
  gSlabArrangement(1, 1, 4) = 0;
  gSlabArrangement(1, 2, 3) = 0;
}

// A layered foundation of two layers whose values were typed into its table; the first thickness
// as `thickness`.
void LayeredFoundationTyped(const char* thickness) {
  // NFOUND 2 selects the layered foundation. Then 0 is liquid and 1 is solid, the codes
  // GeneralRefusal allows as "0, 1 or 2".
  gSlabGeneral(1, gen::kNFOUND) = 2;
  // The first layered value is MAXIC: LayeredFoundationWithoutCycles sets it to " 0" and is
  // refused as "MAXIC is 0". The leading space matches the form a grid would show.
  gSlabLayered(1, 1) = Value(" 30");
  gSlabLayered(1, 2) = Value(" 2");
  // Columns 1 to 3 of a foundation layer. 1 is TH and 2 is E, as the refusals name them. A null
  // entry leaves that cell alone, so layer 2 gets no thickness.
  const char* const typed[2][3] = {{thickness, " 20000", " .3"}, {nullptr, "5000 ", ".4"}};   // no TH below
  // L runs over the two layers and k over the three columns. The 1-based store is read from the
  // 0-based table with L - 1 and k - 1.
  for (int L = 1; L <= 2; ++L) {
    for (int k = 1; k <= 3; ++k) {
      // The texts go in as they stand, with spaces before or after. The test shows " 6" is taken
      // and "-6" refused as -6, so the check reads numbers out of the typed text.
      if (typed[L - 1][k - 1]) gSlabFoundLayers(1, L, k) = Value(typed[L - 1][k - 1]);
    }
  }
}

// Each instance is named by its row's name field, so a failure report shows the row, for example
// Cases/AnalysisRefusalTest.NoSlab.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalysisRefusalTest,
    ::testing::Values(
        RefusalCase{"ValidDataSet", [] {}, nullptr},
        RefusalCase{"TwoValidDataSets", [] { gSlabNPROB = 2; CopySlabSet1To2(); }, nullptr},
        RefusalCase{"SecondDataSetIsChecked", [] {
                      // Two data sets, with set 2 a copy of the valid set 1. Only set 2 is then
                      // broken, so the refusal can only come from checking beyond the first set.
                      gSlabNPROB = 2;
                      CopySlabSet1To2();
                      gSlabGeneral(2, gen::kNFOUND) = 3;
                    },
                    "Data Set 2: NFOUND should be 0, 1 or 2. Please correct it by clicking the General menu."},
        RefusalCase{"CommaInTitle", [] { gSlabTITLE(1) = "A, B"; },
                    "Data Set 1: No comma should be used in TITLE. Use colon or semicolon instead. Please correct it "
                    "by clicking the General menu."},
        // Numbers typed into a grid are held as their texts, as the grid showed them or as typed.
        RefusalCase{"LayeredFoundationTypedAsShown", [] { LayeredFoundationTyped(" 6"); }, nullptr},
        RefusalCase{"LayeredFoundationThicknessTypedNegative", [] { LayeredFoundationTyped("-6"); },
                    "Data Set 1: TH of foundation layer 1 is -6, which should be greater than 0. Please correct it by "
                    "clicking the Foundation menu."},
        // A title is any text without a comma: a double quote at its start, or a number alone.
        RefusalCase{"TitleBeginningWithAQuote", [] { gSlabTITLE(1) = "\"A"; },
                    nullptr},
        RefusalCase{"UnitFlagNotANumber", [] { gSlabUL(1) = Value("in"); },
                    "Data Set 1: UL, TC and CL should be 1 or 2. Please correct it by clicking the General menu."},
        RefusalCase{"NoSlab", [] { gSlabGeneral(1, gen::kNSLAB) = 0; },
                    "Data Set 1: NSLAB is 0, which is less than 1. Please correct it by clicking the General menu."},
        RefusalCase{"NoPeriod", [] { gSlabGeneral(1, gen::kNPY) = 0; },
                    "Data Set 1: NPY is 0, which is less than 1. Please correct it by clicking the General menu."},
        RefusalCase{"UnitsOtherThanZeroOrOne", [] { gSlabGeneral(1, gen::kNUNIT) = 2; },
                    "Data Set 1: NUNIT should be 0 or 1: any other code would convert some values to SI units and "
                    "leave others. Please correct it by clicking the General menu."},
        RefusalCase{"JointsWithOneSlab", [] { gSlabGeneral(1, gen::kNJOINT) = 1; },
                    "Data Set 1: When NSLAB = 1, NJOINT should always be 0. Please correct it by clicking the General "
                    "menu."},
        RefusalCase{"SecondLayerThicknessesWithOneLayer", [] { gSlabGeneral(1, gen::kNAT2) = 1; },
                    "Data Set 1: When NLAYER = 1, NAT2 should always be 0. Please correct it by clicking the General "
                    "menu."},
        RefusalCase{"NotconNotWhole", [] { gSlabCurling(1, curl::kNOTCON) = 1.5; },
                    "Data Set 1: NOTCON = 1.5 is not a whole number. Please correct it by clicking the Curling menu."},
        RefusalCase{"NgapBeyondItsList", [] { gSlabCurling(1, curl::kNGAP) = 121; },
                    "Data Set 1: NGAP is 121, which is greater than the limit of 120. Please correct it by clicking "
                    "the Curling menu."},
        RefusalCase{"CyclesWithTwoPeriods", [] {
                      // NCYCLE 10 alone would pass. The refusal comes from pairing it with NPY 2,
                      // because a count of cycles other than 1 requires NPY and NLG to both be 1.
                      gSlabCurling(1, curl::kNCYCLE) = 10;
                      gSlabGeneral(1, gen::kNPY) = 2;
                    },
                    "Data Set 1: When NCYCLE is not 1, NPY and NLG should both be 1. Please correct it by clicking "
                    "the General menu."},
        RefusalCase{"UserFatigueWithoutThreePrintNodes", [] { gSlabGeneral(1, gen::kNDAMA) = 2; },
                    "Data Set 1: When NDAMA = 2 or 3, NPRINT must be equal to 3. Please correct it by clicking the "
                    "General menu."},
        // A table never entered (all its values 0, as a new data set holds them) is told as forgotten.
        RefusalCase{"CoordinatesNeverEntered", [] {
                      // All three x coordinates at 0 read as a table never entered, which gets the
                      // "You forgot" text. That is a different refusal from coordinates that fail
                      // to rise.
                      for (int n = 1; n <= 3; ++n) gSlabX(1, 1, n) = 0;
                    },
                    "Data Set 1: You forgot to enter the x coordinates of slab 1 by clicking Slab\\X-coordinate menu."},
        RefusalCase{"YCoordinatesNeverEntered", [] {
                      for (int n = 1; n <= 3; ++n) gSlabY(1, 1, n) = 0;
                    },
                    "Data Set 1: You forgot to enter the y coordinates of slab 1 by clicking Slab\\Y-coordinate menu."},
        RefusalCase{"SecondLayerNeverEntered", [] {
                      // NLAYER 2 with all four properties of layer 2 at 0 reads as never entered.
                      // Rows with only some of them at 0 would meet the range checks instead.
                      gSlabGeneral(1, gen::kNLAYER) = 2;
                      for (int k = 1; k <= 4; ++k) gSlabLayerProps(1, 2, k) = 0;
                    },
                    "Data Set 1: You forgot to enter the properties (T, PR, YM) of slab layer 2 by clicking "
                    "Slab\\Properties menu."},
        RefusalCase{"CoordinatesNotIncreasing", [] { gSlabX(1, 1, 3) = 10; },
                    "Data Set 1: the x coordinates of slab 1 do not increase from node to node. Please correct it by "
                    "clicking Slab\\X-coordinate menu."},
        RefusalCase{"YCoordinatesNotIncreasing", [] { gSlabY(1, 1, 2) = 0; },
                    "Data Set 1: the y coordinates of slab 1 do not increase from node to node. Please correct it by "
                    "clicking Slab\\Y-coordinate menu."},
        RefusalCase{"JointThatIsNot", [] { gSlabArrangement(1, 1, 5) = 1; },
                    "Data Set 1: JONO3 of slab 1 is 1, which is not a joint 0 to 0. Please correct it by clicking "
                    "Slab\\Arrangement menu."},
        RefusalCase{"OneNodeOnASlabSide", [] { gSlabArrangement(1, 1, 2) = 1; },
                    "Data Set 1: NY of slab 1 is 1, which is less than 2. Please correct it by clicking "
                    "Slab\\Arrangement menu."},
        RefusalCase{"MoreThan420Nodes", [] {
                      // 25 x 25 = 625 nodes. The coordinates 10 to 250 rise along both axes, so
                      // what trips is the node limit of 420.
                      gSlabArrangement(1, 1, 1) = 25;
                      gSlabArrangement(1, 1, 2) = 25;
                      for (int n = 1; n <= 25; ++n) {
                        gSlabX(1, 1, n) = 10.0f * n;
                        gSlabY(1, 1, n) = 10.0f * n;
                      }
                    },
                    "Data Set 1: the total number of nodes is 625, which is greater than the limit of 420. Please "
                    "correct it by clicking Slab\\Arrangement menu."},
        RefusalCase{"MoreThan360Elements", [] {
                      // NX 20 and NY 21 give 420 nodes, exactly at the node limit, so the node
                      // check passes. They also give 19 x 20 = 380 elements, which is over the
                      // element limit of 360.
                      gSlabArrangement(1, 1, 1) = 20;
                      gSlabArrangement(1, 1, 2) = 21;
                      for (int n = 1; n <= 21; ++n) {
                        gSlabX(1, 1, n) = 10.0f * n;
                        gSlabY(1, 1, n) = 10.0f * n;
                      }
                    },
                    "Data Set 1: the total number of elements is 380, which is greater than the limit of 360. Please "
                    "correct it by clicking Slab\\Arrangement menu."},
        RefusalCase{"NegativeSlabThickness", [] { gSlabLayerProps(1, 1, 1) = -8; },
                    "Data Set 1: T of slab layer 1 is -8, which should be greater than 0. Please correct it by clicking "
                    "Slab\\Properties menu."},
        RefusalCase{"PoissonAboveHalf", [] { gSlabLayerProps(1, 1, 2) = 0.6f; },
                    "Data Set 1: PR of slab layer 1 is .6, which should be from 0 to 0.5. Please correct it by "
                    "clicking Slab\\Properties menu."},
        RefusalCase{"ToleranceZero", [] { gSlabCurling(1, curl::kDEL) = 0; },
                    "Data Set 1: DEL is 0, which should be greater than 0. Please correct it by clicking the Curling "
                    "menu."},
        RefusalCase{"NegativeDisplacementLimit", [] { gSlabCurling(1, curl::kFMAX) = -1E+308; },
                    "Data Set 1: FMAX is -1E+308 in., which should be above 0 in. Please correct it by clicking the "
                    "Curling menu."},
        // A limit of 0 stops the deflection iteration at its first pass, and which build iterates
        // depends on its work array.
        RefusalCase{"DisplacementLimitZero", [] { gSlabCurling(1, curl::kFMAX) = 0; },
                    "Data Set 1: FMAX is 0 in., which should be above 0 in. Please correct it by clicking the "
                    "Curling menu."},
        // Any damage code: one other than 0, 1, 2 and 3 is taken as 2, which compares three points.
        RefusalCase{"DamageCodeFiveWithoutThreePoints", [] { gSlabGeneral(1, gen::kNDAMA) = 5; },
                    "Data Set 1: When NDAMA = 2 or 3 (NDAMA 5 is taken as 2), NPRINT must be equal to 3. Please "
                    "correct it by clicking the General menu."},
        RefusalCase{"DamageCodeThreeWithoutThreePoints", [] { gSlabGeneral(1, gen::kNDAMA) = 3; },
                    "Data Set 1: When NDAMA = 2 or 3, NPRINT must be equal to 3. Please correct it by clicking the "
                    "General menu."},
        RefusalCase{"GapInputCodeTwo", [] { gSlabCurling(1, curl::kINPUT) = 2; },
                    "Data Set 1: INPUT should be 0 or 1: any other code would take the gaps of the problem before but "
                    "not its precompressions. Please correct it by clicking the Curling menu."},
        RefusalCase{"BondCodeTwo", [] { gSlabGeneral(1, gen::kNBOND) = 2; },
                    "Data Set 1: NBOND should be 0 or 1: any other code would bond the layers in the stiffness but not "
                    "in the stresses. Please correct it by clicking the General menu."},
        // Curling, the slab weight and the printout: any code but 0 says yes.
        RefusalCase{"CodesBeyondOne", [] {
                      // NTEMP, NWT and MDPO treat any code other than 0 as yes, so 2 and -1 are
                      // taken even though they are neither 0 nor 1.
                      gSlabCurling(1, curl::kNTEMP) = 2;
                      gSlabCurling(1, curl::kNWT) = -1;
                      gSlabGeneral(1, gen::kMDPO) = 2;
                    },
                    nullptr},
        RefusalCase{"NegativeSubgradeModulus", [] { gSlabLiquid(1, 1) = -200; },
                    "Data Set 1: SUBMOD is -200, which should not be negative. Please correct it by clicking the "
                    "Foundation menu."},
        // A liquid foundation may bear under some nodes only, but not nowhere.
        RefusalCase{"SubgradeModulusZero", [] { gSlabLiquid(1, 1) = 0; },
                    "Data Set 1: SUBMOD should not be 0: a liquid foundation without a modulus of subgrade reaction "
                    "holds nothing up. Please correct it by clicking the Foundation menu."},
        RefusalCase{"EverySubgradeModulusZero", [] {
                      // Liquid value 2 is the count of added SUBMOD rows. Each row is a node (5)
                      // and its modulus (0), so every modulus is 0 and the foundation bears
                      // nowhere.
                      gSlabLiquid(1, 1) = 0;
                      gSlabLiquid(1, 2) = 1;
                      gSlabAddSubmod(1, 1, 1) = 5;
                      gSlabAddSubmod(1, 1, 2) = 0;
                    },
                    "Data Set 1: SUBMOD and every additional SUBMOD are 0: a liquid foundation without a modulus of "
                    "subgrade reaction holds nothing up. Please correct it by clicking the Foundation menu."},
        RefusalCase{"SubgradeModulusZeroBesideAnAddedOne", [] {
                      // This row matches the one above except the added modulus is 300. A main
                      // SUBMOD of 0 is then taken, because some node still bears.
                      gSlabLiquid(1, 1) = 0;
                      gSlabLiquid(1, 2) = 1;
                      gSlabAddSubmod(1, 1, 1) = 5;
                      gSlabAddSubmod(1, 1, 2) = 300;
                    },
                    nullptr},
        RefusalCase{"AdjustmentFactorZero", [] { gSlabFSAF(1, 1) = 0; },
                    "Data Set 1: FSAF of period 1 is 0, which should be greater than 0. Please correct it by clicking "
                    "the Adjust menu."},
        // The ranges of the analysis program: a denormal thickness leaves single precision; any modulus
        // above 0, any pressure, tolerance and displacement limit; the curling values whatever they are.
        RefusalCase{"SlabThicknessDenormal", [] { gSlabLayerProps(1, 1, 1) = 1e-45f; },
                    "Data Set 1: T of slab layer 1 is 1.401298E-45 in., which should be at least .001 in. Please correct it by clicking Slab\\Properties menu."},
        RefusalCase{"SlabModulusDenormal", [] { gSlabLayerProps(1, 1, 3) = 1e-45f; },
                    nullptr},
        RefusalCase{"LoadedAreaPressureHuge", [] {
                      // A loaded area is LS (slab), XL1, XL2, YL1, YL2, QQ. Here it covers x and y
                      // from 0 to 5 on slab 1, inside the 0 to 20 slab. Its pressure of 1e30 is
                      // huge but within single precision, and it is taken.
                      gSlabNUDL(1, 1) = 1;
                      const Value area[] = {1, 0, 5, 0, 5, 1e30};
                      for (int k = 1; k <= 6; ++k) gSlabLoadAreas(1, 1, 1, k) = area[k - 1];
                    },
                    nullptr},
        // A pull is no load of an area (a load upward is a nodal force).
        RefusalCase{"LoadedAreaPressureNegative", [] {
                      // This is the same area with QQ -90. The area check refuses it with its
                      // unit, psi, which shows English units by the NUNIT of ValidSet.
                      gSlabNUDL(1, 1) = 1;
                      const Value area[] = {1, 0, 5, 0, 5, -90};
                      for (int k = 1; k <= 6; ++k) gSlabLoadAreas(1, 1, 1, k) = area[k - 1];
                    },
                    "Data Set 1: QQ of loaded area 1 of load group 1 is -90 psi, which should be at least 0 psi. Please correct it by clicking the Uniform menu."},
        // A node that a list names twice leaves another out.
        RefusalCase{"SymmetryNodeTwice", [] {
                      // NSX 3 with nodes 3i - 2 for i = 1 and 2, giving 1 and 4, then 4 for i = 3.
                      // NODSX 3 repeats the node of NODSX 2, and the refusal names both entries.
                      gSlabGeneral(1, gen::kNSX) = 3;
                      for (int i = 1; i <= 3; ++i) gSlabNODSX(1, i) = static_cast<std::int16_t>(i == 3 ? 4 : 3 * i - 2);
                    },
                    "Data Set 1: NODSX 3 is node 4, which NODSX 2 names already: a node named twice leaves another out. "
                    "Please correct it by clicking Optional\\Node X SYMMETRY menu."},
        RefusalCase{"AdditionalThicknessNodeTwice", [] {
                      // Two added thicknesses of slab layer 1, both at node 5 with T 9. The
                      // refusal names entry 2 as the repeat of entry 1.
                      gSlabGeneral(1, gen::kNAT1) = 2;
                      for (int i = 1; i <= 2; ++i) {
                        gSlabAddT1(1, i, 1) = 5;
                        gSlabAddT1(1, i, 2) = 9;
                      }
                    },
                    "Data Set 1: NT 2 of slab layer 1 is node 5, which NT 1 of slab layer 1 names already: a node named "
                    "twice leaves another out. Please correct it by clicking Optional\\Add.T.Layer1 menu."},
        RefusalCase{"SubgradeModulusNodeTwice", [] {
                      // Two added SUBMOD rows, both at node 7 with modulus 150. Unlike the
                      // all-zero case, the moduli are nonzero, so only the repeated node is
                      // refused.
                      gSlabLiquid(1, 2) = 2;
                      for (int i = 1; i <= 2; ++i) {
                        gSlabAddSubmod(1, i, 1) = 7;
                        gSlabAddSubmod(1, i, 2) = 150;
                      }
                    },
                    "Data Set 1: NS 2 is node 7, which NS 1 names already: a node named twice leaves another out. Please "
                    "correct it by clicking the Foundation menu."},
        // The large build would take a title of a number alone as that number.
        RefusalCase{"TitleANumberAlone", [] { gSlabTITLE(1) = " 1E3 "; },
                    nullptr},
        RefusalCase{"TitleWithANumber", [] { gSlabTITLE(1) = "Section 12"; }, nullptr},
        RefusalCase{"SubgradeModulusDenormal", [] { gSlabLiquid(1, 1) = 1e-45; },
                    nullptr},
        RefusalCase{"FoundationModulusDenormal", [] {
                      // NFOUND 1 selects the solid foundation. A YMS of 1e-45 is taken, while 0 is
                      // refused (SolidFoundationWithoutModulus), so the check only asks for a
                      // value above 0.
                      gSlabGeneral(1, gen::kNFOUND) = 1;
                      gSlabSolid(1, 1) = 1e-45;
                    },
                    nullptr},
        RefusalCase{"ToleranceHuge", [] { gSlabCurling(1, curl::kDEL) = 1e30; },
                    nullptr},
        // Beyond single precision: no limit the analysis could read.
        RefusalCase{"DisplacementLimitHuge", [] { gSlabCurling(1, curl::kFMAX) = 1e39; },
                    "Data Set 1: FMAX is 1E+39, which is too large for single precision. Please correct it by clicking "
                    "the Curling menu."},
        RefusalCase{"ToleranceBeyondSinglePrecision", [] { gSlabCurling(1, curl::kDEL) = 1e39; },
                    "Data Set 1: DEL is 1E+39, which is too large for single precision. Please correct it by clicking "
                    "the Curling menu."},
        RefusalCase{"FoundationModulusBeyondSinglePrecision", [] {
                      // 1e39 is beyond the largest float, so YMS cannot be held in single
                      // precision. Value 2, 0.45, is filled so that the only fault is the modulus.
                      gSlabGeneral(1, gen::kNFOUND) = 1;
                      gSlabSolid(1, 1) = 1e39;
                      gSlabSolid(1, 2) = 0.45;
                    },
                    "Data Set 1: YMS is 1E+39, which is too large for single precision. Please correct it by clicking "
                    "the Foundation menu."},
        RefusalCase{"ShearSpringBeyondSinglePrecision", [] {
                      // TwoSlabs is needed so that joint 1 exists and its SPCON1 is checked. With
                      // one slab, NJOINT would have to stay 0.
                      TwoSlabs();
                      gSlabJoints(1, 1, 1) = 1e39;
                    },
                    "Data Set 1: SPCON1 of joint 1 is 1E+39, which is too large for single precision. Please correct "
                    "it by clicking the Joint menu."},
        RefusalCase{"DisplacementLimitDenormal", [] { gSlabCurling(1, curl::kFMAX) = 1e-45; },
                    nullptr},
        // Any CT; the unit weight of a second layer that a single layer does not have is not used.
        RefusalCase{"ExpansionNegativeWithoutCurling", [] { gSlabCurling(1, curl::kCT) = -0.000005; },
                    nullptr},
        RefusalCase{"SecondUnitWeightNegative", [] { gSlabLayerProps(1, 2, 4) = -1; },
                    nullptr},
        // SI data sets meet the same physical ranges, in their own units.
        RefusalCase{"TemperatureDifferenceAtTheEdgeSi", [] {
                      // NUNIT 1 switches to SI units, and NTEMP 1 makes curling active so TEMP and
                      // CT are in use. Both TEMP rows here are expected to be taken.
                      gSlabGeneral(1, gen::kNUNIT) = 1;
                      gSlabCurling(1, curl::kNTEMP) = 1;
                      gSlabCurling(1, curl::kTEMP) = -111.111f;
                      gSlabCurling(1, curl::kCT) = 0.000009f;
                    },
                    nullptr},
        RefusalCase{"TemperatureDifferenceBeyondSi", [] {
                      gSlabGeneral(1, gen::kNUNIT) = 1;
                      gSlabCurling(1, curl::kNTEMP) = 1;
                      gSlabCurling(1, curl::kTEMP) = 112;
                      gSlabCurling(1, curl::kCT) = 0.000009f;
                    },
                    nullptr},
        RefusalCase{"OblongElements", [] { gSlabX(1, 1, 2) = 1; },
                    "Data Set 1: some elements of slab 1 are too oblong, with an aspect ratio greater than 5. Please "
                    "correct it by clicking Slab\\X-coordinate menu."},
        RefusalCase{"NodeOutsideTheSlabs", [] {
                      // NPRINT 1 asks for one print node. Node 10 lies outside the 9 nodes of the
                      // single 3 x 3 slab.
                      gSlabGeneral(1, gen::kNPRINT) = 1;
                      gSlabNP(1, 1) = 10;
                    },
                    "Data Set 1: NP 1 is node 10, which is not one of the nodes 1 to 9. Please correct it by clicking "
                    "Optional\\Node Printout menu."},
        RefusalCase{"LoadedAreasOfOneGroupAbove24", [] { gSlabNUDL(1, 1) = 25; },
                    "Data Set 1: NUDL should not be greater than 24 (load group 1). Please correct it by clicking the "
                    "Uniform menu."},
        RefusalCase{"SlabWithoutNodes", [] { gSlabArrangement(1, 1, 2) = 0; },
                    "Data Set 1: NX and NY should not be 0 (slab 1). Please correct it by clicking Slab\\Arrangement "
                    "menu."},
        RefusalCase{"LoadedAreasInAllAbove24", [] {
                      // Each group is at or below 24 on its own (13 and 12), so only the total of
                      // 25 over both groups is refused. NLG 2 makes the second group count.
                      gSlabGeneral(1, gen::kNLG) = 2;
                      gSlabNUDL(1, 1) = 13;
                      gSlabNUDL(1, 2) = 12;
                    },
                    "Data Set 1: the total number of loaded areas (NUDL) is 25, which is greater than the limit of 24. "
                    "Please correct it by clicking the Uniform menu."},
        RefusalCase{"LoadedAreaOffItsSlab", [] {
                      // XL2 25 reaches past the slab's x range of 0 to 20, which is the last x
                      // coordinate of ValidSet.
                      gSlabNUDL(1, 1) = 1;
                      const Value area[] = {1, 0, 25, 0, 5, 80};
                      for (int k = 1; k <= 6; ++k) gSlabLoadAreas(1, 1, 1, k) = area[k - 1];
                    },
                    "Data Set 1: loaded area 1 of load group 1 (x from 0 to 25, y from 0 to 5) does not lie within "
                    "slab 1. Please correct it by clicking the Uniform menu."},
        RefusalCase{"LoadedAreaWithoutWidth", [] {
                      // XL1 and XL2 are both 5, so the area has zero width. The x range is checked
                      // before the y range.
                      gSlabNUDL(1, 1) = 1;
                      const Value area[] = {1, 5, 5, 0, 5, 80};
                      for (int k = 1; k <= 6; ++k) gSlabLoadAreas(1, 1, 1, k) = area[k - 1];
                    },
                    "Data Set 1: loaded area 1 of load group 1 (x from 5 to 5, y from 0 to 5) has no width: XL2 should "
                    "be greater than XL1. Please correct it by clicking the Uniform menu."},
        RefusalCase{"LoadedAreaWithoutLength", [] {
                      // YL2 4 is below YL1 5, and it is refused as having no length.
                      gSlabNUDL(1, 1) = 1;
                      const Value area[] = {1, 0, 5, 5, 4, 80};
                      for (int k = 1; k <= 6; ++k) gSlabLoadAreas(1, 1, 1, k) = area[k - 1];
                    },
                    "Data Set 1: loaded area 1 of load group 1 (x from 0 to 5, y from 5 to 4) has no length: YL2 should "
                    "be greater than YL1. Please correct it by clicking the Uniform menu."},
        RefusalCase{"LoadedAreaOnASlabThatIsNot", [] {
                      // LS 2 names a slab that does not exist, because NSLAB is 1. The refusal
                      // gives the allowed range as 1 to 1.
                      gSlabNUDL(1, 1) = 1;
                      const Value area[] = {2, 0, 5, 0, 5, 80};
                      for (int k = 1; k <= 6; ++k) gSlabLoadAreas(1, 1, 1, k) = area[k - 1];
                    },
                    "Data Set 1: LS of loaded area 1 of load group 1 is 2, which is not a slab 1 to 1. Please correct it "
                    "by clicking the Uniform menu."},
        RefusalCase{"LoadedAreaSlabFraction", [] {
                      // LS 1.5 is refused as not a whole number, not as a slab out of range, even
                      // though it lies between 1 and 1.
                      gSlabNUDL(1, 1) = 1;
                      const Value area[] = {1.5, 0, 5, 0, 5, 80};
                      for (int k = 1; k <= 6; ++k) gSlabLoadAreas(1, 1, 1, k) = area[k - 1];
                    },
                    "Data Set 1: LS of loaded area 1 of load group 1 = 1.5 is not a whole number. Please correct it by "
                    "clicking the Uniform menu."},
        RefusalCase{"GapNodeFraction", [] {
                      // NGAP 1 with a gap at node 4.5 (value 1) and a gap size of 0.05 (value 2).
                      // Only the fractional node is at fault.
                      gSlabCurling(1, curl::kNGAP) = 1;
                      gSlabGaps(1, 1, 1) = Value(4.5);
                      gSlabGaps(1, 1, 2) = Value(0.05);
                    },
                    "Data Set 1: NG of gap 1 = 4.5 is not a whole number. Please correct it by clicking Optional\\Gaps "
                    "menu."},
        RefusalCase{"NodalForceNodeBeyondSixteenBits", [] {
                      // One nodal force on the raft. Its node NN 40000 lies beyond the int16 range
                      // of -32768 to 32767 that the refusal quotes. The force value of 100 is
                      // valid.
                      gSlabRaftCounts(1, 1) = 1;
                      gSlabNodalLoads(1, 1, 1, 1) = 40000;
                      gSlabNodalLoads(1, 1, 2, 1) = 100;
                    },
                    "Data Set 1: NN 1 = 40000 is beyond the range of -32768 to 32767. Please correct it by clicking the "
                    "Raft menu."},
        RefusalCase{"TemperatureDifferenceBeyondSinglePrecision", [] { gSlabCurling(1, curl::kTEMP) = 1e39; },
                    "Data Set 1: TEMP is 1E+39, which is too large for single precision. Please correct it by "
                    "clicking the Curling menu."},
        RefusalCase{"TemperatureDifferenceBelowSinglePrecision", [] { gSlabCurling(1, curl::kTEMP) = -1e39; },
                    "Data Set 1: TEMP is -1E+39, which is too large for single precision. Please correct it by "
                    "clicking the Curling menu."},
        RefusalCase{"NodalForceNodeFraction", [] {
                      // The same raft force with node 2.5. That value lies within int16 range, so
                      // the whole-number check is what refuses it.
                      gSlabRaftCounts(1, 1) = 1;
                      gSlabNodalLoads(1, 1, 1, 1) = 2.5;
                      gSlabNodalLoads(1, 1, 2, 1) = 100;
                    },
                    "Data Set 1: NN 1 = 2.5 is not a whole number. Please correct it by clicking the Raft menu."},
        RefusalCase{"LoadedAreaValueIsText", [] {
                      // An entry typed as "5 6" stays a text that does not read as a number. The
                      // refusal quotes it and names XL2 as the column.
                      gSlabNUDL(1, 1) = 1;
                      const Value area[] = {1, 0, "5 6", 0, 5, 80};
                      for (int k = 1; k <= 6; ++k) gSlabLoadAreas(1, 1, 1, k) = area[k - 1];
                    },
                    "Data Set 1: XL2 of loaded area 1 of load group 1 = \"5 6\" is not a number. Please correct it by "
                    "clicking the Uniform menu."},
        RefusalCase{"SlabLayerWithoutModulus", [] { gSlabLayerProps(1, 1, 3) = 0; },
                    "Data Set 1: YM of slab layer 1 should not be 0. Please correct it by clicking Slab\\Properties "
                    "menu."},
        RefusalCase{"SolidFoundationWithoutModulus", [] {
                      // A YMS of exactly 0 is refused with its own "should not be 0" rule. A
                      // denormal above 0 is taken (FoundationModulusDenormal).
                      gSlabGeneral(1, gen::kNFOUND) = 1;
                      gSlabSolid(1, 1) = 0;
                      gSlabSolid(1, 2) = .4;
                    },
                    "Data Set 1: YMS should not be 0. Please correct it by clicking the Foundation menu."},
        RefusalCase{"LayeredFoundationWithoutCycles", [] {
                      // A valid layered foundation whose MAXIC alone is set to " 0". MAXIC must be
                      // at least 1.
                      LayeredFoundationTyped(" 6");
                      gSlabLayered(1, 1) = Value(" 0");
                    },
                    "Data Set 1: MAXIC is 0, which should be at least 1. Please correct it by clicking the Foundation "
                    "menu."},
        RefusalCase{"LayeredFoundationWithoutNL", [] { gSlabGeneral(1, gen::kNFOUND) = 2; },
                    "Data Set 1: NL has no value. Please correct it by clicking the Foundation menu."},
        RefusalCase{"DowelModulusEmpty", [] {
                      // With a joint present, an empty YMSB (a Value with nothing in it) is
                      // refused as having no value, not as 0.
                      TwoSlabs();
                      gSlabDowel(1, 1) = Value();
                    },
                    "Data Set 1: YMSB has no value. Please correct it by clicking Optional\\Dowel menu."},
        RefusalCase{"TwoSlabsWithAJoint", [] { TwoSlabs(); }, nullptr},
        RefusalCase{"JointNeverEntered", [] {
                      // All eight joint values at 0 read as a joint never entered, which gets the
                      // "You forgot" text.
                      TwoSlabs();
                      for (int k = 1; k <= 8; ++k) gSlabJoints(1, 1, k) = Value(0);
                    },
                    "Data Set 1: You forgot to enter the information of joint 1 by clicking the Joint menu."},
        // Without a joint the second slab has no place on a solid foundation; on a liquid one each
        // node rests on its own spring.
        RefusalCase{"SlabWithoutAJointOnASolidFoundation", [] {
                      // On a solid foundation, each slab after the first must share a joint with
                      // an earlier slab. The row on the next line shows that a liquid foundation
                      // does not need this.
                      TwoSlabsApart();
                      gSlabGeneral(1, gen::kNFOUND) = 1;
                      gSlabSolid(1, 1) = 5000;
                      gSlabSolid(1, 2) = .45;
                    },
                    "Data Set 1: slab 2 has no joint with a lower-numbered slab, so its place on the foundation is "
                    "unknown. Number the slabs so that each one after the first shares a joint with a slab before "
                    "it. Please correct it by clicking Slab\\Arrangement menu."},
        RefusalCase{"SlabsWithoutAJointOnALiquidFoundation", [] { TwoSlabsApart(); }, nullptr},
        RefusalCase{"JointNamedByOneSide", [] {
                      // Only slab 1 still names joint 1, so the count of sides naming it is 1 and
                      // not 2.
                      TwoSlabs();
                      gSlabArrangement(1, 2, 3) = 0;
                    },
                    "Data Set 1: joint 1 is named by 1 slab sides; each joint is shared by two. Please correct it by "
                    "clicking Slab\\Arrangement menu."},
        // A joint at the left side of slab 1 and the right side of slab 2: slab 2 stands left of slab 1.
        RefusalCase{"JointAtTheRightSideOfTheHigherSlab", [] {
                      // The joint is moved to slab 1's left side and slab 2's right side, which
                      // puts slab 2 to the left of slab 1 and breaks the left-to-right numbering.
                      TwoSlabs();
                      gSlabArrangement(1, 1, 4) = 0;
                      gSlabArrangement(1, 1, 3) = 1;
                      gSlabArrangement(1, 2, 3) = 0;
                      gSlabArrangement(1, 2, 4) = 1;
                    },
                    "Data Set 1: joint 1 lies at the right or top side of its higher-numbered slab. Number the slabs "
                    "from left to right and from bottom to top. Please correct it by clicking Slab\\Arrangement "
                    "menu."},
        RefusalCase{"MoreThan15NodesOnAJoint", [] {
                      // 16 nodes along y on both slabs, at 10 to 160 on each, so the sides agree.
                      // The count of 16 is over the joint limit of 15.
                      TwoSlabs();
                      gSlabArrangement(1, 1, 2) = 16;
                      gSlabArrangement(1, 2, 2) = 16;
                      for (int n = 1; n <= 16; ++n) {
                        gSlabY(1, 1, n) = 10.0f * n;
                        gSlabY(1, 2, n) = 10.0f * n;
                      }
                    },
                    "Data Set 1: the number of nodes on joint 1 is 16, which is greater than the limit of 15. Please "
                    "correct it by clicking Slab\\Arrangement menu."},
        // A joint pairs the nodes of its two sides one for one: their coordinates along it are the same.
        RefusalCase{"JointSidesWithDifferentCounts", [] {
                      // Slab 1 gets 4 y coordinates (0, 10, 15, 20) against slab 2's three. The
                      // first mismatch the refusal reports is coordinate 3: 15 against 20.
                      TwoSlabs();
                      gSlabArrangement(1, 1, 2) = 4;
                      gSlabY(1, 1, 3) = 15;
                      gSlabY(1, 1, 4) = 20;
                    },
                    "Data Set 1: joint 1 joins slab 1 and slab 2, whose coordinates along it differ: slab 1 has 4 and "
                    "slab 2 has 3, and y coordinate 3 is 15 on slab 1 but 20 on slab 2. The two sides of a joint must "
                    "have the same coordinates along it. Please correct it by clicking Slab\\Y-coordinate menu."},
        RefusalCase{"JointSidesAtDifferentHeights", [] {
                      // Only slab 2's middle y coordinate moves to 12.5. The counts match, so the
                      // refusal names coordinate 2.
                      TwoSlabs();
                      gSlabY(1, 2, 2) = 12.5f;
                    },
                    "Data Set 1: joint 1 joins slab 1 and slab 2, whose coordinates along it differ: y coordinate 2 is "
                    "10 on slab 1 but 12.5 on slab 2. The two sides of a joint must have the same coordinates along "
                    "it. Please correct it by clicking Slab\\Y-coordinate menu."},
        RefusalCase{"JointSideWithAnExtraCoordinate", [] {
                      // Slab 2 gets a fourth y coordinate of 30. The first three agree, and the
                      // refusal reports the extra one.
                      TwoSlabs();
                      gSlabArrangement(1, 2, 2) = 4;
                      gSlabY(1, 2, 4) = 30;
                    },
                    "Data Set 1: joint 1 joins slab 1 and slab 2, whose coordinates along it differ: slab 1 has 3 and "
                    "slab 2 has 4, and y coordinate 4 of slab 2, 30, has none on slab 1. The two sides of a joint must "
                    "have the same coordinates along it. Please correct it by clicking Slab\\Y-coordinate menu."},
        RefusalCase{"JointAlongXWhoseSidesDiffer", [] {
                      // On the stacked pair, the joint runs along x. Slab 2's third x coordinate
                      // of 25 differs from slab 1's 20.
                      TwoSlabsStacked();
                      gSlabX(1, 2, 3) = 25;
                    },
                    "Data Set 1: joint 1 joins slab 1 and slab 2, whose coordinates along it differ: x coordinate 3 is "
                    "20 on slab 1 but 25 on slab 2. The two sides of a joint must have the same coordinates along it. "
                    "Please correct it by clicking Slab\\X-coordinate menu."},
        RefusalCase{"JointAlongXWhoseSidesAgree", [] { TwoSlabsStacked(); }, nullptr},
        // On a liquid foundation the slab on top of another is the next one in order.
        RefusalCase{"StackedSlabsOutOfOrder", [] {
                      // Slab 3 sits on top of slab 1 through joint 2, but slab 2 comes between
                      // them in order. The dowel values (joint values 3 to 5) are copied so joint
                      // 2 is complete.
                      TwoSlabs();
                      gSlabGeneral(1, gen::kNSLAB) = 3;
                      gSlabGeneral(1, gen::kNJOINT) = 2;
                      gSlabArrangement(1, 1, 6) = 2;   // top side of slab 1
                      gSlabArrangement(1, 3, 1) = 3;
                      gSlabArrangement(1, 3, 2) = 3;
                      gSlabArrangement(1, 3, 5) = 2;   // bottom side of slab 3
                      for (int n = 1; n <= 3; ++n) {
                        gSlabX(1, 3, n) = 10.0f * (n - 1);
                        gSlabY(1, 3, n) = 10.0f * (n - 1);
                      }
                      for (int k = 3; k <= 5; ++k) gSlabJoints(1, 2, k) = gSlabJoints(1, 1, k);
                    },
                    "Data Set 1: the slab on top of slab 1 (joint 2) is not the next slab in order. Number the slabs "
                    "of a column from the bottom up. Please correct it by clicking Slab\\Arrangement menu."},
        // A spring joint only shows its dowel values: any value stands there.
        RefusalCase{"SpringJointWidthHuge", [] {
                      // SPCON1 5000 makes joint 1 a spring joint. Its joint width of 1e38 is then
                      // not checked, and the set is taken.
                      TwoSlabs();
                      gSlabJoints(1, 1, 1) = 5000;
                      gSlabJoints(1, 1, 6) = 1e38;
                    },
                    nullptr},
        RefusalCase{"DowelsNotAtEveryJointNode", [] {
                      // Joint value 8 is NNAJ. It must be 0 or equal to the 3 nodes along the
                      // joint, so 2 is refused.
                      TwoSlabs();
                      gSlabJoints(1, 1, 8) = 2;
                    },
                    "Data Set 1: NNAJ of joint 1 is 2 but the joint has 3 nodes; the number of dowel bars must be "
                    "given at every node of the joint (or NNAJ = 0). Please correct it by clicking the Joint menu."},
        RefusalCase{"DamageWithMoreThan72GroupsOverThePeriods", [] {
                      // NDAMA 1 turns on damage. 7 periods x 11 load groups = 77, over the limit
                      // of 72.
                      gSlabGeneral(1, gen::kNDAMA) = 1;
                      gSlabGeneral(1, gen::kNPY) = 7;
                      gSlabGeneral(1, gen::kNLG) = 11;
                    },
                    "Data Set 1: NPY x NLG, the number of load groups over all periods, is 77, which is greater than "
                    "the limit of 72. Please correct it by clicking the General menu."},
        RefusalCase{"MissingLoadRepetitions", [] {
                      // With damage on, an empty TNLR is refused as having no value, and the
                      // refusal names the Damage menu.
                      gSlabGeneral(1, gen::kNDAMA) = 1;
                      gSlabTNLR(1, 1, 1) = Value();
                    },
                    "Data Set 1: TNLR of load group 1 in period 1 has no value. Please correct it by clicking the "
                    "Damage menu."},
        RefusalCase{"DamageWithoutModulusOfRupture", [] {
                      // TNLR is filled, but PMR of slab layer 1 was never set. It reads as 0 and
                      // is refused under the Damage menu.
                      gSlabGeneral(1, gen::kNDAMA) = 1;
                      gSlabTNLR(1, 1, 1) = 1000;
                    },
                    "Data Set 1: PMR of slab layer 1 is 0, which should be greater than 0. Please correct it by "
                    "clicking the Damage menu."}),
    [](const auto& info) { return std::string(info.param.name); });

// Every refusal the checks before a save write is named by a row above: a check dropped from the
// Save, or one that says another thing, is told.
TEST(AnalysisRefusalRows, EveryRefusalOfTheSaveChecksIsNamedByARow) {
  // Rows are read from this file's own source. String literals split over lines are joined, so a
  // row's message can match a refusal text written in one piece.
  const std::vector<std::string> rows = JoinedStringLiterals(SourceText("tests/slab_editor/slab_checks_test.cpp"));
  // Every call of Refuse in the save checks is collected, and each literal in it must be held by
  // some row of the table above.
  const std::vector<std::string> calls = CallArguments(SourceText("src/slab_editor/slab_save_checks.cpp"), "Refuse");
  // Requiring more than 30 calls guards against a parse that finds none. With no calls, the loop
  // below would pass without checking anything.
  EXPECT_GT(calls.size(), 30u);
  for (const std::string& call : calls)
    for (const std::string& text : StringLiterals(call))
      EXPECT_TRUE(AnyHolds(rows, text)) << "no row names the refusal with \"" << text << "\"";
}

// ErrCheckMessages returns a list of "You forgot" texts. Unlike AnalysisRefusal, these texts carry
// no data set prefix.
class ErrCheckTest : public SlabDataTest {};

// The fixture's data set 1 starts without NX or NY, so the first message concerns the arrangement.
TEST_F(ErrCheckTest, TheFirstMissingEntryOfDataSetOneStopsTheCheck) {
  EXPECT_EQ(ErrCheckMessages(),
            std::vector<std::string>{"You forgot to enter NX or NY by clicking Slab\\Arrangement menu."});
  ValidSet(1);
  EXPECT_EQ(ErrCheckMessages(), std::vector<std::string>{});
  // NJOINT 1 and NSX 1 each leave a table unfilled. Only the joint message comes back, so the
  // check stops at the first missing entry.
  gSlabGeneral(1, gen::kNJOINT) = 1;
  gSlabGeneral(1, gen::kNSX) = 1;
  EXPECT_EQ(ErrCheckMessages(),
            std::vector<std::string>{"You forgot to enter the Joint Information by clicking the Joint menu."});
  // Once BD is set, the joint counts as entered. The next missing entry, NODSX, becomes the only
  // message.
  gSlabJoints(1, 1, 4) = 1;
  EXPECT_EQ(ErrCheckMessages(), std::vector<std::string>{"You forgot to enter the nodal numbers on x axis of symmetry "
                                                         "(NODSX) by clicking Optional\\Node X SYMMETRY menu."});
  // Data set 2 is not checked here.
  gSlabNODSX(1, 1) = 1;
  // Set 1 is now complete. With two data sets, the empty result shows that set 2 is not checked
  // here.
  gSlabNPROB = 2;
  EXPECT_EQ(ErrCheckMessages(), std::vector<std::string>{});
}

// A joint entered on the Joint table is not forgotten because two of its values are 0: joint 1 of
// dowels (SPCON1 0) with BD 0 is named by its BD, as the analysis program names it.
TEST_F(ErrCheckTest, AnEnteredJointWithoutItsDowelDiameterIsNamedByItsBd) {
  // The SLA3 example has joint 1 as a dowelled joint, with SPCON1 0, as the next assertion
  // requires.
  ASSERT_EQ(ReadSlabData(ExampleText("SLA3")).outcome, SlabReadResult::Outcome::Read);
  ASSERT_EQ(gSlabJoints(1, 1, 1).Number(), 0.0);
  // With only BD cleared, the joint row still holds other values, so ErrCheckMessages treats it as
  // entered. The gap falls to AnalysisRefusal's range check.
  gSlabJoints(1, 1, 4) = 0;
  EXPECT_EQ(ErrCheckMessages(), std::vector<std::string>{});
  EXPECT_EQ(AnalysisRefusal(), "Data Set 1: BD of joint 1 is 0, which should be greater than 0. Please correct it by "
                               "clicking the Joint menu.");
  // A line of zeros is the joint forgotten.
  for (int k = 1; k <= 8; ++k) gSlabJoints(1, 1, k) = 0;
  // Only when all eight values are 0 is the joint reported as forgotten.
  EXPECT_EQ(ErrCheckMessages(),
            std::vector<std::string>{"You forgot to enter the Joint Information by clicking the Joint menu."});
}

// A raft with NDAMA 1 and NPY 2 gets both of its messages together in the one list. They are not
// cut off at the first.
TEST_F(ErrCheckTest, ARaftGetsEachOfItsThreeMessages) {
  ValidSet(1);
  gSlabRaftCounts(1, 1) = 1;
  gSlabGeneral(1, gen::kNDAMA) = 1;
  gSlabGeneral(1, gen::kNPY) = 2;
  EXPECT_EQ(ErrCheckMessages(),
            (std::vector<std::string>{
                "Raft foundation doesn't need damage analysis, please change NDAMA to 0 by clicking the General menu.",
                "Raft foundation limits only to one period, please change NPY to 1 by clicking the General menu."}));
}

// GeneralRefusal takes the title, the values indexed by gen field number, and an optional pointer
// that receives the field the refusal concerns.
TEST(SlabEntryChecksTest, GeneralRefusesBeforeAnythingIsStored) {
  struct Case {
    // Element 0 is not a field. The header row names elements 1 to 16 in order, so NFOUND is at 1
    // and NAT2 at 16.
    std::array<double, 17> values;   // by field number
    const char* refusal;
    int field;   // the field the refusal concerns
  };
  //                        NFOUND NDAMA NPY  NLG NLAYER NBOND NSLAB NJOINT NNCK NPRINT NSX NSY MDPO NUNIT NAT1 NAT2
  const Case cases[] = {
      {{0, 0, 0, 1, 1, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, nullptr, 0},
      {{0, 0, 0, 13, 1, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, "NPY should not be greater than 12", gen::kNPY},
      {{0, 0, 0, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, "When NLAYER = 1, NBOND should always be 0", gen::kNBOND},
      {{0, 0, 0, 1, 1, 2, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, nullptr, 0},
      {{0, 0, 0, 1, 1, 1, 0, 1, 8, 1, 0, 0, 0, 0, 0, 0, 0}, "NJOINT should not be greater than 7", gen::kNJOINT},
      {{0, 3, 0, 1, 1, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, "NFOUND should be 0, 1 or 2", gen::kNFOUND},
      {{0, 0, 0, 1, 1, 1, 0, 1, 0, 1, 0, 0, 0, 0, 2, 0, 0},
       "NUNIT should be 0 or 1: any other code would convert some values to SI units and leave others", gen::kNUNIT},
      {{0, 0, 0, 1, 1, 2, 2, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0},
       "NBOND should be 0 or 1: any other code would bond the layers in the stiffness but not in the stresses",
       gen::kNBOND},
      // Any damage code and printout code: NDAMA other than 0, 1, 2 and 3 is taken as 2.
      {{0, 0, -1, 1, 1, 1, 0, 1, 0, 1, 0, 0, 0, 2, 0, 0, 0}, nullptr, 0},
      {{0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, "NSLAB should not be less than 1", gen::kNSLAB},
      {{0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, "When NSLAB = 1, NJOINT should always be 0", gen::kNJOINT},
      {{0, 0, 0, 1, 1, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1}, "When NLAYER = 1, NAT2 should always be 0", gen::kNAT2},
      {{0, 0, 0, 1, 1, 1, 0, 1, 0, 1, 121, 0, 0, 0, 0, 0, 0}, "NPRINT should not be greater than 120", gen::kNPRINT},
      {{0, 0, 0, 1, 1, 1, 0, 1, 0, 1, 0, 51, 0, 0, 0, 0, 0}, "NSX should not be greater than 50", gen::kNSX},
      {{0, 0, 0, 1, 1, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, -1, 0}, "NAT1 should not be less than 0", gen::kNAT1},
      {{0, 0, 0, 1, 1, 1, 0, 1, 0, 1e6, 0, 0, 0, 0, 0, 0, 0}, "NNCK should not be greater than 420", gen::kNNCK},
      // A fraction is refused whatever else holds, the first in the order of the fields: rounding
      // would take 2.5 load groups as 2 and drop the third from the file.
      {{0, 0, 0, 1, 2.5, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, "NLG should be a whole number.", gen::kNLG},
      {{0, 0, 0, 13, 1, 1, 0, 0.5, 0, 1, 0, 0, 0, 0, 0, 0, 0}, "NSLAB should be a whole number.", gen::kNSLAB},
      {{0, 0, 0, 1, 1, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0.5, 1e-45, 0}, "NUNIT should be a whole number.", gen::kNUNIT},
  };
  // field starts at -1, and every accepted case expects 0. This shows GeneralRefusal writes 0 into
  // the field whenever nothing is refused.
  for (const Case& c : cases) {
    int field = -1;
    const std::optional<std::string> refusal = GeneralRefusal("TITLE", c.values, &field);
    // The refusal text here is bare, without the "Data Set n:" prefix and menu hint that
    // AnalysisRefusal adds.
    EXPECT_EQ(refusal.value_or(""), c.refusal ? c.refusal : "");
    EXPECT_EQ(field, c.field) << (c.refusal ? c.refusal : "");
  }
  // A title with a comma is refused before the values are looked at. The two-argument call shows
  // the field pointer can be left out.
  EXPECT_EQ(GeneralRefusal("A, B", cases[0].values), "No comma should be used in TITLE");
}

TEST(SlabEntryChecksTest, CurlingCountsAreWholeAndWithinTheirLists) {
  // All values start at 0, and NCYCLE is set to 1. This is the least set the Curling form takes.
  std::array<double, 11> v{};
  v[curl::kNCYCLE] = 1;
  EXPECT_EQ(CurlingRefusal(v), std::nullopt);
  v[curl::kNOTCON] = 1.5;
  EXPECT_EQ(CurlingRefusal(v), "NOTCON should be a whole number.");
  // NOTCON 120 is taken, so the next refusal must come from NGAP 121, which is one past its list
  // of 120.
  v[curl::kNOTCON] = 120;
  v[curl::kNGAP] = 121;
  EXPECT_EQ(CurlingRefusal(v), "NGAP should not be greater than 120");
  v[curl::kNGAP] = 0;
  v[curl::kNCYCLE] = 1.5;
  EXPECT_EQ(CurlingRefusal(v), "NCYCLE should be a whole number.");
  // INPUT is 0 or 1; NTEMP and NWT take any value, a code but 0 saying yes.
  v[curl::kNCYCLE] = 10;
  // 0.5, 2 and -1 all get the INPUT code message, not a whole-number one. field starts at 0 so
  // that the check must write kINPUT into it.
  for (double input : {0.5, 2.0, -1.0}) {
    std::array<double, 11> code = v;
    code[curl::kINPUT] = input;
    int field = 0;
    EXPECT_EQ(CurlingRefusal(code, &field),
              "INPUT should be 0 or 1: any other code would take the gaps of the problem before but not its "
              "precompressions");
    EXPECT_EQ(field, curl::kINPUT);
  }
  // NTEMP and NWT take any value, fractions and 1e30 included. The streamed k and value label any
  // failure.
  for (int k : {curl::kNTEMP, curl::kNWT})
    for (double yes : {0.5, 2.0, -1.0, 1e30}) {
      std::array<double, 11> code = v;
      code[k] = yes;
      EXPECT_EQ(CurlingRefusal(code), std::nullopt) << k << " " << yes;
    }
}

}  // namespace
}  // namespace pave::testing
