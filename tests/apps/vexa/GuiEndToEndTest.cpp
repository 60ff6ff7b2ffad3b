// `vexa --gui --screenshots DIR`: the actions done as Qt events on the real windows, run
// offscreen, end with the same dump, messages and document as the headless run, and every
// window the run opened is saved at the client size its design gives it. Skipped in builds
// without the Qt face.
#include "PngSize.h"
#include "VexaProgram.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/widgets/Form.h"
#include "tools/arrange/AlignForm.h"
#include "tools/cost/CostEditForm.h"
#include "tools/generate/GridForm.h"

namespace vexa::testing {
namespace {

const std::string kSample = std::string(VEXA_SOURCE_DIR) + "/examples/sign.svg";

// The client size a window is designed with, from the window itself.
template <class TWindow>
std::pair<std::uint32_t, std::uint32_t> DesignedClientSize() {
  const std::unique_ptr<TWindow> window = std::make_unique<TWindow>(nullptr);
  return {static_cast<std::uint32_t>(window->ClientWidth()), static_cast<std::uint32_t>(window->ClientHeight())};
}

// Two materials and one service, so that the line-price dialog has a choice.
void WritePriceLists(const TVexaFolder& folder, const std::string& root) {
  std::filesystem::create_directories(folder.Path() / root / "ini/AI/Cost");
  folder.Write(root + "/ini/AI/Cost/Sheet.ini", "[Banner]\r\nCost=0.012\r\n\r\n[Film]\r\nCost=0.02\r\n");
  folder.Write(root + "/ini/AI/Cost/Cut.ini", "[Plotter]\r\nCost=0.005\r\n");
}

TEST(GuiEndToEnd, ActionsOnRealWindowsEndAsTheHeadlessRunAndEachWindowIsSavedAtItsDesignedSize) {
  using TSize = std::pair<std::uint32_t, std::uint32_t>;
  struct Case {
    std::vector<std::string> arguments;  // after COMMAND DOCUMENT's command
    std::map<std::string, std::function<TSize()>> windows;  // shots whose size the design fixes
  };
  const std::vector<Case> cases = {
      {{"grid", kSample, "--set", "GC=3"}, {{"TGridFm", DesignedClientSize<GridForm::TGridFm>}}},
      {{"grid", kSample, "--type", "GC=4"}, {{"TGridFm", DesignedClientSize<GridForm::TGridFm>}}},
      {{"cost", kSample, "--decimal", ".", "--select", "letter-V,letter-E", "--dblclick", "ListView1=1", "--set",
        "ComboBox1=1", "--click", "N4"},
       {{"TCostEditFm", DesignedClientSize<CostEditForm::TCostEditFm>}, {"TeCostFm", nullptr}}},
      {{"align", kSample, "--select", "letter-V,letter-E", "--click", "T_PanelSB1", "--set", "PageControl1=1",
        "--click", "T_PanelDistrBH"},
       {{"TAlignFm", DesignedClientSize<AlignForm::TAlignFm>}}},
  };
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int number = 0;
  for (const Case& c : cases) {
    TVexaFolder folder;
    WritePriceLists(folder, "root");
    const std::string shots = folder.File("shots");
    std::vector<std::string> plainArguments = c.arguments;
    plainArguments.insert(plainArguments.end(), {"-o", folder.File("plain.svg")});
    const TProgramRun plain = folder.Vexa(plainArguments);
    // Each run starts from the same settings: the first one may have written some.
    std::filesystem::remove_all(folder.Root());
    WritePriceLists(folder, "root");
    std::vector<std::string> guiArguments = {"--gui", "--screenshots", shots};
    guiArguments.insert(guiArguments.end(), c.arguments.begin(), c.arguments.end());
    guiArguments.insert(guiArguments.end(), {"-o", folder.File("gui.svg")});
    const TProgramRun gui = folder.Vexa(guiArguments);
    if (gui.Err.find("needs a build with the Qt face") != std::string::npos) GTEST_SKIP() << gui.Err;
    const std::string which = c.arguments[0] + " (case " + std::to_string(++number) + ")";
    ASSERT_EQ(plain.ExitStatus, 0) << which << ": " << plain.Err;
    EXPECT_EQ(gui.ExitStatus, plain.ExitStatus) << which << ": " << gui.Err;
    EXPECT_EQ(gui.Out, plain.Out) << which;
    EXPECT_EQ(gui.Err, plain.Err) << which;
    EXPECT_EQ(TVexaFolder::Read(folder.File("gui.svg")), TVexaFolder::Read(folder.File("plain.svg"))) << which;
    for (const auto& [window, designed] : c.windows) {
      const TSize shot = PngSize(std::filesystem::path(shots) / (window + ".png"));
      if (designed) {
        EXPECT_EQ(shot, designed()) << which << ": " << window;
      } else {
        EXPECT_GT(shot.first, 0u) << which << ": " << window << " was not saved";
      }
    }
  }
}

// Without --screenshots the windows are left to the person; when the actions close them
// all, the run ends there and the document goes where the command line says, refusal
// included.
TEST(GuiEndToEnd, WhenTheLastWindowIsClosedTheDocumentIsWrittenAsTheCommandLineSays) {
  struct Case {
    std::vector<std::string> arguments;
    bool toFile;  // -o FILE given
  };
  const Case cases[] = {
      {{"grid", kSample, "--set", "GC=3", "--click", "Button2"}, true},  // OK
      {{"grid", kSample, "--set", "GC=3", "--click", "Button1"}, true},  // Cancel: nothing drawn
      {{"align", kSample, "--select", "letter-V,letter-E", "--click", "T_PanelSB1", "--click", "Button1"}, false},
  };
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  for (const Case& c : cases) {
    TVexaFolder folder;
    const std::string which = c.arguments[0] + " " + c.arguments.back();
    std::vector<std::string> plainArguments = c.arguments;
    std::vector<std::string> guiArguments = {"--gui"};
    guiArguments.insert(guiArguments.end(), c.arguments.begin(), c.arguments.end());
    if (c.toFile) {
      plainArguments.insert(plainArguments.end(), {"-o", folder.File("plain.svg")});
      guiArguments.insert(guiArguments.end(), {"-o", folder.File("gui.svg")});
    }
    const TProgramRun plain = folder.Vexa(plainArguments);
    const TProgramRun gui = folder.Vexa(guiArguments);
    if (gui.Err.find("needs a build with the Qt face") != std::string::npos) GTEST_SKIP() << gui.Err;
    EXPECT_EQ(gui.ExitStatus, plain.ExitStatus) << which << ": " << gui.Err;
    EXPECT_EQ(gui.Out, plain.Out) << which;
    EXPECT_EQ(gui.Err, plain.Err) << which;
    if (c.toFile) {
      EXPECT_FALSE(TVexaFolder::Read(folder.File("gui.svg")).empty()) << which;
      EXPECT_EQ(TVexaFolder::Read(folder.File("gui.svg")), TVexaFolder::Read(folder.File("plain.svg"))) << which;
    } else {
      EXPECT_EQ(gui.ExitStatus, 2) << which << ": a changed document without -o is refused";
    }
  }
}

}  // namespace
}  // namespace vexa::testing
