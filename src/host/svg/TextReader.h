// The reader of `text`: the bounds of its lines as TextEstimate.h estimates them.
#pragma once

#include <optional>

#include "host/svg/ElementValues.h"

namespace vexa::svg {

// Text: one line at the element's x and y, and one more for each child tspan (or
// textPath) that sets its own x or y, as editors write multi-line text; the union of
// their boxes mapped by `ctm`. Empty when a box is not finite in document points.
std::optional<document::TRect> TextBounds(const XmlElement& text, const ElementValues& values,
                                          const Viewport& viewport, const ComputedStyle& style,
                                          const Transform& ctm);

}  // namespace vexa::svg
