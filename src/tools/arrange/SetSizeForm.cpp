/*
 * Makes the selected objects equal in width, height or both. A button's Tag travels through the
 * one shared click handler as Vnt, together with the state of the maximum radio button.
 * Process_T_SetSize then collects the selection into clD, finds the extremes in a first pass and
 * applies them in a second.
 */
#include "tools/arrange/SetSizeForm.h"

#include "collector/CollectorForm.h"
#include "host/IllustratorTLB.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/CheckBoxes.h"
#include "platform/widgets/Design.h"
#include "tools/window/FloatingWindow.h"

#include <algorithm>
#include <cstdint>

namespace vexa::SetSizeForm {

bool FormShown = false;
TSetSizeFm* SetSizeFm = nullptr;

namespace {

using IllustratorTLB::PSP;

// Where the running extremes start, below and above any size an object can have here.
constexpr double kNoMaximum = -2147483647;
constexpr double kNoMinimum = 2147483647;

// The button pictures: a wide bar (width), a tall bar (height) or a square (both).
void DrawSizeGlyph(widgets::TBitmap& glyph, int Vnt) {
  // The bitmap needs its size before anything is drawn on it. The wide bar covers 22 by 8 pixels,
  // and the tall one is the same with its axes swapped.
  glyph.SetSize(24, 24);
  widgets::TCanvas& canvas = glyph.Canvas();
  canvas.Pen.Color = widgets::clNavy;
  canvas.Brush.Color = widgets::RGB(0, 102, 204);
  if (Vnt == 1) canvas.Rectangle(1, 8, 23, 16);
  if (Vnt == 2) canvas.Rectangle(8, 1, 16, 23);
  if (Vnt == 3) canvas.Rectangle(3, 3, 21, 21);
}

widgets::TSpeedButton* AddSizeButton(TSetSizeFm& window, const char* name, int left, int Vnt) {
  auto* button = widgets::Place<widgets::TSpeedButton>(&window, &window, name, left, 17, 32, 32);
  // The Tag is what the handler later passes on as Vnt, so it must stay 1, 2 or 3; another value
  // would resize nothing.
  button->SetTag(Vnt);
  DrawSizeGlyph(button->Glyph(), Vnt);
  button->OnClick = widgets::BindEvent(&window, &TSetSizeFm::T_PanelSetSizeWBClick);
  return button;
}

}  // namespace

TSetSizeFm::TSetSizeFm(widgets::TComponent* owner) : TToolWindow(owner) {
  widgets::DesignWindow(*this, "Vexa", 273, 68);

  T_PanelSetSizeWB = AddSizeButton(*this, "T_PanelSetSizeWB", 10, 1);
  T_PanelSetSizeHB = AddSizeButton(*this, "T_PanelSetSizeHB", 60, 2);
  T_PanelSetSizeWHB = AddSizeButton(*this, "T_PanelSetSizeWHB", 110, 3);
  T_PanelSetSizeMax = widgets::Place<widgets::TRadioButton>(this, this, "T_PanelSetSizeMax", 160, 14, 105, 17);
  T_PanelSetSizeMax->SetCaption("Maximum size");
  T_PanelSetSizeMin = widgets::Place<widgets::TRadioButton>(this, this, "T_PanelSetSizeMin", 160, 37, 105, 17);
  T_PanelSetSizeMin->SetCaption("Minimum size");
  // The click handler reads this button alone, so unchecked means minimum.
  T_PanelSetSizeMax->SetChecked(true);

  DesignDone();
}

void TSetSizeFm::T_PanelSetSizeWBClick(widgets::TObject* Sender) {
  // A null Sender or one that is not a component fails the cast, and the click is ignored.
  if (auto* button = dynamic_cast<widgets::TComponent*>(Sender)) {
    Process_T_SetSize(button->Tag(), T_PanelSetSizeMax->Checked());
  }
}

void AI_SetSize() {
  FloatingWindow::OpenSingleWindow(SetSizeFm, FormShown, [](TSetSizeFm&) {});
}

void Process_T_SetSize(int Vnt, bool BMax) {
  using CollectorForm::clD;
  // A single object is already its own largest and smallest, so there is nothing to equalise.
  if (IllustratorTLB::CreateAI().ShapeCount < 2) return;
  double MaxW = kNoMaximum, MaxH = kNoMaximum;
  double MinW = kNoMinimum, MinH = kNoMinimum;
  CollectorForm::CollectShapeDataSetParameters(false, false, false, false);
  CollectorForm::CollectShapeData(1);
  try {
    // Every object is measured before one is changed. Width and height are tracked apart and may
    // come from different objects: 20 x 50 and 40 x 10 give a maximum of 40 x 50 and a minimum of
    // 20 x 10.
    for (std::int32_t i = 0; i < clD.count; ++i) {
      const CollectorForm::TBoundRect& box = clD.Shape[i].BoundBox;
      const double w = box.Right - box.Left, h = box.Top - box.Bottom;
      MaxW = std::max(MaxW, w);
      MinW = std::min(MinW, w);
      MaxH = std::max(MaxH, h);
      MinH = std::min(MinH, h);
    }
    // Sizes were compared in collector units and are converted to host units once here. If nothing
    // was collected, these still hold the start values, but the next loop then has no object to
    // apply them to.
    const double width = (BMax ? MaxW : MinW) / PSP;
    const double height = (BMax ? MaxH : MinH) / PSP;
    for (std::int32_t i = 0; i < clD.count; ++i) {
      const auto& item = clD.Shape[i].OriginalShape;
      if (Vnt == 1 || Vnt == 3) item->SetWidth(width);
      if (Vnt == 2 || Vnt == 3) item->SetHeight(height);
    }
    IllustratorTLB::ai->Redraw();
  } catch (const Illustrator_TLB::EHostError&) {
    // Objects already resized stay resized; the user sees no message.
  }
}

}  // namespace vexa::SetSizeForm
