// The reader of `use`: the bounds of what it shows, its target read at the use's x and
// y (a symbol fitted into the use's width and height).
#pragma once

#include <optional>
#include <vector>

#include "host/svg/ContentWalk.h"
#include "host/svg/ElementIds.h"
#include "host/svg/ElementValues.h"

namespace vexa::svg {

class UseReader {
 public:
  UseReader(ElementsById elements, ElementValues values, ContentWalk walk)
      : elements_(elements), values_(values), walk_(std::move(walk)) {}

  // The bounds of what `use` shows drawn under `ctm`; an empty box at its position when
  // it shows nothing, refers to nothing, to itself or an element that contains it, or
  // lies past kMaxUseDepth. Empty when that position is not finite.
  std::optional<document::TRect> Bounds(const XmlElement& use, const Viewport& viewport,
                                        const ComputedStyle& style, const Transform& ctm);

 private:
  ElementsById elements_;
  ElementValues values_;
  ContentWalk walk_;
  std::vector<ElementHandle> chain_;  // the targets of the uses being read, outermost first
};

}  // namespace vexa::svg
