// What the tables of both editors leave for Save, driven through the real windows: a value typed into
// a grid is refused by Save exactly as the same value read from a file is, and a line deleted or
// inserted in a table (a layer, period, load group, sequence, time, joint or slab) moves its index in
// every array holding it, so that the saved file keeps each line's values together and the analysis
// program takes it (or the deletion is refused, saying why).
#include <algorithm>
#include <functional>
#include <sstream>

#include "editors_fixture.h"
#include "layered_analysis/run_driver.h"
#include "layered_editor/layered_kinds.h"
#include "slab_analysis/slab_driver.h"
#include "slab_editor/slab_kinds.h"

namespace pave::testing {
namespace {

constexpr const char* kLayered = kind::kLayeredEditor;
constexpr const char* kSlab = kind::kSlabEditor;

// Where the identifier of the `occurrence`-th line of record `identifier` stands.
std::size_t RecordAt(const std::string& text, const std::string& identifier, int occurrence) {
  std::size_t at = std::string::npos, from = 0;
  for (int n = 0; n < occurrence; ++n) {
    at = text.find(identifier + "\r\n", from);
    if (at == std::string::npos) throw std::logic_error("no record " + identifier);
    from = at + 1;
  }
  return at;
}

// The example's text with the items of the `occurrence`-th line of record `identifier` replaced
// by `items` (empty: the line taken out).
std::string WithRecord(const std::string& text, const std::string& identifier, const std::string& items,
                       int occurrence = 1) {
  const std::size_t at = RecordAt(text, identifier, occurrence);
  const std::size_t start = text.rfind("\r\n", at) + 2;
  const std::size_t end = at + identifier.size() + 2;
  return text.substr(0, start) + (items.empty() ? "" : " " + items + "  " + identifier + "\r\n") + text.substr(end);
}

// A line of record `identifier` with `items` put before the `occurrence`-th line of record `before`
// (the same record when none is given), or after it.
std::string WithRecordBefore(const std::string& text, const std::string& identifier, const std::string& items,
                             int occurrence = 1, const std::string& before = "") {
  const std::size_t at = RecordAt(text, before.empty() ? identifier : before, occurrence);
  const std::size_t start = text.rfind("\r\n", at) + 2;
  return text.substr(0, start) + " " + items + "  " + identifier + "\r\n" + text.substr(start);
}
std::string WithRecordAfter(const std::string& text, const std::string& identifier, const std::string& items,
                            int occurrence) {
  const std::size_t end = RecordAt(text, identifier, occurrence) + identifier.size() + 2;
  return text.substr(0, end) + " " + items + "  " + identifier + "\r\n" + text.substr(end);
}

// The `index`-th item of that line replaced by `item`.
std::string WithItem(const std::string& text, const std::string& identifier, int index, const std::string& item) {
  const std::size_t at = text.find(identifier + "\r\n");
  const std::size_t start = text.rfind("\r\n", at) + 2;
  std::istringstream in(text.substr(start, at - start));
  std::vector<std::string> items;
  for (std::string s; in >> s;) items.push_back(s);
  items.at(static_cast<std::size_t>(index)) = item;
  std::string line;
  for (const std::string& s : items) line += (line.empty() ? "" : "   ") + s;
  return WithRecord(text, identifier, line);
}

class TablesAtSaveTest : public EditorsTest {
 public:
  // What a case does, through the real windows.
  using EditorsTest::Menu;
  using EditorsTest::Ok;
  using EditorsTest::Press;
  using EditorsTest::Cells;
  using EditorsTest::Grid;
  using EditorsTest::Fill;
  void Open(const char* editor, const std::string& name, const std::string& text) {
    WriteFile(data_dir + name + ".DAT", text);
    OpenEditor(name, editor == kLayered ? main->cmdPeldrane : main->cmdCorvista);
    platform_.file_dialog.QueueChoice(data_dir + name + ".DAT");
    Menu(editor, "mnuOpen");
  }
  // One cell of a table typed: a click on it, the value and Enter.
  void TypeInto(const char* window, int line, int col, const std::string& value) {
    ClickCell(Grid(window), line, col);
    Enter(Grid(window), value);
  }
  void CtrlKey(const char* window, int line, Qt::Key key) {
    ClickCell(Grid(window), line, 1);
    Key(Grid(window), key, Qt::ControlModifier);
  }
  // A table of a menu of the layered editor, confirmed with OK.
  void InTable(const char* menu, const char* window, const std::function<void()>& work) {
    Menu(kLayered, menu);
    work();
    Ok(window);
  }
  // A period's table through the period selector.
  void InPeriod(const char* owner, const char* menu, int period, const std::function<void()>& work) {
    Menu(owner, menu);
    Press(kind::kPeriod, "cmdPeriod" + std::to_string(period));
    work();
    Ok(kind::kGridSingle);
    Press(kind::kPeriod, "cmdOK");
  }
  // The layered foundation's table of layers, through its main table.
  void FoundationLayers(const std::function<void()>& work) {
    Menu(kSlab, "mnuFoundation");
    DoubleClickCell(Grid(kind::kGridMainSlab), 1, 1);
    work();
    Ok(kind::kGridMulti);
    Ok(kind::kGridMainSlab);
  }
  // A table of a menu form of the layered editor (Nonlinear, Viscoelastic, Damage), confirmed with
  // OK, and the menu form closed with its OK.
  void InMenuTable(const char* menu, const char* menu_form, const char* item, const char* window,
                   const std::function<void()>& work) {
    Menu(kLayered, menu);
    Menu(menu_form, item);
    work();
    Ok(window);
    CloseMenu(menu_form);
  }
  // A period's table of a menu form, through the period selector.
  void InMenuPeriod(const char* menu, const char* menu_form, const char* item, int period,
                    const std::function<void()>& work) {
    Menu(kLayered, menu);
    InPeriod(menu_form, item, period, work);
    CloseMenu(menu_form);
  }
  // The creep compliances of a viscoelastic layer sequence, through the layer chooser.
  void InCreep(int sequence, const std::function<void()>& work) {
    Menu(kLayered, "mnuViscoelastic");
    Menu(kind::kViscoMenu, "mnuCreep");
    Press(kind::kLayerChooser, "cmdLayer" + std::to_string(sequence));
    work();
    Ok(kind::kGridSingle);
    Press(kind::kLayerChooser, "cmdOk");
    CloseMenu(kind::kViscoMenu);
  }
  // A period's table of a menu form of the slab editor (Damage), through the period selector.
  void InSlabMenuPeriod(const char* menu, const char* menu_form, const char* item, int period,
                        const std::function<void()>& work) {
    Menu(kSlab, menu);
    InPeriod(menu_form, item, period, work);
    CloseMenu(menu_form);
  }
  // A table of the slab editor's main menu, confirmed with OK.
  void InSlabTable(const char* menu, const char* window, const std::function<void()>& work) {
    Menu(kSlab, menu);
    work();
    Ok(window);
  }
  void CloseMenu(const char* menu_form) {
    const std::string form = menu_form;
    Press(menu_form, form == kind::kViscoMenu || form == kind::kSlabData ? "cmdOK" : "cmdOk");
  }
  // The editor's analysis program run on the data file `name` of the data directory.
  RunEnd Analyse(const char* editor, const std::string& name, RecordingHost& host) {
    const std::string path = data_dir + name;
    return editor == kLayered ? layered::RunMorvelin(path, host) : slab::RunSlabProgram(path, slab::kBruntola, host);
  }
  void Save(const char* editor) {
    platform_.messages.shown.clear();
    Press(editor, "cmdSave");
  }
  void Exit(const char* editor) {
    platform_.messages.QueueAnswer(MessageAnswer::No);
    Press(editor, "cmdExit");
  }
};

// ---- A value typed is refused as the same value read ----

struct TypedCase {
  const char* name;
  const char* editor;
  const char* example;
  std::function<void(TablesAtSaveTest&)> type;   // the value typed through the editor's tables
  const char* identifier;                         // ... and the same value in the file: the record,
  int index;                                      // the place of the item in it,
  const char* item;                               // the item
};
void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class TypedValueAtSave : public TablesAtSaveTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedValueAtSave, IsRefusedWithTheMessageOfTheSameValueRead) {
  const TypedCase& c = GetParam();
  const std::string example = ExampleText(c.example);
  Open(c.editor, c.example, WithItem(example, c.identifier, c.index, c.item));
  Save(c.editor);
  const std::string read = LastMessage();
  EXPECT_EQ(read.rfind("Data Set 1: ", 0), 0u) << read;
  Exit(c.editor);

  // Typed, it is refused by the table's OK where Save's rule needs no other table, in Save's words
  // (the window then stays open and its entries are dropped at Save), else by Save.
  Open(c.editor, c.example, example);
  platform_.messages.shown.clear();
  c.type(*this);
  const std::vector<std::string> told = platform_.messages.Texts();
  const bool at_ok = std::any_of(told.begin(), told.end(), [&read](const std::string& m) {
    return m.size() > 20 && read.find(m) != std::string::npos;
  });
  if (at_ok) platform_.messages.QueueAnswer(MessageAnswer::No);
  Save(c.editor);
  if (!at_ok) {
    EXPECT_EQ(LastMessage(), read);
  }
  EXPECT_EQ(FileText(data_dir + c.example + ".DAT"), example);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, TypedValueAtSave,
    ::testing::Values(
        TypedCase{"LayerThickness", kLayered, "LAY1",
                  [](TablesAtSaveTest& t) {
                    t.InTable("mnuLayer", kind::kGridMulti, [&] { t.TypeInto(kind::kGridMulti, 1, 1, "-5"); });
                  },
                  "(6) TH", 0, "-5"},
        TypedCase{"PoissonsRatio", kLayered, "LAY1",
                  [](TablesAtSaveTest& t) {
                    t.InTable("mnuLayer", kind::kGridMulti, [&] { t.TypeInto(kind::kGridMulti, 1, 2, "0.7"); });
                  },
                  "(7) PR", 0, ".7"},
        TypedCase{"Modulus", kLayered, "LAY1",
                  [](TablesAtSaveTest& t) {
                    t.InPeriod(kLayered, "mnuModuli", 1, [&] { t.TypeInto(kind::kGridSingle, 1, 1, "-740000"); });
                  },
                  "(11) E", 0, "-740000"},
        TypedCase{"Depth", kLayered, "LAY1",
                  [](TablesAtSaveTest& t) {
                    t.InTable("mnuZcoord", kind::kGridSingle, [&] { t.TypeInto(kind::kGridSingle, 1, 1, "-6"); });
                  },
                  "(8) ZC", 0, "-6"},
        TypedCase{"FoundationLayerThickness", kSlab, "SLA5",
                  [](TablesAtSaveTest& t) { t.FoundationLayers([&] { t.TypeInto(kind::kGridMulti, 1, 1, "-6"); }); },
                  "(31) TH", 0, "-6"},
        TypedCase{"FoundationPoissonsRatio", kSlab, "SLA5",
                  [](TablesAtSaveTest& t) { t.FoundationLayers([&] { t.TypeInto(kind::kGridMulti, 2, 3, ".7"); }); },
                  "(33) PRBF", 1, ".7"},
        // A damage coefficient beyond the range the analysis takes (FT2, the strain's exponent).
        TypedCase{"FatigueExponent", kLayered, "LAY5",
                  [](TablesAtSaveTest& t) {
                    t.InMenuTable("mnuDamage", kind::kLayeredDamage, "mnuBottom", kind::kGridMulti,
                                  [&] { t.TypeInto(kind::kGridMulti, 1, 3, "99999"); });
                  },
                  "(50) FT1 FT2 FT3", 1, "99999"}),
    [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

// ---- A damage coefficient is told by its layer ----

// LAY5 examines the top of layer 2 for compression, on line 1 of its table: FT4 typed 1.01E+21 there is
// refused at the table's OK naming layer 2, as MORVELIN names it for the same value in the file.
TEST_F(TablesAtSaveTest, ADamageCoefficientIsToldByTheLayerItsLineNames) {
  const std::string example = ExampleText("LAY5");
  Open(kLayered, "LAY5", example);
  InMenuTable("mnuDamage", kind::kLayeredDamage, "mnuTop", kind::kGridMulti,
              [&] { TypeInto(kind::kGridMulti, 1, 2, "1.01E+21"); });
  // The table's OK refuses it in Save's words; at Save its entries are dropped.
  EXPECT_EQ(LastMessage(), "FT4 of top compression layer 2 is 1.01E+21, which should be from 1E-20 to 1E+20.");
  platform_.messages.QueueAnswer(MessageAnswer::No);
  Save(kLayered);
  EXPECT_EQ(FileText(data_dir + "LAY5.DAT"), example);

  WriteFile(data_dir + "FT4.DAT", WithItem(example, "(51) FT4 FT5", 0, "1.01E+21"));
  RecordingHost host;
  EXPECT_EQ(Analyse(kLayered, "FT4", host), RunEnd::InputStop);
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.front().rfind("THE DAMAGE COEFFICIENT (FT4) FOR TOP COMPRESSION OF LAYER  2 ", 0), 0u)
      << host.messages.front();
}

// ---- A joint whose two sides differ ----

// A y coordinate put into slab 1 of SLA3 and not into slab 2 beside it: the joint between them would
// pair nodes at different heights, so Save refuses, naming the joint, the slabs and the coordinates.
// Put into slab 2 as well, the file is saved and the analysis takes it.
TEST_F(TablesAtSaveTest, AJointWhoseSidesDifferIsNotSaved) {
  const std::string example = ExampleText("SLA3");
  Open(kSlab, "SLA3", example);
  const auto insert = [&](int slab) {
    Menu(kSlab, "mnuSlab");
    Menu(kind::kSlabData, "mnuYcoordinate");
    Press(kind::kSlabChooser, "cmdSlab" + std::to_string(slab));
    CtrlKey(kind::kGridSingle, 3, Qt::Key_Insert);
    TypeInto(kind::kGridSingle, 3, 1, "28.5");
    Ok(kind::kGridSingle);
    Press(kind::kSlabChooser, "cmdOk");
    CloseMenu(kind::kSlabData);
  };
  insert(1);
  Save(kSlab);
  EXPECT_EQ(LastMessage(),
            "Data Set 1: joint 1 joins slab 1 and slab 2, whose coordinates along it differ: slab 1 has 9 and slab 2 "
            "has 8, and y coordinate 3 is 28.5 on slab 1 but 41 on slab 2. The two sides of a joint must have the "
            "same coordinates along it. Please correct it by clicking Slab\\Y-coordinate menu.  The file has not "
            "been saved.");
  EXPECT_EQ(FileText(data_dir + "SLA3.DAT"), example);
  insert(2);
  Save(kSlab);
  EXPECT_EQ(LastMessage(), "File with a filename of SLA3.DAT has been saved");
  RecordingHost host;
  EXPECT_EQ(Analyse(kSlab, "SLA3", host), RunEnd::Normal) << ::testing::PrintToString(host.messages);
}

// ---- A modulus point outside its layer ----

// LAY2 with its first layer made 7 in. thick in the Layer table: the modulus points of layers 2 to 6
// (at 3 to 11 in.) now lie above their layers, which the analysis takes. Save writes the file, and
// MORVELIN reads it and extends each point's geostatic stress with its layer's unit weight: with
// every granular layer at 135 pcf, the overburden of the point's depth, z x 135/1728 psi.
TEST_F(TablesAtSaveTest, AModulusPointOutsideItsLayerIsSavedAndAnalysed) {
  const std::string example = ExampleText("LAY2");
  Open(kLayered, "LAY2", example);
  InTable("mnuLayer", kind::kGridMulti, [&] { TypeInto(kind::kGridMulti, 1, 1, "7"); });
  Save(kLayered);
  EXPECT_EQ(LastMessage(), "File with a filename of LAY2.DAT has been saved");
  EXPECT_EQ(FileItems(FileText(data_dir + "LAY2.DAT")), FileItems(WithRecord(example, "(6) TH", "7   2   2   2   2   2")));
  RecordingHost host;
  ASSERT_EQ(Analyse(kLayered, "LAY2", host), RunEnd::Normal) << ::testing::PrintToString(host.messages);
  const std::string report = FileText(data_dir + "LAY2.TXT");
  EXPECT_NE(report.find("LAYER NUMBER AND GEOSTATIC STRESS (GEOS) ARE:\r\n"
                        "   1    0.07813   2    0.23438   3    0.39063   4    0.54688   5    0.70313\r\n"
                        "   6    0.85938   7    1.39468\r\n"),
            std::string::npos)
      << report;
}

// A layer named twice in the viscoelastic layer table: its OK refuses it as Save and File Old refuse
// it, naming the sequence, the layer and the sequence that names it first.
TEST_F(TablesAtSaveTest, AViscoelasticLayerNamedTwiceIsNotSaved) {
  const std::string example = ExampleText("LAY3");
  Open(kLayered, "LAY3", example);
  InMenuTable("mnuViscoelastic", kind::kViscoMenu, "mnuLayer", kind::kGridMulti,
              [&] { TypeInto(kind::kGridMulti, 2, 1, "1"); });
  // The table's OK refuses it in Save's words; at Save its entries are dropped.
  EXPECT_EQ(LastMessage(),
            "LNV of viscoelastic layer 2 is 1, which should differ from viscoelastic layer 1: a layer named twice "
            "takes two creep curves and leaves the layer meant elastic.");
  platform_.messages.QueueAnswer(MessageAnswer::No);
  Save(kLayered);
  EXPECT_EQ(FileText(data_dir + "LAY3.DAT"), example);
}

// ---- Wheel spacings the analysis refuses ----

// A load group whose wheel spacing the analysis program stops on: Save refuses it read from a file
// and the load table's OK refuses it typed, each naming the item and the load group.
struct SpacingCase {
  const char* name;
  const char* example;
  std::function<std::string(const std::string&)> file;   // the example with the spacing the analysis refuses
  int col;                                                // ... typed into this column of load group 1
  const char* typed;
  const char* stop;                                       // the analysis program's message
  const char* refusal;                                    // the editor's
};
void PrintTo(const SpacingCase& c, std::ostream* os) { *os << c.name; }

class SpacingAtSave : public TablesAtSaveTest, public ::testing::WithParamInterface<SpacingCase> {};

TEST_P(SpacingAtSave, IsRefusedReadOrTypedAsTheAnalysisRefusesIt) {
  const SpacingCase& c = GetParam();
  const std::string example = ExampleText(c.example);
  const std::string file = c.file(example);
  WriteFile(data_dir + "SPACING.DAT", file);
  RecordingHost host;
  EXPECT_EQ(Analyse(kLayered, "SPACING", host), RunEnd::InputStop);
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.front(), c.stop);

  Open(kLayered, c.example, file);
  Save(kLayered);
  EXPECT_EQ(LastMessage(), std::string("Data Set 1: ") + c.refusal + "  The file has not been saved.");
  EXPECT_EQ(FileText(data_dir + c.example + ".DAT"), file);
  Exit(kLayered);

  Open(kLayered, c.example, example);
  Menu(kLayered, "mnuLoad");
  TypeInto(kind::kGridMain, 1, c.col, c.typed);
  platform_.messages.shown.clear();
  Ok(kind::kGridMain);
  EXPECT_EQ(platform_.messages.Texts(), std::vector<std::string>{c.refusal});
  EXPECT_TRUE(platform_.windows.IsLoaded(kind::kGridMain));
}

INSTANTIATE_TEST_SUITE_P(
    LoadGroups, SpacingAtSave,
    ::testing::Values(
        SpacingCase{"TridemWithoutAxleSpacing", "LAY5SI",
                    [](const std::string& text) { return WithRecord(text, "(13) LOAD", "3", 1); }, 1, "3",
                    "FOR LOAD GROUP  1 WITH LOAD =  3 XW SHOULD NOT BE 0: XW (LINE 13) IS 0 CM WHICH SHOULD BE AT "
                    "LEAST .0001 CM, SO COMPUTATION STOPS.",
                    "XW of load group 1 is 0 cm, which should be at least .0001 cm for tridem axles (LOAD 3): the "
                    "spacing of the axles along the x axis."},
        SpacingCase{"DualWheelsWithoutWheelSpacing", "LAY5",
                    [](const std::string& text) {
                      return WithRecord(text, "(20) XW YW XPT", "0   0   0   0   0   3.375   0   6.75", 1);
                    },
                    4, "0",
                    "FOR LOAD GROUP  1 WITH LOAD = 1, YW SHOULD SHOULD NOT BE 0: YW (LINE 13) IS 0 IN., SO "
                    "COMPUTATION STOPS.",
                    "YW of load group 1 is 0 in., which should not be 0 for dual wheels (LOAD 1): the spacing of the "
                    "two wheels along the y axis."}),
    [](const ::testing::TestParamInfo<SpacingCase>& info) { return std::string(info.param.name); });

// ---- Lines deleted and inserted: layers, periods, load groups, sequences, times ----

struct LayerCase {
  const char* name;
  const char* editor;
  const char* example;
  std::function<void(TablesAtSaveTest&)> work;
  std::function<std::string(const std::string&)> saved;   // the file saved, from the example's text
  const char* told = nullptr;                               // the message on the way (nullptr: none)
  std::function<std::string(const std::string&)> opened{};  // the file opened (none: the example)
  const char* report_holds = nullptr;                       // a text the analysis report holds
};
void PrintTo(const LayerCase& c, std::ostream* os) { *os << c.name; }

class LinesAtSave : public TablesAtSaveTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LinesAtSave, KeepEachLinesValuesTogetherInEveryRecord) {
  const LayerCase& c = GetParam();
  const std::string example = c.opened ? c.opened(ExampleText(c.example)) : ExampleText(c.example);
  Open(c.editor, c.example, example);
  platform_.messages.shown.clear();
  c.work(*this);
  EXPECT_EQ(platform_.messages.Texts(), c.told ? std::vector<std::string>{c.told} : std::vector<std::string>{});
  Save(c.editor);
  EXPECT_EQ(LastMessage(), std::string("File with a filename of ") + c.example + ".DAT has been saved");
  EXPECT_EQ(FileItems(FileText(data_dir + c.example + ".DAT")), FileItems(c.saved(example)));
  // The analysis program takes the saved file.
  RecordingHost host;
  EXPECT_EQ(Analyse(c.editor, c.example, host), RunEnd::Normal)
      << ::testing::PrintToString(host.messages) << FileText(data_dir + c.example + ".TXT");
  const std::string report = FileText(data_dir + c.example + ".TXT");
  if (c.report_holds) {
    EXPECT_NE(report.find(c.report_holds), std::string::npos) << report;
  }
}

