/*
 * Checks the export of a list view to a CSV file with semicolons. SaveListView asks for a file
 * name, completes it as CsvFileName does and writes the fields as CsvField does. A scripted agent
 * answers the dialogs, so answers must be queued before the call. The written files are compared
 * byte for byte, with the byte order mark and line ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "dialogs/VexaDialogs.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/ScriptedAgent.h"
#include "support/TempSettingsRoot.h"
#include "tools/cost/SaveListViewUnit.h"

namespace vexa::SaveListViewUnit {
namespace {

using namespace widgets;

constexpr const char* kBom = "\xEF\xBB\xBF";

std::string ReadAll(const std::filesystem::path& path) {
  // Binary mode keeps the line ends as they are on disk.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class SaveListViewTest : public ::testing::Test {
 protected:
  SaveListViewTest() {
    agent.SetUnstickPolicy([](TForm&) { return false; });
    for (const char* caption : {"№", "Name", "Sheet"}) list.Columns().Add()->SetCaption(caption);
  }
  // Runs before the members are destroyed, so the forms go while the agent still exists.
  ~SaveListViewTest() override { DestroyAllForms(); }

  TListItem* AddRow(const std::string& caption, std::vector<std::string> cells) {
    TListItem* row = list.Items().Add();
    row->SetCaption(caption);
    for (const std::string& cell : cells) row->SubItems().Add(cell);
    return row;
  }

  std::string Path(const std::string& name) const { return (root.Root() / name).string(); }

  testing::TempSettingsRoot root;
  TScriptedAgent agent;
  // Declared after the agent it refers to, and so destroyed before it.
  TUserAgentScope agentScope{agent};
  TListView list{nullptr};
};

// A semicolon, a quote or either line end character calls for quotes, and quotes inside are
// doubled. The comma does not separate fields here, so 0,55 stays plain.
TEST(CsvField, OnlyFieldsThatWouldBreakTheColumnsAreQuoted) {
  struct TCase {
    const char* field;
    const char* written;
  };
  const TCase cases[] = {
      {"", ""},
      {"12 | Banner", "12 | Banner"},
      {"0,55", "0,55"},
      {"a;b", "\"a;b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\rhere", "\"cr\rhere\""},
  };
  for (const TCase& c : cases) EXPECT_EQ(CsvField(c.field), c.written) << c.field;
}

// Only the end of the whole path counts: a folder named jobs.csv does not spare the file its
// extension. A different extension is kept and .csv added behind it.
TEST(CsvFileName, KeepsACsvExtensionInAnyCaseAndAppendsOneOtherwise) {
  EXPECT_EQ(CsvFileName("report.CSV"), "report.CSV");
  EXPECT_EQ(CsvFileName("report.csv"), "report.csv");
  EXPECT_EQ(CsvFileName("report.Csv"), "report.Csv");
  EXPECT_EQ(CsvFileName("report.txt"), "report.txt.csv");
  EXPECT_EQ(CsvFileName("report"), "report.csv");
  EXPECT_EQ(CsvFileName("c:\\jobs.csv\\report"), "c:\\jobs.csv\\report.csv");
  EXPECT_EQ(CsvFileName("/tmp/jobs.csv/report"), "/tmp/jobs.csv/report.csv");
}

TEST_F(SaveListViewTest, WritesHeaderAndRowsEachFieldEndedBySemicolon) {
  AddRow("1", {"---", "0.55"});
  // Missing cells are written as empty fields, so the row still has three semicolons, one for each
  // column.
  AddRow("2", {"---"});  // fewer sub-items than columns
  AddRow("", {});
  AddRow("", {"Common", "1.1"});
  agent.AnswerSave(Path("report"));
  SaveListView(list);
  EXPECT_EQ(agent.PendingSaveAnswers(), 0);
  EXPECT_EQ(ReadAll(root.Root() / "report.csv"),
            std::string(kBom) + "№;Name;Sheet;\r\n1;---;0.55;\r\n2;---;;\r\n;;;\r\n;Common;1.1;\r\n");
}

TEST_F(SaveListViewTest, QuotesFieldsThatHoldSeparatorsOrQuotes) {
  AddRow("1", {"Vinyl; matte", "say \"hi\""});
  agent.AnswerSave(Path("quoted.csv"));
  SaveListView(list);
  EXPECT_EQ(ReadAll(root.Root() / "quoted.csv"),
            std::string(kBom) + "№;Name;Sheet;\r\n1;\"Vinyl; matte\";\"say \"\"hi\"\"\";\r\n");
}

TEST_F(SaveListViewTest, TheDialogAsksForCsvAndItsNameIsKept) {
  AddRow("1", {});
  agent.AnswerSave(Path("report.CSV"));
  SaveListView(list);
  EXPECT_TRUE(std::filesystem::exists(root.Root() / "report.CSV"));
  agent.AnswerSave(Path("report.txt"));
  SaveListView(list);
  EXPECT_TRUE(std::filesystem::exists(root.Root() / "report.txt.csv"));
  EXPECT_FALSE(std::filesystem::exists(root.Root() / "report.txt"));
}

TEST_F(SaveListViewTest, ReplacesAnExistingFile) {
  // The old text is longer than the new, so a write that did not truncate the file would leave a
  // tail behind.
  root.Write("old.csv", "old contents that are longer than the new ones\r\n");
  AddRow("1", {"a", "b"});
  agent.AnswerSave(Path("old.csv"));
  SaveListView(list);
  EXPECT_EQ(ReadAll(root.Root() / "old.csv"), std::string(kBom) + "№;Name;Sheet;\r\n1;a;b;\r\n");
}

TEST_F(SaveListViewTest, CancelledDialogOrEmptyListWritesNothing) {
  AddRow("1", {});
  // No name stands for a cancelled dialog; this answer is used up, so the one pending at the end
  // is the second.
  agent.AnswerSave(std::nullopt);
  SaveListView(list);
  list.Items().Clear();
  agent.AnswerSave(Path("never"));
  SaveListView(list);
  EXPECT_EQ(agent.PendingSaveAnswers(), 1);  // an empty list does not even ask
  EXPECT_TRUE(root.Files().empty());
}

TEST_F(SaveListViewTest, AFileThatCannotBeWrittenIsReported) {
  // A plain file stands where the path needs a folder, so creating the report fails whatever
  // rights the user has.
  root.Write("plain", "a file, not a folder");
  AddRow("1", {});
  agent.AnswerSave(Path("plain/report"));
  std::string message;
  // Queued beforehand because the message opens while SaveListView is still running.
  agent.Then("TDialogFm", [&](TForm& dialog) {
    message = Find<TLabel>(dialog, "Label1").Caption();
    Click(Find<TButton>(dialog, "Button1"));
  });
  SaveListView(list);
  EXPECT_EQ(message, "Cannot create file \"" + Path("plain/report.csv") + "\": Not a directory.");
  EXPECT_EQ(ReadAll(root.Root() / "plain"), "a file, not a folder");
}

}  // namespace
}  // namespace vexa::SaveListViewUnit
