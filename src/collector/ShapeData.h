// The collected selection: one store, clD, of shapes with their subpaths, Bezier anchors,
// segments, flattened polylines, boxes, lengths and colours.
//
// Lengths and coordinates are millimetres in the host document's frame (y grows upward);
// only the integer copies are in units of 1/10000 mm. Every field starts at zero, as the
// store's arrays are zero-filled when they grow. Which pass fills what:
//
//   any collection          count, Shape (SbpCount, Sbp, OriginalShape, host BoundBox,
//                           Color), FileName, NotCurves, page fields, clD.BoundBox
//   ... with lengths        also every subpath's Length
//   ... with Bezier data    also Closed, Evenodd, IsCurve, OriginalPath, Bezier,
//                           BezierORDERED, Segment and their counts; dummy rectangles
//   flattening pass         BezierINT, Node, subpath BoundBox, IsOutside; shape BoundBox
//                           and Length; clD.BoundBox
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vexa::Illustrator_TLB {
class IPageItem;
}  // namespace vexa::Illustrator_TLB

namespace vexa::CollectorForm {

// A reference to a host item, kept until the next collection (tools change the host
// through it).
using THostItem = std::shared_ptr<Illustrator_TLB::IPageItem>;

// A display colour as red + green * 256 + blue * 65536, the layout the window layer's
// colours share, so a tool hands it to a canvas as it is.
using TColor = std::int32_t;

// Grid units per millimetre: the integer copies and the flattening work on 1/10000 mm.
inline constexpr double kGridPerMm = 10000;

// A box; Top >= Bottom when it holds anything.
struct TBoundRect {
  double Left = 0;
  double Right = 0;
  double Bottom = 0;
  double Top = 0;
  friend bool operator==(const TBoundRect&, const TBoundRect&) = default;
};

// The box that holds nothing: Left and Bottom the largest double, Right and Top its
// negative, so that growing it by anything gives that thing's box.
TBoundRect EmptyBoundRect();
// Grows `box` to hold the point: minimum for Left and Bottom, maximum for Right and Top.
inline void GrowBoundRect(TBoundRect& box, double x, double y) {
  box.Left = std::min(box.Left, x);
  box.Right = std::max(box.Right, x);
  box.Bottom = std::min(box.Bottom, y);
  box.Top = std::max(box.Top, y);
}
// Grows `box` to hold `other`; an empty `other` changes nothing.
inline void GrowBoundRect(TBoundRect& box, const TBoundRect& other) {
  box.Left = std::min(box.Left, other.Left);
  box.Right = std::max(box.Right, other.Right);
  box.Bottom = std::min(box.Bottom, other.Bottom);
  box.Top = std::max(box.Top, other.Top);
}

// One anchor of a Bezier path with its two direction points.
struct TBezierNodeData {
  double x = 0, y = 0;      // anchor
  double plx = 0, ply = 0;  // left direction: control point of the segment arriving here
  double prx = 0, pry = 0;  // right direction: control point of the segment leaving here
  std::int32_t Type_ = 0;   // the host's point type (1 smooth, 2 corner); 0 for dummy corners
};

// TBezierNodeData on the integer grid: each coordinate times 10000, truncated toward zero.
struct TBezierINTNodeData {
  std::int32_t x = 0, y = 0;
  std::int32_t plx = 0, ply = 0;
  std::int32_t prx = 0, pry = 0;
  std::int32_t Type_ = 0;
};

// One cubic segment.
struct TSegmentData {
  double StartNodePositionX = 0;
  double StartNodePositionY = 0;
  double EndNodePositionX = 0;
  double EndNodePositionY = 0;
  double StartingControlPointX = 0;
  double StartingControlPointY = 0;
  double EndingControlPointX = 0;
  double EndingControlPointY = 0;
  std::int16_t Type_ = 0;  // always 0
};

// Walks a read-only sequence whose operator[] hands out records by value, so that a
// `for (const T& record : sequence)` loop binds to each record in turn.
template <class Sequence>
class TRecordIterator {
 public:
  using value_type = typename Sequence::value_type;
  using difference_type = std::ptrdiff_t;

  TRecordIterator() = default;
  TRecordIterator(const Sequence& sequence, std::size_t index) : sequence_(&sequence), index_(index) {}

  value_type operator*() const { return (*sequence_)[index_]; }
  TRecordIterator& operator++() {
    ++index_;
    return *this;
  }
  TRecordIterator operator++(int) {
    TRecordIterator before = *this;
    ++index_;
    return before;
  }
  friend bool operator==(const TRecordIterator&, const TRecordIterator&) = default;

