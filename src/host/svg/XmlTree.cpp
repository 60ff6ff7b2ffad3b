/*
 * Steps through libxml2's tree by its child, sibling and parent links, without recursion or stored
 * state, and casts between its strings and plain ones.
 */
#include "host/svg/XmlTree.h"

#include <libxml/tree.h>

namespace vexa::svg::xmltree {

bool IsElement(const xmlNode* node) { return node != nullptr && node->type == XML_ELEMENT_NODE; }

xmlNodePtr FirstElementChild(const xmlNode* node) {
  for (xmlNodePtr child = node->children; child != nullptr; child = child->next) {
    if (IsElement(child)) return child;
  }
  return nullptr;
}

xmlNodePtr NextElementSibling(const xmlNode* node) {
  for (xmlNodePtr sibling = node->next; sibling != nullptr; sibling = sibling->next) {
    if (IsElement(sibling)) return sibling;
  }
  return nullptr;
}

xmlNodePtr NextElementInOrder(const xmlNode* node, const xmlNode* scope) {
  if (xmlNodePtr child = FirstElementChild(node)) return child;
  // Climbs until an ancestor has a later sibling, never trying scope's own: where a holds b and d,
  // and b holds c, c leads to d, but to null when scope is b.
  for (const xmlNode* up = node; IsElement(up) && up != scope; up = up->parent) {
    if (xmlNodePtr sibling = NextElementSibling(up)) return sibling;
  }
  return nullptr;
}

// Only a cast: the result shares the argument's memory, and null stays null.
const char* Text(const xmlChar* text) { return reinterpret_cast<const char*>(text); }

std::string ToString(const xmlChar* text) { return text != nullptr ? std::string(Text(text)) : std::string(); }

const xmlChar* Xml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

}  // namespace vexa::svg::xmltree
