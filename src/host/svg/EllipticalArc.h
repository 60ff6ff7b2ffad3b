// SVG elliptical arcs (the path commands A and a) as cubic Bezier segments.
#pragma once

#include <vector>

#include "host/svg/PathData.h"
#include "host/svg/Point.h"

namespace vexa::svg {

// An arc as path data writes it: from the current point to `to` on an ellipse with
// radii rx, ry whose x axis is turned by `xAxisRotation` degrees; the flags pick one of
// the four candidate arcs.
struct EndpointArc {
  Point from;
  Point to;
  double rx = 0;
  double ry = 0;
  double xAxisRotation = 0;
  bool largeArc = false;
  bool sweep = false;
};

// The arc as cubic segments of at most a quarter turn each, the last ending exactly on
// `to`: radii too small to reach `to` grow as SVG prescribes, a zero radius (or radii so
// large that the chord does not register against them) gives one straight segment, and
// identical end points give no segment at all. Numbers that overflow show as points
// that are not finite; the caller checks.
std::vector<CubicSegment> ArcToCubics(const EndpointArc& arc);

}  // namespace vexa::svg
