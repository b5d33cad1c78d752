// The labels of the six slab examples' figures, in each figure's own twips.
//
// Every number is set in an 8.25-point font, as large as the window's other labels; a digit is about
// 92 twips wide and 120 twips high, its ink beginning 30 twips below the top of its box. Node numbers
// stand beside their nodes, clear of the lines of the grid; where two nodes are too close for their
// numbers to share a row (the nodes on both sides of a joint), those numbers stand a row further out.
#include "help/gui/example_figures.h"

namespace pave {
namespace {

// The height of a one-line box in the 8.25-point fonts.
constexpr int kLine = 195;

// A box for a number: its digits and a pixel to spare on each side.
constexpr int NumberWidth(std::string_view number) { return static_cast<int>(number.size()) * 92 + 45; }

// A number centred on `x`.
constexpr ControlSpec Centred(std::string_view number, int x, int top, int colour, FontSpec font = fig::kDefault) {
  const int width = NumberWidth(number);
  return FigureLabel(number, x - width / 2, top, width, kLine, colour, font, ctl::kCentre);
}

// A number beginning at `left`.
constexpr ControlSpec From(std::string_view number, int left, int top, int colour, FontSpec font = fig::kDefault) {
  return FigureLabel(number, left, top, NumberWidth(number), kLine, colour, font);
}

// A number ending at `right`.
constexpr ControlSpec To(std::string_view number, int right, int top, int colour, FontSpec font = fig::kDefault) {
  const int width = NumberWidth(number);
  return FigureLabel(number, right - width, top, width, kLine, colour, font, ctl::kRight);
}

constexpr ControlSpec Node(std::string_view number, int left, int top) {
  return From(number, left, top, fig::kMaterial, fig::kSmall);
}
constexpr ControlSpec NodeTo(std::string_view number, int right, int top) {
  return To(number, right, top, fig::kMaterial, fig::kSmall);
}
constexpr ControlSpec NodeCentred(std::string_view number, int x, int top) {
  return Centred(number, x, top, fig::kMaterial, fig::kSmall);
}

// Examples 1 and 2: the quarter slab, 6 by 6 elements, drawn at 25 twips an inch (sla1.svg): x = 0
// at 1450, y = 0 at 2500. The node numbers stand inside the first and the last row of elements,
// right of their nodes (left of the right edge in the last column); the colour notes stand further
// right on Example 2.
constexpr ControlSpec kSla1Labels[] = {
    FigureLabel("x axis of symmetry", 5620, 2385, 1785, 225, fig::kName, fig::kLarge),
    FigureLabel("y axis of symmetry", 60, 1230, 1200, 450, fig::kName, fig::kLarge, ctl::kWrap),
    Centred("0", 1450, 2550, fig::kLightBlue),
    Centred("12", 1750, 2550, fig::kDimension),
    Centred("24", 2050, 2550, fig::kDimension),
    Centred("48", 2650, 2550, fig::kDimension),
    Centred("72", 3250, 2550, fig::kDimension),
    Centred("111", 4225, 2550, fig::kDimension),
    Centred("150", 5200, 2550, fig::kDimension),
    To("0", 1380, 2385, fig::kDimension),
    To("12", 1380, 2115, fig::kDimension),
    To("24", 1380, 1815, fig::kDimension),
    To("36", 1380, 1515, fig::kDimension),
    To("48", 1380, 1215, fig::kDimension),
    To("60", 1380, 915, fig::kDimension),
    To("72", 1380, 615, fig::kDimension),
    Node("1", 1515, 2280),
    Node("7", 1515, 735),
    Node("8", 1800, 2280),
    Node("14", 1800, 735),
    Node("15", 2100, 2280),
    Node("21", 2100, 735),
    Node("22", 2700, 2280),
    Node("28", 2700, 735),
    Node("29", 3300, 2280),
    Node("35", 3300, 735),
    Node("36", 4275, 2280),
    Node("42", 4275, 735),
    NodeTo("43", 5145, 2280),
    NodeTo("49", 5145, 735),
};

constexpr ControlSpec kSla1Notes[] = {
    FigureLabel("Note:", 5400, 615, 465, kLine, fig::kName),
    FigureLabel("Coordinates (in.) in blue", 5400, 840, 1920, kLine, fig::kDimension),
    FigureLabel("Nodal numbers in red", 5400, 1065, 1725, kLine, fig::kMaterial),
};

constexpr ControlSpec kSla2Notes[] = {
    FigureLabel("Note:", 5580, 615, 465, kLine, fig::kName),
    FigureLabel("Coordinates (in.) in blue", 5580, 840, 1920, kLine, fig::kDimension),
    FigureLabel("Nodal numbers in red", 5580, 1065, 1725, kLine, fig::kMaterial),
};

// Example 3: two slabs joined by a doweled joint, with the tandem axle near the joint, drawn at 16
// twips an inch (sla3.svg): slab 1's x = 0 at 700, the joint at 3580, y = 0 at 2905. Node numbers
// above the top edge and under the bottom edge; those of the two nodes at the joint a row further
// out, one on each side of it. Under the node numbers the x coordinates, the ones between two larger
// ones a row lower, beside the colour notes.
constexpr ControlSpec kSla3Labels[] = {
    Centred("0", 700, 3240, fig::kDimension),
    Centred("60", 1660, 3240, fig::kDimension),
    Centred("110", 2460, 3240, fig::kDimension),
    Centred("128", 2748, 3405, fig::kDimension, fig::kSmall),
    Centred("146", 3036, 3240, fig::kDimension),
    Centred("164", 3324, 3405, fig::kDimension, fig::kSmall),
    Centred("180", 3580, 3240, fig::kDimension),
    Centred("16", 3836, 3405, fig::kDimension, fig::kSmall),
    Centred("40", 4220, 3240, fig::kDimension),
    Centred("80", 4860, 3240, fig::kDimension),
    Centred("120", 5500, 3240, fig::kDimension),
    Centred("180", 6460, 3240, fig::kDimension),
    FigureLabel("x axis", 6875, 2820, 525, kLine, fig::kDimension),
    To("0", 630, 2820, fig::kLightBlue),
    To("16", 630, 2565, fig::kDimension),
    To("41", 630, 2160, fig::kDimension),
    To("66", 630, 1755, fig::kDimension),
    To("82", 630, 1500, fig::kDimension),
    To("98", 630, 1245, fig::kDimension),
    To("121", 630, 885, fig::kDimension),
    To("144", 630, 510, fig::kDimension),
    NodeCentred("1", 700, 2925),
    NodeCentred("8", 700, 390),
    NodeCentred("9", 1660, 2925),
    NodeCentred("16", 1660, 390),
    NodeCentred("17", 2460, 2925),
    NodeCentred("24", 2460, 390),
    NodeCentred("25", 2748, 2925),
    NodeCentred("32", 2748, 390),
    NodeCentred("33", 3036, 2925),
    NodeCentred("40", 3036, 390),
    NodeCentred("41", 3324, 2925),
    NodeCentred("48", 3324, 390),
    NodeTo("49", 3525, 3075),
    NodeTo("56", 3525, 240),
    Node("57", 3640, 3075),
    Node("64", 3640, 240),
    NodeCentred("97", 6460, 2925),
    NodeCentred("104", 6460, 390),
    FigureLabel("Note:", 4260, 3405, 465, kLine, fig::kName),
    FigureLabel("Coordinates (in.) in blue", 4860, 3405, 1920, kLine, fig::kDimension),
    FigureLabel("Nodal number in red", 6990, 3405, 1635, kLine, fig::kMaterial),
};

// Example 4: the half slab, 8 by 8 elements, with the single, tandem and tridem axles (sla4.svg): x =
// 0 at 2000, 24 twips an inch; y = 0 at 2724, 16 twips an inch. The top row's node numbers stand in
// the first row of elements, the bottom row's under the edge, right of their nodes; the arrows to the
// tandem and tridem tires rise between them.
constexpr ControlSpec kSla4Labels[] = {
    FigureLabel("y axis of symmetry", 50, 835, 1200, 450, fig::kName, fig::kLarge, ctl::kWrap),
    FigureLabel("x axis", 6792, 2614, 585, 225, fig::kName, fig::kLarge),
    Centred("0", 2000, 180, fig::kDimension),
    Centred("12", 2288, 180, fig::kDimension),
    Centred("24", 2576, 180, fig::kDimension),
    Centred("36", 2864, 180, fig::kDimension),
    Centred("48", 3152, 180, fig::kDimension),
    Centred("72", 3728, 180, fig::kDimension),
    Centred("96", 4304, 180, fig::kDimension),
    Centred("132", 5168, 180, fig::kDimension),
    Centred("168", 6032, 180, fig::kDimension),
    From("0", 6105, 2760, fig::kDimension),
    From("9.5", 6105, 2490, fig::kDimension),
    From("19", 6105, 2325, fig::kDimension),
    From("39", 6105, 2010, fig::kDimension),
    From("58", 6105, 1710, fig::kDimension),
    From("77", 6105, 1395, fig::kDimension),
    From("96", 6105, 1095, fig::kDimension),
    From("120", 6105, 720, fig::kDimension),
    From("144", 6105, 345, fig::kDimension),
    Node("1", 2055, 2760),
    Node("9", 2055, 450),
    Node("10", 2325, 2760),
    Node("18", 2325, 450),
    Node("19", 2625, 2760),
    Node("27", 2625, 450),
    Node("28", 2910, 2760),
    Node("36", 2910, 450),
    Node("37", 3225, 2760),
    Node("45", 3225, 450),
    Node("46", 3780, 2760),
    Node("54", 3780, 450),
    Node("55", 4350, 2760),
    Node("63", 4350, 450),
    Node("64", 5220, 2760),
    Node("72", 5220, 450),
    NodeTo("73", 6000, 2760),
    NodeTo("81", 5985, 450),
    FigureLabel("Single", 1175, 2565, 525, kLine, fig::kName),
    FigureLabel("Tandem", 2175, 2925, 660, kLine, fig::kName),
    FigureLabel("Tridem", 3030, 2925, 570, kLine, fig::kName),
    FigureLabel("Note:", 1200, 3090, 465, kLine, fig::kName),
    FigureLabel("Coordinates (in.) in blue", 1900, 3090, 1920, kLine, fig::kDimension),
    FigureLabel("Nodal number in red", 4000, 3090, 1635, kLine, fig::kMaterial),
};

// Example 5: four slabs of 2 by 2 elements with their joints (sla5.svg): the slabs' left edges at 1350
// and 2850, their top edges at 316 and 1528, each 1440 by 1152. Every node number stands inside its
// slab beside its node.
constexpr int kSla5Left[] = {1350, 2850};
constexpr int kSla5Top[] = {316, 1528};

// The number of the node in column `column` and row `row` (0 at the bottom) of the slab at the given
// left and top edges.
constexpr ControlSpec Sla5Node(std::string_view number, int left, int top, int column, int row) {
  const int tops[] = {top + 944, top + 632, top + 29};   // above the bottom edge, under the middle line, under the top edge
  const int at = tops[row];
  if (column == 0) return From(number, left + 60, at, fig::kMaterial, fig::kSmall);
  if (column == 1) return From(number, left + 780, at, fig::kMaterial, fig::kSmall);
  return To(number, left + 1380, at, fig::kMaterial, fig::kSmall);
}

constexpr ControlSpec kSla5Labels[] = {
    // Slab 1, lower left.
    Sla5Node("1", kSla5Left[0], kSla5Top[1], 0, 0),
    Sla5Node("2", kSla5Left[0], kSla5Top[1], 0, 1),
    Sla5Node("3", kSla5Left[0], kSla5Top[1], 0, 2),
    Sla5Node("4", kSla5Left[0], kSla5Top[1], 1, 0),
    Sla5Node("5", kSla5Left[0], kSla5Top[1], 1, 1),
    Sla5Node("6", kSla5Left[0], kSla5Top[1], 1, 2),
    Sla5Node("7", kSla5Left[0], kSla5Top[1], 2, 0),
    Sla5Node("8", kSla5Left[0], kSla5Top[1], 2, 1),
    Sla5Node("9", kSla5Left[0], kSla5Top[1], 2, 2),
    // Slab 2, upper left.
    Sla5Node("10", kSla5Left[0], kSla5Top[0], 0, 0),
    Sla5Node("11", kSla5Left[0], kSla5Top[0], 0, 1),
    Sla5Node("12", kSla5Left[0], kSla5Top[0], 0, 2),
    Sla5Node("13", kSla5Left[0], kSla5Top[0], 1, 0),
    Sla5Node("14", kSla5Left[0], kSla5Top[0], 1, 1),
    Sla5Node("15", kSla5Left[0], kSla5Top[0], 1, 2),
    Sla5Node("16", kSla5Left[0], kSla5Top[0], 2, 0),
    Sla5Node("17", kSla5Left[0], kSla5Top[0], 2, 1),
    Sla5Node("18", kSla5Left[0], kSla5Top[0], 2, 2),
    // Slab 3, lower right.
    Sla5Node("19", kSla5Left[1], kSla5Top[1], 0, 0),
    Sla5Node("20", kSla5Left[1], kSla5Top[1], 0, 1),
    Sla5Node("21", kSla5Left[1], kSla5Top[1], 0, 2),
    Sla5Node("22", kSla5Left[1], kSla5Top[1], 1, 0),
    Sla5Node("23", kSla5Left[1], kSla5Top[1], 1, 1),
    Sla5Node("24", kSla5Left[1], kSla5Top[1], 1, 2),
    Sla5Node("25", kSla5Left[1], kSla5Top[1], 2, 0),
    Sla5Node("26", kSla5Left[1], kSla5Top[1], 2, 1),
    Sla5Node("27", kSla5Left[1], kSla5Top[1], 2, 2),
    // Slab 4, upper right.
    Sla5Node("28", kSla5Left[1], kSla5Top[0], 0, 0),
    Sla5Node("29", kSla5Left[1], kSla5Top[0], 0, 1),
    Sla5Node("30", kSla5Left[1], kSla5Top[0], 0, 2),
    Sla5Node("31", kSla5Left[1], kSla5Top[0], 1, 0),
    Sla5Node("32", kSla5Left[1], kSla5Top[0], 1, 1),
    Sla5Node("33", kSla5Left[1], kSla5Top[0], 1, 2),
    Sla5Node("34", kSla5Left[1], kSla5Top[0], 2, 0),
    Sla5Node("35", kSla5Left[1], kSla5Top[0], 2, 1),
    Sla5Node("36", kSla5Left[1], kSla5Top[0], 2, 2),
    FigureLabel("144 in.", 585, 1994, 555, kLine, fig::kDimension),
    FigureLabel("144 in.", 585, 812, 555, kLine, fig::kDimension),
    FigureLabel("180 in.", 1808, 2820, 555, kLine, fig::kDimension),
    FigureLabel("180 in.", 3278, 2820, 555, kLine, fig::kDimension),
    FigureLabel("Joint 1", 570, 1403, 570, kLine, fig::kName),
    FigureLabel("Joint 2", 2535, 20, 570, kLine, fig::kName),
    FigureLabel("Joint 3", 4620, 1403, 570, kLine, fig::kName),
    FigureLabel("Joint 4", 2535, 2835, 570, kLine, fig::kName),
};

// Example 6: the right half of the raft with its walls and column loads (sla6.svg): x = 0 at 1150,
// 8.3 twips an inch, the columns of nodes 498 twips apart as the numbers of the one-line captions
// stand in their blanks; y = 0 at 3465, 6.65 twips an inch. Each caption begins where its numbers
// fall best over their columns.
constexpr ControlSpec kSla6Labels[] = {
    FigureLabel("2", 1240, 3135, 135, kLine, fig::kMaterial, fig::kSmall),
    FigureLabel("6", 1240, 1665, 135, kLine, fig::kMaterial, fig::kSmall),
    FigureLabel("52", 3730, 3135, 225, kLine, fig::kMaterial, fig::kSmall),
    FigureLabel("56", 3730, 1665, 225, kLine, fig::kMaterial, fig::kSmall),
    FigureLabel("Wall:   Vertical Load  15 kip/ft     Moment 90 kip-ft/ft", 1645, 0, 3990, kLine, fig::kName),
    FigureLabel("10        20      30 ", 1030, 195, 1260, kLine, fig::kMaterial, fig::kSmall),
    FigureLabel("  40       50      60       70      80       90      100     110", 2485, 195, 3765, kLine,
                fig::kMaterial, fig::kSmall),
    FigureLabel("101", 6190, 3360, 315, kLine, fig::kMaterial, fig::kSmall),
    FigureLabel("102", 6190, 3195, 315, kLine, fig::kMaterial, fig::kSmall),
    FigureLabel("103", 6190, 2880, 315, kLine, fig::kMaterial, fig::kSmall),
    FigureLabel("104", 6190, 2505, 315, kLine, fig::kMaterial, fig::kSmall),
    FigureLabel("105", 6190, 2145, 315, kLine, fig::kMaterial, fig::kSmall),
    FigureLabel("106", 6190, 1785, 315, kLine, fig::kMaterial, fig::kSmall),
    FigureLabel("107", 6190, 1410, 315, kLine, fig::kMaterial, fig::kSmall),
    FigureLabel("108", 6190, 1050, 315, kLine, fig::kMaterial, fig::kSmall),
    FigureLabel("109", 6190, 675, 315, kLine, fig::kMaterial, fig::kSmall),
    FigureLabel("0          60      120     180     240    300     360    420     480     540    600", 1045, 3525, 5205,
                kLine, fig::kDimension, fig::kSmall),
    To("20", 1000, 3240, fig::kDimension, fig::kSmall),
    To("75", 1000, 2880, fig::kDimension, fig::kSmall),
    To("130", 1000, 2505, fig::kDimension, fig::kSmall),
    To("185", 1000, 2145, fig::kDimension, fig::kSmall),
    To("240", 1000, 1785, fig::kDimension, fig::kSmall),
    To("295", 1000, 1410, fig::kDimension, fig::kSmall),
    To("350", 1000, 1050, fig::kDimension, fig::kSmall),
    To("405", 1000, 675, fig::kDimension, fig::kSmall),
    To("460", 1000, 315, fig::kDimension, fig::kSmall),
    FigureLabel("y axis of Symmetry", -365, 1095, 1200, 450, fig::kName, fig::kLarge, ctl::kWrap),
    FigureLabel("x axis", 6640, 3495, 585, 225, fig::kName, fig::kLarge),
};

const ExampleFigure kSlab[] = {
    {"frmSla1", {kSla1Labels, kSla1Notes}},
    {"frmSla2", {kSla1Labels, kSla2Notes}},
    {"frmSla3", {kSla3Labels}},
    {"frmSla4", {kSla4Labels}},
    {"frmSla5", {kSla5Labels}},
    {"frmSla6", {kSla6Labels}},
};

}  // namespace

std::span<const ExampleFigure> SlabExampleFigures() { return kSlab; }

}  // namespace pave
