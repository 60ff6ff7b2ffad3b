/*
 * Turns the drawn paths into the strokes that the knife's axis follows. PlanCut measures the job's
 * box, maps every point through a TCutterFrame built on that box, lets OrderPaths arrange the
 * result, then shapes each ordered path into strokes. The stages depend on their order: the frame
 * needs the box with the weed border in it, and ordering needs cutter coordinates and closed paths
 * not yet overcut or split.
 */
#include "tools/cut/CutJob.h"

#include <algorithm>

#include "tools/cut/BladeOffset.h"
#include "tools/cut/PathShaping.h"

namespace vexa::CutJob {

using CutPath::TCutPath;
using CutPath::TCutPoint;
using CutterProfile::TOriginCorner;

TCutterFrame::TCutterFrame(const CutterProfile::TCutterProfile& profile, double left, double bottom, double right,
                           double top)
    : profile_(profile), left_(left), bottom_(bottom), right_(right), top_(top) {}

// Measures from the origin corner first, then turns, then mirrors. With a box from (10, 20) to
// (110, 70), origin bottom left and rotation 90, the point (30, 30) has along 20 and across 10 and
// lands on (50 - 10, 20) = (40, 20).
TCutPoint TCutterFrame::ToCutter(TCutPoint document) const {
  const bool fromLeft = profile_.Origin == TOriginCorner::BottomLeft || profile_.Origin == TOriginCorner::TopLeft;
  const bool fromBottom = profile_.Origin == TOriginCorner::BottomLeft || profile_.Origin == TOriginCorner::BottomRight;
  const double along = fromLeft ? document.X - left_ : right_ - document.X;
  const double across = fromBottom ? document.Y - bottom_ : top_ - document.Y;
  // Turned a quarter counter-clockwise about the origin and moved back onto it.
  TCutPoint cutter = profile_.Rotation == 90 ? TCutPoint{(top_ - bottom_) - across, along} : TCutPoint{along, across};
  if (profile_.Mirror) {
    // After a quarter turn the job is as wide as the box was high; in the example above mirroring
    // gives X = 50 - 40 = 10.
    const double width = profile_.Rotation == 90 ? top_ - bottom_ : right_ - left_;
    cutter.X = width - cutter.X;
  }
  return cutter;
}

TCutJob PlanCut(std::vector<TCutPath> paths, const TCutOptions& options,
                const CutterProfile::TCutterProfile& profile) {
  TCutJob job;
  if (paths.empty()) return job;
  CutPath::TCutBox box = CutPath::BoxOf({});
  for (const TCutPath& path : paths) box = CutPath::BoxOf(path.Points, box);
  double left = box.Left, bottom = box.Bottom, right = box.Right, top = box.Top;
  if (options.WeedBorder) {
    const double margin = std::max(0.0, options.WeedMargin);
    paths.push_back(PathShaping::WeedBorder(left, bottom, right, top, margin));
    left -= margin;
    bottom -= margin;
    right += margin;
    top += margin;
  }

  const TCutterFrame frame(profile, left, bottom, right, top);
  for (TCutPath& path : paths) {
    for (TCutPoint& p : path.Points) p = frame.ToCutter(p);
  }
  job.Paths = CutOrder::OrderPaths(std::move(paths), options.Order, {0, 0});

  for (const TCutPath& path : job.Paths) {
    // The overcut comes before the flexcut split, so the extra length is split along with the
    // rest. One path can therefore yield several strokes, and Strokes does not match Paths index
    // by index.
    std::vector<TCutPoint> line = path.Closed ? PathShaping::WithOvercut(path.Points, options.Overcut) : path.Points;
    std::vector<std::vector<TCutPoint>> pieces;
    if (options.Flexcut) {
      pieces = PathShaping::Flexcut(line, options.FlexCutLength, options.FlexBridgeLength);
    } else {
      pieces.push_back(std::move(line));
    }
    for (const std::vector<TCutPoint>& piece : pieces) {
      job.Strokes.push_back(BladeOffset::Compensated(piece, options.BladeOffset));
    }
  }
  // The knife's axis runs up to the offset outside the job; the whole job moves that
  // far in, so that no coordinate is negative (cutters drop what lies below their origin).
  if (options.BladeOffset > 0) {
    const auto moveIn = [&](std::vector<TCutPoint>& points) {
      for (TCutPoint& p : points) p = {p.X + options.BladeOffset, p.Y + options.BladeOffset};
    };
    for (TCutPath& path : job.Paths) moveIn(path.Points);
    for (std::vector<TCutPoint>& stroke : job.Strokes) moveIn(stroke);
  }
  return job;
}

}  // namespace vexa::CutJob
