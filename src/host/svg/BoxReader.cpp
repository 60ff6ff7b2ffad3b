/*
 * Chooses the item kind for an element that is drawn as a box, and computes that box from its x,
 * y, width and height under a transform.
 */
#include "host/svg/BoxReader.h"

#include <algorithm>

#include "host/svg/ElementIds.h"
#include "host/svg/Scanner.h"

namespace vexa::svg {

namespace {

bool IsEmbedded(const XmlElement& image) {
  const std::optional<std::string> reference = Href(image);
  if (!reference) return false;
  constexpr std::string_view kDataScheme = "data:";
  // Blanks around the reference and letter case do not matter, so " DATA:image/png" counts as
  // embedded. A reference shorter than the scheme simply compares unequal.
  return EqualsIgnoringAsciiCase(TrimSvgWhitespace(*reference).substr(0, kDataScheme.size()), kDataScheme);
}

}  // namespace

std::int32_t BoxKind(const XmlElement& element, std::string_view name) {
  if (name != "image") return Illustrator_TLB::aiNonNativeItem;
  // An image without a reference counts as placed.
  return IsEmbedded(element) ? Illustrator_TLB::aiRasterItem : Illustrator_TLB::aiPlacedItem;
}

std::optional<document::TRect> BoxBounds(const XmlElement& element, const ElementValues& values,
                                         const Viewport& viewport, const Transform& ctm) {
  const double x = values.Length(element, "x", Axis::X, viewport);
  const double y = values.Length(element, "y", Axis::Y, viewport);
  // Limiting the size to zero keeps the right edge from passing the left: x 10 with width -5 gives
  // a box from 10 to 10.
  const double width = std::max(0.0, values.Length(element, "width", Axis::X, viewport));
  const double height = std::max(0.0, values.Length(element, "height", Axis::Y, viewport));
  return MappedBox({x, y, x + width, y + height}, ctm);
}

}  // namespace vexa::svg
