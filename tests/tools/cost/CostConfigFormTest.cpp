/*
 * Drives the cost settings window against a temporary settings folder, with a scripted agent
 * standing in for the user. The window loads its main page and two price lists, one for materials
 * and one for services, edits them in memory, and writes them when the user confirms. A price is
 * stored per millimetre and shown per metre or per inch, so 0.012 appears as 12 or as 0.3048.
 * Answers to dialogs are queued before the click that opens them, because a modal dialog returns
 * control only once it is closed. The later cases check that saving keeps foreign lines, other
 * windows' changes and the old file after a failed write.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/files/FileSteps.h"
#include "platform/ini/IniFile.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/CheckBoxes.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/ScriptedAgent.h"
#include "platform/widgets/ToolBar.h"
#include "tools/cost/CostAddForm.h"
#include "tools/cost/CostConfigForm.h"
#include "tools/cost/CostProcedures.h"
#include "ui/TranslateForm.h"
#include "ui/UiTestSupport.h"
#include "ui/VexaNumericEdit.h"
#include "support/FileFaults.h"

#include <cerrno>

namespace vexa::CostConfigForm {
namespace {

using namespace widgets;
using VexaNumericEdit::TVexaNumericEdit;

// Both paths are relative to the temporary root. Sheet.ini backs the list ecpM and Cut.ini the
// list ecpC.
constexpr const char* kSheetFile = "ini/AI/Cost/Sheet.ini";
constexpr const char* kCutFile = "ini/AI/Cost/Cut.ini";

// Rows of a price list as "caption|shown|stored".
std::vector<std::string> Rows(const TListView& list) {
  // The first cell after the caption is the price in the chosen unit, and the second is the stored
  // price per millimetre.
  std::vector<std::string> rows;
  for (int i = 0; i < list.Items().Count(); ++i) {
    const TListItem& row = *list.Items()[i];
    std::string text = row.Caption();
    for (const std::string& cell : row.SubItems().All()) text += "|" + cell;
    rows.push_back(text);
  }
  return rows;
}

// Gives each test its own settings folder and user agent, and offers helpers that queue dialog
// answers or run the whole window modally.
class CostSettings : public ::testing::Test {
 protected:
  // The members are constructed before this body runs, so the temporary root is already in place
  // when the captions are loaded.
  CostSettings() {
    TranslateForm::LoadCaptions();
    agent.SetUnstickPolicy([](TForm&) { return false; });
  }
  // Runs before the members are destroyed, so leftover forms go away while the agent and the
  // settings folder still exist.
  ~CostSettings() override { DestroyAllForms(); }

  std::string Read(const std::string& relative) const {
    // Binary mode keeps CR and LF as they are, which the byte-for-byte comparisons rely on. A file
    // that cannot be opened yields an empty string.
    std::ifstream in(root.Root() / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Queues the price item dialog's answer: a name and a typed price, then "OK".
  void AnswerItem(std::string name, std::optional<std::string> price) {
    // The step runs later, when the dialog appears, so it holds its own copies of the name and
    // price. Without a price, the value the dialog proposes stays in the field.
    agent.Then("TCostAddFm", [name, price](TForm& dialog) {
      PasteText(Find<TEdit>(dialog, "Edit1"), name);
      if (price) TypeText(Find<TVexaNumericEdit>(dialog, "Edit2"), *price);
      Click(Find<TButton>(dialog, "Button1"));
    });
  }

  // Queues the confirmation: "OK" in the settings window, and the message's "OK".
  void Confirm(TForm& window) {
    agent.Then("TDialogFm", [this](TForm& dialog) {
      // Saves the message text in the fixture, so a test can still check it after the window has
      // closed.
      confirmation = Find<TLabel>(dialog, "Label1").Caption();
      Click(Find<TButton>(dialog, "Button1"));
    });
    Click(Find<TButton>(window, "Button1"));
  }

  // Opens the settings window modally and runs `steps` on it.
  void RunSettings(std::function<void(TCostConfigFm&)> steps) {
    // ShowCostConfig is modal, so the steps run inside that call and have to end by closing the
    // window. The cast to a reference throws if the window is of another type.
    agent.Then("TCostConfigFm", [steps](TForm& window) { steps(dynamic_cast<TCostConfigFm&>(window)); });
    ShowCostConfig();
    // A step left in the queue means that an expected dialog did not appear.
    EXPECT_EQ(agent.PendingSteps(), 0);
    EXPECT_EQ(Screen().FormCount(), 0);
  }

  // Adds an entry with the tool button `add`, confirms, and leaves the window with Escape
  // when it stays open as it does after a failed write; the two messages shown.
  std::vector<std::string> AddAndConfirmInVain(TToolButton* TCostConfigFm::*add, const std::string& name) {
    // The button is passed as a pointer to member, so the caller picks which price list gets the
    // new entry and therefore which file is written.
    std::vector<std::string> messages;
    RunSettings([&](TCostConfigFm& window) {
      AnswerItem(name, "1");
      Click(*(window.*add));
      // Two answers are queued because two messages follow the click: the callers find the write
      // error in the second one. If just one appeared, the leftover step would fail the check in
      // RunSettings.
      for (int i = 0; i < 2; ++i) {
        agent.Then("TDialogFm", [&](TForm& dialog) {
          messages.push_back(Find<TLabel>(dialog, "Label1").Caption());
          Click(Find<TButton>(dialog, "Button1"));
        });
      }
      Click(*window.Button1);
      EXPECT_TRUE(window.Visible());
      PressKey(window, 27);
    });
    return messages;
  }

  // Members are destroyed in reverse order, so the folder outlives the rest. The agent is declared
  // before the scope that refers to it for the same reason.
  testing::TempSettingsRoot root;
  // Fixes the decimal separator, so texts such as "0.980" do not depend on the machine's regional
  // settings.
  testing::DecimalSeparatorScope point{'.'};
  TScriptedAgent agent;
  TUserAgentScope agentScope{agent};
  std::string confirmation;
};

TEST_F(CostSettings, FirstOpeningWithoutFilesShowsTheDesignValuesInMetres) {
  TCostConfigFm window(nullptr);
  EXPECT_EQ(window.Caption(), "Vexa");
  EXPECT_EQ(window.ExStyle() & WS_EX_TOOLWINDOW, WS_EX_TOOLWINDOW);
  EXPECT_EQ(window.ecUnits->Text(), "M");
  EXPECT_EQ(window.ecMW->Text(), "0.980");
  // The value stays in millimetres while the text shows it in the chosen unit: 980 mm reads 0.980
  // in metres.
  EXPECT_EQ(window.ecMW->Value(), 980);
  EXPECT_EQ(window.ecOP->Text(), "0.000");
  EXPECT_EQ(window.ecRap->Text(), "0.000");
  EXPECT_EQ(window.ecLA->Text(), "Area");
  EXPECT_EQ(window.ecSA->Text(), "Length");
  EXPECT_FALSE(window.ecSort->Checked());
  EXPECT_EQ(window.ecSort->Caption(), "Sort by color name");
  ASSERT_EQ(window.ecOutput->Items().Count(), 10);
  EXPECT_EQ(window.ecOutput->Items()[3], "Celect material price");
  EXPECT_EQ(window.ecOutput->Items()[9], "Common cost");
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(window.ecOutput->Checked(i)) << i;
    // The first two columns are ticked but disabled, so the user cannot hide them.
    EXPECT_EQ(window.ecOutput->ItemEnabled(i), i > 1) << i;
  }
  EXPECT_EQ(window.ecpM->Items().Count(), 0);
  EXPECT_EQ(window.ecpC->Items().Count(), 0);
  EXPECT_EQ(window.ecpM->Columns().Items(0)->Caption(), "Name");
  EXPECT_EQ(window.ecpM->Columns().Items(0)->Width(), 400);
  EXPECT_EQ(window.ecpM->Columns().Items(1)->Caption(), "Price");
  EXPECT_EQ(window.ecpM->Columns().Items(1)->Width(), 60);
  EXPECT_EQ(window.ToolButton4->Tag(), 1);
  EXPECT_EQ(window.ToolButton10->Tag(), 0);
  // Merely building the window must not create any settings file.
  EXPECT_TRUE(root.Files().empty());
}

TEST_F(CostSettings, SwitchingToInchesShowsLengthsAndPricesPerInch) {
  root.Write(kSheetFile, "[Banner]\nCost=0.012\n");
  // A cost that is not a number is read as 0, and its row still appears in the list.
  root.Write(kCutFile, "[Plotter]\nCost=0.005\n[Broken]\nCost=x\n");
  TCostConfigFm window(nullptr);
  EXPECT_EQ(Rows(*window.ecpM), std::vector<std::string>{"Banner|12|0.012"});
  EXPECT_EQ(Rows(*window.ecpC), (std::vector<std::string>{"Plotter|5|0.005", "Broken|0|0"}));
  EXPECT_EQ(window.ecpM->Items()[0]->ImageIndex(), 3);
  EXPECT_EQ(window.ecpC->Items()[0]->ImageIndex(), 4);
  SelectItem(*window.ecUnits, 1);
  // Each shown price comes from the stored one: 0.012 x 1000 = 12 per metre and 0.012 x 25.4 =
  // 0.3048 per inch. The stored column stays the same, so switching back gives exactly 12 again.
  EXPECT_EQ(Rows(*window.ecpM), std::vector<std::string>{"Banner|0.3048|0.012"});
  // Lengths convert the other way round from prices: 980 / 25.4 = 38.58 inches.
  EXPECT_EQ(window.ecMW->Text(), "38.58");
  SelectItem(*window.ecUnits, 0);
  EXPECT_EQ(Rows(*window.ecpM), std::vector<std::string>{"Banner|12|0.012"});
  EXPECT_EQ(window.ecMW->Text(), "0.980");
}

TEST_F(CostSettings, RestoresThePageMainFromTheParameterFile) {
  // Lengths in the file are in millimetres even when the unit is inches: 1270 / 25.4 = 50 and 25.4
  // / 25.4 = 1. The combo boxes are stored as zero-based indexes, so ecUnits=1 selects the second
  // unit.
  root.Write("ini/AI/Cost/Config.ini",
             "[eCOST]\necUnits=1\necMW=1270\necOP=25.4\necLA=1\necSA=1\necSort=1\necOutput6=0\necOutput0=0\n");
  TCostConfigFm window(nullptr);
  EXPECT_EQ(window.ecUnits->Text(), "inch");
  EXPECT_EQ(window.ecMW->Text(), "50.00");
  EXPECT_EQ(window.ecOP->Text(), "1.00");
  EXPECT_EQ(window.ecLA->Text(), "Perimeter");
  EXPECT_EQ(window.ecSA->Text(), "Area");
  EXPECT_TRUE(window.ecSort->Checked());
  EXPECT_FALSE(window.ecOutput->Checked(6));
  EXPECT_TRUE(window.ecOutput->Checked(0));  // cannot be switched off
}

TEST_F(CostSettings, AddingFifteenPerMetreStoresFifteenThousandths) {
  RunSettings([this](TCostConfigFm& window) {
    AnswerItem("Vinyl", "15");
    Click(*window.ToolButton4);
    // 15 per metre is 15 / 1000 = 0.015 per millimetre.
    EXPECT_EQ(Rows(*window.ecpM), std::vector<std::string>{"Vinyl|15|0.015"});
    AnswerItem("Plotter cut", "5");
    Click(*window.ToolButton1);
    EXPECT_EQ(Rows(*window.ecpC), std::vector<std::string>{"Plotter cut|5|0.005"});
    Confirm(window);
  });
  EXPECT_EQ(confirmation, "Changes will be done after next function launch.");
  EXPECT_EQ(Read(kSheetFile), "[Vinyl]\nCost=0.015\n");
  EXPECT_EQ(Read(kCutFile), "[Plotter cut]\nCost=0.005\n");
}

TEST_F(CostSettings, TheAddDialogShowsTheDesignPricePerUnit) {
  RunSettings([this](TCostConfigFm& window) {
    agent.Then("TCostAddFm", [](TForm& dialog) {
      EXPECT_EQ(Find<TEdit>(dialog, "Edit1").Text(), "New Position");
      EXPECT_EQ(Find<TVexaNumericEdit>(dialog, "Edit2").Text(), "100000.00");
      // Escape cancels the add, which is why the list below holds just the entry added afterwards.
      PressKey(dialog, 27);
    });
    Click(*window.ToolButton4);
    SelectItem(*window.ecUnits, 1);
    AnswerItem("Inch vinyl", std::nullopt);
    Click(*window.ToolButton4);
    // The proposed price is fixed per millimetre: 100 x 1000 is the 100000.00 seen above in
    // metres, and 100 x 25.4 = 2540 is shown in inches.
    EXPECT_EQ(Rows(*window.ecpM), std::vector<std::string>{"Inch vinyl|2540|100"});
    // Despite its name, OKButton leaves without saving. Button1 is the one that confirms.
    Click(Find<TButton>(window, "OKButton"));
  });
  EXPECT_TRUE(root.Files().empty());
}

TEST_F(CostSettings, EmptyOrUnusableNamesCancelTheAdd) {
  RunSettings([this](TCostConfigFm& window) {
    // The name becomes a section header in the INI file, where a "]" would end the header too
    // early and a line break would split it. Empty and blank names are dropped without a message.
    const struct {
      const char* name;
      const char* message;  // empty: none
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {"Vinyl [3M]", "A price name cannot hold \"]\" or a line break."},
        {"A]B", "A price name cannot hold \"]\" or a line break."},
    };
    for (const auto& c : cases) {
      AnswerItem(c.name, "15");
      std::string shown;
      // An answer is queued only where a message is expected, since an unused one would stay
      // pending and fail the check in RunSettings.
      if (*c.message) {
        agent.Then("TDialogFm", [&shown](TForm& dialog) {
          shown = Find<TLabel>(dialog, "Label1").Caption();
          Click(Find<TButton>(dialog, "Button1"));
        });
      }
      Click(*window.ToolButton4);
      EXPECT_EQ(shown, c.message) << c.name;
    }
    AnswerItem("  Padded  ", "15");
    Click(*window.ToolButton4);
    // Surrounding spaces are trimmed. The single row also shows that none of the four names before
    // it was added.
    EXPECT_EQ(Rows(*window.ecpM), std::vector<std::string>{"Padded|15|0.015"});
    PressKey(window, 27);
  });
}

TEST_F(CostSettings, EditingWithoutChangeDoesNotDrift) {
  root.Write(kSheetFile, "[Vinyl]\nCost=0.015\n");
  RunSettings([this](TCostConfigFm& window) {
    SelectItem(*window.ecpM, 0);
    agent.Then("TCostAddFm", [](TForm& dialog) {
      EXPECT_EQ(Find<TEdit>(dialog, "Edit1").Text(), "Vinyl");
      EXPECT_EQ(Find<TVexaNumericEdit>(dialog, "Edit2").Value(), 15);
      Click(Find<TButton>(dialog, "Button1"));
    });
    Click(*window.ToolButton6);
    // Confirming the dialog rewrites the shown price with two decimals, but the stored price is
    // exactly what it was, so repeated edits do not shift it by rounding.
    EXPECT_EQ(Rows(*window.ecpM), std::vector<std::string>{"Vinyl|15.00|0.015"});
    Confirm(window);
  });
  EXPECT_EQ(Read(kSheetFile), "[Vinyl]\nCost=0.015\n");
}

TEST_F(CostSettings, EditingRenamesAndRepricesByDoubleClick) {
  root.Write(kCutFile, "[Cut]\nCost=0.005\n");
  RunSettings([this](TCostConfigFm& window) {
    SelectItem(*window.ecUnits, 1);
    // Per inch, 0.005 x 25.4 = 0.127. The new price goes back the other way: 2.54 / 25.4 = 0.1 per
    // millimetre.
    EXPECT_EQ(Rows(*window.ecpC), std::vector<std::string>{"Cut|0.127|0.005"});
    AnswerItem("Kiss cut", "2.54");
    // A double click opens the same dialog as the edit button and works on the row it hits.
    DblClick(*window.ecpC, 0);
    EXPECT_EQ(Rows(*window.ecpC), std::vector<std::string>{"Kiss cut|2.54|0.1"});
    Confirm(window);
  });
  EXPECT_EQ(Read(kCutFile), "[Kiss cut]\nCost=0.1\n");
}

TEST_F(CostSettings, EditAndRemoveNeedASelectedRow) {
  root.Write(kSheetFile, "[A]\nCost=1\n");
  RunSettings([](TCostConfigFm& window) {
    // No answer is queued here, because the click must not open the item dialog.
    Click(*window.ToolButton6);  // no dialog without a selection
    Click(*window.ToolButton5);
    EXPECT_EQ(window.ecpM->Items().Count(), 1);
    SelectItem(*window.ecpM, 0);
    // A row selected in the material list must not be affected by the remove button of the service
    // list.
    Click(*window.ToolButton2);  // the service list has no rows
    EXPECT_EQ(window.ecpM->Items().Count(), 1);
    PressKey(window, 27);
  });
}

TEST_F(CostSettings, MovingRowsUpAndDown) {
  root.Write(kSheetFile, "[A]\nCost=1\n[B]\nCost=2\n[C]\nCost=3\n");
  RunSettings([this](TCostConfigFm& window) {
    auto names = [&] {
      std::string text;
      for (int i = 0; i < window.ecpM->Items().Count(); ++i) text += window.ecpM->Items()[i]->Caption();
      return text;
    };
    SelectItem(*window.ecpM, 0);
    // Moving the first row up, like moving the last row down further on, changes neither the order
    // nor the selection.
    Click(*window.ToolButton7);
    EXPECT_EQ(names(), "ABC");
    EXPECT_EQ(window.ecpM->ItemIndex(), 0);
    SelectItem(*window.ecpM, 2);
    Click(*window.ToolButton8);
    EXPECT_EQ(names(), "ABC");
    Click(*window.ToolButton7);
    EXPECT_EQ(names(), "ACB");
    // The selection follows the moved row, so pressing the button again would move the same entry
    // further.
    EXPECT_EQ(window.ecpM->ItemIndex(), 1);
    // The whole row moves with its cells and its image: C keeps 3 x 1000 = 3000 as the shown price
    // and 3 as the stored one.
    EXPECT_EQ(Rows(*window.ecpM)[1], "C|3000|3");
    EXPECT_EQ(window.ecpM->Items()[1]->ImageIndex(), 3);
    SelectItem(*window.ecpM, 0);
    Click(*window.ToolButton8);
    EXPECT_EQ(names(), "CAB");
    EXPECT_EQ(window.ecpM->ItemIndex(), 1);
    Confirm(window);
  });
  EXPECT_EQ(Read(kSheetFile), "[C]\nCost=3\n[A]\nCost=1\n[B]\nCost=2\n") << "each section moves with its own lines";
}

TEST_F(CostSettings, RemovingEveryItemLeavesAFileWithoutSections) {
  root.Write(kSheetFile, "[A]\nCost=1\n[B]\nCost=2\n");
  RunSettings([this](TCostConfigFm& window) {
    // The rows move up after each removal, so taking the first one repeatedly empties the list.
    while (window.ecpM->Items().Count() > 0) {
      SelectItem(*window.ecpM, 0);
      Click(*window.ToolButton5);
    }
    Confirm(window);
  });
  EXPECT_TRUE(ini::TIniFile("c:\\Vexa\\ini\\AI\\Cost\\Sheet.ini").ReadSections().empty());
  const CostVars::TPriceData prices = CostProcedures::LoadPriceList(CostVars::INIFileSheet);
  // A price list without sections does not load as empty: it yields one default entry, "New" at a
  // cost of 1. Entries are numbered from 1.
  ASSERT_EQ(prices.Count, 1);
  EXPECT_EQ(prices.Item[1].Name, "New");
  EXPECT_EQ(prices.Item[1].Cost, 1.0);
}

TEST_F(CostSettings, ConfirmWritesThePageMainAndTheColumnFlags) {
  RunSettings([this](TCostConfigFm& window) {
    // The unit is switched before a length is typed, so the 2 entered below means inches and is
    // saved as 2 x 25.4 = 50.8 mm.
    SelectItem(*window.ecUnits, 1);
    SelectItem(*window.ecLA, 1);
    SelectItem(*window.ecSA, 1);
    Click(*window.ecSort);
    TypeText(*window.ecOP, "2");
    CheckItem(*window.ecOutput, 6, false);
    CheckItem(*window.ecOutput, 0, false);  // disabled: stays ticked
    Confirm(window);
  });
  CostVars::TParameters P;
  CostProcedures::LoadParameters(P);
  // The saved unit counts from 1 while the combo box counts from 0, so index 1 loads as 2.
  EXPECT_EQ(P.Units, 2);
  EXPECT_TRUE(P.UseLength);
  EXPECT_FALSE(P.SheetAsLength);
  EXPECT_TRUE(P.SortByColor);
  EXPECT_DOUBLE_EQ(P.MediaMinimal, 50.8);
  // The width was shown as 38.58 inches, which converts back to about 979.93 mm. An untouched
  // field must therefore save its original value and not its rounded text.
  EXPECT_EQ(P.MediaWidth, 980);
  EXPECT_FALSE(P.ShowColumn[6]);
  EXPECT_TRUE(P.ShowColumn[0]);
  EXPECT_TRUE(P.ShowColumn[9]);
}

TEST_F(CostSettings, CancelEscapeAndTitleBarWriteNothing) {
  root.Write(kSheetFile, "[A]\nCost=1\n");
  const std::vector<std::function<void(TCostConfigFm&)>> leave{
      [](TCostConfigFm& window) { Click(Find<TButton>(window, "OKButton")); },
      [](TCostConfigFm& window) { PressKey(window, 27); },
      [](TCostConfigFm& window) { CloseByTitleBar(window); },
  };
  // Each way of leaving follows a removed row and a changed unit, so there is something to lose.
  // The next round needs the row to be back, which works only if nothing was written.
  for (const auto& how : leave) {
    RunSettings([&](TCostConfigFm& window) {
      SelectItem(*window.ecpM, 0);
      Click(*window.ToolButton5);
      SelectItem(*window.ecUnits, 1);
      how(window);
    });
  }
  // Config.ini must not appear either, so the main page is discarded together with the price
  // lists.
  EXPECT_EQ(root.Files(), std::vector<std::string>{kSheetFile});
  EXPECT_EQ(Read(kSheetFile), "[A]\nCost=1\n");
}

TEST_F(CostSettings, AFileThatCannotBeWrittenIsReportedAndTheWindowStaysOpen) {
  // Writing this file also creates the parent folders, which create_directory does not do itself.
  root.Write("ini/AI/Cost/Config.ini", "");
  std::filesystem::create_directory(root.Root() / kCutFile);  // a folder where the file should be
  const std::vector<std::string> messages = AddAndConfirmInVain(&TCostConfigFm::ToolButton1, "Cut");
  ASSERT_EQ(messages.size(), 2u);
  // Searching backwards from position 0 matches only at the start of the text. The rest of the
  // message depends on the path and the system.
  EXPECT_EQ(messages[1].rfind("Unable to write to ", 0), 0u) << messages[1];
}

// Price files as shops keep them: their own keys and comments, blank lines, CRLF.
const std::string kShopSheet =
    "; negotiated 2024\n[Banner]\nSupplier=ACME\nCost=0.012\n\n; glossy only\n[Film]\nCost = 0.0200\nWidth=1370\n";
// This one has CRLF line ends and no line break after its last line, and both must survive saving.
const std::string kShopCut = "[Plotter]\r\nCost=0.005\r\n; by the metre\r\n[Laser]\r\nCost=0.01";

TEST_F(CostSettings, ConfirmingWithoutChangeLeavesThePriceFilesByteForByte) {
  root.Write(kSheetFile, kShopSheet);
  root.Write(kCutFile, kShopCut);
  RunSettings([this](TCostConfigFm& window) {
    // Looking is no change: other units, an edit confirmed as it was, a row moved and back.
    SelectItem(*window.ecUnits, 1);
    SelectItem(*window.ecUnits, 0);
    SelectItem(*window.ecpM, 0);
    // The selection follows the row down, so the next click moves the same row back up to its old
    // place.
    Click(*window.ToolButton8);
    Click(*window.ToolButton7);
    Confirm(window);
  });
  EXPECT_EQ(Read(kSheetFile), kShopSheet);
  EXPECT_EQ(Read(kCutFile), kShopCut);
}

TEST_F(CostSettings, ChangingAnEntryKeepsTheShopsOwnLines) {
  root.Write(kSheetFile, kShopSheet);
  RunSettings([this](TCostConfigFm& window) {
    AnswerItem("Banner 510", "15");
    DblClick(*window.ecpM, 0);
    // Moves the second entry above the renamed one, so a rename, a new price and a new order are
    // saved together.
    SelectItem(*window.ecpM, 1);
    Click(*window.ToolButton7);
    Confirm(window);
  });
  // A comment directly above a section travels with it, as "; glossy only" does, while the comment
  // at the head of the file stays on top. The renamed section keeps its Supplier line and its
  // trailing blank line, and the untouched price keeps its spelling "0.0200".
  EXPECT_EQ(Read(kSheetFile),
            "; negotiated 2024\n; glossy only\n[Film]\nCost = 0.0200\nWidth=1370\n[Banner 510]\nSupplier=ACME\n"
            "Cost=0.015\n\n");
}

TEST_F(CostSettings, TwoWindowsAddingAnEntryEachKeepBoth) {
  root.Write(kSheetFile, kShopSheet);
  // Both windows are built directly instead of modally, so they can be open together, each having
  // loaded the same two entries.
  TCostConfigFm first(nullptr);
  TCostConfigFm second(nullptr);
  AnswerItem("Vinyl", "15");
  Click(*first.ToolButton4);
  AnswerItem("Mesh", "20");
  Click(*second.ToolButton4);
  SelectItem(*second.ecpM, 0);
  Click(*second.ToolButton5);  // and removes one
  Confirm(first);
  // The second window does not know about Vinyl. Saving has to apply its own changes, Mesh added
  // and Banner removed, to the file as it now stands instead of writing out its whole list.
  Confirm(second);
  EXPECT_EQ(Read(kSheetFile),
            "; negotiated 2024\n; glossy only\n[Film]\nCost = 0.0200\nWidth=1370\n[Vinyl]\nCost=0.015\n[Mesh]\nCost=0.02\n");
}

TEST_F(CostSettings, AFullDiskKeepsTheOldListAndTheMessageSaysWhy) {
  root.Write(kSheetFile, kShopSheet);
  root.Write("ini/AI/Cost/Config.ini", "");
  const testing::TFileStepScope full([this](files::TFileStep step) {
    // Room for the small settings file, none for the price list.
    return step == files::TFileStep::Sync && std::filesystem::exists(root.Root() / "ini/AI/Cost/Sheet.ini.lock")
               ? ENOSPC
               : 0;
  });
  const std::vector<std::string> messages = AddAndConfirmInVain(&TCostConfigFm::ToolButton4, "Vinyl");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1],
            "Unable to write to " + (root.Root() / kSheetFile).string() + ": No space left on device");
  // The failure comes before the old file is replaced, so the previous price list must still be
  // complete.
  EXPECT_EQ(Read(kSheetFile), kShopSheet);
}

}  // namespace
}  // namespace vexa::CostConfigForm
