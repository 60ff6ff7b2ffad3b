/*
 * Builds the grid window and draws the grid the user asks for. AI_Grid first has the active
 * artboard read into clD, then runs the window; on OK its callback turns the fields into TCells,
 * adds each line from GridLines to one compound path and moves the finished path to the artboard
 * corner. The artboard is read once, before the window opens, so the placement uses the corner as
 * it was then.
 */
#include "tools/generate/GridForm.h"

#include "host/IllustratorTLB.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Design.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panels.h"
#include "tools/generate/ArtboardCorner.h"
#include "tools/generate/GridLines.h"
#include "tools/generate/GridVars.h"
#include "tools/window/OptionWindow.h"
#include "ui/ControlRows.h"
#include "ui/ConvertUnits.h"
#include "ui/VexaNumericEdit.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace vexa::GridForm {

TGridFm* GridFm = nullptr;

namespace {

using ControlRows::AddCaption;
using ControlRows::AddField;
using ControlRows::AddList;

const char* const kSection = "Main";

using widgets::Place;

// The cell sizes: whole millimetres; the counts.
VexaNumericEdit::TVexaNumericEditDesign SizeDesign() { return ControlRows::LengthDesign(0, 1, 10000, 50); }
// The upper bound of 10000 also keeps the later cast to a 32-bit integer in range.
VexaNumericEdit::TVexaNumericEditDesign CountDesign() { return ControlRows::CountDesign(1, 10000, 10); }

}  // namespace

TGridFm::TGridFm(widgets::TComponent* owner) : TToolWindow(owner) {
  widgets::DesignWindow(*this, "Vexa", 262, 265);

  GroupBox1 = Place<widgets::TGroupBox>(this, this, "GroupBox1", 8, 6, 246, 216);
  GroupBox1->SetCaption("Grid");
  // Fields start at 120 and are 114 wide, so they end at 234, level with the right end of the
  // bevels (12 + 222).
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

  // The handler is also called by hand in AI_Grid, so the fields match the chosen unit from the
  // start.
  egUnits->OnChange = widgets::BindEvent(this, &TGridFm::egUnitsChange);
  DesignDone();
}

void TGridFm::egUnitsChange(widgets::TObject*) {
  ConvertUnits::ConvertObjectUnitsToChoice(this, *egUnits, 0);
}

void AI_Grid() {
  // Has to come before the window: it fills the page origin in clD that the placement reads at the
  // end.
  if (!ArtboardCorner::DocumentWithArtboard()) return;
  OptionWindow::RunOptionWindow(
      GridFm, {GridVars::INIFileName, kSection}, nullptr, [](TGridFm& window) { window.egUnitsChange(window.egUnits); },
      [](TGridFm& window) {
        GridLines::TCells cells;
        cells.GW = window.GW->Value();
        cells.GH = window.GH->Value();
        // Cuts off a fraction instead of rounding, so 9.9 gives 9 columns; the minimum of 1 keeps
        // the count above zero.
        cells.GC = static_cast<std::int32_t>(std::trunc(window.GC->Value()));
        cells.GR = static_cast<std::int32_t>(std::trunc(window.GR->Value()));
        // Fetched anew, as the document seen at the start may have been closed while the window
        // was open.
        const auto document = IllustratorTLB::ai->ActiveDocument();
        if (!document) throw Illustrator_TLB::EHostError("ActiveDocument: no document is open");
        const auto layer = document->ActiveLayer();
        const auto grid = layer->CompoundPathItems()->Add();
        const auto members = grid->PathItems();
        for (const auto& line : GridLines::Lines(cells)) members->Add()->SetEntirePath(line);
        // Only after the last line is added: the placement uses the item's height, which grows
        // with its members. Moving the compound path as a whole keeps the lines' positions
        // relative to each other.
        ArtboardCorner::PlaceOnArtboardCorner(*grid);
        IllustratorTLB::ai->Redraw();
      });
}

}  // namespace vexa::GridForm
