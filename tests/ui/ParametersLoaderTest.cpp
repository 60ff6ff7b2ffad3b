/*
 * Checks how LoadSaveParameters stores control values in an INI file and brings them back. A test
 * builds a TSettingsFm with designed values, calls the function with plSave or plLoad, and then
 * compares the file's text or the controls. Each value sits under its control's name in the
 * section that the caller passes. The starting point may be a whole window, a tab page or a single
 * field, and the search goes down through parents, not owners. Counters in the window show which
 * restored values reach its handlers, and MakeDir is tested on its own at the end.
 */
#include "ui/ParametersLoader.h"

#include "platform/files/Files.h"
#include "platform/ini/IniFile.h"
#include "platform/widgets/CheckBoxes.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Panels.h"
#include "support/FileFaults.h"
#include "support/TempSettingsRoot.h"
#include "ui/UiTestSupport.h"
#include "ui/VexaNumericEdit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace vexa::ParametersLoader {
namespace {

using namespace widgets;
using VexaNumericEdit::TVexaNumericEdit;

// The path as the tested code receives it. WriteConfig and ConfigText reach the same file relative
// to the root, so the three must be changed together.
const std::string kConfig = "c:\\Vexa\\ini\\AI\\Grid\\Config.ini";

// A separate panel class whose contents are passed over: InFrame is neither saved nor restored,
// whereas controls inside the group box and the tab sheets are.
class TFramePanel : public TPanel {
  VEXA_CLASS(TFramePanel, TPanel)
 public:
  using TPanel::TPanel;
};

// A tool window with one control of every remembered kind, designed values as a first
// use shows them, plus controls that are never remembered.
class TSettingsFm : public TForm {
  VEXA_CLASS(TSettingsFm, TForm)
 public:
  TSettingsFm() : TForm(nullptr) {
    Edit1 = Place<TEdit>(this, "Edit1");
    Edit1->SetText("designed");
    LW = Number(this, "LW", 1000);
    Label3 = Place<TCheckBox>(this, "Label3");
    Label3->SetChecked(true);
    Label3->OnClick = [this](TObject*) { ++checkClicks; };
    Group = Place<TGroupBox>(this, "Group");
    Radio1 = Place<TRadioButton>(Group, "Radio1");
    Radio1->SetChecked(true);
    Radio2 = Place<TRadioButton>(Group, "Radio2");
    elUnits = Place<TComboBox>(this, "elUnits");
    for (const char* unit : {"mm", "M", "inch"}) elUnits->Items().Add(unit);
    elUnits->SetItemIndex(0);
    elUnits->OnChange = [this](TObject*) { ++unitChanges; };
    Colors = Place<TColorBox>(this, "Colors");
    Styles = Place<TComboBoxEx>(this, "Styles");
    // The casts give the braced list a single element type, without which the loop would not
    // compile for two different pointer types.
    for (TComboBox* box : {static_cast<TComboBox*>(Colors), static_cast<TComboBox*>(Styles)}) {
      box->Items().Add("first");
      box->Items().Add("second");
      box->SetItemIndex(1);
    }
    Fixed = Place<TComboBox>(this, "Fixed");
    Fixed->Items().Add("only");
    Fixed->SetItemIndex(0);
    // At this tag the box is skipped. One higher, -2147483646, it takes part, as a later test
    // checks.
    Fixed->SetTag(-2147483647);  // never remembered
    Caption1 = Place<TLabel>(this, "Caption1");
    Caption1->SetCaption("labels are not remembered");
    Pages = Place<TPageControl>(this, "Pages");
    TabSheet1 = Place<TTabSheet>(Pages, "TabSheet1");
    TabSheet2 = Place<TTabSheet>(Pages, "TabSheet2");
    // One number field lies on each sheet, so saving a single sheet can be told apart from saving
    // the whole window.
    ecMW = Number(TabSheet1, "ecMW", 980);
    ecOP = Number(TabSheet2, "ecOP", 0);
    Frame = Place<TFramePanel>(this, "Frame");
    InFrame = Place<TEdit>(Frame, "InFrame");
    // Without a name there is no key to store the text under, and the expected file texts hold no
    // entry for it.
    Unnamed = new TEdit(this);
    Unnamed->SetParent(this);
    DoCreate();
  }

