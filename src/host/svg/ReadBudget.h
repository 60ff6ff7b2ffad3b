// The work the reader may do on a file, and what it has used of it: items and anchors of
// the document, and the elements and anchors read for the bounds of `use` and clip
// content (SvgReader.h says what happens past each limit).
#pragma once

#include <cstddef>
#include <string>

namespace vexa::svg {

inline constexpr std::size_t kMaxItems = 1'000'000;
inline constexpr std::size_t kMaxAnchors = 5'000'000;
// Inkscape chains a clone of a clone for every copy (a ring of twelve stars is eleven
// deep); the total work stays bounded by kMaxUseElements, the depth bounds the stack.
inline constexpr int kMaxUseDepth = 32;
inline constexpr std::size_t kMaxUseElements = 100'000;
inline constexpr std::size_t kMaxUseAnchors = 2'000'000;

class ReadBudget {
 public:
  // Counts an item of the document; false once there are more than kMaxItems.
  bool TakeItem();
  // Counts a subpath's anchors: the document's (`record`) against kMaxAnchors, else
  // against kMaxUseAnchors, whose overrun spends all that is left for use content.
  // False when the anchors are past their limit.
  bool TakeAnchors(std::size_t anchors, bool record);
  // Counts an element read for bounds; false once kMaxUseElements are spent.
  bool TakeUseElement();
  // How often use content was refused for the limits, so far.
  std::size_t UseRefusals() const { return useRefusals_; }

  // Whether reading for bounds has run out: what it reads no longer counts.
  bool UseContentSpent() const { return useElements_ == 0; }
  // Whether the document is past kMaxItems or kMaxAnchors; the file is then refused.
  bool Exceeded() const { return exceeded_; }
  // One line on the limit the document is past.
  std::string ExceededMessage() const;

 private:
  std::size_t items_ = 0;
  std::size_t anchors_ = 0;
  bool exceeded_ = false;
  std::size_t useElements_ = kMaxUseElements;
  std::size_t useAnchors_ = kMaxUseAnchors;
  std::size_t useRefusals_ = 0;
};

}  // namespace vexa::svg