std::function<void(TablesAtSaveTest&)> DeleteInTheLayerTable(int line) {
  return [line](TablesAtSaveTest& t) {
    t.InTable("mnuLayer", kind::kGridMulti, [&] { t.CtrlKey(kind::kGridMulti, line, Qt::Key_Delete); });
  };
}

// LAY1 without its base layer (layer 2), deleted in the layer table or in a period's moduli.
std::string Lay1WithoutLayer2(const std::string& text) {
  std::string t = WithItem(text, "(5) NL NZ ICL NSTD NUNIT", 0, "2");
  t = WithRecord(t, "(6) TH", "6");
  t = WithRecord(t, "(7) PR", ".4   .45");
  return WithRecord(t, "(11) E", "740000   11000");
}

INSTANTIATE_TEST_SUITE_P(
    Layers, LinesAtSave,
    ::testing::Values(
        LayerCase{"Lay1DeletedInTheLayerTable", kLayered, "LAY1",
                  DeleteInTheLayerTable(2),
                  Lay1WithoutLayer2},
        LayerCase{"Lay1DeletedInThePeriodsModuli", kLayered, "LAY1",
                  [](TablesAtSaveTest& t) {
                    t.InPeriod(kLayered, "mnuModuli", 1, [&] { t.CtrlKey(kind::kGridSingle, 2, Qt::Key_Delete); });
                  },
                  Lay1WithoutLayer2},
        // Four periods of moduli; the top compression of the subgrade follows it to layer 2.
        LayerCase{"Lay4DeletedInTheLayerTable", kLayered, "LAY4",
                  DeleteInTheLayerTable(2),
                  [](const std::string& text) {
                    std::string t = WithItem(text, "(5) NL NZ ICL NSTD NUNIT", 0, "2");
                    t = WithRecord(t, "(6) TH", "6");
                    t = WithRecord(t, "(7) PR", ".5   .5");
                    for (int p = 1; p <= 4; ++p) t = WithRecord(t, "(11) E", "0   15000", p);
                    return WithRecord(t, "(48) LNTC", "2");
                  }},
        // A layer put between the asphalt and the granular base: the nonlinear layers, their unit
        // weights and the top compression move down one layer; the new layer's moduli are typed. The
        // modulus points stay where they were typed, the subgrade's above its layer now.
        LayerCase{"Lay6InsertedInTheLayerTable", kLayered, "LAY6",
                  [](TablesAtSaveTest& t) {
                    t.InTable("mnuLayer", kind::kGridMulti, [&] {
                      t.CtrlKey(kind::kGridMulti, 2, Qt::Key_Insert);
                      t.Cells(kind::kGridMulti, {"4", ".3", "140"});
                    });
                    t.InPeriod(kLayered, "mnuModuli", 1, [&] { t.TypeInto(kind::kGridSingle, 2, 1, "50000"); });
                    t.InPeriod(kLayered, "mnuModuli", 2, [&] { t.TypeInto(kind::kGridSingle, 2, 1, "60000"); });
                  },
                  [](const std::string& text) {
                    std::string t = WithItem(text, "(5) NL NZ ICL NSTD NUNIT", 0, "4");
                    t = WithRecord(t, "(6) TH", "6   4   8");
                    t = WithRecord(t, "(7) PR", ".4   .3   .35   .45");
                    t = WithRecord(t, "(11) E", "0   50000   7500   3020", 1);
                    t = WithRecord(t, "(11) E", "0   60000   10000   12340", 2);
                    t = WithRecord(t, "(26) LAYNO NCLAY", "3   0   4   1");
                    t = WithRecord(t, "(30) GAM", "145   140   135   125");
                    return WithRecord(t, "(48) LNTC", "4");
                  }},
        // Every layer of LAY2 is a nonlinear layer: none can go before its nonlinear data.
        LayerCase{"Lay2NonlinearLayerStays", kLayered, "LAY2",
                  [](TablesAtSaveTest& t) {
                    t.InTable("mnuLayer", kind::kGridMulti, [&] {
                      t.CtrlKey(kind::kGridMulti, 3, Qt::Key_Delete);
                      EXPECT_EQ(t.Grid(kind::kGridMulti).grid().Rows(), 8);
                    });
                  },
                  [](const std::string& text) { return text; },
                  "Layer 3 cannot be deleted: LAYNO of nonlinear layer sequence 3 names it. Delete that sequence in "
                  "the Nonlinear\\Nonseasonal table first, or give it another layer."},
        // The layers of a layered foundation are all in their one table.
        LayerCase{"Sla5FoundationLayerDeleted", kSlab, "SLA5",
                  [](TablesAtSaveTest& t) {
                    t.FoundationLayers([&] { t.CtrlKey(kind::kGridMulti, 1, Qt::Key_Delete); });
                  },
                  [](const std::string& text) {
                    std::string t = WithRecord(text, "(30) NL MAXIC", "1   30");
                    t = WithRecord(t, "(31) TH", "");
                    t = WithRecord(t, "(32) E", "5000");
                    return WithRecord(t, "(33) PRBF", ".4");
                  }}),
    [](const ::testing::TestParamInfo<LayerCase>& info) { return std::string(info.param.name); });

