/*
 * Turns the collected shapes into an HPGL cut file. AI_Cut reduces the shapes to paths before a
 * window opens, then runs the option window with two callbacks: one brings the controls into step
 * with each other, the other, WriteCutFile, reads them through OptionsOf and ProfileOf, plans the
 * strokes and writes the file. The lists work by position: a chosen index selects a profile or is
 * cast to a cutting order, so the order of their entries matters.
 */
#include "tools/cut/CutForm.h"

#include "collector/CollectorForm.h"
#include "dialogs/VexaDialogs.h"
#include "platform/files/Files.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/CheckBoxes.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Design.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panels.h"
#include "platform/widgets/SaveDialog.h"
#include "tools/cut/CutCaptions.h"
#include "tools/cut/CutJob.h"
#include "tools/cut/CutSummaryForm.h"
#include "tools/cut/CutVars.h"
#include "tools/cut/CutterProfile.h"
#include "tools/cut/HpglWriter.h"
#include "tools/window/OptionWindow.h"
#include "ui/ControlRows.h"
#include "ui/ConvertUnits.h"
#include "ui/MessageIndex.h"
#include "ui/TranslateForm.h"
#include "ui/VexaNumericEdit.h"

#include <cmath>

namespace vexa::CutForm {

TCutFm* CutFm = nullptr;

namespace {

using ControlRows::AddCaption;
using ControlRows::AddField;
using ControlRows::AddList;
using widgets::Place;

const char* const kSection = "Main";

VexaNumericEdit::TVexaNumericEditDesign Length(double minValue, double maxValue, double value) {
  return ControlRows::LengthDesign(2, minValue, maxValue, value);
}

widgets::TCheckBox* AddCheck(TCutFm* window, widgets::TWinControl* box, const char* name, const char* caption,
                             int top) {
  widgets::TCheckBox* check = Place<widgets::TCheckBox>(window, box, name, 12, top, 222, 17);
  check->SetCaption(caption);
  return check;
}

// The options of the window as the job takes them.
CutJob::TCutOptions OptionsOf(const TCutFm& window) {
  CutJob::TCutOptions options;
  // ItemIndex is -1 when nothing is chosen; max turns that into 0, the first order in the list.
  options.Order = static_cast<CutOrder::TCutOrder>(std::max(0, window.ecOrder->ItemIndex()));
  options.BladeOffset = window.ecBladeOffset->Value();
  options.Overcut = window.ecOvercut->Value();
  // The lengths are passed on even when their check box is off; the flag tells the planner whether
  // they apply.
  options.Flexcut = window.ecFlexcut->Checked();
  options.FlexCutLength = window.ecFlexCutLength->Value();
  options.FlexBridgeLength = window.ecFlexBridgeLength->Value();
  options.WeedBorder = window.ecWeedBorder->Checked();
  options.WeedMargin = window.ecWeedMargin->Value();
  return options;
}

// The list index is also the index into Profiles. An index outside it falls back to the first
// profile, so Profiles must not be empty.
CutterProfile::TCutterProfile ProfileOf(const TCutFm& window) {
  const int index = window.ecProfile->ItemIndex();
  return index >= 0 && static_cast<std::size_t>(index) < window.Profiles.size()
             ? window.Profiles[static_cast<std::size_t>(index)]
             : window.Profiles.front();
}

// Plans and writes the job to the file the user names; tells how it went.
void WriteCutFile(const TCutFm& window, const std::vector<CutPath::TCutPath>& paths) {
  widgets::TSaveDialog dialog(nullptr);
  dialog.SetDefaultExt("plt");
  dialog.SetFilter("HPGL (*.plt)|*.plt");
  if (!dialog.Execute()) return;

  // One copy of the profile serves both the planning and the writing, so the strokes and the file
  // are made for the same cutter.
  const CutterProfile::TCutterProfile profile = ProfileOf(window);
  const CutJob::TCutJob job = CutJob::PlanCut(paths, OptionsOf(window), profile);
  HpglWriter::THpglSettings settings;
  // The edits hold doubles while the writer takes whole numbers; lround rounds halves away from
  // zero, so 12.5 becomes 13.
  settings.Speed = static_cast<std::int32_t>(std::lround(window.ecSpeed->Value()));
  settings.Force = static_cast<std::int32_t>(std::lround(window.ecForce->Value()));
  // The path count comes from the planned job, not from the paths passed in. The whole text exists
  // before the file is touched.
  const HpglWriter::THpglFile file =
      HpglWriter::WriteHpgl(job.Strokes, static_cast<std::int32_t>(job.Paths.size()), profile, settings);
  const files::TFileResult written = files::WriteFileAtomically(files::Resolve(dialog.FileName()), file.Text);
  if (!written) {
    VexaDialogs::ShowMessage(CutCaptions::CutCaption(CutCaptions::kNotWritten) + ": " + dialog.FileName() + ": " +
                             written.Reason());
    return;
  }
  // Reached only after a successful write, so the summary never describes a file that was not
  // written.
  CutSummaryForm::ShowSummary(dialog.FileName(), file.Summary);
}

}  // namespace

// Creates the controls row by row, the number after each name being its top inside the group box.
// The constructor calls none of the handlers, so the edits that depend on a check box get their
// enabled state later, from the callback in AI_Cut.
TCutFm::TCutFm(widgets::TComponent* owner) : TToolWindow(owner) {
  widgets::DesignWindow(*this, "Vexa", 300, 425);

  GroupBox1 = Place<widgets::TGroupBox>(this, this, "GroupBox1", 8, 6, 284, 376);
  GroupBox1->SetCaption("Cut file");
  const ControlRows::TRows rows{this, GroupBox1, 12, 110, 128, 144, 3};

  Label1 = AddCaption(rows, "Label1", "Cutter", 20);
  ecProfile = AddList(rows, "ecProfile", 20, {});
  Profiles = CutterProfile::AllProfiles(CutVars::ProfilesFileName);
  // Names are added in the order of Profiles and must stay in it, since ProfileOf uses the list
  // index directly; sorting the list would select the wrong cutter.
  for (const CutterProfile::TCutterProfile& profile : Profiles) ecProfile->Items().Add(profile.Name);
  ecProfile->SetItemIndex(0);
  Label2 = AddCaption(rows, "Label2", "Cutting order", 48);
  // The texts must stand in the order of the TCutOrder values, because the index is cast to that
  // type here and in OptionsOf.
  ecOrder = AddList(rows, "ecOrder", 48, {"Document order", "Holes first", "Shortest travel"});
  ecOrder->SetItemIndex(static_cast<int>(CutOrder::TCutOrder::ShortTravel));
  Label3 = AddCaption(rows, "Label3", "Blade offset", 76);
  ecBladeOffset = AddField(rows, "ecBladeOffset", 76, Length(0, 5, 0));
  Label4 = AddCaption(rows, "Label4", "Overcut", 104);
  ecOvercut = AddField(rows, "ecOvercut", 104, Length(0, 10, 0));
  ecFlexcut = AddCheck(this, GroupBox1, "ecFlexcut", "Flexcut", 134);
  Label5 = AddCaption(rows, "Label5", "Cut", 156);
  // The minimum of 0.1 here and for the bridge keeps either part of the flexcut pattern from
  // having no length.
  ecFlexCutLength = AddField(rows, "ecFlexCutLength", 156, Length(0.1, 1000, 5));
  Label6 = AddCaption(rows, "Label6", "Bridge", 184);
  ecFlexBridgeLength = AddField(rows, "ecFlexBridgeLength", 184, Length(0.1, 1000, 1));
  ecWeedBorder = AddCheck(this, GroupBox1, "ecWeedBorder", "Weed border", 214);
  Label7 = AddCaption(rows, "Label7", "Margin", 236);
  ecWeedMargin = AddField(rows, "ecWeedMargin", 236, Length(0, 1000, 5));
  Label8 = AddCaption(rows, "Label8", "Speed, cm/s", 266);
  ecSpeed = AddField(rows, "ecSpeed", 266, ControlRows::CountDesign(0, 100, 0));
  Label9 = AddCaption(rows, "Label9", "Force, g", 294);
  ecForce = AddField(rows, "ecForce", 294, ControlRows::CountDesign(0, 1000, 0));
  Label10 = AddCaption(rows, "Label10", "Units", 330);
  ecUnits = AddList(rows, "ecUnits", 330, {"mm", "M", "inch"});

  ControlRows::AddOkCancel(*this, 68, 392, "Button2", "Button1", Button2, Button1);

  // Bound after all controls are created, because the handlers use several of them and would meet
  // unset pointers earlier.
  ecUnits->OnChange = widgets::BindEvent(this, &TCutFm::ecUnitsChange);
  ecFlexcut->OnClick = widgets::BindEvent(this, &TCutFm::ecFlexcutClick);
  ecWeedBorder->OnClick = widgets::BindEvent(this, &TCutFm::ecFlexcutClick);
  DesignDone();
}

// Hands over the whole window rather than single edits, so a new length field needs no code here.
void TCutFm::ecUnitsChange(widgets::TObject*) { ConvertUnits::ConvertObjectUnitsToChoice(this, *ecUnits, 0); }

// Serves both check boxes: it ignores the sender and sets all dependent edits from the current
// state, so it can also be called directly.
void TCutFm::ecFlexcutClick(widgets::TObject*) {
  ecFlexCutLength->SetEnabled(ecFlexcut->Checked());
  ecFlexBridgeLength->SetEnabled(ecFlexcut->Checked());
  ecWeedMargin->SetEnabled(ecWeedBorder->Checked());
}

// The order of the steps matters: the parameters apply to the collection that follows, and the
// curves must be divided before the paths are built from clD, which the collector calls fill and
// change in place.
void AI_Cut() {
  CollectorForm::CollectShapeDataSetParameters(false, false, true, false);
  CollectorForm::CollectShapeData(1);
  if (CollectorForm::clD.count == 0) return;  // the collector has said why
  CollectorForm::CollectShapeDataDivBezier(CollectorForm::kDivLevel, CollectorForm::kDivTolerance);
  const std::vector<CutPath::TCutPath> paths = CutPath::PathsFromShapes(CollectorForm::clD);
  // Shapes may have been collected and still yield no path; that case needs its own message, as
  // the collector has reported nothing.
  if (paths.empty()) {
    VexaDialogs::ShowMessage(TranslateForm::ErrorStrAI[MessageIndex::kSelectObjects]);
    return;
  }
  OptionWindow::RunOptionWindow(
      CutFm, {CutVars::INIFileName, kSection}, nullptr,
      [](TCutFm& window) {
        // Neither handler has run yet at this point, so both are called by hand to match the
        // fields to the chosen unit and the check boxes.
        window.ecUnitsChange(window.ecUnits);
        window.ecFlexcutClick(window.ecFlexcut);
      },
      [&paths](TCutFm& window) { WriteCutFile(window, paths); });
}

}  // namespace vexa::CutForm
