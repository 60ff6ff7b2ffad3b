// The line-price dialog: the material and service price of one line of the cost report.
// The report fills its lists with the price files' item names and reads the choice back.
#pragma once

#include <cstdint>
#include <string>

#include "tools/window/ToolWindow.h"

namespace vexa::widgets {
class TButton;
class TComboBox;
class TGroupBox;
class TLabel;
}  // namespace vexa::widgets
namespace vexa::VexaNumericEdit {
class TVexaNumericEdit;
}

namespace vexa::CostEditForm {

// Caption "Vexa" (translatable, section "TCostEditFm"), single border, on top, centred,
// key preview. "OK" confirms (mrOk); Escape cancels.
class TCostEditFm : public ToolWindow::TModalToolWindow<TCostEditFm> {
  VEXA_CLASS(TCostEditFm, TForm)

 public:
  explicit TCostEditFm(widgets::TComponent* owner);

  // Tool-window style, one more pixel of client height, key preview, translation.
  void FormCreate(widgets::TObject* Sender);
  // A material name picked (or typed): its "Cost" in INIFileSheet (100 when the key is
  // missing), shown per metre or per inch.
  void ComboBox1Change(widgets::TObject* Sender);
  // The same for the service with INIFileService.
  void ComboBox2Change(widgets::TObject* Sender);

  std::int32_t Units = 1;  // the report's display unit: 1 metres, 2 inches

  widgets::TGroupBox* GroupBox1;  // "Edit"
  widgets::TLabel* Label1;        // "Sheet"
  widgets::TComboBox* ComboBox1;  // material item names; typing allowed
  widgets::TLabel* Label2;        // "Price"
  // Prices: floating-point, 2 digits, conversion off, coefficient 1, design value 100.
  VexaNumericEdit::TVexaNumericEdit* VexaNumericEdit1;
  widgets::TLabel* Label3;        // "Service"
  widgets::TComboBox* ComboBox2;  // service item names; typing allowed
  widgets::TLabel* Label4;        // "Price"
  VexaNumericEdit::TVexaNumericEdit* VexaNumericEdit2;
  widgets::TButton* Button1;  // "OK"
};

// The price per millimetre of the item named `name` in a price file; `missing` when the
// section or its "Cost" key is missing or unreadable.
double ReadItemCost(const std::string& priceFile, const std::string& name, double missing);

}  // namespace vexa::CostEditForm
