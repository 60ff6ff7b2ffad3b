// The price item dialog: the name and price of one price-list item, used by the cost
// settings window to add and to change items.
#pragma once

#include "tools/window/ToolWindow.h"

namespace vexa::widgets {
class TButton;
class TEdit;
class TGroupBox;
class TLabel;
}  // namespace vexa::widgets
namespace vexa::VexaNumericEdit {
class TVexaNumericEdit;
}

namespace vexa::CostAddForm {

// Caption "Vexa" (translatable, section "TCostAddFm"), single border, on top, centred,
// key preview. "OK" confirms (mrOk); "Cancel" and Escape cancel.
class TCostAddFm : public ToolWindow::TModalToolWindow<TCostAddFm> {
  VEXA_CLASS(TCostAddFm, TForm)

 public:
  explicit TCostAddFm(widgets::TComponent* owner);

  // Tool-window style, one more pixel of client height, key preview, translation.
  void FormCreate(widgets::TObject* Sender);

  widgets::TGroupBox* GroupBox1;  // "Add/remove position"
  widgets::TLabel* Label1;        // "Name"
  widgets::TEdit* Edit1;          // the name, design text "New Position"
  widgets::TLabel* Label2;        // "Price"
  // The price: floating-point, 2 digits, conversion off, design value 100, coefficient 1.
  VexaNumericEdit::TVexaNumericEdit* Edit2;
  widgets::TButton* Button1;   // "OK"
  widgets::TButton* OKButton;  // "Cancel"
};

}  // namespace vexa::CostAddForm
