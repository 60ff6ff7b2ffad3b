// The handle table: elements named by numbers that are never reused, and the tree they
// name freed with every handle cleared.
#include "host/svg/XmlDocumentData.h"

#include "host/svg/XmlTree.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cstdint>

namespace vexa::svg {

using xmltree::IsElement;
using xmltree::NextElementInOrder;

XmlDocumentData::XmlDocumentData() { xmlInitParser(); }

XmlDocumentData::~XmlDocumentData() { FreeDocument(); }

void XmlDocumentData::FreeDocument() {
  if (doc != nullptr) xmlFreeDoc(doc);
  doc = nullptr;
  compact.reset();
  ledger = ExpansionLedger{};
  source.reset();
  std::fill(nodes.begin(), nodes.end(), nullptr);
}

void XmlDocumentData::ReleaseTree() {
  if (doc == nullptr || !source) return;
  std::shared_ptr<const std::string> text = source->Text();
  releasedRoot = static_cast<ElementHandle>(reinterpret_cast<std::uintptr_t>(xmlDocGetRootElement(doc)->_private));
  // What reading values has expanded so far still counts against the document's limit.
  const ExpansionLedger spent = ledger;
  FreeDocument();
  ledger = spent;
  releasedText = std::move(text);
}

XmlElement XmlDocumentData::Wrap(xmlNodePtr node) {
  if (!IsElement(node)) return {};
  if (node->_private == nullptr) {
    node->_private = reinterpret_cast<void*>(static_cast<std::uintptr_t>(nodes.size()));
    nodes.push_back(node);
  }
  return XmlElement(this, static_cast<ElementHandle>(reinterpret_cast<std::uintptr_t>(node->_private)));
}

void XmlDocumentData::WrapAll() {
  for (xmlNodePtr node = xmlDocGetRootElement(doc); node != nullptr; node = NextElementInOrder(node, nullptr)) {
    Wrap(node);
  }
}

void XmlDocumentData::Forget(xmlNodePtr root) {
  for (xmlNodePtr node = root; node != nullptr; node = NextElementInOrder(node, root)) {
    const auto handle = reinterpret_cast<std::uintptr_t>(node->_private);
    if (handle != 0 && handle < nodes.size()) nodes[handle] = nullptr;
    node->_private = nullptr;
  }
}

}  // namespace vexa::svg
