#include "host/svg/SvgWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/document/CompoundPathItem.h"
#include "host/document/Errors.h"
#include "host/document/GroupItem.h"
#include "host/document/Members.h"
#include "host/document/PathItem.h"
#include "host/document/StyledItem.h"
#include "host/svg/PathAnchors.h"
#include "host/svg/Scanner.h"
#include "host/svg/SvgPaint.h"
#include "host/svg/StyleAttribute.h"

namespace vexa::svg {

namespace {

using document::TAffine;
using document::TItem;
using document::TPathItem;

// The attributes that give a basic shape its geometry; a shape that becomes a `path`
// loses them.
constexpr std::array<std::string_view, 13> kShapeAttributes{"x",  "y",  "width", "height", "rx", "ry",    "cx",
                                                            "cy", "r",  "x1",    "y1",     "x2", "points"};

// The style properties a copy moved elsewhere keeps by writing them on itself.
constexpr std::array<std::string_view, 5> kInheritedProperties{"fill", "fill-rule", "stroke", "stroke-width", "color"};

Transform ToTransform(const TAffine& map) { return {map.a, map.b, map.c, map.d, map.e, map.f}; }
TAffine ToAffine(const Transform& t) { return {t.a, t.b, t.c, t.d, t.e, t.f}; }

AnchorPath AnchorPathOf(const TPathItem& path) { return {path.Anchors(), path.IsClosed()}; }

// The anchor paths of a path or of a compound path's members.
std::vector<AnchorPath> AnchorPathsOf(const TItem& item) {
  std::vector<AnchorPath> paths;
  if (item.Kind() == Illustrator_TLB::aiPathItem) {
    paths.push_back(AnchorPathOf(static_cast<const TPathItem&>(item)));
  } else if (const document::TMembers* members = item.Members()) {
    for (const auto& member : members->Items()) {
      if (member->Kind() == Illustrator_TLB::aiPathItem) {
        paths.push_back(AnchorPathOf(static_cast<const TPathItem&>(*member)));
      }
    }
  }
  std::erase_if(paths, [](const AnchorPath& path) { return path.anchors.empty(); });
  return paths;
}

bool FirstMemberIsEvenOdd(const TItem& item) {
  if (item.Kind() == Illustrator_TLB::aiPathItem) return static_cast<const TPathItem&>(item).IsEvenOdd();
  const document::TMembers* members = item.Members();
  if (members == nullptr || members->Count() == 0 || members->At(0)->Kind() != Illustrator_TLB::aiPathItem) {
    return false;
  }
  return static_cast<const TPathItem&>(*members->At(0)).IsEvenOdd();
}

std::string PaintValue(bool shown, const document::TColor& color) {
  return shown ? FormatPaint(PaintOfColor(color)) : "none";
}

// Whether the element sets `property` itself, as an attribute or in its style.
bool Declares(const XmlElement& element, std::string_view property) {
  if (element.Attribute("", property)) return true;
  for (const StyleDeclaration& declaration : ParseStyleAttribute(element.Attribute("", "style").value_or(""))) {
    if (declaration.property == property) return true;
  }
  return false;
}

// Takes the given properties out of the element's style attribute (leaving it alone
// when it has none of them).
void RemoveFromStyle(XmlElement& element, const std::vector<std::string_view>& properties) {
  const std::optional<std::string> style = element.Attribute("", "style");
  if (!style) return;
  const std::vector<StyleDeclaration> declarations = ParseStyleAttribute(*style);
  std::string kept;
  bool removed = false;
  for (const StyleDeclaration& declaration : declarations) {
    if (std::find(properties.begin(), properties.end(), declaration.property) != properties.end()) {
      removed = true;
      continue;
    }
    if (!kept.empty()) kept += ';';
    kept += declaration.property + ':' + declaration.value;
    if (declaration.important) kept += " !important";
  }
  if (!removed) return;
  if (kept.empty()) {
    element.RemoveAttribute("", "style");
  } else {
    element.SetAttribute("", "style", kept);
  }
}

// The value of an inherited property as an attribute would write it.
std::string InheritedValue(const ComputedStyle& style, std::string_view property) {
  if (property == "fill") return FormatPaint(style.fill);
  if (property == "stroke") return FormatPaint(style.stroke);
  if (property == "fill-rule") return style.fillRule == FillRule::EvenOdd ? "evenodd" : "nonzero";
  if (property == "stroke-width") return document::FormatNumber(style.strokeWidth);
  return FormatPaint(style.color);
}

class Writer {
 public:
  Writer(XmlDocument& xml, const SvgReadResult& read, SvgIds& ids) : xml_(xml), read_(read), ids_(ids) {}

