// Files that users keep for years, as `vexa` runs save them: price lists edited by two
// processes at once, and runs whose files could not be written.
#include "VexaProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace vexa::testing {
namespace {

// The viewBox has the numbers of the size in millimetres, so one drawing unit is one millimetre
// and the rectangle is 40 by 30 mm.
const std::string kDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100mm" height="50mm" viewBox="0 0 100 50">
  <rect id="R" x="10" y="10" width="40" height="30"/>
</svg>
)";

// Entries that no run touches: none of them may go.
const std::string kSheets =
    "; negotiated prices\n[Banner]\nSupplier=ACME\nCost=0.012\n[Film]\nCost=0.02\n[Mesh]\nCost=0.03\n[Cast]\nCost=0.04\n";

// Each test gets its own folder. `folder` has to stay the first member, because the initializers
// of `drawing` and `sheetFile` use it.
class SavedFilesEndToEnd : public ::testing::Test {
 protected:
  TVexaFolder folder;
  std::string drawing = folder.Write("drawing.svg", kDrawing);
  std::filesystem::path sheetFile = folder.Root() / "ini/AI/Cost/Sheet.ini";

  // The cost settings window opened from the report, one material entry added, confirmed.
  TProgramRun AddMaterial(const std::string& name) const {
    // The actions run in the order given, so the clicks have to come before the fields they make
    // reachable. The result goes back unchecked, which lets two threads call this and leaves the
    // assertions to the test's own thread.
    return folder.Vexa({"cost", drawing, "--decimal", ".", "--click", "qwe1", "--click", "ToolButton4", "--set",
                        "Edit1=" + name, "--set", "Edit2=15"});
  }
};

TEST_F(SavedFilesEndToEnd, TwoProcessesAddingAPriceAtOnceKeepBoth) {
  folder.Write("root/ini/AI/Cost/Sheet.ini", kSheets);
  std::string expected = kSheets;
  for (int round = 0; round < 50; ++round) {
    const std::string first = "First " + std::to_string(round);
    const std::string second = "Second " + std::to_string(round);
    TProgramRun firstRun;
    TProgramRun secondRun;
    // `secondRun` belongs to the other thread until the join; reading it earlier would be a data
    // race.
    std::thread other([&] { secondRun = AddMaterial(second); });
    firstRun = AddMaterial(first);
    other.join();
    ASSERT_EQ(firstRun.ExitStatus, 0) << firstRun.Err;
    ASSERT_EQ(secondRun.ExitStatus, 0) << secondRun.Err;
    const std::string text = TVexaFolder::Read(sheetFile);
    // Both names must be there after each round. An assertion stops at the first round that lost
    // one, before later rounds add to the file.
    for (const std::string& name : {first, second}) {
      ASSERT_NE(text.find("[" + name + "]\nCost=15\n"), std::string::npos) << "round " << round << ":\n" << text;
    }
  }
  const std::string text = TVexaFolder::Read(sheetFile);
  // Finding the text at position 0 means the comment line and the four old entries still open the
  // file, byte for byte.
  EXPECT_EQ(text.rfind(kSheets, 0), 0u) << text;
  int sections = 0;
  // No name contains a bracket, so each one counted opens a section: 4 old ones and 50 rounds of 2
  // new ones make 104. A lost or doubled entry changes the sum.
  for (char c : text) sections += c == '[' ? 1 : 0;
  EXPECT_EQ(sections, 4 + 100);
  EXPECT_FALSE(std::filesystem::exists(folder.Root() / "ini/AI/Cost/Sheet.ini.lock"));
}

TEST_F(SavedFilesEndToEnd, AFileTheRunMeantToWriteAndCouldNotFailsTheRun) {
  folder.Write("root/ini/AI/Cost/Sheet.ini", kSheets);
  const std::filesystem::path settings = folder.Root() / "ini/AI/Align/Config.ini";
  // Opening a folder for writing fails even for a superuser, whom file permissions would not stop.
  std::filesystem::create_directories(settings);  // a folder where the settings file belongs
  // The report fails differently: nothing creates the folder `missing`. Each failure is expected
  // twice on standard error, as the message shown during the run and as a "not written" line.
  const struct {
    const char* what;
    std::vector<std::string> arguments;
    std::string message;
    std::string notWritten;
  } cases[] = {
      {"the report as CSV",
       {"cost", drawing, "--click", "qwer1", "--save-as", folder.File("missing/report.csv")},
       "message: Cannot create file \"" + folder.File("missing/report.csv") + "\": No such file or directory.\n",
       "vexa: not written: " + folder.File("missing/report.csv") + ": No such file or directory\n"},
      {"the settings of a window",
       {"align", drawing, "--key", "esc"},
       "message: Unable to write to " + settings.string() + ": Is a directory\n",
       "vexa: not written: " + settings.string() + ": Is a directory\n"},
  };
  for (const auto& c : cases) {
    const TProgramRun run = folder.Vexa(c.arguments);
    EXPECT_EQ(run.ExitStatus, 1) << c.what << "\n" << run.Err;
    EXPECT_NE(run.Err.find(c.message), std::string::npos) << c.what << "\n" << run.Err;
    EXPECT_NE(run.Err.find(c.notWritten), std::string::npos) << c.what << "\n" << run.Err;
  }
  // Neither failed run may have touched the price list.
  EXPECT_EQ(TVexaFolder::Read(sheetFile), kSheets);
}

}  // namespace
}  // namespace vexa::testing
