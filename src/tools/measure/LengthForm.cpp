#include "tools/measure/LengthForm.h"

#include "collector/CollectorForm.h"
#include "dialogs/VexaDialogs.h"
#include "platform/ini/IniFile.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Design.h"
#include "platform/widgets/Label.h"
#include "ui/ConvertUnits.h"
#include "ui/ParametersLoader.h"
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
    case 2: return TUnitChoice{VexaNumericEdit::ctInch, 25.4};
    default: return std::nullopt;
  }
}

widgets::TLabel* AddLabel(TeLengthFm& window, const char* name, const char* caption, int top) {
  auto* label = widgets::Place<widgets::TLabel>(&window, &window, name, 8, top + 3, 65, 13);
  label->SetCaption(caption);
  return label;
}

TVexaNumericEdit* AddNumericEdit(TeLengthFm& window, const char* name, int top, const TVexaNumericEditDesign& design) {
  auto* edit = widgets::Place<TVexaNumericEdit>(&window, &window, name, 96, top, 120, 21);
  VexaNumericEdit::ApplyDesign(*edit, design);
  return edit;
}

widgets::TButton* AddButton(TeLengthFm& window, const char* name, const char* caption, int left) {
  auto* button = widgets::Place<widgets::TButton>(&window, &window, name, left, 96, 75, 25);
  button->SetCaption(caption);
  return button;
}

// The sum of the collected subpaths' lengths in collection order, millimetres.
double TotalLength(const CollectorForm::TShapeData& shapes) {
  double total = 0;
  for (const CollectorForm::TOneShapeData& shape : shapes.Shape) {
    for (const CollectorForm::TSbpData& subpath : shape.Sbp) total += subpath.Length;
  }
  return total;
}

// Runs a save; a settings file that cannot be written is reported. True when it was saved.
template <class Save>
bool SavedOrReported(Save&& save) {
  try {
    save();
    return true;
  } catch (const ini::EIniFileException& error) {
    VexaDialogs::ShowMessage(error.what());
    return false;
  }
}

}  // namespace

TeLengthFm::TeLengthFm(widgets::TComponent* owner) : TForm(owner) {
  widgets::DesignWindow(*this, "Vexa", 285, 129);
  SetBorderIcons({widgets::biSystemMenu});

  TVexaNumericEditDesign length;
  length.Text = "0,0000";
  length.Decimal = 4;
  length.ValueType = VexaNumericEdit::vtFloat;
  length.EnableConvert = true;
  TVexaNumericEditDesign price;
  price.Text = "0,00";
  price.ValueType = VexaNumericEdit::vtFloat;
  TVexaNumericEditDesign commonPrice = price;

  Label1 = AddLabel(*this, "Label1", "Curve length", 8);
  VexaNumericEdit1 = AddNumericEdit(*this, "VexaNumericEdit1", 8, length);
  Label2 = AddLabel(*this, "Label2", "Price", 35);
  elCost = AddNumericEdit(*this, "elCost", 35, price);
  Label3 = AddLabel(*this, "Label3", "Common price", 62);
  VexaNumericEdit3 = AddNumericEdit(*this, "VexaNumericEdit3", 62, commonPrice);

  elUnits = widgets::Place<widgets::TComboBox>(this, this, "elUnits", 222, 8, 55, 21);
  elUnits->SetStyle(widgets::csDropDownList);
  for (const char* unit : {"mm", "M", "inch"}) elUnits->Items().Add(unit);
  elUnits->SetItemIndex(0);

  Button3 = AddButton(*this, "Button3", "Update", 8);
  OKButton = AddButton(*this, "OKButton", "OK", 202);

  // Bound once the design is in place, as the designed events arrive after the
  // designed properties.
  VexaNumericEdit1->OnKeyPress = widgets::BindEvent(this, &TeLengthFm::VexaNumericEdit1KeyPress);
  elCost->OnChange = widgets::BindEvent(this, &TeLengthFm::elCostChange);
  elUnits->OnChange = widgets::BindEvent(this, &TeLengthFm::elUnitsChange);
  Button3->OnClick = widgets::BindEvent(this, &TeLengthFm::Button3Click);
  OKButton->OnClick = widgets::BindEvent(this, &TeLengthFm::OKButtonClick);
  OnCreate = widgets::BindEvent(this, &TeLengthFm::FormCreate);
  OnKeyPress = widgets::BindEvent(this, &TeLengthFm::FormKeyPress);
  OnClose = widgets::BindEvent(this, &TeLengthFm::FormClose);
  DoCreate();
}

TeLengthFm::~TeLengthFm() {
  if (eLengthFm == this) eLengthFm = nullptr;
}

void TeLengthFm::FormCreate(widgets::TObject*) {
  widgets::MakeToolWindow(*this);
}

void TeLengthFm::FormKeyPress(widgets::TObject*, char16_t& Key) {
  widgets::CloseOnEscape(*this, Key);
}

void TeLengthFm::FormClose(widgets::TObject*, widgets::TCloseAction& Action) {
  Hide();
  Action = widgets::caFree;
}

void TeLengthFm::OKButtonClick(widgets::TObject*) {
  const bool saved = SavedOrReported([this] {
    ParametersLoader::LoadSaveParameters(this, INIFileName, kSection, true, ParametersLoader::plSave);
  });
  if (saved) Close();
}

void TeLengthFm::Button3Click(widgets::TObject*) {
  const bool saved = SavedOrReported([this] {
    ParametersLoader::LoadSaveParameters(elCost, INIFileName, kSection, true, ParametersLoader::plSave);
  });
  if (!saved) return;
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
  VexaNumericEdit3->SetValue(VexaNumericEdit1->Value() * elCost->Value());
}

void TeLengthFm::VexaNumericEdit1KeyPress(widgets::TObject*, char16_t& Key) { Key = 0; }

void AI_Perimeter(TeLengthFm* eLengthFmU) {
  const bool update = ItIsUpdate && eLengthFmU != nullptr;
  if (update) {
    eLengthFm = eLengthFmU;
  } else {
    eLengthFm = new TeLengthFm(nullptr);
    TranslateForm::LanguageObject(eLengthFm);
    ParametersLoader::LoadSaveParameters(eLengthFm, INIFileName, kSection, true, ParametersLoader::plLoad);
  }
  TeLengthFm* const window = eLengthFm;

  CollectorForm::CollectShapeDataSetParameters(false, true, false, false);
  CollectorForm::CollectShapeData(1);

  const CollectorForm::TShapeData& shapes = CollectorForm::clD;
  window->D.TotalLength = TotalLength(shapes);
  if (shapes.NotCurves > 0) {
    VexaDialogs::ShowMessage(TranslateForm::ErrorStrAI[29] + std::to_string(shapes.NotCurves));
  }

  if (window->D.TotalLength == 0) {
    if (!update) delete window;  // never shown; the destructor clears eLengthFm
    return;
  }

  window->VexaNumericEdit1->SetValue(window->D.TotalLength);
  if (const std::optional<TUnitChoice> choice = UnitChoice(window->elUnits->ItemIndex())) {
    window->VexaNumericEdit1->SetConvertType(choice->LengthUnit);
    window->elCost->SetKoef(choice->PriceKoef);
  }
  window->Show();
  widgets::Application().ProcessMessages();
  window->elCostChange(window->elCost);
}

void AI_PerimeterCommand() { AI_Perimeter(nullptr); }

void Initialization() { ItIsUpdate = false; }

}  // namespace vexa::LengthForm
