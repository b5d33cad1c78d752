/*
 * Lists the defaults a layered data set takes in its units: BETA and TEMPREF of each viscoelastic
 * layer, TEMP of each layer and period, and FT1 of each bottom tension sequence. Each entry is
 * marked in use only where the set's counts reach it. LayeredTemperature gives a period's TEMP, or
 * the default when the entry is empty.
 */
#include "layered_editor/layered_unit_defaults.h"

#include "layered_editor/layered_data_set.h"

namespace pave {

std::vector<UnitDefault> LayeredUnitDefaults(int set) {
  const float matl = General(set, gen::MATL);
  // Only MATL 3 or 4 has a viscoelastic block; with any other code nvl is 0, so no BETA, TEMPREF
  // or TEMP entry is in use.
  const bool visco = matl == 3 || matl == 4;
  const int nvl = visco ? LayeredCount(gLayeredViscoGeneral(set, vsg::NVL), kLayeredSequences) : 0;
  const int npy = LayeredCount(General(set, gen::NPY), kLayeredPeriods);
  // With NDAMA 0 there is no damage block, so no FT1 entry is in use.
  const int nlbt = General(set, gen::NDAMA) != 0 ? LayeredCount(General(set, gen::NLBT), kLayeredDamageLayers) : 0;
  std::vector<UnitDefault> entries;
  for (int i = 1; i <= kLayeredSequences; ++i) {
    const std::string layer = "viscoelastic layer " + std::to_string(i);
    entries.push_back({"gLayeredViscoLayer", {i, 2}, "BETA", layer, {kBetaDefault}, i <= nvl});
    entries.push_back({"gLayeredViscoLayer", {i, 3}, "TEMPREF", layer, {kTemperatureDefault}, i <= nvl});
  }
  for (int p = 1; p <= kLayeredPeriods; ++p) {
    for (int i = 1; i <= kLayeredSequences; ++i) {
      // In use only when both counts reach it: with nvl 2 and npy 3, entry (3, 1) is in use but
      // (1, 3) is not.
      entries.push_back({"gLayeredTEMP", {p, i}, "TEMP",
                         "viscoelastic layer " + std::to_string(i) + " in period " + std::to_string(p),
                         {kTemperatureDefault}, i <= nvl && p <= npy});
    }
  }
  for (int i = 1; i <= kLayeredDamageLayers; ++i) {
    entries.push_back({"gLayeredBottom", {i, 2}, "FT1", DamageLayerName(set, true, i),
                       {kFt1Default}, i <= nlbt});
  }
  return entries;
}

Value LayeredTemperature(int set, int p, int v) {
  const Value& temp = gLayeredTEMP(set, p, v);
  if (!temp.IsEmpty()) return temp;
  // A nonzero NUNIT picks the other unit for the default.
  return Value(kTemperatureDefault.In(General(set, gen::NUNIT) != 0));
}

}  // namespace pave
