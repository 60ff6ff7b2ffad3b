/*
 * Drives the line edits of a grid window with Qt mouse and key events and checks both sides of
 * each field: the text, selection and caret that Qt shows, and those the model holds. The fixture
 * shows and activates the window first, so that a field can take the keyboard focus. The window
 * starts with 10 in GC and 50 in GW, and the expected figures follow from these.
 */
#include <QLineEdit>

#include "QtTestSupport.h"
#include "tools/generate/GridForm.h"
#include "ui/VexaNumericEdit.h"

namespace vexa::qt::testing {
namespace {

class TextFieldTest : public QtFaceTest {
 protected:
  // The window lives on the heap and is held by reference; it is left to the DestroyAllForms call
  // in the base destructor, which runs while the face still exists.
  TextFieldTest() : window(*new GridForm::TGridFm(nullptr)) { ShowActive(window); }

  // Clicks into the field as a user does, at the given x (the text starts near 4).
  QLineEdit& ClickInto(VexaNumericEdit::TVexaNumericEdit& field, int x = 4) {
    QLineEdit& line = WidgetOf<QLineEdit>(field);
    QTest::mouseClick(&line, Qt::LeftButton, {}, QPoint(x, line.height() / 2));
    return line;
  }

  GridForm::TGridFm& window;
};

TEST_F(TextFieldTest, SelectAllThenTypeReplacesTheNumber) {
  QLineEdit& columns = ClickInto(*window.GC);
  EXPECT_EQ(window.ActiveControl(), window.GC);
  QTest::keyClick(&columns, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(window.GC->SelLength(), 2);  // "10", as Qt shows it
  EXPECT_EQ(columns.selectedText(), "10");
  QTest::keyClicks(&columns, "3");
  EXPECT_EQ(window.GC->Value(), 3);
  EXPECT_EQ(columns.text(), "3");
}

TEST_F(TextFieldTest, TypingAfterADoubleClickReplacesTheWordShown) {
  QLineEdit& width = WidgetOf<QLineEdit>(*window.GW);
  ASSERT_EQ(width.text(), "50");
  QTest::mouseDClick(&width, Qt::LeftButton, {}, QPoint(6, width.height() / 2));
  EXPECT_EQ(width.selectedText(), "50");
  EXPECT_EQ(window.GW->SelText(), "50");
  QTest::keyClicks(&width, "5");
  EXPECT_EQ(window.GW->Value(), 5);  // not 505 nor 53
  EXPECT_EQ(width.text(), "5");
}

TEST_F(TextFieldTest, DeleteBackspaceAndTheCaretKeysEditAsTheModelDoes) {
  QLineEdit& columns = ClickInto(*window.GC);
  // Home puts the caret before "10", so Delete leaves "0", a "7" typed there makes "70", and
  // Backspace from the end leaves "7".
  QTest::keyClick(&columns, Qt::Key_Home);
  QTest::keyClick(&columns, Qt::Key_Delete);
  EXPECT_EQ(window.GC->Text(), "0");
  QTest::keyClicks(&columns, "7");
  EXPECT_EQ(window.GC->Value(), 70);
  QTest::keyClick(&columns, Qt::Key_End);
  QTest::keyClick(&columns, Qt::Key_Backspace);
  EXPECT_EQ(window.GC->Value(), 7);
  QTest::keyClick(&columns, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(columns.selectedText(), "7");
  EXPECT_EQ(window.GC->SelLength(), 1);
  EXPECT_EQ(columns.text(), QString::fromStdString(window.GC->Text()));
  EXPECT_EQ(columns.cursorPosition(), window.GC->Caret());
}

TEST_F(TextFieldTest, TheNumericFieldStillFiltersWhatIsTyped) {
  QLineEdit& columns = ClickInto(*window.GC);
  QTest::keyClick(&columns, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(&columns, "1a.-2");  // an integer field: no letters, no separator, "-" only once
  EXPECT_EQ(window.GC->Text(), "1-2");
  EXPECT_EQ(columns.text(), "1-2");
  EXPECT_EQ(window.GC->Value(), 1);  // "1-2" is no number: the value stays that of "1"
}

TEST_F(TextFieldTest, ADragSelectionFromTheRightReplacesWhatIsSelected) {
  QLineEdit& width = WidgetOf<QLineEdit>(*window.GW);
  // Focus is given without a click, because a click would place a caret of its own.
  width.setFocus(Qt::MouseFocusReason);
  // Start 2 with length -1 covers the characters from 1 to 2 and leaves the caret at the left end,
  // 1. Typing "8" then replaces only the "0", which turns 50 into 58.
  width.setSelection(2, -1);  // as a drag from after "50" leftwards to between the digits
  EXPECT_EQ(window.GW->SelText(), "0");
  EXPECT_EQ(window.GW->Caret(), 1);
  QTest::keyClicks(&width, "8");
  EXPECT_EQ(window.GW->Value(), 58);
}

}  // namespace
}  // namespace vexa::qt::testing
