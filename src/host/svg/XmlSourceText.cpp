#include "host/svg/XmlSourceText.h"

#include "host/svg/XmlLibxmlScope.h"
#include "host/svg/XmlTree.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace vexa::svg {

namespace {

using xmltree::IsElement;
using xmltree::NextElementInOrder;
using xmltree::Text;
using xmltree::ToString;

std::size_t HandleOf(const xmlNode* node) {
  return node != nullptr ? static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(node->_private)) : 0;
}

// The text of a name with its prefix.
std::string QualifiedName(const xmlNs* ns, const xmlChar* name) {
  std::string text;
  if (ns != nullptr && ns->prefix != nullptr) text = ToString(ns->prefix) + ':';
  return text + ToString(name);
}

// The place of the last '<' at or before `at` < text.size(); npos when there is none.
// A start tag ends long after its '<' when it holds a path's data: glibc's memrchr
// scans that run many bytes at a time.
std::size_t LastOpenAtOrBefore(std::string_view text, std::size_t at) {
#if defined(__GLIBC__)
  const void* found = memrchr(text.data(), '<', at + 1);
  return found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data())
                          : std::string_view::npos;
#else
  return text.rfind('<', at);
#endif
}

}  // namespace

// The parser's element callbacks. libxml2 calls them (C code): nothing may be thrown
// through them.
struct RecorderCallbacks {
  // The recorder of the document's own parser; null for the parser of an entity's text.
  static SourceRecorder* Of(void* parserContext) {
    auto* context = static_cast<xmlParserCtxtPtr>(parserContext);
    auto* recorder = static_cast<SourceRecorder*>(context->_private);
    if (recorder == nullptr || recorder->context_ != context || context->inputNr != 1) return nullptr;
    return recorder;
  }

  // Where the parser stands in the text.
  static std::size_t Offset(const xmlParserCtxt* context) {
    return static_cast<std::size_t>(context->input->consumed) +
           static_cast<std::size_t>(context->input->cur - context->input->base);
  }

  // Whether the element starting now has more ancestors than libxml2 allows when it
  // checks (it stops on the same one); stops the parser then.
  static bool TooDeep(xmlParserCtxtPtr context) {
    SourceRecorder* recorder = Of(context);
    if (recorder == nullptr || recorder->hugeModeErrors_ == nullptr ||
        static_cast<unsigned>(context->nodeNr) <= xmlParserMaxDepth) {
      return false;
    }
    try {
      recorder->hugeModeErrors_->AddFatal(static_cast<std::size_t>(context->input->line), NestingTooDeepText());
    } catch (const std::bad_alloc&) {
      // The parse fails all the same.
    }
    context->wellFormed = 0;
    xmlStopParser(context);
    return true;
  }

  // Declarations are read by the document's own parser (its parameter entities too).
  static void EntityDecl(void* parserContext, const xmlChar* name, int type, const xmlChar* publicId,
                         const xmlChar* systemId, xmlChar* content) noexcept {
    xmlSAX2EntityDecl(parserContext, name, type, publicId, systemId, content);
    auto* context = static_cast<xmlParserCtxtPtr>(parserContext);
    auto* recorder = static_cast<SourceRecorder*>(context->_private);
    if (recorder == nullptr || recorder->context_ != context || recorder->hugeModeErrors_ == nullptr) return;
    recorder->hugeModeErrors_->refusedDeclaration = true;
    context->wellFormed = 0;
    xmlStopParser(context);
  }

