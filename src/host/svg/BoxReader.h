// The reader of the elements that become boxes of their x, y, width and height: image
// (placed, or raster for a data: URI) and foreignObject.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "host/svg/ElementValues.h"

namespace vexa::svg {

// The item kind of such an element (an Illustrator_TLB item type).
std::int32_t BoxKind(const XmlElement& element, std::string_view name);

// Its box mapped by `ctm` (a negative width or height counts as none); empty when it is
// not finite in document points.
std::optional<document::TRect> BoxBounds(const XmlElement& element, const ElementValues& values,
                                         const Viewport& viewport, const Transform& ctm);

}  // namespace vexa::svg
