// Compound paths: paths that form one shape with one style (holes cut by the fill rule).
#pragma once

#include <memory>

#include "host/document/Members.h"
#include "host/document/PathItem.h"
#include "host/document/StyledItem.h"

namespace vexa::document {

class TCompoundPathItem : public TStyledItem {
 public:
  // No member paths, the host's style for new paths; create it with std::make_shared.
  TCompoundPathItem();

  // Puts `path` on top of the members; it shows this compound path's style from now on.
  // Raises EHostError as TMembers::Append does.
  void Append(std::shared_ptr<TPathItem> path);
  TMembers* Members() override;
  using TItem::Members;

  // The member paths, bottom first; Add, Rectangle and Ellipse add members.
  std::shared_ptr<Illustrator_TLB::IPathItems> PathItems() override;

 protected:
  std::shared_ptr<TItem> CloneOwn() const override;

 private:
  TMembers members_{this, nullptr};
};

}  // namespace vexa::document
