// TListView: rows (TListItem: a caption, sub-items and an icon) shown as icons, a list or,
// in vsReport, a table with columns. Selections made by program fire nothing; the driver's
// clicks select a row, then fire OnClick (and OnDblClick for a double click). The
// navigation keys move the selection through the rows in their order (see
// ListNavigation.h) and fire nothing, as the platform's list view fires no click for them.
//
// Row geometry: a row is as high as a line of the list's font plus 1 (14 pixels for
// Tahoma 8), or as its small images plus 1 when they are higher (17 with 16 x 16 icons).
// In vsReport a header of line height + 4 pixels (17) sits above the rows. Scrolling is
// not modelled: row i starts at header + i x row height.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/Strings.h"
#include "platform/widgets/WinControl.h"

namespace vexa::widgets {

class TImageList;
class TListItems;
class TListView;

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };

class TListColumn {
 public:
  explicit TListColumn(TListView& listView) : listView_(&listView) {}
  TListColumn(const TListColumn&) = delete;
  TListColumn& operator=(const TListColumn&) = delete;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  int Width() const { return width_; }
  void SetWidth(int width);

 private:
  TListView* listView_;
  std::string caption_;
  int width_ = 50;
};

class TListColumns {
 public:
  explicit TListColumns(TListView& listView) : listView_(&listView) {}

  // Appends a column (empty caption, 50 pixels wide).
  TListColumn* Add();
  // Throws EListError when the index is out of range.
  void Delete(int index);
  void Clear();
  int Count() const { return static_cast<int>(columns_.size()); }
  // Throws EListError when the index is out of range.
  TListColumn* Items(int index) const;

 private:
  TListView* listView_;
  std::vector<std::unique_ptr<TListColumn>> columns_;
};

class TListItem {
 public:
  explicit TListItem(TListItems& owner);
  TListItem(const TListItem&) = delete;
  TListItem& operator=(const TListItem&) = delete;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  // Texts of the columns after the first.
  TStrings& SubItems() { return subItems_; }
  const TStrings& SubItems() const { return subItems_; }
  // Icon in the list's image list; -1 (the default) for none.
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int imageIndex);
  bool Selected() const { return selected_; }
  // Selecting a row of a single-selection list deselects the others.
  void SetSelected(bool selected);
  // Position in the list.
  int Index() const;
  // Copies caption, sub-items and icon (not the selection).
  void Assign(const TListItem& other);

 private:
  friend class TListItems;
  TListItems* owner_;
  std::string caption_;
  TStrings subItems_;
  int imageIndex_ = -1;
  bool selected_ = false;
};

class TListItems {
 public:
  explicit TListItems(TListView& listView) : listView_(&listView) {}

  // Appends an empty row.
  TListItem* Add();
  // Inserts an empty row before `index` (0..Count); throws EListError outside that range.
  TListItem* Insert(int index);
  // Removes and frees the row; throws EListError when the index is out of range.
  void Delete(int index);
  void Clear();
  int Count() const { return static_cast<int>(items_.size()); }
  // Throws EListError when the index is out of range.
  TListItem* Item(int index) const;
  TListItem* operator[](int index) const { return Item(index); }
  // Position of the row, -1 when it is not in this list.
  int IndexOf(const TListItem* item) const;

 private:
  friend class TListItem;
  friend class TListView;
  void SelectOnly(const TListItem* item);
  // Tells the observers about a change of the rows (see Changes.h).
  void NotifyRows(TStringsChange how, int index);
  void RowChanged(const TListItem& item);

  TListView* listView_;
  std::vector<std::unique_ptr<TListItem>> items_;
};

class TListView : public TWinControl {
  VEXA_CLASS(TListView, TCustomListView)

 public:
  // 250 x 150 pixels, tab stop on, vsIcon, single selection, column clicks on.
  explicit TListView(TComponent* owner);

  TViewStyle ViewStyle() const { return viewStyle_; }
  void SetViewStyle(TViewStyle style) { viewStyle_ = style; }
  TListColumns& Columns() { return columns_; }
  const TListColumns& Columns() const { return columns_; }
  TListItems& Items() { return items_; }
  const TListItems& Items() const { return items_; }

  // The first selected row, or null.
  TListItem* Selected() const;
  // Index of the first selected row, -1 for none.
  int ItemIndex() const;
  // Selects only that row; an index out of range selects none.
  void SetItemIndex(int index);

  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool multiSelect) { multiSelect_ = multiSelect; }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  bool RowSelect() const { return rowSelect_; }
  void SetRowSelect(bool rowSelect) { rowSelect_ = rowSelect; }
  bool ColumnClick() const { return columnClick_; }
  void SetColumnClick(bool columnClick) { columnClick_ = columnClick; }

  // Icons of the rows; cleared when that image list is destroyed.
  TImageList* SmallImages() const;
  void SetSmallImages(TImageList* images);

  // Height of one row (see the file comment).
  int RowHeight() const;
  // Bounds of row `index` within the list (left 0, as wide as the list); an empty
  // rectangle when the index is out of range.
  TRect ItemRect(int index) const;

  // The user clicked row `index` (-1: empty space, which selects nothing): the row is
  // selected, then Click(). Throws EListError for other indexes out of range.
  void UserSelect(int index);
  bool TakesFocusOnClick() const override { return true; }

 protected:
  void Notification(TComponent* component, TOperation operation) override;
  void DefaultKeyDown(TKey key, TShiftState shift) override;

 private:
  // Height of the column header above the rows: 0 but in vsReport.
  int HeaderHeight() const;

  TViewStyle viewStyle_ = vsIcon;
  TListColumns columns_{*this};
  TListItems items_{*this};
  bool multiSelect_ = false;
  bool readOnly_ = false;
  bool rowSelect_ = false;
  bool columnClick_ = true;
  TComponent* smallImages_ = nullptr;  // kept as a component: compared when it is destroyed
};

}  // namespace vexa::widgets
