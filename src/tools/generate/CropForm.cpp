/*
 * Builds the crop-marks window and runs the tool from selection to drawn marks. AI_CropMark
 * collects the selection into clD, keeps its bounding box, and hands RunOptionWindow one callback
 * that sets the window up and one that draws. The drawing callback copies the fields into
 * TMarkSizes, lets CropMarks compute the geometry in millimetres, and DrawCropMarks turns it into
 * host paths in points. The collection has to come before the window, because the box is the only
 * thing the drawing knows about the selection.
 */
#include "tools/generate/CropForm.h"

#include "collector/CollectorForm.h"
#include "dialogs/VexaDialogs.h"
#include "host/IllustratorTLB.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Design.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panels.h"
#include "tools/generate/CropMarks.h"
#include "tools/generate/CropVars.h"
#include "tools/window/OptionWindow.h"
#include "ui/ControlRows.h"
#include "ui/ConvertUnits.h"
#include "ui/MessageIndex.h"
#include "ui/TranslateForm.h"
#include "ui/VexaNumericEdit.h"

#include <array>
#include <memory>
#include <vector>

namespace vexa::CropForm {

TCropFm* CropFm = nullptr;

namespace {

using CropMarks::kCircleSize;
using CropMarks::TMarkSizes;
using CropMarks::TReferenceBox;
using Illustrator_TLB::TPoint;
using IllustratorTLB::PSP;
using ControlRows::AddCaption;
using ControlRows::AddField;
using ControlRows::AddList;
using ControlRows::LengthDesign;

const char* const kSection = "Main";
// Items of Method.
constexpr int kStandart = 0;
constexpr int kRoland = 1;
// Stroke width of the marks (mm).
constexpr double kMarkStrokeWidth = 0.5;
// The rows of a group box: captions 80 wide, fields from x 96, 145 wide.
ControlRows::TRows RowsOf(TCropFm& window, widgets::TGroupBox* group) { return {&window, group, 12, 80, 96, 145, 3}; }

using widgets::Place;

// The window is both owner and parent of the group. Left edge 8 and width 251 leave the same
// margin of 8 on the right of the 267 wide client area.
widgets::TGroupBox* AddGroup(TCropFm& window, const char* name, const char* caption, int top, int height) {
  auto* group = Place<widgets::TGroupBox>(&window, &window, name, 8, top, 251, height);
  group->SetCaption(caption);
  return group;
}

// Dividing by PSP turns millimetres into the points the host works in. The vector is taken by
// value, so the caller's list stays in millimetres.
std::vector<TPoint> ToPoints(std::vector<TPoint> millimetres) {
  for (TPoint& p : millimetres) p = {p.x / PSP, p.y / PSP};
  return millimetres;
}

// One colour object serves both the stroke of the marks and the fill of the circles.
std::shared_ptr<Illustrator_TLB::IColor> Black() {
  auto black = Illustrator_TLB::CoRGBColor();
  black->SetRed(0);
  black->SetGreen(0);
  black->SetBlue(0);
  return black;
}

// Draws the marks (and with `roland` the circles) into the active layer. The style goes
// on the first mark and the first circle only: each compound path carries one style for
// all its members.
void DrawCropMarks(const TReferenceBox& box, const TMarkSizes& sizes, bool roland) {
  const auto black = Black();
  const auto document = IllustratorTLB::ai->ActiveDocument();
  // Checked again although the tool began with a selection: the document can be closed before the
  // drawing starts. Raised here, before the first Add, the error leaves nothing behind in the
  // layer.
  if (!document) throw Illustrator_TLB::EHostError("ActiveDocument: no document is open");
  const auto layer = document->ActiveLayer();
  const auto marks = layer->CompoundPathItems()->Add();
  // Null for the plain marks, which the loop below uses as its sign to skip the circles, so no
  // empty compound path is left in the layer.
  const auto circles = roland ? layer->CompoundPathItems()->Add() : nullptr;
  const auto markPaths = CropMarks::Marks(box, sizes);
  // Computed for both methods; entry k belongs to mark k, so the loop can use one index for both
  // arrays.
  const auto circleCorners = CropMarks::CircleCorners(box, sizes);
  for (std::size_t k = 0; k < markPaths.size(); ++k) {
    const auto mark = marks->PathItems()->Add();
    mark->SetFilled(false);
    mark->SetEntirePath(ToPoints(markPaths[k]));
    if (k == 0) {
      mark->SetFilled(false);
      mark->SetStroked(true);
      mark->SetStrokeColor(black);
      mark->SetStrokeWidth(kMarkStrokeWidth / PSP);
    }
    if (!circles) continue;
    const TPoint corner = circleCorners[k];
    // Ellipse takes the top before the left, so y is passed first; then come height and width,
    // equal here because the shape is a circle.
    const auto circle = circles->PathItems()->Ellipse(corner.y / PSP, corner.x / PSP, kCircleSize / PSP,
                                                      kCircleSize / PSP, false);
    if (k == 0) {
      circle->SetFilled(true);
      circle->SetStroked(false);
      circle->SetFillColor(black);
    }
  }
}

}  // namespace

TCropFm::TCropFm(widgets::TComponent* owner) : TToolWindow(owner) {
  widgets::DesignWindow(*this, "Vexa", 267, 375);

  GroupBox1 = AddGroup(*this, "GroupBox1", "Options", 6, 82);
  const ControlRows::TRows options = RowsOf(*this, GroupBox1);
  Label1 = AddCaption(options, "Label1", "Method", 20);
  // The order of these items is what kStandart and kRoland stand for; a new method belongs at the
  // end, or the constants have to move with it.
  Method = AddList(options, "Method", 20, {"Standart", "Roland"});
  Label8 = AddCaption(options, "Label8", "Units", 48);
  Units = AddList(options, "Units", 48, {"mm", "M", "inch"});

  // Each group starts 6 below the end of the one above: 6 + 82 + 6 = 94, then 94 + 138 + 6 = 238.
  // A new row, 28 high, therefore shifts every group below it, the buttons and the window height.
  GroupBox2 = AddGroup(*this, "GroupBox2", "Gap", 94, 138);
  const ControlRows::TRows gaps = RowsOf(*this, GroupBox2);
  Label2 = AddCaption(gaps, "Label2", "Left", 20);
  PL = AddField(gaps, "PL", 20, LengthDesign(0, 0, 10000, 0));
  Label3 = AddCaption(gaps, "Label3", "Right", 48);
  PR = AddField(gaps, "PR", 48, LengthDesign(0, 0, 10000, 0));
  Label4 = AddCaption(gaps, "Label4", "Bottom", 76);
  PB = AddField(gaps, "PB", 76, LengthDesign(0, 0, 10000, 0));
  Label5 = AddCaption(gaps, "Label5", "Top", 104);
  PT = AddField(gaps, "PT", 104, LengthDesign(0, 0, 10000, 0));

  GroupBox3 = AddGroup(*this, "GroupBox3", "Cross length", 238, 82);
  const ControlRows::TRows arms = RowsOf(*this, GroupBox3);
  Label6 = AddCaption(arms, "Label6", "Width", 20);
  PW = AddField(arms, "PW", 20, LengthDesign(0, 1, 100, 10));
  Label7 = AddCaption(arms, "Label7", "Height", 48);
  PH = AddField(arms, "PH", 48, LengthDesign(0, 1, 100, 10));

  ControlRows::AddOkCancel(*this, 103, 340, "Button2", "Button1", Button2, Button1);

  // Bound only after all fields exist, since the handlers reach for PW, PH and the lists.
  Method->OnChange = widgets::BindEvent(this, &TCropFm::MethodChange);
  Units->OnChange = widgets::BindEvent(this, &TCropFm::UnitsChange);
  DesignDone();
}

void TCropFm::MethodChange(widgets::TObject*) {
  const bool standart = Method->ItemIndex() == kStandart;
  PW->SetEnabled(standart);
  PH->SetEnabled(standart);
}

void TCropFm::UnitsChange(widgets::TObject*) {
  ConvertUnits::ConvertObjectUnitsToChoice(this, *Units, 0);
}

void AI_CropMark() {
  if (IllustratorTLB::CreateAI().ShapeCount == 0) {
    VexaDialogs::ShowMessage(TranslateForm::ErrorStrAI[MessageIndex::kSelectObjects]);
    return;
  }
  CollectorForm::CollectShapeDataSetParameters(false, false, false, false);
  CollectorForm::CollectShapeData(1);
  // A collection that failed leaves no shapes and no box worth marking: better nothing
  // than marks around a previous selection or at infinity.
  if (CollectorForm::clD.count == 0) return;
  // A copy, so the marks stand on the box as collected, whatever happens to clD while the window
  // is open.
  const CollectorForm::TBoundRect B = CollectorForm::clD.BoundBox;

  // Calls both handlers directly, so that the shown unit and the enabled arm fields agree with the
  // lists without the user having to change an item first.
  const auto prepare = [](TCropFm& window) {
    window.UnitsChange(window.Units);
    window.MethodChange(window.Method);
  };
  OptionWindow::RunOptionWindow(CropFm, {CropVars::INIFileName, kSection}, nullptr, prepare, [&B](TCropFm& window) {
    TMarkSizes sizes;
    sizes.pl = window.PL->Value();
    sizes.pr = window.PR->Value();
    sizes.pb = window.PB->Value();
    sizes.pt = window.PT->Value();
    sizes.pw = window.PW->Value();
    sizes.ph = window.PH->Value();
    // Only item 1 is "Roland"; any other (none restored) draws the plain marks.
    const bool roland = window.Method->ItemIndex() == kRoland;
    // The same flag goes to both calls: it grows the box by the margin and asks for the circles
    // that fill that margin.
    DrawCropMarks(CropMarks::ReferenceBox(B, roland), sizes, roland);
  });
}

}  // namespace vexa::CropForm