  bool Write(std::string& error) {
    const document::TDocument& document = *read_.document;
    // New items and copies first, while every element is still as it was read (a copy
    // starts from its original's element), layer by layer in stacking order.
    for (const auto& layer : document.Layers()) {
      const auto placement = read_.layers.find(layer.get());
      for (const auto& item : layer->Items().Items()) {
        if (!item->Changes().isNew) continue;
        if (placement == read_.layers.end()) {
          error = "the document has a layer that is not in the file";
          return false;
        }
        const bool written = IsCopy(*item) ? PlaceCopy(item, placement->second, error)
                                           : WriteNew(item, placement->second, error);
        if (!written) return false;
      }
    }
    bool ok = true;
    document.ForEachItem([&](TItem& item) { ok = ok && Update(item, error); });
    if (!ok) return false;
    for (const auto& item : document.DeletedItems()) {
      if (IsOwner(*item)) xml_.ElementByHandle(Handle(*item)).Remove();
    }
    return true;
  }

 private:
  static ElementHandle Handle(const TItem& item) { return static_cast<ElementHandle>(item.SourceRef()); }

  const ReadElement* RecordOf(const TItem& item) const {
    const auto found = read_.elements.find(Handle(item));
    return found != read_.elements.end() ? &found->second : nullptr;
  }

  // Whether the item is the one its element was read as (not a compound path's member).
  bool IsOwner(const TItem& item) const {
    const ReadElement* record = RecordOf(item);
    return record != nullptr && record->item.get() == &item;
  }

  // Whether a new item is a copy whose original's element can stand for it.
  bool IsCopy(const TItem& item) const {
    const ReadElement* record = RecordOf(item);
    return record != nullptr && record->item->Kind() == item.Kind() && xml_.ElementByHandle(Handle(item));
  }

  // The element that stands for an item now; empty for new items (written whole
  // already) and compound paths' members.
  XmlElement ElementOf(const TItem& item) const {
    if (const auto copy = copyElements_.find(&item); copy != copyElements_.end()) {
      return xml_.ElementByHandle(copy->second);
    }
    if (item.Changes().isNew || !IsOwner(item)) return {};
    return xml_.ElementByHandle(Handle(item));
  }

  // Where new content of a layer goes: on top, or for the implicit layer below the
  // first layer's element.
  XmlElement NewElementIn(const ReadLayer& layer, std::string_view name) const {
    if (layer.insertBefore != 0) return xml_.ElementByHandle(layer.insertBefore).InsertBefore(read_.svgNamespace, name);
    return xml_.ElementByHandle(layer.element).AppendChild(read_.svgNamespace, name);
  }

  // ---- New items

