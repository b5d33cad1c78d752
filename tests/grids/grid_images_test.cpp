// Saves every grid window and the period selector as pictures (test-output/grids_*.png) with a
// typical table in each, and checks what a user would notice first: the headers and the cells' texts
// fit their columns, each unit of the units line stands over its column (and none over a column
// not shown or without a unit), the OK button lies inside the window, the cell editor covers its cell.
#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>

#include <functional>
#include <vector>

#include "grids_fixture.h"
#include "grids/gui/period_form.h"

namespace pave::testing {
namespace {

// A unit of the units line and the column it is the unit of.
struct UnitAt {
  // Searched for in the units line from where the previous unit ended, so its text must appear
  // there exactly as written here.
  const char* text;
  // A grid column index; the test fails outright if it is not below grid.Cols(), that is, if the
  // unit would stand over a column the window does not show.
  int column;
};

// One window to load and picture; `file` names both the PNG and the test instance, so each value
// must be unique and usable as a gtest name.
struct Picture {
  const char* file;
  const char* window;
  // Stored into gScreenCode before the window loads.
  int kind;
  // Stored into both gGridLines and gMainLines.
  int lines;
  // Stored into gOwnerLine.
  int owner;
  std::vector<UnitAt> units = {};   // the units line's units in order; nothing else stands in it
  std::function<void(LayeredTestSets&, SlabTestSets&)> state = nullptr;   // after the typical table
};

// Lets gtest print a failing case by its file name rather than as raw bytes.
void PrintTo(const Picture& p, std::ostream* os) { *os << p.file; }

// Switches of data set 1 for some pictures: SI units; viscoelastic layers with three creep times.
void Si(LayeredTestSets& l, SlabTestSets& s) {
  l.General(1, 13) = 1;
  s.General(1, 14) = 1;
}
void Visco(LayeredTestSets& l, SlabTestSets&) {
  l.ViscoGeneral(1, 2) = Value(2.0);
  l.ViscoGeneral(1, 3) = Value(3.0);
}

// Fill lays down the typical table; each Picture's `state` then adjusts it.
class GridImagesTest : public GridsTest, public ::testing::WithParamInterface<Picture> {
 protected:
  // Four lines of data set 1 in both editors; depth i is 6i (6, 12, 18, 24), layer i's first value
  // is 4 + i, and the first load line differs from the other three in its first value.
  void Fill() {
    L->General(1, 1) = 4;
    L->General(1, 3) = 4;
    L->General(1, 4) = 3;
    L->General(1, 6) = 4;
    L->General(1, 7) = 3;
    S->General(1, 2) = 2;
    S->General(1, 7) = 2;
    S->Curling(1, 5) = Value(1.0);
    for (int i = 1; i <= 4; ++i) {
      L->ZC(1, i) = Value(i * 6.0);
      L->Layer(1, i, 1) = Value(4.0 + i);
      L->Layer(1, i, 2) = Value(0.35);
      L->Layer(1, i, 3) = Value(145.0);
      L->Load(1, i, 1) = Value(i == 1 ? 0.0 : 2.0);
      L->Load(1, i, 2) = Value(4.52);
      L->Load(1, i, 3) = Value(70.0);
      L->Load(1, i, 6) = Value(12.0);
      S->Joints(1, i, 8) = Value(7.0);
    }
  }
};

TEST_P(GridImagesTest, SavesTheWindow) {
  const Picture& p = GetParam();
  Fill();
  // Runs after Fill so that it can override it: spread2_layers_linear puts 1 into General(1, 1),
  // which Fill set to 4.
  if (p.state) p.state(*L, *S);
  // These globals are set before LoadWindow so that the window being loaded finds the kind, line
  // counts and current period, layer and slab it should show.
  gScreenCode = Value(p.kind);
  gGridLines = Value(p.lines);
  gMainLines = Value(p.lines);
  gMainTopLine = Value(1);
  gOwnerLine = Value(p.owner);
  gCurrentPeriod = Value(1);
  gCurrentLayer = Value(1);
  gCurrentSlab = Value(1);
  LoadWindow(p.window);
  // Find's result is cast rather than assumed to be a widget; a null result fails the test and
  // prints every message shown so far, which is usually why the window did not load.
  auto* form = dynamic_cast<QWidget*>(platform_.windows.Find(p.window));
  ASSERT_NE(form, nullptr) << ::testing::PrintToString(Messages());
  // Only a button whose text is exactly "&OK" (with its mnemonic ampersand) is checked; its
  // geometry must lie wholly within the form's rectangle.
  for (const QPushButton* ok : form->findChildren<QPushButton*>()) {
    if (ok->text() == "&OK") {
      EXPECT_TRUE(form->rect().contains(ok->geometry())) << "OK button's bottom " << ok->geometry().bottom();
    }
  }
  // The column, units and cell editor checks apply only when the window is a GridForm.
  if (auto* grid_form = dynamic_cast<GridForm*>(form)) {
    QtGrid& grid = grid_form->grid();
    const QFontMetrics header(grid.horizontalHeader()->font());
    const QFontMetrics cells(grid.font());
    for (int c = 0; c < grid.Cols(); ++c) {
      // Row 0 holds the headers; each needs its text advance plus 6 pixels, so a header 30 pixels
      // wide needs a column of at least 36.
      const int wanted = header.horizontalAdvance(QString::fromStdString(grid.Text(0, c))) + 6;
      EXPECT_LE(wanted, grid.columnWidth(c)) << "header of column " << c << ": " << grid.Text(0, c);
      for (int r = 1; r < grid.Rows(); ++r) {
        const QString text = QString::fromStdString(grid.Text(r, c));
        EXPECT_LE(cells.horizontalAdvance(text) + 6, grid.columnWidth(c)) << "line " << r << " column " << c << ": "
                                                                         << text.toStdString();
      }
    }
    // Each unit starts over its column and has its middle there (the units line is in a fixed-pitch
    // font whose character places do not always let a unit end inside its column). No other unit
    // stands in the line.
    const auto& unit = Control<QLabel>(*form, "lblUnit");
    const QFontMetrics units(unit.font());
    const QString line = unit.text();
    QString rest = line;
    // Column positions are relative to the viewport, so the grid's x and frame width are added to
    // compare them with the label's x in form coordinates.
    const int grid_left = grid.x() + grid.frameWidth();
    qsizetype from = 4;   // behind "Unit"
    for (const UnitAt& u : p.units) {
      const QString word(u.text);
      // The search resumes where the last unit ended, so two "in." units match successive
      // occurrences, and the order of `units` must follow the line's order.
      from = line.indexOf(word, from);
      ASSERT_GE(from, 0) << u.text << " in " << line.toStdString();
      // The unit's left edge is the label's x plus the advance of all text before it in the
      // label's font.
      const int left = unit.x() + units.horizontalAdvance(line.left(from));
      const int right = left + units.horizontalAdvance(word);
      const int c = u.column;
      ASSERT_LT(c, grid.Cols()) << u.text << " over a column not shown";
      const int column_left = grid_left + grid.columnViewportPosition(c);
      const int column_right = column_left + grid.columnWidth(c);
      EXPECT_GE(left, column_left) << u.text << " over column " << c;
      // Only the middle must fall inside: a unit spanning 100 to 140 needs column_right of at
      // least 120.
      EXPECT_LE((left + right) / 2, column_right) << u.text << " over column " << c;
      // Each matched unit is blanked in `rest`, so that afterwards only "Unit" may remain, which
      // shows that no unlisted unit stands in the line.
      rest.replace(from, word.size(), QString(word.size(), ' '));
      from += word.size();
    }
    // A window listed with no units must have a units line that is blank, without "Unit" either.
    EXPECT_EQ(rest.simplified().toStdString(), p.units.empty() ? "" : "Unit") << line.toStdString();
    // An editor opened on a cell covers it.
    if (grid.Rows() > 1) {
      ClickCell(*grid_form, 1, 1);
      // Typing into the clicked cell is what brings up the cell editor whose box is measured next.
      Type(*grid_form, "1");
      // CellRect is translated by the grid's position so that it can be compared with the box's
      // geometry in the form.
      EXPECT_EQ(grid_form->cell_editor().box().geometry(), grid.CellRect(1, 1).translated(grid.pos()));
      // Escape ends the edit before the picture is taken.
      Key(*grid_form, Qt::Key_Escape);
    }
  }
  SavePng(*form, std::string("grids_") + p.file + ".png");
}

// Each Picture fills only its leading fields; units and state default to none, and the period
// window has 0 lines.
INSTANTIATE_TEST_SUITE_P(
    Windows, GridImagesTest,
    ::testing::Values(
        Picture{"period", kind::kPeriod, 106, 0, 0},
        Picture{"spreadb_zcoord", kind::kGridSingle, 103, 3, 0, {{"in.", 1}}},
        Picture{"spreadb_interface", kind::kGridSingle, 105, 3, 0},
        Picture{"spreadb_moduli", kind::kGridSingle, 106, 4, 0, {{"psi", 1}}},
        Picture{"spreadb_points", kind::kGridSingle, 107, 12, 2, {{"in.", 1}, {"in.", 2}}},
        Picture{"spreadb_duration", kind::kGridSingle, 116, 3, 0, {{"sec", 1}}, Visco},
        Picture{"spreadb_creep", kind::kGridSingle, 118, 3, 0, {{"per psi", 1}}, Visco},
        Picture{"spreadb_temperature", kind::kGridSingle, 119, 3, 0, {{"F", 1}}, Visco},
        Picture{"spreadb_xcoord", kind::kGridSingle, 206, 5, 0, {{"in.", 1}}},
        Picture{"spreadb_ycoord", kind::kGridSingle, 207, 5, 0, {{"in.", 1}}},
        Picture{"spreadb_raft", kind::kGridSingle, 210, 2, 2, {{"in.-lb", 2}}},
        Picture{"spreadb_thickness", kind::kGridSingle, 212, 2, 0, {{"in.", 2}}},
        Picture{"spreadb_gaps", kind::kGridSingle, 218, 2, 0, {{"in.", 2}}},
        Picture{"spreadb_subgrade", kind::kGridSingle, 221, 2, 0, {{"pci", 2}}},
        Picture{"spreadb_dowels", kind::kGridSingle, 224, 7, 1},
        Picture{"spreadb_volume", kind::kGridSingle, 123, 3, 0},
        Picture{"spread1_loads", kind::kGridMain, 107, 3, 0, {{"in.", 2}, {"psi", 3}, {"in.", 4}, {"in.", 5}}},
        Picture{"spread1_loads_si", kind::kGridMain, 107, 3, 0, {{"cm", 2}, {"kPa", 3}, {"cm", 4}, {"cm", 5}}, Si},
        Picture{"spread1_joints", kind::kGridMain, 224, 2, 0,
                {{"psi", 1}, {"in.-lb/in.", 2}, {"pci", 3}, {"in.", 4}, {"in.", 5}, {"in.", 6}, {"in.", 7}}},
        Picture{"spread1_joints_si", kind::kGridMain, 224, 2, 0,
                {{"kN/cm^2", 1}, {"cm-kN/cm", 2}, {"Mn/m^3", 3}, {"cm", 4}, {"cm", 5}, {"cm", 6}, {"cm", 7}}, Si},
        Picture{"spread1_nonseasonal", kind::kGridMain, 111, 2, 0},
        Picture{"spreada_uniform", kind::kGridMainSlab, 209, 3, 0},
        Picture{"spreada_raft", kind::kGridMainSlab, 210, 3, 0},
        Picture{"spreada_liquid", kind::kGridMainSlab, 221, 1, 0, {{"pci", 1}}},
        Picture{"spread2_layers", kind::kGridMulti, 104, 4, 0, {{"in.", 1}, {"pcf", 3}}},
        Picture{"spread2_layers_si", kind::kGridMulti, 104, 4, 0, {{"cm", 1}, {"kN/m^3", 3}}, Si},
        Picture{"spread2_layers_linear", kind::kGridMulti, 104, 4, 0, {{"in.", 1}},
                [](LayeredTestSets& l, SlabTestSets&) { l.General(1, 1) = 1; }},
        Picture{"spread2_layers_linear_si", kind::kGridMulti, 104, 4, 0, {{"cm", 1}},
                [](LayeredTestSets& l, SlabTestSets& s) {
                  // SI units first, then General(1, 1) is replaced by 3, overriding the 4 from
                  // Fill.
                  Si(l, s);
                  l.General(1, 1) = 3;
                }},
        Picture{"spread2_seasonal", kind::kGridMulti, 112, 4, 0, {{"psi", 1}, {"psi", 2}, {"psi", 3}}},
        Picture{"spread2_visco", kind::kGridMulti, 117, 2, 0, {{"per F", 2}, {"F", 3}}, Visco},
        Picture{"spread2_arrangement", kind::kGridMulti, 203, 2, 0},
        Picture{"spread2_areas", kind::kGridMulti, 209, 3, 1, {{"in.", 2}, {"in.", 3}, {"in.", 4}, {"in.", 5}, {"psi", 6}}},
        Picture{"spread2_foundation", kind::kGridMulti, 223, 3, 0, {{"in.", 1}, {"psi", 2}}},
        Picture{"spread3_properties", kind::kGridSlabLayer, 208, 2, 0, {{"in.", 1}, {"psi", 3}, {"pcf", 4}}},
        Picture{"spread3_properties_si", kind::kGridSlabLayer, 208, 2, 0, {{"cm", 1}, {"kPa", 3}, {"kN/m^3", 4}}, Si},
        Picture{"spread3_properties_unweighted", kind::kGridSlabLayer, 208, 2, 0, {{"in.", 1}, {"psi", 3}},
                [](LayeredTestSets&, SlabTestSets& s) { s.Curling(1, 5) = Value(0.0); }},
        Picture{"spread3_fatigue", kind::kGridSlabLayer, 205, 2, 0, {{"psi", 1}}},
        Picture{"spread3_fatigue_pca", kind::kGridSlabLayer, 205, 2, 0, {{"psi", 1}},
                [](LayeredTestSets&, SlabTestSets& s) { s.General(1, 2) = 1; }}),
    [](const ::testing::TestParamInfo<Picture>& i) { return std::string(i.param.file); });

}  // namespace
}  // namespace pave::testing
