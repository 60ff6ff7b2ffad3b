#include "host/document/PathItem.h"

#include <stdexcept>
#include <string>

#include "host/document/Collections.h"
#include "host/document/Errors.h"

namespace vexa::document {

using Illustrator_TLB::EHostError;

TAnchor CornerAnchor(TPoint at) { return {at, at, at, Illustrator_TLB::aiCorner}; }

TPathItem::TPathItem() : TStyledItem(Illustrator_TLB::aiPathItem) {}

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

void TPathItem::SetEvenOdd(bool evenOdd) { evenOdd_ = evenOdd; }

std::size_t TPathItem::SegmentCount() const {
  if (anchors_.empty()) return 0;
  return closed_ ? anchors_.size() : anchors_.size() - 1;
}

TCubic TPathItem::Segment(std::size_t index) const {
  if (index >= anchors_.size()) throw std::out_of_range("TPathItem::Segment: no segment " + std::to_string(index));
  const TAnchor from = anchors_[index];
  const TAnchor to = anchors_[(index + 1) % anchors_.size()];
  return {from.anchor, from.rightDirection, to.leftDirection, to.anchor};
}

double TPathItem::ExactLength() const {
  if (!length_) {
    double length = 0;
    for (std::size_t i = 0; i < SegmentCount(); ++i) length += ArcLength(Segment(i));
    length_ = length;
  }
  return *length_;
}

std::optional<TRect> TPathItem::OwnBounds() const {
  if (!boundsKnown_) {
    bounds_.reset();
    if (!anchors_.empty()) {
      TPoint first = anchors_.AnchorPoint(0);
      TRect box{first.x, first.y, first.x, first.y};
      for (std::size_t i = 0; i < SegmentCount(); ++i) box = Union(box, ExactBounds(Segment(i)));
      bounds_ = box;
    }
    boundsKnown_ = true;
  }
  return bounds_;
}

void TPathItem::TransformOwn(const TAffine& map) {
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
