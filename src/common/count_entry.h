// A count or a code typed into a form or a cell of either input editor: a whole number, inside the
// range that the lists it sizes give it. One check serves every form and grid of both editors, so
// that a fraction is refused everywhere in the same words and never rounded into another count (an
// NLG of 2.5 taken as 2 would drop load group 3 from the file without a word).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pave {

// Whether v has a fraction: a number that is not whole (an infinity is a number too large, which a
// range check tells; not-a-number counts as a fraction, never as a count).
bool HasFraction(double v);

// The refusal of a fraction where a whole number belongs, naming the entry: "NLG should be a whole
// number.", "The value in line 2, column NUDL should be a whole number."
std::string FractionRefusal(std::string_view subject);

// The refusal of a count `field` entered as `v`: beyond its range first ("NPY should not be greater
// than 12", "NSLAB should not be less than 1", each followed by `end`), then a fraction
// (FractionRefusal, in the same words in every form); nothing for a whole number from `low` to
// `high`. `end` is the full stop of the forms' messages; the slab General form's limits have none.
std::optional<std::string> CountRefusal(std::string_view field, double v, int low, int high,
                                        std::string_view end = ".");

}  // namespace pave
