// The queries of the compact tree, answered as libxml2's tree answers them.
#include "host/svg/XmlCompactTree.h"

#include "host/svg/XmlLimits.h"

#include <cstring>

namespace vexa::svg {

// Searches the raw text without parsing it, so a declaration or an unknown reference inside a
// comment or CDATA section also gives false.
bool CompactReadable(std::string_view text) {
  if (text.find("<!ENTITY") != std::string_view::npos || text.find("<!ATTLIST") != std::string_view::npos) {
    return false;
  }
  // The semicolon is part of each name, so "&ampx;" is not taken for "&amp;". A bare '&', even as
  // the last character, matches none and gives false.
  constexpr std::string_view kPredefined[] = {"amp;", "lt;", "gt;", "quot;", "apos;"};
  const char* const end = text.data() + text.size();
  for (const char* at = text.data(); at != end; ++at) {
    at = static_cast<const char*>(std::memchr(at, '&', static_cast<std::size_t>(end - at)));
    if (at == nullptr) return true;
    const std::string_view rest(at + 1, static_cast<std::size_t>(end - at - 1));
    if (rest.starts_with('#')) continue;
    bool predefined = false;
    for (std::string_view name : kPredefined) predefined = predefined || rest.starts_with(name);
    if (!predefined) return false;
  }
  return true;
}

// Steps in document order: first child, else the next sibling of the nearest element going up,
// starting with this one. In a(b(c), d), c has no sibling, so the climb to b finds d. The walk
// isn't bounded by the element it began at; 0 marks the end of the document.
ElementHandle CompactTree::NextInDocument(ElementHandle handle) const {
  const Element& element = At(handle);
  if (element.firstChild != kNone) return HandleOf(element.firstChild);
  for (std::uint32_t up = static_cast<std::uint32_t>(handle - first_); up != kNone; up = elements_[up].parent) {
    if (elements_[up].nextSibling != kNone) return HandleOf(elements_[up].nextSibling);
  }
  return 0;
}

bool CompactTree::Is(ElementHandle handle, std::string_view namespaceUri, std::string_view localName) const {
  // A namespace whose URI could not be read is held as an empty optional and matches nothing, not
  // even "".
  const std::optional<std::string>& uri = NamespaceUri(handle);
  return LocalName(handle) == localName && uri && *uri == namespaceUri;
}

const CompactTree::AttributeRecord* CompactTree::FindAttribute(const Element& element, std::string_view namespaceUri,
                                                               std::string_view localName) const {
  // An element's attributes are one contiguous run in attributes_.
  for (std::uint32_t i = element.firstAttribute; i != element.firstAttribute + element.attributeCount; ++i) {
    const AttributeRecord& attribute = attributes_[i];
    if (names_[attribute.name.local] != localName) continue;
    const std::optional<std::string>& uri = namespaces_[attribute.name.ns];
    if (uri && *uri == namespaceUri) return &attribute;
  }
  return nullptr;
}

std::optional<std::string> CompactTree::Attribute(ElementHandle handle, std::string_view namespaceUri,
                                                  std::string_view localName) const {
  const AttributeRecord* attribute = FindAttribute(At(handle), namespaceUri, localName);
  if (attribute == nullptr) return std::nullopt;
  return std::string(TextAt(attribute->value, attribute->size));
}

std::vector<XmlAttribute> CompactTree::Attributes(ElementHandle handle) const {
  std::vector<XmlAttribute> result;
  const Element& element = At(handle);
  for (std::uint32_t i = element.firstAttribute; i != element.firstAttribute + element.attributeCount; ++i) {
    const AttributeRecord& attribute = attributes_[i];
    // An unreadable namespace is listed as "", though FindAttribute would not match it as such.
    result.push_back({namespaces_[attribute.name.ns].value_or(std::string()), names_[attribute.name.local],
                      std::string(TextAt(attribute.value, attribute.size))});
  }
  return result;
}

// Chunks lie in document order, so an element's range also takes in its descendants' text. For
// <a>x<b>y</b>z</a>, a's range holds x, y and z: deep gives "xyz", and otherwise the owner test
// drops y, giving "xz".
std::string CompactTree::CharacterData(ElementHandle handle, bool deep) const {
  const auto index = static_cast<std::uint32_t>(handle - first_);
  const Element& element = elements_[index];
  std::string text;
  for (std::uint32_t i = element.firstChunk; i != element.endChunk; ++i) {
    const Chunk& chunk = chunks_[i];
    if (!deep && chunk.owner != index) continue;
    // Whole nodes up to the bound of one value, as the tree's reading stops.
    if (text.size() + chunk.size > kMaxExpandedValueBytes) break;
    text.append(TextAt(chunk.text, chunk.size));
  }
  // Text past the bound is cut off without any sign to the caller.
  return text;
}

// Scans the elements in document order on each call, so the first of several equal ids wins. Only
// an `id` without a namespace counts; 0 means none was found.
ElementHandle CompactTree::ElementById(std::string_view id) const {
  for (std::size_t i = 0; i != elements_.size(); ++i) {
    const AttributeRecord* attribute = FindAttribute(elements_[i], "", "id");
    if (attribute != nullptr && TextAt(attribute->value, attribute->size) == id) return first_ + i;
  }
  return 0;
}

}  // namespace vexa::svg
