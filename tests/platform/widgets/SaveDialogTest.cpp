/*
 * Tests how a save dialog completes a typed name and how it gets its answer without a real window.
 * A scripted agent, installed for a scope, supplies queued answers in order, and a dialog without
 * one counts as cancelled.
 */
#include "WidgetsTestSupport.h"

namespace vexa::widgets::testing {
namespace {

using SaveDialogTest = WidgetsTest;

TEST_F(SaveDialogTest, TheDefaultExtensionCompletesANameWithout) {
  struct Case {
    const char* typed;
    const char* expected;
  };
  // Only a dot in the last path component counts as an extension, with either kind of slash as
  // separator, so the dots in out.dir and v.1 do not stop the completion.
  const Case cases[] = {
      {"report", "report.csv"},
      {"report.CSV", "report.CSV"},
      {"report.txt", "report.txt"},
      {"c:\\out.dir\\report", "c:\\out.dir\\report.csv"},
      {"/tmp/v.1/report", "/tmp/v.1/report.csv"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithDefaultExtension(c.typed, "csv"), c.expected) << c.typed;
  EXPECT_EQ(WithDefaultExtension("report", ""), "report");
}

TEST_F(SaveDialogTest, ExecuteTakesTheAgentsAnswer) {
  TSaveDialog dialog(nullptr);
  dialog.SetDefaultExt("csv");
  dialog.SetFilter("CSV (*.csv)|*.csv");
  TScriptedAgent agent;
  // Three answers serve four calls: the last finds the queue empty and is treated as a cancel.
  agent.AnswerSave("report").AnswerSave(std::nullopt).AnswerSave("");
  TUserAgentScope scope(agent);
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.FileName(), "report.csv");
  EXPECT_FALSE(dialog.Execute());  // cancelled
  EXPECT_FALSE(dialog.Execute());  // an empty name
  EXPECT_FALSE(dialog.Execute());  // no answers left
  // Failed calls leave the name from the last accepted one in place.
  EXPECT_EQ(dialog.FileName(), "report.csv");
  EXPECT_EQ(agent.PendingSaveAnswers(), 0);
}

TEST_F(SaveDialogTest, WithoutAnAgentTheDialogIsCancelled) {
  TSaveDialog dialog(nullptr);
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(dialog.FileName(), "");
  EXPECT_TRUE(dialog.Options().Contains(ofHideReadOnly));
  EXPECT_FALSE(dialog.Options().Contains(ofOverwritePrompt));
}

}  // namespace
}  // namespace vexa::widgets::testing
