// The set-size tool (command 41): a floating window whose three buttons make the selected
// objects equally wide, equally high, or both, taking the largest or the smallest size
// found among them. Width and height are set independently; proportions are not kept.
#pragma once

#include "tools/window/ToolWindow.h"

namespace vexa::widgets {
class TRadioButton;
class TSpeedButton;
}  // namespace vexa::widgets

namespace vexa::SetSizeForm {

// True while a window is open; a second command then does nothing.
extern bool FormShown;

// Caption "Vexa", single border, on top, centred, key preview, client 273 x 68 (one pixel
// more once created). Escape closes it; closing frees it. No settings file: every window
// starts with "Maximum size".
class TSetSizeFm : public ToolWindow::TFloatingToolWindow<TSetSizeFm> {
  VEXA_CLASS(TSetSizeFm, TForm)

 public:
  explicit TSetSizeFm(widgets::TComponent* owner);

  // Process_T_SetSize with the button's Tag and whether "Maximum size" is checked.
  void T_PanelSetSizeWBClick(widgets::TObject* Sender);

  widgets::TSpeedButton* T_PanelSetSizeWB;   // Tag 1: widths
  widgets::TSpeedButton* T_PanelSetSizeHB;   // Tag 2: heights
  widgets::TSpeedButton* T_PanelSetSizeWHB;  // Tag 3: widths and heights
  widgets::TRadioButton* T_PanelSetSizeMax;  // "Maximum size", checked at start
  widgets::TRadioButton* T_PanelSetSizeMin;  // "Minimum size"
};

// The open window; null when none is.
extern TSetSizeFm* SetSizeFm;

// Opens the window modelessly (translated) and returns at once; does nothing while a
// window is open.
void AI_SetSize();

// Sets every selected object's width (Vnt 1), height (2) or both (3) to the largest
// (BMax) or smallest of the selected objects' sizes. Fewer than two selected objects do
// nothing; a host error stops it silently and objects already resized stay resized.
// How a resized object is anchored is the host's business.
void Process_T_SetSize(int Vnt, bool BMax);

}  // namespace vexa::SetSizeForm