 private:
  const Sequence* sequence_ = nullptr;
  std::size_t index_ = 0;
};

struct TSbpData;

// Records that the ordered points and the segments of a subpath make of its anchors,
// computed when read: a large selection has three ordered points per anchor, and stored
// records would mostly hold zeros. They read the anchors of the subpath they belong to
// (a copy of the subpath reads its own) as they are now, as many as there were when they
// were built and are still there.
template <class Record>
class TAnchorRecords {
 public:
  using value_type = Record;
  using const_iterator = TRecordIterator<TAnchorRecords>;

  explicit TAnchorRecords(const std::vector<TBezierNodeData>& anchors) : anchors_(&anchors) {}

  std::size_t size() const;
  bool empty() const { return size() == 0; }
  // Record `index` < size().
  Record operator[](std::size_t index) const;
  const_iterator begin() const { return {*this, 0}; }
  const_iterator end() const { return {*this, size()}; }

 private:
  friend struct TSbpData;
  friend void BuildOrderedPointsAndSegments(TSbpData& sbp);

  const std::vector<TBezierNodeData>* anchors_;
  std::size_t builtAnchors_ = 0;  // anchors when the records were built
};

// BezierORDERED: anchor, out-control, in-control, anchor, ...: (n - 1) * 3 + 1 records for
// n anchors, with only x and y set.
using TOrderedPoints = TAnchorRecords<TBezierNodeData>;
// Segment: one cubic per pair of neighbouring anchors; a straight segment (each control
// point on its own anchor) has both control points at the chord's middle.
using TSegments = TAnchorRecords<TSegmentData>;

template <>
std::size_t TOrderedPoints::size() const;
template <>
TBezierNodeData TOrderedPoints::operator[](std::size_t index) const;
template <>
std::size_t TSegments::size() const;
template <>
TSegmentData TSegments::operator[](std::size_t index) const;

// BezierINT: the integer copy of the anchors, computed when read (each coordinate on the
// grid as the flattening pass puts it there). The pass makes it when every coordinate of
// the subpath fits the grid; it reads the anchors of the subpath it belongs to, as many
// as there were then and are still there.
class TIntegerCopy {
 public:
  using value_type = TBezierINTNodeData;
  using const_iterator = TRecordIterator<TIntegerCopy>;

  explicit TIntegerCopy(const std::vector<TBezierNodeData>& anchors) : anchors_(&anchors) {}

  std::size_t size() const { return std::min(anchors_->size(), madeAnchors_); }
  bool empty() const { return size() == 0; }
  // Record `index` < size(); a coordinate that no longer fits the grid reads as 0.
  TBezierINTNodeData operator[](std::size_t index) const;
  const_iterator begin() const { return {*this, 0}; }
  const_iterator end() const { return {*this, size()}; }
  // Where the copy is read from (the anchors).
  const void* data() const { return anchors_->data(); }

 private:
  friend struct TSbpData;
  friend bool MakeIntegerCopy(TSbpData& sbp);

  const std::vector<TBezierNodeData>* anchors_;
  std::size_t madeAnchors_ = 0;
};

// One vertex of a flattened polyline.
struct TNodeData {
  double X = 0;
  double Y = 0;
};

// A point of the grid.
struct TIntPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  friend bool operator==(const TIntPoint&, const TIntPoint&) = default;
};

// A flattened polyline. The flattening pass leaves its grid points, and a node is its grid
// point divided by 10000, computed when read: half the size of two doubles, the same
// values. Nodes assigned as millimetres are kept as they are.
class TNodes {
 public:
  using value_type = TNodeData;
  using const_iterator = TRecordIterator<TNodes>;

  TNodes() = default;
  TNodes(std::vector<TNodeData> nodes) : given_(std::move(nodes)) {}
  TNodes& operator=(std::vector<TNodeData> nodes) {
    grid_.clear();
    given_ = std::move(nodes);
    return *this;
  }

  // Replaces the nodes by these grid points, in the storage the last ones used when it is
  // large enough.
  void AssignGrid(const TIntPoint* points, std::size_t count) {
    given_.clear();
    grid_.assign(points, points + count);
  }
  void clear() {
    grid_.clear();
    given_.clear();
  }

