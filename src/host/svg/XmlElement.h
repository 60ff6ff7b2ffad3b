// One element of an XmlDocument, named by a handle that stays valid while the element
// lives, with the queries and changes the SVG reader and writer make.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::svg {

inline constexpr std::string_view kSvgNamespace = "http://www.w3.org/2000/svg";
inline constexpr std::string_view kXlinkNamespace = "http://www.w3.org/1999/xlink";
inline constexpr std::string_view kXmlNamespace = "http://www.w3.org/XML/1998/namespace";

// A number that names one element of a document for as long as the XmlDocument object
// lives; never reused, not even after the element is removed or another file is loaded.
// 0 names no element.
using ElementHandle = std::uint64_t;

// The parsed tree behind a document.
struct XmlDocumentData;

struct XmlAttribute {
  std::string namespaceUri;  // empty for an attribute without a prefix
  std::string localName;
  std::string value;

  friend bool operator==(const XmlAttribute&, const XmlAttribute&) = default;
};

// One element of a document, or none: an empty element tests false, and so does one
// that was removed (or whose document loaded another file). Every query on an empty
// element gives an empty result and every change fails. Must not outlive its document.
// Namespaces are URIs; "" means no namespace.
class XmlElement {
 public:
  XmlElement() = default;

  explicit operator bool() const;
  // The element's handle; 0 for an empty element.
  ElementHandle Handle() const;

  std::string NamespaceUri() const;
  std::string LocalName() const;
  // Whether the element is `localName` in the namespace `namespaceUri`.
  bool Is(std::string_view namespaceUri, std::string_view localName) const;

  // Neighbouring elements; text, comments and other nodes are passed over, and elements
  // that an entity reference brings in are not visited.
  XmlElement Parent() const;  // empty for the root element
  XmlElement FirstChild() const;
  XmlElement NextSibling() const;
  // The next element in document order (first child, else the next sibling of this
  // element or of its nearest ancestor that has one); empty after the last.
  XmlElement NextInDocument() const;

  // The attribute's value with entity and character references expanded; empty when the
  // attribute is missing, expands to more than kMaxExpandedValueBytes (XmlLimits.h), or
  // past the document's budget (ExpansionLimitReached).
  std::optional<std::string> Attribute(std::string_view namespaceUri, std::string_view localName) const;
  // All attributes in the order written (namespace declarations are not attributes).
  // Values as Attribute reads them; one that cannot be expanded reads as "".
  std::vector<XmlAttribute> Attributes() const;
  // Sets an attribute to `value` taken literally ("&" is written as "&amp;"). A
  // namespace that has no prefix in scope is declared on this element. False when the
  // name is not an XML name or the value is not UTF-8 text that XML can hold.
  bool SetAttribute(std::string_view namespaceUri, std::string_view localName, std::string_view value);
  // False when there was no such attribute.
  bool RemoveAttribute(std::string_view namespaceUri, std::string_view localName);

  // A new element as the last child of this one / as the sibling just before or after
  // it. It uses a prefix already in scope for its namespace (the default namespace
  // first), else declares the namespace on itself. Empty when the name is not an XML
  // name, or for a sibling of the root element.
  XmlElement AppendChild(std::string_view namespaceUri, std::string_view localName);
  XmlElement InsertBefore(std::string_view namespaceUri, std::string_view localName);
  XmlElement InsertAfter(std::string_view namespaceUri, std::string_view localName);
  // A deep copy of `source`, an element of the same document, as the last child of this
  // element / as the sibling just before it. The copy reuses the namespace declarations
  // in scope where it lands and declares those it lacks; its elements get new handles
  // and have the same structure as the source's, so the two can be walked side by side.
  // Empty when either element is empty, `source` is in another document, or for a
  // sibling of the root.
  XmlElement AppendCopyOf(const XmlElement& source);
  XmlElement InsertCopyBefore(const XmlElement& source);
  // Gives the element another local name, keeping its namespace, prefix, attributes and
  // content. False when the name is not an XML name.
  bool Rename(std::string_view localName);
  // Removes the element with everything inside it; the handles of all of it become
  // invalid. False for the root element and for an empty element.
  bool Remove();

  // The character data (text and CDATA) directly inside the element / inside it at any
  // depth, in document order, with entity and character references expanded. Stops at
  // kMaxExpandedValueBytes.
  std::string OwnText() const;
  std::string TextContent() const;

  friend bool operator==(const XmlElement&, const XmlElement&) = default;

 private:
  friend struct XmlDocumentData;
  XmlElement(XmlDocumentData* data, ElementHandle handle) : data_(data), handle_(handle) {}

  XmlDocumentData* data_ = nullptr;
  ElementHandle handle_ = 0;
};

}  // namespace vexa::svg
