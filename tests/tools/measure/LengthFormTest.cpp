/*
 * Drives the length window from selection to saved settings. Each fixture test selects items in a
 * document, runs AI_PerimeterCommand and inspects the window that the global eLengthFm points to.
 * The measured total goes into VexaNumericEdit1, and its product with elCost goes into
 * VexaNumericEdit3; elUnits changes how length and price are shown, while the stored values stay
 * in millimetres. Button3 measures again into the same window, and OKButton saves and closes.
 * Message dialogs appear while a command or click is still running, so the agent's steps must be
 * queued before it.
 */
#include "tools/measure/LengthForm.h"

#include "platform/ini/IniFile.h"
#include "platform/locale/Numbers.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Screen.h"
#include "tools/measure/MeasureTestSupport.h"
#include "ui/TranslateForm.h"
#include "ui/VexaNumericEdit.h"

#include <gtest/gtest.h>

#include <string>

namespace vexa::LengthForm {
namespace {

using namespace widgets;
using testing::OpenPath;
using VexaNumericEdit::TVexaNumericEdit;

const char* const kSelectObjects = "Select objects!";

class LengthTool : public testing::MeasureHost {
 protected:
  // The base class is built first, so the settings root and the document exist before this resets
  // the tool's globals.
  LengthTool() { Initialization(); }
  // The separator outlives a test, so one that sets a comma would otherwise change the texts
  // expected by later tests.
  ~LengthTool() override { locale::SetDecimalSeparator('.'); }

