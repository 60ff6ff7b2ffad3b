/*
 * Checks that SvgIds makes new ids that skip the ones taken at construction and repeats its answer
 * for the same item and ordinal, and that a lookup by name stops finding an item once it is
 * deleted.
 */
#include "host/svg/SvgIds.h"

#include <gtest/gtest.h>

#include "host/document/PathItem.h"

namespace vexa::svg {
namespace {

TEST(SvgIds, FreshIdsClashWithNoneAndStayWithTheirItem) {
  SvgIds ids({"vexa-1", "vexa-3", "logo"});
  auto first = std::make_shared<document::TPathItem>();
  auto second = std::make_shared<document::TPathItem>();
  EXPECT_EQ(ids.IdFor(first, 0), "vexa-2");
  EXPECT_EQ(ids.IdFor(second, 0), "vexa-4");
  EXPECT_EQ(ids.IdFor(first, 2), "vexa-6");  // ordinals up to 2 are given in order
  EXPECT_EQ(ids.IdFor(first, 1), "vexa-5");
  EXPECT_EQ(ids.IdFor(first, 0), "vexa-2");
  EXPECT_EQ(ids.IdFor(second, 0), "vexa-4");
}

TEST(SvgIds, NamedItemsAreFoundUntilTheyAreRemoved) {
  SvgIds ids({});
  auto path = std::make_shared<document::TPathItem>();
  EXPECT_EQ(ids.ItemNamed("a"), nullptr);
  EXPECT_EQ(ids.IdOf(*path), "");
  ids.Name("a", path);
  EXPECT_EQ(ids.ItemNamed("a"), path);
  EXPECT_EQ(ids.IdOf(*path), "a");
  // The local pointer still holds the path, so the null that follows comes from the deletion
  // alone.
  path->Delete();
  EXPECT_EQ(ids.ItemNamed("a"), nullptr);
}

}  // namespace
}  // namespace vexa::svg
