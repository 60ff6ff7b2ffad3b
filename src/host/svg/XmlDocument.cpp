#include "host/svg/XmlDocument.h"

#include "host/svg/EntityExpansion.h"
#include "host/svg/XmlSourceText.h"
#include "host/svg/XmlTree.h"

#include <libxml/entities.h>
#include <libxml/globals.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>
#include <libxml/xmlstring.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <new>
#include <system_error>
#include <unordered_map>
#include <utility>

namespace vexa::svg {

namespace {

// An attribute value or namespace URI may grow this much by entity expansion before
// reading it fails: far above any real use, low enough that many references to a large
// entity cannot exhaust memory.
constexpr std::size_t kMaxExpandedValueBytes = 1 << 20;
// All the values and texts of one document that need expanding may come to this much.
constexpr std::size_t kMaxExpandedDocumentBytes = 64 << 20;
// Entity references nested deeper than this are not expanded (the parser refuses
// loops; this bounds the work whatever the tree holds).
constexpr std::size_t kMaxEntityNesting = 40;

// Parser options: no network, line numbers past 65535. What is left out matters as
// much: no entity substitution (references stay in the tree), no DTD loading or
// validation, no XInclude, no huge mode (so libxml2's limits on entity amplification,
// text size and nesting depth apply), no blank removal.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_BIG_LINES;
// The push parser gets the first bytes on their own to detect the encoding, then the
// text in chunks of this size.
constexpr std::size_t kEncodingSniffBytes = 4;
constexpr std::size_t kParseChunkBytes = 1 << 16;

using xmltree::FirstElementChild;
using xmltree::IsElement;
using xmltree::NextElementInOrder;
using xmltree::NextElementSibling;
using xmltree::Text;
using xmltree::ToString;

const xmlChar* Xml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

// The first error of a parse, kept for the one-line message.
struct ErrorCollector {
  std::string firstFatal;
  std::string firstError;
  // The whole-buffer reader gave up on a long lookahead that the push parser manages.
  bool hugeLookup = false;

  // Called by libxml2 (C code): nothing may be thrown through it.
  static void Collect(void* context, xmlErrorPtr error) noexcept {
    auto* self = static_cast<ErrorCollector*>(context);
    if (error == nullptr || error->level < XML_ERR_ERROR) return;
    if (error->code == XML_ERR_INTERNAL_ERROR && error->message != nullptr &&
        std::strstr(error->message, "Huge input lookup") != nullptr) {
      self->hugeLookup = true;
    }
    std::string& slot = error->level == XML_ERR_FATAL ? self->firstFatal : self->firstError;
    if (!slot.empty()) return;
    try {
      slot = Describe(*error);
    } catch (const std::bad_alloc&) {
      slot = "out of memory";
    }
  }

  std::string Message() const {
    if (!firstFatal.empty()) return firstFatal;
    if (!firstError.empty()) return firstError;
    return "the text is not well-formed XML";
  }

