// Test fixtures: collected subpaths straight from path text, with the numbers taken as
// millimetres (no host, no conversion from points).
#pragma once

#include <initializer_list>
#include <string_view>

#include "collector/ShapeData.h"

namespace vexa::CollectorForm::testing {

// A subpath as a collection with Bezier data leaves it, from "M x,y L x,y C ... Z" text
// (see PathFromText): anchors, closing copy, ordered points and segments.
TSbpData SubpathFromText(std::string_view text);

// A shape of such subpaths.
TOneShapeData ShapeFromTexts(std::initializer_list<std::string_view> texts);

// clD holding exactly these shapes.
void StoreShapes(std::initializer_list<TOneShapeData> shapes);

}  // namespace vexa::CollectorForm::testing
