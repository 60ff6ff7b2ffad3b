/*
 * Turns a basic shape or path element into a document item in two steps. ShapeGeometry reads the
 * attributes into subpaths in user units; PathItemOf then charges their anchors to the budget,
 * maps them to document points and builds one path item, or a compound item when several subpaths
 * remain. Both report unusable numbers through badNumber, which they set but never clear, so one
 * flag can gather faults across both calls.
 */
#include "host/svg/ShapeReader.h"

#include <cmath>
#include <limits>

#include "host/document/CompoundPathItem.h"
#include "host/document/PathItem.h"
#include "host/svg/BasicShapes.h"
#include "host/svg/PathAnchors.h"
#include "host/svg/SvgPaint.h"

namespace vexa::svg {

namespace {

// The local name of the element a url() paint references; "" when none.
std::string ServerName(const Color& paint, const ElementsById& elements) {
  if (paint.kind != ColorKind::Url) return {};
  return elements.Find(paint.urlId).LocalName();
}

document::TStyle StyleOf(const ComputedStyle& style, const Transform& ctm, const ElementsById& elements) {
  document::TStyle result;
  result.fillColor = ColorOfPaint(ResolveCurrentColor(style.fill, style.color), ServerName(style.fill, elements));
  result.filled = result.fillColor.kind != document::TColorKind::None;
  result.strokeColor =
      ColorOfPaint(ResolveCurrentColor(style.stroke, style.color), ServerName(style.stroke, elements));
  result.stroked = result.strokeColor.kind != document::TColorKind::None;
  result.strokeWidth = style.strokeWidth * AverageScale(ctm);
  // An absurd width under a huge scale is as wide as a number gets.
  if (!std::isfinite(result.strokeWidth)) result.strokeWidth = std::numeric_limits<double>::max();
  return result;
}

}  // namespace

std::optional<std::vector<Subpath>> ShapeGeometry(const XmlElement& element, std::string_view name,
                                                  const ElementValues& values, const Viewport& viewport,
                                                  bool& badNumber) {
  auto length = [&](std::string_view attribute, Axis axis) {
    const std::optional<std::string> text = element.Attribute("", attribute);
    // Only an attribute that is present but does not parse counts as a bad number; a missing one
    // does not.
    if (text && !ParseLength(*text)) badNumber = true;
    return values.Length(element, attribute, axis, viewport);
  };
  auto optionalLength = [&](std::string_view attribute, Axis axis) -> std::optional<double> {
    // Absent stays distinct from zero, which the radius defaults below depend on.
    if (!element.Attribute("", attribute)) return std::nullopt;
    const double value = length(attribute, axis);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
  };
  std::optional<Subpath> shape;
  if (name == "path") {
    ParsedPathData data = ParsePathData(element.Attribute("", "d").value_or(""));
    // Other syntax errors are not reported from here; the subpaths read before the error are used
    // either way.
    if (data.error && data.error->badNumber) badNumber = true;
    return std::move(data.subpaths);
  }
  if (name == "rect") {
    shape = RectSubpath(length("x", Axis::X), length("y", Axis::Y), length("width", Axis::X),
                        length("height", Axis::Y), optionalLength("rx", Axis::X), optionalLength("ry", Axis::Y));
  } else if (name == "circle") {
    const double r = length("r", Axis::Other);
    shape = EllipseSubpath(length("cx", Axis::X), length("cy", Axis::Y), r, r);
  } else if (name == "ellipse") {
    // A missing radius takes the other's value, as SVG 2 says.
    std::optional<double> rx = optionalLength("rx", Axis::X);
    std::optional<double> ry = optionalLength("ry", Axis::Y);
    // With only rx="5" both radii are 5; with neither, both are 0.
    shape = EllipseSubpath(length("cx", Axis::X), length("cy", Axis::Y), rx.value_or(ry.value_or(0)),
                           ry.value_or(rx.value_or(0)));
  } else if (name == "line") {
    shape = PolylineSubpath({{length("x1", Axis::X), length("y1", Axis::Y)},
                             {length("x2", Axis::X), length("y2", Axis::Y)}},
                            false);
  } else if (name == "polyline" || name == "polygon") {
    bool badPoint = false;
    shape = PolylineSubpath(ParsePointList(element.Attribute("", "points").value_or(""), &badPoint),
                            name == "polygon");
    badNumber = badNumber || badPoint;
  } else {
    // No value means the element is not a shape handled here, while an empty list means a shape
    // that gives nothing to draw.
    return std::nullopt;
  }
  std::vector<Subpath> subpaths;
  if (shape) subpaths.push_back(std::move(*shape));
  return subpaths;
}

std::shared_ptr<document::TItem> PathItemOf(const std::vector<Subpath>& subpaths, const ComputedStyle& style,
                                            const Transform& ctm, const ElementsById& elements, ReadElement& read,
                                            ReadBudget& budget, bool record, bool& badNumber) {
  std::vector<AnchorPath> paths;
  for (const Subpath& subpath : subpaths) {
    // One anchor per segment end plus the start, so three segments cost four. A closed subpath
    // that ends on its start has one fewer, so the charge is an upper bound. A refusal drops the
    // whole item, including subpaths already mapped.
    if (!budget.TakeAnchors(subpath.segments.size() + 1, record)) return nullptr;
    AnchorPath path = AnchorsOf(subpath, ctm);
    if (path.anchors.empty()) {
      // Only this subpath is left out; the others still make the item.
      badNumber = true;
    } else {
      paths.push_back(std::move(path));
    }
  }
  if (paths.empty()) return nullptr;
  const document::TStyle itemStyle = StyleOf(style, ctm, elements);
  const bool evenOdd = style.fillRule == FillRule::EvenOdd;
  auto pathItem = [&](AnchorPath& path) {
    // Moves the anchors out, so each path can be turned into an item only once.
    std::shared_ptr<document::TPathItem> item = document::NewPath(std::move(path.anchors), path.closed, itemStyle);
    item->SetEvenOdd(evenOdd);
    return item;
  };
  if (paths.size() == 1) {
    read.role = ElementRole::Path;
    return pathItem(paths.front());
  }
  read.role = ElementRole::CompoundPath;
  // Counts the subpaths that were kept, not those passed in.
  read.memberCount = paths.size();
  auto compound = std::make_shared<document::TCompoundPathItem>();
  compound->SetStyle(itemStyle);
  for (AnchorPath& path : paths) compound->Append(pathItem(path));
  return compound;
}

}  // namespace vexa::svg
