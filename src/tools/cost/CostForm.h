// The cost report window (command 4): one line per selected object with its colour,
// material quantity and price, service quantity and price and total, an empty row and a
// totals row. A double click re-prices a line; the pop-up menu copies totals to the
// clipboard, saves the table as CSV and opens the cost settings.
//
// The window floats over the host, snaps to the edges of the screen's work area, and is
// freed when it is closed. Each run opens a new window; earlier ones stay open.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/widgets/Graphics.h"
#include "tools/cost/CostVars.h"
#include "tools/window/ToolWindow.h"

namespace vexa::widgets {
class TBitBtn;
class TButton;
class TImageList;
class TListView;
class TMenuItem;
class TPopupMenu;
}  // namespace vexa::widgets

namespace vexa::CostForm {

// Pixel widths of report columns 0 to 9.
extern std::array<std::int32_t, CostVars::kColumnCount> ColumnWidth;

// Caption "Vexa" (translatable, section "TeCostFm"), client 514 x 379 until the report
// sizes it, single border with only the close box, centred, on top, key preview. Escape
// closes it; a closed report is freed.
class TeCostFm : public ToolWindow::TFloatingToolWindow<TeCostFm> {
  VEXA_CLASS(TeCostFm, TForm)

 public:
  explicit TeCostFm(widgets::TComponent* owner);

  void OKButtonClick(widgets::TObject* Sender);
  // Opens PopupMenu1 at the mouse position.
  void ConfButtonClick(widgets::TObject* Sender);
  // The line-price dialog for the selected line; nothing for the empty row, the totals
  // row or without a selection. Confirmed, the line is re-priced and the table rebuilt.
  void ListView1DblClick(widgets::TObject* Sender);
  // Copy to the clipboard: the document's file name, the material quantity total, the
  // service quantity total, the total cost.
  void N1Click(widgets::TObject* Sender);
  void N2Click(widgets::TObject* Sender);
  void N3Click(widgets::TObject* Sender);
  void N4Click(widgets::TObject* Sender);
  // Saves the table as CSV.
  void qwer1Click(widgets::TObject* Sender);
  // The cost settings window; the open report is not refreshed.
  void qwe1Click(widgets::TObject* Sender);

  CostVars::TParameters P;
  CostVars::TCostData D;
  CostVars::TFormData FD;
  std::vector<std::int32_t> order;  // order[k]: the object shown as line k
  CostVars::TPriceData PriceSheet;
  CostVars::TPriceData PriceService;

  widgets::TListView* ListView1;
  widgets::TImageList* ImageList1;
  widgets::TBitBtn* ConfButton;
  widgets::TButton* OKButton;
  widgets::TPopupMenu* PopupMenu1;
  widgets::TMenuItem* qwerqwer1;  // "Copy to clipboard"
  widgets::TMenuItem* N1;         // "File name"
  widgets::TMenuItem* N2;         // "Sheet"
  widgets::TMenuItem* N3;         // "Service"
  widgets::TMenuItem* N4;         // "Cost"
  widgets::TMenuItem* qwer1;      // "Save to file (CSV)"
  widgets::TMenuItem* qwe1;       // "Options"

  // Places the list above and the two buttons below, for the current client size.
  void LayOut();

 protected:
  // Snaps the window to the work area's edges (SnapToWorkArea).
  void WMWindowPosChanging(widgets::TWindowPos& pos) override;
};

// The report window opened last; null when it is gone.
extern TeCostFm* eCostFm;

// Command 4: a new report window over the current selection, shown modelessly; destroyed
// unshown when there is nothing to show.
void AI_eCost();

// For eCostFm: collects, builds the columns (column 0, the line number with the colour
// icon, is always shown), the lines and icons, and sizes the window. False when nothing
// was collected or the collection was cancelled.
bool PrepareForm();

// Rebuilds the rows of Sender's table from its cost lines: one per line, an empty row and
// the totals row.
void FillListView(widgets::TObject* Sender);

// Creates every missing folder of a path written the system's way.
void makedir(const std::string& value);

// Whether report column `column` is shown: its flag, and always for column 0.
bool ColumnShown(const CostVars::TParameters& P, int column);

// The 16 x 16 icon of an object: its colour square outlined in black inside a white
// margin, with a small square in the inverted colour when the object is wider than the
// material (`marked`).
widgets::TBitmap ColorIcon(widgets::TColor color, bool marked);

}  // namespace vexa::CostForm
