// The master shape and the replacement job of the master-shape tool, run behind a small
// modal busy window: every selected object is deleted and a copy of the master is put
// with its centre on the object's centre.
#pragma once

#include <cstdint>
#include <memory>

#include "host/Illustrator_TLB.h"
#include "tools/window/ToolWindow.h"

namespace vexa::widgets {
class TProgressBar;
class TTimer;
}  // namespace vexa::widgets

namespace vexa::ReplaceProgressForm {

// The host object chosen as master, held by reference (not a copy): empty until a master
// is set, kept while the library stays loaded, released at unload. If the user deletes
// the master in the host, every member of it raises.
extern std::shared_ptr<Illustrator_TLB::IPageItem> RPLOS;

// The job the busy window runs when it opens; 2 (replacement) is the only one.
extern std::int32_t Method;

// Caption "Vexa", single border, on top, centred, client 300 x 35 (one pixel more once
// created), a progress bar and a 10 ms timer that closes the window once the job has
// returned. Not translated.
class TReplaceProgressFm : public ToolWindow::TBusyWindow<TReplaceProgressFm> {
  VEXA_CLASS(TReplaceProgressFm, TForm)

 public:
  explicit TReplaceProgressFm(widgets::TComponent* owner);

  // Only while shown modally: starts the timer, runs the job of Method, repaints.
  void FormActivate(widgets::TObject* Sender);
  // Closes the window.
  void Timer1Timer(widgets::TObject* Sender);

  widgets::TProgressBar* ProgressBar1;  // not advanced by the replacement
  widgets::TTimer* Timer1;
};

// The busy window while it is shown; null otherwise.
extern TReplaceProgressFm* ReplaceProgressFm;

// Sets Method to 2 and runs the replacement behind the busy window, shown modally and
// freed when it closes.
void ReplaceObjectsWithObject();

// Replaces every selected object, in selection order, by a copy of RPLOS in the active
// layer centred on the object's collected bounding box; the master itself is left alone
// when it is selected. The first host error ends the loop without a message: objects
// already replaced stay replaced, and the object being handled keeps its place (its
// half-made copy is taken away again). The host is asked to redraw in any case.
void ReplaceObjectsWithObjectProcedure();

// The unit's step when the library unloads: lets go of the master.
void Finalization();

}  // namespace vexa::ReplaceProgressForm
