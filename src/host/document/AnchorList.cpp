#include "host/document/AnchorList.h"

#include <bit>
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
  if (pointCount > (std::uint32_t{0xFFFFFFFF} >> kFlagBits)) throw std::length_error("TAnchorList: too many points");
  words_.reserve(anchors.size());
  points_.reserve(pointCount);
  for (const TAnchor& a : anchors) {
    std::uint32_t word = static_cast<std::uint32_t>(points_.size()) << kFlagBits;
    points_.push_back(a.anchor);
    if (!SameBits(a.leftDirection, a.anchor)) {
      word |= kLeftHeld;
      points_.push_back(a.leftDirection);
    }
    if (!SameBits(a.rightDirection, a.anchor)) {
      word |= kRightHeld;
      points_.push_back(a.rightDirection);
    }
    if (a.pointType == Illustrator_TLB::aiSmooth) word |= kSmooth;
    words_.push_back(word);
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
