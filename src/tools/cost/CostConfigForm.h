// The cost settings window: the cost parameters on page "Main", the material and service
// price lists on page "Prices". It works on copies and writes the parameter file and both
// price files only when confirmed with "OK"; the next cost report reads them.
//
// Price lists: a row's caption is the item name, sub-item 0 the price as shown (per metre
// for "M", per inch for "inch"), sub-item 1 the stored price per millimetre as text. The
// tool buttons and lists carry a tag: 1 the material list, any other the service list.
#pragma once

#include <map>
#include <vector>

#include "tools/cost/PriceFile.h"
#include "tools/window/ToolWindow.h"

namespace vexa::widgets {
class TButton;
class TListItem;
class TCheckBox;
class TCheckListBox;
class TComboBox;
class TGroupBox;
class TImageList;
class TLabel;
class TListView;
class TPageControl;
class TTabSheet;
class TToolBar;
class TToolButton;
}  // namespace vexa::widgets
namespace vexa::VexaNumericEdit {
class TVexaNumericEdit;
}

namespace vexa::CostConfigForm {

// Caption "Vexa" (translatable, section "TCostConfigFm"), single border, on top, centred,
// key preview. "OK" (Button1) saves and closes; "Cancel" (OKButton), Escape and the title
// bar close without writing anything.
class TCostConfigFm : public ToolWindow::TModalToolWindow<TCostConfigFm> {
  VEXA_CLASS(TCostConfigFm, TForm)

 public:
  explicit TCostConfigFm(widgets::TComponent* owner);

  // Style and translation, then the page "Main" from section "eCOST" of INIFileMain (the
  // entries "Color" and "Name" of the column list always ticked and disabled), both price
  // lists from their files, and the unit change.
  void FormCreate(widgets::TObject* Sender);
  // Shows "Changes will be done after next function launch.", then writes the page "Main",
  // the column flags and both price files (each replaced whole, in list order, with this
  // window's changes made on the file as it is now: PriceFile.h). A file that cannot be
  // written is reported with the reason and the window stays open.
  void Button1Click(widgets::TObject* Sender);
  // "M" shows the lengths in metres (3 digits), "inch" in inches (2 digits); then both
  // lists' shown prices follow (no item selected counts as "M").
  void ecUnitsChange(widgets::TObject* Sender);
  // Add: the price item dialog, its price shown per metre or per inch; a confirmed name
  // (trimmed of blanks) becomes a new last row. Duplicate names are accepted.
  void ToolButton4Click(widgets::TObject* Sender);
  // Remove the selected row, without asking.
  void ToolButton5Click(widgets::TObject* Sender);
  // Edit the selected row in the price item dialog (also a double click on a list).
  void ToolButton6Click(widgets::TObject* Sender);
  // Move the selected row one place up / down; the first row up or the last row down
  // does nothing.
  void ToolButton7Click(widgets::TObject* Sender);
  void ToolButton8Click(widgets::TObject* Sender);

  // Sub-item 0 of every row := sub-item 1 (0 when unreadable) times 1000 ("M") or 25.4
  // ("inch"), in the general number format.
  void CalcList(widgets::TListView* Sender);

  widgets::TPageControl* PageControl1;
  widgets::TTabSheet* TabSheet1;  // "Main"
  widgets::TLabel* Label1;        // "Units"
  widgets::TComboBox* ecUnits;    // "M", "inch"
  widgets::TLabel* Label2;        // "Mark if bigger"
  VexaNumericEdit::TVexaNumericEdit* ecMW;
  widgets::TLabel* Label3;  // "Minimal sheet"
  VexaNumericEdit::TVexaNumericEdit* ecOP;
  widgets::TLabel* Label4;  // "Add to length"
  VexaNumericEdit::TVexaNumericEdit* ecRap;
  widgets::TLabel* Label5;           // "Use as service"
  widgets::TComboBox* ecLA;          // "Area", "Perimeter"
  widgets::TLabel* Label6;           // "Count sheet as"
  widgets::TComboBox* ecSA;          // "Length", "Area"
  widgets::TLabel* Label7;           // "Show"
  widgets::TCheckListBox* ecOutput;  // the ten report columns
  widgets::TCheckBox* ecSort;        // "Sort by color name"

  widgets::TTabSheet* TabSheet2;  // "Prices"
  widgets::TGroupBox* GroupBox1;  // "Material"
  widgets::TToolBar* ToolBar2;
  widgets::TToolButton* ToolButton4;  // add
  widgets::TToolButton* ToolButton5;  // remove
  widgets::TToolButton* ToolButton6;  // edit
  widgets::TToolButton* ToolButton7;  // up
  widgets::TToolButton* ToolButton8;  // down
  widgets::TListView* ecpM;
  widgets::TGroupBox* GroupBox2;  // "Service"
  widgets::TToolBar* ToolBar1;
  widgets::TToolButton* ToolButton1;   // add
  widgets::TToolButton* ToolButton2;   // remove
  widgets::TToolButton* ToolButton3;   // edit
  widgets::TToolButton* ToolButton9;   // up
  widgets::TToolButton* ToolButton10;  // down
  widgets::TListView* ecpC;
  // 0 add, 1 remove, 2 edit, 3 material item, 4 service item, 5 up, 6 down.
  widgets::TImageList* ImageList1;

  widgets::TButton* Button1;   // "OK"
  widgets::TButton* OKButton;  // "Cancel"

  // Which entry of its price file, as the window read it, a row of either list is.
  using TRowOrigins = std::map<const widgets::TListItem*, int>;

 private:
  // The list a tool button or list acts on, by its tag.
  widgets::TListView* ListOf(widgets::TObject* Sender) const;
  // 1000 for "M", 25.4 for "inch".
  double UnitFactor() const;
  void WriteFiles();

  // The price files as the window read them, and the rows that are their entries.
  std::vector<PriceFile::TPriceRow> openedSheet_;
  std::vector<PriceFile::TPriceRow> openedService_;
  TRowOrigins rowOrigins_;
};

// Creates the settings window, shows it modally and frees it.
void ShowCostConfig();

}  // namespace vexa::CostConfigForm
