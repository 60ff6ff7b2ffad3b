// The weeding-lines tool (command 25): parallel lines at a fixed spacing, drawn into the
// active layer and placed on the bottom-left corner of the active artboard. The user
// picks a method ("Snake": one zigzag path; "Grid": the lines and both sides in one
// compound path; "Lines": the lines alone in one compound path), the line length, the
// spacing and either the number of spacings or a height to fill.
#pragma once

#include "tools/window/ToolWindow.h"

namespace vexa::widgets {
class TButton;
class TComboBox;
class TGroupBox;
class TLabel;
class TRadioButton;
}  // namespace vexa::widgets
namespace vexa::VexaNumericEdit {
class TVexaNumericEdit;
}

namespace vexa::LapshaFm {

// Caption "Vexa", single border, on top, centred, key preview, client 267 x 248 (one
// pixel more once created). Escape closes it with Cancel.
class TLapshFm : public ToolWindow::TModalToolWindow<TLapshFm> {
  VEXA_CLASS(TLapshFm, TForm)

 public:
  explicit TLapshFm(widgets::TComponent* owner);

  // Either radio button: the count field is enabled in count mode ("Quantity"), the fill
  // field in fill mode; then LHChange.
  void Label3Click(widgets::TObject* Sender);
  // LHChange unless FilterLock.
  void LCChange(widgets::TObject* Sender);
  void LFChange(widgets::TObject* Sender);
  // Keeps count and fill consistent: the fill's minimum becomes the spacing; count mode
  // sets fill = count x spacing, fill mode sets count = fill / spacing truncated (a
  // height that is a whole multiple of the spacing gives that multiple).
  // Nothing while FilterLock is set.
  void LHChange(widgets::TObject* Sender);
  // Shows the lengths in the unit of elUnits (item 0 mm, 1 M, 2 inch), 2 base digits;
  // no item or another one changes nothing.
  void elUnitsChange(widgets::TObject* Sender);

  widgets::TGroupBox* GroupBox1;
  widgets::TLabel* Label4;
  widgets::TComboBox* Method;  // "Snake", "Grid", "Lines"
  widgets::TLabel* Label1;
  VexaNumericEdit::TVexaNumericEdit* LW;  // line length, 0 .. 10000 mm
  widgets::TLabel* Label2;
  VexaNumericEdit::TVexaNumericEdit* LH;  // spacing, 0.01 .. 1000 mm
  widgets::TRadioButton* Label3;          // count mode
  VexaNumericEdit::TVexaNumericEdit* LC;  // number of spacings, 1 .. 5000
  widgets::TRadioButton* Label5;          // fill mode
  VexaNumericEdit::TVexaNumericEdit* LF;  // height to fill, spacing .. 10000 mm
  widgets::TLabel* Label6;
  widgets::TComboBox* elUnits;  // "mm", "M", "inch"
  widgets::TButton* Button2;    // OK
  widgets::TButton* Button1;    // Cancel
};

// The window while the tool runs; null otherwise.
extern TLapshFm* LapshFm;

// Set while the window's settings are restored, so that the restored fields do not
// recompute each other; false at rest.
extern bool FilterLock;

// Runs the tool. Without an open document it shows "Create document!"; when the active
// artboard cannot be read it ends without a window or message. On OK the settings are
// saved (a file that cannot be written raises ini::EIniFileException and nothing is
// drawn), then the lines are drawn; a host error while drawing is dropped silently and
// what was made so far stays. Cancel draws and saves nothing.
void AI_Lapsha();

}  // namespace vexa::LapshaFm
