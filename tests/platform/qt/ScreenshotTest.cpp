#include <QImage>

#include "QtTestSupport.h"
#include "tools/generate/GridForm.h"

namespace vexa::qt::testing {
namespace {

using ScreenshotTest = QtFaceTest;

TEST_F(ScreenshotTest, AWindowIsSavedAtItsDesignedClientSize) {
  auto& window = *new GridForm::TGridFm(nullptr);
  ShowActive(window);
  const std::string path = ::testing::TempDir() + "TGridFm.png";
  ASSERT_TRUE(face->SaveScreenshot(window, path));
  const QImage shot(QString::fromStdString(path));
  EXPECT_EQ(shot.width(), window.ClientWidth());
  EXPECT_EQ(shot.height(), window.ClientHeight());
}

TEST_F(ScreenshotTest, AWindowNotShownHasNoScreenshot) {
  auto& window = *new GridForm::TGridFm(nullptr);
  EXPECT_FALSE(face->SaveScreenshot(window, ::testing::TempDir() + "never.png"));
}

}  // namespace
}  // namespace vexa::qt::testing
