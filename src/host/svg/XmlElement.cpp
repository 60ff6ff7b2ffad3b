// The queries of an element: its name, its neighbours, its attributes and its text.
#include "host/svg/XmlElement.h"

#include "host/svg/XmlDocumentData.h"
#include "host/svg/XmlNamespaces.h"
#include "host/svg/XmlTree.h"
#include "host/svg/XmlValues.h"

#include <libxml/tree.h>

namespace vexa::svg {

using xmltree::FirstElementChild;
using xmltree::NextElementInOrder;
using xmltree::NextElementSibling;
using xmltree::Text;
using xmltree::ToString;

namespace {

// The compact tree holding the element; null for an element of libxml2's tree.
const CompactTree* CompactOf(const XmlDocumentData* data, ElementHandle handle) {
  // Each query asks this first: the handles of a compact tree have null entries in `nodes`, so
  // NodeOf alone would take its elements for removed ones.
  return data != nullptr ? data->CompactHolding(handle) : nullptr;
}

}  // namespace

XmlElement::operator bool() const {
  // Neither test parses a released text again. After ReleaseTree the handle slots are null, so an
  // element tests false until a method of the document restores the tree.
  return CompactOf(data_, handle_) != nullptr || XmlDocumentData::NodeOf(*this) != nullptr;
}

// A removed element gives 0 rather than its old number.
ElementHandle XmlElement::Handle() const { return *this ? handle_ : 0; }

std::string XmlElement::NamespaceUri() const {
  // No namespace and a URI that cannot be read both come out as an empty string, here and for
  // libxml2's tree.
  if (const CompactTree* tree = CompactOf(data_, handle_)) return tree->NamespaceUri(handle_).value_or(std::string());
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  if (node == nullptr) return {};
  return NamespaceUriOf(node->ns, node->doc).value_or(std::string());
}

std::string XmlElement::LocalName() const {
  if (const CompactTree* tree = CompactOf(data_, handle_)) return std::string(tree->LocalName(handle_));
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  return node != nullptr ? ToString(node->name) : std::string();
}

bool XmlElement::Is(std::string_view namespaceUri, std::string_view localName) const {
  if (const CompactTree* tree = CompactOf(data_, handle_)) return tree->Is(handle_, namespaceUri, localName);
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  // The name is compared first, so a mismatch skips the namespace check, which may have to expand
  // entity references.
  return node != nullptr && localName == Text(node->name) && InNamespace(node->ns, node->doc, namespaceUri);
}

XmlElement XmlElement::Parent() const {
  // The compact tree answers 0 for the root's parent, and CompactElement makes that an empty
  // element.
  if (const CompactTree* tree = CompactOf(data_, handle_)) return data_->CompactElement(tree->Parent(handle_));
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  // The root's parent is the document node, which Wrap turns into an empty element. For an element
  // met for the first time Wrap assigns a handle, so even these const queries can add to `nodes`.
  return node != nullptr ? data_->Wrap(node->parent) : XmlElement();
}

XmlElement XmlElement::FirstChild() const {
  if (const CompactTree* tree = CompactOf(data_, handle_)) return data_->CompactElement(tree->FirstChild(handle_));
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  return node != nullptr ? data_->Wrap(FirstElementChild(node)) : XmlElement();
}

XmlElement XmlElement::NextSibling() const {
  if (const CompactTree* tree = CompactOf(data_, handle_)) return data_->CompactElement(tree->NextSibling(handle_));
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  return node != nullptr ? data_->Wrap(NextElementSibling(node)) : XmlElement();
}

XmlElement XmlElement::NextInDocument() const {
  if (const CompactTree* tree = CompactOf(data_, handle_)) {
    return data_->CompactElement(tree->NextInDocument(handle_));
  }
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  // The null bound lets the walk leave this element's subtree: in <a><b><c/></b><d/></a> it goes
  // from c to d. A caller that wants only descendants has to stop by itself.
  return node != nullptr ? data_->Wrap(NextElementInOrder(node, nullptr)) : XmlElement();
}

std::optional<std::string> XmlElement::Attribute(std::string_view namespaceUri, std::string_view localName) const {
  if (const CompactTree* tree = CompactOf(data_, handle_)) return tree->Attribute(handle_, namespaceUri, localName);
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  if (node == nullptr) return std::nullopt;
  xmlAttrPtr attribute = FindAttribute(node, namespaceUri, localName);
  if (attribute == nullptr) return std::nullopt;
  // nullopt stands both for an absent attribute and for one whose value cannot be read.
  return AttributeValue(attribute);
}

std::vector<XmlAttribute> XmlElement::Attributes() const {
  if (const CompactTree* tree = CompactOf(data_, handle_)) return tree->Attributes(handle_);
  std::vector<XmlAttribute> result;
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  if (node == nullptr) return result;
  // libxml2 keeps namespace declarations in a list of their own, so xmlns attributes do not appear
  // here.
  for (xmlAttrPtr attribute = node->properties; attribute != nullptr; attribute = attribute->next) {
    // An attribute whose value cannot be read is still listed, with an empty value, whereas
    // Attribute returns nullopt for it.
    result.push_back({NamespaceUriOf(attribute->ns, node->doc).value_or(std::string()), ToString(attribute->name),
                      AttributeValue(attribute).value_or(std::string())});
  }
  return result;
}

std::string XmlElement::OwnText() const {
  if (const CompactTree* tree = CompactOf(data_, handle_)) return tree->OwnText(handle_);
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  // The flag says whether to go into child elements: for <a>x<b>y</b>z</a> the own text of a is
  // "xz", and TextContent, which passes true, gives "xyz".
  return node != nullptr ? CharacterData(node, false) : std::string();
}

std::string XmlElement::TextContent() const {
  if (const CompactTree* tree = CompactOf(data_, handle_)) return tree->TextContent(handle_);
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  return node != nullptr ? CharacterData(node, true) : std::string();
}

}  // namespace vexa::svg
