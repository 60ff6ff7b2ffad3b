// Test fixtures: paths from a small part of SVG path data.
#pragma once

#include <memory>
#include <string_view>

#include "host/document/PathItem.h"

namespace vexa::document::testing {

// A path from absolute "M x,y", "L x,y", "C x1,y1 x2,y2 x,y" and "Z" (one subpath;
// commas or blanks between numbers; a command letter may be left out to repeat the last
// one). "Z" closes the path; when the last anchor then sits on the first, the two are one
// anchor. Every anchor is a corner. Throws std::invalid_argument for anything else.
std::shared_ptr<TPathItem> PathFromText(std::string_view text);

}  // namespace vexa::document::testing
