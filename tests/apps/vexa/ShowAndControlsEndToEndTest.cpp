// Every window visible: --show prints each window as it opens, --controls lists what an
// action can name in each one and acts on nothing.
#include "VexaProgram.h"
#include "ui/TranslateForm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace vexa::testing {
namespace {

const std::string kDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200mm" height="100mm" viewBox="0 0 200 100">
  <rect id="R" x="10" y="10" width="40" height="30"/>
</svg>
)";

// The "== ClassName "Caption"" lines of a run's output, in order.
std::vector<std::string> WindowHeaders(const std::string& out) {
  // A header is kept whole, without its line break, so that comparing it checks both class name
  // and caption.
  std::vector<std::string> headers;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("== ", 0) == 0) headers.push_back(line);
  }
  return headers;
}

// The part of `out` from the index-th window header to the next one.
std::string WindowText(const std::string& out, std::size_t index) {
  // Each later search starts one character after the last header found, otherwise it would find
  // the same one again. With too few headers the result is empty.
  std::size_t from = 0;
  for (std::size_t i = 0; i <= index; ++i) {
    from = out.find("== ", i == 0 ? 0 : from + 1);
    if (from == std::string::npos) return {};
  }
  // The added 1 keeps the line break before the next header. In "== A\nx\n== B\n" the next
  // header's break is at 6, so window 0 is the 7 characters "== A\nx\n", and a search for a whole
  // line also matches the last one.
  return out.substr(from, out.find("\n== ", from) - from + 1);
}

class ShowAndControls : public ::testing::Test {
 protected:
  TVexaFolder folder;
  std::string drawing = folder.Write("drawing.svg", kDrawing);

  // Puts the decimal sign before the test's own arguments, so that numbers in the printed windows
  // can be compared as text. A wrong exit status is recorded without ending the test, and the
  // output is still compared.
  TProgramRun Vexa(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--decimal", "."});
    TProgramRun run = folder.Vexa(arguments);
    EXPECT_EQ(run.ExitStatus, 0) << run.Err;
    return run;
  }
};

// The counterpart of the next test: the same action and output file, without --show.
TEST_F(ShowAndControls, WithoutShowAModalWindowIsNotPrinted) {
  const TProgramRun run = Vexa({"grid", drawing, "--set", "GC=2", "-o", folder.File("out.svg")});
  EXPECT_EQ(run.Out, "");
}

TEST_F(ShowAndControls, ShowPrintsTheGridOptionsBeforeTheyAreChangedAndConfirmed) {
  const TProgramRun run = Vexa({"grid", drawing, "--show", "--set", "GC=2", "-o", folder.File("out.svg")});
  EXPECT_EQ(WindowHeaders(run.Out), std::vector<std::string>{"== TGridFm \"Vexa\""}) << run.Out;
  // The fields still show 10 although the run sets GC to 2, so the window was printed before the
  // action.
  EXPECT_NE(run.Out.find("\nGC: 10\nLabel4: Rows count\nGR: 10\n"), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("\nButton2: OK\n"), std::string::npos) << run.Out;
  // The action and the confirmation came after it.
  EXPECT_TRUE(std::filesystem::exists(folder.File("out.svg")));
  // The saved 2 shows that the action took effect and that the window was then confirmed.
  EXPECT_NE(TVexaFolder::Read(folder.Root() / "ini/AI/Grid/Config.ini").find("GC=2\n"), std::string::npos);
}

TEST_F(ShowAndControls, ShowPrintsAFloatingWindowAsItOpensAndAgainAtTheEnd) {
  const TProgramRun run = Vexa({"length", drawing, "--show", "--set", "elCost=2"});
  EXPECT_EQ(WindowHeaders(run.Out), (std::vector<std::string>{"== TeLengthFm \"Vexa\"", "== TeLengthFm \"Vexa\""}))
      << "the collector's progress window is not printed\n" << run.Out;
  // The same field tells the two printings apart: 0.00 before the action, 2.00 after it.
  EXPECT_NE(WindowText(run.Out, 0).find("\nelCost: 0.00\n"), std::string::npos) << run.Out;
  EXPECT_NE(WindowText(run.Out, 1).find("\nelCost: 2.00\n"), std::string::npos) << run.Out;
}

TEST_F(ShowAndControls, ShowPrintsAMessageDialogToo) {
  // An empty --select leaves nothing selected, which brings up the dialog. Its text is expected on
  // both outputs, as a window and as a message, and the run still ends with status 0.
  const TProgramRun run = Vexa({"length", drawing, "--show", "--select", ""});
  EXPECT_EQ(run.Out, "== TDialogFm \"Vexa\"\nLabel1: Select objects!\nButton1: OK\n");
  EXPECT_EQ(run.Err, "message: Select objects!\n");
}

