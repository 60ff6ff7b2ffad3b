/*
 * Builds a small dialog with a name and a price field plus two closing buttons. The constructor
 * only lays out the controls; translation follows in FormCreate, once every caption exists.
 */
#include "tools/cost/CostAddForm.h"

#include "platform/widgets/Buttons.h"
#include "platform/widgets/Design.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panels.h"
#include "ui/ControlRows.h"
#include "ui/TranslateForm.h"
#include "ui/VexaNumericEdit.h"

namespace vexa::CostAddForm {

TCostAddFm::TCostAddFm(widgets::TComponent* owner) : TToolWindow(owner) {
  widgets::DesignWindow(*this, "Vexa", 289, 129);
  SetBorderIcons({widgets::biSystemMenu});

  GroupBox1 = widgets::Place<widgets::TGroupBox>(this, this, "GroupBox1", 6, 4, 277, 85);
  GroupBox1->SetCaption("Add/remove position");
  // The 76 and 190 repeat the left edge and width given to Edit1 below, which keeps both fields
  // aligned; change them together.
  const ControlRows::TRows rows{this, GroupBox1, 10, 60, 76, 190, 4};
  Label1 = ControlRows::AddCaption(rows, "Label1", "Name", 20);
  Edit1 = widgets::Place<widgets::TEdit>(this, GroupBox1, "Edit1", 76, 20, 190, 21);
  Edit1->SetText("New Position");
  Label2 = ControlRows::AddCaption(rows, "Label2", "Price", 50);
  Edit2 = ControlRows::AddField(rows, "Edit2", 50, ControlRows::PriceDesign(100));

  // Button1 and OKButton are passed in to receive the created buttons.
  ControlRows::AddOkCancel(*this, 127, 97, "Button1", "OKButton", Button1, OKButton);

  DesignDone();
}

void TCostAddFm::FormCreate(widgets::TObject* Sender) {
  TToolWindowBase::FormCreate(Sender);
  TranslateForm::LanguageObject(this);
}

}  // namespace vexa::CostAddForm
