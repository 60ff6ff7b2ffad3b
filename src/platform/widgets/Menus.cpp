/*
 * Keeps the menu tree's two directions in step: a parent's list of sub-items and each item's
 * pointer back to its parent. Add goes through Insert, which detaches the item from its old parent
 * before linking it. The destructor relies on Remove too, since each deleted sub-item unlinks
 * itself and so shortens the list being emptied.
 */
#include "platform/widgets/Menus.h"

#include <algorithm>

#include "platform/widgets/Errors.h"
#include "platform/widgets/Strings.h"

namespace vexa::widgets {

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem() {
  // Each sub-item leaves this list as it is destroyed.
  while (!items_.empty()) delete items_.back();
  if (parent_) parent_->Remove(this);
}

TMenuItem* TMenuItem::Items(int index) const {
  CheckListIndex(index, Count());
  return items_[static_cast<std::size_t>(index)];
}

void TMenuItem::Add(TMenuItem* item) {
  const int end = (item && item->parent_ == this) ? Count() - 1 : Count();
  Insert(end, item);
}

void TMenuItem::Insert(int index, TMenuItem* item) {
  if (!item) return;
  for (const TMenuItem* p = this; p; p = p->parent_) {
    if (p == item) throw EInvalidOperation("A menu item cannot be placed inside itself");
  }
  // An item already in this list is taken out first, so the index counts positions without it: in
  // A, B, C, moving A to 2 gives B, C, A. Checking before the removal leaves the tree unchanged on
  // a throw.
  const int limit = item->parent_ == this ? Count() - 1 : Count();
  CheckListIndex(index, limit + 1);
  if (item->parent_) item->parent_->Remove(item);
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
}

void TMenuItem::Remove(TMenuItem* item) {
  const auto found = std::find(items_.begin(), items_.end(), item);
  if (found == items_.end()) return;
  items_.erase(found);
  item->parent_ = nullptr;
}

int TMenuItem::MenuIndex() const {
  if (!parent_) return -1;
  const auto& list = parent_->items_;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TMenuItem::Click() {
  if (enabled_ && OnClick) OnClick(this);
}

TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(new TMenuItem(nullptr)) {}

TMenu::~TMenu() { delete items_; }

void TPopupMenu::Popup(int x, int y) {
  ++popupCount_;
  popupPoint_ = {x, y};
  if (OnPopup) OnPopup(this);
}

}  // namespace vexa::widgets
