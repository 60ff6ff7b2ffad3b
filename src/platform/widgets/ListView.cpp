/*
 * Holds rows and columns as owned objects that point back to their list view and report their
 * changes to it. A row's setters go through TListItems::RowChanged, which finds the row's index
 * for the notification; insertions and removals are reported by TListItems itself. The selection
 * is a flag on each row, not a stored index, so Selected scans the rows and SelectOnly rewrites
 * the flags. Keys and clicks both set it through SetItemIndex.
 */
#include "platform/widgets/ListView.h"

#include <algorithm>

#include "platform/widgets/Changes.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/ListNavigation.h"
#include "platform/widgets/TextMetrics.h"

namespace vexa::widgets {

namespace {

constexpr int kHeaderExtra = 4;  // pixels of a report header above its text line

}  // namespace

void TListColumn::SetCaption(std::string_view caption) {
  if (caption == caption_) return;
  caption_ = std::string(caption);
  NotifyChange(*listView_, {TChange::Columns});
}

void TListColumn::SetWidth(int width) {
  if (width == width_) return;
  width_ = width;
  NotifyChange(*listView_, {TChange::Columns});
}

TListColumn* TListColumns::Add() {
  columns_.push_back(std::make_unique<TListColumn>(*listView_));
  NotifyChange(*listView_, {TChange::Columns});
  // The vector holds pointers, so this column keeps its address when others are added or removed.
  return columns_.back().get();
}

void TListColumns::Delete(int index) {
  CheckListIndex(index, Count());
  columns_.erase(columns_.begin() + index);
  NotifyChange(*listView_, {TChange::Columns});
}

void TListColumns::Clear() {
  columns_.clear();
  NotifyChange(*listView_, {TChange::Columns});
}

TListColumn* TListColumns::Items(int index) const {
  CheckListIndex(index, Count());
  return columns_[static_cast<std::size_t>(index)].get();
}

TListItem::TListItem(TListItems& owner) : owner_(&owner) {
  // Sub-items change without passing through a setter of the row, so their hook reports the row.
  // It keeps `this`, which holds because rows are allocated singly and do not move when the list
  // grows.
  subItems_.SetChangeHook([this](TStringsChange, int) { owner_->RowChanged(*this); });
}

void TListItem::SetCaption(std::string_view caption) {
  if (caption == caption_) return;
  caption_ = std::string(caption);
  owner_->RowChanged(*this);
}

void TListItem::SetImageIndex(int imageIndex) {
  if (imageIndex == imageIndex_) return;
  imageIndex_ = imageIndex;
  owner_->RowChanged(*this);
}

void TListItem::SetSelected(bool selected) {
  // In a single-selection list the other rows must lose their flag, so SelectOnly does the work.
  // Deselecting, or selecting with MultiSelect on, touches this row alone.
  if (selected && !owner_->listView_->MultiSelect()) {
    owner_->SelectOnly(this);
    return;
  }
  if (selected == selected_) return;
  selected_ = selected;
  NotifyChange(*owner_->listView_, {TChange::ItemIndex});
}

int TListItem::Index() const { return owner_->IndexOf(this); }

void TListItem::Assign(const TListItem& other) {
  if (&other == this) return;
  // The setters are used instead of plain copies so that observers hear of a new caption or image.
  // The selected flag is not copied.
  SetCaption(other.caption_);
  subItems_.Assign(other.subItems_);
  SetImageIndex(other.imageIndex_);
}

TListItem* TListItems::Add() { return Insert(Count()); }

TListItem* TListItems::Insert(int index) {
  // One past the last row is allowed, which is how Add appends: with 3 rows, 0 to 3 are valid.
  CheckListIndex(index, Count() + 1);
  auto item = std::make_unique<TListItem>(*this);
  TListItem* raw = item.get();
  items_.insert(items_.begin() + index, std::move(item));
  // The row is already in the list, so an observer can look it up, but it is still blank; its
  // caption is reported later as a replacement.
  NotifyRows(TStringsChange::Inserted, index);
  return raw;
}

void TListItems::Delete(int index) {
  CheckListIndex(index, Count());
  // This destroys the row, so pointers to it end here. When observers are told, `index` already
  // refers to the row that followed, if there is one.
  items_.erase(items_.begin() + index);
  NotifyRows(TStringsChange::Deleted, index);
}

void TListItems::Clear() {
  items_.clear();
  NotifyRows(TStringsChange::Cleared, -1);
}

TListItem* TListItems::Item(int index) const {
  CheckListIndex(index, Count());
  return items_[static_cast<std::size_t>(index)].get();
}

int TListItems::IndexOf(const TListItem* item) const {
  // From the end: rows are filled in order, so the row asked about is mostly the last one.
  for (int i = Count() - 1; i >= 0; --i) {
    if (items_[static_cast<std::size_t>(i)].get() == item) return i;
  }
  return -1;
}

void TListItems::SelectOnly(const TListItem* item) {
  // The flags are all settled before the single notification, so no observer sees a half-changed
  // selection. A null `item` matches no row and clears the selection.
  bool changed = false;
  for (auto& each : items_) {
    const bool selected = each.get() == item;
    changed = changed || each->selected_ != selected;
    each->selected_ = selected;
  }
  if (changed) NotifyChange(*listView_, {TChange::ItemIndex});
}

void TListItems::NotifyRows(TStringsChange how, int index) {
  NotifyChange(*listView_, {TChange::Rows, how, index});
}

void TListItems::RowChanged(const TListItem& item) {
  // IndexOf is a linear search, so it is skipped when nobody listens. A row not found in the list
  // is not reported.
  if (!HasChangeObservers()) return;
  if (const int index = IndexOf(&item); index >= 0) NotifyRows(TStringsChange::Replaced, index);
}

TListView::TListView(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 250, 150);
  SetTabStop(true);
}

