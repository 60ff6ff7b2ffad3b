/*
 * Turns the text of a style attribute into declarations in two passes. The first cuts the text at
 * its semicolons while tracking quotes, parentheses and comments; the second splits each piece at
 * its first colon, trims both sides and takes off the important mark. Pieces that lack a part are
 * dropped silently, so parsing never fails as a whole.
 */
#include "host/svg/StyleAttribute.h"

#include <cstddef>

#include "host/svg/Scanner.h"

namespace vexa::svg {

namespace {

// The text without comments, and with each declaration ended by ';' outside quotes and
// parentheses: the declarations one per element.
std::vector<std::string> SplitDeclarations(std::string_view text) {
  // Starts with one empty piece so that back() is valid; a piece left empty has no colon and is
  // skipped later.
  std::vector<std::string> declarations(1);
  char quote = '\0';
  std::size_t parentheses = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    std::string& current = declarations.back();
    if (quote != '\0') {
      current += c;
      // The escaped character is copied along with its backslash, so an escaped quote does not end
      // the string.
      if (c == '\\' && i + 1 < text.size()) {
        current += text[++i];
      } else if (c == quote) {
        quote = '\0';
      }
      continue;
    }
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      const std::size_t end = text.find("*/", i + 2);
      if (end == std::string_view::npos) break;
      // Leaves i on the closing '/', which the loop's ++i then passes.
      i = end + 1;
      current += ' ';  // a comment separates like white space
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '(') {
      ++parentheses;
    } else if (c == ')' && parentheses > 0) {
      --parentheses;
    } else if (c == ';' && parentheses == 0) {
      declarations.emplace_back();
      // emplace_back may have moved the strings, so `current` must not be used again in this turn.
      continue;
    }
    current += c;
  }
  return declarations;
}

// "!important" at the end of a value (white space allowed after the "!"), removed.
bool TakeImportant(std::string_view& value) {
  // Works backwards from the end: "red ! important" leaves "red !", then "red". `value` changes
  // only when the mark is found.
  constexpr std::string_view kImportant = "important";
  if (value.size() < kImportant.size()) return false;
  if (!EqualsIgnoringAsciiCase(value.substr(value.size() - kImportant.size()), kImportant)) return false;
  std::string_view before = TrimSvgWhitespace(value.substr(0, value.size() - kImportant.size()));
  if (before.empty() || before.back() != '!') return false;
  before.remove_suffix(1);
  value = TrimSvgWhitespace(before);
  return true;
}

}  // namespace

std::vector<StyleDeclaration> ParseStyleAttribute(std::string_view text) {
  std::vector<StyleDeclaration> result;
  for (const std::string& declaration : SplitDeclarations(text)) {
    // Only the first colon separates; later ones belong to the value.
    const std::size_t colon = declaration.find(':');
    if (colon == std::string::npos) continue;
    const std::string_view name = TrimSvgWhitespace(std::string_view(declaration).substr(0, colon));
    std::string_view value = TrimSvgWhitespace(std::string_view(declaration).substr(colon + 1));
    if (name.empty()) continue;
    const bool important = TakeImportant(value);
    // Tested after the mark is taken off, so "fill: !important" counts as having no value.
    if (value.empty()) continue;
    StyleDeclaration parsed;
    parsed.property.reserve(name.size());
    for (char c : name) parsed.property += LowerAscii(c);
    parsed.value = std::string(value);
    parsed.important = important;
    result.push_back(std::move(parsed));
  }
  return result;
}

}  // namespace vexa::svg
