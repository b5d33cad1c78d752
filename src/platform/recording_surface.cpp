/*
 * Records each drawing call as one Op appended to ops, so a test can inspect what was drawn, and
 * measures text with fixed ratios of the font size in twips. Erase appends a Clear op instead of
 * dropping earlier ones, so ops keeps the whole history; Texts and Since restart their result at
 * each Clear and so return only what followed the last one.
 */
#include "platform/recording_surface.h"

namespace pave {

namespace {
// Fills the fields every pen-drawn figure shares; the caller then sets the coordinates, radius or
// fill.
RecordingSurface::Op PenOp(RecordingSurface::Kind kind, int colour, int width, LineStyle style) {
  RecordingSurface::Op op;
  op.kind = kind;
  op.colour = colour;
  op.pen_width = width;
  op.style = style;
  return op;
}

// Counts code points rather than bytes: a byte of the form 10xxxxxx continues the previous
// character, so a two-byte "é" counts once.
std::size_t Characters(std::string_view text) {
  std::size_t n = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;   // UTF-8 continuation bytes not counted
  return n;
}
}  // namespace

std::vector<std::string> RecordingSurface::Texts() const {
  std::vector<std::string> out;
  for (const Op& op : ops) {
    if (op.kind == Kind::Clear) out.clear();
    if (op.kind == Kind::Text) out.push_back(op.text);
  }
  return out;
}

std::vector<RecordingSurface::Op> RecordingSurface::Since(Kind kind) const {
  std::vector<Op> out;
  for (const Op& op : ops) {
    if (op.kind == Kind::Clear) out.clear();
    if (op.kind == kind) out.push_back(op);
  }
  return out;
}

void RecordingSurface::DrawLine(double x1, double y1, double x2, double y2, const Pen& pen) {
  Op op = PenOp(Kind::Line, pen.colour, pen.width, pen.style);
  op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
  ops.push_back(op);
}

void RecordingSurface::DrawBox(double x1, double y1, double x2, double y2, const Pen& pen) {
  Op op = PenOp(Kind::Box, pen.colour, pen.width, pen.style);
  op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
  ops.push_back(op);
}

void RecordingSurface::DrawCircle(double x, double y, double radius, const Pen& pen, int fill_colour) {
  Op op = PenOp(Kind::Circle, pen.colour, pen.width, pen.style);
  op.x1 = x, op.y1 = y, op.radius = radius, op.fill = fill_colour;
  ops.push_back(op);
}

void RecordingSurface::DrawEllipse(double x, double y, double rx, double ry, const Pen& pen, int fill_colour) {
  Op op = PenOp(Kind::Ellipse, pen.colour, pen.width, pen.style);
  op.x1 = x, op.y1 = y, op.radius = rx, op.radius_y = ry, op.fill = fill_colour;
  ops.push_back(op);
}

// The width passed in is not recorded; only position, text, font and colour are kept.
void RecordingSurface::DrawText(double x, double y, double, std::string_view text, const SurfaceFont& font,
                                int colour) {
  Op op;
  op.kind = Kind::Text;
  op.x1 = x, op.y1 = y;
  op.colour = colour;
  op.text = text;
  op.font = font;
  ops.push_back(op);
}

// For three characters at size 10: 3 × 10 × 12 = 360 twips.
double RecordingSurface::MeasureWidth(std::string_view text, const SurfaceFont& font) const {
  return static_cast<double>(Characters(text)) * font.size * 12.0;   // 0.6 em, 20 twips a point
}

double RecordingSurface::MeasureHeight(const SurfaceFont& font) const { return font.size * 23.0; }

TextInk RecordingSurface::MeasureInk(std::string_view text, const SurfaceFont& font) const {
  // An empty text or one of spaces only has no ink: its first two values are equal, at 18 twips a
  // point, and the last two are 0.
  if (text.find_first_not_of(' ') == std::string_view::npos) return {font.size * 18.0, font.size * 18.0, 0, 0};
  return {font.size * 4.0, font.size * 22.0, 0, MeasureWidth(text, font)};
}

void RecordingSurface::Erase() {
  Op op;
  op.kind = Kind::Clear;
  ops.push_back(op);
}

}  // namespace pave
