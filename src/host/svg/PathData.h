// SVG path data (the `d` attribute) as subpaths of cubic Bezier segments.
//
// Every drawing command becomes cubic segments in user units: a line is a cubic whose
// control points sit on its two anchors, a quadratic its exact cubic, an elliptical arc
// cubics of at most a quarter turn each. A reader makes an anchor of the start and of
// every segment's end point.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/svg/Point.h"

namespace vexa::svg {

// One cubic Bezier segment; its first point is the end point of the segment before it
// (or the subpath's start).
struct CubicSegment {
  Point c1;
  Point c2;
  Point p3;

  friend bool operator==(const CubicSegment&, const CubicSegment&) = default;
};

// A straight segment as a cubic: its control points on its two ends.
CubicSegment StraightSegment(Point from, Point to);

// A subpath: its start, its segments in order, and whether a closepath ended it.
// A closed subpath returns to its start as drawing hosts close paths: when the last
// segment ends elsewhere, a straight closing segment from there to the start is implied
// (and not listed); when it ends on the start, that segment is the closing one.
struct Subpath {
  Point start;
  std::vector<CubicSegment> segments;
  bool closed = false;
};

// Where and why path data stopped being read.
struct PathDataError {
  std::size_t offset = 0;  // byte offset in the text of the command or value in error
  std::string message;
  // A number is the fault: out of range, not a number where one belongs, or giving a
  // point that does not fit a double.
  bool badNumber = false;
};

struct ParsedPathData {
  std::vector<Subpath> subpaths;
  // Set on a syntax error or an absurd number: `subpaths` then holds everything up to,
  // but not including, the command in error, as SVG renderers draw it.
  std::optional<PathDataError> error;
};

// Parses path data. Empty or blank text gives no subpaths and no error. A moveto that no
// drawing command follows gives no subpath. Work is linear in the text; no recursion.
ParsedPathData ParsePathData(std::string_view text);

}  // namespace vexa::svg
