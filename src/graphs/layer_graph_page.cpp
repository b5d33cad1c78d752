#include "graphs/layer_graph_page.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/layered_limits.h"
#include "graphs/clear_labels.h"
#include "graphs/page_room.h"

namespace pave::graphs {

namespace {

// The column right of the plan and the profile: load data, legend, damage sums.
constexpr float kRightColumn = 6100;
// Between the depth numbers and the profile's left edge.
constexpr float kDepthGap = 100;
// The row of the distance axis's numbers (the plotting kit's).
constexpr float kAxisNumberRow = 5250;
// Kept between a wheel of the plan and the plan's axis with its ticks; the most the axis moves left
// for it (its numbers then still stand clear of the plan's title).
constexpr float kWheelClearance = 45;
constexpr float kMostAxisShift = 120;

// A wheel of the plan: its centre and its radii across and up, in page twips.
struct Wheel {
  float x = 0, y = 0, rx = 0, ry = 0;
};

// The wheel at the plan's origin, drawn to the plan's two scales. Leaves the kit set up for the plan.
Wheel OriginWheel(PlotKit& kit, float cr, float xmax, float ymax) {
  kit.QPlotSetup(13, 53, 70, 91, 0, xmax, 0, ymax);
  const float x = kit.QRtoIX(0), y = kit.QRtoIY(0);
  return {x, y, kit.QRtoIX(cr) - x, y - kit.QRtoIY(cr)};
}

// How far a text line from `left` to `right` whose top stands at `top` moves down to keep clear of
// the lower half of the wheel above it: at most one line height, so that it stays by what it marks.
float DropUnderWheel(const Wheel& w, float left, float right, float top, float line) {
  const float nearest = std::clamp(w.x, left, right) - w.x;
  if (w.rx <= 0 || std::fabs(nearest) >= w.rx) return 0;
  const float lowest = w.y + w.ry * std::sqrt(1 - (nearest / w.rx) * (nearest / w.rx));
  return std::clamp(lowest + kLineGapOver + kHalfPen - top, 0.0f, line);
}

struct Units {
  const char* stress;    // psi, kPa
  const char* length;    // in., cm
  const char* weight;    // pcf, kN/m3
  const char* temp;      // F, C
  const char* shift;     // per F, per C
};

Units UnitsOf(const LayerGraphProblem& p) {
  if (p.nunit == 0) return {"psi", "in.", "pcf", "F", "per F"};
  return {"kPa", "cm ", "kN/m3", "C", "per C"};
}

// The first nonlinear sequence number whose layer is L, or 0.
int NonlinearIndex(const LayerGraphProblem& p, int layer) {
  if (p.matl != 2 && p.matl != 4) return 0;
  for (int i = 1; i <= p.nolay; ++i)
    if (p.layno[i] == layer) return i;
  return 0;
}

bool IsViscoelastic(const LayerGraphProblem& p, int layer) {
  if (p.matl != 3 && p.matl != 4) return false;
  for (int i = 1; i <= p.nvl; ++i)
    if (p.lnv[i] == layer) return true;
  return false;
}

// A line of text in the pieces it is printed in, and the lines of a layer's labels.
using Pieces = std::vector<std::string>;
using Lines = std::vector<Pieces>;

// "E =" and "PR =" (MATL 3 layers that are not viscoelastic), with " GAM =" (MATL 2 and 4).
Lines ElasticLines(const LayerGraphProblem& p, const Units& u, int l, int period, bool with_gam) {
  Pieces line = {"E =" + Formatted(p.e[l][period], "0.000E+00"), u.stress, "  PR =" + Formatted(p.pr[l], "0.###")};
  if (with_gam) line.insert(line.end(), {" GAM =" + Formatted(p.gam[l], "###0.###"), u.weight});
  return {line};
}

Lines NonlinearLines(const LayerGraphProblem& p, const Units& u, int l, int period) {
  const std::string k1 = "K1 =" + Formatted(p.k1[l][period], "######0.###");
  if (p.nclay[l] != 1) {
    return {{k1, u.stress, "  K2 =" + Formatted(p.k2[l], "0.###"), " PR =" + Formatted(p.pr[l], "0.###"),
             "  PHI =" + Formatted(p.phi[l][period], "##0.###"), " K0 =" + Formatted(p.k0[l], "0.###"),
             " GAM =" + Formatted(p.gam[l], "###0.###"), u.weight}};
  }
  Lines lines = {{k1, u.stress, "  PR =" + Formatted(p.pr[l], "0.###"), "  K0 =" + Formatted(p.k0[l], "0.###"),
                  "  GAM =" + Formatted(p.gam[l], "###0.###"), u.weight}};
  if (l == p.nl) {
    lines.push_back({"EMIN =" + Formatted(p.emin[l][period], "0.000E+00"), u.stress,
                     "  EMAX =" + Formatted(p.emax[l][period], "0.000E+00"), u.stress,
                     "  K2 =" + Formatted(p.k2[l], "####0.###"), u.stress, "  K3 =" + Formatted(p.k3[l], "####0.###"),
                     " K4 =" + Formatted(p.k4[l], "####0.###")});
  }
  return lines;
}

// Viscoelastic layer: the shift values and temperatures, then the creep compliances on two lines,
// the first of them holding six values (MATL 3) or seven (MATL 4); values beyond the number of creep
// times are not shown. The unit follows the last value.
Lines ViscoelasticLines(const LayerGraphProblem& p, const Units& u, int l, int period) {
  const char* const kCreep = "0.000E+00";
  const bool matl3 = p.matl == 3;
  Lines lines = {{"PR =" + Formatted(p.pr[l], "0.###"), " BETA =" + Formatted(p.beta[l], "0.###"), u.shift,
                  "  TEMPREF =" + Formatted(p.tempref[l], "##0.###"), u.temp,
                  "  TEMP =" + Formatted(p.temp[l][period], "##0.###"), u.temp,
                  matl3 ? "   CREEP are:" : "  CREEP are:"}};
  const int first = matl3 ? 6 : 7;
  Pieces values;
  for (int t = 1; t <= p.ntyme; ++t) {
    const std::string value = Formatted(p.creep[l][t], kCreep);
    const bool starts = t == 1 || t == first + 1;
    if (t == first + 1) lines.push_back(std::move(values)), values.clear();
    // MATL 3 sets the values a blank apart; MATL 4 puts a blank behind each.
    if (matl3) {
      values.push_back(starts ? value : " " + value);
    } else if (starts) {
      values.insert(values.end(), {value, " "});
    } else {
      values.push_back(value + " ");
    }
  }
  if (matl3) {
    values.push_back(p.nunit == 0 ? " per psi" : " per kPa");
  } else {
    values.push_back((p.nunit == 0 ? "per psi  GAM =" : "per kPa  GAM =") + Formatted(p.gam[l], "###0.###"));
    values.push_back(p.nunit == 0 ? " pcf" : " kN/m3");
  }
  lines.push_back(std::move(values));
  return lines;
}

// The labels of layer L, line by line.
Lines LayerLines(const LayerGraphProblem& p, const Units& u, int l, int period) {
  const bool nonlinear = NonlinearIndex(p, l) != 0, visco = IsViscoelastic(p, l);
  switch (p.matl) {
    case 1:
      return {{"E =" + Formatted(p.e[l][period], "#.###E+##"), u.stress, "  PR =" + Formatted(p.pr[l], "0.###")}};
    case 2: return nonlinear ? NonlinearLines(p, u, l, period) : ElasticLines(p, u, l, period, true);
    case 3: return visco ? ViscoelasticLines(p, u, l, period) : ElasticLines(p, u, l, period, false);
    case 4:
      if (visco) return ViscoelasticLines(p, u, l, period);
      return nonlinear ? NonlinearLines(p, u, l, period) : ElasticLines(p, u, l, period, true);
    default: return {};
  }
}

// The labels of layer L inside the layer, in the band between its top (window y `y`) and the line
// below it, and the modulus point of a nonlinear layer.
void LayerLabels(PlotKit& kit, const LayerGraphProblem& p, const Units& u, int l, int period, int group, float left,
                 float y, float below) {
  DrawingSurface& s = kit.Surface();
  const Lines lines = LayerLines(p, u, l, period);
  std::vector<TextInk> inks;
  for (const Pieces& line : lines) inks.push_back(s.InkOf(PlotKit::Joined(line)));
  const std::vector<float> tops = BandTextLines(y, below, inks, static_cast<float>(s.TextHeight()));
  for (std::size_t i = 0; i < lines.size(); ++i) kit.ShowPieces(left, tops[i], lines[i]);

  const int nonlinear = NonlinearIndex(p, l);
  if (nonlinear && !IsViscoelastic(p, l)) {
    const float z = p.zcnol[nonlinear];
    const float x = (p.load[group] == 0 ? p.rcnol : p.xptnol) + p.sld * z;
    const WindowPos at = kit.QRtoI(x, z);
    s.SetFillColour(10);
    s.SetFillStyle(FillStyle::Solid);
    kit.Circle(at.x, at.y, 20, 10);
    s.SetFillStyle(FillStyle::Transparent);
  }
}

}  // namespace

Row<float, kGraphLayers> LayerTops(const LayerGraphProblem& p) {
  Row<float, kGraphLayers> ztop{};
  for (int l = 2; l <= p.nl; ++l) ztop[l] = ztop[l - 1] + p.th[l - 1];
  return ztop;
}

float ProfileDepth(const LayerGraphProblem& p, const Row<float, kGraphLayers>& ztop) {
  float deepest = p.nl >= 1 ? ztop[p.nl] : 0.0f;
  if (deepest <= 0) {
    for (int i = 1; i <= p.nz; ++i) deepest = std::max(deepest, p.zc[i]);
  }
  if (deepest <= 0) deepest = (p.nunit == 0 ? 100.0f : 250.0f) / 10.0f;
  return 1.5f * deepest;
}

DepthTick ResponseDepthTick(float z, const Row<float, kGraphLayers>& ztop, int nl) {
  if (z <= 0) return {-0.075f, 0.075f};
  DepthTick tick{z - 0.075f, z + 0.075f};
  for (int l = 1; l <= nl; ++l) {
    if (z == ztop[l]) return {z - 0.15f, z - 0.3f};
    const float below = z - ztop[l];
    if (below > 0 && below < 0.001f) return {z + 0.15f, z + 0.3f};
  }
  return tick;
}

void DrawLayerGraphPage(PlotKit& kit, const LayerGraphProblem& p, int problem, int period, int group) {
  DrawingSurface& s = kit.Surface();
  const Units u = UnitsOf(p);
  const int J = period, K = group;
  const Row<float, kGraphLayers> ztop = LayerTops(p);
  const float xmax = p.nunit == 0 ? 100.0f : 250.0f;
  const float ymax = p.nunit == 0 ? 30.0f : 75.0f;
  const float depth = ProfileDepth(p, ztop);

  // 1. Profile window.
  kit.QPlotSetup(13, 53, 34, 63, 0, xmax, depth, 0);

  // 2, 3. Header.
  s.SetFontSize(10);
  s.SetFontBold(true);
  kit.SHOWnum(500, 300, "Problem No.", "##", problem);
  kit.PRN(" Period No.", "##", J);
  kit.PRN(" Load Group No.", "##", K);
  if (p.ndama != 0) {
    kit.PRN("  TNLR =", "#####0.###", p.tnlr[J][K]);
    kit.SHOWnum(1200, 550, "Damage Ratio: Fatigue C. =", "0.#####", p.drf[J][K]);
    kit.SHOWnum(2880, 750, "P. Deform. =", "0.#####", p.drp[J][K]);
    if (J == p.npy && K == p.nlg) {
      // Under the row of the distance axis's numbers, so that the last of them does not read as
      // the start of the first line; a line apart, so that no two lines touch.
      const float pitch = static_cast<float>(s.TextHeight());
      s.SetForeColour(2);
      kit.SHOWnum(kRightColumn, kAxisNumberRow + pitch, "D.R.(Fatigue C.) = ", "0.######", p.sdrf);
      kit.SHOWnum(kRightColumn, kAxisNumberRow + 2 * pitch, "D.R.(P. Deform.) = ", "0.######", p.sdrp);
      kit.SHOWnum(kRightColumn, kAxisNumberRow + 3 * pitch, "Design Life = ", "###.##", p.dlife);
      kit.Print("yrs", true);
      s.SetForeColour(0);
    }
  }

  // 4. Frame of the profile.
  s.SetForeColour(0);
  s.SetPenWidth(1);
  kit.QLine(0, depth, xmax, depth, 0);
  kit.QLine(0, 0, xmax, 0, 0);
  kit.QLine(-1, depth, -1, 0, 0);

  // 5. Response depths at every radial coordinate or response point of the group.
  s.SetPenWidth(3);
  const bool single = p.load[K] == 0;
  const int points = single ? p.nr[K] : p.npt[K];
  for (int i = 1; i <= p.nz; ++i) {
    const DepthTick tick = ResponseDepthTick(p.zc[i], ztop, p.nl);
    for (int m = 1; m <= points; ++m) {
      const float x = single ? p.rc[m][K] : p.xpt[m][K];
      kit.QLine(x, tick.a, x, tick.b, 13);
    }
  }
  s.SetPenWidth(1);

  // 6. Edges of the profile.
  float left = kit.QRtoIX(0), bottom = kit.QRtoIY(depth);
  float top = kit.QRtoIY(0), right = kit.QRtoIX(xmax);

  // 7. Layers: depth of the top, material values, interface below. The surface's depth stands clear
  // of the wheel at the plan's origin, which reaches down toward it.
  const float edge = kit.QRtoIX(-1);   // the profile's left edge line
  const Wheel wheel = OriginWheel(kit, p.cr[K], xmax, ymax);
  kit.QPlotSetup(13, 53, 34, 63, 0, xmax, depth, 0);
  for (int l = 1; l <= p.nl; ++l) {
    const float y = kit.QRtoIY(ztop[l]);
    s.SetFontSize(10);
    // The depth of the top, level with it and right-aligned clear of the profile's left edge.
    const float width = static_cast<float>(s.TextWidth(Formatted(ztop[l], "##0.0")));
    const float at = edge - kDepthGap - width;
    const float sink = l == 1 ? DropUnderWheel(wheel, at, at + width, y - 100, static_cast<float>(s.TextHeight())) : 0;
    kit.SHOWn(at, y - 100 + sink, "##0.0", ztop[l]);
    s.SetFontSize(8);
    // The material values just under the layer's top, clear of the interface lines above and below
    // (when the layer is high enough) and of the points marked at the profile's left edge.
    LayerLabels(kit, p, u, l, J, K, left + kBandIndent, y, kit.QRtoIY(l < p.nl ? ztop[l + 1] : depth));
    s.SetFontSize(10);
    if (l < p.nl) kit.QLine(0, ztop[l + 1], xmax, ztop[l + 1], 0);
  }

  // 8. Distance axis under the profile.
  kit.dxVal = xmax / 5;
  kit.dxPix = (right - left) / 5;
  kit.QXaxis(left, bottom);

  // 9. Titles.
  s.SetFontSize(10);
  {
    // In the last layer, under its labels: where they reach the place of the title, it stands at the
    // profile's right end instead.
    const char* const title = "SUBGRADE";
    const float width = static_cast<float>(s.TextWidth(title)), height = static_cast<float>(s.TextHeight());
    PageRoom texts;
    texts.AddDrawing(s, /*texts_only=*/true);
    const bool clear = texts.Clear({2300, bottom - 200, 2300 + width, bottom - 200 + height});
    kit.QGTxt(title, 9, clear ? 2300 : right - kBandIndent - width, bottom - 200);
  }
  kit.QGTxt(p.nunit == 0 ? "DISTANCE IN INCHES" : "DISTANCE IN CENTIMETERS", 0, 2200, 5600);
  kit.QGtxtY(p.nunit == 0 ? "DEPTH in" : "DEPTH cm", 0, 550, 2800);
  kit.QGTxt(p.title, 0, 500, 50);

  // 10, 11, 12. Plan window, contact radius and the plan's axis. The axis stands clear of the wheel
  // at the origin: a wheel wider than the room before the axis moves the axis, its ticks and its
  // numbers left by what it lacks (as far as the title beside them leaves room).
  kit.QPlotSetup(13, 53, 70, 91, 0, xmax, 0, ymax);
  right = kit.QRtoIX(xmax), top = kit.QRtoIY(ymax);
  left = kit.QRtoIX(0), bottom = kit.QRtoIY(0);
  // The contact radius to each of the plan's two scales: the wheels are ellipses where they differ.
  const float r = kit.QRtoIX(p.cr[K]) - left;
  const float ry = bottom - kit.QRtoIY(p.cr[K]);
  const float axis = kit.QRtoIX(p.nunit == 0 ? -10.0f : -25.0f);
  const float shift = std::clamp(r + kWheelClearance - (left - axis), 0.0f, kMostAxisShift);
  kit.Line(axis - shift, bottom, axis - shift, top, 0);
  kit.dyVal = ymax / 3;
  kit.dyPix = (bottom - top) / 3;
  kit.QYaxis(left - shift, bottom, 450 - shift);
  kit.QGtxtY(p.nunit == 0 ? "PLAN in" : "PLAN cm", 0, 300, 500);

  // 13. Response points in plan.
  s.SetPenWidth(3);
  if (!single) {
    for (int m = 1; m <= p.npt[K]; ++m) kit.QLine(p.xpt[m][K] + 0.075f, p.ypt[m][K], p.xpt[m][K] - 0.075f, p.ypt[m][K], 13);
  } else {
    for (int m = 1; m <= p.nr[K]; ++m) kit.QLine(p.rc[m][K] + 0.075f, 0, p.rc[m][K] - 0.075f, 0, 13);
  }
  s.SetPenWidth(1);

  // 14. Wheels.
  s.SetFillStyle(FillStyle::Transparent);
  if (single) {
    kit.Ellipse(left, bottom, r, ry);
  } else {
    // The axles as the analysis laid them out: one for dual wheels, three for a tridem, two for any
    // other code.
    const int axles = LaidOutLoad(p.load[K]);
    const float xw = axles > 1 ? kit.QRtoIX(p.xw[K]) : left;
    const float yw = kit.QRtoIY(p.yw[K]);
    for (int k = 1; k <= axles; ++k) {
      const float x = left + static_cast<float>(k - 1) * (xw - left);
      kit.Ellipse(x, bottom, r, ry);
      kit.Ellipse(x, yw, r, ry);
    }
  }

  // 15. Load data, in the column of the damage sums: right of the plan, clear of a wheel at its end.
  s.SetFontSize(10);
  s.SetForeColour(12);
  kit.SHOWnum(kRightColumn, 600, "Contact Radius =", "##0.###", p.cr[K]);
  kit.Print(u.length);
  kit.SHOWnum(kRightColumn, 900, "Contact Pressure =", "###0.###", p.cp[K]);
  kit.Print(u.stress);
  if (!single) {
    kit.SHOWnum(kRightColumn, 1200, "Dual Spacing =", "###0.###", p.yw[K]);
    kit.Print(u.length);
  }
  if (LaidOutLoad(p.load[K]) > 1) {
    kit.SHOWnum(kRightColumn, 1500, "Tandem Spacing =", "###0.###", p.xw[K]);
    kit.Print(u.length);
  }
  s.SetForeColour(0);

  // 16. Legend.
  s.SetPenWidth(3);
  kit.Line(kRightColumn, 1920, kRightColumn + 10, 1920, 13);
  s.SetPenWidth(1);
  kit.QGTxt("Response points", 0, kRightColumn + 100, 1800);
  if (p.matl == 2 || p.matl == 4) {
    s.SetFillColour(10);
    s.SetFillStyle(FillStyle::Solid);
    kit.Circle(kRightColumn, 2200, 20, 10);
    kit.QGTxt("Stress points for", 0, kRightColumn + 100, 2100);
    kit.QGTxt("nonlinear layers", 0, kRightColumn + 100, 2350);
    s.SetFillStyle(FillStyle::Transparent);
  }
}

}  // namespace pave::graphs
