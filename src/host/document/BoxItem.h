// Items the document host keeps only as their type and their bounds: graphs, meshes,
// placed and raster images, plug-in items, symbols, text and non-native art. Moving and
// scaling them moves and scales the bounds.
#pragma once

#include <memory>

#include "host/document/Item.h"

namespace vexa::document {

class TBoxItem : public TItem {
 public:
  // `pageItemType` is one of the types above (aiGraphItem, aiMeshItem, aiPlacedItem,
  // aiPluginItem, aiRasterItem, aiSymbolItem, aiTextFrame, aiLegacyTextItem,
  // aiNonNativeItem); raises EHostError for any other, and as SetStoredBounds does.
  // Create it with std::make_shared.
  TBoxItem(std::int32_t pageItemType, const TRect& bounds);

  const TRect& StoredBounds() const;
  // Takes the rectangle with its sides in order (left <= right, bottom <= top). Raises
  // EHostError for a value that is not finite.
  void SetStoredBounds(const TRect& bounds);

 protected:
  std::optional<TRect> OwnBounds() const override;
  void TransformOwn(const TAffine& map) override;
  std::shared_ptr<TItem> CloneOwn() const override;

 private:
  TRect bounds_;
};

}  // namespace vexa::document
