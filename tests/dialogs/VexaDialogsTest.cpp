/*
 * Plays a user against the message dialog and the number dialog, and checks their layout,
 * captions, results and cleanup. Each case queues its steps on the scripted agent before calling
 * ShowMessage or InputBoxDouble, because the call returns only once the window has closed and the
 * steps run while it is open. The dialogs report through their return value and through two
 * globals, DialogFm for the open window and InputBoxDoubleCancel for a cancelled input.
 */
#include "dialogs/VexaDialogs.h"

#include "platform/widgets/Buttons.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/ScriptedAgent.h"
#include "support/TempSettingsRoot.h"
#include "ui/TranslateForm.h"
#include "ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace vexa::VexaDialogs {
namespace {

using namespace widgets;
using VexaNumericEdit::TVexaNumericEdit;

// Every case acts as the user through a scripted agent; the caption table is loaded
// afresh for each case, from a language file only where a case writes one.
class VexaDialogsTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the captions are loaded with the temporary
  // settings root already in place.
  VexaDialogsTest() {
    TranslateForm::LoadCaptions();
    // Only the scripted steps act: a window they leave open fails the case.
    agent.SetUnstickPolicy([](TForm&) { return false; });
  }
  // This body runs before the members are destroyed, so leftover windows go while the agent and
  // the settings root still exist.
  ~VexaDialogsTest() override { DestroyAllForms(); }

  testing::TempSettingsRoot root;
  // Fixes the decimal separator, so that expected texts such as "0.00" do not depend on the
  // machine's locale.
  testing::DecimalSeparatorScope separator{'.'};
  TScriptedAgent agent;
  // Must stay below agent: it refers to it, and members are destroyed in reverse order, so the
  // scope ends first.
  TUserAgentScope agentScope{agent};
};

// Both dialogs open as class TDialogFm and use the same names for label and button, so these
// lookups serve either; the numeric field is looked up in the input dialog alone.
TLabel& Label1(TForm& window) { return Find<TLabel>(window, "Label1"); }
TButton& Button1(TForm& window) { return Find<TButton>(window, "Button1"); }
TVexaNumericEdit& Field(TForm& window) { return Find<TVexaNumericEdit>(window, "VexaNumericEdit1"); }

TEST_F(VexaDialogsTest, AMessageDialogIsBuiltAroundItsText) {
  // Proves that the step ran at all; without it, a window that never opened would skip the
  // expectations inside the lambda unnoticed.
  bool checked = false;
  agent.Then("TDialogFm", [&](TForm& window) {
    EXPECT_EQ(DialogFm, &window);
    EXPECT_EQ(window.Caption(), "Vexa");
    EXPECT_EQ(window.BorderStyle(), bsSingle);
    EXPECT_EQ(window.BorderIcons(), TBorderIcons{biSystemMenu});
    EXPECT_EQ(window.FormStyle(), fsStayOnTop);
    EXPECT_EQ(window.Position(), poScreenCenter);
    EXPECT_EQ(window.Font().Name, "Tahoma");
    EXPECT_EQ(window.ExStyle() & WS_EX_TOOLWINDOW, WS_EX_TOOLWINDOW);
    EXPECT_TRUE(window.KeyPreview());
    EXPECT_EQ(window.Owner(), nullptr);
    EXPECT_EQ(window.ClientWidth(), 300);
    // A short text is one line centred around x = 150.
    TLabel& label = Label1(window);
    EXPECT_EQ(label.Caption(), "Select objects!");
    EXPECT_EQ(label.Alignment(), taCenter);
    EXPECT_EQ(label.Top(), 10);
    EXPECT_LT(label.Width(), 260);
    EXPECT_EQ(label.Left(), 150 - label.Width() / 2);
    TButton& button = Button1(window);
    EXPECT_EQ(button.Caption(), "OK");
    // The left edge 113 centres 75 in 300 (112.5, rounded up). The top follows the label: with a
    // label 13 high the button starts at 43 and ends at 68, and the window's client height is 74.
    EXPECT_EQ(button.BoundsRect(), (TRect{113, label.Height() + 30, 113 + 75, label.Height() + 30 + 25}));
    EXPECT_EQ(button.TabOrder(), 0);
    EXPECT_TRUE(button.TabStop());
    EXPECT_EQ(window.ClientHeight(), button.Top() + 25 + 6);
    checked = true;
    Click(button);
  });
  EXPECT_TRUE(ShowMessage("Select objects!"));
  EXPECT_TRUE(checked);
  EXPECT_EQ(DialogFm, nullptr);
  EXPECT_EQ(Screen().FormCount(), 0);  // freed before returning
}

