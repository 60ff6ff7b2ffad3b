// The grid tool (command 26): a rectangular grid of cutting lines, a number of columns and
// rows of a given cell size, drawn as one compound path into the active layer and placed
// on the bottom-left corner of the active artboard.
#pragma once

#include "tools/window/ToolWindow.h"

namespace vexa::widgets {
class TBevel;
class TButton;
class TComboBox;
class TGroupBox;
class TLabel;
}  // namespace vexa::widgets
namespace vexa::VexaNumericEdit {
class TVexaNumericEdit;
}

namespace vexa::GridForm {

// Caption "Vexa", single border, on top, centred, key preview, client 262 x 265 (one
// pixel more once created). Escape closes it with Cancel.
class TGridFm : public ToolWindow::TModalToolWindow<TGridFm> {
  VEXA_CLASS(TGridFm, TForm)

 public:
  explicit TGridFm(widgets::TComponent* owner);

  // Shows the cell sizes in the unit of egUnits (item 0 mm, 1 M, 2 inch), 0 base digits;
  // no item or another one changes nothing.
  void egUnitsChange(widgets::TObject* Sender);

  widgets::TGroupBox* GroupBox1;
  widgets::TLabel* Label1;
  VexaNumericEdit::TVexaNumericEdit* GW;  // cell width, 1 .. 10000 mm
  widgets::TLabel* Label2;
  VexaNumericEdit::TVexaNumericEdit* GH;  // cell height, 1 .. 10000 mm
  widgets::TBevel* Bevel1;
  widgets::TLabel* Label3;
  VexaNumericEdit::TVexaNumericEdit* GC;  // columns, 1 .. 10000
  widgets::TLabel* Label4;
  VexaNumericEdit::TVexaNumericEdit* GR;  // rows, 1 .. 10000
  widgets::TBevel* Bevel2;
  widgets::TLabel* Label5;
  widgets::TComboBox* egUnits;  // "mm", "M", "inch"
  widgets::TButton* Button2;    // OK
  widgets::TButton* Button1;    // Cancel
};

// The window while the tool runs; null otherwise.
extern TGridFm* GridFm;

// Runs the tool. Without an open document it shows "Create document!"; when the active
// artboard cannot be read it ends without a window or message. On OK the settings are
// saved (a file that cannot be written raises ini::EIniFileException and nothing is
// drawn), then the grid is drawn; a host error while drawing is dropped silently and the
// lines made so far stay. Cancel draws and saves nothing.
void AI_Grid();

}  // namespace vexa::GridForm
