/*
 * Helpers shared by the layered editor's forms. They read the current data set, find status labels
 * on other loaded windows by object name and recolour them, turn a stored count into a grid line
 * count, and ask the save checks whether a form's fields would be refused.
 */
#include "layered_editor/gui/layered_form_support.h"

#include <QLabel>
#include <QWidget>

#include <cmath>

#include "layered_editor/layered_checks.h"
#include "layered_editor/layered_data_set.h"
#include "platform/platform.h"
#include "shell/gui/status_label.h"
#include "shell/program_state.h"
#include "shell/window_makers.h"

namespace pave {

int CurrentLayeredSet() {
  const int set = LayeredCount(gLayeredSet, kLayeredSets);
  // A set below 1 is taken as set 1, so callers get a set number of at least 1.
  return set >= 1 ? set : 1;
}

QLabel* LabelOf(const std::string& kind, std::string_view name) {
  auto* window = dynamic_cast<QWidget*>(platform().windows().Find(kind));
  // Null when no window of that kind is loaded, or when it is not a QWidget. Otherwise the label
  // is looked up by its object name.
  if (!window) return nullptr;
  return window->findChild<QLabel*>(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
}

void RecolourByCondition(std::string_view name, bool input_needed) {
  QLabel* label = LabelOf(kind::kLayeredEditor, name);
  if (!label) return;
  if (input_needed) {
    // The caption is written back after SetStatus, so a label reading done keeps that text while
    // taking the input colour.
    if (label->text() == kStatusDone) {
      SetStatus(*label, Status::Input);
      label->setText(kStatusDone);
    } else {
      SetStatus(*label, Status::Input);
    }
  } else {
    SetStatus(*label, Status::Default);
  }
}

void MarkInputIf(std::string_view name, bool input_needed) {
  if (!input_needed) return;
  if (QLabel* label = LabelOf(kind::kLayeredEditor, name)) SetStatus(*label, Status::Input);
}

// Only non-negative whole numbers pass. For example, 3.0 gives 3, while 2.5, -1 and NaN give 0.
double CountOrZero(double value) { return value >= 0 && std::floor(value) == value ? value : 0; }

std::optional<std::string> SaveRefusalOfRows(int s, std::span<const ParameterRow> rows, std::string of) {
  // Collects the rows' field names together with the layer text, and lets LayeredItemsRefusal
  // judge them in set s.
  LayeredItems items{{}, std::move(of)};
  for (const ParameterRow& row : rows) items.items.emplace_back(row.field);
  return LayeredItemsRefusal(s, items);
}

}  // namespace pave
