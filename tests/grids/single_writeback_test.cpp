// OK of the single-level grid window: conversions by entry kind, the cells that must hold numbers,
// the granular K1 check, the clay types, and the tables that lead back to their main table.
#include <QRadioButton>

#include "grids_fixture.h"

namespace pave::testing {
namespace {

// Tables opened by this fixture are always data set 1 with the current period 1.
class SingleWritebackTest : public GridsTest {
 protected:
  // Sets the hand-over globals and loads the window. `gGridCols` is 2, yet the window chooses its
  // own columns: kind 107 opens with 3. It uses EXPECT_NE, not ASSERT_NE, because googletest's
  // ASSERT macros only work in functions returning void.
  GridForm& Open(int kind, int lines, int owner = 0, int layer = 0) {
    gScreenCode = Value(kind);
    gGridCols = 2;
    gGridLines = Value(lines);
    gOwnerLine = Value(owner);
    gCurrentLayer = Value(layer);
    gCurrentPeriod = Value(1);
    LoadWindow(kind::kGridSingle);
    GridForm* form = Grid(kind::kGridSingle);
    EXPECT_NE(form, nullptr) << ::testing::PrintToString(Messages());
    return *form;
  }
};

// A 16-bit integer entry takes the whole numbers of its range; a fraction would be rounded into
// another value than the one typed, and is refused.
TEST_F(SingleWritebackTest, InterfaceValuesAreWholeNumbers) {
  Owner("frmPELDRANE", {"lblInterface"});
  for (int i = 1; i <= 5; ++i) L->INT(1, i) = 7;
  GridForm& f = Open(105, 5);
  for (const char* typed : {"2.5", "3", "32767", "-32768", "-1"}) Enter(f, typed);
  ClickOk(f);
  EXPECT_EQ(Messages(), std::vector<std::string>{"The value in line 1, column INT should be a whole number."});
  EXPECT_EQ(L->INT(1, 1), 7);
  ClickCell(f, 1, 1);
  Enter(f, "2");
  ClickOk(f);
  EXPECT_EQ(L->INT(1, 1), 2);
  EXPECT_EQ(L->INT(1, 2), 3);
  EXPECT_EQ(L->INT(1, 3), 32767);
  EXPECT_EQ(L->INT(1, 4), -32768);
  EXPECT_EQ(L->INT(1, 5), -1);
  EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(SingleWritebackTest, UntouchedCellsKeepTheirEntriesAsTheyWere) {
  Owner("frmPELDRANE", {"lblZcoord"});
  L->ZC(1, 1) = Value(0.1);
  L->ZC(1, 2) = Value("3.50");
  L->ZC(1, 3) = Value();        // never set: shows " 0", stored as the number 0
  GridForm& f = Open(103, 3);
  EXPECT_EQ(Cell(f, 1, 1), " .1");
  EXPECT_EQ(Cell(f, 2, 1), " 3.5");
  EXPECT_EQ(Cell(f, 3, 1), " 0");
  ClickCell(f, 3, 1);
  Key(f, Qt::Key_Insert, Qt::ControlModifier);   // a new line 3; the old one moves to line 4
  ClickOk(f);
  EXPECT_EQ(L->ZC(1, 1), Value(0.1));
  EXPECT_EQ(L->ZC(1, 2), Value("3.50"));
  EXPECT_EQ(L->ZC(1, 3), Value(0.0));
  EXPECT_EQ(L->ZC(1, 4), Value(0.0));
  EXPECT_EQ(L->General(1, 7), 4.0f);
}

// With the line count unchanged, the count keeps the text "2"; one inserted line replaces it with
// the number 3.
TEST_F(SingleWritebackTest, ACountThatAlreadyHoldsTheLinesIsLeftAsItIs) {
  L->ViscoGeneral(1, 3) = Value("2");
  GridForm& f = Open(116, 2);
  ClickOk(f);
  EXPECT_EQ(L->ViscoGeneral(1, 3), Value("2"));
  GridForm& g = Open(116, 2);
  Key(g, Qt::Key_Insert, Qt::ControlModifier);
  ClickOk(g);
  EXPECT_EQ(L->ViscoGeneral(1, 3), Value(3));
}

TEST_F(SingleWritebackTest, ACellThatIsNoNumberIsRefusedAndNothingIsStored) {
  OwnerWindow& main = Owner("frmPELDRANE", {"lblZcoord"});
  L->ZC(1, 1) = Value(5.0);
  L->ZC(1, 2) = Value(6.0);
  L->General(1, 7) = 2;
  GridForm& f = Open(103, 2);
  Enter(f, "8");
  Key(f, Qt::Key_Delete);   // line 2 emptied
  Key(f, Qt::Key_Insert, Qt::ControlModifier);
  ClickOk(f);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"A number is required in line 3, column ZC."}));
  EXPECT_EQ(Grid(kind::kGridSingle), &f);
  EXPECT_EQ(f.grid().Row(), 3);
  EXPECT_EQ(L->ZC(1, 1), Value(5.0));
  EXPECT_EQ(L->General(1, 7), 2.0f);
  EXPECT_EQ(main.Caption("lblZcoord"), "input");
  Type(f, "1x");
  ClickOk(f);
  EXPECT_EQ(Messages().back(), "A number is required in line 3, column ZC.");
  Type(f, "12");
  ClickOk(f);
  EXPECT_EQ(Grid(kind::kGridSingle), nullptr);
  EXPECT_EQ(L->ZC(1, 1), Value("8"));
  EXPECT_EQ(L->ZC(1, 2), Value(0.0));
  EXPECT_EQ(L->ZC(1, 3), Value("12"));
  EXPECT_EQ(main.Caption("lblZcoord"), "done");
}

