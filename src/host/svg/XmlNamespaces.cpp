#include "host/svg/XmlNamespaces.h"

#include "host/svg/XmlElement.h"
#include "host/svg/XmlExpansion.h"
#include "host/svg/XmlTree.h"

#include <libxml/tree.h>
#include <libxml/xmlstring.h>

#include <cstring>
#include <vector>

namespace vexa::svg {

namespace {

using xmltree::IsElement;
using xmltree::Text;

// Whether `prefix` is declared anywhere from `node` up.
bool PrefixInScope(const xmlNode* node, const std::string& prefix) {
  for (const xmlNode* scope = node; IsElement(scope); scope = scope->parent) {
    for (xmlNsPtr ns = scope->nsDef; ns != nullptr; ns = ns->next) {
      if (ns->prefix != nullptr && prefix == Text(ns->prefix)) return true;
    }
  }
  return false;
}

}  // namespace

std::optional<std::string> NamespaceUriOf(const xmlNs* ns, const xmlDoc* doc) {
  if (ns == nullptr || ns->href == nullptr) return std::string();
  const char* href = Text(ns->href);
  if (std::strchr(href, '&') == nullptr) return std::string(href);
  ExpansionLedger* ledger = LedgerOf(doc);
  if (ledger != nullptr) {
    if (const auto known = ledger->namespaces.find(href); known != ledger->namespaces.end()) return known->second;
  }
  ReferenceExpander expander = ExpanderFor(doc);
  std::optional<std::string> uri;
  if (expander.ExpandText(href)) uri = expander.Take();
  if (ledger != nullptr) ledger->namespaces.emplace(href, uri);
  return uri;
}

bool InNamespace(const xmlNs* ns, const xmlDoc* doc, std::string_view uri) {
  const std::optional<std::string> actual = NamespaceUriOf(ns, doc);
  return actual && *actual == uri;
}

xmlNsPtr InScopeNamespace(const xmlNode* node, std::string_view uri, bool prefixedOnly) {
  std::vector<const xmlChar*> seenPrefixes;
  bool seenDefault = false;
  xmlNsPtr prefixedMatch = nullptr;
  for (const xmlNode* scope = node; IsElement(scope); scope = scope->parent) {
    for (xmlNsPtr ns = scope->nsDef; ns != nullptr; ns = ns->next) {
      if (ns->prefix == nullptr) {
        if (!seenDefault && !prefixedOnly && InNamespace(ns, node->doc, uri)) return ns;
        seenDefault = true;
        continue;
      }
      bool shadowed = false;
      for (const xmlChar* seen : seenPrefixes) shadowed = shadowed || xmlStrEqual(seen, ns->prefix) != 0;
      if (shadowed) continue;
      seenPrefixes.push_back(ns->prefix);
      if (prefixedMatch == nullptr && InNamespace(ns, node->doc, uri)) prefixedMatch = ns;
    }
  }
  return prefixedMatch;
}

xmlNsPtr NearestDefaultNamespace(const xmlNode* node) {
  for (const xmlNode* scope = node; IsElement(scope); scope = scope->parent) {
    for (xmlNsPtr ns = scope->nsDef; ns != nullptr; ns = ns->next) {
      if (ns->prefix == nullptr) return ns;
    }
  }
  return nullptr;
}

std::string NewPrefix(const xmlNode* node, std::string_view uri) {
  if (uri == kXlinkNamespace && !PrefixInScope(node, "xlink")) return "xlink";
  for (int i = 1;; ++i) {
    std::string prefix = "ns" + std::to_string(i);
    if (!PrefixInScope(node, prefix)) return prefix;
  }
}

}  // namespace vexa::svg
