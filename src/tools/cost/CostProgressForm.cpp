/*
 * Builds the busy window and turns a click on its button into a flag. The handler neither closes
 * the window nor interrupts anything itself, so the working code has to look at
 * StopCollectProcess.
 */
#include "tools/cost/CostProgressForm.h"

#include "platform/widgets/Buttons.h"
#include "platform/widgets/Design.h"
#include "platform/widgets/ProgressBar.h"

namespace vexa::CostProgressForm {

// Stays true after a click until it is cleared, so a new run must reset it first.
bool StopCollectProcess = false;
TCostProgressFm* CostProgressFm = nullptr;

TCostProgressFm::TCostProgressFm(widgets::TComponent* owner) : TToolWindow(owner) {
  widgets::DesignWindow(*this, "Vexa", 300, 63);
  SetBorderIcons({widgets::biSystemMenu});

  ProgressBar1 = widgets::Place<widgets::TProgressBar>(this, this, "ProgressBar1", 10, 8, 280, 16);

  Button1 = widgets::Place<widgets::TButton>(this, this, "Button1", 112, 32, 75, 25);
  Button1->SetCaption("Отмена");
  Button1->OnClick = widgets::BindEvent(this, &TCostProgressFm::Button1Click);

  DesignDone();
}

void TCostProgressFm::Button1Click(widgets::TObject*) { StopCollectProcess = true; }

}  // namespace vexa::CostProgressForm
