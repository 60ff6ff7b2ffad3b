/*
 * Runs a collection from inside a modal window's activation. CollectShapeData stores the source
 * and shows the window; FormActivate starts the timer and calls CollectDataProcedure, which gets
 * the window as its report, and the timer's Close ends the modal showing. Exceptions derived from
 * std::exception stop here, so callers can judge the outcome only by clD.
 */
#include "collector/CollectorForm.h"

#include <exception>

#include "collector/WideSubdivision.h"
#include "dialogs/VexaDialogs.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Design.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Timer.h"
#include "ui/MessageIndex.h"
#include "ui/TranslateForm.h"

namespace vexa::CollectorForm {

TCollectorFm* CollectorFm = nullptr;

void CollectShapeData(std::int32_t FromWhat) {
  clcFromWhat = FromWhat;
  try {
    const widgets::TCommandWindow<TCollectorFm> shown(CollectorFm);
    shown->ShowModal();
  } catch (const std::exception&) {
    // The collection reports nothing to its caller; clD holds what it got.
  }
}

TCollectorFm::TCollectorFm(widgets::TComponent* owner) : TForm(owner) {
  widgets::DesignWindow(*this, "Vexa", 300, 35);
  SetBorderIcons({widgets::biSystemMenu});

  ProgressBar1 = widgets::Place<widgets::TProgressBar>(this, this, "ProgressBar1", 10, 10, 280, 16);

  Timer1 = new widgets::TTimer(this);
  Timer1->SetName("Timer1");
  Timer1->SetEnabled(false);
  Timer1->SetInterval(10);
  Timer1->OnTimer = widgets::BindEvent(this, &TCollectorFm::Timer1Timer);

  OnCreate = widgets::BindEvent(this, &TCollectorFm::FormCreate);
  OnActivate = widgets::BindEvent(this, &TCollectorFm::FormActivate);
  DoCreate();
}

void TCollectorFm::FormCreate(widgets::TObject*) {
  widgets::MakeToolWindow(*this);
}

void TCollectorFm::FormActivate(widgets::TObject*) {
  if (!FormState().Contains(widgets::fsModal)) return;
  // Started before the collection, so the window still closes when the collection throws or the
  // source is not one it collects.
  Timer1->SetEnabled(true);
  try {
    // Any other source leaves clD as it was; the window just appears and closes.
    if (clcFromWhat == kLiveSelection) CollectDataProcedure(*this);
  } catch (const std::exception&) {
    // A failed collection leaves clD without shapes and shows nothing.
  }
  Repaint();
}

void TCollectorFm::Timer1Timer(widgets::TObject*) { Close(); }

void TCollectorFm::ItemProgress(int position) {
  ProgressBar1->SetPosition(position);
  // Messages are handled in the middle of the walk, so a Timer1 tick can call Close before the
  // collection is done.
  widgets::Application().ProcessMessages();
}

void TCollectorFm::NothingSelected() {
  VexaDialogs::ShowMessage(TranslateForm::ErrorStrAI[MessageIndex::kSelectObjects]);
}

void Finalization() {
  clD = TShapeData{};
  ReleaseTempPoint();
  ReleaseWideSubdivision();
}

}  // namespace vexa::CollectorForm
