#include "tools/generate/GridForm.h"

#include "host/IllustratorTLB.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Design.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panels.h"
#include "tools/generate/ArtboardCorner.h"
#include "tools/generate/GridVars.h"
#include "ui/ControlRows.h"
#include "ui/ConvertUnits.h"
#include "tools/window/OptionWindow.h"
#include "ui/VexaNumericEdit.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace vexa::GridForm {

TGridFm* GridFm = nullptr;

namespace {

using Illustrator_TLB::TPoint;
using IllustratorTLB::PSP;
using ControlRows::AddCaption;
using ControlRows::AddField;
using ControlRows::AddList;

const char* const kSection = "Main";

using widgets::Place;

// The cell sizes: whole millimetres; the counts.
VexaNumericEdit::TVexaNumericEditDesign SizeDesign() { return ControlRows::LengthDesign(0, 1, 10000, 50); }
VexaNumericEdit::TVexaNumericEditDesign CountDesign() { return ControlRows::CountDesign(1, 10000, 10); }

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

TGridFm::TGridFm(widgets::TComponent* owner) : TToolWindow(owner) {
  widgets::DesignWindow(*this, "Vexa", 262, 265);

  GroupBox1 = Place<widgets::TGroupBox>(this, this, "GroupBox1", 8, 6, 246, 216);
  GroupBox1->SetCaption("Grid");
  const ControlRows::TRows rows{this, GroupBox1, 12, 100, 120, 114, 3};

  Label1 = AddCaption(rows, "Label1", "Cell width", 20);
  GW = AddField(rows, "GW", 20, SizeDesign());
  Label2 = AddCaption(rows, "Label2", "Cell height", 48);
  GH = AddField(rows, "GH", 48, SizeDesign());
  Bevel1 = Place<widgets::TBevel>(this, GroupBox1, "Bevel1", 12, 80, 222, 2);
  Label3 = AddCaption(rows, "Label3", "Columns count", 92);
  GC = AddField(rows, "GC", 92, CountDesign());
  Label4 = AddCaption(rows, "Label4", "Rows count", 120);
  GR = AddField(rows, "GR", 120, CountDesign());
  Bevel2 = Place<widgets::TBevel>(this, GroupBox1, "Bevel2", 12, 152, 222, 2);
  Label5 = AddCaption(rows, "Label5", "Units", 166);
  egUnits = AddList(rows, "egUnits", 166, {"mm", "M", "inch"});

  ControlRows::AddOkCancel(*this, 98, 232, "Button2", "Button1", Button2, Button1);

  egUnits->OnChange = widgets::BindEvent(this, &TGridFm::egUnitsChange);
  DesignDone();
}

void TGridFm::egUnitsChange(widgets::TObject*) {
  ConvertUnits::ConvertObjectUnitsToChoice(this, *egUnits, 0);
}

void AI_Grid() {
  if (!ArtboardCorner::DocumentWithArtboard()) return;
  OptionWindow::RunOptionWindow(
      GridFm, {GridVars::INIFileName, kSection}, nullptr, [](TGridFm& window) { window.egUnitsChange(window.egUnits); },
      [](TGridFm& window) {
        TCells cells;
        cells.GW = window.GW->Value();
        cells.GH = window.GH->Value();
        cells.GC = static_cast<std::int32_t>(std::trunc(window.GC->Value()));
        cells.GR = static_cast<std::int32_t>(std::trunc(window.GR->Value()));
        const auto document = IllustratorTLB::ai->ActiveDocument();
        if (!document) throw Illustrator_TLB::EHostError("ActiveDocument: no document is open");
        const auto layer = document->ActiveLayer();
        const auto grid = layer->CompoundPathItems()->Add();
        const auto members = grid->PathItems();
        for (const auto& line : GridLines(cells)) members->Add()->SetEntirePath(line);
        ArtboardCorner::PlaceOnArtboardCorner(*grid);
        IllustratorTLB::ai->Redraw();
      });
}

}  // namespace vexa::GridForm
