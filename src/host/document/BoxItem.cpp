#include "host/document/BoxItem.h"

#include <algorithm>

#include "host/document/Errors.h"

namespace vexa::document {

using namespace Illustrator_TLB;

namespace {

bool IsBoxType(std::int32_t type) {
  return type == aiGraphItem || type == aiMeshItem ||
         (type >= aiPlacedItem && type <= aiNonNativeItem);
}

}  // namespace

TBoxItem::TBoxItem(std::int32_t pageItemType, const TRect& bounds) : TItem(pageItemType) {
  if (!IsBoxType(pageItemType)) {
    throw EHostError("PageItemType: " + std::to_string(pageItemType) +
                     " is not a type kept as bounds");
  }
  SetStoredBounds(bounds);
}

const TRect& TBoxItem::StoredBounds() const { return bounds_; }

void TBoxItem::SetStoredBounds(const TRect& bounds) {
  for (double value : {bounds.left, bounds.top, bounds.right, bounds.bottom}) {
    RequireFinite("Bounds", value);
  }
  bounds_ = {std::min(bounds.left, bounds.right), std::max(bounds.top, bounds.bottom),
             std::max(bounds.left, bounds.right), std::min(bounds.top, bounds.bottom)};
}

std::optional<TRect> TBoxItem::OwnBounds() const { return bounds_; }

void TBoxItem::TransformOwn(const TAffine& map) {
  TPoint topLeft = Apply(map, {bounds_.left, bounds_.top});
  TPoint bottomRight = Apply(map, {bounds_.right, bounds_.bottom});
  bounds_ = {std::min(topLeft.x, bottomRight.x), std::max(topLeft.y, bottomRight.y),
             std::max(topLeft.x, bottomRight.x), std::min(topLeft.y, bottomRight.y)};
}

std::shared_ptr<TItem> TBoxItem::CloneOwn() const {
  auto copy = std::make_shared<TBoxItem>(Kind(), bounds_);
  copy->CopyBaseFrom(*this);
  return copy;
}

}  // namespace vexa::document
