#include "layered_editor/layered_checks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "common/axle_spacing.h"
#include "common/count_entry.h"
#include "common/entry_rules.h"
#include "common/layered_limits.h"
#include "common/list_checks.h"
#include "common/number_format.h"
#include "common/value_ranges.h"
#include "layered_editor/layered_data_set.h"
#include "layered_editor/layered_unit_defaults.h"
#include "layered_editor/layered_writer.h"
#include "shell/program_state.h"

namespace pave {

std::optional<std::string> LayeredCompletenessProblem() {
  const float MATL = gLayeredGeneral(1, gen::MATL);
  // A data set of MATL 2, 3 or 4 may have no nonlinear or no viscoelastic layer: then there is
  // nothing of them to forget.
  const bool nonlinear = (MATL == 2 || MATL == 4) && LayeredCount(gLayeredNonlinGeneral(1, nlg::NOLAY), kLayeredSequences) != 0;
  const bool visco = (MATL == 3 || MATL == 4) && LayeredCount(gLayeredViscoGeneral(1, vsg::NVL), kLayeredSequences) != 0;
  // A single layer has no thickness to forget.
  if (gLayeredGeneral(1, gen::NL) > 1 && gLayeredLayer(1, 1, 1).Number() == 0)
    return "You forgot to enter the layer thickness by clicking the Layer menu.";
  if (MATL < 3 && gLayeredE(1, 1, 1).Number() == 0)
    return "You forgot to enter the elastic modulus by clicking the moduli menu.";
  if (gLayeredLoad(1, 1, ld::CR).Number() == 0) return "You forgot to enter the load by clicking the Load menu.";
  if (nonlinear && gLayeredNonseasonal(1, 1, 1).Number() == 0)
    return "You forgot to enter the Nonseasonal Information by clicking the Nonlinear\\Nonseasonal menu.";
  if (nonlinear && gLayeredSeasonal(1, 1, 1, 2).Number() == 0)
    return "You forgot to enter the seasonal input parameters by clicking the Nonlinear\\Seasonal\\Layer No. menu.";
  if (visco && gLayeredViscoLayer(1, 1, 1).Number() == 0)
    return "You forgot to enter the Viscoelastic Layer Information by clicking the Viscoelastic\\layer menu.";
  if (visco && LayeredCount(gLayeredViscoGeneral(1, vsg::NTYME), kLayeredTimes) != 0 && gLayeredCREEP(1, 1, 1) == 0)
    return "You forgot to enter the creep compliances by clicking the Viscoelastic\\Creep\\Layer No. menu.";
  return std::nullopt;
}

namespace {

// A value refusal, thrown by the checks of one data set: the message of Save, and its text without
// the data set for the form or table that holds the item.
struct Refusal {
  std::string message;
  std::string text;
  bool others = false;   // it concerns none of the items asked about
};

class ValueCheck {
 public:
  // `only`: the items of one form or table; a refusal of another item ends the check all the same
  // (what follows it may rely on that item), as one that none of them stands behind.
  ValueCheck(int set, bool si, const LayeredItems* only = nullptr) : set_(set), si_(si), only_(only) {}

  [[noreturn]] void Refuse(const std::string& text) const {
    throw Refusal{"Data Set " + std::to_string(set_) + ": " + text, text, only_ && !only_->Holds(text)};
  }

  // Refuses `v` unless `ok(v)`: a number read from a file and the same number typed into a grid
  // (held as its text) alike; a value that is no number is left to the file writer's checks.
  void Need(const Value& v, const std::string& item, const std::function<bool(double)>& ok, const std::string& rule,
            const std::string& unit = "") const {
    if (const std::optional<double> n = v.AsNumber()) Need(*n, item, ok, rule, unit);
  }
  // Shown with the digits of its own precision.
  template <class T>
  void Need(T v, const std::string& item, const std::function<bool(double)>& ok, const std::string& rule,
            const std::string& unit = "") const {
    if (!ok(static_cast<double>(v)))
      Refuse(item + " is " + BareStr(v) + (unit.empty() ? "" : " " + unit) + ", which should " + rule +
             (rule.back() == '.' ? "" : "."));
  }
  // Refuses a value outside the range of its kind, as the analysis program does.
  template <class T>
  void Within(const T& v, const std::string& item, const ValueRange& r) const {
    Need(v, item, [this, &r](double x) { return r.Holds(x, si_); }, "be " + RangeRule(r, si_, false),
         UnitName(r, si_, false));
  }