// A K1 of 0 in period 3 refuses the OK, so the edits to periods 2 and 4 are not stored either. The
// message names nonlinear sequence 1 because the table is opened for layer 1.
TEST_F(SingleWritebackTest, AGranularK1OfZeroRefusesTheTableAndStoresNothing) {
  OwnerWindow& chooser = Owner("frmLayer", {"lblLayer1"});
  for (int p = 1; p <= 5; ++p) {
    L->Seasonal(1, 1, p, 1) = Value("30.0");
    L->Seasonal(1, 1, p, 2) = Value(9.0);
  }
  L->Nonseasonal(1, 1, 3) = Value(0.0);
  GridForm& f = Open(112, 5, 0, 1);
  EXPECT_EQ(Cell(f, 1, 1), "30.0");   // plain text, as stored
  ClickCell(f, 2, 1);
  Type(f, "35");
  ClickCell(f, 3, 2);
  Type(f, "0");
  ClickCell(f, 4, 1);
  Type(f, "45");
  ClickOk(f);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"K1 should not be 0 (nonlinear sequence 1 of period 3)"}));
  EXPECT_EQ(Grid(kind::kGridSingle), &f);
  EXPECT_EQ(L->Seasonal(1, 1, 2, 1), Value("30.0"));   // a refused OK stores nothing
  EXPECT_EQ(L->Seasonal(1, 1, 3, 2), Value(9.0));
  EXPECT_EQ(L->Seasonal(1, 1, 4, 1), Value("30.0"));
  EXPECT_EQ(chooser.Caption("lblLayer1"), "input");
  ClickCell(f, 3, 2);
  Type(f, "5");
  ClickOk(f);
  EXPECT_EQ(Grid(kind::kGridSingle), nullptr);
  EXPECT_EQ(L->Seasonal(1, 1, 4, 1), Value("45"));
  EXPECT_EQ(chooser.Caption("lblLayer1"), "done");
}

class ClayTypeTest : public SingleWritebackTest {
 protected:
  // The clay-type table of nonlinear sequence 2 (a clay layer) over seven periods that hold EMIN
  // 10 + p, EMAX 11, K1 12.
  GridForm& OpenClayTypes(bool si) {
    // Seeds nonlinear sequence 2 with EMIN 10 + p, EMAX 11 and K1 12 for seven periods, sets
    // gClayDefaults to 1, and gives the owner an optNoDefault button. The test expects OK to check
    // that button.
    auto& nonlin = Owner("frmNonlin", {});
    no_default_ = new QRadioButton(&nonlin);
    no_default_->setObjectName("optNoDefault");
    L->General(1, 13) = si ? 1.0f : 0.0f;
    L->Nonseasonal(1, 2, 3) = Value(1.0);
    for (int p = 1; p <= 7; ++p) {
      L->Seasonal(1, 2, p, 1) = Value(10.0 + p);
      L->Seasonal(1, 2, p, 2) = Value(11.0);
      L->Seasonal(1, 2, p, 3) = Value(12.0);
    }
    gClayDefaults = 1;
    return Open(112, 7, 0, 2);
  }
  // Owned by its parent window, so UnloadAll's deletion removes it with that window.
  QRadioButton* no_default_ = nullptr;
};

