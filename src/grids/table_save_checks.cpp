#include "grids/table_save_checks.h"

#include "grids/data_sets.h"

#include "layered_editor/layered_checks.h"
#include "layered_editor/layered_data_set.h"
#include "shell/window_makers.h"
#include "slab_editor/slab_data_set.h"
#include "slab_editor/slab_save_checks.h"

namespace pave {

namespace {

// The tables whose entries Save holds by rules of their own entries (and of the lines they belong
// to): a rule that needs another table's entries too waits for Save, where all of them are there.
std::optional<std::string> Layered(const GridHandover& h, const std::string& window_kind) {
  const auto items = [&h](std::vector<std::string> names, std::string of = "") {
    return LayeredItemsRefusal(h.set, LayeredItems{std::move(names), std::move(of)});
  };
  switch (h.kind) {
    case 103: return items({"ZC"});
    case 104: return items({"TH", "PR", "GAM"});
    case 105: return items({"INT"});
    case 106: {
      // A viscoelastic layer takes any modulus: until the viscoelastic table names them (which may
      // come later), a modulus of 0 may be one of theirs. Once named, Save's rule holds here.
      if (ViscoelasticLayersUnnamed(h.set)) return std::nullopt;
      return items({"E"}, " of period " + std::to_string(h.period));
    }
    case 107: {
      // The main table holds every load group; a group's points belong to that group's table.
      std::vector<std::string> names{"CR", "CP", "RC", "XPT", "YPT", "XW", "YW"};
      if (window_kind == kind::kGridMain) return items(std::move(names));
      return items(std::move(names), " of load group " + std::to_string(h.owner));
    }
    case 110: return items({"RELAX"});
    case 111: return items({"LAYNO", "ZCNOL"});
    case 112: return items({"PHI", "K1", "EMIN", "EMAX"}, " of " + NonlinearLayerName(h.set, h.layer));
    case 116: return items({"TYME"});
    case 117: return items({"LNV", "TEMPREF"});
    case 118: return items({"CREEP"}, " of viscoelastic layer " + std::to_string(h.layer));
    case 119: return items({"TEMP"}, " of period " + std::to_string(h.period));
    case 121: return items({"LNBT", "FT1", "FT2", "FT3"});
    case 122: return items({"LNTC", "FT4", "FT5"});
    case 123: return items({"TNLR"}, " of period " + std::to_string(h.period));
    default: return std::nullopt;
  }
}

std::optional<std::string> Slab(const GridHandover& h, const std::string& window_kind) {
  const auto entries = [&h](SlabEntries e, int which = 0) { return SlabEntriesRefusal(e, h.set, which); };
  // A main table holds the counts; its auxiliary table the entries of the line that opened it.
  // Each auxiliary table holds its own values only: the counts and values of the line that opened it
  // are the main table's to refuse, where the user can change them.
  const bool main = window_kind == kind::kGridMainSlab;
  const int line = main ? 0 : h.owner;
  switch (h.kind) {
    case 203: return entries(SlabEntries::Arrangement);
    case 205: return entries(SlabEntries::RuptureModuli);
    case 206: return entries(SlabEntries::XCoordinates, h.slab);
    case 207: return entries(SlabEntries::YCoordinates, h.slab);
    case 208: return entries(SlabEntries::SlabLayers);
    case 209: return entries(SlabEntries::Areas, line);
    case 210: return entries(SlabEntries::Raft, line);
    case 212: return entries(SlabEntries::AddedThicknesses, 1);
    case 213: return entries(SlabEntries::AddedThicknesses, 2);
    case 214: case 215: case 216: case 217: case 218: return entries(SlabEntries::NodeLists, h.kind - 213);
    case 220: return entries(SlabEntries::Adjustments);
    case 221: return entries(main ? SlabEntries::Foundation : SlabEntries::AddedSubgradeModuli);
    case 223: return entries(main ? SlabEntries::FoundationLayers : SlabEntries::FoundationLayerValues);
    case 224:
      return window_kind == kind::kGridMain ? entries(SlabEntries::Joints) : entries(SlabEntries::DowelCounts, h.owner);
    case 225: return entries(SlabEntries::Repetitions, h.period);
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> TableSaveRefusal(const GridHandover& handover, const std::string& window_kind) {
  // Save holds the editors' own data sets: tables shown over other arrays have no Save.
  const ArrayDirectory& editor = handover.Layered() ? LayeredArrays() : SlabArrays();
  if (&DataSetsOfKind(handover.kind) != &editor) return std::nullopt;
  return handover.Layered() ? Layered(handover, window_kind) : Slab(handover, window_kind);
}

}  // namespace pave
