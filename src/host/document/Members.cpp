#include "host/document/Members.h"

#include "host/document/Item.h"

namespace vexa::document {

using Illustrator_TLB::EHostError;

TMembers::TMembers(TItem* ownerItem, TLayer* ownerLayer)
    : ownerItem_(ownerItem), ownerLayer_(ownerLayer) {}

TMembers::~TMembers() {
  // Work through the whole tree below with a list instead of letting each item's
  // destructor release its members, which would recurse once per level of nesting.
  std::vector<std::shared_ptr<TItem>> pending = std::move(items_);
  while (!pending.empty()) {
    std::shared_ptr<TItem> item = std::move(pending.back());
    pending.pop_back();
    item->container_ = nullptr;
    item->removed_ = true;
    if (TMembers* members = item->Members()) {
      for (auto& member : members->items_) pending.push_back(std::move(member));
      members->items_.clear();
    }
  }
}

TItem* TMembers::OwnerItem() const { return ownerItem_; }

TLayer* TMembers::OwnerLayer() const { return ownerLayer_; }

std::size_t TMembers::Count() const { return items_.size(); }

const std::shared_ptr<TItem>& TMembers::At(std::size_t index) const { return items_.at(index); }

const std::vector<std::shared_ptr<TItem>>& TMembers::Items() const { return items_; }

void TMembers::Append(std::shared_ptr<TItem> item) {
  if (!item) throw EHostError("Add: no item given");
  if (item->container_ != nullptr) {
    throw EHostError("Add: the " + item->Typename() + " is already in a container");
  }
  if (item->removed_) {
    throw EHostError("Add: the " + item->Typename() + " has been deleted");
  }
  if (ownerItem_ != nullptr && ownerItem_->Kind() == Illustrator_TLB::aiCompoundPathItem &&
      item->Kind() != Illustrator_TLB::aiPathItem) {
    throw EHostError("Add: a CompoundPathItem holds paths only, not a " + item->Typename());
  }
  // Only an item with members can hold the owner; sparing empty ones the walk up keeps
  // building a deep nest from the outside in linear.
  const TMembers* itemMembers = item->Members();
  bool mayHoldOwner = item.get() == ownerItem_ || (itemMembers && itemMembers->Count() > 0);
  for (TItem* outer = mayHoldOwner ? ownerItem_ : nullptr; outer; outer = outer->ParentItem()) {
    if (outer == item.get()) {
      throw EHostError("Add: the " + item->Typename() + " cannot go inside itself");
    }
  }
  item->container_ = this;
  item->index_ = items_.size();
  items_.push_back(std::move(item));
}

void TMembers::Remove(TItem& item) {
  std::size_t index = IndexOf(item);
  std::shared_ptr<TItem> keep = std::move(items_[index]);
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
  if (index < items_.size()) indexesStale_ = true;
  keep->container_ = nullptr;
}

std::size_t TMembers::IndexOf(const TItem& item) const {
  if (indexesStale_) {
    for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->index_ = i;
    indexesStale_ = false;
  }
  return item.index_;
}

}  // namespace vexa::document
