/*
 * Checks how LanguageObject replaces the designed texts and hints of a window with entries from a
 * language file and a hint file. Where a test needs such a file, it is written under a temporary
 * settings root before the call that should see it, and the window is then compared with its
 * design. Entries are looked up in the section named after the window's class, under a key made
 * from the component's name, with item positions appended after underscores. TSampleFm supplies
 * the designed texts and counts the change notifications of its combo box.
 */
#include "ui/TranslateForm.h"

#include "platform/ini/IniFile.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/CheckBoxes.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/Menus.h"
#include "platform/widgets/Panels.h"
#include "platform/widgets/ToolBar.h"
#include "platform/widgets/TreeView.h"
#include "support/TempSettingsRoot.h"

#include <gtest/gtest.h>

namespace vexa::TranslateForm {
namespace {

using namespace widgets;

// A window with one control of each kind that translation knows.
class TSampleFm : public TForm {
  VEXA_CLASS(TSampleFm, TForm)
 public:
  TSampleFm() : TForm(nullptr) {
    SetCaption("Vexa");
    Label1 = Make<TLabel>("Label1", "Units");
    Button1 = Make<TButton>("Button1", "OK");
    CheckBox1 = Make<TCheckBox>("CheckBox1", "Sort");
    Edit1 = Make<TEdit>("Edit1", "text");
    Panel1 = Make<TPanel>("Panel1", "panel");
    Units = Make<TComboBox>("Units", "");
    for (const char* item : {"mm", "M", "inch"}) Units->Items().Add(item);
    Units->SetItemIndex(2);
    // Assigned after the items and the selection are in place, so filling the box cannot add to
    // unitChanges.
    Units->OnChange = [this](TObject*) { ++unitChanges; };
    Columns = Make<TListView>("Columns", "");
    Columns->Columns().Add()->SetCaption("Name");
    Columns->Columns().Add()->SetCaption("Price");
    Tree = Make<TTreeView>("Tree", "");
    TTreeNode* root = Tree->Items().Add(nullptr, "root");
    Tree->Items().AddChild(root, "child");
    // In overall order the nodes are root 0, child 1 and second 2, so an index that skipped nested
    // nodes would give "second" the wrong entry.
    Tree->Items().Add(nullptr, "second");
    Show1 = Make<TCheckListBox>("Show1", "");
    Show1->Items().Add("Color");
    Show1->Items().Add("Name");
    Show1->SetChecked(1, true);
    Menu = new TPopupMenu(this);
    Menu->SetName("Menu");
    Top0 = AddItem(Menu->Items(), "Copy");
    Sub00 = AddItem(Top0, "File name");
    // A third menu level, present to show where translation stops.
    Deep000 = AddItem(Sub00, "deeper");
    Tools = Make<TToolBar>("Tools", "");
    auto* button = new TToolButton(this);
    button->SetName("ToolButton1");
    // The button has a name of its own, yet its caption is translated under the toolbar's key and
    // its position, Key("Tools") followed by "_0".
    button->SetCaption("Add");
    button->SetParent(Tools);
    DoCreate();
  }

  // The window is passed as owner as well as parent, so the tests delete no control themselves.
  // For an edit the caption is its text: Edit1 is made with "text" and read back through Text().
  template <class T>
  T* Make(const char* name, const char* caption) {
    auto* control = new T(this);
    control->SetName(name);
    control->SetCaption(caption);
    control->SetParent(this);
    return control;
  }
  // Menu items get no name. Their entries are found by position below the menu's key: "_0" for
  // Top0, "_0_0" for Sub00.
  TMenuItem* AddItem(TMenuItem* parent, const char* caption) {
    auto* item = new TMenuItem(this);
    item->SetCaption(caption);
    parent->Add(item);
    return item;
  }

