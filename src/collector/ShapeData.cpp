#include "collector/ShapeData.h"

#include <algorithm>
#include <limits>

namespace vexa::CollectorForm {

TShapeData clD;

TBoundRect EmptyBoundRect() {
  constexpr double kLargest = std::numeric_limits<double>::max();
  return {kLargest, -kLargest, kLargest, -kLargest};
}

void GrowBoundRect(TBoundRect& box, double x, double y) {
  box.Left = std::min(box.Left, x);
  box.Right = std::max(box.Right, x);
  box.Bottom = std::min(box.Bottom, y);
  box.Top = std::max(box.Top, y);
}

void GrowBoundRect(TBoundRect& box, const TBoundRect& other) {
  box.Left = std::min(box.Left, other.Left);
  box.Right = std::max(box.Right, other.Right);
  box.Bottom = std::min(box.Bottom, other.Bottom);
  box.Top = std::max(box.Top, other.Top);
}

}  // namespace vexa::CollectorForm
