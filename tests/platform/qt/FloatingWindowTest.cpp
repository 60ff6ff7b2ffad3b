/*
 * Checks how non-modal windows live on Qt's event loop: under a modal message, on Escape, and as
 * the last window of a running loop. Calls that block, such as the message box and the run loop,
 * get their user action from a zero-delay timer queued beforehand. A window closed here is also
 * released, so the checks after closing count the forms and do not touch the old reference.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "QtTestSupport.h"
#include "dialogs/VexaDialogs.h"
#include "tools/measure/LengthForm.h"
#include "ui/TranslateForm.h"

namespace vexa::qt::testing {
namespace {

class FloatingWindowTest : public QtFaceTest {
 protected:
  FloatingWindowTest() { TranslateForm::LoadCaptions(); }
};

TEST_F(FloatingWindowTest, AMessageDialogWaitsOverAFloatingWindowThatStaysOpen) {
  auto& length = *new LengthForm::TeLengthFm(nullptr);
  ShowActive(length);
  widgets::TForm* dialog = nullptr;
  bool dialogShownModally = false;
  QTimer::singleShot(0, [&] {
    dialog = widgets::Screen().ActiveForm();
    // With no dialog up, the active form would still be the measuring window.
    ASSERT_NE(dialog, &length);
    QWidget& window = WidgetOf<QWidget>(*dialog);
    dialogShownModally = window.isVisible() && window.isModal();
    EXPECT_EQ(WidgetOf<QLabel>(widgets::Find<widgets::TLabel>(*dialog, "Label1")).text(), "Select objects!");
    ASSERT_TRUE(face->SaveScreenshot(*dialog, ::testing::TempDir() + "TDialogFm.png"));
    // This click ends the wait in ShowMessage below; the pointer to the dialog is not used after
    // it.
    QTest::mouseClick(&WidgetOf<QPushButton>(widgets::Find<widgets::TButton>(*dialog, "Button1")), Qt::LeftButton);
  });
  VexaDialogs::ShowMessage("Select objects!");
  EXPECT_TRUE(dialogShownModally);
  EXPECT_TRUE(length.Visible());
  EXPECT_TRUE(WidgetOf<QWidget>(length).isVisible());
}

TEST_F(FloatingWindowTest, EscapeClosesAFloatingWindowAndFreesIt) {
  auto& length = *new LengthForm::TeLengthFm(nullptr);
  ShowActive(length);
  // Counted after the window is shown, so the expected drop of one is this window alone.
  const int windows = widgets::Screen().FormCount();
  QTest::keyClick(&WidgetOf<QWidget>(length), Qt::Key_Escape);
  EXPECT_EQ(widgets::Screen().FormCount(), windows - 1);  // released at once by the next messages
}

TEST_F(FloatingWindowTest, TheRunLoopEndsWhenTheLastWindowCloses) {
  auto& length = *new LengthForm::TeLengthFm(nullptr);
  length.Show();
  // Queued before the loop starts, since nothing after the loop call runs until the window has
  // closed.
  QTimer::singleShot(0, [&] { WidgetOf<QWidget>(length).close(); });
  face->RunWhileWindowsShown();
  EXPECT_EQ(widgets::Screen().FormCount(), 0);
}

}  // namespace
}  // namespace vexa::qt::testing
