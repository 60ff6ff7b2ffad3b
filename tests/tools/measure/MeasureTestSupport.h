// Fixtures for the measuring tools: a document host with one open document whose items
// are given in millimetres, an empty settings root, the caption table, and a scripted
// user for the modal windows (the collector's progress window closes by its own timer).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "host/ClassRegistry.h"
#include "host/IllustratorTLB.h"
#include "host/document/Application.h"
#include "host/document/BoxItem.h"
#include "host/document/CompoundPathItem.h"
#include "host/document/Document.h"
#include "host/document/Layer.h"
#include "host/document/PathItem.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScriptedAgent.h"
#include "support/TempSettingsRoot.h"
#include "ui/TranslateForm.h"

namespace vexa::testing {

// A point (x, y) in millimetres.
struct TMM {
  double x = 0;
  double y = 0;
};

// The host value in points that reads back as at least `mm` millimetres, so that
// coordinates land on the flattening grid exactly (the collector multiplies by PSP and
// truncates toward zero).
inline double Points(double mm) {
  double points = mm / IllustratorTLB::PSP;
  while (points * IllustratorTLB::PSP < mm) points = std::nextafter(points, std::numeric_limits<double>::infinity());
  return points;
}

inline std::vector<document::TAnchor> Corners(std::initializer_list<TMM> corners) {
  std::vector<document::TAnchor> anchors;
  for (const TMM& corner : corners) anchors.push_back(document::CornerAnchor({Points(corner.x), Points(corner.y)}));
  return anchors;
}

// An open straight path through the corners.
inline std::shared_ptr<document::TPathItem> OpenPath(std::initializer_list<TMM> corners) {
  return document::NewPath(Corners(corners), false);
}

// A closed axis-parallel square with its lower left corner at (left, bottom), the
// corners counter-clockwise or, `clockwise`, the other way round.
inline std::shared_ptr<document::TPathItem> Square(double left, double bottom, double side, bool clockwise = false) {
  const double right = left + side, top = bottom + side;
  if (clockwise) return document::NewPath(Corners({{left, bottom}, {left, top}, {right, top}, {right, bottom}}), true);
  return document::NewPath(Corners({{left, bottom}, {right, bottom}, {right, top}, {left, top}}), true);
}

class MeasureHost : public ::testing::Test {
 protected:
  MeasureHost() {
    ClassRegistry::Clear();
    IllustratorTLB::Initialization();
    document::RegisterHostClasses(application);
    doc->AddArtboard({0, Points(297), Points(210), 0});
    layer = doc->AddLayer("Layer 1");
    application->Open(doc);
    TranslateForm::LoadCaptions();
    // Only the scripted steps act: a modal window they leave open fails the case.
    agent.SetUnstickPolicy([](widgets::TForm&) { return false; });
  }
  ~MeasureHost() override {
    widgets::DestroyAllForms();
    IllustratorTLB::Finalization();
    ClassRegistry::Clear();
  }

  // Puts the item into the layer and selects it.
  template <class Item>
  std::shared_ptr<Item> Select(std::shared_ptr<Item> item) {
    layer->Append(item);
    doc->Select(item);
    return item;
  }
  std::shared_ptr<document::TBoxItem> SelectTextFrame() {
    return Select(std::make_shared<document::TBoxItem>(Illustrator_TLB::aiTextFrame,
                                                       Illustrator_TLB::TRect{0, Points(20), Points(50), 0}));
  }
  std::shared_ptr<document::TCompoundPathItem> SelectCompound(
      std::initializer_list<std::shared_ptr<document::TPathItem>> members) {
    auto compound = std::make_shared<document::TCompoundPathItem>();
    for (const auto& member : members) compound->Append(member);
    return Select(compound);
  }

  // Expects the next modal window to be the message dialog with `text`, and confirms it.
  void ExpectMessage(const std::string& text) {
    agent.Then("TDialogFm", [text](widgets::TForm& dialog) {
      EXPECT_EQ(widgets::Find<widgets::TLabel>(dialog, "Label1").Caption(), text);
      widgets::Click(widgets::Find<widgets::TButton>(dialog, "Button1"));
    });
  }
  // How many message dialogs were shown so far.
  int MessageCount() const {
    int count = 0;
    for (const widgets::TShownWindow& shown : agent.ShownWindows()) count += shown.ClassName == "TDialogFm";
    return count;
  }

  TempSettingsRoot root;
  std::shared_ptr<document::TApplication> application = std::make_shared<document::TApplication>();
  std::shared_ptr<document::TDocument> doc = std::make_shared<document::TDocument>("c:\\work\\job.svg");
  std::shared_ptr<document::TLayer> layer;
  widgets::TScriptedAgent agent;
  widgets::TUserAgentScope agentScope{agent};
};

}  // namespace vexa::testing
