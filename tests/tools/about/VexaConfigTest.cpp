/*
 * Checks the about window's design values, contact lines, version text, buttons and translated
 * captions. The plain cases build the form directly and read it. The others go through AI_eConf,
 * which returns once the window is closed, so their clicks and key presses are queued on the
 * scripted agent before the call. Files that the window reads are written into the temporary
 * settings folder before the window under test is created.
 */
#include "tools/about/VexaConfig.h"

#include "dialogs/VexaDialogs.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/ScriptedAgent.h"
#include "support/TempSettingsRoot.h"
#include "tools/about/Deployment.h"
#include "tools/about/ElfImage.h"
#include "tools/about/LibraryFile.h"
#include "ui/TranslateForm.h"

#include <gtest/gtest.h>

#include <string>

namespace vexa::VexaConfig {
namespace {

using namespace widgets;

// Members are built before the constructor body runs, so the temporary settings root and the agent
// are in place when the captions are loaded.
class AboutWindow : public ::testing::Test {
 protected:
  AboutWindow() {
    TranslateForm::LoadCaptions();
    // Only the scripted steps act: a window they leave open fails the case.
    agent.SetUnstickPolicy([](TForm&) { return false; });
  }
  // This body runs before the members are destroyed, so the forms go while the agent and the
  // settings root still exist.
  ~AboutWindow() override { DestroyAllForms(); }

