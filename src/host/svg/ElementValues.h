// An element's lengths and computed style in user units, as the file's px per inch
// resolves them, and which of its elements are SVG elements.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "host/svg/ComputedStyle.h"
#include "host/svg/Length.h"
#include "host/svg/ReadFrame.h"
#include "host/svg/StyleSheet.h"
#include "host/svg/XmlDocument.h"

namespace vexa::svg {

// The viewport size a percentage refers to: its width, its height, or its normalised
// diagonal for lengths along no axis (radii, stroke widths).
enum class Axis { X, Y, Other };

class ElementValues {
 public:
  // `svgNamespace` is the namespace of the document's SVG elements: the SVG namespace,
  // or "" for a file whose root `svg` has none (as old editors and clip-art sites write).
  // `styleSheet` holds the document's style rules; null for none.
  explicit ElementValues(double pxPerInch, std::string svgNamespace = std::string(kSvgNamespace),
                         std::shared_ptr<const StyleSheet> styleSheet = nullptr)
      : pxPerInch_(pxPerInch), svgNamespace_(std::move(svgNamespace)), styleSheet_(std::move(styleSheet)) {}

  // Whether the element is an SVG element: in the SVG namespace, or in the document's
  // own (absent) one.
  bool IsSvg(const XmlElement& element) const;
  bool IsSvg(const XmlElement& element, std::string_view localName) const;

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
  std::string svgNamespace_;
  std::shared_ptr<const StyleSheet> styleSheet_;
};

}  // namespace vexa::svg
