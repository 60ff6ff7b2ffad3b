/*
 * Runs the weeding-lines dialog from settings to finished artwork. AI_Lapsha checks for an
 * artboard, then hands RunOptionWindow the window pointer, the settings place, the FilterLock flag
 * and two callbacks: one brings the fields into agreement, the other reads them into a TPattern,
 * draws it and places it on the artboard corner. Inside the window the count, fill, spacing and
 * radio button events lead to LHChange, which derives the fill from the count or the count from
 * the fill, depending on which of the two fields is enabled. FilterLock suspends that derivation.
 */
#include "tools/generate/LapshaFm.h"

#include "host/IllustratorTLB.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/CheckBoxes.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Design.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panels.h"
#include "tools/generate/ArtboardCorner.h"
#include "tools/generate/LapshaVars.h"
#include "tools/generate/WeedingLines.h"
#include "tools/window/OptionWindow.h"
#include "ui/ControlRows.h"
#include "ui/ConvertUnits.h"
#include "ui/VexaNumericEdit.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::LapshaFm {

TLapshFm* LapshFm = nullptr;
bool FilterLock = false;

namespace {

using Illustrator_TLB::IPageItem;
using IllustratorTLB::PSP;
using WeedingLines::TPattern;
using ControlRows::AddCaption;
using ControlRows::AddField;
using ControlRows::AddList;
using ControlRows::LengthDesign;

const char* const kSection = "Main";
// Items of Method.
constexpr int kSnake = 0;
// The values follow the order in which the constructor adds the items, since DrawPattern is given
// Method's ItemIndex unchanged.
constexpr int kGrid = 1;
constexpr int kLines = 2;

using widgets::Place;

// Draws the pattern of method LM into the active layer; nothing for another method.
std::shared_ptr<IPageItem> DrawPattern(int LM, const TPattern& pattern) {
  const auto document = IllustratorTLB::ai->ActiveDocument();
  if (!document) throw Illustrator_TLB::EHostError("ActiveDocument: no document is open");
  const auto layer = document->ActiveLayer();
  if (LM == kSnake) {
    auto path = layer->PathItems()->Add();
    path->SetEntirePath(WeedingLines::SnakePoints(pattern));
    return path;
  }
  // Tested before the compound path is added, so an unselected list (index -1) leaves no empty
  // item in the layer.
  if (LM != kGrid && LM != kLines) return nullptr;
  auto compound = layer->CompoundPathItems()->Add();
  const auto members = compound->PathItems();
  for (const auto& line : WeedingLines::LinePaths(pattern, LM == kGrid)) members->Add()->SetEntirePath(line);
  return compound;
}

}  // namespace

TLapshFm::TLapshFm(widgets::TComponent* owner) : TToolWindow(owner) {
  widgets::DesignWindow(*this, "Vexa", 267, 248);

  GroupBox1 = Place<widgets::TGroupBox>(this, this, "GroupBox1", 8, 6, 251, 199);
  GroupBox1->SetCaption("Options");
  const ControlRows::TRows rows{this, GroupBox1, 12, 80, 96, 145, 3};

  Label4 = AddCaption(rows, "Label4", "Method", 20);
  Method = AddList(rows, "Method", 20, {"Snake", "Grid", "Lines"});
  Label1 = AddCaption(rows, "Label1", "Width", 48);
  LW = AddField(rows, "LW", 48, LengthDesign(2, 0, 10000, 1000));
  Label2 = AddCaption(rows, "Label2", "Height", 76);
  LH = AddField(rows, "LH", 76, LengthDesign(2, 0.01, 1000, 5));

  Label3 = Place<widgets::TRadioButton>(this, GroupBox1, "Label3", 12, 106, 80, 17);
  Label3->SetCaption("Quantity");
  Label3->SetChecked(true);
  LC = AddField(rows, "LC", 104, ControlRows::CountDesign(1, 5000, 50));

  Label5 = Place<widgets::TRadioButton>(this, GroupBox1, "Label5", 12, 134, 80, 17);
  Label5->SetCaption("Fill ");
  // The designed minimum lies below every spacing, so that a restored fill is not
  // clamped before LHChange gives it the spacing as its minimum.
  LF = AddField(rows, "LF", 132, LengthDesign(2, 0.01, 10000, 1000));
  LF->SetEnabled(false);

  Label6 = AddCaption(rows, "Label6", "Units", 164);
  elUnits = AddList(rows, "elUnits", 164, {"mm", "M", "inch"});

  ControlRows::AddOkCancel(*this, 103, 215, "Button2", "Button1", Button2, Button1);

  // Bound once the design is in place, as the designed events arrive after the
  // designed properties.
  LH->OnChange = widgets::BindEvent(this, &TLapshFm::LHChange);
  LC->OnChange = widgets::BindEvent(this, &TLapshFm::LCChange);
  LF->OnChange = widgets::BindEvent(this, &TLapshFm::LFChange);
  Label3->OnClick = widgets::BindEvent(this, &TLapshFm::Label3Click);
  Label5->OnClick = widgets::BindEvent(this, &TLapshFm::Label3Click);
  elUnits->OnChange = widgets::BindEvent(this, &TLapshFm::elUnitsChange);
  DesignDone();
}

