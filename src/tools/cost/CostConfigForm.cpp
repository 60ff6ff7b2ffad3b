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
#include "tools/cost/PriceFile.h"
#include "platform/widgets/Design.h"
#include "ui/ConvertUnits.h"
#include "ui/ParametersLoader.h"
#include "ui/TranslateForm.h"
#include "ui/VexaNumericEdit.h"

namespace vexa::CostConfigForm {

namespace {

using CostVars::kCostSection;

constexpr int kMaterialTag = 1;
constexpr int kServiceTag = 0;
constexpr double kPerMetre = 1000;
constexpr double kPerInch = 25.4;
// "Changes will be done after next function launch.", shown before the files are written.
constexpr std::size_t kCaptionGroup = 9;
constexpr std::size_t kChangesLater = 10;

// Pictures of ImageList1.
enum TPicture { piAdd, piRemove, piEdit, piMaterial, piService, piUp, piDown };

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
      for (int row = 0; row < 6; ++row) {
        const int y = picture == piUp ? 4 + row : 11 - row;
        canvas.FillRect({7 - row, y, 9 + row, y + 1});
      }
      break;
  }
  return bitmap;
}

widgets::TComboBox* AddList(TCostConfigFm* window, widgets::TWinControl* page, const char* name, int top,
                            std::initializer_list<const char*> items) {
  auto* box = widgets::Place<widgets::TComboBox>(window, page, name, 150, top, 145, 21);
  box->SetStyle(widgets::csDropDownList);
  for (const char* item : items) box->Items().Add(item);
  box->SetItemIndex(0);
  return box;
}

VexaNumericEdit::TVexaNumericEdit* AddLength(TCostConfigFm* window, widgets::TWinControl* page, const char* name,
                                             int top, double value) {
  auto* field = widgets::Place<VexaNumericEdit::TVexaNumericEdit>(window, page, name, 150, top, 145, 21);
  VexaNumericEdit::TVexaNumericEditDesign design;
  design.ValueType = VexaNumericEdit::vtFloat;
  design.Value = value;
  design.EnableConvert = true;
  VexaNumericEdit::ApplyDesign(*field, design);
  return field;
}

widgets::TLabel* AddLabel(TCostConfigFm* window, widgets::TWinControl* page, const char* name, int top,
                          const char* caption) {
  auto* label = widgets::Place<widgets::TLabel>(window, page, name, 10, top + 4, 130, 13);
  label->SetCaption(caption);
  return label;
}

widgets::TToolButton* AddToolButton(TCostConfigFm* window, widgets::TToolBar* bar, const char* name, int left,
                                    TPicture picture, int tag) {
  auto* button = widgets::Place<widgets::TToolButton>(window, bar, name, left, 0, 23, 22);
  button->SetImageIndex(picture);
  button->SetTag(tag);
  return button;
}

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
    const int origin = static_cast<int>(opened.size());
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
    edited.push_back(PriceFile::TPriceRow{row->Caption(), row->SubItems().Count() > 1 ? row->SubItems()[1] : "0",
                                          origin == origins.end() ? -1 : origin->second});
  }
  PriceFile::SavePriceFile(priceFile, opened, edited);
  for (int i = 0; i < list.Items().Count(); ++i) {
    edited[static_cast<std::size_t>(i)].Origin = i;
    origins[list.Items()[i]] = i;
  }
  opened = std::move(edited);
}

// The copy takes the place of the row, and is the same entry of the price file.
void CopyRow(widgets::TListView& list, int from, int to, TCostConfigFm::TRowOrigins& origins) {
  widgets::TListItem* copy = list.Items().Insert(to);
  const widgets::TListItem* moved = list.Items()[from < to ? from : from + 1];
  copy->Assign(*moved);
  if (const auto origin = origins.find(moved); origin != origins.end()) {
    origins[copy] = origin->second;
    origins.erase(origin);
  }
  list.Items().Delete(from < to ? from : from + 1);
  list.SetItemIndex(from < to ? to - 1 : to);
}

}  // namespace

