/*
 * Implements what page items share: finding the layer and document, computing visible bounds,
 * moving and scaling, copying, deleting, and recording changes. The size and position setters
 * measure with Bounds(), derive an affine map and pass it to TransformAll, which applies it to the
 * whole subtree and composes it into each item's change record. Subclasses plug in through
 * Members, OwnBounds, TransformOwn and CloneOwn. The parent links come from the TMembers list an
 * item stands in, so anything that needs the document must ask before the item leaves that list.
 */
#include "host/document/Item.h"

#include <vector>

#include "host/document/Bezier.h"
#include "host/document/Document.h"
#include "host/document/Errors.h"
#include "host/document/Layer.h"
#include "host/document/Members.h"

namespace vexa::document {

using Illustrator_TLB::EHostError;

bool HasChanges(const TChanges& changes) {
  // A transform that composes back to the identity counts as no change, so an item moved away and
  // exactly back needs no writing on that account.
  return changes.isNew || changes.deleted || changes.geometryReplaced || changes.styleChanged ||
         !IsIdentity(changes.transform);
}

std::string PageItemTypename(std::int32_t pageItemType) {
  switch (pageItemType) {
    case Illustrator_TLB::aiCompoundPathItem:
      return "CompoundPathItem";
    case Illustrator_TLB::aiGraphItem:
      return "GraphItem";
    case Illustrator_TLB::aiGroupItem:
      return "GroupItem";
    case Illustrator_TLB::aiMeshItem:
      return "MeshItem";
    case Illustrator_TLB::aiPathItem:
      return "PathItem";
    case Illustrator_TLB::aiPlacedItem:
      return "PlacedItem";
    case Illustrator_TLB::aiPluginItem:
      return "PluginItem";
    case Illustrator_TLB::aiRasterItem:
      return "RasterItem";
    case Illustrator_TLB::aiSymbolItem:
      return "SymbolItem";
    case Illustrator_TLB::aiTextFrame:
      return "TextFrame";
    case Illustrator_TLB::aiLegacyTextItem:
      return "LegacyTextItem";
    case Illustrator_TLB::aiNonNativeItem:
      return "NonNativeItem";
    default:
      return "PageItem";
  }
}

void ForEachInSubtree(TItem& root, const std::function<void(TItem&)>& visit) {
  // The list holds plain pointers, so visit must not release items that are still waiting in it.
  // Members are read after visit has run on their container.
  std::vector<TItem*> pending{&root};
  while (!pending.empty()) {
    TItem* item = pending.back();
    pending.pop_back();
    visit(*item);
    if (TMembers* members = item->Members()) {
      const auto& items = members->Items();
      // Pushed top first because the list is taken from its end: for members A, B (bottom first),
      // B then A go in, and A is visited first.
      for (auto it = items.rbegin(); it != items.rend(); ++it) pending.push_back(it->get());
    }
  }
}

void ForEachInSubtree(const TItem& root, const std::function<void(const TItem&)>& visit) {
  ForEachInSubtree(const_cast<TItem&>(root), [&](TItem& item) { visit(item); });
}

TItem::TItem(std::int32_t kind) : kind_(kind) {}

TItem::~TItem() = default;

std::int32_t TItem::Kind() const { return kind_; }

std::int64_t TItem::SourceRef() const { return sourceRef_; }

void TItem::SetSourceRef(std::int64_t sourceRef) { sourceRef_ = sourceRef; }

const TChanges& TItem::Changes() const {
  // One shared default record answers for all unchanged items, so reading changes allocates
  // nothing.
  static const TChanges kUnchanged;
  return changes_ ? *changes_ : kUnchanged;
}

TChanges& TItem::MutableChanges() {
  if (!changes_) changes_ = std::make_unique<TChanges>();
  return *changes_;
}

void TItem::MarkNew() { MutableChanges().isNew = true; }

bool TItem::IsRemoved() const { return removed_; }

void TItem::RaiseRemoved(std::string_view member) const {
  RaiseDeleted(member, PageItemTypename(kind_));
}

TMembers* TItem::Container() const { return container_; }

TItem* TItem::ParentItem() const { return container_ ? container_->OwnerItem() : nullptr; }

// Climbs one container at a time. A list is owned by either a layer or an item, so when there is
// no layer the owner item is the next step up. An outermost group in no container ends the climb
// with null.
TLayer* TItem::Layer() const {
  const TItem* item = this;
  while (item->container_ != nullptr) {
    if (TLayer* layer = item->container_->OwnerLayer()) return layer;
    item = item->container_->OwnerItem();
  }
  return nullptr;
}

TDocument* TItem::Document() const {
  TLayer* layer = Layer();
  return layer ? layer->Document() : nullptr;
}

TMembers* TItem::Members() { return nullptr; }

const TMembers* TItem::Members() const { return const_cast<TItem*>(this)->Members(); }

std::optional<TRect> TItem::OwnBounds() const { return std::nullopt; }

void TItem::TransformOwn(const TAffine&) {}

// Container, removed and selected state are left out on purpose: the copy starts alive, unselected
// and free to be appended somewhere. The change record and clip are duplicated, so later edits to
// one item do not reach the other.
void TItem::CopyBaseFrom(const TItem& from) {
  sourceRef_ = from.sourceRef_;
  changes_ = from.changes_ ? std::make_unique<TChanges>(*from.changes_) : nullptr;
  clip_ = from.clip_ ? std::make_unique<TRect>(*from.clip_) : nullptr;
}

std::optional<TRect> TItem::Clip() const {
  if (!clip_) return std::nullopt;
  return *clip_;
}

void TItem::SetClip(const std::optional<TRect>& clip) { clip_ = clip ? std::make_unique<TRect>(*clip) : nullptr; }

std::optional<TRect> TItem::Bounds() const {
  // Most items are paths: their own geometry is all there is.
  if (!clip_ && Members() == nullptr) {
    std::optional<TRect> own = OwnBounds();
    if (own && IsEmpty(*own)) own.reset();
    return own;
  }
  // Items still to look at, each with the window that the clips around it leave (none
  // when unclipped; one that IsEmpty when they do not overlap).
  struct TPending {
    const TItem* item;
    std::optional<TRect> window;
  };
  std::optional<TRect> bounds;
  // The walk starts without a window, so clips on containers around this item play no part in its
  // bounds.
  std::vector<TPending> pending{{this, std::nullopt}};
  while (!pending.empty()) {
    auto [item, window] = pending.back();
    pending.pop_back();
    // Nested clips narrow the window: one spanning x 0 to 10 and a clip spanning 5 to 20 leave 5
    // to 10 for this item and its members.
    if (item->clip_) window = window ? Intersection(*window, *item->clip_) : *item->clip_;
    if (window && IsEmpty(*window)) continue;  // clipped away, members and all
    if (std::optional<TRect> own = item->OwnBounds()) {
      if (window) own = Intersection(*own, *window);
      if (!IsEmpty(*own)) bounds = bounds ? Union(*bounds, *own) : *own;
    }
    if (const TMembers* members = item->Members()) {
      // Members go in without reversing, since the order does not matter to a union. Each carries
      // its own copy of the window, so one member's clip never affects its siblings.
      for (const auto& member : members->Items()) pending.push_back({member.get(), window});
    }
  }
  // Nothing shows through the window: the host reports the item by its clip.
  if (!bounds && clip_ && !IsEmpty(*clip_)) bounds = *clip_;
  return bounds;
}

std::optional<TRect> TItem::GeometryBounds() const {
  std::optional<TRect> bounds;
  ForEachInSubtree(*this, [&](const TItem& item) {
    if (std::optional<TRect> own = item.OwnBounds()) {
      bounds = bounds ? Union(*bounds, *own) : *own;
    }
  });
  return bounds;
}

std::shared_ptr<TItem> TItem::DeepCopy() const {
  std::shared_ptr<TItem> rootCopy = CloneOwn();
  // Pairs of an original container and its copy, whose members are still to be copied.
  std::vector<std::pair<const TItem*, TItem*>> pending{{this, rootCopy.get()}};
  while (!pending.empty()) {
    auto [original, copy] = pending.back();
    pending.pop_back();
    const TMembers* members = original->Members();
    if (members == nullptr) continue;
    for (const auto& member : members->Items()) {
      std::shared_ptr<TItem> memberCopy = member->CloneOwn();
      // Must come before the move below, which empties memberCopy. The plain pointer stays good
      // because the tree under rootCopy owns the copy from then on. Appending it while it still
      // has no members also spares Append its walk up the parents.
      pending.emplace_back(member.get(), memberCopy.get());
      copy->Members()->Append(std::move(memberCopy));
    }
  }
  return rootCopy;
}

void TItem::TransformAll(const TAffine& map) {
  ForEachInSubtree(*this, [&](TItem& item) {
    item.TransformOwn(map);
    // A clip that holds no point stays so: its corners would make a box that holds some.
    if (item.clip_ && !IsEmpty(*item.clip_)) *item.clip_ = MappedBox(*item.clip_, map);
    TChanges& changes = item.MutableChanges();
    // The record leads from the geometry as read to the geometry now, so the new map acts after
    // the earlier ones: a move by 3 followed by doubling about 0 takes x = 1 to 8.
    changes.transform = Compose(map, changes.transform);
  });
}

std::string TItem::Typename() { return PageItemTypename(kind_); }

std::int32_t TItem::PageItemType() {
  CheckAlive("PageItemType");
  return kind_;
}

TPoint TItem::Position() {
  CheckAlive("Position");
  std::optional<TRect> bounds = Bounds();
  return bounds ? TPoint{bounds->left, bounds->top} : TPoint{};
}

void TItem::SetPosition(TPoint position) {
  CheckAlive("Position");
  RequireFinite("Position", position.x);
  RequireFinite("Position", position.y);
  std::optional<TRect> bounds = Bounds();
  if (!bounds) return;
  // With the top left at (10, 50), a new position of (15, 40) gives dx = 5 and dy = -10. A zero
  // move is skipped so that it creates no change record.
  double dx = position.x - bounds->left, dy = position.y - bounds->top;
  if (dx != 0 || dy != 0) TransformAll(Translation(dx, dy));
}

double TItem::Width() {
  CheckAlive("Width");
  std::optional<TRect> bounds = Bounds();
  return bounds ? bounds->right - bounds->left : 0;
}

void TItem::SetWidth(double width) {
  CheckAlive("Width");
  RequireSize("Width", width);
  std::optional<TRect> bounds = Bounds();
  // Guards the division below: no factor can give width to something that has none. Setting a
  // width of 0 is allowed, but it flattens the item, and later calls then stop here.
  if (!bounds || bounds->right == bounds->left) return;
  // Going from 20 to 50 wide gives 2.5. For a clipped item the factor comes from the visible width
  // but scales the full geometry and the clip alike.
  double factor = width / (bounds->right - bounds->left);
  if (factor != 1) TransformAll(ScalingAbout(bounds->left, bounds->top, factor, 1));
}

double TItem::Height() {
  CheckAlive("Height");
  std::optional<TRect> bounds = Bounds();
  return bounds ? bounds->top - bounds->bottom : 0;
}

void TItem::SetHeight(double height) {
  CheckAlive("Height");
  RequireSize("Height", height);
  std::optional<TRect> bounds = Bounds();
  if (!bounds || bounds->top == bounds->bottom) return;
  // The top edge stays put and the bottom moves: going from 40 to 10 high gives 0.25.
  double factor = height / (bounds->top - bounds->bottom);
  if (factor != 1) TransformAll(ScalingAbout(bounds->left, bounds->top, 1, factor));
}

std::int32_t TItem::ZOrderPosition() {
  CheckAlive("ZOrderPosition");
  if (container_ == nullptr) return 1;
  // Positions count from 1 at the bottom of the item's own container, not across the layer.
  return CollectionCount(container_->IndexOf(*this) + 1);
}

std::shared_ptr<Illustrator_TLB::IPageItem> TItem::Duplicate(
    const std::shared_ptr<Illustrator_TLB::ILayer>& targetLayer) {
  CheckAlive("Duplicate");
  if (!targetLayer) throw EHostError("Duplicate: no target layer given");
  auto layer = std::dynamic_pointer_cast<TLayer>(targetLayer);
  if (!layer) throw EHostError("Duplicate: the target is not a layer of this host");
  std::shared_ptr<TItem> copy = DeepCopy();
  // The flag goes on members too. The copied transform stays, since it still relates the copy to
  // the geometry its source reference names.
  ForEachInSubtree(*copy, [](TItem& item) { item.MarkNew(); });
  // The copy lands on top at layer level, even when the original sits inside a group.
  layer->Items().Append(copy);
  return copy;
}

void TItem::Delete() {
  CheckAlive("Delete");
  // Remove drops the container's handle, which may be the last one; this keeps the item alive
  // until the function ends.
  std::shared_ptr<TItem> self = shared_from_this();
  // Has to be looked up before Remove, which clears container_ and with it the way up to the
  // document.
  TDocument* document = Document();
  if (container_ != nullptr) container_->Remove(*this);
  // Members stay in the deleted item's list but count as removed, while the deleted flag goes only
  // on the item itself.
  ForEachInSubtree(*this, [](TItem& item) { item.removed_ = true; });
  MutableChanges().deleted = true;
  // Items the host made are not recorded, as the file holds nothing to delete for them.
  // MutableChanges above guarantees that changes_ exists here.
  if (document != nullptr && !changes_->isNew) document->RecordDeleted(self);
}

}  // namespace vexa::document
