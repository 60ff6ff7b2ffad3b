// The bounding-box tool (command 38): asks for a gap and draws one rectangle around each
// selected object, the gap away from the object's bounding box.
#pragma once

namespace vexa::BoundBoxForm {

// "Select objects!" when nothing is selected (also without a document). Otherwise asks
// for the gap ("Gap, mm", millimetres, 2 digits, -1000 to 1000; a negative gap shrinks the
// rectangle) and adds, in selection order, one rectangle per object to the active layer.
// Cancelling draws nothing; the first host error ends the drawing silently and the
// rectangles already made stay. The rectangles take the host's style for new paths and
// no redraw is asked for.
void AI_BoundBox();

}  // namespace vexa::BoundBoxForm
