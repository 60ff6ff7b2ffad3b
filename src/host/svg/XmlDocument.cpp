// The document as a whole: construction, its root, elements by id and handle, and the
// comments around the root.
#include "host/svg/XmlDocument.h"

#include "host/svg/XmlDocumentData.h"
#include "host/svg/XmlTree.h"
#include "host/svg/XmlValues.h"

#include <libxml/tree.h>

namespace vexa::svg {

using xmltree::NextElementInOrder;
using xmltree::ToString;

// Each method tests data_ because a moved-from document is left without one; a default-constructed
// document has data but no tree.
XmlDocument::XmlDocument() : data_(std::make_unique<XmlDocumentData>()) {}
XmlDocument::~XmlDocument() = default;
// Elements point at the XmlDocumentData itself, which a move hands over at the same address, so
// they stay usable with the new owner.
XmlDocument::XmlDocument(XmlDocument&& other) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&& other) noexcept = default;

void XmlDocument::ReleaseTree() {
  if (data_) data_->ReleaseTree();
}

XmlElement XmlDocument::Root() const {
  if (!data_) return {};
  if (data_->compact) return data_->CompactElement(data_->compact->Root());
  data_->EnsureTree();
  // Still null after EnsureTree when nothing is loaded or the released text failed to parse again.
  if (data_->doc == nullptr) return {};
  return data_->Wrap(xmlDocGetRootElement(data_->doc));
}

XmlElement XmlDocument::ElementById(std::string_view id) const {
  if (!data_) return {};
  if (data_->compact) return data_->CompactElement(data_->compact->ElementById(id));
  data_->EnsureTree();
  if (data_->doc == nullptr) return {};
  for (xmlNodePtr node = xmlDocGetRootElement(data_->doc); node != nullptr; node = NextElementInOrder(node, nullptr)) {
    xmlAttrPtr attribute = FindAttribute(node, "", "id");
    // A value that cannot be read is nullopt, which equals no id, not even an empty one.
    if (attribute != nullptr && AttributeValue(attribute) == id) return data_->Wrap(node);
  }
  return {};
}

XmlElement XmlDocument::ElementByHandle(ElementHandle handle) const {
  if (!data_) return {};
  if (data_->CompactHolding(handle) != nullptr) return data_->CompactElement(handle);
  data_->EnsureTree();
  // An unknown or removed handle gives a null node, which Wrap turns into an empty element.
  return data_->Wrap(data_->Node(handle));
}

// ReleaseTree carries the ledger over, so this needs no tree.
bool XmlDocument::ExpansionLimitReached() const { return data_ && data_->ledger.budget.Exhausted(); }

std::vector<std::string> XmlDocument::Comments() const {
  std::vector<std::string> comments;
  if (!data_) return comments;
  if (data_->compact) return data_->compact->Comments();
  data_->EnsureTree();
  if (data_->doc == nullptr) return comments;
  // Only the document node's own children are visited, so comments inside the root are not met.
  for (xmlNodePtr node = data_->doc->children; node != nullptr; node = node->next) {
    if (node->type == XML_COMMENT_NODE) comments.push_back(ToString(node->content));
  }
  return comments;
}

}  // namespace vexa::svg