 private:
  static std::string Describe(const xmlError& error) {
    std::string text = error.message != nullptr ? error.message : "unknown error";
    for (char& c : text) {
      if (c == '\n' || c == '\r') c = ' ';
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // Clearer words for the two limits hostile files run into (libxml2's depth message
    // names one of its options; its loop message is also what an expansion bomb gets).
    if (text.rfind("Excessive depth in document", 0) == 0) {
      text = "elements are nested more than " + std::to_string(xmlParserMaxDepth) + " levels deep";
    } else if (error.code == XML_ERR_ENTITY_LOOP) {
      text = "entity references loop or expand too much";
    }
    if (error.line > 0) return "line " + std::to_string(error.line) + ": " + text;
    return text;
  }
};

void IgnoreGenericError(void*, const char*, ...) {}

xmlParserInputPtr RefuseExternalEntity(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

// For the duration of one libxml2 call: errors go to `collector` and nowhere else
// (never to stderr), and no external entity or DTD can be loaded, whatever the options.
// The handlers are per thread in libxml2, the entity loader is global: the document
// host runs on one thread.
class LibxmlScope {
 public:
  explicit LibxmlScope(ErrorCollector* collector)
      : structured_(xmlStructuredError),
        structuredContext_(xmlStructuredErrorContext),
        generic_(xmlGenericError),
        genericContext_(xmlGenericErrorContext),
        loader_(xmlGetExternalEntityLoader()) {
    xmlSetStructuredErrorFunc(collector, &ErrorCollector::Collect);
    xmlSetGenericErrorFunc(nullptr, &IgnoreGenericError);
    xmlSetExternalEntityLoader(&RefuseExternalEntity);
  }
  ~LibxmlScope() {
    xmlSetExternalEntityLoader(loader_);
    xmlSetGenericErrorFunc(genericContext_, generic_);
    xmlSetStructuredErrorFunc(structuredContext_, structured_);
  }
  LibxmlScope(const LibxmlScope&) = delete;
  LibxmlScope& operator=(const LibxmlScope&) = delete;

 private:
  xmlStructuredErrorFunc structured_;
  void* structuredContext_;
  xmlGenericErrorFunc generic_;
  void* genericContext_;
  xmlExternalEntityLoader loader_;
};

// What an entity of the document stands for: libxml2 keeps an internal entity's
// replacement text with its references still written out.
EntityReplacement LookUpEntity(const xmlDoc* doc, const std::string& name) {
  xmlEntityPtr entity = xmlGetDocEntity(doc, Xml(name.c_str()));
  if (entity == nullptr || entity->content == nullptr) return {};
  if (entity->etype == XML_INTERNAL_PREDEFINED_ENTITY) {
    return {EntityReplacement::Kind::Characters, Text(entity->content)};
  }
  if (entity->etype == XML_INTERNAL_GENERAL_ENTITY) return {EntityReplacement::Kind::Text, Text(entity->content)};
  return {};
}

// What the reads of one document have expanded: each namespace URI written with
// references once, and the bytes that attribute values and text with references came
// to, against a budget for the whole document (many references to one large entity
// would otherwise cost time without end).
struct ExpansionLedger {
  std::unordered_map<std::string, std::optional<std::string>> namespaces;  // by the URI as written
  std::size_t bytes = 0;
  bool limitReached = false;
};

// The ledger a parsed document keeps in its _private field.
ExpansionLedger* LedgerOf(const xmlDoc* doc) {
  return doc != nullptr ? static_cast<ExpansionLedger*>(doc->_private) : nullptr;
}

ReferenceExpander ExpanderFor(const xmlDoc* doc, std::size_t maxBytes = kMaxExpandedValueBytes) {
  return ReferenceExpander([doc](const std::string& name) { return LookUpEntity(doc, name); }, maxBytes,
                           kMaxEntityNesting);
}

// An expander for a value that counts against the document's budget.
ReferenceExpander BudgetedExpander(const xmlDoc* doc) {
  const ExpansionLedger* ledger = LedgerOf(doc);
  if (ledger == nullptr) return ExpanderFor(doc);
  const std::size_t left = ledger->bytes < kMaxExpandedDocumentBytes ? kMaxExpandedDocumentBytes - ledger->bytes : 0;
  return ExpanderFor(doc, std::min(kMaxExpandedValueBytes, left));
}

// Books the bytes of an expansion. One that did not fit, with less left of the budget
// than a single value may take, was cut short by the budget.
void Book(const xmlDoc* doc, bool fitted, std::size_t bytes) {
  ExpansionLedger* ledger = LedgerOf(doc);
  if (ledger == nullptr) return;
  if (!fitted && ledger->bytes + kMaxExpandedValueBytes > kMaxExpandedDocumentBytes) ledger->limitReached = true;
  ledger->bytes += bytes;
}

// A namespace URI as the document means it: "&ns_svg;" read as the entity's value.
// Empty when it expands beyond the budget.
std::optional<std::string> NamespaceUriOf(const xmlNs* ns, const xmlDoc* doc) {
  if (ns == nullptr || ns->href == nullptr) return std::string();
  const char* href = Text(ns->href);
  if (std::strchr(href, '&') == nullptr) return std::string(href);
  ExpansionLedger* ledger = LedgerOf(doc);
  if (ledger != nullptr) {
    if (const auto known = ledger->namespaces.find(href); known != ledger->namespaces.end()) return known->second;
  }
  ReferenceExpander expander = ExpanderFor(doc);
  std::optional<std::string> uri;
  if (expander.ExpandText(href)) uri = expander.Take();
  if (ledger != nullptr) ledger->namespaces.emplace(href, uri);
  return uri;
}

bool InNamespace(const xmlNs* ns, const xmlDoc* doc, std::string_view uri) {
  const std::optional<std::string> actual = NamespaceUriOf(ns, doc);
  return actual && *actual == uri;
}

// An attribute's value: its text nodes as they are, its entity reference nodes expanded.
std::optional<std::string> AttributeValue(const xmlAttr* attribute) {
  const xmlNode* child = attribute->children;
  if (child == nullptr) return std::string();
  if (child->next == nullptr && child->type == XML_TEXT_NODE) return ToString(child->content);
  ReferenceExpander expander = BudgetedExpander(attribute->doc);
  bool fits = true;
  for (; child != nullptr && fits; child = child->next) {
    if (child->type == XML_TEXT_NODE && child->content != nullptr) {
      fits = expander.AppendLiteral(Text(child->content));
    } else if (child->type == XML_ENTITY_REF_NODE) {
      fits = expander.ExpandEntity(ToString(child->name));
    }
  }
  std::string value = expander.Take();
  Book(attribute->doc, fits, value.size());
  if (!fits) return std::nullopt;
  return value;
}

xmlAttrPtr FindAttribute(const xmlNode* node, std::string_view namespaceUri, std::string_view localName) {
  for (xmlAttrPtr attribute = node->properties; attribute != nullptr; attribute = attribute->next) {
    if (localName == Text(attribute->name) && InNamespace(attribute->ns, node->doc, namespaceUri)) return attribute;
  }
  return nullptr;
}

// The namespace declaration in scope at `node` for `uri`: the nearest default namespace
// when it is `uri` (unless `prefixedOnly`), else a prefix whose nearest declaration is
// `uri`. Null when there is none.
xmlNsPtr InScopeNamespace(const xmlNode* node, std::string_view uri, bool prefixedOnly) {
  std::vector<const xmlChar*> seenPrefixes;
  bool seenDefault = false;
  xmlNsPtr prefixedMatch = nullptr;
  for (const xmlNode* scope = node; IsElement(scope); scope = scope->parent) {
    for (xmlNsPtr ns = scope->nsDef; ns != nullptr; ns = ns->next) {
      if (ns->prefix == nullptr) {
        if (!seenDefault && !prefixedOnly && InNamespace(ns, node->doc, uri)) return ns;
        seenDefault = true;
        continue;
      }
      bool shadowed = false;
      for (const xmlChar* seen : seenPrefixes) shadowed = shadowed || xmlStrEqual(seen, ns->prefix) != 0;
      if (shadowed) continue;
      seenPrefixes.push_back(ns->prefix);
      if (prefixedMatch == nullptr && InNamespace(ns, node->doc, uri)) prefixedMatch = ns;
    }
  }
  return prefixedMatch;
}

// The nearest default namespace declaration from `node` up; null when there is none.
xmlNsPtr NearestDefaultNamespace(const xmlNode* node) {
  for (const xmlNode* scope = node; IsElement(scope); scope = scope->parent) {
    for (xmlNsPtr ns = scope->nsDef; ns != nullptr; ns = ns->next) {
      if (ns->prefix == nullptr) return ns;
    }
  }
  return nullptr;
}

// Whether `prefix` is declared anywhere from `node` up.
bool PrefixInScope(const xmlNode* node, const std::string& prefix) {
  for (const xmlNode* scope = node; IsElement(scope); scope = scope->parent) {
    for (xmlNsPtr ns = scope->nsDef; ns != nullptr; ns = ns->next) {
      if (ns->prefix != nullptr && prefix == Text(ns->prefix)) return true;
    }
  }
  return false;
}

// A prefix for a namespace an attribute needs: the usual one for well-known namespaces,
// else ns1, ns2, ..., one that is not in scope yet.
std::string NewPrefix(const xmlNode* node, std::string_view uri) {
  if (uri == kXlinkNamespace && !PrefixInScope(node, "xlink")) return "xlink";
  for (int i = 1;; ++i) {
    std::string prefix = "ns" + std::to_string(i);
    if (!PrefixInScope(node, prefix)) return prefix;
  }
}

bool IsXmlName(std::string_view name) {
  const std::string text(name);
  return !text.empty() && text.size() == std::strlen(text.c_str()) && xmlValidateNCName(Xml(text.c_str()), 0) == 0;
}

// UTF-8 text with no character that XML 1.0 cannot hold (control characters other than
// tab, line feed and carriage return; NUL).
bool IsXmlText(std::string_view value) {
  for (char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') return false;
  }
  const std::string text(value);
  return xmlCheckUTF8(Xml(text.c_str())) != 0;
}

bool StartsWithDeclaration(std::string_view text) {
  constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
  if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) text.remove_prefix(kUtf8Bom.size());
  return text.substr(0, 5) == "<?xml";
}

// The encoding name to save with: always UTF-8, spelt as the file's declaration spelt
// it. Without a name libxml2 would write every non-ASCII character as a reference, so a
// declaration that named no encoding gains encoding="UTF-8".
const char* SaveEncoding(const xmlDoc* doc) {
  if (doc->encoding != nullptr && xmlStrcasecmp(doc->encoding, Xml("UTF-8")) == 0) return Text(doc->encoding);
  return "UTF-8";
}

// The bytes of a regular file. Reading never throws: a folder or an I/O error is a
// status like a missing file.
XmlResult ReadWholeFile(const std::filesystem::path& file, std::string& text) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return {XmlStatus::FileUnreadable, "cannot open the file"};
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return {XmlStatus::FileUnreadable, "cannot read the file"};
  if (size > static_cast<std::uintmax_t>(INT_MAX)) return {XmlStatus::FileUnreadable, "the file is larger than 2 GiB"};
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return {XmlStatus::FileUnreadable, "cannot open the file"};
  try {
    text.resize(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    return {XmlStatus::FileUnreadable, "not enough memory to read the file"};
  }
  stream.read(text.data(), static_cast<std::streamsize>(size));
  if (stream.bad() || stream.gcount() != static_cast<std::streamsize>(size)) {
    return {XmlStatus::FileUnreadable, "cannot read the file"};
  }
  return {};
}


// The next node after `node` in document order within `scope` (scope excluded), going
// into element children but not into the nodes an entity reference stands for.
const xmlNode* NextNodeWithin(const xmlNode* node, const xmlNode* scope) {
  if (IsElement(node) && node->children != nullptr) return node->children;
  while (node != nullptr && node != scope) {
    if (node->next != nullptr) return node->next;
    node = node->parent;
  }
  return nullptr;
}

// The character data below `element`: its own text nodes only, or all of them.
std::string CharacterData(const xmlNode* element, bool deep) {
  ReferenceExpander expander = BudgetedExpander(element->doc);
  bool expanded = false;
  bool fits = true;
  for (const xmlNode* node = element->children; node != nullptr && fits;
       node = deep ? NextNodeWithin(node, element) : node->next) {
    if ((node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) && node->content != nullptr) {
      fits = expander.AppendLiteral(Text(node->content));
    } else if (node->type == XML_ENTITY_REF_NODE) {
      fits = expander.ExpandEntity(ToString(node->name));
      expanded = true;
    }
  }
  std::string text = expander.Take();
  if (expanded) Book(element->doc, fits, text.size());
  return text;
}

// Clears the handle slots libxml2 may have copied into a fresh copy of a subtree.
void ClearPrivate(xmlNodePtr root) {
  for (xmlNodePtr node = root; node != nullptr; node = NextElementInOrder(node, root)) node->_private = nullptr;
}

// Whether the file's declaration names UTF-8 or no encoding (the saved text is UTF-8).
bool IsUtf8File(const xmlDoc* doc) {
  return doc->encoding == nullptr || xmlStrcasecmp(doc->encoding, Xml("UTF-8")) == 0;
}

}  // namespace

// The libxml2 tree and the handle table. A handle indexes `nodes` and is stored in the
// node's _private field, which libxml2 leaves to its users.
struct XmlDocumentData {
  xmlDocPtr doc = nullptr;
  std::vector<xmlNodePtr> nodes{nullptr};  // handle 0 names nothing
  bool hadDeclaration = true;
  ExpansionLedger ledger;  // doc->_private points here

