#include "host/svg/XmlParse.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cstddef>

namespace vexa::svg {

namespace {

// Parser options: no network, line numbers past 65535. What is left out matters as
// much: no entity substitution (references stay in the tree), no DTD loading or
// validation, no XInclude, no huge mode but where ReadsInHugeMode says it is safe (so
// libxml2's limits on entity amplification, text size and nesting depth apply), no
// blank removal.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_BIG_LINES;
// The push parser gets the first bytes on their own to detect the encoding, then the
// text in chunks of this size.
constexpr std::size_t kEncodingSniffBytes = 4;
constexpr std::size_t kParseChunkBytes = 1 << 16;

// The parsed tree of a well-formed text with a root element; null otherwise.
xmlDocPtr Checked(xmlDocPtr parsed, bool wellFormed) {
  if (parsed != nullptr && (!wellFormed || xmlDocGetRootElement(parsed) == nullptr)) {
    xmlFreeDoc(parsed);
    return nullptr;
  }
  return parsed;
}

}  // namespace

bool PastLookupLimit(std::string_view text) { return text.size() > XML_MAX_LOOKUP_LIMIT; }

// Without huge mode the whole-buffer reader gives up on lookahead past
// XML_MAX_LOOKUP_LIMIT (many large files end that way), and reading such a file again
// by the push parser costs a second parse. Huge mode also lifts the limits on text and
// name lengths, which then cost no more than the text itself; on nesting depth, which
// the element callbacks check instead; and on entity amplification, which is why a text
// that declares an entity never gets it: without a declaration (nothing external is
// ever loaded) no reference expands beyond one of the five predefined characters. A
// declaration its bytes hide (UTF-16) stops the parse (SourceRecorder::Attach).
bool ReadsInHugeMode(std::string_view text) {
  return PastLookupLimit(text) && text.find("<!ENTITY") == std::string_view::npos;
}

int ParseOptions(bool hugeMode) { return kParseOptions | (hugeMode ? XML_PARSE_HUGE : 0); }

xmlDocPtr ParseWhole(std::string_view text, ErrorCollector& errors, SourceRecorder& recorder) {
  LibxmlScope scope(&errors);
  xmlParserCtxtPtr context = xmlNewParserCtxt();
  if (context == nullptr) return nullptr;
  const bool huge = ReadsInHugeMode(text);
  recorder.Attach(context, huge ? &errors : nullptr);
  xmlDocPtr parsed = xmlCtxtReadMemory(context, text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                       ParseOptions(huge));
  const bool wellFormed = context->wellFormed != 0;
  xmlFreeParserCtxt(context);
  return Checked(parsed, wellFormed);
}

xmlDocPtr ParsePushed(std::string_view text, ErrorCollector& errors) {
  LibxmlScope scope(&errors);
  const std::size_t first = std::min<std::size_t>(text.size(), kEncodingSniffBytes);
  xmlParserCtxtPtr context = xmlCreatePushParserCtxt(nullptr, nullptr, text.data(), static_cast<int>(first), nullptr);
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

}  // namespace vexa::svg
