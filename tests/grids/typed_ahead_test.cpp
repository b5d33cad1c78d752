// Keys typed ahead of a closing table: a user presses the table's OK and types on at once, faster
// than the window goes. Whether the OK is pressed from the keyboard (Alt+O holds the button down a
// moment before it clicks) or has already closed the window when the keys queued for it arrive, none
// of them reaches the table: the data sets are exactly as the OK alone leaves them, no message is
// shown, and no other window opens.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include "editors_fixture.h"
#include "entry_snapshot.h"
#include "layered_editor/layered_kinds.h"
#include "slab_editor/slab_kinds.h"

namespace pave::testing {
namespace {

constexpr const char* kLayered = kind::kLayeredEditor;
constexpr const char* kSlab = kind::kSlabEditor;

struct TableCase {
  const char* name;
  const char* editor;
  const char* example;
  std::vector<std::pair<const char*, const char*>> menus;   // window, menu item: the last opens the table
  const char* table;
};
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

enum class Press { Shortcut, Clicked };
void PrintTo(Press p, std::ostream* os) { *os << (p == Press::Shortcut ? "Shortcut" : "Clicked"); }

// Keys that change a table wherever they reach it: a value typed and entered, a line deleted and one
// inserted, a cell cleared, Esc (a main table opens a line's auxiliary table with it).
struct TypedKey {
  Qt::Key key;
  Qt::KeyboardModifiers mods;
  const char* text;
};
const TypedKey kTypedAhead[] = {
    {Qt::Key_5, Qt::NoModifier, "5"},           {Qt::Key_Return, Qt::NoModifier, "\r"},
    {Qt::Key_Delete, Qt::ControlModifier, ""},  {Qt::Key_Insert, Qt::ControlModifier, ""},
    {Qt::Key_Delete, Qt::NoModifier, ""},       {Qt::Key_Escape, Qt::NoModifier, "\x1b"},
};

class TypedAheadTest : public EditorsTest, public ::testing::WithParamInterface<std::tuple<TableCase, Press>> {
 protected:
  QPushButton& OkButton(GridForm& f) {
    QPushButton* ok = f.findChild<QPushButton*>("BtnRun");
    return ok ? *ok : *f.findChild<QPushButton*>("cmdOK");
  }
  // The keys, one after the other, each into the widget with the focus as it comes.
  void TypeAhead(GridForm& f) {
    for (const TypedKey& k : kTypedAhead) QTest::keyClick(KeyTarget(f), k.key, k.mods);
  }
  // The keys queued behind the OK's click, for the widget with the focus now.
  void PostAhead(GridForm& f) {
    QWidget* target = KeyTarget(f);
    for (const TypedKey& k : kTypedAhead) {
      for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(target, new QKeyEvent(type, k.key, k.mods, QString::fromLatin1(k.text)));
    }
  }
};

TEST_P(TypedAheadTest, TakesNoKeyOnceItsOkIsPressed) {
  const auto& [c, press] = GetParam();
  OpenExample(c.editor, c.example);
  for (const auto& [window, menu] : c.menus) Menu(window, menu);
  GridForm& f = Grid(c.table);
  const EntrySnapshot layered = Snapshot(LayeredArrays()), slab = Snapshot(SlabArrays());
  const std::vector<std::string> windows = platform_.windows.LoadedKinds();
  platform_.messages.shown.clear();

  QPushButton& ok = OkButton(f);
  switch (press) {
    case Press::Shortcut:
      Activate(f);
      QTest::keyClick(KeyTarget(f), Qt::Key_O, Qt::AltModifier);
      ASSERT_TRUE(ok.isDown());   // the button clicks a moment later
      TypeAhead(f);
      break;
    case Press::Clicked: {
      Activate(f);
      const QPoint at = ok.rect().center();
      for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(&ok, new QMouseEvent(type, at, ok.mapToGlobal(at), Qt::LeftButton,
                                                         type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                         Qt::NoModifier));
      PostAhead(f);
      break;
    }
  }
  // The OK clicks a moment after the shortcut; the table closes.
  for (int wait = 0; wait < 200 && platform_.windows.IsLoaded(c.table); ++wait) QTest::qWait(10);
  EXPECT_FALSE(platform_.windows.IsLoaded(c.table));
  QCoreApplication::processEvents();

  EXPECT_EQ(platform_.messages.Texts(), std::vector<std::string>{});
  EXPECT_EQ(Changed(layered, Snapshot(LayeredArrays())), std::vector<std::string>{});
  EXPECT_EQ(Changed(slab, Snapshot(SlabArrays())), std::vector<std::string>{});
  for (const std::string& k : platform_.windows.LoadedKinds())
    EXPECT_NE(std::find(windows.begin(), windows.end(), k), windows.end()) << k << " opened";
}

std::vector<TableCase> Tables() {
  namespace k = kind;
  return {
      // Ctrl+Del would delete the first layer, "5" Enter put 5 into its thickness.
      {"Layers", kLayered, "LAY1", {{kLayered, "mnuLayer"}}, k::kGridMulti},
      // The only load group: Ctrl+Del would be refused with a message.
      {"OnlyLoadGroup", kLayered, "LAY1", {{kLayered, "mnuLoad"}}, k::kGridMain},
      // The only period of the foundation's seasonal adjustment.
      {"OnlyPeriod", kSlab, "SLA1", {{kSlab, "mnuAdjust"}}, k::kGridSingle},
      {"Periods", kSlab, "SLA4", {{kSlab, "mnuAdjust"}}, k::kGridSingle},
      // A joint that the slabs name cannot be deleted, with a message.
      {"Joints", kSlab, "SLA3", {{kSlab, "mnuJoint"}}, k::kGridMain},
      {"LoadGroups", kSlab, "SLA6", {{kSlab, "mnuUniform"}}, k::kGridMainSlab},
      {"SlabLayers", kSlab, "SLA4", {{kSlab, "mnuDamage"}, {k::kSlabDamage, "mnuFatigue"}}, k::kGridSlabLayer},
  };
}

INSTANTIATE_TEST_SUITE_P(
    Tables, TypedAheadTest,
    ::testing::Combine(::testing::ValuesIn(Tables()), ::testing::Values(Press::Shortcut, Press::Clicked)),
    [](const ::testing::TestParamInfo<std::tuple<TableCase, Press>>& info) {
      std::ostringstream name;
      name << std::get<0>(info.param).name;
      PrintTo(std::get<1>(info.param), &name);
      return name.str();
    });

}  // namespace
}  // namespace pave::testing