  // The file's text, so that saving writes what did not change as it was; empty when
  // it cannot be kept (not UTF-8, or read by the push parser).
  std::optional<SourceText> source;

  XmlDocumentData() { xmlInitParser(); }
  ~XmlDocumentData() { FreeDocument(); }
  XmlDocumentData(const XmlDocumentData&) = delete;
  XmlDocumentData& operator=(const XmlDocumentData&) = delete;

  // Frees the tree; every handle given out so far names nothing from now on.
  void FreeDocument() {
    if (doc != nullptr) xmlFreeDoc(doc);
    doc = nullptr;
    ledger = ExpansionLedger{};
    source.reset();
    std::fill(nodes.begin(), nodes.end(), nullptr);
  }

  XmlElement Wrap(xmlNodePtr node) {
    if (!IsElement(node)) return {};
    if (node->_private == nullptr) {
      node->_private = reinterpret_cast<void*>(static_cast<std::uintptr_t>(nodes.size()));
      nodes.push_back(node);
    }
    return XmlElement(this, static_cast<ElementHandle>(reinterpret_cast<std::uintptr_t>(node->_private)));
  }

  void NoteStartTagChange(const xmlNode* node) {
    if (source) source->NoteStartTagChange(node);
  }
  void NoteContentChange(const xmlNode* node) {
    if (source) source->NoteContentChange(node);
  }
  void NoteRemoval(const xmlNode* node) {
    if (source) source->NoteRemoval(node);
  }

