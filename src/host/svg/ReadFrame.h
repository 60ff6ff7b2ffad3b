// What the reader's walk carries from a container to its children, shared by the
// readers of each element kind.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/document/Item.h"
#include "host/svg/ComputedStyle.h"
#include "host/svg/TextEstimate.h"
#include "host/svg/Transform.h"
#include "host/svg/XmlDocument.h"

namespace vexa::document {
class TGroupItem;
}  // namespace vexa::document

namespace vexa::svg {

// What an element's lengths refer to: the size of the viewport for percentages, and
// the element's font size for em and ex, in user units.
struct Viewport {
  double width = 0;
  double height = 0;
  double fontSize = kDefaultFontSize;
  double Diagonal() const;
};

// A layer being read; turned into a document layer at the end.
struct LayerBuild {
  std::string name;
  ElementHandle element = 0;
  Transform contentToDocument;
  ComputedStyle contentStyle;
  std::vector<std::shared_ptr<document::TItem>> items;
};

// Where the items of a container go: a layer being read or a group.
struct Target {
  LayerBuild* layer = nullptr;
  document::TGroupItem* group = nullptr;

  void Add(std::shared_ptr<document::TItem> item) const;
};

// A container whose children are being read.
struct Frame {
  XmlElement next;         // the next child to read; empty when done
  bool single = false;     // only `next` itself (the chosen child of a switch, a use's target)
  bool useTarget = false;  // `next` is what a `use` shows: a symbol draws
  bool atRoot = false;     // the root's children, where layers are
  bool record = true;      // the document's items, not a use's content read for its bounds
  bool closesGroup = false;  // its children are a group's, which is kept when they are done
  bool inClone = false;      // what a use in the document shows (not content read for a clip)
  Transform space;         // the children's user space to document points
  ComputedStyle style;     // what the children inherit
  Viewport viewport;
  Target target;
};

// The box of a user-space rectangle mapped to the document; empty when a corner is
// not finite there.
std::optional<document::TRect> MappedBox(const UserBox& box, const Transform& toDocument);

}  // namespace vexa::svg
