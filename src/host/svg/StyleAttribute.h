// The CSS declarations of a `style` attribute: "fill: red; stroke-width: 2px".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexa::svg {

struct StyleDeclaration {
  std::string property;  // lower case
  std::string value;     // trimmed, without "!important"
  bool important = false;

  friend bool operator==(const StyleDeclaration&, const StyleDeclaration&) = default;
};

// The declarations in the order written. Comments are dropped; semicolons inside quotes
// or parentheses (url("a;b")) do not end a declaration; a declaration without a colon, a
// property name or a value is skipped, as CSS does. An unterminated comment, string or
// parenthesis runs to the end of the text.
std::vector<StyleDeclaration> ParseStyleAttribute(std::string_view text);

}  // namespace vexa::svg
