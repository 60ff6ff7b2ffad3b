/*
 * Runs the library's load and unload steps in process and checks what each leaves in global state:
 * the caption tables, the host connection and the open windows. Each test works under a temporary
 * settings root, where a language file may be written before a load to change the captions.
 * Loading fills the tables and unloading empties them, so a later load reads the file anew and
 * connects to the host afresh.
 */
#include "entry/LibraryLifecycle.h"

#include "host/ClassRegistry.h"
#include "host/IllustratorTLB.h"
#include "host/document/Application.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Screen.h"
#include "support/TempSettingsRoot.h"
#include "ui/TranslateForm.h"

#include <gtest/gtest.h>

namespace vexa::LibraryLifecycle {
namespace {

class LibraryLifecycle : public ::testing::Test {
 protected:
  // Unloads even after a failed assertion, so no global state reaches the next test. Tests that
  // have already unloaded rely on a second unload doing nothing.
  void TearDown() override { LibraryUnload(); }
  testing::TempSettingsRoot root;
};

TEST_F(LibraryLifecycle, LoadFillsTheCaptionTableAndUnloadReleasesIt) {
  // Key 001 lands at index 1 of ErrorStrAI. Index 0 has no key here and keeps its built-in text,
  // so a partial language file is enough.
  root.Write("ini/LangR5.ini", "[Errors]\n001=Bitte Objekte wählen!\n");
  LibraryLoad();
  EXPECT_TRUE(LibraryLoaded());
  EXPECT_EQ(TranslateForm::ErrorStrAI[1], "Bitte Objekte wählen!");
  EXPECT_EQ(TranslateForm::ErrorStrAI[0], "Create document!");
  LibraryUnload();
  EXPECT_FALSE(LibraryLoaded());
  EXPECT_EQ(TranslateForm::ErrorStrAI[1], "");
  EXPECT_TRUE(TranslateForm::ProcCapAI[9].empty());
}

TEST_F(LibraryLifecycle, LanguageFileIsReadAtLoadOnly) {
  LibraryLoad();
  // Written after the load, so the built-in text must stay until the next unload and load.
  root.Write("ini/LangR5.ini", "[Errors]\n001=later\n");
  EXPECT_EQ(TranslateForm::ErrorStrAI[1], "Select objects!");
  LibraryUnload();
  LibraryLoad();
  EXPECT_EQ(TranslateForm::ErrorStrAI[1], "later");
}

TEST_F(LibraryLifecycle, LoadingAndUnloadingWritesNoFile) {
  LibraryLoad();
  LibraryUnload();
  EXPECT_TRUE(root.Files().empty());
}

TEST_F(LibraryLifecycle, UnloadReleasesTheHostConnection) {
  auto application = std::make_shared<document::TApplication>();
  document::RegisterHostClasses(application);
  LibraryLoad();
  EXPECT_FALSE(IllustratorTLB::aiIsCreated);
  EXPECT_TRUE(IllustratorTLB::CreateAI().aiCreated);
  LibraryUnload();
  EXPECT_EQ(IllustratorTLB::ai, nullptr);
  LibraryLoad();
  EXPECT_FALSE(IllustratorTLB::aiIsCreated);  // the next run connects anew
  // Drops the factories registered above, which hold `application`.
  ClassRegistry::Clear();
}

TEST_F(LibraryLifecycle, UnloadFreesWindowsLeftOpen) {
  LibraryLoad();
  // The test never deletes these forms: the unload step has to free them, and FormCount counts
  // shown and hidden ones alike.
  auto* floating = new widgets::TForm(nullptr);
  floating->Show();
  new widgets::TForm(nullptr);  // created, never shown
  ASSERT_EQ(widgets::Screen().FormCount(), 2);
  LibraryUnload();
  EXPECT_EQ(widgets::Screen().FormCount(), 0);
}

TEST_F(LibraryLifecycle, RepeatedStepsAreHarmless) {
  LibraryUnload();
  LibraryLoad();
  LibraryLoad();
  EXPECT_EQ(TranslateForm::ButtonCapAI[2], "OK");
  LibraryUnload();
  LibraryUnload();
  EXPECT_FALSE(LibraryLoaded());
}

}  // namespace
}  // namespace vexa::LibraryLifecycle
