/*
 * Turns an element's raw attributes into numbers in user units and into a computed style. Lengths
 * are parsed by ParseLength and converted against the context that LengthsFor picks for their
 * axis. Style only gathers its three sources, the presentation attributes, the style attribute and
 * the sheet's declarations, and leaves combining them to ComputeStyle. The methods are const and
 * share just the settings given at construction, so they may be called in any order.
 */
#include "host/svg/ElementValues.h"

#include <optional>
#include <string>
#include <vector>

#include "host/svg/Scanner.h"
#include "host/svg/StyleAttribute.h"

namespace vexa::svg {

namespace {

std::vector<StyleDeclaration> PresentationAttributes(const XmlElement& element) {
  std::vector<StyleDeclaration> declarations;
  for (std::string_view property : kPresentationProperties) {
    if (std::optional<std::string> value = element.Attribute("", property)) {
      declarations.push_back({std::string(property), std::move(*value), false});
    }
  }
  return declarations;
}

}  // namespace

bool ElementValues::IsSvg(const XmlElement& element) const {
  const std::string uri = element.NamespaceUri();
  // When svgNamespace_ is empty, elements in no namespace count as well, and those in the SVG
  // namespace still do.
  return element && (uri == kSvgNamespace || uri == svgNamespace_);
}

bool ElementValues::IsSvg(const XmlElement& element, std::string_view localName) const {
  return IsSvg(element) && element.LocalName() == localName;
}

double ElementValues::Length(const XmlElement& element, std::string_view name, Axis axis, const Viewport& viewport,
                             double fallback) const {
  const std::optional<std::string> text = element.Attribute("", name);
  if (!text) return fallback;
  // Qualified because inside this class plain Length names the method.
  const std::optional<svg::Length> length = ParseLength(*text);
  if (!length) return fallback;
  return ToUserUnits(*length, LengthsFor(axis, viewport));
}

double ElementValues::FirstCoordinate(const XmlElement& element, std::string_view name, Axis axis,
                                      const Viewport& viewport, double fallback) const {
  const std::optional<std::string> text = element.Attribute("", name);
  if (!text) return fallback;
  // Cuts out the first entry before parsing, since ParseLength rejects trailing text: "10,20 30"
  // is parsed as "10". A list of separators alone leaves nothing to parse and gives the fallback.
  std::string_view first = *text;
  while (!first.empty() && (IsSvgWhitespace(first.front()) || first.front() == ',')) first.remove_prefix(1);
  std::size_t end = 0;
  while (end < first.size() && !IsSvgWhitespace(first[end]) && first[end] != ',') ++end;
  const std::optional<svg::Length> length = ParseLength(first.substr(0, end));
  if (!length) return fallback;
  return ToUserUnits(*length, LengthsFor(axis, viewport));
}

ComputedStyle ElementValues::Style(const XmlElement& element, const ComputedStyle& parent,
                                   const Viewport& viewport) const {
  // Relative font units in a style refer to the parent's font size, unlike those in LengthsFor,
  // which take the viewport's.
  const LengthContext lengths{pxPerInch_, parent.fontSize, viewport.Diagonal()};
  return ComputeStyle(parent, PresentationAttributes(element), element.Attribute("", "style").value_or(""), lengths,
                      styleSheet_ ? styleSheet_->DeclarationsFor(element) : std::vector<StyleDeclaration>{});
}

LengthContext ElementValues::LengthsFor(Axis axis, const Viewport& viewport) const {
  const double reference = axis == Axis::X ? viewport.width : axis == Axis::Y ? viewport.height : viewport.Diagonal();
  return {pxPerInch_, viewport.fontSize, reference};
}

}  // namespace vexa::svg
