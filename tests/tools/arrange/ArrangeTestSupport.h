// The stage of the arrangement tools' tests: a document host with one open document, a
// scripted user who answers the message and input dialogs, a fresh settings root and
// the caption table, and shapes placed in millimetres.
#pragma once

#include "collector/CollectorForm.h"
#include "dialogs/VexaDialogs.h"
#include "host/ClassRegistry.h"
#include "host/IllustratorTLB.h"
#include "host/document/Application.h"
#include "host/document/Document.h"
#include "host/document/Layer.h"
#include "host/document/PathItem.h"
#include "host/document/Shapes.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScriptedAgent.h"
#include "support/TempSettingsRoot.h"
#include "tools/arrange/AlignForm.h"
#include "tools/arrange/ReplaceForm.h"
#include "tools/arrange/ReplaceProgressForm.h"
#include "ui/TranslateForm.h"
#include "ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vexa::testing {

using IllustratorTLB::PSP;

// A box in millimetres, y growing upward: the top-left corner and the size.
struct TBoxMm {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

// The bounds of a host item in millimetres.
inline TBoxMm BoxOf(Illustrator_TLB::IPageItem& item) {
  const Illustrator_TLB::TPoint position = item.Position();
  return {position.x * PSP, position.y * PSP, item.Width() * PSP, item.Height() * PSP};
}

// Millimetre comparisons: the tools go through points and back.
inline constexpr double kMmTolerance = 1e-9;

#define EXPECT_BOX_MM(item, expectedLeft, expectedTop, expectedWidth, expectedHeight) \
  do {                                                                              \
    const ::vexa::testing::TBoxMm box_ = ::vexa::testing::BoxOf(item);              \
    EXPECT_NEAR(box_.left, (expectedLeft), ::vexa::testing::kMmTolerance);          \
    EXPECT_NEAR(box_.top, (expectedTop), ::vexa::testing::kMmTolerance);            \
    EXPECT_NEAR(box_.width, (expectedWidth), ::vexa::testing::kMmTolerance);        \
    EXPECT_NEAR(box_.height, (expectedHeight), ::vexa::testing::kMmTolerance);      \
  } while (false)

class ArrangeTest : public ::testing::Test {
 protected:
  ArrangeTest() {
    TranslateForm::LoadCaptions();
    IllustratorTLB::Initialization();
    AlignForm::Initialization();
    ReplaceForm::Initialization();
    document_->AddArtboard({0, 800, 600, 0});
    application_->Open(document_);
    document::RegisterHostClasses(application_);
    // Only the scripted steps act: a dialog they leave open fails the case.
    agent_.SetUnstickPolicy([](widgets::TForm&) { return false; });
  }
  ~ArrangeTest() override {
    widgets::DestroyAllForms();
    ReplaceProgressForm::Finalization();
    CollectorForm::Finalization();
    IllustratorTLB::Finalization();
    ClassRegistry::Clear();
  }

  // A closed rectangular path of the box, in the layer (the first one by default),
  // optionally selected. `T` lets a case use a path that fails on purpose.
  template <class T = document::TPathItem>
  std::shared_ptr<T> AddRectangle(const TBoxMm& box, bool select = true, std::shared_ptr<document::TLayer> layer = {}) {
    auto path = std::make_shared<T>();
    path->SetAnchors(
        document::RectangleAnchors(box.top / PSP, box.left / PSP, box.width / PSP, box.height / PSP, false));
    path->SetClosed(true);
    (layer ? layer : layer_)->Append(path);
    if (select) document_->Select(path);
    return path;
  }

  // Answers the next message dialog with OK and records its text.
  void AnswerMessage() {
    agent_.Then("TDialogFm", [this](widgets::TForm& dialog) {
      messages_.push_back(widgets::Find<widgets::TLabel>(dialog, "Label1").Caption());
      widgets::Click(widgets::Find<widgets::TButton>(dialog, "Button1"));
    });
  }

  // The classes of the modal windows shown so far.
  std::vector<std::string> ShownClasses() const {
    std::vector<std::string> classes;
    for (const widgets::TShownWindow& shown : agent_.ShownWindows()) classes.push_back(shown.ClassName);
    return classes;
  }

  // The items of a layer, bottom first.
  static std::vector<std::shared_ptr<document::TItem>> ItemsOf(const document::TLayer& layer) {
    return layer.Items().Items();
  }

  TempSettingsRoot root_;
  DecimalSeparatorScope separator_{'.'};
  std::shared_ptr<document::TApplication> application_ = std::make_shared<document::TApplication>();
  std::shared_ptr<document::TDocument> document_ = std::make_shared<document::TDocument>("c:\\work\\sign.svg");
  std::shared_ptr<document::TLayer> layer_ = document_->AddLayer("Layer 1");
  widgets::TScriptedAgent agent_;
  widgets::TUserAgentScope agentScope_{agent_};
  std::vector<std::string> messages_;
};

}  // namespace vexa::testing