  // The window owns every control placed here, while the parent varies. InFrame shows that the
  // parent decides: it is skipped on Frame and reached once it is moved to the window.
  template <class T>
  T* Place(TWinControl* parent, const char* name) {
    auto* control = new T(this);
    control->SetName(name);
    control->SetParent(parent);
    return control;
  }
  // The type and maximum come before the value because setting them does not render or clamp
  // again. With the minimum left at 0 the range is 0 to 100000, and 1000 shows as "1000.00".
  TVexaNumericEdit* Number(TWinControl* parent, const char* name, double designed) {
    auto* field = Place<TVexaNumericEdit>(parent, name);
    field->SetValueType(VexaNumericEdit::vtFloat);
    field->SetMaxValue(100000);
    field->SetValue(designed);
    // Attached after the designed value is set, so that value is not counted as a change.
    field->OnChange = [this](TObject*) { ++numberChanges; };
    return field;
  }

  TEdit *Edit1, *InFrame, *Unnamed;
  TVexaNumericEdit *LW, *ecMW, *ecOP;
  TCheckBox* Label3;
  TGroupBox* Group;
  TRadioButton *Radio1, *Radio2;
  TComboBox *elUnits, *Fixed;
  TColorBox* Colors;
  TComboBoxEx* Styles;
  TLabel* Caption1;
  TPageControl* Pages;
  TTabSheet *TabSheet1, *TabSheet2;
  TFramePanel* Frame;
  int numberChanges = 0, unitChanges = 0, checkClicks = 0;
};

class ParametersLoaderTest : public ::testing::Test {
 protected:
  void WriteConfig(const std::string& text) { root.Write("ini/AI/Grid/Config.ini", text); }
  std::string ConfigText() const {
    std::string text;
    files::ReadFile(root.Root() / "ini/AI/Grid/Config.ini", text);
    return text;
  }

