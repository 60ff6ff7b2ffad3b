// Shortens a cutting order by local moves, each kept only when it shortens the pen-up
// travel and still cuts every path before the contours around it: a run of up to three
// paths moved elsewhere (a single closed path entered anew at its new place), a stretch
// of the order run backwards (2-opt), and every path's entry chosen again between its
// neighbours. Moves only join paths that lie near each other and reach a bounded
// distance along the order, so a pass costs about n log n; the passes are bounded too.
#pragma once

#include <cstddef>
#include <vector>

#include "tools/cut/CutPath.h"
#include "tools/cut/CutTour.h"

namespace vexa::CutOrder {

void ShortenTour(const std::vector<CutPath::TCutPath>& paths, const std::vector<CutPath::TCutBox>& boxes,
                 const std::vector<std::vector<std::size_t>>& around, CutPath::TCutPoint start, TCutTour& tour);

}  // namespace vexa::CutOrder
