/*
 * Runs modal windows on Qt's event loop and checks how each wait ends: by a button, Escape, the
 * title bar, a timer, an exception or the file dialog. ShowModal and Execute block, so each test
 * arranges what will end the wait before making the call. The result is then read from the return
 * value and from the model's state.
 */
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <filesystem>

#include "QtTestSupport.h"
#include "tools/generate/GridForm.h"
#include "ui/VexaNumericEdit.h"

namespace vexa::qt::testing {
namespace {

class ModalTest : public QtFaceTest {
 protected:
  // Runs `user` on Qt's event loop once the modal window is waiting.
  template <class User>
  static void WhenShown(User user) {
    // A zero-delay timer fires only when an event loop runs, and the first to run is the modal
    // window's own. The callable may capture locals by reference, since the test is still inside
    // the blocking call then.
    QTimer::singleShot(0, user);
  }
};

TEST_F(ModalTest, AModalWindowWaitsOnQtsLoopUntilTheUserClicksOk) {
  auto& window = *new GridForm::TGridFm(nullptr);
  WhenShown([&] {
    QLineEdit& rows = WidgetOf<QLineEdit>(*window.GR);
    QTest::mouseClick(&rows, Qt::LeftButton, {}, QPoint(4, rows.height() / 2));
    // Selects the old number, so that typing "3" replaces it and does not add a digit to it.
    QTest::keyClick(&rows, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&rows, "3");
    QTest::mouseClick(&WidgetOf<QPushButton>(*window.Button2), Qt::LeftButton);
  });
  EXPECT_EQ(window.ShowModal(), widgets::mrOk);
  EXPECT_EQ(window.GR->Value(), 3);
  EXPECT_FALSE(WidgetOf<QWidget>(window).isVisible());
}

TEST_F(ModalTest, EscapeClosesAModalWindowWithCancel) {
  auto& window = *new GridForm::TGridFm(nullptr);
  WhenShown([&] { QTest::keyClick(&WidgetOf<QLineEdit>(*window.GW), Qt::Key_Escape); });
  EXPECT_EQ(window.ShowModal(), widgets::mrCancel);
}

TEST_F(ModalTest, ClosingByTheTitleBarAsksTheModel) {
  auto& window = *new GridForm::TGridFm(nullptr);
  WhenShown([&] { WidgetOf<QWidget>(window).close(); });
  EXPECT_EQ(window.ShowModal(), widgets::mrCancel);
}

TEST_F(ModalTest, TheModelsTimersRunWhileAModalWindowWaits) {
  auto& window = *new widgets::TForm(nullptr);
  auto* timer = new widgets::TTimer(&window);
  timer->SetInterval(5);
  int fired = 0;
  timer->OnTimer = [&](widgets::TObject*) {
    // Setting the result ends the wait on the third tick; a tick after that would make the count
    // below more than 3.
    if (++fired == 3) window.SetModalResult(widgets::mrOk);
  };
  EXPECT_EQ(window.ShowModal(), widgets::mrOk);
  EXPECT_EQ(fired, 3);
}

TEST_F(ModalTest, AnExceptionFromAHandlerLeavesTheModalLoopAndPassesOn) {
  auto& window = *new widgets::TForm(nullptr);
  auto* button = new widgets::TButton(&window);
  button->SetParent(&window);
  button->OnClick = [](widgets::TObject*) { throw std::runtime_error("handler failed"); };
  WhenShown([&] { QTest::mouseClick(&WidgetOf<QPushButton>(*button), Qt::LeftButton); });
  // The exception starts inside a Qt event, yet it must come out of ShowModal with its type kept
  // and the window hidden.
  EXPECT_THROW(window.ShowModal(), std::runtime_error);
  EXPECT_FALSE(window.Visible());
}

TEST_F(ModalTest, ASaveDialogAsksWithQtsFileDialog) {
  widgets::TSaveDialog dialog(nullptr);
  dialog.SetTitle("Save the report");
  dialog.SetFilter("CSV files|*.csv|All files|*.*");
  dialog.SetDefaultExt("csv");
  const std::string folder = ::testing::TempDir();
  QString title;
  QStringList filters;
  WhenShown([&] {
    auto* asked = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(asked, nullptr);
    title = asked->windowTitle();
    filters = asked->nameFilters();
    asked->selectFile(QString::fromStdString(folder + "report"));
    // QFileDialog declares accept() as protected, while QDialog has it public; the call through
    // the base still reaches the file dialog's override.
    static_cast<QDialog*>(asked)->accept();  // the user presses Save
  });
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(title, "Save the report");
  EXPECT_EQ(filters, (QStringList{"CSV files (*.csv)", "All files (*.*)"}));
  // The name was chosen as "report", so the extension comes from SetDefaultExt.
  EXPECT_EQ(std::filesystem::path(dialog.FileName()).filename(), "report.csv");
  WhenShown([&] { QApplication::activeModalWidget()->close(); });
  EXPECT_FALSE(dialog.Execute());  // cancelled: the name stays
  EXPECT_EQ(std::filesystem::path(dialog.FileName()).filename(), "report.csv");
}

}  // namespace
}  // namespace vexa::qt::testing
