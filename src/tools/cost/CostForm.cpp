/*
 * Builds the cost report window and carries one report from settings to table. AI_eCost loads
 * parameters and prices into the window behind eCostFm, then PrepareForm collects the selection,
 * creates the columns, fixes the line order, draws the icons, has the cost lines computed and lets
 * FillListView turn them into rows. Icons and cost lines both follow the window's order vector, so
 * icon k - 1 belongs to line k. A double click changes a single line in FD and refills the rows
 * without collecting the selection again.
 */
#include "tools/cost/CostForm.h"

#include <algorithm>
#include <memory>

#include "platform/files/Files.h"
#include "platform/ini/IniFile.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Design.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/Menus.h"
#include "platform/widgets/Screen.h"
#include "tools/cost/CopyToClipboardUnit.h"
#include "tools/cost/CostConfigForm.h"
#include "tools/cost/CostEditForm.h"
#include "tools/cost/CostLines.h"
#include "tools/cost/CostProcedures.h"
#include "tools/cost/EdgeSnap.h"
#include "tools/cost/ReportCells.h"
#include "tools/cost/SaveListViewUnit.h"
#include "tools/window/FloatingWindow.h"
#include "ui/ConvertUnits.h"
#include "ui/ParametersLoader.h"
#include "ui/TranslateForm.h"
#include "ui/VexaNumericEdit.h"

