// The text an XML document was read from, where each of its elements stood in it, and
// what changed since, so that saving writes the file's own bytes for everything that
// did not change (libxml2 would lay out start tags, the document type and namespace
// declarations its own way) and libxml2's writing only for what did.
//
// Elements are known by the handle XmlDocument keeps in their _private field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct _xmlNode;
struct _xmlParserCtxt;

namespace vexa::svg {

struct ErrorCollector;

// Where an element stands in the file's text: its start tag is [begin, startEnd), the
// whole element [begin, end). All 0 for an element made after reading.
struct SourceRange {
  std::size_t begin = 0;
  std::size_t startEnd = 0;
  std::size_t end = 0;

  bool Known() const { return end != 0; }
};

// Notes where each element of the document's own text starts and ends while libxml2's
// whole-buffer parser reads it (not the elements of an entity's replacement text).
class SourceRecorder {
 public:
  // A recorder of an empty text records nothing (its callbacks still bound the depth).
  explicit SourceRecorder(std::string_view text) : text_(text) {}
  // Makes the parser's element callbacks record here; call before parsing. With
  // `hugeModeErrors`, for a parser in libxml2's huge mode, they also keep what that mode
  // lifts: an element nested deeper than libxml2's own limit is refused, reported there,
  // and an entity declaration stops the parse (refusedDeclaration there), as the
  // amplification of its references would go unchecked.
  void Attach(_xmlParserCtxt* context, ErrorCollector* hugeModeErrors = nullptr);

 private:
  friend class SourceText;
  friend struct RecorderCallbacks;

  _xmlParserCtxt* context_ = nullptr;
  ErrorCollector* hugeModeErrors_ = nullptr;
  std::string_view text_;
  std::unordered_map<const _xmlNode*, SourceRange> ranges_;
  bool failed_ = false;
};

class SourceText {
 public:
  // The text of a parsed document whose elements all have handles below `handleCount`;
  // empty when the recorder did not see every element of the tree in its place.
  static std::optional<SourceText> Kept(std::shared_ptr<const std::string> text, const _xmlNode* root,
                                        const SourceRecorder& recorder, std::size_t handleCount);

  // What a change does to the text written for an element and those around it.
  void NoteStartTagChange(const _xmlNode* element);
  void NoteContentChange(const _xmlNode* element);
  void NoteRemoval(const _xmlNode* element);

  // The whole text as it was read.
  const std::shared_ptr<const std::string>& Text() const { return text_; }

  // The document whose root element is `root` as text; empty when a part cannot be
  // written.
  std::optional<std::string> Write(const _xmlNode* root) const;

 private:
  friend struct SourceWriter;
  static constexpr std::uint8_t kStartTagEdited = 1;
  static constexpr std::uint8_t kContentEdited = 2;

  // Where an element stood in the text; null for one made since.
  const SourceRange* RangeOf(const _xmlNode* node) const;

  std::shared_ptr<const std::string> text_;  // shared by the copies of a document
  std::vector<SourceRange> ranges_;          // by handle
  std::vector<std::uint8_t> edits_;          // by handle
  std::vector<SourceRange> removed_;         // elements of the text removed since
};

}  // namespace vexa::svg