  static void StartElement(void* parserContext, const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri,
                           int namespaceCount, const xmlChar** namespaces, int attributeCount, int defaultedCount,
                           const xmlChar** attributes) noexcept {
    if (TooDeep(static_cast<xmlParserCtxtPtr>(parserContext))) return;
    xmlSAX2StartElementNs(parserContext, localName, prefix, uri, namespaceCount, namespaces, attributeCount,
                          defaultedCount, attributes);
    SourceRecorder* recorder = Of(parserContext);
    if (recorder == nullptr || recorder->failed_ || recorder->context_->node == nullptr) return;
    // The parser stands on the '>' or "/>" that ends the start tag.
    const std::size_t at = Offset(recorder->context_);
    const std::string_view text = recorder->text_;
    const std::size_t begin = at < text.size() ? LastOpenAtOrBefore(text, at) : std::string_view::npos;
    if (begin == std::string_view::npos || (text[at] != '>' && text.substr(at, 2) != "/>")) {
      recorder->failed_ = true;
      return;
    }
    try {
      recorder->ranges_[recorder->context_->node] = {begin, at + (text[at] == '/' ? 2 : 1), 0};
    } catch (const std::bad_alloc&) {
      recorder->failed_ = true;
    }
  }

  static void EndElement(void* parserContext, const xmlChar* localName, const xmlChar* prefix,
                         const xmlChar* uri) noexcept {
    SourceRecorder* recorder = Of(parserContext);
    if (recorder != nullptr && !recorder->failed_ && recorder->context_->node != nullptr) {
      // The parser stands just after the end tag (or the empty-element tag).
      const auto found = recorder->ranges_.find(recorder->context_->node);
      const std::size_t at = Offset(recorder->context_);
      if (found == recorder->ranges_.end() || at == 0 || at > recorder->text_.size() ||
          recorder->text_[at - 1] != '>') {
        recorder->failed_ = true;
      } else {
        found->second.end = at;
      }
    }
    xmlSAX2EndElementNs(parserContext, localName, prefix, uri);
  }
};

void SourceRecorder::Attach(xmlParserCtxt* context, ErrorCollector* depthErrors) {
  hugeModeErrors_ = depthErrors;
  // Every element of the text starts with a '<' of its own: room for that many spares
  // the table its rehashing, a good part of reading a file of a million elements. The
  // bound keeps a text of nothing but '<' from reserving more than its own size.
  std::size_t opens = 0;
  const char* const end = text_.data() + text_.size();
  for (const char* at = text_.data(); at != end; ++opens, ++at) {
    at = static_cast<const char*>(std::memchr(at, '<', static_cast<std::size_t>(end - at)));
    if (at == nullptr) break;
  }
  try {
    ranges_.reserve(std::min(opens, text_.size() / 8));
  } catch (const std::bad_alloc&) {
    // The table grows as it goes instead.
  }
  context_ = context;
  context->_private = this;
  context->sax->startElementNs = &RecorderCallbacks::StartElement;
  context->sax->endElementNs = &RecorderCallbacks::EndElement;
  if (hugeModeErrors_ != nullptr) context->sax->entityDecl = &RecorderCallbacks::EntityDecl;
}

std::optional<SourceText> SourceText::Kept(std::shared_ptr<const std::string> text, const xmlNode* root,
                                           const SourceRecorder& recorder, std::size_t handleCount) {
  if (recorder.failed_ || text == nullptr) return std::nullopt;
  SourceText kept;
  kept.ranges_.assign(handleCount, SourceRange{});
  for (const xmlNode* node = root; node != nullptr; node = NextElementInOrder(node, nullptr)) {
    const auto found = recorder.ranges_.find(node);
    bool inPlace = found != recorder.ranges_.end() && found->second.Known() && found->second.end <= text->size() &&
                   HandleOf(node) < handleCount;
    if (inPlace && node != root) {
      const SourceRange& parent = kept.ranges_[HandleOf(node->parent)];
      inPlace = found->second.begin >= parent.startEnd && found->second.end <= parent.end;
    }
    if (!inPlace) return std::nullopt;
    kept.ranges_[HandleOf(node)] = found->second;
  }
  kept.edits_.assign(handleCount, 0);
  kept.text_ = std::move(text);
  return kept;
}

