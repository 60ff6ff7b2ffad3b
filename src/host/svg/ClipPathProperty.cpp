/*
 * Finds which clipPath an element names and how that clipPath's units map to user space.
 * ClipPathReference settles which declaration wins before LocalUrl looks at its text, so a winning
 * value that is no local url() gives no clip instead of uncovering an earlier one.
 */
#include "host/svg/ClipPathProperty.h"

#include "host/svg/Scanner.h"
#include "host/svg/StyleAttribute.h"

namespace vexa::svg {

namespace {

// The id of a lone local url(#id) reference, quoted or not.
std::optional<std::string> LocalUrl(std::string_view text) {
  Scanner scanner(TrimSvgWhitespace(text));
  if (!scanner.ConsumeWord("url(")) return std::nullopt;
  scanner.SkipWhitespace();
  // A zero character stands for an unquoted reference.
  const char quote = scanner.Peek() == '"' || scanner.Peek() == '\'' ? scanner.Peek() : '\0';
  if (quote != '\0') scanner.Advance();
  if (!scanner.Consume('#')) return std::nullopt;
  std::string id;
  // White space ends a quoted id too, so url("#a b") fails at the missing closing quote.
  while (!scanner.AtEnd() && scanner.Peek() != ')' && scanner.Peek() != quote && !IsSvgWhitespace(scanner.Peek())) {
    id += scanner.Peek();
    scanner.Advance();
  }
  if (quote != '\0' && !scanner.Consume(quote)) return std::nullopt;
  scanner.SkipWhitespace();
  if (id.empty() || !scanner.Consume(')') || !scanner.AtEnd()) return std::nullopt;
  return id;
}

}  // namespace

std::optional<std::string> ClipPathReference(const XmlElement& element) {
  std::optional<std::string> value = element.Attribute("", "clip-path");
  bool important = false;
  for (const StyleDeclaration& declaration : ParseStyleAttribute(element.Attribute("", "style").value_or(""))) {
    // After an !important declaration, plain ones are passed over: url(#a) !important followed by
    // url(#b) keeps a.
    if (declaration.property != "clip-path" || (important && !declaration.important)) continue;
    value = declaration.value;
    important = declaration.important;
  }
  if (!value) return std::nullopt;
  return LocalUrl(*value);
}

bool InObjectBoundingBoxUnits(const XmlElement& clipPath) {
  return TrimSvgWhitespace(clipPath.Attribute("", "clipPathUnits").value_or("")) == "objectBoundingBox";
}

Transform ObjectBoundingBoxTransform(double minX, double minY, double maxX, double maxY) {
  // The unit square is scaled first and then moved: for a box from (10, 20) to (30, 60), the point
  // (0.5, 0.5) lands on (20, 40).
  return Multiply(Translation(minX, minY), Scaling(maxX - minX, maxY - minY));
}

}  // namespace vexa::svg
