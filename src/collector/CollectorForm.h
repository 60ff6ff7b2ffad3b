// The selection collector: the store clD and its record types, the collector's flags, the
// modal progress window the collection runs in, and the flattening pass. A tool sets the
// flags with CollectShapeDataSetParameters, calls CollectShapeData(1), and for areas
// CollectShapeDataDivBezier(kDivLevel, kDivTolerance); then it reads clD.
//
// Only the progress window (this file's own part) needs the window layer and the dialogs;
// the store, the walk and the flattening build without them.
#pragma once

#include <cstdint>

#include "collector/BezierFlattening.h"
#include "collector/CollectionReport.h"
#include "collector/CollectorFlags.h"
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

// Collects the source FromWhat into clD behind the modal progress window: creates the
// window, shows it (the collection runs on its activation), and frees it once its timer
// has closed it. Only FromWhat 1 collects anything. Never raises.
void CollectShapeData(std::int32_t FromWhat);

// The progress window: caption "Vexa" (not translated), client area 300 x 35, single
// fixed border with the system menu only, on top, centred, Tahoma, key preview.
// It is the walk's report: its bar shows the walk's progress and its message the empty
// selection.
class TCollectorFm : public widgets::TForm, public TCollectionReport {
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

  // Moves ProgressBar1 to position, then lets the message loop run once.
  void ItemProgress(int position) override;
  // Shows "Select objects!".
  void NothingSelected() override;
};

// The progress window while CollectShapeData shows it; null otherwise.
extern TCollectorFm* CollectorFm;

// The unit's step when the library unloads: releases clD (and the host items it refers
// to) and the flattening pass's point buffer.
void Finalization();

}  // namespace vexa::CollectorForm