  bool WriteNew(const std::shared_ptr<TItem>& item, const ReadLayer& layer, std::string& error) {
    const std::optional<Transform> fromDocument = Inverse(layer.contentToDocument);
    if (!fromDocument) {
      error = "new objects cannot be placed: the layer's transform cannot be inverted";
      return false;
    }
    const double scale = AverageScale(layer.contentToDocument);
    // Items with the element they go into, for groups of new items; iterative.
    std::vector<std::pair<std::shared_ptr<TItem>, XmlElement>> pending{{item, XmlElement()}};
    while (!pending.empty()) {
      auto [each, parent] = pending.back();
      pending.pop_back();
      const std::int32_t kind = each->Kind();
      const bool group = kind == Illustrator_TLB::aiGroupItem;
      std::vector<AnchorPath> paths;
      if (kind == Illustrator_TLB::aiPathItem || kind == Illustrator_TLB::aiCompoundPathItem) {
        paths = AnchorPathsOf(*each);
        if (paths.empty()) continue;
      } else if (!group) {
        continue;  // the host makes no other kind of item
      }
      const std::string_view name = group ? "g" : "path";
      XmlElement element = parent ? parent.AppendChild(read_.svgNamespace, name) : NewElementIn(layer, name);
      if (!element) {
        error = "a new object cannot be added to the file";
        return false;
      }
      GiveId(element, each, 0);
      if (group) {
        const auto& members = each->Members()->Items();
        for (auto it = members.rbegin(); it != members.rend(); ++it) pending.emplace_back(*it, element);
        continue;
      }
      element.SetAttribute("", "d", PathDataText(paths, *fromDocument));
      WriteStyle(element, static_cast<const document::TStyledItem&>(*each).Style(), scale);
      element.SetAttribute("", "fill-rule", FirstMemberIsEvenOdd(*each) ? "evenodd" : "nonzero");
    }
    return true;
  }

  void GiveId(XmlElement& element, const std::shared_ptr<TItem>& owner, std::size_t ordinal) {
    const std::string& id = ids_.IdFor(owner, ordinal);
    element.SetAttribute("", "id", id);
    ids_.Name(id, owner);
  }

  // ---- Copies

  bool PlaceCopy(const std::shared_ptr<TItem>& item, const ReadLayer& layer, std::string& error) {
    const XmlElement source = xml_.ElementByHandle(Handle(*item));
    XmlElement copy = layer.insertBefore != 0 ? xml_.ElementByHandle(layer.insertBefore).InsertCopyBefore(source)
                                              : xml_.ElementByHandle(layer.element).AppendCopyOf(source);
    if (!copy) {
      error = "a copy of an object cannot be added to the file";
      return false;
    }
    // The source's elements and their copies, walked side by side.
    std::unordered_map<ElementHandle, ElementHandle> twins;
    std::vector<XmlElement> copyOrder;
    for (XmlElement from = source, to = copy; from && to;) {
      twins[from.Handle()] = to.Handle();
      copyOrder.push_back(to);
      from = NextWithin(from, source);
      to = NextWithin(to, copy);
    }
    // The copy's items and their elements; elements of items the copy lacks go.
    std::unordered_set<ElementHandle> used;
    std::vector<std::shared_ptr<TItem>> itemsWithElements;
    document::ForEachInSubtree(*item, [&](TItem& each) {
      const ReadElement* record = RecordOf(each);
      const auto twin = twins.find(Handle(each));
      if (record == nullptr || record->item->Kind() != each.Kind() || twin == twins.end()) return;
      copyElements_[&each] = twin->second;
      used.insert(twin->second);
      itemsWithElements.push_back(each.shared_from_this());
    });
    for (const auto& [from, to] : twins) {
      if (read_.elements.contains(from) && !used.contains(to)) {
        if (XmlElement gone = xml_.ElementByHandle(to)) gone.Remove();
      }
    }
    // Fresh ids: the copy itself always gets one, its elements that had one a new one.
    std::size_t ordinal = 0;
    for (XmlElement& element : copyOrder) {
      if (!element) continue;
      if (element == copy) {
        GiveId(element, item, 0);
      } else if (element.Attribute("", "id")) {
        element.SetAttribute("", "id", ids_.IdFor(item, ++ordinal));
      }
    }
    for (const auto& each : itemsWithElements) {
      if (each == item) continue;
      if (std::optional<std::string> id = ElementOf(*each).Attribute("", "id")) ids_.Name(*id, each);
    }
    copyParents_[item.get()] = layer.contentToDocument;
    // Away from its parent, the copy would lose what it inherited there.
    if (source.Parent().Handle() != layer.element) {
      const ComputedStyle& inherited = RecordOf(*item)->Inherited();
      for (std::string_view property : kInheritedProperties) {
        const std::string value = InheritedValue(inherited, property);
        if (!Declares(copy, property) && value != InheritedValue(layer.contentStyle, property)) {
          copy.SetAttribute("", property, value);
        }
      }
    }
    return true;
  }

