// Copies: of an element within its document, and of a whole document with its handles.
#include "host/svg/XmlDocument.h"

#include "host/svg/XmlDocumentData.h"
#include "host/svg/XmlLibxmlScope.h"
#include "host/svg/XmlTree.h"

#include <libxml/tree.h>

#include <cstdint>

namespace vexa::svg {

namespace {

using xmltree::IsElement;
using xmltree::NextElementInOrder;

// Clears the handle slots libxml2 may have copied into a fresh copy of a subtree.
void ClearPrivate(xmlNodePtr root) {
  for (xmlNodePtr node = root; node != nullptr; node = NextElementInOrder(node, root)) node->_private = nullptr;
}

}  // namespace

XmlElement XmlDocumentData::LinkCopy(xmlNodePtr original, xmlNodePtr parent, xmlNodePtr before) {
  if (!IsElement(original) || !IsElement(parent)) return {};
  ErrorCollector errors;
  LibxmlScope scope(&errors);
  xmlNodePtr copy = nullptr;
  if (xmlDOMWrapCloneNode(nullptr, original->doc, original, &copy, doc, parent, 1, 0) != 0 || copy == nullptr) {
    return {};
  }
  ClearPrivate(copy);
  if ((before != nullptr ? xmlAddPrevSibling(before, copy) : xmlAddChild(parent, copy)) == nullptr) {
    xmlFreeNode(copy);
    return {};
  }
  NoteContentChange(parent);
  return Wrap(copy);
}

XmlElement XmlElement::AppendCopyOf(const XmlElement& source) {
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  xmlNodePtr from = XmlDocumentData::NodeOf(source);
  if (node == nullptr || from == nullptr || source.data_ != data_) return {};
  return data_->LinkCopy(from, node, nullptr);
}

XmlElement XmlElement::InsertCopyBefore(const XmlElement& source) {
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  xmlNodePtr from = XmlDocumentData::NodeOf(source);
  if (node == nullptr || from == nullptr || source.data_ != data_ || !IsElement(node->parent)) return {};
  return data_->LinkCopy(from, node->parent, node);
}

XmlDocument XmlDocument::Clone() const {
  XmlDocument copy;
  if (!data_) return copy;
  if (data_->releasedText) {
    // The text parses into the same tree, with the same handles when they start at the
    // same place; this document stays freed.
    copy.data_->nodes.assign(data_->releasedRoot, nullptr);
    if (!copy.data_->Parse(*data_->releasedText, data_->releasedText)) copy.data_->FreeDocument();
    return copy;
  }
  if (data_->doc == nullptr) return copy;
  // Every element needs its handle before the copy can take it over.
  data_->WrapAll();
  ErrorCollector errors;
  LibxmlScope scope(&errors);
  xmlDocPtr doc = xmlCopyDoc(data_->doc, 1);
  if (doc == nullptr) return copy;
  copy.data_->doc = doc;
  doc->_private = &copy.data_->ledger;
  copy.data_->hadDeclaration = data_->hadDeclaration;
  copy.data_->source = data_->source;
  copy.data_->nodes.assign(data_->nodes.size(), nullptr);
  xmlNodePtr original = xmlDocGetRootElement(data_->doc);
  xmlNodePtr twin = xmlDocGetRootElement(doc);
  // The copy has the same structure, so both walks meet the same elements in step.
  while (original != nullptr && twin != nullptr) {
    twin->_private = original->_private;
    copy.data_->nodes[reinterpret_cast<std::uintptr_t>(original->_private)] = twin;
    original = NextElementInOrder(original, nullptr);
    twin = NextElementInOrder(twin, nullptr);
  }
  if (original != nullptr || twin != nullptr) copy.data_->FreeDocument();
  return copy;
}

}  // namespace vexa::svg
