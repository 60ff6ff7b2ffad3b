// Clipped items: what they show is what they measure and move by.
#include <gtest/gtest.h>

#include "host/document/BoxItem.h"
#include "host/document/Document.h"
#include "host/document/GroupItem.h"
#include "host/document/Layer.h"
#include "host/document/PathText.h"

namespace vexa::document {
namespace {

using testing::PathFromText;

// A 40 x 40 square from (0, 0) to (40, 40).
std::shared_ptr<TPathItem> Square() { return PathFromText("M 0,0 L 40,0 L 40,40 L 0,40 Z"); }

// A group around `members`, clipped to `clip` (left, top, right, bottom).
std::shared_ptr<TGroupItem> ClippedGroup(std::vector<std::shared_ptr<TItem>> members, const TRect& clip) {
  auto group = std::make_shared<TGroupItem>();
  for (auto& member : members) group->Append(std::move(member));
  group->SetClip(clip);
  return group;
}

void ExpectRect(const std::optional<TRect>& actual, const TRect& expected) {
  ASSERT_TRUE(actual);
  EXPECT_NEAR(actual->left, expected.left, 1e-9);
  EXPECT_NEAR(actual->top, expected.top, 1e-9);
  EXPECT_NEAR(actual->right, expected.right, 1e-9);
  EXPECT_NEAR(actual->bottom, expected.bottom, 1e-9);
}

TEST(Clip, AClippedItemMeasuresWhatIsVisible) {
  const struct {
    const char* what;
    TRect clip;
    std::optional<TRect> visible;
  } cases[] = {
      {"a window inside", {10, 30, 20, 20}, TRect{10, 30, 20, 20}},
      {"a window larger than the content", {-5, 100, 100, -5}, TRect{0, 40, 40, 0}},
      {"a window over one corner", {30, 50, 50, 30}, TRect{30, 40, 40, 30}},
      {"a window beside it", {50, 10, 60, 0}, TRect{50, 10, 60, 0}},  // the host reports the window
      {"a window that holds no point", {1, 0, 0, 1}, std::nullopt},
  };
  for (const auto& c : cases) {
    auto square = Square();
    auto group = ClippedGroup({square}, c.clip);
    if (c.visible) {
      ExpectRect(group->Bounds(), *c.visible);
      EXPECT_NEAR(group->Width(), c.visible->right - c.visible->left, 1e-9) << c.what;
    } else {
      EXPECT_FALSE(group->Bounds()) << c.what;
      EXPECT_EQ(group->Width(), 0) << c.what;
    }
    // The geometry itself stays whole.
    ExpectRect(group->GeometryBounds(), {0, 40, 40, 0});
    EXPECT_DOUBLE_EQ(square->Length(), 160) << c.what;
  }
}

TEST(Clip, EachPieceIsCutToEveryClipAroundIt) {
  // Two squares far apart under one clip that only reaches the first: the second adds
  // nothing, though the box around both would cover the clip.
  auto near = Square();
  auto far = PathFromText("M 100,100 L 140,100 L 140,140 L 100,140 Z");
  auto outer = ClippedGroup({near, far}, {20, 60, 60, 20});
  ExpectRect(outer->Bounds(), {20, 40, 40, 20});
  // A member clipped on its own as well: both clips apply.
  near->SetClip(TRect{0, 30, 25, 0});
  ExpectRect(outer->Bounds(), {20, 30, 25, 20});
  ExpectRect(near->Bounds(), {0, 30, 25, 0});
}

TEST(Clip, TheClipMovesAndScalesWithTheItem) {
  auto group = ClippedGroup({Square()}, {10, 30, 20, 20});
  group->SetPosition({100, 200});
  ExpectRect(group->Bounds(), {100, 200, 110, 190});
  ExpectRect(group->Clip(), {100, 200, 110, 190});
  group->SetWidth(30);  // visible 10 wide: three times as wide, content and clip alike
  group->SetHeight(5);
  ExpectRect(group->Bounds(), {100, 200, 130, 195});
  ExpectRect(group->GeometryBounds(), {100 - 10 * 3, 200 + 10 * 0.5, 100 + 30 * 3, 200 - 30 * 0.5});
}

TEST(Clip, ACopyKeepsItsClip) {
  auto document = std::make_shared<TDocument>("clip.svg");
  auto layer = document->AddLayer("Layer");
  auto group = ClippedGroup({Square()}, {10, 30, 20, 20});
  layer->Append(group);
  auto copy = std::dynamic_pointer_cast<TItem>(group->Duplicate(layer));
  ASSERT_TRUE(copy);
  copy->SetPosition({50, 50});
  ExpectRect(copy->Bounds(), {50, 50, 60, 40});
  ExpectRect(group->Bounds(), {10, 30, 20, 20});
}

}  // namespace
}  // namespace vexa::document
