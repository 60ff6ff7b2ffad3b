// `vexa --screenshots DIR`: the same run as without the option, and a PNG of each window.
// Skipped in builds without the Qt face, where the option only says it is missing.
#include "PngSize.h"
#include "VexaProgram.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace vexa::testing {
namespace {

const std::string kSample = std::string(VEXA_SOURCE_DIR) + "/examples/sign.svg";

class ScreenshotsEndToEnd : public ::testing::Test {
 protected:
  TVexaFolder folder;
};

TEST_F(ScreenshotsEndToEnd, EachWindowIsSavedAtItsClientSizeAndTheRunIsUnchanged) {
  struct Window {
    const char* name;
    std::uint32_t width;
    std::uint32_t height;  // the designed client height and the pixel every window adds
  };
  struct Case {
    const char* command;
    std::vector<Window> windows;  // every window the run opens; width 0: sized at run time
  };
  const Window collector{"TCollectorFm", 300, 35 + 1};
  const Case cases[] = {
      {"length", {collector, {"TeLengthFm", 285, 129 + 1}, {"TDialogFm", 300, 0}}},
      {"area", {collector, {"TScaleFm", 250, 240 + 1}, {"TDialogFm", 300, 0}}},
      {"cost", {collector, {"TCostProgressFm", 300, 63 + 1}, {"TeCostFm", 0, 0}, {"TDialogFm", 300, 0}}},
      {"weeding", {{"TLapshFm", 267, 248 + 1}}},
      {"grid", {{"TGridFm", 262, 265 + 1}}},
      {"cropmarks", {collector, {"TCropFm", 267, 375 + 1}}},
      {"bbox", {collector, {"TDialogFm", 300, 0}}},
      {"align", {{"TAlignFm", 306, 195 + 1}}},
      {"setsize", {{"TSetSizeFm", 273, 68 + 1}}},
      {"replace", {{"TReplaceFm", 214, 143 + 1}}},
      {"about", {{"TConfFm", 411, 472 + 1}}},
  };
  for (const Case& c : cases) {
    const std::string shots = folder.File(std::string("shots-") + c.command);
    const TProgramRun plain = folder.Vexa({c.command, kSample, "-o", folder.File("plain.svg")});
    const TProgramRun shot = folder.Vexa({"--screenshots", shots, c.command, kSample, "-o", folder.File("shot.svg")});
    if (shot.Err.find("needs a build with the Qt face") != std::string::npos) GTEST_SKIP() << shot.Err;
    EXPECT_EQ(shot.ExitStatus, plain.ExitStatus) << c.command;
    EXPECT_EQ(shot.Out, plain.Out) << c.command;
    EXPECT_EQ(shot.Err, plain.Err) << c.command;
    EXPECT_EQ(TVexaFolder::Read(folder.File("shot.svg")), TVexaFolder::Read(folder.File("plain.svg"))) << c.command;
    for (const Window& window : c.windows) {
      const auto [width, height] = PngSize(std::filesystem::path(shots) / (std::string(window.name) + ".png"));
      const std::string where = std::string(c.command) + ": " + window.name;
      if (window.width == 0) {
        EXPECT_GT(width, 0u) << where;
      } else {
        EXPECT_EQ(width, window.width) << where;
      }
      if (window.height == 0) {
        EXPECT_GT(height, 0u) << where;
      } else {
        EXPECT_EQ(height, window.height) << where;
      }
    }
  }
}

}  // namespace
}  // namespace vexa::testing
