// The align and distribute tool (command 39): a floating window whose "Align" tab places
// the second selected object at one of 33 positions relative to the first, and whose
// "Distribute" tab lays all selected objects out in a row or a column with a given
// distance between neighbours. Every click acts on the selection at that moment.
#pragma once

#include <array>
#include <string>

#include "tools/window/ToolWindow.h"

namespace vexa::widgets {
class TBevel;
class TButton;
class TCheckBox;
class TComboBox;
class TLabel;
class TPageControl;
class TSpeedButton;
class TTabSheet;
}  // namespace vexa::widgets
namespace vexa::VexaNumericEdit {
class TVexaNumericEdit;
}

namespace vexa::AlignForm {

// The window's settings file (section "Main"): the distance, the unit and the hidden
// outline box, restored when the window opens and saved whenever it closes.
extern std::string INIFileName;  // "c:\Vexa\ini\AI\Align\Config.ini"

// True while a window is open; a second command then does nothing.
extern bool FormShown;

// Caption "Vexa", single border, on top, centred, key preview, client 306 x 195 (one
// pixel more once created). Escape closes it; closing saves the settings and frees it.
class TAlignFm : public ToolWindow::TFloatingToolWindow<TAlignFm> {
  VEXA_CLASS(TAlignFm, TForm)

 public:
  explicit TAlignFm(widgets::TComponent* owner);

  // Saves the settings, clears FormShown and frees the window. A settings file that
  // cannot be written is reported with ShowMessage; the window closes all the same.
  void FormClose(widgets::TObject* Sender, widgets::TCloseAction& Action);
  // Process_T_Align with the Tag of the pressed speed button (1 to 33).
  void T_PanelSB1Click(widgets::TObject* Sender);
  // Process_T_Distribute with the distance, the outline box and the button's Tag.
  void T_PanelDistrBHClick(widgets::TObject* Sender);
  // Shows the distance in the unit of ecUnits (item 0 mm, 1 M, 2 inch), 2 base digits.
  void ecUnitsChange(widgets::TObject* Sender);
  void Button1Click(widgets::TObject* Sender);

  widgets::TPageControl* PageControl1;
  widgets::TTabSheet* TabSheet1;  // "Align"
  widgets::TTabSheet* TabSheet2;  // "Distribute"
  // T_PanelSB[i] is the button T_PanelSB<i + 1>, Tag i + 1.
  std::array<widgets::TSpeedButton*, 33> T_PanelSB;
  widgets::TBevel* T_PanelBar1;
  widgets::TBevel* T_PanelBar2;
  widgets::TLabel* T_PanelDistrLabel1;
  VexaNumericEdit::TVexaNumericEdit* T_PanelDistrOffset;
  widgets::TSpeedButton* T_PanelDistrBH;
  widgets::TSpeedButton* T_PanelDistrBV;
  widgets::TCheckBox* T_PanelDistrOutline;
  widgets::TLabel* Label1;  // "Units"
  widgets::TComboBox* ecUnits;
  widgets::TButton* Button1;  // "Close"
};

// The open window; null when none is.
extern TAlignFm* AlignFm;

// Opens the window modelessly (translated, settings restored, unit applied) and returns
// at once; does nothing while a window is open.
void AI_AlignDistribute();

// Moves the second selected object to position Vnt (1 to 33) relative to the first.
// Anything but exactly two selected objects shows "Select two shapes!"; a host error
// stops it silently; another Vnt moves nothing.
void Process_T_Align(int Vnt);

// Lays the selected objects out in selection order from the selection's left edge
// (Vnt 1, keeping their tops) or bottom edge (Vnt 2, keeping their left edges), Offset
// millimetres apart. Fewer than two selected objects do nothing; Outline has no effect;
// a host error stops it silently and what was moved stays moved.
void Process_T_Distribute(double Offset, bool Outline, int Vnt);

// The unit's step when the library loads: no window open.
void Initialization();

}  // namespace vexa::AlignForm