// Types 1 to 4 give their default values; a period left as shown, or given 0, keeps its own.
TEST_F(ClayTypeTest, TypesFillTheDefaultValuesAndOpenTheThreeColumnTable) {
  struct Row {
    const char* typed;   // nullptr: left as shown
    Value emin, emax, k1;
  };
  // Runs in English units and in SI. Each SI value is the English one times 6.895, rounded: for
  // example 1000 becomes 6895 and 5662 becomes 39040. Period 5, left as shown, and period 6, given
  // 0, keep their seeded values. Period 7's "4.0" counts as type 4.
  for (bool si : {false, true}) {
    GridForm& f = OpenClayTypes(si);
    EXPECT_EQ(f.windowTitle().toStdString(), "Seasonal Input Parameters for Layer No. 0 (CLAY) and Data Set No. 1");
    const std::vector<Row> rows =
        si ? std::vector<Row>{{"1", 6895.0, 39040.0, 6895.0}, {"2", 12597.0, 52967.0, 20823.0},
                              {"3", 32517.0, 85098.0, 52954.0}, {"4", 52436.0, 117229.0, 85084.0},
                              {nullptr, 15.0, 11.0, 12.0}, {"0", 16.0, 11.0, 12.0}, {"4.0", 52436.0, 117229.0, 85084.0}}
           : std::vector<Row>{{"1", 1000.0, 5662.0, 1000.0}, {"2", 1827.0, 7682.0, 3020.0},
                              {"3", 4716.0, 12342.0, 7680.0}, {"4", 7605.0, 17002.0, 12340.0},
                              {nullptr, 15.0, 11.0, 12.0}, {"0", 16.0, 11.0, 12.0}, {"4.0", 7605.0, 17002.0, 12340.0}};
    for (const Row& r : rows) {
      if (r.typed) Type(f, r.typed);
      // Moves down to the next period's line, so row i of the list goes to period i.
      Key(f, Qt::Key_Down);
    }
    ClickOk(f);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    for (int p = 1; p <= 7; ++p) {
      const Row& r = rows[static_cast<std::size_t>(p) - 1];
      const std::string typed = r.typed ? r.typed : "(as shown)";
      EXPECT_EQ(L->Seasonal(1, 2, p, 1), r.emin) << si << " type " << typed;
      EXPECT_EQ(L->Seasonal(1, 2, p, 2), r.emax) << si << " type " << typed;
      EXPECT_EQ(L->Seasonal(1, 2, p, 3), r.k1) << si << " type " << typed;
    }
    // After OK, gClayDefaults moves from 1 to 2 and the three-column table opens. That table has a
    // label column plus EMIN, EMAX and K1, and a header plus seven periods.
    EXPECT_EQ(gClayDefaults, 2);
    EXPECT_TRUE(no_default_->isChecked());
    GridForm* next = Grid(kind::kGridMulti);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->grid().Cols(), 4);
    EXPECT_EQ(next->grid().Rows(), 8);
    EXPECT_EQ(Cell(*next, 1, 2), si ? " 39040" : " 5662");
    EXPECT_EQ(Cell(*next, 5, 1), " 15");
    // Closes every window and flushes deletions so the second unit system starts with no window
    // left over.
    platform_.windows.UnloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// An entry refused as a clay type, typed into period 2.
struct ClayRefusal {
  const char* name;
  const char* typed;   // into period 2, after period 1 was given type 4
};
void PrintTo(const ClayRefusal& c, std::ostream* os) { *os << c.name; }

class ClayTypeRefusalTest : public ClayTypeTest, public ::testing::WithParamInterface<ClayRefusal> {};

// An entry that is none of the types is refused at its cell and nothing is stored: no period takes
// a soil the user did not choose.
TEST_P(ClayTypeRefusalTest, NamesTheAcceptedEntriesAndStoresNothing) {
  // Period 1's valid type 4 is not stored either, because the refusal of period 2 stops the whole
  // table. The cursor is left on period 2's type cell, gClayDefaults stays 1, and no three-column
  // table opens.
  GridForm& f = OpenClayTypes(false);
  Type(f, "4");
  Key(f, Qt::Key_Down);
  // The Empty case clears the cell with Delete instead of typing anything.
  if (*GetParam().typed) {
    Type(f, GetParam().typed);
  } else {
    Key(f, Qt::Key_Delete);
  }
  Key(f, Qt::Key_Down);
  ClickOk(f);
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "The clay type of period 2 should be 1 (very soft), 2 (soft), 3 (medium) or 4 (stiff), or "
                            "0 to keep the period's EMIN, EMAX and K1."}));
  ASSERT_EQ(Grid(kind::kGridSingle), &f);
  EXPECT_EQ(std::make_pair(f.grid().Row(), f.grid().Col()), std::make_pair(2, 1));
  for (int p = 1; p <= 7; ++p) {
    EXPECT_EQ(L->Seasonal(1, 2, p, 1), Value(10.0 + p)) << p;
    EXPECT_EQ(L->Seasonal(1, 2, p, 2), Value(11.0)) << p;
  }
  EXPECT_EQ(gClayDefaults, 1);
  EXPECT_EQ(Grid(kind::kGridMulti), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Entries, ClayTypeRefusalTest,
                         ::testing::Values(ClayRefusal{"AWord", "stiff"}, ClayRefusal{"AnotherType", "5"},
                                           ClayRefusal{"Negative", "-1"}, ClayRefusal{"AFraction", "2.5"},
                                           ClayRefusal{"Empty", ""}, ClayRefusal{"ANumberAndAWord", "4 stiff"}),
                         [](const ::testing::TestParamInfo<ClayRefusal>& info) { return std::string(info.param.name); });

