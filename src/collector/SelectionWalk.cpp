/*
 * Walks the host's current selection and fills the global clD with one shape per selected item,
 * its lengths and anchors converted to mm. CollectDataProcedure clears clD, reads the active
 * artboard, then has each item dispatched by its page item type to a procedure. Those procedures
 * take no shape: they add to the last one in clD.Shape, so a shape must be appended before any of
 * them runs. Paths become subpaths with anchors, groups are flattened into the same shape, and
 * other known types add a placeholder subpath. The flags clcLength and clcBezier decide what is
 * read.
 */
#include "collector/SelectionWalk.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "collector/CollectorFlags.h"
#include "collector/ObjectColor.h"
#include "collector/OrderedSegments.h"
#include "host/IllustratorTLB.h"

namespace vexa::CollectorForm {

namespace {

using namespace Illustrator_TLB;
using IllustratorTLB::PointsToMm;

// Reads at most this many anchors ahead of the host: a broken host that reports a huge
// point count fails on its first missing point instead of on the allocation.
constexpr std::size_t kAnchorReserveLimit = 1 << 16;
// The same for the members of a compound path.
constexpr std::size_t kMemberReserveLimit = 1 << 12;

// The object behind a host handle; an empty handle is a failed host call.
template <class T>
std::shared_ptr<T> Checked(std::shared_ptr<T> object, const char* member) {
  if (!object) throw EHostError(std::string(member) + ": no object");
  return object;
}

// The last shape is the one being collected. The reference holds only until another shape is
// appended.
TOneShapeData& CurrentShape() {
  if (clD.Shape.empty()) throw std::logic_error("CollectorForm: no shape to add to");
  return clD.Shape.back();
}

// Keeps SbpCount equal to the list's size. A later append may move the subpaths, so the returned
// reference must not be kept across one.
TSbpData& AppendSubpath(TOneShapeData& shape) {
  TSbpData& sbp = shape.Sbp.emplace_back();
  shape.SbpCount = static_cast<std::int32_t>(shape.Sbp.size());
  return sbp;
}

// Bounds of an item in mm: left, right, bottom, top.
TBoundRect ItemBounds(IPageItem& item) {
  // Position is the upper left corner and y grows upwards, so the height is subtracted: a top of
  // 50 mm and a height of 20 mm put the bottom at 30.
  const TPoint position = item.Position();
  const double width = item.Width();
  const double height = item.Height();
  const double left = PointsToMm(position.x);
  const double top = PointsToMm(position.y);
  return {left, left + PointsToMm(width), top - PointsToMm(height), top};
}

// Anchors of a path. Each member is read through a fresh request for the path's point
// collection and the point, as the host's automation expects of a long-lived reader.
void ReadAnchors(IPageItem& path, TSbpData& sbp) {
  // A negative count from the host is treated as an empty path.
  const std::int32_t reported = Checked(path.PathPoints(), "PathPoints")->Count();
  const std::size_t count = static_cast<std::size_t>(std::max(reported, 0));
  sbp.Bezier.clear();
  // The extra place is for the repeated first anchor of a closed path. The limit bounds only the
  // reservation; longer paths still grow as they are read.
  sbp.Bezier.reserve(std::min(count + 1, kAnchorReserveLimit));
  for (std::size_t j = 0; j < count; ++j) {
    // The host counts its points from 1.
    const auto index = static_cast<std::int32_t>(j + 1);
    auto point = [&] { return Checked(Checked(path.PathPoints(), "PathPoints")->Item(index), "PathPoints.Item"); };
    const TPoint anchor = point()->Anchor();
    const TPoint left = point()->LeftDirection();
    const TPoint right = point()->RightDirection();
    TBezierNodeData node;
    node.Type_ = point()->PointType();
    node.x = PointsToMm(anchor.x);
    node.y = PointsToMm(anchor.y);
    node.plx = PointsToMm(left.x);
    node.ply = PointsToMm(left.y);
    node.prx = PointsToMm(right.x);
    node.pry = PointsToMm(right.y);
    sbp.Bezier.push_back(node);
  }
  // A closed path repeats its first anchor; a path without points stays without anchors.
  if (sbp.Closed && !sbp.Bezier.empty()) sbp.Bezier.push_back(sbp.Bezier.front());
  // Checked after the closing anchor is added, since that can tip the count over: 2147483647
  // reported points on a closed path make 2147483648 anchors.
  if (sbp.Bezier.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw EHostError("PathPoints: too many points");
  }
  sbp.BezierCount = static_cast<std::int32_t>(sbp.Bezier.size());
}

// One subpath from one host path.
void ReadPath(const THostItem& handle, TSbpData& sbp) {
  IPageItem& path = *Checked(handle, "PathItem");
  if (clcLength) sbp.Length = PointsToMm(path.Length());
  if (!clcBezier) return;
  // Closed has to be set before ReadAnchors, which consults it to decide whether to repeat the
  // first anchor.
  sbp.Closed = path.Closed();
  sbp.Evenodd = path.Evenodd();
  sbp.IsCurve = true;
  sbp.OriginalPath = handle;
  ReadAnchors(path, sbp);
}

// What every item that is no path adds.
void AddNotCurveItem(const THostItem& item) {
  // Fetching the shape first means a missing one raises before NotCurves is counted. The subpath
  // must be appended before procedure_AddDummy, which fills the shape's last subpath.
  TOneShapeData& shape = CurrentShape();
  ++clD.NotCurves;
  TSbpData& sbp = AppendSubpath(shape);
  if (clcLength) sbp.Length = 0;
  if (clcBezier) procedure_AddDummy(*Checked(item, "PageItem"));
}

// Any item but a group, by its page item type; other types add nothing.
void ReadLeafItem(const THostItem& item, std::int32_t type) {
  switch (type) {
    case aiPathItem: procedure_aiPathItem(item); break;
    case aiCompoundPathItem: procedure_aiCompoundPathItem(item); break;
    case aiGraphItem: procedure_aiGraphItem(item); break;
    case aiMeshItem: procedure_aiMeshItem(item); break;
    case aiPlacedItem: procedure_aiPlacedItem(item); break;
    case aiPluginItem: procedure_aiPluginItem(item); break;
    case aiRasterItem: procedure_aiRasterItem(item); break;
    case aiSymbolItem: procedure_aiSymbolItem(item); break;
    case aiTextFrame: procedure_aiTextFrame(item); break;
    case aiLegacyTextItem: procedure_aiLegacyTextItem(item); break;
    case aiNonNativeItem: procedure_aiNonNativeItem(item); break;
    default: break;
  }
}

void ReadItem(const THostItem& item) {
  const std::int32_t type = Checked(item, "PageItem")->PageItemType();
  if (type == aiGroupItem) {
    procedure_aiGroupItem(item);
  } else {
    ReadLeafItem(item, type);
  }
}

// Percentage of items finished before item i: for i = 3 of n = 8 it is 300 / 8 = 37. It stays
// below 100 even for the last item, and the lower bound of 1 avoids dividing by zero.
int ProgressPosition(std::size_t i, std::size_t n) {
  return static_cast<int>(i * 100 / std::max<std::size_t>(n, 1));
}

void ReadActiveArtboard(IDocument& document) {
  const std::shared_ptr<IArtboards> artboards = Checked(document.Artboards(), "Artboards");
  // The active index counts from 0 while Item counts from 1. The sum is made in 64 bits so that
  // the largest index is rejected below instead of overflowing.
  const std::int64_t number = std::int64_t{artboards->GetActiveArtboardIndex()} + 1;
  if (number > std::numeric_limits<std::int32_t>::max()) throw EHostError("Artboards: no active artboard");
  const TRect rect = Checked(artboards->Item(static_cast<std::int32_t>(number)), "Artboards.Item")->ArtboardRect();
  clD.PageSizeX = PointsToMm(rect.right - rect.left);
  clD.PageSizeY = PointsToMm(rect.top - rect.bottom);
  clD.PageOriginX = PointsToMm(rect.left);
  clD.PageOriginY = PointsToMm(rect.bottom);
}

void WalkSelection(IDocument& document, TCollectionReport& report) {
  const std::vector<THostItem> selection = document.Selection();
  // Starts from the empty box so that each item's bounds can be merged in by
  // procedure_AddBoundBox.
  clD.BoundBox = EmptyBoundRect();
  const std::size_t n = selection.size();
  clD.Shape.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    report.ItemProgress(ProgressPosition(i, n));
    // Appended before anything is read, because the procedures called below write to the last
    // shape.
    TOneShapeData& shape = clD.Shape.emplace_back();
    clD.count = static_cast<std::int32_t>(clD.Shape.size());
    shape.OriginalShape = selection[i];
    // Only a failure to read the bounds is tolerated, and it leaves clD.BoundBox ungrown too. An
    // exception from ReadItem ends the whole walk.
    try {
      procedure_AddBoundBox(*Checked(selection[i], "Selection"));
    } catch (const std::exception&) {
      // The shape keeps a box of zeros.
    }
    ReadItem(selection[i]);
  }
  // Runs last because the ordered counts are derived from each subpath's final BezierCount.
  if (clcBezier) BuildAllOrderedPointsAndSegments();
}

}  // namespace

