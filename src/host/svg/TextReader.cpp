/*
 * Estimates the bounds of a text element by sorting its content into lines, giving each line a box
 * in user units and uniting the boxes after mapping them. Spans without a position of their own
 * lengthen the first line, whose box is therefore made only after the loop.
 */
#include "host/svg/TextReader.h"

#include <string>
#include <vector>

#include "host/document/Bezier.h"

namespace vexa::svg {

std::optional<document::TRect> TextBounds(const XmlElement& text, const ElementValues& values,
                                          const Viewport& viewport, const ComputedStyle& style,
                                          const Transform& ctm) {
  Point start{values.FirstCoordinate(text, "x", Axis::X, viewport, 0),
              values.FirstCoordinate(text, "y", Axis::Y, viewport, 0)};
  std::string firstLine = text.OwnText();
  std::vector<UserBox> boxes;
  for (XmlElement span = text.FirstChild(); span; span = span.NextSibling()) {
    if (!values.IsSvg(span, "tspan") && !values.IsSvg(span, "textPath")) continue;
    const bool ownLine = span.Attribute("", "x") || span.Attribute("", "y");
    if (!ownLine) {
      firstLine += span.TextContent();
      continue;
    }
    const ComputedStyle spanStyle = values.Style(span, style, viewport);
    Viewport spanLengths = viewport;
    // The span's own font size, not the parent's, goes into resolving its coordinates.
    spanLengths.fontSize = spanStyle.fontSize;
    // A span that sets only y keeps the text's x, and the reverse.
    const Point spanStart{values.FirstCoordinate(span, "x", Axis::X, spanLengths, start.x),
                          values.FirstCoordinate(span, "y", Axis::Y, spanLengths, start.y)};
    boxes.push_back(TextLineBox(spanStart, DisplayedCharacterCount(span.TextContent()), spanStyle.fontSize,
                                spanStyle.textAnchor));
  }
  const std::size_t firstCount = DisplayedCharacterCount(firstLine);
  // A blank first line is left out when other lines exist, so that its start point does not
  // stretch the union. With no other line it still gives a box of zero width, so there is at least
  // one box to unite.
  if (firstCount > 0 || boxes.empty()) {
    boxes.insert(boxes.begin(), TextLineBox(start, firstCount, style.fontSize, style.textAnchor));
  }
  std::optional<document::TRect> bounds;
  for (const UserBox& box : boxes) {
    const std::optional<document::TRect> mapped = MappedBox(box, ctm);
    if (!mapped) return std::nullopt;
    bounds = bounds ? document::Union(*bounds, *mapped) : *mapped;
  }
  return bounds;
}

}  // namespace vexa::svg
