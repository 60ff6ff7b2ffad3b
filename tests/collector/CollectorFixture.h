// Test fixtures for the collector's walk: a document host with one open document (one A4
// artboard, one layer) registered as the host application, a report that records what
// the walk tells it, and clean host-link and store state around each case. No window is
// involved: the walk runs as the progress window runs it.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "collector/CollectionReport.h"
#include "collector/CollectorFlags.h"
#include "collector/CollectorHostItems.h"
#include "collector/SelectionWalk.h"
#include "collector/ShapeData.h"
#include "host/ClassRegistry.h"
#include "host/IllustratorTLB.h"
#include "host/document/Application.h"
#include "host/document/Document.h"
#include "host/document/Layer.h"
#include "host/document/PathItem.h"
#include "host/document/PathText.h"

namespace vexa::CollectorForm::testing {

using IllustratorTLB::PSP;

// A4 in points: left, top, right, bottom.
inline const Illustrator_TLB::TRect kA4 = {0, 841.89, 595.28, 0};

// Records every progress step with the number of shapes collected so far, and how often
// the walk found nothing to collect.
class TRecordingReport : public TCollectionReport {
 public:
  void ItemProgress(int position) override { steps.emplace_back(position, clD.Shape.size()); }
  void NothingSelected() override { ++nothingSelected; }

  std::vector<std::pair<int, std::size_t>> steps;
  int nothingSelected = 0;
};

class CollectorTest : public ::testing::Test {
 protected:
  CollectorTest() {
    ClassRegistry::Clear();
    IllustratorTLB::Initialization();
    clD = TShapeData{};
    CollectShapeDataSetParameters(false, false, false, false);
    document->AddArtboard(kA4);
    layer = document->AddLayer("Layer 1");
    application->Open(document);
    document::RegisterHostClasses(application);
  }
  ~CollectorTest() override {
    clD = TShapeData{};
    IllustratorTLB::Finalization();
    ClassRegistry::Clear();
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

  // Opens, in place of the fixture's document, one that was never saved (its file path
  // cannot be read), with one selected path.
  void OpenUnsavedDocument() {
    auto unsaved = std::make_shared<TDocumentWithoutPath>();
    unsaved->AddArtboard(kA4);
    auto item = std::make_shared<document::TPathItem>();
    unsaved->AddLayer("Layer 1")->Append(item);
    unsaved->Select(item);
    application->Open(unsaved);
  }

  // Collects the selection as a tool asks for it, with lengths and Bezier data as asked.
  void Collect(bool lengths, bool bezier) {
    CollectShapeDataSetParameters(false, lengths, bezier, false);
    CollectDataProcedure(report);
  }

  TRecordingReport report;
  std::shared_ptr<document::TApplication> application = std::make_shared<document::TApplication>();
  std::shared_ptr<document::TDocument> document =
      std::make_shared<document::TDocument>("c:\\jobs\\shop front.ai");
  std::shared_ptr<document::TLayer> layer;
};

}  // namespace vexa::CollectorForm::testing
