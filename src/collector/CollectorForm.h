// The selection collector: the store clD and its record types, the collector's flags, the
// modal progress window the collection runs in, and the flattening pass. A tool sets the
// flags with CollectShapeDataSetParameters, calls CollectShapeData(1), and for areas
// CollectShapeDataDivBezier(5, 0.001); then it reads clD.
#pragma once

#include <cstdint>

#include "collector/BezierFlattening.h"
#include "collector/ObjectColor.h"
#include "collector/OrderedSegments.h"
#include "collector/SelectionWalk.h"
#include "collector/ShapeData.h"
#include "platform/widgets/Form.h"

namespace vexa::widgets {
class TProgressBar;
class TTimer;
}  // namespace vexa::widgets

namespace vexa::CollectorForm {

extern bool clcSilent;  // no "Select objects!" message when nothing is selected
extern bool clcLength;  // read path lengths
extern bool clcBezier;  // read Bezier anchors, build ordered points and segments
extern bool clcArea;    // recorded only
// Source of the collection; 1, the host's live selection, is the only one.
extern std::int32_t clcFromWhat;

// Stores the four flags; callers set them before every collection.
void CollectShapeDataSetParameters(bool parSilent, bool parLength, bool parBezier, bool parArea);

// Collects the source FromWhat into clD behind the modal progress window: creates the
// window, shows it (the collection runs on its activation), and frees it once its timer
// has closed it. Only FromWhat 1 collects anything. Never raises.
void CollectShapeData(std::int32_t FromWhat);

// The progress window: caption "Vexa" (not translated), client area 300 x 35, single
// fixed border with the system menu only, on top, centred, Tahoma, key preview.
class TCollectorFm : public widgets::TForm {
  VEXA_CLASS(TCollectorFm, TForm)

 public:
  explicit TCollectorFm(widgets::TComponent* owner);

  widgets::TProgressBar* ProgressBar1;  // 10, 10, 280 x 16
  widgets::TTimer* Timer1;              // disabled, 10 ms; closes the window

  // Tool-window extended style, one more pixel of client height, key preview.
  void FormCreate(widgets::TObject* Sender);
  // When shown modally: enables Timer1, runs the collection (any error is dropped), then
  // repaints.
  void FormActivate(widgets::TObject* Sender);
  // Closes the window; takes effect once the activation has returned.
  void Timer1Timer(widgets::TObject* Sender);
};

// The progress window while CollectShapeData shows it; null otherwise.
extern TCollectorFm* CollectorFm;

// The unit's step when the library unloads: releases clD (and the host items it refers
// to) and the flattening pass's point buffer.
void Finalization();

}  // namespace vexa::CollectorForm
