// What the grid and the weeding lines share around their windows: closing without OK,
// a missing document, an unreadable artboard and a host that refuses the drawing.
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Label.h"
#include "tools/generate/GeneratorTestSupport.h"
#include "tools/generate/GridForm.h"
#include "tools/generate/LapshaFm.h"
#include "ui/VexaNumericEdit.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace vexa::testing {
namespace {

using namespace widgets;
using VexaNumericEdit::TVexaNumericEdit;

struct TGeneratorTool {
  const char* name;
  void (*entry)();
  const char* windowClass;
  const char* field;  // a field the user changes before giving up
  const char* typed;
};

void PrintTo(const TGeneratorTool& tool, std::ostream* out) { *out << tool.name; }

const TGeneratorTool kTools[] = {
    {"Grid", GridForm::AI_Grid, "TGridFm", "GC", "3"},
    {"WeedingLines", LapshaFm::AI_Lapsha, "TLapshFm", "LW", "700"},
};

class GeneratorWindow : public GeneratorTest, public ::testing::WithParamInterface<TGeneratorTool> {
 protected:
  // Runs the tool with `steps` acting on its window; the window must be shown.
  void Run(std::function<void(TForm&)> steps) {
    agent.Then(GetParam().windowClass, std::move(steps));
    GetParam().entry();
    EXPECT_EQ(agent.PendingSteps(), 0);
  }
};

TEST_P(GeneratorWindow, CancelAndEscapeDrawNothingAndSaveNothing) {
  const std::function<void(TForm&)> closers[] = {
      [](TForm& window) { Click(Find<TButton>(window, "Button1")); },
      [](TForm& window) { PressKey(window, 27); },
  };
  for (const auto& close : closers) {
    Run([&](TForm& window) {
      TypeText(Find<TVexaNumericEdit>(window, GetParam().field), GetParam().typed);
      close(window);
    });
  }
  EXPECT_TRUE(LayerItems().empty());
  EXPECT_EQ(application->RedrawCount(), 0);
  EXPECT_TRUE(root.Files().empty());
}

TEST_P(GeneratorWindow, NoDocumentGivesCreateDocument) {
  application->Close();
  agent.Then("TDialogFm", [](TForm& dialog) {
    EXPECT_EQ(Find<TLabel>(dialog, "Label1").Caption(), "Create document!");
    Click(Find<TButton>(dialog, "Button1"));
  });
  GetParam().entry();
  EXPECT_EQ(agent.PendingSteps(), 0);
  EXPECT_EQ(agent.ShownWindows().size(), 1u);
}

TEST_P(GeneratorWindow, UnreadableArtboardEndsWithoutWindowOrMessage) {
  // A document without artboards: the active one cannot be read.
  auto bare = std::make_shared<document::TDocument>();
  bare->AddLayer("Layer 1");
  application->Open(bare);
  GetParam().entry();
  EXPECT_TRUE(agent.ShownWindows().empty());
  EXPECT_TRUE(bare->Layers()[0]->Items().Items().empty());
}

TEST_P(GeneratorWindow, HostErrorWhileDrawingIsDroppedWithoutRedraw) {
  // A document without layers refuses new items.
  auto noLayers = std::make_shared<document::TDocument>();
  noLayers->AddArtboard({0, 100, 100, 0});
  application->Open(noLayers);
  Run([](TForm& window) { Click(Find<TButton>(window, "Button2")); });  // OK
  EXPECT_EQ(agent.ShownWindows().size(), 1u);  // no message after the window
  EXPECT_EQ(application->RedrawCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Tools, GeneratorWindow, ::testing::ValuesIn(kTools),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexa::testing
