/*
 * Saves tool windows as PNG files through the face and reads them back with QImage to compare
 * sizes and pixels. Two routes are covered: SaveScreenshot writes one shown window on request, and
 * after SaveScreenshotsIn both showing a window and deleting it write a picture into the folder,
 * named after the window's class.
 */
#include <QImage>

#include <filesystem>

#include "QtTestSupport.h"
#include "tools/cost/CostForm.h"
#include "tools/generate/GridForm.h"
#include "tools/measure/LengthForm.h"
#include "ui/TranslateForm.h"
#include "ui/VexaNumericEdit.h"

namespace vexa::qt::testing {
namespace {

using ScreenshotTest = QtFaceTest;

TEST_F(ScreenshotTest, EachWindowIsSavedAtItsDesignedClientSize) {
  TranslateForm::LoadCaptions();
  widgets::TForm* windows[] = {new GridForm::TGridFm(nullptr), new LengthForm::TeLengthFm(nullptr),
                               new CostForm::TeCostFm(nullptr)};
  for (widgets::TForm* window : windows) {
    ShowActive(*window);
    const std::string path = ::testing::TempDir() + window->ClassName() + ".png";
    // A failed save would leave a null or stale image for the size checks, so the test stops here.
    ASSERT_TRUE(face->SaveScreenshot(*window, path)) << path;
    const QImage shot(QString::fromStdString(path));
    EXPECT_EQ(shot.width(), window->ClientWidth()) << path;
    EXPECT_EQ(shot.height(), window->ClientHeight()) << path;
  }
}

TEST_F(ScreenshotTest, AWindowNotShownHasNoScreenshot) {
  auto& window = *new GridForm::TGridFm(nullptr);
  EXPECT_FALSE(face->SaveScreenshot(window, ::testing::TempDir() + "never.png"));
}

TEST_F(ScreenshotTest, AFolderGetsEachWindowAsShownAndAsLeft) {
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "vexa-shots";
  // A picture left by an earlier run would satisfy the exists checks below, so the folder starts
  // empty.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  face->SaveScreenshotsIn(folder.string());
  auto* window = new GridForm::TGridFm(nullptr);
  window->Show();
  const std::filesystem::path shot = folder / "TGridFm.png";
  ASSERT_TRUE(std::filesystem::exists(shot));
  const QImage shown(QString::fromStdString(shot.string()));
  // Showing and deleting write the same file name. With the first picture gone, the later exists
  // check proves that the delete wrote its own.
  std::filesystem::remove(shot);
  window->GC->SetValue(9999);
  delete window;  // as the user left it, under its own class name
  ASSERT_TRUE(std::filesystem::exists(shot));
  const QImage left(QString::fromStdString(shot.string()));
  EXPECT_EQ(left.size(), shown.size());
  EXPECT_NE(left, shown);  // the new figure shows
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vexa::qt::testing
