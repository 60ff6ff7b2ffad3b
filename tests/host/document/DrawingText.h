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
#include <string_view>

#include "host/document/Document.h"

namespace vexa::testing {

// Throws std::invalid_argument naming the line for anything it cannot read.
std::shared_ptr<document::TDocument> DrawingFromText(std::string_view text);

}  // namespace vexa::testing
