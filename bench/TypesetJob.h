// A lettering job made of real type: lines of text set in Debian's DejaVu and Liberation
// typefaces at sign sizes, every glyph's outline read through FreeType (TrueType's
// quadratic segments raised to the cubics the host draws).
#pragma once

#include <memory>
#include <stdexcept>

namespace vexa::document {
class TDocument;
}  // namespace vexa::document

namespace vexa::bench {

// How the glyphs are selected: one top-level item each (a path, or a compound path for a
// glyph with holes), or all of them inside one group.
enum class TTypesetLayout { ItemPerGlyph, OneGroup };

// Raised when a typeface file is missing or FreeType cannot read it.
class ETypefaceMissing : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Forty lines of text, the same drawing on every call.
std::shared_ptr<document::TDocument> TypesetJob(TTypesetLayout layout);

}  // namespace vexa::bench
