// A path's anchors held compactly: each anchor keeps only the direction points that lie
// off it, so a corner of straight segments holds one point instead of three. Values read
// back exactly as they were given (bit for bit, so -0 stays -0).
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "host/document/Bezier.h"
#include "host/Illustrator_TLB.h"

namespace vexa::document {

struct TAnchor {
  TPoint anchor;
  TPoint leftDirection;   // control point of the segment that arrives here
  TPoint rightDirection;  // control point of the segment that leaves here
  std::int32_t pointType = Illustrator_TLB::aiCorner;
  friend bool operator==(const TAnchor&, const TAnchor&) = default;
};

// A read-only sequence of anchors handed out by value.
class TAnchorList {
 public:
  using value_type = TAnchor;

  class const_iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = TAnchor;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = TAnchor;

    const_iterator() = default;
    const_iterator(const TAnchorList& list, std::size_t index) : list_(&list), index_(index) {}
    TAnchor operator*() const { return (*list_)[index_]; }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++index_;
      return before;
    }
    friend bool operator==(const const_iterator&, const const_iterator&) = default;

   private:
    const TAnchorList* list_ = nullptr;
    std::size_t index_ = 0;
  };

  TAnchorList() = default;
  // Each point type must be aiSmooth or aiCorner (the path checks). Raises std::length_error
  // for more points than the list can address.
  explicit TAnchorList(const std::vector<TAnchor>& anchors);

  std::size_t size() const { return flags_.size(); }
  bool empty() const { return flags_.empty(); }
  // Anchor `index` < size().
  TAnchor operator[](std::size_t index) const { return At(index, Start(index)); }
  // Calls visit(from, to) for every segment in order: anchor k to anchor k + 1, then for a
  // closed path the last anchor back to the first. Each anchor is read once.
  template <class Visit>
  void ForEachSegment(bool closed, Visit visit) const {
    if (empty()) return;
    const TAnchor first = At(0, 0);
    TAnchor from = first;
    std::size_t start = 0;
    for (std::size_t k = 1; k < size(); ++k) {
      start += PointsOf(flags_[k - 1]);
      const TAnchor to = At(k, start);
      visit(from, to);
      from = to;
    }
    if (closed) visit(from, first);
  }
  // One field of anchor `index` < size(), without reading the others.
  TPoint AnchorPoint(std::size_t index) const { return points_[Start(index)]; }
  TPoint LeftDirection(std::size_t index) const { return points_[Start(index) + (flags_[index] & kLeftHeld)]; }
  TPoint RightDirection(std::size_t index) const {
    const std::uint8_t flags = flags_[index];
    return points_[Start(index) + ((flags & kRightHeld) ? 1 + (flags & kLeftHeld) : 0)];
  }
  std::int32_t PointType(std::size_t index) const { return TypeOf(flags_[index]); }
  TAnchor front() const { return (*this)[0]; }
  TAnchor back() const { return (*this)[size() - 1]; }
  const_iterator begin() const { return {*this, 0}; }
  const_iterator end() const { return {*this, size()}; }

  operator std::vector<TAnchor>() const;
  friend bool operator==(const TAnchorList& list, const std::vector<TAnchor>& anchors);
  friend bool operator==(const TAnchorList&, const TAnchorList&) = default;

 private:
  static constexpr std::uint8_t kLeftHeld = 1;   // the left direction lies off the anchor
  static constexpr std::uint8_t kRightHeld = 2;  // the right direction lies off the anchor
  static constexpr std::uint8_t kSmooth = 4;
  // A held left direction is the point right after the anchor's.
  static_assert(kLeftHeld == 1);
  // Anchors per block: an anchor's points are found from its block's start in at most
  // this many steps.
  static constexpr unsigned kBlockShift = 2;
  static constexpr std::size_t kBlockMask = (std::size_t{1} << kBlockShift) - 1;

  static std::size_t PointsOf(std::uint8_t flags) { return 1 + (flags & kLeftHeld) + ((flags & kRightHeld) >> 1); }
  static std::int32_t TypeOf(std::uint8_t flags) {
    return (flags & kSmooth) ? Illustrator_TLB::aiSmooth : Illustrator_TLB::aiCorner;
  }
  // Anchor `index`, whose anchor point is points_[start].
  TAnchor At(std::size_t index, std::size_t start) const {
    const TPoint* p = &points_[start];
    const std::uint8_t flags = flags_[index];
    TAnchor a{p[0], p[0], p[0], TypeOf(flags)};
    if (flags & kLeftHeld) a.leftDirection = *++p;
    if (flags & kRightHeld) a.rightDirection = *++p;
    return a;
  }
  // The place of anchor `index`'s anchor point in points_.
  std::size_t Start(std::size_t index) const {
    std::size_t start = blockStarts_[index >> kBlockShift];
    for (std::size_t k = index & ~kBlockMask; k < index; ++k) start += PointsOf(flags_[k]);
    return start;
  }

  // Per anchor the flags; per block of anchors the place of the first one's anchor point
  // in points_. Each anchor's held direction points follow its anchor point, left first.
  std::vector<std::uint8_t> flags_;
  std::vector<std::uint32_t> blockStarts_;
  std::vector<TPoint> points_;
};

}  // namespace vexa::document
