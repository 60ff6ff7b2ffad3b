/*
 * Checks how ConvertObjectUnits switches the numeric fields of a window to another display unit,
 * and how DebugMessage writes its log. The switch walks down from the object it is given through
 * containers of certain classes and sets unit, digits and coefficient on the converting fields it
 * meets; the text changes, the stored value does not. Classes are matched exactly, so a derived
 * window, panel or field class is passed over. The log tests work in a temporary settings root and
 * read the file back.
 */
#include "ui/ConvertUnits.h"

#include "platform/widgets/Form.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Panels.h"
#include "support/TempSettingsRoot.h"
#include "ui/UiTestSupport.h"
#include "ui/VexaNumericEdit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace vexa::ConvertUnits {
namespace {

using namespace widgets;
using VexaNumericEdit::TVexaConvertType;
using VexaNumericEdit::TVexaNumericEdit;

// Containers of kinds the unit switch does not enter, and a field class of its own.
class TFramePanel : public TPanel {
  VEXA_CLASS(TFramePanel, TPanel)
 public:
  using TPanel::TPanel;
};
class TOwnNumericEdit : public TVexaNumericEdit {
  VEXA_CLASS(TOwnNumericEdit, TVexaNumericEdit)
 public:
  using TVexaNumericEdit::TVexaNumericEdit;
};

// A tool window with numeric fields at every depth the unit switch must reach, and some
// it must leave alone.
class TUnitsFm : public TForm {
  VEXA_CLASS(TUnitsFm, TForm)
 public:
  // Each container is created before the field inside it, because the field needs it as its
  // parent.
  TUnitsFm() : TForm(nullptr) {
    OnForm = Field<TVexaNumericEdit>(this, "OnForm", true);
    Pages = Place<TPageControl>(this, "Pages");
    Sheet = Place<TTabSheet>(Pages, "Sheet");
    SheetPanel = Place<TPanel>(Sheet, "SheetPanel");
    InPanelInSheet = Field<TVexaNumericEdit>(SheetPanel, "InPanelInSheet", true);
    Group = Place<TGroupBox>(this, "Group");
    InGroup = Field<TVexaNumericEdit>(Group, "InGroup", true);
    NotConverting = Field<TVexaNumericEdit>(this, "NotConverting", false);
    Frame = Place<TFramePanel>(this, "Frame");
    InFrame = Field<TVexaNumericEdit>(Frame, "InFrame", true);
    OwnClass = Field<TOwnNumericEdit>(this, "OwnClass", true);
    DoCreate();
  }

  // The form is the owner whatever the parent is, so lookup and lifetime belong to the form while
  // the parent decides where the unit switch finds the control.
  template <class T>
  T* Place(TWinControl* parent, const char* name) {
    auto* control = new T(this);
    control->SetName(name);
    control->SetParent(parent);
    return control;
  }
  template <class T>
  T* Field(TWinControl* parent, const char* name, bool enableConvert) {
    T* field = Place<T>(parent, name);
    field->SetValueType(VexaNumericEdit::vtFloat);
    field->SetEnableConvert(enableConvert);
    // 1000 mm makes the unit easy to read off the text: 1.000 in M, 39.37 in inch.
    field->SetValue(1000);
    return field;
  }

