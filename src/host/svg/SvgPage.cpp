/*
 * Works out the page of an SVG root: its size in points, its viewport in user units and the map to
 * document points. Size attributes come first, then the view box fills gaps, then the defaults;
 * the transform is built last because it needs the final size.
 */
#include "host/svg/SvgPage.h"

#include <cmath>
#include <optional>

#include "host/svg/Length.h"
#include "host/svg/ViewBox.h"

namespace vexa::svg {

namespace {

bool IsSize(double value) { return std::isfinite(value) && value > 0; }

// A width or height attribute in points; empty when missing, a percentage, or not a
// positive finite length.
std::optional<double> SizeAttribute(const XmlElement& root, std::string_view name, double pxPerInch) {
  const std::optional<std::string> text = root.Attribute("", name);
  if (!text) return std::nullopt;
  const std::optional<Length> length = ParseLength(*text);
  if (!length || length->unit == LengthUnit::Percent) return std::nullopt;
  const double points = ToPoints(*length, {pxPerInch, kDefaultFontSize, 0});
  if (!IsSize(points)) return std::nullopt;
  return points;
}

}  // namespace

Page PageOf(const XmlElement& root, double pxPerInch) {
  const double pointsPerPx = kPointsPerInch / pxPerInch;
  std::optional<double> width = SizeAttribute(root, "width", pxPerInch);
  std::optional<double> height = SizeAttribute(root, "height", pxPerInch);
  const std::optional<ViewBox> viewBox = ParseViewBox(root.Attribute("", "viewBox").value_or(""));
  const PreserveAspectRatio aspect =
      ParsePreserveAspectRatio(root.Attribute("", "preserveAspectRatio").value_or("")).value_or(PreserveAspectRatio{});

  if (viewBox) {
    // With a width of 200 pt and a view box of 100 x 50, the height becomes 200 * 50 / 100 = 100
    // pt.
    if (width && !height) height = *width * viewBox->height / viewBox->width;
    if (height && !width) width = *height * viewBox->width / viewBox->height;
    if (!width) width = viewBox->width * pointsPerPx;
    if (!height) height = viewBox->height * pointsPerPx;
  }
  // Tested again because a size derived from the view box can overflow or shrink to zero.
  if (!width || !IsSize(*width)) width = kDefaultPageWidthPx * pointsPerPx;
  if (!height || !IsSize(*height)) height = kDefaultPageHeightPx * pointsPerPx;

  Page page;
  page.width = *width;
  page.height = *height;
  // Without a view box a user unit is one px: at 96 px per inch, a 225 pt width gives a viewport
  // 300 units wide.
  Transform toPage = Scaling(pointsPerPx, pointsPerPx);
  page.viewportWidth = page.width / pointsPerPx;
  page.viewportHeight = page.height / pointsPerPx;
  if (viewBox) {
    toPage = ViewBoxTransform(*viewBox, aspect, page.width, page.height);
    page.viewportWidth = viewBox->width;
    page.viewportHeight = viewBox->height;
  }
  // Maps y to page.height - y, so the top edge lands at page.height. It must apply after toPage,
  // whose result is in points.
  const Transform flip{1, 0, 0, -1, 0, page.height};
  page.rootToDocument = Multiply(flip, toPage);
  return page;
}

}  // namespace vexa::svg
