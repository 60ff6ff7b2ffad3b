// Tree views and check lists as Win32 controls: what the user picks, checks and selects
// goes to the model, and the model's later changes show one by one.
#include <string>
#include <vector>

#include "Win32FaceFixture.h"
// Last: the Windows headers make macros of names the layer uses.
#include "platform/win32/Win32User.h"

namespace vexa::win32::testing {
namespace {

using Lines = std::vector<std::string>;

// Checks tree views and check lists in both directions, from the control to the model and back.
// Both fixtures fill the model before Shown() shows the form, so a test can tell the first display
// from later changes that must reach an existing control. Events are logged or counted, which
// separates the user's actions from the program's. The expected tree lines indent two spaces for
// each level and put "> " before the selected node.
class Win32TreeTest : public Win32FaceFixture {
 protected:
  Win32TreeTest() {
    windows = nodes.Add(nullptr, "Windows");
    grid = nodes.AddChild(windows, "TGridFm");
    nodes.AddChild(grid, "GC");
    messages = nodes.Add(nullptr, "Messages");
    // Both handlers read the selection while the event fires, so the log also proves that the
    // model had already moved by then.
    tree.OnChange = [this](widgets::TObject*) { events.push_back("change " + Text(tree.Selected())); };
    tree.OnClick = [this](widgets::TObject*) { events.push_back("click " + Text(tree.Selected())); };
  }

  // A cleared selection has no node and is logged as "none".
  static std::string Text(const widgets::TTreeNode* node) { return node ? node->Text() : "none"; }

  HWND Shown() {
    form.Show();
    return static_cast<HWND>(WindowOf(tree));
  }

  // `nodes` is initialised from `tree`, so `tree` must stay declared above it.
  widgets::TTreeView& tree = *widgets::Place<widgets::TTreeView>(&form, &form, "TreeView1", 0, 0, 200, 150);
  widgets::TTreeNodes& nodes = tree.Items();
  widgets::TTreeNode* windows = nullptr;
  widgets::TTreeNode* grid = nullptr;
  widgets::TTreeNode* messages = nullptr;
  std::vector<std::string> events;
};

TEST_F(Win32TreeTest, ShowsTheNodesUnderTheirParentsAndTheModelsSelection) {
  tree.SetSelected(grid);
  // Drops whatever the selection made before showing has logged; the last check is about events
  // from here on.
  events.clear();
  HWND shown = Shown();
  EXPECT_EQ(TreeItems(shown), (Lines{"Windows", "  > TGridFm", "    GC", "Messages"}));
  tree.SetSelected(messages);
  EXPECT_EQ(TreeItems(shown), (Lines{"Windows", "  TGridFm", "    GC", "> Messages"}));
  tree.SetSelected(nullptr);
  EXPECT_EQ(TreeItems(shown), (Lines{"Windows", "  TGridFm", "    GC", "Messages"}));
  // The model's own events only: the face's selecting is not the user's.
  EXPECT_EQ(events, (Lines{"change Messages", "change none"}));
}

TEST_F(Win32TreeTest, TheUsersSelectionGoesToTheModelWithItsEvents) {
  HWND shown = Shown();
  // Positions count the lines from the top, children included: Windows 0, TGridFm 1, GC 2,
  // Messages 3.
  SelectTreeItem(shown, 2);
  EXPECT_EQ(tree.Selected(), grid->Item(0));
  EXPECT_EQ(form.ActiveControl(), &tree);
  SelectTreeItem(shown, 3);
  EXPECT_EQ(tree.Selected(), messages);
  EXPECT_EQ(events, (Lines{"change GC", "click GC", "change Messages", "click Messages"}));
  EXPECT_EQ(TreeItems(shown), (Lines{"Windows", "  TGridFm", "    GC", "> Messages"}));
}

TEST_F(Win32TreeTest, FollowsNodesAddedDeletedAndRenamedOneByOne) {
  HWND shown = Shown();
  // Kept to compare at the end: the handle of "Windows" stays the same only if its item was never
  // made again.
  const HTREEITEM firstShown = TreeItemAt(shown, 0);
  tree.SetSelected(grid->Item(0));
  nodes.AddChild(windows, "TAlignFm");
  nodes.AddChild(messages, "Empty selection");
  nodes.Add(nullptr, "Hints");
  messages->SetText("Texts");
  EXPECT_EQ(TreeItems(shown),
            (Lines{"Windows", "  TGridFm", "    > GC", "  TAlignFm", "Texts", "  Empty selection", "Hints"}));
  nodes.Delete(grid);  // with the selected node below it
  EXPECT_EQ(tree.Selected(), nullptr);
  EXPECT_EQ(TreeItems(shown), (Lines{"Windows", "  TAlignFm", "Texts", "  Empty selection", "Hints"}));
  EXPECT_EQ(TreeItemAt(shown, 0), firstShown) << "only what changed is made again";
  // An emptied tree must lose its old items and still accept a new first node.
  nodes.Clear();
  nodes.Add(nullptr, "Again");
  EXPECT_EQ(TreeItems(shown), (Lines{"Again"}));
}

// The three items start in different states: Film unchecked, Paper checked, Plastic disabled. The
// handler is set after the constructor's own SetChecked, so `checkClicks` starts from 0 for the
// test.
class Win32CheckListTest : public Win32FaceFixture {
 protected:
  Win32CheckListTest() {
    list.Items().Add("Film");
    list.Items().Add("Paper");
    list.Items().Add("Plastic");
    list.SetChecked(1, true);
    list.SetItemEnabled(2, false);
    list.OnClickCheck = [this](widgets::TObject*) { ++checkClicks; };
  }