TCostConfigFm::TCostConfigFm(widgets::TComponent* owner) : TForm(owner) {
  widgets::DesignWindow(*this, "Vexa", 510, 413);
  SetBorderIcons({widgets::biSystemMenu});

  ImageList1 = new widgets::TImageList(this);
  ImageList1->SetName("ImageList1");
  for (TPicture picture : {piAdd, piRemove, piEdit, piMaterial, piService, piUp, piDown}) {
    ImageList1->Add(Picture(picture));
  }

  PageControl1 = widgets::Place<widgets::TPageControl>(this, this, "PageControl1", 4, 4, 502, 370);
  TabSheet1 = widgets::Place<widgets::TTabSheet>(this, PageControl1, "TabSheet1", 4, 24, 494, 342);
  TabSheet1->SetCaption("Main");
  Label1 = AddLabel(this, TabSheet1, "Label1", 10, "Units");
  ecUnits = AddList(this, TabSheet1, "ecUnits", 10, {"M", "inch"});
  ecUnits->OnChange = widgets::BindEvent(this, &TCostConfigFm::ecUnitsChange);
  Label2 = AddLabel(this, TabSheet1, "Label2", 40, "Mark if bigger");
  ecMW = AddLength(this, TabSheet1, "ecMW", 40, 980);
  Label3 = AddLabel(this, TabSheet1, "Label3", 70, "Minimal sheet");
  ecOP = AddLength(this, TabSheet1, "ecOP", 70, 0);
  Label4 = AddLabel(this, TabSheet1, "Label4", 100, "Add to length");
  ecRap = AddLength(this, TabSheet1, "ecRap", 100, 0);
  Label5 = AddLabel(this, TabSheet1, "Label5", 130, "Use as service");
  ecLA = AddList(this, TabSheet1, "ecLA", 130, {"Area", "Perimeter"});
  Label6 = AddLabel(this, TabSheet1, "Label6", 160, "Count sheet as");
  ecSA = AddList(this, TabSheet1, "ecSA", 160, {"Length", "Area"});
  Label7 = AddLabel(this, TabSheet1, "Label7", 190, "Show");
  ecOutput = widgets::Place<widgets::TCheckListBox>(this, TabSheet1, "ecOutput", 150, 190, 200, 140);
  for (const char* entry : kColumnEntries) ecOutput->Items().Add(entry);
  ecSort = widgets::Place<widgets::TCheckBox>(this, TabSheet1, "ecSort", 310, 10, 170, 17);
  ecSort->SetCaption("Sort by color name");

  TabSheet2 = widgets::Place<widgets::TTabSheet>(this, PageControl1, "TabSheet2", 4, 24, 494, 342);
  TabSheet2->SetCaption("Prices");
  GroupBox1 = widgets::Place<widgets::TGroupBox>(this, TabSheet2, "GroupBox1", 2, 2, 490, 166);
  GroupBox1->SetCaption("Material");
  ToolBar2 = widgets::Place<widgets::TToolBar>(this, GroupBox1, "ToolBar2", 8, 16, 474, 29);
  ToolBar2->SetImages(ImageList1);
  ToolButton4 = AddToolButton(this, ToolBar2, "ToolButton4", 0, piAdd, kMaterialTag);
  ToolButton5 = AddToolButton(this, ToolBar2, "ToolButton5", 23, piRemove, kMaterialTag);
  ToolButton6 = AddToolButton(this, ToolBar2, "ToolButton6", 46, piEdit, kMaterialTag);
  ToolButton7 = AddToolButton(this, ToolBar2, "ToolButton7", 69, piUp, kMaterialTag);
  ToolButton8 = AddToolButton(this, ToolBar2, "ToolButton8", 92, piDown, kMaterialTag);
  ecpM = AddPriceList(this, GroupBox1, "ecpM", kMaterialTag);
  GroupBox2 = widgets::Place<widgets::TGroupBox>(this, TabSheet2, "GroupBox2", 2, 172, 490, 166);
  GroupBox2->SetCaption("Service");
  ToolBar1 = widgets::Place<widgets::TToolBar>(this, GroupBox2, "ToolBar1", 8, 16, 474, 29);
  ToolBar1->SetImages(ImageList1);
  ToolButton1 = AddToolButton(this, ToolBar1, "ToolButton1", 0, piAdd, kServiceTag);
  ToolButton2 = AddToolButton(this, ToolBar1, "ToolButton2", 23, piRemove, kServiceTag);
  ToolButton3 = AddToolButton(this, ToolBar1, "ToolButton3", 46, piEdit, kServiceTag);
  ToolButton9 = AddToolButton(this, ToolBar1, "ToolButton9", 69, piUp, kServiceTag);
  ToolButton10 = AddToolButton(this, ToolBar1, "ToolButton10", 92, piDown, kServiceTag);
  ecpC = AddPriceList(this, GroupBox2, "ecpC", kServiceTag);
  PageControl1->SetActivePage(TabSheet1);

  for (widgets::TToolButton* add : {ToolButton4, ToolButton1})
    add->OnClick = widgets::BindEvent(this, &TCostConfigFm::ToolButton4Click);
  for (widgets::TToolButton* remove : {ToolButton5, ToolButton2})
    remove->OnClick = widgets::BindEvent(this, &TCostConfigFm::ToolButton5Click);
  for (widgets::TToolButton* edit : {ToolButton6, ToolButton3})
    edit->OnClick = widgets::BindEvent(this, &TCostConfigFm::ToolButton6Click);
  for (widgets::TToolButton* up : {ToolButton7, ToolButton9})
    up->OnClick = widgets::BindEvent(this, &TCostConfigFm::ToolButton7Click);
  for (widgets::TToolButton* down : {ToolButton8, ToolButton10})
    down->OnClick = widgets::BindEvent(this, &TCostConfigFm::ToolButton8Click);
  ecpM->OnDblClick = widgets::BindEvent(this, &TCostConfigFm::ToolButton6Click);
  ecpC->OnDblClick = widgets::BindEvent(this, &TCostConfigFm::ToolButton6Click);

  Button1 = widgets::Place<widgets::TButton>(this, this, "Button1", 350, 382, 75, 25);
  Button1->SetCaption("OK");
  Button1->SetModalResult(widgets::mrOk);
  Button1->OnClick = widgets::BindEvent(this, &TCostConfigFm::Button1Click);
  OKButton = widgets::Place<widgets::TButton>(this, this, "OKButton", 431, 382, 75, 25);
  OKButton->SetCaption("Cancel");
  OKButton->SetModalResult(widgets::mrCancel);

  OnCreate = widgets::BindEvent(this, &TCostConfigFm::FormCreate);
  OnKeyPress = widgets::BindEvent(this, &TCostConfigFm::FormKeyPress);
  DoCreate();
}

