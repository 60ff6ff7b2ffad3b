/*
 * Exercises a report-style list through its model and through simulated input. The fixture builds
 * a window with a list of two columns and three rows and logs click events together with the row
 * selected at that moment. Tests that change rows or the selection by program expect an empty log,
 * while those that act as the user check the order of events. Row positions are computed from the
 * current order, so insertions and deletions shift them.
 */
#include <vector>

#include "WidgetsTestSupport.h"

namespace vexa::widgets::testing {
namespace {

class ListViewTest : public WidgetsTest {
 protected:
  ListViewTest() {
    list = Place<TListView>(form, "ecpM");
    list->SetViewStyle(vsReport);
    for (const char* caption : {"Name", "Price"}) list->Columns().Add()->SetCaption(caption);
    for (const char* name : {"Banner", "Film", "Vinyl"}) {
      // The caption fills column 0 and the sub-items follow it, so SubItems()[1] belongs to column
      // 2, for which the fixture adds no column header.
      TListItem* row = list->Items().Add();
      row->SetCaption(name);
      row->SubItems().Add("12");
      row->SubItems().Add("0.012");
    }
    list->OnClick = [this](TObject*) { events.push_back("click " + std::to_string(list->ItemIndex())); };
    list->OnDblClick = [this](TObject*) { events.push_back("dblclick " + std::to_string(list->ItemIndex())); };
  }

  TForm& form = *new TForm(nullptr);
  TListView* list;
  std::vector<std::string> events;
};

TEST_F(ListViewTest, ColumnsAndRows) {
  EXPECT_EQ(list->Columns().Count(), 2);
  EXPECT_EQ(list->Columns().Items(1)->Caption(), "Price");
  EXPECT_EQ(list->Columns().Items(0)->Width(), 50);
  EXPECT_THROW(list->Columns().Items(2), EListError);
  ASSERT_EQ(list->Items().Count(), 3);
  EXPECT_EQ(list->Items().Item(2)->Caption(), "Vinyl");
  EXPECT_EQ(list->Items()[1]->SubItems()[1], "0.012");
  EXPECT_EQ(list->Items().Item(1)->Index(), 1);
  EXPECT_EQ(list->Items().Item(0)->ImageIndex(), -1);
  list->Columns().Clear();
  EXPECT_EQ(list->Columns().Count(), 0);
}

TEST_F(ListViewTest, InsertingAndDeletingRows) {
  TListItem* film = list->Items().Item(1);
  TListItem* first = list->Items().Insert(0);
  first->SetCaption("Paper");
  // The pointer to the row stays valid while its index follows the insertion, from 1 to 2, and
  // comes back to 1 after the deletion.
  EXPECT_EQ(film->Index(), 2);
  list->Items().Delete(0);
  EXPECT_EQ(film->Index(), 1);
  // With three rows left, an insertion may use 0 to 3, where 3 appends, but a deletion only 0 to
  // 2.
  EXPECT_THROW(list->Items().Insert(4), EListError);
  EXPECT_THROW(list->Items().Delete(3), EListError);
}

TEST_F(ListViewTest, MovingARowUpByCopying) {
  // What the price editor does: copy the row before its predecessor, delete the original.
  const int row = 2;
  // The insertion at 1 pushes the original from 2 to 3, which is why the copy is read from, and
  // the deletion made at, row + 1.
  TListItem* copy = list->Items().Insert(row - 1);
  copy->Assign(*list->Items().Item(row + 1));
  list->Items().Delete(row + 1);
  copy->SetSelected(true);
  EXPECT_EQ(list->Items().Item(1)->Caption(), "Vinyl");
  EXPECT_EQ(list->Items().Item(1)->SubItems().All(), (std::vector<std::string>{"12", "0.012"}));
  EXPECT_EQ(list->Items().Item(2)->Caption(), "Film");
  EXPECT_EQ(list->Selected(), copy);
}

TEST_F(ListViewTest, OneRowIsSelectedAtATime) {
  EXPECT_EQ(list->Selected(), nullptr);
  EXPECT_EQ(list->ItemIndex(), -1);
  list->Items().Item(0)->SetSelected(true);
  list->Items().Item(2)->SetSelected(true);
  EXPECT_FALSE(list->Items().Item(0)->Selected());
  EXPECT_EQ(list->ItemIndex(), 2);
  // An index past the last row clears the selection and does not throw, unlike the row accessors.
  list->SetItemIndex(7);
  EXPECT_EQ(list->Selected(), nullptr);
  list->SetMultiSelect(true);
  list->Items().Item(0)->SetSelected(true);
  list->Items().Item(2)->SetSelected(true);
  // With several rows selected, the index is that of the first one. Deleting row 0 leaves the
  // other selected row, which slides from 2 to 1.
  EXPECT_EQ(list->ItemIndex(), 0);
  list->Items().Delete(0);
  EXPECT_EQ(list->ItemIndex(), 1);
  list->Items().Clear();
  EXPECT_EQ(list->Selected(), nullptr);
  EXPECT_TRUE(events.empty());
}

TEST_F(ListViewTest, ADoubleClickSelectsTheRowThenFiresItsEvents) {
  // The row is already selected when the first handler runs, so both log entries carry index 1 and
  // not the earlier -1.
  DblClick(*list, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"click 1", "dblclick 1"}));
  EXPECT_EQ(form.ActiveControl(), list);
  events.clear();
  DblClick(*list, -1);  // the empty space below the rows
  EXPECT_EQ(events, (std::vector<std::string>{"click -1", "dblclick -1"}));
  // Rows 0 to 2 exist and -1 stands for the empty space, so 3 is rejected by the driver.
  EXPECT_THROW(DblClick(*list, 3), EDriverError);
}