  TLabel* Label1;
  TButton* Button1;
  TCheckBox* CheckBox1;
  TEdit* Edit1;
  TPanel* Panel1;
  TComboBox* Units;
  TListView* Columns;
  TTreeView* Tree;
  TCheckListBox* Show1;
  TPopupMenu* Menu;
  TMenuItem *Top0, *Sub00, *Deep000;
  TToolBar* Tools;
  int unitChanges = 0;
};

// Its direct parent is TSampleFm instead of TForm, which is the one difference that its test
// depends on.
class TDerivedFm : public TSampleFm {
  VEXA_CLASS(TDerivedFm, TSampleFm)
};

// Building keys with ConvertComponentName keeps the tests independent of the form it gives to a
// name.
std::string Key(const char* name) { return ConvertComponentName(name); }

class LanguageObject : public ::testing::Test {
 protected:
  void WriteLanguage(const std::string& body) { root.Write("ini/LangR5.ini", body); }
  void WriteHints(const std::string& body) { root.Write("ini/HintR5.ini", body); }
  // Stands for c:\Vexa: the file written here as ini/LangR5.ini is opened below by its full path
  // on drive c. GoogleTest builds a new fixture for each test, so no file carries over.
  testing::TempSettingsRoot root;
};

TEST_F(LanguageObject, WithoutFilesEverythingStaysAsDesigned) {
  TSampleFm window;
  window.Label1->SetHint("designed");
  window.Edit1->SetHint("line one#line two");
  TranslateForm::LanguageObject(&window);
  EXPECT_EQ(window.Caption(), "Vexa");
  EXPECT_EQ(window.Label1->Caption(), "Units");
  EXPECT_EQ(window.Label1->Hint(), "designed");
  // Without a hint file a designed label hint is kept but not switched on, unlike the edit hint
  // checked below.
  EXPECT_FALSE(window.Label1->ShowHint());
  EXPECT_EQ(window.Units->Items()[1], "M");
  EXPECT_FALSE(HintPackExists);
  // A designed edit hint is shown, its "#" turned into line breaks, even without a file.
  EXPECT_EQ(window.Edit1->Hint(), "line one\rline two");
  EXPECT_TRUE(window.Edit1->ShowHint());
}

TEST_F(LanguageObject, TranslatesCaptionsAndItemsByComponentKey) {
  // The key -1 holds the window's own caption. The second section repeats the label's key, so a
  // lookup that ignored sections could pick up the wrong text.
  WriteLanguage("[TSampleFm]\n"
                "-1=Векса\n" +
                Key("Label1") + "=Единицы\n" +
                Key("Button1") + "=\n" +          // present but empty
                Key("CheckBox1") + "=Сортировать\n" +
                Key("Edit1") + "=edits keep their text\n" +
                Key("Panel1") + "=panels too\n" +
                Key("Units") + "_1=м\n" +
                Key("Columns") + "_1=Цена\n" +
                Key("Tree") + "_1=ребёнок\n" + Key("Tree") + "_2=второй\n" +
                Key("Show1") + "_0=Цвет\n" +
                Key("Menu") + "_0=Копировать\n" + Key("Menu") + "_0_0=Имя файла\n" +
                Key("Tools") + "_0=Добавить\n" +
                "[OtherFm]\n" + Key("Label1") + "=not this window's\n");
  TSampleFm window;
  TranslateForm::LanguageObject(&window);
  EXPECT_EQ(window.Caption(), "Векса");
  EXPECT_EQ(window.Label1->Caption(), "Единицы");
  // An entry that is present but empty counts as a translation and clears "OK". A missing entry,
  // as for column 0, leaves the designed text.
  EXPECT_EQ(window.Button1->Caption(), "");
  EXPECT_EQ(window.CheckBox1->Caption(), "Сортировать");
  EXPECT_EQ(window.Edit1->Text(), "text");
  EXPECT_EQ(window.Panel1->Caption(), "panel");
  EXPECT_EQ(window.Units->Items().All(), (std::vector<std::string>{"mm", "м", "inch"}));
  EXPECT_EQ(window.Columns->Columns().Items(0)->Caption(), "Name");
  EXPECT_EQ(window.Columns->Columns().Items(1)->Caption(), "Цена");
  EXPECT_EQ(window.Tree->Items().Item(0)->Text(), "root");
  EXPECT_EQ(window.Tree->Items().Item(1)->Text(), "ребёнок");  // nodes in overall index order
  EXPECT_EQ(window.Tree->Items().Item(2)->Text(), "второй");
  EXPECT_EQ(window.Show1->Items()[0], "Цвет");
  // Replacing the text of item 0 must not disturb the check marks of the list.
  EXPECT_TRUE(window.Show1->Checked(1));
  EXPECT_EQ(window.Tools->Buttons(0)->Caption(), "Добавить");
}

TEST_F(LanguageObject, MenusAreTranslatedTwoLevelsDeep) {
  WriteLanguage("[TSampleFm]\n" + Key("Menu") + "_0=Копировать\n" + Key("Menu") + "_0_0=Имя файла\n" +
                Key("Menu") + "_0_0_0=never read\n");
  TSampleFm window;
  TranslateForm::LanguageObject(&window);
  EXPECT_EQ(window.Top0->Caption(), "Копировать");
  EXPECT_EQ(window.Sub00->Caption(), "Имя файла");
  EXPECT_EQ(window.Deep000->Caption(), "deeper");
}

TEST_F(LanguageObject, ComboBoxKeepsItsSelectionAndStaysQuiet) {
  // Item 2 is the selected one, so the shown text has to change from "inch" to its translation
  // while the index stays 2.
  WriteLanguage("[TSampleFm]\n" + Key("Units") + "_0=мм\n" + Key("Units") + "_2=дюйм\n");
  TSampleFm window;
  TranslateForm::LanguageObject(&window);
  EXPECT_EQ(window.Units->ItemIndex(), 2);
  EXPECT_EQ(window.Units->Text(), "дюйм");
  EXPECT_EQ(window.unitChanges, 0);
  ASSERT_TRUE(window.Units->OnChange);  // the handler is back in place afterwards
  // Selecting as a user does shows that the restored handler also fires: the count goes from 0 to
  // 1.
  window.Units->UserSelect(0);
  EXPECT_EQ(window.unitChanges, 1);
}

TEST_F(LanguageObject, HintFileRules) {
  // Three situations in one file: a hint with a line break mark, an empty entry, and no entry at
  // all for the label, the button and the panel.
  WriteHints("[TSampleFm]\n" + Key("CheckBox1") + "=Sorted#by name\n" + Key("Edit1") + "=\n");
  TSampleFm window;
  window.Label1->SetHint("designed label hint");
  window.Button1->SetHint("designed button hint");
  window.Edit1->SetHint("designed edit hint");
  window.Panel1->SetHint("panels are never touched");
  TranslateForm::LanguageObject(&window);
  EXPECT_TRUE(HintPackExists);
  EXPECT_EQ(window.CheckBox1->Hint(), "Sorted\rby name");
  EXPECT_TRUE(window.CheckBox1->ShowHint());
  // The file exists but has no entry: the label's and button's hints become empty, shown.
  EXPECT_EQ(window.Label1->Hint(), "");
  EXPECT_TRUE(window.Label1->ShowHint());
  EXPECT_EQ(window.Button1->Hint(), "");
  // An edit keeps its hint when the entry is empty.
  EXPECT_EQ(window.Edit1->Hint(), "designed edit hint");
  EXPECT_EQ(window.Panel1->Hint(), "panels are never touched");
  EXPECT_FALSE(window.Panel1->ShowHint());
}

TEST_F(LanguageObject, WindowsNotDerivedDirectlyFromTheFormAreLeftAlone) {
  // The section and keys would match this window, so unchanged captions show that the window
  // itself was passed over, not that an entry was lacking.
  WriteLanguage("[TDerivedFm]\n-1=translated\n" + Key("Label1") + "=translated\n");
  TDerivedFm window;
  TranslateForm::LanguageObject(&window);
  EXPECT_EQ(window.Caption(), "Vexa");
  EXPECT_EQ(window.Label1->Caption(), "Units");
}

TEST_F(LanguageObject, ComponentsWithoutOwnerAreSkipped) {
  WriteLanguage("[TSampleFm]\n" + Key("Free") + "=translated\n");
  const ini::TIniFile file("c:\\Vexa\\ini\\LangR5.ini");
  TLabel orphan(nullptr);
  orphan.SetName("Free");
  orphan.SetCaption("designed");
  // LangComp is called directly with the open file and the section name. The entry for "Free"
  // exists, so the missing owner is what keeps the designed caption.
  LangComp(&orphan, file, "TSampleFm");
  EXPECT_EQ(orphan.Caption(), "designed");
}

TEST_F(LanguageObject, ChangedFilesReachTheNextWindow) {
  TSampleFm first;
  TranslateForm::LanguageObject(&first);
  // Written between the two calls: the second window sees the new file, so the contents cannot be
  // remembered from the first call, and the window already processed keeps its caption.
  WriteLanguage("[TSampleFm]\n-1=second opening\n");
  TSampleFm second;
  TranslateForm::LanguageObject(&second);
  EXPECT_EQ(first.Caption(), "Vexa");
  EXPECT_EQ(second.Caption(), "second opening");
}

}  // namespace
}  // namespace vexa::TranslateForm
