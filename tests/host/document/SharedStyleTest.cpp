// Items read with the same style share it: a change on one of them is its own.
#include <gtest/gtest.h>

#include "host/document/PathItem.h"
#include "host/document/PathText.h"

namespace vexa::document {
namespace {

using testing::PathFromText;

TEST(SharedStyle, AStyleChangeOnOneItemLeavesTheOthersAsRead) {
  TStyle red;
  red.fillColor = TColor::RGB(255, 0, 0);
  auto changed = PathFromText("M 0,0 L 1,1");
  auto other = PathFromText("M 0,0 L 2,2");
  changed->SetStyle(red);
  other->SetStyle(red);
  auto fresh = PathFromText("M 0,0 L 3,3");  // made with the default style meanwhile
  changed->SetFilled(false);
  changed->SetStrokeWidth(4);
  EXPECT_FALSE(changed->Style().filled);
  EXPECT_EQ(changed->Style().strokeWidth, 4);
  EXPECT_EQ(other->Style(), red);
  EXPECT_EQ(fresh->Style(), TStyle{});
  EXPECT_FALSE(other->Changes().styleChanged);

  // Reading the changed style into another item copies it; changing that one again
  // leaves the first.
  other->SetStyle(changed->Style());
  other->SetStroked(false);
  EXPECT_TRUE(changed->Style().stroked);
}

}  // namespace
}  // namespace vexa::document
