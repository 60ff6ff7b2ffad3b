// The crop-marks tool (command 27): four L-shaped corner marks around the selection's
// bounding box, for cutters that find the print by its marks. "Standart" puts the marks
// on the box itself; "Roland" puts them on the box grown by 10 mm on every side and adds a
// filled black circle of 10 mm inside each corner. Gaps move each corner outward; the arm
// lengths set the marks' size.
#pragma once

#include "tools/window/ToolWindow.h"

namespace vexa::widgets {
class TButton;
class TComboBox;
class TGroupBox;
class TLabel;
}  // namespace vexa::widgets
namespace vexa::VexaNumericEdit {
class TVexaNumericEdit;
}

namespace vexa::CropForm {

// Caption "Vexa", single border, on top, centred, key preview, client 267 x 375 (one
// pixel more once created). Escape closes it with Cancel.
class TCropFm : public ToolWindow::TModalToolWindow<TCropFm> {
  VEXA_CLASS(TCropFm, TForm)

 public:
  explicit TCropFm(widgets::TComponent* owner);

  // The arm lengths can be edited only with "Standart"; "Roland" still uses them.
  void MethodChange(widgets::TObject* Sender);
  // Shows the lengths in the unit of Units (item 0 mm, 1 M, 2 inch), 0 base digits; no
  // item or another one changes nothing.
  void UnitsChange(widgets::TObject* Sender);

  widgets::TGroupBox* GroupBox1;  // "Options"
  widgets::TLabel* Label1;
  widgets::TComboBox* Method;  // "Standart", "Roland"
  widgets::TLabel* Label8;
  widgets::TComboBox* Units;      // "mm", "M", "inch"
  widgets::TGroupBox* GroupBox2;  // "Gap"
  widgets::TLabel* Label2;
  VexaNumericEdit::TVexaNumericEdit* PL;  // gaps, 0 .. 10000 mm
  widgets::TLabel* Label3;
  VexaNumericEdit::TVexaNumericEdit* PR;
  widgets::TLabel* Label4;
  VexaNumericEdit::TVexaNumericEdit* PB;
  widgets::TLabel* Label5;
  VexaNumericEdit::TVexaNumericEdit* PT;
  widgets::TGroupBox* GroupBox3;  // "Cross length"
  widgets::TLabel* Label6;
  VexaNumericEdit::TVexaNumericEdit* PW;  // horizontal arm, 1 .. 100 mm
  widgets::TLabel* Label7;
  VexaNumericEdit::TVexaNumericEdit* PH;  // vertical arm, 1 .. 100 mm
  widgets::TButton* Button2;              // OK
  widgets::TButton* Button1;              // Cancel
};

// The window while the tool runs; null otherwise.
extern TCropFm* CropFm;

// Runs the tool. With nothing selected (or no document) it shows "Select objects!"; a
// collection that brings back no shapes ends it without a window. On OK the settings
// are saved (a file that cannot be written raises ini::EIniFileException and nothing is
// drawn), then the marks are drawn; a host error while drawing is dropped silently and
// the marks made so far stay. Cancel draws and saves nothing.
void AI_CropMark();

}  // namespace vexa::CropForm