const SourceRange* SourceText::RangeOf(const xmlNode* node) const {
  const std::size_t handle = HandleOf(node);
  return IsElement(node) && handle < ranges_.size() && ranges_[handle].Known() ? &ranges_[handle] : nullptr;
}

void SourceText::NoteContentChange(const xmlNode* element) {
  for (const xmlNode* node = element; IsElement(node); node = node->parent) {
    const std::size_t handle = HandleOf(node);
    if (handle >= edits_.size() || (edits_[handle] & kContentEdited) != 0) return;
    edits_[handle] |= kContentEdited;
  }
}

void SourceText::NoteStartTagChange(const xmlNode* element) {
  const std::size_t handle = HandleOf(element);
  if (handle < edits_.size()) edits_[handle] |= kStartTagEdited;
  NoteContentChange(element->parent);
}

void SourceText::NoteRemoval(const xmlNode* element) {
  if (const SourceRange* range = RangeOf(element)) removed_.push_back(*range);
  NoteContentChange(element->parent);
}

struct SourceWriter {
  const SourceText& source;
  const std::string& text;
  const std::vector<SourceRange>& gone;  // removed elements, by where they began
  std::string out;
  bool ok;

  // The file's text in [from, to) without the elements removed since.
  void Original(std::size_t from, std::size_t to) {
    auto it = std::lower_bound(gone.begin(), gone.end(), from,
                               [](const SourceRange& range, std::size_t at) { return range.begin < at; });
    std::size_t cursor = from;
    for (; it != gone.end() && it->begin < to; ++it) {
      if (it->begin < cursor) continue;  // inside one skipped already
      out.append(text, cursor, it->begin - cursor);
      cursor = it->end;
    }
    if (cursor < to) out.append(text, cursor, to - cursor);
  }

  // A node as libxml2 writes it (for what was made since reading).
  void Serialized(xmlNodePtr node) {
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlSaveCtxtPtr save = buffer != nullptr ? xmlSaveToBuffer(buffer, "UTF-8", XML_SAVE_NO_DECL) : nullptr;
    const bool written = save != nullptr && xmlSaveTree(save, node) >= 0;
    if (save == nullptr || xmlSaveClose(save) < 0 || !written) {
      ok = false;
    } else {
      out.append(Text(xmlBufferContent(buffer)), static_cast<std::size_t>(xmlBufferLength(buffer)));
    }
    if (buffer != nullptr) xmlBufferFree(buffer);
  }

  // A start tag as libxml2 would write it, without its closing '>' or "/>".
  void StartTag(const xmlNode* node) {
    out += '<' + QualifiedName(node->ns, node->name);
    for (const xmlNs* ns = node->nsDef; ns != nullptr; ns = ns->next) {
      out += " xmlns";
      if (ns->prefix != nullptr) out += ':' + ToString(ns->prefix);
      const std::string href = ToString(ns->href);
      const char quote = href.find('"') == std::string::npos ? '"' : '\'';
      out += '=';
      out += quote;
      out += href;
      out += quote;
    }
    for (xmlAttrPtr attribute = node->properties; attribute != nullptr; attribute = attribute->next) {
      out += ' ' + QualifiedName(attribute->ns, attribute->name) + "=\"";
      for (const xmlNode* part = attribute->children; part != nullptr; part = part->next) {
        if (part->type == XML_ENTITY_REF_NODE) {
          out += '&' + ToString(part->name) + ';';
        } else if (part->content != nullptr) {
          xmlBufferPtr buffer = xmlBufferCreate();
          if (buffer == nullptr) {
            ok = false;
            return;
          }
          xmlAttrSerializeTxtContent(buffer, node->doc, attribute, part->content);
          out.append(Text(xmlBufferContent(buffer)), static_cast<std::size_t>(xmlBufferLength(buffer)));
          xmlBufferFree(buffer);
        }
      }
      out += '"';
    }
  }

