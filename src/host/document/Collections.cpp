/*
 * Implements the collection objects through which a caller counts, fetches and adds art, and the
 * point objects that read one anchor of a path. Nothing is cached: each call goes to the owner's
 * member list or anchor list, so an index holds only until that list changes. Fetching checks a
 * 1-based index and turns it into a 0-based place. Path points are the exception to making a new
 * object per request, since one spare object is kept per thread and reused when nobody else holds
 * it.
 */
#include "host/document/Collections.h"

#include <atomic>

#include "host/document/CompoundPathItem.h"
#include "host/document/Errors.h"
#include "host/document/GroupItem.h"
#include "host/document/Layer.h"
#include "host/document/Members.h"
#include "host/document/PathItem.h"
#include "host/document/Shapes.h"

namespace vexa::document {

using Illustrator_TLB::aiCompoundPathItem;
using Illustrator_TLB::aiPathItem;
using Illustrator_TLB::IPageItem;

namespace {

std::size_t CountOfKind(const TMembers& members, std::int32_t kind) {
  std::size_t count = 0;
  for (const auto& item : members.Items()) count += item->Kind() == kind ? 1 : 0;
  return count;
}

// The member at 0-based `place` among those of `kind`; `place` is below their count.
const std::shared_ptr<TItem>& NthOfKind(const TMembers& members, std::int32_t kind,
                                        std::size_t place) {
  for (const auto& item : members.Items()) {
    // The kind is tested first, so place counts down only on matches. With path, group, path and
    // place 1, the first path lowers it to 0, the group leaves it alone and the second path is
    // returned. The result refers into the member list, so copy it before the list changes.
    if (item->Kind() == kind && place-- == 0) return item;
  }
  throw Illustrator_TLB::EHostError("Item: no such item");  // not reached for a valid place
}

}  // namespace

TPathItems::TPathItems(std::shared_ptr<void> owner, TMembers& members, const TItem* compoundPath)
    : owner_(std::move(owner)), members_(members), compoundPath_(compoundPath) {}

void TPathItems::CheckOwner(std::string_view member) const {
  // Only a compound path can be checked here; for a layer the pointer is null and the call passes.
  if (compoundPath_ != nullptr) compoundPath_->CheckAlive(member);
}

std::int32_t TPathItems::Count() {
  CheckOwner("Count");
  // A layer mixes kinds and has to be counted through, while a compound path's member count is
  // already the answer.
  return CollectionCount(compoundPath_ ? members_.Count() : CountOfKind(members_, aiPathItem));
}

std::shared_ptr<IPageItem> TPathItems::Item(std::int32_t index) {
  CheckOwner("Item");
  if (compoundPath_ != nullptr) return members_.At(ItemIndex(Typename(), index, members_.Count()));
  // The index is checked against the number of paths, not of all items, which is what guarantees
  // that NthOfKind finds one.
  std::size_t place = ItemIndex(Typename(), index, CountOfKind(members_, aiPathItem));
  return NthOfKind(members_, aiPathItem, place);
}

// Shared by Add, Rectangle and Ellipse, so every path made through the collection gets the
// new-path style and the new mark before it joins the members.
std::shared_ptr<IPageItem> TPathItems::AddNew(std::shared_ptr<TPathItem> path) {
  path->SetStyle(NewPathStyle());
  path->MarkNew();
  members_.Append(path);
  return path;
}

std::shared_ptr<IPageItem> TPathItems::Add() {
  CheckOwner("Add");
  return AddNew(std::make_shared<TPathItem>());
}

std::shared_ptr<IPageItem> TPathItems::Rectangle(double top, double left, double width,
                                                 double height, bool reversed) {
  CheckOwner("Rectangle");
  // The final true is passed for both shapes, here and in Ellipse; only the anchors differ.
  return AddNew(NewPath(RectangleAnchors(top, left, width, height, reversed), true));
}

std::shared_ptr<IPageItem> TPathItems::Ellipse(double top, double left, double width, double height,
                                               bool reversed) {
  CheckOwner("Ellipse");
  return AddNew(NewPath(EllipseAnchors(top, left, width, height, reversed), true));
}

TCompoundPathItems::TCompoundPathItems(std::shared_ptr<TLayer> layer) : layer_(std::move(layer)) {}

std::int32_t TCompoundPathItems::Count() {
  return CollectionCount(CountOfKind(layer_->Items(), aiCompoundPathItem));
}

std::shared_ptr<IPageItem> TCompoundPathItems::Item(std::int32_t index) {
  const TMembers& items = layer_->Items();
  // Items of other kinds are skipped in the numbering, so index 2 is the second compound path of
  // the layer, wherever it lies among the items.
  std::size_t place = ItemIndex(Typename(), index, CountOfKind(items, aiCompoundPathItem));
  return NthOfKind(items, aiCompoundPathItem, place);
}

std::shared_ptr<IPageItem> TCompoundPathItems::Add() {
  auto compoundPath = std::make_shared<TCompoundPathItem>();
  compoundPath->SetStyle(NewPathStyle());
  compoundPath->MarkNew();
  layer_->Items().Append(compoundPath);
  return compoundPath;
}

TPageItems::TPageItems(std::shared_ptr<TGroupItem> group) : group_(std::move(group)) {}

std::int32_t TPageItems::Count() {
  group_->CheckAlive("Count");
  return CollectionCount(group_->Members()->Count());
}

std::shared_ptr<IPageItem> TPageItems::Item(std::int32_t index) {
  group_->CheckAlive("Item");
  const TMembers& members = *group_->Members();
  return members.At(ItemIndex(Typename(), index, members.Count()));
}

TPathPoints::TPathPoints(TPathItem& path) : path_(path) {}

std::int32_t TPathPoints::Count() {
  path_.CheckAlive("Count");
  return CollectionCount(path_.Anchors().size());
}

std::shared_ptr<Illustrator_TLB::IPathPoint> TPathPoints::Item(std::int32_t index) {
  path_.CheckAlive("Item");
  const std::size_t count = path_.Anchors().size();
  // The type name only for the error: a reader asks for every point four times.
  const std::size_t place = index >= 1 && static_cast<std::size_t>(index) <= count
                                ? static_cast<std::size_t>(index) - 1
                                : ItemIndex(Typename(), index, count);
  // Called only when a handle is needed, since making one touches the path's reference count.
  auto path = [this] { return std::static_pointer_cast<const TPathItem>(path_.shared_from_this()); };
  // The point handed out last on this thread; only this holds it once its readers let go.
  thread_local std::shared_ptr<TPathPoint> spare;
  // A count of 1 means that the spare is held here alone and may be retargeted. If a caller still
  // holds the last point, changing it would move that caller's point to another anchor, so a new
  // object is made instead.
  if (spare && spare.use_count() == 1) {
    // Whatever the last reader did with it, on any thread, happened before this.
    std::atomic_thread_fence(std::memory_order_acquire);
    // Reading the same path point after point skips the handle swap. For a different path the
    // assignment also lets go of the previous one.
    if (spare->path_.get() != &path_) spare->path_ = path();
    spare->index_ = place;
  } else {
    spare = std::make_shared<TPathPoint>(path(), place);
  }
  return spare;
}

TPathPoint::TPathPoint(std::shared_ptr<const TPathItem> path, std::size_t index)
    : path_(std::move(path)), index_(index) {}

const TAnchorList& TPathPoint::Checked(std::string_view member) const {
  path_->CheckAlive(member);
  // The path may have lost anchors since this point was handed out, so the index is tested on
  // every read. The message counts from 1, as callers do: index 4 is reported as point 5.
  if (index_ >= path_->Anchors().size()) {
    throw Illustrator_TLB::EHostError(std::string(member) + ": the path has no point " +
                                      std::to_string(index_ + 1) + " any more");
  }
  return path_->Anchors();
}

Illustrator_TLB::TPoint TPathPoint::Anchor() { return Checked("Anchor").AnchorPoint(index_); }

Illustrator_TLB::TPoint TPathPoint::LeftDirection() {
  return Checked("LeftDirection").LeftDirection(index_);
}

Illustrator_TLB::TPoint TPathPoint::RightDirection() {
  return Checked("RightDirection").RightDirection(index_);
}

std::int32_t TPathPoint::PointType() { return Checked("PointType").PointType(index_); }

}  // namespace vexa::document
