// Between SVG subpaths in user units and the document host's anchors in document
// points: reading a subpath as a path's anchors, and writing anchors as path data.
#pragma once

#include <string>
#include <vector>

#include "host/document/PathItem.h"
#include "host/svg/PathData.h"
#include "host/svg/Transform.h"

namespace vexa::svg {

// How far from a straight line (as the sine of the angle between them) two direction
// handles may be and still make a smooth anchor.
inline constexpr double kSmoothSineTolerance = 1e-9;

struct AnchorPath {
  std::vector<document::TAnchor> anchors;
  bool closed = false;
};

// The subpath's anchors mapped by `toDocument`: one at the start and at the end of every
// segment, except that a closed subpath whose last segment ends on its start ends on
// its first anchor. Each anchor is smooth when its two handles are collinear and on
// opposite sides of it, else a corner. Empty anchors when a point is not finite.
AnchorPath AnchorsOf(const Subpath& subpath, const Transform& toDocument);

// The point type of an anchor from its position and handles.
std::int32_t PointTypeOf(document::TPoint anchor, document::TPoint left, document::TPoint right);

// Path data for the anchor paths, each mapped by `fromDocument`: "M x y", then "L" for
// straight segments and "C" for curves, and "Z" for a closed path (after a curve that
// closes it, when its closing segment is curved). Numbers as FormatSvgNumber writes them.
// A path without anchors writes nothing.
std::string PathDataText(const std::vector<AnchorPath>& paths, const Transform& fromDocument);

}  // namespace vexa::svg
