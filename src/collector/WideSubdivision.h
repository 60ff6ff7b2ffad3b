// The flattening of a whole subpath, eight pieces at a time: the curved segments are
// subdivided together, level by level, with AVX2, and every point is then put where the
// depth-first subdivision would have appended it. The points are exactly DivideSegment's.
#pragma once

#include <cstdint>
#include <span>

#include "collector/ShapeData.h"

namespace vexa::CollectorForm {

// The deepest RecDivMaxLev the wide subdivision takes: the tools' kDivLevel.
inline constexpr std::int32_t kWideDeepestLevel = 5;

// Whether this processor has what the wide subdivision needs.
bool WideSubdivisionSupported();

// Writes the polyline of a subpath's anchors into TempPoint from TempPointCount 0: the
// first anchor, then for every segment its interior points (curved segments only) and its
// end anchor, as the flattening loop does with DivideSegment. Returns false, having
// changed nothing, when it cannot: the processor lacks AVX2, RecDivMaxLev is deeper than
// kWideDeepestLevel, or m_distance_tolerance is not a usable number.
bool WriteSubpathPointsWide(std::span<const TBezierINTNodeData> anchors);

// Frees the wide subdivision's work space (the library's unload step).
void ReleaseWideSubdivision();

}  // namespace vexa::CollectorForm
