// Expanding entity and character references ("&name;", "&#38;", "&#x26;") in XML text,
// with a budget on the result and a bound on nesting instead of recursion, and a budget
// on what the expansions of a whole document come to.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexa::svg {

// What an entity name stands for.
struct EntityReplacement {
  enum class Kind {
    Unknown,     // expands to nothing (undeclared, external)
    Characters,  // `text` as it is (the predefined entities: "&amp;" is "&")
    Text,        // replacement text that may hold further references
  };
  Kind kind = Kind::Unknown;
  std::string_view text;  // must stay valid while the expander works
};

using EntityLookup = std::function<EntityReplacement(const std::string& name)>;

class ReferenceExpander {
 public:
  // The result may grow to `maxBytes`; references may nest `maxNesting` deep.
  ReferenceExpander(EntityLookup lookup, std::size_t maxBytes, std::size_t maxNesting)
      : lookup_(std::move(lookup)), maxBytes_(maxBytes), maxNesting_(maxNesting) {}

  // Each appends to the result; false once the budget or the nesting bound is exceeded
  // (the result is then incomplete).
  // Characters as they are, such as the content of a parsed text node.
  bool AppendLiteral(std::string_view text);
  // Text whose references are still written out. A '&' that starts no complete
  // reference stays as it is; a character reference to no character gives nothing.
  bool ExpandText(std::string_view text);
  // What the entity `name` stands for.
  bool ExpandEntity(const std::string& name);

  std::string Take() { return std::move(out_); }

 private:
  bool Drain();
  bool ExpandReference(const std::string& name);

  EntityLookup lookup_;
  std::size_t maxBytes_;
  std::size_t maxNesting_;
  std::vector<std::string_view> pending_;
  std::string out_;
};

// What the expanded values of one document may come to in all, of which one value may
// take `perValue`: many references to one large entity would otherwise cost time
// without end.
class ExpansionBudget {
 public:
  ExpansionBudget(std::size_t perValue, std::size_t perDocument) : perValue_(perValue), perDocument_(perDocument) {}

  // How large the next value may grow: its own bound, or what is left when that is less.
  std::size_t NextValueBytes() const;
  // Books the bytes of an expansion. One that did not fit, with less left than a single
  // value may take, was cut short by the budget.
  void Book(bool fitted, std::size_t bytes);
  // Whether a value was cut short by the budget rather than by its own bound.
  bool Exhausted() const { return exhausted_; }

 private:
  std::size_t perValue_;
  std::size_t perDocument_;
  std::size_t spent_ = 0;
  bool exhausted_ = false;
};

}  // namespace vexa::svg
