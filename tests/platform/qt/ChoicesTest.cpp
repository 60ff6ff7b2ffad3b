#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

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
  QTest::keyClick(&units, Qt::Key_Escape);    // the list that opened closes again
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

}  // namespace
}  // namespace vexa::qt::testing
