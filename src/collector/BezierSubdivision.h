// Adaptive subdivision of one cubic segment on the integer grid (1/10000 mm), in the
// manner of Anti-Grain Geometry's curve subdivision (distance and collinearity tests, no
// angle test): a piece is split at its middle until its control points lie close enough
// to its chord, and the middle point of every accepted piece is appended to TempPoint.
// Only interior points are appended, never the segment's anchors.
//
// Midpoints are sums of two grid values halved with truncation toward zero; the sums are
// formed in 64 bits, so every 32-bit grid value (drawings up to +-214 m) is safe.
#pragma once

#include <cstdint>
#include <vector>

#include "collector/FlatteningState.h"

namespace vexa::CollectorForm {

// Subdivision depth: pieces at a deeper level are appended without a test.
inline constinit std::int32_t& RecDivMaxLev = FlatteningState.maxLevel;
// Flatness tolerance: a piece passes when its control points' distances to the chord,
// squared, sum to at most this (mm squared).
inline constinit double& m_distance_tolerance = FlatteningState.tolerance;
// Below this (mm squared) a control point counts as lying on the chord.
inline constexpr double curve_collinearity_epsilon = 1e-20;
// A hard bound on the work per segment whatever RecDivMaxLev says: levels above it are
// treated as above RecDivMaxLev, so one segment gives at most 2^17 points.
inline constexpr std::int32_t kSubdivisionLevelLimit = 16;

// The point buffer: TempPoint[0 .. TempPointCount - 1] are the points written so far.
// It only grows (in steps of 1000 points, zero-filled) and is kept between runs.
inline constinit std::int32_t& TempPointCount = FlatteningState.pointCount;
inline constinit std::vector<TIntPoint>& TempPoint = FlatteningState.points;

// Appends one point: TempPointCount + 1; when the buffer is then shorter than
// TempPointCount + 2 its length becomes TempPointCount + 1000. Raises std::length_error
// when the count would leave 32 bits.
void Write_Temp_Point(std::int32_t xp, std::int32_t yp);

// Makes room for the points up to position `count` - 1, growing the buffer exactly as
// appending them one at a time with Write_Temp_Point would; TempPointCount is left as it
// is. Raises std::length_error when `count` would leave 32 bits.
void GrowTempPoint(std::int64_t count);

// Flattens the segment from anchor (x1, y1) with controls (x2, y2), (x3, y3) to anchor
// (x4, y4), entered at level `lev` (a negative level counts as 0), by recursion as the
// rule is written: the reference for DivideSegment. Level 0 always splits.
void rec_div_bezier(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3,
                    std::int32_t y3, std::int32_t x4, std::int32_t y4, std::int32_t lev);

// rec_div_bezier(..., 0) with the same points in the same order, faster: iterative, with
// halving by shifts for a segment that lies in one quadrant (reflected into the first),
// and the flatness tests done on exact grid differences; a test whose outcome could depend
// on rounding is decided by rec_div_bezier's own arithmetic, so the output is identical.
void DivideSegment(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3,
                   std::int32_t y3, std::int32_t x4, std::int32_t y4);

// Frees the point buffer and the grid anchors of the last subpath (the library's unload
// step).
void ReleaseTempPoint();

}  // namespace vexa::CollectorForm
