/*
 * Checks how an edited price list is saved into an INI file that may have changed since the window
 * read it. MergedPriceText takes the text on disk now, the rows as opened and the rows as edited;
 * the origin index in an edited row ties it to its opened row, which separates this window's
 * changes from another's. The fixture then runs SavePriceFile on a real file with kills and
 * failing file steps in between. The last tests cover reading the file and the names a user may
 * type.
 */
#include "tools/cost/PriceFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/Files.h"
#include "platform/ini/IniFile.h"
#include "platform/ini/IniLines.h"
#include "support/FileFaults.h"
#include "support/TempSettingsRoot.h"

namespace vexa::PriceFile {
namespace {

namespace fs = std::filesystem;
using Rows = std::vector<TPriceRow>;

// The entries as a window reads them: each its own origin.
Rows Opened(const std::vector<std::pair<std::string, std::string>>& entries) {
  Rows rows;
  // The size is read before the row is added, so the first entry gets origin 0, the second 1, and
  // so on.
  for (const auto& [name, cost] : entries) rows.push_back(TPriceRow{name, cost, static_cast<int>(rows.size())});
  return rows;
}

std::string Merged(const std::string& now, const Rows& opened, const Rows& edited) {
  return MergedPriceText(ini::ParseIni(now), opened, edited);
}

// The window read this file; the cases below are what it did and what is on disk by now.
const std::string kRead = "; shop prices\n[Banner]\nSupplier=ACME\nCost=0.012\n\n[Film]\n; glossy\nCost=0.02\n[Mesh]\nCost=0.03\n";
const Rows kOpened = Opened({{"Banner", "0.012"}, {"Film", "0.02"}, {"Mesh", "0.03"}});

// The number in an edited row is the index of the opened row it came from, or -1 for a row the
// window added. {"Banner 510", "0.012", 0} is therefore a rename of Banner, not a removal plus an
// addition, and the section keeps its Supplier line. An opened row that no edited row points to
// was removed, as Film is in the third case.
TEST(MergedPriceText, MakesTheWindowsChangesAndKeepsEverythingElse) {
  const struct {
    const char* what;
    Rows edited;
    std::string expected;
  } cases[] = {
      {"re-priced: the Cost line only",
       {{"Banner", "0.015", 0}, {"Film", "0.02", 1}, {"Mesh", "0.03", 2}},
       "; shop prices\n[Banner]\nSupplier=ACME\nCost=0.015\n\n[Film]\n; glossy\nCost=0.02\n[Mesh]\nCost=0.03\n"},
      {"renamed: the header only",
       {{"Banner 510", "0.012", 0}, {"Film", "0.02", 1}, {"Mesh", "0.03", 2}},
       "; shop prices\n[Banner 510]\nSupplier=ACME\nCost=0.012\n\n[Film]\n; glossy\nCost=0.02\n[Mesh]\nCost=0.03\n"},
      {"removed: the whole section with its comments",
       {{"Banner", "0.012", 0}, {"Mesh", "0.03", 2}},
       "; shop prices\n[Banner]\nSupplier=ACME\nCost=0.012\n\n[Mesh]\nCost=0.03\n"},
      {"moved: each section with its own lines",
       {{"Mesh", "0.03", 2}, {"Banner", "0.012", 0}, {"Film", "0.02", 1}},
       "; shop prices\n[Mesh]\nCost=0.03\n[Banner]\nSupplier=ACME\nCost=0.012\n\n[Film]\n; glossy\nCost=0.02\n"},
      {"added: a new section where the window has it",
       {{"Banner", "0.012", 0}, {"Vinyl", "0.015", -1}, {"Film", "0.02", 1}, {"Mesh", "0.03", 2}},
       "; shop prices\n[Banner]\nSupplier=ACME\nCost=0.012\n\n[Vinyl]\nCost=0.015\n[Film]\n; glossy\nCost=0.02\n"
       "[Mesh]\nCost=0.03\n"},
      {"names equal without case: one section, the later price",
       {{"Banner", "0.012", 0}, {"Film", "0.02", 1}, {"Mesh", "0.03", 2}, {"BANNER", "0.5", -1}},
       "; shop prices\n[Banner]\nSupplier=ACME\nCost=0.5\n\n[Film]\n; glossy\nCost=0.02\n[Mesh]\nCost=0.03\n"},
      {"everything removed: only the lines before the first section",
       {},
       "; shop prices\n"},
  };
  // The text on disk is still the one that was read, so the differences in the result come from
  // the edited rows alone.
  for (const auto& c : cases) EXPECT_EQ(Merged(kRead, kOpened, c.edited), c.expected) << c.what;
}

// A price counts as this window's change only if it differs from the opened row: Banner, opened at
// 1 and still 1, takes the 7 from disk, while Film, edited from 2 to 3, overwrites the 2 on disk.
// A section whose name was not among the opened rows came from the other window and stays, unless
// this window added the same name; then this window's section replaces it whole, and its Supplier
// line goes too.
TEST(MergedPriceText, KeepsWhatAnotherWindowSavedMeanwhile) {
  const struct {
    const char* what;
    std::string now;
    Rows edited;
    std::string expected;
  } cases[] = {
      {"both added one: both stay, theirs behind the section it followed",
       "[Banner]\nCost=1\n[Theirs]\nCost=9\n[Film]\nCost=2\n",
       {{"Banner", "1", 0}, {"Film", "2", 1}, {"Ours", "3", -1}},
       "[Banner]\nCost=1\n[Theirs]\nCost=9\n[Film]\nCost=2\n[Ours]\nCost=3\n"},
      {"theirs followed a section this window removed: behind the one before",
       "[Banner]\nCost=1\n[Film]\nCost=2\n[Theirs]\nCost=9\n",
       {{"Banner", "1", 0}},
       "[Banner]\nCost=1\n[Theirs]\nCost=9\n"},
      {"theirs came first: it stays first",
       "[Theirs]\nCost=9\n[Banner]\nCost=1\n[Film]\nCost=2\n",
       {{"Film", "2", 1}, {"Banner", "1", 0}},
       "[Theirs]\nCost=9\n[Film]\nCost=2\n[Banner]\nCost=1\n"},
      {"they re-priced one this window did not change: their price",
       "[Banner]\nCost=7\n[Film]\nCost=2\n",
       {{"Banner", "1", 0}, {"Film", "3", 1}},
       "[Banner]\nCost=7\n[Film]\nCost=3\n"},
      {"both re-priced the same one: the later save's price",
       "[Banner]\nCost=7\n[Film]\nCost=2\n",
       {{"Banner", "8", 0}, {"Film", "2", 1}},
       "[Banner]\nCost=8\n[Film]\nCost=2\n"},
      {"they renamed one, this window re-priced it: not found by its old name, it comes back beside theirs",
       "[Banner 510]\nCost=1\n[Film]\nCost=2\n",
       {{"Banner", "5", 0}, {"Film", "2", 1}},
       "[Banner 510]\nCost=1\n[Banner]\nCost=5\n[Film]\nCost=2\n"},
      {"they removed one this window kept as it was: it stays removed",
       "[Film]\nCost=2\n",
       {{"Banner", "1", 0}, {"Film", "2", 1}, {"Ours", "3", -1}},
       "[Film]\nCost=2\n[Ours]\nCost=3\n"},
      {"they added a name this window added too: one section, this window's price",
       "[Banner]\nCost=1\n[Film]\nCost=2\n[vinyl]\nSupplier=Other\nCost=9\n",
       {{"Banner", "1", 0}, {"Film", "2", 1}, {"Vinyl", "3", -1}},
       "[Banner]\nCost=1\n[Film]\nCost=2\n[Vinyl]\nCost=3\n"},
  };
  // The common starting point of both windows: where a case's text on disk departs from these
  // rows, the other window did it.
  const Rows opened = Opened({{"Banner", "1"}, {"Film", "2"}});
  for (const auto& c : cases) EXPECT_EQ(Merged(c.now, opened, c.edited), c.expected) << c.what;
}

TEST(MergedPriceText, CommentsRightAboveASectionGoWithIt) {
  // The first comment stands right above [A] yet stays at the top, because lines before the first
  // section belong to the file. The blank line stays with A and ends its section; the two comment
  // lines after it belong to B.
  const std::string now = "; the file's own note\n[A]\nCost=1\n\n; about B\n; and more\n[B]\nCost=2\n; inside B\n";
  const Rows opened = Opened({{"A", "1"}, {"B", "2"}});
  EXPECT_EQ(Merged(now, opened, {{"B", "2", 1}, {"A", "1", 0}}),
            "; the file's own note\n; about B\n; and more\n[B]\nCost=2\n; inside B\n[A]\nCost=1\n\n");
  // Removing B takes the two comment lines above its header along, but not the blank line before
  // them.
  EXPECT_EQ(Merged(now, opened, {{"A", "1", 0}}), "; the file's own note\n[A]\nCost=1\n\n");
}

TEST(MergedPriceText, KeepsTheFilesByteOrderMarkAndLineEnds) {
  // The byte order mark directly precedes [A] here, but it must stay at the start of the file when
  // B moves to the front.
  const std::string now = "\xEF\xBB\xBF[A]\r\nCost=1\r\n[B]\r\nCost=3";
  const Rows opened = Opened({{"A", "1"}, {"B", "3"}});
  // The last line, which has no line end, moves up and gets one; new lines get the file's.
  EXPECT_EQ(Merged(now, opened, {{"B", "3", 1}, {"A", "1", 0}, {"C", "4", -1}}),
            "\xEF\xBB\xBF[B]\r\nCost=3\r\n[A]\r\nCost=1\r\n[C]\r\nCost=4\r\n");
}

TEST(MergedPriceText, EntriesOfEqualNamesAreTheSectionsOfThatNameInTurn) {
  // The file holds two sections that read as one name; the window shows both.
  const std::string now = "[Vinyl]\nCost=1\nSupplier=ACME\n[VINYL]\nCost=1\nSupplier=Other\n[Film]\nCost=2\n";
  // Without case the first two names are the same, so a name alone cannot pick a section. Rows 0
  // and 1 stand for the first and second section of that name, which is why the row with origin 1
  // brings Supplier=Other along when it becomes Cast.
  const Rows opened = Opened({{"Vinyl", "1"}, {"VINYL", "1"}, {"Film", "2"}});
  EXPECT_EQ(Merged(now, opened, {{"Film", "2", 2}, {"Cast", "1", 1}, {"Vinyl", "1", 0}}),
            "[Film]\nCost=2\n[Cast]\nCost=1\nSupplier=Other\n[Vinyl]\nCost=1\nSupplier=ACME\n")
      << "the second entry of the name was renamed, with the second section's lines";
}

// Supplies a file of 300 entries together with the rows and the text that a save should leave
// after one rename. The old and new texts differ in a single header, so a partly written file
// matches neither.
class PriceFileSave : public ::testing::Test {
 protected:
  // SavePriceFile gets this drive path, while Folder() and Text() look at the same file under the
  // temporary root.
  static constexpr const char* kFileName = "c:\\Vexa\\ini\\AI\\Cost\\Sheet.ini";

