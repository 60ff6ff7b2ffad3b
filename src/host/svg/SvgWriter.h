// Writing a document's changes into a copy of the SVG tree it was read from; everything
// the changes do not touch stays as it was.
//
// - A moved or scaled item keeps its element and gets the change prepended to its
//   transform ("matrix(...) <old transform>"), converted into the user space the
//   element is drawn in, so that it draws where the host put it. A nested `svg` takes
//   no transform: its members get the change instead. Strokes scale with the transform,
//   as SVG draws them, and so does a clip path, which is drawn in the element's space:
//   clipPath elements are never changed.
// - A path given new anchors (SetEntirePath) gets its `d` rewritten in its own user
//   space; a basic shape becomes a `path` that keeps its other attributes. A compound
//   path whose members no longer are the ones read (added, deleted, moved on their own,
//   reshaped) is rewritten the same way from all its members.
// - A restyled path or compound path gets fill, stroke and stroke-width as
//   presentation attributes, and those properties leave its `style` attribute. (Rules
//   of a `style` sheet that select it are not looked at.)
// - Deleted items lose their elements.
// - New paths become `path` elements, new compound paths one `path` element with a
//   subpath per member and the fill rule of the first member (the faithful form of a
//   compound path), each with its fill, stroke, stroke-width and fill-rule written out,
//   on top of their layer's `g` (for the implicit layer: before the first layer's `g`,
//   else at the end of the root). New paths without anchors are not written.
// - A duplicate is a deep copy of its original's element with its change as above; its
//   elements with an id get fresh ids, and it gets one itself. When it lands in
//   another parent, it is given the inherited fill, stroke, stroke-width, fill-rule and
//   color it would otherwise lose. References to ids inside the copy still name the
//   original's elements. The copy of a compound path's member is written as a new path.
#pragma once

#include <string>

#include "host/svg/SvgIds.h"
#include "host/svg/SvgReader.h"
#include "host/svg/XmlDocument.h"

namespace vexa::svg {

// Applies the changes of `read.document` to `xml`, a Clone of the tree it was read
// from (before any other change). False with `error` set when a change cannot be
// written: new geometry under a transform that cannot be inverted.
bool WriteChanges(XmlDocument& xml, const SvgReadResult& read, SvgIds& ids, std::string& error);

}  // namespace vexa::svg
