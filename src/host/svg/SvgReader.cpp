#include "host/svg/SvgReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "host/document/BoxItem.h"
#include "host/document/CompoundPathItem.h"
#include "host/document/GroupItem.h"
#include "host/document/PathItem.h"
#include "host/svg/BasicShapes.h"
#include "host/svg/ClipPathProperty.h"
#include "host/svg/Conditions.h"
#include "host/svg/Length.h"
#include "host/svg/PathAnchors.h"
#include "host/svg/PathData.h"
#include "host/svg/Scanner.h"
#include "host/svg/SvgPage.h"
#include "host/svg/SvgPaint.h"
#include "host/svg/TextEstimate.h"
#include "host/svg/ViewBox.h"

namespace vexa::svg {

namespace {

using document::TItem;
using document::TRect;
using Illustrator_TLB::EHostError;

constexpr std::string_view kInkscapeNamespace = "http://www.inkscape.org/namespaces/inkscape";
constexpr std::string_view kSodipodiNamespace = "http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd";

// The clip of an item that a clip path hides completely: a box that holds no point.
constexpr TRect kClippedAway{1, 0, 0, 1};

// SVG elements that draw nothing where they stand: resources, descriptions, animation,
// filters and the parts of text.
bool IsNeverDrawn(std::string_view name) {
  static constexpr std::array<std::string_view, 41> kNames{
      "defs",         "symbol",        "clipPath",   "mask",           "pattern",      "marker",
      "linearGradient", "radialGradient", "meshgradient", "meshGradient", "stop",       "title",
      "desc",         "metadata",      "style",      "script",         "filter",       "font",
      "font-face",    "glyph",         "missing-glyph", "cursor",      "view",         "color-profile",
      "animate",      "animateColor",  "animateMotion", "animateTransform", "set",     "mpath",
      "tspan",        "textPath",      "tref",       "altGlyph",       "altGlyphDef",  "hkern",
      "vkern",        "solidcolor",    "hatch",      "hatchpath",      "discard"};
  if (name.starts_with("fe")) return true;  // filter primitives
  return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

// The box of a user-space rectangle mapped to the document.
std::optional<TRect> MappedBox(const UserBox& box, const Transform& toDocument) {
  const std::array<Point, 4> corners{Point{box.left, box.top}, Point{box.right, box.top},
                                     Point{box.right, box.bottom}, Point{box.left, box.bottom}};
  constexpr double kHuge = std::numeric_limits<double>::infinity();
  TRect rect{kHuge, -kHuge, -kHuge, kHuge};
  for (Point corner : corners) {
    const Point p = Apply(toDocument, corner);
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
    rect.left = std::min(rect.left, p.x);
    rect.right = std::max(rect.right, p.x);
    rect.bottom = std::min(rect.bottom, p.y);
    rect.top = std::max(rect.top, p.y);
  }
  return rect;
}

struct Viewport {
  double width = 0;
  double height = 0;
  double Diagonal() const { return std::sqrt((width * width + height * height) / 2); }
};

enum class Axis { X, Y, Other };

// A layer being read; turned into a document layer at the end.
struct LayerBuild {
  std::string name;
  ElementHandle element = 0;
  Transform contentToDocument;
  ComputedStyle contentStyle;
  std::vector<std::shared_ptr<TItem>> items;
};

// Where the items of a container go: a layer being read or a group.
struct Target {
  LayerBuild* layer = nullptr;
  document::TGroupItem* group = nullptr;

  void Add(std::shared_ptr<TItem> item) const {
    if (group != nullptr) {
      group->Append(std::move(item));
    } else {
      layer->items.push_back(std::move(item));
    }
  }
};

// An item whose clip is read once the walk is done, when its content is known.
struct PendingClip {
  std::shared_ptr<TItem> item;
  ElementHandle clipPath = 0;
  Transform space;  // the item's element's user space (with its own transform) to document points
  ComputedStyle style;
  Viewport viewport;
};

// A container whose children are being read.
struct Frame {
  XmlElement next;       // the next child to read; empty when done
  bool single = false;   // only `next` itself (the chosen child of a switch, a use's target)
  bool useTarget = false;  // `next` is what a `use` shows: a symbol draws
  bool atRoot = false;   // the root's children, where layers are
  bool record = true;    // the document's items, not a use's content read for its bounds
  Transform space;       // the children's user space to document points
  ComputedStyle style;   // what the children inherit
  Viewport viewport;
  Target target;
};

class Reader {
 public:
  Reader(const XmlDocument& xml, SvgReadResult& result) : xml_(xml), result_(result) {}

  bool Read(const std::string& filePath, std::string& error) {
    const XmlElement root = xml_.Root();
    if (!root.Is(kSvgNamespace, "svg")) {
      error = root ? "the root element is not an SVG svg element" : "the file holds no element";
      return false;
    }
    IndexIds(root);
    pxPerInch_ = PxPerInchFromComments(xml_.Comments());
    const Page page = PageOf(root, pxPerInch_);

    implicit_.name = root.Attribute("", "id").value_or("Layer");
    implicit_.element = root.Handle();
    implicit_.contentToDocument = page.rootToDocument;

    Frame frame;
    frame.atRoot = true;
    frame.space = page.rootToDocument;
    frame.viewport = {page.viewportWidth, page.viewportHeight};
    frame.style = StyleOfElement(root, ComputedStyle{}, frame.viewport);
    frame.target.layer = &implicit_;
    implicit_.contentStyle = frame.style;
    if (frame.style.displayed) {
      frame.next = root.FirstChild();
      Walk(frame);
    }
    for (const PendingClip& clip : pendingClips_) {
      if (tooMany_) break;
      ReadClip(clip);
    }
    if (tooMany_) {
      error = anchorCount_ > kMaxAnchors
                  ? "the drawing holds more than " + std::to_string(kMaxAnchors) + " anchor points"
                  : "the drawing holds more than " + std::to_string(kMaxItems) + " objects";
      return false;
    }
    if (xml_.ExpansionLimitReached()) {
      error = "the file's entity references expand to more than " + ByteSizeText(kMaxExpandedDocumentBytes);
      return false;
    }

    auto document = std::make_shared<document::TDocument>(filePath);
    document->AddArtboard({0, page.height, page.width, 0});
    const ElementHandle firstLayer = layers_.empty() ? 0 : layers_.front()->element;
    if (!implicit_.items.empty() || layers_.empty()) AddLayer(*document, implicit_, firstLayer);
    for (const auto& layer : layers_) AddLayer(*document, *layer, 0);
    document->SetActiveLayerIndex(ActiveLayerIndex(root, *document));
    result_.document = std::move(document);
    if (leftOutForNumbers_ > 0) {
      result_.warning = "left out " + std::to_string(leftOutForNumbers_) +
                        (leftOutForNumbers_ == 1 ? " element" : " elements") +
                        " whose numbers are out of range or not numbers";
    }
    return true;
  }

 private:
  // ---- Walking

  // Reads the elements `initial` names and everything inside them, depth first without
  // recursion.
  void Walk(const Frame& initial) {
    std::vector<Frame> stack{initial};
    while (!stack.empty() && !tooMany_) {
      Frame& top = stack.back();
      if (!top.next) {
        stack.pop_back();
        continue;
      }
      const XmlElement element = top.next;
      top.next = top.single ? XmlElement() : element.NextSibling();
      if (!top.record) {
        if (useElementBudget_ == 0) continue;
        --useElementBudget_;
      }
      const Frame parent = top;  // Visit may push, which moves the stack
      Visit(element, parent, stack);
    }
  }

  void Visit(const XmlElement& element, const Frame& parent, std::vector<Frame>& stack) {
    if (element.NamespaceUri() != kSvgNamespace) return;  // extensions draw nothing
    const std::string name = element.LocalName();
    const bool useTarget = parent.single && parent.useTarget;
    if (IsNeverDrawn(name) && !(useTarget && name == "symbol")) return;
    if (!ConditionsHold(Conditions(element))) return;
    const ComputedStyle style = StyleOfElement(element, parent.style, parent.viewport);
    if (!style.displayed) return;

    ReadElement read;
    read.parentToDocument = parent.space;
    read.inherited = parent.style;
    if (const std::optional<std::string> text = element.Attribute("", "transform")) {
      const std::optional<Transform> local = ParseTransformList(*text);
      read.local = local.value_or(Transform{});
      read.localInError = !local;
    }
    const Transform ctm = Multiply(parent.space, read.local);

    Frame child;
    child.record = parent.record;
    child.space = ctm;
    child.style = style;
    child.viewport = parent.viewport;
    child.next = element.FirstChild();

    if (name == "switch") {
      child.next = ChosenChild(element);
      child.single = true;
      child.target = parent.target;
      stack.push_back(child);
      return;
    }
    if (name == "g" && parent.atRoot && IsLayer(element)) {
      layers_.push_back(std::make_unique<LayerBuild>());
      LayerBuild& layer = *layers_.back();
      layer.element = element.Handle();
      layer.contentToDocument = ctm;
      layer.contentStyle = style;
      layer.name = element.Attribute(kInkscapeNamespace, "label")
                       .value_or(element.Attribute("", "id").value_or("Layer " + std::to_string(layers_.size())));
      child.target.layer = &layer;
      stack.push_back(child);
      return;
    }
    if (name == "g" || name == "a" || name == "svg" || name == "symbol") {
      read.role = ElementRole::Group;
      if (name == "svg" || name == "symbol") {
        read.role = ElementRole::Viewport;
        child.space = Multiply(ctm, ViewportTransform(element, parent.viewport, child.viewport));
      }
      auto group = std::make_shared<document::TGroupItem>();
      child.target.group = group.get();
      // A nested svg takes no transform when written, so a clip on it would stay behind.
      if (read.role == ElementRole::Group) ClipLater(element, group, ctm, parent, style);
      if (!Keep(element, group, std::move(read), parent)) return;
      stack.push_back(child);
      return;
    }

    std::shared_ptr<TItem> item;
    bool badNumber = false;
    try {
      item = ItemOf(element, name, parent, style, ctm, read, badNumber);
    } catch (const EHostError&) {
      item.reset();  // a value the document host refuses: absurd numbers draw nothing
      badNumber = true;
    }
    if (item) {
      ClipLater(element, item, ctm, parent, style);
      Keep(element, std::move(item), std::move(read), parent);
    } else if (badNumber && parent.record) {
      ++leftOutForNumbers_;
    }
  }

  // Adds a read item to its container and records its element. False when the item
  // limit is reached.
  bool Keep(const XmlElement& element, std::shared_ptr<TItem> item, ReadElement read, const Frame& parent) {
    if (parent.record) {
      if (++itemCount_ > kMaxItems) {
        tooMany_ = true;
        return false;
      }
      const ElementHandle handle = element.Handle();
      document::ForEachInSubtree(*item, [&](TItem& each) { each.SetSourceRef(static_cast<std::int64_t>(handle)); });
      read.item = item;
      result_.elements[handle] = std::move(read);
    }
    parent.target.Add(std::move(item));
    return true;
  }

  // The item of an element that is no container; null when it draws nothing.
  // `badNumber` tells whether a number out of range, or text where a number belongs,
  // was refused on the way (or the geometry is not finite in document points).
  std::shared_ptr<TItem> ItemOf(const XmlElement& element, const std::string& name, const Frame& parent,
                                const ComputedStyle& style, const Transform& ctm, ReadElement& read,
                                bool& badNumber) {
    if (std::optional<std::vector<Subpath>> subpaths = Geometry(element, name, parent.viewport, badNumber)) {
      return PathItemOf(*subpaths, style, ctm, read, parent.record, badNumber);
    }
    read.role = ElementRole::Box;
    std::int32_t kind = Illustrator_TLB::aiNonNativeItem;
    std::optional<TRect> bounds;
    if (name == "text") {
      kind = Illustrator_TLB::aiTextFrame;
      bounds = TextBounds(element, parent, style, ctm);
    } else if (name == "use") {
      kind = Illustrator_TLB::aiSymbolItem;
      bounds = UseBounds(element, parent.viewport, style, ctm);
    } else {
      if (name == "image") kind = IsEmbedded(element) ? Illustrator_TLB::aiRasterItem : Illustrator_TLB::aiPlacedItem;
      const double x = LengthAttribute(element, "x", Axis::X, parent.viewport);
      const double y = LengthAttribute(element, "y", Axis::Y, parent.viewport);
      const double width = std::max(0.0, LengthAttribute(element, "width", Axis::X, parent.viewport));
      const double height = std::max(0.0, LengthAttribute(element, "height", Axis::Y, parent.viewport));
      bounds = MappedBox({x, y, x + width, y + height}, ctm);
    }
    if (!bounds) {
      badNumber = true;
      return nullptr;
    }
    return std::make_shared<document::TBoxItem>(kind, *bounds);
  }

  // ---- Paths

  // The subpaths of a path or basic shape in user units; empty for other elements.
  // Sets `badNumber` when one of its numbers was refused.
  std::optional<std::vector<Subpath>> Geometry(const XmlElement& element, std::string_view name,
                                               const Viewport& viewport, bool& badNumber) const {
    auto length = [&](std::string_view attribute, Axis axis) {
      const std::optional<std::string> text = element.Attribute("", attribute);
      if (text && !ParseLength(*text)) badNumber = true;
      return LengthAttribute(element, attribute, axis, viewport);
    };
    auto optionalLength = [&](std::string_view attribute, Axis axis) -> std::optional<double> {
      if (!element.Attribute("", attribute)) return std::nullopt;
      const double value = length(attribute, axis);
      if (!std::isfinite(value)) return std::nullopt;
      return value;
    };
    std::optional<Subpath> shape;
    if (name == "path") {
      ParsedPathData data = ParsePathData(element.Attribute("", "d").value_or(""));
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
      return std::nullopt;
    }
    std::vector<Subpath> subpaths;
    if (shape) subpaths.push_back(std::move(*shape));
    return subpaths;
  }

  // A path item for one subpath, a compound path for several; null for none.
  // `record`: for the document, whose anchors count against kMaxAnchors, rather than
  // for a use's bounds, whose anchors use up kMaxUseAnchors (and, once it is spent, end
  // all use expansion). Sets `badNumber` when a subpath is not finite in document points.
  std::shared_ptr<TItem> PathItemOf(const std::vector<Subpath>& subpaths, const ComputedStyle& style,
                                    const Transform& ctm, ReadElement& read, bool record, bool& badNumber) {
    std::vector<AnchorPath> paths;
    for (const Subpath& subpath : subpaths) {
      const std::size_t anchors = subpath.segments.size() + 1;
      if (record) {
        anchorCount_ += anchors;
        if (anchorCount_ > kMaxAnchors) {
          tooMany_ = true;
          return nullptr;
        }
      } else if (anchors > useAnchorBudget_) {
        useAnchorBudget_ = 0;
        useElementBudget_ = 0;
        return nullptr;
      } else {
        useAnchorBudget_ -= anchors;
      }
      AnchorPath path = AnchorsOf(subpath, ctm);
      if (path.anchors.empty()) {
        badNumber = true;
      } else {
        paths.push_back(std::move(path));
      }
    }
    if (paths.empty()) return nullptr;
    const document::TStyle itemStyle = StyleOf(style, ctm);
    const bool evenOdd = style.fillRule == FillRule::EvenOdd;
    auto pathItem = [&](AnchorPath& path) {
      std::shared_ptr<document::TPathItem> item = document::NewPath(std::move(path.anchors), path.closed, itemStyle);
      item->SetEvenOdd(evenOdd);
      return item;
    };
    if (paths.size() == 1) {
      read.role = ElementRole::Path;
      return pathItem(paths.front());
    }
    read.role = ElementRole::CompoundPath;
    read.memberCount = paths.size();
    auto compound = std::make_shared<document::TCompoundPathItem>();
    compound->SetStyle(itemStyle);
    for (AnchorPath& path : paths) compound->Append(pathItem(path));
    return compound;
  }

  document::TStyle StyleOf(const ComputedStyle& style, const Transform& ctm) const {
    document::TStyle result;
    result.fillColor = ColorOfPaint(ResolveCurrentColor(style.fill, style.color), ServerName(style.fill));
    result.filled = result.fillColor.kind != document::TColorKind::None;
    result.strokeColor = ColorOfPaint(ResolveCurrentColor(style.stroke, style.color), ServerName(style.stroke));
    result.stroked = result.strokeColor.kind != document::TColorKind::None;
    result.strokeWidth = style.strokeWidth * AverageScale(ctm);
    // An absurd width under a huge scale is as wide as a number gets.
    if (!std::isfinite(result.strokeWidth)) result.strokeWidth = std::numeric_limits<double>::max();
    return result;
  }

  // The local name of the element a url() paint references; "" when none.
  std::string ServerName(const Color& paint) const {
    if (paint.kind != ColorKind::Url) return {};
    return ElementWithId(paint.urlId).LocalName();
  }

  // ---- Clips

  // Notes the clipPath that clips a document item (one its clip-path names). Content read
  // for bounds is not clipped, so that a clip path's own content never reads clips.
  void ClipLater(const XmlElement& element, const std::shared_ptr<TItem>& item, const Transform& space,
                 const Frame& parent, const ComputedStyle& style) {
    if (!parent.record) return;
    const std::optional<std::string> id = ClipPathReference(element);
    if (!id) return;
    const XmlElement clipPath = ElementWithId(*id);
    // A reference to anything but a clipPath clips nothing, as browsers draw it.
    if (!clipPath.Is(kSvgNamespace, "clipPath")) return;
    pendingClips_.push_back({item, clipPath.Handle(), space, style, parent.viewport});
  }

  // Gives an item the bounds of its clip path's content in document points: drawn in the
  // item's user space or, in objectBoundingBox units, on the box of its geometry there,
  // under the clipPath's own transform. A clip path that shows nothing clips the item
  // away; one past the use limits leaves it unclipped.
  void ReadClip(const PendingClip& pending) {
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
    frame.style = StyleOfElement(clipPath, pending.style, pending.viewport);
    frame.viewport = pending.viewport;
    frame.target.group = content.get();
    frame.record = false;
    Walk(frame);
    if (useElementBudget_ == 0) return;
    pending.item->SetClip(content->GeometryBounds().value_or(kClippedAway));
  }

  // ---- Boxes

  // Text: one line at the element's x and y, and one more for each child tspan that
  // sets its own x or y (as editors write multi-line text).
  std::optional<TRect> TextBounds(const XmlElement& text, const Frame& parent, const ComputedStyle& style,
                                  const Transform& ctm) const {
    Point start{FirstCoordinate(text, "x", Axis::X, parent.viewport, 0),
                FirstCoordinate(text, "y", Axis::Y, parent.viewport, 0)};
    std::string firstLine = text.OwnText();
    std::vector<UserBox> boxes;
    for (XmlElement span = text.FirstChild(); span; span = span.NextSibling()) {
      if (!span.Is(kSvgNamespace, "tspan") && !span.Is(kSvgNamespace, "textPath")) continue;
      const bool ownLine = span.Attribute("", "x") || span.Attribute("", "y");
      if (!ownLine) {
        firstLine += span.TextContent();
        continue;
      }
      const ComputedStyle spanStyle = StyleOfElement(span, style, parent.viewport);
      const Point spanStart{FirstCoordinate(span, "x", Axis::X, parent.viewport, start.x),
                            FirstCoordinate(span, "y", Axis::Y, parent.viewport, start.y)};
      boxes.push_back(TextLineBox(spanStart, DisplayedCharacterCount(span.TextContent()), spanStyle.fontSize,
                                  spanStyle.textAnchor));
    }
    const std::size_t firstCount = DisplayedCharacterCount(firstLine);
    if (firstCount > 0 || boxes.empty()) {
      boxes.insert(boxes.begin(), TextLineBox(start, firstCount, style.fontSize, style.textAnchor));
    }
    std::optional<TRect> bounds;
    for (const UserBox& box : boxes) {
      const std::optional<TRect> mapped = MappedBox(box, ctm);
      if (!mapped) return std::nullopt;
      bounds = bounds ? document::Union(*bounds, *mapped) : *mapped;
    }
    return bounds;
  }

  // The bounds of what a `use` shows: its target read at (x, y) in the use's space (a
  // symbol fitted into the use's width and height). An empty box at that point when it
  // shows nothing, refers to nothing, or lies past the limits.
  std::optional<TRect> UseBounds(const XmlElement& use, const Viewport& viewport, const ComputedStyle& style,
                                 const Transform& ctm) {
    const double x = LengthAttribute(use, "x", Axis::X, viewport);
    const double y = LengthAttribute(use, "y", Axis::Y, viewport);
    const Transform space = Multiply(ctm, Translation(x, y));
    const std::optional<TRect> empty = MappedBox({0, 0, 0, 0}, space);
    if (!empty) return std::nullopt;

    const std::optional<std::string> reference = Href(use);
    if (!reference || !reference->starts_with('#')) return empty;
    const XmlElement target = ElementWithId(reference->substr(1));
    if (!target || useChain_.size() >= static_cast<std::size_t>(kMaxUseDepth) ||
        std::find(useChain_.begin(), useChain_.end(), target.Handle()) != useChain_.end()) {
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
    if (target.Is(kSvgNamespace, "symbol")) {
      // The symbol's viewport is the use's width and height (100% when not given).
      frame.viewport = {LengthAttribute(use, "width", Axis::X, viewport, viewport.width),
                        LengthAttribute(use, "height", Axis::Y, viewport, viewport.height)};
    }
    frame.target.group = content.get();
    frame.record = false;
    useChain_.push_back(target.Handle());
    Walk(frame);
    useChain_.pop_back();
    std::optional<TRect> bounds = content->Bounds();
    return bounds ? bounds : empty;
  }

  // The transform a nested svg or a symbol sets up for its content: its x and y, then
  // its view box fitted into its width and height; `viewport` becomes its own.
  Transform ViewportTransform(const XmlElement& element, const Viewport& parent, Viewport& viewport) const {
    const bool symbol = element.LocalName() == "symbol";
    const double x = symbol ? 0 : LengthAttribute(element, "x", Axis::X, parent);
    const double y = symbol ? 0 : LengthAttribute(element, "y", Axis::Y, parent);
    // A symbol is sized by the use that shows it, whose size is already in `parent`.
    const double width = symbol ? parent.width : LengthAttribute(element, "width", Axis::X, parent, parent.width);
    const double height =
        symbol ? parent.height : LengthAttribute(element, "height", Axis::Y, parent, parent.height);
    viewport = {width, height};
    Transform transform = Translation(x, y);
    if (const std::optional<ViewBox> box = ParseViewBox(element.Attribute("", "viewBox").value_or(""))) {
      const PreserveAspectRatio aspect =
          ParsePreserveAspectRatio(element.Attribute("", "preserveAspectRatio").value_or(""))
              .value_or(PreserveAspectRatio{});
      transform = Multiply(transform, ViewBoxTransform(*box, aspect, width, height));
      viewport = {box->width, box->height};
    }
    return transform;
  }

  // ---- Attributes

  // A length attribute in user units; `fallback` when missing or not a length.
  double LengthAttribute(const XmlElement& element, std::string_view name, Axis axis, const Viewport& viewport,
                         double fallback = 0) const {
    const std::optional<std::string> text = element.Attribute("", name);
    if (!text) return fallback;
    const std::optional<Length> length = ParseLength(*text);
    if (!length) return fallback;
    return ToUserUnits(*length, LengthsFor(axis, viewport));
  }

  // The first of a list of coordinates (text's x and y); `fallback` when there is none.
  double FirstCoordinate(const XmlElement& element, std::string_view name, Axis axis, const Viewport& viewport,
                         double fallback) const {
    const std::optional<std::string> text = element.Attribute("", name);
    if (!text) return fallback;
    std::string_view first = *text;
    while (!first.empty() && (IsSvgWhitespace(first.front()) || first.front() == ',')) first.remove_prefix(1);
    std::size_t end = 0;
    while (end < first.size() && !IsSvgWhitespace(first[end]) && first[end] != ',') ++end;
    const std::optional<Length> length = ParseLength(first.substr(0, end));
    if (!length) return fallback;
    return ToUserUnits(*length, LengthsFor(axis, viewport));
  }

  LengthContext LengthsFor(Axis axis, const Viewport& viewport) const {
    const double reference =
        axis == Axis::X ? viewport.width : axis == Axis::Y ? viewport.height : viewport.Diagonal();
    return {pxPerInch_, kDefaultFontSize, reference};
  }

  // The computed style of an element drawn in `viewport` whose parent's is `parent`.
  ComputedStyle StyleOfElement(const XmlElement& element, const ComputedStyle& parent,
                               const Viewport& viewport) const {
    const LengthContext lengths{pxPerInch_, parent.fontSize, viewport.Diagonal()};
    return ComputeStyle(parent, PresentationAttributes(element), element.Attribute("", "style").value_or(""),
                        lengths);
  }

  static std::vector<StyleDeclaration> PresentationAttributes(const XmlElement& element) {
    std::vector<StyleDeclaration> declarations;
    for (std::string_view property : kPresentationProperties) {
      if (std::optional<std::string> value = element.Attribute("", property)) {
        declarations.push_back({std::string(property), std::move(*value), false});
      }
    }
    return declarations;
  }

  static ConditionalAttributes Conditions(const XmlElement& element) {
    return {element.Attribute("", "requiredFeatures"), element.Attribute("", "requiredExtensions"),
            element.Attribute("", "systemLanguage")};
  }

  // The xlink:href of an element, else its plain href; empty when it has neither.
  static std::optional<std::string> Href(const XmlElement& element) {
    std::optional<std::string> reference = element.Attribute(kXlinkNamespace, "href");
    if (!reference) reference = element.Attribute("", "href");
    return reference;
  }

  static bool IsEmbedded(const XmlElement& image) {
    const std::optional<std::string> reference = Href(image);
    if (!reference) return false;
    constexpr std::string_view kDataScheme = "data:";
    return EqualsIgnoringAsciiCase(TrimSvgWhitespace(*reference).substr(0, kDataScheme.size()), kDataScheme);
  }

  static bool IsLayer(const XmlElement& g) { return g.Attribute(kInkscapeNamespace, "groupmode") == "layer"; }

  // The first child of a switch that is an SVG element (other than a description)
  // whose conditions hold; empty when there is none.
  static XmlElement ChosenChild(const XmlElement& element) {
    for (XmlElement child = element.FirstChild(); child; child = child.NextSibling()) {
      if (child.NamespaceUri() != kSvgNamespace) continue;
      const std::string name = child.LocalName();
      if (name == "title" || name == "desc" || name == "metadata") continue;
      if (ConditionsHold(Conditions(child))) return child;
    }
    return {};
  }

  // ---- Ids and layers

  void IndexIds(const XmlElement& root) {
    for (XmlElement element = root; element; element = element.NextInDocument()) {
      if (std::optional<std::string> id = element.Attribute("", "id")) result_.ids.try_emplace(*id, element.Handle());
    }
  }

  XmlElement ElementWithId(const std::string& id) const {
    const auto found = result_.ids.find(id);
    return found != result_.ids.end() ? xml_.ElementByHandle(found->second) : XmlElement();
  }

  void AddLayer(document::TDocument& document, LayerBuild& build, ElementHandle insertBefore) {
    std::shared_ptr<document::TLayer> layer = document.AddLayer(build.name);
    layer->SetSourceRef(static_cast<std::int64_t>(build.element));
    for (auto& item : build.items) layer->Append(std::move(item));
    result_.layers[layer.get()] = {build.element, build.contentToDocument, build.contentStyle, insertBefore};
  }

  // The layer the file names as current, else the topmost.
  std::size_t ActiveLayerIndex(const XmlElement& root, const document::TDocument& document) const {
    const std::size_t topmost = document.Layers().size() - 1;
    XmlElement namedView;
    for (XmlElement child = root.FirstChild(); child && !namedView; child = child.NextSibling()) {
      if (child.Is(kSodipodiNamespace, "namedview")) namedView = child;
    }
    const std::optional<std::string> current = namedView.Attribute(kInkscapeNamespace, "current-layer");
    if (!current) return topmost;
    XmlElement element = ElementWithId(*current);
    while (element && element.Parent() && element.Parent() != root) element = element.Parent();
    for (std::size_t i = 0; i < document.Layers().size(); ++i) {
      const ElementHandle handle = static_cast<ElementHandle>(document.Layers()[i]->SourceRef());
      if (element && handle == element.Handle() && handle != root.Handle()) return i;
    }
    return topmost;
  }

  const XmlDocument& xml_;
  SvgReadResult& result_;
  double pxPerInch_ = kCssPxPerInch;
  LayerBuild implicit_;
  std::vector<std::unique_ptr<LayerBuild>> layers_;
  std::size_t itemCount_ = 0;
  std::size_t anchorCount_ = 0;
  bool tooMany_ = false;  // past kMaxItems or kMaxAnchors
  std::size_t leftOutForNumbers_ = 0;  // elements that draw nothing for a refused number
  std::vector<PendingClip> pendingClips_;
  std::size_t useElementBudget_ = kMaxUseElements;
  std::size_t useAnchorBudget_ = kMaxUseAnchors;
  std::vector<ElementHandle> useChain_;
};

}  // namespace

std::optional<SvgReadResult> ReadSvg(const XmlDocument& xml, const std::string& filePath, std::string& error) {
  SvgReadResult result;
  Reader reader(xml, result);
  if (!reader.Read(filePath, error)) return std::nullopt;
  return result;
}

}  // namespace vexa::svg
