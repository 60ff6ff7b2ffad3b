// The master-shape tool (command 47): a floating window where the user first sets one
// selected object as the master shape, then replaces selected objects by copies of it as
// often as wanted. The master is kept across closing and reopening the window.
#pragma once

#include "tools/window/ToolWindow.h"

namespace vexa::widgets {
class TButton;
class TGroupBox;
class TSpeedButton;
}  // namespace vexa::widgets

namespace vexa::ReplaceForm {

// True while a window is open; a second command then does nothing.
extern bool FormShown;

// Caption "Vexa", single border, on top, centred, key preview, client 214 x 143 (one
// pixel more once created). Escape closes it; closing frees it. No settings file.
class TReplaceFm : public ToolWindow::TFloatingToolWindow<TReplaceFm> {
  VEXA_CLASS(TReplaceFm, TForm)

 public:
  explicit TReplaceFm(widgets::TComponent* owner);

  // "Set Master-shape": the one selected object becomes the master; any other number of
  // selected objects shows "Select ONE shape!" and keeps the previous master.
  void SpeedButton2Click(widgets::TObject* Sender);
  // "Replace with Master-Shape": "Select objects!" with nothing selected, "Set
  // master-shape!" without a usable master, otherwise ReplaceObjectsWithObject.
  void SpeedButton3Click(widgets::TObject* Sender);
  void ApplyButtonClick(widgets::TObject* Sender);

  widgets::TGroupBox* GroupBox1;  // "Options"
  widgets::TSpeedButton* SpeedButton2;
  widgets::TSpeedButton* SpeedButton3;
  widgets::TButton* ApplyButton;  // "Close"
};

// The open window; null when none is.
extern TReplaceFm* ReplaceFm;

// Opens the window modelessly (translated) and returns at once; does nothing while a
// window is open.
void AI_Replace();

// The unit's step when the library loads: no window open.
void Initialization();

}  // namespace vexa::ReplaceForm
