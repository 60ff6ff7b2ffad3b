/*
 * Provides the floating window that aligns two selected objects or spaces several out in a row or
 * column. The buttons carry their meaning in their tags, and the click handlers pass the tag on to
 * Process_T_Align or Process_T_Distribute, which do the work on the host's current selection.
 * Aligning reads positions from the host directly and works in its points; distributing first
 * fills the collector's shared clD and works in that data's units. Settings are restored when the
 * window opens and saved when it closes.
 */
#include "tools/arrange/AlignForm.h"

#include "collector/CollectorForm.h"
#include "dialogs/VexaDialogs.h"
#include "host/IllustratorTLB.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/CheckBoxes.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Design.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Panels.h"
#include "tools/arrange/AlignCandidates.h"
#include "tools/window/FloatingWindow.h"
#include "tools/window/ToolSettings.h"
#include "ui/ControlRows.h"
#include "ui/ConvertUnits.h"
#include "ui/VexaNumericEdit.h"

#include <cstdint>
#include <optional>

namespace vexa::AlignForm {

// Saving and restoring both read this path and kSection, so the two must keep naming the same
// place.
std::string INIFileName = "c:\\Vexa\\ini\\AI\\Align\\Config.ini";
bool FormShown = false;
TAlignFm* AlignFm = nullptr;

namespace {

using IllustratorTLB::PSP;
using Illustrator_TLB::EHostError;

const char* const kSection = "Main";
using Illustrator_TLB::TPoint;

constexpr int kButtonSize = 15;

// Where the designer put the align buttons on the "Align" page, by number. Buttons 1 to
// 25 stand in a 5 x 5 grid around T_PanelBar1 (columns 10, 35, 55, 75, 100; rows 11, 36,
// 56, 76, 101), buttons 1 and 7 one pixel higher than their row; 26 to 33 sit on the
// corners and edge middles of T_PanelBar2.
constexpr std::array<widgets::TPoint, 33> kButtonPlaces{{
    {10, 10}, {35, 11}, {55, 11}, {75, 11}, {100, 11},
    {10, 36}, {35, 35}, {55, 36}, {75, 36}, {100, 36},
    {10, 56}, {35, 56}, {55, 56}, {75, 56}, {100, 56},
    {10, 76}, {35, 76}, {55, 76}, {75, 76}, {100, 76},
    {10, 101}, {35, 101}, {55, 101}, {75, 101}, {100, 101},
    {153, 23}, {186, 23}, {217, 23}, {153, 56}, {217, 56}, {154, 88}, {186, 88}, {217, 88},
}};

using widgets::Place;

// Three bars side by side (a row) or one above the other (a column), the picture of the
// distribute buttons.
void DrawDistributeGlyph(widgets::TBitmap& glyph, bool row) {
  // Both pictures fit this size: the row's bars span x 2-8, 11-17 and 20-26, the column's span y
  // 1-5, 7-11 and 13-17.
  glyph.SetSize(28, 18);
  widgets::TCanvas& canvas = glyph.Canvas();
  canvas.Pen.Color = widgets::clNavy;
  canvas.Brush.Color = widgets::RGB(0, 102, 204);
  for (int bar = 0; bar < 3; ++bar) {
    if (row) {
      canvas.Rectangle(2 + bar * 9, 3, 8 + bar * 9, 15);
    } else {
      canvas.Rectangle(6, 1 + bar * 6, 22, 5 + bar * 6);
    }
  }
}

}  // namespace

TAlignFm::TAlignFm(widgets::TComponent* owner) : TToolWindow(owner) {
  widgets::DesignWindow(*this, "Vexa", 306, 195);

  PageControl1 = Place<widgets::TPageControl>(this, this, "PageControl1", 0, 0, 306, 160);
  TabSheet1 = new widgets::TTabSheet(this);
  TabSheet1->SetName("TabSheet1");
  TabSheet1->SetCaption("Align");
  TabSheet1->SetPageControl(PageControl1);
  TabSheet2 = new widgets::TTabSheet(this);
  TabSheet2->SetName("TabSheet2");
  TabSheet2->SetCaption("Distribute");
  TabSheet2->SetPageControl(PageControl1);

  T_PanelBar1 = Place<widgets::TBevel>(this, TabSheet1, "T_PanelBar1", 30, 31, 64, 64);
  T_PanelBar2 = Place<widgets::TBevel>(this, TabSheet1, "T_PanelBar2", 160, 31, 64, 64);
  for (int i = 0; i < 33; ++i) {
    const std::string name = "T_PanelSB" + std::to_string(i + 1);
    T_PanelSB[i] = Place<widgets::TSpeedButton>(this, TabSheet1, name.c_str(), kButtonPlaces[i].X,
                                               kButtonPlaces[i].Y, kButtonSize, kButtonSize);
    // The tag is the button number that AlignCandidates::PickFor expects, counted from 1, so the
    // order of kButtonPlaces decides what each place on the page does.
    T_PanelSB[i]->SetTag(i + 1);
    T_PanelSB[i]->OnClick = widgets::BindEvent(this, &TAlignFm::T_PanelSB1Click);
  }

  T_PanelDistrLabel1 = Place<widgets::TLabel>(this, TabSheet2, "T_PanelDistrLabel1", 10, 14, 45, 13);
  T_PanelDistrLabel1->SetCaption("Distance");
  T_PanelDistrOffset = Place<VexaNumericEdit::TVexaNumericEdit>(this, TabSheet2, "T_PanelDistrOffset", 60, 10, 100, 20);
  VexaNumericEdit::ApplyDesign(*T_PanelDistrOffset, ControlRows::LengthDesign(2, -40000, 40000, 0));
  T_PanelDistrBH = Place<widgets::TSpeedButton>(this, TabSheet2, "T_PanelDistrBH", 10, 45, 60, 25);
  // Tag 1 means a row and tag 2 below a column; both buttons share one handler, which passes the
  // tag as Vnt.
  T_PanelDistrBH->SetTag(1);
  DrawDistributeGlyph(T_PanelDistrBH->Glyph(), true);
  T_PanelDistrBH->OnClick = widgets::BindEvent(this, &TAlignFm::T_PanelDistrBHClick);
  T_PanelDistrBV = Place<widgets::TSpeedButton>(this, TabSheet2, "T_PanelDistrBV", 80, 45, 60, 25);
  T_PanelDistrBV->SetTag(2);
  DrawDistributeGlyph(T_PanelDistrBV->Glyph(), false);
  T_PanelDistrBV->OnClick = widgets::BindEvent(this, &TAlignFm::T_PanelDistrBHClick);
  // Kept for the settings file and the distribution's signature; outlines are not offered.
  T_PanelDistrOutline = Place<widgets::TCheckBox>(this, TabSheet2, "T_PanelDistrOutline", 10, 80, 120, 17);
  T_PanelDistrOutline->SetCaption("(Disabled )Outline");
  T_PanelDistrOutline->SetVisible(false);

  const ControlRows::TRows units{this, this, 8, 26, 40, 70, 4};
  Label1 = ControlRows::AddCaption(units, "Label1", "Units", 166);
  // The order is fixed: ecUnitsChange uses the item's position as the unit code, so inserting or
  // moving an item changes what the others mean.
  ecUnits = ControlRows::AddList(units, "ecUnits", 166, {"mm", "M", "inch"});
  ecUnits->OnChange = widgets::BindEvent(this, &TAlignFm::ecUnitsChange);
  Button1 = ControlRows::AddButton(*this, "Button1", "Close", 225, 165, 75);
  Button1->OnClick = widgets::BindEvent(this, &TAlignFm::Button1Click);

  DesignDone();
}

void TAlignFm::FormClose(widgets::TObject* Sender, widgets::TCloseAction& Action) {
  // Saved before the base class handles the closing, while the controls still hold the user's
  // values.
  ToolSettings::SavedOrReported(this, {INIFileName, kSection});
  TToolWindowBase::FormClose(Sender, Action);
}

void TAlignFm::T_PanelSB1Click(widgets::TObject* Sender) {
  if (auto* button = dynamic_cast<widgets::TComponent*>(Sender)) Process_T_Align(button->Tag());
}

void TAlignFm::T_PanelDistrBHClick(widgets::TObject* Sender) {
  if (auto* button = dynamic_cast<widgets::TComponent*>(Sender)) {
    Process_T_Distribute(T_PanelDistrOffset->Value(), T_PanelDistrOutline->Checked(), button->Tag());
  }
}

void TAlignFm::ecUnitsChange(widgets::TObject*) {
  // The item number is the unit code; "no item" (-1) arrives as a unit without a
  // coefficient, as the unit box's number does on the platform.
  const auto units = static_cast<VexaNumericEdit::TVexaConvertType>(static_cast<std::uint8_t>(ecUnits->ItemIndex()));
  ConvertUnits::ConvertObjectUnits(this, units, 2);
}

void TAlignFm::Button1Click(widgets::TObject*) { Close(); }

void AI_AlignDistribute() {
  FloatingWindow::OpenSingleWindow(AlignFm, FormShown, [](TAlignFm& window) {
    ToolSettings::RestoreSettings(&window, {INIFileName, kSection});
    // Called by hand after restoring so that the restored unit is applied to the window; run
    // earlier, it would take the unit the list held before.
    window.ecUnitsChange(&window);
  });
}

// Moves the second selected object relative to the first, which stays put. Say the first has its
// top-left at (100, 200) and measures 40 x 20, and the second is 10 x 6: button 13 centres it at
// (120, 190), so its top-left becomes (115, 193), and button 1 puts it at (90, 206), touching the
// corner from outside.
void Process_T_Align(int Vnt) {
  const IllustratorTLB::cAI state = IllustratorTLB::CreateAI();
  if (state.ShapeCount != 2) {
    VexaDialogs::ShowMessage("Select two shapes!");
    return;
  }
  const std::optional<AlignCandidates::TCandidatePick> pick = AlignCandidates::PickFor(Vnt);
  // A number outside 1 to 33 does nothing, without a message.
  if (!pick) return;
  try {
    const auto document = IllustratorTLB::ai->ActiveDocument();
    if (!document) return;
    const auto selection = document->Selection();
    // The selection is fetched separately from the count tested above, so its size and both
    // entries are tested again before use.
    if (selection.size() < 2 || !selection[0] || !selection[1]) return;
    const auto& reference = selection[0];
    const auto& moving = selection[1];
    // Position and sizes are all read before the single SetPosition, so a host error while reading
    // leaves the object unmoved.
    const TPoint referencePosition = reference->Position();
    const double W = reference->Width(), H = reference->Height();
    const double w = moving->Width(), h = moving->Height();
    moving->SetPosition(AlignCandidates::AlignedPosition(*pick, referencePosition, W, H, w, h));
    IllustratorTLB::ai->Redraw();
  } catch (const EHostError&) {
    // The object stays where it is; the user sees no message.
  }
}

// Lays the collected shapes end to end with Offset between them, in the order of clD.Shape; they
// are not sorted by position here. Offset is added to the bounding boxes unconverted, so it must
// be in their unit. A negative Offset makes neighbours overlap. Fewer than two shapes are left
// alone without a message.
void Process_T_Distribute(double Offset, bool /*Outline*/, int Vnt) {
  using CollectorForm::clD;
  if (IllustratorTLB::CreateAI().ShapeCount < 2) return;
  try {
    CollectorForm::CollectShapeDataSetParameters(false, false, false, false);
    // Refills clD from the selection; the loops below use these boxes and do not ask the host
    // again, as each shape is moved just once.
    CollectorForm::CollectShapeData(1);
    const CollectorForm::TBoundRect whole = clD.BoundBox;
    if (Vnt == 1) {
      // With the left edge at 10, widths 20 and 30 and an Offset of 5, the shapes start at 10 and
      // 35. Each keeps its own top, so a row is not levelled.
      double x = whole.Left;
      for (std::int32_t i = 0; i < clD.count; ++i) {
        const CollectorForm::TOneShapeData& shape = clD.Shape[i];
        // Dividing by PSP turns the collector's units into the host's points.
        shape.OriginalShape->SetPosition({x / PSP, shape.BoundBox.Top / PSP});
        x += shape.BoundBox.Right - shape.BoundBox.Left + Offset;
      }
    } else if (Vnt == 2) {
      // The column starts at the bottom of the common box and grows upward, since y does.
      double y = whole.Bottom;
      for (std::int32_t i = 0; i < clD.count; ++i) {
        const CollectorForm::TOneShapeData& shape = clD.Shape[i];
        const double height = shape.BoundBox.Top - shape.BoundBox.Bottom;
        // A position is a top-left corner, so the height is added to the running bottom edge: from
        // 0, with heights 10 and 20 and an Offset of 5, the tops are 10 and 35.
        shape.OriginalShape->SetPosition({shape.BoundBox.Left / PSP, (y + height) / PSP});
        y += height + Offset;
      }
    }
    IllustratorTLB::ai->Redraw();
  } catch (const EHostError&) {
    // Objects already moved stay moved; the rest stay where they were.
  }
}

void Initialization() { FormShown = false; }

}  // namespace vexa::AlignForm
