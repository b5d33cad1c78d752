// The three graph windows on the graph files that the analysis programs write for every example: every
// page is drawn without a message and offered for printing; the first page of each window is printed
// and kept as a picture in the test output.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QRegularExpression>

#include "graph_test_support.h"
#include "platform/gui/qt_services.h"
#include "support/legibility.h"
#include "support/pdf_facts.h"
#include "graphs/contour_levels.h"
#include "graphs/contour_page.h"
#include "graphs/contour_tracer.h"
#include "graphs/layer_graph_file.h"
#include "graphs/slab_graph_file.h"
#include "layered_analysis/run_driver.h"
#include "platform/gui/qt_drawing_surface.h"
#include "slab_analysis/slab_driver.h"
#include "support/largest_slab.h"
#include "support/test_paths.h"

namespace pave::graphs::testing {

// The printed page drawn again on a screen picture, saved for a look.
void GraphWindowTest::SavePage(const ScriptedPrinter::PrintedPage& page, const std::string& name) {
  std::filesystem::create_directories(PAVE_OUTPUT_DIR);
  QtDrawingSurface picture(page.width, page.height);
  picture.Redraw(page.figures);
  EXPECT_TRUE(picture.Image().save(QString::fromStdString(std::string(PAVE_OUTPUT_DIR) + "/" + name), "PNG"));
}

namespace {

// Pages of a layer graph file (stopped problems have none).
int LayerPages(const std::string& path) {
  LayerGraphReader r = LayerGraphReader::FromFile(path);
  LayerGraphProblem p;
  int pages = 0;
  for (int n = 1; n <= r.ProblemCount(); ++n)
    if (r.ReadProblem(p)) pages += p.npy * p.nlg;
  return pages;
}

// Pages of a slab graph file in the slab grid graph, and the contour graph's interval answers (the
// default of each page) while the problems can be contoured.
struct SlabPages {
  int grid = 0;
  int contour = 0;
  bool contour_refused = false;
  std::vector<std::string> intervals;
};

SlabPages SlabGraphPages(const std::string& path) {
  SlabGraphReader r = SlabGraphReader::FromFile(path);
  auto p = std::make_unique<SlabGraphProblem>();
  auto page = std::make_unique<SlabGraphPage>();
  SlabPages pages;
  for (int n = 1; n <= r.ProblemCount(); ++n) {
    r.ReadProblemHead(*p);
    r.ReadProblemRest(*p);
    const bool contoured = !pages.contour_refused && ContourConditionsMet(*p);
    if (!contoured) pages.contour_refused = true;
    for (int per = 1; per <= p->npy; ++per) {
      for (int g = 1; g <= p->nlg; ++g) {
        r.ReadPage(*p, *page);
        ++pages.grid;
        if (!contoured) continue;
        for (int dir = 1; dir <= 2; ++dir) {
          for (int l = 1; l <= p->nlayer; ++l) {
            const LayerExtremes& e = page->extremes[l];
            const ContourRange range = ContourRangeOf(dir == 1 ? e.max_x : e.max_y, dir == 1 ? e.min_x : e.min_y,
                                                      p->outmode == 1);
            pages.intervals.push_back(Str(range.default_interval));
            ++pages.contour;
          }
        }
      }
    }
    if (p->ndama != 0) r.ReadDesignLife();
  }
  return pages;
}

class ExampleGraphTest : public GraphWindowTest {
 protected:
  // Runs the analysis program on the example in the test's directory.
  void Analyse(const std::string& name) {
    WriteFile(name + ".DAT", pave::testing::ExampleText(name));
    RecordingHost host;
    const RunEnd end = name.rfind("LAY", 0) == 0 ? layered::RunMorvelin(Path(name), host)
                                                  : slab::RunSlabProgram(Path(name), slab::kBruntola, host);
    ASSERT_EQ(end, RunEnd::Normal) << name;
  }
};

// What makes a label of a printed page hard to read (legibility.h): the page's texts as the screen's
// fonts ink them, word by word, its lines, boxes and circles, in twips. A text that goes on where the
// one before ended is part of the same label; single letters one under the other are a word written
// downwards; the star marking a node is a mark that other labels keep clear of. Contour lines and the
// marks of response points may run through any circle.
std::vector<std::string> IllegibleLabels(const ScriptedPrinter::PrintedPage& page) {
  namespace lg = pave::testing::legibility;
  lg::Scene scene;
  scene.px = 15;
  QImage screen(1, 1, QImage::Format_ARGB32_Premultiplied);
  screen.setDotsPerMeterX(3780);
  screen.setDotsPerMeterY(3780);
  int group = 0;
  bool continued = false;   // the figure before was a label's text, ending at `end`
  QPointF end, last_letter;
  std::string last_text;
  for (const DrawnFigure& f : page.figures) {
    const double half_width = f.pen_width * 15 / 2.0;
    if (f.kind == DrawnFigure::Kind::Text) {
      if (f.text.find_first_not_of(' ') == std::string::npos) {   // blanks between the parts of a label
        end = QPointF(f.x2, f.y1);
        continue;
      }
      QFont font(QString::fromStdString(f.font.name));
      font.setPointSizeF(f.font.size);
      font.setBold(f.font.bold);
      const bool marker = f.text == "*";
      // A letter under the letter before, at the same place across: a word written downwards.
      const bool under = f.text.size() == 1 && last_text.size() == 1 && std::abs(f.x1 - last_letter.x()) < 1 &&
                         f.y1 > last_letter.y();
      if (under) scene.labels.back().vertical = true;
      if (!(continued && std::abs(f.x1 - end.x()) < 1 && std::abs(f.y1 - end.y()) < 1)) ++group;
      const QFontMetricsF metrics(font, &screen);
      const QString text = QString::fromStdString(f.text);
      static const QRegularExpression word(R"(\S+)");
      for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const double x = f.x1 + metrics.horizontalAdvance(text.left(m.capturedStart())) * scene.px;
        lg::Label label = lg::LabelOf(m.captured().toStdString(), font, QPointF(x, f.y1), scene.px);
        label.group = group;
        label.marker = marker;
        label.vertical = under;
        scene.labels.push_back(label);
      }
      continued = !marker;
      end = QPointF(f.x2, f.y1);
      last_letter = QPointF(f.x1, f.y1);
      last_text = f.text;
      continue;
    }
    continued = false;
    if (f.kind == DrawnFigure::Kind::Line) {
      const bool values = f.colour == 9 || f.colour == 12 || f.pen_width == 3;
      scene.strokes.push_back({QLineF(f.x1, f.y1, f.x2, f.y2), half_width, -1, values});
    } else if (f.kind == DrawnFigure::Kind::Box) {
      const QRectF b = QRectF(QPointF(f.x1, f.y1), QPointF(f.x2, f.y2)).normalized();
      for (const QLineF& side : {QLineF(b.topLeft(), b.topRight()), QLineF(b.topRight(), b.bottomRight()),
                                 QLineF(b.bottomRight(), b.bottomLeft()), QLineF(b.bottomLeft(), b.topLeft())})
        scene.strokes.push_back({side, half_width});
    } else if (f.kind == DrawnFigure::Kind::Circle) {
      scene.circles.push_back({QPointF(f.x1, f.y1), f.radius, f.fill >= 0, half_width});
    } else if (f.kind == DrawnFigure::Kind::Ellipse) {
      for (const Segment& s : EllipseOutline(f.x1, f.y1, f.radius, f.radius_y))
        scene.strokes.push_back({QLineF(s.x1, s.y1, s.x2, s.y2), half_width});
    }
  }
  return lg::Findings(scene);
}

// The numbers of a contour page's levels, one a line: the number and where its text stands.
std::vector<std::string> ContourNumbers(std::span<const DrawnFigure> figures) {
  std::vector<std::string> numbers;
  for (const DrawnFigure& f : figures) {
    if (f.kind != DrawnFigure::Kind::Text || f.font.name != kContourLabelFont) continue;
    char at[64];
    std::snprintf(at, sizeof at, " at %.2f,%.2f", f.x1, f.y1);
    numbers.push_back(f.text + at);
  }
  return numbers;
}

// The contour numbers of the examples' pages as they were placed when the placement was last
// changed on purpose (tests/graphs/example_contour_numbers.txt), by page ("SLA1 page 1"): a
// change of how fast they are placed leaves every number where it was.
std::map<std::string, std::vector<std::string>> KeptContourNumbers() {
  std::map<std::string, std::vector<std::string>> kept;
  std::ifstream in(std::string(PAVE_SOURCE_DIR) + "/tests/graphs/example_contour_numbers.txt");
  std::string line, page;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    if (line[0] != ' ') {
      page = line;
      kept[page];
    } else {
      kept[page].push_back(line.substr(1));
    }
  }
  return kept;
}