  // An element that stood in the file. The nesting depth is the parser's, which is
  // bounded, so the recursion is too.
  void Element(const xmlNode* node) {
    const SourceRange& range = *source.RangeOf(node);
    const std::uint8_t edits = source.edits_[HandleOf(node)];
    if (edits == 0) {
      out.append(text, range.begin, range.end - range.begin);
      return;
    }
    const bool emptyTag = text[range.startEnd - 2] == '/';
    if ((edits & SourceText::kStartTagEdited) != 0) {
      StartTag(node);
    } else {
      out.append(text, range.begin, range.startEnd - range.begin - (emptyTag ? 2 : 1));
    }
    if (node->children == nullptr) {
      out += "/>";
      return;
    }
    out += '>';
    const std::string name = QualifiedName(node->ns, node->name);
    if (emptyTag) {
      for (xmlNodePtr child = node->children; child != nullptr; child = child->next) Serialized(child);
      out += "</" + name + '>';
      return;
    }
    const std::size_t endTag = text.rfind("</", range.end - 1);
    if (endTag == std::string::npos || endTag < range.startEnd) {
      ok = false;
      return;
    }
    Content(node, range.startEnd, endTag);
    const std::string_view original = std::string_view(text).substr(endTag, range.end - endTag);
    const bool sameName = original.substr(2, name.size()) == name &&
                          (original[2 + name.size()] == '>' || IsXmlBlank(original[2 + name.size()]));
    if (sameName) {
      out += original;
    } else {
      out += "</" + name + '>';
    }
  }

  // The children of an element that stood in the file, whose content is [from, to).
  void Content(const xmlNode* node, std::size_t from, std::size_t to) {
    std::size_t cursor = from;
    std::vector<xmlNodePtr> between;  // the nodes up to the next element that stood in the file
    for (xmlNodePtr child = node->children;; child = child->next) {
      const SourceRange* range = child != nullptr ? source.RangeOf(child) : nullptr;
      if (child != nullptr && range == nullptr) {
        between.push_back(child);
        continue;
      }
      Between(between, cursor, child != nullptr ? range->begin : to);
      between.clear();
      if (child == nullptr) return;
      Element(child);
      cursor = range->end;
    }
  }

  // The nodes between two elements that stood in the file, whose text there was
  // [from, to). Its text nodes, comments and the like are the file's; new elements go
  // after or before them all as they stand, else each node is written anew.
  void Between(const std::vector<xmlNodePtr>& nodes, std::size_t from, std::size_t to) {
    std::size_t firstNew = nodes.size(), lastNew = 0, firstOther = nodes.size(), lastOther = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      if (IsElement(nodes[i])) {
        firstNew = std::min(firstNew, i);
        lastNew = i;
      } else {
        firstOther = std::min(firstOther, i);
        lastOther = i;
      }
    }
    if (firstNew == nodes.size()) {
      Original(from, to);
    } else if (firstOther == nodes.size() || lastOther < firstNew) {
      Original(from, to);
      for (std::size_t i = firstNew; i < nodes.size(); ++i) Serialized(nodes[i]);
    } else if (lastNew < firstOther) {
      for (std::size_t i = 0; i <= lastNew; ++i) Serialized(nodes[i]);
      Original(from, to);
    } else {
      for (xmlNodePtr each : nodes) Serialized(each);
    }
  }

  static bool IsXmlBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
};

std::optional<std::string> SourceText::Write(const xmlNode* root) const {
  const SourceRange* range = RangeOf(root);
  if (range == nullptr) return std::nullopt;
  const std::string& text = *text_;
  std::vector<SourceRange> gone = removed_;
  std::sort(gone.begin(), gone.end(), [](const SourceRange& a, const SourceRange& b) { return a.begin < b.begin; });
  SourceWriter writer{*this, text, gone, {}, true};
  writer.out.append(text, 0, range->begin);
  writer.Element(root);
  writer.out.append(text, range->end);
  if (!writer.ok) return std::nullopt;
  return std::move(writer.out);
}

}  // namespace vexa::svg