TEST_F(ShowAndControls, ControlsListTheGridWindowWithTheHintFilesHints) {
  // Hints of labels, combo boxes and buttons come from the hint file, "#" breaking lines.
  const auto key = [](const char* name) { return TranslateForm::ConvertComponentName(name); };
  // The keys come from the program's own conversion, so the file matches what the window looks up,
  // whatever form the keys have.
  folder.Write("root/ini/HintR5.ini", "[TGridFm]\n" + key("Label1") + "=Width of one cell\n" + key("egUnits") +
                                          "=Unit of the fields#above\n" + key("Button2") + "=Draw the grid\n");
  const TProgramRun run = Vexa({"--controls", "grid", drawing});
  EXPECT_EQ(WindowHeaders(run.Out), std::vector<std::string>{"== TGridFm \"Vexa\""}) << run.Out;
  // Each block starts with a line break and holds successive lines, so it matches only a whole
  // entry with its lines in this order. The "#" of the hint appears as a visible arrow, which
  // keeps the hint on one line.
  for (const std::string& listed : {
           "\nLabel1: TLabel, enabled, visible\n  key: " + key("Label1") + "\n  text: Cell width\n"
           "  hint: Width of one cell\n",
           "\nGW: TVexaNumericEdit, enabled, visible\n  key: " + key("GW") + "\n  text: 50\n  value: 50\n",
           "\negUnits: TComboBox, enabled, visible\n  key: " + key("egUnits") + "\n  text: mm\n  value: 0\n"
           "  hint: Unit of the fields\u21B5above\n  item 0: mm\n  item 1: M\n  item 2: inch\n",
           "\nButton2: TButton, enabled, visible\n  key: " + key("Button2") + "\n  text: OK\n  hint: Draw the grid\n",
  }) {
    EXPECT_NE(run.Out.find(listed), std::string::npos) << listed << "\n" << run.Out;
  }

  // Acting on nothing: the window was left with Escape, so nothing was drawn or saved.
  EXPECT_EQ(TVexaFolder::Read(drawing), kDrawing);
  // A confirmed grid run writes this file, as the --show test above checks, so its absence means
  // the window was not confirmed.
  EXPECT_FALSE(std::filesystem::exists(folder.Root() / "ini/AI/Grid/Config.ini"));
  EXPECT_EQ(run.Err, "");
}

TEST_F(ShowAndControls, ControlsReachWindowsThatActionsOpenAndLeaveThemUnconfirmed) {
  // The report's Options item opens the cost settings window, which is listed and left.
  const TProgramRun run = Vexa({"--controls", "cost", drawing, "--click", "qwe1"});
  // The click still works under --controls because it opens a window; the report is listed first,
  // then the window opened from it.
  EXPECT_EQ(WindowHeaders(run.Out), (std::vector<std::string>{"== TeCostFm \"Vexa\"", "== TCostConfigFm \"Vexa\""}))
      << run.Out;
  EXPECT_NE(run.Out.find("\nqwe1: TMenuItem, enabled, visible\n  text: Options\n"), std::string::npos) << run.Out;
  // Text and value are listed separately because they differ here: the field holds the whole
  // number 980 and shows it with three decimals as 0.980.
  EXPECT_NE(run.Out.find("\necMW: TVexaNumericEdit, enabled, visible\n  key: " +
                          TranslateForm::ConvertComponentName("ecMW") + "\n  text: 0.980\n  value: 980\n"),
            std::string::npos)
      << run.Out;
  EXPECT_EQ(run.Err, "") << "no \"Changes will be done\" message: the settings were not confirmed";
  EXPECT_FALSE(std::filesystem::exists(folder.Root() / "ini/AI/Cost/Config.ini"));
}

// All four commands share one folder, so a file saved by one of them would also fail the checks of
// those after it.
TEST_F(ShowAndControls, ControlsLeaveEveryWindowAsItIsAndSaveNoSettings) {
  // The align window saves its settings whenever it closes; weeding's on OK.
  for (const char* command : {"align", "weeding", "cropmarks", "about"}) {
    const TProgramRun run = Vexa({"--controls", command, drawing});
    // Cropmarks also opens the collector's progress window, which is not listed, so the count is 1
    // for it too.
    EXPECT_EQ(WindowHeaders(run.Out).size(), 1u) << command << "\n" << run.Out;
    std::vector<std::string> files;
    // The runs may never create the settings root, and iterating over a missing folder would
    // throw.
    if (std::filesystem::exists(folder.Root())) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Root())) {
        if (entry.is_regular_file()) files.push_back(entry.path().string());
      }
    }
    // Comparing the paths instead of a count makes a failure name the files that were saved. Empty
    // folders are allowed.
    EXPECT_EQ(files, std::vector<std::string>{}) << command;
  }
  EXPECT_EQ(TVexaFolder::Read(drawing), kDrawing);
}

}  // namespace
}  // namespace vexa::testing
