// CollectCostData of the CostProcedures unit: the selection into cost items.
#include <algorithm>
#include <exception>

#include "collector/CollectorForm.h"
#include "dialogs/VexaDialogs.h"
#include "platform/locale/Numbers.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Design.h"
#include "tools/cost/CostProcedures.h"
#include "tools/cost/CostProgressForm.h"
#include "ui/MessageIndex.h"
#include "ui/TranslateForm.h"

namespace vexa::CostProcedures {

using namespace MessageIndex;

namespace {

void FillCostItems(CostVars::TCostData& Data, const CostVars::TParameters& P) {
  const CollectorForm::TShapeData& shapes = CollectorForm::clD;
  const auto n =
      static_cast<std::int32_t>(std::min<std::size_t>(static_cast<std::size_t>(shapes.count), shapes.Shape.size()));
  Data.Count = n;
  Data.Item.assign(static_cast<std::size_t>(n) + 1, CostVars::TCostItemData{});
  for (std::int32_t i = 1; i <= n; ++i) {
    const CollectorForm::TOneShapeData& S = shapes.Shape[static_cast<std::size_t>(i) - 1];
    CostVars::TCostItemData& item = Data.Item[i];
    item.Width = S.BoundBox.Right - S.BoundBox.Left;
    item.Height = S.BoundBox.Top - S.BoundBox.Bottom;
    item.Area = item.Width * item.Height;
    item.Name = "---";
    item.Color = S.Color;
    if (P.UseLength) item.Length = S.Length;
  }
}

}  // namespace

bool CollectCostData(CostVars::TCostData& Data, CostVars::TParameters& P) {
  using CollectorForm::clD;
  CostProgressForm::StopCollectProcess = false;
  // The collector stays silent: the one "Select objects!" is ours, shown also when a
  // selection was there but nothing could be collected.
  CollectorForm::CollectShapeDataSetParameters(true, true, true, true);
  CollectorForm::CollectShapeData(1);
  CollectorForm::CollectShapeDataDivBezier(CollectorForm::kDivLevel, CollectorForm::kDivTolerance);
  if (clD.count <= 0) {
    VexaDialogs::ShowMessage(TranslateForm::ErrorStrAI[kSelectObjects]);
    return false;
  }
  P.CDRFileName = clD.FileName;

  bool result = false;
  {
    // The progress window is gone before the lost-objects message shows.
    const widgets::TCommandWindow<CostProgressForm::TCostProgressFm> progress(CostProgressForm::CostProgressFm);
    progress->Show();
    widgets::Application().ProcessMessages();  // the one chance to press "Cancel"
    try {
      FillCostItems(Data, P);
      result = !CostProgressForm::StopCollectProcess;
    } catch (const std::exception&) {
      result = false;
    }
    progress->Close();
  }

  if (clD.NotCurves > 0) {
    VexaDialogs::ShowMessage(TranslateForm::ErrorStrAI[kLostObjects] + " " + locale::IntToStr(clD.NotCurves));
  }
  return result;
}

}  // namespace vexa::CostProcedures
