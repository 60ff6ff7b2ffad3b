/*
 * Lets the user pick a master object and then swap selected objects for it. The first button
 * stores the collected object in RPLOS, which belongs to the replacement unit and so outlives this
 * window; the second checks that master and starts the modal job. Each click counts the selection
 * afresh, and clD is only a hand-over buffer filled just before it is read.
 */
#include "tools/arrange/ReplaceForm.h"

#include "collector/CollectorForm.h"
#include "dialogs/VexaDialogs.h"
#include "host/IllustratorTLB.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Design.h"
#include "platform/widgets/Panels.h"
#include "tools/arrange/ReplaceProgressForm.h"
#include "tools/window/FloatingWindow.h"
#include "ui/ControlRows.h"
#include "ui/MessageIndex.h"
#include "ui/TranslateForm.h"

namespace vexa::ReplaceForm {

bool FormShown = false;
TReplaceFm* ReplaceFm = nullptr;

namespace {

using ReplaceProgressForm::RPLOS;

// Entries of caption group 32 that this window shows.
constexpr int kMessageGroup = 32;
constexpr int kSelectOneShape = 12;  // "Select ONE shape!"
constexpr int kSetMasterShape = 23;  // "Set master-shape!"

// An entry outside the group throws through at() instead of reading past its end.
const std::string& ProcessCaption(int entry) { return TranslateForm::ProcCapAI[kMessageGroup].at(entry); }

// Whether the master can still be used: it answers its position.
bool MasterAnswers() {
  if (!RPLOS) return false;
  try {
    // The value is dropped; the call is a probe. A master deleted in the host still leaves RPLOS
    // non-null, and only a host call reveals that by raising EHostError.
    RPLOS->Position();
    return true;
  } catch (const Illustrator_TLB::EHostError&) {
    return false;
  }
}

using widgets::Place;

}  // namespace

TReplaceFm::TReplaceFm(widgets::TComponent* owner) : TToolWindow(owner) {
  widgets::DesignWindow(*this, "Vexa", 214, 143);

  GroupBox1 = Place<widgets::TGroupBox>(this, this, "GroupBox1", 8, 4, 198, 98);
  GroupBox1->SetCaption("Options");
  SpeedButton2 = Place<widgets::TSpeedButton>(this, GroupBox1, "SpeedButton2", 9, 20, 180, 30);
  SpeedButton2->SetCaption("Set Master-shape");
  SpeedButton2->OnClick = widgets::BindEvent(this, &TReplaceFm::SpeedButton2Click);
  SpeedButton3 = Place<widgets::TSpeedButton>(this, GroupBox1, "SpeedButton3", 9, 58, 180, 30);
  SpeedButton3->SetCaption("Replace with Master-Shape");
  SpeedButton3->OnClick = widgets::BindEvent(this, &TReplaceFm::SpeedButton3Click);
  ApplyButton = ControlRows::AddButton(*this, "ApplyButton", "Close", 70, 110, 75);
  ApplyButton->OnClick = widgets::BindEvent(this, &TReplaceFm::ApplyButtonClick);

  DesignDone();
}

void TReplaceFm::SpeedButton2Click(widgets::TObject*) {
  using CollectorForm::clD;
  if (IllustratorTLB::CreateAI().ShapeCount != 1) {
    VexaDialogs::ShowMessage(ProcessCaption(kSelectOneShape));
    return;
  }
  // The parameters must be set before the collection that uses them.
  CollectorForm::CollectShapeDataSetParameters(false, false, false, false);
  CollectorForm::CollectShapeData(1);
  // A collection that failed has no shape; the previous master then stays.
  if (clD.count > 0 && clD.Shape[0].OriginalShape) RPLOS = clD.Shape[0].OriginalShape;
}

void TReplaceFm::SpeedButton3Click(widgets::TObject*) {
  // The selection is tested before the master, so with neither present the user is told about the
  // selection.
  if (IllustratorTLB::CreateAI().ShapeCount == 0) {
    VexaDialogs::ShowMessage(TranslateForm::ErrorStrAI[MessageIndex::kSelectObjects]);
    return;
  }
  if (!MasterAnswers()) {
    VexaDialogs::ShowMessage(ProcessCaption(kSetMasterShape));
    return;
  }
  // Returns only after the busy window has closed. The job collects the selection itself, so
  // nothing is collected here.
  ReplaceProgressForm::ReplaceObjectsWithObject();
}

void TReplaceFm::ApplyButtonClick(widgets::TObject*) { Close(); }

void AI_Replace() {
  // The helper gets both the pointer and the flag to manage; the empty callback means this window
  // has no settings to restore.
  FloatingWindow::OpenSingleWindow(ReplaceFm, FormShown, [](TReplaceFm&) {});
}

void Initialization() { FormShown = false; }

}  // namespace vexa::ReplaceForm
