#include "platform/widgets/ListView.h"

#include <algorithm>

#include "platform/widgets/ImageList.h"
#include "platform/widgets/TextMetrics.h"

namespace vexa::widgets {

namespace {

constexpr int kHeaderExtra = 4;  // pixels of a report header above its text line

}  // namespace

TListColumn* TListColumns::Add() {
  columns_.push_back(std::make_unique<TListColumn>());
  return columns_.back().get();
}

void TListColumns::Delete(int index) {
  CheckListIndex(index, Count());
  columns_.erase(columns_.begin() + index);
}

TListColumn* TListColumns::Items(int index) const {
  CheckListIndex(index, Count());
  return columns_[static_cast<std::size_t>(index)].get();
}

void TListItem::SetSelected(bool selected) {
  if (selected && !owner_->listView_->MultiSelect()) {
    owner_->SelectOnly(this);
    return;
  }
  selected_ = selected;
}

int TListItem::Index() const { return owner_->IndexOf(this); }

void TListItem::Assign(const TListItem& other) {
  if (&other == this) return;
  caption_ = other.caption_;
  subItems_.Assign(other.subItems_);
  imageIndex_ = other.imageIndex_;
}

TListItem* TListItems::Add() { return Insert(Count()); }

TListItem* TListItems::Insert(int index) {
  CheckListIndex(index, Count() + 1);
  auto item = std::make_unique<TListItem>(*this);
  TListItem* raw = item.get();
  items_.insert(items_.begin() + index, std::move(item));
  return raw;
}

void TListItems::Delete(int index) {
  CheckListIndex(index, Count());
  items_.erase(items_.begin() + index);
}

TListItem* TListItems::Item(int index) const {
  CheckListIndex(index, Count());
  return items_[static_cast<std::size_t>(index)].get();
}

int TListItems::IndexOf(const TListItem* item) const {
  for (int i = 0; i < Count(); ++i) {
    if (items_[static_cast<std::size_t>(i)].get() == item) return i;
  }
  return -1;
}

void TListItems::SelectOnly(const TListItem* item) {
  for (auto& each : items_) each->selected_ = each.get() == item;
}

TListView::TListView(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 250, 150);
  SetTabStop(true);
}

TListItem* TListView::Selected() const {
  for (int i = 0; i < items_.Count(); ++i) {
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
  if (images) FreeNotification(images);
}

int TListView::RowHeight() const {
  const int textRow = TextMetrics().LineHeight(Font()) + 1;
  const TImageList* images = SmallImages();
  return images ? std::max(textRow, images->Height() + 1) : textRow;
}

TRect TListView::ItemRect(int index) const {
  if (index < 0 || index >= items_.Count()) return {};
  const int header = viewStyle_ == vsReport ? TextMetrics().LineHeight(Font()) + kHeaderExtra : 0;
  const int top = header + index * RowHeight();
  return {0, top, Width(), top + RowHeight()};
}

void TListView::UserSelect(int index) {
  if (index != -1) CheckListIndex(index, items_.Count());
  SetItemIndex(index);
  Click();
}

void TListView::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation == opRemove && component == smallImages_) smallImages_ = nullptr;
}

}  // namespace vexa::widgets
