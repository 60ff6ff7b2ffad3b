// The changes to an element: attributes, new elements, names, removal.
#include "host/svg/XmlElement.h"

#include "host/svg/XmlDocumentData.h"
#include "host/svg/XmlLibxmlScope.h"
#include "host/svg/XmlNamespaces.h"
#include "host/svg/XmlTree.h"
#include "host/svg/XmlValues.h"

#include <libxml/tree.h>
#include <libxml/xmlstring.h>

#include <cstring>

namespace vexa::svg {

namespace {

using xmltree::IsElement;
using xmltree::Text;
using xmltree::Xml;

// A name XML allows for an element or attribute without its prefix.
bool IsXmlName(std::string_view name) {
  // The length comparison refuses an embedded NUL: "a\0b" has size 3 but strlen 1, and libxml2
  // would validate just the "a". An NCName has no colon, so "xlink:href" is refused too; the
  // prefix comes from the namespace.
  const std::string text(name);
  return !text.empty() && text.size() == std::strlen(text.c_str()) && xmlValidateNCName(Xml(text.c_str()), 0) == 0;
}

// UTF-8 text with no character that XML 1.0 cannot hold (control characters other than
// tab, line feed and carriage return; NUL).
bool IsXmlText(std::string_view value) {
  for (char c : value) {
    // Where char is signed, the bytes of a multi-byte character are negative and would count as
    // control characters without the cast.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') return false;
  }
  const std::string text(value);
  // The loop has refused NUL, so the C string is the whole value.
  return xmlCheckUTF8(Xml(text.c_str())) != 0;
}

}  // namespace

XmlElement XmlDocumentData::Create(std::string_view namespaceUri, std::string_view localName, xmlNodePtr relative,
                                   xmlNodePtr (*link)(xmlNodePtr, xmlNodePtr)) {
  if (relative == nullptr || !IsElement(relative) || !IsXmlName(localName)) return {};
  const std::string name(localName);
  xmlNodePtr node = xmlNewDocNode(doc, nullptr, Xml(name.c_str()), nullptr);
  if (node == nullptr) return {};
  // Linking comes before the namespace lookup because the declarations in scope are found through
  // the node's ancestors. Until it succeeds the node belongs to no tree and has to be freed here.
  if (link(relative, node) == nullptr) {
    xmlFreeNode(node);
    return {};
  }
  const std::string uri(namespaceUri);
  xmlNsPtr ns = InScopeNamespace(node, uri, false);
  if (ns == nullptr && !uri.empty()) {
    // A null prefix declares a default namespace on the new element itself, as in xmlns="urn:a",
    // so no ancestor's start tag changes.
    ns = xmlNewNs(node, Xml(uri.c_str()), nullptr);
    if (ns == nullptr) {
      // xmlFreeNode does not detach a node, so without the unlinking the parent would keep a
      // pointer to freed memory.
      xmlUnlinkNode(node);
      xmlFreeNode(node);
      return {};
    }
  } else if (ns == nullptr && NearestDefaultNamespace(node) != nullptr) {
    // Under a default namespace, an element in no namespace needs xmlns="".
    xmlNewNs(node, Xml(""), nullptr);
  }
  // For an element in no namespace ns is null here, even when xmlns="" was just declared.
  xmlSetNs(node, ns);
  // The parent is taken from the linked node because `relative` is the parent for AppendChild but
  // a sibling for InsertBefore and InsertAfter.
  NoteContentChange(node->parent);
  return Wrap(node);
}

bool XmlElement::SetAttribute(std::string_view namespaceUri, std::string_view localName, std::string_view value) {
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  if (node == nullptr || !IsXmlName(localName) || !IsXmlText(value)) return false;
  // Noted once the arguments have passed; a failure further down leaves the note in place.
  data_->NoteStartTagChange(node);
  const std::string name(localName);
  const std::string text(value);
  xmlNsPtr ns = nullptr;
  if (xmlAttrPtr existing = FindAttribute(node, namespaceUri, localName)) {
    // Reusing the attribute's own namespace makes xmlSetNsProp replace this attribute, and its
    // prefix stays as it was.
    ns = existing->ns;
  } else if (namespaceUri == kXmlNamespace) {
    // The xml prefix is bound by the XML standard itself and needs no declaration in the document.
    ns = xmlSearchNsByHref(node->doc, node, XML_XML_NAMESPACE);
  } else if (!namespaceUri.empty()) {
    // Attributes take a namespace only through a prefix.
    ns = InScopeNamespace(node, namespaceUri, true);
    if (ns == nullptr) {
      const std::string uri(namespaceUri);
      const std::string prefix = NewPrefix(node, namespaceUri);
      ns = xmlNewNs(node, Xml(uri.c_str()), Xml(prefix.c_str()));
    }
  }
  // A null ns would set an attribute in no namespace, a different one from what was asked for.
  if (!namespaceUri.empty() && ns == nullptr) return false;
  ErrorCollector errors;
  LibxmlScope scope(&errors);
  return xmlSetNsProp(node, ns, Xml(name.c_str()), Xml(text.c_str())) != nullptr;
}

bool XmlElement::RemoveAttribute(std::string_view namespaceUri, std::string_view localName) {
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  if (node == nullptr) return false;
  xmlAttrPtr attribute = FindAttribute(node, namespaceUri, localName);
  if (attribute == nullptr) return false;
  // Noted only when there is something to remove, so asking for a missing attribute leaves the
  // kept text in use. xmlRemoveProp also frees the attribute.
  data_->NoteStartTagChange(node);
  return xmlRemoveProp(attribute) == 0;
}

XmlElement XmlElement::AppendChild(std::string_view namespaceUri, std::string_view localName) {
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  if (node == nullptr) return {};
  return data_->Create(namespaceUri, localName, node, &xmlAddChild);
}

XmlElement XmlElement::InsertBefore(std::string_view namespaceUri, std::string_view localName) {
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  // The root's parent is the document node, not an element, so nothing can be put beside the root.
  if (node == nullptr || !IsElement(node->parent)) return {};
  return data_->Create(namespaceUri, localName, node, &xmlAddPrevSibling);
}

XmlElement XmlElement::InsertAfter(std::string_view namespaceUri, std::string_view localName) {
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  if (node == nullptr || !IsElement(node->parent)) return {};
  // The new element comes directly after this one, ahead of any text that follows it.
  return data_->Create(namespaceUri, localName, node, &xmlAddNextSibling);
}

bool XmlElement::Rename(std::string_view localName) {
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  if (node == nullptr || !IsXmlName(localName)) return false;
  const std::string name(localName);
  data_->NoteStartTagChange(node);
  xmlNodeSetName(node, Xml(name.c_str()));
  // xmlNodeSetName returns nothing, so success is read back from the node. The namespace is
  // untouched.
  return localName == Text(node->name);
}

bool XmlElement::Remove() {
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  if (node == nullptr || !IsElement(node->parent)) return false;
  // The order matters: the removal is noted while the node still has its parent, and Forget walks
  // the subtree to null its handle slots before xmlFreeNode frees it all. Afterwards elements for
  // anything in the subtree test false, and since the slots stay in `nodes`, their numbers are not
  // given out again.
  data_->NoteRemoval(node);
  data_->Forget(node);
  xmlUnlinkNode(node);
  xmlFreeNode(node);
  return true;
}

}  // namespace vexa::svg
