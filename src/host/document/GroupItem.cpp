/*
 * Supplies the group's member list and its own-data copy; the walks, moves and bounds in TItem do
 * the rest through Members().
 */
#include "host/document/GroupItem.h"

#include "host/document/Collections.h"

namespace vexa::document {

TGroupItem::TGroupItem() : TItem(Illustrator_TLB::aiGroupItem) {}

void TGroupItem::Append(std::shared_ptr<TItem> item) { members_.Append(std::move(item)); }

TMembers* TGroupItem::Members() { return &members_; }

std::shared_ptr<Illustrator_TLB::IPageItems> TGroupItem::PageItems() {
  CheckAlive("PageItems");
  return std::make_shared<TPageItems>(std::static_pointer_cast<TGroupItem>(shared_from_this()));
}

std::shared_ptr<TItem> TGroupItem::CloneOwn() const {
  // The copy starts without members: DeepCopy clones those one by one and appends them.
  auto copy = std::make_shared<TGroupItem>();
  copy->CopyBaseFrom(*this);
  return copy;
}

}  // namespace vexa::document
