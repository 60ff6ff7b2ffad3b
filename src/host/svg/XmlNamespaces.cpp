/*
 * Works out what namespace declarations mean and which of them applies at a node, by walking the
 * nsDef lists from the node up through its ancestors. URIs are compared in expanded form, and the
 * expansions are cached in the document's ledger under their written form. For a save, a guard
 * object swaps in escaped URIs and its destructor swaps the originals back.
 */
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
using xmltree::NextElementInOrder;
using xmltree::Text;
using xmltree::Xml;

bool IsNameCharacter(char c) {
  // Bytes from 0x80 up are parts of UTF-8 sequences; they are accepted without decoding, so names
  // outside ASCII pass.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
         c == '.' || c == ':' || static_cast<unsigned char>(c) >= 0x80;
}

// Whether the '&' at `at` starts a reference "&name;" or "&#...;" kept as written.
bool StartsReference(std::string_view text, std::size_t at) {
  std::size_t end = at + 1;
  if (end < text.size() && text[end] == '#') ++end;
  const std::size_t nameStart = end;
  while (end < text.size() && IsNameCharacter(text[end])) ++end;
  // An empty name is no reference, so "&;" and "&#;" fail, as does "a & b", where a space follows.
  // "&#x41;" passes because x and the digits count as name characters.
  return end > nameStart && end < text.size() && text[end] == ';';
}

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
  // This expander has the limit for one value but does not draw on the document's budget; the
  // cache keeps a repeated URI from being expanded again.
  ReferenceExpander expander = ExpanderFor(doc);
  std::optional<std::string> uri;
  if (expander.ExpandText(href)) uri = expander.Take();
  // A failed expansion is stored too, as an empty optional, so it is not tried again.
  if (ledger != nullptr) ledger->namespaces.emplace(href, uri);
  return uri;
}

bool InNamespace(const xmlNs* ns, const xmlDoc* doc, std::string_view uri) {
  const std::optional<std::string> actual = NamespaceUriOf(ns, doc);
  // A URI that could not be expanded matches nothing, not even "".
  return actual && *actual == uri;
}

xmlNsPtr InScopeNamespace(const xmlNode* node, std::string_view uri, bool prefixedOnly) {
  // An inner declaration hides outer ones with the same prefix. If the node binds p to A and its
  // parent binds p to B, a search for B must not return the parent's p, since p means A at the
  // node.
  std::vector<const xmlChar*> seenPrefixes;
  bool seenDefault = false;
  xmlNsPtr prefixedMatch = nullptr;
  for (const xmlNode* scope = node; IsElement(scope); scope = scope->parent) {
    for (xmlNsPtr ns = scope->nsDef; ns != nullptr; ns = ns->next) {
      if (ns->prefix == nullptr) {
        if (!seenDefault && !prefixedOnly && InNamespace(ns, node->doc, uri)) return ns;
        // Set even when the URI did not match: the nearest default namespace hides those further
        // out, so they must not be returned.
        seenDefault = true;
        continue;
      }
      bool shadowed = false;
      for (const xmlChar* seen : seenPrefixes) shadowed = shadowed || xmlStrEqual(seen, ns->prefix) != 0;
      if (shadowed) continue;
      seenPrefixes.push_back(ns->prefix);
      // The first match is only remembered, because a default namespace further up may still match
      // and takes precedence.
      if (prefixedMatch == nullptr && InNamespace(ns, node->doc, uri)) prefixedMatch = ns;
    }
  }
  return prefixedMatch;
}

xmlNsPtr NearestDefaultNamespace(const xmlNode* node) {
  for (const xmlNode* scope = node; IsElement(scope); scope = scope->parent) {
    for (xmlNsPtr ns = scope->nsDef; ns != nullptr; ns = ns->next) {
      // Returned whatever its URI is, so an xmlns="" that cancels an outer default is found as
      // well.
      if (ns->prefix == nullptr) return ns;
    }
  }
  return nullptr;
}

std::string NewPrefix(const xmlNode* node, std::string_view uri) {
  if (uri == kXlinkNamespace && !PrefixInScope(node, "xlink")) return "xlink";
  // Ends because only finitely many prefixes are in scope. With ns1 and ns2 taken it gives ns3.
  for (int i = 1;; ++i) {
    std::string prefix = "ns" + std::to_string(i);
    if (!PrefixInScope(node, prefix)) return prefix;
  }
}

std::string NamespaceUriAsWritten(std::string_view href) {
  // Both kinds of quote: the writer takes '"' and the double quotes become references.
  const bool bothQuotes = href.find('"') != std::string_view::npos && href.find('\'') != std::string_view::npos;
  std::string written;
  written.reserve(href.size());
  for (std::size_t i = 0; i < href.size(); ++i) {
    const char c = href[i];
    if (c == '<') {
      written += "&lt;";
    } else if (c == '&' && !StartsReference(href, i)) {
      // Only an "&" that starts no reference is escaped: "a&b" becomes "a&amp;b", while "&ns_svg;"
      // stays as it is.
      written += "&amp;";
    } else if (c == '"' && bothQuotes) {
      written += "&quot;";
    } else {
      written += c;
    }
  }
  return written;
}

TNamespaceUrisAsWritten::TNamespaceUrisAsWritten(xmlNodePtr root) {
  for (xmlNodePtr node = root; node != nullptr; node = NextElementInOrder(node, root)) {
    for (xmlNsPtr ns = node->nsDef; ns != nullptr; ns = ns->next) {
      if (ns->href == nullptr) continue;
      const std::string written = NamespaceUriAsWritten(Text(ns->href));
      // A URI that needs no escaping keeps its own string, so kept_ lists just the declarations
      // that the destructor must restore.
      if (written == Text(ns->href)) continue;
      xmlChar* copy = xmlStrdup(Xml(written.c_str()));
      if (copy == nullptr) continue;  // out of memory: written as it stands
      // The original pointer itself is kept, not a copy of its text, so the declarations must stay
      // alive until this object is destroyed.
      kept_.emplace_back(ns, ns->href);
      ns->href = copy;
    }
  }
}

TNamespaceUrisAsWritten::~TNamespaceUrisAsWritten() {
  for (auto& [ns, own] : kept_) {
    // Frees the copy made by xmlStrdup before the declaration gets its own string back; the other
    // way round the copy would leak.
    xmlFree(const_cast<xmlChar*>(ns->href));
    ns->href = own;
  }
}

}  // namespace vexa::svg
