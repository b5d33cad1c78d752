// The checks of the layered data sets before a save: the completeness of data set 1 (the first menu
// whose data is still missing), and the values of every data set that the analysis program refuses
// (part of the editor's check that the data sets can be written).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/value.h"

namespace pave {

// The message naming the first menu to complete in data set 1, or nothing.
std::optional<std::string> LayeredCompletenessProblem();

// The first value of the data sets 1 to NPROB that has no physical or counting sense (a thickness,
// tolerance or contact radius not above 0, a Poisson's ratio outside 0 to 0.5, a negative depth,
// modulus or number of repetitions, an iteration or cycle limit below 1, an interface code other
// than 0 and 1, a value outside its physical range) or that the analysis refuses (a modulus of 0 for
// a layer that is not viscoelastic, no viscoelastic layer while MATL asks for them, a load group of a
// damage analysis without repetitions in a period), as a message naming the data set, the item and
// its value; nothing when none.
std::optional<std::string> LayeredValueRefusal();

// The items of one form or table (by their names: "RC", "E") and, for a table of one period,
// load group or layer, the words that name it (" of period 2"): a refusal of Save concerns them
// when it begins with one of the items and names that period, load group or layer.
struct LayeredItems {
  std::vector<std::string> items;
  std::string of;
  bool Holds(const std::string& refusal) const;
  // The same for a refusal about `item`, which its words may name otherwise.
  bool Holds(const std::string& refusal, const std::string& item) const;
};

// Why Save would refuse one of `items` of data set `s` as the arrays hold it now, in Save's words
// without the data set; nothing when it would not, or when Save stops first at another item (which
// Save names then). The OK of the form or table holding the items runs it after storing them: it
// refuses what Save would, by the same rule.
std::optional<std::string> LayeredItemsRefusal(int s, const LayeredItems& items);

// Whether data set `s` has viscoelastic layers (MATL 3 or 4) that its viscoelastic table does not
// name yet (no NVL, or an LNV not entered): any of its layers may then be one of them.
bool ViscoelasticLayersUnnamed(int s);

// The rules of a layered data set's lists that no single value shows, for the checks before a save
// and for File Old alike: each gives the problem of one list of data set `s` as the arrays hold it
// ("ZC of point 3 is 12 in., which should differ from point 2: a point named twice leaves another
// out") and the value of its record where it lies (counted from 1, for the line File Old names).
// A modulus point (ZCNOL) need not lie in its own layer: only its range is held.
struct ListProblem {
  std::string text;
  int item = 1;
};
std::optional<ListProblem> DepthPointsProblem(int s);             // ZC: no point twice
std::optional<ListProblem> RadialPointsProblem(int s, int g);     // RC of load group g: no point twice
std::optional<ListProblem> ResponsePointsProblem(int s, int g);   // XPT, YPT of load group g: no point twice
std::optional<ListProblem> NonlinearLayersProblem(int s);         // LAYNO: no layer twice
std::optional<ListProblem> ViscoelasticLayersProblem(int s);      // LNV: no layer twice
std::optional<ListProblem> CreepTimesProblem(int s);              // TYME: rising
std::optional<ListProblem> CreepProblem(int s, int j);            // CREEP of viscoelastic layer j: not falling

// Why the analysis refuses the wheel spacings of load group `group` with the load code `load`: YW
// of dual wheels (LOAD 1) is 0, or XW of tandem or tridem axles (LOAD 2 or 3) is below .0001; the
// message names the item, the load group and the value (in `si` units or English). Nothing for
// spacings it takes, and for a load code or spacing that is no number (refused elsewhere).
std::optional<std::string> WheelSpacingProblem(const Value& load, const Value& xw, const Value& yw, int group,
                                               bool si);

}  // namespace pave
