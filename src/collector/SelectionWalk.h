// The walk that reads the host's selection into clD: one shape per selected item, groups
// and compound paths descended into, path lengths and Bezier anchors on request, a dummy
// rectangle for every item that is no path, colours, boxes and the active artboard.
//
// Host errors (EHostError, or any other failure while reading) are handled here as
// follows: a failed bounds read leaves that shape's box all zeros; any other failure
// during the walk of the selection discards the whole result (no shapes); a failed read
// of the file path or the artboard before the walk ends it with no shapes and is raised
// to the caller (the collector window drops it).
#pragma once

#include <cstdint>

#include "collector/CollectionReport.h"
#include "collector/ShapeData.h"
#include "host/Illustrator_TLB.h"

namespace vexa::CollectorForm {

// Empties clD and refills it from the live selection, as the collector flags ask. Nothing
// selected (or no document, or no host): report.NothingSelected() unless clcSilent, and
// clD keeps no shapes (FileName, the page fields and clD.BoundBox keep their previous
// values). Before item i of n, report.ItemProgress(i * 100 / n). A host path without
// points gets no anchors, closed or not (there is no first anchor to repeat).
void CollectDataProcedure(TCollectionReport& report);

// The item procedures add to the last shape of clD (the walk appends it first); they raise
// std::logic_error when clD has no shape, and pass host errors on.

// Paths: the shape takes the path's colour; one subpath read from the path.
void procedure_aiPathItem(const THostItem& item);
// Compound paths: one subpath per member path; the shape takes the first member's colour.
void procedure_aiCompoundPathItem(const THostItem& item);
// Groups: every member, at any depth, as the top level reads it. Walks with a stack of its
// own, so nesting depth costs no call stack.
void procedure_aiGroupItem(const THostItem& item);
// Items that are no paths: NotCurves + 1 and one subpath, Length 0 when lengths are read,
// the dummy rectangle of the item's bounds when Bezier data is read.
void procedure_aiGraphItem(const THostItem& item);
void procedure_aiMeshItem(const THostItem& item);
void procedure_aiPlacedItem(const THostItem& item);
void procedure_aiPluginItem(const THostItem& item);
void procedure_aiRasterItem(const THostItem& item);
void procedure_aiSymbolItem(const THostItem& item);
void procedure_aiTextFrame(const THostItem& item);
void procedure_aiLegacyTextItem(const THostItem& item);
void procedure_aiNonNativeItem(const THostItem& item);

// The last shape's box := the item's bounds (Position, Width, Height, in mm); clD.BoundBox
// grows by it. Nothing changes when a read fails (the error is raised).
void procedure_AddBoundBox(Illustrator_TLB::IPageItem& item);
// The last subpath of the last shape becomes the closed rectangle of the item's bounds:
// five corners (the first repeated), control points on their anchors, point type 0,
// IsCurve and Evenodd false, IsOutside true.
void procedure_AddDummy(Illustrator_TLB::IPageItem& item);

}  // namespace vexa::CollectorForm