 private:
  int set_;
  bool si_;
  const LayeredItems* only_;
};

// The smallest contact radius of a data set's load groups, and the refusal of a depth more than a
// number of them deep (kDepthReach, kThicknessReach), as the analysis program makes it.
class DepthReach {
 public:
  DepthReach(int s, int NLG, bool si) : si_(si) {
    for (int g = 1; g <= NLG; ++g) {
      const std::optional<double> cr = gLayeredLoad(s, g, ld::CR).AsNumber();
      if (cr && (group_ == 0 || static_cast<float>(*cr) < cr_)) cr_ = static_cast<float>(*cr), group_ = g;
    }
  }
  // Refuses `value`, the item's own, when the depth it puts somewhere (itself for a depth, the top of
  // the layer below for a thickness) lies deeper; `rule` says what it should keep at most so deep.
  template <class T>
  void Need(const ValueCheck& c, const T& value, float depth, const std::string& item, double radii,
            const std::string& rule = "be") const {
    if (group_ == 0) return;
    const bool within = depth <= ReachLimit(radii, cr_);
    const std::string unit = UnitName(range::kDepth, si_, false);
    c.Need(value, item, [within](double) { return within; },
           rule + " at most " + BareStr(radii) + " times CR of load group " + std::to_string(group_) + ", " +
               BareStr(cr_) + " " + unit + " deep: deeper the integration loses the responses",
           unit);
  }

