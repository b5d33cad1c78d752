// The labels of the Mohr-Coulomb screen's figure (a Mohr diagram), in the figure's own twips;
// Greek letters are captions in the Symbol font.
#include "help/gui/example_figures.h"

namespace pave {
namespace {

constexpr ControlSpec kMohrLabels[] = {
    FigureLabel("Shear Stress", -360, 900, 700, 450, fig::kName, fig::kLarge, ctl::kWrap),
    FigureLabel("Normal  Stress", 1215, 2810, 1410, 225, fig::kName, fig::kLarge),
    // In the wedge between the axis and the lower envelope, just beyond the arc that marks it.
    FigureLabel("f", 1185, 2160, 150, 240, fig::kName, fig::kSymbolAngle),
    // One label a line, so that the phi stays in its gap whatever the size the window is drawn at.
    FigureLabel("Mohr's", 700, 435, 600, 195, fig::kName),
    FigureLabel("Envelope", 700, 619, 750, 195, fig::kName),
    FigureLabel("for    = 90", 700, 803, 750, 195, fig::kName),
    FigureLabel("f", 966, 780, 180, 285, fig::kName, fig::kSymbolSmall),
    FigureLabel("Mohr's Envelope for various ", 1750, 420, 2295, 195, fig::kName),
    FigureLabel("f", 4004, 375, 180, 285, fig::kName, fig::kSymbolSmall),
    FigureLabel("s ", 344, 2440, 255, 330, fig::kName, fig::kSymbol),
    FigureLabel("h", 501, 2580, 135, 195, fig::kName),
    FigureLabel("s", 1344, 2440, 195, 330, fig::kName, fig::kSymbol),
    FigureLabel("h", 1501, 2580, 135, 195, fig::kName),
    FigureLabel("s", 1935, 2440, 195, 330, fig::kName, fig::kSymbol),
    FigureLabel("h", 2085, 2580, 135, 195, fig::kName),
    FigureLabel("s", 3344, 2440, 195, 330, fig::kName, fig::kSymbol),
    FigureLabel("v", 3516, 2580, 135, 195, fig::kName),
    // The equation: the Greek letters fill the gaps of its text, the subscripts stand clear of the
    // letters they follow, the exponent between "tan" and the bracket.
    FigureLabel("s    s               f/", 4300, 900, 1920, 330, fig::kDimension, fig::kSymbol),
    FigureLabel("     =       tan   (45 -      2)", 4315, 990, 2100, 225, fig::kDimension, fig::kFormula),
    FigureLabel("h        v", 4465, 1085, 555, 195, fig::kDimension, fig::kSmall),
    FigureLabel("2", 5365, 900, 105, 195, fig::kDimension, fig::kSmall),
    FigureLabel("s", 4300, 1450, 195, 330, fig::kName, fig::kSymbol),
    FigureLabel("h", 4448, 1600, 135, 195, fig::kName),
    FigureLabel("= Horizontal stress", 4630, 1530, 1650, 225, fig::kName, fig::kFormula),
    FigureLabel("s", 4300, 1830, 195, 330, fig::kName, fig::kSymbol),
    FigureLabel("v", 4463, 1980, 135, 195, fig::kName),
    FigureLabel("= Vertical stress", 4630, 1910, 1410, 225, fig::kName, fig::kFormula),
    FigureLabel("f", 4300, 2210, 195, 330, fig::kName, fig::kSymbol),
    FigureLabel("= Angle of internal friction", 4630, 2290, 2235, 225, fig::kName, fig::kFormula),
    // The last two lines, one label each, end well above the text box, descenders and all; the
    // second keeps clear of the phi's tail.
    FigureLabel("f", 4300, 2530, 195, 330, fig::kDimension, fig::kSymbol),
    FigureLabel("is represented by", 4571, 2610, 1620, 225, fig::kMaterial, fig::kFormula),
    FigureLabel("input parameter", 4300, 2858, 1440, 225, fig::kMaterial, fig::kFormula),
    FigureLabel("PHI", 5718, 2858, 360, 225, fig::kDimension, fig::kFormula),
};

}  // namespace

const ExampleFigure& MohrFigure() {
  static const ExampleFigure figure = {"frmMohr", {kMohrLabels}};
  return figure;
}

}  // namespace pave
