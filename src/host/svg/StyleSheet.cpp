/*
 * Parses style sheet text into rules and answers which declarations apply to an element. Each
 * selector of a rule's list is stored on its own, with its specificity and the index of the rule
 * it shares, and is filed under one key taken from its last compound. A lookup gathers candidates
 * by the element's id, classes and type, tests each in full against the element and its ancestors,
 * and sorts the matches by precedence. Sheets can be added one after another: selector numbers
 * keep growing, so later text ranks after earlier text.
 */
#include "host/svg/StyleSheet.h"

#include <algorithm>
#include <optional>

#include "host/svg/Scanner.h"

namespace vexa::svg {

namespace {

// Specificity as one number: ids above classes above types, each counted to this.
constexpr std::size_t kSpecificityDigits = 1000;

// The text with its comments replaced by a space; strings are kept as written.
std::string WithoutComments(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  char quote = '\0';
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quote == '\0' && c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      const std::size_t end = text.find("*/", i + 2);
      // An unterminated comment drops the rest of the text.
      if (end == std::string_view::npos) break;
      i = end + 1;
      clean += ' ';
      continue;
    }
    clean += c;
    if (quote != '\0' && c == '\\' && i + 1 < text.size()) {
      clean += text[++i];
    } else if (c == quote) {
      quote = '\0';
    } else if (quote == '\0' && (c == '"' || c == '\'')) {
      quote = c;
    }
  }
  return clean;
}

// The position of the first of `stops` at `from` or after, outside strings; the end of
// the text when there is none.
std::size_t FindOutsideStrings(std::string_view text, std::size_t from, std::string_view stops) {
  char quote = '\0';
  for (std::size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    if (quote != '\0') {
      if (c == '\\') {
        // Skips the escaped character, so an escaped quote does not close the string. This may
        // step past the end, which the loop condition handles.
        ++i;
      } else if (c == quote) {
        quote = '\0';
      }
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (stops.find(c) != std::string_view::npos) {
      return i;
    }
  }
  return text.size();
}

// The position of the '}' that closes the block opened at `open`; the end of the text
// for a block left open.
std::size_t BlockClose(std::string_view text, std::size_t open) {
  // `open` must be the position of a '{': the first turn raises the depth to 1, so the decrement
  // cannot wrap. For "{a{b}c}" opened at 0 the depth goes 1, 2, 1, 0 and the result is 7 - 1 = 6.
  std::size_t depth = 0;
  for (std::size_t i = open; i < text.size(); i = FindOutsideStrings(text, i + 1, "{}")) {
    if (text[i] == '{') {
      ++depth;
    } else if (--depth == 0) {
      return i;
    }
  }
  return text.size();
}

// Bytes from 0x80 up are the parts of multi-byte UTF-8 characters, so names outside ASCII pass
// whole. The cast is needed because char may be signed.
bool IsNameCharacter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         byte >= 0x80;
}

// The name at `pos`, moving past it; empty when there is none.
std::string TakeName(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  while (pos < text.size() && IsNameCharacter(text[pos])) ++pos;
  return std::string(text.substr(start, pos - start));
}

// Reads an optional type or '*', then parts that each start with '.' or '#'. "path.st0#a" gives
// type "path", class "st0" and id "a". `text` must not be empty, since front() is read at once.
std::optional<CompoundSelector> ParseCompound(std::string_view text) {
  CompoundSelector compound;
  std::size_t pos = 0;
  if (text.front() == '*') {
    pos = 1;
  } else {
    // Stays empty for text such as ".st0", which then means any element, just as '*' does.
    compound.type = TakeName(text, pos);
  }
  while (pos < text.size()) {
    const char kind = text[pos++];
    // Any other character, such as the ':' of "a:hover", rejects the whole compound, and with it
    // the selector.
    if (kind != '.' && kind != '#') return std::nullopt;
    std::string name = TakeName(text, pos);
    if (name.empty()) return std::nullopt;
    (kind == '#' ? compound.ids : compound.classes).push_back(std::move(name));
  }
  return compound;
}

// Splits at white space into compounds, left to right. A returned list is never empty, which
// AddRule and Matches rely on when they call back().
std::optional<std::vector<CompoundSelector>> ParseSelector(std::string_view text) {
  std::vector<CompoundSelector> compounds;
  std::size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && IsSvgWhitespace(text[pos])) ++pos;
    std::size_t end = pos;
    while (end < text.size() && !IsSvgWhitespace(text[end])) ++end;
    if (end == pos) break;
    std::optional<CompoundSelector> compound = ParseCompound(text.substr(pos, end - pos));
    // One unreadable compound, or one more than the limit, refuses the selector; dropping just
    // that compound would make it match more elements than written.
    if (!compound || compounds.size() == kMaxSelectorCompounds) return std::nullopt;
    compounds.push_back(std::move(*compound));
    pos = end;
  }
  if (compounds.empty()) return std::nullopt;
  return compounds;
}

