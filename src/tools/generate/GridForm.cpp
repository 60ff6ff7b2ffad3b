#include "tools/generate/GridForm.h"

#include "dialogs/VexaDialogs.h"
#include "host/IllustratorTLB.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Design.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panels.h"
#include "tools/generate/ArtboardCorner.h"
#include "tools/generate/GridVars.h"
#include "ui/ConvertUnits.h"
#include "ui/ParametersLoader.h"
#include "ui/TranslateForm.h"
#include "ui/VexaNumericEdit.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::GridForm {

TGridFm* GridFm = nullptr;

namespace {

using Illustrator_TLB::TPoint;
using IllustratorTLB::PSP;
using VexaNumericEdit::TVexaNumericEdit;
using VexaNumericEdit::TVexaNumericEditDesign;

const char* const kSection = "Main";
// Left edge of the fields inside the group box.
constexpr int kFieldLeft = 120;

using widgets::Place;

widgets::TLabel* AddLabel(TGridFm& window, const char* name, const char* caption, int top) {
  auto* label = Place<widgets::TLabel>(&window, window.GroupBox1, name, 12, top + 3, 100, 13);
  label->SetCaption(caption);
  return label;
}

TVexaNumericEdit* AddField(TGridFm& window, const char* name, int top, const TVexaNumericEditDesign& design) {
  auto* edit = Place<TVexaNumericEdit>(&window, window.GroupBox1, name, kFieldLeft, top, 114, 21);
  VexaNumericEdit::ApplyDesign(*edit, design);
  return edit;
}

TVexaNumericEditDesign SizeDesign() {
  TVexaNumericEditDesign design;
  design.Decimal = 0;
  design.ValueType = VexaNumericEdit::vtFloat;
  design.MinValue = 1;
  design.MaxValue = 10000;
  design.Value = 50;
  design.EnableConvert = true;
  return design;
}

TVexaNumericEditDesign CountDesign() {
  TVexaNumericEditDesign design;
  design.ValueType = VexaNumericEdit::vtInteger;
  design.MinValue = 1;
  design.MaxValue = 10000;
  design.Value = 10;
  return design;
}

// GC columns of GW and GR rows of GH millimetres.
struct TCells {
  double GW = 0;
  double GH = 0;
  std::int32_t GC = 0;
  std::int32_t GR = 0;
};

// The grid's lines as two-point paths in points: the GR + 1 horizontal lines from the
// bottom up, then the GC + 1 vertical lines from the left, each in the opposite
// direction of the one before so that the cutter goes on where it stopped.
std::vector<std::vector<TPoint>> GridLines(const TCells& cells) {
  const double X = cells.GC * cells.GW / PSP;
  const double Y = cells.GR * cells.GH / PSP;
  std::vector<std::vector<TPoint>> lines;
  for (std::int32_t i = 0; i <= cells.GR; ++i) {
    const double y = i * cells.GH / PSP;
    if (i % 2 == 0) {
      lines.push_back({{0, y}, {X, y}});
    } else {
      lines.push_back({{X, y}, {0, y}});
    }
  }
  for (std::int32_t j = 0; j <= cells.GC; ++j) {
    const double x = j * cells.GW / PSP;
    if (j % 2 == 0) {
      lines.push_back({{x, 0}, {x, Y}});
    } else {
      lines.push_back({{x, Y}, {x, 0}});
    }
  }
  return lines;
}

}  // namespace

