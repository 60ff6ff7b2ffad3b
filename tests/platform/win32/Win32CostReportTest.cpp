#include "platform/win32/Win32Face.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "collector/CollectorForm.h"
#include "host/ClassRegistry.h"
#include "host/IllustratorTLB.h"
#include "host/document/Application.h"
#include "host/document/Document.h"
#include "host/document/Layer.h"
#include "host/document/PathItem.h"
#include "platform/locale/Numbers.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/ListView.h"
#include "support/TempSettingsRoot.h"
#include "tools/cost/CostForm.h"
#include "ui/TranslateForm.h"
// Last: the Windows headers make macros of names the layer uses.
#include "platform/win32/Win32User.h"

namespace vexa::win32::testing {
namespace {

// The cost report on a document of three red rectangles of 100 x 200 mm, with its
// progress windows running on the face's timers.
class Win32CostReportTest : public ::testing::Test {
 protected:
  Win32CostReportTest() {
    locale::SetDecimalSeparator('.');
    TranslateForm::LoadCaptions();
    ClassRegistry::Clear();
    IllustratorTLB::Initialization();
    document::RegisterHostClasses(application);
    root.Write("ini/AI/Cost/Sheet.ini", "[Banner]\nCost=0.012\n[Film]\nCost=0.02\n");
    root.Write("ini/AI/Cost/Cut.ini", "[Plotter]\nCost=0.005\n[Laser]\nCost=0.01\n");
    auto drawing = std::make_shared<document::TDocument>("c:\\work\\sign.svg");
    drawing->AddArtboard({0, 842, 595, 0});
    const auto layer = drawing->AddLayer("Layer 1");
    application->Open(drawing);
    const auto pt = [](double x, double y) {
      return document::CornerAnchor({x / IllustratorTLB::PSP, y / IllustratorTLB::PSP});
    };
    for (int i = 0; i < 3; ++i) {
      // Half a grid step more, as the flattening pass measures.
      const double left = i * 200, width = 100.0005, height = 200.0005;
      document::TStyle style;
      style.fillColor = (document::TColor::RGB)(255, 0, 0);  // in brackets: RGB is a Windows macro
      auto path = document::NewPath({pt(left, 0), pt(left + width, 0), pt(left + width, height), pt(left, height)},
                                    true, style);
      layer->Append(path);
      drawing->Select(path);
    }
  }
  ~Win32CostReportTest() override {
    widgets::DestroyAllForms();
    CollectorForm::Finalization();
    IllustratorTLB::Finalization();
    ClassRegistry::Clear();
    locale::SetDecimalSeparator(separator);
  }

  // The cells of a row as the list view shows them (the model's, asked for as drawn).
  static std::string RowText(HWND list, int row, int columns) {
    std::string text = CellText(list, row, 0);
    for (int column = 1; column < columns; ++column) text += "|" + CellText(list, row, column);
    return text;
  }

  char separator = locale::DecimalSeparator();
  vexa::testing::TempSettingsRoot root;
  std::shared_ptr<document::TApplication> application = std::make_shared<document::TApplication>();
};

TEST_F(Win32CostReportTest, ADoubleClickedLineIsRepricedInTheLinePriceDialog) {
  TWin32Face face;
  CostForm::AI_eCost();  // the progress windows come and go on their own
  CostForm::TeCostFm* report = CostForm::eCostFm;
  ASSERT_NE(report, nullptr);
  ASSERT_TRUE(report->Visible());  // floating: the command is over, the window stays
  HWND window = static_cast<HWND>(face.WindowOf(*report));
  ASSERT_NE(window, nullptr);

  int rows = 0;
  std::string lineCaption, dialogMaterial, lineAfter, headers;
  bool dialogWasModal = false;
  std::thread user([&] {
    HWND list = FindControl(window, "ListView1");
    rows = RowCount(list);
    for (int column = 0; column < 10; ++column) headers += (column ? "|" : "") + ColumnCaption(list, column);
    lineCaption = CellText(list, 1, 0);
    std::thread doubleClick = DoubleClickRowMeanwhile(list, 1);
    HWND dialog = WaitForModalWindow();
    if (dialog) {
      dialogWasModal = !IsWindowEnabled(window);  // the report waits under it
      HWND material = FindControl(dialog, "ComboBox1");
      ChooseItem(material, 1);  // "Film"
      dialogMaterial = TextOf(material);
      Click(FindControl(dialog, "OK"));
    }
    doubleClick.join();
    lineAfter = RowText(list, 1, 10);
    if (const char* folder = std::getenv("VEXA_WIN32_SCREENSHOTS")) {
      face.SaveScreenshot(*report, (std::filesystem::path(folder) / "TeCostFm.bmp").string());
    }
    Close(window);
  });
  face.RunWhileWindowsShown();  // until the user closes the report, which frees it
  user.join();
  EXPECT_GE(rows, 3);
  EXPECT_EQ(headers, "№|Name|Sheet|Sheet price|Price|Cutting|Mid.|Cutting Price|Price|Common");
  EXPECT_EQ(lineCaption, "2");
  EXPECT_TRUE(dialogWasModal);
  EXPECT_EQ(dialogMaterial, "Film");
  EXPECT_EQ(lineAfter, "2|---|0.2|20 | Film|4|0.02|0|5 | Plotter|0.1|4.1");
}

}  // namespace
}  // namespace vexa::win32::testing