class EveryExample : public ExampleGraphTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // Opens a window answering Yes to every print question; saves the first and the last printed page
  // as pictures. Each print is named after the data file, the window and the page's number. Every
  // label of every page is legible.
  void Draw(const char* kind, const std::string& window, const std::string& name, int pages) {
    platform_.messages.shown.clear();
    platform_.printer.pages.clear();
    platform_.printer.command_names.clear();
    for (int i = 1; i <= pages; ++i) platform_.messages.QueueAnswer(MessageAnswer::Yes);
    OpenGraph(kind, name + ".DAT");
    EXPECT_EQ(PrintQuestions(), pages) << kind << " " << name;
    EXPECT_EQ(platform_.messages.unanswered, 0) << kind << " " << name;
    const auto& printed = platform_.printer.pages;
    ASSERT_EQ(printed.size(), static_cast<std::size_t>(pages));
    std::vector<std::string> names;
    for (int i = 1; i <= pages; ++i) names.push_back(name + " " + window + " page " + std::to_string(i));
    EXPECT_EQ(platform_.printer.command_names, names);
    if (pages >= 1) SavePage(printed.front(), "graph_" + window + "_" + name + ".png");
    if (pages >= 2) SavePage(printed.back(), "graph_" + window + "_" + name + "_last.png");
    for (std::size_t i = 0; i < printed.size(); ++i)
      EXPECT_EQ(IllegibleLabels(printed[i]), std::vector<std::string>{}) << window << " page " << i + 1;
  }
};

