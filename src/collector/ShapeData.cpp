#include "collector/ShapeData.h"

#include <algorithm>
#include <limits>

namespace vexa::CollectorForm {

TShapeData clD;

TBoundRect EmptyBoundRect() {
  constexpr double kLargest = std::numeric_limits<double>::max();
  return {kLargest, -kLargest, kLargest, -kLargest};
}

}  // namespace vexa::CollectorForm
