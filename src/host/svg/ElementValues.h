// An element's lengths and computed style in user units, as the file's px per inch
// resolves them.
#pragma once

#include <string_view>

#include "host/svg/ComputedStyle.h"
#include "host/svg/Length.h"
#include "host/svg/ReadFrame.h"
#include "host/svg/XmlDocument.h"

namespace vexa::svg {

// The viewport size a percentage refers to: its width, its height, or its normalised
// diagonal for lengths along no axis (radii, stroke widths).
enum class Axis { X, Y, Other };

class ElementValues {
 public:
  explicit ElementValues(double pxPerInch) : pxPerInch_(pxPerInch) {}

  // A length attribute in user units; `fallback` when missing or not a length.
  double Length(const XmlElement& element, std::string_view name, Axis axis, const Viewport& viewport,
                double fallback = 0) const;
  // The first of a list of coordinates (text's x and y); `fallback` when there is none.
  double FirstCoordinate(const XmlElement& element, std::string_view name, Axis axis, const Viewport& viewport,
                         double fallback) const;
  // The computed style of an element drawn in `viewport` whose parent's is `parent`.
  ComputedStyle Style(const XmlElement& element, const ComputedStyle& parent, const Viewport& viewport) const;

 private:
  LengthContext LengthsFor(Axis axis, const Viewport& viewport) const;

  double pxPerInch_;
};

}  // namespace vexa::svg
