// Test fixtures for the collector: a document host with one open document (one A4
// artboard, one layer) registered as the host application, a scripted user that acts
// only as a case tells it, and clean host-link, store and window state around each case.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "collector/CollectorForm.h"
#include "host/ClassRegistry.h"
#include "host/IllustratorTLB.h"
#include "host/document/Application.h"
#include "host/document/Document.h"
#include "host/document/Layer.h"
#include "host/document/PathItem.h"
#include "host/document/PathText.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/ScriptedAgent.h"
#include "support/TempSettingsRoot.h"
#include "ui/TranslateForm.h"

namespace vexa::CollectorForm::testing {

using IllustratorTLB::PSP;

// A4 in points: left, top, right, bottom.
inline const Illustrator_TLB::TRect kA4 = {0, 841.89, 595.28, 0};

class CollectorTest : public ::testing::Test {
 protected:
  CollectorTest() {
    ClassRegistry::Clear();
    IllustratorTLB::Initialization();
    TranslateForm::LoadCaptions();
    Finalization();
    CollectShapeDataSetParameters(false, false, false, false);
    // Only the steps a case queues act: a window they leave open fails the case.
    agent.SetUnstickPolicy([](widgets::TForm&) { return false; });
    document->AddArtboard(kA4);
    layer = document->AddLayer("Layer 1");
    application->Open(document);
    document::RegisterHostClasses(application);
  }
  ~CollectorTest() override {
    Finalization();
    IllustratorTLB::Finalization();
    ClassRegistry::Clear();
    widgets::DestroyAllForms();
    TranslateForm::ReleaseCaptions();
  }

  // Puts the item on top of the layer and adds it to the selection.
  template <class T>
  std::shared_ptr<T> Select(std::shared_ptr<T> item) {
    layer->Append(item);
    document->Select(item);
    return item;
  }
  std::shared_ptr<document::TPathItem> SelectPath(std::string_view pathText) {
    return Select(document::testing::PathFromText(pathText));
  }

  // Collects the selection as a tool does, with lengths and Bezier data as asked.
  static void Collect(bool lengths, bool bezier) {
    CollectShapeDataSetParameters(false, lengths, bezier, false);
    CollectShapeData(1);
  }

  // Answers the next "Select objects!"-style message by its button, recording its text.
  void AnswerNextMessage(std::string& text) {
    agent.Then("TDialogFm", [&text](widgets::TForm& window) {
      text = widgets::Find<widgets::TControl>(window, "Label1").Caption();
      widgets::Click(widgets::Find<widgets::TControl>(window, "Button1"));
    });
  }

  vexa::testing::TempSettingsRoot root;
  widgets::TScriptedAgent agent;
  widgets::TUserAgentScope agentScope{agent};
  std::shared_ptr<document::TApplication> application = std::make_shared<document::TApplication>();
  std::shared_ptr<document::TDocument> document =
      std::make_shared<document::TDocument>("c:\\jobs\\shop front.ai");
  std::shared_ptr<document::TLayer> layer;
};

}  // namespace vexa::CollectorForm::testing
