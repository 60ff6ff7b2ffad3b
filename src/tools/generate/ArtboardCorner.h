// What the weeding-lines and grid tools share: the active artboard read into the shape
// store, the check they start with, and the placement of a new pattern on the artboard's bottom-left corner.
#pragma once

#include "host/Illustrator_TLB.h"

namespace vexa::ArtboardCorner {

// Reads the active artboard of the host's active document into clD: PageSizeX,
// PageSizeY, PageOriginX (left edge) and PageOriginY (bottom edge), in millimetres.
// False, with clD unchanged, when there is no document or the host cannot tell.
bool ReadActiveArtboard();

// The start of the weeding-lines and grid tools: without an open document it shows
// "Create document!"; when the active artboard cannot be read it says nothing. True when
// the artboard is in clD and the tool goes on.
bool DocumentWithArtboard();

// Moves `item` so that its bottom-left corner lies on (PageOriginX, PageOriginY) of clD.
// Raises EHostError as the item's Position and Height do.
void PlaceOnArtboardCorner(Illustrator_TLB::IPageItem& item);

}  // namespace vexa::ArtboardCorner