std::function<void(TablesAtSaveTest&)> InViscoTable(const char* item, const char* window,
                                                    std::function<void(TablesAtSaveTest&)> work) {
  return [=](TablesAtSaveTest& t) {
    t.InMenuTable("mnuViscoelastic", kind::kViscoMenu, item, window, [&] { work(t); });
  };
}

// LAY3's creep times and compliances with the time of position `gone` (1 to 7) taken out.
std::string Lay3WithoutTime(const std::string& text, std::size_t gone) {
  std::vector<std::string> times{".01", ".03", ".1", ".3", "1", "3", "10"};
  std::vector<std::string> first{"1.02E-06", "1.06E-06", "1.21E-06", "1.59E-06", "2.68E-06", "4.84E-06", "9.27E-06"};
  std::vector<std::string> second{".000105", ".000289", ".000732", ".00125", ".00195", ".00359", ".00732"};
  const auto joined = [gone](std::vector<std::string> items) {
    items.erase(items.begin() + static_cast<long>(gone) - 1);
    std::string line;
    for (const std::string& s : items) line += (line.empty() ? "" : "   ") + s;
    return line;
  };
  std::string t = WithRecord(text, "(38) NTYME", "6");
  t = WithRecord(t, "(39) TYME", joined(times));
  t = WithRecord(t, "(42) CREEP", joined(first), 1);
  return WithRecord(t, "(42) CREEP", joined(second), 2);
}