TListItem* TListView::Selected() const {
  for (int i = 0; i < items_.Count(); ++i) {
    // With several rows selected, the topmost one counts.
    if (items_.Item(i)->Selected()) return items_.Item(i);
  }
  return nullptr;
}

int TListView::ItemIndex() const {
  const TListItem* selected = Selected();
  return selected ? selected->Index() : -1;
}

void TListView::SetItemIndex(int index) {
  items_.SelectOnly(index >= 0 && index < items_.Count() ? items_.Item(index) : nullptr);
}

TImageList* TListView::SmallImages() const { return static_cast<TImageList*>(smallImages_); }

void TListView::SetSmallImages(TImageList* images) {
  smallImages_ = images;
  // Asks to be told when the image list is destroyed; Notification then clears the pointer, which
  // RowHeight would otherwise still follow.
  if (images) FreeNotification(images);
}

int TListView::RowHeight() const {
  const int textRow = TextMetrics().LineHeight(Font()) + 1;
  const TImageList* images = SmallImages();
  // A 13-pixel text line makes a row of 14; with 16-pixel icons the row becomes 17.
  return images ? std::max(textRow, images->Height() + 1) : textRow;
}

TRect TListView::ItemRect(int index) const {
  if (index < 0 || index >= items_.Count()) return {};
  // In report style with a 13-pixel line and no icons, the header takes 17 and a row 14, so row 2
  // spans 45 to 59.
  const int top = HeaderHeight() + index * RowHeight();
  return {0, top, Width(), top + RowHeight()};
}

int TListView::HeaderHeight() const {
  return viewStyle_ == vsReport ? TextMetrics().LineHeight(Font()) + kHeaderExtra : 0;
}

void TListView::DefaultKeyDown(TKey key, TShiftState) {
  const int current = ItemIndex();
  const int pageRows = PageRows(Height(), HeaderHeight(), RowHeight());
  const std::optional<int> to = NavigatedIndex(key, current, items_.Count(), pageRows);
  // Unlike in TListBox, moving the selection by key does not call Click.
  if (to && *to != current) SetItemIndex(*to);
}

void TListView::UserSelect(int index) {
  // An index of -1 is a click on the empty space: it skips the range check, clears the selection
  // and still clicks.
  if (index != -1) CheckListIndex(index, items_.Count());
  SetItemIndex(index);
  Click();
}

void TListView::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation == opRemove && component == smallImages_) smallImages_ = nullptr;
}

}  // namespace vexa::widgets
