/*
 * Records a window's direct child controls, then redraws them at a chosen scale. Keep must run
 * first: it replaces any earlier record and resets the scale to 1. Apply always works from the
 * recorded geometry and point sizes, never from the current ones, so applying scales one after
 * another does not compound them.
 */
#include "help/gui/scaled_controls.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMenuBar>

#include <algorithm>
#include <cmath>

namespace pave {

void ScaledControls::Keep(QWidget& window, int top, QSize laid_out) {
  controls_.clear();
  top_ = top;
  laid_out_ = laid_out;
  scale_ = 1;
  for (QWidget* w : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (qobject_cast<QMenuBar*>(w) || w->isWindow()) continue;
    // A font given in pixels reports a negative point size; it is stored as 0, and Apply then
    // leaves that font alone.
    Control c{w, w->geometry(), std::max(0.0, w->font().pointSizeF()), 0, 0};
    if (const auto* label = qobject_cast<QLabel*>(w)) {
      const QFontMetricsF metrics(label->font());
      c.width = metrics.horizontalAdvance(label->text());
      c.ascent = metrics.ascent();
    }
    controls_.push_back(c);
  }
}

double ScaledControls::FittingScale(QSize inner) const {
  const double across = static_cast<double>(inner.width()) / laid_out_.width();
  // Only the part below the menu bar scales: with top 20, laid-out height 420 and inner height
  // 820, down is (820 - 20) / (420 - 20) = 2.
  const double down = static_cast<double>(inner.height() - top_) / (laid_out_.height() - top_);
  return std::min(across, down);
}

QSize ScaledControls::InnerSize(double scale) const {
  return {static_cast<int>(std::lround(laid_out_.width() * scale)),
          top_ + static_cast<int>(std::lround((laid_out_.height() - top_) * scale))};
}

int ScaledControls::FitCaption(const Control& c, double scale, QFont& font) {
  // Spacing is reset first so that a previous scale's spacing never skews the measurement.
  font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
  const auto* label = qobject_cast<QLabel*>(c.widget);
  if (!label || c.width <= 0 || scale == 1) return 0;
  const QString text = label->text();
  const QFontMetricsF metrics(font);
  // The gap between the scaled laid-out width and the measured width is shared across every
  // character, including blanks.
  font.setLetterSpacing(QFont::AbsoluteSpacing, (c.width * scale - metrics.horizontalAdvance(text)) / text.size());
  return static_cast<int>(std::lround(c.ascent * scale - metrics.ascent()));
}

void ScaledControls::Apply(double scale) {
  scale_ = scale;
  auto at = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
  for (const Control& c : controls_) {
    const QRect& p = c.place;
    // Both edges scaled, so that controls that meet at scale 1 still meet.
    const int left = at(p.left()), right = at(p.left() + p.width());
    // Rows are scaled from the menu bar's bottom edge, so the menu bar keeps its height.
    int top = top_ + at(p.top() - top_), bottom = top_ + at(p.top() - top_ + p.height());
    if (c.points > 0) {
      QFont font = c.widget->font();
      font.setPointSizeF(c.points * scale);
      const int down = FitCaption(c, scale, font);
      top += down, bottom += down;
      c.widget->setFont(font);
    }
    c.widget->setGeometry(left, top, right - left, bottom - top);
  }
}

}  // namespace pave
