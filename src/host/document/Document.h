// Documents of the document host: file path, artboards, layers and the selection, and
// the walks a writer uses to find what changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/Illustrator_TLB.h"

namespace vexa::document {

using Illustrator_TLB::TRect;

class TItem;
class TLayer;

class TDocument : public Illustrator_TLB::IDocument,
                  public std::enable_shared_from_this<TDocument> {
 public:
  // Create it with std::make_shared: the host hands out shared handles to it.
  explicit TDocument(std::string filePath = {});
  // Items still referenced elsewhere count as removed from then on.
  ~TDocument() override;
  TDocument(const TDocument&) = delete;
  TDocument& operator=(const TDocument&) = delete;

  const std::string& FilePath() const;
  void SetFilePath(std::string filePath);

  // Artboards in order, as (left, top, right, bottom) in points; the first one added is
  // active until SetActiveArtboardIndex says otherwise.
  void AddArtboard(const TRect& rect);
  const std::vector<TRect>& ArtboardRects() const;
  std::int32_t ActiveArtboardIndex() const;
  // `index` counts from 0; raises EHostError when there is no such artboard.
  void SetActiveArtboardIndex(std::int32_t index);

  // A new layer on top of the others; the first layer added is the active one.
  std::shared_ptr<TLayer> AddLayer(std::string name);
  // The layers, bottom first.
  const std::vector<std::shared_ptr<TLayer>>& Layers() const;
  // The place of the active layer in Layers(); meaningless while there is no layer.
  std::size_t ActiveLayerIndex() const;
  // Raises EHostError when `index` is not below the number of layers.
  void SetActiveLayerIndex(std::size_t index);

  // Adds `item` to the end of the selection (nothing when it is selected already).
  // Raises EHostError for an item that is not in this document.
  void Select(const std::shared_ptr<TItem>& item);
  void ClearSelection();
  // The selected items still in the document, in selection order.
  std::vector<std::shared_ptr<TItem>> SelectedItems() const;

  // Calls `visit` for every item in the document: layers bottom first, in each layer
  // the items bottom first, each container before its members.
  void ForEachItem(const std::function<void(TItem&)>& visit) const;
  // The items in the document that HasChanges(), in ForEachItem order: moved, scaled,
  // restyled, given new geometry, or new.
  std::vector<std::shared_ptr<TItem>> ChangedItems() const;
  // The items read from the file that were deleted since, in the order of deletion.
  // Members of a deleted group or compound path are not listed on their own.
  const std::vector<std::shared_ptr<TItem>>& DeletedItems() const;

  // The host's document members.
  std::vector<std::shared_ptr<Illustrator_TLB::IPageItem>> Selection() override;
  std::string aiFS() override;
  std::shared_ptr<Illustrator_TLB::IArtboards> Artboards() override;
  // (0, 0).
  Illustrator_TLB::TPoint xxPO() override;
  // Raises EHostError when the document has no layer.
  std::shared_ptr<Illustrator_TLB::ILayer> ActiveLayer() override;

 private:
  friend class TItem;
  void RecordDeleted(std::shared_ptr<TItem> item);

  std::string filePath_;
  std::vector<TRect> artboards_;
  std::int32_t activeArtboard_ = 0;
  std::vector<std::shared_ptr<TLayer>> layers_;
  std::size_t activeLayer_ = 0;
  std::vector<std::shared_ptr<TItem>> selection_;
  std::vector<std::shared_ptr<TItem>> deleted_;
};

}  // namespace vexa::document