TEST_F(SingleWritebackTest, ResponsePointsReturnToTheLoadGroupsAtTheNextLine) {
  OwnerWindow& main = Owner("frmPELDRANE", {"lblLoad1"});
  L->General(1, 4) = 5;
  L->Load(1, 4, 1) = Value(2.0);
  L->Load(1, 4, 6) = Value(2.0);
  gMainTopLine = Value(4);
  GridForm& f = Open(107, 2, 4);
  EXPECT_EQ(f.grid().Cols(), 3);
  Key(f, Qt::Key_Insert, Qt::ControlModifier);
  Enter(f, "1");
  ClickOk(f);
  EXPECT_EQ(L->Load(1, 4, 6), Value(3));
  EXPECT_EQ(L->Points(1, 4, 1, 1), Value("1"));
  GridForm* loads = Grid(kind::kGridMain);
  ASSERT_NE(loads, nullptr);
  EXPECT_EQ(loads->grid().Rows(), 6);
  EXPECT_EQ(loads->grid().Row(), 5);
  EXPECT_EQ(gMainTopLine, Value(1));
  EXPECT_EQ(gMainCols, Value(7));
  EXPECT_EQ(main.Caption("lblLoad1"), "done");
}

// Joint 3's two dowel lines set its count, Joints(1,3,8), to 2. OK returns to the joint table,
// which has a header plus NJOINT 3 lines, and leaves lblJoint at "input".
TEST_F(SingleWritebackTest, DowelBarsReturnToTheJointsAndMarkNothing) {
  OwnerWindow& corvista = Owner("frmCORVISTA", {"lblJoint"});
  S->General(1, 8) = 3;
  GridForm& f = Open(224, 2, 3);
  Enter(f, "1");
  ClickOk(f);
  EXPECT_EQ(S->Joints(1, 3, 8), Value(2));
  GridForm* joints = Grid(kind::kGridMain);
  ASSERT_NE(joints, nullptr);
  EXPECT_EQ(joints->grid().Cols(), 9);
  EXPECT_EQ(joints->grid().Rows(), 4);
  EXPECT_EQ(corvista.Caption("lblJoint"), "input");
}

TEST_F(SingleWritebackTest, RaftListsStoreDoublesAndReturnToTheRaftTableAsItWas) {
  Owner("frmCORVISTA", {"lblRaft"});
  gMainCols = Value(2);
  gMainLines = Value(3);
  gMainTopLine = Value(3);
  GridForm& f = Open(210, 1, 3);
  EXPECT_EQ(f.windowTitle().toStdString(), "Moment about Y-axis at Designated Nodes");
  Enter(f, "17");
  Enter(f, "0.123456789012");
  ClickOk(f);
  EXPECT_EQ(S->RaftCounts(1, 3), 1);
  EXPECT_EQ(S->NodalLoads(1, 1, 1, 3), 17.0);
  EXPECT_EQ(S->NodalLoads(1, 1, 2, 3), 0.123456789012);
  GridForm* raft = Grid(kind::kGridMainSlab);
  ASSERT_NE(raft, nullptr);
  EXPECT_EQ(raft->grid().Rows(), 4);
  EXPECT_EQ(raft->grid().Row(), 1);
}

// Each over-long or negative line count is refused at load: no window opens, and the last message
// gives the limit, for example 19 lines for kind 103 and 50 for kind 216. The moduli table (106)
// is also refused for period 13.
TEST_F(SingleWritebackTest, CountsBeyondTheArraysAreRefusedWhenTheTableOpens) {
  gGridCols = 2;
  for (auto [kind, lines, expected] : {std::tuple{103, 20, "This table holds at most 19 lines, not 20."},
                                       std::tuple{216, 51, "This table holds at most 50 lines, not 51."},
                                       std::tuple{220, -1, "The number of lines, -1, cannot be negative."}}) {
    gScreenCode = Value(kind);
    gGridLines = Value(lines);
    LoadWindow(kind::kGridSingle);
    EXPECT_EQ(Grid(kind::kGridSingle), nullptr);
    EXPECT_EQ(Messages().back(), expected);
  }
  gScreenCode = Value(106);
  gGridLines = Value(3);
  gCurrentPeriod = Value(13);
  LoadWindow(kind::kGridSingle);
  EXPECT_EQ(Grid(kind::kGridSingle), nullptr);
  EXPECT_EQ(Messages().back(), "This table cannot be opened for period 13.");
}

}  // namespace
}  // namespace pave::testing
