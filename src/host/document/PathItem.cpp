/*
 * Holds a path as a list of anchors plus two flags and derives segments, length and bounds from
 * them. Whatever replaces the anchors or the closed flag drops the cached measures afterwards, and
 * the const getters compute them again on the next request. The members that call CheckAlive are
 * the host's entry points; the plain setters serve callers that build or transform a path without
 * recording a change, while SetEntirePath records one.
 */
#include "host/document/PathItem.h"

#include <stdexcept>
#include <string>

#include "host/document/Collections.h"
#include "host/document/Errors.h"

namespace vexa::document {

using Illustrator_TLB::EHostError;

TAnchor CornerAnchor(TPoint at) { return {at, at, at, Illustrator_TLB::aiCorner}; }

TPathItem::TPathItem() : TStyledItem(Illustrator_TLB::aiPathItem) {}

// The whole list is checked before anchors_ is assigned, so a refused anchor leaves the path as it
// was.
void TPathItem::SetAnchors(std::vector<TAnchor> anchors) {
  for (const TAnchor& a : anchors) {
    for (TPoint p : {a.anchor, a.leftDirection, a.rightDirection}) {
      RequireFinite("PathPoints", p.x);
      RequireFinite("PathPoints", p.y);
    }
    if (a.pointType != Illustrator_TLB::aiSmooth && a.pointType != Illustrator_TLB::aiCorner) {
      throw EHostError("PointType: " + std::to_string(a.pointType) + " is no point type");
    }
  }
  anchors_ = TAnchorList(anchors);
  ForgetMeasures();
}

bool TPathItem::IsClosed() const { return closed_; }

void TPathItem::SetClosed(bool closed) {
  closed_ = closed;
  ForgetMeasures();
}

bool TPathItem::IsEvenOdd() const { return evenOdd_; }

// The fill rule affects neither length nor bounds, so the cached measures stay.
void TPathItem::SetEvenOdd(bool evenOdd) { evenOdd_ = evenOdd; }

// The empty test keeps size() - 1 from wrapping round to a huge count. A single anchor gives no
// segment when open and one, back to itself, when closed.
std::size_t TPathItem::SegmentCount() const {
  if (anchors_.empty()) return 0;
  return closed_ ? anchors_.size() : anchors_.size() - 1;
}

namespace {

TCubic SegmentBetween(const TAnchor& from, const TAnchor& to) {
  return {from.anchor, from.rightDirection, to.leftDirection, to.anchor};
}

}  // namespace

TCubic TPathItem::Segment(std::size_t index) const {
  if (index >= anchors_.size()) throw std::out_of_range("TPathItem::Segment: no segment " + std::to_string(index));
  // The modulo makes the closing segment: with 4 anchors, segment 3 runs from anchor 3 to anchor
  // 0. An empty path has already thrown, so the divisor is not zero.
  return SegmentBetween(anchors_[index], anchors_[(index + 1) % anchors_.size()]);
}

double TPathItem::ExactLength() const {
  if (!length_) {
    double length = 0;
    anchors_.ForEachSegment(closed_, [&](const TAnchor& from, const TAnchor& to) {
      length += ArcLength(SegmentBetween(from, to));
    });
    length_ = length;
  }
  return *length_;
}

std::optional<TRect> TPathItem::OwnBounds() const {
  // A flag apart from bounds_ is needed because an empty bounds_ is also the valid answer for a
  // path without anchors.
  if (!boundsKnown_) {
    bounds_.reset();
    if (!anchors_.empty()) {
      TPoint first = anchors_.AnchorPoint(0);
      // Starting from the first anchor gives a lone open anchor a box of no size instead of no
      // box.
      TRect box{first.x, first.y, first.x, first.y};
      anchors_.ForEachSegment(closed_, [&](const TAnchor& from, const TAnchor& to) {
        box = Union(box, ExactBounds(SegmentBetween(from, to)));
      });
      bounds_ = box;
    }
    boundsKnown_ = true;
  }
  return bounds_;
}

void TPathItem::TransformOwn(const TAffine& map) {
  // Mapping the direction points along with the anchors is enough: an affine map of a cubic's
  // control points gives the mapped cubic.
  std::vector<TAnchor> anchors = anchors_;
  for (TAnchor& a : anchors) {
    a.anchor = Apply(map, a.anchor);
    a.leftDirection = Apply(map, a.leftDirection);
    a.rightDirection = Apply(map, a.rightDirection);
  }
  anchors_ = TAnchorList(anchors);
  ForgetMeasures();
}

std::shared_ptr<TItem> TPathItem::CloneOwn() const {
  auto copy = std::make_shared<TPathItem>();
  copy->CopyBaseFrom(*this);
  // Style() is the shown style, so a clone of a compound path's member takes the compound's style.
  // The measures are not copied; the clone computes its own.
  copy->SetStyle(Style());
  copy->anchors_ = anchors_;
  copy->closed_ = closed_;
  copy->evenOdd_ = evenOdd_;
  return copy;
}

void TPathItem::ForgetMeasures() {
  boundsKnown_ = false;
  bounds_.reset();
  length_.reset();
}

std::shared_ptr<Illustrator_TLB::IPathPoints> TPathItem::PathPoints() {
  CheckAlive("PathPoints");
  // The returned pointer shares ownership of the path while pointing at its points_ member, so a
  // caller holding the points keeps the path alive.
  return {shared_from_this(), &points_};
}

double TPathItem::Length() {
  CheckAlive("Length");
  return ExactLength();
}

bool TPathItem::Closed() {
  CheckAlive("Closed");
  return closed_;
}

bool TPathItem::Evenodd() {
  CheckAlive("Evenodd");
  return evenOdd_;
}

void TPathItem::SetEntirePath(const std::vector<TPoint>& points) {
  CheckAlive("SetEntirePath");
  std::vector<TAnchor> anchors;
  anchors.reserve(points.size());
  for (TPoint p : points) {
    RequireFinite("SetEntirePath", p.x);
    RequireFinite("SetEntirePath", p.y);
    anchors.push_back(CornerAnchor(p));
  }
  // Reached once all points have passed, so a refused one changes nothing. The closed flag is
  // kept.
  anchors_ = TAnchorList(anchors);
  ForgetMeasures();
  MutableChanges().geometryReplaced = true;
}

std::shared_ptr<TPathItem> NewPath(std::vector<TAnchor> anchors, bool closed, const TStyle& style) {
  auto path = std::make_shared<TPathItem>();
  path->SetAnchors(std::move(anchors));
  path->SetClosed(closed);
  path->SetStyle(style);
  return path;
}

}  // namespace vexa::document
