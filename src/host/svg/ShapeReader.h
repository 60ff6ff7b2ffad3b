// The reader of paths and basic shapes: their geometry in user units, and the path or
// compound path item they become.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "host/svg/ElementIds.h"
#include "host/svg/ElementValues.h"
#include "host/svg/PathData.h"
#include "host/svg/ReadBudget.h"
#include "host/svg/SvgReader.h"

namespace vexa::svg {

// The subpaths of a path or basic shape in user units; empty for other elements.
// Sets `badNumber` when one of its numbers was refused.
std::optional<std::vector<Subpath>> ShapeGeometry(const XmlElement& element, std::string_view name,
                                                  const ElementValues& values, const Viewport& viewport,
                                                  bool& badNumber);

// A path item for one subpath, a compound path for several, mapped by `ctm` and styled
// as `style` computes (a url() paint by the kind of element it names); null for none.
// Sets `read`'s role and member count. `record`: for the document, whose anchors count
// against kMaxAnchors, rather than for bounds only (ReadBudget). Sets `badNumber` when a
// subpath is not finite in document points.
std::shared_ptr<document::TItem> PathItemOf(const std::vector<Subpath>& subpaths, const ComputedStyle& style,
                                            const Transform& ctm, const ElementsById& elements, ReadElement& read,
                                            ReadBudget& budget, bool record, bool& badNumber);

}  // namespace vexa::svg
