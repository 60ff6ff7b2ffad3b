#include "host/svg/SvgFile.h"

#include <unordered_set>

#include "host/document/Document.h"
#include "host/document/Item.h"
#include "host/svg/SvgIds.h"
#include "host/svg/SvgReader.h"
#include "host/svg/SvgWriter.h"
#include "host/svg/XmlDocument.h"
#include "platform/files/Files.h"

namespace vexa::svg {

namespace {

std::unordered_set<std::string> IdsOf(const SvgReadResult& read) {
  std::unordered_set<std::string> ids;
  for (const auto& [id, handle] : read.ids) ids.insert(id);
  return ids;
}

}  // namespace

struct TSvgFile::TState {
  XmlDocument xml;  // as read; every save writes into a copy
  SvgReadResult read;
  SvgIds ids;

  TState(XmlDocument loaded, SvgReadResult result)
      : xml(std::move(loaded)), read(std::move(result)), ids(IdsOf(read)) {
    // Everything the tools use has been read; a save parses the text again.
    xml.ReleaseTree();
  }

  // The text of the document with its changes; empty with `error` set on failure.
  std::optional<std::string> Write(std::string& error) {
    XmlDocument copy = xml.Clone();
    if (!copy.Root()) {
      error = "not enough memory to write the drawing";
      return std::nullopt;
    }
    if (!WriteChanges(copy, read, ids, error)) return std::nullopt;
    std::optional<std::string> text = copy.SaveToString();
    if (!text) error = "the drawing cannot be written as XML";
    return text;
  }
};

namespace {

// The state of a file whose XML `loaded` tells how reading went; null with `result` set
// when the XML or the drawing cannot be read.
std::unique_ptr<TSvgFile::TState> StateFrom(XmlDocument xml, const XmlResult& loaded, const std::string& filePath,
                                            SvgResult& result) {
  result = FromXml(loaded);
  if (!result) return nullptr;
  std::optional<SvgReadResult> read = ReadSvg(xml, filePath, result);
  if (!read) return nullptr;
  return std::make_unique<TSvgFile::TState>(std::move(xml), std::move(*read));
}

}  // namespace

TSvgFile::TSvgFile(std::unique_ptr<TState> state) : state_(std::move(state)) {}

TSvgFile::~TSvgFile() = default;

std::unique_ptr<TSvgFile> TSvgFile::Load(const std::filesystem::path& path, SvgResult& result) {
  XmlDocument xml;
  const XmlResult loaded = xml.Load(path);
  std::unique_ptr<TState> state = StateFrom(std::move(xml), loaded, path.string(), result);
  if (!state) return nullptr;
  return std::unique_ptr<TSvgFile>(new TSvgFile(std::move(state)));
}

std::unique_ptr<TSvgFile> TSvgFile::LoadFromText(std::string_view text, const std::string& filePath,
                                                 SvgResult& result) {
  XmlDocument xml;
  const XmlResult loaded = xml.LoadFromMemory(text);
  std::unique_ptr<TState> state = StateFrom(std::move(xml), loaded, filePath, result);
  if (!state) return nullptr;
  return std::unique_ptr<TSvgFile>(new TSvgFile(std::move(state)));
}

const std::shared_ptr<document::TDocument>& TSvgFile::Document() const { return state_->read.document; }

const std::string& TSvgFile::ReadWarning() const { return state_->read.warning; }

SvgResult TSvgFile::Save(const std::filesystem::path& path) const {
  std::string error;
  const std::optional<std::string> text = state_->Write(error);
  if (!text) return {SvgStatus::Unwritable, error};
  if (const files::TFileResult written = files::WriteFileAtomically(path, *text); !written) {
    return {SvgStatus::Unwritable, written.Reason()};
  }
  return {};
}

std::string TSvgFile::SaveToText() const {
  std::string error;
  return state_->Write(error).value_or(std::string());
}

std::shared_ptr<document::TItem> TSvgFile::FindById(std::string_view id) const {
  if (std::shared_ptr<document::TItem> given = state_->ids.ItemNamed(id)) return given;
  const auto element = state_->read.ids.find(std::string(id));
  if (element == state_->read.ids.end()) return nullptr;
  const auto read = state_->read.elements.find(element->second);
  if (read == state_->read.elements.end() || read->second.item->IsRemoved()) return nullptr;
  return read->second.item;
}

std::string TSvgFile::IdOf(const document::TItem& item) const {
  if (std::string given = state_->ids.IdOf(item); !given.empty()) return given;
  const auto read = state_->read.elements.find(static_cast<ElementHandle>(item.SourceRef()));
  if (read == state_->read.elements.end() || read->second.item.get() != &item) return {};
  return state_->xml.ElementByHandle(read->first).Attribute("", "id").value_or(std::string());
}

}  // namespace vexa::svg
