/*
 * Measures the outline length of the selection and multiplies it by a price in a window that stays
 * open. AI_Perimeter does the measuring for both the command and the Update button: it picks or
 * creates the window, runs the collector, sums clD into D.TotalLength and fills the fields.
 * Lengths are held in millimetres and prices per millimetre, and UnitChoice supplies the unit and
 * coefficient with which they are displayed. ItIsUpdate and eLengthFm are shared state: the flag
 * is set just around an update, and the pointer follows the window of the latest run.
 */
#include "tools/measure/LengthForm.h"

#include "collector/CollectorForm.h"
#include "dialogs/VexaDialogs.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Design.h"
#include "platform/widgets/Label.h"
#include "tools/window/FloatingWindow.h"
#include "tools/window/ToolSettings.h"
#include "ui/ControlRows.h"
#include "ui/ConvertUnits.h"
#include "ui/MessageIndex.h"
#include "ui/TranslateForm.h"
#include "ui/VexaNumericEdit.h"

#include <optional>

namespace vexa::LengthForm {

std::string INIFileName = "c:\\Vexa\\ini\\AI\\Length\\Config.ini";
TeLengthFm* eLengthFm = nullptr;
bool ItIsUpdate = false;

namespace {

using VexaNumericEdit::TVexaNumericEdit;
using VexaNumericEdit::TVexaNumericEditDesign;

const char* const kSection = "eLength";

// What one item of the unit box means for the two unit-dependent fields.
struct TUnitChoice {
  VexaNumericEdit::TVexaConvertType LengthUnit;
  double PriceKoef;  // the price field shows price per millimetre times this
};

// Items "mm", "M", "inch"; nothing for no item (or one the box does not have).
std::optional<TUnitChoice> UnitChoice(int itemIndex) {
  switch (itemIndex) {
    case 0: return TUnitChoice{VexaNumericEdit::ctMM, 1.0};
    case 1: return TUnitChoice{VexaNumericEdit::ctM, 1000.0};
    // A price of 0.01 per millimetre shows as 0.254 per inch, as an inch has 25.4 millimetres.
    case 2: return TUnitChoice{VexaNumericEdit::ctInch, 25.4};
    default: return std::nullopt;
  }
}

// The sum of the collected subpaths' lengths in collection order, millimetres.
double TotalLength(const CollectorForm::TShapeData& shapes) {
  double total = 0;
  for (const CollectorForm::TOneShapeData& shape : shapes.Shape) {
    for (const CollectorForm::TSbpData& subpath : shape.Sbp) total += subpath.Length;
  }
  return total;
}

}  // namespace

TeLengthFm::TeLengthFm(widgets::TComponent* owner) : TToolWindow(owner) {
  widgets::DesignWindow(*this, "Vexa", 285, 129);
  SetBorderIcons({widgets::biSystemMenu});

  TVexaNumericEditDesign length = ControlRows::LengthDesign(4, 0, 0, 0);
  length.Text = "0,0000";
  TVexaNumericEditDesign price = ControlRows::PriceDesign(0);
  price.Text = "0,00";
  const ControlRows::TRows rows{this, this, 8, 65, 96, 120, 3};

  Label1 = ControlRows::AddCaption(rows, "Label1", "Curve length", 8);
  VexaNumericEdit1 = ControlRows::AddField(rows, "VexaNumericEdit1", 8, length);
  Label2 = ControlRows::AddCaption(rows, "Label2", "Price", 35);
  elCost = ControlRows::AddField(rows, "elCost", 35, price);
  Label3 = ControlRows::AddCaption(rows, "Label3", "Common price", 62);
  VexaNumericEdit3 = ControlRows::AddField(rows, "VexaNumericEdit3", 62, price);
  elUnits = ControlRows::AddList(this, this, "elUnits", 222, 8, 55, {"mm", "M", "inch"});

  Button3 = ControlRows::AddButton(*this, "Button3", "Update", 8, 96, 75);
  OKButton = ControlRows::AddButton(*this, "OKButton", "OK", 202, 96, 75);

  // Bound once the design is in place, as the designed events arrive after the
  // designed properties.
  VexaNumericEdit1->OnKeyPress = widgets::BindEvent(this, &TeLengthFm::VexaNumericEdit1KeyPress);
  elCost->OnChange = widgets::BindEvent(this, &TeLengthFm::elCostChange);
  elUnits->OnChange = widgets::BindEvent(this, &TeLengthFm::elUnitsChange);
  Button3->OnClick = widgets::BindEvent(this, &TeLengthFm::Button3Click);
  OKButton->OnClick = widgets::BindEvent(this, &TeLengthFm::OKButtonClick);
  DesignDone();
}

void TeLengthFm::FormClose(widgets::TObject* Sender, widgets::TCloseAction& Action) {
  Hide();
  TToolWindowBase::FormClose(Sender, Action);
}

void TeLengthFm::OKButtonClick(widgets::TObject*) {
  if (ToolSettings::SavedOrReported(this, {INIFileName, kSection})) Close();
}

void TeLengthFm::Button3Click(widgets::TObject*) {
  if (!ToolSettings::SavedOrReported(elCost, {INIFileName, kSection})) return;
  // The destructor clears the flag even when AI_Perimeter throws; a flag left set would outlive
  // the update.
  struct TUpdateScope {
    TUpdateScope() { ItIsUpdate = true; }
    ~TUpdateScope() { ItIsUpdate = false; }
  } update;
  AI_Perimeter(this);
}

void TeLengthFm::elUnitsChange(widgets::TObject*) {
  const std::optional<TUnitChoice> choice = UnitChoice(elUnits->ItemIndex());
  if (!choice) return;
  ConvertUnits::ConvertObjectUnits(this, choice->LengthUnit, 0);
  elCost->SetKoef(choice->PriceKoef);
}

void TeLengthFm::elCostChange(widgets::TObject*) {
  // The values are millimetres and price per millimetre, so the displayed unit cancels out: 2500
  // mm at 0.01 give 25, just as 2.5 M at 10 do.
  VexaNumericEdit3->SetValue(VexaNumericEdit1->Value() * elCost->Value());
}

void TeLengthFm::VexaNumericEdit1KeyPress(widgets::TObject*, char16_t& Key) { Key = 0; }

void AI_Perimeter(TeLengthFm* eLengthFmU) {
  // Both are needed: AI_PerimeterCommand passes null, so it opens a new window whatever the flag
  // says.
  const bool update = ItIsUpdate && eLengthFmU != nullptr;
  // A new window is dropped unshown when there is nothing to show.
  std::optional<FloatingWindow::TFloatingWindow<TeLengthFm>> opened;
  if (update) {
    eLengthFm = eLengthFmU;
  } else {
    // The wrapper receives eLengthFm to fill in, so the translation and the settings that follow
    // need this step first.
    opened.emplace(eLengthFm);
    TranslateForm::LanguageObject(eLengthFm);
    ToolSettings::RestoreSettings(eLengthFm, {INIFileName, kSection});
  }
  TeLengthFm* const window = eLengthFm;

  // The collector works through shared state: parameters first, then the collection, whose result
  // is read from clD.
  CollectorForm::CollectShapeDataSetParameters(false, true, false, false);
  CollectorForm::CollectShapeData(1);

  const CollectorForm::TShapeData& shapes = CollectorForm::clD;
  window->D.TotalLength = TotalLength(shapes);
  // Reported ahead of the zero test, so a selection of nothing but unmeasurable objects still gets
  // its message.
  if (shapes.NotCurves > 0) {
    VexaDialogs::ShowMessage(TranslateForm::ErrorStrAI[MessageIndex::kLostObjects] + std::to_string(shapes.NotCurves));
  }

  // An exact comparison suffices, as a sum without subpaths keeps its starting value of 0.
  if (window->D.TotalLength == 0) return;

  window->VexaNumericEdit1->SetValue(window->D.TotalLength);
  // Applies the selected unit to both fields together, so length and price stay in matching units:
  // metres go with a coefficient of 1000.
  if (const std::optional<TUnitChoice> choice = UnitChoice(window->elUnits->ItemIndex())) {
    window->VexaNumericEdit1->SetConvertType(choice->LengthUnit);
    window->elCost->SetKoef(choice->PriceKoef);
  }
  if (opened) {
    opened->Show();
  } else {
    window->Show();
  }
  widgets::Application().ProcessMessages();
  // Called by hand because VexaNumericEdit1 has no change handler; a new length alone would leave
  // the common price at its old value.
  window->elCostChange(window->elCost);
}

void AI_PerimeterCommand() { AI_Perimeter(nullptr); }

void Initialization() { ItIsUpdate = false; }

}  // namespace vexa::LengthForm
