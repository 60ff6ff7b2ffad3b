// The libxml2 tree behind an XmlDocument and the handles of its elements. A handle
// indexes `nodes` and is stored in the node's _private field, which libxml2 leaves to
// its users; the document's _private field points at its expansion ledger.
#pragma once

#include "host/svg/XmlCompactTree.h"
#include "host/svg/XmlElement.h"
#include "host/svg/XmlExpansion.h"
#include "host/svg/XmlResult.h"
#include "host/svg/XmlSourceText.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

namespace vexa::svg {

struct XmlDocumentData {
  _xmlDoc* doc = nullptr;
  std::vector<_xmlNode*> nodes{nullptr};  // by handle; handle 0 names nothing
  bool hadDeclaration = true;
  ExpansionLedger ledger;

  // Instead of `doc`, the elements of a document loaded for reading only whose text
  // CompactReadable accepts; its handles are taken in `nodes`, with null nodes, so that
  // every change fails.
  std::unique_ptr<CompactTree> compact;

  // The file's text, so that saving writes what did not change as it was; empty when
  // it cannot be kept (not UTF-8, or read by the push parser).
  std::optional<SourceText> source;

  XmlDocumentData();
  ~XmlDocumentData();
  XmlDocumentData(const XmlDocumentData&) = delete;
  XmlDocumentData& operator=(const XmlDocumentData&) = delete;

  // The text of a tree freed by ReleaseTree, to be parsed again when next needed; null
  // while the tree is there.
  std::shared_ptr<const std::string> releasedText;
  ElementHandle releasedRoot = 0;  // the released root element's handle

  // Frees the tree; every handle given out so far names nothing from now on.
  void FreeDocument();

  // Frees the tree of an unchanged document whose text is kept: a large file's tree
  // costs several times its text, and reading tools never need it again. Does nothing
  // for a document without kept text.
  void ReleaseTree();
  // Parses the released text again (XmlLoad.cpp): every element gets back the handle it
  // had, as handles follow document order. Leaves the document empty when that fails.
  void RestoreTree();
  // The tree, parsed again if it was released.
  void EnsureTree() {
    if (releasedText) RestoreTree();
  }

  // The element `node` stands for, giving it a handle the first time; empty for a node
  // that is not an element.
  XmlElement Wrap(_xmlNode* node);
  // Gives every element of the tree its handle, in document order.
  void WrapAll();
  _xmlNode* Node(ElementHandle handle) const { return handle < nodes.size() ? nodes[handle] : nullptr; }
  // The node an element stands for; null for an empty or removed element.
  static _xmlNode* NodeOf(const XmlElement& element) {
    return element.data_ != nullptr ? element.data_->Node(element.handle_) : nullptr;
  }
  // The compact tree when it holds the element `handle` names; else null.
  const CompactTree* CompactHolding(ElementHandle handle) const {
    return compact && compact->Has(handle) ? compact.get() : nullptr;
  }
  // The element of the compact tree `handle` names; empty for 0.
  XmlElement CompactElement(ElementHandle handle) { return handle != 0 ? XmlElement(this, handle) : XmlElement(); }
  // Clears the handles of `root` and everything below it before they are freed.
  void Forget(_xmlNode* root);

  // What a change does to the file's text kept for saving.
  void NoteStartTagChange(const _xmlNode* node) {
    if (source) source->NoteStartTagChange(node);
  }
  void NoteContentChange(const _xmlNode* node) {
    if (source) source->NoteContentChange(node);
  }
  void NoteRemoval(const _xmlNode* node) {
    if (source) source->NoteRemoval(node);
  }

  // Replaces the tree by the text's (XmlLoad.cpp). `kept` holds the same text when it
  // is to be kept for saving (shared, not copied); null when the document is only read.
  XmlResult Parse(std::string_view text, std::shared_ptr<const std::string> kept);
  // After parsing a UTF-8 text: the text is kept.
  void KeepSource(std::shared_ptr<const std::string> text, const SourceRecorder& recorder);

  // The new element `localName` already linked into the tree by `link` next to or
  // below `relative`, with its namespace set (XmlEditing.cpp).
  XmlElement Create(std::string_view namespaceUri, std::string_view localName, _xmlNode* relative,
                    _xmlNode* (*link)(_xmlNode*, _xmlNode*));
  // A deep copy of `original` linked in as the last child of `parent` (when `before` is
  // null) or just before `before` (XmlCopies.cpp).
  XmlElement LinkCopy(_xmlNode* original, _xmlNode* parent, _xmlNode* before);
};

}  // namespace vexa::svg