// LAY6 with the relaxation factors .5 and .25 of its two periods, told apart.
std::string Lay6Relaxed(const std::string& text) { return WithRecord(text, "(29) RELAX", ".5   .25"); }

// A new period 2 of LAY6 entered: its moduli, the seasonal values of its nonlinear layers (the
// granular layer's PHI and K1, the clay layer's EMIN, EMAX and K1) and its traffic; its temperature
// is the default the temperature table shows.
void Lay6Period2Entered(TablesAtSaveTest& t) {
  t.InPeriod(kLayered, "mnuModuli", 2, [&] { t.Cells(kind::kGridSingle, {"0", "9000", "11000"}); });
  t.Menu(kLayered, "mnuNonlinear");
  t.Menu(kind::kNonlinearMenu, "mnuSeasonal");
  t.Press(kind::kLayerChooser, "cmdLayer1");
  t.TypeInto(kind::kGridSingle, 2, 1, "40");
  t.TypeInto(kind::kGridSingle, 2, 2, "9000");
  t.Ok(kind::kGridSingle);
  t.Press(kind::kLayerChooser, "cmdLayer2");
  t.TypeInto(kind::kGridMulti, 2, 1, "1827");
  t.TypeInto(kind::kGridMulti, 2, 2, "7682");
  t.TypeInto(kind::kGridMulti, 2, 3, "3020");
  t.Ok(kind::kGridMulti);
  t.Press(kind::kLayerChooser, "cmdOk");
  t.CloseMenu(kind::kNonlinearMenu);
  t.InMenuPeriod("mnuDamage", kind::kLayeredDamage, "mnuVolume", 2, [&] { t.Cells(kind::kGridSingle, {"9000", "18000"}); });
}