TEST_F(VexaDialogsTest, ALongTextWrapsAndGrowsTheWindow) {
  const std::string text = "Lost object not in curves 12: the selection holds objects that are neither paths "
                           "nor compound paths, and they were left out of the measurement.";
  agent.Then("TDialogFm", [&](TForm& window) {
    TLabel& label = Label1(window);
    // At most 260 of the 300 wide client area, which leaves at least 20 free on either side: 150 -
    // 260 / 2 = 20.
    EXPECT_LE(label.Width(), 260);
    EXPECT_GT(label.Lines().size(), 2u);
    EXPECT_EQ(label.Left(), 150 - label.Width() / 2);
    // The same sum as for a one-line text, so the window grows by exactly what the label grows.
    EXPECT_EQ(window.ClientHeight(), label.Height() + 30 + 25 + 6);
    Click(Button1(window));
  });
  EXPECT_TRUE(ShowMessage(text));
}

TEST_F(VexaDialogsTest, ClosingOtherwiseThanByTheButtonReturnsFalse) {
  agent.Then("TDialogFm", [](TForm& window) { PressKey(window, 27); });
  EXPECT_FALSE(ShowMessage("Escape"));
  agent.Then("TDialogFm", [](TForm& window) {
    Focus(Button1(window));
    PressKey(window, 27);  // the window sees the key before its button
  });
  EXPECT_FALSE(ShowMessage("Escape on the button"));
  agent.Then("TDialogFm", [](TForm& window) { CloseByTitleBar(window); });
  EXPECT_FALSE(ShowMessage("Close box"));
}

TEST_F(VexaDialogsTest, OnlyTheButtonCaptionFollowsTheLanguageFile) {
  // Offers a translation for the button and two more under the form's own section; the
  // expectations below show that those two have no effect.
  root.Write("ini/LangR5.ini",
             "[ButtonCapAItions]\n002=Готово\n[TDialogFm]\n-1=not translated\n" +
                 TranslateForm::ConvertComponentName("Label1") + "=not translated\n");
  // The constructor loaded the captions before this file was written, so they have to be loaded
  // again.
  TranslateForm::LoadCaptions();
  agent.Then("TDialogFm", [](TForm& window) {
    EXPECT_EQ(Button1(window).Caption(), "Готово");
    EXPECT_EQ(window.Caption(), "Vexa");
    EXPECT_EQ(Label1(window).Caption(), "Text");
    Click(Button1(window));
  });
  EXPECT_TRUE(ShowMessage("Text"));
}

