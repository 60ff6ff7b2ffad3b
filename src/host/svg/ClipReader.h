// The reader of clipping masks: an item whose clip-path names a clipPath is clipped to
// the bounds of what that clipPath draws (see SvgReader.h). Clips are read once the walk
// is done, when every element a clip path uses has been seen.
#pragma once

#include <memory>
#include <vector>

#include "host/svg/ContentWalk.h"
#include "host/svg/ElementIds.h"
#include "host/svg/ElementValues.h"
#include "host/svg/ReadBudget.h"

namespace vexa::svg {

class ClipReader {
 public:
  ClipReader(const XmlDocument& xml, ElementsById elements, ElementValues values, ReadBudget& budget,
             ContentWalk walk)
      : xml_(xml), elements_(elements), values_(values), budget_(budget), walk_(std::move(walk)) {}

  // Notes the clipPath that clips a document item, when the element's clip-path names
  // one; a reference to anything else clips nothing. `space` is the element's user
  // space (with its own transform) to document points, `style` its computed style.
  void Note(const XmlElement& element, const std::shared_ptr<document::TItem>& item, const Transform& space,
            const ComputedStyle& style, const Viewport& viewport);
  // Clips every noted item, until the document is past its limits.
  void ReadAll();

 private:
  struct Pending {
    std::shared_ptr<document::TItem> item;
    ElementHandle clipPath = 0;
    Transform space;
    ComputedStyle style;
    Viewport viewport;
  };

  void Read(const Pending& pending);

  const XmlDocument& xml_;
  ElementsById elements_;
  ElementValues values_;
  ReadBudget& budget_;
  ContentWalk walk_;
  std::vector<Pending> pending_;
};

}  // namespace vexa::svg
