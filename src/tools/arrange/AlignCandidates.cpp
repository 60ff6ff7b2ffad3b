#include "tools/arrange/AlignCandidates.h"

namespace vexa::AlignCandidates {

namespace {

// Buttons 1 to 25: the column picks x (outside left, left edges, centres, right edges,
// outside right), the row picks y (outside top, top edges, centres, bottom edges,
// outside bottom).
constexpr std::array<int, 5> kColumnX{1, 3, 0, 4, 6};
constexpr std::array<int, 5> kRowY{6, 4, 0, 3, 1};
// Buttons 26 to 33: the centre on a corner or edge middle of the reference object.
constexpr std::array<TCandidatePick, 8> kOnOutline{{
    {2, 5}, {0, 5}, {5, 5}, {2, 0}, {5, 0}, {2, 2}, {0, 2}, {5, 2},
}};

}  // namespace

std::optional<TCandidatePick> PickFor(int Vnt) {
  if (Vnt >= 1 && Vnt <= 25) return TCandidatePick{kColumnX[(Vnt - 1) % 5], kRowY[(Vnt - 1) / 5]};
  if (Vnt >= 26 && Vnt <= 33) return kOnOutline[Vnt - 26];
  return std::nullopt;
}

std::array<double, 7> Candidates(double centre, double referenceSize, double movingSize) {
  const double low = centre - referenceSize / 2, high = centre + referenceSize / 2;
  return {centre,
          low - movingSize / 2, low, low + movingSize / 2,
          high - movingSize / 2, high, high + movingSize / 2};
}

Illustrator_TLB::TPoint AlignedPosition(const TCandidatePick& pick, Illustrator_TLB::TPoint referencePosition, double W,
                                        double H, double w, double h) {
  const double cx = referencePosition.x + W / 2, cy = referencePosition.y - H / 2;
  const double X = Candidates(cx, W, w)[pick.x];
  const double Y = Candidates(cy, H, h)[pick.y];
  return {X - w / 2, Y + h / 2};
}

}  // namespace vexa::AlignCandidates
