// The stacking list of one container (a layer, a group or a compound path): its items
// from the bottom up, which gives them their z-order positions.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace vexa::document {

class TItem;
class TLayer;

class TMembers {
 public:
  // Exactly one of the owners is set: the group or compound path, or the layer.
  TMembers(TItem* ownerItem, TLayer* ownerLayer);
  // Lets go of every item; items still referenced elsewhere count as removed.
  ~TMembers();
  TMembers(const TMembers&) = delete;
  TMembers& operator=(const TMembers&) = delete;

  TItem* OwnerItem() const;
  TLayer* OwnerLayer() const;

  std::size_t Count() const;
  // The item at `index` from the bottom, 0-based; `index` must be below Count().
  const std::shared_ptr<TItem>& At(std::size_t index) const;
  const std::vector<std::shared_ptr<TItem>>& Items() const;

  // Puts `item` on top. Raises EHostError for an empty handle, an item that is already
  // in a container or removed, an item that would end up inside itself, and anything but
  // a path put into a compound path.
  void Append(std::shared_ptr<TItem> item);
  // Takes `item` out; it must be in this list.
  void Remove(TItem& item);
  // The 0-based place of `item`, which must be in this list. O(1) unless items were
  // removed since the last call, which renumbers the list once.
  std::size_t IndexOf(const TItem& item) const;

 private:
  TItem* ownerItem_;
  TLayer* ownerLayer_;
  std::vector<std::shared_ptr<TItem>> items_;
  mutable bool indexesStale_ = false;
};

}  // namespace vexa::document
