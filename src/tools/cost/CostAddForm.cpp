#include "tools/cost/CostAddForm.h"

#include "platform/widgets/Buttons.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panels.h"
#include "platform/widgets/Design.h"
#include "ui/TranslateForm.h"
#include "ui/VexaNumericEdit.h"

namespace vexa::CostAddForm {

TCostAddFm::TCostAddFm(widgets::TComponent* owner) : TToolWindow(owner) {
  widgets::DesignWindow(*this, "Vexa", 289, 129);
  SetBorderIcons({widgets::biSystemMenu});

  GroupBox1 = widgets::Place<widgets::TGroupBox>(this, this, "GroupBox1", 6, 4, 277, 85);
  GroupBox1->SetCaption("Add/remove position");
  Label1 = widgets::Place<widgets::TLabel>(this, GroupBox1, "Label1", 10, 24, 60, 13);
  Label1->SetCaption("Name");
  Edit1 = widgets::Place<widgets::TEdit>(this, GroupBox1, "Edit1", 76, 20, 190, 21);
  Edit1->SetText("New Position");
  Label2 = widgets::Place<widgets::TLabel>(this, GroupBox1, "Label2", 10, 54, 60, 13);
  Label2->SetCaption("Price");
  Edit2 = widgets::Place<VexaNumericEdit::TVexaNumericEdit>(this, GroupBox1, "Edit2", 76, 50, 190, 21);
  VexaNumericEdit::TVexaNumericEditDesign price;
  price.ValueType = VexaNumericEdit::vtFloat;
  price.Value = 100;
  VexaNumericEdit::ApplyDesign(*Edit2, price);

  Button1 = widgets::Place<widgets::TButton>(this, this, "Button1", 127, 97, 75, 25);
  Button1->SetCaption("OK");
  Button1->SetModalResult(widgets::mrOk);
  OKButton = widgets::Place<widgets::TButton>(this, this, "OKButton", 208, 97, 75, 25);
  OKButton->SetCaption("Cancel");
  OKButton->SetModalResult(widgets::mrCancel);

  DesignDone();
}

void TCostAddFm::FormCreate(widgets::TObject* Sender) {
  TToolWindowBase::FormCreate(Sender);
  TranslateForm::LanguageObject(this);
}

}  // namespace vexa::CostAddForm
