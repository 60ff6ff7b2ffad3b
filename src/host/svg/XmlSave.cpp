// Saving a document as text: its own text where nothing changed, else libxml2's writing.
#include "host/svg/XmlDocument.h"

#include "host/svg/XmlDocumentData.h"
#include "host/svg/XmlLibxmlScope.h"
#include "host/svg/XmlNamespaces.h"
#include "host/svg/XmlTree.h"

#include <libxml/tree.h>
#include <libxml/xmlsave.h>
#include <libxml/xmlstring.h>

namespace vexa::svg {

namespace {

using xmltree::Text;
using xmltree::Xml;

// The encoding name to save with: always UTF-8, spelt as the file's declaration spelt
// it. Without a name libxml2 would write every non-ASCII character as a reference, so a
// declaration that named no encoding gains encoding="UTF-8".
const char* SaveEncoding(const xmlDoc* doc) {
  if (doc->encoding != nullptr && xmlStrcasecmp(doc->encoding, Xml("UTF-8")) == 0) return Text(doc->encoding);
  return "UTF-8";
}

}  // namespace

std::optional<std::string> XmlDocument::SaveToString() const {
  if (!data_) return std::nullopt;
  data_->EnsureTree();
  if (data_->doc == nullptr) return std::nullopt;
  ErrorCollector errors;
  LibxmlScope scope(&errors);
  const TNamespaceUrisAsWritten uris(xmlDocGetRootElement(data_->doc));
  if (data_->source) {
    std::optional<std::string> text = data_->source->Write(xmlDocGetRootElement(data_->doc));
    if (text && !errors.HasErrors()) return text;
  }
  xmlBufferPtr buffer = xmlBufferCreate();
  if (buffer == nullptr) return std::nullopt;
  std::optional<std::string> text;
  xmlSaveCtxtPtr save =
      xmlSaveToBuffer(buffer, SaveEncoding(data_->doc), data_->hadDeclaration ? 0 : XML_SAVE_NO_DECL);
  if (save != nullptr) {
    const long written = xmlSaveDoc(save, data_->doc);
    if (xmlSaveClose(save) >= 0 && written >= 0 && !errors.HasErrors()) {
      text = std::string(Text(xmlBufferContent(buffer)), static_cast<std::size_t>(xmlBufferLength(buffer)));
    }
  }
  xmlBufferFree(buffer);
  return text;
}

}  // namespace vexa::svg