void TCostConfigFm::FormCreate(widgets::TObject*) {
  widgets::MakeToolWindow(*this);
  TranslateForm::LanguageObject(this);

  for (int i = 0; i < ecOutput->Items().Count(); ++i) ecOutput->SetChecked(i, true);
  ParametersLoader::LoadSaveParameters(TabSheet1, CostVars::INIFileMain, kCostSection, true, ParametersLoader::plLoad);
  const ini::TIniFile settings(CostVars::INIFileMain);
  for (int i = 0; i < ecOutput->Items().Count(); ++i) {
    ecOutput->SetChecked(i, settings.ReadBool(kCostSection, CostVars::ColumnKey(i), true));
  }
  // The number and the name are the report's first columns: they cannot be switched off.
  for (int i : {0, 1}) {
    ecOutput->SetChecked(i, true);
    ecOutput->SetItemEnabled(i, false);
  }

  rowOrigins_.clear();
  openedSheet_ = LoadPriceRows(*ecpM, CostVars::INIFileSheet, piMaterial, rowOrigins_);
  openedService_ = LoadPriceRows(*ecpC, CostVars::INIFileService, piService, rowOrigins_);
  ecUnitsChange(ecUnits);
}

void TCostConfigFm::FormKeyPress(widgets::TObject*, char16_t& Key) {
  widgets::CloseOnEscape(*this, Key);
}

double TCostConfigFm::UnitFactor() const { return ecUnits->ItemIndex() == 1 ? kPerInch : kPerMetre; }

widgets::TListView* TCostConfigFm::ListOf(widgets::TObject* Sender) const {
  const auto* component = dynamic_cast<const widgets::TComponent*>(Sender);
  return component != nullptr && component->Tag() == kMaterialTag ? ecpM : ecpC;
}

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
    cells.SetStrings(0, locale::FloatToStr(locale::StrToFloatDef(cells[1], 0) * factor));
  }
}

void TCostConfigFm::ToolButton4Click(widgets::TObject* Sender) {
  widgets::TListView* list = ListOf(Sender);
  const auto dialog = std::make_unique<CostAddForm::TCostAddFm>(nullptr);
  dialog->Edit2->SetKoef(UnitFactor());
  if (dialog->ShowModal() != widgets::mrOk) return;
  const std::string name = PriceFile::UsableName(dialog->Edit1->Text());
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
  const std::string name = PriceFile::UsableName(dialog->Edit1->Text());
  if (name.empty()) return;
  row->SetCaption(name);
  while (row->SubItems().Count() < 2) row->SubItems().Add("0");
  row->SubItems().SetStrings(0, dialog->Edit2->Text());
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
  if (index >= 0 && index < list->Items().Count() - 1) CopyRow(*list, index, index + 2, rowOrigins_);
}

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
    SetModalResult(widgets::mrNone);
  }
}

void ShowCostConfig() {
  const auto window = std::make_unique<TCostConfigFm>(nullptr);
  window->ShowModal();
}

}  // namespace vexa::CostConfigForm
