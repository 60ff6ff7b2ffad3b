/*
 * Builds the dialog that edits the material and service price of one report line. Picking or
 * typing a name in either box runs its change handler, which reads the item's cost through
 * ReadItemCost and puts it, converted to the report's unit, into the price field beside it. The
 * dialog writes no file: the caller fills the boxes, sets Units and reads the controls after "OK".
 */
#include "tools/cost/CostEditForm.h"

#include <string>

#include "platform/ini/IniFile.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Design.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panels.h"
#include "tools/cost/CostVars.h"
#include "ui/ControlRows.h"
#include "ui/ConvertUnits.h"
#include "ui/TranslateForm.h"
#include "ui/VexaNumericEdit.h"

namespace vexa::CostEditForm {

namespace {

// The price a picked item gets when its section has no "Cost".
constexpr double kMissingCost = 100;

// The price of the item the box names, from its price file, in the report's unit.
void ShowItemPrice(const std::string& priceFile, const widgets::TComboBox& box, VexaNumericEdit::TVexaNumericEdit& field,
                   std::int32_t units) {
  const double cost = ReadItemCost(priceFile, box.Text(), kMissingCost);
  // The fallback price passes through the same conversion as a stored one, so the number shown for
  // an unknown item depends on the unit as well.
  field.SetValue(ConvertUnits::MMfrom(cost, static_cast<std::uint8_t>(units)));
}

}  // namespace

double ReadItemCost(const std::string& priceFile, const std::string& name, double missing) {
  // Each item is a section named after it. The file is opened anew for each call, so a price saved
  // in the meantime is found.
  return ini::TIniFile(priceFile).ReadFloat(name, "Cost", missing);
}

TCostEditFm::TCostEditFm(widgets::TComponent* owner) : TToolWindow(owner) {
  widgets::DesignWindow(*this, "Vexa", 345, 136);
  SetBorderIcons({widgets::biSystemMenu});

  GroupBox1 = widgets::Place<widgets::TGroupBox>(this, this, "GroupBox1", 6, 4, 333, 93);
  GroupBox1->SetCaption("Edit");
  // Two rows of an item name (an editable box) and its price.
  const ControlRows::TRows names{this, GroupBox1, 10, 40, 56, 120, 4};
  // Both row sets use the same tops, 20 and 54, which keeps each price on the line of its item
  // name.
  const ControlRows::TRows prices{this, GroupBox1, 184, 30, 220, 100, 4};
  Label1 = ControlRows::AddCaption(names, "Label1", "Sheet", 20);
  ComboBox1 = widgets::Place<widgets::TComboBox>(this, GroupBox1, "ComboBox1", 56, 20, 120, 21);
  ComboBox1->OnChange = widgets::BindEvent(this, &TCostEditFm::ComboBox1Change);
  Label2 = ControlRows::AddCaption(prices, "Label2", "Price", 20);
  VexaNumericEdit1 = ControlRows::AddField(prices, "VexaNumericEdit1", 20, ControlRows::PriceDesign(100));
  Label3 = ControlRows::AddCaption(names, "Label3", "Service", 54);
  ComboBox2 = widgets::Place<widgets::TComboBox>(this, GroupBox1, "ComboBox2", 56, 54, 120, 21);
  ComboBox2->OnChange = widgets::BindEvent(this, &TCostEditFm::ComboBox2Change);
  Label4 = ControlRows::AddCaption(prices, "Label4", "Price", 54);
  VexaNumericEdit2 = ControlRows::AddField(prices, "VexaNumericEdit2", 54, ControlRows::PriceDesign(100));

  Button1 = ControlRows::AddButton(*this, "Button1", "OK", 264, 104, 75);
  // Closing with mrOk is all the button does; the chosen names and prices stay in the controls for
  // the caller.
  Button1->SetModalResult(widgets::mrOk);

  DesignDone();
}

void TCostEditFm::FormCreate(widgets::TObject* Sender) {
  TToolWindowBase::FormCreate(Sender);
  TranslateForm::LanguageObject(this);
}

// A price typed by hand is replaced as soon as the name changes, so the name has to be chosen
// first. Units is read at that moment and must be set before the dialog is shown.
void TCostEditFm::ComboBox1Change(widgets::TObject*) {
  ShowItemPrice(CostVars::INIFileSheet, *ComboBox1, *VexaNumericEdit1, Units);
}

void TCostEditFm::ComboBox2Change(widgets::TObject*) {
  ShowItemPrice(CostVars::INIFileService, *ComboBox2, *VexaNumericEdit2, Units);
}

}  // namespace vexa::CostEditForm
