/*
 * Supplies small helpers for the reading walk: a viewport's reference length, adding an item to a
 * group or else a layer, and mapping a box to document points.
 */
#include "host/svg/ReadFrame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "host/document/GroupItem.h"

namespace vexa::svg {

// A 100 by 100 viewport gives 100, not 141: this is the diagonal divided by the square root of
// two.
double Viewport::Diagonal() const { return std::sqrt((width * width + height * height) / 2); }

void Target::Add(std::shared_ptr<document::TItem> item) const {
  if (group != nullptr) {
    group->Append(std::move(item));
  } else {
    layer->items.push_back(std::move(item));
  }
}

std::optional<document::TRect> MappedBox(const UserBox& box, const Transform& toDocument) {
  const std::array<Point, 4> corners{Point{box.left, box.top}, Point{box.right, box.top},
                                     Point{box.right, box.bottom}, Point{box.left, box.bottom}};
  constexpr double kHuge = std::numeric_limits<double>::infinity();
  // Starts inside out so that the first corner sets every side; top takes the largest y.
  document::TRect rect{kHuge, -kHuge, -kHuge, kHuge};
  for (Point corner : corners) {
    const Point p = Apply(toDocument, corner);
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
    rect.left = std::min(rect.left, p.x);
    rect.right = std::max(rect.right, p.x);
    rect.bottom = std::min(rect.bottom, p.y);
    rect.top = std::max(rect.top, p.y);
  }
  return rect;
}

}  // namespace vexa::svg
