#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/widgets/Headless.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/ListNavigation.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/TreeView.h"
#include "platform/win32/FaceCore.h"
#include "platform/win32/MirrorKinds.h"
#include "platform/win32/Pictures.h"
// After the layer's headers (see Win32.h).
#include <windowsx.h>

namespace vexa::win32 {

namespace {

// A list view whose rows the control asks for as it draws them (LVS_OWNERDATA): a row
// added, changed or deleted only redraws what shows, so a list of thousands is never
// rebuilt for one row. A row picked is the driver's SelectItem, a double click its
// DblClick.
class TListViewMirror : public TMirror {
 public:
  TListViewMirror(widgets::TListView& listView, HWND parent)
      : TMirror(listView, MakeChild(WC_LISTVIEWW,
                                    WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDATA,
                                    parent, WS_EX_CLIENTEDGE)),
        listView_(listView) {
    ListView_SetExtendedListViewStyle(Window(), LVS_EX_FULLROWSELECT);
  }
  ~TListViewMirror() override {
    if (images_) ImageList_Destroy(images_);
  }

  LRESULT Notify(NMHDR& header) override {
    switch (header.code) {
      case LVN_GETDISPINFOW:
        Describe(reinterpret_cast<NMLVDISPINFOW&>(header).item);
        return 0;
      case LVN_ITEMCHANGED: {
        const auto& change = reinterpret_cast<NMLISTVIEW&>(header);
        const bool picked = (change.uNewState & LVIS_SELECTED) && !(change.uOldState & LVIS_SELECTED);
        if (picked && change.iItem >= 0 && change.iItem != listView_.ItemIndex()) {
          Pick(change.iItem, [](widgets::TListView& list, int row) { widgets::SelectItem(list, row); });
        }
        return 0;
      }
      case NM_DBLCLK:
        Pick(reinterpret_cast<NMITEMACTIVATE&>(header).iItem,
             [](widgets::TListView& list, int row) { widgets::DblClick(list, row); });
        return 0;
      default:
        return 0;
    }
  }

 protected:
  void SyncState() override {
    ShowColumns();
    ShowImages();
    ShowRows();
    ShowSelection();
  }

  void SyncChange(const widgets::TChangeNote& note) override {
    switch (note.What) {
      case widgets::TChange::Rows:
        if (note.How == widgets::TStringsChange::Replaced && note.Index >= 0) {
          ListView_RedrawItems(Window(), note.Index, note.Index);
        } else {
          ShowRows();
        }
        break;
      case widgets::TChange::Columns:
        ShowColumns();
        InvalidateRect(Window(), nullptr, TRUE);
        break;
      case widgets::TChange::ItemIndex: ShowSelection(); break;
      case widgets::TChange::Repaint:
        ShowImages();
        InvalidateRect(Window(), nullptr, TRUE);
        break;
      default: break;
    }
  }

  // The model moves the selection with the navigation keys (and fires what it fires);
  // the list would move it a second time.
  bool WindowUsesKey(WPARAM key) const override { return !widgets::IsNavigationKey(static_cast<widgets::TKey>(key)); }

 private:
  template <class Action>
  void Pick(int row, Action action) {
    widgets::TListView& list = listView_;
    HandOver([&list, row, action] { action(list, row); }, [this] { ShowSelection(); });
  }

  void Describe(LVITEMW& item) {
    if (!(item.mask & LVIF_TEXT) && !(item.mask & LVIF_IMAGE)) return;
    if (item.iItem < 0 || item.iItem >= listView_.Items().Count()) return;
    const widgets::TListItem& row = *listView_.Items()[item.iItem];
    if (item.mask & LVIF_IMAGE) item.iImage = row.ImageIndex();
    if (!(item.mask & LVIF_TEXT) || !item.pszText || item.cchTextMax <= 0) return;
    std::string cell;
    if (item.iSubItem == 0) {
      cell = row.Caption();
    } else if (item.iSubItem - 1 < row.SubItems().Count()) {
      cell = row.SubItems()[item.iSubItem - 1];
    }
    const std::wstring text = Wide(cell);
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(item.cchTextMax - 1));
    std::copy_n(text.c_str(), length, item.pszText);
    item.pszText[length] = L'\0';
  }

