// Building the compact tree from libxml2's parser callbacks, with the names, values
// and text nodes that libxml2's own tree builder would make of them.
#include "host/svg/XmlCompactTree.h"

#include "host/svg/XmlExpansion.h"
#include "host/svg/XmlLibxmlScope.h"
#include "host/svg/XmlParse.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>

#include <cstring>
#include <functional>
#include <new>

namespace vexa::svg {

namespace {

const char* Text(const xmlChar* text) { return reinterpret_cast<const char*>(text); }

// Strings by value, looked up by view.
struct ViewHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
using Index = std::unordered_map<std::string, std::uint32_t, ViewHash, std::equal_to<>>;

// The value libxml2's tree holds for an attribute value as its parser passes it on:
// the parser writes "&" as "&#38;" and leaves the other references of the text decoded
// (the text declares no entity: CompactReadable).
void AppendAttributeValue(std::string_view raw, std::string& out) {
  constexpr std::string_view kAmpersand = "&#38;";
  for (std::size_t amp = raw.find(kAmpersand); amp != std::string_view::npos; amp = raw.find(kAmpersand)) {
    out.append(raw.substr(0, amp));
    out.push_back('&');
    raw.remove_prefix(amp + kAmpersand.size());
  }
  out.append(raw);
}

// A namespace URI as NamespaceUriOf reads the declaration libxml2's tree would hold.
std::optional<std::string> NamespaceUri(const char* href) {
  const std::string_view uri(href);
  if (uri.find('&') == std::string_view::npos) return std::string(uri);
  ReferenceExpander expander = ExpanderFor(nullptr);
  if (!expander.ExpandText(uri)) return std::nullopt;
  return expander.Take();
}

// How often `c` occurs in the text.
std::size_t CountOf(std::string_view text, char c) {
  std::size_t count = 0;
  const char* const end = text.data() + text.size();
  for (const char* at = text.data(); at != end; ++count, ++at) {
    at = static_cast<const char*>(std::memchr(at, c, static_cast<std::size_t>(end - at)));
    if (at == nullptr) break;
  }
  return count;
}

}  // namespace

struct CompactBuilder {
  // What the last child of an open element is, for the text nodes libxml2 merges.
  enum class Last : std::uint8_t { Nothing, Text, Cdata, Other };
  struct Open {
    std::uint32_t element;
    std::uint32_t lastChild = CompactTree::kNone;  // the last element child
    Last last = Last::Nothing;
  };

  CompactTree& tree;
  xmlParserCtxtPtr context;
  ErrorCollector& errors;
  bool hugeMode;
  std::vector<Open> open;
  Index namespaces;
  Index names;
  bool failed = false;

  static CompactBuilder& Of(void* parserContext) {
    return *static_cast<CompactBuilder*>(static_cast<xmlParserCtxtPtr>(parserContext)->_private);
  }

  std::uint32_t Intern(Index& index, std::string_view text, std::vector<std::string>& strings) {
    if (const auto found = index.find(text); found != index.end()) return found->second;
    const auto id = static_cast<std::uint32_t>(strings.size());
    strings.emplace_back(text);
    index.emplace(std::string(text), id);
    return id;
  }

  std::uint32_t NamespaceOf(const xmlChar* uri) {
    if (uri == nullptr) return 0;
    const std::string_view href(Text(uri));
    if (const auto found = namespaces.find(href); found != namespaces.end()) return found->second;
    const auto id = static_cast<std::uint32_t>(tree.namespaces_.size());
    tree.namespaces_.push_back(NamespaceUri(Text(uri)));
    namespaces.emplace(std::string(href), id);
    return id;
  }

  // A name as libxml2's tree holds it: a prefix that is not declared stays part of it.
  CompactTree::Name NameOf(const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri) {
    if (prefix != nullptr && uri == nullptr) {
      const std::string qualified = std::string(Text(prefix)) + ':' + Text(localName);
      return {0, Intern(names, qualified, tree.names_)};
    }
    return {NamespaceOf(uri), Intern(names, Text(localName), tree.names_)};
  }