// The old shapes are dropped before the host is contacted, so an early return or an exception
// leaves none of the previous run's behind.
void CollectDataProcedure(TCollectionReport& report) {
  clD.count = 0;
  clD.Shape.clear();
  clD.NotCurves = 0;

  const IllustratorTLB::cAI state = IllustratorTLB::CreateAI();
  if (state.ShapeCount < 1) {
    if (!clcSilent) report.NothingSelected();
    return;
  }

  const std::shared_ptr<IDocument> document =
      Checked(Checked(IllustratorTLB::ai, "Application")->ActiveDocument(), "ActiveDocument");
  clD.FileName = document->aiFS();
  ReadActiveArtboard(*document);

  // Only the walk is guarded: failures in getting the document or its artboard reach the caller,
  // whereas one during the walk discards all shapes, including those already complete.
  try {
    WalkSelection(*document, report);
  } catch (const std::exception&) {
    clD.count = 0;
    clD.Shape.clear();
  }
}

// Each path sets the shape's colour anew, so in a group of several plain paths the last one read
// decides it.
void procedure_aiPathItem(const THostItem& item) {
  TOneShapeData& shape = CurrentShape();
  shape.Color = GetObjcetColo(*Checked(item, "PathItem"));
  ReadPath(item, AppendSubpath(shape));
}