  void ShowColumns() {
    while (ListView_DeleteColumn(Window(), 0)) {
    }
    const widgets::TListColumns& columns = listView_.Columns();
    const int count = std::max(columns.Count(), 1);
    for (int i = 0; i < count; ++i) {
      std::wstring caption = i < columns.Count() ? Wide(columns.Items(i)->Caption()) : std::wstring();
      LVCOLUMNW column{};
      column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
      column.pszText = caption.data();
      column.cx = i < columns.Count() ? columns.Items(i)->Width() : listView_.Width();
      column.iSubItem = i;
      // The W message: the macro sends the ANSI one unless UNICODE is defined.
      SendMessageW(Window(), LVM_INSERTCOLUMNW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
    }
  }

  void ShowImages() {
    HIMAGELIST made = MakeImageList(listView_.SmallImages());
    ListView_SetImageList(Window(), made, LVSIL_SMALL);
    if (images_) ImageList_Destroy(images_);
    images_ = made;
  }

  void ShowRows() {
    ListView_SetItemCountEx(Window(), listView_.Items().Count(), LVSICF_NOSCROLL);
    InvalidateRect(Window(), nullptr, TRUE);
  }

  void ShowSelection() {
    const int selected = listView_.ItemIndex();
    ListView_SetItemState(Window(), -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (selected >= 0) {
      ListView_SetItemState(Window(), selected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      ListView_EnsureVisible(Window(), selected, FALSE);
    }
  }

  widgets::TListView& listView_;
  HIMAGELIST images_ = nullptr;
};

// A list box, its items following the model one change at a time. A check list draws a
// check box before each item's text (grayed for a disabled item); a click on the box,
// or Space, toggles it as the model says.
class TListBoxMirror : public TMirror {
 public:
  TListBoxMirror(widgets::TListBox& listBox, HWND parent)
      : TMirror(listBox, MakeChild(L"LISTBOX",
                                   WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS |
                                       LBS_USETABSTOPS |
                                       (dynamic_cast<widgets::TCheckListBox*>(&listBox) ? LBS_OWNERDRAWFIXED : 0),
                                   parent, WS_EX_CLIENTEDGE)),
        listBox_(listBox),
        checkList_(dynamic_cast<widgets::TCheckListBox*>(&listBox)) {}

  void Command(int code) override {
    if (code != LBN_SELCHANGE && code != LBN_DBLCLK) return;
    const int index = static_cast<int>(SendMessageW(Window(), LB_GETCURSEL, 0, 0));
    if (index < 0 || index == listBox_.ItemIndex()) return;
    widgets::TListBox& list = listBox_;
    HandOver([&list, index] { widgets::SelectItem(list, index); }, [this] { ShowSelection(); });
  }

  bool DrawItem(const DRAWITEMSTRUCT& item) override {
    if (!checkList_) return false;
    const int index = static_cast<int>(item.itemID);
    const bool hasItem = index >= 0 && index < checkList_->Items().Count();
    const bool selected = hasItem && (item.itemState & ODS_SELECTED);
    const bool enabled = hasItem && checkList_->ItemEnabled(index) && IsWindowEnabled(Window());
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    RECT text = item.rcItem;
    if (hasItem) {
      RECT box = CheckBoxAt(item.rcItem);
      DrawFrameControl(item.hDC, &box, DFC_BUTTON,
                       DFCS_BUTTONCHECK | (checkList_->Checked(index) ? DFCS_CHECKED : 0) | (enabled ? 0 : DFCS_INACTIVE));
      text.left = box.right + kTextGap;
      const std::wstring caption = Wide(checkList_->Items()[index]);
      SetBkMode(item.hDC, TRANSPARENT);
      SetTextColor(item.hDC, GetSysColor(!enabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
      DrawTextW(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &text,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &text);
    return true;
  }

 protected:
  void SyncState() override {
    SendMessageW(Window(), WM_SETREDRAW, FALSE, 0);
    SendMessageW(Window(), LB_RESETCONTENT, 0, 0);
    if (checkList_) SendMessageW(Window(), LB_SETITEMHEIGHT, 0, ItemHeight());
    // The model's tab width is in dialog units, as the list's; none: the list's own (8 characters).
    int tabWidth = listBox_.TabWidth();
    SendMessageW(Window(), LB_SETTABSTOPS, tabWidth > 0 ? 1 : 0, tabWidth > 0 ? reinterpret_cast<LPARAM>(&tabWidth) : 0);
    for (int i = 0; i < listBox_.Items().Count(); ++i) ShowItem(i, LB_ADDSTRING);
    ShowSelection();
    SendMessageW(Window(), WM_SETREDRAW, TRUE, 0);
    InvalidateRect(Window(), nullptr, TRUE);
  }

  void SyncChange(const widgets::TChangeNote& note) override {
    switch (note.What) {
      case widgets::TChange::Items:
        if (note.How == widgets::TStringsChange::Cleared || note.Index < 0) {
          SyncState();
        } else if (note.How == widgets::TStringsChange::Inserted) {
          ShowItem(note.Index, LB_INSERTSTRING);
        } else if (note.How == widgets::TStringsChange::Deleted) {
          SendMessageW(Window(), LB_DELETESTRING, static_cast<WPARAM>(note.Index), 0);
        } else {
          SendMessageW(Window(), LB_DELETESTRING, static_cast<WPARAM>(note.Index), 0);
          ShowItem(note.Index, LB_INSERTSTRING);
        }
        ShowSelection();
        break;
      case widgets::TChange::ItemIndex: ShowSelection(); break;
      case widgets::TChange::Checked:
      case widgets::TChange::Enabled: Redraw(note.Index); break;
      default: break;
    }
  }

  bool Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    if (!checkList_ || (message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK)) return false;
    // The list selects the item first (its parent hears LBN_SELCHANGE); a click on the box
    // then toggles it, the second click of a double click too.
    const HWND window = Window();
    const LRESULT hit = SendMessageW(window, LB_ITEMFROMPOINT, 0, lParam);
    result = Default(message, wParam, lParam);
    const int index = LOWORD(hit);
    if (HIWORD(hit) != 0 || !IsWindow(window) || index >= checkList_->Items().Count()) return true;
    RECT row{};
    SendMessageW(window, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&row));
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (at.x >= CheckBoxAt(row).right + kTextGap) return true;
    widgets::TCheckListBox& list = *checkList_;
    HandOver([&list, index] { widgets::CheckItem(list, index, !list.Checked(index)); }, [this, index] { Redraw(index); });
    return true;
  }

  // The model moves the selection with the navigation keys, and toggles a check list's
  // item with Space; the list would move it again, or look for an item starting with it.
  bool WindowUsesKey(WPARAM key) const override {
    return !widgets::IsNavigationKey(static_cast<widgets::TKey>(key)) && !(checkList_ && key == L' ');
  }

 private:
  static constexpr int kBoxSize = 13;  // the system's check box, as a check list draws it
  static constexpr int kBoxMargin = 2;
  static constexpr int kTextGap = 3;

  static RECT CheckBoxAt(const RECT& row) {
    const int top = row.top + (row.bottom - row.top - kBoxSize) / 2;
    return {row.left + kBoxMargin, top, row.left + kBoxMargin + kBoxSize, top + kBoxSize};
  }

  // The design font's line, and never less than the box.
  LPARAM ItemHeight() const {
    int height = kBoxSize;
    if (HDC context = GetDC(Window())) {
      HGDIOBJ before = SelectObject(context, reinterpret_cast<HGDIOBJ>(SendMessageW(Window(), WM_GETFONT, 0, 0)));
      TEXTMETRICW metrics{};
      if (GetTextMetricsW(context, &metrics)) height = std::max(height, static_cast<int>(metrics.tmHeight));
      SelectObject(context, before);
      ReleaseDC(Window(), context);
    }
    return height + 1;
  }

  void ShowItem(int index, UINT how) {
    const std::wstring text = Wide(listBox_.Items()[index]);
    SendMessageW(Window(), how, how == LB_ADDSTRING ? 0 : static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(text.c_str()));
  }

  void ShowSelection() {
    SendMessageW(Window(), LB_SETCURSEL, static_cast<WPARAM>(listBox_.ItemIndex()), 0);
  }

  // Item `index` drawn again (-1: every item).
  void Redraw(int index) {
    RECT row{};
    if (index >= 0 && SendMessageW(Window(), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&row)) != LB_ERR) {
      InvalidateRect(Window(), &row, TRUE);
    } else {
      InvalidateRect(Window(), nullptr, TRUE);
    }
  }

  widgets::TListBox& listBox_;
  widgets::TCheckListBox* checkList_;
};

// The nodes follow the model one notification at a time: a node added, deleted (with
// the nodes below it) or renamed; the items are kept in the model's depth-first order, so
// a node's overall index finds its item. A node the user selects is the driver's
// SelectItem.
class TTreeViewMirror : public TMirror, public widgets::TTreeFollower {
 public:
  TTreeViewMirror(widgets::TTreeView& treeView, HWND parent)
      : TMirror(treeView, MakeChild(WC_TREEVIEWW,
                                    WS_TABSTOP | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                                    parent, WS_EX_CLIENTEDGE)),
        treeView_(treeView) {}

  LRESULT Notify(NMHDR& header) override {
    if (header.code != TVN_SELCHANGEDW) return 0;
    const HTREEITEM picked = reinterpret_cast<NMTREEVIEWW&>(header).itemNew.hItem;
    const auto found = std::find_if(shown_.begin(), shown_.end(), [picked](const TShownNode& node) { return node.Item == picked; });
    if (found == shown_.end()) return 0;
    const int index = static_cast<int>(found - shown_.begin());
    const widgets::TTreeNode* selected = treeView_.Selected();
    if (selected && selected->AbsoluteIndex() == index) return 0;
    widgets::TTreeView& tree = treeView_;
    HandOver([&tree, index] { widgets::SelectItem(tree, index); }, [this] { ShowSelection(); });
    return 0;
  }

 protected:
  void SyncState() override {
    SendMessageW(Window(), WM_SETREDRAW, FALSE, 0);
    TreeView_DeleteAllItems(Window());
    shown_.clear();
    std::unordered_map<const widgets::TTreeNode*, HTREEITEM> items;
    const widgets::TTreeNodes& nodes = treeView_.Items();
    for (int i = 0; i < nodes.Count(); ++i) {
      const widgets::TTreeNode& node = *nodes.Item(i);
      const auto parent = items.find(node.Parent());
      const HTREEITEM item = Insert(node, parent == items.end() ? TVI_ROOT : parent->second, TVI_LAST);
      items.emplace(&node, item);
      shown_.push_back({item, node.Level()});
    }
    for (const TShownNode& node : shown_) TreeView_Expand(Window(), node.Item, TVE_EXPAND);
    ShowSelection();
    SendMessageW(Window(), WM_SETREDRAW, TRUE, 0);
    InvalidateRect(Window(), nullptr, TRUE);
  }

  void SyncChange(const widgets::TChangeNote& note) override { widgets::FollowTreeChange(treeView_, note, *this); }

  bool WindowUsesKey(WPARAM) const override { return true; }

 private:
  int ShownCount() const override { return static_cast<int>(shown_.size()); }
  void ShowWhole() override { SyncState(); }
  struct TShownNode {
    HTREEITEM Item;
    int Level;
  };

  HTREEITEM Insert(const widgets::TTreeNode& node, HTREEITEM parent, HTREEITEM after) {
    std::wstring text = Wide(node.Text());
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = text.data();
    return reinterpret_cast<HTREEITEM>(SendMessageW(Window(), TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
  }

  // The item of `node`; null for none, or for a node not shown yet.
  HTREEITEM ItemOf(const widgets::TTreeNode* node) const {
    const std::size_t index = node ? static_cast<std::size_t>(node->AbsoluteIndex()) : shown_.size();
    return index < shown_.size() ? shown_[index].Item : nullptr;
  }

  void ShowAdded(int index) override {
    const widgets::TTreeNode& node = *treeView_.Items().Item(index);
    const widgets::TTreeNode* parent = node.Parent();
    const int place = node.Index();
    // The items of the nodes before it are shown already: its earlier sibling's is one.
    const widgets::TTreeNode* before = place == 0 ? nullptr
                                       : parent   ? parent->Item(place - 1)
                                                  : treeView_.Items().TopLevel()[static_cast<std::size_t>(place - 1)];
    const HTREEITEM parentItem = parent ? ItemOf(parent) : TVI_ROOT;
    const HTREEITEM item = Insert(node, parentItem, before ? ItemOf(before) : TVI_FIRST);
    shown_.insert(shown_.begin() + index, {item, node.Level()});
    if (parent) TreeView_Expand(Window(), parentItem, TVE_EXPAND);
  }

  void ShowRenamed(int index) override {
    std::wstring text = Wide(treeView_.Items().Item(index)->Text());
    TVITEMW item{};
    item.mask = TVIF_TEXT;
    item.hItem = shown_[static_cast<std::size_t>(index)].Item;
    item.pszText = text.data();
    SendMessageW(Window(), TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
  }

  // The node's item goes with the items below it, which follow it in the order.
  void ForgetDeleted(int index) override {
    const auto first = shown_.begin() + index;
    auto end = first + 1;
    while (end != shown_.end() && end->Level > first->Level) ++end;
    TreeView_DeleteItem(Window(), first->Item);
    shown_.erase(first, end);
  }

  void ShowSelection() override { TreeView_SelectItem(Window(), ItemOf(treeView_.Selected())); }

  widgets::TTreeView& treeView_;
  std::vector<TShownNode> shown_;  // the items in the model's depth-first order
};

}  // namespace

std::unique_ptr<TMirror> MakeListMirror(widgets::TControl& control, HWND parent) {
  using namespace widgets;
  if (auto* listView = dynamic_cast<TListView*>(&control)) return std::make_unique<TListViewMirror>(*listView, parent);
  if (auto* listBox = dynamic_cast<TListBox*>(&control)) return std::make_unique<TListBoxMirror>(*listBox, parent);
  if (auto* tree = dynamic_cast<TTreeView*>(&control)) return std::make_unique<TTreeViewMirror>(*tree, parent);
  return nullptr;
}

}  // namespace vexa::win32