TEST_P(EveryExample, DrawsEveryPageOfEveryWindowThatApplies) {
  const std::string name = GetParam();
  Analyse(name);
  if (HasFatalFailure()) return;
  if (name.rfind("LAY", 0) == 0) {
    const int pages = LayerPages(Path(name + ".LAY"));
    ASSERT_GT(pages, 0);
    Draw(kind::kLayerGraph, "TOLMER", name, pages);
    EXPECT_TRUE(OtherMessages().empty()) << OtherMessages().front();
    return;
  }
  const SlabPages pages = SlabGraphPages(Path(name + ".SLA"));
  Draw(kind::kSlabGraph, "VANSEK", name, pages.grid);
  EXPECT_TRUE(OtherMessages().empty()) << OtherMessages().front();

  for (const std::string& interval : pages.intervals) platform_.messages.QueueInput(interval);
  Draw(kind::kContourGraph, "CONTOUR", name, pages.contour);
  // The numbers as placed, saved for a look (and to keep, when they are changed on purpose) in
  // test-output/contour_numbers_SLA1.txt ...
  std::map<std::string, std::vector<std::string>> numbers;
  {
    std::ofstream placed(std::string(PAVE_OUTPUT_DIR) + "/contour_numbers_" + name + ".txt");
    for (std::size_t i = 0; i < platform_.printer.pages.size(); ++i) {
      const std::string page = name + " page " + std::to_string(i + 1);
      numbers[page] = ContourNumbers(platform_.printer.pages[i].figures);
      placed << page << "\n";
      for (const std::string& n : numbers[page]) placed << " " << n << "\n";
    }
  }
  const auto kept = KeptContourNumbers();
  for (const auto& [page, placed] : numbers) {
    const auto it = kept.find(page);
    ASSERT_NE(it, kept.end()) << page << " is not in example_contour_numbers.txt";
    EXPECT_EQ(placed, it->second) << page;
  }
  if (pages.contour_refused) {
    EXPECT_EQ(OtherMessages(), std::vector<std::string>{kContourConditionsMessage});
  } else {
    EXPECT_TRUE(OtherMessages().empty()) << OtherMessages().front();
  }
  EXPECT_EQ(platform_.messages.asked.size(), pages.intervals.size());
}

