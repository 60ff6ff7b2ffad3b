// The presentation properties a reader needs, computed for one element from its
// presentation attributes, its `style` attribute and its parent's computed values.
//
// Precedence, lowest first: the presentation attribute (fill="red"), then the style
// sheet's rules, then the style attribute's declarations in order, then the rules'
// !important declarations, then the style attribute's. A value that does not
// parse is dropped and the next lower one applies, as CSS does; "inherit" takes the
// parent's value. Opacity is not handled.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/svg/Color.h"
#include "host/svg/Length.h"
#include "host/svg/StyleAttribute.h"

namespace vexa::svg {

enum class FillRule { NonZero, EvenOdd };

enum class TextAnchor { Start, Middle, End };

struct ComputedStyle {
  Color fill = RgbColor(0, 0, 0);
  FillRule fillRule = FillRule::NonZero;
  Color stroke = NoColor();
  double strokeWidth = 1;  // user units
  // The `color` property: what currentColor stands for. Rgb, Cmyk or None.
  Color color = RgbColor(0, 0, 0);
  // False for display:none: the element and everything below it draw nothing. Not
  // inherited (a child starts displayed); the reader does not descend.
  bool displayed = true;
  // False for visibility:hidden or collapse. Inherited; a child may be visible again.
  bool visible = true;
  // user units; em, ex and percentages refer to the parent's font size, the absolute
  // size keywords to CSS's table (medium = 16 px), smaller and larger scale by 1.2.
  double fontSize = kDefaultFontSize;
  TextAnchor textAnchor = TextAnchor::Start;

  friend bool operator==(const ComputedStyle&, const ComputedStyle&) = default;
};

// The properties above by their attribute names, for reading presentation attributes.
inline constexpr std::array<std::string_view, 9> kPresentationProperties{
    "fill",    "fill-rule",  "stroke",    "stroke-width", "color",
    "display", "visibility", "font-size", "text-anchor"};

// The element's computed style. `presentationAttributes` are the element's attributes
// named in kPresentationProperties (property = attribute name, value as written);
// `styleAttribute` is the text of its `style` attribute. Lengths use `lengths` (its
// percentReference should be the viewport's normalised diagonal; its font size is
// replaced by the element's own for em and ex). fill and stroke keep
// currentColor: resolve it with ResolveCurrentColor(paint, style.color) when using them.
// `ruleDeclarations` are what the style sheet's rules give the element, lowest
// precedence first (StyleSheet::DeclarationsFor).
ComputedStyle ComputeStyle(const ComputedStyle& parent, const std::vector<StyleDeclaration>& presentationAttributes,
                           std::string_view styleAttribute, const LengthContext& lengths,
                           const std::vector<StyleDeclaration>& ruleDeclarations = {});

}  // namespace vexa::svg