  // Open straight paths of 100 mm and 200 mm.
  void SelectTwoLines() {
    Select(OpenPath({{0, 0}, {100, 0}}));
    Select(OpenPath({{0, 10}, {0, 210}}));
  }
  // The item is an index into elUnits: 0 is mm, 1 is M, 2 is inch.
  void RememberUnit(int item) {
    root.Write("ini/AI/Length/Config.ini", "[eLength]\nelUnits=" + std::to_string(item) + "\n");
  }
  ini::TIniFile Settings() const { return ini::TIniFile(INIFileName); }
};

TEST_F(LengthTool, WindowIsDesignedAsAFloatingToolWindow) {
  TeLengthFm window(nullptr);
  EXPECT_EQ(window.Caption(), "Vexa");
  EXPECT_EQ(window.ClientWidth(), 285);
  EXPECT_EQ(window.ClientHeight(), 129 + 1);
  EXPECT_EQ(window.BorderStyle(), bsSingle);
  EXPECT_EQ(window.BorderIcons(), TBorderIcons{biSystemMenu});
  EXPECT_EQ(window.Position(), poScreenCenter);
  EXPECT_EQ(window.FormStyle(), fsStayOnTop);
  EXPECT_EQ(window.Font().Name, "Tahoma");
  EXPECT_TRUE(window.KeyPreview());
  // Masked, because the style may carry other bits as well.
  EXPECT_EQ(window.ExStyle() & WS_EX_TOOLWINDOW, WS_EX_TOOLWINDOW);
  EXPECT_FALSE(window.Visible());

  EXPECT_EQ(window.Label1->Caption(), "Curve length");
  EXPECT_EQ(window.Label2->Caption(), "Price");
  EXPECT_EQ(window.Label3->Caption(), "Common price");
  EXPECT_EQ(window.Button3->Caption(), "Update");
  EXPECT_EQ(window.OKButton->Caption(), "OK");
  EXPECT_EQ(window.elUnits->Style(), csDropDownList);
  EXPECT_EQ(window.elUnits->Items().All(), (std::vector<std::string>{"mm", "M", "inch"}));
  EXPECT_EQ(window.elUnits->ItemIndex(), 0);
  // The element type is spelled out because the pointers have different classes and a bare braced
  // list could not be deduced. The loop checks that the controls sit directly on the window and
  // inside its client area.
  for (const TControl* control : std::initializer_list<const TControl*>{
           window.Label1, window.VexaNumericEdit1, window.Label2, window.elCost, window.Label3,
           window.VexaNumericEdit3, window.elUnits, window.Button3, window.OKButton}) {
    EXPECT_EQ(control->Parent(), &window) << control->Name();
    EXPECT_LE(control->BoundsRect().Right, 285) << control->Name();
    EXPECT_LE(control->BoundsRect().Bottom, 129) << control->Name();
  }
}

TEST_F(LengthTool, NumericFieldsHaveTheirDesignedSettings) {
  struct TCase {
    const char* name;
    std::uint8_t decimal;
    bool enableConvert;
    const char* text;
  };
  TeLengthFm window(nullptr);
  for (const TCase& c : {TCase{"VexaNumericEdit1", 4, true, "0.0000"}, TCase{"elCost", 2, false, "0.00"},
                         TCase{"VexaNumericEdit3", 2, false, "0.00"}}) {
    const auto& field = Find<TVexaNumericEdit>(window, c.name);
    EXPECT_EQ(field.ValueType(), VexaNumericEdit::vtFloat) << c.name;
    EXPECT_EQ(field.Decimal(), c.decimal) << c.name;
    EXPECT_EQ(field.EnableConvert(), c.enableConvert) << c.name;
    EXPECT_EQ(field.ConvertTo(), VexaNumericEdit::ctMM) << c.name;
    EXPECT_EQ(field.Koef(), 1.0) << c.name;
    EXPECT_EQ(field.MinKoef(), 0.001) << c.name;
    EXPECT_EQ(field.MaxKoef(), 1000.0) << c.name;
    EXPECT_EQ(field.Value(), 0.0) << c.name;
    EXPECT_EQ(field.Text(), c.text) << c.name;  // the designed text rendered in the locale
  }
}

TEST_F(LengthTool, FirstDisplayShowsTheTotalWithFourDigitsInTheRememberedUnit) {
  struct TCase {
    int unit;
    const char* shown;
  };
  SelectTwoLines();
  // The stored total is 300 mm whatever the unit: 300 / 1000 shows as 0.3000 and 300 / 25.4 as
  // 11.8110. Each pass opens another window, and eLengthFm moves on to the newest.
  for (const TCase& c : {TCase{0, "300.0000"}, TCase{1, "0.3000"}, TCase{2, "11.8110"}}) {
    RememberUnit(c.unit);
    AI_PerimeterCommand();
    // ASSERT ends the test here, since the following lines would dereference a null pointer.
    ASSERT_NE(eLengthFm, nullptr) << c.unit;
    EXPECT_TRUE(eLengthFm->Visible()) << c.unit;
    EXPECT_FALSE(eLengthFm->IsModal()) << c.unit;
    EXPECT_EQ(eLengthFm->elUnits->ItemIndex(), c.unit);
    EXPECT_EQ(eLengthFm->VexaNumericEdit1->Text(), c.shown) << c.unit;
    EXPECT_NEAR(eLengthFm->VexaNumericEdit1->Value(), 300, 1e-9) << c.unit;
    EXPECT_NEAR(eLengthFm->D.TotalLength, 300, 1e-9) << c.unit;
  }
  EXPECT_EQ(MessageCount(), 0);
}

TEST_F(LengthTool, TheTotalIsWrittenWithTheUsersDecimalSeparator) {
  // Set before the command, so that the window's first texts are already written with the comma.
  locale::SetDecimalSeparator(',');
  SelectTwoLines();
  AI_PerimeterCommand();
  ASSERT_NE(eLengthFm, nullptr);
  EXPECT_EQ(eLengthFm->VexaNumericEdit1->Text(), "300,0000");
  EXPECT_EQ(eLengthFm->elCost->Text(), "0,00");
}

TEST_F(LengthTool, SwitchingTheUnitShowsTheLengthWithThatUnitsDigits) {
  SelectTwoLines();
  // Starting in metres lets the test compare 0.3000 at first display with 0.300 after switching
  // away and back.
  RememberUnit(1);
  AI_PerimeterCommand();
  ASSERT_NE(eLengthFm, nullptr);
  TeLengthFm& window = *eLengthFm;
  EXPECT_EQ(window.VexaNumericEdit1->Text(), "0.3000");
  // After a switch the unit decides the digits: none for mm, two for inch, three for M. The four
  // digits belong to the first display only.
  SelectItem(*window.elUnits, 0);
  EXPECT_EQ(window.VexaNumericEdit1->Text(), "300");
  SelectItem(*window.elUnits, 2);
  EXPECT_EQ(window.VexaNumericEdit1->Text(), "11.81");
  SelectItem(*window.elUnits, 1);
  EXPECT_EQ(window.VexaNumericEdit1->Text(), "0.300");
  EXPECT_NEAR(window.VexaNumericEdit1->Value(), 300, 1e-9);  // stored values do not change
}

TEST_F(LengthTool, APriceTypedPerMetreIsStoredPerMillimetreAndShownPerInch) {
  SelectTwoLines();
  RememberUnit(1);
  AI_PerimeterCommand();
  ASSERT_NE(eLengthFm, nullptr);
  TeLengthFm& window = *eLengthFm;
  TypeText(*window.elCost, "2");
  // The typed price is divided by the 1000 mm in a metre: 2 / 1000 = 0.002.
  EXPECT_DOUBLE_EQ(window.elCost->Value(), 0.002);
  SelectItem(*window.elUnits, 2);
  EXPECT_EQ(window.elCost->Text(), "0.05");  // 0.002 x 25.4 = 0.0508
  SelectItem(*window.elUnits, 1);
  // The text is worked out from the stored price, not from the rounded one on screen; going back
  // from 0.05 per inch would give about 1.97.
  EXPECT_EQ(window.elCost->Text(), "2.00");
  EXPECT_DOUBLE_EQ(window.elCost->Value(), 0.002);
}

TEST_F(LengthTool, CommonPriceIsLengthTimesPriceWhateverTheUnit) {
  SelectTwoLines();
  RememberUnit(1);
  AI_PerimeterCommand();
  ASSERT_NE(eLengthFm, nullptr);
  TeLengthFm& window = *eLengthFm;
  EXPECT_EQ(window.VexaNumericEdit3->Text(), "0.00");
  TypeText(*window.elCost, "2");  // 2 per metre for 0.3 m
  EXPECT_EQ(window.VexaNumericEdit3->Text(), "0.60");
  // The order makes each selection a real change: the window starts at 1, and the loop ends there,
  // so the later switch to 0 is a change too.
  for (int unit : {0, 2, 1}) {
    SelectItem(*window.elUnits, unit);
    EXPECT_EQ(window.VexaNumericEdit3->Text(), "0.60") << unit;
  }
  SelectItem(*window.elUnits, 0);
  TypeText(*window.elCost, "0.5");  // 0.5 per millimetre for 300 mm
  EXPECT_EQ(window.VexaNumericEdit3->Text(), "150.00");
}

TEST_F(LengthTool, CommonPriceFollowsAMeasurementWithTheRememberedPrice) {
  // The saved total of 99 is a decoy: the window must show 300 x 0.01 = 3.00, worked out from the
  // new measurement.
  root.Write("ini/AI/Length/Config.ini", "[eLength]\nelCost=0.01\nVexaNumericEdit3=99\nelUnits=0\n");
  SelectTwoLines();
  AI_PerimeterCommand();
  ASSERT_NE(eLengthFm, nullptr);
  EXPECT_EQ(eLengthFm->elCost->Text(), "0.01");
  EXPECT_EQ(eLengthFm->VexaNumericEdit3->Text(), "3.00");
}

TEST_F(LengthTool, ObjectsThatAreNotPathsAreNamedBeforeTheWindowShows) {
  Select(OpenPath({{0, 0}, {0, 40}}));
  SelectTextFrame();
  SelectTextFrame();
  // Starts as true so that the check below fails if the dialog step never runs.
  bool windowShownDuringMessage = true;
  agent.Then("TDialogFm", [&](TForm& dialog) {
    EXPECT_EQ(Find<TLabel>(dialog, "Label1").Caption(), "Lost object not in curves2");
    // The pointer is tested first because no window need exist yet when the message appears.
    windowShownDuringMessage = eLengthFm != nullptr && eLengthFm->Visible();
    Click(Find<TButton>(dialog, "Button1"));
  });
  AI_PerimeterCommand();
  EXPECT_EQ(agent.PendingSteps(), 0);
  EXPECT_FALSE(windowShownDuringMessage);
  ASSERT_NE(eLengthFm, nullptr);
  EXPECT_TRUE(eLengthFm->Visible());
  // The two text frames add nothing to the total; the message counts them and the 40 mm path is
  // still measured.
  EXPECT_EQ(eLengthFm->VexaNumericEdit1->Text(), "40.0000");
}

TEST_F(LengthTool, OnlyTextSelectedNamesItsCountAndOpensNoWindow) {
  SelectTextFrame();
  SelectTextFrame();
  SelectTextFrame();
  ExpectMessage("Lost object not in curves3");
  AI_PerimeterCommand();
  EXPECT_EQ(agent.PendingSteps(), 0);
  EXPECT_EQ(eLengthFm, nullptr);
  // Checks the whole screen, so a leftover progress window would fail the test too.
  EXPECT_EQ(Screen().FormCount(), 0);
}

TEST_F(LengthTool, EmptySelectionIsReportedAndOpensNoWindow) {
  ExpectMessage(kSelectObjects);
  AI_PerimeterCommand();
  EXPECT_EQ(agent.PendingSteps(), 0);
  EXPECT_EQ(eLengthFm, nullptr);
  EXPECT_EQ(Screen().FormCount(), 0);
}

TEST_F(LengthTool, UpdateMeasuresTheNewSelectionIntoTheSameWindow) {
  auto line = Select(OpenPath({{0, 0}, {100, 0}}));
  AI_PerimeterCommand();
  ASSERT_NE(eLengthFm, nullptr);
  TeLengthFm* window = eLengthFm;
  EXPECT_EQ(window->VexaNumericEdit1->Text(), "100.0000");

  // Select adds to the selection, so the update measures both paths: 100 + 50 = 150.
  Select(OpenPath({{0, 10}, {0, 60}}));
  bool updating = false;
  // The flag is set only while the update runs, so it has to be read from inside the collector's
  // window. The step does not close that window, which ends by its own timer.
  agent.Then("TCollectorFm", [&](TForm&) { updating = ItIsUpdate; });
  Click(*window->Button3);
  EXPECT_TRUE(updating);
  EXPECT_FALSE(ItIsUpdate);
  EXPECT_EQ(eLengthFm, window);
  EXPECT_EQ(Screen().FormCount(), 1);
  EXPECT_EQ(window->VexaNumericEdit1->Text(), "150.0000");
  EXPECT_TRUE(window->Visible());
}

TEST_F(LengthTool, UpdateWithAnEmptySelectionKeepsThePreviousFigures) {
  SelectTwoLines();
  AI_PerimeterCommand();
  ASSERT_NE(eLengthFm, nullptr);
  TeLengthFm* window = eLengthFm;
  // No unit was remembered, so the price is per millimetre and the total is 2 x 300 = 600.
  TypeText(*window->elCost, "2");

  doc->ClearSelection();
  ExpectMessage(kSelectObjects);
  Click(*window->Button3);
  EXPECT_EQ(agent.PendingSteps(), 0);
  EXPECT_EQ(eLengthFm, window);
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(window->VexaNumericEdit1->Text(), "300.0000");
  EXPECT_EQ(window->VexaNumericEdit3->Text(), "600.00");
  // The flag must be cleared on this early exit as well, or the next run would start as an update.
  EXPECT_FALSE(ItIsUpdate);
}

TEST_F(LengthTool, UpdateRemembersOnlyThePrice) {
  SelectTwoLines();
  AI_PerimeterCommand();
  ASSERT_NE(eLengthFm, nullptr);
  TeLengthFm& window = *eLengthFm;
  // The unit is changed on purpose: the section must still hold elCost alone, so an update does
  // not save the unit.
  SelectItem(*window.elUnits, 1);
  TypeText(*window.elCost, "3");
  Click(*window.Button3);
  const ini::TIniFile settings = Settings();
  EXPECT_EQ(settings.ReadSection("eLength"), (std::vector<std::string>{"elCost"}));
  // Saved per millimetre, 3 / 1000, although the window shows the price per metre.
  EXPECT_EQ(settings.ReadString("eLength", "elCost", ""), "0.003");
}

TEST_F(LengthTool, OKRemembersEveryFieldAndReleasesTheWindow) {
  SelectTwoLines();
  AI_PerimeterCommand();
  ASSERT_NE(eLengthFm, nullptr);
  TeLengthFm& window = *eLengthFm;
  SelectItem(*window.elUnits, 1);
  TypeText(*window.elCost, "2");
  Click(*window.OKButton);
  // OK only hides the window at first, so the reference is still valid here; it must not be used
  // once ProcessMessages has run.
  EXPECT_FALSE(window.Visible());

  const ini::TIniFile settings = Settings();
  // The file receives stored values rather than the texts shown: 300 mm instead of 0.300 M, and
  // 0.002 instead of 2.00.
  EXPECT_EQ(settings.ReadString("eLength", "VexaNumericEdit1", ""), "300");
  EXPECT_EQ(settings.ReadString("eLength", "elCost", ""), "0.002");
  EXPECT_EQ(settings.ReadString("eLength", "VexaNumericEdit3", ""), "0.6");
  EXPECT_EQ(settings.ReadString("eLength", "elUnits", ""), "1");

  // The closed window is released while messages are processed, and eLengthFm becomes null with
  // it.
  Application().ProcessMessages();
  EXPECT_EQ(Screen().FormCount(), 0);
  EXPECT_EQ(eLengthFm, nullptr);

  AI_PerimeterCommand();  // the next run starts from what OK remembered
  ASSERT_NE(eLengthFm, nullptr);
  EXPECT_EQ(eLengthFm->elUnits->ItemIndex(), 1);
  EXPECT_EQ(eLengthFm->elCost->Text(), "2.00");
  EXPECT_EQ(eLengthFm->VexaNumericEdit1->Text(), "0.3000");
}

TEST_F(LengthTool, EscapeAndTheCloseBoxCloseWithoutRemembering) {
  SelectTwoLines();
  // A known price is saved first, so an unwanted save would show up as a changed elCost or as
  // extra keys.
  root.Write("ini/AI/Length/Config.ini", "[eLength]\nelCost=0.5\n");
  for (bool escape : {true, false}) {
    AI_PerimeterCommand();
    ASSERT_NE(eLengthFm, nullptr);
    TeLengthFm& window = *eLengthFm;
    TypeText(*window.elCost, "7");
    if (escape) {
      PressKey(window, 27);  // typed while the price field has the focus
    } else {
      CloseByTitleBar(window);
    }
    EXPECT_FALSE(window.Visible()) << escape;
    // Releases the closed window before the next pass, so the form count starts from zero again.
    Application().ProcessMessages();
    EXPECT_EQ(Screen().FormCount(), 0) << escape;
    EXPECT_EQ(Settings().ReadSection("eLength"), (std::vector<std::string>{"elCost"})) << escape;
    EXPECT_EQ(Settings().ReadString("eLength", "elCost", ""), "0.5") << escape;
  }
}

TEST_F(LengthTool, TheMeasuredLengthCannotBeTypedOver) {
  Select(OpenPath({{0, 0}, {100, 0}}));
  AI_PerimeterCommand();
  ASSERT_NE(eLengthFm, nullptr);
  // The typing is ignored altogether: both the text and the stored value keep the measured 100 mm.
  TypeText(*eLengthFm->VexaNumericEdit1, "55");
  EXPECT_EQ(eLengthFm->VexaNumericEdit1->Text(), "100.0000");
  EXPECT_NEAR(eLengthFm->VexaNumericEdit1->Value(), 100, 1e-9);
}

TEST_F(LengthTool, EachRunOpensANewWindowAndEarlierOnesStayOpen) {
  Select(OpenPath({{0, 0}, {100, 0}}));
  AI_PerimeterCommand();
  TeLengthFm* first = eLengthFm;
  Select(OpenPath({{0, 10}, {25, 10}}));
  AI_PerimeterCommand();
  TeLengthFm* second = eLengthFm;
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->Visible());
  EXPECT_EQ(first->VexaNumericEdit1->Text(), "100.0000");
  // The first path is still selected, so the second run measures 100 + 25 = 125, while the first
  // window keeps its own figure.
  EXPECT_EQ(second->VexaNumericEdit1->Text(), "125.0000");

