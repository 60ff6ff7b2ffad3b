/*
 * Runs the cut tool from a selection to the finished cut file. AI_Cut opens the TCutFm window;
 * after Button2 it asks for a file name, writes the job and shows the summary, while Button1
 * cancels. These steps happen inside the call, so the agent's steps and answers are queued before
 * it. Results are read back from the cut file, the settings file and the summary window's list.
 */
#include "tools/cut/CutForm.h"

#include "host/document/PathItem.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/CheckBoxes.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListView.h"
#include "tools/cut/CutSummaryForm.h"
#include "tools/cut/CutterProfile.h"
#include "tools/generate/GeneratorTestSupport.h"
#include "ui/TranslateForm.h"
#include "ui/VexaNumericEdit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vexa::CutForm {
namespace {

using namespace widgets;
using IllustratorTLB::PSP;

class CutTool : public testing::GeneratorTest {
 protected:
  // A 20 mm square at (10, 10) mm, selected.
  void SelectSquare() {
    std::vector<document::TAnchor> corners;
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{10, 10}, {30, 10}, {30, 30}, {10, 30}}) {
      // Dividing by PSP turns millimetres into the document's units.
      corners.push_back(document::CornerAnchor({x / PSP, y / PSP}));
    }
    const auto square = document::NewPath(corners, true);
    layer->Append(square);
    document->Select(square);
  }

  std::vector<std::string> SummaryRows() const {
    std::vector<std::string> rows;
    // Without a summary window the list is empty, so a test that expects rows fails in its
    // comparison and not on a null pointer.
    if (CutSummaryForm::CutSummaryFm == nullptr) return rows;
    const TListView& table = *CutSummaryForm::CutSummaryFm->ListView1;
    for (int i = 0; i < table.Items().Count(); ++i) {
      rows.push_back(table.Items()[i]->Caption() + "|" + table.Items()[i]->SubItems()[0]);
    }
    return rows;
  }

  // The cut file as written.
  std::string JobText() const {
    std::ifstream file(job);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  std::string job = (root.Root() / "job.plt").string();
};

// The file uses 40 steps per millimetre: the 5 mm margin is 200 steps, the square's far side at 5
// + 20 mm is 1000 and the border's at 30 mm is 1200. The cut length is 4 * 20 + 4 * 30 = 200 mm,
// shown as 0.200 m.
TEST_F(CutTool, OnOkTheFileIsWrittenTheSettingsSavedAndTheSummaryShown) {
  SelectSquare();
  agent.Then("TCutFm", [](TForm& window) {
    Find<TCheckBox>(window, "ecWeedBorder").SetChecked(true);
    Click(Find<TButton>(window, "Button2"));
  });
  agent.AnswerSave(job);
  AI_Cut();
  EXPECT_EQ(agent.PendingSteps(), 0);

  // The square, then the border 5 mm round it: the job's box starts at the border.
  EXPECT_EQ(JobText(), "IN;\nSP1;\nPU200,200;\nPD1000,200,1000,1000,200,1000,200,200;\n"
                       "PU0,0;\nPD1200,0,1200,1200,0,1200,0,0;\nPU;\nSP0;\n");
  EXPECT_NE(ReadSettings("ini/AI/Cut/Config.ini").find("ecWeedBorder=1"), std::string::npos);
  // Travel: to the square's corner and from there to the border's, 7.07 mm each.
  EXPECT_EQ(SummaryRows(), (std::vector<std::string>{"Cut file|" + job, "Paths|2", "Cut length|0.200 m",
                                                     "Pen-up travel|0.014 m", "Estimated time|0 min 1 s"}));
}

TEST_F(CutTool, ACancelledFileNameWritesNothingAndCancelSavesNothing) {
  SelectSquare();
  agent.Then("TCutFm", [](TForm& window) { Click(Find<TButton>(window, "Button2")); });
  agent.AnswerSave(std::nullopt);
  AI_Cut();
  EXPECT_FALSE(std::filesystem::exists(job));
  EXPECT_EQ(CutSummaryForm::CutSummaryFm, nullptr);

  // Clears any settings left from the first half, so the empty text read below shows that Cancel
  // itself saved nothing.
  std::filesystem::remove(root.Root() / "ini/AI/Cut/Config.ini");
  agent.Then("TCutFm", [](TForm& window) { Click(Find<TButton>(window, "Button1")); });
  AI_Cut();
  EXPECT_EQ(agent.PendingSaveAnswers(), 0);
  EXPECT_EQ(ReadSettings("ini/AI/Cut/Config.ini"), "");
}

TEST_F(CutTool, NothingSelectedSaysSoAndOpensNoWindow) {
  agent.Then("TDialogFm", [](TForm& dialog) {
    EXPECT_EQ(Find<TLabel>(dialog, "Label1").Caption(), "Select objects!");
    Click(Find<TButton>(dialog, "Button1"));
  });
  AI_Cut();
  EXPECT_EQ(agent.PendingSteps(), 0);
  // The count of pending steps would not tell whether the cut window had opened, so the windows
  // shown are searched as well.
  for (const TShownWindow& shown : agent.ShownWindows()) EXPECT_NE(shown.ClassName, "TCutFm");
}

