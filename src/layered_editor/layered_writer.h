// The layered data file as the editor writes it (Save): record (1), then for each data set 1 to
// NPROB its title line and numbered records, each ended by its identifier, CR LF line ends.
// Before anything is written every data set is checked for what would make the file unreadable or
// incomplete (a count that is empty, not a whole number or outside its index range, a code other
// than its valid values, an empty or non-numeric value of a record, LOAD not 0 with NPT 0, a comma
// in a title); the check names the data set and the item.
#pragma once

#include <optional>
#include <string>

namespace pave {

// The file's bytes, or the first problem (nothing is then to be written).
std::optional<std::string> WriteLayeredFile(std::string& bytes);

// The first problem of the data sets, or nothing.
std::optional<std::string> LayeredWriteProblem();

// The first problem of data set `s` alone, in the words of LayeredWriteProblem without the data set
// ("LAYNO of nonlinear layer 2 is 5; it should be a whole number from 1 to 3.").
// The refusal of a count `v` of `name` outside `low`..`high` or not whole, as Save words it.
std::string CountRefusal(const std::string& name, double v, int low, int high);

struct LayeredSetWriteProblem {
  std::string text;
  std::string item;         // the item it is about ("LNV" for "LAYNO should not be 0 (viscoelastic layer 1).")
  bool unentered = false;   // an entry that holds no number (empty, or a text that spells none)
};
std::optional<LayeredSetWriteProblem> WriteProblemOfSet(int s);

}  // namespace pave
