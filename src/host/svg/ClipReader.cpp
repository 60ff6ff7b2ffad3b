#include "host/svg/ClipReader.h"

#include <optional>
#include <string>

#include "host/document/GroupItem.h"
#include "host/svg/ClipPathProperty.h"

namespace vexa::svg {

namespace {

using document::TRect;

// The clip of an item that a clip path hides completely: a box that holds no point.
constexpr TRect kClippedAway{1, 0, 0, 1};

}  // namespace

void ClipReader::Note(const XmlElement& element, const std::shared_ptr<document::TItem>& item,
                      const Transform& space, const ComputedStyle& style, const Viewport& viewport) {
  const std::optional<std::string> id = ClipPathReference(element);
  if (!id) return;
  const XmlElement clipPath = elements_.Find(*id);
  // A reference to anything but a clipPath clips nothing, as browsers draw it.
  if (!values_.IsSvg(clipPath, "clipPath")) return;
  pending_.push_back({item, clipPath.Handle(), space, style, viewport});
}

void ClipReader::ReadAll() {
  for (const Pending& pending : pending_) {
    if (budget_.Exceeded()) break;
    Read(pending);
  }
}

// Gives an item the bounds of its clip path's content in document points: drawn in the
// item's user space or, in objectBoundingBox units, on the box of its geometry there,
// under the clipPath's own transform. A clip path that shows nothing clips the item
// away; one past the use limits leaves it unclipped.
void ClipReader::Read(const Pending& pending) {
  const XmlElement clipPath = xml_.ElementByHandle(pending.clipPath);
  Transform space = pending.space;
  if (InObjectBoundingBoxUnits(clipPath)) {
    const std::optional<TRect> geometry = pending.item->GeometryBounds();
    const std::optional<Transform> fromDocument = Inverse(pending.space);
    const std::optional<TRect> box =
        geometry && fromDocument
            ? MappedBox({geometry->left, geometry->top, geometry->right, geometry->bottom}, *fromDocument)
            : std::nullopt;
    if (!box) {
      pending.item->SetClip(kClippedAway);
      return;
    }
    space = Multiply(space, ObjectBoundingBoxTransform(box->left, box->bottom, box->right, box->top));
  }
  if (const std::optional<std::string> text = clipPath.Attribute("", "transform")) {
    space = Multiply(space, ParseTransformList(*text).value_or(Transform{}));
  }
  auto content = std::make_shared<document::TGroupItem>();
  Frame frame;
  frame.next = clipPath.FirstChild();
  frame.space = space;
  frame.style = values_.Style(clipPath, pending.style, pending.viewport);
  frame.viewport = pending.viewport;
  frame.target.group = content.get();
  frame.record = false;
  walk_(frame);
  if (budget_.UseContentSpent()) return;
  pending.item->SetClip(content->GeometryBounds().value_or(kClippedAway));
}

}  // namespace vexa::svg