  testing::TempSettingsRoot root;
  // Fixes the separator whatever the machine's locale is. Tests that need a comma nest a second
  // scope, which puts this one back when it ends.
  testing::DecimalSeparatorScope separator{'.'};
};

TEST_F(ParametersLoaderTest, FirstUseKeepsTheDesignAndCreatesTheFolders) {
  root.RemoveRoot();  // not even "c:\Vexa" exists
  TSettingsFm window;
  LoadSaveParameters(&window, kConfig, "Main", true, plLoad);
  EXPECT_TRUE(std::filesystem::is_directory(root.Root() / "ini/AI/Grid"));
  // The folders exist by now, so this list covers files and not directories.
  EXPECT_TRUE(root.Files().empty());  // a restore writes nothing
  EXPECT_EQ(window.Edit1->Text(), "designed");
  EXPECT_EQ(window.LW->Value(), 1000);
  EXPECT_TRUE(window.Label3->Checked());
  EXPECT_EQ(window.elUnits->ItemIndex(), 0);

  LoadSaveParameters(&window, kConfig, "Main", true, plSave);
  EXPECT_EQ(ini::TIniFile(kConfig).ReadSections(), std::vector<std::string>{"Main"});
}

TEST_F(ParametersLoaderTest, SaveWritesEachRememberedKindUnderItsName) {
  // Set before the window is built, so the number is both shown and saved with a comma.
  testing::DecimalSeparatorScope comma(',');
  TSettingsFm window;
  window.LW->SetValue(12.5);
  window.Radio2->SetChecked(true);
  window.elUnits->SetItemIndex(2);
  LoadSaveParameters(&window, kConfig, "Main", true, plSave);
  // Comparing the whole text also checks what is absent: Fixed, Caption1, InFrame and Unnamed have
  // no line. Check marks are stored as 1 or 0, combo boxes as an index, and 12.5 as "12,5" without
  // the padding of the shown text.
  EXPECT_EQ(ConfigText(),
            "[Main]\n"
            "Edit1=designed\n"
            "LW=12,5\n"
            "Label3=1\n"
            "Radio1=0\n"
            "Radio2=1\n"
            "elUnits=2\n"
            "Colors=1\n"
            "Styles=1\n"
            "ecMW=980\n"
            "ecOP=0\n");
}

TEST_F(ParametersLoaderTest, RestoreGoesThroughTheOrdinarySetters) {
  WriteConfig("[Main]\n"
              "Edit1=restored\n"
              "LW=250.5\n"
              "Label3=0\n"
              "Radio2=1\n"
              "elUnits=0x2\n"
              "Colors=0\n"
              "Styles=-1\n"
              "Fixed=5\n"
              "Caption1=never read\n"
              "ecMW=50000000\n"
              "InFrame=never read\n");
  TSettingsFm window;
  window.numberChanges = window.checkClicks = 0;
  LoadSaveParameters(&window, kConfig, "Main", true, plLoad);
  EXPECT_EQ(window.Edit1->Text(), "restored");
  EXPECT_EQ(window.LW->Value(), 250.5);
  EXPECT_EQ(window.LW->Text(), "250.50");
  EXPECT_EQ(window.ecMW->Value(), 100000);  // clamped by SetValue
  // LW and ecMW each report once. ecOP has no entry and stays silent.
  EXPECT_EQ(window.numberChanges, 2);       // as typed changes would report
  EXPECT_FALSE(window.Label3->Checked());
  EXPECT_EQ(window.checkClicks, 1);
  EXPECT_TRUE(window.Radio2->Checked());
  // The file has no entry for Radio1. It is cleared because checking Radio2 in the same group
  // unchecks it.
  EXPECT_FALSE(window.Radio1->Checked());
  // The stored "0x2" is read as hexadecimal.
  EXPECT_EQ(window.elUnits->ItemIndex(), 2);
  EXPECT_EQ(window.unitChanges, 0);  // a combo box's new selection is not reported
  EXPECT_EQ(window.Colors->ItemIndex(), 0);
  EXPECT_EQ(window.Styles->ItemIndex(), -1);
  EXPECT_EQ(window.Fixed->ItemIndex(), 0);
  EXPECT_EQ(window.Caption1->Caption(), "labels are not remembered");
  EXPECT_EQ(window.InFrame->Text(), "");
}

TEST_F(ParametersLoaderTest, EntriesThatDoNotParseKeepTheDesign) {
  struct Case {
    const char* stored;
    bool checked;  // the check box, designed checked
  } cases[] = {{"1", true}, {"2", true}, {"0x10", true}, {"0", false}, {"yes", true}, {"", true}, {"1.0", true}};
  // Only "0" clears the box. "yes", the empty entry and "1.0" are no integers and leave the
  // designed check mark alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    WriteConfig(std::string("[Main]\nLabel3=") + c.stored + "\n");
    TSettingsFm window;
    LoadSaveParameters(&window, kConfig, "Main", true, plLoad);
    EXPECT_EQ(window.Label3->Checked(), c.checked);
  }
  // Numbers: both separators in one, an empty or foreign entry.
  for (const char* stored : {"1,000.5", "", "abc", "1e999"}) {
    SCOPED_TRACE(stored);
    // The box is stored by index, so the item text "mm" does not parse and index 0 stays. Among
    // the numbers, "1e999" has a valid form but lies beyond the range of a double.
    WriteConfig(std::string("[Main]\nLW=") + stored + "\nelUnits=mm\n");
    TSettingsFm window;
    LoadSaveParameters(&window, kConfig, "Main", true, plLoad);
    EXPECT_EQ(window.LW->Value(), 1000);
    EXPECT_EQ(window.LW->Text(), "1000.00");
    EXPECT_EQ(window.elUnits->ItemIndex(), 0);
  }
}

