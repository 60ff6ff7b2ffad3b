// The geometry of the grid tool: the cutting lines of a grid of cells, in points from the
// grid's bottom-left corner.
#pragma once

#include <cstdint>
#include <vector>

#include "host/Illustrator_TLB.h"

namespace vexa::GridLines {

// GC columns of GW and GR rows of GH millimetres.
struct TCells {
  double GW = 0;
  double GH = 0;
  std::int32_t GC = 0;
  std::int32_t GR = 0;
};

// The grid's lines as two-point paths in points: the GR + 1 horizontal lines from the
// bottom up, then the GC + 1 vertical lines from the left, each in the opposite
// direction of the one before so that the cutter goes on where it stopped.
std::vector<std::vector<Illustrator_TLB::TPoint>> Lines(const TCells& cells);

}  // namespace vexa::GridLines
