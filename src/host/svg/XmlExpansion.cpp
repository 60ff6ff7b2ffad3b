/*
 * Ties the reference expander to libxml2's entity lookup and to the ledger that a document
 * carries. A counted read takes its expander from BudgetedExpander, whose byte limit the ledger's
 * budget sets, and then reports the outcome through Book. Reads through ExpanderFor leave the
 * budget alone.
 */
#include "host/svg/XmlExpansion.h"

#include "host/svg/XmlTree.h"

#include <libxml/entities.h>
#include <libxml/tree.h>

namespace vexa::svg {

namespace {

using xmltree::Text;
using xmltree::Xml;

// What an entity of the document stands for: libxml2 keeps an internal entity's
// replacement text with its references still written out.
EntityReplacement LookUpEntity(const xmlDoc* doc, const std::string& name) {
  xmlEntityPtr entity = xmlGetDocEntity(doc, Xml(name.c_str()));
  if (entity == nullptr || entity->content == nullptr) return {};
  // A predefined entity is handed over as plain characters: the "&" that amp stands for must not
  // be read again as the start of a reference.
  if (entity->etype == XML_INTERNAL_PREDEFINED_ENTITY) {
    return {EntityReplacement::Kind::Characters, Text(entity->content)};
  }
  if (entity->etype == XML_INTERNAL_GENERAL_ENTITY) return {EntityReplacement::Kind::Text, Text(entity->content)};
  return {};
}

}  // namespace

ExpansionLedger* LedgerOf(const xmlDoc* doc) {
  // The cast holds because XmlDocumentData::Parse stores the address of its ledger in _private.
  return doc != nullptr ? static_cast<ExpansionLedger*>(doc->_private) : nullptr;
}

ReferenceExpander ExpanderFor(const xmlDoc* doc, std::size_t maxBytes) {
  return ReferenceExpander([doc](const std::string& name) { return LookUpEntity(doc, name); }, maxBytes,
                           kMaxEntityNesting);
}

ReferenceExpander BudgetedExpander(const xmlDoc* doc) {
  const ExpansionLedger* ledger = LedgerOf(doc);
  if (ledger == nullptr) return ExpanderFor(doc);
  return ExpanderFor(doc, ledger->budget.NextValueBytes());
}

void Book(const xmlDoc* doc, bool fitted, std::size_t bytes) {
  if (ExpansionLedger* ledger = LedgerOf(doc)) ledger->budget.Book(fitted, bytes);
}

}  // namespace vexa::svg
