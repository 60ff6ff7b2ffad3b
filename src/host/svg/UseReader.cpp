#include "host/svg/UseReader.h"

#include <algorithm>

#include "host/document/GroupItem.h"
#include "host/svg/ReadBudget.h"

namespace vexa::svg {

std::optional<document::TRect> UseReader::Bounds(const XmlElement& use, const Viewport& viewport,
                                                 const ComputedStyle& style, const Transform& ctm) {
  const double x = values_.Length(use, "x", Axis::X, viewport);
  const double y = values_.Length(use, "y", Axis::Y, viewport);
  const Transform space = Multiply(ctm, Translation(x, y));
  const std::optional<document::TRect> empty = MappedBox({0, 0, 0, 0}, space);
  if (!empty) return std::nullopt;

  const std::optional<std::string> reference = Href(use);
  if (!reference || !reference->starts_with('#')) return empty;
  const XmlElement target = elements_.Find(reference->substr(1));
  if (!target || chain_.size() >= static_cast<std::size_t>(kMaxUseDepth) ||
      std::find(chain_.begin(), chain_.end(), target.Handle()) != chain_.end()) {
    return empty;
  }
  // A use inside its own target would show itself.
  for (XmlElement up = use; up; up = up.Parent()) {
    if (up == target) return empty;
  }

  auto content = std::make_shared<document::TGroupItem>();
  Frame frame;
  frame.next = target;
  frame.single = true;
  frame.useTarget = true;
  frame.space = space;
  frame.style = style;
  frame.viewport = viewport;
  if (values_.IsSvg(target, "symbol")) {
    // The symbol's viewport is the use's width and height (100% when not given).
    frame.viewport = {values_.Length(use, "width", Axis::X, viewport, viewport.width),
                      values_.Length(use, "height", Axis::Y, viewport, viewport.height)};
  }
  frame.target.group = content.get();
  frame.record = false;
  chain_.push_back(target.Handle());
  walk_(frame);
  chain_.pop_back();
  std::optional<document::TRect> bounds = content->Bounds();
  return bounds ? bounds : empty;
}

}  // namespace vexa::svg
