// Loading a document: reading the file, parsing its text, keeping the text for saving.
#include "host/svg/XmlDocument.h"
#include "host/svg/XmlDocumentData.h"
#include "host/svg/XmlParse.h"
#include "host/svg/XmlTree.h"

#include <libxml/tree.h>
#include <libxml/xmlstring.h>

#include <fstream>
#include <new>
#include <system_error>

namespace vexa::svg {

namespace {

using xmltree::Xml;

XmlResult TooLarge() { return {XmlStatus::FileUnreadable, "the file is larger than " + ByteSizeText(kXmlTextSizeLimit)}; }

// The bytes of a regular file. Reading never throws: a folder or an I/O error is a
// status like a missing file.
XmlResult ReadWholeFile(const std::filesystem::path& file, std::string& text) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return {XmlStatus::FileUnreadable, "cannot open the file"};
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return {XmlStatus::FileUnreadable, "cannot read the file"};
  if (size >= kXmlTextSizeLimit) return TooLarge();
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

bool StartsWithDeclaration(std::string_view text) {
  constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
  if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) text.remove_prefix(kUtf8Bom.size());
  return text.substr(0, 5) == "<?xml";
}

// Whether the file's declaration names UTF-8 or no encoding (the saved text is UTF-8).
bool IsUtf8File(const xmlDoc* doc) {
  return doc->encoding == nullptr || xmlStrcasecmp(doc->encoding, Xml("UTF-8")) == 0;
}

}  // namespace

XmlResult XmlDocumentData::Parse(std::string_view text, std::shared_ptr<const std::string> kept) {
  FreeDocument();
  releasedText.reset();
  if (text.size() >= kXmlTextSizeLimit) return TooLarge();
  ErrorCollector errors;
  if (!kept && CompactReadable(text)) {
    // ReadsInHugeMode without searching the text again: it declares no entity.
    compact = CompactTree::Parse(text, nodes.size(), PastLookupLimit(text), errors);
    if (compact) {
      nodes.resize(nodes.size() + compact->ElementCount(), nullptr);
      hadDeclaration = StartsWithDeclaration(text);
      return {};
    }
    if (!errors.refusedDeclaration) return {XmlStatus::Malformed, errors.Message(), errors.Line()};
    errors = ErrorCollector{};
  }
  SourceRecorder recorder(kept ? text : std::string_view());
  xmlDocPtr parsed = ParseWhole(text, errors, recorder);
  const bool whole = parsed != nullptr;
  if (parsed == nullptr && (errors.hugeLookup || errors.refusedDeclaration)) {
    // libxml2's reader of a whole buffer refuses some files above 10 MB that end
    // inside a long attribute value (an embedded image, say); its push parser reads
    // them, and those that declare entities where huge mode was chosen, without it.
    // It stays second choice: its messages on truncated files are worse.
    errors = ErrorCollector{};
    parsed = ParsePushed(text, errors);
  }
  if (parsed == nullptr) return {XmlStatus::Malformed, errors.Message(), errors.Line()};
  doc = parsed;
  doc->_private = &ledger;
  hadDeclaration = StartsWithDeclaration(text);
  if (whole && IsUtf8File(doc)) {
    // Handles in document order, whether the text is kept or not.
    WrapAll();
    if (kept) KeepSource(std::move(kept), recorder);
  }
  return {};
}

void XmlDocumentData::KeepSource(std::shared_ptr<const std::string> text, const SourceRecorder& recorder) {
  source = SourceText::Kept(std::move(text), xmlDocGetRootElement(doc), recorder, nodes.size());
}

void XmlDocumentData::RestoreTree() {
  const std::shared_ptr<const std::string> text = std::move(releasedText);
  const ExpansionLedger spent = ledger;
  // Handles are given in document order from the end of the table: the same text
  // parsed from the same place gets the same handles.
  nodes.resize(releasedRoot);
  if (!Parse(*text, text)) FreeDocument();
  ledger = spent;
}

XmlResult XmlDocument::Load(const std::filesystem::path& file, XmlUse use) {
  if (!data_) data_ = std::make_unique<XmlDocumentData>();
  data_->FreeDocument();
  std::string text;
  if (XmlResult read = ReadWholeFile(file, text); !read) return read;
  if (use == XmlUse::ReadOnly) return data_->Parse(text, nullptr);
  // The text read is the text kept: a large file is not held twice.
  auto kept = std::make_shared<const std::string>(std::move(text));
  return data_->Parse(*kept, kept);
}

XmlResult XmlDocument::LoadFromMemory(std::string_view text, XmlUse use) {
  if (!data_) data_ = std::make_unique<XmlDocumentData>();
  if (use == XmlUse::ReadOnly) return data_->Parse(text, nullptr);
  return data_->Parse(text, std::make_shared<const std::string>(text));
}

}  // namespace vexa::svg
