// The collection and path point objects the document host hands out. Each keeps its
// owner alive and reads it live: a collection taken before a change shows the change.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "host/Illustrator_TLB.h"

namespace vexa::document {

class TGroupItem;
class TItem;
class TLayer;
class TMembers;
class TPathItem;
class TAnchorList;

// The paths of a layer (Count and Item look through the layer's items, O(n)) or the
// member paths of a compound path (O(1)). New paths go on top.
class TPathItems : public Illustrator_TLB::IPathItems {
 public:
  // `compoundPath` is the owner for a compound path's members, null for a layer.
  TPathItems(std::shared_ptr<void> owner, TMembers& members, const TItem* compoundPath);

  std::int32_t Count() override;
  std::shared_ptr<Illustrator_TLB::IPageItem> Item(std::int32_t index) override;
  std::shared_ptr<Illustrator_TLB::IPageItem> Add() override;
  std::shared_ptr<Illustrator_TLB::IPageItem> Rectangle(double top, double left, double width,
                                                        double height, bool reversed) override;
  std::shared_ptr<Illustrator_TLB::IPageItem> Ellipse(double top, double left, double width,
                                                      double height, bool reversed) override;

 private:
  void CheckOwner(std::string_view member) const;
  std::shared_ptr<Illustrator_TLB::IPageItem> AddNew(std::shared_ptr<TPathItem> path);

  std::shared_ptr<void> owner_;
  TMembers& members_;
  const TItem* compoundPath_;
};

// The compound paths of a layer (Count and Item look through the layer's items, O(n)).
class TCompoundPathItems : public Illustrator_TLB::ICompoundPathItems {
 public:
  explicit TCompoundPathItems(std::shared_ptr<TLayer> layer);

  std::int32_t Count() override;
  std::shared_ptr<Illustrator_TLB::IPageItem> Item(std::int32_t index) override;
  std::shared_ptr<Illustrator_TLB::IPageItem> Add() override;

 private:
  std::shared_ptr<TLayer> layer_;
};

// The members of a group, bottom first.
class TPageItems : public Illustrator_TLB::IPageItems {
 public:
  explicit TPageItems(std::shared_ptr<TGroupItem> group);

  std::int32_t Count() override;
  std::shared_ptr<Illustrator_TLB::IPageItem> Item(std::int32_t index) override;

 private:
  std::shared_ptr<TGroupItem> group_;
};

// Anchor `index` (0-based) of a path; raises EHostError once the path has no such anchor
// any more. It keeps the path alive.
class TPathPoint : public Illustrator_TLB::IPathPoint {
 public:
  TPathPoint(std::shared_ptr<const TPathItem> path, std::size_t index);

  Illustrator_TLB::TPoint Anchor() override;
  Illustrator_TLB::TPoint LeftDirection() override;
  Illustrator_TLB::TPoint RightDirection() override;
  std::int32_t PointType() override;

 private:
  friend class TPathPoints;
  // The path's anchors, after checking that the path is alive and still has this point.
  const TAnchorList& Checked(std::string_view member) const;

  std::shared_ptr<const TPathItem> path_;
  std::size_t index_;
};

// The anchors of a path, part of the path itself: a reader asks for them again for every
// member it reads, so handing them out makes no new object. Each handle shares the path's
// ownership. Every point request gets a point object of its own that reads the path live;
// one that its last reader let go of serves the next request of the thread, so a reader
// that reads point by point allocates nothing (the point it let go of last keeps its path
// alive until then).
class TPathPoints : public Illustrator_TLB::IPathPoints {
 public:
  explicit TPathPoints(TPathItem& path);
  TPathPoints(const TPathPoints&) = delete;
  TPathPoints& operator=(const TPathPoints&) = delete;

  std::int32_t Count() override;
  std::shared_ptr<Illustrator_TLB::IPathPoint> Item(std::int32_t index) override;

 private:
  TPathItem& path_;
};

}  // namespace vexa::document
