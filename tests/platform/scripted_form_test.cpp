// A small form driven offscreen through the scripted services, saved as a PNG.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <filesystem>

#include "platform/gui/form.h"
#include "platform/gui/widget_image.h"
#include "platform/scripted_platform.h"
#include "qt_app.h"
#include "support/test_paths.h"

namespace pave {
namespace {

// A form in the manner of the package's windows: placed in twips, asks through the platform.
class NoteForm : public Form {
 public:
  // Runs once per window: LoadAndShow on a window already loaded shows it again without calling
  // Load, which the loads counter lets the test check. The child widgets take the form as their Qt
  // parent.
  void Load() override {
    ++loads;
    setWindowTitle("Note");
    SetSizeTwipsCentred(6000, 4000);
    text = new QPlainTextEdit(this);
    // Positions are in twips and become pixels at 15 twips a pixel, so the Print button at 4200,
    // 2640, 1320 x 420 lands at 280, 176, 88 x 28.
    PlaceTwips(*text, 120, 120, 5400, 2400);
    text->setPlainText("LAY1.DAT\nfirst line\nsecond line");
    label = new QLabel("status: default", this);
    PlaceTwips(*label, 120, 2640, 3000, 300);
    print = new QPushButton("&Print", this);
    PlaceTwips(*print, 4200, 2640, 1320, 420);
    connect(print, &QPushButton::clicked, this, [this] { OnPrint(); });
    copy = new QPushButton("&Copy", this);
    PlaceTwips(*copy, 2760, 2640, 1320, 420);
    connect(copy, &QPushButton::clicked, this, [this] {
      platform().clipboard().Clear();
      platform().clipboard().SetText(text->toPlainText().toStdString());
    });
  }

  void OnPrint() {
    // An empty optional means the input box was cancelled; the return comes before SetBusy, so a
    // cancelled print leaves no busy call.
    auto lines = platform().messages().Input("Number of lines per page", "PRINT", " 57");
    if (!lines) return;
    platform().desktop().SetBusy(true);
    label->setText(QString("status: ") + QString::fromStdString(*lines));
    if (platform().messages().Show("Want to print on the printer?", MessageButtons::YesNo,
                                   "NOTE") == MessageAnswer::Yes) {
      // The page handed to the printer is the form's whole client area, so its twips size follows
      // the form's pixel size.
      PrintWidget(*this, rect());
    }
    platform().desktop().SetBusy(false);
  }

  int loads = 0;
  QPlainTextEdit* text = nullptr;
  QLabel* label = nullptr;
  QPushButton* print = nullptr;
  QPushButton* copy = nullptr;
};

TEST(ScriptedFormTest, DrivesFormThroughScriptedServicesAndSavesPng) {
  testing::TestApp();
  ScriptedPlatform p;
  // The answers are used in call order: the first Print takes " 40" and Yes, Copy asks nothing,
  // and the second Print takes the cancelling input.
  p.messages.QueueInput(" 40");
  p.messages.QueueAnswer(MessageAnswer::Yes);
  p.messages.QueueInput(std::nullopt);

  NoteForm* form = p.windows.LoadAndShow<NoteForm>("frmNote");
  ASSERT_NE(form, nullptr);
  // Twips placement: 6000 x 4000 outer, less the frame allowance, at 15 twips a pixel.
  EXPECT_EQ(form->width(), 392);   // (6000 - 120) / 15
  EXPECT_EQ(form->height(), 237);  // (4000 - 450) / 15, rounded
  EXPECT_EQ(form->print->geometry(), QRect(280, 176, 88, 28));

  // Loading again shows the same window without a second load step.
  EXPECT_EQ(p.windows.LoadAndShow<NoteForm>("frmNote"), form);
  EXPECT_EQ(form->loads, 1);

  form->print->click();
  form->copy->click();
  form->print->click();   // cancelled input box: nothing printed
  // Lets any queued events run before the recorded calls are checked.
  QApplication::processEvents();

  // Two input prompts were recorded, both titled PRINT, while only the answered one reached the
  // yes/no message.
  ASSERT_EQ(p.messages.asked.size(), 2u);
  EXPECT_EQ(p.messages.asked[0].title, "PRINT");
  EXPECT_EQ(p.messages.Texts(), std::vector<std::string>{"Want to print on the printer?"});
  EXPECT_EQ(p.messages.unanswered, 0);
  EXPECT_EQ(p.desktop.busy_calls, (std::vector<bool>{true, false}));
  ASSERT_EQ(p.printer.pages.size(), 1u);
  EXPECT_EQ(p.printer.pages[0].width, PixelsToTwips(form->width()));
  EXPECT_EQ(p.printer.pages[0].height, PixelsToTwips(form->height()));
  EXPECT_EQ(p.clipboard.text, "LAY1.DAT\nfirst line\nsecond line");
  // Two blanks: one from the "status: " prefix, one leading the typed " 40".
  EXPECT_EQ(form->label->text(), "status:  40");

  std::filesystem::create_directories(PAVE_OUTPUT_DIR);
  QString png = QString(PAVE_OUTPUT_DIR) + "/scripted_form.png";
  ASSERT_TRUE(SaveWidgetPng(*form, png));
  QImage saved(png);
  EXPECT_EQ(saved.size(), form->size());

  // Closing the form unloads it.
  form->close();
  EXPECT_FALSE(p.windows.IsLoaded("frmNote"));
  // Runs the deferred deletions queued by closing before the scripted platform goes out of scope.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(FormTest, CentresByTheWindowRule) {
  testing::TestApp();
  ScriptedPlatform p;
  Form* form = p.windows.Load<Form>("frmPlain");
  form->SetSizeTwipsCentred(9615, 6450);
  // The window rule centres the form and lifts it 200 twips; with integer halves, 6450 / 2 is 3225
  // and 9615 / 2 is 4807.
  TwipsPoint at = CentredWindowPosition(ScreenWidthTwips(), ScreenHeightTwips(), 9615, 6450);
  EXPECT_EQ(form->pos(), QPoint(TwipsToPixels(at.left), TwipsToPixels(at.top)));
  EXPECT_EQ(at.top, ScreenHeightTwips() / 2 - 6450 / 2 - 200);
  EXPECT_EQ(at.left, ScreenWidthTwips() / 2 - 9615 / 2);
  p.windows.Unload("frmPlain");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace pave