  testing::TempSettingsRoot root;
  TScriptedAgent agent;
  // Refers to agent and so must stay declared after it: it is then built later and destroyed
  // earlier.
  TUserAgentScope agentScope{agent};
};

TEST_F(AboutWindow, IsDesignedAsAToolWindowOnTop) {
  TConfFm window(nullptr);
  EXPECT_EQ(window.Caption(), "Vexa");
  EXPECT_EQ(window.ClientWidth(), 411);
  EXPECT_EQ(window.ClientHeight(), 472 + 1);
  EXPECT_EQ(window.BorderStyle(), bsSingle);
  EXPECT_EQ(window.BorderIcons(), TBorderIcons{biSystemMenu});
  EXPECT_EQ(window.Position(), poScreenCenter);
  EXPECT_EQ(window.FormStyle(), fsStayOnTop);
  EXPECT_EQ(window.Font().Name, "Tahoma");
  EXPECT_EQ(window.Font().Size, 8);
  EXPECT_TRUE(window.KeyPreview());
  // Masked to a single bit, so other extended styles may be set as well.
  EXPECT_EQ(window.ExStyle() & WS_EX_TOOLWINDOW, WS_EX_TOOLWINDOW);

  EXPECT_TRUE(window.Image1->Visible());
  EXPECT_EQ(window.Image1->BoundsRect(), (TRect{6, 6, 406, 156}));
  // The picture has the size of its control, 406 - 6 = 400 by 156 - 6 = 150.
  EXPECT_EQ(window.Image1->Picture().Width(), 400);
  EXPECT_EQ(window.Image1->Picture().Height(), 150);
  EXPECT_EQ(window.Label1->BoundsRect(), (TRect{6, 161, 405, 234}));
  EXPECT_EQ(window.Label1->Alignment(), taCenter);
  EXPECT_TRUE(window.Label1->WordWrap());
  EXPECT_EQ(window.eaRegLB->BoundsRect(), (TRect{6, 355, 405, 434}));
  EXPECT_EQ(window.HelpButton->Caption(), "Help");
  EXPECT_EQ(window.UpdatesButton->Caption(), "Check updates");
  EXPECT_EQ(window.UpdatesButton->Width(), 150);
  EXPECT_EQ(window.Button1->Caption(), "OK");
  EXPECT_EQ(window.Button1->ModalResult(), mrOk);
  EXPECT_LT(window.HelpButton->Left(), window.UpdatesButton->Left());
  EXPECT_GT(window.Button1->Left(), window.UpdatesButton->Left() + window.UpdatesButton->Width());
}

TEST_F(AboutWindow, ListsTheContactLinesWithTabs) {
  TConfFm window(nullptr);
  EXPECT_EQ(window.eaRegLB->TabWidth(), 80);
  const std::vector<std::string> lines = window.eaRegLB->Items().All();
  ASSERT_EQ(lines, ContactLines());
  // Keeps lines[0] valid and makes sure that the loop below checks at least one line.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("Developer\t", 0), 0u);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i][0], '\t') << lines[i];
    // The search starts behind the leading tab, so a second tab is required.
    EXPECT_NE(lines[i].find('\t', 1), std::string::npos) << lines[i];
  }
}

TEST_F(AboutWindow, TheVersionLineShowsTheLibraryFilesVersion) {
  // Linked into this program there is no library file: only a file of the library's
  // name in the settings folder has a version to show.
  ASSERT_EQ(LibraryFileName(), "VexaAICS6_Starter.so");
  {
    // The inner scope destroys this window before the library file is written; the second window
    // is built afterwards and shows the new version.
    TConfFm window(nullptr);
    EXPECT_EQ(window.Label1->Caption(), ProductLine() + "\r\rversion: -1.-1.-1.-1");
  }
  root.Write("VexaAICS6_Starter.so", testing::LibraryWithVersion(1, 0, 0, 0));
  TConfFm window(nullptr);
  EXPECT_EQ(window.Label1->Caption(), ProductLine() + "\r\rversion: 1.0.0.0");
  EXPECT_EQ(ProductLine().rfind("Vexa\u2122 ", 0), 0u);
}

TEST_F(AboutWindow, OpensModallyAndClosesWithOK) {
  agent.Then("TConfFm", [](TForm& window) {
    EXPECT_EQ(ConfFm, &window);
    Click(Find<TButton>(window, "Button1"));
  });
  AI_eConf();
  // Without this check a step that never ran would pass, because its expectations would be skipped
  // silently.
  EXPECT_EQ(agent.PendingSteps(), 0);
  EXPECT_EQ(ConfFm, nullptr);
  EXPECT_EQ(Screen().FormCount(), 0);
}

TEST_F(AboutWindow, EscapeClosesItAlsoWhileAButtonHasTheFocus) {
  for (const char* focused : {"HelpButton", "UpdatesButton", "Button1", "eaRegLB"}) {
    // Capturing focused by reference works because AI_eConf runs the step within the same turn of
    // the loop.
    agent.Then("TConfFm", [&](TForm& window) {
      Focus(Find<TWinControl>(window, focused));
      PressKey(window, 27);
    });
    AI_eConf();
    EXPECT_EQ(agent.PendingSteps(), 0) << focused;
    EXPECT_EQ(Screen().FormCount(), 0) << focused;
  }
}

TEST_F(AboutWindow, HelpShowsTheAddressAndReturnsToTheWindow) {
  bool backInAbout = false;
  agent.Then("TConfFm", [&](TForm& window) {
    // This click returns after the help dialog is closed: the TDialogFm step queued below runs
    // inside it, so the next line sees the state after the dialog.
    Click(Find<TButton>(window, "HelpButton"));
    backInAbout = window.Visible() && VexaDialogs::DialogFm == nullptr;
    Click(Find<TButton>(window, "UpdatesButton"));  // does nothing
    EXPECT_TRUE(window.Visible());
    Click(Find<TButton>(window, "Button1"));
  });
  agent.Then("TDialogFm", [](TForm& dialog) {
    EXPECT_EQ(Find<TLabel>(dialog, "Label1").Caption(), HelpAddress());
    Click(Find<TButton>(dialog, "Button1"));
  });
  AI_eConf();
  EXPECT_TRUE(backInAbout);
  ASSERT_EQ(agent.ShownWindows().size(), 2u);
  EXPECT_EQ(agent.ShownWindows()[1].ClassName, "TDialogFm");
}

TEST_F(AboutWindow, CaptionsFollowTheLanguageFile) {
  using TranslateForm::ConvertComponentName;
  // The section is named after the form class and key -1 is the window's caption. UpdatesButton is
  // left out on purpose to show that an untranslated control keeps its own caption.
  root.Write("ini/LangR5.ini", "[TConfFm]\n-1=О программе\n" + ConvertComponentName("HelpButton") + "=Справка\n" +
                                   ConvertComponentName("Button1") + "=Готово\n");
  agent.Then("TConfFm", [](TForm& window) {
    EXPECT_EQ(window.Caption(), "О программе");
    EXPECT_EQ(Find<TButton>(window, "HelpButton").Caption(), "Справка");
    EXPECT_EQ(Find<TButton>(window, "UpdatesButton").Caption(), "Check updates");
    EXPECT_EQ(Find<TButton>(window, "Button1").Caption(), "Готово");
    Click(Find<TButton>(window, "Button1"));
  });
  AI_eConf();
  EXPECT_EQ(agent.PendingSteps(), 0);
}

}  // namespace
}  // namespace vexa::VexaConfig