// LAY6 with that period 2 and the relaxation factors `relax`.
std::string Lay6WithPeriod2(const std::string& text, const std::string& relax) {
  std::string t = WithItem(text, "(3) MATL NDAMA NPY NLG", 2, "3");
  t = WithRecordBefore(t, "(11) E", "0   9000   11000", 2);
  t = WithRecord(t, "(29) RELAX", relax);
  t = WithRecordBefore(t, "(33) EMIN EMAX K1", "1827   7682   3020", 2, "(33) PHI K1");
  t = WithRecordBefore(t, "(33) PHI K1", "40   9000", 2, "(33) EMIN EMAX K1");
  t = WithRecordBefore(t, "(44) TEMP", "70", 2);
  return WithRecordBefore(t, "(49) TNLR", "9000   18000", 2);
}

INSTANTIATE_TEST_SUITE_P(
    Indexes, LinesAtSave,
    ::testing::Values(
        LayerCase{"TimeDeletedInTheTimeTable", kLayered, "LAY3",
                  InViscoTable("mnuDuration", kind::kGridSingle,
                               [](TablesAtSaveTest& t) { t.CtrlKey(kind::kGridSingle, 2, Qt::Key_Delete); }),
                  [](const std::string& text) { return Lay3WithoutTime(text, 2); }},
        LayerCase{"TimeDeletedInACreepTable", kLayered, "LAY3",
                  [](TablesAtSaveTest& t) { t.InCreep(2, [&] { t.CtrlKey(kind::kGridSingle, 7, Qt::Key_Delete); }); },
                  [](const std::string& text) { return Lay3WithoutTime(text, 7); }},
        // The times that label the creep table's lines go with their lines.
        LayerCase{"FirstTimeDeletedInACreepTable", kLayered, "LAY3",
                  [](TablesAtSaveTest& t) {
                    t.InCreep(1, [&] {
                      t.CtrlKey(kind::kGridSingle, 1, Qt::Key_Delete);
                      const GridControl& grid = t.Grid(kind::kGridSingle).grid();
                      EXPECT_EQ(grid.Text(1, 0), "0.03");
                      EXPECT_EQ(grid.Text(1, 1), " 1.06E-06");
                      EXPECT_EQ(grid.Text(6, 0), "10");
                    });
                  },
                  [](const std::string& text) { return Lay3WithoutTime(text, 1); }},
        // The analysis needs a load group: the only one stays.
        LayerCase{"OnlyLoadGroupStays", kLayered, "LAY3",
                  [](TablesAtSaveTest& t) {
                    t.InTable("mnuLoad", kind::kGridMain, [&] {
                      t.CtrlKey(kind::kGridMain, 1, Qt::Key_Delete);
                      EXPECT_EQ(t.Grid(kind::kGridMain).grid().Rows(), 2);
                    });
                  },
                  [](const std::string& text) { return text; },
                  "The only load group cannot be deleted: the analysis needs at least one load group (NLG of the "
                  "General menu is at least 1).  Type the values wanted over this load group's instead."},
        // A time put first: its compliances are entered for each layer.
        LayerCase{"TimeInsertedInTheTimeTable", kLayered, "LAY3",
                  [](TablesAtSaveTest& t) {
                    InViscoTable("mnuDuration", kind::kGridSingle, [](TablesAtSaveTest& u) {
                      u.CtrlKey(kind::kGridSingle, 1, Qt::Key_Insert);
                      u.TypeInto(kind::kGridSingle, 1, 1, ".003");
                    })(t);
                    t.InCreep(1, [&] { t.TypeInto(kind::kGridSingle, 1, 1, ".000001"); });
                    t.InCreep(2, [&] { t.TypeInto(kind::kGridSingle, 1, 1, ".0001"); });
                  },
                  [](const std::string& text) {
                    std::string t = WithRecord(text, "(38) NTYME", "8");
                    t = WithRecord(t, "(39) TYME", ".003   .01   .03   .1   .3   1   3   10");
                    t = WithRecord(t, "(42) CREEP", ".000001   1.02E-06   1.06E-06   1.21E-06   1.59E-06   2.68E-06   4.84E-06   9.27E-06", 1);
                    return WithRecord(t, "(42) CREEP", ".0001   .000105   .000289   .000732   .00125   .00195   .00359   .00732", 2);
                  }},
        // Period 1 goes from every table: moduli, seasonal values, relaxation, temperatures, traffic.
        LayerCase{"PeriodDeletedInTheRelaxationTable", kLayered, "LAY6",
                  [](TablesAtSaveTest& t) {
                    t.InMenuTable("mnuNonlinear", kind::kNonlinearMenu, "mnuRelaxation", kind::kGridSingle,
                                  [&] { t.CtrlKey(kind::kGridSingle, 1, Qt::Key_Delete); });
                  },
                  [](const std::string& text) {
                    std::string t = WithItem(text, "(3) MATL NDAMA NPY NLG", 2, "1");
                    t = WithRecord(t, "(11) E", "", 1);
                    t = WithRecord(t, "(29) RELAX", ".25");
                    t = WithRecord(t, "(33) PHI K1", "", 1);
                    t = WithRecord(t, "(33) EMIN EMAX K1", "", 1);
                    t = WithRecord(t, "(44) TEMP", "", 1);
                    return WithRecord(t, "(49) TNLR", "", 1);
                  },
                  nullptr, Lay6Relaxed},
        // A period put second: a relaxation factor typed, its moduli, seasonal values and traffic entered; its
        // temperature is the default the temperature table shows.
        LayerCase{"PeriodInsertedInTheRelaxationTable", kLayered, "LAY6",
                  [](TablesAtSaveTest& t) {
                    t.InMenuTable("mnuNonlinear", kind::kNonlinearMenu, "mnuRelaxation", kind::kGridSingle, [&] {
                      t.CtrlKey(kind::kGridSingle, 2, Qt::Key_Insert);
                      t.TypeInto(kind::kGridSingle, 2, 1, ".125");
                    });
                    Lay6Period2Entered(t);
                  },
                  [](const std::string& text) { return Lay6WithPeriod2(text, ".5   .125   .25"); },
                  nullptr, Lay6Relaxed},
        // A period put second and its relaxation factor left as the table shows it: the iteration's
        // first factor, .5 (a factor of 0 would leave the moduli of the nonlinear layers at their
        // first values).
        LayerCase{"PeriodInsertedKeepsTheFirstRelaxationFactor", kLayered, "LAY6",
                  [](TablesAtSaveTest& t) {
                    t.InMenuTable("mnuNonlinear", kind::kNonlinearMenu, "mnuRelaxation", kind::kGridSingle, [&] {
                      t.CtrlKey(kind::kGridSingle, 2, Qt::Key_Insert);
                      EXPECT_EQ(t.Grid(kind::kGridSingle).grid().Text(2, 1), " .5");
                    });
                    Lay6Period2Entered(t);
                  },
                  [](const std::string& text) { return Lay6WithPeriod2(text, ".3   .5   .25"); },
                  nullptr, [](const std::string& text) { return WithRecord(text, "(29) RELAX", ".3   .25"); }},
        // Load group 1 (the single axle) goes with its traffic; the tandem and tridem keep theirs.
        LayerCase{"LoadGroupDeletedInTheVolumeTable", kLayered, "LAY5",
                  [](TablesAtSaveTest& t) {
                    t.InMenuPeriod("mnuDamage", kind::kLayeredDamage, "mnuVolume", 1,
                                   [&] { t.CtrlKey(kind::kGridSingle, 1, Qt::Key_Delete); });
                  },
                  [](const std::string& text) {
                    std::string t = WithItem(text, "(3) MATL NDAMA NPY NLG", 3, "2");
                    for (const char* record : {"(13) LOAD", "(14) CR CP", "(19) NPT", "(20) XW YW XPT"})
                      t = WithRecord(t, record, "", 1);
                    return WithRecord(t, "(49) TNLR", "2000   3000");
                  },
                  nullptr, [](const std::string& text) { return WithRecord(text, "(49) TNLR", "1000   2000   3000"); }},
        // Viscoelastic sequence 1 (layer 1) goes with its shift factor, compliances and temperatures;
        // layer 1, elastic now, gets a modulus.
        LayerCase{"ViscoelasticSequenceDeletedInTheTemperatureTable", kLayered, "LAY3",
                  [](TablesAtSaveTest& t) {
                    t.InMenuPeriod("mnuViscoelastic", kind::kViscoMenu, "mnuTemperature", 1,
                                   [&] { t.CtrlKey(kind::kGridSingle, 1, Qt::Key_Delete); });
                    t.InPeriod(kLayered, "mnuModuli", 1, [&] { t.TypeInto(kind::kGridSingle, 1, 1, "500000"); });
                  },
                  [](const std::string& text) {
                    std::string t = WithRecord(text, "(11) E", "500000   0");
                    t = WithRecord(t, "(37) NVL LNV", "1   2");
                    t = WithRecord(t, "(41) BETA TEMPREF", "", 1);
                    t = WithRecord(t, "(42) CREEP", "", 1);
                    return WithRecord(t, "(44) TEMP", "70");
                  }},
        // A sequence put first for layer 2: its compliances are entered, and its temperature in every
        // period is the default.
        LayerCase{"ViscoelasticSequenceInsertedInTheLayerTable", kLayered, "LAY4",
                  [](TablesAtSaveTest& t) {
                    InViscoTable("mnuLayer", kind::kGridMulti, [](TablesAtSaveTest& u) {
                      u.CtrlKey(kind::kGridMulti, 1, Qt::Key_Insert);
                      u.Cells(kind::kGridMulti, {"2", ".113", "70"});
                    })(t);
                    t.InCreep(1, [&] {
                      t.Cells(kind::kGridSingle, {".00001", ".00002", ".00003", ".00004", ".00005", ".00006", ".00007",
                                                  ".00008", ".00009", ".0001", ".0002"});
                    });
                  },
                  [](const std::string& text) {
                    std::string t = WithRecord(text, "(37) NVL LNV", "2   2   1");
                    t = WithRecordBefore(t, "(42) CREEP",
                                         ".00001   .00002   .00003   .00004   .00005   .00006   .00007   .00008   .00009   "
                                         ".0001   .0002",
                                         1, "(41) BETA TEMPREF");
                    t = WithRecordBefore(t, "(41) BETA TEMPREF", ".113   70", 1, "(42) CREEP");
                    const char* temps[] = {"49.7", "59.5", "81.6", "70.1"};
                    for (int p = 1; p <= 4; ++p)
                      t = WithRecord(t, "(44) TEMP", std::string("70   ") + temps[p - 1], p);
                    return t;
                  }},
        // A period added by NPY: its temperature table shows the default, and Save stores it.
        LayerCase{"PeriodAddedShowsAndStoresTheDefaultTemperature", kLayered, "LAY4",
                  [](TablesAtSaveTest& t) {
                    t.Menu(kLayered, "mnuGeneral");
                    t.Fill(kind::kLayeredGeneral, "txtNpy", "5");
                    t.Press(kind::kLayeredGeneral, "cmdOk");
                    t.InPeriod(kLayered, "mnuModuli", 5, [&] { t.Cells(kind::kGridSingle, {"0", "30000", "15000"}); });
                    t.InMenuPeriod("mnuDamage", kind::kLayeredDamage, "mnuVolume", 5,
                                   [&] { t.Cells(kind::kGridSingle, {"45630"}); });
                    t.InMenuPeriod("mnuViscoelastic", kind::kViscoMenu, "mnuTemperature", 5, [&] {
                      EXPECT_EQ(t.Grid(kind::kGridSingle).grid().Text(1, 1), " 70");
                    });
                  },
                  [](const std::string& text) {
                    std::string t = WithItem(text, "(3) MATL NDAMA NPY NLG", 2, "5");
                    t = WithRecordAfter(t, "(11) E", "0   30000   15000", 4);
                    t = WithRecordAfter(t, "(44) TEMP", "70", 4);
                    t = WithRecordAfter(t, "(49) TNLR", "45630", 4);
                    return t;
                  }}),
    [](const ::testing::TestParamInfo<LayerCase>& info) { return std::string(info.param.name); });