  // Gives every element of the tree its handle, in document order.
  void WrapAll() {
    for (xmlNodePtr node = xmlDocGetRootElement(doc); node != nullptr; node = NextElementInOrder(node, nullptr)) {
      Wrap(node);
    }
  }

  // After parsing a UTF-8 text: every element gets its handle and the text is kept.
  void KeepSource(std::string_view text, const SourceRecorder& recorder) {
    WrapAll();
    source = SourceText::Kept(text, xmlDocGetRootElement(doc), recorder, nodes.size());
  }

  xmlNodePtr Node(ElementHandle handle) const { return handle < nodes.size() ? nodes[handle] : nullptr; }

  // The node an element stands for; null for an empty or removed element.
  static xmlNodePtr NodeOf(const XmlElement& element) {
    return element.data_ != nullptr ? element.data_->Node(element.handle_) : nullptr;
  }

  // Clears the handles of `root` and everything below it before they are freed.
  void Forget(xmlNodePtr root) {
    for (xmlNodePtr node = root; node != nullptr; node = NextElementInOrder(node, root)) {
      const auto handle = reinterpret_cast<std::uintptr_t>(node->_private);
      if (handle != 0 && handle < nodes.size()) nodes[handle] = nullptr;
      node->_private = nullptr;
    }
  }