void TLapshFm::Label3Click(widgets::TObject*) {
  // One of the two fields is enabled at a time, and LHChange reads that state to tell which value
  // is typed and which is derived.
  LC->SetEnabled(Label3->Checked());
  LF->SetEnabled(!Label3->Checked());
  LHChange(LH);
}

void TLapshFm::LCChange(widgets::TObject*) {
  if (!FilterLock) LHChange(LH);
}

void TLapshFm::LFChange(widgets::TObject*) {
  if (!FilterLock) LHChange(LH);
}

void TLapshFm::LHChange(widgets::TObject*) {
  if (FilterLock) return;
  LF->SetMinValue(LH->Value());
  // At spacing 5 a count of 50 gives a fill of 250; in fill mode a fill of 252 gives 50.4,
  // truncated to a count of 50.
  if (LC->Enabled()) LF->SetValue(WeedingLines::FillHeight(LC->Value(), LH->Value()));
  // The spacing's limits keep it above zero; the test only guards the division.
  if (LF->Enabled() && LH->Value() > 0) LC->SetValue(WeedingLines::SpacingsToFill(LF->Value(), LH->Value()));
}

void TLapshFm::elUnitsChange(widgets::TObject*) {
  ConvertUnits::ConvertObjectUnitsToChoice(this, *elUnits, 2);
}

void AI_Lapsha() {
  if (!ArtboardCorner::DocumentWithArtboard()) return;
  // LHChange returns at once while FilterLock is set, so this call brings the two values into
  // agreement only when the lock is already off.
  const auto prepare = [](TLapshFm& window) {
    window.LHChange(window.LH);
    window.elUnitsChange(window.elUnits);
  };
  OptionWindow::RunOptionWindow(LapshFm, {LapshaVars::INIFileName, kSection}, &FilterLock, prepare,
                                [](TLapshFm& window) {
                                  const int LM = window.Method->ItemIndex();
                                  TPattern pattern;
                                  // Rounded rather than cast directly, because a cast cuts off the
                                  // fraction: 49.9999 would draw 49 spacings instead of 50.
                                  pattern.N = static_cast<std::int32_t>(std::nearbyint(window.LC->Value()));
                                  // The width is converted to points here, while the spacing stays
                                  // in millimetres because TPattern::Y does its own division by
                                  // PSP.
                                  pattern.X = window.LW->Value() / PSP;
                                  pattern.spacingMM = window.LH->Value();
                                  if (const auto item = DrawPattern(LM, pattern)) {
                                    // The paths start at the pattern's own origin, so the single
                                    // item DrawPattern returns is moved as a whole.
                                    ArtboardCorner::PlaceOnArtboardCorner(*item);
                                  }
                                  IllustratorTLB::ai->Redraw();
                                });
}

}  // namespace vexa::LapshaFm
