#include "tools/cost/CostEditForm.h"

#include <string>

#include "platform/ini/IniFile.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panels.h"
#include "tools/cost/CostVars.h"
#include "platform/widgets/Design.h"
#include "ui/ConvertUnits.h"
#include "ui/TranslateForm.h"
#include "ui/VexaNumericEdit.h"

namespace vexa::CostEditForm {

namespace {

// The price a picked item gets when its section has no "Cost".
constexpr double kMissingCost = 100;

VexaNumericEdit::TVexaNumericEdit* AddPriceField(TCostEditFm* window, widgets::TWinControl* parent, const char* name,
                                                 int top) {
  auto* field = widgets::Place<VexaNumericEdit::TVexaNumericEdit>(window, parent, name, 220, top, 100, 21);
  VexaNumericEdit::TVexaNumericEditDesign design;
  design.ValueType = VexaNumericEdit::vtFloat;
  design.Value = 100;
  VexaNumericEdit::ApplyDesign(*field, design);
  return field;
}

// The price of the item the box names, from its price file, in the report's unit.
void ShowItemPrice(const std::string& priceFile, const widgets::TComboBox& box, VexaNumericEdit::TVexaNumericEdit& field,
                   std::int32_t units) {
  const double cost = ReadItemCost(priceFile, box.Text(), kMissingCost);
  field.SetValue(ConvertUnits::MMfrom(cost, static_cast<std::uint8_t>(units)));
}

}  // namespace

double ReadItemCost(const std::string& priceFile, const std::string& name, double missing) {
  return ini::TIniFile(priceFile).ReadFloat(name, "Cost", missing);
}

TCostEditFm::TCostEditFm(widgets::TComponent* owner) : TToolWindow(owner) {
  widgets::DesignWindow(*this, "Vexa", 345, 136);
  SetBorderIcons({widgets::biSystemMenu});

  GroupBox1 = widgets::Place<widgets::TGroupBox>(this, this, "GroupBox1", 6, 4, 333, 93);
  GroupBox1->SetCaption("Edit");
  Label1 = widgets::Place<widgets::TLabel>(this, GroupBox1, "Label1", 10, 24, 40, 13);
  Label1->SetCaption("Sheet");
  ComboBox1 = widgets::Place<widgets::TComboBox>(this, GroupBox1, "ComboBox1", 56, 20, 120, 21);
  ComboBox1->OnChange = widgets::BindEvent(this, &TCostEditFm::ComboBox1Change);
  Label2 = widgets::Place<widgets::TLabel>(this, GroupBox1, "Label2", 184, 24, 30, 13);
  Label2->SetCaption("Price");
  VexaNumericEdit1 = AddPriceField(this, GroupBox1, "VexaNumericEdit1", 20);
  Label3 = widgets::Place<widgets::TLabel>(this, GroupBox1, "Label3", 10, 58, 40, 13);
  Label3->SetCaption("Service");
  ComboBox2 = widgets::Place<widgets::TComboBox>(this, GroupBox1, "ComboBox2", 56, 54, 120, 21);
  ComboBox2->OnChange = widgets::BindEvent(this, &TCostEditFm::ComboBox2Change);
  Label4 = widgets::Place<widgets::TLabel>(this, GroupBox1, "Label4", 184, 58, 30, 13);
  Label4->SetCaption("Price");
  VexaNumericEdit2 = AddPriceField(this, GroupBox1, "VexaNumericEdit2", 54);

  Button1 = widgets::Place<widgets::TButton>(this, this, "Button1", 264, 104, 75, 25);
  Button1->SetCaption("OK");
  Button1->SetModalResult(widgets::mrOk);

  DesignDone();
}

void TCostEditFm::FormCreate(widgets::TObject* Sender) {
  TToolWindowBase::FormCreate(Sender);
  TranslateForm::LanguageObject(this);
}

void TCostEditFm::ComboBox1Change(widgets::TObject*) {
  ShowItemPrice(CostVars::INIFileSheet, *ComboBox1, *VexaNumericEdit1, Units);
}

void TCostEditFm::ComboBox2Change(widgets::TObject*) {
  ShowItemPrice(CostVars::INIFileService, *ComboBox2, *VexaNumericEdit2, Units);
}

}  // namespace vexa::CostEditForm
