// An XML document for reading and writing SVG files, kept whole so that saving it
// writes back everything that was not changed: comments, processing instructions, the
// document type with its entity declarations, unknown elements and namespaces. A UTF-8
// file keeps its own text too: saving writes its bytes for every element whose start
// tag and content did not change, and libxml2's writing only for what did.
//
// Parsing is safe on hostile files: nothing outside the text is ever loaded (no external
// DTD, entity or network access), entity expansion and element nesting are bounded, and
// errors come back as one line of text, never on stderr.
//
// Entity references stay references in the tree, so a file that declares
// <!ENTITY ns_svg "http://www.w3.org/2000/svg"> and writes xmlns="&ns_svg;" is saved
// with "&ns_svg;" again; namespace URIs and attribute values are read with them expanded.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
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
  // attribute is missing, expands to more than 1 MiB, or past the document's budget
  // (ExpansionLimitReached).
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
  // 1 MiB.
  std::string OwnText() const;
  std::string TextContent() const;

  friend bool operator==(const XmlElement&, const XmlElement&) = default;

 private:
  friend struct XmlDocumentData;
  XmlElement(XmlDocumentData* data, ElementHandle handle) : data_(data), handle_(handle) {}

  XmlDocumentData* data_ = nullptr;
  ElementHandle handle_ = 0;
};

enum class XmlStatus {
  Ok,
  FileUnreadable,  // the file could not be read (or is larger than 2 GiB)
  Malformed,       // not well-formed XML, or over the parser's limits
};

struct XmlResult {
  XmlStatus status = XmlStatus::Ok;
  // One line saying what went wrong, with the line number for parse errors
  // ("line 3: Opening and ending tag mismatch: g line 2 and svg"); empty when Ok.
  std::string message;

  explicit operator bool() const { return status == XmlStatus::Ok; }
};

class XmlDocument {
 public:
  XmlDocument();
  ~XmlDocument();
  XmlDocument(XmlDocument&& other) noexcept;
  XmlDocument& operator=(XmlDocument&& other) noexcept;
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  // Replaces the document by the file's / text's. On failure the document is empty.
  // Elements of the previous document test false afterwards.
  XmlResult Load(const std::filesystem::path& file);
  XmlResult LoadFromMemory(std::string_view text);

  // A copy of the whole document in which every element has the handle of the element it
  // copies, so handles taken from this document name the same elements in the copy.
  // Elements created afterwards get handles of their own document. Empty (nothing
  // loaded) when this document is empty or the copy fails.
  XmlDocument Clone() const;

  // Empty when nothing is loaded.
  XmlElement Root() const;
  // The first element in document order whose `id` attribute is `id` (walks the
  // document); empty when there is none.
  XmlElement ElementById(std::string_view id) const;
  // The element a handle names; empty when it was removed or never existed.
  XmlElement ElementByHandle(ElementHandle handle) const;
  // Whether reading values and text has expanded entity references into more than
  // 64 MiB in all; values that needed more read as missing (text stops short).
  bool ExpansionLimitReached() const;

  // The texts of the comments outside the root element, in document order.
  std::vector<std::string> Comments() const;

  // The document as UTF-8 text: a UTF-8 file's own text where nothing changed (a
  // changed start tag is written anew, attributes on one line; new elements as libxml2
  // writes them); otherwise libxml2's writing of the tree, with an XML declaration when
  // the loaded text had one. Empty when nothing is loaded or the tree cannot be written.
  std::optional<std::string> SaveToString() const;

 private:
  std::unique_ptr<XmlDocumentData> data_;
};

}  // namespace vexa::svg
