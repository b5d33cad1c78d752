/*
 * Sizes and places top-level forms in twips, turning outer sizes into inner pixel sizes by taking
 * off the frame allowance. A form the user closes is unloaded from the registry. Destroy hides the
 * form and leaves its deletion to DeleteWhenNoBoxWaits.
 */
#include "platform/gui/form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "platform/gui/waiting_boxes.h"

namespace pave {

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {}

void Form::Show() {
  show();
  raise();
  activateWindow();
}

void Form::SetSizeTwips(int width, int height) {
  // E.g. an outer 4800 by 3600 twips gives (4800-120)/15 = 312 by (3600-450)/15 = 210 pixels
  // inside; max holds a size at or under the allowance at one pixel.
  resize(std::max(1, TwipsToPixels(width - kFrameWidthTwips)),
         std::max(1, TwipsToPixels(height - kFrameHeightTwips)));
}

void Form::SetSizeTwipsCentred(int width, int height) {
  TwipsPoint at = CentredWindowPosition(ScreenWidthTwips(), ScreenHeightTwips(), width, height);
  SetGeometryTwips(at.left, at.top, width, height);
}

void Form::SetGeometryTwips(int left, int top, int width, int height) {
  // The size is set first, then the position, both converted from twips to pixels.
  SetSizeTwips(width, height);
  move(TwipsToPixels(left), TwipsToPixels(top));
}

void Form::closeEvent(QCloseEvent* event) {
  event->accept();
  if (registry()) registry()->Unload(this);
}

void Form::Destroy() {
  hide();
  DeleteWhenNoBoxWaits(*this);
}

namespace {
QSize ScreenSize() {
  QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen the size falls back to 1024 by 768 pixels.
  return screen ? screen->geometry().size() : QSize(1024, 768);
}
}  // namespace

int ScreenWidthTwips() { return PixelsToTwips(ScreenSize().width()); }
int ScreenHeightTwips() { return PixelsToTwips(ScreenSize().height()); }

void PlaceTwips(QWidget& control, int left, int top, int width, int height) {
  control.setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                      TwipsToPixels(height));
}

}  // namespace pave
