// The controls of a window that grows as a whole: each control's place and font as the window was
// laid out, and the same drawn larger, so that a figure with its labels and the text beside it grow
// with the window. The menu bar keeps its height; what lies under it scales from its top.
//
// A font drawn larger comes in whole pixels, so its letters are not always larger in proportion: a
// label's caption is drawn as wide as laid out times the scale, its letters spaced to make up the
// difference, and its first line's baseline stands where the scale puts it. Captions whose numbers
// stand over columns by their blanks, or that leave a gap for a letter drawn over them, keep them
// where they were at every size.
#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

#include <vector>

namespace pave {

class ScaledControls {
 public:
  // Keeps the window's controls (its direct children but the menu bar) as they stand, laid out for
  // the inner size `laid_out`; `top` is the height of the menu bar above them, in pixels.
  void Keep(QWidget& window, int top, QSize laid_out);

  // The largest scale at which the controls fit an inner size (1 at the size they were laid out
  // for).
  double FittingScale(QSize inner) const;
  // The inner size of the window at a scale.
  QSize InnerSize(double scale) const;
  // Places and sizes the controls, and sets their fonts, at a scale.
  void Apply(double scale);
  double Scale() const { return scale_; }
  bool Kept() const { return !controls_.empty(); }

 private:
  struct Control {
    QWidget* widget;
    QRect place;
    double points;    // font size; 0 for a font given in pixels
    double width;     // a label's caption on one line, in pixels, as laid out (0 for other controls)
    double ascent;    // the label's font's ascent, in pixels, as laid out
  };
  // A label's font at a scale, its letters spaced to draw the caption in proportion; the pixels its
  // box moves down for its baseline to stand in proportion.
  static int FitCaption(const Control& c, double scale, QFont& font);

  std::vector<Control> controls_;
  int top_ = 0;
  QSize laid_out_;
  double scale_ = 1;
};

}  // namespace pave
