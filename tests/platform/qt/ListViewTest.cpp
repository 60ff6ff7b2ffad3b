/*
 * Compares a report-style list in the model with the Qt tree that shows it, in both directions.
 * The fixture builds two columns and three rows before the window is shown; the tests then change
 * the model and read the tree, or click in the tree and read the model's index and events. Tree
 * items are also compared by address, to tell an updated row from a rebuilt one.
 */
#include <QTreeWidget>

#include <vector>

#include "QtTestSupport.h"

namespace vexa::qt::testing {
namespace {

class ListViewTest : public QtFaceTest {
 protected:
  ListViewTest() {
    form.SetBounds(0, 0, 400, 300);
    list = new widgets::TListView(&form);
    list->SetName("ListView1");
    list->SetParent(&form);
    list->SetBounds(0, 0, 380, 260);
    list->SetViewStyle(widgets::vsReport);
    list->Columns().Add()->SetCaption("Object");
    list->Columns().Add()->SetCaption("Cost");
    for (int i = 0; i < 3; ++i) AddRow(i);
  }

  void AddRow(int i) {
    widgets::TListItem* row = list->Items().Add();
    row->SetCaption("object " + std::to_string(i));
    // The cost is ten times the row number, so row 2 shows "20".
    row->SubItems().Add(std::to_string(10 * i));
  }

  QTreeWidget& Tree() { return WidgetOf<QTreeWidget>(*list); }
  // Where row `row` of the real list is on screen.
  QPoint RowCentre(int row) { return Tree().visualItemRect(Tree().topLevelItem(row)).center(); }

  widgets::TForm& form = *new widgets::TForm(nullptr);
  widgets::TListView* list;
};

TEST_F(ListViewTest, RowsAndColumnsShowAsTheModelHasThem) {
  ShowActive(form);
  ASSERT_EQ(Tree().topLevelItemCount(), 3);
  EXPECT_EQ(Tree().headerItem()->text(1), "Cost");
  EXPECT_EQ(Tree().topLevelItem(2)->text(0), "object 2");
  EXPECT_EQ(Tree().topLevelItem(2)->text(1), "20");
  list->Columns().Add()->SetCaption("Area");  // a report filled again with more columns
  list->Items()[2]->SubItems().Add("0.5");
  // The window is already shown, so these checks cover changes made after the first display.
  EXPECT_EQ(Tree().headerItem()->text(2), "Area");
  EXPECT_EQ(Tree().topLevelItem(2)->text(2), "0.5");
}

TEST_F(ListViewTest, AChangedRowIsUpdatedWithoutRebuildingTheOthers) {
  // The fixture made rows 0 to 2, so this brings the list to 10000 rows, the last at index 9999.
  for (int i = 3; i < 10000; ++i) AddRow(i);
  ShowActive(form);
  QTreeWidgetItem* first = Tree().topLevelItem(0);
  QTreeWidgetItem* last = Tree().topLevelItem(9999);
  list->Items()[5000]->SubItems().SetStrings(0, "re-priced");
  list->Items().Delete(1);
  AddRow(10000);
  EXPECT_EQ(Tree().topLevelItem(0), first);  // the same rows, not new ones
  // Deleting row 1 moves the later rows up by one: 9999 becomes 9998, the re-priced 5000 becomes
  // 4999, and "object 2" lands on index 1. The added row brings the count back to 10000.
  EXPECT_EQ(Tree().topLevelItem(9998), last);
  EXPECT_EQ(Tree().topLevelItem(4999)->text(1), "re-priced");
  EXPECT_EQ(Tree().topLevelItem(1)->text(0), "object 2");
  EXPECT_EQ(Tree().topLevelItemCount(), 10000);
  EXPECT_EQ(Tree().topLevelItem(9999)->text(0), "object 10000");
}

TEST_F(ListViewTest, ClickingAndDoubleClickingARowReachTheModel) {
  std::vector<std::string> events;
  list->OnClick = [&](widgets::TObject*) { events.push_back("click " + std::to_string(list->ItemIndex())); };
  list->OnDblClick = [&](widgets::TObject*) { events.push_back("dblclick " + std::to_string(list->ItemIndex())); };
  ShowActive(form);
  QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, RowCentre(1));
  EXPECT_EQ(list->ItemIndex(), 1);
  events.clear();
  // A double click as the platform delivers it: a click, then the second press.
  QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, RowCentre(2));
  QTest::mouseDClick(Tree().viewport(), Qt::LeftButton, {}, RowCentre(2));
  ASSERT_FALSE(events.empty());
  // Only the first and last events are fixed; whether a second click is reported between them is
  // left open.
  EXPECT_EQ(events.front(), "click 2");
  EXPECT_EQ(events.back(), "dblclick 2");
  EXPECT_EQ(Tree().currentItem(), Tree().topLevelItem(2));
  events.clear();
  // Three rows do not fill the list, so a point 5 pixels above the bottom edge hits no row. The
  // events still fire, now with index -1, although row 2 was selected before.
  QTest::mouseDClick(Tree().viewport(), Qt::LeftButton, {}, QPoint(10, Tree().viewport()->height() - 5));
  EXPECT_EQ(events, (std::vector<std::string>{"click -1", "dblclick -1"}));  // below the rows
}

TEST_F(ListViewTest, ASelectionByProgramShows) {
  ShowActive(form);
  list->SetItemIndex(2);
  EXPECT_EQ(Tree().currentItem(), Tree().topLevelItem(2));
  list->SetItemIndex(-1);
  EXPECT_TRUE(Tree().selectedItems().isEmpty());
}

}  // namespace
}  // namespace vexa::qt::testing
