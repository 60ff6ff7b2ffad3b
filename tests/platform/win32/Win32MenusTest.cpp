// A window's main menu as a Win32 menu bar: the model's items, kept in step as the bar
// and its lists open, picked through the model.
#include <string>
#include <vector>

#include "Win32FaceFixture.h"
// Last: the Windows headers make macros of names the layer uses.
#include "platform/win32/Win32User.h"

namespace vexa::win32::testing {
namespace {

using Entries = std::vector<std::string>;

// Compares a form's Win32 menu bar with the model's menu, before and after the model changes. The
// fixture builds a File list (Save, a separator, a disabled Close) and a plain Help item, then
// sets the menu on the form before it is shown. Tests change the model while the window is up,
// open a list through OpenMenu and read the result with MenuEntries, whose texts carry "(checked)"
// or "(grayed)". Clicks are logged by the model's own handlers, so a pick counts only if it got
// that far.
class Win32MenusTest : public Win32FaceFixture {
 protected:
  Win32MenusTest() {
    form.SetBorderStyle(widgets::bsSingle);
    file = Add(*menu.Items(), "&File");
    save = Add(*file, "Save");
    Add(*file, "-");
    close = Add(*file, "Close");
    close->SetEnabled(false);
    help = Add(*menu.Items(), "Help");
    save->OnClick = [this](widgets::TObject*) { clicks.push_back("Save"); };
    help->OnClick = [this](widgets::TObject*) { clicks.push_back("Help"); };
    form.SetMenu(&menu);
  }

  // The form is the item's owner, while `parent` decides where it shows.
  widgets::TMenuItem* Add(widgets::TMenuItem& parent, const char* caption) {
    auto* added = new widgets::TMenuItem(&form);
    added->SetCaption(caption);
    parent.Add(added);
    return added;
  }

  HWND Shown() {
    form.Show();
    return static_cast<HWND>(WindowOf(form));
  }

  static SIZE ClientSize(HWND window) {
    RECT client{};
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
    GetClientRect(window, &client);
    return {client.right, client.bottom};
  }

  widgets::TMainMenu& menu = *new widgets::TMainMenu(&form);
  widgets::TMenuItem* file = nullptr;
  widgets::TMenuItem* save = nullptr;
  widgets::TMenuItem* close = nullptr;
  widgets::TMenuItem* help = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(Win32MenusTest, TheBarShowsTheTopLevelItemsAboveTheClientAreaOfTheDesignedSize) {
  auto& button = *widgets::Place<widgets::TButton>(&form, &form, "Button1", 0, 0, 75, 25);
  HWND window = Shown();
  ASSERT_NE(GetMenu(window), nullptr);
  EXPECT_EQ(MenuEntries(GetMenu(window)), (Entries{"&File", "Help"}));
  const SIZE client = ClientSize(window);
  EXPECT_EQ(client.cx, form.ClientWidth());
  EXPECT_EQ(client.cy, form.ClientHeight());
  // The controls sit in the client area, under the bar.
  POINT buttonAt{0, 0}, clientAt{0, 0};
  // Both origins are turned into screen coordinates to be comparable. The button sits at 0, 0, so
  // its top must meet the top of the client area.
  ClientToScreen(static_cast<HWND>(WindowOf(button)), &buttonAt);
  ClientToScreen(window, &clientAt);
  EXPECT_EQ(buttonAt.y, clientAt.y);

  // Without its bar the window would gain client height, so it has to shrink to keep the designed
  // size.
  form.SetMenu(nullptr);
  EXPECT_EQ(GetMenu(window), nullptr);
  EXPECT_EQ(ClientSize(window).cy, form.ClientHeight());
}

TEST_F(Win32MenusTest, AListOpensWithTheModelsItemsAsTheyAreThen) {
  HWND window = Shown();
  Add(*file, "Export");
  save->SetChecked(true);
  close->SetEnabled(true);
  HMENU list = OpenMenu(window, 0);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(MenuEntries(list), (Entries{"Save (checked)", "-", "Close", "Export"}));
  // An invisible item is left out of the list, so "Quit" does not appear below.
  Add(*file, "Quit")->SetVisible(false);
  close->SetEnabled(false);
  list = OpenMenu(window, 0);
  EXPECT_EQ(MenuEntries(list), (Entries{"Save (checked)", "-", "Close (grayed)", "Export"}));
}

TEST_F(Win32MenusTest, TheBarOpensWithTheTopLevelItemsAsTheyAreThen) {
  HWND window = Shown();
  help->SetCaption("About");
  file->SetEnabled(false);
  // Opened only to bring the bar up to date; the list itself is not looked at.
  OpenMenu(window, 0);
  EXPECT_EQ(MenuEntries(GetMenu(window)), (Entries{"&File (grayed)", "About"}));
  Add(*menu.Items(), "Window");
  OpenMenu(window, 0);
  EXPECT_EQ(MenuEntries(GetMenu(window)), (Entries{"&File (grayed)", "About", "Window"}));
  // Drawn again by program, the bar is made again too.
  help->SetCaption("Help");
  // No list is opened here: the repaint alone must bring the new caption to the bar.
  form.Repaint();
  EXPECT_EQ(MenuEntries(GetMenu(window)), (Entries{"&File (grayed)", "Help", "Window"}));
}

TEST_F(Win32MenusTest, PickingAnEntryClicksTheModelsItem) {
  HWND window = Shown();
  PickMenuEntry(window, OpenMenu(window, 0), 0);
  // Help has no list of its own, so it is picked from the bar, at position 1 after File.
  PickMenuEntry(window, GetMenu(window), 1);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Save", "Help"}));
}

TEST_F(Win32MenusTest, AnEntryWhoseItemIsGoneDoesNothing) {
  HWND window = Shown();
  HMENU list = OpenMenu(window, 0);
  // The id is read while the item still exists, because the command below must carry the one the
  // open list shows.
  const UINT saveId = GetMenuItemID(list, 0);
  delete save;  // by a timer while the list shows
  // Sends what Windows sends for a pick, with 0 in the high word for a menu. The id must find no
  // item now, and the next opening shows the list without Save.
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(saveId, 0), 0);
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(MenuEntries(OpenMenu(window, 0)), (Entries{"-", "Close (grayed)"}));
}

}  // namespace
}  // namespace vexa::win32::testing
