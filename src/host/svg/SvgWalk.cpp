#include "host/svg/SvgWalk.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "host/document/BoxItem.h"
#include "host/document/GroupItem.h"
#include "host/svg/BoxReader.h"
#include "host/svg/LayerReader.h"
#include "host/svg/NestedViewport.h"
#include "host/svg/ShapeReader.h"
#include "host/svg/SwitchReader.h"
#include "host/svg/TextReader.h"

namespace vexa::svg {

namespace {

using document::TItem;
using document::TRect;
using Illustrator_TLB::EHostError;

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

}  // namespace

SvgWalk::SvgWalk(const XmlDocument& xml, SvgReadResult& result, ElementValues values, ElementRecords records)
    : result_(result),
      records_(records),
      values_(values),
      elements_{xml, result.ids},
      uses_(elements_, values_, budget_, [this](const Frame& frame) { Walk(frame); }),
      clips_(xml, elements_, values_, budget_, [this](const Frame& frame) { Walk(frame); }) {}

void SvgWalk::Walk(const Frame& initial) {
  std::vector<Frame> stack{initial};
  const std::size_t outerGroups = openGroups_.size();
  while (!stack.empty() && !budget_.Exceeded()) {
    Frame& top = stack.back();
    if (!top.next) {
      const bool closesGroup = top.closesGroup;
      stack.pop_back();
      if (closesGroup) CloseGroup();
      continue;
    }
    const XmlElement element = top.next;
    top.next = top.single ? XmlElement() : element.NextSibling();
    if (!top.record && !budget_.TakeUseElement()) continue;
    const Frame parent = top;  // Visit may push, which moves the stack
    Visit(element, parent, stack);
  }
  openGroups_.resize(outerGroups);  // left open when the walk stopped at a limit
}

// A group joins its container once its content is read, and only when it holds an item:
// an empty group (LibreOffice writes one for every master page) is no object. Its
// container's later items come after it, so the order stays the document's.
void SvgWalk::CloseGroup() {
  OpenGroup group = std::move(openGroups_.back());
  openGroups_.pop_back();
  if (group.item->Members()->Count() == 0) return;
  Keep(group.element, std::move(group.item), std::move(group.read), group.parent, false);
}

std::shared_ptr<const ReadParent> SvgWalk::SharedParent(const Frame& parent) {
  if (!lastParent_ || !(lastParent_->toDocument == parent.space) || !(lastParent_->style == parent.style)) {
    lastParent_ = std::make_shared<const ReadParent>(ReadParent{parent.space, parent.style});
  }
  return lastParent_;
}

void SvgWalk::Visit(const XmlElement& element, const Frame& parent, std::vector<Frame>& stack) {
  if (!values_.IsSvg(element)) return;  // extensions draw nothing
  const std::string name = element.LocalName();
  const bool useTarget = parent.single && parent.useTarget;
  if (IsNeverDrawn(name) && !(useTarget && name == "symbol")) return;
  if (!ConditionsHold(element)) return;
  const ComputedStyle style = values_.Style(element, parent.style, parent.viewport);
  if (!style.displayed) return;
  // What the element's own lengths refer to: em and ex to its font size.
  Viewport lengths = parent.viewport;
  lengths.fontSize = style.fontSize;

  ReadElement read;
  read.parent = SharedParent(parent);
  if (const std::optional<std::string> text = element.Attribute("", "transform")) {
    const std::optional<Transform> local = ParseTransformList(*text);
    read.local = local.value_or(Transform{});
    read.localInError = !local;
  }
  const Transform ctm = Multiply(parent.space, read.local);

  Frame child;
  child.record = parent.record;
  child.inClone = parent.inClone;
  child.space = ctm;
  child.style = style;
  child.viewport = parent.viewport;
  child.next = element.FirstChild();

  if (name == "switch") {
    child.next = ChosenChild(element, values_);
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
    layer.name = LayerName(element, layers_.size());
    child.target.layer = &layer;
    stack.push_back(child);
    return;
  }
  if (name == "g" || name == "a" || name == "svg" || name == "symbol") {
    read.role = ElementRole::Group;
    if (name == "svg" || name == "symbol") {
      read.role = ElementRole::Viewport;
      child.space = Multiply(ctm, ViewportTransform(element, values_, lengths, child.viewport));
    }
    auto group = std::make_shared<document::TGroupItem>();
    child.target.group = group.get();
    // A nested svg takes no transform when written, so a clip on it would stay behind.
    // Content read for bounds is not clipped, so that a clip path's own content never
    // reads clips.
    if (read.role == ElementRole::Group && parent.record) clips_.Note(element, group, ctm, style, parent.viewport);
    openGroups_.push_back({element, std::move(group), std::move(read), parent});
    child.closesGroup = true;
    stack.push_back(child);
    return;
  }

  std::shared_ptr<TItem> item;
  bool badNumber = false;
  try {
    item = ItemOf(element, name, parent, lengths, style, ctm, read, badNumber);
  } catch (const EHostError&) {
    item.reset();  // a value the document host refuses: absurd numbers draw nothing
    badNumber = true;
  }
  if (item) {
    if (parent.record) clips_.Note(element, item, ctm, style, parent.viewport);
    const bool clone = read.role == ElementRole::Clone;  // its content has no elements
    Keep(element, std::move(item), std::move(read), parent, !clone);
  } else if (badNumber && parent.record) {
    ++leftOutForNumbers_;
  }
}

// Adds a read item to its container and records its element; `wholeSubtree` gives its
// members the element too (a compound path's). False when the item limit is reached.
bool SvgWalk::Keep(const XmlElement& element, std::shared_ptr<TItem> item, ReadElement read, const Frame& parent,
                   bool wholeSubtree) {
  if (parent.record) {
    if (!budget_.TakeItem()) return false;
    const auto handle = static_cast<std::int64_t>(element.Handle());
    if (wholeSubtree) {
      document::ForEachInSubtree(*item, [&](TItem& each) { each.SetSourceRef(handle); });
    } else {
      item->SetSourceRef(handle);
    }
    if (records_ == ElementRecords::Every || element.Attribute("", "id")) {
      read.item = item;
      result_.elements[element.Handle()] = std::move(read);
    }
  }
  parent.target.Add(std::move(item));
  return true;
}

// The item of an element that is no container; null when it draws nothing.
// `badNumber` tells whether a number out of range, or text where a number belongs,
// was refused on the way (or the geometry is not finite in document points).
std::shared_ptr<TItem> SvgWalk::ItemOf(const XmlElement& element, const std::string& name, const Frame& parent,
                                       const Viewport& lengths, const ComputedStyle& style, const Transform& ctm,
                                       ReadElement& read, bool& badNumber) {
  if (std::optional<std::vector<Subpath>> subpaths =
          ShapeGeometry(element, name, values_, lengths, badNumber)) {
    return PathItemOf(*subpaths, style, ctm, elements_, read, budget_, parent.record, badNumber);
  }
  read.role = ElementRole::Box;
  std::int32_t kind = Illustrator_TLB::aiNonNativeItem;
  std::optional<TRect> bounds;
  if (name == "text") {
    kind = Illustrator_TLB::aiTextFrame;
    bounds = TextBounds(element, values_, lengths, style, ctm);
  } else if (name == "use") {
    UseRead use = uses_.Read(element, lengths, style, ctm);
    if (use.clone) {
      if (use.clone->Members()->Count() == 0) return nullptr;  // shows only what draws nothing
      read.role = ElementRole::Clone;
      return use.clone;
    }
    if (use.position && (parent.record || parent.inClone)) useProblems_.push_back(use.problem);
    kind = Illustrator_TLB::aiSymbolItem;
    bounds = use.position;
  } else if (name == "image" || name == "foreignObject") {
    kind = BoxKind(element, name);
    bounds = BoxBounds(element, values_, lengths, ctm);
  } else {
    return nullptr;  // an element SVG does not define draws nothing
  }
  if (!bounds) {
    badNumber = true;
    return nullptr;
  }
  return std::make_shared<document::TBoxItem>(kind, *bounds);
}

}  // namespace vexa::svg
