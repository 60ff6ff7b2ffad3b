/*
 * Reshapes polylines by distance walked along them. Overcut and flexcut both rest on one helper
 * that copies the stretch between two distances, interpolating new points where a stretch starts
 * or stops inside a segment. The weed border is built directly from its box.
 */
#include "tools/cut/PathShaping.h"

#include <algorithm>

namespace vexa::PathShaping {

using CutPath::Distance;
using CutPath::TCutPoint;

namespace {

TCutPoint Along(TCutPoint a, TCutPoint b, double t) { return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t}; }

// Appends to `out` the part of `line` from `from` to `to` millimetres along it.
void AppendPart(const Polyline& line, double from, double to, Polyline& out) {
  double walked = 0;
  for (std::size_t i = 1; i < line.size(); ++i) {
    const double length = Distance(line[i - 1], line[i]);
    const double end = walked + length;
    // Takes each segment that touches the wanted stretch; zero-length ones are skipped because the
    // length is divided by below.
    if (end >= from && walked <= to && length > 0) {
      const TCutPoint first = Along(line[i - 1], line[i], std::max(0.0, (from - walked) / length));
      // Where segments join, the shared point is already in `out` and is not added again.
      if (out.empty() || !(out.back() == first)) out.push_back(first);
      out.push_back(Along(line[i - 1], line[i], std::min(1.0, (to - walked) / length)));
    }
    walked = end;
    if (walked > to) break;
  }
}

}  // namespace

Polyline WithOvercut(const Polyline& ring, double overcut) {
  if (overcut <= 0 || ring.size() < 3) return ring;
  Polyline out = ring;
  Polyline extra;
  AppendPart(ring, 0, std::min(overcut, CutPath::PathLength(ring)), extra);
  // The first extra point is the ring's start, which `out` already ends on, so it is skipped.
  if (!extra.empty()) out.insert(out.end(), extra.begin() + 1, extra.end());
  return out;
}

std::vector<Polyline> Flexcut(const Polyline& line, double cutLength, double bridgeLength) {
  if (cutLength < kShortestFlexLength || bridgeLength < kShortestFlexLength) return {line};
  const double total = CutPath::PathLength(line);
  std::vector<Polyline> pieces;
  // A 12 mm line with cuts of 4 and bridges of 1 gives 0-4, 5-9 and 10-12. The minimum lengths
  // checked above keep the step above zero, so the loop ends.
  for (double from = 0; from < total; from += cutLength + bridgeLength) {
    Polyline piece;
    AppendPart(line, from, std::min(from + cutLength, total), piece);
    if (piece.size() >= 2) pieces.push_back(std::move(piece));
  }
  return pieces;
}

CutPath::TCutPath WeedBorder(double left, double bottom, double right, double top, double margin) {
  CutPath::TCutPath border;
  border.Closed = true;
  border.IsOutside = true;
  border.Shape = -1;
  left -= margin;
  bottom -= margin;
  right += margin;
  top += margin;
  // The first corner is repeated at the end, as closed paths require.
  border.Points = {{left, bottom}, {right, bottom}, {right, top}, {left, top}, {left, bottom}};
  return border;
}

}  // namespace vexa::PathShaping
