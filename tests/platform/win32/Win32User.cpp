/*
 * Finds windows and controls by enumeration, then acts on them or reads them mostly through
 * SendMessage, which returns only once the receiving window has handled the message. That lets
 * buffers, search records and notification headers live in the caller's frame, and their addresses
 * are valid to the receiver because the windows belong to this process. Text is UTF-8 for callers
 * and UTF-16 towards Windows. Where a control message changes a selection without telling the
 * parent, the code sends that notification itself, after the change, so that a handler reads the
 * new state.
 */
#include "platform/win32/Win32User.h"

#include <commctrl.h>

#include <vector>

namespace vexa::win32::testing {

namespace {

// The first call only measures, the second fills a string of that size. Passing the byte count
// keeps the terminator out of the length; empty input gives 0 and so an empty result.
std::wstring Wide(const std::string& utf8) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

std::string Narrow(const std::wstring& wide) {
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), length, nullptr, nullptr);
  return utf8;
}

// Drops the "&" that marks a shortcut letter and keeps the character after it: "&Save" gives
// "Save", "A && B" gives "A & B". An "&" at the very end has nothing to mark and stays.
std::string WithoutShortcutMarks(const std::string& caption) {
  std::string shown;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

struct TSearch {
  std::string Wanted;
  bool ByName;
  HWND Found = nullptr;
};

BOOL CALLBACK MatchControl(HWND control, LPARAM data) {
  auto& search = *reinterpret_cast<TSearch*>(data);
  const bool match = search.ByName ? NameOf(control) == search.Wanted
                                   : WithoutShortcutMarks(TextOf(control)) == WithoutShortcutMarks(search.Wanted);
  if (!match) return TRUE;
  search.Found = control;
  return FALSE;
}

struct TWindowSearch {
  std::wstring Caption;
  bool Modal = false;  // any modal window, whatever its caption
  std::string ClassName;  // when set: a window of this model class, whatever its caption
  HWND Found = nullptr;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<TWindowSearch*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != GetCurrentProcessId() || !IsWindowVisible(window)) return TRUE;
  if (search.Modal && !IsModal(window)) return TRUE;
  // A class name decides alone or together with Modal; the caption counts only when neither is
  // set.
  if (!search.ClassName.empty()) {
    if (ClassOf(window) != search.ClassName) return TRUE;
  } else if (!search.Modal) {
    wchar_t caption[512] = {};
    // The internal text: no message to a thread that may be busy.
    InternalGetWindowText(window, caption, 512);
    if (search.Caption != caption) return TRUE;
  }
  search.Found = window;
  return FALSE;
}

void NotifyParent(HWND control, UINT code) {
  NMHDR header{control, static_cast<UINT_PTR>(GetDlgCtrlID(control)), code};
  SendMessageW(GetParent(control), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

// Looks before it sleeps, so a timeout of 0 still gets one look. Only the sleeps are counted: 50
// ms means looks at 0, 20, 40 and 60. The result of EnumWindows is not used, as it is also FALSE
// when the callback stops on a match; Found tells.
HWND WaitFor(TWindowSearch search, int timeoutMs) {
  for (int waited = 0;; waited += 20) {
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
    if (search.Found || waited >= timeoutMs) return search.Found;
    Sleep(20);
  }
}

}  // namespace

HWND WaitForWindow(const std::string& caption, int timeoutMs) { return WaitFor({Wide(caption), false, {}}, timeoutMs); }

HWND WaitForModalWindow(int timeoutMs) { return WaitFor({L"", true, {}}, timeoutMs); }

HWND WaitForWindowOfClass(const std::string& className, bool modal, int timeoutMs) {
  return WaitFor({L"", modal, className}, timeoutMs);
}

bool IsModal(HWND window) { return GetPropW(window, L"VexaModal") != nullptr; }

HWND FindControl(HWND window, const std::string& nameOrText) {
  // Two whole passes, names first, so a control whose text equals another's name cannot win by
  // coming earlier.
  for (bool byName : {true, false}) {
    TSearch search{nameOrText, byName};
    EnumChildWindows(window, MatchControl, reinterpret_cast<LPARAM>(&search));
    if (search.Found) return search.Found;
  }
  return nullptr;
}

namespace {

// The property holds the number of a global atom in place of a handle, and the atom's name is the
// value. A window without the property gives atom 0 and so "", as does an atom whose name cannot
// be read.
std::string AtomProperty(HWND window, const wchar_t* property) {
  const auto atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(GetPropW(window, property)));
  if (!atom) return {};
  wchar_t name[256] = {};
  const UINT length = GlobalGetAtomNameW(atom, name, 256);
  return Narrow(std::wstring(name, length));
}

}  // namespace

