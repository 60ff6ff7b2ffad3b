#include "platform/win32/Win32Face.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/widgets/Buttons.h"
#include "tools/about/VexaConfig.h"
#include "tools/arrange/AlignForm.h"
#include "tools/arrange/SetSizeForm.h"
#include "tools/cost/CostConfigForm.h"
#include "tools/cost/CostForm.h"
#include "tools/generate/GeneratorTestSupport.h"
#include "tools/generate/GridForm.h"
#include "tools/measure/LengthForm.h"
#include "tools/measure/ScaleForm.h"
#include "ui/VexaNumericEdit.h"
// Last: the Windows headers make macros of names the layer uses.
#include "platform/win32/Win32User.h"

namespace vexa::win32::testing {
namespace {

using vexa::testing::AnchorsOnPage;
using vexa::testing::MemberPaths;
using vexa::testing::TPoint;

// The grid tool on the generator tools' stage, once headless and once through the Win32
// windows, acted on from a second thread as a host's user would.
class Win32GridTest : public vexa::testing::GeneratorTest {
 protected:
  std::vector<std::vector<TPoint>> LinesOf(std::size_t item) const {
    std::vector<std::vector<TPoint>> lines;
    if (item >= LayerItems().size()) return lines;
    for (const auto& member : MemberPaths(*LayerItems()[item])) lines.push_back(AnchorsOnPage(*member));
    return lines;
  }
};

TEST_F(Win32GridTest, TypingThreeAndClickingOKDrawsTheGridTheHeadlessUserDraws) {
  agent.Then("TGridFm", [](widgets::TForm& window) {
    widgets::TypeText(widgets::Find<VexaNumericEdit::TVexaNumericEdit>(window, "GC"), "3");
    widgets::Click(widgets::Find<widgets::TButton>(window, "Button2"));
  });
  GridForm::AI_Grid();
  ASSERT_EQ(LayerItems().size(), 1u);
  std::filesystem::remove(root.Root() / "ini/AI/Grid/Config.ini");  // the next run starts at 10 columns

  TWin32Face face;
  std::string typedInto, shownAfter;
  bool shownModal = false;
  std::thread user([&] {
    HWND window = WaitForModalWindow();
    if (!window) return;
    shownModal = TextOf(window) == "Vexa";
    HWND columns = FindControl(window, "GC");
    typedInto = TextOf(columns);
    TypeText(columns, "3");
    shownAfter = TextOf(columns);
    Click(FindControl(window, "OK"));
  });
  GridForm::AI_Grid();
  user.join();
  EXPECT_TRUE(shownModal);  // the grid window, captioned "Vexa"
  EXPECT_EQ(typedInto, "10");
  EXPECT_EQ(shownAfter, "3");
  ASSERT_EQ(LayerItems().size(), 2u);
  const auto headless = LinesOf(0), shown = LinesOf(1);
  ASSERT_EQ(shown.size(), headless.size());
  for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_TRUE(vexa::testing::PointsNear(shown[i], headless[i])) << i;
  EXPECT_NE(ReadSettings("ini/AI/Grid/Config.ini").find("GC=3"), std::string::npos);
}

TEST_F(Win32GridTest, ClosingByTheTitleBarCancels) {
  TWin32Face face;
  std::thread user([] {
    if (HWND window = WaitForModalWindow()) Close(window);
  });
  GridForm::AI_Grid();
  user.join();
  EXPECT_TRUE(LayerItems().empty());
  EXPECT_TRUE(root.Files().empty());
}

// The windows shown as Win32 windows, each at its designed client size. With
// VEXA_WIN32_SCREENSHOTS set, the windows marked for the gallery go to that folder as
// <ClassName>.bmp (the cost report's picture, with lines, comes from the cost report's
// test).
TEST(Win32FaceScreenshots, EachWindowIsSavedAtItsDesignedClientSize) {
  vexa::testing::TempSettingsRoot root;
  // The about window reads its version from the library installed in the root (the
  // tests run in the folder of the built libraries).
  const std::filesystem::path built = VEXA_BUILT_LIBRARY;
  std::filesystem::copy_file(built, root.Root() / built.filename(), std::filesystem::copy_options::overwrite_existing);
  TranslateForm::LoadCaptions();
  TWin32Face face;
  const char* gallery = std::getenv("VEXA_WIN32_SCREENSHOTS");
  const struct {
    widgets::TForm* Window;
    bool ForGallery;
  } windows[] = {{new GridForm::TGridFm(nullptr), true},
                 {new LengthForm::TeLengthFm(nullptr), true},
                 {new CostForm::TeCostFm(nullptr), false},
                 {new ScaleForm::TScaleFm(nullptr), true},
                 {new AlignForm::TAlignFm(nullptr), true},
                 {new SetSizeForm::TSetSizeFm(nullptr), true},
                 {new VexaConfig::TConfFm(nullptr), true},
                 {new CostConfigForm::TCostConfigFm(nullptr), true}};
  for (const auto& [window, forGallery] : windows) {
    window->Show();
    const std::filesystem::path into = gallery && forGallery ? gallery : ::testing::TempDir();
    const auto path = into / (window->ClassName() + ".bmp");
    ASSERT_TRUE(face.SaveScreenshot(*window, path.string())) << path;
    std::ifstream file(path, std::ios::binary);
    BITMAPFILEHEADER head{};
    BITMAPINFOHEADER info{};
    file.read(reinterpret_cast<char*>(&head), sizeof(head));
    file.read(reinterpret_cast<char*>(&info), sizeof(info));
    EXPECT_EQ(head.bfType, 0x4D42);
    EXPECT_EQ(info.biWidth, window->ClientWidth()) << path;
    EXPECT_EQ(info.biHeight, window->ClientHeight()) << path;
    window->Hide();
  }
  widgets::DestroyAllForms();
  TranslateForm::ReleaseCaptions();
}

}  // namespace
}  // namespace vexa::win32::testing
