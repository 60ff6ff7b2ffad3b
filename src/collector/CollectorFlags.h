// The collector's four flags and its source, which steer the next collection.
#pragma once

#include <cstdint>

namespace vexa::CollectorForm {

extern bool clcSilent;  // no "Select objects!" message when nothing is selected
extern bool clcLength;  // read path lengths
extern bool clcBezier;  // read Bezier anchors, build ordered points and segments
extern bool clcArea;    // recorded only
// Source of the collection; kLiveSelection, the host's live selection, is the only one.
extern std::int32_t clcFromWhat;

// The source every caller uses: the host's live selection.
inline constexpr std::int32_t kLiveSelection = 1;

// Stores the four flags; callers set them before every collection.
void CollectShapeDataSetParameters(bool parSilent, bool parLength, bool parBezier, bool parArea);

}  // namespace vexa::CollectorForm