// The raft's first contour page, its moments from -7.98 to 2.01 units of 10000 in.-lb/in. at the
// interval 0.5: the solid levels 1.5, 0.5, ... run down to -7.5 around the loads, where they crowd.
// Each is numbered down to -6.5, the smallest ring first; the ring of -7.5 closes within the marks of
// the loads and of the largest value, which hide it, and is not.
TEST_F(ExampleGraphTest, EverySolidLevelOfTheRaftIsNumberedAlsoAroundTheLoads) {
  Analyse("SLA6");
  if (HasFatalFailure()) return;
  const SlabPages pages = SlabGraphPages(Path("SLA6.SLA"));
  ASSERT_EQ(pages.intervals.front(), " .5");
  for (const std::string& interval : pages.intervals) platform_.messages.QueueInput(interval);
  platform_.messages.QueueAnswer(MessageAnswer::Yes);
  for (int i = 2; i <= pages.contour; ++i) platform_.messages.QueueAnswer(MessageAnswer::No);
  OpenGraph(kind::kContourGraph, "SLA6.DAT");
  ASSERT_EQ(platform_.printer.pages.size(), 1u);
  std::vector<std::string> numbers;
  for (const DrawnFigure& f : platform_.printer.pages[0].figures)
    if (f.kind == DrawnFigure::Kind::Text && f.font.name == kContourLabelFont) numbers.push_back(f.text);
  for (const char* level : {"1.5", "0.5", "-0.5", "-1.5", "-2.5", "-3.5", "-4.5", "-5.5", "-6.5"})
    EXPECT_NE(std::find(numbers.begin(), numbers.end(), level), numbers.end()) << level;
  EXPECT_EQ(IllegibleLabels(platform_.printer.pages[0]), std::vector<std::string>{});
}

