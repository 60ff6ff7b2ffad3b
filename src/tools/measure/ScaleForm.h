// The area tool (command 3): the filled area of the selection, holes subtracted, in a
// small floating table.
//
// The area unit (square millimetres, metres, inches or decimetres: items "mm", "M",
// "inch", "Decimeter") is read from INIConfigFile, section "Units", key "esUnits", at the
// start of every run and written only by "OK"; a change of the box takes effect at the
// next run. Without a stored unit a run uses square metres, and the box shows "M".
//
// Lifetime: a closed window is hidden and released at once (destroyed at the next turn
// of the message loop); ScaleFm is cleared when the window it refers to is destroyed.
// The library's unload destroys the windows still open.
#pragma once

#include <string>

#include "tools/window/ToolWindow.h"

namespace vexa::widgets {
class TButton;
class TComboBox;
class TLabel;
class TListView;
}  // namespace vexa::widgets

namespace vexa::ScaleForm {

// Settings file of the tool.
extern std::string INIConfigFile;  // "c:\Vexa\ini\AI\Scale\Config.ini"

// Caption "Vexa" (translatable, section "TScaleFm"), client 250 x 240, single border with
// only the close box, centred, on top, key preview. Escape closes it without saving.
class TScaleFm : public ToolWindow::TFloatingToolWindow<TScaleFm> {
  VEXA_CLASS(TScaleFm, TForm)

 public:
  explicit TScaleFm(widgets::TComponent* owner);

  // Tool-window style, one more pixel of client height, key preview, then the
  // translation of the window.
  void FormCreate(widgets::TObject* Sender);
  // Hides the window and releases it.
  void FormClose(widgets::TObject* Sender, widgets::TCloseAction& Action);
  // Saves the unit box alone, then closes. A settings file that cannot be written is
  // reported with ShowMessage and the window stays open.
  void Button1Click(widgets::TObject* Sender);
  // Switches the window's numeric fields to mm, M or inch for items 0, 1, 2; the window
  // has none, so nothing changes. The table is not recomputed.
  void esUnitsChange(widgets::TObject* Sender);

  // Rows "Object Area", "", "Outer Area", "Inner Area", "", "Bitmap Area"; the value
  // in the second column.
  widgets::TListView* ListView1;
  widgets::TLabel* Label1;
  widgets::TComboBox* esUnits;
  widgets::TButton* Button1;
};

// The window of the last run that opened one; null when none is open.
extern TScaleFm* ScaleFm;

// Collects the selection with Bezier data, flattens it and shows the areas in a new
// window. Objects that are not paths are named by "Lost object not in curves" followed
// by their number and add nothing; with nothing collected no window opens.
void AI_eScale();

// The areas of the flattened store, square millimetres: the outer contours' and the
// holes' sums of absolute shoelace areas, over real paths only.
struct TAreaSums {
  double Outer = 0;
  double Inner = 0;
};
TAreaSums AreaSums();

}  // namespace vexa::ScaleForm