TEST_F(ParametersLoaderTest, ANumberSavedUnderEitherSeparatorIsRestoredUnderTheOther) {
  for (const char saved : {'.', ','}) {
    SCOPED_TRACE(saved);
    {
      // This scope ends with the block, so the fixture's separator is back before the opposite one
      // is installed for the restore.
      testing::DecimalSeparatorScope saving(saved);
      TSettingsFm window;
      window.LW->SetValue(12.5);
      LoadSaveParameters(&window, kConfig, "Main", true, plSave);
    }
    const char restoring = saved == '.' ? ',' : '.';
    testing::DecimalSeparatorScope under(restoring);
    TSettingsFm window;
    LoadSaveParameters(&window, kConfig, "Main", true, plLoad);
    EXPECT_EQ(window.LW->Value(), 12.5);
    EXPECT_EQ(window.LW->Text(), std::string("12") + restoring + "50");
  }
}

TEST_F(ParametersLoaderTest, AComboBoxIndexItDoesNotHaveLeavesNoSelection) {
  WriteConfig("[Main]\nelUnits=5\n");
  TSettingsFm window;
  LoadSaveParameters(&window, kConfig, "Main", true, plLoad);
  // An index that parses but lies outside the three items clears the selection, where an entry
  // that does not parse would have kept index 0.
  EXPECT_EQ(window.elUnits->ItemIndex(), -1);
  EXPECT_EQ(window.unitChanges, 0);
}

TEST_F(ParametersLoaderTest, ComboBoxesNeedProcessCBAndATagAboveTheLimit) {
  WriteConfig("[Main]\nelUnits=1\nFixed=0\n");
  TSettingsFm window;
  // With the flag false the stored index 1 is ignored and the box keeps its design.
  LoadSaveParameters(&window, kConfig, "Main", false, plLoad);
  EXPECT_EQ(window.elUnits->ItemIndex(), 0);
  window.Fixed->SetTag(-2147483646);
  // Clearing the selection first makes the restore visible, since the stored index equals the
  // designed one.
  window.Fixed->SetItemIndex(-1);
  LoadSaveParameters(&window, kConfig, "Main", true, plLoad);
  EXPECT_EQ(window.elUnits->ItemIndex(), 1);
  EXPECT_EQ(window.Fixed->ItemIndex(), 0);
}

TEST_F(ParametersLoaderTest, SavingOneControlLeavesTheOtherKeys) {
  const std::string before = "; settings of the grid tool\n"
                             "[Main]\n"
                             "GH=50\n"
                             "LW=7\n"
                             "egUnits=1\n"
                             "\n"
                             "[Other]\n"
                             "LW=keep\n";
  WriteConfig(before);
  TSettingsFm window;
  window.LW->SetValue(20);
  LoadSaveParameters(window.LW, kConfig, "Main", true, plSave);
  std::string after = before;
  // The single expected difference. The comment line, the unknown keys, the blank line and the LW
  // key of the other section must come through unchanged.
  after.replace(after.find("LW=7"), 4, "LW=20");
  EXPECT_EQ(ConfigText(), after);
}

TEST_F(ParametersLoaderTest, SavingATabPageWritesOnlyItsControls) {
  TSettingsFm window;
  LoadSaveParameters(window.TabSheet1, kConfig, "eCOST", true, plSave);
  // ecOP on the second sheet and the controls outside the sheets are missing because the search
  // starts at TabSheet1.
  EXPECT_EQ(ConfigText(), "[eCOST]\necMW=980\n");
}

