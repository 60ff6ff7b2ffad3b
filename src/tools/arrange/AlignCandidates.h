// Where the align buttons put the moving object: each of the 33 buttons picks one of
// seven candidate places along x and one along y for the moving object's centre, around
// the reference object. Host points, y growing upward; positions are top-left corners.
#pragma once

#include <array>
#include <optional>

#include "host/Illustrator_TLB.h"

namespace vexa::AlignCandidates {

// Which candidate (by subscript 0 to 6) a button picks along each axis.
struct TCandidatePick {
  int x;
  int y;
};

// The picks of button Vnt; nothing for a number other than 1 to 33.
std::optional<TCandidatePick> PickFor(int Vnt);

// The seven candidates for the moving object's centre along one axis, by subscript: 0
// the reference's centre; 1 and 6 just outside it; 2 and 5 centred on its edges; 3 and
// 4 flush inside its edges (1 to 3 on the low side, 4 to 6 on the high side).
std::array<double, 7> Candidates(double centre, double referenceSize, double movingSize);

// The top-left position the moving object (w x h) takes for `pick` relative to the
// reference object at `referencePosition` (its top-left corner) of W x H.
Illustrator_TLB::TPoint AlignedPosition(const TCandidatePick& pick, Illustrator_TLB::TPoint referencePosition, double W,
                                        double H, double w, double h);

}  // namespace vexa::AlignCandidates
