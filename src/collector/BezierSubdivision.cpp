/*
 * Divides a cubic by plain recursion and manages the growth of the shared point buffer.
 * rec_div_bezier enters RecDivBezier, which halves a piece and hands the middle of an accepted one
 * to Write_Temp_Point; the left half goes first, so points come out in order along the curve.
 * Count and buffer live in FlatteningState, so a new polyline needs TempPointCount set back to 0
 * first.
 */
#include "collector/BezierSubdivision.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <stdexcept>

#include "collector/SubdivisionSteps.h"

namespace vexa::CollectorForm {

namespace {

using namespace subdivision;

// How many points the buffer grows by.
constexpr std::int32_t kTempPointStep = 1000;

void RecDivBezier(const TPiece& p, std::int32_t lev) {
  const TSplitOf<std::int32_t> s = Split(p);
  if (lev > DeepestLevel()) {
    Write_Temp_Point(s.x1234, s.y1234);
    return;
  }
  if (lev > 0) {
    const TVerdict verdict = PlainVerdict(p, s.x1234, s.y1234, lev);
    if (verdict == TVerdict::Accept) Write_Temp_Point(s.x1234, s.y1234);
    // A verdict that is neither Accept nor Split ends the piece without a point.
    if (verdict != TVerdict::Split) return;
  }
  RecDivBezier(LeftHalf(p, s), lev + 1);
  RecDivBezier(RightHalf(p, s), lev + 1);
}

}  // namespace

void Write_Temp_Point(std::int32_t xp, std::int32_t yp) {
  if (TempPointCount > std::numeric_limits<std::int32_t>::max() - kTempPointStep) {
    throw std::length_error("TempPoint: too many points");
  }
  ++TempPointCount;
  if (TempPoint.size() < static_cast<std::size_t>(TempPointCount) + 2) {
    TempPoint.resize(static_cast<std::size_t>(TempPointCount) + kTempPointStep);
  }
  TempPoint[static_cast<std::size_t>(TempPointCount) - 1] = {xp, yp};
}

void GrowTempPoint(std::int64_t count) {
  if (count > std::numeric_limits<std::int32_t>::max() - kTempPointStep) {
    throw std::length_error("TempPoint: too many points");
  }
  // Write_Temp_Point grows the buffer at the first count that leaves fewer than two
  // spare places, to that count + 1000.
  std::int64_t written = TempPointCount;
  auto length = static_cast<std::int64_t>(TempPoint.size());
  // From an empty buffer, point 1 gives length 1001 and point 1000 gives 2000; a count of 999
  // therefore stops at 1001.
  for (;;) {
    const std::int64_t grows = std::max(written + 1, length - 1);
    if (grows > count) break;
    length = grows + kTempPointStep;
    written = grows;
  }
  if (length > static_cast<std::int64_t>(TempPoint.size())) TempPoint.resize(static_cast<std::size_t>(length));
}

void rec_div_bezier(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3,
                    std::int32_t y3, std::int32_t x4, std::int32_t y4, std::int32_t lev) {
  // Capped at 17, a huge level still counts as too deep to test, and lev + 1 cannot overflow.
  RecDivBezier({x1, y1, x2, y2, x3, y3, x4, y4}, std::clamp(lev, 0, kSubdivisionLevelLimit + 1));
}

void ReleaseTempPoint() {
  TempPoint = {};
  TempPointCount = 0;
  FlatteningState.gridAnchors = {};
}

}  // namespace vexa::CollectorForm
