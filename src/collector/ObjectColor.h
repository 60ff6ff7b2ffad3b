// The display colour of a collected path or compound path.
#pragma once

#include "collector/ShapeData.h"
#include "host/Illustrator_TLB.h"

namespace vexa::CollectorForm {

// The item's colour as red + green * 256 + blue * 65536, each channel capped at 200.
// Tries, each on its own, the fill read as CMYK, the fill read as RGB (both only when the
// item is filled), then the stroke read the same two ways (only when stroked); the first
// that completes gives the colour. A colour of another kind fails when its components are
// read. Never raises: 0 when no attempt completes. A channel below 0 (or not a number),
// which no host colour gives, counts as 0.
TColor GetObjcetColo(Illustrator_TLB::IPageItem& item);

}  // namespace vexa::CollectorForm