  XmlResult Parse(std::string_view text) {
    FreeDocument();
    if (text.size() > static_cast<std::size_t>(INT_MAX)) {
      return {XmlStatus::FileUnreadable, "the file is larger than 2 GiB"};
    }
    ErrorCollector errors;
    SourceRecorder recorder(text);
    xmlDocPtr parsed = ParseWhole(text, errors, recorder);
    bool whole = parsed != nullptr;
    if (parsed == nullptr && errors.hugeLookup) {
      // libxml2's reader of a whole buffer refuses some files above 10 MB that end
      // inside a long attribute value (an embedded image, say); its push parser reads
      // them. It stays second choice: its messages on truncated files are worse.
      errors = ErrorCollector{};
      parsed = ParsePushed(text, errors);
    }
    if (parsed == nullptr) return {XmlStatus::Malformed, errors.Message()};
    doc = parsed;
    doc->_private = &ledger;
    hadDeclaration = StartsWithDeclaration(text);
    if (whole && IsUtf8File(doc)) KeepSource(text, recorder);
    return {};
  }

  // The parsed tree of a well-formed text with a root element; null otherwise.
  static xmlDocPtr Checked(xmlDocPtr parsed, bool wellFormed) {
    if (parsed != nullptr && (!wellFormed || xmlDocGetRootElement(parsed) == nullptr)) {
      xmlFreeDoc(parsed);
      return nullptr;
    }
    return parsed;
  }

