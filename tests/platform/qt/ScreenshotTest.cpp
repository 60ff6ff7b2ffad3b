#include <QImage>

#include "QtTestSupport.h"
#include "tools/cost/CostForm.h"
#include "tools/generate/GridForm.h"
#include "tools/measure/LengthForm.h"
#include "ui/TranslateForm.h"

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

}  // namespace
}  // namespace vexa::qt::testing
