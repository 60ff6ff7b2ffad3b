// Paths: anchors with their direction points, open or closed.
//
// Segment k runs from anchor k (leaving along its right direction) to anchor k + 1
// (arriving along its left direction); a closed path has one more segment, from the last
// anchor back to the first. Bounds and length are exact and computed on demand, then kept
// until the geometry changes.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "host/document/AnchorList.h"
#include "host/document/Bezier.h"
#include "host/document/Collections.h"
#include "host/document/StyledItem.h"

namespace vexa::document {

// A corner at `at` with both direction points on it.
TAnchor CornerAnchor(TPoint at);

class TPathItem : public TStyledItem {
 public:
  // No anchors, open, non-zero fill rule, the host's style for new paths. Create it with
  // std::make_shared (or NewPath): the host hands out shared handles to it.
  TPathItem();

  const TAnchorList& Anchors() const { return anchors_; }
  // Raises EHostError for a coordinate that is not finite or a point type other than
  // aiSmooth and aiCorner.
  void SetAnchors(std::vector<TAnchor> anchors);
  bool IsClosed() const;
  void SetClosed(bool closed);
  bool IsEvenOdd() const;
  void SetEvenOdd(bool evenOdd);

  std::size_t SegmentCount() const;
  // Segment `index`, which must be below SegmentCount().
  TCubic Segment(std::size_t index) const;
  // The arc length of all segments, to a relative error below 1e-9.
  double ExactLength() const;

  // The host's path members.
  std::shared_ptr<Illustrator_TLB::IPathPoints> PathPoints() override;
  double Length() override;
  bool Closed() override;
  bool Evenodd() override;
  // Raises EHostError for a coordinate that is not finite.
  void SetEntirePath(const std::vector<TPoint>& points) override;

 protected:
  std::optional<TRect> OwnBounds() const override;
  void TransformOwn(const TAffine& map) override;
  std::shared_ptr<TItem> CloneOwn() const override;

 private:
  void ForgetMeasures();

  TAnchorList anchors_;
  bool closed_ = false;
  bool evenOdd_ = false;
  mutable bool boundsKnown_ = false;
  mutable std::optional<TRect> bounds_;
  mutable std::optional<double> length_;
  TPathPoints points_{*this};
};

// A path read from somewhere (no change recorded).
std::shared_ptr<TPathItem> NewPath(std::vector<TAnchor> anchors, bool closed,
                                   const TStyle& style = {});

}  // namespace vexa::document
