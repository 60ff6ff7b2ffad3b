// The stage of the generator tools' tests: a document host with an open document (one
// artboard, one layer), a fresh settings root, the caption table, a point locale, and a
// scripted user who only does what a case asks for.
#pragma once

#include "host/ClassRegistry.h"
#include "host/IllustratorTLB.h"
#include "host/document/Application.h"
#include "host/document/CompoundPathItem.h"
#include "host/document/Document.h"
#include "host/document/Layer.h"
#include "host/document/PathItem.h"
#include "platform/locale/Numbers.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/ScriptedAgent.h"
#include "platform/widgets/UserAgent.h"
#include "support/TempSettingsRoot.h"
#include "ui/TranslateForm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace vexa::testing {

using Illustrator_TLB::TPoint;
using IllustratorTLB::PSP;

// Artboard corners used by the cases, in millimetres: a page whose bottom-left corner is
// not at the origin, so that a pattern left where it was drawn is caught.
inline constexpr double kPageLeftMM = 25.4;
inline constexpr double kPageBottomMM = 12.7;

class GeneratorTest : public ::testing::Test {
 protected:
  GeneratorTest() {
    locale::SetDecimalSeparator('.');
    TranslateForm::LoadCaptions();
    ClassRegistry::Clear();
    IllustratorTLB::Initialization();
    document::RegisterHostClasses(application);
    // A sheet of 2000 x 1000 mm.
    document->AddArtboard({kPageLeftMM / PSP, (kPageBottomMM + 1000) / PSP, (kPageLeftMM + 2000) / PSP,
                           kPageBottomMM / PSP});
    layer = document->AddLayer("Layer 1");
    application->Open(document);
    agent.SetUnstickPolicy([](widgets::TForm&) { return false; });
  }
  ~GeneratorTest() override {
    widgets::DestroyAllForms();
    IllustratorTLB::Finalization();
    ClassRegistry::Clear();
    locale::SetDecimalSeparator(previousSeparator);
  }

  // The items the tool added to the layer, bottom first.
  const std::vector<std::shared_ptr<document::TItem>>& LayerItems() const { return layer->Items().Items(); }

  // The text of a settings file below the root ("ini/AI/Grid/Config.ini"); empty when
  // there is none.
  std::string ReadSettings(const std::string& relative) const {
    std::ifstream file(root.Root() / relative, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  char previousSeparator = locale::DecimalSeparator();
  TempSettingsRoot root;
  widgets::TScriptedAgent agent;
  widgets::TUserAgentScope agentScope{agent};
  std::shared_ptr<document::TApplication> application = std::make_shared<document::TApplication>();
  std::shared_ptr<document::TDocument> document = std::make_shared<document::TDocument>("c:\\work\\job.svg");
  std::shared_ptr<document::TLayer> layer;
};

// The anchors of a path in document millimetres; empty for any other item.
inline std::vector<TPoint> Anchors(const document::TItem& item) {
  std::vector<TPoint> points;
  const auto* path = dynamic_cast<const document::TPathItem*>(&item);
  if (path == nullptr) return points;
  for (const document::TAnchor& anchor : path->Anchors()) points.push_back({anchor.anchor.x * PSP, anchor.anchor.y * PSP});
  return points;
}

// The anchors of a path in millimetres from the artboard's bottom-left corner.
inline std::vector<TPoint> AnchorsOnPage(const document::TItem& item) {
  std::vector<TPoint> points = Anchors(item);
  for (TPoint& p : points) p = {p.x - kPageLeftMM, p.y - kPageBottomMM};
  return points;
}

// The member paths of a compound path, bottom first; empty for any other item.
inline std::vector<std::shared_ptr<document::TItem>> MemberPaths(const document::TItem& item) {
  const auto* compound = dynamic_cast<const document::TCompoundPathItem*>(&item);
  if (compound == nullptr) return {};
  return compound->Members()->Items();
}

// Whether two point lists (millimetres) agree to a billionth of a millimetre.
inline ::testing::AssertionResult PointsNear(const std::vector<TPoint>& actual, const std::vector<TPoint>& expected) {
  if (actual.size() != expected.size()) {
    return ::testing::AssertionFailure() << actual.size() << " points instead of " << expected.size();
  }
  for (std::size_t i = 0; i < actual.size(); ++i) {
    if (std::abs(actual[i].x - expected[i].x) > 1e-9 || std::abs(actual[i].y - expected[i].y) > 1e-9) {
      return ::testing::AssertionFailure() << "point " << i << " is (" << actual[i].x << ", " << actual[i].y
                                           << ") instead of (" << expected[i].x << ", " << expected[i].y << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace vexa::testing
