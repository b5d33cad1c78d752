// The checks the slab parameter forms make on OK before they store anything, so that no count
// beyond its list, no value the analysis program cannot take, reaches the data set.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/data_set_title.h"   // TitleRefusal: the General form's title

namespace pave {

// The General form's entries: the title and the sixteen integers by their field number (1 NFOUND
// ... 16 NAT2; element 0 unused), each the number in its box. Each is a whole number (a fraction
// is refused, not rounded: rounding would drop a load group or a slab unseen); the first refusal is
// returned, and the field number it concerns in `field` (0 for the title).
std::optional<std::string> GeneralRefusal(const std::string& title, const std::array<double, 17>& values,
                                          int* field = nullptr);

// The Curling form's entries by field number (1 NOTCON ... 10 FMAX; element 0 unused): its counts
// whole numbers within their lists, INPUT 0 or 1 (NTEMP and NWT any value, a code but 0 saying yes);
// the field number of a refusal in `field`.
std::optional<std::string> CurlingRefusal(const std::array<double, 11>& values, int* field = nullptr);

}  // namespace pave
