/*
 * Packs anchors into flags, points and block starts, and unpacks them again. The constructor
 * counts the points, reserves exactly, then fills the three arrays in step. The conversion and the
 * comparison rebuild anchors through the index operator, which relies on the layout written here.
 */
#include "host/document/AnchorList.h"

#include <bit>
#include <limits>
#include <stdexcept>

namespace vexa::document {

namespace {

// Equal bit for bit: a direction point that reads back from its anchor must be the very
// value that was given (0 and -0 compare equal but print differently).
bool SameBits(TPoint a, TPoint b) {
  return std::bit_cast<std::uint64_t>(a.x) == std::bit_cast<std::uint64_t>(b.x) &&
         std::bit_cast<std::uint64_t>(a.y) == std::bit_cast<std::uint64_t>(b.y);
}

}  // namespace

TAnchorList::TAnchorList(const std::vector<TAnchor>& anchors) {
  std::size_t pointCount = 0;
  for (const TAnchor& a : anchors) {
    pointCount += 1 + !SameBits(a.leftDirection, a.anchor) + !SameBits(a.rightDirection, a.anchor);
  }
  // Block starts are 32-bit places in points_, so the total must fit before any is stored.
  if (pointCount > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("TAnchorList: too many points");
  flags_.reserve(anchors.size());
  // Rounds up to whole blocks: 5 anchors need (5 + 3) >> 2 = 2.
  blockStarts_.reserve((anchors.size() + kBlockMask) >> kBlockShift);
  points_.reserve(pointCount);
  for (const TAnchor& a : anchors) {
    // Must precede the pushes below, so that it records where this anchor's own point goes.
    if ((flags_.size() & kBlockMask) == 0) blockStarts_.push_back(static_cast<std::uint32_t>(points_.size()));
    std::uint8_t flags = a.pointType == Illustrator_TLB::aiSmooth ? kSmooth : 0;
    points_.push_back(a.anchor);
    // Left goes before right, the order in which At reads them back.
    if (!SameBits(a.leftDirection, a.anchor)) {
      flags |= kLeftHeld;
      points_.push_back(a.leftDirection);
    }
    if (!SameBits(a.rightDirection, a.anchor)) {
      flags |= kRightHeld;
      points_.push_back(a.rightDirection);
    }
    flags_.push_back(flags);
  }
}

TAnchorList::operator std::vector<TAnchor>() const {
  std::vector<TAnchor> anchors;
  anchors.reserve(size());
  for (std::size_t i = 0; i < size(); ++i) anchors.push_back((*this)[i]);
  return anchors;
}

bool operator==(const TAnchorList& list, const std::vector<TAnchor>& anchors) {
  if (list.size() != anchors.size()) return false;
  for (std::size_t i = 0; i < anchors.size(); ++i) {
    if (!(list[i] == anchors[i])) return false;
  }
  return true;
}

}  // namespace vexa::document
