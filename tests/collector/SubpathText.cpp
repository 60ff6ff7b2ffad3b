/*
 * Turns path text into the collector's own data: SubpathFromText makes one subpath, ShapeFromTexts
 * gathers several into a shape, and StoreShapes puts shapes into the global clD.
 */
#include "collector/SubpathText.h"

#include "collector/OrderedSegments.h"
#include "host/document/PathText.h"

namespace vexa::CollectorForm::testing {

TSbpData SubpathFromText(std::string_view text) {
  const auto path = document::testing::PathFromText(text);
  TSbpData sbp;
  sbp.Closed = path->IsClosed();
  sbp.IsCurve = true;
  for (const document::TAnchor& a : path->Anchors()) {
    sbp.Bezier.push_back({a.anchor.x, a.anchor.y, a.leftDirection.x, a.leftDirection.y, a.rightDirection.x,
                          a.rightDirection.y, a.pointType});
  }
  // The copy of the first anchor ends the closing segment, and the count below includes it: a
  // closed path of 3 anchors is stored as 4.
  if (sbp.Closed && !sbp.Bezier.empty()) sbp.Bezier.push_back(sbp.Bezier.front());
  sbp.BezierCount = static_cast<std::int32_t>(sbp.Bezier.size());
  BuildOrderedPointsAndSegments(sbp);
  return sbp;
}

TOneShapeData ShapeFromTexts(std::initializer_list<std::string_view> texts) {
  TOneShapeData shape;
  for (std::string_view text : texts) shape.Sbp.push_back(SubpathFromText(text));
  shape.SbpCount = static_cast<std::int32_t>(shape.Sbp.size());
  return shape;
}

void StoreShapes(std::initializer_list<TOneShapeData> shapes) {
  // A fresh TShapeData first, so that no field set by an earlier test survives.
  clD = TShapeData{};
  clD.Shape.assign(shapes.begin(), shapes.end());
  clD.count = static_cast<std::int32_t>(clD.Shape.size());
}

}  // namespace vexa::CollectorForm::testing
