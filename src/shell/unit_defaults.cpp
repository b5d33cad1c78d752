/*
 * After a data set's NUNIT changes, picks out the unit-dependent values to offer for conversion.
 * ReviewUnitDefaults puts each entry's stored value into at_old_defaults (it equals an old-system
 * default and is paired with the matching new-system one), into entered (in use, nonzero, and
 * neither system's default), or into neither list. UnitDefaultQuestion and UnitDefaultNote turn
 * these lists into text, and OfferUnitDefaults shows the text and writes the new defaults only on
 * Yes. All comparisons go through SameNumber.
 */
#include "shell/unit_defaults.h"

#include <algorithm>

#include "common/number_format.h"
#include "platform/platform.h"

namespace pave {

namespace {
// A stored value and a default are the same number as single precision shows it.
bool SameNumber(double a, double b) { return static_cast<float>(a) == static_cast<float>(b); }

std::string Units(bool si) { return si ? "SI units" : "English units"; }

// The fields named in the order of `order`, each with the value it shows.
std::string FieldList(std::vector<std::pair<std::string, double>> fields, const std::vector<std::string>& order) {
  // The sort is by position in `order`. A field missing from `order` sorts after every listed one,
  // and equal fields keep their relative order.
  std::stable_sort(fields.begin(), fields.end(), [&](const auto& a, const auto& b) {
    return std::find(order.begin(), order.end(), a.first) < std::find(order.begin(), order.end(), b.first);
  });
  std::string text;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // For example, A 1, B 2 and C 3 give "A 1, B 2 and C 3".
    if (i > 0) text += i + 1 == fields.size() ? " and " : ", ";
    text += fields[i].first + " " + BareStr(fields[i].second);
  }
  return text;
}

// Adds nothing when the same field with the same number is already listed, so a default shared by
// several layers is named only once.
void AddField(std::vector<std::pair<std::string, double>>& fields, const std::string& field, double value) {
  const auto known = std::find_if(fields.begin(), fields.end(), [&](const auto& f) {
    return f.first == field && SameNumber(f.second, value);
  });
  if (known == fields.end()) fields.emplace_back(field, value);
}
}  // namespace

UnitDefaultReview ReviewUnitDefaults(const ArrayDirectory& arrays, int set, const std::vector<UnitDefault>& entries,
                                     bool si) {
  UnitDefaultReview review;
  // Each field name is collected once in first-seen order, even for entries whose value is empty;
  // FieldList orders its text by this list.
  for (const UnitDefault& entry : entries) {
    if (std::find(review.fields.begin(), review.fields.end(), entry.field) == review.fields.end())
      review.fields.push_back(entry.field);
    const Value v = arrays[entry.array].Get(set, entry.index);
    // Empty values are neither offered nor noted.
    if (v.IsEmpty()) continue;
    const double number = v.Number();
    bool old_default = false, new_default = false;
    double wanted = 0;
    // Each pair is tested against the old system (english when `si`) and the new one. For example,
    // with `si` true and the pair {0.5, 3.45}, a stored 0.5 gives wanted 3.45. If several pairs
    // match, the last one wins.
    for (const auto& [english, metric] : entry.values) {
      if (SameNumber(number, si ? english : metric)) {
        old_default = true;
        wanted = si ? metric : english;
      }
      if (SameNumber(number, si ? metric : english)) new_default = true;
    }
    // A value that already equals a new-system default is left alone, even when it also equals an
    // old one.
    if (new_default) continue;
    if (old_default) {
      review.at_old_defaults.emplace_back(&entry, wanted);
    } else if (entry.in_use && !(v.IsNumber() && number == 0)) {   // 0 is 0 in either system
      review.entered.emplace_back(&entry, v);
    }
  }
  return review;
}

std::string UnitDefaultQuestion(const UnitDefaultReview& review, double nunit) {
  if (review.at_old_defaults.empty()) return {};
  const bool si = nunit != 0;
  std::vector<std::pair<std::string, double>> now, then;
  for (const auto& [entry, wanted] : review.at_old_defaults) {
    for (const auto& [english, metric] : entry->values) {
      // For each pair whose new value is `wanted`, the old value the field holds is listed in
      // `now`.
      if (SameNumber(si ? metric : english, wanted)) AddField(now, entry->field, si ? english : metric);
    }
    AddField(then, entry->field, wanted);
  }
  return "NUNIT is now " + BareStr(nunit) + " (" + Units(si) + "), but " +
         FieldList(now, review.fields) + " still hold the defaults for " + Units(!si) +
         ".  Do you want them set to the defaults for " + Units(si) + " (" + FieldList(then, review.fields) +
         ")?  No other value is converted.  No: they stay as they are.  Cancel: nothing is "
         "stored, NUNIT included, and the form stays open.";
}

std::string UnitDefaultNote(const UnitDefaultReview& review, bool si) {
  if (review.entered.empty()) return {};
  constexpr std::size_t kNamed = 8;
  std::string names;
  // At most eight values are named; with 11 entered, eight are named followed by "and 3 more".
  for (std::size_t i = 0; i < review.entered.size() && i < kNamed; ++i) {
    const auto& [entry, value] = review.entered[i];
    if (i > 0) names += ", ";
    names += entry->field + (entry->owner.empty() ? "" : " of " + entry->owner) + " (" + value.Text() + ")";
  }
  if (review.entered.size() > kNamed) names += " and " + std::to_string(review.entered.size() - kNamed) + " more";
  return "These values were entered for " + Units(!si) + " and are not converted: " + names +
         ".  Please check them for " + Units(si) + ".";
}

bool OfferUnitDefaults(const ArrayDirectory& arrays, int set, const std::vector<UnitDefault>& entries, double nunit,
                       const std::string& title) {
  const bool si = nunit != 0;
  const UnitDefaultReview review = ReviewUnitDefaults(arrays, set, entries, si);
  const std::string question = UnitDefaultQuestion(review, nunit);
  const std::string note = UnitDefaultNote(review, si);
  // Without a question, the note (if any) is only shown, nothing is written, and the change may be
  // stored.
  if (question.empty()) {
    if (!note.empty()) platform().messages().Tell(note, title);
    return true;
  }
  const std::string text = note.empty() ? question : note + "  " + question;
  switch (platform().messages().Show(text, MessageButtons::YesNoCancel, title)) {
    case MessageAnswer::Yes:
      // Yes writes each wanted default into its array at data set `set` and the entry's index.
      for (const auto& [entry, wanted] : review.at_old_defaults)
        arrays[entry->array].Put(set, entry->index, Value(wanted));
      return true;
    case MessageAnswer::No:
      return true;
    // Cancel, and any other answer, returns false.
    default:
      return false;
  }
}

}  // namespace pave