TEST_F(ParametersLoaderTest, ASaveKeepsKeysAnotherProcessWroteMeanwhileAndWritesOnce) {
  WriteConfig("[Main]\nEdit1=old\n");
  TSettingsFm window;
  int renames = 0;
  const testing::TFileStepScope steps([&](files::TFileStep step) {
    // The other process saves its window while this one waits for the lock.
    if (step == files::TFileStep::Lock && renames == 0) WriteConfig("[Main]\nEdit1=old\n[Other]\nKept=1\n");
    // Renames serve as the count of writes, since each save that changes the file performs one.
    if (step == files::TFileStep::Rename) ++renames;
    return 0;
  });
  LoadSaveParameters(window.TabSheet1, kConfig, "Main", true, plSave);
  LoadSaveParameters(&window, kConfig, "Main", true, plSave);
  EXPECT_EQ(renames, 2) << "one write per save, not one per control";
  // The order shows both saves: the first appends ecMW behind Edit1, and the second updates these
  // two in place and appends the remaining keys after them. The section from the other process
  // survives because the file is read again under the lock.
  EXPECT_EQ(ConfigText(),
            "[Main]\nEdit1=designed\necMW=980\nLW=1000\nLabel3=1\nRadio1=1\nRadio2=0\nelUnits=0\nColors=1\n"
            "Styles=1\necOP=0\n[Other]\nKept=1\n");
  LoadSaveParameters(&window, kConfig, "Main", true, plSave);
  EXPECT_EQ(renames, 2) << "saving what the file holds writes nothing";
}

TEST_F(ParametersLoaderTest, AWriteThatFailsReachesTheCallerAndKeepsEarlierValues) {
  TSettingsFm window;
  window.InFrame->SetParent(&window);  // now reached, after Edit1 and the others
  window.InFrame->SetText("two\nlines");  // a value the file cannot hold
  try {
    LoadSaveParameters(&window, kConfig, "Main", true, plSave);
    // Without this line a save that threw nothing would pass, because the checks in the handler
    // would not run.
    FAIL() << "no error";
  } catch (const ini::EIniFileException& error) {
    EXPECT_EQ(error.what(), "Unable to write to " + (root.Root() / "ini/AI/Grid/Config.ini").string() +
                                ": a name or value that a profile line cannot hold");
  }
  // A failed save is not undone: Edit1 comes before the failing control and its value is in the
  // file.
  EXPECT_EQ(ini::TIniFile(kConfig).ReadString("Main", "Edit1", ""), "designed");
}

TEST_F(ParametersLoaderTest, AFolderThatCannotBeCreatedFailsTheSave) {
  // A plain file named "ini" blocks the folder of that name. A restore puts up with this, while a
  // save has to report it.
  root.Write("ini", "a file where the folder belongs");
  TSettingsFm window;
  EXPECT_NO_THROW(LoadSaveParameters(&window, kConfig, "Main", true, plLoad));
  EXPECT_THROW(LoadSaveParameters(&window, kConfig, "Main", true, plSave), ini::EIniFileException);
}

TEST(MakeDir, CreatesEveryMissingFolderFromTheDriveDown) {
  testing::TempSettingsRoot root;
  root.RemoveRoot();
  struct Case {
    const char* path;
    const char* deepest;  // relative to the root
  } cases[] = {
      {"c:\\Vexa\\ini\\AI\\Grid\\", "ini/AI/Grid"},
      {"c:\\Vexa\\ini\\AI\\Grid\\", "ini/AI/Grid"},  // all there already
      {"c:\\Vexa\\ini\\AI\\Cost", "ini/AI/Cost"},      // no closing "\"
      {"C:\\VEXA\\ini\\\\Align\\", "ini/Align"},       // an empty part is skipped
  };
  // The cases share one root and build on each other: the first starts with no root folder at all,
  // and the second finds everything in place. The last also checks that drive and folder names
  // match regardless of case.
  for (const Case& c : cases) {
    MakeDir(c.path);
    EXPECT_TRUE(std::filesystem::is_directory(root.Root() / c.deepest)) << c.path;
  }
  EXPECT_TRUE(root.Files().empty());
}

}  // namespace
}  // namespace vexa::ParametersLoader
