// The value checks of the layered data sets before a save: every example passes; a value that the
// analysis program refuses is named with its data set and value, and the save is refused.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/free_format_reader.h"
#include "example_data_set.h"
#include "layered_editor/layered_checks.h"
#include "layered_editor/layered_data_set.h"
#include "layered_editor/layered_reader.h"
#include "shell/program_state.h"
#include "support/file_text.h"
#include "support/source_calls.h"

namespace pave {
namespace {

using testing::ReadExample;

// What a pavement may have is taken: a subgrade 12 m deep over bedrock, as real in centimetres as in
// inches; a modulus point outside its own layer (LAY2 with a first layer 7 in. thick leaves the points
// of layers 2 to 6 above their layers; a point typed below its layer).
TEST(LayeredValueChecks, TakesWhatAPavementMayHave) {
  const std::vector<std::pair<const char*, std::function<void()>>> taken = {
      {"LAY1SI", [] { gLayeredLayer(1, 2, 1) = Value(1200); }},
      {"LAY1", [] { gLayeredLayer(1, 2, 1) = Value(472.44); }},
      {"LAY2", [] { gLayeredLayer(1, 1, 1) = Value(7); }},
      {"LAY2SI", [] { gLayeredNonseasonal(1, 1, 2) = Value(40); }}};
  for (const auto& [example, change] : taken) {
    ReadExample(example);
    change();
    EXPECT_EQ(LayeredValueRefusal(), std::nullopt) << example;
  }
}

TEST(LayeredValueChecks, EveryExamplePasses) {
  for (const char* name : {"LAY1", "LAY1SI", "LAY2", "LAY2SI", "LAY3", "LAY3SI", "LAY4", "LAY4SI", "LAY5", "LAY5SI",
                           "LAY6", "LAY6SI"}) {
    ReadExample(name);
    EXPECT_EQ(LayeredValueRefusal(), std::nullopt) << name;
  }
}

// The wheels halfway between the axles are laid out for a load code above 1 only, as the analysis
// program takes the halfway pass: a point within reach of the axles' wheels but beyond that of a
// halfway wheel is refused for those codes and taken for the others. (Code 0 is a single wheel,
// which has radial coordinates in place of points.)
TEST(LayeredValueChecks, PointsFarFromTheHalfwayWheelsAreRefusedWhereTheCodeTakesTheHalfwayPass) {
  for (const int code : {-1, 1, 2, 3, 4, 5}) {
    ReadExample("LAY5");
    gLayeredLoad(1, 2, ld::LOAD) = Value(code);
    gLayeredLoad(1, 2, ld::CR) = Value(.001);
    gLayeredPoints(1, 2, 1, 1) = Value(3e35);
    gLayeredPoints(1, 2, 2, 1) = Value(-3e35);
    const std::optional<std::string> refusal = LayeredValueRefusal();
    if (code > 1) {
      ASSERT_TRUE(refusal.has_value()) << code;
      EXPECT_NE(refusal->find("XPT of point 2 of load group 2 is -3E+35 in., which should be at most 3.402823E+38 "
                              "times the contact radius (CR) of load group 2, .001 in., from wheel " +
                              std::string(code == 3 ? "7" : "5") + " at (3E+35, 0)"),
                std::string::npos)
          << *refusal;
    } else {
      EXPECT_EQ(refusal, std::nullopt) << code;
    }
  }
}

struct Case {
  const char* name;
  const char* example;
  std::function<void()> change;
  const char* message;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class LayeredValueRefusalTest : public ::testing::TestWithParam<Case> {};

TEST_P(LayeredValueRefusalTest, NamesTheDataSetTheItemAndTheValue) {
  ReadExample(GetParam().example);
  GetParam().change();
  EXPECT_EQ(LayeredValueRefusal(), std::optional<std::string>(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayeredValueRefusalTest,
    ::testing::Values(
        // Outside 1 to 4 nothing is computed, so no damage can be counted.
        Case{"MaterialCodeOfADamageAnalysis", "LAY5", [] { gLayeredGeneral(1, gen::MATL) = 5; },
             "Data Set 1: MATL is 5, which should be 1, 2, 3 or 4 for a damage analysis."},
        Case{"ThicknessNegative", "LAY1", [] { gLayeredLayer(1, 2, 1) = Value(-8); },
             "Data Set 1: TH of layer 2 is -8, which should be greater than 0."},
        Case{"PoissonAboveHalf", "LAY1", [] { gLayeredLayer(1, 3, 2) = Value(0.6); },
             "Data Set 1: PR of layer 3 is .6, which should be from 0 to 0.5."},
        Case{"DepthNegative", "LAY1", [] { gLayeredZC(1, 2) = Value(-6); },
             "Data Set 1: ZC of point 2 is -6, which should not be negative."},
        Case{"ElasticModulusZero", "LAY1", [] { gLayeredE(1, 1, 3) = Value(0); },
             "Data Set 1: E of layer 3 of period 1 is 0, which should be greater than 0."},
        Case{"InterfaceCodeTwo", "LAY1", [] {
               gLayeredGeneral(1, gen::NBOND) = 0;
               gLayeredINT(1, 1) = 1;
               gLayeredINT(1, 2) = 2;
             },
             "Data Set 1: INT of interface 2 is 2, which should be 0 or 1."},
        Case{"ContactRadiusNegative", "LAY1", [] { gLayeredLoad(1, 1, ld::CR) = Value(-4.52); },
             "Data Set 1: CR of load group 1 is -4.52, which should be greater than 0."},
        Case{"RepetitionsNegative", "LAY5", [] { gLayeredTNLR(1, 1, 2) = -5; },
             "Data Set 1: TNLR of load group 2 of period 1 is -5, which should not be negative."},
        // The ranges of the analysis program: what single precision carries and a report column holds.
        Case{"ModulusDenormal", "LAY1", [] { gLayeredE(1, 1, 2) = Value(1e-45); },
             "Data Set 1: E of layer 2 of period 1 is 1E-45 psi, which should be from 1 to 1E+10 psi."},
        Case{"ThicknessDenormal", "LAY3", [] { gLayeredLayer(1, 1, 1) = Value(1e-45); },
             "Data Set 1: TH of layer 1 is 1E-45 in., which should be at least .001 in."},
        // The integration reaches 20000 contact radii deep (LAY2's CR 6 in.), the layers' tops 1000000.
        Case{"DepthBeyondTheReach", "LAY2", [] { gLayeredZC(1, 2) = Value(1e11); },
             "Data Set 1: ZC of point 2 is 100000000000 in., which should be at most 20000 times CR of load group 1, 6 "
             "in. deep: deeper the integration loses the responses."},
        Case{"ModulusPointBeyondTheReach", "LAY2", [] { gLayeredNonseasonal(1, 7, 2) = Value(120001); },
             "Data Set 1: ZCNOL of nonlinear layer 7 is 120001 in., which should be at most 20000 times CR of load "
             "group 1, 6 in. deep: deeper the integration loses the responses."},
        Case{"LowestLayerBeyondTheReach", "LAY2", [] { gLayeredLayer(1, 6, 1) = Value(6e6); },
             "Data Set 1: TH of layer 6 is 6000000 in., which should put the top of layer 7 at most 1000000 times CR of "
             "load group 1, 6 in. deep: deeper the integration loses the responses."},
        // The reach is that of the smallest loaded area, here the second group's.
        Case{"DamageInterfaceBeyondTheReach", "LAY5",
             [] {
               gLayeredLayer(1, 1, 1) = Value(80000);
               gLayeredLoad(1, 1, ld::CR) = Value(10);
             },
             "Data Set 1: TH of layer 1 is 80000 in., which should put the top of layer 2 at most 20000 times CR of "
             "load group 2, 3.785 in. deep: deeper the integration loses the responses."},
        // Rules of the lists that no single value shows, each at its limit and beyond.
        Case{"PressureZero", "LAY1", [] { gLayeredLoad(1, 1, ld::CP) = Value(0); },
             "Data Set 1: CP of load group 1 is 0 psi, which should be from .001 to 10000 psi."},
        Case{"PressureBelowTheLeastSi", "LAY1SI", [] { gLayeredLoad(1, 1, ld::CP) = Value("0.0068"); },
             "Data Set 1: CP of load group 1 is .0068 kPa, which should be from 6.89476E-03 to 68947.6 kPa."},
        Case{"DepthPointTwice", "LAY1", [] { gLayeredZC(1, 3) = Value(6); },
             "Data Set 1: ZC of point 3 is 6 in., which should differ from point 2: a point named twice leaves another "
             "out."},
        Case{"RadialPointTwiceTyped", "LAY2", [] {
               gLayeredLoad(1, 1, ld::NRNPT) = Value(2);
               gLayeredRC(1, 1, 2) = Value(" 0");
             },
             "Data Set 1: RC of point 2 of load group 1 is 0 in., which should differ from point 1: a point named twice "
             "leaves another out."},
        // A point's distance from a wheel, and a modulus point's radius, over CR as RC / CR.
        Case{"ResponsePointBeyondSinglePrecisionInContactRadii", "LAY1",
             [] {
               gLayeredLoad(1, 1, ld::CR) = Value(.001);
               gLayeredPoints(1, 1, 1, 2) = Value(-1e36);
             },
             "Data Set 1: YPT of point 1 of load group 1 is -1E+36 in., which should be at most 3.402823E+38 times the "
             "contact radius (CR) of load group 1, .001 in., from wheel 1 at (0, 0): farther out the distance / CR lies "
             "beyond single precision, and the integration has no distance to work with."},
        Case{"ModulusPointBeyondSinglePrecisionInContactRadii", "LAY2",
             [] {
               gLayeredLoad(1, 1, ld::CR) = Value(.001);
               gLayeredNonlinGeneral(1, nlg::RCNOL) = Value(3.41e35);
             },
             "Data Set 1: RCNOL is 3.41E+35 in., which should with SLD * ZCNOL of nonlinear layer 1 be at most "
             "3.402823E+38 times the contact radius (CR) of load group 1, .001 in.: farther out RC / CR lies beyond "
             "single precision, and the integration has no distance to work with."},
        // Beside dual wheels, the modulus point's distance from either wheel.
        Case{"DualModulusPointBeyondSinglePrecisionInContactRadii", "LAY6",
             [] {
               gLayeredLoad(1, 2, ld::CR) = Value(.001);
               gLayeredLoad(1, 2, ld::YW) = Value(1e35);
               gLayeredNonlinGeneral(1, nlg::YPTNOL) = Value(-2.5e35);
             },
             "Data Set 1: YPTNOL is -2.5E+35 in., which should with SLD * ZCNOL of nonlinear layer 2 be at most "
             "3.402823E+38 times the contact radius (CR) of load group 2, .001 in., from wheel 2 at (0, 1E+35): farther "
             "out the distance / CR lies beyond single precision, and the integration has no distance to work with."},
        Case{"ResponsePointTwice", "LAY1", [] { gLayeredPoints(1, 1, 12, 1) = Value(8); gLayeredPoints(1, 1, 12, 2) = Value(0); },
             "Data Set 1: XPT, YPT of point 12 of load group 1 are 8, 0 in., which should differ from point 4: a point "
             "named twice leaves another out."},
        // A modulus point may lie outside its layer, but not above the surface.
        Case{"ModulusPointAboveTheSurface", "LAY2", [] { gLayeredNonseasonal(1, 2, 2) = Value(-.001); },
             "Data Set 1: ZCNOL of nonlinear layer 2 is -.001 in., which should be at least 0 in."},
        Case{"NonlinearLayerTwice", "LAY2", [] { gLayeredNonseasonal(1, 3, 1) = Value(1); },
             "Data Set 1: LAYNO of nonlinear layer 3 is 1, which should differ from nonlinear layer 1: a layer named "
             "twice takes two laws and leaves the layer meant linear."},
        // Layer 2 is then no longer viscoelastic, and its modulus of 0 would be refused first.
        Case{"ViscoelasticLayerTwiceSi", "LAY3SI", [] { gLayeredViscoLayer(1, 2, 1) = Value("1"); },
             "Data Set 1: LNV of viscoelastic layer 2 is 1, which should differ from viscoelastic layer 1: a layer "
             "named twice takes two creep curves and leaves the layer meant elastic."},
        Case{"CreepTimeRepeated", "LAY3", [] { gLayeredTYME(1, 3) = Value(.03); },
             "Data Set 1: TYME 3 is .03 sec, which should be greater than TYME 2, .03 sec: the creep times follow one "
             "another."},
        Case{"CreepComplianceFalling", "LAY4", [] { gLayeredCREEP(1, 1, 11) = 1.9e-5f; },
             "Data Set 1: CREEP 11 of viscoelastic layer 1 is .000019 1/psi, which should not be less than CREEP 10, "
             "1.949E-05 1/psi: a creep compliance does not fall with time."},
        Case{"PressureHuge", "LAY5", [] { gLayeredLoad(1, 1, ld::CP) = Value(1e30); },
             "Data Set 1: CP of load group 1 is 1E+30 psi, which should be from .001 to 10000 psi."},
        Case{"CreepTimeNegative", "LAY4", [] { gLayeredTYME(1, 1) = Value(-1); },
             "Data Set 1: TYME 1 is -1 sec, which should be from .000001 to 1E+10 sec."},
        Case{"ComplianceHuge", "LAY3", [] { gLayeredCREEP(1, 2, 7) = 3.4e38f; },
             "Data Set 1: CREEP 7 of viscoelastic layer 2 is 3.4E+38 1/psi, which should be from 1E-10 to 1 1/psi."},
        // Only a viscoelastic layer takes its modulus from its creep compliances: every other layer
        // has its modulus in every period, a period added later too.
        Case{"ModulusZeroOfALayerNotViscoelastic", "LAY4", [] { gLayeredE(1, 3, 2) = Value(0); },
             "Data Set 1: E of layer 2 of period 3 is 0, which should be greater than 0 for a layer that is not "
             "viscoelastic."},
        Case{"PeriodAddedWithoutItsModuli", "LAY4", [] { gLayeredGeneral(1, gen::NPY) = 5; },
             "Data Set 1: E of layer 2 of period 5 is 0, which should be greater than 0 for a layer that is not "
             "viscoelastic."},
        Case{"NonlinearLayerModulusZero", "LAY2", [] { gLayeredE(1, 1, 3) = Value(0); },
             "Data Set 1: E of layer 3 of period 1 is 0, which should be greater than 0 for a layer that is not "
             "viscoelastic."},
        // Without a viscoelastic layer under MATL 3, every layer needs its modulus.
        Case{"NoViscoelasticLayerUnderAViscoelasticMatl", "LAY3", [] { gLayeredViscoGeneral(1, vsg::NVL) = Value(0); },
             "Data Set 1: E of layer 1 of period 1 is 0, which should be greater than 0 for a layer that is not "
             "viscoelastic."},
        // The temperatures are kept by layer number for layers 1 to 12.
        Case{"ViscoelasticLayerBeyondTwelve", "LAY3",
             [] {
               gLayeredGeneral(1, gen::NL) = 13;
               for (int i = 1; i <= 13; ++i) gLayeredLayer(1, i, 2) = Value(0.35);
               for (int i = 1; i <= 12; ++i) gLayeredLayer(1, i, 1) = Value(2);
               for (int i = 1; i <= 13; ++i) gLayeredE(1, 1, i) = Value(20000);
               gLayeredViscoLayer(1, 2, 1) = Value(13);
             },
             "Data Set 1: LNV of viscoelastic layer 2 is 13, which should be at most 12: the analysis keeps the "
             "temperatures of layers 1 to 12 only."},
        // The creep times serving as retardation times take a term of the series each.
        Case{"CreepTimesAsRetardationTimesBeyondFourteen", "LAY3",
             [] {
               gLayeredViscoGeneral(1, vsg::DUR) = Value(-1);
               gLayeredViscoGeneral(1, vsg::NTYME) = Value(15);
               for (int i = 1; i <= 15; ++i) gLayeredTYME(1, i) = Value(0.01 * i);
               for (int j = 1; j <= 2; ++j)
                 for (int i = 1; i <= 15; ++i) gLayeredCREEP(1, j, i) = 1e-6f * static_cast<float>(i);
             },
             "Data Set 1: NTYME is 15, which should be at most 14: the creep times serve as retardation times of the "
             "fitted series, which holds 15 terms at most, since DUR is below 0."},
        // A data set has a period and a load group at least.
        Case{"NoPeriod", "LAY1", [] { gLayeredGeneral(1, gen::NPY) = 0; }, "Data Set 1: NPY is 0, which should be at least 1."},
        Case{"NoLoadGroup", "LAY1", [] { gLayeredGeneral(1, gen::NLG) = 0; }, "Data Set 1: NLG is 0, which should be at least 1."},
        // The damage analysis counts the allowable repetitions at 12 damage depths at most.
        Case{"DamageDepthsBeyondTwelve", "LAY5",
             [] {
               gLayeredGeneral(1, gen::NLBT) = 7;
               gLayeredGeneral(1, gen::NLTC) = 6;
               for (int i = 1; i <= 7; ++i) gLayeredBottom(1, i, 1) = Value(1);
               for (int i = 1; i <= 6; ++i) gLayeredTop(1, i, 1) = 2;
             },
             "Data Set 1: NLBT + NLTC is 13, which should be at most 12: the damage analysis counts the allowable "
             "repetitions at 12 damage depths at most."},
        // The physical ranges of the moving load and of the nonlinear layers' modulus points.
        // Between 0 and .0001 sec the responses are never turned into a moving load's.
        Case{"LoadDurationTooShort", "LAY4", [] { gLayeredViscoGeneral(1, vsg::DUR) = Value(0.00005); },
             "Data Set 1: DUR is .00005 sec, which should be 0 or less, or above .0001 up to 1E+10 sec: a shorter "
             "moving load gives no responses."},
        Case{"LoadSpreadNegative", "LAY6", [] { gLayeredNonlinGeneral(1, nlg::SLD) = Value(-3); },
             "Data Set 1: SLD is -3, which should be from 0 to 10."},
        Case{"ModulusPointRadiusNegativeSi", "LAY6SI", [] { gLayeredNonlinGeneral(1, nlg::RCNOL) = Value(-5); },
             "Data Set 1: RCNOL is -5 cm, which should be at least 0 cm."},
        Case{"IterationLimitFraction", "LAY2", [] { gLayeredNonlinGeneral(1, nlg::ITENOL) = Value(2.5); },
             "Data Set 1: ITENOL is 2.5, which should be a whole number from -32768 to 32767."},
        // A number typed into a grid is held as its text, and checked as the number it spells.
        Case{"ThicknessTyped", "LAY1", [] { gLayeredLayer(1, 1, 1) = Value("-5"); },
             "Data Set 1: TH of layer 1 is -5, which should be greater than 0."},
        Case{"PoissonTypedAsShown", "LAY1", [] { gLayeredLayer(1, 1, 2) = Value(" .7"); },
             "Data Set 1: PR of layer 1 is .7, which should be from 0 to 0.5."},
        Case{"ModulusTyped", "LAY1", [] { gLayeredE(1, 1, 1) = Value("-740000"); },
             "Data Set 1: E of layer 1 of period 1 is -740000, which should be greater than 0."},
        Case{"DepthTyped", "LAY1", [] { gLayeredZC(1, 3) = Value("-6"); },
             "Data Set 1: ZC of point 3 is -6, which should not be negative."},
        Case{"RadialPointTypedUnderATypedSingleWheel", "LAY2", [] {
               gLayeredLoad(1, 1, ld::LOAD) = Value("0");
               gLayeredRC(1, 1, 1) = Value("-3");
             },
             "Data Set 1: RC of point 1 of load group 1 is -3, which should not be negative."},
        Case{"DepthTypedBeyondTheReach", "LAY2", [] { gLayeredZC(1, 2) = Value("1E11"); },
             "Data Set 1: ZC of point 2 is 100000000000 in., which should be at most 20000 times CR of load group 1, 6 "
             "in. deep: deeper the integration loses the responses."},
        // SI data sets meet the same physical ranges, in their own units.
        Case{"ThicknessBelowTheLeastSi", "LAY1SI", [] { gLayeredLayer(1, 2, 1) = Value(0.0025); },
             "Data Set 1: TH of layer 2 is .0025 cm, which should be at least .00254 cm."},
        Case{"ModulusBeyondSi", "LAY1SI", [] { gLayeredE(1, 1, 1) = Value(7e10); },
             "Data Set 1: E of layer 1 of period 1 is 70000000000 kPa, which should be from 6.89476 to 6.89476E+10 kPa."},
        Case{"NonlinearDepthAboveTheSurfaceSi", "LAY2SI", [] { gLayeredNonseasonal(1, 1, 2) = Value(-1); },
             "Data Set 1: ZCNOL of nonlinear layer 1 is -1 cm, which should be at least 0 cm."},
        // Temperatures, nonlinear constants, traffic and damage coefficients no pavement has.
        Case{"TemperatureBelowAbsoluteZero", "LAY3", [] { gLayeredTEMP(1, 1, 1) = Value(-460); },
             "Data Set 1: TEMP of viscoelastic layer 1 of period 1 is -460 F, which should be at least -459.67 F."},
        Case{"ReferenceTemperatureBelowAbsoluteZeroSi", "LAY4SI", [] { gLayeredViscoLayer(1, 1, 3) = Value(-273.2); },
             "Data Set 1: TEMPREF of viscoelastic layer 1 is -273.2 C, which should be at least -273.15 C."},
        Case{"GranularEarthPressure", "LAY2", [] { gLayeredGranular(1, 1, 2) = Value(-0.1); },
             "Data Set 1: K0 of nonlinear layer 1 is -.1, which should be at least 0."},
        Case{"ClayGreatestModulusZeroSi", "LAY2SI", [] { gLayeredSeasonal(1, 7, 1, 2) = Value(0); },
             "Data Set 1: EMAX of nonlinear layer 7 of period 1 is 0 kPa, which should be from 6.89476 to 6.89476E+30 "
             "kPa."},

        // A damage coefficient is told by the layer its line names (LNTC 2 of LAY5), as the analysis
        // tells it; a layer number by its line (Sequence).
        Case{"DeformationCoefficientZero", "LAY5", [] { gLayeredTop(1, 1, 2) = 0; },
             "Data Set 1: FT4 of top compression layer 2 is 0, which should be from 1E-20 to 1E+20."},
        Case{"DeformationCoefficientHuge", "LAY5", [] { gLayeredTop(1, 1, 2) = 1.01e20f; },
             "Data Set 1: FT4 of top compression layer 2 is 1.01E+20, which should be from 1E-20 to 1E+20."},
        Case{"DeformationExponentOfLayerThree", "LAY4", [] { gLayeredTop(1, 1, 3) = 10.5f; },
             "Data Set 1: FT5 of top compression layer 3 is 10.5, which should be from 0 to 10."},
        Case{"FatigueCoefficientOfLayerTwo", "LAY4",
             [] {
               gLayeredBottom(1, 1, 1) = Value(2);
               gLayeredBottom(1, 1, 2) = Value(1e21);
             },
             "Data Set 1: FT1 of bottom tension layer 2 is 1E+21, which should be from 1E-20 to 1E+20."},
        Case{"FatigueExponentOfLayerTwoSi", "LAY4SI",
             [] {
               gLayeredBottom(1, 1, 1) = Value(2);
               gLayeredBottom(1, 1, 3) = Value(-0.5);
             },
             "Data Set 1: FT2 of bottom tension layer 2 is -.5, which should be from 0 to 10."},
        Case{"FatigueModulusExponentOfTheSecondLine", "LAY4",
             [] {
               gLayeredGeneral(1, gen::NLBT) = 2;
               gLayeredBottom(1, 2, 1) = Value(2);
               gLayeredBottom(1, 2, 2) = Value(0.0796);
               gLayeredBottom(1, 2, 3) = Value(3.291);
               gLayeredBottom(1, 2, 4) = Value(10.5);
             },
             "Data Set 1: FT3 of bottom tension layer 2 is 10.5, which should be from 0 to 10."},
        // A line that names no layer of the data set is told by its line.
        Case{"DeformationCoefficientOfALineNamingNoLayer", "LAY5",
             [] {
               gLayeredTop(1, 1, 1) = 7;
               gLayeredTop(1, 1, 2) = 2e20f;
             },
             "Data Set 1: FT4 of top compression sequence 1 is 2E+20, which should be from 1E-20 to 1E+20."},
        Case{"BottomTensionLayerIsTheLast", "LAY5", [] { gLayeredBottom(1, 1, 1) = Value(2); },
             "Data Set 1: LNBT of bottom tension sequence 1 is 2, which should be 1: the last layer has no bottom."},
        Case{"BottomTensionLayerIsTheLastOfThree", "LAY4", [] { gLayeredBottom(1, 1, 1) = Value(3); },
             "Data Set 1: LNBT of bottom tension sequence 1 is 3, which should be a layer from 1 to 2: the last layer "
             "has no bottom."},
        Case{"NoCreepTime", "LAY3", [] { gLayeredViscoGeneral(1, vsg::NTYME) = Value(0); },
             "Data Set 1: NTYME is 0, which should be at least 1."},
        Case{"CycleLimitFraction", "LAY1", [] { gLayeredGeneral(1, gen::ICL) = 80.5f; },
             "Data Set 1: ICL is 80.5, which should be a whole number from -32768 to 32767."},
        Case{"ComputingCodeFraction", "LAY1", [] { gLayeredGeneral(1, gen::NSTD) = 5.5f; },
             "Data Set 1: NSTD is 5.5, which should be 1, 5 or 9."},
        Case{"ComputingCodeOther", "LAY1", [] { gLayeredGeneral(1, gen::NSTD) = 3; },
             "Data Set 1: NSTD is 3, which should be 1, 5 or 9."},
        Case{"UnitSystemFraction", "LAY1", [] { gLayeredGeneral(1, gen::NUNIT) = 0.5f; },
             "Data Set 1: NUNIT is .5, which should be a whole number from -32768 to 32767."},
        // The nonlinear iteration and laws, in the limits of the analysis program.
        // Any load code but 0, 1 and 3 is laid out as tandem axles, which need their spacing.
        Case{"AxleSpacingOfALoadCodeFour", "LAY1",
             [] {
               gLayeredLoad(1, 1, ld::LOAD) = Value(4);
               gLayeredLoad(1, 1, ld::XW) = Value(0);
             },
             "Data Set 1: XW of load group 1 is 0 in., which should be at least .0001 in. for tandem axles (LOAD 4): the "
             "spacing of the axles along the x axis."},
        Case{"RelaxationNegative", "LAY2", [] { gLayeredRELAX(1, 1) = -0.1f; },
             "Data Set 1: RELAX of period 1 is -.1, which should be from 0 to 1."},
        Case{"RelaxationAboveOne", "LAY6", [] { gLayeredRELAX(1, 2) = 1.5f; },
             "Data Set 1: RELAX of period 2 is 1.5, which should be from 0 to 1."},
        Case{"FrictionAngleNegative", "LAY6", [] { gLayeredSeasonal(1, 1, 2, 1) = Value(-40); },
             "Data Set 1: PHI of nonlinear layer 2 of period 2 is -40, which should be from 0 to 90 degrees, or above "
             "90 a least modulus up to 1000000 psi."},
        Case{"FrictionLeastModulusHugeSi", "LAY6SI", [] { gLayeredSeasonal(1, 1, 1, 1) = Value(4e7); },
             "Data Set 1: PHI of nonlinear layer 2 of period 1 is 40000000, which should be from 0 to 90 degrees, or "
             "above 90 a least modulus up to 6894760 kPa."},
        Case{"GranularCoefficientZero", "LAY2", [] { gLayeredSeasonal(1, 3, 1, 2) = Value(0); },
             "Data Set 1: K1 should not be 0 (nonlinear layer 3 of period 1)."},
        Case{"ClayBreakPointModulusNegative", "LAY2", [] { gLayeredSeasonal(1, 7, 1, 3) = Value(-3020); },
             "Data Set 1: K1 of nonlinear layer 7 of period 1 is -3020 psi, which should be from 1 to 1E+10 psi."}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The arguments of a call, split at the commas that stand outside brackets and literals.
std::vector<std::string> Arguments(const std::string& call) {
  std::vector<std::string> args(1);
  int depth = 0;
  for (std::size_t at = 0; at < call.size(); ++at) {
    const char c = call[at];
    if (c == '"' || c == '\'') {
      const std::size_t end = testing::LiteralEnd(call, at);
      args.back() += call.substr(at, end - at);
      at = end - 1;
      continue;
    }
    if (c == '(' || c == '[' || c == '{') ++depth;
    if (c == ')' || c == ']' || c == '}') --depth;
    if (c == ',' && depth == 0) {
      args.emplace_back();
      continue;
    }
    args.back() += c;
  }
  return args;
}

// Every check of a value that names its item in the checks' source has a row above that refuses that
// item for each rule the check may give: a check dropped from the Save, or one that gives another
// rule, is told.
// Values the data set gives a meaning to are saved as the analysis program takes them.
struct TakenCase {
  const char* name;
  const char* example;
  std::function<void()> change;
};
void PrintTo(const TakenCase& c, std::ostream* os) { *os << c.name; }

class LayeredValueTakenTest : public ::testing::TestWithParam<TakenCase> {};

TEST_P(LayeredValueTakenTest, IsSaved) {
  ReadExample(GetParam().example);
  ASSERT_EQ(LayeredValueRefusal(), std::nullopt);
  GetParam().change();
  EXPECT_EQ(LayeredValueRefusal(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayeredValueTakenTest,
    ::testing::Values(
        TakenCase{"ViscoelasticLayerModulusAnyValue", "LAY3", [] { gLayeredE(1, 1, 1) = Value(-1); }},
        TakenCase{"ViscoelasticLayerModulusHuge", "LAY4", [] { gLayeredE(1, 1, 1) = Value(2e10); }},
        TakenCase{"LoadCodeFour", "LAY1", [] { gLayeredLoad(1, 1, ld::LOAD) = Value(4); }},
        // With dual wheels only, RCNOL places no modulus point.
        TakenCase{"UnusedModulusPointRadius", "LAY6",
                  [] {
                    gLayeredLoad(1, 1, ld::LOAD) = Value(1);
                    gLayeredLoad(1, 1, ld::YW) = Value(13.5);
                    gLayeredNonlinGeneral(1, nlg::RCNOL) = Value(-5);
                  }},
        TakenCase{"ToleranceZero", "LAY1", [] { gLayeredGeneral(1, gen::DEL) = 0; }},
        TakenCase{"ToleranceHuge", "LAY1", [] { gLayeredGeneral(1, gen::DEL) = 1e30f; }},
        TakenCase{"CycleLimitZero", "LAY1", [] { gLayeredGeneral(1, gen::ICL) = 0; }},
        TakenCase{"MaterialCodeFiveWithoutDamage", "LAY1", [] { gLayeredGeneral(1, gen::MATL) = 5; }},
        TakenCase{"IterationsBeyondTheCap", "LAY2", [] { gLayeredNonlinGeneral(1, nlg::ITENOL) = Value(25); }},
        TakenCase{"NonlinearToleranceZero", "LAY2", [] { gLayeredNonlinGeneral(1, nlg::DELNOL) = Value(0); }},
        TakenCase{"RelaxationZero", "LAY2", [] { gLayeredRELAX(1, 1) = 0; }},
        TakenCase{"GreatestClayModulusHuge", "LAY2", [] { gLayeredSeasonal(1, 7, 1, 2) = Value(1e15); }},
        TakenCase{"DurationNegative", "LAY3", [] { gLayeredViscoGeneral(1, vsg::DUR) = Value(-1); }},
        TakenCase{"FatigueExponentHalf", "LAY5", [] { gLayeredBottom(1, 1, 3) = Value(0.5); }},
        TakenCase{"DeformationCoefficientTwo", "LAY5", [] { gLayeredTop(1, 1, 2) = 2; }},
        // Any depth, thickness, coordinate, unit weight, K0, K3, temperature and count of repetitions,
        // within the integration's reach in contact radii.
        TakenCase{"PointFarAway", "LAY1", [] { gLayeredPoints(1, 1, 1, 1) = Value(1e5); }},
        TakenCase{"AxlesFarApart", "LAY1", [] { gLayeredLoad(1, 1, ld::XW) = Value(2000); }},
        TakenCase{"DualsOnTheOtherSide", "LAY1", [] { gLayeredLoad(1, 1, ld::YW) = Value(-2000); }},
        TakenCase{"DepthAtTheReach", "LAY2", [] { gLayeredZC(1, 2) = Value(120000); }},
        TakenCase{"ThicknessTwentyMetresSi", "LAY1SI", [] { gLayeredLayer(1, 2, 1) = Value(2000); }},
        TakenCase{"TemperatureHuge", "LAY3", [] { gLayeredTEMP(1, 1, 1) = Value(1e38); }},
        TakenCase{"ReferenceTemperatureAtAbsoluteZeroSi", "LAY4SI", [] { gLayeredViscoLayer(1, 1, 3) = Value(-273.15); }},
        TakenCase{"EarthPressureTwenty", "LAY2", [] { gLayeredGranular(1, 1, 2) = Value(20); }},
        TakenCase{"ClaySlopeNegative", "LAY2", [] { gLayeredClay(1, 7, 2) = Value(-1); }},
        TakenCase{"UnitWeightHuge", "LAY2", [] { gLayeredLayer(1, 1, 3) = Value(1e6); }},
        TakenCase{"RepetitionsHuge", "LAY5", [] { gLayeredTNLR(1, 1, 2) = 1e38f; }},
        // A load group without traffic in a period does no damage there.
        TakenCase{"RepetitionsZero", "LAY5", [] { gLayeredTNLR(1, 1, 2) = 0; }},
        // Any NBOND but 0 bonds every interface.
        TakenCase{"InterfaceCodeTwo", "LAY1", [] { gLayeredGeneral(1, gen::NBOND) = 2; }},
        TakenCase{"InterfaceCodeNegative", "LAY1", [] { gLayeredGeneral(1, gen::NBOND) = -3; }},
        // No viscoelastic layer under MATL 3: every layer has its modulus.
        TakenCase{"NoViscoelasticLayerUnderAViscoelasticMatl", "LAY3",
                  [] {
                    gLayeredViscoGeneral(1, vsg::NVL) = Value(0);
                    gLayeredE(1, 1, 1) = Value(400000);
                    gLayeredE(1, 1, 2) = Value(10000);
                  }}),
    [](const ::testing::TestParamInfo<TakenCase>& info) { return std::string(info.param.name); });

TEST(LayeredValueRefusalRows, EveryCheckOfANamedItemHasARowForEachOfItsRules) {
  const std::string source = testing::SourceText("src/layered_editor/layered_checks.cpp");
  std::map<std::string, std::string> rules;  // the named rules: "kPositive" -> "be greater than 0"
  for (const std::string& name : testing::NamesAfter(source, "constexpr const char* ")) {
    const std::size_t at = source.find("constexpr const char* " + name + " = ");
    rules[name] = testing::StringLiterals(source.substr(at, source.find(';', at) - at)).front();
  }
  const std::vector<std::string> rows = testing::JoinedStringLiterals(testing::SourceText("tests/layered_editor/layered_checks_test.cpp"));
  int checks = 0;
  for (const std::string& call : testing::CallArguments(source, "Need")) {
    const std::vector<std::string> args = Arguments(call);
    if (args.size() < 4) continue;
    const std::vector<std::string> items = testing::StringLiterals(args[1]);
    if (items.empty()) continue;  // the item is named elsewhere
    ++checks;
    std::vector<std::string> texts = testing::StringLiterals(args[3]);
    for (const auto& [name, text] : rules)
      if (args[3].find(name) != std::string::npos) texts.push_back(text);
    for (std::string text : texts) {
      if (text.rfind("be ", 0) == 0 || text.rfind("not ", 0) == 0) text = "which should " + text;
      bool found = false;
      for (const std::string& row : rows)
        found = found || (row.find(": " + items.front()) != std::string::npos && row.find(text) != std::string::npos);
      EXPECT_TRUE(found) << "no row refuses " << items.front() << " with \"" << text << "\"";
    }
  }
  EXPECT_GT(checks, 10);
}

}  // namespace
}  // namespace pave
