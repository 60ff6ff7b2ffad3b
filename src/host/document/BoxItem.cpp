/*
 * Holds art as a type code plus one rectangle. The constructor rejects a foreign type before it
 * stores bounds, and the setter, the transform and the clone then all work on that single
 * rectangle. Spanning, used by both the setter and the transform, is what keeps its sides in
 * order.
 */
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

// The rectangle with opposite corners `a` and `b`, its sides in order.
TRect Spanning(TPoint a, TPoint b) {
  // The y axis points up, so top takes the larger y. Corners (10, 5) and (2, 20) give left 2, top
  // 20, right 10, bottom 5.
  return {std::min(a.x, b.x), std::max(a.y, b.y), std::max(a.x, b.x), std::min(a.y, b.y)};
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
  bounds_ = Spanning({bounds.left, bounds.top}, {bounds.right, bounds.bottom});
}

std::optional<TRect> TBoxItem::OwnBounds() const { return bounds_; }

void TBoxItem::TransformOwn(const TAffine& map) {
  // A map that mirrors swaps the sides of the mapped corners; Spanning puts them back in order.
  bounds_ = Spanning(Apply(map, {bounds_.left, bounds_.top}),
                     Apply(map, {bounds_.right, bounds_.bottom}));
}

std::shared_ptr<TItem> TBoxItem::CloneOwn() const {
  auto copy = std::make_shared<TBoxItem>(Kind(), bounds_);
  copy->CopyBaseFrom(*this);
  return copy;
}

}  // namespace vexa::document
