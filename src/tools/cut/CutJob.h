// One cut job from the drawn paths: the weed border added, every path moved into the
// cutter's frame (millimetres from its origin, as the profile turns and mirrors the
// job), put in cutting order from the origin, overcut, split for flexcut and
// compensated for the blade (the job then moves the blade offset in from the origin, so
// that the knife's axis never goes below it).
#pragma once

#include <cstdint>
#include <vector>

#include "tools/cut/CutOrder.h"
#include "tools/cut/CutPath.h"
#include "tools/cut/CutterProfile.h"

namespace vexa::CutJob {

struct TCutOptions {
  CutOrder::TCutOrder Order = CutOrder::TCutOrder::ShortTravel;
  double BladeOffset = 0;  // mm; 0: none
  double Overcut = 0;      // mm past the start of closed paths; 0: none
  bool Flexcut = false;
  double FlexCutLength = 5;     // mm cut ...
  double FlexBridgeLength = 1;  // ... then mm left standing
  bool WeedBorder = false;
  double WeedMargin = 5;  // mm between the job's box and the border
};

struct TCutJob {
  std::vector<CutPath::TCutPath> Paths;           // in cutting order, cutter frame, as drawn
  std::vector<std::vector<CutPath::TCutPoint>> Strokes;  // what the knife's axis cuts, pen down
};

// The job's placement: millimetres of the document into millimetres of the cutter's
// frame, where the whole job lies at x, y >= 0 with the profile's corner at the origin.
class TCutterFrame {
 public:
  // The frame for a job whose box is given; an empty box (left > right) places nothing
  // and maps every point to the origin's side as it is.
  TCutterFrame(const CutterProfile::TCutterProfile& profile, double left, double bottom, double right, double top);
  CutPath::TCutPoint ToCutter(CutPath::TCutPoint document) const;

 private:
  CutterProfile::TCutterProfile profile_;
  double left_, bottom_, right_, top_;
};

// The job from `paths` (document frame, document order). No paths and no border give
// an empty job.
TCutJob PlanCut(std::vector<CutPath::TCutPath> paths, const TCutOptions& options,
                const CutterProfile::TCutterProfile& profile);

}  // namespace vexa::CutJob
