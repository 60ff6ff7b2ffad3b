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

#include "host/svg/XmlElement.h"
#include "host/svg/XmlLimits.h"
#include "host/svg/XmlResult.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::svg {

// What a document is loaded for. One that is only read keeps no copy of its text, and
// where its text allows (CompactReadable, XmlCompactTree.h) no libxml2 tree either but
// a compact one, in which every change fails and which saves as nothing; otherwise
// saving it writes libxml2's writing of the whole tree. For reading tools only.
enum class XmlUse { ReadAndSave, ReadOnly };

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
  XmlResult Load(const std::filesystem::path& file, XmlUse use = XmlUse::ReadAndSave);
  XmlResult LoadFromMemory(std::string_view text, XmlUse use = XmlUse::ReadAndSave);

  // A copy of the whole document in which every element has the handle of the element it
  // copies, so handles taken from this document name the same elements in the copy.
  // Elements created afterwards get handles of their own document. Empty (nothing
  // loaded) when this document is empty or the copy fails.
  XmlDocument Clone() const;

  // Frees the parsed tree of a document that has not changed since it was loaded and
  // whose text is kept (a UTF-8 file), to save memory; the next use of the document
  // parses the text again, and elements keep their handles. Does nothing otherwise.
  void ReleaseTree();

  // Empty when nothing is loaded.
  XmlElement Root() const;
  // The first element in document order whose `id` attribute is `id` (walks the
  // document); empty when there is none.
  XmlElement ElementById(std::string_view id) const;
  // The element a handle names; empty when it was removed or never existed.
  XmlElement ElementByHandle(ElementHandle handle) const;
  // Whether reading values and text has expanded entity references into more than
  // kMaxExpandedDocumentBytes in all; values that needed more read as missing (text
  // stops short).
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
