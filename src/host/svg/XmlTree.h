// Small steps over libxml2's tree, shared by the XML document and the source text it
// keeps: which nodes are elements, the elements around one, and libxml2's strings.
#pragma once

#include <string>

struct _xmlNode;

namespace vexa::svg::xmltree {

bool IsElement(const _xmlNode* node);

// The first element among the node's children / following siblings; null when none.
_xmlNode* FirstElementChild(const _xmlNode* node);
_xmlNode* NextElementSibling(const _xmlNode* node);

// Pre-order successor of `node` among the elements below `scope` (scope itself
// excluded when it is not null); null after the last.
_xmlNode* NextElementInOrder(const _xmlNode* node, const _xmlNode* scope);

// libxml2's strings (xmlChar is unsigned char) as text; ToString gives "" for null.
const char* Text(const unsigned char* text);
std::string ToString(const unsigned char* text);
// Text as libxml2's string.
const unsigned char* Xml(const char* text);

}  // namespace vexa::svg::xmltree
