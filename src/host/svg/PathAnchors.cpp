/*
 * Converts between SVG subpaths and document anchors, in both directions. A cubic segment's first
 * control point becomes the right direction of the anchor it leaves, its second the left direction
 * of the anchor it reaches. A direction equal to its anchor means there is no handle on that side,
 * and PathDataText relies on this to choose between lines and curves.
 */
#include "host/svg/PathAnchors.h"

#include <cmath>

namespace vexa::svg {

namespace {

using document::TAnchor;
using document::TPoint;

TPoint ToDocument(const Transform& map, Point p) {
  const Point mapped = Apply(map, p);
  return {mapped.x, mapped.y};
}

bool IsFinite(TPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

void AppendPoint(std::string& text, const Transform& map, TPoint p) {
  const Point mapped = Apply(map, Point{p.x, p.y});
  text += FormatSvgNumber(mapped.x);
  text += ' ';
  text += FormatSvgNumber(mapped.y);
}

// Appends the segment from `from` to `to` (without its start point).
void AppendSegment(std::string& text, const Transform& map, const TAnchor& from, const TAnchor& to) {
  // Both facing handles must be absent for a line; with just one present the segment is still a
  // curve.
  if (from.rightDirection == from.anchor && to.leftDirection == to.anchor) {
    text += " L ";
  } else {
    text += " C ";
    AppendPoint(text, map, from.rightDirection);
    text += ' ';
    AppendPoint(text, map, to.leftDirection);
    text += ' ';
  }
  AppendPoint(text, map, to.anchor);
}

}  // namespace

std::int32_t PointTypeOf(TPoint anchor, TPoint left, TPoint right) {
  const double lx = left.x - anchor.x, ly = left.y - anchor.y;
  const double rx = right.x - anchor.x, ry = right.y - anchor.y;
  const double leftLength = std::hypot(lx, ly), rightLength = std::hypot(rx, ry);
  // Written as a negated comparison so that NaN lengths also end here, as does a missing handle,
  // before the division below.
  if (!(leftLength > 0) || !(rightLength > 0)) return Illustrator_TLB::aiCorner;
  // Dividing by both lengths makes this the sine of the angle between the handles, so the
  // tolerance does not depend on how long they are.
  const double sine = (lx * ry - ly * rx) / (leftLength * rightLength);
  // The sine is also near zero when both handles point the same way, so they must lie on opposite
  // sides. For an anchor at 0,0, handles at -3,0 and 5,0 give a smooth point; 3,0 and 5,0 give a
  // corner.
  const bool opposite = lx * rx + ly * ry < 0;
  return opposite && std::abs(sine) <= kSmoothSineTolerance ? Illustrator_TLB::aiSmooth : Illustrator_TLB::aiCorner;
}

AnchorPath AnchorsOf(const Subpath& subpath, const Transform& toDocument) {
  AnchorPath path;
  path.closed = subpath.closed;
  path.anchors.reserve(subpath.segments.size() + 1);
  const TPoint start = ToDocument(toDocument, subpath.start);
  // The corner type is a placeholder until the last loop, as the handles are not all known yet.
  path.anchors.push_back({start, start, start, Illustrator_TLB::aiCorner});
  for (const CubicSegment& segment : subpath.segments) {
    // Has to precede the push_back, while back() is still the anchor this segment leaves.
    path.anchors.back().rightDirection = ToDocument(toDocument, segment.c1);
    const TPoint end = ToDocument(toDocument, segment.p3);
    path.anchors.push_back({end, ToDocument(toDocument, segment.c2), end, Illustrator_TLB::aiCorner});
  }
  // The closing segment of a closed subpath that returns to its start arrives at the
  // first anchor.
  if (subpath.closed && path.anchors.size() > 1 && !subpath.segments.empty() &&
      subpath.segments.back().p3 == subpath.start) {
    // The duplicate end anchor passes on its incoming handle before it is dropped: a closed
    // triangle of three segments makes four anchors and keeps three.
    path.anchors.front().leftDirection = path.anchors.back().leftDirection;
    path.anchors.pop_back();
  }
  for (TAnchor& a : path.anchors) {
    if (!IsFinite(a.anchor) || !IsFinite(a.leftDirection) || !IsFinite(a.rightDirection)) {
      // One point that is not finite discards the whole subpath; PathDataText skips a path without
      // anchors.
      path.anchors.clear();
      return path;
    }
    // Runs after the merge above, since the first anchor of a closed path gets its left handle
    // only there.
    a.pointType = PointTypeOf(a.anchor, a.leftDirection, a.rightDirection);
  }
  return path;
}

// Under an identity transform, a closed path of handleless anchors at 0,0, 10,0 and 10,10 becomes
// "M 0 0 L 10 0 L 10 10 Z", with the last side left to closepath.
std::string PathDataText(const std::vector<AnchorPath>& paths, const Transform& fromDocument) {
  std::string text;
  for (const AnchorPath& path : paths) {
    if (path.anchors.empty()) continue;
    if (!text.empty()) text += ' ';
    text += "M ";
    AppendPoint(text, fromDocument, path.anchors.front().anchor);
    for (std::size_t i = 1; i < path.anchors.size(); ++i) {
      AppendSegment(text, fromDocument, path.anchors[i - 1], path.anchors[i]);
    }
    if (!path.closed) continue;
    const TAnchor& last = path.anchors.back();
    const TAnchor& first = path.anchors.front();
    // A straight closing segment is what closepath draws; a curved one is written out.
    if (!(last.rightDirection == last.anchor && first.leftDirection == first.anchor)) {
      AppendSegment(text, fromDocument, last, first);
    }
    text += " Z";
  }
  return text;
}

}  // namespace vexa::svg
