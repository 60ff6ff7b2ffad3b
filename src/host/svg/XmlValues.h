// Reading values from libxml2's tree: attributes by namespace and name, and attribute
// values and character data with their entity and character references expanded, each
// counted against the document's expansion budget.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct _xmlAttr;
struct _xmlNode;

namespace vexa::svg {

// The attribute `localName` in the namespace `namespaceUri` ("" for none); null when the
// element has none.
_xmlAttr* FindAttribute(const _xmlNode* node, std::string_view namespaceUri, std::string_view localName);
// An attribute's value: its text nodes as they are, its entity reference nodes expanded.
// Empty when it expands beyond its bound or the document's budget.
std::optional<std::string> AttributeValue(const _xmlAttr* attribute);
// The character data below `element`: its own text nodes only, or all of them (not the
// nodes an entity reference stands for, which are expanded from the entity instead).
std::string CharacterData(const _xmlNode* element, bool deep);

}  // namespace vexa::svg
