#include <string>

#include "platform/widgets/Headless.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/TreeView.h"
#include "platform/win32/FaceCore.h"
#include "platform/win32/MirrorKinds.h"
#include "platform/win32/Pictures.h"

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

  bool WindowUsesKey(WPARAM) const override { return true; }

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

// A list box; a check list keeps a check mark before each item's text, and a click on
// it is the driver's CheckItem.
class TListBoxMirror : public TMirror {
 public:
  TListBoxMirror(widgets::TListBox& listBox, HWND parent)
      : TMirror(listBox, MakeChild(L"LISTBOX", WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, parent,
                                   WS_EX_CLIENTEDGE)),
        listBox_(listBox),
        checkList_(dynamic_cast<widgets::TCheckListBox*>(&listBox)) {}

  void Command(int code) override {
    if (code != LBN_SELCHANGE && code != LBN_DBLCLK) return;
    const int index = static_cast<int>(SendMessageW(Window(), LB_GETCURSEL, 0, 0));
    if (index < 0) return;
    widgets::TListBox& list = listBox_;
    widgets::TCheckListBox* checks = checkList_;
    const bool toggle = checks && code == LBN_DBLCLK;
    HandOver(
        [&list, checks, index, toggle] {
          if (toggle) {
            widgets::CheckItem(*checks, index, !checks->Checked(index));
          } else {
            widgets::SelectItem(list, index);
          }
        },
        [this] { SyncState(); });
  }

 protected:
  void SyncState() override {
    SendMessageW(Window(), WM_SETREDRAW, FALSE, 0);
    SendMessageW(Window(), LB_RESETCONTENT, 0, 0);
    for (int i = 0; i < listBox_.Items().Count(); ++i) {
      std::wstring text = Wide(listBox_.Items()[i]);
      if (checkList_) text = (checkList_->Checked(i) ? L"[x] " : L"[  ] ") + text;
      SendMessageW(Window(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    SendMessageW(Window(), LB_SETCURSEL, static_cast<WPARAM>(listBox_.ItemIndex()), 0);
    SendMessageW(Window(), WM_SETREDRAW, TRUE, 0);
    InvalidateRect(Window(), nullptr, TRUE);
  }

  bool WindowUsesKey(WPARAM) const override { return true; }

 private:
  widgets::TListBox& listBox_;
  widgets::TCheckListBox* checkList_;
};

// The tree as the model has it when shown or drawn again.
class TTreeViewMirror : public TMirror {
 public:
  TTreeViewMirror(widgets::TTreeView& treeView, HWND parent)
      : TMirror(treeView, MakeChild(WC_TREEVIEWW, WS_TABSTOP | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT, parent,
                                    WS_EX_CLIENTEDGE)),
        treeView_(treeView) {}

 protected:
  void SyncState() override {
    TreeView_DeleteAllItems(Window());
    for (widgets::TTreeNode* node : treeView_.Items().TopLevel()) Add(*node, TVI_ROOT);
  }

  bool WindowUsesKey(WPARAM) const override { return true; }

 private:
  void Add(const widgets::TTreeNode& node, HTREEITEM parent) {
    std::wstring text = Wide(node.Text());
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = text.data();
    HTREEITEM made = reinterpret_cast<HTREEITEM>(
        SendMessageW(Window(), TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
    for (int i = 0; i < node.Count(); ++i) Add(*node.Item(i), made);
    TreeView_Expand(Window(), made, TVE_EXPAND);
  }

  widgets::TTreeView& treeView_;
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