TEST_F(ListViewTest, RowHeightFollowsTheFontOrTheSmallImages) {
  EXPECT_EQ(list->RowHeight(), 14);
  TImageList images(nullptr);
  list->SetSmallImages(&images);
  EXPECT_EQ(list->RowHeight(), 17);
  const TRect second = list->ItemRect(1);
  EXPECT_EQ(second.Height(), 17);
  EXPECT_EQ(second.Top, 17 + 17);  // below the header and the first row
  // Index 3 is one past the last row and gives an empty rectangle where an exception might be
  // expected.
  EXPECT_EQ(list->ItemRect(3), TRect{});
}

TEST_F(ListViewTest, DefaultsOfTheReportList) {
  TListView fresh(nullptr);
  EXPECT_EQ(fresh.BevelWidth(), 1);
  EXPECT_EQ(fresh.ViewStyle(), vsIcon);
  EXPECT_TRUE(fresh.ColumnClick());
  EXPECT_FALSE(fresh.ReadOnly());
  EXPECT_FALSE(fresh.RowSelect());
}

TEST_F(ListViewTest, NavigationKeysMoveTheSelectionWithoutAClick) {
  for (int i = 3; i < 30; ++i) list->Items().Add()->SetCaption("row " + std::to_string(i));
  Focus(*list);
  // 150 pixels high, a header of 17 and rows of 14: (150 - 4 - 17) / 14 = 9 rows shown.
  struct Step {
    TKey key;
    int expected;
  };
  // The first VK_DOWN starts from no selection and lands on row 0. A page moves by 9 - 1 = 8, so 1
  // becomes 9 and 29 becomes 21, and VK_DOWN on the last row, 29, stays there.
  const Step steps[] = {{VK_DOWN, 0}, {VK_DOWN, 1}, {VK_NEXT, 9}, {VK_END, 29}, {VK_DOWN, 29},
                        {VK_PRIOR, 21}, {VK_UP, 20}, {VK_HOME, 0}};
  for (const Step& step : steps) {
    PressKeyDown(form, step.key);
    EXPECT_EQ(list->ItemIndex(), step.expected) << "key " << step.key;
  }
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace vexa::widgets::testing
