/*
 * Keeps a document's artboards, layers, selection and record of deleted items, and answers the
 * automation interface from them. Layers are shared with callers but point back to the document
 * with a plain pointer, which is set on adding and cleared on destruction. The selection is held
 * twice, as a list in selection order and as a flag on each item, and the two have to change
 * together. Deleted items may linger in that list until Selection drops them.
 */
#include "host/document/Document.h"

#include <algorithm>

#include "host/document/Errors.h"
#include "host/document/Item.h"
#include "host/document/Layer.h"
#include "host/document/Members.h"

namespace vexa::document {

using Illustrator_TLB::EHostError;

namespace {

class TArtboard : public Illustrator_TLB::IArtboard {
 public:
  // Copies the rectangle, so an artboard already handed out keeps its values whatever happens to
  // the document's list.
  explicit TArtboard(const TRect& rect) : rect_(rect) {}
  TRect ArtboardRect() override { return rect_; }

 private:
  TRect rect_;
};

// Unlike the single artboard, this reads the document's list on each call and keeps the document
// alive through its handle.
class TArtboards : public Illustrator_TLB::IArtboards {
 public:
  explicit TArtboards(std::shared_ptr<TDocument> document) : document_(std::move(document)) {}

  std::int32_t Count() override { return CollectionCount(document_->ArtboardRects().size()); }

  std::shared_ptr<Illustrator_TLB::IArtboard> Item(std::int32_t index) override {
    const std::vector<TRect>& rects = document_->ArtboardRects();
    return std::make_shared<TArtboard>(rects[ItemIndex(Typename(), index, rects.size())]);
  }

  // This index starts at 0 while Item counts from 1, so an active index of 0 means Item(1).
  std::int32_t GetActiveArtboardIndex() override { return document_->ActiveArtboardIndex(); }

 private:
  std::shared_ptr<TDocument> document_;
};

}  // namespace

TDocument::TDocument(std::string filePath) : filePath_(std::move(filePath)) {}

TDocument::~TDocument() {
  // A caller may still hold a layer after the document is gone; clearing the pointer keeps it from
  // referring to freed memory.
  for (const auto& layer : layers_) layer->document_ = nullptr;
}

const std::string& TDocument::FilePath() const { return filePath_; }

void TDocument::SetFilePath(std::string filePath) { filePath_ = std::move(filePath); }

void TDocument::AddArtboard(const TRect& rect) { artboards_.push_back(rect); }

const std::vector<TRect>& TDocument::ArtboardRects() const { return artboards_; }

std::int32_t TDocument::ActiveArtboardIndex() const { return activeArtboard_; }

void TDocument::SetActiveArtboardIndex(std::int32_t index) {
  // With no artboards every index is refused, 0 included, so add the artboards first.
  if (index < 0 || static_cast<std::size_t>(index) >= artboards_.size()) {
    throw EHostError("GetActiveArtboardIndex: there is no artboard " + std::to_string(index));
  }
  activeArtboard_ = index;
}

std::shared_ptr<TLayer> TDocument::AddLayer(std::string name) {
  auto layer = std::make_shared<TLayer>(std::move(name));
  layer->document_ = this;
  layers_.push_back(layer);
  return layer;
}

const std::vector<std::shared_ptr<TLayer>>& TDocument::Layers() const { return layers_; }

std::size_t TDocument::ActiveLayerIndex() const { return activeLayer_; }

void TDocument::SetActiveLayerIndex(std::size_t index) {
  if (index >= layers_.size()) {
    throw EHostError("ActiveLayer: there is no layer " + std::to_string(index));
  }
  activeLayer_ = index;
}

void TDocument::Select(const std::shared_ptr<TItem>& item) {
  // The null test has to come first, as the other two read the item. The comparison with this
  // refuses an item that belongs to another document.
  if (!item || item->IsRemoved() || item->Document() != this) {
    throw EHostError("Selection: the item is not in this document");
  }
  // The flag makes a repeated selection a no-op without searching the list, so an item appears in
  // it at most once.
  if (item->selected_) return;
  item->selected_ = true;
  selection_.push_back(item);
}

void TDocument::ClearSelection() {
  // The flags have to be reset before the list is emptied, since the list is the only way to find
  // the flagged items.
  for (const auto& item : selection_) item->selected_ = false;
  selection_.clear();
}

std::vector<std::shared_ptr<TItem>> TDocument::SelectedItems() const {
  std::vector<std::shared_ptr<TItem>> items;
  items.reserve(selection_.size());
  for (const auto& item : selection_) {
    // This method is const and leaves deleted items in the list; it only omits them from the
    // result.
    if (!item->IsRemoved()) items.push_back(item);
  }
  return items;
}

void TDocument::ForEachItem(const std::function<void(TItem&)>& visit) const {
  for (const auto& layer : layers_) {
    // Walks the live lists, layer by layer, so the visitor must not add or remove items while it
    // runs.
    for (const auto& item : layer->Items().Items()) ForEachInSubtree(*item, visit);
  }
}

std::vector<std::shared_ptr<TItem>> TDocument::ChangedItems() const {
  std::vector<std::shared_ptr<TItem>> changed;
  ForEachItem([&](TItem& item) {
    // The visitor gets a plain reference; shared_from_this turns it into a handle that shares
    // ownership of the item.
    if (HasChanges(item.Changes())) changed.push_back(item.shared_from_this());
  });
  return changed;
}

const std::vector<std::shared_ptr<TItem>>& TDocument::DeletedItems() const { return deleted_; }

void TDocument::RecordDeleted(std::shared_ptr<TItem> item) { deleted_.push_back(std::move(item)); }

std::vector<std::shared_ptr<Illustrator_TLB::IPageItem>> TDocument::Selection() {
  // Deleted items leave the selection here rather than when they are deleted, which
  // keeps Delete O(1) in the size of the selection.
  std::erase_if(selection_, [](const std::shared_ptr<TItem>& item) {
    if (!item->IsRemoved()) return false;
    // Resets the flag of an item about to leave the list, so that flag and list still agree.
    item->selected_ = false;
    return true;
  });
  return {selection_.begin(), selection_.end()};
}

std::string TDocument::aiFS() { return filePath_; }

std::shared_ptr<Illustrator_TLB::IArtboards> TDocument::Artboards() {
  return std::make_shared<TArtboards>(shared_from_this());
}

Illustrator_TLB::TPoint TDocument::xxPO() { return {}; }

std::shared_ptr<Illustrator_TLB::ILayer> TDocument::ActiveLayer() {
  // The active index has no layer to refer to while the list is empty, so this test must precede
  // the lookup.
  if (layers_.empty()) throw EHostError("ActiveLayer: the document has no layer");
  return layers_[activeLayer_];
}

}  // namespace vexa::document