// SLA4 with traffic told apart: 1000, 2000 and 3000 repetitions of its load groups in period 1, 4000,
// 5000 and 6000 in period 2.
std::string Sla4Traffic(const std::string& text) {
  std::string t = WithRecord(text, "(37) TNLR", "1000   2000   3000", 1);
  return WithRecord(t, "(37) TNLR", "4000   5000   6000", 2);
}

// SLA3's two slabs on a liquid foundation.
std::string Sla3OnALiquidFoundation(const std::string& text) {
  std::string t = WithItem(text, "(3) NFOUND NDAMA NPY NLG", 0, "0");
  t = WithRecord(t, "(28) YMS PRS", "");
  return WithRecordBefore(t, "(24) NAS SUBMOD", "0   200", 1, "(34) YMSB PRSB");
}

// SLA4 without the loaded areas from `first` on (their order in the file) to `first` + `count` - 1.
std::string WithoutAreas(std::string text, int first, int count) {
  for (int k = 0; k < count; ++k) text = WithRecord(text, "(15) LS XL1 XL2 YL1 YL2 QQ", "", first);
  return text;
}

// The Slab Information form's table `menu`, confirmed with OK, and the form closed.
std::function<void(TablesAtSaveTest&)> InSlabInformation(const char* menu, const char* window,
                                                         std::function<void(TablesAtSaveTest&)> work) {
  return [=](TablesAtSaveTest& t) {
    t.Menu(kSlab, "mnuSlab");
    t.Menu(kind::kSlabData, menu);
    work(t);
    t.Ok(window);
    t.CloseMenu(kind::kSlabData);
  };
}

// A slab's coordinates through the slab chooser of the Slab Information form.
void SlabCoordinates(TablesAtSaveTest& t, const char* menu, int slab, const std::vector<std::string>& values) {
  t.Menu(kind::kSlabData, menu);
  t.Press(kind::kSlabChooser, "cmdSlab" + std::to_string(slab));
  t.Cells(kind::kGridSingle, values);
  t.Ok(kind::kGridSingle);
  t.Press(kind::kSlabChooser, "cmdOk");
}

// The X or Y coordinates (`menu`) of slab 1, through the slab chooser, confirmed with OK.
std::function<void(TablesAtSaveTest&)> InCoordinates(const char* menu, std::function<void(TablesAtSaveTest&)> work) {
  return [=](TablesAtSaveTest& t) {
    t.Menu(kSlab, "mnuSlab");
    t.Menu(kind::kSlabData, menu);
    t.Press(kind::kSlabChooser, "cmdSlab1");
    work(t);
    t.Ok(kind::kGridSingle);
    t.Press(kind::kSlabChooser, "cmdOk");
    t.CloseMenu(kind::kSlabData);
  };
}

constexpr const char* kSlabLayerLines =
    "The lines of this table are the slab layers: a line cannot be inserted or deleted here.  Their number, "
    "NLAYER, is changed in the General menu.";

