// Reading the document host's document from a parsed SVG file, and what the reader
// learns about the elements on the way, which the writer needs to put changes back.
//
// The page becomes the one artboard with its bottom-left corner at the origin, y
// growing upward, in points (1 in = 72 pt; 96 px per inch, or 72 in files the drawing
// host wrote). Size: width and height with their units; a missing one from the view
// box's aspect ratio, or the view box's size in px when both are missing; without a
// view box CSS's default of 300 x 150 px. A size that is not a positive finite length
// (or a percentage) counts as missing.
//
// Layers are the root's `g` children marked inkscape:groupmode="layer"; everything
// else the root draws goes into one implicit layer below them (named after the root's
// id, else "Layer"), which exists when it has content or when there is no other layer.
// The active layer is the one sodipodi:namedview names as inkscape:current-layer (or
// the layer holding the element it names), else the topmost.
//
// Items: path, rect, circle, ellipse, line, polyline and polygon give a path, or a
// compound path with a member per subpath; g, a and nested svg a group (none when it
// holds no item); text a text frame (bounds: TextEstimate.h); image a placed item, or a
// raster item for a data: URI; foreignObject a non-native item with its x, y, width and
// height. A use of an element of the file gives a group (a clone) of what it shows,
// read again at the use's position under its transform (none when that draws
// nothing); a use of another file, of a missing id, in a reference cycle or past the
// limits a symbol item of no size at its position (a lost object, named in the
// warning). A switch shows its first child whose conditions hold (Conditions.h).
// Resources, descriptions, elements SVG does not define, elements of other namespaces,
// empty groups and display:none elements (hidden layers included) are no items; they
// stay in the file. Geometry is mapped through every transform to document points,
// stroke widths by the transform's average scale.
//
// Clipping masks: an item whose clip-path names a clipPath is clipped (Item.h) to the
// bounds of what that clipPath draws, in the user space of the item's element (or on its
// geometry's box there, for clipPathUnits="objectBoundingBox") under the clipPath's own
// transform. A clipPath that draws nothing clips everything away; a reference to
// anything else clips nothing. The clipPath itself is no item and stays in the file as
// it was. Layers and nested svg elements are not clipped (the writer moves a nested
// svg's members, not the element its clip is drawn in).
//
// Limits that bound the work on hostile files: at most kMaxItems items with at most
// kMaxAnchors anchors; entity references expanded into at most kMaxExpandedDocumentBytes
// in all (XmlLimits.h); `use` references followed at most kMaxUseDepth deep and, over the
// whole file, through at most kMaxUseElements elements with kMaxUseAnchors anchors (a
// `use` past them is a lost object: a symbol item of no size at its position). Nesting itself is
// bounded by the XML parser. The limits are in ReadBudget.h.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "host/document/Document.h"
#include "host/document/Item.h"
#include "host/document/Layer.h"
#include "host/svg/ComputedStyle.h"
#include "host/svg/ReadBudget.h"
#include "host/svg/StyleSheet.h"
#include "host/svg/SvgResult.h"
#include "host/svg/Transform.h"
#include "host/svg/XmlDocument.h"

namespace vexa::svg {

// What an element that became an item is to the writer.
enum class ElementRole {
  Path,          // one path item
  CompoundPath,  // a `path` whose subpaths are the members of a compound path
  Group,         // `g`, `a`
  Viewport,      // a nested `svg`: a group whose element takes no transform
  Clone,         // a `use` read as a group of what it shows; the group's content has no elements
  Box,           // text, image, a `use` that shows nothing readable, foreignObject
};

// What an element's children are drawn in, kept once for all of them: a file of a
// million elements would otherwise hold a million copies of the same style.
struct ReadParent {
  // The user space the children are drawn in, to document points.
  Transform toDocument;
  // The computed style they inherit.
  ComputedStyle style;
};

struct ReadElement {
  ElementRole role = ElementRole::Path;
  // Its transform attribute; the identity when it has none or one in error.
  Transform local;
  bool localInError = false;
  // CompoundPath: the number of member paths read.
  std::size_t memberCount = 0;
  // What its parent gives it; never null in a read result.
  std::shared_ptr<const ReadParent> parent;
  // The item it became (for a compound path the compound path, not its members).
  std::shared_ptr<document::TItem> item;

  // The user space the element is drawn in (its parent's), to document points.
  const Transform& ParentToDocument() const { return parent->toDocument; }
  // The computed style of its parent, which it inherits.
  const ComputedStyle& Inherited() const { return parent->style; }
};

struct ReadLayer {
  // The layer's `g`; the root element for the implicit layer.
  ElementHandle element = 0;
  // The user space of the layer's content, to document points.
  Transform contentToDocument;
  // The computed style the layer's content inherits.
  ComputedStyle contentStyle;
  // Implicit layer: content added to it goes before this element (the first layer's),
  // so it stays below the other layers; 0 for the end of the root.
  ElementHandle insertBefore = 0;
};

struct SvgReadResult {
  std::shared_ptr<document::TDocument> document;
  // Every element that became an item; items' SourceRef is the element's handle (the
  // members of a compound path have their compound path's).
  std::unordered_map<ElementHandle, ReadElement> elements;
  std::unordered_map<const document::TLayer*, ReadLayer> layers;
  // The first element in document order with each `id`.
  std::unordered_map<std::string, ElementHandle> ids;
  // The namespace of the document's SVG elements: the SVG namespace, or "" when the
  // root has none; new elements go into it.
  std::string svgNamespace{kSvgNamespace};
  // The rules of the document's style elements; null when it has none. The writer
  // writes the style of a changed item so that they do not override it.
  std::shared_ptr<const StyleSheet> styleSheet;
  // One line on the elements left out because a number was refused ("left out 3
  // elements whose numbers are out of range or not numbers") and the uses kept as lost
  // objects, and why; empty when there were none.
  std::string warning;
};

// Reads the document of a parsed file; `filePath` becomes its file path. `result` says
// how it went: empty with NotSvg when the root is not an `svg` element in the SVG
// namespace or in none (whose unprefixed descendants are then SVG elements), with
// OverLimit when the file is past one of the limits. Elements that draw nothing, or
// whose geometry is not finite, are not read (those that draw nothing for a refused
// number are counted in `warning`); path data in error is read up to the error.
// `records` says which elements `elements` holds: every one read (saving needs them),
// or only those with an id (enough to find items by id in a drawing never saved).
enum class ElementRecords { Every, WithIds };
std::optional<SvgReadResult> ReadSvg(const XmlDocument& xml, const std::string& filePath, SvgResult& result,
                                     ElementRecords records = ElementRecords::Every);

}  // namespace vexa::svg
