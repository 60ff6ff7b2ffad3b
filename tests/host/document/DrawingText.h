// Test drawings from a few lines of text, read the same on Linux and in the Windows build
// (which has no SVG reader). One statement a line; blank lines and lines starting with '#' are skipped:
//   file <path>                       the document's file path
//   artboard <left> <top> <right> <bottom>
//   layer <name>                      a new layer; later items go into it
//   path [selected] [fill=R,G,B|none] [stroke=R,G,B|none] : <path text>
//   compound [selected] [fill=...] [stroke=...] : <path text> | <path text> ...
// Path text is what PathFromText reads ("M 0,0 L 10,0 L 10,10 Z"), in points.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/document/Document.h"

namespace vexa::testing {

// Throws std::invalid_argument naming the line for anything it cannot read.
std::shared_ptr<document::TDocument> DrawingFromText(std::string_view text);

// Selects the items at `positions` ("1 3": numbers from 1, blank-separated, in the order
// of the drawing: layers bottom first, each layer's items bottom first), in that order,
// instead of what was selected; "" selects nothing. Throws std::invalid_argument for a
// word that is no position of an item.
void SelectInDrawingOrder(document::TDocument& document, std::string_view positions);

// "" when no item was changed, added or deleted since the drawing was read, else how
// many were ("1 changed or added, 2 deleted").
std::string DrawingChanges(const document::TDocument& document);

}  // namespace vexa::testing