  void Stop() {
    failed = true;
    context->wellFormed = 0;
    xmlStopParser(context);
  }

  // What the text was to have none of (CompactReadable) and its bytes hid.
  void RefuseDeclaration() {
    errors.refusedDeclaration = true;
    Stop();
  }

  void StartElement(const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri, int attributeCount,
                    int defaultedCount, const xmlChar** attributes) {
    if (hugeMode && open.size() > xmlParserMaxDepth) {
      errors.AddFatal(static_cast<std::size_t>(context->input->line), NestingTooDeepText());
      Stop();
      return;
    }
    const auto index = static_cast<std::uint32_t>(tree.elements_.size());
    CompactTree::Element element;
    element.name = NameOf(localName, prefix, uri);
    element.firstAttribute = static_cast<std::uint32_t>(tree.attributes_.size());
    // Attributes defaulted by a DTD are not in the tree (none here: no list is declared).
    for (int i = 0; i < attributeCount - defaultedCount; ++i) {
      const xmlChar** attribute = attributes + 5 * i;
      CompactTree::AttributeRecord record;
      record.name = NameOf(attribute[0], attribute[1], attribute[2]);
      record.value = static_cast<std::uint32_t>(tree.text_.size());
      AppendAttributeValue({Text(attribute[3]), static_cast<std::size_t>(attribute[4] - attribute[3])}, tree.text_);
      record.size = static_cast<std::uint32_t>(tree.text_.size() - record.value);
      tree.attributes_.push_back(record);
    }
    element.attributeCount = static_cast<std::uint32_t>(tree.attributes_.size() - element.firstAttribute);
    element.firstChunk = static_cast<std::uint32_t>(tree.chunks_.size());
    if (!open.empty()) {
      Open& parent = open.back();
      element.parent = parent.element;
      if (parent.lastChild == CompactTree::kNone) {
        tree.elements_[parent.element].firstChild = index;
      } else {
        tree.elements_[parent.lastChild].nextSibling = index;
      }
      parent.lastChild = index;
      parent.last = Last::Other;
    }
    tree.elements_.push_back(element);
    open.push_back({index});
  }

  void EndElement() {
    if (open.empty()) return;
    tree.elements_[open.back().element].endChunk = static_cast<std::uint32_t>(tree.chunks_.size());
    open.pop_back();
  }

  void CharacterData(const xmlChar* text, int size, Last kind) {
    if (open.empty()) return;
    Open& owner = open.back();
    if (owner.last != kind) {
      tree.chunks_.push_back({owner.element, static_cast<std::uint32_t>(tree.text_.size()), 0});
      owner.last = kind;
    }
    tree.text_.append(Text(text), static_cast<std::size_t>(size));
    tree.chunks_.back().size += static_cast<std::uint32_t>(size);
  }

  void Comment(const xmlChar* text) {
    // A comment of the document type is the document type's, not the document's.
    if (context->inSubset != 0) return;
    if (open.empty()) {
      tree.comments_.emplace_back(Text(text));
    } else {
      open.back().last = Last::Other;
    }
  }