  std::size_t size() const { return given_.empty() ? grid_.size() : given_.size(); }
  bool empty() const { return size() == 0; }
  // Node `index` < size().
  TNodeData operator[](std::size_t index) const {
    if (!given_.empty()) return given_[index];
    return {grid_[index].X / kGridPerMm, grid_[index].Y / kGridPerMm};
  }
  const_iterator begin() const { return {*this, 0}; }
  const_iterator end() const { return {*this, size()}; }
  // Where the nodes are held (a repeated pass reuses it).
  const void* data() const { return given_.empty() ? static_cast<const void*>(grid_.data()) : given_.data(); }
  // The grid points the flattening pass left; empty for nodes assigned as millimetres.
  const std::vector<TIntPoint>& Grid() const { return grid_; }

 private:
  std::vector<TIntPoint> grid_;
  std::vector<TNodeData> given_;
};

// The fields of one subpath (TSbpData), copied as they are.
struct TSbpFields {
  std::uint16_t Attr = 0;  // set by no pass
  double Length = 0;       // as the host reports it; 0 for dummies
  bool Closed = false;     // true for dummies
  bool Evenodd = false;    // the host's even-odd fill rule flag
  bool IsCurve = false;    // real path (true) or dummy rectangle (false)
  THostItem OriginalPath;  // the host path (real paths only)
  bool IsOutside = false;  // outer contour (true) or hole (false); dummies start true
  std::int32_t BezierCount = 0;
  std::vector<TBezierNodeData> Bezier;  // anchors in host order; closed: the first again at the end
  std::int32_t BezierINTCount = 0;
  TIntegerCopy BezierINT{Bezier};  // integer copy of Bezier
  std::int32_t BezierORDEREDCount = 0;
  // Anchor, out-control, in-control, anchor, ...: (BezierCount - 1) * 3 + 1 points; only
  // x and y are set.
  TOrderedPoints BezierORDERED{Bezier};
  std::int32_t SegmentCount = 0;
  TSegments Segment{Bezier};  // one per pair of neighbouring anchors
  std::int32_t NodeCount = 0;
  // Flattened polyline from the first anchor to the last (closed: the first again).
  TNodes Node;
  TBoundRect BoundBox;  // box of Node
};

// One subpath: one host path item, or the dummy rectangle of an item that is no path. A
// copy's ordered points and segments read the copy's own anchors.
struct TSbpData : TSbpFields {
  TSbpData() = default;
  TSbpData(const TSbpData& other) : TSbpFields(other) { ReadOwnAnchors(); }
  TSbpData(TSbpData&& other) noexcept : TSbpFields(std::move(other)) { ReadOwnAnchors(); }
  TSbpData& operator=(const TSbpData& other) {
    TSbpFields::operator=(other);
    ReadOwnAnchors();
    return *this;
  }
  TSbpData& operator=(TSbpData&& other) noexcept {
    TSbpFields::operator=(std::move(other));
    ReadOwnAnchors();
    return *this;
  }
  ~TSbpData() = default;

 private:
  void ReadOwnAnchors() {
    BezierORDERED.anchors_ = Segment.anchors_ = &Bezier;
    BezierINT.anchors_ = &Bezier;
  }
};

// One selected top-level item; a group and everything inside it is one shape.
struct TOneShapeData {
  std::int32_t SbpCount = 0;
  std::vector<TSbpData> Sbp;  // in collection order
  THostItem OriginalShape;    // the selected host item
  // After collection the host's box of the item; after the flattening pass the box of
  // all subpaths' nodes.
  TBoundRect BoundBox;
  double Length = 0;           // sum of the subpaths' Length (flattening pass only)
  TColor Color = 0;            // display colour (low byte red); 0 when none is found
};

// The whole collected selection.
struct TShapeData {
  std::int32_t count = 0;
  std::vector<TOneShapeData> Shape;  // in selection order
  std::string FileName;              // the active document's file path
  // Items met at any group depth that are no paths, compound paths or groups (graph,
  // mesh, placed, plug-in, raster, symbol, text frame, legacy text, non-native).
  std::int32_t NotCurves = 0;
  double PageSizeX = 0;  // width and height of the active artboard
  double PageSizeY = 0;
  double PageOriginX = 0;  // its left and bottom edge
  double PageOriginY = 0;
  TBoundRect BoundBox;  // union of all shapes' boxes
};

// The store: one for the whole library, emptied and refilled by every collection.
extern TShapeData clD;

}  // namespace vexa::CollectorForm
