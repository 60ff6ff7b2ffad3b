/*
 * Works out one element's style by overlaying its declarations on a copy of the parent's computed
 * values. ComputeStyle fixes the order of application and hands each declaration to ApplyValue,
 * which parses the text and either writes one field or leaves the style alone. Font size is
 * settled in a first pass, because lengths in the other properties may depend on it. The parent is
 * only read, so its own style must be complete before a child's is computed.
 */
#include "host/svg/ComputedStyle.h"

#include <array>
#include <cmath>

#include "host/svg/Scanner.h"

namespace vexa::svg {

namespace {

bool IsKeyword(std::string_view value, std::string_view keyword) { return EqualsIgnoringAsciiCase(value, keyword); }

// A CSS keyword such as "inline" or "table-row": letters and hyphens.
bool IsIdentifier(std::string_view value) {
  if (value.empty()) return false;
  for (char c : value) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-')) return false;
  }
  return true;
}

// CSS's absolute font size keywords in px.
struct FontSizeKeyword {
  std::string_view name;
  double size;
};
constexpr std::array<FontSizeKeyword, 8> kFontSizeKeywords{{
    {"xx-small", 9},
    {"x-small", 10},
    {"small", 13},
    {"medium", 16},
    {"large", 18},
    {"x-large", 24},
    {"xx-large", 32},
    {"xxx-large", 48},
}};
constexpr double kRelativeFontSizeStep = 1.2;  // smaller / larger

bool ApplyFontSize(std::string_view value, bool inherit, const ComputedStyle& parent, const LengthContext& lengths,
                   ComputedStyle& style) {
  if (inherit) {
    style.fontSize = parent.fontSize;
    return true;
  }
  for (const FontSizeKeyword& keyword : kFontSizeKeywords) {
    if (IsKeyword(value, keyword.name)) {
      // The table is in CSS px, so the size is scaled to the caller's resolution: with pxPerInch
      // at twice kCssPxPerInch, "medium" gives 32 instead of 16.
      style.fontSize = keyword.size * lengths.pxPerInch / kCssPxPerInch;
      return true;
    }
  }
  if (IsKeyword(value, "smaller") || IsKeyword(value, "larger")) {
    // Scales the parent's size, not style.fontSize, so steps do not pile up over a weaker
    // declaration: with a parent at 10, "larger" gives 12 even if an attribute had already set 20.
    style.fontSize = IsKeyword(value, "larger") ? parent.fontSize * kRelativeFontSizeStep
                                                : parent.fontSize / kRelativeFontSizeStep;
    return true;
  }
  const std::optional<Length> length = ParseLength(value);
  if (!length || length->value < 0) return false;
  // In font-size itself, em and percentages refer to the parent, whatever the caller's context
  // holds, so both references are replaced in a copy: with a parent at 20, "1.5em" and "150%" both
  // give 30.
  LengthContext context = lengths;
  context.fontSize = parent.fontSize;
  context.percentReference = parent.fontSize;
  const double size = ToUserUnits(*length, context);
  // A huge number can overflow in the conversion; it is dropped here so that infinity never
  // reaches the lengths computed from this size.
  if (!std::isfinite(size)) return false;
  style.fontSize = size;
  return true;
}

// Applies one declared value to `style`; false when the value is not valid for the
// property (the declaration is then dropped).
bool ApplyValue(std::string_view property, std::string_view value, const ComputedStyle& parent,
                const LengthContext& lengths, ComputedStyle& style) {
  const bool inherit = IsKeyword(value, "inherit");
  if (property == "fill" || property == "stroke") {
    Color& target = property == "fill" ? style.fill : style.stroke;
    if (inherit) {
      target = property == "fill" ? parent.fill : parent.stroke;
      return true;
    }
    // currentColor is stored unresolved, so a child that inherits this paint resolves it against
    // its own `color`, not the parent's.
    const Color paint = ParsePaint(value);
    if (paint.kind == ColorKind::Invalid) return false;
    target = paint;
    return true;
  }
  if (property == "fill-rule") {
    if (inherit) {
      style.fillRule = parent.fillRule;
    } else if (IsKeyword(value, "nonzero")) {
      style.fillRule = FillRule::NonZero;
    } else if (IsKeyword(value, "evenodd")) {
      style.fillRule = FillRule::EvenOdd;
    } else {
      return false;
    }
    return true;
  }
  if (property == "stroke-width") {
    if (inherit) {
      style.strokeWidth = parent.strokeWidth;
      return true;
    }
    const std::optional<Length> length = ParseLength(value);
    if (!length || length->value < 0) return false;
    // By the second pass `lengths` carries the element's own font size: with font-size 20, a width
    // of "0.1em" is 2, whichever of the two was declared first.
    const double width = ToUserUnits(*length, lengths);
    if (!std::isfinite(width)) return false;
    style.strokeWidth = width;
    return true;
  }
  if (property == "color") {
    const Color color = ParseColor(value);
    // currentColor in `color` itself means the parent's colour.
    if (inherit || color.kind == ColorKind::CurrentColor) {
      style.color = parent.color;
      return true;
    }
    if (color.kind == ColorKind::Invalid) return false;
    style.color = color;
    return true;
  }
  if (property == "font-size") return ApplyFontSize(value, inherit, parent, lengths, style);
  if (property == "text-anchor") {
    if (inherit) {
      style.textAnchor = parent.textAnchor;
    } else if (IsKeyword(value, "start")) {
      style.textAnchor = TextAnchor::Start;
    } else if (IsKeyword(value, "middle")) {
      style.textAnchor = TextAnchor::Middle;
    } else if (IsKeyword(value, "end")) {
      style.textAnchor = TextAnchor::End;
    } else {
      return false;
    }
    return true;
  }
  if (property == "display") {
    // Only the form is checked, not a list of known values: "table-row" passes, while an empty
    // value or "12" is dropped.
    if (!IsIdentifier(value)) return false;
    // Every display value but none draws the element.
    style.displayed = inherit ? parent.displayed : !IsKeyword(value, "none");
    return true;
  }
  if (property == "visibility") {
    if (inherit || IsKeyword(value, "visible")) {
      style.visible = inherit ? parent.visible : true;
    } else if (IsKeyword(value, "hidden") || IsKeyword(value, "collapse")) {
      style.visible = false;
    } else {
      return false;
    }
    return true;
  }
  // Unknown properties end here. Like every false return above, this one comes before any write to
  // `style`.
  return false;
}

}  // namespace

