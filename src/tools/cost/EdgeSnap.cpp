/*
 * Pulls a proposed window position onto nearby work area edges, each axis on its own.
 */
#include "tools/cost/EdgeSnap.h"

#include <cstdlib>

namespace vexa::CostForm {

namespace {

bool Near(int a, int b) { return std::abs(a - b) <= kSnapDistance; }

}  // namespace

void SnapToWorkArea(widgets::TWindowPos& pos, const widgets::TRect& workArea) {
  if (Near(pos.Left, workArea.Left)) pos.Left = workArea.Left;
  // Tested after the left edge, so the right wins if both are near. With a right edge of 1920 and
  // width 400, a left of 1512 becomes 1520.
  if (Near(pos.Left, workArea.Right - pos.Width)) pos.Left = workArea.Right - pos.Width;
  if (Near(pos.Top, workArea.Top)) pos.Top = workArea.Top;
  if (Near(pos.Top, workArea.Bottom - pos.Height)) pos.Top = workArea.Bottom - pos.Height;
}

}  // namespace vexa::CostForm
