/*
 * Builds the cost settings window and carries its data between the controls and three files: the
 * parameters, the material prices and the service prices. FormCreate loads the files into the
 * controls, the tool buttons change list rows in memory, and Button1Click writes through
 * WriteFiles. A price row holds a stored price and a shown price derived from it, which
 * ecUnitsChange refreshes through CalcList. Both lists share rowOrigins_, which ties row pointers
 * to entries of the files as read, so it has to be kept in step whenever a row is moved, deleted
 * or saved.
 */
#include "tools/cost/CostConfigForm.h"

#include <array>
#include <memory>
#include <string>

#include "dialogs/VexaDialogs.h"
#include "platform/ini/IniFile.h"
#include "platform/locale/Numbers.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/CheckBoxes.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Panels.h"
#include "platform/widgets/ToolBar.h"
#include "tools/cost/CostAddForm.h"
#include "tools/cost/CostVars.h"
#include "platform/text/Blanks.h"
#include "tools/cost/PriceFile.h"
#include "platform/widgets/Design.h"
#include "ui/ControlRows.h"
#include "ui/ConvertUnits.h"
#include "ui/ParametersLoader.h"
#include "ui/TranslateForm.h"
#include "ui/VexaNumericEdit.h"

namespace vexa::CostConfigForm {

namespace {

using CostVars::kCostSection;

// AddPriceBar and AddPriceList put these tags on the buttons and lists; ListOf reads them back,
// which lets one handler serve both lists.
constexpr int kMaterialTag = 1;
constexpr int kServiceTag = 0;
// Factors from the stored price per millimetre to the shown one: a stored 0.25 shows as 250 per
// metre or 6.35 per inch.
constexpr double kPerMetre = 1000;
constexpr double kPerInch = 25.4;
// "Changes will be done after next function launch.", shown before the files are written.
constexpr std::size_t kCaptionGroup = 9;
constexpr std::size_t kChangesLater = 10;

// Pictures of ImageList1.
enum TPicture { piAdd, piRemove, piEdit, piMaterial, piService, piUp, piDown };

// The position of an entry is its column number: FormCreate and WriteFiles pass it to
// CostVars::ColumnKey, and FormCreate locks entries 0 and 1. Reordering the texts would attach
// saved flags to other columns.
constexpr std::array<const char*, CostVars::kColumnCount> kColumnEntries{
    "Color",   "Name",         "Material length",      "Celect material price", "Material cost",
    "Service", "Middle value", "Select service price", "Service cost",          "Common cost"};

// Simple 16 x 16 pictures: a sign or an arrow on white, the item kinds as filled squares.
widgets::TBitmap Picture(TPicture picture) {
  widgets::TBitmap bitmap(16, 16);
  widgets::TCanvas& canvas = bitmap.Canvas();
  canvas.Brush.Color = widgets::clNavy;
  switch (picture) {
    case piAdd:
      canvas.FillRect({7, 2, 9, 14});
      canvas.FillRect({2, 7, 14, 9});
      break;
    case piRemove:
      canvas.Brush.Color = widgets::clMaroon;
      canvas.FillRect({2, 7, 14, 9});
      break;
    case piEdit:
      // Twelve overlapping 2 x 2 squares form a diagonal stroke, from (2, 13) at the lower left to
      // (13, 2) at the upper right.
      for (int i = 2; i < 14; ++i) canvas.FillRect({i, 15 - i, i + 2, 17 - i});
      break;
    case piMaterial:
    case piService:
      canvas.Pen.Color = widgets::clBlack;
      canvas.Brush.Color = picture == piMaterial ? widgets::RGB(0, 128, 128) : widgets::RGB(128, 128, 0);
      canvas.Rectangle(2, 2, 14, 14);
      break;
    case piUp:
    case piDown:
      // Six one-pixel rows form a triangle. Row 0 is the tip, 2 pixels wide (7 to 9), and row 5
      // the base, 12 wide (2 to 14). For "up" y runs from 4 down the picture to 9, for "down" from
      // 11 back to 6, which turns the tip over.
      for (int row = 0; row < 6; ++row) {
        const int y = picture == piUp ? 4 + row : 11 - row;
        canvas.FillRect({7 - row, y, 9 + row, y + 1});
      }
      break;
  }
  return bitmap;
}

// The lengths of page "Main": millimetres, no limits.
VexaNumericEdit::TVexaNumericEditDesign Length(double value) { return ControlRows::LengthDesign(2, 0, 0, value); }

// One button of a price list's tool bar: its name and the window's field for it.
struct TBarButton {
  const char* name;
  // A pointer to member, so that AddPriceBar can store the button it makes in the right field of
  // the window without a case for each button.
  widgets::TToolButton* TCostConfigFm::*field;
};

// The buttons of both tool bars, left to right: picture, handler (one for both bars),
// the material bar's button and the service bar's.
struct TBarRow {
  TPicture picture;
  void (TCostConfigFm::*handler)(widgets::TObject*);
  TBarButton material;
  TBarButton service;
};

const TBarRow kBarRows[] = {
    {piAdd, &TCostConfigFm::ToolButton4Click, {"ToolButton4", &TCostConfigFm::ToolButton4},
     {"ToolButton1", &TCostConfigFm::ToolButton1}},
    {piRemove, &TCostConfigFm::ToolButton5Click, {"ToolButton5", &TCostConfigFm::ToolButton5},
     {"ToolButton2", &TCostConfigFm::ToolButton2}},
    {piEdit, &TCostConfigFm::ToolButton6Click, {"ToolButton6", &TCostConfigFm::ToolButton6},
     {"ToolButton3", &TCostConfigFm::ToolButton3}},
    {piUp, &TCostConfigFm::ToolButton7Click, {"ToolButton7", &TCostConfigFm::ToolButton7},
     {"ToolButton9", &TCostConfigFm::ToolButton9}},
    {piDown, &TCostConfigFm::ToolButton8Click, {"ToolButton8", &TCostConfigFm::ToolButton8},
     {"ToolButton10", &TCostConfigFm::ToolButton10}},
};

constexpr int kBarButtonWidth = 23;
constexpr int kBarButtonHeight = 22;

// A price list's tool bar in `group`: the buttons `which` of kBarRows, tagged for the list.
widgets::TToolBar* AddPriceBar(TCostConfigFm* window, widgets::TWinControl* group, const char* name, int tag,
                               TBarButton TBarRow::*which) {
  // The bar takes its pictures from ImageList1, so the constructor has to create that list before
  // it calls this.
  auto* bar = widgets::Place<widgets::TToolBar>(window, group, name, 8, 16, 474, 29);
  bar->SetImages(window->ImageList1);
  int left = 0;
  for (const TBarRow& row : kBarRows) {
    const TBarButton& made = row.*which;
    auto* button = widgets::Place<widgets::TToolButton>(window, bar, made.name, left, 0, kBarButtonWidth,
                                                        kBarButtonHeight);
    button->SetImageIndex(row.picture);
    button->SetTag(tag);
    button->OnClick = widgets::BindEvent(window, row.handler);
    // Fills ToolButton1 to ToolButton10 through the table; a button left out of kBarRows would
    // leave its field unset.
    window->*made.field = button;
    left += kBarButtonWidth;
  }
  return bar;
}

// The row caption fills the "Name" column and sub-item 0 the "Price" column. Sub-item 1, the
// stored price, has no column, so it travels with the row without being displayed.
widgets::TListView* AddPriceList(TCostConfigFm* window, widgets::TWinControl* group, const char* name, int tag) {
  auto* list = widgets::Place<widgets::TListView>(window, group, name, 8, 46, 474, 100);
  list->SetViewStyle(widgets::vsReport);
  list->SetReadOnly(true);
  list->SetRowSelect(true);
  list->SetSmallImages(window->ImageList1);
  list->SetTag(tag);
  widgets::TListColumn* nameColumn = list->Columns().Add();
  nameColumn->SetCaption("Name");
  nameColumn->SetWidth(400);
  widgets::TListColumn* priceColumn = list->Columns().Add();
  priceColumn->SetCaption("Price");
  priceColumn->SetWidth(60);
  return list;
}

// The shown price starts as a placeholder "0". Callers have to run CalcList afterwards, which
// FormCreate and ToolButton4Click do through ecUnitsChange.
void AppendRow(widgets::TListView& list, TPicture picture, const std::string& name, const std::string& stored) {
  widgets::TListItem* row = list.Items().Add();
  row->SetImageIndex(picture);
  row->SetCaption(name);
  row->SubItems().Add("0");
  row->SubItems().Add(stored);
}

// Fills the list from the price file and notes which entry of the file each row is;
// returns the entries as read.
std::vector<PriceFile::TPriceRow> LoadPriceRows(widgets::TListView& list, const std::string& priceFile,
                                                TPicture picture, TCostConfigFm::TRowOrigins& origins) {
  list.Items().Clear();
  std::vector<PriceFile::TPriceRow> opened;
  for (const CostVars::TPriceItem& item : PriceFile::ReadPriceFile(priceFile)) {
    // Taken before the push, so the first entry gets 0. As the list was just cleared, the same
    // number is also the index of the new row.
    const int origin = static_cast<int>(opened.size());
    // The same price text goes into the returned entry and into the row, so a row nobody edits
    // hands back at saving exactly what was read here.
    opened.push_back(PriceFile::TPriceRow{item.Name, locale::FloatToStr(item.Cost), origin});
    AppendRow(list, picture, opened.back().Name, opened.back().Cost);
    origins[list.Items()[origin]] = origin;
  }
  return opened;
}

// Saves one list against the file as the window read it; afterwards the saved list is
// what the window read, so that saving again changes nothing more.
void SavePriceRows(const std::string& priceFile, const widgets::TListView& list,
                   std::vector<PriceFile::TPriceRow>& opened, TCostConfigFm::TRowOrigins& origins) {
  std::vector<PriceFile::TPriceRow> edited;
  for (int i = 0; i < list.Items().Count(); ++i) {
    const widgets::TListItem* row = list.Items()[i];
    const auto origin = origins.find(row);
    // A row without a known origin is new and gets -1. Example: with A, B, C read, B removed and D
    // added, the rows A, C, D carry the origins 0, 2, -1.
    edited.push_back(PriceFile::TPriceRow{row->Caption(), row->SubItems().Count() > 1 ? row->SubItems()[1] : "0",
                                          origin == origins.end() ? -1 : origin->second});
  }
  // Should this throw, the lines below do not run: opened and origins still describe the file as
  // first read, and a second attempt starts from the same base.
  PriceFile::SavePriceFile(priceFile, opened, edited);
  // The list as saved is now the base, so its rows are renumbered by position: A, C, D from the
  // example above become 0, 1, 2, and D no longer counts as new.
  for (int i = 0; i < list.Items().Count(); ++i) {
    edited[static_cast<std::size_t>(i)].Origin = i;
    origins[list.Items()[i]] = i;
  }
  opened = std::move(edited);
}

// The copy takes the place of the row, and is the same entry of the price file.
void CopyRow(widgets::TListView& list, int from, int to, TCostConfigFm::TRowOrigins& origins) {
  // `to` is a position counted while the original is still in the list. Moving row 2 up inserts at
  // 1, pushes the original to 3 and deletes it there; moving row 1 down inserts at 3, deletes row
  // 1, and the copy ends at 2.
  widgets::TListItem* copy = list.Items().Insert(to);
  const widgets::TListItem* moved = list.Items()[from < to ? from : from + 1];
  copy->Assign(*moved);
  // The origin passes to the copy, and the old key goes before the row is deleted, so the map
  // keeps no pointer to a freed row. A new row has no origin and stays without one.
  if (const auto origin = origins.find(moved); origin != origins.end()) {
    origins[copy] = origin->second;
    origins.erase(origin);
  }
  list.Items().Delete(from < to ? from : from + 1);
  list.SetItemIndex(from < to ? to - 1 : to);
}

}  // namespace

TCostConfigFm::TCostConfigFm(widgets::TComponent* owner) : TToolWindow(owner) {
  widgets::DesignWindow(*this, "Vexa", 510, 413);
  SetBorderIcons({widgets::biSystemMenu});

  ImageList1 = new widgets::TImageList(this);
  ImageList1->SetName("ImageList1");
  // The pictures must be added in the order of TPicture, because its values are used directly as
  // image indexes.
  for (TPicture picture : {piAdd, piRemove, piEdit, piMaterial, piService, piUp, piDown}) {
    ImageList1->Add(Picture(picture));
  }

  PageControl1 = widgets::Place<widgets::TPageControl>(this, this, "PageControl1", 4, 4, 502, 370);
  TabSheet1 = widgets::Place<widgets::TTabSheet>(this, PageControl1, "TabSheet1", 4, 24, 494, 342);
  TabSheet1->SetCaption("Main");
  const ControlRows::TRows main{this, TabSheet1, 10, 130, 150, 145, 4};
  Label1 = ControlRows::AddCaption(main, "Label1", "Units", 10);
  ecUnits = ControlRows::AddList(main, "ecUnits", 10, {"M", "inch"});
  ecUnits->OnChange = widgets::BindEvent(this, &TCostConfigFm::ecUnitsChange);
  Label2 = ControlRows::AddCaption(main, "Label2", "Mark if bigger", 40);
  ecMW = ControlRows::AddField(main, "ecMW", 40, Length(980));
  Label3 = ControlRows::AddCaption(main, "Label3", "Minimal sheet", 70);
  ecOP = ControlRows::AddField(main, "ecOP", 70, Length(0));
  Label4 = ControlRows::AddCaption(main, "Label4", "Add to length", 100);
  ecRap = ControlRows::AddField(main, "ecRap", 100, Length(0));
  Label5 = ControlRows::AddCaption(main, "Label5", "Use as service", 130);
  ecLA = ControlRows::AddList(main, "ecLA", 130, {"Area", "Perimeter"});
  Label6 = ControlRows::AddCaption(main, "Label6", "Count sheet as", 160);
  ecSA = ControlRows::AddList(main, "ecSA", 160, {"Length", "Area"});
  Label7 = ControlRows::AddCaption(main, "Label7", "Show", 190);
  ecOutput = widgets::Place<widgets::TCheckListBox>(this, TabSheet1, "ecOutput", 150, 190, 200, 140);
  for (const char* entry : kColumnEntries) ecOutput->Items().Add(entry);
  ecSort = widgets::Place<widgets::TCheckBox>(this, TabSheet1, "ecSort", 310, 10, 170, 17);
  ecSort->SetCaption("Sort by color name");

  TabSheet2 = widgets::Place<widgets::TTabSheet>(this, PageControl1, "TabSheet2", 4, 24, 494, 342);
  TabSheet2->SetCaption("Prices");
  GroupBox1 = widgets::Place<widgets::TGroupBox>(this, TabSheet2, "GroupBox1", 2, 2, 490, 166);
  GroupBox1->SetCaption("Material");
  ToolBar2 = AddPriceBar(this, GroupBox1, "ToolBar2", kMaterialTag, &TBarRow::material);
  ecpM = AddPriceList(this, GroupBox1, "ecpM", kMaterialTag);
  GroupBox2 = widgets::Place<widgets::TGroupBox>(this, TabSheet2, "GroupBox2", 2, 172, 490, 166);
  GroupBox2->SetCaption("Service");
  ToolBar1 = AddPriceBar(this, GroupBox2, "ToolBar1", kServiceTag, &TBarRow::service);
  ecpC = AddPriceList(this, GroupBox2, "ecpC", kServiceTag);
  PageControl1->SetActivePage(TabSheet1);

  // A double click arrives with the list itself as Sender; the list carries the same tag as its
  // buttons, so ListOf resolves it too.
  ecpM->OnDblClick = widgets::BindEvent(this, &TCostConfigFm::ToolButton6Click);
  ecpC->OnDblClick = widgets::BindEvent(this, &TCostConfigFm::ToolButton6Click);

  ControlRows::AddOkCancel(*this, 350, 382, "Button1", "OKButton", Button1, OKButton);
  Button1->OnClick = widgets::BindEvent(this, &TCostConfigFm::Button1Click);

  DesignDone();
}

// The order matters: page "Main" is loaded first because it sets the unit, then the price rows,
// and the unit change comes last because it needs both.
void TCostConfigFm::FormCreate(widgets::TObject* Sender) {
  TToolWindowBase::FormCreate(Sender);
  TranslateForm::LanguageObject(this);

  for (int i = 0; i < ecOutput->Items().Count(); ++i) ecOutput->SetChecked(i, true);
  ParametersLoader::LoadSaveParameters(TabSheet1, CostVars::INIFileMain, kCostSection, true, ParametersLoader::plLoad);
  const ini::TIniFile settings(CostVars::INIFileMain);
  for (int i = 0; i < ecOutput->Items().Count(); ++i) {
    // A flag missing from the file counts as ticked, so a new parameter file shows every column.
    ecOutput->SetChecked(i, settings.ReadBool(kCostSection, CostVars::ColumnKey(i), true));
  }
  // The number and the name are the report's first columns: they cannot be switched off.
  for (int i : {0, 1}) {
    // Runs after the flags are read, so a stored "off" for these two is overridden here and
    // replaced at the next save.
    ecOutput->SetChecked(i, true);
    ecOutput->SetItemEnabled(i, false);
  }

  // Emptied once, before both loads: the map serves both lists, so clearing it inside
  // LoadPriceRows would lose the material rows when the service rows load.
  rowOrigins_.clear();
  openedSheet_ = LoadPriceRows(*ecpM, CostVars::INIFileSheet, piMaterial, rowOrigins_);
  openedService_ = LoadPriceRows(*ecpC, CostVars::INIFileService, piService, rowOrigins_);
  ecUnitsChange(ecUnits);
}

double TCostConfigFm::UnitFactor() const { return ecUnits->ItemIndex() == 1 ? kPerInch : kPerMetre; }

widgets::TListView* TCostConfigFm::ListOf(widgets::TObject* Sender) const {
  // A Sender that is null or no component ends at the service list, as does any tag other than
  // kMaterialTag.
  const auto* component = dynamic_cast<const widgets::TComponent*>(Sender);
  return component != nullptr && component->Tag() == kMaterialTag ? ecpM : ecpC;
}

// The argument is ignored and the unit read from ecUnits, so FormCreate and ToolButton4Click can
// call this as a plain refresh.
void TCostConfigFm::ecUnitsChange(widgets::TObject*) {
  const VexaNumericEdit::TVexaConvertType unit =
      ecUnits->ItemIndex() == 1 ? VexaNumericEdit::ctInch : VexaNumericEdit::ctM;
  ConvertUnits::ConvertObjectUnits(this, unit, 0);
  CalcList(ecpM);
  CalcList(ecpC);
}

void TCostConfigFm::CalcList(widgets::TListView* Sender) {
  const double factor = UnitFactor();
  for (int i = 0; i < Sender->Items().Count(); ++i) {
    widgets::TStrings& cells = Sender->Items()[i]->SubItems();
    while (cells.Count() < 2) cells.Add("0");
    // Computed from the stored price each time, never from the shown one, so switching units back
    // and forth adds up no rounding. Unreadable text shows as 0.
    cells.SetStrings(0, locale::FloatToStr(locale::StrToFloatDef(cells[1], 0) * factor));
  }
}

namespace {

// The typed name as a section name can hold it; empty when there is none. A name the
// file cannot hold is said so rather than dropped without a word.
std::string TypedPriceName(const std::string& typed) {
  const std::string name = PriceFile::UsableName(typed);
  // A blank name is treated as no entry and stays silent; the message is for text that was typed
  // but leaves nothing usable.
  if (name.empty() && !text::TrimBlanks(typed).empty()) VexaDialogs::ShowMessage(TranslateForm::ProcCapAI[41][0]);
  return name;
}

}  // namespace

void TCostConfigFm::ToolButton4Click(widgets::TObject* Sender) {
  widgets::TListView* list = ListOf(Sender);
  const auto dialog = std::make_unique<CostAddForm::TCostAddFm>(nullptr);
  // With the unit factor as coefficient, the dialog's value is stored below without a division.
  // ToolButton6Click leaves the coefficient alone and divides by the factor itself.
  dialog->Edit2->SetKoef(UnitFactor());
  if (dialog->ShowModal() != widgets::mrOk) return;
  const std::string name = TypedPriceName(dialog->Edit1->Text());
  if (name.empty()) return;
  AppendRow(*list, list == ecpM ? piMaterial : piService, name, locale::FloatToStr(dialog->Edit2->Value()));
  ecUnitsChange(ecUnits);
}

void TCostConfigFm::ToolButton5Click(widgets::TObject* Sender) {
  widgets::TListView* list = ListOf(Sender);
  if (list->Items().Count() == 0 || list->ItemIndex() < 0) return;
  rowOrigins_.erase(list->Selected());  // its address may come back as a new row's
  list->Items().Delete(list->ItemIndex());
}

void TCostConfigFm::ToolButton6Click(widgets::TObject* Sender) {
  widgets::TListView* list = ListOf(Sender);
  widgets::TListItem* row = list->Selected();
  if (list->Items().Count() == 0 || row == nullptr) return;
  const auto dialog = std::make_unique<CostAddForm::TCostAddFm>(nullptr);
  dialog->Edit1->SetText(row->Caption());
  const std::string shown = row->SubItems().Count() > 0 ? row->SubItems()[0] : "";
  dialog->Edit2->SetValue(locale::StrToFloatDef(shown, 0));
  if (dialog->ShowModal() != widgets::mrOk) return;
  const std::string name = TypedPriceName(dialog->Edit1->Text());
  if (name.empty()) return;
  // The row object stays the same, so its entry in rowOrigins_ still holds and a renamed item
  // remains the same entry of the price file.
  row->SetCaption(name);
  while (row->SubItems().Count() < 2) row->SubItems().Add("0");
  row->SubItems().SetStrings(0, dialog->Edit2->Text());
  // Back to the price per millimetre: 250 entered for "M" is stored as 0.25, and so is 6.35
  // entered for "inch".
  row->SubItems().SetStrings(1, locale::FloatToStr(dialog->Edit2->Value() / UnitFactor()));
}

void TCostConfigFm::ToolButton7Click(widgets::TObject* Sender) {
  widgets::TListView* list = ListOf(Sender);
  const int index = list->ItemIndex();
  if (index > 0) CopyRow(*list, index, index - 1, rowOrigins_);
}

void TCostConfigFm::ToolButton8Click(widgets::TObject* Sender) {
  widgets::TListView* list = ListOf(Sender);
  const int index = list->ItemIndex();
  // Two places on, because the original still counts when the copy goes in: inserting at index + 1
  // would put it right behind the original and change nothing.
  if (index >= 0 && index < list->Items().Count() - 1) CopyRow(*list, index, index + 2, rowOrigins_);
}

// Lets a write failure pass to Button1Click. The files are saved one after another, so those
// before the failing one stay written; a repeated "OK" then compares the material list with its
// newly saved state.
void TCostConfigFm::WriteFiles() {
  ParametersLoader::LoadSaveParameters(TabSheet1, CostVars::INIFileMain, kCostSection, true, ParametersLoader::plSave);
  ini::TIniFile settings(CostVars::INIFileMain);
  settings.DeferEdits();  // one locked step for the ten flags
  for (int i = 0; i < ecOutput->Items().Count(); ++i)
    settings.WriteBool(kCostSection, CostVars::ColumnKey(i), ecOutput->Checked(i));
  settings.CommitEdits();
  SavePriceRows(CostVars::INIFileSheet, *ecpM, openedSheet_, rowOrigins_);
  SavePriceRows(CostVars::INIFileService, *ecpC, openedService_, rowOrigins_);
}

void TCostConfigFm::Button1Click(widgets::TObject*) {
  VexaDialogs::ShowMessage(TranslateForm::ProcCaption(kCaptionGroup, kChangesLater));
  try {
    WriteFiles();
  } catch (const ini::EIniFileException& error) {
    VexaDialogs::ShowMessage(error.what());
    // mrNone keeps the modal window open, so the edits survive and "OK" can be tried again.
    SetModalResult(widgets::mrNone);
  }
}

void ShowCostConfig() {
  const auto window = std::make_unique<TCostConfigFm>(nullptr);
  window->ShowModal();
}

}  // namespace vexa::CostConfigForm