  // The switch reaches the first three. It skips NotConverting because of its flag, InFrame
  // because its parent is a derived panel class, and OwnClass because the field class itself is
  // derived.
  TVexaNumericEdit *OnForm, *InPanelInSheet, *InGroup, *NotConverting, *InFrame;
  TOwnNumericEdit* OwnClass;
  TPageControl* Pages;
  TTabSheet* Sheet;
  TPanel* SheetPanel;
  TGroupBox* Group;
  TFramePanel* Frame;
};

// Differs from its base in class alone, which is enough to stop the switch at the window.
class TDerivedUnitsFm : public TUnitsFm {
  VEXA_CLASS(TDerivedUnitsFm, TUnitsFm)
};

class ConvertObjectUnitsTest : public ::testing::Test {
 protected:
  // Comes before the window so that the point is already in force when the fields first format
  // their text.
  testing::DecimalSeparatorScope separator{'.'};
  TUnitsFm window;
};

TEST_F(ConvertObjectUnitsTest, DigitsAndCoefficientFollowTheUnit) {
  // The digits are addDims plus 3 for M, plus 2 for inch and plus 0 for mm, so M with 2 extra
  // shows 5. The cases run in order on one window: the yard case finds the coefficient 1 left by
  // the mm cases, and placed after an M case it would find 0.001.
  struct Case {
    int unit;  // the unit box's item number
    int addDims;
    int digits;
    double koef;
    const char* shown;
  } cases[] = {
      {VexaNumericEdit::ctM, 2, 5, 0.001, "1.00000"},
      {VexaNumericEdit::ctInch, 2, 4, 0.03937007874015748, "39.3701"},
      {VexaNumericEdit::ctMM, 2, 2, 1, "1000.00"},
      {VexaNumericEdit::ctM, 0, 3, 0.001, "1.000"},
      {VexaNumericEdit::ctMM, 0, 0, 1, "1000"},
      {VexaNumericEdit::ctMM2, 2, 2, 1, "1000.00"},
      {VexaNumericEdit::ctYard, 0, 2, 1, "1000.00"},  // keeps the coefficient
      {-1, 0, 2, 1, "1000.00"},                        // a box with no selection
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    const auto unit = static_cast<TVexaConvertType>(c.unit);
    ConvertObjectUnits(&window, unit, c.addDims);
    for (TVexaNumericEdit* field : {window.OnForm, window.InPanelInSheet, window.InGroup}) {
      EXPECT_EQ(field->ConvertTo(), unit) << field->Name();
      EXPECT_EQ(field->Decimal(), c.digits) << field->Name();
      EXPECT_EQ(field->Koef(), c.koef) << field->Name();
      EXPECT_EQ(field->Text(), c.shown) << field->Name();
      // The value stays in mm; the coefficient affects the text alone.
      EXPECT_EQ(field->Value(), 1000) << field->Name();
    }
  }
  // One repaint for each call, including calls that leave the text as it was.
  EXPECT_EQ(window.InPanelInSheet->RepaintCount(), static_cast<int>(std::size(cases)));
}

TEST_F(ConvertObjectUnitsTest, LeavesFieldsItDoesNotReachOrThatDoNotConvert) {
  ConvertObjectUnits(&window, VexaNumericEdit::ctM, 2);
  for (TVexaNumericEdit* field : {window.NotConverting, window.InFrame, static_cast<TVexaNumericEdit*>(window.OwnClass)}) {
    // These are the settings the fields started with, mm and two digits.
    EXPECT_EQ(field->ConvertTo(), VexaNumericEdit::ctMM) << field->Name();
    EXPECT_EQ(field->Decimal(), 2) << field->Name();
    EXPECT_EQ(field->Text(), "1000.00") << field->Name();
    EXPECT_EQ(field->RepaintCount(), 0) << field->Name();
  }
}

TEST_F(ConvertObjectUnitsTest, AWindowOfADerivedWindowClassIsNotEntered) {
  TDerivedUnitsFm derived;
  ConvertObjectUnits(&derived, VexaNumericEdit::ctM, 2);
  EXPECT_EQ(derived.OnForm->ConvertTo(), VexaNumericEdit::ctMM);
  // Its containers and fields can still be switched one by one.
  ConvertObjectUnits(derived.Group, VexaNumericEdit::ctM, 2);
  // A single field can be passed in place of a container. Inch with no extra digits shows two, so
  // 1000 / 25.4 appears as 39.37.
  ConvertObjectUnits(derived.OnForm, VexaNumericEdit::ctInch, 0);
  EXPECT_EQ(derived.InGroup->ConvertTo(), VexaNumericEdit::ctM);
  EXPECT_EQ(derived.OnForm->Text(), "39.37");
  // Null is accepted and does nothing.
  ConvertObjectUnits(nullptr, VexaNumericEdit::ctM, 2);
}

TEST(DebugMessage, AppendsDatedLinesAndCreatesAMissingFile) {
  testing::TempSettingsRoot root;
  DebugMessage("first");
  DebugMessage("second  with spaces");
  std::ifstream log(root.Root() / "log.txt");
  std::string line;
  // Three spaces separate date and time and two precede the message. The group takes the rest of
  // the line, so double spaces inside a message have to survive.
  const std::regex dated(R"(\d\d\.\d\d\.\d{4}   \d\d:\d\d:\d\d  (.*))");
  std::smatch match;
  ASSERT_TRUE(std::getline(log, line));
  ASSERT_TRUE(std::regex_match(line, match, dated)) << line;
  EXPECT_EQ(match[1], "first");
  ASSERT_TRUE(std::getline(log, line));
  ASSERT_TRUE(std::regex_match(line, match, dated)) << line;
  EXPECT_EQ(match[1], "second  with spaces");
  EXPECT_FALSE(std::getline(log, line));
}

TEST(DebugMessage, KeepsWhatTheLogHeld) {
  testing::TempSettingsRoot root;
  root.Write("log.txt", "older line\n");
  DebugMessage("new");
  const auto messages = testing::LoggedMessages(root);
  ASSERT_EQ(messages.size(), 2u);
  // The older line is still at index 0, which shows that the log is appended to and not rewritten.
  EXPECT_EQ(messages[1], "new");
}

TEST(DebugMessage, FailsSilentlyWithoutTheFolderOrWithAnUnwritableLog) {
  testing::TempSettingsRoot root;
  std::filesystem::create_directory(root.Root() / "log.txt");  // cannot be opened as a file
  EXPECT_NO_THROW(DebugMessage("lost"));
  root.RemoveRoot();
  EXPECT_NO_THROW(DebugMessage("lost"));
  // Logging must not bring the removed folder back.
  EXPECT_FALSE(std::filesystem::exists(root.Root()));
}

}  // namespace
}  // namespace vexa::ConvertUnits
