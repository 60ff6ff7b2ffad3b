#include "tools/arrange/AlignCandidates.h"

#include <gtest/gtest.h>

namespace vexa::AlignCandidates {
namespace {

// The reference R has its top-left corner at (0, 100) and is 100 x 50 points, so its
// edges are x 0 and 100, y 50 and 100, its centre (50, 75). The moving M is 20 x 10.
constexpr Illustrator_TLB::TPoint kReference{0, 100};
constexpr double kW = 100, kH = 50, kw = 20, kh = 10;

struct TCentreCase {
  int button;
  double cx, cy;  // where M's centre goes
};

TEST(AlignCandidates, EveryButtonPutsTheMovingCentreOnItsCandidates) {
  // Buttons 1 to 25 by column (outside left, left flush, centres, right flush, outside
  // right) and row (outside top, top flush, centres, bottom flush, outside bottom).
  const double column[] = {0 - 10, 0 + 10, 50, 100 - 10, 100 + 10};
  const double row[] = {100 + 5, 100 - 5, 75, 50 + 5, 50 - 5};
  std::vector<TCentreCase> cases;
  for (int b = 1; b <= 25; ++b) cases.push_back({b, column[(b - 1) % 5], row[(b - 1) / 5]});
  // Buttons 26 to 33: on R's corners and edge middles.
  const TCentreCase outline[] = {
      {26, 0, 100}, {27, 50, 100}, {28, 100, 100}, {29, 0, 75},
      {30, 100, 75}, {31, 0, 50},  {32, 50, 50},   {33, 100, 50},
  };
  cases.insert(cases.end(), std::begin(outline), std::end(outline));

  for (const TCentreCase& c : cases) {
    const std::optional<TCandidatePick> pick = PickFor(c.button);
    ASSERT_TRUE(pick) << "button " << c.button;
    const Illustrator_TLB::TPoint position = AlignedPosition(*pick, kReference, kW, kH, kw, kh);
    EXPECT_DOUBLE_EQ(position.x, c.cx - kw / 2) << "button " << c.button;
    EXPECT_DOUBLE_EQ(position.y, c.cy + kh / 2) << "button " << c.button;
  }
}

TEST(AlignCandidates, NumbersOutsideTheButtonsPickNothing) {
  for (int Vnt : {-1, 0, 34, 100}) EXPECT_FALSE(PickFor(Vnt)) << Vnt;
}

TEST(AlignCandidates, AMovingObjectLargerThanTheReferenceStillCentresOnTheCandidates) {
  // M 200 x 100 flush with R's bottom-right corner sticks out up and to the left.
  const Illustrator_TLB::TPoint position = AlignedPosition(*PickFor(19), kReference, kW, kH, 200, 100);
  EXPECT_DOUBLE_EQ(position.x, 100 - 200);
  EXPECT_DOUBLE_EQ(position.y, 50 + 100);
}

}  // namespace
}  // namespace vexa::AlignCandidates
