// A read-only tree of a document's elements, built while libxml2 parses the text
// instead of libxml2's own tree, for documents that are only read: an element with
// four attributes costs some 150 bytes here and over a kilobyte there.
//
// It holds what reading asks for (names, namespaces, attributes, character data, the
// comments outside the root) as libxml2's tree would give it, for texts that declare
// no entity and no attribute list (CompactReadable): nothing in them depends on a
// DTD, and every reference is a character's.
#pragma once

#include "host/svg/XmlElement.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vexa::svg {

struct ErrorCollector;

// Whether a text can be read into a CompactTree: no entity or attribute list is
// declared, and every '&' starts a character reference or one of the five predefined
// entities.
bool CompactReadable(std::string_view text);

class CompactTree {
 public:
  // The tree of a well-formed text with a root element, whose elements take the
  // handles from `firstHandle` on in document order; null otherwise, with the reasons
  // in `errors`, refusedDeclaration among them for a text that declares or refers to
  // an entity, or declares an attribute list, after all (its bytes did not show it:
  // CompactReadable reads them as ASCII). `hugeMode` reads it as ParseWhole does
  // (XmlParse.h).
  static std::unique_ptr<CompactTree> Parse(std::string_view text, ElementHandle firstHandle, bool hugeMode,
                                            ErrorCollector& errors);

  std::size_t ElementCount() const { return elements_.size(); }
  bool Has(ElementHandle handle) const { return handle >= first_ && handle - first_ < elements_.size(); }
  ElementHandle Root() const { return first_; }
  // 0 where there is none.
  ElementHandle Parent(ElementHandle handle) const { return HandleOf(At(handle).parent); }
  ElementHandle FirstChild(ElementHandle handle) const { return HandleOf(At(handle).firstChild); }
  ElementHandle NextSibling(ElementHandle handle) const { return HandleOf(At(handle).nextSibling); }
  ElementHandle NextInDocument(ElementHandle handle) const;

  // The namespace URI as NamespaceUriOf reads it; empty when it cannot be read.
  const std::optional<std::string>& NamespaceUri(ElementHandle handle) const {
    return namespaces_[At(handle).name.ns];
  }
  std::string_view LocalName(ElementHandle handle) const { return names_[At(handle).name.local]; }
  bool Is(ElementHandle handle, std::string_view namespaceUri, std::string_view localName) const;

  std::optional<std::string> Attribute(ElementHandle handle, std::string_view namespaceUri,
                                       std::string_view localName) const;
  std::vector<XmlAttribute> Attributes(ElementHandle handle) const;
  // As CharacterData (XmlValues.h) reads them.
  std::string OwnText(ElementHandle handle) const { return CharacterData(handle, false); }
  std::string TextContent(ElementHandle handle) const { return CharacterData(handle, true); }

  // The first element in document order whose id is `id`; 0 when there is none.
  ElementHandle ElementById(std::string_view id) const;
  const std::vector<std::string>& Comments() const { return comments_; }

 private:
  friend struct CompactBuilder;
  static constexpr std::uint32_t kNone = UINT32_MAX;

  struct Name {
    std::uint32_t ns = 0;     // index into namespaces_; 0 is no namespace
    std::uint32_t local = 0;  // index into names_
  };
  struct AttributeRecord {
    Name name;
    std::uint32_t value = 0;  // offset of the value in text_
    std::uint32_t size = 0;
  };
  struct Element {
    Name name;
    std::uint32_t parent = kNone;
    std::uint32_t firstChild = kNone;
    std::uint32_t nextSibling = kNone;
    std::uint32_t firstAttribute = 0;  // index into attributes_, with attributeCount more
    std::uint32_t attributeCount = 0;
    // The character data inside it: chunks_[firstChunk, endChunk).
    std::uint32_t firstChunk = 0;
    std::uint32_t endChunk = 0;
  };
  // One text or CDATA node of libxml2's tree.
  struct Chunk {
    std::uint32_t owner = 0;  // the element it is directly inside
    std::uint32_t text = 0;   // offset in text_
    std::uint32_t size = 0;
  };

  const Element& At(ElementHandle handle) const { return elements_[handle - first_]; }
  ElementHandle HandleOf(std::uint32_t index) const { return index == kNone ? 0 : first_ + index; }
  std::string_view TextAt(std::uint32_t offset, std::uint32_t size) const { return {text_.data() + offset, size}; }
  const AttributeRecord* FindAttribute(const Element& element, std::string_view namespaceUri,
                                       std::string_view localName) const;
  std::string CharacterData(ElementHandle handle, bool deep) const;

  ElementHandle first_ = 0;
  std::vector<Element> elements_;
  std::vector<AttributeRecord> attributes_;
  std::vector<Chunk> chunks_;
  std::string text_;  // attribute values and character data, one after the other
  std::vector<std::optional<std::string>> namespaces_;
  std::vector<std::string> names_;
  std::vector<std::string> comments_;
};

}  // namespace vexa::svg