TEST_F(VexaDialogsTest, TheInputDialogAsksForOneNumber) {
  agent.Then("TDialogFm", [](TForm& window) {
    EXPECT_EQ(window.Caption(), "Vexa");
    TLabel& label = Label1(window);
    EXPECT_EQ(label.Caption(), "Gap, mm");
    EXPECT_EQ(label.Left(), 20);
    EXPECT_EQ(label.Top(), 10);
    EXPECT_FALSE(label.WordWrap());
    EXPECT_EQ(label.Alignment(), taLeftJustify);
    TVexaNumericEdit& field = Field(window);
    EXPECT_EQ(field.BoundsRect(), (TRect{20, 30, 20 + 260, 30 + 20}));
    EXPECT_EQ(field.ValueType(), VexaNumericEdit::vtFloat);
    EXPECT_TRUE(field.EnableConvert());
    EXPECT_EQ(field.Text(), "0.00");
    // The parts stack from the top: the field covers 30 to 50, the button 60 to 85, and 10 more
    // below it make 95.
    EXPECT_EQ(Button1(window).Top(), 30 + 20 + 10);
    EXPECT_EQ(window.ClientHeight(), 60 + 25 + 10);
    EXPECT_EQ(window.ClientWidth(), 300);
    TypeText(field, "5");
    Click(Button1(window));
  });
  EXPECT_EQ(InputBoxDouble("Vexa", "Gap, mm", 0, VexaNumericEdit::ctMM, 2, -1000, 1000), 5);
  EXPECT_FALSE(InputBoxDoubleCancel);
  EXPECT_EQ(DialogFm, nullptr);
}

TEST_F(VexaDialogsTest, ACancelledInputIsZeroAndSaysSo) {
  agent.Then("TDialogFm", [](TForm& window) {
    // Typing 7 over a default of 3 makes the 0 below telling: it can be neither the typed number
    // nor the default.
    TypeText(Field(window), "7");
    PressKey(window, 27);
  });
  EXPECT_EQ(InputBoxDouble("Vexa", "Gap, mm", 3, VexaNumericEdit::ctMM, 2, -1000, 1000), 0);
  // Zero is also a number a user may enter, so the flag alone tells a cancelled input from an
  // accepted 0.
  EXPECT_TRUE(InputBoxDoubleCancel);
  // The flag is cleared when the next window opens.
  agent.Then("TDialogFm", [](TForm& window) {
    EXPECT_FALSE(InputBoxDoubleCancel);
    Click(Button1(window));
  });
  EXPECT_EQ(InputBoxDouble("Vexa", "Gap, mm", 3, VexaNumericEdit::ctMM, 2, -1000, 1000), 3);
  EXPECT_FALSE(InputBoxDoubleCancel);
}

// Default and result are in millimetres whatever the field shows: 500 appears as 0.500 in metres
// and a typed 0.75 returns 750; 25.4 appears as 1.00 in inches and a typed 2 returns 50.8.
TEST_F(VexaDialogsTest, TheInputIsLimitedShownInItsUnitAndReturnedInMillimetres) {
  struct Case {
    char separator;
    VexaNumericEdit::TVexaConvertType unit;
    std::int32_t decimals;
    double defaultValue;
    const char* shown;  // the default, as the field shows it
    const char* typed;
    double result;
  } cases[] = {
      {'.', VexaNumericEdit::ctMM, 2, 0, "0.00", "5000", 1000},       // clamped to the maximum
      {'.', VexaNumericEdit::ctMM, 2, 0, "0.00", "-5000", -1000},     // and to the minimum
      {'.', VexaNumericEdit::ctMM, 2, 0, "0.00", "1.23456", 1.23},    // only the shown digits
      {',', VexaNumericEdit::ctMM, 2, 2.5, "2,50", "12,5", 12.5},
      {'.', VexaNumericEdit::ctM, 3, 500, "0.500", "0.75", 750},      // metres shown
      {'.', VexaNumericEdit::ctInch, 2, 25.4, "1.00", "2", 50.8},     // inches shown
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Replaces the fixture's separator for this one case, covering both the text the field shows
    // and the text typed into it.
    testing::DecimalSeparatorScope scope(c.separator);
    agent.Then("TDialogFm", [&](TForm& window) {
      EXPECT_EQ(Field(window).Text(), c.shown);
      TypeText(Field(window), c.typed);
      Click(Button1(window));
    });
    EXPECT_DOUBLE_EQ(InputBoxDouble("Vexa", "Gap", c.defaultValue, c.unit, c.decimals, -1000, 1000), c.result);
  }
}

}  // namespace
}  // namespace vexa::VexaDialogs