// Every member becomes its own subpath of the current shape, and the first member alone gives the
// colour. Without members, both the colour and the list stay as they were.
void procedure_aiCompoundPathItem(const THostItem& item) {
  TOneShapeData& shape = CurrentShape();
  const std::shared_ptr<IPathItems> members = Checked(Checked(item, "CompoundPathItem")->PathItems(), "PathItems");
  const std::int32_t m = members->Count();
  // Only a shape's first compound path sizes its list: one inside a group among many
  // would reallocate it for each.
  if (shape.Sbp.empty() && m > 0) shape.Sbp.reserve(std::min(static_cast<std::size_t>(m), kMemberReserveLimit));
  // A 64-bit counter can step past m even when m is the largest 32-bit value, so the loop ends.
  for (std::int64_t k = 1; k <= m; ++k) {
    const THostItem member = members->Item(static_cast<std::int32_t>(k));
    if (k == 1) shape.Color = GetObjcetColo(*Checked(member, "PathItems.Item"));
    ReadPath(member, AppendSubpath(shape));
  }
}

// Flattens nested groups depth first with an explicit stack, so deep nesting does not use up the
// call stack. Members are read in host order: a group of a, (b, c), d adds a, b, c, d to the
// current shape.
void procedure_aiGroupItem(const THostItem& item) {
  struct TOpenGroup {
    std::shared_ptr<IPageItems> members;
    std::int64_t count;
    std::int64_t next;  // 1-based index of the member to read next
  };
  std::vector<TOpenGroup> open;
  auto enter = [&open](IPageItem& group) {
    std::shared_ptr<IPageItems> members = group.PageItems();
    const std::int32_t m = Checked(members, "PageItems")->Count();
    // An empty group is never pushed and so adds nothing.
    if (m > 0) open.push_back({std::move(members), m, 1});
  };

  enter(*Checked(item, "GroupItem"));
  while (!open.empty()) {
    TOpenGroup& group = open.back();
    if (group.next > group.count) {
      open.pop_back();
      continue;
    }
    // The index advances before a subgroup is entered, so the parent resumes at the following
    // member once the subgroup is popped.
    const THostItem member = group.members->Item(static_cast<std::int32_t>(group.next++));
    const std::int32_t type = Checked(member, "PageItems.Item")->PageItemType();
    if (type == aiGroupItem) {
      enter(*member);  // may move `group`; it is not used again in this round
    } else {
      ReadLeafItem(member, type);
    }
  }
}

