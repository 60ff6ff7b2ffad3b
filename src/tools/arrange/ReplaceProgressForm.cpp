#include "tools/arrange/ReplaceProgressForm.h"

#include "collector/CollectorForm.h"
#include "host/IllustratorTLB.h"
#include "platform/widgets/Design.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Timer.h"

namespace vexa::ReplaceProgressForm {

std::shared_ptr<Illustrator_TLB::IPageItem> RPLOS;
std::int32_t Method = 0;
TReplaceProgressFm* ReplaceProgressFm = nullptr;

namespace {

using Illustrator_TLB::EHostError;
using IllustratorTLB::PSP;

constexpr std::int32_t kReplaceJob = 2;

// Replaces one collected object by a copy of the master centred on it. When placing the
// copy or deleting the object fails, the copy is taken away again before the error goes
// on, so the object is either replaced or left as it was.
void ReplaceOne(const CollectorForm::TOneShapeData& shape, const std::shared_ptr<Illustrator_TLB::ILayer>& layer,
                double masterWidth, double masterHeight) {
  const double cx = (shape.BoundBox.Left + shape.BoundBox.Right) / 2;
  const double cy = (shape.BoundBox.Top + shape.BoundBox.Bottom) / 2;
  const std::shared_ptr<Illustrator_TLB::IPageItem> copy = RPLOS->Duplicate(layer);
  try {
    copy->SetPosition({cx / PSP - masterWidth / 2, cy / PSP + masterHeight / 2});
    shape.OriginalShape->Delete();
  } catch (const EHostError&) {
    try {
      copy->Delete();
    } catch (const EHostError&) {
      // Nothing more can be done about a copy the host will not take back.
    }
    throw;
  }
}

}  // namespace

TReplaceProgressFm::TReplaceProgressFm(widgets::TComponent* owner) : TToolWindow(owner) {
  widgets::DesignWindow(*this, "Vexa", 300, 35);

  ProgressBar1 = widgets::Place<widgets::TProgressBar>(this, this, "ProgressBar1", 10, 10, 280, 16);
  Timer1 = new widgets::TTimer(this);
  Timer1->SetName("Timer1");
  Timer1->SetEnabled(false);
  Timer1->SetInterval(10);
  Timer1->OnTimer = widgets::BindEvent(this, &TReplaceProgressFm::Timer1Timer);

  OnActivate = widgets::BindEvent(this, &TReplaceProgressFm::FormActivate);
  DesignDone();
}

void TReplaceProgressFm::FormActivate(widgets::TObject*) {
  if (!IsModal()) return;
  // Its events come only once the job has returned, so the window closes right after it.
  Timer1->SetEnabled(true);
  if (Method == kReplaceJob) ReplaceObjectsWithObjectProcedure();
  Repaint();
}

void TReplaceProgressFm::Timer1Timer(widgets::TObject*) { Close(); }

void ReplaceObjectsWithObject() {
  Method = kReplaceJob;
  const widgets::TCommandWindow<TReplaceProgressFm> shown(ReplaceProgressFm);
  shown->ShowModal();
}

void ReplaceObjectsWithObjectProcedure() {
  using CollectorForm::clD;
  try {
    CollectorForm::CollectShapeDataSetParameters(false, false, false, false);
    CollectorForm::CollectShapeData(1);
    if (!RPLOS) throw EHostError("Position: no master shape is set");
    RPLOS->Position();
    const double masterWidth = RPLOS->Width(), masterHeight = RPLOS->Height();
    const auto document = IllustratorTLB::ai->ActiveDocument();
    if (!document) throw EHostError("ActiveDocument: no document is open");
    const std::shared_ptr<Illustrator_TLB::ILayer> layer = document->ActiveLayer();
    for (std::int32_t i = 0; i < clD.count; ++i) {
      const CollectorForm::TOneShapeData& shape = clD.Shape[i];
      // The master itself stays when it is part of the selection; an object elsewhere
      // that merely stands at the same place in its own stack is replaced like any other.
      if (shape.OriginalShape && shape.OriginalShape->IsSameObject(*RPLOS)) continue;
      ReplaceOne(shape, layer, masterWidth, masterHeight);
    }
  } catch (const EHostError&) {
    // Ends the replacement without a message; what was replaced stays replaced.
  }
  try {
    if (IllustratorTLB::ai) IllustratorTLB::ai->Redraw();
  } catch (const EHostError&) {
    // A view that cannot be updated changes nothing in the document.
  }
}

void Finalization() { RPLOS.reset(); }

}  // namespace vexa::ReplaceProgressForm
