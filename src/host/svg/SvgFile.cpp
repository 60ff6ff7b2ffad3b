#include "host/svg/SvgFile.h"

#include <unordered_map>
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

// The ids of the elements read that are not the first holders of their id.
std::unordered_map<ElementHandle, std::string> LaterHolders(const XmlDocument& xml, const SvgReadResult& read) {
  std::unordered_map<ElementHandle, std::string> later;
  if (read.ids.empty()) return later;
  for (const auto& [handle, element] : read.elements) {
    std::optional<std::string> id = xml.ElementByHandle(handle).Attribute("", "id");
    if (!id) continue;
    const auto first = read.ids.find(*id);
    if (first == read.ids.end() || first->second != handle) later.emplace(handle, std::move(*id));
  }
  return later;
}

}  // namespace

struct TSvgFile::TState {
  XmlDocument xml;  // as read; every save writes into a copy; empty when read only
  SvgReadResult read;
  SvgIds ids;
  bool readOnly = false;
  // Read only: the ids of the elements read that are not the first holders of their id
  // (read.ids names those), for IdOf without the tree.
  std::unordered_map<ElementHandle, std::string> laterHolders;

  TState(XmlDocument loaded, SvgReadResult result, SvgUse use)
      : xml(std::move(loaded)), read(std::move(result)), ids(IdsOf(read)), readOnly(use == SvgUse::ReadOnly) {
    // Everything the tools use has been read; a save parses the text again.
    if (!readOnly) {
      xml.ReleaseTree();
      return;
    }
    laterHolders = LaterHolders(xml, read);
    xml = XmlDocument();
  }

  // The id of the element `handle` names; "" for one without.
  std::string IdOf(ElementHandle handle) const {
    if (!readOnly) return xml.ElementByHandle(handle).Attribute("", "id").value_or(std::string());
    if (const auto later = laterHolders.find(handle); later != laterHolders.end()) return later->second;
    // Only tests and scripts ask: a search through the ids is fast enough.
    for (const auto& [id, holder] : read.ids) {
      if (holder == handle) return id;
    }
    return {};
  }

  // The text of the document with its changes; empty with `error` set on failure.
  std::optional<std::string> Write(std::string& error) {
    if (readOnly) {
      error = "the drawing was opened for reading only";
      return std::nullopt;
    }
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
                                            SvgUse use, SvgResult& result) {
  result = FromXml(loaded);
  if (!result) return nullptr;
  const ElementRecords records = use == SvgUse::ReadOnly ? ElementRecords::WithIds : ElementRecords::Every;
  std::optional<SvgReadResult> read = ReadSvg(xml, filePath, result, records);
  if (!read) return nullptr;
  return std::make_unique<TSvgFile::TState>(std::move(xml), std::move(*read), use);
}

XmlUse XmlUseFor(SvgUse use) { return use == SvgUse::ReadOnly ? XmlUse::ReadOnly : XmlUse::ReadAndSave; }

}  // namespace

TSvgFile::TSvgFile(std::unique_ptr<TState> state) : state_(std::move(state)) {}

TSvgFile::~TSvgFile() = default;

std::unique_ptr<TSvgFile> TSvgFile::Load(const std::filesystem::path& path, SvgResult& result, SvgUse use) {
  XmlDocument xml;
  const XmlResult loaded = xml.Load(path, XmlUseFor(use));
  std::unique_ptr<TState> state = StateFrom(std::move(xml), loaded, path.string(), use, result);
  if (!state) return nullptr;
  return std::unique_ptr<TSvgFile>(new TSvgFile(std::move(state)));
}

std::unique_ptr<TSvgFile> TSvgFile::LoadFromText(std::string_view text, const std::string& filePath,
                                                 SvgResult& result, SvgUse use) {
  XmlDocument xml;
  const XmlResult loaded = xml.LoadFromMemory(text, XmlUseFor(use));
  std::unique_ptr<TState> state = StateFrom(std::move(xml), loaded, filePath, use, result);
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

bool TSvgFile::HoldsId(std::string_view id) const { return state_->read.ids.contains(std::string(id)); }

std::string TSvgFile::IdOf(const document::TItem& item) const {
  if (std::string given = state_->ids.IdOf(item); !given.empty()) return given;
  const auto read = state_->read.elements.find(static_cast<ElementHandle>(item.SourceRef()));
  if (read == state_->read.elements.end() || read->second.item.get() != &item) return {};
  return state_->IdOf(read->first);
}

}  // namespace vexa::svg
