// The cost report's snapping to the edges of the screen's work area.
#pragma once

#include "platform/widgets/Form.h"
#include "platform/widgets/Types.h"

namespace vexa::CostForm {

// How close, in pixels, an edge must come to snap.
inline constexpr int kSnapDistance = 10;

// Moves a proposed window position onto the work area's edges when it comes within
// kSnapDistance of them: the left edge to the area's left, then the right edge to the
// area's right; the top to the area's top, then the bottom to the area's bottom. The
// size is not changed.
void SnapToWorkArea(widgets::TWindowPos& pos, const widgets::TRect& workArea);

}  // namespace vexa::CostForm
