#include "layered_analysis/nonlinear_law_items.h"

#include <vector>

#include "common/number_format.h"
#include "common/value_ranges.h"

namespace pave::layered {

namespace {

// Only the units of these two are used: a number without unit, a stress.
constexpr ValueRange kUnitless{};
constexpr ValueRange kStressUnit{0, 0, false, unit::kStress};

std::string Placed(const std::string& name, int line) {
  return line > 0 ? name + " (LINE " + std::to_string(line) + ")" : name;
}

std::string UnitAfter(const ValueRange& r, bool si) {
  const std::string unit = UnitName(r, si);
  return unit.empty() ? unit : " " + unit;
}

// "K1 (LINE 29) 10000 PSI".
std::string Item(const FreeFormatReader& in, const std::string& name, const float& v, const ValueRange& r, bool si) {
  return Placed(name, in.LineOf(&v)) + Str(v) + UnitAfter(r, si);
}

// "A, B AND C".
std::string Joined(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t k = 0; k < items.size(); ++k) out += (k == 0 ? "" : k + 1 == items.size() ? " AND " : ", ") + items[k];
  return out;
}

// "GAM (LINE 19) 135, 135 AND 135 PCF OF LAYERS 1 TO 3": the unit weights as read, of layers 1..L.
std::string UnitWeights(const ProblemState& s, const FreeFormatReader& in, int L, bool si) {
  std::vector<std::string> values;
  int first = 0, last = 0;
  for (int l = 1; l <= L; ++l) {
    values.push_back(BareStr(s.GAMRead(l)));
    const int line = in.LineOf(&s.GAM(l));  // read there, and then turned into stress per unit depth
    if (line <= 0) continue;
    if (first == 0 || line < first) first = line;
    if (line > last) last = line;
  }
  std::string where = "GAM";
  if (first > 0)
    where += first == last ? " (LINE " + std::to_string(first) + ")"
                           : " (LINES " + std::to_string(first) + " TO " + std::to_string(last) + ")";
  return where + " " + Joined(values) + UnitAfter(range::kLayerUnitWeight, si) +
         (L == 1 ? " OF LAYER 1" : " OF LAYERS 1 TO " + std::to_string(L));
}

}  // namespace

std::string LawItems(const ProblemState& s, const FreeFormatReader& in, int i, int p) {
  const bool si = s.NUNIT != 0;
  std::vector<std::string> items;
  items.push_back(Item(in, "K1", s.K1(i, p), range::kLawModulus, si));
  if (s.NCLAY(i) == 1) {
    items.push_back(Item(in, "K2", s.K2(i), kStressUnit, si));  // the deviator stress of the break point
    items.push_back(Item(in, "K3", s.K3(i), kUnitless, si));
    items.push_back(Item(in, "K4", s.K4(i), kUnitless, si));
    items.push_back(Item(in, "EMIN", s.EMIN(i, p), range::kModulusFloor, si));
    items.push_back(Item(in, "EMAX", s.EMAX(i, p), range::kModulusCap, si));
  } else {
    items.push_back(Item(in, "K2", s.K2(i), kUnitless, si));
    // Above 90 PHI is the layer's least modulus.
    const float& phi = s.PHI(i, p);
    items.push_back(Item(in, "PHI", phi, phi > 90.0f ? range::kGranularLeastModulus : range::kFrictionAngle, si));
  }
  items.push_back(Item(in, "K0", s.K0(i), kUnitless, si));
  return "ITS LAW IN PERIOD" + Str(static_cast<i16>(p)) + " HAS " + Joined(items) + ", WITH " +
         UnitWeights(s, in, s.LAYNO(i), si);
}

}  // namespace pave::layered
