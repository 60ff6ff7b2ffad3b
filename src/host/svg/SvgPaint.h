// Fill and stroke colours between SVG paints and the document host's colours.
#pragma once

#include <string_view>

#include "host/document/Color.h"
#include "host/svg/Color.h"

namespace vexa::svg {

// The document colour of a paint whose currentColor is resolved. For a url() paint,
// `serverName` is the local name of the SVG element it references ("" when none):
// gradients become Gradient colours and patterns Pattern colours, named by the id;
// a reference to anything else shows the paint's fallback. None for "none".
document::TColor ColorOfPaint(const Color& paint, std::string_view serverName);

// The paint that shows a document colour: RGB rounded to whole channels, CMYK as it is,
// Gradient and Pattern as url(#name) (none without a name). SVG has no gray or spot
// colours: gray becomes the RGB gray of the same darkness, a spot colour the gray of its
// tint.
Color PaintOfColor(const document::TColor& color);

}  // namespace vexa::svg
