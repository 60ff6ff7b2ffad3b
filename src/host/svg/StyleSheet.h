// The rules of a document's `<style>` elements, and the declarations they give an
// element, in the order the cascade applies them.
//
// Selectors of the kinds drawing programs write are understood: a type (`rect`), `*`,
// classes (`.st0`), ids (`#logo`) and compounds of them (`path.st0#a`), joined by white
// space as descendant selectors, in comma-separated lists. A selector with anything else
// (`>`, `+`, `~`, attribute selectors, pseudo-classes, namespace prefixes, escapes) never
// matches; the rest of its list still does. At-rules (@media, @import, @font-face) and
// their blocks are skipped. At most kMaxStyleSelectors selectors are kept, each of at
// most kMaxSelectorCompounds compounds, so matching stays bounded on hostile files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/svg/StyleAttribute.h"
#include "host/svg/XmlDocument.h"

namespace vexa::svg {

inline constexpr std::size_t kMaxStyleSelectors = 10000;
inline constexpr std::size_t kMaxSelectorCompounds = 16;

// One compound selector: every part must hold for the element.
struct CompoundSelector {
  std::string type;  // empty for any element
  std::vector<std::string> ids;
  std::vector<std::string> classes;
};

class StyleSheet {
 public:
  // Adds the rules of one style sheet's text, after those added before.
  void Add(std::string_view text);
  bool Empty() const { return selectors_.empty(); }
  // Whether some rule declares `property` !important.
  bool HasImportant(std::string_view property) const;

  // The declarations of the rules that match the element, lowest precedence first:
  // by specificity, then in the order written. !important ones are among them with
  // their flag set; the caller puts them above the element's own style.
  std::vector<StyleDeclaration> DeclarationsFor(const XmlElement& element) const;

 private:
  struct Selector {
    std::vector<CompoundSelector> compounds;  // left to right
    std::size_t specificity = 0;
    std::size_t rule = 0;  // index into rules_
  };

  void AddRule(std::string_view selectors, std::string_view declarations);
  bool Matches(const Selector& selector, const XmlElement& element) const;

  std::vector<std::vector<StyleDeclaration>> rules_;
  std::vector<Selector> selectors_;
  // Selectors by what their last compound needs: an id, else a class, else a type;
  // the rest match any element.
  std::unordered_map<std::string, std::vector<std::size_t>> byId_;
  std::unordered_map<std::string, std::vector<std::size_t>> byClass_;
  std::unordered_map<std::string, std::vector<std::size_t>> byType_;
  std::vector<std::size_t> anyElement_;
};

// The style sheet of the document's `style` elements (those in `svgNamespace` or the
// SVG namespace whose type, if given, is text/css), in document order.
StyleSheet DocumentStyleSheet(const XmlElement& root, std::string_view svgNamespace);

}  // namespace vexa::svg
