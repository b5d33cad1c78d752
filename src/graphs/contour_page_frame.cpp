/*
 * Draws the fixed parts of a contour page around the plan: the heading with the page's extremes,
 * the load and level legends, the plan's frame and interior grid, the axis numbers and the texts
 * below the plan. DrawPlanFrame sets the kit's plot window that the later conversions (QRtoI,
 * QRtoIX, QRtoIY) rely on, and records which drawn figures are its grid lines. BreakPlanGrid later
 * uses that record to cut those lines where boxes stand, redrawing the whole page when any line
 * was cut. Fonts, fills and line styles are surface state, so each routine sets what it needs
 * before drawing.
 */
#include "graphs/contour_page_frame.h"

#include <algorithm>
#include <vector>

#include "graphs/axis_labels.h"
#include "graphs/contour_page_marks.h"

namespace pave::graphs {

// An outmode of 1 gives moment units and any other value stress units; an nunit of 0 picks
// inch-pound units and any other value metric.
std::string ContourUnit(const SlabGraphProblem& p) {
  if (p.outmode == 1) return p.nunit == 0 ? "in.-lb/in." : "cm-kN/cm";
  return p.nunit == 0 ? "psi" : "kPa";
}

void DrawExtremesHeading(PlotKit& kit, const SlabGraphProblem& p, const ContourPageSlab& slab) {
  DrawingSurface& s = kit.Surface();
  const bool moments = p.outmode == 1;
  s.SetLineStyle(LineStyle::Solid);
  kit.QGTxtX(p.title, 0, 500, 50);
  s.SetFillColour(9);
  s.SetFillStyle(FillStyle::Solid);
  // A filled circle in colour 9 stands ahead of the maximum's text, with the fill set just above;
  // the minimum gets its star beside its own text.
  kit.Circle(270, 400, 60, 9);
  const char dir_letter = slab.XPage() ? 'X' : 'Y';
  const std::string max_label = std::string(moments ? "Max. Moment in " : "Max. Stress in ") + dir_letter + " Dir.=";
  const std::string min_label = std::string(moments ? "Min. M. in " : "Min. S. in ") + dir_letter + " Dir.=";
  kit.SHOWnum(500, 300, max_label, "#########0.0", slab.PageMax());
  DrawMinimumStar(kit, 4400, 230);
  kit.SHOWnum(4750, 300, min_label, "#########0.0", slab.PageMin());
  // The unit is printed once, last, after the minimum's value.
  kit.Print(ContourUnit(p));
}

void DrawLoadLegend(PlotKit& kit, const SlabGraphProblem& p) {
  DrawingSurface& s = kit.Surface();
  const bool moments = p.outmode == 1;
  s.SetForeColour(0);
  s.SetFillStyle(FillStyle::Transparent);
  kit.Box(250, 650, 350, 750, 13);
  kit.QGTxtX("Uniform Load", 13, 500, 600);
  // The nodal load mark appears on every moment page, and on stress pages only where ncnf is
  // nonzero.
  if (moments || p.ncnf != 0) {
    s.SetFillColour(13);
    s.SetFillStyle(FillStyle::Solid);
    kit.Circle(2400, 700, 40, 13);
    s.SetFillStyle(FillStyle::Transparent);
    kit.QGTxtX("Nodal Load", 13, 2600, 600);
  }
  if (moments) kit.QGTxtX("+X, -X, +Y or -Y  Nodal Moment in X or Y", 13, 4200, 600);
}

void DrawLevelLegend(PlotKit& kit) {
  DrawingSurface& s = kit.Surface();
  constexpr float row = 6100;
  // Sample lines sit half a text height below the row's top so they meet the middle of the text
  // beside them; with a text height of 200 they run at 6200.
  const float middle = row + static_cast<float>(s.TextHeight()) / 2;
  kit.Line(150, middle, 350, middle, 0);
  kit.QGTxtX(kSolidLevelText, 0, 500, row);
  s.SetLineStyle(LineStyle::Dotted);
  kit.Line(2250, middle, 2450, middle, 0);
  // Solid is restored before the texts so that later lines are not drawn dotted.
  s.SetLineStyle(LineStyle::Solid);
  kit.QGTxtX(kDottedLevelText, 0, 2600, row);
  kit.QGTxtX(kRedLevelText, 12, 4500, row);
  kit.QGTxtX(kBlueLevelText, 9, 6700, row);
  s.SetForeColour(0);
}

PlanFrame DrawPlanFrame(PlotKit& kit, const SlabGraphProblem& p, const ContourPageSlab& slab) {
  DrawingSurface& s = kit.Surface();
  kit.QGTxtX(p.nunit == 0 ? "X COORDINATES IN in." : "X COORDINATES IN cm", 0, 2900, 5600);
  kit.QGtxtY("Y COORDINATES", 0, 100, 1800);
  s.SetFontSize(8);
  const int nx = slab.Columns(), ny = slab.Rows();
  const float xmax = slab.X(nx), ymax = slab.Y(ny);
  kit.QPlotSetup(9, 85, 32, 84, 0, xmax, 0, ymax);
  kit.PaintRCT(0, xmax, 0, ymax, 0);
  PlanFrame frame;
  // Figures from grid_first up to grid_end are the interior grid lines only, columns 2 to nx-1 and
  // rows 2 to ny-1; BreakPlanGrid relies on this range, so nothing else may be drawn between these
  // two reads.
  frame.grid_first = s.Drawing().size();
  for (int i = 2; i <= nx - 1; ++i) kit.QLine(slab.X(i), slab.Y(1), slab.X(i), ymax, 0);
  for (int j = 2; j <= ny - 1; ++j) kit.QLine(slab.X(1), slab.Y(j), xmax, slab.Y(j), 0);
  frame.grid_end = s.Drawing().size();
  frame.low = kit.QRtoI(0, 0);
  return frame;
}

void BreakPlanGrid(DrawingSurface& surface, const PlanFrame& frame, const std::vector<PageBox>& boxes) {
  // Boxes come at window positions while drawn figures are stored at page positions, so each box
  // is moved by the page offset before the test.
  const float m = static_cast<float>(kPageOffset);
  std::vector<PageBox> at_page;
  for (const PageBox& b : boxes) at_page.push_back({b.left + m, b.top + m, b.right + m, b.bottom + m});
  std::vector<DrawnFigure> page;
  bool broken = false;
  const std::vector<DrawnFigure>& drawing = surface.Drawing();
  for (std::size_t n = 0; n < drawing.size(); ++n) {
    const DrawnFigure& f = drawing[n];
    // Figures outside the grid range, and any that are not lines, are kept unchanged and in their
    // place.
    if (n < frame.grid_first || n >= frame.grid_end || f.kind != DrawnFigure::Kind::Line) {
      page.push_back(f);
      continue;
    }
    const float x1 = static_cast<float>(f.x1), y1 = static_cast<float>(f.y1);
    const float dx = static_cast<float>(f.x2) - x1, dy = static_cast<float>(f.y2) - y1;
    const std::vector<SegmentSpan> parts = PartsClearOf(x1, y1, x1 + dx, y1 + dy, at_page);
    // A line counts as broken if it was cut, trimmed at either end or left out entirely; the size
    // test comes first so parts[0] is never read from an empty list.
    broken = broken || parts.size() != 1 || parts[0].enter != 0 || parts[0].leave != 1;
    for (const SegmentSpan& part : parts) {
      DrawnFigure piece = f;
      // enter and leave are fractions along the line, 0 at its start and 1 at its end; a line from
      // x 1000 to 3000 with a part from 0.25 to 1 keeps 1500 to 3000.
      piece.x1 = x1 + part.enter * dx, piece.y1 = y1 + part.enter * dy;
      piece.x2 = x1 + part.leave * dx, piece.y2 = y1 + part.leave * dy;
      page.push_back(piece);
    }
  }
  // With no grid line touched the page stays as drawn and is not cleared.
  if (!broken) return;
  // The drawing position is saved before the clear and put back after the redraw, so the position
  // in force before the break is the one in force after it.
  const double x = surface.CurrentX(), y = surface.CurrentY();
  surface.Clear();
  surface.Redraw(page);
  surface.SetPosition(x, y);
}

void DrawBottomTexts(PlotKit& kit, const SlabGraphProblem& p, const ContourPageSlab& slab, float scale,
                     WindowPos low, ClearLabels& labels) {
  const std::string unit = ContourUnit(p);
  kit.QGTxtX("Contours in " + Str(scale) + " " + unit, 0, 5900, 5600);
  kit.QGTxtX("- sign for tension at bottom", 0, 5900, 5800);
  kit.SHOWnum(100, 5600, "Slab Layer ", "#", slab.Layer());
  if (p.nsy != 0) kit.QGtxtY("symmetry", 0, YSymmetryColumn(kit.Surface(), low.x), 2000);
  if (p.nsx != 0) labels.XSymmetry(kit.QRtoIX(slab.X(slab.Columns())), low.y, kContourPageWidth, 4500, 5150);
}

void DrawXNumbers(PlotKit& kit, const ContourPageSlab& slab, WindowPos low) {
  DrawingSurface& s = kit.Surface();
  s.SetFontSize(8);
  // Each number starts left of its coordinate by its own offset; a number is left out where its
  // coordinate lies within 500 twips of its neighbours', or its ink would stand closer than two
  // blanks to theirs, or they read as one.
  const int nx = slab.Columns();
  std::vector<const char*> patterns;
  std::vector<float> left;
  std::vector<AxisNumber> numbers;
  for (int i = 1; i <= nx; ++i) {
    const float v = slab.X(i), x = kit.QRtoIX(v);
    // The last column always takes the whole-number pattern and the 300 offset; elsewhere a
    // coordinate of 5 shows with one optional decimal, starting 200 left of its position, and 1200
    // starts 350 left.
    const bool small = i < nx && v < 10, large = i < nx && v >= 1000;
    patterns.push_back(small ? "##0.#" : "###0");
    left.push_back(x - (small ? 200.0f : large ? 350.0f : 300.0f));
    numbers.push_back(NumberAt(s, x, left.back(), Formatted(v, patterns.back())));
  }
  const std::vector<bool> numbered = NumberedCoordinates(numbers, 500, static_cast<float>(s.TextWidth("  ")));
  for (int i = 1; i <= nx; ++i) {
    const std::size_t k = static_cast<std::size_t>(i - 1);
    if (numbered[k]) kit.SHOWn(left[k], low.y + 200, patterns[k], slab.X(i));
  }
}

void DrawYNumbers(PlotKit& kit, const ContourPageSlab& slab, WindowPos low) {
  DrawingSurface& s = kit.Surface();
  s.SetFontName("Courier New");
  s.SetFontSize(8);
  const int ny = slab.Rows();
  std::vector<AxisNumber> at;
  for (int j = 1; j <= ny; ++j) {
    const float y = kit.QRtoIY(slab.Y(j));
    at.push_back({y, y, y});
  }
  // Rows are thinned so that no two numbers stand closer than a text height.
  const std::vector<bool> numbered = NumberedCoordinates(at, static_cast<float>(s.TextHeight()));
  for (int j = 1; j <= ny; ++j) {
    if (!numbered[static_cast<std::size_t>(j - 1)]) continue;
    const float v = slab.Y(j);
    // Each number stands 680 left of the plan's left edge and 120 above its row, with one optional
    // decimal below 10.
    kit.SHOWn(low.x - 680, at[static_cast<std::size_t>(j - 1)].at - 120, v < 10 ? "##0.#" : "##0", v);
  }
}

}  // namespace pave::graphs
