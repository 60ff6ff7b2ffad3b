// The items of a document: what every page item type has in common, and the record of
// what happened to an item since it was read, for a writer that saves the changes.
//
// Items live in containers (a layer, a group or a compound path) as shared handles; the
// automation interface hands out the same handles, so a reference may outlive the
// item's place in the document. Once an item is deleted (or its document is gone) every
// host member of it raises EHostError; the model accessors below keep working.
//
// Two ways to change an item: the construction accessors (SetAnchors, SetStyle, Append,
// ...) that readers and tests use record nothing; the host members of IPageItem (moves,
// sizes, styles, SetEntirePath, Delete, Add, Duplicate) record what they do in Changes().
//
// A clipped item (a clipping mask) shows only what lies inside its clip, a rectangle in
// document points (the bounds of the clipping path, which is no item of its own): its
// bounds, position and size are those of what is visible, and its clip moves and scales
// with it. Its members and geometry stay whole: length and area read them as they are.
//
// Every walk over members is iterative, so a group nested 100,000 deep costs no stack.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/Illustrator_TLB.h"
#include "host/document/Affine.h"

namespace vexa::document {

using Illustrator_TLB::TPoint;
using Illustrator_TLB::TRect;

class TDocument;
class TLayer;
class TMembers;

// What happened to an item since it was read.
struct TChanges {
  // Maps the item's geometry as read (for a copy: that of the item it was copied from)
  // to its geometry now: every move and scaling applied to the item or to a group or
  // compound path around it, composed. After geometryReplaced the current anchors are
  // what counts; the transform still composes the moves.
  TAffine transform;
  bool geometryReplaced = false;  // SetEntirePath gave the path new anchors
  bool styleChanged = false;  // fill or stroke differ (kept on the compound path for its members)
  bool deleted = false;       // Delete removed the item
  bool isNew = false;         // the host made it (Add, Rectangle, Ellipse, Duplicate)
};

// Whether a writer has anything to do for the item.
bool HasChanges(const TChanges& changes);

// The host's type name of a page item type ("PathItem", "GroupItem", ...; "PageItem" for
// a value that is no page item type).
std::string PageItemTypename(std::int32_t pageItemType);

class TItem : public Illustrator_TLB::IPageItem, public std::enable_shared_from_this<TItem> {
 public:
  ~TItem() override;
  TItem(const TItem&) = delete;
  TItem& operator=(const TItem&) = delete;

  // The page item type (aiPathItem, aiGroupItem, ...).
  std::int32_t Kind() const;

  // Opaque reference to what the item was read from (a reader's element id); 0 for items
  // the host made. A copy keeps the reference of its original.
  std::int64_t SourceRef() const;
  void SetSourceRef(std::int64_t sourceRef);

  const TChanges& Changes() const;
  // Records that the host made the item rather than a reader.
  void MarkNew();

  // Deleted, inside a deleted item, or left behind by its document.
  bool IsRemoved() const;
  // Raises "<member>: the <type> has been deleted" when IsRemoved(). Inline: every host
  // member asks first.
  void CheckAlive(std::string_view member) const {
    if (removed_) [[unlikely]] RaiseRemoved(member);
  }

  // The list the item stands in; null when it is in none.
  TMembers* Container() const;
  // The group or compound path the item is a member of; null at layer level or outside.
  TItem* ParentItem() const;
  // The layer the item is in at any depth, and that layer's document; null when none.
  TLayer* Layer() const;
  TDocument* Document() const;

  // Groups and compound paths: their members; null for every other item.
  virtual TMembers* Members();
  const TMembers* Members() const;

  // The exact bounds of what is visible of the item's geometry and all its members: each
  // piece cut to the clips of the item and of the members around it. A clipped item of
  // which nothing shows has the bounds of its clip. Empty for an item without geometry
  // (a path without anchors, an empty group) or one whose clip holds no point.
  std::optional<TRect> Bounds() const;
  // The same without any clip: all of the geometry.
  std::optional<TRect> GeometryBounds() const;

  // The rectangle the item is clipped to, in document points; empty when unclipped.
  std::optional<TRect> Clip() const;
  // Sets it without recording a change (for readers).
  void SetClip(const std::optional<TRect>& clip);

  // A copy of the item and all its members, in no container, with the same source
  // references and change records.
  std::shared_ptr<TItem> DeepCopy() const;

  // Members every page item has. An item without geometry is at (0, 0) with size 0.
  std::string Typename() override;
  std::int32_t PageItemType() override;
  TPoint Position() override;
  // Moves the item and all its members; an item without geometry stays as it is.
  // Raises EHostError for a coordinate that is not finite.
  void SetPosition(TPoint position) override;
  double Width() override;
  // Scales the item and all its members horizontally about its left edge. An item that
  // has no width (a vertical line, no geometry) cannot be scaled and stays as it is.
  // Raises EHostError for a negative or non-finite width.
  void SetWidth(double width) override;
  double Height() override;
  // As SetWidth, vertically about the top edge.
  void SetHeight(double height) override;
  // 1 for an item that is in no container.
  std::int32_t ZOrderPosition() override;
  std::shared_ptr<IPageItem> Duplicate(
      const std::shared_ptr<Illustrator_TLB::ILayer>& targetLayer) override;
  void Delete() override;

 protected:
  explicit TItem(std::int32_t kind);

  TChanges& MutableChanges();
  // The item's own geometry, without members; empty by default.
  virtual std::optional<TRect> OwnBounds() const;
  // Applies `map` to the item's own geometry, without members.
  virtual void TransformOwn(const TAffine& map);
  // A copy of the item's own data (kind, source reference, changes, geometry, style),
  // without members and in no container.
  virtual std::shared_ptr<TItem> CloneOwn() const = 0;
  // Copies what every item has from `from` (used by CloneOwn).
  void CopyBaseFrom(const TItem& from);

 private:
  friend class TMembers;
  friend class TDocument;

  [[noreturn]] void RaiseRemoved(std::string_view member) const;
  // Applies `map` to the geometry of the item and all its members and records it.
  void TransformAll(const TAffine& map);

  std::int32_t kind_;
  std::int64_t sourceRef_ = 0;
  // Made by the first change: most items of a large drawing are only read.
  std::unique_ptr<TChanges> changes_;
  std::unique_ptr<TRect> clip_;  // few items have one
  bool removed_ = false;
  bool selected_ = false;          // kept by TDocument
  TMembers* container_ = nullptr;  // owned by the container; cleared when it lets go
  mutable std::size_t index_ = 0;  // place in container_, renumbered by it on demand
};

// Calls `visit` for `root` and every item inside it, each container before its members
// and members bottom first.
void ForEachInSubtree(TItem& root, const std::function<void(TItem&)>& visit);
void ForEachInSubtree(const TItem& root, const std::function<void(const TItem&)>& visit);

}  // namespace vexa::document