  // Releasing a window may clear eLengthFm only if it points to that window; here it must go on
  // pointing to the second.
  Click(*first->OKButton);  // closing the older one leaves the newer one current
  Application().ProcessMessages();
  EXPECT_EQ(eLengthFm, second);
  EXPECT_EQ(Screen().FormCount(), 1);
}

TEST_F(LengthTool, ASettingsFileThatCannotBeWrittenIsReportedAndTheWindowStays) {
  // A plain file takes the folder's name, so Config.ini cannot be created beneath it.
  root.Write("ini/AI/Length", "a file where the folder should be");
  Select(OpenPath({{0, 0}, {100, 0}}));
  AI_PerimeterCommand();
  ASSERT_NE(eLengthFm, nullptr);
  TeLengthFm& window = *eLengthFm;
  // OK comes first: its failed save must leave the window open, or there would be no Button3 to
  // click in the second pass.
  for (TButton* button : {window.OKButton, window.Button3}) {
    agent.Then("TDialogFm", [](TForm& dialog) {
      // Compares only the start of the message, because more text may follow the fixed words.
      EXPECT_EQ(Find<TLabel>(dialog, "Label1").Caption().rfind("Unable to write to ", 0), 0u);
      Click(Find<TButton>(dialog, "Button1"));
    });
    Click(*button);
    EXPECT_EQ(agent.PendingSteps(), 0) << button->Name();
    EXPECT_TRUE(window.Visible()) << button->Name();
    EXPECT_FALSE(ItIsUpdate);
  }
}

TEST_F(LengthTool, CaptionsAndUnitNamesFollowTheLanguageFile) {
  using TranslateForm::ConvertComponentName;
  // The key -1 stands for the window's own caption, and the suffix _1 for the unit item with index
  // 1.
  root.Write("ini/LangR5.ini", "[TeLengthFm]\n-1=Длина\n" + ConvertComponentName("Label1") + "=Длина реза\n" +
                                   ConvertComponentName("elUnits") + "_1=м\n");
  // Selects the translated item, so that its new name is the text shown in the box.
  RememberUnit(1);
  Select(OpenPath({{0, 0}, {100, 0}}));
  AI_PerimeterCommand();
  ASSERT_NE(eLengthFm, nullptr);
  EXPECT_EQ(eLengthFm->Caption(), "Длина");
  EXPECT_EQ(eLengthFm->Label1->Caption(), "Длина реза");
  EXPECT_EQ(eLengthFm->elUnits->Text(), "м");
  // The language file has no entry for this button, so it keeps its designed caption.
  EXPECT_EQ(eLengthFm->Button3->Caption(), "Update");
}

// Runs without the fixture, whose constructor already calls Initialization, so the flag is raised
// by hand to show that the call clears it.
TEST(LengthFormUnit, InitializationClearsTheUpdateFlag) {
  ItIsUpdate = true;
  Initialization();
  EXPECT_FALSE(ItIsUpdate);
  EXPECT_EQ(INIFileName, "c:\\Vexa\\ini\\AI\\Length\\Config.ini");
}

}  // namespace
}  // namespace vexa::LengthForm
