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
  struct Case {
    const char* command;
    const char* window;
    std::uint32_t width;
    std::uint32_t height;  // the designed client height and the pixel every window adds
  };
  const Case cases[] = {
      {"grid", "TGridFm", 262, 265 + 1},
      {"length", "TeLengthFm", 285, 129 + 1},
      {"cost", "TeCostFm", 0, 0},  // the report sizes itself to its columns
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
    const auto [width, height] = PngSize(std::filesystem::path(shots) / (std::string(c.window) + ".png"));
    if (c.width == 0) {
      EXPECT_GT(width, 0u) << c.command;
    } else {
      EXPECT_EQ(width, c.width) << c.command;
      EXPECT_EQ(height, c.height) << c.command;
    }
  }
}

}  // namespace
}  // namespace vexa::testing