// The x coordinates of the slab grid graph's plan numbered wherever they fit: a number is left out
// only where its coordinate lies within 400 twips of its neighbours' or its ink would come within two
// blanks of theirs, each measured to those neighbours. SLA1 (0, 12, 24, 48, 72, 111, 150 in.) numbers
// every coordinate; SLA4 (0, 12, ... 48, 72, 96, 132, 168 in.) leaves out 24 and 48, whose numbers
// would stand less than two blanks from those of 12 and 36.
TEST_F(ExampleGraphTest, TheSlabPlanNumbersEveryCoordinateThatFits) {
  struct Case {
    const char* example;
    std::vector<std::string> numbers;
  } cases[] = {{"SLA1", {".0", "12.0", "24.0", "48.0", "72.0", "111.0", "150.0"}},
               {"SLA4", {".0", "12.0", "36.0", "72.0", "96.0", "132.0", "168.0"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    Analyse(c.example);
    if (HasFatalFailure()) return;
    platform_.printer.pages.clear();
    platform_.messages.QueueAnswer(MessageAnswer::Yes);
    for (int i = 2; i <= SlabGraphPages(Path(std::string(c.example) + ".SLA")).grid; ++i)
      platform_.messages.QueueAnswer(MessageAnswer::No);
    OpenGraph(kind::kSlabGraph, std::string(c.example) + ".DAT");
    ASSERT_EQ(platform_.printer.pages.size(), 1u);
    // The x numbers: the texts of the row under the plan, left of its title.
    std::vector<std::string> row;
    double y = -1;
    for (const DrawnFigure& f : platform_.printer.pages[0].figures) {
      if (f.kind != DrawnFigure::Kind::Text || f.text != ".0") continue;
      y = std::max(y, f.y1);   // the lowest ".0": the first x number, under the y axis's
    }
    for (const DrawnFigure& f : platform_.printer.pages[0].figures)
      if (f.kind == DrawnFigure::Kind::Text && f.y1 == y) row.push_back(f.text);
    EXPECT_EQ(row, c.numbers);
  }
}

// The contour page of the largest slab the slab programs accept, drawn as the benchmark draws it,
// keeps its numbers where they were placed too ("LARGEST page 1" in example_contour_numbers.txt).
TEST_F(ExampleGraphTest, TheLargestSlabsContourNumbersStayWhereTheyWerePlaced) {
  class NoWindow : public GraphWindowHost {
   public:
    void ShowWindow() override {}
    void SetCaption(const std::string&) override {}
  } host;
  auto p = std::make_unique<SlabGraphProblem>();
  auto page = std::make_unique<SlabGraphPage>();
  pave::testing::LargestSlab(*p, *page);
  const LayerExtremes& e = page->extremes[1];
  platform_.messages.QueueInput(Str(ContourRangeOf(e.max_x, e.min_x, false).default_interval));
  QtDrawingSurface surface(kContourPageWidth + kPageOffset, kGraphPageHeight + kPageOffset);
  PlotKit kit(surface);
  kit.QScreen(kContourPageWidth, kGraphPageHeight);
  ASSERT_TRUE(DrawContourPage(kit, *p, *page, ContourDirection::X, 1, host));
  const std::vector<std::string> numbers = ContourNumbers(surface.Drawing());
  {
    std::ofstream placed(std::string(PAVE_OUTPUT_DIR) + "/contour_numbers_LARGEST.txt");
    placed << "LARGEST page 1\n";
    for (const std::string& n : numbers) placed << " " << n << "\n";
  }
  const auto kept = KeptContourNumbers();
  const auto it = kept.find("LARGEST page 1");
  ASSERT_NE(it, kept.end()) << "LARGEST page 1 is not in example_contour_numbers.txt";
  EXPECT_EQ(numbers, it->second);
}

// Where no printer is installed a printed graph page is a PDF of one landscape sheet: the page drawn
// again as lines and text across the sheet, no picture in it. The PDFs are kept for a look in
// test-output/print_graphs/ (a viscoelastic layer's lines on LAY4's page).
TEST_F(ExampleGraphTest, APrintedPageIsDrawnAgainOnATurnedSheet) {
  QtPrinter pdf_printer(/*force_pdf=*/true);
  PlatformServices services = platform().services();
  services.printer = &pdf_printer;
  ScopedPlatform with_pdf(services);
  const std::filesystem::path out = std::filesystem::path(PAVE_OUTPUT_DIR) / "print_graphs";
  std::filesystem::remove_all(out);
  Analyse("LAY1");
  Analyse("LAY4");
  Analyse("SLA1");
  if (HasFatalFailure()) return;
  const SlabPages sla1 = SlabGraphPages(Path("SLA1.SLA"));
  ASSERT_GT(sla1.contour, 0);

  struct Case {
    const char* kind;
    const char* window;
    const char* example;
  } cases[] = {{kind::kLayerGraph, "TOLMER", "LAY1"},
               {kind::kLayerGraph, "TOLMER", "LAY4"},
               {kind::kSlabGraph, "VANSEK", "SLA1"},
               {kind::kContourGraph, "CONTOUR", "SLA1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + c.example);
    const std::filesystem::path dir = out / c.window / c.example;
    std::filesystem::create_directories(dir);
    pdf_printer.SetDataDirectory(dir.string());
    platform_.messages.QueueAnswer(MessageAnswer::Yes);   // the first page; No to the others
    if (std::string(c.window) == "CONTOUR")
      for (const std::string& interval : sla1.intervals) platform_.messages.QueueInput(interval);
    OpenGraph(c.kind, std::string(c.example) + ".DAT");

    std::vector<std::filesystem::path> pdfs;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) pdfs.push_back(entry.path());
    ASSERT_EQ(pdfs.size(), 1u);
    const pave::testing::PdfFacts facts = pave::testing::ReadPdf(pdfs[0].string());
    ASSERT_TRUE(facts.read);
    ASSERT_EQ(facts.pages.size(), 1u);
    EXPECT_GT(facts.pages[0].width(), facts.pages[0].height());
    EXPECT_EQ(facts.pictures, 0);
    EXPECT_FALSE(facts.text.empty());
    // The drawing reaches across most of the sheet within its margins, both ways.
    const double margins = 2 * kLeastPrintMarginMm / 25.4 * 36;   // dots of the 36 dpi rendering
    EXPECT_GT(facts.first_page_ink.width(), (facts.first_page.width() - margins) * 0.6);
    EXPECT_GT(facts.first_page_ink.height(), (facts.first_page.height() - margins) * 0.6);
  }
}

INSTANTIATE_TEST_SUITE_P(GraphsOf, EveryExample,
                         ::testing::Values("LAY1", "LAY1SI", "LAY2", "LAY2SI", "LAY3", "LAY3SI", "LAY4", "LAY4SI",
                                           "LAY5", "LAY5SI", "LAY6", "LAY6SI", "SLA1", "SLA1SI", "SLA2", "SLA2SI",
                                           "SLA3", "SLA3SI", "SLA4", "SLA4SI", "SLA5", "SLA5SI", "SLA6", "SLA6SI"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace pave::graphs::testing
