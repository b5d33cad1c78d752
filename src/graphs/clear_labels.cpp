/*
 * Places label text on a graph page: BandTextLines sets the line tops of a band's text,
 * YSymmetryColumn centres a column, and ClearLabels::Write moves each label to the nearest row
 * clear of those written earlier, recording it in taken_.
 */
#include "graphs/clear_labels.h"

#include <algorithm>
#include <cmath>

namespace pave::graphs {

namespace {
constexpr float kDrop = 40;   // at most between a band's top and its text
}  // namespace

std::vector<float> BandTextLines(float top, float bottom, const std::vector<TextInk>& inks, float line_height) {
  if (inks.empty()) return {};
  const std::size_t n = inks.size();
  auto ink_top = [&](std::size_t i) { return static_cast<float>(inks[i].top); };
  auto ink_bottom = [&](std::size_t i) { return static_cast<float>(inks[i].bottom); };
  // Just under the top, a line height apart.
  const float band = bottom - top;
  // Example: a band of 1000 with two lines of 240 leaves (1000-480)/2 = 260, clamped to 40; a band
  // lower than its lines gives 0, so the first line starts at the top.
  const float first = top + std::clamp((band - static_cast<float>(n) * line_height) / 2, 0.0f, kDrop);
  std::vector<float> tops;
  for (std::size_t i = 0; i < n; ++i) tops.push_back(first + static_cast<float>(i) * line_height);
  // Keeps the spacing while the room under the last line's ink is at least the room above the
  // first line's ink.
  if (bottom - (tops.back() + ink_bottom(n - 1)) >= tops.front() + ink_top(0) - top) return tops;
  // Closed up, in the middle by the ink.
  tops[0] = 0;
  for (std::size_t i = 1; i < n; ++i)
    tops[i] = tops[i - 1] + std::min(line_height, ink_bottom(i - 1) + kBandLineGap - ink_top(i));
  const float inked = tops.back() + ink_bottom(n - 1) - ink_top(0);
  // Puts the middle of the closed-up ink at the band's middle, whatever tops[0] started at.
  const float shift = top + (band - inked) / 2 - ink_top(0);
  for (float& t : tops) t += shift;
  return tops;
}

float ClearLabels::Write(std::string_view text, int colour, float jcol, float jrow) {
  const DrawingSurface& s = kit_.Surface();
  const float width = static_cast<float>(s.TextWidth(text)), height = static_cast<float>(s.TextHeight());
  // The rows that just clear one of the labels before, nearest first.
  std::vector<float> rows = {jrow};
  for (const PageBox& t : taken_.Texts()) {
    rows.push_back(t.top - kTextGap - height);
    rows.push_back(t.bottom + kTextGap);
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [&](float a, float b) { return std::fabs(a - jrow) < std::fabs(b - jrow); });
  float row = jrow;
  // If no candidate row clears, the label stays at jrow.
  for (float r : rows) {
    if (taken_.Clear({jcol, r, jcol + width, r + height})) {
      row = r;
      break;
    }
  }
  taken_.AddText({jcol, row, jcol + width, row + height});
  kit_.QGTxtX(text, colour, jcol, row);
  return row;
}

float YSymmetryColumn(const DrawingSurface& surface, float edge) {
  return edge - (kYNumberGap + kNodeMarkRadius) / 2 - static_cast<float>(surface.TextWidth("m")) / 2;
}

void ClearLabels::XSymmetry(float edge_right, float edge_y, float page_right, float jcol, float jrow) {
  const char* const text = "symmetry";
  const DrawingSurface& s = kit_.Surface();
  const float left = edge_right + 100, width = static_cast<float>(s.TextWidth(text));
  if (left + width <= page_right) {
    Write(text, 0, left, edge_y - static_cast<float>(s.TextHeight()) / 2);
  } else {
    Write(text, 0, jcol, jrow);
  }
}

}  // namespace pave::graphs
