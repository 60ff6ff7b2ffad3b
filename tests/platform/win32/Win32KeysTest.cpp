// Keys and edit commands on real Win32 controls: the model acts once (with the events it
// fires) and the control shows where it went.
#include <string>
#include <vector>

#include "Win32FaceFixture.h"
// Last: the Windows headers make macros of names the layer uses.
#include "platform/win32/Win32User.h"

namespace vexa::win32::testing {
namespace {

// Drives list boxes, list views, combo boxes and edits through messages to their Win32 windows,
// then compares the model with what the control reports. A test places its control on the
// fixture's form, shows the form and only then takes the handle from WindowOf. SendMessageW
// returns once the window has handled the message, so the expectations can follow at once.
// Handlers log their events in local vectors, so a key acted on twice leaves an extra entry or
// skips an item.
class Win32KeysTest : public Win32FaceFixture {
 protected:
  // Focuses the control's window, as the user's click or Tab does, and presses `key`
  // there as the keyboard does (WM_KEYDOWN, WM_KEYUP).
  static void Press(HWND window, UINT key) {
    // The messages go straight to `window` and do not move the focus, so the tests call SetFocus
    // before pressing.
    SendMessageW(window, WM_KEYDOWN, key, 1);
    // The two top bits say that the key was down and is now released; the low word is the repeat
    // count, 1.
    SendMessageW(window, WM_KEYUP, key, 0xC0000001);
  }
};

TEST_F(Win32KeysTest, ArrowsMoveAListBoxsSelectionOncePerKey) {
  auto& list = *widgets::Place<widgets::TListBox>(&form, &form, "eaRegLB", 0, 0, 200, 97);
  for (int i = 0; i < 20; ++i) list.Items().Add("item " + std::to_string(i));
  std::vector<int> clicks;
  list.OnClick = [&](widgets::TObject*) { clicks.push_back(list.ItemIndex()); };
  form.Show();
  HWND shown = static_cast<HWND>(WindowOf(list));
  SetFocus(shown);
  ASSERT_EQ(form.ActiveControl(), &list);
  // With nothing selected at first, the first Down lands on 0 and the second on 1. Page Down adds
  // 6 to reach 7, End goes to 19, the last of 20 items, and Up ends on 18.
  for (const UINT key : {VK_DOWN, VK_DOWN, VK_NEXT, VK_END, VK_UP}) {
    Press(shown, key);
    EXPECT_EQ(SendMessageW(shown, LB_GETCURSEL, 0, 0), list.ItemIndex()) << "key " << key;
  }
  EXPECT_EQ(clicks, (std::vector<int>{0, 1, 1 + 6, 19, 18}));  // a page: the 7 rows shown, less one
}

TEST_F(Win32KeysTest, ArrowsMoveAListViewsSelectionOncePerKey) {
  auto& list = *widgets::Place<widgets::TListView>(&form, &form, "ListView1", 0, 0, 250, 150);
  list.SetViewStyle(widgets::vsReport);
  list.Columns().Add()->SetCaption("Name");
  for (int i = 0; i < 30; ++i) list.Items().Add()->SetCaption("row " + std::to_string(i));
  form.Show();
  HWND shown = static_cast<HWND>(WindowOf(list));
  SetFocus(shown);
  std::vector<int> moves;
  for (const UINT key : {VK_DOWN, VK_DOWN, VK_END, VK_UP, VK_HOME}) {
    Press(shown, key);
    moves.push_back(list.ItemIndex());
    // Starting from -1 searches from the first item, and the answer is -1 when nothing is
    // selected, the same as a model with no selection.
    EXPECT_EQ(SendMessageW(shown, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), list.ItemIndex())
        << "key " << key;
  }
  EXPECT_EQ(moves, (std::vector<int>{0, 1, 29, 28, 0}));
}

TEST_F(Win32KeysTest, ArrowsStepAComboBoxsItemsOnceInEitherStyle) {
  for (const widgets::TComboBoxStyle style : {widgets::csDropDown, widgets::csDropDownList}) {
    auto& box = *widgets::Place<widgets::TComboBox>(&form, &form, "ecUnits", 0, 0, 145, 21);
    box.SetStyle(style);
    box.Items().Assign(std::vector<std::string>{"mm", "M", "inch", "dm"});
    box.SetItemIndex(0);
    std::vector<std::string> events;
    box.OnChange = [&](widgets::TObject*) { events.push_back("change " + box.Text()); };
    form.Show();
    HWND shown = static_cast<HWND>(WindowOf(box));
    COMBOBOXINFO parts{};
    // GetComboBoxInfo fails unless the size is filled in first.
    parts.cbSize = sizeof(parts);
    GetComboBoxInfo(shown, &parts);
    // A csDropDown box has an edit inside it that takes the keyboard; a csDropDownList box takes
    // the keys itself.
    HWND keys = parts.hwndItem && style == widgets::csDropDown ? parts.hwndItem : shown;
    SetFocus(keys);
    // From index 0 the keys lead to 1, 2 and back to 1, that is M, inch, M, with one change event
    // for each step.
    for (const UINT key : {VK_DOWN, VK_DOWN, VK_UP}) Press(keys, key);
    EXPECT_EQ(box.ItemIndex(), 1) << style;
    EXPECT_EQ(SendMessageW(shown, CB_GETCURSEL, 0, 0), 1) << style;
    EXPECT_EQ(events, (std::vector<std::string>{"change M", "change inch", "change M"})) << style;
    form.Hide();
    // The handler refers to this pass's `events`, so the box must go before the pass ends. The
    // next pass then places a new box in the other style.
    delete &box;
  }
}

// The edit's own menu (Cut, Copy, Paste, Delete, Undo) sends these to the edit.
TEST_F(Win32KeysTest, TheEditsCommandsChangeTheModelsTextAndTheEditShowsIt) {
  const struct {
    UINT Message;
    const char* Text;
    const char* Clipboard;
  } cases[] = {
      {WM_CUT, "ac", "b"},
      {WM_COPY, "abc", "b"},
      {WM_CLEAR, "ac", "old"},
      {WM_PASTE, "aoldc", "old"},
      {WM_UNDO, "abc", "old"},  // the model keeps no undo: nothing changes
      {EM_UNDO, "abc", "old"},
  };
  auto& edit = *widgets::Place<widgets::TEdit>(&form, &form, "Edit1", 0, 0, 121, 21);
  form.Show();
  HWND shown = static_cast<HWND>(WindowOf(edit));
  for (const auto& [message, text, clipboard] : cases) {
    // Cases change the text, the clipboard and the selection, so the three are set again for each
    // one. Selecting from 1 to 2 marks "b": a cut leaves "ac", and pasting "old" over it gives
    // "aoldc".
    edit.SetText("abc");
    widgets::Clipboard().SetAsText("old");
    widgets::SelectText(edit, 1, 2);
    SendMessageW(shown, message, 0, 0);
    EXPECT_EQ(edit.Text(), text) << message;
    EXPECT_EQ(TextOf(shown), text) << message;
    EXPECT_EQ(widgets::Clipboard().AsText(), clipboard) << message;
  }
}

TEST_F(Win32KeysTest, AMouseDragSelectsFromWhereItStarted) {
  auto& edit = *widgets::Place<widgets::TEdit>(&form, &form, "Edit1", 0, 0, 121, 21);
  edit.SetText("abcdef");
  form.Show();
  HWND shown = static_cast<HWND>(WindowOf(edit));
  SetFocus(shown);
  // EM_POSFROMCHAR packs x in the low word and y in the high word, just as mouse messages expect
  // them, so the result is passed on unchanged.
  const auto at = [shown](int position) { return static_cast<LPARAM>(SendMessageW(shown, EM_POSFROMCHAR, position, 0)); };
  const struct {
    // The second drag runs backwards and must leave the anchor at 5 and the caret at 1. The model
    // is asked because EM_GETSEL gives only an ordered start and end, which would look the same
    // for both drags.
    int From, To;
  } drags[] = {{1, 5}, {5, 1}};
  for (const auto& [from, to] : drags) {
    SendMessageW(shown, WM_LBUTTONDOWN, MK_LBUTTON, at(from));
    SendMessageW(shown, WM_MOUSEMOVE, MK_LBUTTON, at(to));
    SendMessageW(shown, WM_LBUTTONUP, 0, at(to));
    EXPECT_EQ(edit.Anchor(), from) << from << " to " << to;
    EXPECT_EQ(edit.Caret(), to) << from << " to " << to;
  }
}

}  // namespace
}  // namespace vexa::win32::testing
