// The navigation keys on real lists and combo boxes: the model moves the selection (once,
// with the events it fires) and the widget shows where it went.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

#include <string>
#include <vector>

#include "QtTestSupport.h"

namespace vexa::qt::testing {
namespace {

class KeyboardListsTest : public QtFaceTest {
 protected:
  KeyboardListsTest() { form.SetBounds(0, 0, 320, 240); }

  // Tabs into the widget, as the user does before pressing keys.
  void TabInto(QWidget& widget) {
    // Pending events are delivered before returning, so the focus change has been handled when the
    // first key arrives.
    widget.setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
  }

  widgets::TForm& form = *new widgets::TForm(nullptr);
};

TEST_F(KeyboardListsTest, AListBoxMovesItsSelectionOncePerKey) {
  auto& list = *widgets::Place<widgets::TListBox>(&form, &form, "eaRegLB", 0, 0, 200, 97);
  for (int i = 0; i < 20; ++i) list.Items().Add("item " + std::to_string(i));
  std::vector<int> clicks;
  list.OnClick = [&](widgets::TObject*) { clicks.push_back(list.ItemIndex()); };
  ShowActive(form);
  QListWidget& shown = WidgetOf<QListWidget>(list);
  TabInto(shown);
  ASSERT_EQ(form.ActiveControl(), &list);
  // Nothing is selected at the start, so the first Down has to land on row 0 and not on row 1.
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Up}) {
    QTest::keyClick(&shown, key);
    EXPECT_EQ(shown.currentRow(), list.ItemIndex()) << "key " << key;
  }
  // One entry per key: Down gives 0, Down gives 1, Page Down moves 6 rows in this 97-pixel-high
  // list and gives 7, End gives 19, the last of 20 items, and Up gives 18. If widget and model
  // both acted on a key, there would be an extra entry or a skipped row.
  EXPECT_EQ(clicks, (std::vector<int>{0, 1, 1 + 6, 19, 18}));
}

TEST_F(KeyboardListsTest, SpaceTogglesACheckListsItemOnce) {
  auto& list = *widgets::Place<widgets::TCheckListBox>(&form, &form, "clbPrices", 0, 0, 200, 100);
  list.Items().Add("Film");
  list.Items().Add("Paper");
  int checkClicks = 0;
  list.OnClickCheck = [&](widgets::TObject*) { ++checkClicks; };
  ShowActive(form);
  QListWidget& shown = WidgetOf<QListWidget>(list);
  TabInto(shown);
  // Space acts on the current item, so Down first makes "Film" current.
  QTest::keyClick(&shown, Qt::Key_Down);
  QTest::keyClick(&shown, Qt::Key_Space);
  // A key handled twice would check the item and uncheck it again, and the click count would be 2.
  EXPECT_TRUE(list.Checked(0));
  EXPECT_EQ(checkClicks, 1);
  EXPECT_EQ(shown.item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(shown.item(1)->checkState(), Qt::Unchecked);
}

TEST_F(KeyboardListsTest, AListViewMovesItsSelectionWithoutAClick) {
  auto& list = *widgets::Place<widgets::TListView>(&form, &form, "ListView1", 0, 0, 250, 150);
  list.SetViewStyle(widgets::vsReport);
  list.Columns().Add()->SetCaption("Name");
  for (int i = 0; i < 30; ++i) list.Items().Add()->SetCaption("row " + std::to_string(i));
  int clicks = 0;
  list.OnClick = [&](widgets::TObject*) { ++clicks; };
  ShowActive(form);
  QTreeWidget& shown = WidgetOf<QTreeWidget>(list);
  TabInto(shown);
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Home}) {
    QTest::keyClick(&shown, key);
    // Only the agreement of widget and model is checked here, so the distance of a Page Down does
    // not matter; End below is checked against the absolute row 29.
    EXPECT_EQ(shown.indexOfTopLevelItem(shown.currentItem()), list.ItemIndex()) << "key " << key;
  }
  QTest::keyClick(&shown, Qt::Key_End);
  EXPECT_EQ(list.ItemIndex(), 29);
  EXPECT_EQ(shown.indexOfTopLevelItem(shown.currentItem()), 29);
  // Unlike the list box above, a list view moved by keys must fire no OnClick.
  EXPECT_EQ(clicks, 0);
}

TEST_F(KeyboardListsTest, ArrowsStepAComboBoxsItemsOnceInEitherStyle) {
  for (const widgets::TComboBoxStyle style : {widgets::csDropDown, widgets::csDropDownList}) {
    auto& box = *widgets::Place<widgets::TComboBox>(&form, &form, "ecUnits", 0, 0, 145, 21);
    box.SetStyle(style);
    box.Items().Assign(std::vector<std::string>{"mm", "M", "inch", "dm"});
    box.SetItemIndex(0);
    std::vector<std::string> events;
    box.OnClick = [&](widgets::TObject*) { events.push_back("click " + box.Text()); };
    box.OnChange = [&](widgets::TObject*) { events.push_back("change " + box.Text()); };
    ShowActive(form);
    QComboBox& shown = WidgetOf<QComboBox>(box);
    // An editable combo box takes its keys in the inner line edit. The drop-down list style has
    // none, so the keys go to the combo box itself.
    QWidget& keys = shown.lineEdit() ? static_cast<QWidget&>(*shown.lineEdit()) : shown;
    TabInto(keys);
    QTest::keyClick(&keys, Qt::Key_Down);
    QTest::keyClick(&keys, Qt::Key_Down);
    QTest::keyClick(&keys, Qt::Key_Up);
    EXPECT_EQ(box.ItemIndex(), 1) << style;
    EXPECT_EQ(shown.currentIndex(), 1) << style;
    EXPECT_EQ(shown.currentText(), "M") << style;
    // From "mm" at index 0 the keys lead to "M", "inch" and back to "M". Each step fires the click
    // before the change, and both handlers already see the new text.
    EXPECT_EQ(events, (std::vector<std::string>{"click M", "change M", "click inch", "change inch", "click M",
                                                "change M"}))
        << style;
    // The box is deleted while `events` still exists, because its handlers hold a reference to
    // that vector. Hiding the form lets the next style start with a fresh box and a new showing.
    form.Hide();
    delete &box;
  }
}

}  // namespace
}  // namespace vexa::qt::testing