INSTANTIATE_TEST_SUITE_P(
    SlabIndexes, LinesAtSave,
    ::testing::Values(
        // Period 1 goes with its foundation factor and its traffic: period 2's traffic stays with
        // period 2's factor.
        LayerCase{"PeriodDeletedInTheAdjustmentTable", kSlab, "SLA4",
                  [](TablesAtSaveTest& t) {
                    t.InSlabTable("mnuAdjust", kind::kGridSingle,
                                  [&] { t.CtrlKey(kind::kGridSingle, 1, Qt::Key_Delete); });
                  },
                  [](const std::string& text) {
                    std::string t = WithItem(text, "(3) NFOUND NDAMA NPY NLG", 2, "1");
                    t = WithRecord(t, "(22) FSAF", ".8");
                    return WithRecord(t, "(37) TNLR", "", 1);
                  },
                  nullptr, Sla4Traffic,
                  // (period 1's traffic with period 2's factor would give 62.42 years)
                  "DESIGN LIFE (DL) IN YEARS =                      19.36"},
        // A period put second: no adjustment of its foundation until one is typed (FSAF 1), and its
        // traffic entered; the periods after it keep theirs.
        LayerCase{"PeriodInsertedInTheAdjustmentTable", kSlab, "SLA4",
                  [](TablesAtSaveTest& t) {
                    t.InSlabTable("mnuAdjust", kind::kGridSingle, [&] {
                      t.CtrlKey(kind::kGridSingle, 2, Qt::Key_Insert);
                      EXPECT_EQ(t.Grid(kind::kGridSingle).grid().Text(2, 1), " 1");
                    });
                    t.InSlabMenuPeriod("mnuDamage", kind::kSlabDamage, "mnuVolume", 2,
                                       [&] { t.Cells(kind::kGridSingle, {"7000", "8000", "9000"}); });
                  },
                  [](const std::string& text) {
                    std::string t = WithItem(text, "(3) NFOUND NDAMA NPY NLG", 2, "3");
                    t = WithRecord(t, "(22) FSAF", "1   1   .8");
                    return WithRecordBefore(t, "(37) TNLR", "7000   8000   9000", 2);
                  },
                  nullptr, Sla4Traffic},
        // Load group 1 goes with its loaded areas and its traffic in every period.
        LayerCase{"LoadGroupDeletedInTheTrafficTable", kSlab, "SLA4",
                  [](TablesAtSaveTest& t) {
                    t.InSlabMenuPeriod("mnuDamage", kind::kSlabDamage, "mnuVolume", 1,
                                       [&] { t.CtrlKey(kind::kGridSingle, 1, Qt::Key_Delete); });
                  },
                  [](const std::string& text) {
                    std::string t = WithItem(text, "(3) NFOUND NDAMA NPY NLG", 3, "2");
                    t = WithRecord(t, "(12) NUDL", "4   8");
                    t = WithoutAreas(t, 1, 4);
                    t = WithRecord(t, "(37) TNLR", "2000   3000", 1);
                    return WithRecord(t, "(37) TNLR", "5000   6000", 2);
                  },
                  nullptr, Sla4Traffic},
        LayerCase{"LoadGroupDeletedInTheUniformTable", kSlab, "SLA4",
                  [](TablesAtSaveTest& t) {
                    t.InSlabTable("mnuUniform", kind::kGridMainSlab,
                                  [&] { t.CtrlKey(kind::kGridMainSlab, 3, Qt::Key_Delete); });
                  },
                  [](const std::string& text) {
                    std::string t = WithItem(text, "(3) NFOUND NDAMA NPY NLG", 3, "2");
                    t = WithRecord(t, "(12) NUDL", "4   4");
                    t = WithoutAreas(t, 9, 8);
                    t = WithRecord(t, "(37) TNLR", "1000   2000", 1);
                    return WithRecord(t, "(37) TNLR", "4000   5000", 2);
                  },
                  nullptr, Sla4Traffic},
        // A load group put first through the traffic of period 1: its traffic in period 2 and its
        // loaded area entered; the other groups keep theirs.
        LayerCase{"LoadGroupInsertedInTheTrafficTable", kSlab, "SLA4",
                  [](TablesAtSaveTest& t) {
                    t.InSlabMenuPeriod("mnuDamage", kind::kSlabDamage, "mnuVolume", 1, [&] {
                      t.CtrlKey(kind::kGridSingle, 1, Qt::Key_Insert);
                      t.TypeInto(kind::kGridSingle, 1, 1, "500");
                    });
                    t.InSlabMenuPeriod("mnuDamage", kind::kSlabDamage, "mnuVolume", 2,
                                       [&] { t.TypeInto(kind::kGridSingle, 1, 1, "600"); });
                    t.Menu(kSlab, "mnuUniform");
                    t.TypeInto(kind::kGridMainSlab, 1, 1, "1");   // opens its loaded areas
                    t.Cells(kind::kGridMulti, {"1", "0", "2.7835", "40", "48.084", "100"});
                    t.Ok(kind::kGridMulti);
                    t.Ok(kind::kGridMainSlab);
                  },
                  [](const std::string& text) {
                    std::string t = WithItem(text, "(3) NFOUND NDAMA NPY NLG", 3, "4");
                    t = WithRecord(t, "(12) NUDL", "1   4   4   8");
                    t = WithRecordBefore(t, "(15) LS XL1 XL2 YL1 YL2 QQ", "1   0   2.7835   40   48.084   100", 1);
                    t = WithRecord(t, "(37) TNLR", "500   1000   2000   3000", 1);
                    return WithRecord(t, "(37) TNLR", "600   4000   5000   6000", 2);
                  },
                  nullptr, Sla4Traffic},
        // A slab put first (on a liquid foundation, where a slab needs no joint): the coordinates of
        // the others go with them, the loaded areas name their slab by its new number, and the check
        // node NNCK its node by its new number (49 of the old first slab is 53 after the new slab's
        // four nodes).
        LayerCase{"SlabInsertedInTheArrangement", kSlab, "SLA3",
                  [](TablesAtSaveTest& t) {
                    t.Menu(kSlab, "mnuSlab");
                    t.Menu(kind::kSlabData, "mnuArrangement");
                    t.CtrlKey(kind::kGridMulti, 1, Qt::Key_Insert);
                    t.Cells(kind::kGridMulti, {"2", "2", "0", "0", "0", "0"});
                    t.Ok(kind::kGridMulti);
                    SlabCoordinates(t, "mnuXcoordinate", 1, {"0", "10"});
                    SlabCoordinates(t, "mnuYcoordinate", 1, {"0", "10"});
                    t.CloseMenu(kind::kSlabData);
                  },
                  [](const std::string& text) {
                    std::string t = WithItem(text, "(4) NSLAB NJOINT", 0, "3");
                    t = WithItem(t, "(6) NLAYER NNCK NOTCON NGAP NPRINT INPUT NBOND NTEMP NWT NCYCLE NAT1 NAT2 NSX "
                                    "NSY MDPO NUNIT UL TC CL", 1, "53");
                    t = WithRecordBefore(t, "(5) NX NY JONO1 JONO2 JONO3 JONO4", "2   2   0   0   0   0", 1);
                    t = WithRecordBefore(t, "(9) X's and then Y's", "0   10   0   10", 1);
                    const char* areas[] = {"125.222   130.778   0   16   90", "125.222   130.778   66   82   90",
                                           "169.222   174.778   0   16   90", "169.222   174.778   66   82   90"};
                    for (int a = 1; a <= 4; ++a)
                      t = WithRecord(t, "(15) LS XL1 XL2 YL1 YL2 QQ", std::string("2   ") + areas[a - 1], a);
                    return t;
                  },
                  nullptr, Sla3OnALiquidFoundation},
        // An X coordinate put second in SLA4's slab: the print nodes after it (19 and 37, on the third
        // and fifth of its nine-node columns) name the same grid points by their new numbers; the nodes
        // of the first column (NNCK, the symmetry nodes) keep theirs.
        LayerCase{"XCoordinateInsertedRenumbersTheNodesAfterIt", kSlab, "SLA4",
                  InCoordinates("mnuXcoordinate",
                                [](TablesAtSaveTest& t) {
                                  t.CtrlKey(kind::kGridSingle, 2, Qt::Key_Insert);
                                  t.TypeInto(kind::kGridSingle, 2, 1, "6");
                                }),
                  [](const std::string& text) {
                    std::string t = WithRecord(text, "(5) NX NY JONO1 JONO2 JONO3 JONO4", "10   9   0   0   0   0");
                    t = WithRecord(t, "(9) X's and then Y's",
                                   "0   6   12   24   36   48   72   96   132   168   0   9.5   19   39   58   77   96   120   144");
                    return WithRecord(t, "(18) NP", "1   28   46");
                  }},
        // The fourth column goes: the print node on the fifth (37) is 28 now.
        LayerCase{"XCoordinateDeletedRenumbersTheNodesAfterIt", kSlab, "SLA4",
                  InCoordinates("mnuXcoordinate",
                                [](TablesAtSaveTest& t) { t.CtrlKey(kind::kGridSingle, 4, Qt::Key_Delete); }),
                  [](const std::string& text) {
                    std::string t = WithRecord(text, "(5) NX NY JONO1 JONO2 JONO3 JONO4", "8   9   0   0   0   0");
                    t = WithRecord(t, "(9) X's and then Y's",
                                   "0   12   24   48   72   96   132   168   0   9.5   19   39   58   77   96   120   144");
                    return WithRecord(t, "(18) NP", "1   19   28");
                  }},
        // A coordinate or slab with a node that an entry names stays until that entry names another,
        // also after a line put before it (the line just put can go again).
        LayerCase{"XCoordinateNamedByANodeStays", kSlab, "SLA4",
                  InCoordinates("mnuXcoordinate",
                                [](TablesAtSaveTest& t) {
                                  t.CtrlKey(kind::kGridSingle, 2, Qt::Key_Insert);
                                  t.CtrlKey(kind::kGridSingle, 6, Qt::Key_Delete);
                                  t.CtrlKey(kind::kGridSingle, 2, Qt::Key_Delete);
                                }),
                  [](const std::string& text) { return text; },
                  "X coordinate 6 of slab 1 cannot be deleted: NP 3 names node 37 on it.  Change that number in "
                  "the Optional\\Node Printout table first."},
        LayerCase{"YCoordinateNamedByANodeStays", kSlab, "SLA4",
                  InCoordinates("mnuYcoordinate",
                                [](TablesAtSaveTest& t) { t.CtrlKey(kind::kGridSingle, 5, Qt::Key_Delete); }),
                  [](const std::string& text) { return text; },
                  "Y coordinate 5 of slab 1 cannot be deleted: NODSY 5 names node 5 on it.  Change that number in "
                  "the Optional\\Node Y Symmetry table first."},
        LayerCase{"SlabNamedByANodeStays", kSlab, "SLA5",
                  InSlabInformation("mnuArrangement", kind::kGridMulti,
                                    [](TablesAtSaveTest& t) { t.CtrlKey(kind::kGridMulti, 1, Qt::Key_Delete); }),
                  [](const std::string& text) { return text; },
                  "Slab 1 cannot be deleted: NNCK names node 8 on it.  Change that number in the General form first."},
        // A slab or joint that another table names by its number stays until that table names
        // another.
        LayerCase{"SlabNamedByALoadedAreaStays", kSlab, "SLA3",
                  InSlabInformation("mnuArrangement", kind::kGridMulti,
                                    [](TablesAtSaveTest& t) {
                                      t.CtrlKey(kind::kGridMulti, 1, Qt::Key_Delete);
                                      EXPECT_EQ(t.Grid(kind::kGridMulti).grid().Rows(), 3);
                                    }),
                  [](const std::string& text) { return text; },
                  "Slab 1 cannot be deleted: LS of loaded area 1 of load group 1 names it.  Change that number in "
                  "the Uniform table first."},
        // A joint put first takes over the one the slabs share, which then goes: the slab sides that
        // are edges (joint 0) stay edges through every move, and the file comes back as it was.
        LayerCase{"JointInsertedTakesOverTheSharedEdge", kSlab, "SLA3",
                  [](TablesAtSaveTest& t) {
                    t.InSlabTable("mnuJoint", kind::kGridMain, [&] {
                      t.CtrlKey(kind::kGridMain, 1, Qt::Key_Insert);
                      t.Cells(kind::kGridMain, {"0", "0", "1500000", "1", "12", ".25", "0", "0"});
                    });
                    InSlabInformation("mnuArrangement", kind::kGridMulti, [](TablesAtSaveTest& u) {
                      EXPECT_EQ(u.Grid(kind::kGridMulti).grid().Text(1, 3), " 0");
                      EXPECT_EQ(u.Grid(kind::kGridMulti).grid().Text(1, 4), " 2");
                      u.TypeInto(kind::kGridMulti, 1, 4, "1");
                      u.TypeInto(kind::kGridMulti, 2, 3, "1");
                    })(t);
                    t.InSlabTable("mnuJoint", kind::kGridMain, [&] { t.CtrlKey(kind::kGridMain, 2, Qt::Key_Delete); });
                  },
                  [](const std::string& text) { return text; }},
        // The analysis needs a load group: the only one stays, as in the layered editor.
        LayerCase{"OnlyLoadGroupOfTheSlabsStays", kSlab, "SLA3",
                  [](TablesAtSaveTest& t) {
                    t.InSlabTable("mnuUniform", kind::kGridMainSlab, [&] {
                      t.CtrlKey(kind::kGridMainSlab, 1, Qt::Key_Delete);
                      EXPECT_EQ(t.Grid(kind::kGridMainSlab).grid().Rows(), 2);
                    });
                  },
                  [](const std::string& text) { return text; },
                  "The only load group cannot be deleted: the analysis needs at least one load group (NLG of the "
                  "General menu is at least 1).  Type the values wanted over this load group's instead."},
        LayerCase{"JointNamedByTheArrangementStays", kSlab, "SLA3",
                  [](TablesAtSaveTest& t) {
                    t.InSlabTable("mnuJoint", kind::kGridMain, [&] {
                      t.CtrlKey(kind::kGridMain, 1, Qt::Key_Delete);
                      EXPECT_EQ(t.Grid(kind::kGridMain).grid().Rows(), 2);
                    });
                  },
                  [](const std::string& text) { return text; },
                  "Joint 1 cannot be deleted: JONO2 of slab 1 names it.  Change that number in the "
                  "Slab\\Arrangement table first."},
        // The lines of the slab-layer tables are the slab layers, counted by NLAYER.
        LayerCase{"SlabLayerPropertiesKeepTheirLines", kSlab, "SLA4",
                  InSlabInformation("mnuProperties", kind::kGridSlabLayer,
                                    [](TablesAtSaveTest& t) { t.CtrlKey(kind::kGridSlabLayer, 1, Qt::Key_Delete); }),
                  [](const std::string& text) { return text; }, kSlabLayerLines},
        LayerCase{"SlabLayerFatigueKeepsItsLines", kSlab, "SLA4",
                  [](TablesAtSaveTest& t) {
                    t.Menu(kSlab, "mnuDamage");
                    t.Menu(kind::kSlabDamage, "mnuFatigue");
                    t.CtrlKey(kind::kGridSlabLayer, 1, Qt::Key_Insert);
                    t.Ok(kind::kGridSlabLayer);
                    t.CloseMenu(kind::kSlabDamage);
                  },
                  [](const std::string& text) { return text; }, kSlabLayerLines}),
    [](const ::testing::TestParamInfo<LayerCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave::testing
