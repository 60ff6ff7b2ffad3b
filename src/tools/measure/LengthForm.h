// The curve length tool (command 2): the total outline length of the selection in a
// floating window, with a price per unit length and the common price of the job.
//
// The window floats over the host and stays open; "Update" measures the current
// selection again into the same window. Its fields are remembered in INIFileName,
// section "eLength": the length and the common price as numbers, the price per
// millimetre, and the unit box's item.
//
// Lifetime: a window closed by any means (OK, Escape, the title bar) is hidden and
// released at once (destroyed at the next turn of the message loop); eLengthFm is
// cleared when the window it refers to is destroyed. The library's unload destroys the
// windows still open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/window/ToolWindow.h"

namespace vexa::widgets {
class TButton;
class TComboBox;
class TLabel;
}  // namespace vexa::widgets
namespace vexa::VexaNumericEdit {
class TVexaNumericEdit;
}

namespace vexa::LengthForm {

// Settings file of the tool.
extern std::string INIFileName;  // "c:\Vexa\ini\AI\Length\Config.ini"

// One measured item; kept for the record layout, the tool fills only TotalLength.
struct TSingleData {
  double Length = 0;
  std::uint8_t Type_ = 0;
};

struct TData {
  std::int32_t Count = 0;
  std::vector<TSingleData> Item;
  double TotalLength = 0;  // the last measured total, millimetres
};

// Caption "Vexa" (translatable, section "TeLengthFm"), client 285 x 129, single border with
// only the close box, centred, on top, key preview. Escape closes it without saving.
class TeLengthFm : public ToolWindow::TFloatingToolWindow<TeLengthFm> {
  VEXA_CLASS(TeLengthFm, TForm)

 public:
  explicit TeLengthFm(widgets::TComponent* owner);

  // Hides the window and releases it.
  void FormClose(widgets::TObject* Sender, widgets::TCloseAction& Action);
  // Saves every field to section "eLength", then closes. A settings file that cannot be
  // written is reported with ShowMessage and the window stays open.
  void OKButtonClick(widgets::TObject* Sender);
  // Saves the price alone, then measures the selection again into this window. A
  // settings file that cannot be written is reported and nothing is measured.
  void Button3Click(widgets::TObject* Sender);
  // Items 0, 1, 2 (mm, M, inch) switch the length field's unit (0, 3 or 2 digits) and the
  // price's coefficient (1, 1000, 25.4); no item selected changes nothing.
  void elUnitsChange(widgets::TObject* Sender);
  // The common price: measured length times price per millimetre, which is the displayed
  // length times the displayed price in every unit.
  void elCostChange(widgets::TObject* Sender);
  // The measured length cannot be typed over: every character is swallowed.
  void VexaNumericEdit1KeyPress(widgets::TObject* Sender, char16_t& Key);

  TData D;

  widgets::TLabel* Label1;
  VexaNumericEdit::TVexaNumericEdit* VexaNumericEdit1;
  widgets::TLabel* Label2;
  VexaNumericEdit::TVexaNumericEdit* elCost;
  widgets::TLabel* Label3;
  VexaNumericEdit::TVexaNumericEdit* VexaNumericEdit3;
  widgets::TComboBox* elUnits;
  widgets::TButton* Button3;
  widgets::TButton* OKButton;
};

// The window most recently opened or updated; null when none is (also after a first run
// that measured nothing, and once that window is destroyed).
extern TeLengthFm* eLengthFm;
// True only while "Update" measures again.
extern bool ItIsUpdate;

// Measures the selection. With ItIsUpdate set and a window given, into that window (an
// empty result leaves it as it was); otherwise into a new, translated window with the
// remembered settings, shown modelessly unless the total is 0 (then it is destroyed
// unshown). Objects that are not paths are named by the message "Lost object not in
// curves" followed by their number.
void AI_Perimeter(TeLengthFm* eLengthFmU);

// Command 2: a measurement into a new window.
void AI_PerimeterCommand();

// The unit's step when the library loads: ItIsUpdate false.
void Initialization();

}  // namespace vexa::LengthForm
