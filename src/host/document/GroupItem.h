// Groups: items of any type, nested to any depth, moved and scaled as a whole.
#pragma once

#include <memory>

#include "host/document/Item.h"
#include "host/document/Members.h"

namespace vexa::document {

class TGroupItem : public TItem {
 public:
  // An empty group; create it with std::make_shared.
  TGroupItem();

  // Puts `item` on top of the members; raises EHostError as TMembers::Append does.
  void Append(std::shared_ptr<TItem> item);
  TMembers* Members() override;
  using TItem::Members;

  // The members, bottom first.
  std::shared_ptr<Illustrator_TLB::IPageItems> PageItems() override;

 protected:
  std::shared_ptr<TItem> CloneOwn() const override;

 private:
  TMembers members_{this, nullptr};
};

}  // namespace vexa::document