void procedure_aiGraphItem(const THostItem& item) { AddNotCurveItem(item); }
void procedure_aiMeshItem(const THostItem& item) { AddNotCurveItem(item); }
void procedure_aiPlacedItem(const THostItem& item) { AddNotCurveItem(item); }
void procedure_aiPluginItem(const THostItem& item) { AddNotCurveItem(item); }
void procedure_aiRasterItem(const THostItem& item) { AddNotCurveItem(item); }
void procedure_aiSymbolItem(const THostItem& item) { AddNotCurveItem(item); }
void procedure_aiTextFrame(const THostItem& item) { AddNotCurveItem(item); }
void procedure_aiLegacyTextItem(const THostItem& item) { AddNotCurveItem(item); }
void procedure_aiNonNativeItem(const THostItem& item) { AddNotCurveItem(item); }

// The bounds are read completely before anything is stored, so a failing host call changes neither
// the shape's box nor the overall one.
void procedure_AddBoundBox(IPageItem& item) {
  const TBoundRect box = ItemBounds(item);
  TOneShapeData& shape = CurrentShape();
  shape.BoundBox = box;
  GrowBoundRect(clD.BoundBox, box);
}

// Turns the last subpath into the item's bounding rectangle, standing in for an outline that is
// not read. The caller must have appended that subpath.
void procedure_AddDummy(IPageItem& item) {
  const TBoundRect box = ItemBounds(item);
  TOneShapeData& shape = CurrentShape();
  if (shape.Sbp.empty()) throw std::logic_error("CollectorForm: no subpath for the dummy rectangle");
  TSbpData& sbp = shape.Sbp.back();
  sbp.Closed = true;
  sbp.IsCurve = false;
  sbp.Evenodd = false;
  sbp.IsOutside = true;
  // Runs from the lower left corner through the lower right; the first corner is repeated at the
  // end, as ReadAnchors does for closed paths.
  const double corners[5][2] = {{box.Left, box.Bottom}, {box.Right, box.Bottom}, {box.Right, box.Top},
                                {box.Left, box.Top},    {box.Left, box.Bottom}};
  sbp.Bezier.assign(5, TBezierNodeData{});
  for (std::size_t i = 0; i < 5; ++i) {
    TBezierNodeData& node = sbp.Bezier[i];
    // Both control points sit on their anchor, which makes every side a straight segment.
    node.x = node.plx = node.prx = corners[i][0];
    node.y = node.ply = node.pry = corners[i][1];
    node.Type_ = 0;
  }
  sbp.BezierCount = 5;
}

}  // namespace vexa::CollectorForm