std::string NameOf(HWND control) { return AtomProperty(control, L"VexaName"); }

std::string ClassOf(HWND window) { return AtomProperty(window, L"VexaClass"); }

std::string TextOf(HWND window) {
  // WM_GETTEXTLENGTH may report more than the text has, so it only sizes the buffer, with one unit
  // for the terminator; the count WM_GETTEXT returns sets the final length.
  const auto length = static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
  std::wstring text(length + 1, L'\0');
  const auto got = static_cast<std::size_t>(
      SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
  text.resize(got);
  return Narrow(text);
}

void Click(HWND button) { SendMessageW(button, BM_CLICK, 0, 0); }

void TypeText(HWND edit, const std::string& text) {
  SendMessageW(edit, EM_SETSEL, 0, -1);
  const std::wstring wide = Wide(text);
  SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(wide.c_str()));
}

void PressChar(HWND edit, wchar_t unit) { SendMessageW(edit, WM_CHAR, unit, 1); }

void ChooseItem(HWND comboBox, int index) {
  // Windows sends no CBN_SELCHANGE for CB_SETCURSEL, so without the second message the parent
  // would not learn of the choice.
  SendMessageW(comboBox, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  SendMessageW(GetParent(comboBox), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(comboBox), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(comboBox));
}

void ChooseTab(HWND tabs, int index) {
  // TCM_SETCURSEL sends neither TCN_SELCHANGING nor TCN_SELCHANGE; only the second is made up for
  // here, so the parent is not asked whether the tab may change.
  SendMessageW(tabs, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
  NotifyParent(tabs, TCN_SELCHANGE);
}

void SelectRow(HWND listView, int row) {
  LVITEMW state{};
  state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  state.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(listView, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&state));
}

void DoubleClickRow(HWND listView, int row) {
  // Selected first, so that a double-click handler that asks for the selected row finds this one.
  SelectRow(listView, row);
  NMITEMACTIVATE activate{};
  activate.hdr = {listView, static_cast<UINT_PTR>(GetDlgCtrlID(listView)), static_cast<UINT>(NM_DBLCLK)};
  activate.iItem = row;
  SendMessageW(GetParent(listView), WM_NOTIFY, activate.hdr.idFrom, reinterpret_cast<LPARAM>(&activate));
}

std::thread DoubleClickRowMeanwhile(HWND listView, int row) {
  return std::thread([listView, row] { DoubleClickRow(listView, row); });
}

int RowCount(HWND listView) { return static_cast<int>(SendMessageW(listView, LVM_GETITEMCOUNT, 0, 0)); }

int ColumnCount(HWND listView) {
  const auto header = reinterpret_cast<HWND>(SendMessageW(listView, LVM_GETHEADER, 0, 0));
  return header ? static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
}

std::string CellText(HWND listView, int row, int column) {
  std::vector<wchar_t> buffer(1024, L'\0');
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = buffer.data();
  item.cchTextMax = static_cast<int>(buffer.size());
  const auto length = static_cast<std::size_t>(
      SendMessageW(listView, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)));
  return Narrow(std::wstring(buffer.data(), length));
}

std::string ColumnCaption(HWND listView, int column) {
  std::vector<wchar_t> buffer(256, L'\0');
  LVCOLUMNW asked{};
  asked.mask = LVCF_TEXT;
  asked.pszText = buffer.data();
  asked.cchTextMax = static_cast<int>(buffer.size());
  if (!SendMessageW(listView, LVM_GETCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&asked))) return {};
  return Narrow(buffer.data());
}

