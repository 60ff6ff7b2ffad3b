/*
 * Gives a compound path its list of member paths and the collection that edits this list in place.
 */
#include "host/document/CompoundPathItem.h"

#include "host/document/Collections.h"

namespace vexa::document {

TCompoundPathItem::TCompoundPathItem() : TStyledItem(Illustrator_TLB::aiCompoundPathItem) {}

void TCompoundPathItem::Append(std::shared_ptr<TPathItem> path) {
  members_.Append(std::move(path));
}

TMembers* TCompoundPathItem::Members() { return &members_; }

std::shared_ptr<Illustrator_TLB::IPathItems> TCompoundPathItem::PathItems() {
  CheckAlive("PathItems");
  // The item is passed twice: as a shared handle that keeps members_ alive, and as the plain
  // pointer used for alive checks.
  return std::make_shared<TPathItems>(shared_from_this(), members_, this);
}

std::shared_ptr<TItem> TCompoundPathItem::CloneOwn() const {
  auto copy = std::make_shared<TCompoundPathItem>();
  // Copies base state and style only; the clone's member list is still empty here.
  copy->CopyBaseFrom(*this);
  copy->SetStyle(Style());
  return copy;
}

}  // namespace vexa::document
