// The page of an SVG file: its size in points and the map from the root's user space to
// document points (the page's bottom-left corner at the origin, y growing upward).
#pragma once

#include "host/svg/Transform.h"
#include "host/svg/XmlDocument.h"

namespace vexa::svg {

// CSS's size for a replaced element without one, used for a file that gives neither
// width, height nor view box.
inline constexpr double kDefaultPageWidthPx = 300;
inline constexpr double kDefaultPageHeightPx = 150;

struct Page {
  double width = 0;  // points
  double height = 0;
  // The root's user space to document points: the view box transform, then y flipped.
  Transform rootToDocument;
  // The root's viewport in its user units, for percentages.
  double viewportWidth = 0;
  double viewportHeight = 0;
};

// The page of the root `svg` element (see SvgReader.h for the rules on missing sizes).
Page PageOf(const XmlElement& root, double pxPerInch);

}  // namespace vexa::svg
