/*
 * Loads an SVG once, in the constructor, and answers later queries from that in-memory document,
 * multiplying host units by PSP to get millimetres. A load that fails is reported there as a test
 * failure, and the queries then return empty results instead of touching a null file. Paths copies
 * what it finds into plain values, which PathsOtherThan filters and AnchorBox measures, so they
 * stay usable after the drawing is gone.
 */
#include "DrawingReadBack.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "host/IllustratorTLB.h"
#include "host/document/Document.h"
#include "host/document/Item.h"
#include "host/document/Layer.h"
#include "host/document/PathItem.h"

namespace vexa::testing {

namespace {

using IllustratorTLB::PSP;

TMmPoint ToMm(const Illustrator_TLB::TPoint& point) { return {point.x * PSP, point.y * PSP}; }

}  // namespace

TMmBox AnchorBox(const TMmPath& path) {
  if (path.Anchors.empty()) return {};
  // Start from the first anchor, not from zeros: a path spanning x 10 to 50 would otherwise get a
  // Left of 0.
  TMmBox box{path.Anchors[0].X, path.Anchors[0].Y, path.Anchors[0].X, path.Anchors[0].Y};
  for (const TMmPoint& point : path.Anchors) {
    box.Left = std::min(box.Left, point.X);
    box.Right = std::max(box.Right, point.X);
    box.Top = std::max(box.Top, point.Y);
    box.Bottom = std::min(box.Bottom, point.Y);
  }
  return box;
}

TDrawing::TDrawing(const std::string& file) {
  svg::SvgResult error;
  file_ = svg::TSvgFile::Load(file, error);
  // ADD_FAILURE does not stop the test, so it goes on with a drawing for which Loaded is false.
  if (!file_) ADD_FAILURE() << "cannot read " << file << ": " << error.message;
}

TDrawing::~TDrawing() = default;

TMmBox TDrawing::BoundsOf(const std::string& id) const {
  if (!file_) return {};
  const std::shared_ptr<document::TItem> item = file_->FindById(id);
  if (!item) {
    ADD_FAILURE() << "no item " << id;
    return {};
  }
  const auto bounds = item->Bounds();
  if (!bounds) {
    ADD_FAILURE() << "item " << id << " has no bounds";
    return {};
  }
  return {bounds->left * PSP, bounds->top * PSP, bounds->right * PSP, bounds->bottom * PSP};
}

std::vector<TMmPath> TDrawing::Paths() const {
  std::vector<TMmPath> paths;
  if (!file_) return paths;
  file_->Document()->ForEachItem([&](document::TItem& item) {
    const auto* path = dynamic_cast<const document::TPathItem*>(&item);
    if (path == nullptr) return;
    TMmPath mm;
    // Keeps just the anchor points, so for a curved path AnchorBox may differ from BoundsOf.
    for (const document::TAnchor& anchor : path->Anchors()) mm.Anchors.push_back(ToMm(anchor.anchor));
    mm.Closed = path->IsClosed();
    mm.Id = file_->IdOf(item);
    paths.push_back(std::move(mm));
  });
  return paths;
}

std::vector<TMmPath> TDrawing::PathsOtherThan(const std::vector<std::string>& known) const {
  std::vector<TMmPath> added = Paths();
  // A path without an element id has the Id "", so it counts as added unless `known` holds "".
  std::erase_if(added, [&](const TMmPath& path) {
    return std::find(known.begin(), known.end(), path.Id) != known.end();
  });
  return added;
}

std::size_t TDrawing::TopLevelCount() const {
  std::size_t count = 0;
  if (!file_) return count;
  for (const auto& layer : file_->Document()->Layers()) count += layer->Items().Count();
  return count;
}

TMmBox TDrawing::Page() const {
  // Calling front() on an empty list is undefined, so a document without artboards gives an empty
  // box.
  if (!file_ || file_->Document()->ArtboardRects().empty()) return {};
  const auto& page = file_->Document()->ArtboardRects().front();
  return {page.left * PSP, page.top * PSP, page.right * PSP, page.bottom * PSP};
}

}  // namespace vexa::testing
