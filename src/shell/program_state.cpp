/*
 * Puts the program-wide variables back: ForgetWindowHandover resets only the five that an editor's
 * windows hand to one another, and ResetProgramState returns all of them to their empty start, the
 * grid arrays cell by cell.
 */
#include "shell/program_state.h"

namespace pave {

void ForgetWindowHandover() {
  gOwnerLine = Value(0);
  // The first line shown restarts at 1, while the owning line and the chosen layer, slab and
  // period restart at 0.
  gMainTopLine = Value(1);
  for (Value* v : {&gCurrentLayer, &gCurrentSlab, &gCurrentPeriod}) *v = Value(0);
}

void ResetProgramState() {
  gDataFile.clear();
  gScreenCode = Value();
  gCrLf.clear();
  gHelpText = Value();
  gPathList = PathList();
  gDataPath.clear();
  gCurntPath.clear();
  for (Value* v : {&gFileLoaded, &gNewFile, &gEditFileName, &gLayeredSet, &gSlabSet, &gLayeredNPROB,
                   &gSlabNPROB, &gCurrentLayer, &gCurrentSlab, &gCurrentPeriod, &gLayeredReadError,
                   &gSlabReadError, &gLayeredGeneralVisits, &gSlabGeneralVisits, &gGridLines,
                   &gMainCols, &gMainLines, &gMainRows, &gMainTopLine, &gOwnerLine}) {
    *v = Value();
  }
  gArrangementVisits = 0;
  gClayDefaults = 0;
  gGridCols = 0;
  gGridRows = 0;
  for (auto& row : gMainValues) row.fill(0.0f);
  for (auto& row : gLineBuffer) row.fill(Value());
  gContourDir = 0;
}

}  // namespace pave