// Packs the three counts into one number that compares ids first: "path.st0#a" gives (1 * 1000 +
// 1) * 1000 + 1 = 1001001.
std::size_t SpecificityOf(const std::vector<CompoundSelector>& compounds) {
  std::size_t ids = 0;
  std::size_t classes = 0;
  std::size_t types = 0;
  for (const CompoundSelector& compound : compounds) {
    ids += compound.ids.size();
    classes += compound.classes.size();
    types += compound.type.empty() ? 0 : 1;
  }
  // Capping at 999 stops a count from carrying into the next rank: 1000 classes must not equal one
  // id.
  const auto capped = [](std::size_t count) { return std::min(count, kSpecificityDigits - 1); };
  return (capped(ids) * kSpecificityDigits + capped(classes)) * kSpecificityDigits + capped(types);
}

// The names of an element's class attribute.
std::vector<std::string> ClassesOf(const XmlElement& element) {
  std::vector<std::string> classes;
  const std::string text = element.Attribute("", "class").value_or("");
  std::size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && IsSvgWhitespace(text[pos])) ++pos;
    const std::size_t start = pos;
    while (pos < text.size() && !IsSvgWhitespace(text[pos])) ++pos;
    if (pos > start) classes.push_back(text.substr(start, pos - start));
  }
  return classes;
}

// Tests this one element only; ancestors are left to Matches. Names compare with exact case, and a
// compound with no parts, as from '*', matches any element.
bool CompoundMatches(const CompoundSelector& compound, const XmlElement& element) {
  if (!compound.type.empty() && element.LocalName() != compound.type) return false;
  if (!compound.ids.empty()) {
    const std::optional<std::string> id = element.Attribute("", "id");
    // An element has a single id, so a compound naming two different ids matches nothing.
    for (const std::string& wanted : compound.ids) {
      if (!id || *id != wanted) return false;
    }
  }
  if (!compound.classes.empty()) {
    const std::vector<std::string> classes = ClassesOf(element);
    for (const std::string& wanted : compound.classes) {
      if (std::find(classes.begin(), classes.end(), wanted) == classes.end()) return false;
    }
  }
  return true;
}

}  // namespace

// Each branch moves `pos` forward, so the scan ends on malformed text too. The selector limit
// counts over all sheets added, not per call.
void StyleSheet::Add(std::string_view text) {
  const std::string clean = WithoutComments(text);
  const std::string_view sheet = clean;
  std::size_t pos = 0;
  while (pos < sheet.size() && selectors_.size() < kMaxStyleSelectors) {
    if (IsSvgWhitespace(sheet[pos])) {
      ++pos;
    } else if (sheet.substr(pos).starts_with("<!--")) {
      pos += 4;  // old files hide their sheet from browsers that knew no CSS
    } else if (sheet.substr(pos).starts_with("-->")) {
      pos += 3;
    } else if (sheet[pos] == '@') {
      const std::size_t stop = FindOutsideStrings(sheet, pos, ";{");
      // A statement such as an @import ends at its ';', while one with a block is skipped to the
      // matching '}', nested rules included. The + 1 passes that character, or goes one past the
      // end when there is none, which ends the loop.
      pos = (stop < sheet.size() && sheet[stop] == '{' ? BlockClose(sheet, stop) : stop) + 1;
    } else {
      const std::size_t open = FindOutsideStrings(sheet, pos, "{");
      // Text with no block after it forms no rule, so the rest is ignored.
      if (open == sheet.size()) break;
      const std::size_t close = BlockClose(sheet, open);
      AddRule(sheet.substr(pos, open - pos), sheet.substr(open + 1, close - open - 1));
      pos = close + 1;
    }
  }
}