  PriceFileSave() {
    for (int i = 1; i <= 300; ++i) {
      const std::string name = "Item " + std::to_string(i);
      oldText += "[" + name + "]\nCost=" + std::to_string(i) + "\n";
      // Names count from 1 and origins from 0, hence i - 1.
      opened.push_back(TPriceRow{name, std::to_string(i), i - 1});
    }
    // The renaming of one entry that the measurements of lost entries were made with.
    edited = opened;
    // Index 149 holds Item 150, and its origin stays 149, so the save sees a rename.
    edited[149].Name = "Item 150 renamed";
    newText = oldText;
    // 10 is the length of "[Item 150]" with both brackets.
    newText.replace(newText.find("[Item 150]"), 10, "[Item 150 renamed]");
    root.Write("ini/AI/Cost/Sheet.ini", oldText);
  }

  fs::path Folder() const { return root.Root() / "ini/AI/Cost"; }
  std::string Text() const {
    std::string text;
    // A file that cannot be read gives a marker that equals neither list, so a lost file fails the
    // comparisons.
    return files::ReadFile(Folder() / "Sheet.ini", text) ? text : "<missing>";
  }

  testing::TempSettingsRoot root;
  std::string oldText;
  std::string newText;
  Rows opened;
  Rows edited;
};

// Each round lets the save die one step later than the round before, until it gets through to its
// end without reaching the chosen step.
TEST_F(PriceFileSave, AKillBetweenAnyTwoFileStepsLeavesTheOldOrTheNewList) {
  int step = 1;
  for (;; ++step) {
    // An earlier round may have died after the new list was in place, so the old one is put back
    // first.
    root.Write("ini/AI/Cost/Sheet.ini", oldText);
    const testing::TForkedEnd end = testing::RunDyingBeforeStep(step, [&] { SavePriceFile(kFileName, opened, edited); });
    const std::string text = Text();
    EXPECT_TRUE(text == oldText || text == newText) << "killed before step " << step << ":\n" << text.substr(0, 200);
    if (end == testing::TForkedEnd::Finished) {
      EXPECT_EQ(text, newText);
      break;
    }
    ASSERT_EQ(end, testing::TForkedEnd::DiedAtTheStep) << "step " << step;
    ASSERT_LT(step, 100) << "the save never finishes";
  }
  // Without this floor the test would pass if no step were ever intercepted: the first run would
  // finish and show the new list.
  EXPECT_GE(step, 9) << "lock, read, create, write, sync, close, rename, sync, unlock";
}

TEST_F(PriceFileSave, AFullDiskLeavesTheOldListAndSaysSo) {
  for (files::TFileStep step : {files::TFileStep::Create, files::TFileStep::Write, files::TFileStep::Sync,
                                files::TFileStep::Close, files::TFileStep::Rename}) {
    // Lives for one pass of the loop, so each pass has a single failing step.
    const testing::TFailingStep full(step, ENOSPC);
    try {
      SavePriceFile(kFileName, opened, edited);
      ADD_FAILURE() << "no error at step " << static_cast<int>(step);
    } catch (const ini::EIniFileException& error) {
      // The message must name the price file itself, whichever step failed, and not a temporary
      // file.
      EXPECT_EQ(error.what(), "Unable to write to " + (Folder() / "Sheet.ini").string() + ": No space left on device");
    }
    EXPECT_EQ(Text(), oldText);
    EXPECT_EQ(root.Files(), std::vector<std::string>{"ini/AI/Cost/Sheet.ini"}) << "no temporary or lock file";
  }
}

TEST_F(PriceFileSave, NoChangeWritesNothing) {
  struct stat before {};
  ASSERT_EQ(::stat((Folder() / "Sheet.ini").c_str(), &before), 0);
  // Any step would fail: there must be none.
  const testing::TFailingStep nothing(files::TFileStep::OpenLock, EACCES);
  // The same rows are passed as opened and edited, which makes the merged text equal to the text
  // on disk.
  EXPECT_NO_THROW(SavePriceFile(kFileName, opened, opened));
  struct stat after {};
  ASSERT_EQ(::stat((Folder() / "Sheet.ini").c_str(), &after), 0);
  // An equal inode shows that the file was not replaced by an identical copy, which comparing the
  // text could not tell.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(Text(), oldText);
}

TEST(PriceFile, ReadsSectionsInFileOrderWithTheirCost) {
  testing::TempSettingsRoot root;
  // A Cost that is not a number and a missing Cost both read as 0, and the item stays in the list.
  root.Write("ini/AI/Cost/Cut.ini", "[Plotter]\nCost=0.005\n[Broken]\nCost=x\n[NoCost]\nSupplier=ACME\n");
  const std::vector<CostVars::TPriceItem> items = ReadPriceFile("c:\\Vexa\\ini\\AI\\Cost\\Cut.ini");
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].Name, "Plotter");
  EXPECT_EQ(items[0].Cost, 0.005);
  EXPECT_EQ(items[1].Cost, 0);
  EXPECT_EQ(items[2].Name, "NoCost");
  EXPECT_EQ(items[2].Cost, 0);
  // A missing file gives an empty list, not an exception.
  EXPECT_TRUE(ReadPriceFile("c:\\Vexa\\ini\\AI\\Cost\\Missing.ini").empty());
}

// An empty result means the name cannot be used. Outer blanks are trimmed first, so a name of
// blanks alone is refused. A closing bracket would end the section header early and a line break
// would split it; an opening bracket is kept as typed.
TEST(PriceFile, UsableNames) {
  const struct {
    const char* typed;
    const char* usable;
  } cases[] = {
      {"Vinyl", "Vinyl"}, {"  Padded\t", "Padded"}, {"", ""},          {"   ", ""},
      {"A]B", ""},        {"Vinyl [3M]", ""},       {"Two\nlines", ""}, {"[Banner", "[Banner"},
  };
  for (const auto& c : cases) EXPECT_EQ(UsableName(c.typed), c.usable) << c.typed;
}

}  // namespace
}  // namespace vexa::PriceFile
