/*
 * Turns cell counts and millimetre cell sizes into two-point cutting paths in points, first the
 * horizontal lines and then the vertical ones.
 */
#include "tools/generate/GridLines.h"

#include "host/IllustratorTLB.h"

namespace vexa::GridLines {

using Illustrator_TLB::TPoint;
using IllustratorTLB::PSP;

std::vector<std::vector<TPoint>> Lines(const TCells& cells) {
  const double X = cells.GC * cells.GW / PSP;
  const double Y = cells.GR * cells.GH / PSP;
  std::vector<std::vector<TPoint>> lines;
  // The inclusive bound draws the closing edge: GR = 2 gives lines at 0, GH and 2 GH.
  for (std::int32_t i = 0; i <= cells.GR; ++i) {
    const double y = i * cells.GH / PSP;
    if (i % 2 == 0) {
      lines.push_back({{0, y}, {X, y}});
    } else {
      lines.push_back({{X, y}, {0, y}});
    }
  }
  for (std::int32_t j = 0; j <= cells.GC; ++j) {
    const double x = j * cells.GW / PSP;
    if (j % 2 == 0) {
      lines.push_back({{x, 0}, {x, Y}});
    } else {
      lines.push_back({{x, Y}, {x, 0}});
    }
  }
  return lines;
}

}  // namespace vexa::GridLines