namespace vexa::CostForm {

// Indexed by report column, so a hidden column still keeps its entry. With all ten shown the
// widths add up to 700, before the bevels that PrepareForm adds.
std::array<std::int32_t, CostVars::kColumnCount> ColumnWidth{40, 100, 60, 100, 60, 60, 60, 100, 60, 60};
TeCostFm* eCostFm = nullptr;

namespace {

// Room below the rows for the buttons, in pixels.
constexpr int kButtonStrip = 60;
constexpr int kButtonSize = 25;
constexpr int kMargin = 4;
// Subtracting a 24-bit colour from this flips each channel without a borrow: 0x0000FF gives
// 0xFFFF00.
constexpr widgets::TColor kInvertMask = 0xFFFFFF;

// The window owns the item, while `parent` decides where it appears. A null handler leaves an
// entry that only holds a submenu.
widgets::TMenuItem* AddItem(TeCostFm* window, widgets::TMenuItem* parent, const char* name, const char* caption,
                            void (TeCostFm::*handler)(widgets::TObject*)) {
  auto* item = new widgets::TMenuItem(window);
  item->SetName(name);
  item->SetCaption(caption);
  if (handler != nullptr) item->OnClick = widgets::BindEvent(window, handler);
  parent->Add(item);
  return item;
}

// The options glyph: three bars, as a menu sign.
void DrawMenuGlyph(widgets::TBitmap& glyph) {
  glyph.SetSize(16, 16);
  glyph.Canvas().Brush.Color = widgets::clBlack;
  for (int bar = 0; bar < 3; ++bar) glyph.Canvas().FillRect({3, 4 + bar * 4, 13, 6 + bar * 4});
}

// The folder part of a path written the system's way, up to its last "\".
std::string FolderOf(const std::string& path) {
  // The trailing "\" is kept, and a path without one gives an empty string. "c:\a\b.ini" gives
  // "c:\a\".
  const std::size_t slash = path.find_last_of('\\');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Names are read from the file at each call, not taken from the list loaded with the report.
// `itemNumber` counts from 1 and the box from 0, so 0 becomes -1, which selects nothing.
void FillSelectedPriceNames(widgets::TComboBox& box, const std::string& priceFile, std::int32_t itemNumber) {
  box.Items().Clear();
  for (const std::string& name : ini::TIniFile(priceFile).ReadSections()) box.Items().Add(name);
  box.SetItemIndex(itemNumber - 1);
}

}  // namespace

// The range tests come before the array access, so a column outside 0 to 9 gives false instead of
// reading past the flags.
bool ColumnShown(const CostVars::TParameters& P, int column) {
  return column == 0 || (column > 0 && column < CostVars::kColumnCount && P.ShowColumn[column]);
}

widgets::TBitmap ColorIcon(widgets::TColor color, bool marked) {
  widgets::TBitmap icon(16, 16);
  widgets::TCanvas& canvas = icon.Canvas();
  canvas.Brush.Color = color;
  canvas.Pen.Color = widgets::clBlack;
  canvas.Rectangle(1, 1, 15, 15);
  if (marked) {
    // Pen and brush share the inverted colour, so the mark has no black outline of its own.
    canvas.Brush.Color = kInvertMask - color;
    canvas.Pen.Color = kInvertMask - color;
    canvas.Rectangle(4, 4, 12, 12);
  }
  return icon;
}

TeCostFm::TeCostFm(widgets::TComponent* owner) : TToolWindow(owner) {
  widgets::DesignWindow(*this, "Vexa", 514, 379);
  SetBorderIcons({widgets::biSystemMenu});

  // The image list and the menu are created before the list view, which is handed both pointers
  // further down.
  ImageList1 = new widgets::TImageList(this);
  ImageList1->SetName("ImageList1");
  ImageList1->SetSize(16, 16);

  PopupMenu1 = new widgets::TPopupMenu(this);
  PopupMenu1->SetName("PopupMenu1");
  widgets::TMenuItem* root = PopupMenu1->Items();
  qwerqwer1 = AddItem(this, root, "qwerqwer1", "Copy to clipboard", nullptr);
  N1 = AddItem(this, qwerqwer1, "N1", "File name", &TeCostFm::N1Click);
  N1->SetDefault(true);
  N2 = AddItem(this, qwerqwer1, "N2", "Sheet", &TeCostFm::N2Click);
  N3 = AddItem(this, qwerqwer1, "N3", "Service", &TeCostFm::N3Click);
  N4 = AddItem(this, qwerqwer1, "N4", "Cost", &TeCostFm::N4Click);
  qwer1 = AddItem(this, root, "qwer1", "Save to file (CSV)", &TeCostFm::qwer1Click);
  qwe1 = AddItem(this, root, "qwe1", "Options", &TeCostFm::qwe1Click);
  qwe1->SetDefault(true);

  ListView1 = new widgets::TListView(this);
  ListView1->SetName("ListView1");
  ListView1->SetParent(this);
  ListView1->SetAlign(widgets::alTop);
  ListView1->SetViewStyle(widgets::vsReport);
  ListView1->SetReadOnly(true);
  ListView1->SetRowSelect(true);
  ListView1->SetColumnClick(false);
  ListView1->SetSmallImages(ImageList1);
  ListView1->SetPopupMenu(PopupMenu1);
  ListView1->OnDblClick = widgets::BindEvent(this, &TeCostFm::ListView1DblClick);

  ConfButton = new widgets::TBitBtn(this);
  ConfButton->SetName("ConfButton");
  ConfButton->SetParent(this);
  DrawMenuGlyph(ConfButton->Glyph());
  ConfButton->OnClick = widgets::BindEvent(this, &TeCostFm::ConfButtonClick);

  OKButton = new widgets::TButton(this);
  OKButton->SetName("OKButton");
  OKButton->SetParent(this);
  OKButton->SetCaption("OK");
  OKButton->OnClick = widgets::BindEvent(this, &TeCostFm::OKButtonClick);
  // Needs the list and both buttons to exist already. PrepareForm calls it again once the report
  // has its final size.
  LayOut();

  DesignDone();
}

void TeCostFm::LayOut() {
  // At the designed height of 379 the strip starts at 379 - 4 - 25 = 350 and the list is 346 high.
  // The lower bound of 0 keeps the list height from going negative in a very low window.
  const int stripTop = ClientHeight() - kMargin - kButtonSize;
  ListView1->SetBounds(0, 0, ClientWidth(), std::max(stripTop - kMargin, 0));
  ConfButton->SetBounds(kMargin, stripTop, kButtonSize, kButtonSize);
  OKButton->SetBounds(ClientWidth() - kMargin - 75, stripTop, 75, kButtonSize);
}

void TeCostFm::OKButtonClick(widgets::TObject*) { Close(); }

void TeCostFm::ConfButtonClick(widgets::TObject*) {
  const widgets::TPoint cursor = widgets::Screen().CursorPos();
  PopupMenu1->Popup(cursor.X, cursor.Y);
}

// The proposed position is changed in place before the system applies it, so the window lands
// directly on the snapped edge.
void TeCostFm::WMWindowPosChanging(widgets::TWindowPos& pos) { SnapToWorkArea(pos, widgets::Screen().WorkAreaRect()); }

void TeCostFm::ListView1DblClick(widgets::TObject*) {
  const int row = ListView1->ItemIndex();
  // The row is -1 without a selection. With three lines, rows 0 to 2 pass, while row 3 (empty) and
  // row 4 (totals) are turned away.
  if (row < 0 || row >= FD.Count) return;
  // A reference, so the edits below land in the stored line. Rows count from 0 and lines from 1.
  CostVars::TFormSingleData& L = FD.Item[static_cast<std::size_t>(row) + 1];
  const auto unit = static_cast<std::uint8_t>(P.Units);

  // The dialog has no owner, so the unique_ptr is what frees it, on the cancelled path as well.
  const auto dialog = std::make_unique<CostEditForm::TCostEditFm>(nullptr);
  dialog->Units = P.Units;
  FillSelectedPriceNames(*dialog->ComboBox1, CostVars::INIFileSheet, L.MediaPriceComboItemIndex);
  FillSelectedPriceNames(*dialog->ComboBox2, CostVars::INIFileService, L.CutPriceComboItemIndex);
  // Stored prices are per millimetre. They go out through MMfrom and come back through MMto, and
  // both must get the same unit or an unedited price would change.
  dialog->VexaNumericEdit1->SetValue(ConvertUnits::MMfrom(L.MediaPriceComboValue, unit));
  dialog->VexaNumericEdit2->SetValue(ConvertUnits::MMfrom(L.CutPriceComboValue, unit));
  if (dialog->ShowModal() != widgets::mrOk) return;

  // Back from box positions to numbers counted from 1. No choice (-1) becomes 0, for which
  // PriceName gives an empty name.
  L.MediaPriceComboItemIndex = dialog->ComboBox1->ItemIndex() + 1;
  L.CutPriceComboItemIndex = dialog->ComboBox2->ItemIndex() + 1;
  L.MediaPriceComboValue = ConvertUnits::MMto(dialog->VexaNumericEdit1->Value(), unit, -1);
  L.CutPriceComboValue = ConvertUnits::MMto(dialog->VexaNumericEdit2->Value(), unit, -1);
  // The costs must be recomputed before the refill, because the rows and the totals are both made
  // from FD.
  RepriceLine(L, P);
  FillListView(this);
}

void TeCostFm::N1Click(widgets::TObject*) { CopyToClipboardUnit::CopyToClipboard(P.CDRFileName); }
void TeCostFm::N2Click(widgets::TObject*) { CopyToClipboardUnit::CopyToClipboard(SheetTotalText(FD, P)); }
void TeCostFm::N3Click(widgets::TObject*) { CopyToClipboardUnit::CopyToClipboard(ServiceTotalText(FD, P)); }
// Works on FD as it is at the click, so prices changed by a double click are part of the total.
void TeCostFm::N4Click(widgets::TObject*) { CopyToClipboardUnit::CopyToClipboard(CostTotalText(FD)); }
void TeCostFm::qwer1Click(widgets::TObject*) { SaveListViewUnit::SaveListView(*ListView1); }
void TeCostFm::qwe1Click(widgets::TObject*) { CostConfigForm::ShowCostConfig(); }

void FillListView(widgets::TObject* Sender) {
  // A null sender or one of another class is ignored.
  auto* window = dynamic_cast<TeCostFm*>(Sender);
  if (window == nullptr) return;
  widgets::TListItems& rows = window->ListView1->Items();
  rows.Clear();
  for (std::int32_t k = 1; k <= window->FD.Count; ++k) {
    widgets::TListItem* row = rows.Add();
    // The caption fills column 0 and the sub-items follow from column 1 in order. Hidden columns
    // must be skipped by the same test as in PrepareForm, or texts would slide under the wrong
    // headers: with column 2 hidden, column 3 is the second sub-item.
    row->SetCaption(std::to_string(k));
    row->SetImageIndex(k - 1);
    for (int c = 1; c < CostVars::kColumnCount; ++c) {
      if (ColumnShown(window->P, c)) {
        row->SubItems().Add(LineCell(window->FD.Item[k], c, window->P, window->PriceSheet, window->PriceService));
      }
    }
  }
  rows.Add();  // the empty row between the lines and the totals
  widgets::TListItem* totals = rows.Add();
  for (int c = 1; c < CostVars::kColumnCount; ++c) {
    if (ColumnShown(window->P, c)) totals->SubItems().Add(TotalsCell(window->FD, c, window->P));
  }
}

bool PrepareForm() {
  TeCostFm* window = eCostFm;
  // P must be loaded by now, since it is handed to the collection. On failure the function leaves
  // before touching the columns, icons or lines.
  if (window == nullptr || !CostProcedures::CollectCostData(window->D, window->P)) return false;

  widgets::TListView& list = *window->ListView1;
  list.Columns().Clear();
  int width = 0;
  for (int c = 0; c < CostVars::kColumnCount; ++c) {
    if (!ColumnShown(window->P, c)) continue;
    widgets::TListColumn* column = list.Columns().Add();
    column->SetWidth(ColumnWidth[c]);
    column->SetCaption(ColumnCaption(c));
    width += ColumnWidth[c] + list.BevelWidth();
  }
  window->SetClientWidth(width);

  // Despite its name, the SortByColor flag orders the lines by object name. The order has to be
  // ready before the icons and the cost lines, which both index through it.
  window->order = OrderCostItems(window->D, window->P.SortByColor);

  window->ImageList1->Clear();
  for (std::int32_t k = 1; k <= window->D.Count; ++k) {
    const CostVars::TCostItemData& object = window->D.Item[window->order[k]];
    // The test is strict: an object exactly as wide as the material gets no mark.
    window->ImageList1->Add(ColorIcon(object.Color, object.Width > window->P.MediaWidth));
  }

  BuildCostLines(window->D, window->P, window->order, window->PriceSheet, window->PriceService, window->FD);
  FillListView(window);
  if (list.Items().Count() > 0) {
    // The row height is measured on a real row, so this has to follow FillListView. The extra row
    // leaves room for the header: three lines make five rows, and at 17 pixels each the height is
    // 6 * 17 + 60 = 162.
    const widgets::TRect first = list.ItemRect(0);
    window->SetClientHeight((list.Items().Count() + 1) * (first.Bottom - first.Top) + kButtonStrip);
  }
  // Runs after both client sizes are set, because it places the controls from them.
  window->LayOut();
  return true;
}

void makedir(const std::string& value) { ParametersLoader::MakeDir(value); }

void AI_eCost() {
  const std::string folder = FolderOf(CostVars::INIFileMain);
  if (!files::DirectoryExists(folder)) makedir(folder);
  // Dropped unshown when there is nothing to show.
  FloatingWindow::TFloatingWindow<TeCostFm> window(eCostFm);
  // eCostFm is used from here on, so the floating window object above must be constructed first.
  TranslateForm::LanguageObject(eCostFm);
  // Parameters and prices are loaded before PrepareForm, which reads them but does not load them.
  CostProcedures::LoadParameters(eCostFm->P);
  CostProcedures::LoadPrices(eCostFm->PriceSheet, eCostFm->PriceService);
  if (PrepareForm()) window.Show();
}

}  // namespace vexa::CostForm