void ClickListItem(HWND listBox, int index, int x) {
  RECT row{};
  SendMessageW(listBox, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&row));
  // The rectangle is in client coordinates, as the mouse messages expect. The click lands at half
  // height: a row from 16 to 32 is hit at 24.
  const LPARAM at = MAKELPARAM(row.left + x, (row.top + row.bottom) / 2);
  SendMessageW(listBox, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(listBox, WM_LBUTTONUP, 0, at);
}

std::string ListItemText(HWND listBox, int index) {
  const auto length = SendMessageW(listBox, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length == LB_ERR) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  SendMessageW(listBox, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return Narrow(text);
}

namespace {

// The next item after `item` in depth-first order (null: the first), with its level.
HTREEITEM NextTreeItem(HWND tree, HTREEITEM item, int& level) {
  auto next = [tree](HTREEITEM from, UINT how) {
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, how, reinterpret_cast<LPARAM>(from)));
  };
  if (!item) return next(nullptr, TVGN_ROOT);
  // Children come before siblings, one level deeper. `level` is carried from call to call, so a
  // walk must pass the same variable each time.
  if (HTREEITEM child = next(item, TVGN_CHILD)) {
    ++level;
    return child;
  }
  // Climbs until the item or an ancestor has a next sibling. With A > B > C and then D, C at level
  // 2 has none, nor has B at 1; A at 0 has D, returned with level 0. Past the last top-level item
  // the parent is null and the walk ends.
  for (; item; item = next(item, TVGN_PARENT), --level) {
    if (HTREEITEM sibling = next(item, TVGN_NEXT)) return sibling;
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> TreeItems(HWND treeView) {
  std::vector<std::string> items;
  const auto selected = reinterpret_cast<HTREEITEM>(SendMessageW(treeView, TVM_GETNEXTITEM, TVGN_CARET, 0));
  int level = 0;
  for (HTREEITEM item = NextTreeItem(treeView, nullptr, level); item; item = NextTreeItem(treeView, item, level)) {
    wchar_t text[256] = {};
    TVITEMW asked{};
    asked.mask = TVIF_TEXT;
    asked.hItem = item;
    asked.pszText = text;
    asked.cchTextMax = 255;
    SendMessageW(treeView, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&asked));
    items.push_back(std::string(static_cast<std::size_t>(2 * level), ' ') + (item == selected ? "> " : "") +
                    Narrow(text));
  }
  return items;
}

HTREEITEM TreeItemAt(HWND treeView, int position) {
  int level = 0;
  HTREEITEM item = NextTreeItem(treeView, nullptr, level);
  // A position past the end runs into null, which SelectTreeItem passes on to clear the selection.
  for (int i = 0; item && i < position; ++i) item = NextTreeItem(treeView, item, level);
  return item;
}

void SelectTreeItem(HWND treeView, int position) {
  SendMessageW(treeView, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(TreeItemAt(treeView, position)));
}

std::vector<std::string> MenuEntries(HMENU menu) {
  std::vector<std::string> entries;
  // GetMenuItemCount gives -1 for an invalid menu, which leaves the list empty.
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    wchar_t caption[256] = {};
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING;
    info.dwTypeData = caption;
    info.cch = 255;
    GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
    if (info.fType & MFT_SEPARATOR) {  // drawn alike, grayed or not
      entries.push_back("-");
      continue;
    }
    std::string entry = Narrow(caption);
    if (info.fState & MFS_GRAYED) entry += " (grayed)";
    if (info.fState & MFS_CHECKED) entry += " (checked)";
    entries.push_back(entry);
  }
  return entries;
}

HMENU OpenMenu(HWND window, int position) {
  SendMessageW(window, WM_INITMENU, reinterpret_cast<WPARAM>(GetMenu(window)), 0);
  // Fetched after WM_INITMENU, whose handler may rebuild the bar. WM_INITMENUPOPUP then lets the
  // window fill or gray the list before the caller reads it.
  HMENU list = GetSubMenu(GetMenu(window), position);
  if (list) SendMessageW(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(list), MAKELPARAM(position, FALSE));
  return list;
}

void PickMenuEntry(HWND window, HMENU menu, int position) {
  // The position counts separators too, and the entry's grayed state is not looked at.
  const UINT id = GetMenuItemID(menu, position);
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

void Close(HWND window) { SendMessageW(window, WM_CLOSE, 0, 0); }

}  // namespace vexa::win32::testing