TEST_F(CutTool, TheProfilesFileAddsCuttersAndTheFlexcutLengthsFollowTheirBox) {
  root.Write("ini/AI/Cut/Profiles.ini", "[Shop plotter]\nStepsPerMm=100\n");
  // The window is built directly, without AI_Cut, and its profile list is ready after
  // construction.
  TCutFm window(nullptr);
  const TStrings& profiles = window.ecProfile->Items();
  // Profiles from the file come after the built-in ones, which makes the last entry the shop
  // plotter.
  ASSERT_EQ(profiles.Count(), static_cast<int>(CutterProfile::BuiltInProfiles().size()) + 1);
  EXPECT_EQ(profiles[profiles.Count() - 1], "Shop plotter");

  for (bool checked : {false, true}) {
    window.ecFlexcut->SetChecked(checked);
    // The two boxes always get opposite states, so a field that followed the wrong box would be
    // noticed.
    window.ecWeedBorder->SetChecked(!checked);
    window.ecFlexcutClick(window.ecFlexcut);
    EXPECT_EQ(window.ecFlexCutLength->Enabled(), checked);
    EXPECT_EQ(window.ecFlexBridgeLength->Enabled(), checked);
    EXPECT_EQ(window.ecWeedMargin->Enabled(), !checked);
  }
}

TEST_F(CutTool, ThePickedProfileIsTheListedOneThoughTheProfilesFileChangesMeanwhile) {
  root.Write("ini/AI/Cut/Profiles.ini", "[Shop plotter]\nStepsPerMm=100\n");
  SelectSquare();
  agent.Then("TCutFm", [this](TForm& window) {
    TComboBox& profile = Find<TComboBox>(window, "ecProfile");
    profile.SetItemIndex(profile.Items().Count() - 1);
    // Empties the file while the window is open. A tool that read the profiles again after the
    // click would no longer find the picked entry.
    root.Write("ini/AI/Cut/Profiles.ini", "");
    Click(Find<TButton>(window, "Button2"));
  });
  agent.AnswerSave(job);
  AI_Cut();
  EXPECT_EQ(agent.PendingSteps(), 0);

  // 20 mm at the shop plotter's 100 steps per millimetre.
  const std::string text = JobText();
  // With no border the job's box starts at the square, so its coordinates run from 0 to 2000.
  EXPECT_NE(text.find("PD2000,0,2000,2000,0,2000,0,0;"), std::string::npos) << text;
}

TEST_F(CutTool, TheLanguageFileTranslatesTheWindowTheSummaryAndTheMessages) {
  root.Write("ini/LangR5.ini", "[ProgressCaptions40]\n000=Schneidedatei\n001=Pfade\n002=Schnittlänge\n"
                               "003=Leerweg\n004=Geschätzte Zeit\n005=Min.\n006=Sek.\n"
                               "007=Die Schneidedatei wurde nicht geschrieben\n"
                               "[TCutFm]\n" + TranslateForm::ConvertComponentName("Label2") + "=Schneidefolge\n");
  // The captions are read from the language file, so it has to be written before this call.
  TranslateForm::LoadCaptions();
  SelectSquare();
  agent.Then("TCutFm", [](TForm& window) {
    EXPECT_EQ(Find<TLabel>(window, "Label2").Caption(), "Schneidefolge");
    Click(Find<TButton>(window, "Button2"));
  });
  agent.AnswerSave(job);
  AI_Cut();
  EXPECT_EQ(agent.PendingSteps(), 0);
  // The four sides of 20 mm make 0.080 m. The square's corner is the job's origin, so there is no
  // travel.
  EXPECT_EQ(SummaryRows(), (std::vector<std::string>{"Schneidedatei|" + job, "Pfade|1", "Schnittlänge|0.080 m",
                                                     "Leerweg|0.000 m", "Geschätzte Zeit|0 Min. 0 Sek."}));

  // The folder is never created, so the file cannot be opened for writing.
  const std::string nowhere = (root.Root() / "missing" / "job.plt").string();
  agent.Then("TCutFm", [](TForm& window) { Click(Find<TButton>(window, "Button2")); });
  agent.AnswerSave(nowhere);
  // The message comes after the file name is answered, and its step is queued in that order.
  agent.Then("TDialogFm", [&nowhere](TForm& dialog) {
    const std::string message = Find<TLabel>(dialog, "Label1").Caption();
    // Only the start is compared: the translated text and the path. The reason that follows is
    // left open.
    EXPECT_TRUE(message.starts_with("Die Schneidedatei wurde nicht geschrieben: " + nowhere + ": ")) << message;
    Click(Find<TButton>(dialog, "Button1"));
  });
  AI_Cut();
  EXPECT_EQ(agent.PendingSteps(), 0);
}

}  // namespace
}  // namespace vexa::CutForm
