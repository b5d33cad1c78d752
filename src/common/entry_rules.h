// The words of the rules that a table's OK and Save both hold on one entry, so that the user reads
// the same sentence wherever the entry is refused: the rule, then which entry of a list it is about,
// as Save names it ("LNBT should not be 0 (bottom tension sequence 2)"). An entry alone is named by
// the rule itself ("NL should not be 0").
#pragma once

#include <string>
#include <string_view>

namespace pave {

namespace rule_detail {
inline std::string About(std::string text, std::string_view entry) {
  if (!entry.empty()) text.append(" (").append(entry).append(")");
  return text;
}
}  // namespace rule_detail

// `name` holds 0 where a number other than 0 is needed (a layer number, a count of nodes).
inline std::string NotZeroRule(std::string_view name, std::string_view entry = {}) {
  return rule_detail::About(std::string(name) + " should not be 0", entry);
}

// `name` is above the most its table holds.
inline std::string NotAboveRule(std::string_view name, long limit, std::string_view entry = {}) {
  return rule_detail::About(std::string(name) + " should not be greater than " + std::to_string(limit), entry);
}

}  // namespace pave