ComputedStyle ComputeStyle(const ComputedStyle& parent, const std::vector<StyleDeclaration>& presentationAttributes,
                           std::string_view styleAttribute, const LengthContext& lengths,
                           const std::vector<StyleDeclaration>& ruleDeclarations) {
  // Starting from the parent's values is what makes properties inherit when nothing is declared;
  // `displayed` is the exception and is reset.
  ComputedStyle style = parent;
  style.displayed = true;
  const std::vector<StyleDeclaration> declarations = ParseStyleAttribute(styleAttribute);
  // Later applications win, so apply from the lowest precedence up; a value that does
  // not apply leaves the one below it in place. The font size goes first: em and ex in
  // the other properties refer to it.
  LengthContext ownLengths = lengths;
  for (bool fontSize : {true, false}) {
    auto apply = [&](const StyleDeclaration& declaration) {
      if ((declaration.property == "font-size") == fontSize) {
        // The result can be ignored because a rejected value has changed nothing.
        ApplyValue(declaration.property, declaration.value, parent, ownLengths, style);
      }
    };
    for (const StyleDeclaration& attribute : presentationAttributes) apply(attribute);
    // Normal declarations all go before important ones: with a rule's "fill:red !important" and a
    // style attribute's "fill:blue", the first round ends on blue and the second sets red.
    for (bool important : {false, true}) {
      for (const StyleDeclaration& declaration : ruleDeclarations) {
        if (declaration.important == important) apply(declaration);
      }
      for (const StyleDeclaration& declaration : declarations) {
        if (declaration.important == important) apply(declaration);
      }
    }
    // Without a font-size declaration this is the inherited size, so em still has the right base
    // in the second pass.
    ownLengths.fontSize = style.fontSize;
  }
  return style;
}

}  // namespace vexa::svg
