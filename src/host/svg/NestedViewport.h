// The reader of the elements that set up a viewport of their own: a nested `svg`, and a
// `symbol` that a `use` shows.
#pragma once

#include "host/svg/ElementValues.h"

namespace vexa::svg {

// The transform the element sets up for its content: its x and y, then its view box
// fitted into its width and height (100% of `parent` when not given; a symbol takes
// `parent`'s, the size its use gives). `viewport` becomes its content's.
Transform ViewportTransform(const XmlElement& element, const ElementValues& values, const Viewport& parent,
                            Viewport& viewport);

}  // namespace vexa::svg