 private:
  bool si_;
  float cr_ = 0;
  int group_ = 0;
};

bool Positive(double v) { return v > 0; }
bool NotNegative(double v) { return v >= 0; }
bool AtLeastOne(double v) { return v >= 1; }
bool Poisson(double v) { return v >= 0 && v <= 0.5; }
bool ZeroOrOne(double v) { return v == 0 || v == 1; }
// A code or count the analysis program reads as a 16-bit whole number.
bool Whole16(double v) { return !HasFraction(v) && v >= -32768 && v <= 32767; }
constexpr const char* kWhole16 = "be a whole number from -32768 to 32767";

constexpr const char* kPositive = "be greater than 0";
constexpr const char* kNotNegative = "not be negative";
constexpr const char* kAtLeastOne = "be at least 1";

std::string Of(const char* what, int i) { return std::string(" of ") + what + " " + std::to_string(i); }

// Counts as the file writer takes them; a count it refuses is left to its message.
int CountOf(float v, int limit) { return std::max(0, LayeredCount(v, limit)); }
int CountOf(const Value& v, int limit) { return std::max(0, LayeredCount(v, limit)); }

// Whether a load group of data set s places the modulus points of the nonlinear layers by RCNOL:
// every group but those of dual wheels (a load code other than 0 and a YW of .0001 or more).
// Whether load group g of data set s has dual wheels: a load code other than 0 and a YW of .0001 or more.
bool Dual(int s, int g) {
  return gLayeredLoad(s, g, ld::LOAD).AsNumber().value_or(0) != 0 &&
         static_cast<float>(gLayeredLoad(s, g, ld::YW).AsNumber().value_or(0)) >= 0.0001f;
}
bool UsesRadialModulusPoint(int s, int NLG) {
  for (int g = 1; g <= NLG; ++g)
    if (!Dual(s, g)) return true;
  return false;
}

// Layer `layer` is one of the viscoelastic layers (LNV) of a data set whose MATL has them.
bool Viscoelastic(int s, int layer) {
  const float MATL = gLayeredGeneral(s, gen::MATL);
  if (MATL != 3 && MATL != 4) return false;
  const int NVL = CountOf(gLayeredViscoGeneral(s, vsg::NVL), kLayeredSequences);
  for (int j = 1; j <= NVL; ++j)
    if (gLayeredViscoLayer(s, j, 1).AsNumber() == static_cast<double>(layer)) return true;
  return false;
}

}  // namespace

bool ViscoelasticLayersUnnamed(int s) {
  const float MATL = gLayeredGeneral(s, gen::MATL);
  if (MATL != 3 && MATL != 4) return false;
  const int NVL = CountOf(gLayeredViscoGeneral(s, vsg::NVL), kLayeredSequences);
  if (NVL == 0) return true;
  for (int j = 1; j <= NVL; ++j)
    if (gLayeredViscoLayer(s, j, 1).AsNumber().value_or(0) < 1) return true;
  return false;
}

namespace {

// Whether a viscoelastic layer's temperature in a period differs from its reference temperature, as
// the analysis program compares them (in single precision).
bool TemperaturesDiffer(int s, int NVL, int NPY) {
  for (int j = 1; j <= NVL; ++j) {
    const float reference = static_cast<float>(gLayeredViscoLayer(s, j, 3).AsNumber().value_or(0));
    for (int p = 1; p <= NPY; ++p)
      if (static_cast<float>(LayeredTemperature(s, p, j).AsNumber().value_or(0)) != reference) return true;
  }
  return false;
}

// Why the creep times serve as retardation times, as the limit's message says it.
std::string RetardationReason(float dur) {
  return std::string(": the creep times serve as retardation times of the fitted series, which holds ") +
         std::to_string(kMostCreepTimesAsRetardationTimes + 1) + " terms at most, " +
         (dur < 0 ? "since DUR is below 0" : "since a temperature (TEMP) differs from its TEMPREF under a stationary load");
}

// Refuses a response point of load group g so far from one of the group's wheels, in contact radii,
// that its radial coordinate under that wheel has none in single precision, naming the coordinate
// that takes it farther, as the analysis program does.
void NeedPointsWithinReach(const ValueCheck& c, int s, int g, bool damage, bool si) {
  const std::optional<double> load = gLayeredLoad(s, g, ld::LOAD).AsNumber(), xw = gLayeredLoad(s, g, ld::XW).AsNumber(),
                              yw = gLayeredLoad(s, g, ld::YW).AsNumber(), x1 = gLayeredPoints(s, g, 1, 1).AsNumber();
  if (!load || !xw || !yw || !x1 || std::fabs(*load) > 32768) return;
  const int code = static_cast<int>(*load);
  std::vector<WheelSpot> wheels = WheelsOf(code, static_cast<float>(*xw), static_cast<float>(*yw));
  const std::vector<WheelSpot> halfway =
      HalfwayWheelsOf(code, static_cast<float>(*xw), static_cast<float>(*yw), static_cast<float>(*x1), damage);
  wheels.insert(wheels.end(), halfway.begin(), halfway.end());
  const float cr = static_cast<float>(gLayeredLoad(s, g, ld::CR).AsNumber().value_or(1));
  const std::string unit = UnitName(range::kDepth, si, false);
  const int npt = CountOf(gLayeredLoad(s, g, ld::NRNPT), kLayeredPoints);
  for (int i = 1; i <= npt; ++i) {
    const std::optional<double> x = gLayeredPoints(s, g, i, 1).AsNumber(), y = gLayeredPoints(s, g, i, 2).AsNumber();
    if (!x || !y) continue;
    FarWheel far;
    if (!FirstFarWheel(static_cast<float>(*x), static_cast<float>(*y), wheels, cr, far)) continue;
    c.Need(gLayeredPoints(s, g, i, far.alongY ? 2 : 1), std::string(far.alongY ? "YPT" : "XPT") + Of("point", i) + Of("load group", g),
           [](double) { return false; },
           std::string("be ") + kRadialReachRule + " " + std::to_string(g) + ", " + BareStr(cr) + " " + unit +
               ", from wheel " + std::to_string(far.wheel) + " at (" + BareStr(far.at.x) + ", " + BareStr(far.at.y) +
               "): " + kWheelReachWhy,
           unit);
  }
}

// Refuses an RCNOL that puts the modulus point of nonlinear layer i, RCNOL + SLD * ZCNOL from the
// centre, beyond single precision in contact radii of a load group that places it so, and an XPTNOL
// or YPTNOL that puts it, moved SLD * ZCNOL out, so far from one of the two wheels of a group of dual
// wheels, as the analysis program does.
void NeedModulusPointWithinReach(const ValueCheck& c, int s, int NLG, int i, bool si) {
  const std::optional<double> rcnol = gLayeredNonlinGeneral(s, nlg::RCNOL).AsNumber(),
                              xptnol = gLayeredNonlinGeneral(s, nlg::XPTNOL).AsNumber(),
                              yptnol = gLayeredNonlinGeneral(s, nlg::YPTNOL).AsNumber(),
                              sld = gLayeredNonlinGeneral(s, nlg::SLD).AsNumber(), zc = gLayeredNonseasonal(s, i, 2).AsNumber();
  if (!sld || !zc) return;
  const std::string unit = UnitName(range::kDepth, si, false);
  for (int g = 1; g <= NLG; ++g) {
    const float cr = static_cast<float>(gLayeredLoad(s, g, ld::CR).AsNumber().value_or(1));
    if (!Dual(s, g)) {
      if (!rcnol) continue;
      const float r = static_cast<float>(*rcnol) + static_cast<float>(*sld) * static_cast<float>(*zc);
      c.Need(gLayeredNonlinGeneral(s, nlg::RCNOL), "RCNOL", [r, cr](double) { return RadialReachHolds(r, cr); },
             "with SLD * ZCNOL of " + NonlinearLayerName(s, i) + " be " + kRadialReachRule + " " + std::to_string(g) + ", " +
                 BareStr(cr) + " " + unit + ": " + kRadialReachWhy,
             unit);
      continue;
    }
    if (!xptnol || !yptnol) continue;
    const float yw = static_cast<float>(gLayeredLoad(s, g, ld::YW).AsNumber().value_or(0));
    const WheelSpot at = DualModulusPoint(static_cast<float>(*xptnol), static_cast<float>(*yptnol), static_cast<float>(*sld),
                                          static_cast<float>(*zc));
    FarWheel far;
    if (!FirstFarModulusWheel(at, yw, cr, far)) continue;
    c.Need(gLayeredNonlinGeneral(s, far.alongY ? nlg::YPTNOL : nlg::XPTNOL), far.alongY ? "YPTNOL" : "XPTNOL",
           [](double) { return false; },
           "with SLD * ZCNOL of " + NonlinearLayerName(s, i) + " be " + kRadialReachRule + " " + std::to_string(g) + ", " +
               BareStr(cr) + " " + unit + ", from wheel " + std::to_string(far.wheel) + " at (" + BareStr(far.at.x) + ", " +
               BareStr(far.at.y) + "): " + kWheelReachWhy,
           unit);
  }
}

void CheckSet(int s, const LayeredItems* only = nullptr) {
  auto G = [s](int k) { return gLayeredGeneral(s, k); };
  const bool si = G(gen::NUNIT) != 0;
  const ValueCheck c(s, si, only);
  const auto refuse = [&c](const std::optional<ListProblem>& problem) {
    if (problem) c.Refuse(problem->text + ".");
  };
  const float MATL = G(gen::MATL), NDAMA = G(gen::NDAMA);
  const int NL = CountOf(G(gen::NL), kLayeredLayers), NPY = CountOf(G(gen::NPY), kLayeredPeriods);
  const int NLG = CountOf(G(gen::NLG), kLayeredLoadGroups), NZ = CountOf(G(gen::NZ), kLayeredDepths);
  // The analysis analyses every period and load group: a data set has one of each at least.
  c.Need(G(gen::NPY), "NPY", AtLeastOne, kAtLeastOne);
  c.Need(G(gen::NLG), "NLG", AtLeastOne, kAtLeastOne);
  // Any DEL and any whole ICL: the integration makes two cycles at least.
  c.Need(G(gen::ICL), "ICL", Whole16, kWhole16);
  // Outside 1 to 4 nothing is computed: no strain for a damage analysis to count.
  if (NDAMA != 0)
    c.Need(MATL, "MATL", [](double m) { return m >= 1 && m <= 4; }, "be 1, 2, 3 or 4 for a damage analysis");
  // The codes the analysis program reads as whole numbers: a fraction would be rounded there (a
  // NUNIT of .5 to English units, which this editor takes as SI).
  c.Need(G(gen::NSTD), "NSTD", [](double v) { return v == 1 || v == 5 || v == 9; }, "be 1, 5 or 9");
  c.Need(G(gen::NUNIT), "NUNIT", Whole16, kWhole16);
  // Before the moduli, which a viscoelastic layer may leave at 0: which layers are viscoelastic (none
  // at all is taken: every layer then needs its modulus).
  if (MATL == 3 || MATL == 4) {
    refuse(ViscoelasticLayersProblem(s));
    const int NVL = CountOf(gLayeredViscoGeneral(s, vsg::NVL), kLayeredSequences);
    for (int j = 1; j <= NVL; ++j)
      c.Need(gLayeredViscoLayer(s, j, 1), "LNV" + Of("viscoelastic layer", j),
             [](double l) { return l <= kMostViscoelasticLayerNumber; },
             "be at most " + std::to_string(kMostViscoelasticLayerNumber) +
                 ": the analysis keeps the temperatures of layers 1 to 12 only");
  }
  for (int i = 1; i <= NL - 1; ++i) {
    c.Need(gLayeredLayer(s, i, 1), "TH" + Of("layer", i), Positive, kPositive);
    c.Within(gLayeredLayer(s, i, 1), "TH" + Of("layer", i), range::kLayerThickness);
  }
  for (int i = 1; i <= NL; ++i) c.Need(gLayeredLayer(s, i, 2), "PR" + Of("layer", i), Poisson, "be from 0 to 0.5");
  if (NDAMA == 0) {
    for (int i = 1; i <= NZ; ++i) {
      c.Need(gLayeredZC(s, i), "ZC" + Of("point", i), NotNegative, kNotNegative);
      c.Within(gLayeredZC(s, i), "ZC" + Of("point", i), range::kDepth);
    }
    refuse(DepthPointsProblem(s));
  }
  if (!AllBonded(G(gen::NBOND)))
    for (int i = 1; i <= NL - 1; ++i) c.Need(static_cast<int>(gLayeredINT(s, i)), "INT" + Of("interface", i), ZeroOrOne, "be 0 or 1");
  // A layer whose modulus comes from its creep compliances may have any value here; every other layer
  // needs its modulus in every period, a period added later too.
  for (int p = 1; p <= NPY; ++p)
    for (int i = 1; i <= NL; ++i) {
      if (Viscoelastic(s, i)) continue;
      const std::string item = "E" + Of("layer", i) + Of("period", p);
      c.Need(gLayeredE(s, p, i), item, Positive,
             MATL == 1 ? kPositive : "be greater than 0 for a layer that is not viscoelastic");
      c.Within(gLayeredE(s, p, i), item, range::kModulus);
    }
  for (int g = 1; g <= NLG; ++g) {
    c.Need(gLayeredLoad(s, g, ld::CR), "CR" + Of("load group", g), Positive, kPositive);
    c.Within(gLayeredLoad(s, g, ld::CR), "CR" + Of("load group", g), range::kLayerThickness);
    c.Within(gLayeredLoad(s, g, ld::CP), "CP" + Of("load group", g), range::kPressure);
    const int points = CountOf(gLayeredLoad(s, g, ld::NRNPT), kLayeredPoints);
    if (gLayeredLoad(s, g, ld::LOAD).AsNumber() == 0.0) {
      for (int i = 1; i <= points; ++i) {
        c.Need(gLayeredRC(s, g, i), "RC" + Of("point", i) + Of("load group", g), NotNegative, kNotNegative);
        c.Within(gLayeredRC(s, g, i), "RC" + Of("point", i) + Of("load group", g), range::kDepth);
        const float cr = static_cast<float>(gLayeredLoad(s, g, ld::CR).AsNumber().value_or(1));
        const std::string unit = UnitName(range::kDepth, si, false);
        c.Need(gLayeredRC(s, g, i), "RC" + Of("point", i) + Of("load group", g),
               [cr](double rc) { return RadialReachHolds(static_cast<float>(rc), cr); },
               std::string("be ") + kRadialReachRule + " " + std::to_string(g) + ", " + BareStr(cr) + " " + unit + ": " +
                   kRadialReachWhy,
               unit);
      }
      refuse(RadialPointsProblem(s, g));
    } else {
      if (std::optional<std::string> problem = WheelSpacingProblem(gLayeredLoad(s, g, ld::LOAD),
                                                                   gLayeredLoad(s, g, ld::XW),
                                                                   gLayeredLoad(s, g, ld::YW), g, G(gen::NUNIT) != 0))
        c.Refuse(*problem);
      // Any spacing and any point: the responses at a point however far are those of its distances.
      refuse(ResponsePointsProblem(s, g));
      NeedPointsWithinReach(c, s, g, NDAMA != 0, si);
    }
  }
  // How deep the layers and the points reach: in a damage analysis the responses are taken at the
  // interfaces, down to the top of the lowest layer.
  const DepthReach reach(s, NLG, si);
  float top = 0;  // summed in single precision, as the analysis program sums it
  for (int i = 1; i <= NL - 1; ++i) {
    top += static_cast<float>(gLayeredLayer(s, i, 1).AsNumber().value_or(0));
    reach.Need(c, gLayeredLayer(s, i, 1), top, "TH" + Of("layer", i), NDAMA != 0 ? kDepthReach : kThicknessReach,
               "put the top of layer " + std::to_string(i + 1));
  }
  if (NDAMA == 0)
    for (int i = 1; i <= NZ; ++i)
      reach.Need(c, gLayeredZC(s, i), static_cast<float>(gLayeredZC(s, i).AsNumber().value_or(0)), "ZC" + Of("point", i), kDepthReach);
  if (MATL == 2 || MATL == 4) {
    for (int i = 1; i <= NL; ++i) c.Within(gLayeredLayer(s, i, 3), "GAM" + Of("layer", i), range::kLayerUnitWeight);
    // Any whole ITENOL and any DELNOL; RCNOL where a load group without dual wheels uses it.
    c.Need(gLayeredNonlinGeneral(s, nlg::ITENOL), "ITENOL", Whole16, kWhole16);
    if (UsesRadialModulusPoint(s, NLG))
      c.Within(gLayeredNonlinGeneral(s, nlg::RCNOL), "RCNOL", range::kDepth);
    c.Within(gLayeredNonlinGeneral(s, nlg::SLD), "SLD", range::kLoadSpread);
    for (int p = 1; p <= NPY; ++p) c.Within(gLayeredRELAX(s, p), "RELAX" + Of("period", p), range::kRelaxation);
    const int NOLAY = CountOf(gLayeredNonlinGeneral(s, nlg::NOLAY), kLayeredSequences);
    refuse(NonlinearLayersProblem(s));
    for (int i = 1; i <= NOLAY; ++i) {
      const std::string layer = " of " + NonlinearLayerName(s, i);  // by its layer, as the program names it
      c.Within(gLayeredNonseasonal(s, i, 2), "ZCNOL" + layer, range::kDepth);
      reach.Need(c, gLayeredNonseasonal(s, i, 2), static_cast<float>(gLayeredNonseasonal(s, i, 2).AsNumber().value_or(0)),
                 "ZCNOL" + layer, kDepthReach);
      NeedModulusPointWithinReach(c, s, NLG, i, si);
      // The file holds the clay constants of a layer whose NCLAY is 1, else the granular ones.
      const bool clay = ClayCode(gLayeredNonseasonal(s, i, 3));
      if (!clay) {
        c.Within(gLayeredGranular(s, i, 2), "K0" + layer, range::kEarthPressureAtRest);
        for (int p = 1; p <= NPY; ++p) {
          c.Need(gLayeredSeasonal(s, i, p, 1), "PHI" + layer + Of("period", p),
                 [si](double phi) { return FrictionAngleHolds(phi, si); }, "be " + FrictionAngleRule(si, false));
          // A granular layer's K1 of 0, in the words of its seasonal table.
          if (gLayeredSeasonal(s, i, p, 2).AsNumber() == 0.0)
            c.Refuse(NotZeroRule("K1", NonlinearLayerName(s, i) + Of("period", p)) + ".");
          c.Within(gLayeredSeasonal(s, i, p, 2), "K1" + layer + Of("period", p), range::kLawModulus);
        }
        continue;
      }
      c.Within(gLayeredClay(s, i, 4), "K0" + layer, range::kEarthPressureAtRest);
      for (int p = 1; p <= NPY; ++p) {
        c.Within(gLayeredSeasonal(s, i, p, 1), "EMIN" + layer + Of("period", p), range::kModulusFloor);
        c.Within(gLayeredSeasonal(s, i, p, 2), "EMAX" + layer + Of("period", p), range::kModulusCap);
        c.Within(gLayeredSeasonal(s, i, p, 3), "K1" + layer + Of("period", p), range::kLawModulus);
      }
    }
  }
  if (MATL == 3 || MATL == 4) {
    c.Need(gLayeredViscoGeneral(s, vsg::DUR), "DUR", LoadDurationHolds,
           "be " + LoadDurationRule(false) + ": a shorter moving load gives no responses", "sec");
    c.Need(gLayeredViscoGeneral(s, vsg::NTYME), "NTYME", AtLeastOne, kAtLeastOne);
    const int NTYME = CountOf(gLayeredViscoGeneral(s, vsg::NTYME), kLayeredTimes);
    const int NVL = CountOf(gLayeredViscoGeneral(s, vsg::NVL), kLayeredSequences);
    // The creep times serving as retardation times take a term of the series each, and one term
    // more stands besides: the series holds 15 at most.
    const float dur = static_cast<float>(gLayeredViscoGeneral(s, vsg::DUR).AsNumber().value_or(0));
    if (CreepTimesServeAsRetardationTimes(dur, TemperaturesDiffer(s, NVL, NPY)))
      c.Need(gLayeredViscoGeneral(s, vsg::NTYME), "NTYME",
             [](double n) { return n <= kMostCreepTimesAsRetardationTimes; },
             "be at most " + std::to_string(kMostCreepTimesAsRetardationTimes) + RetardationReason(dur));
    for (int i = 1; i <= NTYME; ++i) c.Within(gLayeredTYME(s, i), "TYME " + std::to_string(i), range::kCreepTime);
    refuse(CreepTimesProblem(s));
    for (int j = 1; j <= NVL; ++j) {
      for (int i = 1; i <= NTYME; ++i)
        c.Within(gLayeredCREEP(s, j, i), "CREEP " + std::to_string(i) + Of("viscoelastic layer", j), range::kCompliance);
      refuse(CreepProblem(s, j));
    }
    for (int j = 1; j <= NVL; ++j) {
      c.Within(gLayeredViscoLayer(s, j, 3), "TEMPREF" + Of("viscoelastic layer", j), range::kLayerTemperature);
      for (int p = 1; p <= NPY; ++p)
        c.Within(gLayeredTEMP(s, p, j), "TEMP" + Of("viscoelastic layer", j) + Of("period", p), range::kLayerTemperature);
    }
  }
  // The damage analysis has no default traffic: every load group's repetitions in every period are
  // entered (in Damage\\Volume of Traffic), a load group or period added later too.
  if (NDAMA > 0) {
    for (int p = 1; p <= NPY; ++p)
      for (int g = 1; g <= NLG; ++g) {
        const std::string item = "TNLR" + Of("load group", g) + Of("period", p);
        // 0 too: a load group that does no damage in a period.
        c.Need(gLayeredTNLR(s, p, g), item, NotNegative, kNotNegative);
        c.Within(gLayeredTNLR(s, p, g), item, range::kRepetitions);
      }
    // A bottom-tension layer has a bottom: the last layer, which has none, is not one.
    // The layer numbers are told by their table lines, the coefficients by the layers they belong to.
    const int NLBT = CountOf(G(gen::NLBT), kLayeredDamageLayers);
    for (int i = 1; i <= NLBT; ++i)
      c.Need(gLayeredBottom(s, i, 1), "LNBT" + Of("bottom tension sequence", i), [NL](double l) { return l <= NL - 1; },
             (NL - 1 > 1 ? "be a layer from 1 to " + std::to_string(NL - 1) : std::string("be 1")) +
                 ": the last layer has no bottom");
    const int NLTC = CountOf(G(gen::NLTC), kLayeredDamageLayers);
    c.Need(NLBT + NLTC, "NLBT + NLTC", [](double n) { return n <= kMostDamageDepths; },
           "be at most " + std::to_string(kMostDamageDepths) +
               ": the damage analysis counts the allowable repetitions at 12 damage depths at most");
    for (int i = 1; i <= NLBT; ++i) {
      const std::string of = " of " + DamageLayerName(s, true, i);
      c.Within(gLayeredBottom(s, i, 2), "FT1" + of, range::kFatigueCoefficient);
      c.Within(gLayeredBottom(s, i, 3), "FT2" + of, range::kStrainExponent);
      c.Within(gLayeredBottom(s, i, 4), "FT3" + of, range::kModulusExponent);
    }
    for (int i = 1; i <= NLTC; ++i) {
      const std::string of = " of " + DamageLayerName(s, false, i);
      c.Within(gLayeredTop(s, i, 2), "FT4" + of, range::kDeformationCoefficient);
      c.Within(gLayeredTop(s, i, 3), "FT5" + of, range::kStrainExponent);
    }
  }
}

}  // namespace

namespace {

// The numbers of entries 1 to n of a list; nothing when one holds no number (refused elsewhere).
template <class F>
std::optional<std::vector<double>> Numbers(int n, F entry) {
  std::vector<double> numbers;
  for (int i = 1; i <= n; ++i) {
    const std::optional<double> v = entry(i).AsNumber();
    if (!v) return std::nullopt;
    numbers.push_back(*v);
  }
  return numbers;
}

std::string LengthUnit(int s) { return " " + UnitName(range::kLength, gLayeredGeneral(s, gen::NUNIT) != 0, false); }

// The problem of a list of points that names one twice.
std::optional<ListProblem> PointTwice(const std::optional<std::vector<double>>& list, const std::string& item,
                                      const std::string& of, int s) {
  if (!list) return std::nullopt;
  const std::optional<Repeat> twice = FirstRepeat(*list);
  if (!twice) return std::nullopt;
  return ListProblem{item + " of point " + std::to_string(twice->second) + of + " is " +
                         BareStr((*list)[static_cast<std::size_t>(twice->second - 1)]) + LengthUnit(s) +
                         ", which should differ from point " + std::to_string(twice->first) +
                         ": a point named twice leaves another out",
                     twice->second};
}

// The problem of a list of layers (LAYNO, LNV) that names one twice: the `item` of the `what` at the
// later place, which value `place` of its record holds.
std::optional<ListProblem> LayerTwice(const std::optional<std::vector<double>>& list, const std::string& item,
                                      const std::string& what, const std::string& why, int (*place)(int)) {
  if (!list) return std::nullopt;
  const std::optional<Repeat> twice = FirstRepeat(*list);
  if (!twice) return std::nullopt;
  return ListProblem{item + Of(what.c_str(), twice->second) + " is " +
                         BareStr((*list)[static_cast<std::size_t>(twice->second - 1)]) + ", which should differ from " +
                         what + " " + std::to_string(twice->first) + ": a layer named twice " + why,
                     place(twice->second)};
}

}  // namespace

std::optional<ListProblem> DepthPointsProblem(int s) {
  const int nz = CountOf(gLayeredGeneral(s, gen::NZ), kLayeredDepths);
  return PointTwice(Numbers(nz, [s](int i) { return gLayeredZC(s, i); }), "ZC", "", s);
}

std::optional<ListProblem> RadialPointsProblem(int s, int g) {
  const int nr = CountOf(gLayeredLoad(s, g, ld::NRNPT), kLayeredPoints);
  return PointTwice(Numbers(nr, [s, g](int i) { return gLayeredRC(s, g, i); }), "RC", Of("load group", g), s);
}

std::optional<ListProblem> ResponsePointsProblem(int s, int g) {
  const int npt = CountOf(gLayeredLoad(s, g, ld::NRNPT), kLayeredPoints);
  std::vector<std::pair<double, double>> points;
  for (int i = 1; i <= npt; ++i) {
    const std::optional<double> x = gLayeredPoints(s, g, i, 1).AsNumber(), y = gLayeredPoints(s, g, i, 2).AsNumber();
    if (!x || !y) return std::nullopt;
    points.emplace_back(*x, *y);
  }
  const std::optional<Repeat> twice = FirstRepeat(points);
  if (!twice) return std::nullopt;
  const auto& [x, y] = points[static_cast<std::size_t>(twice->second - 1)];
  // XW and YW stand before the pairs in record (20).
  return ListProblem{"XPT, YPT of point " + std::to_string(twice->second) + Of("load group", g) + " are " + BareStr(x) +
                         ", " + BareStr(y) + LengthUnit(s) + ", which should differ from point " +
                         std::to_string(twice->first) + ": a point named twice leaves another out",
                     2 + 2 * twice->second - 1};
}

std::optional<ListProblem> NonlinearLayersProblem(int s) {
  const int nolay = CountOf(gLayeredNonlinGeneral(s, nlg::NOLAY), kLayeredSequences);
  // Record (26) holds LAYNO and NCLAY of each nonlinear layer.
  return LayerTwice(Numbers(nolay, [s](int i) { return gLayeredNonseasonal(s, i, 1); }), "LAYNO", "nonlinear layer",
                    "takes two laws and leaves the layer meant linear", [](int i) { return 2 * i - 1; });
}

std::optional<ListProblem> ViscoelasticLayersProblem(int s) {
  const int nvl = CountOf(gLayeredViscoGeneral(s, vsg::NVL), kLayeredSequences);
  // Record (37) holds NVL, then LNV of each viscoelastic layer.
  return LayerTwice(Numbers(nvl, [s](int j) { return gLayeredViscoLayer(s, j, 1); }), "LNV", "viscoelastic layer",
                    "takes two creep curves and leaves the layer meant elastic", [](int j) { return j + 1; });
}

std::optional<ListProblem> CreepTimesProblem(int s) {
  const int ntyme = CountOf(gLayeredViscoGeneral(s, vsg::NTYME), kLayeredTimes);
  const std::optional<std::vector<double>> times = Numbers(ntyme, [s](int i) { return gLayeredTYME(s, i); });
  if (!times) return std::nullopt;
  const std::optional<int> at = FirstNotRising(*times, true);
  if (!at) return std::nullopt;
  const auto time = [&](int i) { return BareStr((*times)[static_cast<std::size_t>(i - 1)]); };
  return ListProblem{"TYME " + std::to_string(*at) + " is " + time(*at) + " sec, which should be greater than TYME " +
                         std::to_string(*at - 1) + ", " + time(*at - 1) + " sec: the creep times follow one another",
                     *at};
}

std::optional<ListProblem> CreepProblem(int s, int j) {
  const int ntyme = CountOf(gLayeredViscoGeneral(s, vsg::NTYME), kLayeredTimes);
  std::vector<double> creep;
  for (int i = 1; i <= ntyme; ++i) creep.push_back(gLayeredCREEP(s, j, i));
  const std::optional<int> at = FirstNotRising(creep, false);
  if (!at) return std::nullopt;
  const std::string unit = " " + UnitName(range::kCompliance, gLayeredGeneral(s, gen::NUNIT) != 0, false);
  return ListProblem{"CREEP " + std::to_string(*at) + Of("viscoelastic layer", j) + " is " +
                         BareStr(gLayeredCREEP(s, j, *at)) + unit + ", which should not be less than CREEP " +
                         std::to_string(*at - 1) + ", " + BareStr(gLayeredCREEP(s, j, *at - 1)) + unit +
                         ": a creep compliance does not fall with time",
                     *at};
}

std::optional<std::string> WheelSpacingProblem(const Value& load, const Value& xw, const Value& yw, int group,
                                               bool si) {
  const std::optional<double> code = load.AsNumber();
  const std::string unit = " " + UnitName(range::kDepth, si, false);
  const std::string of = Of("load group", group);
  if (code == 1.0) {
    const std::optional<double> y = yw.AsNumber();
    if (y && static_cast<float>(*y) == 0)
      return "YW" + of + " is 0" + unit + ", which should not be 0 for dual wheels (LOAD 1): the spacing of the "
             "two wheels along the y axis.";
  } else if (code && *code != 0) {
    // Any code but 0, 1 and 3 is laid out as tandem axles.
    const std::optional<double> x = xw.AsNumber();
    if (x && static_cast<float>(*x) < kLeastAxleSpacing)
      return "XW" + of + " is " + BareStr(static_cast<float>(*x)) + unit + ", which should be at least " +
             BareStr(kLeastAxleSpacing) + unit + " for " + (code == 3.0 ? "tridem" : "tandem") + " axles (LOAD " +
             BareStr(static_cast<float>(*code)) + "): the spacing of the axles along the x axis.";
  }
  return std::nullopt;
}

bool LayeredItems::Holds(const std::string& text) const { return Holds(text, text.substr(0, text.find(' '))); }

bool LayeredItems::Holds(const std::string& text, const std::string& item) const {
  if (std::find(items.begin(), items.end(), item) == items.end()) return false;
  if (of.empty()) return true;
  for (std::size_t at = text.find(of); at != std::string::npos; at = text.find(of, at + 1)) {
    const std::size_t after = at + of.size();
    if (after == text.size() || !std::isdigit(static_cast<unsigned char>(text[after]))) return true;
  }
  return false;
}

std::optional<std::string> LayeredItemsRefusal(int s, const LayeredItems& items) {
  // Save first writes the records, which hold the layer numbers and counts to their lists: a number
  // of the items outside its list is refused there, in those words. An entry not made yet is left
  // for Save to name.
  if (const std::optional<LayeredSetWriteProblem> written = WriteProblemOfSet(s);
      written && !written->unentered && items.Holds(written->text, written->item))
    return written->text;
  try {
    CheckSet(s, &items);
  } catch (const Refusal& r) {
    if (!r.others) return r.text;
  }
  return std::nullopt;
}

std::optional<std::string> LayeredValueRefusal() {
  const int sets = gLayeredNPROB.IsNumber() ? static_cast<int>(gLayeredNPROB.Number()) : 1;
  try {
    for (int s = 1; s <= std::min(std::max(sets, 1), kLayeredSets); ++s) CheckSet(s);
  } catch (const Refusal& r) {
    return r.message;
  }
  return std::nullopt;
}

}  // namespace pave