  void OtherNode() {
    if (!open.empty()) open.back().last = Last::Other;
  }
};

// libxml2 calls these (C code): nothing may be thrown through them.
namespace {

template <typename Step>
void Guarded(void* parserContext, Step step) noexcept {
  CompactBuilder& builder = CompactBuilder::Of(parserContext);
  if (builder.failed) return;
  try {
    step(builder);
  } catch (const std::bad_alloc&) {
    builder.errors.AddFatal(0, "out of memory");
    builder.Stop();
  }
}

void OnStartElement(void* parserContext, const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri, int,
                    const xmlChar**, int attributeCount, int defaultedCount, const xmlChar** attributes) noexcept {
  Guarded(parserContext, [&](CompactBuilder& builder) {
    builder.StartElement(localName, prefix, uri, attributeCount, defaultedCount, attributes);
  });
}

void OnEndElement(void* parserContext, const xmlChar*, const xmlChar*, const xmlChar*) noexcept {
  Guarded(parserContext, [](CompactBuilder& builder) { builder.EndElement(); });
}

void OnCharacters(void* parserContext, const xmlChar* text, int size) noexcept {
  Guarded(parserContext,
          [&](CompactBuilder& builder) { builder.CharacterData(text, size, CompactBuilder::Last::Text); });
}

void OnCdata(void* parserContext, const xmlChar* text, int size) noexcept {
  Guarded(parserContext,
          [&](CompactBuilder& builder) { builder.CharacterData(text, size, CompactBuilder::Last::Cdata); });
}

void OnComment(void* parserContext, const xmlChar* text) noexcept {
  Guarded(parserContext, [&](CompactBuilder& builder) { builder.Comment(text); });
}

void OnProcessingInstruction(void* parserContext, const xmlChar*, const xmlChar*) noexcept {
  Guarded(parserContext, [](CompactBuilder& builder) { builder.OtherNode(); });
}

void OnEntityDecl(void* parserContext, const xmlChar* name, int type, const xmlChar* publicId,
                  const xmlChar* systemId, xmlChar* content) noexcept {
  xmlSAX2EntityDecl(parserContext, name, type, publicId, systemId, content);
  Guarded(parserContext, [](CompactBuilder& builder) { builder.RefuseDeclaration(); });
}

void OnAttributeDecl(void* parserContext, const xmlChar* element, const xmlChar* name, int type, int def,
                     const xmlChar* defaultValue, xmlEnumerationPtr values) noexcept {
  xmlSAX2AttributeDecl(parserContext, element, name, type, def, defaultValue, values);  // takes `values`
  Guarded(parserContext, [](CompactBuilder& builder) { builder.RefuseDeclaration(); });
}

// Only a reference to an entity other than the five predefined ones gets here.
void OnReference(void* parserContext, const xmlChar*) noexcept {
  Guarded(parserContext, [](CompactBuilder& builder) { builder.RefuseDeclaration(); });
}

}  // namespace

std::unique_ptr<CompactTree> CompactTree::Parse(std::string_view text, ElementHandle firstHandle, bool hugeMode,
                                                ErrorCollector& errors) {
  auto tree = std::make_unique<CompactTree>();
  tree->first_ = firstHandle;
  tree->namespaces_.emplace_back(std::string());  // no namespace
  // Room for as much as the text can hold, so that the tables never move while they
  // grow (a move holds both copies at once); the pages left unused are never touched.
  // Every element starts with a '<', every attribute has a '=', values and text are no
  // longer than the text, and a text node ends at a '<' or at the end.
  try {
    const std::size_t opens = CountOf(text, '<');
    tree->elements_.reserve(opens);
    tree->chunks_.reserve(opens + 1);
    tree->attributes_.reserve(CountOf(text, '='));
    tree->text_.reserve(text.size());
  } catch (const std::bad_alloc&) {
    // They grow as they go instead.
  }
  LibxmlScope scope(&errors);
  xmlParserCtxtPtr context = xmlNewParserCtxt();
  if (context == nullptr) return nullptr;
  CompactBuilder builder{*tree, context, errors, hugeMode, {}, {}, {}};
  context->_private = &builder;
  // libxml2's own callbacks build the document and its DTD; these take the elements.
  xmlSAXHandler* sax = context->sax;
  sax->startElementNs = &OnStartElement;
  sax->endElementNs = &OnEndElement;
  sax->characters = &OnCharacters;
  sax->ignorableWhitespace = &OnCharacters;
  sax->cdataBlock = &OnCdata;
  sax->comment = &OnComment;
  sax->processingInstruction = &OnProcessingInstruction;
  sax->reference = &OnReference;
  sax->entityDecl = &OnEntityDecl;
  sax->attributeDecl = &OnAttributeDecl;
  xmlDocPtr parsed = xmlCtxtReadMemory(context, text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                       ParseOptions(hugeMode));
  const bool wellFormed = context->wellFormed != 0 && !builder.failed;
  xmlFreeParserCtxt(context);
  if (parsed != nullptr) xmlFreeDoc(parsed);
  if (!wellFormed || tree->elements_.empty()) return nullptr;
  return tree;
}

}  // namespace vexa::svg
