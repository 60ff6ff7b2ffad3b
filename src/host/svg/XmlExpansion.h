// Expanding the entity references of a parsed document. The tree keeps references as
// references; reads expand them with the document's own entities, against a budget
// that the document keeps for all its reads.
#pragma once

#include "host/svg/EntityExpansion.h"
#include "host/svg/XmlLimits.h"

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>

struct _xmlDoc;

namespace vexa::svg {

// What the reads of one document have expanded: each namespace URI written with
// references once, and the bytes that attribute values and text with references came to.
struct ExpansionLedger {
  std::unordered_map<std::string, std::optional<std::string>> namespaces;  // by the URI as written
  ExpansionBudget budget{kMaxExpandedValueBytes, kMaxExpandedDocumentBytes};
};

// The ledger a parsed document keeps in its _private field; null when it has none.
ExpansionLedger* LedgerOf(const _xmlDoc* doc);

// An expander of the document's entities for one value of at most `maxBytes`.
ReferenceExpander ExpanderFor(const _xmlDoc* doc, std::size_t maxBytes = kMaxExpandedValueBytes);
// An expander for a value that counts against the document's budget; after it, Book
// what it came to.
ReferenceExpander BudgetedExpander(const _xmlDoc* doc);
void Book(const _xmlDoc* doc, bool fitted, std::size_t bytes);

}  // namespace vexa::svg
