#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <vector>

#include "QtTestSupport.h"
#include "tools/generate/GridForm.h"
#include "tools/generate/LapshaFm.h"
#include "ui/VexaNumericEdit.h"

namespace vexa::qt::testing {
namespace {

using ChoicesTest = QtFaceTest;

TEST_F(ChoicesTest, AComboBoxChoiceReachesTheWindowsHandler) {
  auto& window = *new GridForm::TGridFm(nullptr);
  ShowActive(window);
  QComboBox& units = WidgetOf<QComboBox>(*window.egUnits);
  ASSERT_EQ(units.count(), 3);
  QTest::mouseClick(&units, Qt::LeftButton);  // focus, as the user's first click
  QWidget* list = QApplication::activePopupWidget();
  ASSERT_NE(list, nullptr);
  QTest::keyClick(list, Qt::Key_Escape);  // the list that opened closes again
  QTest::keyClick(&units, Qt::Key_Down);      // "M"
  EXPECT_EQ(window.egUnits->ItemIndex(), 1);
  EXPECT_EQ(units.currentIndex(), 1);
  // The unit handler shows the cell sizes in metres, and the widget shows what it wrote.
  EXPECT_EQ(window.GW->Koef(), 0.001);
  EXPECT_EQ(WidgetOf<QLineEdit>(*window.GW).text(), QString::fromStdString(window.GW->Text()));
}

TEST_F(ChoicesTest, ARadioGroupIsTheModelsAndEnablesItsFields) {
  auto& window = *new LapshaFm::TLapshFm(nullptr);
  ShowActive(window);
  QRadioButton& count = WidgetOf<QRadioButton>(*window.Label3);
  QRadioButton& fill = WidgetOf<QRadioButton>(*window.Label5);
  ASSERT_TRUE(count.isChecked());
  QTest::mouseClick(&fill, Qt::LeftButton);
  EXPECT_TRUE(window.Label5->Checked());
  EXPECT_FALSE(window.Label3->Checked());
  EXPECT_TRUE(fill.isChecked());
  EXPECT_FALSE(count.isChecked());
  EXPECT_FALSE(WidgetOf<QLineEdit>(*window.LC).isEnabled());  // the handler's change shows
  QTest::mouseClick(&fill, Qt::LeftButton);  // a checked radio button stays checked
  EXPECT_TRUE(fill.isChecked());
  EXPECT_TRUE(window.Label5->Checked());
}

TEST_F(ChoicesTest, TypingIntoAnEditableComboBoxIsTheModelsText) {
  auto& form = *new widgets::TForm(nullptr);
  form.SetBounds(0, 0, 200, 100);
  auto& units = *widgets::Place<widgets::TComboBox>(&form, &form, "ecUnits", 8, 8, 120, 21);
  units.Items().Assign(std::vector<std::string>{"mm", "M", "inch"});
  int changes = 0;
  units.OnChange = [&](widgets::TObject*) { ++changes; };
  ShowActive(form);
  QLineEdit* line = WidgetOf<QComboBox>(units).lineEdit();
  ASSERT_NE(line, nullptr);
  QTest::mouseClick(line, Qt::LeftButton);
  QTest::keyClicks(line, "inch");
  EXPECT_EQ(units.Text(), "inch");
  EXPECT_EQ(units.ItemIndex(), 2);  // the typed text names an item
  EXPECT_EQ(changes, 4);
  QTest::keyClick(line, Qt::Key_Backspace);
  EXPECT_EQ(line->text(), "inc");
  EXPECT_EQ(units.ItemIndex(), -1);
}

TEST_F(ChoicesTest, TabMovesTheFocusAndTheLeftFieldShowsItsValue) {
  auto& window = *new GridForm::TGridFm(nullptr);
  ShowActive(window);
  QLineEdit& width = WidgetOf<QLineEdit>(*window.GW);
  QTest::mouseClick(&width, Qt::LeftButton, {}, QPoint(4, width.height() / 2));
  QTest::keyClick(&width, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(&width, "0");  // below the minimum of 1: kept as typed until the field is left
  EXPECT_EQ(width.text(), "0");
  QTest::keyClick(&width, Qt::Key_Tab);
  EXPECT_EQ(window.ActiveControl(), window.GH);
  EXPECT_EQ(window.GW->Value(), 1);
  EXPECT_EQ(width.text(), "1");
}

}  // namespace
}  // namespace vexa::qt::testing