  // The next element after `element` in document order inside `scope`.
  static XmlElement NextWithin(const XmlElement& element, const XmlElement& scope) {
    if (XmlElement child = element.FirstChild()) return child;
    for (XmlElement up = element; up && up != scope; up = up.Parent()) {
      if (XmlElement sibling = up.NextSibling()) return sibling;
    }
    return {};
  }

  // ---- Changes of items that have elements

  bool Update(const TItem& item, std::string& error) {
    XmlElement element = ElementOf(item);
    if (!element) return IsWritableCloneContent(item, error);
    const ReadElement& record = *RecordOf(item);
    const TAffine& transform = item.Changes().transform;

    // The user space the element is drawn in now, and the change already applied to it
    // by the elements around it.
    Transform parentNow;
    std::optional<TAffine> applied;
    if (const auto copy = copyParents_.find(&item); copy != copyParents_.end()) {
      parentNow = copy->second;
      if (parentNow == record.ParentToDocument()) applied = TAffine{};
    } else {
      const auto parent = achieved_.find(item.ParentItem());
      applied = parent != achieved_.end() ? parent->second : TAffine{};
      parentNow = Multiply(ToTransform(*applied), record.ParentToDocument());
    }
    achieved_[&item] = transform;

    Transform drawnBy = Multiply(ToTransform(transform), Multiply(record.ParentToDocument(), record.local));
    switch (record.role) {
      case ElementRole::Path:
      case ElementRole::CompoundPath:
        if (item.Changes().geometryReplaced || (record.role == ElementRole::CompoundPath && !IsIntact(item, record))) {
          std::optional<Transform> localNow = Reshape(element, item, record, parentNow, error);
          if (!localNow) return false;
          drawnBy = *localNow;
        } else if (!Move(element, record, parentNow, applied, transform, error)) {
          return false;
        }
        if (item.Changes().styleChanged) {
          WriteStyle(element, static_cast<const document::TStyledItem&>(item).Style(), AverageScale(drawnBy));
        }
        return true;
      case ElementRole::Viewport: {
        // Its content takes the change; this element only moves with its parent. Where
        // the parent's change is known it is taken as it is: the product below carries
        // rounding noise that would move unmoved content.
        if (applied) {
          achieved_[&item] = *applied;
          return true;
        }
        const std::optional<Transform> oldParent = Inverse(record.ParentToDocument());
        achieved_[&item] = oldParent ? ToAffine(Multiply(parentNow, *oldParent)) : TAffine{};
        return true;
      }
      case ElementRole::Group:
      case ElementRole::Clone:  // the use takes the change; what it shows stays shared
      case ElementRole::Box:
        return Move(element, record, parentNow, applied, transform, error);
    }
    return true;
  }

  // The content of a clone has no elements (its use shows the shared original): it may
  // only move with the clone. False with `error` set when it changed on its own.
  static bool IsWritableCloneContent(const TItem& item, std::string& error) {
    if (item.SourceRef() != 0 || item.Changes().isNew) return true;
    const TItem* parent = item.ParentItem();
    const document::TChanges& changes = item.Changes();
    if (changes.styleChanged || changes.geometryReplaced ||
        (parent != nullptr && !(changes.transform == parent->Changes().transform))) {
      error = "an object inside a clone (a use element) was changed on its own; only the whole clone can change";
      return false;
    }
    return true;
  }

  // Whether a compound path still has exactly the members read, each moved with it.
  static bool IsIntact(const TItem& item, const ReadElement& record) {
    const document::TMembers* members = item.Members();
    if (members == nullptr || members->Count() != record.memberCount) return false;
    for (const auto& member : members->Items()) {
      const document::TChanges& changes = member->Changes();
      if (member->SourceRef() != item.SourceRef() || changes.geometryReplaced ||
          !(changes.transform == item.Changes().transform)) {
        return false;
      }
    }
    return true;
  }

