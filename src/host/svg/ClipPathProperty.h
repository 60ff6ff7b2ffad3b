// The `clip-path` property of an element and the coordinate system of the clipPath it
// names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/svg/Transform.h"
#include "host/svg/XmlDocument.h"

namespace vexa::svg {

// The id that the element's clip-path names with url(#id), from its style attribute
// (the last declaration, an !important one before all others) else its presentation
// attribute; empty for none, "none", or anything that is no local url().
std::optional<std::string> ClipPathReference(const XmlElement& element);

// Whether a clipPath's content is in units of the clipped element's bounding box
// (clipPathUnits="objectBoundingBox") rather than the element's user space.
bool InObjectBoundingBoxUnits(const XmlElement& clipPath);

// The transform that maps the unit square of objectBoundingBox units onto a box in user
// units.
Transform ObjectBoundingBoxTransform(double minX, double minY, double maxX, double maxY);

}  // namespace vexa::svg
