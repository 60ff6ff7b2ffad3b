/*
 * Works out where a nested viewport's content lands and what size its percentages refer to.
 * Position and size are resolved against the parent first, and a view box, if it parses, then adds
 * its fit and replaces the content's size.
 */
#include "host/svg/NestedViewport.h"

#include <optional>

#include "host/svg/ViewBox.h"

namespace vexa::svg {

Transform ViewportTransform(const XmlElement& element, const ElementValues& values, const Viewport& parent,
                            Viewport& viewport) {
  const bool symbol = element.LocalName() == "symbol";
  const double x = symbol ? 0 : values.Length(element, "x", Axis::X, parent);
  const double y = symbol ? 0 : values.Length(element, "y", Axis::Y, parent);
  // A symbol is sized by the use that shows it, whose size is already in `parent`.
  const double width = symbol ? parent.width : values.Length(element, "width", Axis::X, parent, parent.width);
  const double height = symbol ? parent.height : values.Length(element, "height", Axis::Y, parent, parent.height);
  // `parent` is not read from here on, so overwriting `viewport` cannot disturb the lengths above.
  viewport = {width, height};
  Transform transform = Translation(x, y);
  if (const std::optional<ViewBox> box = ParseViewBox(element.Attribute("", "viewBox").value_or(""))) {
    const PreserveAspectRatio aspect =
        ParsePreserveAspectRatio(element.Attribute("", "preserveAspectRatio").value_or(""))
            .value_or(PreserveAspectRatio{});
    transform = Multiply(transform, ViewBoxTransform(*box, aspect, width, height));
    // Content is measured in view box units: with width 200 and a view box 100 wide, a child's 50%
    // is 50.
    viewport = {box->width, box->height};
  }
  return transform;
}

}  // namespace vexa::svg
