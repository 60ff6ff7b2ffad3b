// Namespaces in libxml2's tree: what a declaration's URI means once its entity
// references are expanded, which declaration is in scope at an element, and prefixes
// for the namespaces that changes need.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct _xmlDoc;
struct _xmlNode;
struct _xmlNs;

namespace vexa::svg {

// A namespace URI as the document means it: "&ns_svg;" read as the entity's value; ""
// for no namespace. Empty when it expands beyond kMaxExpandedValueBytes.
std::optional<std::string> NamespaceUriOf(const _xmlNs* ns, const _xmlDoc* doc);
bool InNamespace(const _xmlNs* ns, const _xmlDoc* doc, std::string_view uri);

// The namespace declaration in scope at `node` for `uri`: the nearest default namespace
// when it is `uri` (unless `prefixedOnly`), else a prefix whose nearest declaration is
// `uri`. Null when there is none.
_xmlNs* InScopeNamespace(const _xmlNode* node, std::string_view uri, bool prefixedOnly);
// The nearest default namespace declaration from `node` up; null when there is none.
_xmlNs* NearestDefaultNamespace(const _xmlNode* node);
// A prefix for a namespace an attribute needs: the usual one for well-known namespaces,
// else ns1, ns2, ..., one that is not in scope yet.
std::string NewPrefix(const _xmlNode* node, std::string_view uri);

// A declaration's URI as attribute text. libxml2 keeps references to the document's own
// entities ("&ns_svg;") in it as written but the characters of "&lt;", "&amp;" or
// "&quot;" decoded, and writes it back as it stands; those characters are escaped again
// here so the file reads back.
std::string NamespaceUriAsWritten(std::string_view href);

// For the time of a save, every declaration below `root` whose URI needs escaping holds
// its written form; the URIs are put back afterwards.
class TNamespaceUrisAsWritten {
 public:
  explicit TNamespaceUrisAsWritten(_xmlNode* root);
  ~TNamespaceUrisAsWritten();
  TNamespaceUrisAsWritten(const TNamespaceUrisAsWritten&) = delete;
  TNamespaceUrisAsWritten& operator=(const TNamespaceUrisAsWritten&) = delete;

 private:
  std::vector<std::pair<_xmlNs*, const unsigned char*>> kept_;  // a declaration and its own URI
};

}  // namespace vexa::svg
