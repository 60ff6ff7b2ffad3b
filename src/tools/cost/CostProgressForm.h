// The small busy window shown while the cost tool turns the collected shapes into cost
// items; its one button asks the collection to stop.
#pragma once

#include "tools/window/ToolWindow.h"

namespace vexa::widgets {
class TButton;
class TProgressBar;
}  // namespace vexa::widgets

namespace vexa::CostProgressForm {

// Set by the cancel button; the cost collection clears it before it starts.
extern bool StopCollectProcess;

// Caption "Vexa" (not translated), client 300 x 63, single border, on top, centred, key
// preview. No key handler: only the button cancels.
class TCostProgressFm : public ToolWindow::TBusyWindow<TCostProgressFm> {
  VEXA_CLASS(TCostProgressFm, TForm)

 public:
  explicit TCostProgressFm(widgets::TComponent* owner);

  // Sets StopCollectProcess.
  void Button1Click(widgets::TObject* Sender);

  widgets::TProgressBar* ProgressBar1;  // never advanced
  widgets::TButton* Button1;            // "Отмена"
};

// The window while it exists; null otherwise.
extern TCostProgressFm* CostProgressFm;

}  // namespace vexa::CostProgressForm
