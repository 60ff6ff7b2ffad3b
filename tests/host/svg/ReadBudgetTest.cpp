/*
 * A budget counts anchors, objects and use elements while a drawing is read, and refuses what goes
 * past a limit. Running out of use content only stops further use content, whereas passing a
 * document limit marks the whole drawing as exceeded and supplies the message.
 */
#include "host/svg/ReadBudget.h"

#include <gtest/gtest.h>

namespace vexa::svg {
namespace {

TEST(ReadBudget, AUsesAnchorOverrunEndsAllUseContentButNotTheDocument) {
  ReadBudget budget;
  EXPECT_TRUE(budget.TakeAnchors(kMaxUseAnchors - 1, false));
  // One anchor is left and two are asked for, so the request fails as a whole and ends use
  // elements too.
  EXPECT_FALSE(budget.TakeAnchors(2, false));
  EXPECT_TRUE(budget.UseContentSpent());
  EXPECT_FALSE(budget.TakeUseElement());
  EXPECT_FALSE(budget.Exceeded());
  // The document's anchors count apart from those read for bounds.
  EXPECT_TRUE(budget.TakeAnchors(kMaxAnchors, true));
  EXPECT_FALSE(budget.Exceeded());
}

TEST(ReadBudget, UseElementsRunOutAfterTheLimit) {
  ReadBudget budget;
  for (std::size_t i = 0; i < kMaxUseElements; ++i) ASSERT_TRUE(budget.TakeUseElement());
  // Taking the last allowed element already marks the content as spent, before a request is
  // refused.
  EXPECT_TRUE(budget.UseContentSpent());
  EXPECT_FALSE(budget.TakeUseElement());
}

TEST(ReadBudget, TheDocumentPastALimitIsRefusedNamingThatLimit) {
  ReadBudget anchors;
  EXPECT_TRUE(anchors.TakeAnchors(kMaxAnchors, true));
  EXPECT_FALSE(anchors.TakeAnchors(1, true));
  EXPECT_TRUE(anchors.Exceeded());
  EXPECT_EQ(anchors.ExceededMessage(), "the drawing holds more than 5000000 anchor points");

  ReadBudget items;
  for (std::size_t i = 0; i < kMaxItems; ++i) ASSERT_TRUE(items.TakeItem());
  // Reaching the limit exactly is still within it; only the next request exceeds it.
  EXPECT_FALSE(items.Exceeded());
  EXPECT_FALSE(items.TakeItem());
  EXPECT_TRUE(items.Exceeded());
  EXPECT_EQ(items.ExceededMessage(), "the drawing holds more than 1000000 objects");
}

}  // namespace
}  // namespace vexa::svg
