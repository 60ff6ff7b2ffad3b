/*
 * Checks the selection, asks for the gap and only then collects the objects into clD, whose
 * bounding boxes feed the drawing loop. Boxes and gap share one unit; dividing by PSP turns the
 * results into host coordinates.
 */
#include "tools/arrange/BoundBoxForm.h"

#include "collector/CollectorForm.h"
#include "dialogs/VexaDialogs.h"
#include "host/IllustratorTLB.h"
#include "ui/MessageIndex.h"
#include "ui/TranslateForm.h"

#include <cstdint>

namespace vexa::BoundBoxForm {

namespace {

using IllustratorTLB::PSP;

// The gap the user may enter, in millimetres.
constexpr double kMinimumGap = -1000;
constexpr double kMaximumGap = 1000;

}  // namespace

void AI_BoundBox() {
  using CollectorForm::clD;
  if (IllustratorTLB::CreateAI().ShapeCount == 0) {
    VexaDialogs::ShowMessage(TranslateForm::ErrorStrAI[MessageIndex::kSelectObjects]);
    return;
  }
  const double gap =
      VexaDialogs::InputBoxDouble("Vexa", "Gap, mm", 0, VexaNumericEdit::ctMM, 2, kMinimumGap, kMaximumGap);
  // The flag is tested because 0 is a valid gap, so the returned number alone cannot tell a
  // cancel.
  if (VexaDialogs::InputBoxDoubleCancel) return;
  CollectorForm::CollectShapeDataSetParameters(false, false, false, false);
  CollectorForm::CollectShapeData(1);
  try {
    for (std::int32_t i = 0; i < clD.count; ++i) {
      const CollectorForm::TBoundRect& box = clD.Shape[i].BoundBox;
      const auto document = IllustratorTLB::ai->ActiveDocument();
      if (!document) return;
      // Top lies above Bottom, so the gap is added to Top and taken from Left, while both sizes
      // grow by twice the gap. A box from 10 to 30 across and 40 to 50 up with gap 2 gives top 52,
      // left 8, width 24, height 14 before the division.
      document->ActiveLayer()->PathItems()->Rectangle((box.Top + gap) / PSP, (box.Left - gap) / PSP,
                                                      (box.Right - box.Left + 2 * gap) / PSP,
                                                      (box.Top - box.Bottom + 2 * gap) / PSP, false);
    }
  } catch (const Illustrator_TLB::EHostError&) {
    // The rectangles already made stay; the user sees no message.
  }
}

}  // namespace vexa::BoundBoxForm