// The rule's index is taken before the rule exists: each accepted selector points to it, and the
// rule is pushed at the end only if at least one was accepted. rules_ must therefore not grow in
// between.
void StyleSheet::AddRule(std::string_view selectors, std::string_view declarations) {
  const std::size_t rule = rules_.size();
  bool used = false;
  std::size_t pos = 0;
  // `<=` lets an empty last part, as in "a,", go through ParseSelector, which refuses it. After
  // the last part `pos` is one past the end.
  while (pos <= selectors.size() && selectors_.size() < kMaxStyleSelectors) {
    const std::size_t comma = FindOutsideStrings(selectors, pos, ",");
    std::optional<std::vector<CompoundSelector>> compounds = ParseSelector(selectors.substr(pos, comma - pos));
    pos = comma + 1;
    if (!compounds) continue;
    const std::size_t index = selectors_.size();
    const CompoundSelector& last = compounds->back();
    // One key is enough, because an element must have every part of the last compound to match.
    // The id comes first, then a class, so "path.st0#a" is filed under "a" alone and is looked at
    // only for elements with that id.
    if (!last.ids.empty()) {
      byId_[last.ids.front()].push_back(index);
    } else if (!last.classes.empty()) {
      byClass_[last.classes.front()].push_back(index);
    } else if (!last.type.empty()) {
      byType_[last.type].push_back(index);
    } else {
      anyElement_.push_back(index);
    }
    const std::size_t specificity = SpecificityOf(*compounds);
    // Moves the compounds out, so `last` and the specificity must be used before this.
    selectors_.push_back({std::move(*compounds), specificity, rule});
    used = true;
  }
  if (used) rules_.push_back(ParseStyleAttribute(declarations));
}

// `property` must be in lower case, as ParseStyleAttribute stores the names.
bool StyleSheet::HasImportant(std::string_view property) const {
  for (const std::vector<StyleDeclaration>& rule : rules_) {
    for (const StyleDeclaration& declaration : rule) {
      if (declaration.important && declaration.property == property) return true;
    }
  }
  return false;
}

// Descendant selectors only, so matching each compound at the nearest ancestor that
// has it finds a match whenever there is one.
bool StyleSheet::Matches(const Selector& selector, const XmlElement& element) const {
  const std::vector<CompoundSelector>& compounds = selector.compounds;
  if (!CompoundMatches(compounds.back(), element)) return false;
  std::size_t left = compounds.size() - 1;  // compounds still to match, right to left
  // For "svg g path" tested on a path, `left` starts at 2; a g above lowers it to 1 and an svg
  // above that to 0. Ancestors that match nothing are passed over.
  for (XmlElement up = element.Parent(); up && left > 0; up = up.Parent()) {
    if (CompoundMatches(compounds[left - 1], up)) --left;
  }
  return left == 0;
}

std::vector<StyleDeclaration> StyleSheet::DeclarationsFor(const XmlElement& element) const {
  if (selectors_.empty()) return {};
  std::vector<std::size_t> candidates = anyElement_;
  const auto gather = [&](const auto& index, const std::string& key) {
    if (const auto found = index.find(key); found != index.end()) {
      candidates.insert(candidates.end(), found->second.begin(), found->second.end());
    }
  };
  if (const std::optional<std::string> id = element.Attribute("", "id")) gather(byId_, *id);
  // A class written twice in the attribute adds its selectors twice; the sort and unique below
  // remove the repeats.
  for (const std::string& name : ClassesOf(element)) gather(byClass_, name);
  gather(byType_, element.LocalName());
  std::sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  // Sharing a key proves only one part of the selector, so the remaining parts and the ancestors
  // are checked here.
  std::erase_if(candidates, [&](std::size_t index) { return !Matches(selectors_[index], element); });
  // Selectors are numbered in the order written: equal specificity keeps that order.
  std::stable_sort(candidates.begin(), candidates.end(), [&](std::size_t a, std::size_t b) {
    return selectors_[a].specificity < selectors_[b].specificity;
  });
  std::vector<StyleDeclaration> declarations;
  // When two selectors of one rule match, its declarations are added twice; the later copy stands
  // at the higher specificity.
  for (std::size_t index : candidates) {
    const std::vector<StyleDeclaration>& rule = rules_[selectors_[index].rule];
    declarations.insert(declarations.end(), rule.begin(), rule.end());
  }
  return declarations;
}

// A missing or blank type counts as CSS. All sheets go into one StyleSheet, so order and the
// selector limit run across the elements.
StyleSheet DocumentStyleSheet(const XmlElement& root, std::string_view svgNamespace) {
  StyleSheet sheet;
  for (XmlElement element = root; element; element = element.NextInDocument()) {
    const std::string uri = element.NamespaceUri();
    if ((uri != kSvgNamespace && uri != svgNamespace) || element.LocalName() != "style") continue;
    const std::string type = std::string(TrimSvgWhitespace(element.Attribute("", "type").value_or("")));
    if (!type.empty() && !EqualsIgnoringAsciiCase(type, "text/css")) continue;
    sheet.Add(element.TextContent());
  }
  return sheet;
}

}  // namespace vexa::svg