  HWND Shown() {
    form.Show();
    return static_cast<HWND>(WindowOf(list));
  }

  // Whether the check box of item `index` shows a check mark: dark pixels inside it,
  // where an empty box is white. The box sits at the item's left, 13 pixels square.
  static bool ShowsMark(HWND shown, int index) {
    // Paints what is pending first, since GetPixel reads what is already on the screen.
    UpdateWindow(shown);
    RECT row{};
    SendMessageW(shown, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&row));
    // The box starts 2 pixels in and is centred in the row: in a row 17 high it begins (17 - 13) /
    // 2 = 2 pixels down.
    const int left = row.left + 2, top = row.top + (row.bottom - row.top - 13) / 2;
    HDC context = GetDC(shown);
    int dark = 0;
    // Leaving out 3 pixels on each side keeps the box's frame out of the count; 7 by 7 pixels
    // remain.
    for (int y = top + 3; y < top + 13 - 3; ++y) {
      for (int x = left + 3; x < left + 13 - 3; ++x) {
        const COLORREF pixel = GetPixel(context, x, y);
        // Dark means that the three channels average below 96: black sums to 0, white to 765, and
        // the limit is 288.
        if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 3 * 96) ++dark;
      }
    }
    ReleaseDC(shown, context);
    return dark > 0;
  }

  // Distances from the item's left edge: the box covers 2 to 14, so 8 hits it and 40 is well past
  // it.
  static constexpr int kOnTheBox = 8;
  static constexpr int kOnTheText = 40;

  widgets::TCheckListBox& list = *widgets::Place<widgets::TCheckListBox>(&form, &form, "clbPrices", 0, 0, 200, 100);
  int checkClicks = 0;
};

TEST_F(Win32CheckListTest, DrawsACheckBoxBeforeEachItemsText) {
  HWND shown = Shown();
  EXPECT_TRUE(GetWindowLongPtrW(shown, GWL_STYLE) & LBS_OWNERDRAWFIXED);
  EXPECT_EQ(ListItemText(shown, 1), "Paper");
  EXPECT_FALSE(ShowsMark(shown, 0));
  EXPECT_TRUE(ShowsMark(shown, 1));
  // Changed after the list is shown, so both rows must be drawn again, one gaining its mark and
  // the other losing it.
  list.SetChecked(0, true);
  list.SetChecked(1, false);
  EXPECT_TRUE(ShowsMark(shown, 0));
  EXPECT_FALSE(ShowsMark(shown, 1));
}

TEST_F(Win32CheckListTest, AClickOnTheBoxTogglesAndOnTheTextSelects) {
  HWND shown = Shown();
  ClickListItem(shown, 0, kOnTheBox);
  EXPECT_TRUE(list.Checked(0));
  EXPECT_EQ(list.ItemIndex(), 0);
  EXPECT_EQ(checkClicks, 1);
  EXPECT_TRUE(ShowsMark(shown, 0));
  ClickListItem(shown, 1, kOnTheText);
  EXPECT_EQ(list.ItemIndex(), 1);
  // Paper was checked from the start, and a click on its text must leave that alone.
  EXPECT_TRUE(list.Checked(1));
  ClickListItem(shown, 2, kOnTheBox);  // disabled: selected, never toggled
  EXPECT_FALSE(list.Checked(2));
  EXPECT_EQ(checkClicks, 1);
  EXPECT_EQ(form.ActiveControl(), &list);
}

TEST_F(Win32CheckListTest, SpaceTogglesTheSelectedItemOnce) {
  HWND shown = Shown();
  ClickListItem(shown, 1, kOnTheText);
  // Paper starts checked, so one toggle clears it; a second for the same key would check it again
  // and make the count 2.
  PressChar(shown, L' ');
  EXPECT_FALSE(list.Checked(1));
  EXPECT_EQ(checkClicks, 1);
  EXPECT_FALSE(ShowsMark(shown, 1));
  EXPECT_EQ(SendMessageW(shown, LB_GETCURSEL, 0, 0), 1);
}

TEST_F(Win32CheckListTest, ItemsAddedAndDeletedByProgramKeepTheirChecks) {
  HWND shown = Shown();
  // Inserting at 0 moves Paper from 1 to 2, and its check must move along; deleting Vinyl below
  // brings it back to 1.
  list.Items().Insert(0, "Vinyl");
  list.Items().Add("Foil");
  ASSERT_EQ(SendMessageW(shown, LB_GETCOUNT, 0, 0), 5);
  EXPECT_EQ(ListItemText(shown, 0), "Vinyl");
  EXPECT_EQ(ListItemText(shown, 4), "Foil");
  EXPECT_TRUE(ShowsMark(shown, 2));  // Paper
  list.Items().Delete(0);
  EXPECT_EQ(ListItemText(shown, 0), "Film");
  EXPECT_TRUE(ShowsMark(shown, 1));
  list.Items().Clear();
  EXPECT_EQ(SendMessageW(shown, LB_GETCOUNT, 0, 0), 0);
}

}  // namespace
}  // namespace vexa::win32::testing
