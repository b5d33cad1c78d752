/*
 * Builds the curling-and-contact form for the current slab data set and writes its ten values back
 * into gSlabCurling. Load picks the English or SI rows from the NUNIT field of gSlabGeneral, fills
 * each box from fields 1 to 10 and shows the help text. Ok reads the boxes in row order and shifts
 * them into a one-based array. It runs the curling refusal check before storing, then the
 * save-time check after storing, and finally updates the main editor's status labels.
 */
#include "slab_editor/gui/slab_curling_form.h"

#include <QLineEdit>

#include <algorithm>
#include <array>

#include "shell/program_state.h"
#include "shell/window_makers.h"
#include "slab_editor/gui/slab_form_support.h"
#include "slab_editor/slab_data_set.h"
#include "slab_editor/slab_entry_checks.h"
#include "slab_editor/slab_help_texts.h"
#include "slab_editor/slab_save_checks.h"
#include "slab_editor/slab_kinds.h"

namespace pave {

namespace {

// Rows in the order of gSlabCurling's fields 1 to 10; rows 7, 8 and 10 name the unit system's units.
constexpr ParameterRow kFixedRows[] = {
    {"txtNotCon", "Number of nodes not in contact", "NOTCON"},
    {"txtNgap", "Number of nodes with initial gaps", "NGAP"},
    {"txtInput", "Input of gaps from previous problem (1=yes, 0=no)", "INPUT", colour::kRed},
    {"txtNtemp", "Temperature curling (1=yes, 0=no)", "NTEMP", colour::kRed},
    {"txtNwt", "Weight of slabs (1=yes, 0=no)", "NWT", colour::kRed},
    {"txtNcycle", "Maximum number of cycles for checking contact", "NCYCLE", colour::kRed},
};
// Index 0 holds the English texts and index 1 the SI texts; within each, the three entries fill
// rows 7, 8 and 10 in that order.
constexpr const char* kUnitTexts[2][3] = {
    {"Temperature differential between top and bottom in F", "Coefficient of thermal expansion per F",
     "Maximum allowable deflection in in."},
    {"Temperature differential between top and bottom in C", "Coefficient of thermal expansion per C",
     "Maximum allowable deflection in cm"},
};

std::array<ParameterRow, 10> MakeRows(bool si) {
  const auto& unit = kUnitTexts[si ? 1 : 0];
  std::array<ParameterRow, 10> rows{};
  std::copy(std::begin(kFixedRows), std::end(kFixedRows), rows.begin());
  rows[6] = {"txtTemp", unit[0], "TEMP", colour::kRed};
  rows[7] = {"txtCt", unit[1], "CT"};
  rows[8] = {"txtDel", "Tolerance for iteration", "DEL"};
  rows[9] = {"txtFmax", unit[2], "FMAX"};
  return rows;
}

constexpr ParameterLayout kLayout{240, 4800, 5160, 1320, 180, 330, 285, 2220};

}  // namespace

std::span<const ParameterRow> CurlingForm::Rows(bool si) {
  // Both tables are built once, on the first call, and the returned spans point into these
  // statics, so they stay valid after the call returns.
  static const std::array<ParameterRow, 10> english = MakeRows(false), metric = MakeRows(true);
  return si ? std::span<const ParameterRow>(metric) : std::span<const ParameterRow>(english);
}

void CurlingForm::Load() {
  set_ = CurrentSlabSet();
  const int s = set_;
  // Any nonzero NUNIT selects the SI texts.
  const std::span<const ParameterRow> rows = Rows(gSlabGeneral(s, gen::kNUNIT) != 0);
  BuildParameterForm(kind::kCurling, DataSetCaption("Curling and Contact Conditions for Data Set No. ", s), rows,
                     kLayout);
  // Row k-1 holds field k, so the first box shows gSlabCurling(s, 1) and the tenth shows
  // gSlabCurling(s, 10).
  for (int k = 1; k <= 10; ++k) SetBox(rows[k - 1].box, gSlabCurling(s, k));
  gHelpText = Value(CurlingHelp());
  SetHelp(gHelpText.Text());
  Show();
}

void CurlingForm::Ok() {
  const int s = set_;
  const std::span<const ParameterRow> rows = Rows(gSlabGeneral(s, gen::kNUNIT) != 0);
  const std::optional<std::vector<double>> typed = BoxValues(rows);
  if (!typed) return;
  std::array<double, 11> values{};
  // values[0] stays unused so that values[k] is field k, matching gSlabCurling and the curl::
  // indices; for example, the sixth box, NCYCLE, lands in values[6].
  std::copy(typed->begin(), typed->end(), values.begin() + 1);
  // The counts are checked before anything is stored.
  int field = 0;
  // CurlingRefusal sets field to the one-based field it objects to, so rows[field - 1].box is the
  // box that gets the refusal.
  if (std::optional<std::string> refusal = CurlingRefusal(values, &field)) return RefuseAt(rows[field - 1].box, *refusal);
  for (int k = 1; k <= 10; ++k) gSlabCurling(s, k) = values[k];
  // This check runs after the values are stored, so a refusal here leaves the new values in
  // gSlabCurling and the form open.
  if (RefusedAsSaveRefuses(rows, SlabEntriesRefusal(SlabEntries::Curling, s))) return;
  MarkDone(kind::kSlabEditor, "lblCurling");
  // Joints or nonzero NOTCON or NGAP raise the matching main-menu labels to input; these calls
  // never lower them.
  if (gSlabGeneral(s, gen::kNJOINT) != 0) MarkStatus(kind::kSlabEditor, "lblJoint", Status::Input);
  if (values[curl::kNOTCON] != 0 || values[curl::kNGAP] != 0) MarkStatus(kind::kSlabEditor, "lblOptional", Status::Input);
  Close();
}

}  // namespace pave
