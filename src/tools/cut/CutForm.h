// The cut tool: writes the selection as an HPGL cut file for a vinyl cutter, in an order
// that keeps the vinyl in place, with blade offset, overcut, flexcut and a weed border
// as the window sets them, and tells what the cutter will do. The command line runs it;
// it has no number in the plug-in's command table.
#pragma once

#include <vector>

#include "tools/cut/CutterProfile.h"
#include "tools/window/ToolWindow.h"

namespace vexa::widgets {
class TButton;
class TCheckBox;
class TComboBox;
class TGroupBox;
class TLabel;
}  // namespace vexa::widgets
namespace vexa::VexaNumericEdit {
class TVexaNumericEdit;
}

namespace vexa::CutForm {

// Caption "Vexa", single border, on top, centred, key preview. Escape closes it with
// Cancel.
class TCutFm : public ToolWindow::TModalToolWindow<TCutFm> {
  VEXA_CLASS(TCutFm, TForm)

 public:
  explicit TCutFm(widgets::TComponent* owner);

  // Shows the lengths in the unit of ecUnits (item 0 mm, 1 M, 2 inch), 2 base digits.
  void ecUnitsChange(widgets::TObject* Sender);
  // The flexcut lengths are enabled with ecFlexcut, the margin with ecWeedBorder.
  void ecFlexcutClick(widgets::TObject* Sender);

  widgets::TGroupBox* GroupBox1;
  widgets::TLabel* Label1;
  widgets::TComboBox* ecProfile;  // the built-in profiles, then those of the profiles file
  widgets::TLabel* Label2;
  widgets::TComboBox* ecOrder;  // "Document order", "Holes first", "Shortest travel"
  widgets::TLabel* Label3;
  VexaNumericEdit::TVexaNumericEdit* ecBladeOffset;  // 0 .. 5 mm; 0: none
  widgets::TLabel* Label4;
  VexaNumericEdit::TVexaNumericEdit* ecOvercut;  // 0 .. 10 mm; 0: none
  widgets::TCheckBox* ecFlexcut;
  widgets::TLabel* Label5;
  VexaNumericEdit::TVexaNumericEdit* ecFlexCutLength;  // 0.1 .. 1000 mm
  widgets::TLabel* Label6;
  VexaNumericEdit::TVexaNumericEdit* ecFlexBridgeLength;  // 0.1 .. 1000 mm
  widgets::TCheckBox* ecWeedBorder;
  widgets::TLabel* Label7;
  VexaNumericEdit::TVexaNumericEdit* ecWeedMargin;  // 0 .. 1000 mm
  widgets::TLabel* Label8;
  VexaNumericEdit::TVexaNumericEdit* ecSpeed;  // cm/s sent as VS, 0 .. 100; 0: not sent
  widgets::TLabel* Label9;
  VexaNumericEdit::TVexaNumericEdit* ecForce;  // grams sent as FS, 0 .. 1000; 0: not sent
  widgets::TLabel* Label10;
  widgets::TComboBox* ecUnits;  // "mm", "M", "inch"
  widgets::TButton* Button2;    // OK
  widgets::TButton* Button1;    // Cancel

  // The profiles ecProfile lists, read once with the window, so that the one picked is
  // the one listed even when the profiles file changes while the window is open.
  std::vector<CutterProfile::TCutterProfile> Profiles;
};

// The window while the tool runs; null otherwise.
extern TCutFm* CutFm;

// Runs the tool: collects the selection with Bezier data and flattens it ("Select
// objects!" when nothing is selected), opens the window; on OK saves the settings, asks
// for the file name (a cancelled dialog writes nothing), writes the file atomically and
// shows the summary window (CutSummaryForm.h), or, when the file cannot be written, a
// message saying so (the old file stays as it was).
void AI_Cut();

}  // namespace vexa::CutForm
