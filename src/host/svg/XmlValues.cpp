#include "host/svg/XmlValues.h"

#include "host/svg/XmlExpansion.h"
#include "host/svg/XmlNamespaces.h"
#include "host/svg/XmlTree.h"

#include <libxml/tree.h>

namespace vexa::svg {

namespace {

using xmltree::IsElement;
using xmltree::Text;
using xmltree::ToString;

// The next node after `node` in document order within `scope` (scope excluded), going
// into element children but not into the nodes an entity reference stands for.
const xmlNode* NextNodeWithin(const xmlNode* node, const xmlNode* scope) {
  if (IsElement(node) && node->children != nullptr) return node->children;
  while (node != nullptr && node != scope) {
    if (node->next != nullptr) return node->next;
    node = node->parent;
  }
  return nullptr;
}

// Whether a name is `localName`, measuring the name only when its first letter matches:
// the reader asks each element for some twenty-five names, and most attributes differ in
// their first letter.
bool NameIs(const xmlChar* name, std::string_view localName) {
  if (localName.empty()) return name[0] == '\0';
  return name[0] == static_cast<unsigned char>(localName[0]) && Text(name) == localName;
}

}  // namespace

xmlAttrPtr FindAttribute(const xmlNode* node, std::string_view namespaceUri, std::string_view localName) {
  for (xmlAttrPtr attribute = node->properties; attribute != nullptr; attribute = attribute->next) {
    if (NameIs(attribute->name, localName) && InNamespace(attribute->ns, node->doc, namespaceUri)) return attribute;
  }
  return nullptr;
}

std::optional<std::string> AttributeValue(const xmlAttr* attribute) {
  const xmlNode* child = attribute->children;
  if (child == nullptr) return std::string();
  if (child->next == nullptr && child->type == XML_TEXT_NODE) return ToString(child->content);
  ReferenceExpander expander = BudgetedExpander(attribute->doc);
  bool fits = true;
  for (; child != nullptr && fits; child = child->next) {
    if (child->type == XML_TEXT_NODE && child->content != nullptr) {
      fits = expander.AppendLiteral(Text(child->content));
    } else if (child->type == XML_ENTITY_REF_NODE) {
      fits = expander.ExpandEntity(ToString(child->name));
    }
  }
  std::string value = expander.Take();
  Book(attribute->doc, fits, value.size());
  if (!fits) return std::nullopt;
  return value;
}

std::string CharacterData(const xmlNode* element, bool deep) {
  ReferenceExpander expander = BudgetedExpander(element->doc);
  bool expanded = false;
  bool fits = true;
  for (const xmlNode* node = element->children; node != nullptr && fits;
       node = deep ? NextNodeWithin(node, element) : node->next) {
    if ((node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) && node->content != nullptr) {
      fits = expander.AppendLiteral(Text(node->content));
    } else if (node->type == XML_ENTITY_REF_NODE) {
      fits = expander.ExpandEntity(ToString(node->name));
      expanded = true;
    }
  }
  std::string text = expander.Take();
  if (expanded) Book(element->doc, fits, text.size());
  return text;
}

}  // namespace vexa::svg