  static xmlDocPtr ParseWhole(std::string_view text, ErrorCollector& errors, SourceRecorder& recorder) {
    LibxmlScope scope(&errors);
    xmlParserCtxtPtr context = xmlNewParserCtxt();
    if (context == nullptr) return nullptr;
    recorder.Attach(context);
    xmlDocPtr parsed =
        xmlCtxtReadMemory(context, text.data(), static_cast<int>(text.size()), nullptr, nullptr, kParseOptions);
    const bool wellFormed = context->wellFormed != 0;
    xmlFreeParserCtxt(context);
    return Checked(parsed, wellFormed);
  }

  static xmlDocPtr ParsePushed(std::string_view text, ErrorCollector& errors) {
    LibxmlScope scope(&errors);
    const std::size_t first = std::min<std::size_t>(text.size(), kEncodingSniffBytes);
    xmlParserCtxtPtr context =
        xmlCreatePushParserCtxt(nullptr, nullptr, text.data(), static_cast<int>(first), nullptr);
    if (context == nullptr) return nullptr;
    xmlCtxtUseOptions(context, kParseOptions);
    for (std::size_t offset = first; offset < text.size() && context->wellFormed; offset += kParseChunkBytes) {
      const std::size_t size = std::min(kParseChunkBytes, text.size() - offset);
      xmlParseChunk(context, text.data() + offset, static_cast<int>(size), 0);
    }
    xmlParseChunk(context, nullptr, 0, 1);
    xmlDocPtr parsed = context->myDoc;
    context->myDoc = nullptr;
    const bool wellFormed = context->wellFormed != 0;
    xmlFreeParserCtxt(context);
    return Checked(parsed, wellFormed);
  }

  // The new element `localName` already linked into the tree, with its namespace set.
  XmlElement Create(std::string_view namespaceUri, std::string_view localName, xmlNodePtr relative,
                    xmlNodePtr (*link)(xmlNodePtr, xmlNodePtr)) {
    if (relative == nullptr || !IsElement(relative) || !IsXmlName(localName)) return {};
    const std::string name(localName);
    xmlNodePtr node = xmlNewDocNode(doc, nullptr, Xml(name.c_str()), nullptr);
    if (node == nullptr) return {};
    if (link(relative, node) == nullptr) {
      xmlFreeNode(node);
      return {};
    }
    const std::string uri(namespaceUri);
    xmlNsPtr ns = InScopeNamespace(node, uri, false);
    if (ns == nullptr && !uri.empty()) {
      ns = xmlNewNs(node, Xml(uri.c_str()), nullptr);
      if (ns == nullptr) {
        xmlUnlinkNode(node);
        xmlFreeNode(node);
        return {};
      }
    } else if (ns == nullptr && NearestDefaultNamespace(node) != nullptr) {
      // Under a default namespace, an element in no namespace needs xmlns="".
      xmlNewNs(node, Xml(""), nullptr);
    }
    xmlSetNs(node, ns);
    NoteContentChange(node->parent);
    return Wrap(node);
  }