  // Prepends to the element's transform what takes it from where it is drawn now to
  // where the host put it: `parentNow`^-1 * change * (its parent space as read).
  bool Move(XmlElement& element, const ReadElement& record, const Transform& parentNow,
            const std::optional<TAffine>& applied, const TAffine& transform, std::string& error) {
    if (applied && *applied == transform) return true;
    const std::optional<Transform> fromParent = Inverse(parentNow);
    if (!fromParent) {
      error = "an object cannot be moved: the transform of the group around it cannot be inverted";
      return false;
    }
    const Transform prefix = Multiply(*fromParent, Multiply(ToTransform(transform), record.ParentToDocument()));
    std::string text = FormatTransform(prefix);
    const std::optional<std::string> old = element.Attribute("", "transform");
    if (old && !record.localInError && ParseTransformList(*old) && !IsEmptyTransform(*old)) {
      text += ' ' + *old;
    }
    element.SetAttribute("", "transform", text);
    return true;
  }

  // Writes the item's current anchors as the element's path data, in the element's own
  // user space (without its transform when that cannot be inverted). The element's
  // transform to document points afterwards, or empty with `error` set.
  std::optional<Transform> Reshape(XmlElement& element, const TItem& item, const ReadElement& record,
                                   const Transform& parentNow, std::string& error) {
    Transform localNow = Multiply(parentNow, record.local);
    std::optional<Transform> fromDocument = Inverse(localNow);
    if (!fromDocument) {
      element.RemoveAttribute("", "transform");
      localNow = parentNow;
      fromDocument = Inverse(localNow);
    }
    if (!fromDocument) {
      error = "a reshaped object cannot be written: the transform of the group around it cannot be inverted";
      return std::nullopt;
    }
    if (element.LocalName() != "path") {
      element.Rename("path");
      for (std::string_view attribute : kShapeAttributes) element.RemoveAttribute("", attribute);
    }
    element.SetAttribute("", "d", PathDataText(AnchorPathsOf(item), *fromDocument));
    return localNow;
  }

  // Fill and stroke as presentation attributes; the stroke width in the user units of
  // an element drawn at `scale`. In a file with a style sheet, whose rules would
  // override the attributes, in the style attribute too (!important where a rule is).
  void WriteStyle(XmlElement& element, const document::TStyle& style, double scale) const {
    std::vector<std::pair<std::string_view, std::string>> values{
        {"fill", PaintValue(style.filled, style.fillColor)}, {"stroke", PaintValue(style.stroked, style.strokeColor)}};
    const double width = style.strokeWidth / scale;
    if (std::isfinite(width)) values.emplace_back("stroke-width", document::FormatNumber(width));
    std::vector<std::string_view> written;
    for (const auto& [property, value] : values) {
      element.SetAttribute("", property, value);
      written.push_back(property);
    }
    RemoveFromStyle(element, written);
    if (!read_.styleSheet) return;
    std::string styleText = element.Attribute("", "style").value_or("");
    for (const auto& [property, value] : values) {
      if (!styleText.empty() && styleText.back() != ';') styleText += ';';
      styleText += std::string(property) + ':' + value;
      if (read_.styleSheet->HasImportant(property)) styleText += " !important";
    }
    element.SetAttribute("", "style", styleText);
  }

  // Whether a transform attribute says nothing: blank or "none".
  static bool IsEmptyTransform(std::string_view text) {
    const std::string_view trimmed = TrimSvgWhitespace(text);
    return trimmed.empty() || trimmed == "none";
  }

  XmlDocument& xml_;
  const SvgReadResult& read_;
  SvgIds& ids_;
  // Items of copies and the copied elements that stand for them.
  std::unordered_map<const TItem*, ElementHandle> copyElements_;
  // Copies: the user space of the layer they landed in.
  std::unordered_map<const TItem*, Transform> copyParents_;
  // For each item with an element: the change its content now has (what its members
  // need not do again).
  std::unordered_map<const TItem*, TAffine> achieved_;
};

}  // namespace

bool WriteChanges(XmlDocument& xml, const SvgReadResult& read, SvgIds& ids, std::string& error) {
  Writer writer(xml, read, ids);
  return writer.Write(error);
}

}  // namespace vexa::svg
