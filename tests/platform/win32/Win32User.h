// A user at the Win32 windows of Vexa, for tests and test hosts: finds a window by its
// caption and a control by its model name (the "VexaName" property) or its text, and
// clicks, types, picks and reads them by sending the messages a user's clicks and keys
// send. It links no part of Vexa and works on the windows of another thread of the
// process, whose message loop answers (SendMessage), as a host drives the library's
// windows from a second thread.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <thread>
#include <vector>

namespace vexa::win32::testing {

// The visible top-level window of this process captioned `caption` (UTF-8), waiting up
// to `timeoutMs` for it to show; null when none did.
HWND WaitForWindow(const std::string& caption, int timeoutMs = 10000);
// The modal window of this process that waits for its user (shown, its handlers of
// being shown done), waiting up to `timeoutMs` for one; null when none did.
HWND WaitForModalWindow(int timeoutMs = 10000);
// The visible top-level window of this process that shows a form of the model class
// `className` (the "VexaClass" property), modal and waiting for its user when `modal`,
// waiting up to `timeoutMs` for it; null when none did.
HWND WaitForWindowOfClass(const std::string& className, bool modal, int timeoutMs = 10000);
// Whether the window is a modal window waiting for its user, as the face marks it.
bool IsModal(HWND window);
// The control on `window`, at any depth, whose model name is `nameOrText`, else whose
// text is it (without "&"); null when there is none.
HWND FindControl(HWND window, const std::string& nameOrText);
// The model name of a control, or "".
std::string NameOf(HWND control);
// The model class of the control a window shows, or "".
std::string ClassOf(HWND window);
// The window's text (WM_GETTEXT), UTF-8.
std::string TextOf(HWND window);

// A click on a button, check box or radio button (BM_CLICK).
void Click(HWND button);
// Selects the whole text of an edit and types `text` over it (EM_SETSEL, EM_REPLACESEL).
void TypeText(HWND edit, const std::string& text);
// Presses a character key in the focused edit (WM_CHAR), UTF-16 code unit.
void PressChar(HWND edit, wchar_t unit);
// Picks item `index` of a combo box as the user's choice in its list (CB_SETCURSEL, then
// CBN_SELCHANGE to its parent).
void ChooseItem(HWND comboBox, int index);
// Clicks the tab `index` of a tab control (TCM_SETCURSEL, then TCN_SELCHANGE).
void ChooseTab(HWND tabs, int index);
// Selects row `row` of a list view (LVM_SETITEMSTATE: the list tells its parent).
void SelectRow(HWND listView, int row);
// Double-clicks row `row` of a list view: selected, then NM_DBLCLK to its parent.
void DoubleClickRow(HWND listView, int row);
// The same on a thread of its own, returned to be joined: a double click that opens a
// modal window returns only when that window closes.
std::thread DoubleClickRowMeanwhile(HWND listView, int row);
// The number of rows of a list view, and the text of one cell (column 0: the caption).
int RowCount(HWND listView);
std::string CellText(HWND listView, int row, int column);
// The number of its columns, as its header shows them.
int ColumnCount(HWND listView);
// The caption of a list view's column as its header shows it.
std::string ColumnCaption(HWND listView, int column);
// Clicks item `index` of a list box `x` pixels from its left (WM_LBUTTONDOWN, WM_LBUTTONUP).
void ClickListItem(HWND listBox, int index, int x);
// The text of item `index` of a list box as it keeps it (LB_GETTEXT).
std::string ListItemText(HWND listBox, int index);
// The items of a tree view in its depth-first order, each its text after two spaces per
// level below the top; "> " before the selected one's.
std::vector<std::string> TreeItems(HWND treeView);
// The item at `position` in that order, or null.
HTREEITEM TreeItemAt(HWND treeView, int position);
// Selects that item as a click on it does (TVM_SELECTITEM: the tree tells its parent).
void SelectTreeItem(HWND treeView, int position);
// The entries of a menu or a menu bar as it shows them: the caption, "-" for a separator,
// with " (grayed)" and " (checked)" after it as it draws them.
std::vector<std::string> MenuEntries(HMENU menu);
// Opens the window's menu bar and then the list of its entry at `position` (WM_INITMENU,
// WM_INITMENUPOPUP), as a click on the bar does before the list shows; the list, or null.
HMENU OpenMenu(HWND window, int position);
// Picks the entry at `position` of a menu of the window (WM_COMMAND with its identifier).
void PickMenuEntry(HWND window, HMENU menu, int position);
// Closes the window by its title bar (WM_CLOSE).
void Close(HWND window);

}  // namespace vexa::win32::testing
