// Ctrl+V on a grid cell that is not being edited, on the real widgets offscreen: the clipboard's
// values (lines of tab-separated values) go into the chosen cell and the cells below and to its right
// as if typed there, so that OK checks them as it checks typed ones; a block that does not fit in the
// table from that cell is refused whole, with a message naming both sizes, and nothing is pasted.
#include "grids_fixture.h"
#include "grids/paste_block.h"

namespace pave::testing {
namespace {

class GridPasteTest : public GridsTest {
 protected:
  // The layers table: four layers, TH PR GAM.
  GridForm& Layers() {
    Owner("frmPELDRANE", {"lblLayer"});
    L->General(1, 1) = 2;   // MATL: GAM shown
    L->General(1, 6) = 4;
    for (int i = 1; i <= 4; ++i) {
      L->Layer(1, i, 1) = Value(10.0 * i);
      L->Layer(1, i, 2) = Value(0.35);
      L->Layer(1, i, 3) = Value(120.0);
    }
    return Open(104, 4, kind::kGridMulti);
  }
  // The depths table: two depths.
  GridForm& Depths() {
    Owner("frmPELDRANE", {"lblZcoord"});
    for (int i = 1; i <= 2; ++i) L->ZC(1, i) = Value(i);
    L->General(1, 7) = 2.0f;
    return Open(103, 2, kind::kGridSingle, 2);
  }
  void Paste(GridForm& f, int row, int col, const std::string& clipboard) {
    ClickCell(f, row, col);
    platform_.clipboard.text = clipboard;
    Key(f, Qt::Key_V, Qt::ControlModifier);
  }
  std::vector<std::string> Cells(GridForm& f) {
    std::vector<std::string> cells;
    for (int r = 1; r < f.grid().Rows(); ++r)
      for (int c = 1; c < f.grid().Cols(); ++c) cells.push_back(Cell(f, r, c));
    return cells;
  }

 private:
  GridForm& Open(int kind, int lines, const char* window, int cols = 0) {
    gScreenCode = Value(kind);
    gGridLines = Value(lines);
    if (cols) gGridCols = cols;
    LoadWindow(window);
    GridForm* form = Grid(window);
    EXPECT_NE(form, nullptr) << ::testing::PrintToString(Messages());
    return *form;
  }
};

struct PasteCase {
  const char* name;
  int row, col;
  const char* clipboard;
  std::vector<std::tuple<int, int, const char*>> pasted;   // (line, column, text); the rest unchanged
  const char* refusal = nullptr;
};

TEST_F(GridPasteTest, ValuesGoFromTheChosenCellOrAreRefusedWhole) {
  const PasteCase cases[] = {
      {"OneValue", 2, 1, "12.5\r\n", {{2, 1, "12.5"}}},
      {"ALineOfValues", 1, 1, "4\t.4\t145", {{1, 1, "4"}, {1, 2, ".4"}, {1, 3, "145"}}},
      {"LinesOfValues", 2, 2, ".3\t130\r\n.45\t125\r\n", {{2, 2, ".3"}, {2, 3, "130"}, {3, 2, ".45"}, {3, 3, "125"}}},
      {"AShorterLine", 1, 2, ".2\t100\n.25", {{1, 2, ".2"}, {1, 3, "100"}, {2, 2, ".25"}}},
      {"AnEmptyValueEmptiesItsCell", 3, 1, "\t.1", {{3, 1, ""}, {3, 2, ".1"}}},
      {"NoText", 1, 1, "", {}},
      {"BeyondTheLastLine", 3, 1, "1\n2\n3", {},
       "The clipboard holds 3 lines of up to 1 value, but from line 3, column TH this table has room for 2 lines "
       "of 3 values.  Nothing was pasted: choose a cell with room for them all, or add lines to the table first."},
      {"BeyondTheLastColumn", 1, 3, "1\t2", {},
       "The clipboard holds 1 line of up to 2 values, but from line 1, column GAM this table has room for 4 lines "
       "of 1 value.  Nothing was pasted: choose a cell with room for them all, or add lines to the table first."},
  };
  for (const PasteCase& c : cases) {
    SCOPED_TRACE(c.name);
    GridForm& f = Layers();
    std::vector<std::string> expected = Cells(f);
    for (const auto& [r, col, text] : c.pasted) expected[static_cast<std::size_t>((r - 1) * 3 + col - 1)] = text;
    const std::size_t told = Messages().size();
    Paste(f, c.row, c.col, c.clipboard);
    EXPECT_EQ(Cells(f), expected);
    EXPECT_FALSE(f.cell_editor().box().isVisible());
    EXPECT_EQ(f.grid().Row(), c.row);
    EXPECT_EQ(f.grid().Col(), c.col);
    if (c.refusal) {
      ASSERT_EQ(Messages().size(), told + 1);
      EXPECT_EQ(Messages().back(), c.refusal);
    } else {
      EXPECT_EQ(Messages().size(), told) << ::testing::PrintToString(Messages());
    }
    if (std::string_view(c.name) == "LinesOfValues") SavePng(f, "grid_paste_lines.png");
    f.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(GridPasteTest, PastedValuesAreCheckedAndStoredAsTypedOnes) {
  GridForm& f = Depths();
  Paste(f, 1, 1, "5\r\nabc\r\n");
  ClickOk(f);
  EXPECT_EQ(Messages().back(), "A number is required in line 2, column ZC.");
  ASSERT_NE(Grid(kind::kGridSingle), nullptr);
  EXPECT_EQ(L->ZC(1, 1), Value(1));   // nothing stored
  Paste(f, 2, 1, "7.5");
  // Shift+Insert is no paste on the grid: its keys act only as exact combinations.
  platform_.clipboard.text = "9";
  Key(f, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(Cell(f, 2, 1), "7.5");
  ClickOk(f);
  EXPECT_EQ(Grid(kind::kGridSingle), nullptr) << ::testing::PrintToString(Messages());
  EXPECT_EQ(L->ZC(1, 1), Value("5"));
  EXPECT_EQ(L->ZC(1, 2), Value("7.5"));
}

TEST(PasteBlockTest, LinesAndValuesAsSpreadsheetsCopyThem) {
  using Block = std::vector<std::vector<std::string>>;
  EXPECT_EQ(PasteBlock(""), Block{});
  EXPECT_EQ(PasteBlock("1"), (Block{{"1"}}));
  EXPECT_EQ(PasteBlock("1\r\n"), (Block{{"1"}}));
  EXPECT_EQ(PasteBlock("\n"), (Block{{""}}));
  EXPECT_EQ(PasteBlock("1\t2\r\n3\n\n4"), (Block{{"1", "2"}, {"3"}, {""}, {"4"}}));
  EXPECT_EQ(PasteBlock("1\t\t"), (Block{{"1", "", ""}}));
}

}  // namespace
}  // namespace pave::testing