  // A deep copy of `source` linked in as the last child of `parent` (when `before` is
  // null) or just before `before`.
  XmlElement LinkCopy(xmlNodePtr original, xmlNodePtr parent, xmlNodePtr before) {
    if (!IsElement(original) || !IsElement(parent)) return {};
    ErrorCollector errors;
    LibxmlScope scope(&errors);
    xmlNodePtr copy = nullptr;
    if (xmlDOMWrapCloneNode(nullptr, original->doc, original, &copy, doc, parent, 1, 0) != 0 || copy == nullptr) {
      return {};
    }
    ClearPrivate(copy);
    if ((before != nullptr ? xmlAddPrevSibling(before, copy) : xmlAddChild(parent, copy)) == nullptr) {
      xmlFreeNode(copy);
      return {};
    }
    NoteContentChange(parent);
    return Wrap(copy);
  }

};

// ---- XmlElement

XmlElement::operator bool() const { return XmlDocumentData::NodeOf(*this) != nullptr; }

ElementHandle XmlElement::Handle() const { return *this ? handle_ : 0; }

std::string XmlElement::NamespaceUri() const {
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  if (node == nullptr) return {};
  return NamespaceUriOf(node->ns, node->doc).value_or(std::string());
}

std::string XmlElement::LocalName() const {
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  return node != nullptr ? ToString(node->name) : std::string();
}

bool XmlElement::Is(std::string_view namespaceUri, std::string_view localName) const {
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  return node != nullptr && localName == Text(node->name) && InNamespace(node->ns, node->doc, namespaceUri);
}

XmlElement XmlElement::Parent() const {
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  return node != nullptr ? data_->Wrap(node->parent) : XmlElement();
}

XmlElement XmlElement::FirstChild() const {
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  return node != nullptr ? data_->Wrap(FirstElementChild(node)) : XmlElement();
}

XmlElement XmlElement::NextSibling() const {
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  return node != nullptr ? data_->Wrap(NextElementSibling(node)) : XmlElement();
}

XmlElement XmlElement::NextInDocument() const {
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  return node != nullptr ? data_->Wrap(NextElementInOrder(node, nullptr)) : XmlElement();
}

std::optional<std::string> XmlElement::Attribute(std::string_view namespaceUri, std::string_view localName) const {
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  if (node == nullptr) return std::nullopt;
  xmlAttrPtr attribute = FindAttribute(node, namespaceUri, localName);
  if (attribute == nullptr) return std::nullopt;
  return AttributeValue(attribute);
}

std::vector<XmlAttribute> XmlElement::Attributes() const {
  std::vector<XmlAttribute> result;
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  if (node == nullptr) return result;
  for (xmlAttrPtr attribute = node->properties; attribute != nullptr; attribute = attribute->next) {
    result.push_back({NamespaceUriOf(attribute->ns, node->doc).value_or(std::string()), ToString(attribute->name),
                      AttributeValue(attribute).value_or(std::string())});
  }
  return result;
}

bool XmlElement::SetAttribute(std::string_view namespaceUri, std::string_view localName, std::string_view value) {
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  if (node == nullptr || !IsXmlName(localName) || !IsXmlText(value)) return false;
  data_->NoteStartTagChange(node);
  const std::string name(localName);
  const std::string text(value);
  xmlNsPtr ns = nullptr;
  if (xmlAttrPtr existing = FindAttribute(node, namespaceUri, localName)) {
    ns = existing->ns;
  } else if (namespaceUri == kXmlNamespace) {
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
  if (node == nullptr || !IsElement(node->parent)) return {};
  return data_->Create(namespaceUri, localName, node, &xmlAddPrevSibling);
}

XmlElement XmlElement::InsertAfter(std::string_view namespaceUri, std::string_view localName) {
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  if (node == nullptr || !IsElement(node->parent)) return {};
  return data_->Create(namespaceUri, localName, node, &xmlAddNextSibling);
}

XmlElement XmlElement::AppendCopyOf(const XmlElement& source) {
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  xmlNodePtr from = XmlDocumentData::NodeOf(source);
  if (node == nullptr || from == nullptr || source.data_ != data_) return {};
  return data_->LinkCopy(from, node, nullptr);
}

XmlElement XmlElement::InsertCopyBefore(const XmlElement& source) {
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  xmlNodePtr from = XmlDocumentData::NodeOf(source);
  if (node == nullptr || from == nullptr || source.data_ != data_ || !IsElement(node->parent)) return {};
  return data_->LinkCopy(from, node->parent, node);
}

bool XmlElement::Rename(std::string_view localName) {
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  if (node == nullptr || !IsXmlName(localName)) return false;
  const std::string name(localName);
  data_->NoteStartTagChange(node);
  xmlNodeSetName(node, Xml(name.c_str()));
  return localName == Text(node->name);
}

bool XmlElement::Remove() {
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  if (node == nullptr || !IsElement(node->parent)) return false;
  data_->NoteRemoval(node);
  data_->Forget(node);
  xmlUnlinkNode(node);
  xmlFreeNode(node);
  return true;
}

std::string XmlElement::OwnText() const {
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  return node != nullptr ? CharacterData(node, false) : std::string();
}

std::string XmlElement::TextContent() const {
  xmlNodePtr node = XmlDocumentData::NodeOf(*this);
  return node != nullptr ? CharacterData(node, true) : std::string();
}

// ---- XmlDocument

XmlDocument::XmlDocument() : data_(std::make_unique<XmlDocumentData>()) {}
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&& other) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&& other) noexcept = default;

XmlResult XmlDocument::Load(const std::filesystem::path& file) {
  if (!data_) data_ = std::make_unique<XmlDocumentData>();
  data_->FreeDocument();
  std::string text;
  if (XmlResult read = ReadWholeFile(file, text); !read) return read;
  return data_->Parse(text);
}

XmlResult XmlDocument::LoadFromMemory(std::string_view text) {
  if (!data_) data_ = std::make_unique<XmlDocumentData>();
  return data_->Parse(text);
}

XmlDocument XmlDocument::Clone() const {
  XmlDocument copy;
  if (!data_ || data_->doc == nullptr) return copy;
  // Every element needs its handle before the copy can take it over.
  data_->WrapAll();
  ErrorCollector errors;
  LibxmlScope scope(&errors);
  xmlDocPtr doc = xmlCopyDoc(data_->doc, 1);
  if (doc == nullptr) return copy;
  copy.data_->doc = doc;
  doc->_private = &copy.data_->ledger;
  copy.data_->hadDeclaration = data_->hadDeclaration;
  copy.data_->source = data_->source;
  copy.data_->nodes.assign(data_->nodes.size(), nullptr);
  xmlNodePtr original = xmlDocGetRootElement(data_->doc);
  xmlNodePtr twin = xmlDocGetRootElement(doc);
  // The copy has the same structure, so both walks meet the same elements in step.
  while (original != nullptr && twin != nullptr) {
    twin->_private = original->_private;
    copy.data_->nodes[reinterpret_cast<std::uintptr_t>(original->_private)] = twin;
    original = NextElementInOrder(original, nullptr);
    twin = NextElementInOrder(twin, nullptr);
  }
  if (original != nullptr || twin != nullptr) copy.data_->FreeDocument();
  return copy;
}

XmlElement XmlDocument::Root() const {
  if (!data_ || data_->doc == nullptr) return {};
  return data_->Wrap(xmlDocGetRootElement(data_->doc));
}

XmlElement XmlDocument::ElementById(std::string_view id) const {
  if (!data_ || data_->doc == nullptr) return {};
  for (xmlNodePtr node = xmlDocGetRootElement(data_->doc); node != nullptr; node = NextElementInOrder(node, nullptr)) {
    xmlAttrPtr attribute = FindAttribute(node, "", "id");
    if (attribute != nullptr && AttributeValue(attribute) == id) return data_->Wrap(node);
  }
  return {};
}

XmlElement XmlDocument::ElementByHandle(ElementHandle handle) const {
  if (!data_) return {};
  return data_->Wrap(data_->Node(handle));
}

bool XmlDocument::ExpansionLimitReached() const { return data_ && data_->ledger.limitReached; }

std::vector<std::string> XmlDocument::Comments() const {
  std::vector<std::string> comments;
  if (!data_ || data_->doc == nullptr) return comments;
  for (xmlNodePtr node = data_->doc->children; node != nullptr; node = node->next) {
    if (node->type == XML_COMMENT_NODE) comments.push_back(ToString(node->content));
  }
  return comments;
}

std::optional<std::string> XmlDocument::SaveToString() const {
  if (!data_ || data_->doc == nullptr) return std::nullopt;
  ErrorCollector errors;
  LibxmlScope scope(&errors);
  if (data_->source) {
    std::optional<std::string> text = data_->source->Write(xmlDocGetRootElement(data_->doc));
    if (text && errors.firstFatal.empty() && errors.firstError.empty()) return text;
  }
  xmlBufferPtr buffer = xmlBufferCreate();
  if (buffer == nullptr) return std::nullopt;
  std::optional<std::string> text;
  xmlSaveCtxtPtr save =
      xmlSaveToBuffer(buffer, SaveEncoding(data_->doc), data_->hadDeclaration ? 0 : XML_SAVE_NO_DECL);
  if (save != nullptr) {
    const long written = xmlSaveDoc(save, data_->doc);
    if (xmlSaveClose(save) >= 0 && written >= 0 && errors.firstFatal.empty() && errors.firstError.empty()) {
      text = std::string(Text(xmlBufferContent(buffer)), static_cast<std::size_t>(xmlBufferLength(buffer)));
    }
  }
  xmlBufferFree(buffer);
  return text;
}

}  // namespace vexa::svg