TGridFm::TGridFm(widgets::TComponent* owner) : TForm(owner) {
  widgets::DesignWindow(*this, "Vexa", 262, 265);

  GroupBox1 = Place<widgets::TGroupBox>(this, this, "GroupBox1", 8, 6, 246, 216);
  GroupBox1->SetCaption("Grid");

  Label1 = AddLabel(*this, "Label1", "Cell width", 20);
  GW = AddField(*this, "GW", 20, SizeDesign());
  Label2 = AddLabel(*this, "Label2", "Cell height", 48);
  GH = AddField(*this, "GH", 48, SizeDesign());
  Bevel1 = Place<widgets::TBevel>(this, GroupBox1, "Bevel1", 12, 80, 222, 2);
  Label3 = AddLabel(*this, "Label3", "Columns count", 92);
  GC = AddField(*this, "GC", 92, CountDesign());
  Label4 = AddLabel(*this, "Label4", "Rows count", 120);
  GR = AddField(*this, "GR", 120, CountDesign());
  Bevel2 = Place<widgets::TBevel>(this, GroupBox1, "Bevel2", 12, 152, 222, 2);
  Label5 = AddLabel(*this, "Label5", "Units", 166);
  egUnits = Place<widgets::TComboBox>(this, GroupBox1, "egUnits", kFieldLeft, 166, 114, 21);
  egUnits->SetStyle(widgets::csDropDownList);
  for (const char* unit : {"mm", "M", "inch"}) egUnits->Items().Add(unit);
  egUnits->SetItemIndex(0);

  Button2 = Place<widgets::TButton>(this, this, "Button2", 98, 232, 75, 25);
  Button2->SetCaption("OK");
  Button2->SetModalResult(widgets::mrOk);
  Button1 = Place<widgets::TButton>(this, this, "Button1", 179, 232, 75, 25);
  Button1->SetCaption("Cancel");
  Button1->SetModalResult(widgets::mrCancel);

  egUnits->OnChange = widgets::BindEvent(this, &TGridFm::egUnitsChange);
  OnCreate = widgets::BindEvent(this, &TGridFm::FormCreate);
  OnKeyPress = widgets::BindEvent(this, &TGridFm::FormKeyPress);
  DoCreate();
}

TGridFm::~TGridFm() {
  if (GridFm == this) GridFm = nullptr;
}

void TGridFm::FormCreate(widgets::TObject*) {
  widgets::MakeToolWindow(*this);
}

void TGridFm::FormKeyPress(widgets::TObject*, char16_t& Key) {
  widgets::CloseOnEscape(*this, Key);
}

void TGridFm::egUnitsChange(widgets::TObject*) {
  ConvertUnits::ConvertObjectUnitsToChoice(this, *egUnits, 0);
}

void AI_Grid() {
  if (!IllustratorTLB::CreateAI().DocumentCreated) {
    VexaDialogs::ShowMessage(TranslateForm::ErrorStrAI[0]);
    return;
  }
  // Without the artboard the grid has no place to go: better nothing than a grid
  // somewhere the user does not expect it.
  if (!ArtboardCorner::ReadActiveArtboard()) return;

  struct TWindowScope {
    std::unique_ptr<TGridFm> window = std::make_unique<TGridFm>(nullptr);
    TWindowScope() { GridFm = window.get(); }
  } scope;
  TGridFm& window = *scope.window;
  TranslateForm::LanguageObject(&window);
  ParametersLoader::LoadSaveParameters(&window, GridVars::INIFileName, kSection, true, ParametersLoader::plLoad);
  window.egUnitsChange(window.egUnits);

  if (window.ShowModal() != widgets::mrOk) return;
  ParametersLoader::LoadSaveParameters(&window, GridVars::INIFileName, kSection, true, ParametersLoader::plSave);
  TCells cells;
  cells.GW = window.GW->Value();
  cells.GH = window.GH->Value();
  cells.GC = static_cast<std::int32_t>(std::trunc(window.GC->Value()));
  cells.GR = static_cast<std::int32_t>(std::trunc(window.GR->Value()));

  try {
    const auto document = IllustratorTLB::ai->ActiveDocument();
    if (!document) throw Illustrator_TLB::EHostError("ActiveDocument: no document is open");
    const auto layer = document->ActiveLayer();
    const auto grid = layer->CompoundPathItems()->Add();
    const auto members = grid->PathItems();
    for (const auto& line : GridLines(cells)) members->Add()->SetEntirePath(line);
    ArtboardCorner::PlaceOnArtboardCorner(*grid);
    IllustratorTLB::ai->Redraw();
  } catch (const Illustrator_TLB::EHostError&) {
    // The lines made so far stay; the user sees no message.
  }
}

}  // namespace vexa::GridForm
