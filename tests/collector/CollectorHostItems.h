// Host items for the collector's cases: a text frame, and paths and a document whose host
// calls fail as a late-bound call on the real host may fail.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/Illustrator_TLB.h"
#include "host/document/BoxItem.h"
#include "host/document/Document.h"
#include "host/document/PathItem.h"
#include "host/document/PathText.h"

namespace vexa::CollectorForm::testing {

inline std::shared_ptr<document::TBoxItem> TextFrame(const Illustrator_TLB::TRect& bounds) {
  return std::make_shared<document::TBoxItem>(Illustrator_TLB::aiTextFrame, bounds);
}

class TPathWithUnreadableBounds : public document::TPathItem {
 public:
  double Width() override { throw Illustrator_TLB::EHostError("Width: the server threw an exception"); }
};

class TPathWithUnreadablePoints : public document::TPathItem {
 public:
  std::shared_ptr<Illustrator_TLB::IPathPoints> PathPoints() override {
    throw Illustrator_TLB::EHostError("PathPoints: the server threw an exception");
  }
};

class TDocumentWithoutPath : public document::TDocument {
 public:
  std::string aiFS() override { throw Illustrator_TLB::EHostError("aiFS: the document has not been saved"); }
};

// A path of class T with the anchors of the path text.
template <class T>
std::shared_ptr<T> WithAnchorsOf(std::string_view pathText, bool closed) {
  auto path = std::make_shared<T>();
  path->SetAnchors(document::testing::PathFromText(pathText)->Anchors());
  path->SetClosed(closed);
  return path;
}

}  // namespace vexa::CollectorForm::testing
